#pragma once

#include "KovVisual/package/Types.hpp"

// A variable of these types may hold any 32-bit number; one that is no literal passes through unchanged.

namespace KovVisual {

enum class AxisColor : std::int32_t { X_AXIS_COLOR, Y_AXIS_COLOR, CUSTOM };
enum class GridDisplay : std::int32_t { GRID_HIDE, GRID_SHOW, HORIZONTAL_ONLY, VERTICAL_ONLY };
enum class LegendPosition : std::int32_t { TOP, RIGHT, INSIDE_TOP, INSIDE_RIGHT, LEGEND_HIDE };
enum class MapLayer : std::int32_t { STREET, SATELLITE };
enum class ScalingMode : std::int32_t { MANUAL, AUTO };
enum class TickLabelsDisplay : std::int32_t { NONE, ALL, T_AXIS, Y_AXIS };
enum class TickPosition : std::int32_t { OUTSIDE = 1, INSIDE, HIDE };
enum class TrendType : std::int32_t { LINEAR, LOGARITHMIC, POLYNOMIAL, EXPONENTIAL, POWER };
enum class UpdateMode : std::int32_t { WRAP, SCROLL };
enum class Visibility : std::int32_t { HIDE, SHOW };

} // namespace KovVisual
