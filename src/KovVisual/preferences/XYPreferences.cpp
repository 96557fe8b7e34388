/*
 * Copies XY plot preferences between a preference object and the global XY settings, and reads the
 * default local settings from such an object too. Line, markers and trend line are each put
 * together as a whole value before the settings get them. The two directions of the global
 * settings use the same field names, so a name changed in one must change in the other.
 */
#include "KovVisual/preferences/CatalogTexts.hpp"
#include "KovVisual/preferences/Fields.hpp"
#include "KovVisual/preferences/PlotPreferences.hpp"

#include <optional>

namespace KovVisual {
namespace {

using namespace detail;
using Util = PlotPreferenceUtil;

// Only a value that is there and empty gives no colour. A null goes on to the colour reader, like
// any other value.
std::optional<std::string> colorUnlessEmpty(const zvArray* value) {
    return value && zvIsEmpty(value) ? std::nullopt : std::optional(Util::getColorAsHexFromZvArray(value));
}

// The colour is empty unless the origin is `CUSTOM`.
struct ColorOrAxis {
    std::string color;
    AxisColor origin;
};

/// A text names the axis to follow: every one but that of the x axis means the y axis.
ColorOrAxis colorOrAxis(const zvArray* value) {
    if (!value || !zvIsChar(value))
        return {Util::getColorAsHexFromZvArray(value), AxisColor::CUSTOM};
    const bool followsX = matrix::get_ustring(value) == catalogText("XColor");
    return {"", followsX ? AxisColor::X_AXIS_COLOR : AxisColor::Y_AXIS_COLOR};
}

XYLine readLine(const zvArray* prefs) {
    const Visibility visibility = readField(prefs, "Line", Util::getVisibilityFromZvArray);
    const auto [color, origin] = readField(prefs, "LineColor", colorOrAxis);
    // The setters return a reference to the temporary, which is copied into the result before the
    // temporary ends.
    return XYLine().setLineVisibility(visibility).setLineColor(color).setAxisColorOrigin(origin);
}

XYMarkers readMarkers(const zvArray* prefs) {
    XYMarkers markers;
    markers.setMarkerVisibility(readField(prefs, "Markers", Util::getVisibilityFromZvArray));
    const ColorOrAxis border = readField(prefs, "MarkerBorder", colorOrAxis);
    // Colour and origin are set as a pair. Border and fill are read apart, so the border can
    // follow the x axis while the fill has a colour of its own.
    markers.setBorderColor(border.color).setBorderColorOrigin(border.origin);
    const ColorOrAxis fill = readField(prefs, "MarkerFill", colorOrAxis);
    markers.setFillColor(fill.color).setFillColorOrigin(fill.origin);
    return markers.setMarkerSizeInPixels(readField(prefs, "MarkerSize", Util::getDoubleValueFromZvArray));
}

// The chained calls run from top to bottom, so the fields are read in the order written. The
// polynomial order is read whatever the trend type.
XYTrendLine readTrendLine(const zvArray* prefs) {
    return XYTrendLine()
        .setTrendLineVisibility(readField(prefs, "TrendLine", Util::getVisibilityFromZvArray))
        .setLineColor(readField(prefs, "TrendLineColor", Util::getColorAsHexFromZvArray))
        .setThicknessInPixels(readField(prefs, "TrendLineWeight", Util::getDoubleValueFromZvArray))
        .setTrendType(readField(prefs, "TrendLineType", Util::getTrendLineTypeFromZvArray))
        .setPolynomialOrder(readField(prefs, "PolynomialOrder", wholeNumberOf));
}

} // namespace

void XYPreferences::setPlotPrefrencesFromZvArray(const zvArray* prefs, const Model& model) {
    if (const GlobalXYSettings settings = Util::getGlobalXYSettings(model))
        setXYSettingsFromZvArray(prefs, settings);
}

void XYPreferences::setXYSettingsFromZvArray(const zvArray* prefs, const GlobalXYSettings& settings) {
    // An empty field keeps the stored colour.
    if (const auto color = readField(prefs, "TicksColor", colorUnlessEmpty))
        settings->setAxisColor(*color);
    if (const auto color = readField(prefs, "PlotColor", colorUnlessEmpty))
        settings->setPlotAreaColor(*color);
    if (const auto color = readField(prefs, "GridColor", colorUnlessEmpty))
        settings->setGridColor(*color);
    // Each group is read in full before its setter runs. A malformed `MarkerSize` leaves the
    // stored markers as they were, but the line is already replaced.
    settings->setLine(readLine(prefs));
    settings->setMarkers(readMarkers(prefs));
    settings->setTrendLine(readTrendLine(prefs));
    settings->setGridDisplay(readField(prefs, "GridLines", Util::getGridDisplayFromZvArray));
}

void XYPreferences::setDefaultLocalXYSettingsFromZvArray(const zvArray* prefs,
                                                         const LocalXYSettings& settings) {
    // The flag is stored before the limits are read, so malformed limits leave it changed.
    settings->setAutoLimits(readField(prefs, "isAutoLimits", Util::getLogicalValueFromZvArray));
    settings->setLimits(readField(prefs, "limits", Util::getXYLimitsFromZvArray));
}

void XYPreferences::populateZvArrayFromPlotPreferences(const Model& model, zvArray* prefs) {
    const GlobalXYSettings settings = Util::getGlobalXYSettings(model);
    if (!settings)
        return;
    writeColor(prefs, "TicksColor", settings->getAxisColor());
    writeColor(prefs, "PlotColor", settings->getPlotAreaColor());
    writeColor(prefs, "GridColor", settings->getGridColor());

    const XYLine& line = settings->getLine();
    writeField(prefs, "Line", Util::getVisibilityStr(line.getLineVisibility()));
    // The origin goes with the colour, because a line read as following an axis has an empty
    // colour.
    writeColor(prefs, "LineColor", line.getLineColor(), line.getAxisColorOrigin());

    const XYMarkers& markers = settings->getMarkers();
    writeField(prefs, "Markers", Util::getVisibilityStr(markers.getMarkerVisibility()));
    writeColor(prefs, "MarkerBorder", markers.getBorderColor(), markers.getBorderColorOrigin());
    writeColor(prefs, "MarkerFill", markers.getFillColor(), markers.getFillColorOrigin());
    writeField(prefs, "MarkerSize", matrix::scalar(markers.getMarkerSizeInPixels()));

    const XYTrendLine& trend = settings->getTrendLine();
    writeField(prefs, "TrendLine", Util::getVisibilityStr(trend.getTrendLineVisibility()));
    writeColor(prefs, "TrendLineColor", trend.getLineColor());
    writeField(prefs, "TrendLineWeight", matrix::scalar(trend.getThicknessInPixels()));
    writeField(prefs, "TrendLineType", Util::getTrendTypeStr(trend.getTrendType()));
    writeField(prefs, "PolynomialOrder", matrix::scalar(static_cast<double>(trend.getPolynomialOrder())));

    // XY plots have their own function for writing the grid, though reading shares the time plots'
    // one.
    writeField(prefs, "GridLines", Util::getGridDisplayStrXY(settings->getGridDisplay()));
}

} // namespace KovVisual
