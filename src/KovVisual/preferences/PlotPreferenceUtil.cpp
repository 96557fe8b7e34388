/*
 * Converts colours, limits and scalars between host arrays and model values, and finds a model's
 * global settings. Readers state how many elements they need and leave it to matrix::elements to
 * reject an unsuitable array, so indexing up to that count needs no further check.
 */
#include "KovVisual/preferences/PlotPreferenceUtil.hpp"

#include "KovVisual/preferences/CatalogTexts.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace KovVisual {
namespace {

// Only top-level elements are searched, not their children. If several match, the first in the
// model's order wins.
template <class Settings>
Settings firstTopLevel(const Model& model) {
    for (const ModelElement& element : model->getTopLevelElements())
        if (auto settings = qz::zero::elementCast<Settings>(element))
            return settings;
    return {};
}

} // namespace

std::string PlotPreferenceUtil::getColorAsHexFromZvArray(const zvArray* value) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    // Requires at least three elements and ignores those after the third.
    for (const double component : matrix::elements<double>(value, 3).first(3)) {
        // Has to come before the conversion: clamp passes NaN through, and lround has no defined
        // result for it.
        if (std::isnan(component))
            throw std::invalid_argument("Expected a colour but one of its components is NaN.");
        // 0.5 becomes 127.5, which lround takes to 128, written as "80". Clamping keeps level
        // within 0 to 255, so both digit indexes stay below 16.
        const long level = std::lround(255.0 * std::clamp(component, 0.0, 1.0));
        text += {digits[level / 16], digits[level % 16]};
    }
    return text;
}

matrix::ArrayPtr PlotPreferenceUtil::getColorAsZvArrayFromHexStr(const std::string& text) {
    const std::string malformed = "'" + text + "' is not a colour of the form #rrggbb.";
    // With five characters or more, substr at position 5 cannot throw. At exactly five it returns
    // an empty text, which stoi rejects and the handler below reports as malformed.
    if (text.size() < 5)
        throw std::out_of_range(malformed);
    const auto component = [&](std::size_t position) {
        try {
            return std::stoi(text.substr(position, 2), nullptr, 16) / 255.0;
        } catch (const std::invalid_argument&) {
            throw std::invalid_argument(malformed);
        }
    };
    // "#ff8000" gives 1, 128/255 (about 0.502) and 0.
    return matrix::row({component(1), component(3), component(5)});
}

matrix::ArrayPtr PlotPreferenceUtil::getColorAsZvArray(AxisColor origin, const std::string& text) {
    if (origin == AxisColor::CUSTOM)
        return getColorAsZvArrayFromHexStr(text);
    // The text argument is ignored here. Every origin other than CUSTOM and Y_AXIS_COLOR gives the
    // "XColor" text.
    return matrix::create(detail::catalogText(origin == AxisColor::Y_AXIS_COLOR ? "YColor" : "XColor"));
}

matrix::ArrayPtr PlotPreferenceUtil::getAxisLimits(const AxisLimits& limits) {
    return matrix::row({limits.getMinimum(), limits.getMaximum()});
}

AxisLimits PlotPreferenceUtil::getAxisLimitsFromZvArray(const zvArray* value) {
    const auto limits = matrix::elements<double>(value, 2);
    return AxisLimits().setMode(ScalingMode::MANUAL).setMinimum(limits[0]).setMaximum(limits[1]);
}

// The order is both x limits, then both y limits: 0, 10, -1, 1 means x from 0 to 10 and y from -1
// to 1.
XYLimits PlotPreferenceUtil::getXYLimitsFromZvArray(const zvArray* value) {
    const auto limits = matrix::elements<double>(value, 4);
    return XYLimits().setXMin(limits[0]).setXMax(limits[1]).setYMin(limits[2]).setYMax(limits[3]);
}

// Reads logical elements, not doubles, and looks only at the first.
bool PlotPreferenceUtil::getLogicalValueFromZvArray(const zvArray* value) {
    return matrix::elements<matrix::Logical>(value, 1)[0] != 0;
}

double PlotPreferenceUtil::getDoubleValueFromZvArray(const zvArray* value) {
    return matrix::elements<double>(value, 1)[0];
}

GlobalTYSettings PlotPreferenceUtil::getGlobalTimePlotSettings(const Model& model) {
    return firstTopLevel<GlobalTYSettings>(model);
}

GlobalMapSettings PlotPreferenceUtil::getGlobalMapSettings(const Model& model) {
    return firstTopLevel<GlobalMapSettings>(model);
}

GlobalXYSettings PlotPreferenceUtil::getGlobalXYSettings(const Model& model) {
    return firstTopLevel<GlobalXYSettings>(model);
}

} // namespace KovVisual
