#pragma once

#include "KovVisual/package/MetaPackage.hpp"
#include "KovVisual/types/DataTypes.hpp"
#include "platform/model/Boxing.hpp"

/// Lets the package's enumerations and datatypes, and optionals, vectors and sets of them, be boxed.
template <KovVisual::metamodel::ValueType T>
struct qz::zero::RegisteredName<T> {
    static constexpr auto& text = KovVisual::metamodel::dottedName<T, char16_t>;
    static constexpr std::u16string_view value{text.data(), text.size() - 1};
};

namespace KovVisual {

using qz::zero::Value;

/// A single value of one of the package's enumerations or datatypes.
template <metamodel::ValueType T>
Value box(const T& value) {
    return Value::box(metamodel::typeOf<T>(), value);
}

} // namespace KovVisual
