/*
 * Ties model records to host objects through `BindingRegistry` and registers the framework's own
 * host classes during static initialisation. `toHostObject` and `bindConstructed` add a reference
 * to the record when the registry reports a new binding, and `releaseBinding` gives it back when
 * the binding is removed. The `wrap` overloads are thin entries to `toHostObject`.
 */
#include "platform/hx/FrameworkClasses.hpp"

#include "platform/foundation/Text.hpp"
#include "platform/hx/EmptyParentPackage.hpp"

namespace qz::zero::hx {
namespace {

using kelos::factory::basic::BindingRegistry;

/// A package of the framework's own host classes, which have no members.
template <class... Classes>
class FrameworkPackage final : public EmptyParentPackage {
public:
    using EmptyParentPackage::EmptyParentPackage;

    void initializePackage(kelos::COSPackage* package) override { (add<Classes>(*package), ...); }

private:
    template <class C>
    static void add(kelos::COSPackage& package) {
        const meta::Class& type = C::metaClass();
        package.addClass(std::make_unique<QZ0WrapperInfo<C>>(fl::i18n::ustring_to_utf8(type->getName()),
                                                             type->getInstanceClassName()),
                         kelos::COSPackage::NATIVE_CLASS);
    }
};

// The flag exists so that its initialiser runs. "qz.zero" has to come first: registering
// "qz.zero.meta" before it would fill the missing parent with an empty package that lacks these
// classes.
[[maybe_unused]] const bool frameworkPackagesAdded = [] {
    (new FrameworkPackage<Model, ModelElement>("qz.zero"))->registerPackage();
    (new FrameworkPackage<meta::Class>("qz.zero.meta"))->registerPackage();
    return true;
}();

} // namespace

kelos::COSName hostNameOf(const meta::Class& type) {
    return kelos::internal::makeInterned(type->getInstanceClassName());
}

zvArray* toHostObject(const Handle& handle, const meta::Class& declared) {
    ElementImpl* record = handle.get();
    bool isNew = false;
    // The record's own class decides the host name, so an element of a subclass appears as that
    // subclass; `declared` counts only for an empty handle.
    zvArray* object =
        BindingRegistry::announce(record, hostNameOf(record ? record->getMetaClass() : declared), isNew);
    // Wrapping the same record twice must add one reference, not two, because `releaseBinding`
    // gives back just one.
    if (isNew)
        handle.addRef();
    return object;
}

void bindConstructed(const ModelElement& element, zvArray* object) {
    ElementImpl* record = element.get();
    if (BindingRegistry::announceForConstructor(record, hostNameOf(element->getMetaClass()), object, true))
        record->addRef();
}

ElementImpl* recordBehind(const kelos::COSInterface* object, const meta::Class& type) {
    // The registry was given an `ElementImpl*`, so the untyped pointer has to be cast back to
    // exactly that type before any further downcast.
    return object ? static_cast<ElementImpl*>(object->getNativeObject(hostNameOf(type))) : nullptr;
}

void releaseBinding(void* native) noexcept {
    // The registry entry goes first, so it does not outlast a record whose last reference is
    // dropped here.
    if (BindingRegistry::remove(native))
        static_cast<ElementImpl*>(native)->removeRef();
}

} // namespace qz::zero::hx

matrix::ArrayPtr kelos::script::wrap(const qz::zero::Model& model) {
    return matrix::ArrayPtr(qz::zero::hx::toHostObject(model, qz::zero::Model::metaClass()));
}

matrix::ArrayPtr kelos::script::wrap(const qz::zero::ModelElement& element) {
    return matrix::ArrayPtr(qz::zero::hx::toHostObject(element, qz::zero::ModelElement::metaClass()));
}
