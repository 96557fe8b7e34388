#pragma once

#include "KovVisual/host/Conversions.hpp"

#include <string>
#include <vector>

namespace qz::zero::hx {

template <class T>
class AbstractTypedValueMarshaler : public ValueMarshaler {
public:
    Value toUnmanagedSequenceValue(const zvArray* array) const override {
        return Value::combine<std::vector<T>>(getType(), toValueVector(array));
    }
};

template <class T, class = void>
class TypedValueMarshaler : public AbstractTypedValueMarshaler<T> {};

/// The marshaler of a datatype, and the base of an enumeration's. An unset value is an empty array of the
/// type's host class, and every empty array is an unset value.
template <class T>
class PolicyBasedValueMarshaler : public TypedValueMarshaler<T, void> {
public:
    PolicyBasedValueMarshaler(meta::Type type, std::string classNameOverride)
        : metaType_(std::move(type)), classNameOverride_(std::move(classNameOverride)) {}

    zvArray* toZvArrayScalar(const Value& value) const override;
    void destroyZvArray(zvArray*& array, const kelos::COSClient*) const override {
        zvDestroyArray(std::exchange(array, nullptr));
    }
    Value fromZvArrayScalar(const zvArray* const& array) const override;
    Value toUnmanagedSetValue(const zvArray* array) const override;
    const char* getHostClassName() const override;
    meta::Type getType() const override { return metaType_; }

private:
    meta::Type metaType_;
    std::string classNameOverride_;
};

/// Several values travel as one row of numbers, and literal names are converted on the way in. Numbers that
/// are no literal pass through.
template <class E>
class PolicyBasedEnumValueMarshaler final : public PolicyBasedValueMarshaler<E> {
public:
    using PolicyBasedValueMarshaler<E>::PolicyBasedValueMarshaler;

    zvArray* fromCollection(const AbstractPrimitiveCollection& collection) const override;
    zvArray* fromValueVector(const std::vector<Value>& values) const override;
    Value fromZvArrayScalar(const zvArray* const& array) const override;
    std::vector<Value> toValueVector(const zvArray* array) const override;
    bool isCorrectType(const zvArray* array) const override;
};

#define KOVVISUAL_DECLARE(T) extern template class PolicyBasedValueMarshaler<KovVisual::T>;
#define KOVVISUAL_DECLARE_ENUM(E) extern template class PolicyBasedEnumValueMarshaler<KovVisual::E>;
KOVVISUAL_VALUE_TYPES(KOVVISUAL_DECLARE)
KOVVISUAL_ENUMERATIONS(KOVVISUAL_DECLARE_ENUM)
#undef KOVVISUAL_DECLARE
#undef KOVVISUAL_DECLARE_ENUM

} // namespace qz::zero::hx
