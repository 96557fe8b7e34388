/*
 * Builds the host class of an element class at compile time from its Shape, so that the property
 * list is the one place to edit. Registration hands the wrapper to the package; defineClass then
 * fills the host class with a superclass, a constructor, properties, child creators and
 * StaticMetaClass. Inherited properties are left to the superclass, which is why only C's own list
 * is walked.
 */
#include "KovVisual/host/elements/ElementClasses.hpp"

#include "KovVisual/host/HostPackage.hpp"

#include <utility>

namespace KovVisual::hx {
namespace {

using namespace kelos::factory;

// any_cast needs the exact pointer type, so a metaClass function with another signature would
// compile into addMethod but throw std::bad_any_cast on the first call.
void invokeStaticMetaClass(const impl::Invoker* invoker, const kelos::COSClient*, int& outputCount,
                           COSValue* outputs, int, const COSValue*) {
    setResult(std::any_cast<const meta::Class& (*)()>(invoker->target)(), outputCount, outputs);
}

template <class C, std::size_t I>
void addProperty(kelos::COSClassBuilder& builder) {
    // Static storage lets the two lambdas below use the property without capturing it.
    static constexpr const auto& property = std::get<I>(C::Shape::properties);
    using T = typename std::remove_cvref_t<decltype(property)>::Type;
    addAdaptedProperty<T, C>(
        builder, property.info.row().name, [](C* self) -> T { return (*self)->get(property); },
        [](C* self, T value) { (*self)->set(property, value); }, 0);
}

// Expands from left to right, so properties are added in the order of the list. A class without
// properties of its own gives an empty pack, which leaves builder unused.
template <class C, std::size_t... I>
void addProperties([[maybe_unused]] kelos::COSClassBuilder& builder, std::index_sequence<I...>) {
    (addProperty<C, I>(builder), ...);
}

} // namespace

template <class C>
void ElementWrapper<C>::registerClass(kelos::COSPackage* package) {
    addClass<ElementWrapper, C>(*package);
}

template <class C>
void ElementWrapper<C>::defineClass(kelos::COSClass* hostClass, const kelos::COSClient*) {
    using Shape = typename C::Shape;
    // The superclass is given by its host name, taken from the base's meta class, so both sides
    // must agree on that name.
    hostClass->addSuperclass(qz::zero::hx::hostNameOf(Shape::Base::metaClass()), 1, 0, 1);
    kelos::factory::detail::initStringDataTypes();
    hostClass->addMethod(std::make_unique<Construct>(this->getName(), C::metaClass()));
    addProperties<C>(*hostClass, std::make_index_sequence<std::tuple_size_v<decltype(Shape::properties)>>());
    // A containment gets a creator method in addition to its ordinary property: visual of SubPlot
    // can be assigned, or filled through createIntoVisual.
    forEach(Shape::properties, [&](const auto& p) {
        if (p.isContainment)
            hostClass->addMethod(std::make_unique<ChildCreator>(C::metaClass(), p.property()));
    });
    // The function pointer stored here is what invokeStaticMetaClass casts back, so the two must
    // change together.
    addMethod(*hostClass, "StaticMetaClass",
              MethodAttributes::STATIC | MethodAttributes::OVERRIDES_ALL_SIGNATURES,
              HostValue<meta::Class>::type(), {nullptr}, &C::metaClass, &invokeStaticMetaClass);
}

template <class C>
void registerElementClass(kelos::COSPackage* package) {
    ElementWrapper<C>::registerClass(package);
}

// The header declares these templates extern and their bodies are in this file, so a class left
// out of KOVVISUAL_ELEMENT_CLASSES compiles elsewhere but does not link.
#define INSTANTIATE(C)                                                                                       \
    template class ElementWrapper<C>;                                                                        \
    template void registerElementClass<C>(kelos::COSPackage*);
KOVVISUAL_ELEMENT_CLASSES(INSTANTIATE)

} // namespace KovVisual::hx
