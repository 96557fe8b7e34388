#pragma once

#include "KovVisual/types/Boxing.hpp"

namespace KovVisual {

/// Gives the framework access to the fields of datatype D, one property at a time. Stateless.
template <class D>
class FieldSerializer final : public meta::DatatypeSerializer {
public:
    Value getPropertyValue(const Value& value, const meta::Property& property) const override;
    Value setPropertyValue(const Value& value, const meta::Property& property,
                           const Value& field) const override;
    Value createEmptyOptionalValue() const override;
    Value createDefaultValue() const override;
    Value combineAsUnmanagedSequenceValue(const meta::Type& type,
                                          const std::vector<Value>& values) const override;
    Value combineAsUnmanagedSetValue(const meta::Type& type, const std::vector<Value>& values) const override;

    /// Both raise `NoSuchProperty` for a property that is not D's.
    Value doGetPropertyValue(const D& value, const meta::Property& property) const;
    void doSetPropertyValue(D& value, const meta::Property& property, const Value& field) const;
};

/// `AxisLimitsDatatypeSerializer` and its like.
#define KOVVISUAL_DECLARE(D)                                                                                 \
    extern template class FieldSerializer<D>;                                                                \
    using D##DatatypeSerializer = FieldSerializer<D>;
KOVVISUAL_DATATYPES(KOVVISUAL_DECLARE)
#undef KOVVISUAL_DECLARE

} // namespace KovVisual
