/*
 * Reads and changes single properties of a boxed datatype and builds default, optional, sequence
 * and set values of it. Reading and writing a property both go through `visitField`, which finds
 * the entry of the type's `fields()` that stands for the property. The member templates are
 * defined here and not in the header, so the types they serve are instantiated at the end.
 */
#include "KovVisual/types/DatatypeSerializer.hpp"

#include "KovVisual/package/Factories.hpp"

namespace KovVisual {
namespace {

template <class D, class Visitor>
void visitField(const meta::Property& property, Visitor visit) {
    const bool found = anyOf(fieldsOf<D>, [&](const auto& field) {
        if (property != metamodel::propertyOf(field.info))
            return false;
        visit(field);
        return true;
    });
    // A property that matches no field is reported through the type itself rather than passed over
    // in silence.
    if (!found)
        qz::zero::elementCast<meta::DataType>(metamodel::typeOf<D>())->raiseNoSuchProperty(property);
}

} // namespace

template <class D>
Value FieldSerializer<D>::getPropertyValue(const Value& value, const meta::Property& property) const {
    return doGetPropertyValue(value.getValue<D>(), property);
}

template <class D>
Value FieldSerializer<D>::setPropertyValue(const Value& value, const meta::Property& property,
                                           const Value& field) const {
    // The change goes into a copy that is boxed anew, so the value passed in stays as it was.
    D copy = value.getValue<D>();
    doSetPropertyValue(copy, property, field);
    return box(copy);
}

template <class D>
Value FieldSerializer<D>::createEmptyOptionalValue() const {
    // Built from the type alone, while the default value boxes an all-zero `D`.
    return Value(metamodel::typeOf<D>());
}

template <class D>
Value FieldSerializer<D>::createDefaultValue() const {
    return box(D());
}

template <class D>
Value FieldSerializer<D>::combineAsUnmanagedSequenceValue(const meta::Type& type,
                                                          const std::vector<Value>& values) const {
    return Value::combine<std::vector<D>>(type, values);
}

template <class D>
Value FieldSerializer<D>::combineAsUnmanagedSetValue(const meta::Type& type,
                                                     const std::vector<Value>& values) const {
    // A `std::set` keeps one of the values that tie under `<`. Two that have a NaN in the same
    // field and are otherwise alike tie, although they are unequal.
    return Value::combine<std::set<D>>(type, values);
}

template <class D>
Value FieldSerializer<D>::doGetPropertyValue(const D& value, const meta::Property& property) const {
    Value result;
    visitField<D>(property,
                  [&](const auto& field) { result = Value::box(property->getType(), field.get(value)); });
    return result;
}

template <class D>
void FieldSerializer<D>::doSetPropertyValue(D& value, const meta::Property& property,
                                            const Value& boxed) const {
    // The template parameter gives access to `F::Type`, the type to unbox for the setter.
    visitField<D>(property,
                  [&]<class F>(const F& field) { field.set(value, boxed.getValue<typename F::Type>()); });
}

template <class D>
void registerDatatypeSerializer(meta::PropertySerializerRegistry& registry, const meta::Type& type) {
    registry.registerDatatypeSerializer(type, std::make_unique<FieldSerializer<D>>());
}

#define INSTANTIATE(D)                                                                                       \
    template class FieldSerializer<D>;                                                                       \
    template void registerDatatypeSerializer<D>(meta::PropertySerializerRegistry&, const meta::Type&);
KOVVISUAL_DATATYPES(INSTANTIATE)

} // namespace KovVisual
