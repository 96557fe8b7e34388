#pragma once

#include "KovVisual/package/Metamodel.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

// The C++ types behind the table's rows, each group in the order in which the host learns of it. These
// are macros because declarations and explicit instantiations cannot be folded over.

// clang-format off
#define KOVVISUAL_ELEMENT_CLASSES(X) \
    X(GlobalMapSettings) X(GlobalTYSettings) X(GlobalXYSettings) X(LocalXYSettings) X(Map) X(Sparkline) \
    X(SparklineSettings) X(SubPlot) X(TEditor) X(TY) X(Video) X(Visualization) X(XY)

#define KOVVISUAL_ENUMERATIONS(X) \
    X(AxisColor) X(GridDisplay) X(LegendPosition) X(MapLayer) X(ScalingMode) X(TickLabelsDisplay) \
    X(TickPosition) X(TrendType) X(UpdateMode) X(Visibility)

#define KOVVISUAL_DATATYPES(X) X(AxisLimits) X(XYLimits) X(XYLine) X(XYMarkers) X(XYTrendLine)

#define KOVVISUAL_VALUE_TYPES(X) KOVVISUAL_ENUMERATIONS(X) KOVVISUAL_DATATYPES(X)
// clang-format on

namespace KovVisual {

#define KOVVISUAL_DECLARE_CLASS(T) class T;
#define KOVVISUAL_DECLARE_ENUM(T) enum class T : std::int32_t;
KOVVISUAL_ELEMENT_CLASSES(KOVVISUAL_DECLARE_CLASS)
KOVVISUAL_DATATYPES(KOVVISUAL_DECLARE_CLASS)
KOVVISUAL_ENUMERATIONS(KOVVISUAL_DECLARE_ENUM)
#undef KOVVISUAL_DECLARE_CLASS
#undef KOVVISUAL_DECLARE_ENUM

namespace metamodel {

/// The name of the metamodel type that a C++ type carries.
template <class T>
inline constexpr std::string_view nameOf{};

#define KOVVISUAL_NAME_AS(T, name)                                                                           \
    template <>                                                                                              \
    inline constexpr std::string_view nameOf<T> = name;
#define KOVVISUAL_NAME(T) KOVVISUAL_NAME_AS(T, #T)
KOVVISUAL_ELEMENT_CLASSES(KOVVISUAL_NAME)
KOVVISUAL_VALUE_TYPES(KOVVISUAL_NAME)
KOVVISUAL_NAME_AS(bool, "Boolean")
KOVVISUAL_NAME_AS(int, "Integer")
KOVVISUAL_NAME_AS(double, "Real")
KOVVISUAL_NAME_AS(std::string, "StdString")
KOVVISUAL_NAME_AS(std::u16string, "String")
#undef KOVVISUAL_NAME
#undef KOVVISUAL_NAME_AS

template <class T>
inline constexpr std::size_t slotOf = typeSlot(nameOf<T>);

/// A type of the table that is no element class: an enumeration or a datatype.
template <class T>
concept ValueType = (findType(nameOf<T>) < slotCount) && (rows[findType(nameOf<T>)].kind != Kind::Class);

/// "KovVisual.AxisColor", zero-terminated, in characters of any width.
template <class T, class Char = char>
inline constexpr auto dottedName = [] {
    std::array<Char, packageName.size() + nameOf<T>.size() + 2> text{};
    const auto dot = std::copy(packageName.begin(), packageName.end(), text.begin());
    *dot = '.';
    std::copy(nameOf<T>.begin(), nameOf<T>.end(), dot + 1);
    return text;
}();

} // namespace metamodel
} // namespace KovVisual
