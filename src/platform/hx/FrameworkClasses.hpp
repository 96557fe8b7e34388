#pragma once

#include "platform/classes/Objects.hpp"
#include "platform/model/Meta.hpp"
#include "platform/model/Model.hpp"

// Records as host objects. Each binding holds one reference to its record, which is given back when the
// last array that holds the host object goes. The native object of a binding is always an `ElementImpl`.

namespace qz::zero::hx {

/// The name under which the host knows a class.
kelos::COSName hostNameOf(const meta::Class& type);

/// A new array holding the record's host object, under the record's own class. An empty handle gives an
/// empty array of the `declared` class.
zvArray* toHostObject(const Handle& handle, const meta::Class& declared);

/// Binds the object under construction to the record.
void bindConstructed(const ModelElement& element, zvArray* object);

/// The record behind a host object of the class or a subclass; null when there is none.
ElementImpl* recordBehind(const kelos::COSInterface* object, const meta::Class& type);

/// Ends a binding and gives its reference back.
void releaseBinding(void* native) noexcept;

/// The class info of a record class C.
template <class C>
class QZ0WrapperInfo : public kelos::factory::HandleClassInfo<C, false> {
public:
    using kelos::factory::HandleClassInfo<C, false>::HandleClassInfo;

    void defineClass(kelos::COSClass*, const kelos::COSClient*) override {}
    void* createInstance() override { return nullptr; }
    void destroyInstance(void* instance) override { releaseBinding(instance); }
};

} // namespace qz::zero::hx

namespace kelos::script {

/// The host object of a model or an element, as a script would be handed it.
matrix::ArrayPtr wrap(const qz::zero::Model& model);
matrix::ArrayPtr wrap(const qz::zero::ModelElement& element);

} // namespace kelos::script
