/*
 * Copies time plot preferences between a preference object and the global time plot settings, and
 * reads sparkline settings from the same kind of object. `TLimits` and `TimeSpan` both describe
 * the one x range that is stored, so reading combines them in a `TimeAxis`. Writing derives the
 * span back from the stored limits, and the two directions have to agree on what counts as the
 * same span.
 */
#include "KovVisual/preferences/CatalogTexts.hpp"
#include "KovVisual/preferences/Fields.hpp"
#include "KovVisual/preferences/PlotPreferences.hpp"

#include <cmath>
#include <optional>

namespace KovVisual {
namespace {

using namespace detail;
using Util = PlotPreferenceUtil;

/// The ten fields that time plots and sparklines share.
template <class Settings>
void readAxesStyle(const zvArray* prefs, const Settings& settings) {
    // Each value is read before its setter runs, so a malformed field leaves its own setting
    // untouched while those above it are already changed.
    settings->setAxisColor(readField(prefs, "TicksColor", Util::getColorAsHexFromZvArray));
    settings->setPlotAreaColor(readField(prefs, "PlotColor", Util::getColorAsHexFromZvArray));
    settings->setGridColor(readField(prefs, "GridColor", Util::getColorAsHexFromZvArray));
    settings->setTickPos(readField(prefs, "TicksPosition", Util::getTickPositionFromZvArray));
    settings->setTicklabels(readField(prefs, "TickLabels", Util::getTickLabelsFromZvArray));
    settings->setLegendPos(readField(prefs, "LegendPosition", Util::getLegendPosFromZvArray));
    settings->setMarkers(readField(prefs, "Markers", Util::getVisibilityFromZvArray));
    settings->setGridDisplay(readField(prefs, "GridLines", Util::getGridDisplayFromZvArray));
    settings->setAxisBorder(readField(prefs, "PlotBorder", Util::getVisibilityFromZvArray));
    settings->setUpdateMode(readField(prefs, "UpdateMode", Util::getUpdateModeFromZvArray));
}

/// The time axis as a preference object states it. Any text for a span means "automatic".
struct TimeAxis {
    explicit TimeAxis(const zvArray* prefs)
        : limits(readField(prefs, "TLimits", Util::getAxisLimitsFromZvArray)),
          span(readField(prefs, "TimeSpan", [](const zvArray* value) {
              return value && zvIsChar(value) ? std::nullopt
                                              : std::optional(Util::getDoubleValueFromZvArray(value));
          })) {
        if (!span)
            limits.setMode(ScalingMode::AUTO);
    }

    // Needs a span that holds a value. A start of 5 and a span of 10 give 5 to 15, and the mode
    // stays as read.
    void spanFrom(double start) { limits.setMinimum(start).setMaximum(start + *span); }

    AxisLimits limits;
    std::optional<double> span;
};

// Limits of 2 and 12 give 10, and so do 12 and 2.
double spanOf(const AxisLimits& limits) {
    return std::abs(limits.getMaximum() - limits.getMinimum());
}

// Limits that are infinite on the same side have a NaN span. With a plain `==` such a span,
// written out and read back unchanged, would pass for an edit.
bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

PlotPreferences::~PlotPreferences() = default;

void TimePlotPreferences::setPlotPrefrencesFromZvArray(const zvArray* prefs, const Model& model) {
    if (const GlobalTYSettings settings = Util::getGlobalTimePlotSettings(model))
        setTYSettingsFromZvArray(prefs, settings);
}

void TimePlotPreferences::setTYSettingsFromZvArray(const zvArray* prefs, const GlobalTYSettings& settings) {
    readAxesStyle(prefs, settings);

    // Edited limits win over the span. The span counts only when it alone was edited.
    TimeAxis axis(prefs);
    // The comparisons and the new start below need the old limits, so the setter has to come after
    // both.
    const AxisLimits& stored = settings->getXAxisLimits();
    // A NaN limit differs even from itself and so counts as edited.
    const bool limitsEdited =
        axis.limits.getMinimum() != stored.getMinimum() || axis.limits.getMaximum() != stored.getMaximum();
    // With 0 to 10 both stored and read and a span of 20, the axis becomes 0 to 20. Had the limits
    // come in as 5 to 10, the span would be ignored.
    if (axis.span && !limitsEdited && !sameNumber(*axis.span, spanOf(stored)))
        axis.spanFrom(stored.getMinimum());
    settings->setXAxisLimits(axis.limits);

    settings->setYAxisLimits(readField(prefs, "YLimits", Util::getAxisLimitsFromZvArray));
    settings->setScaleAtStop(readField(prefs, "ScaleAtStop", Util::getLogicalValueFromZvArray));
}

void TimePlotPreferences::populateZvArrayFromPlotPreferences(const Model& model, zvArray* prefs) {
    const GlobalTYSettings settings = Util::getGlobalTimePlotSettings(model);
    if (!settings)
        return;
    writeColor(prefs, "TicksColor", settings->getAxisColor());
    writeColor(prefs, "PlotColor", settings->getPlotAreaColor());
    writeColor(prefs, "GridColor", settings->getGridColor());
    writeField(prefs, "TicksPosition", Util::getTickPositionStr(settings->getTickPos()));
    writeField(prefs, "TickLabels", Util::getTickLabelStr(settings->getTicklabels()));
    writeField(prefs, "LegendPosition", Util::getLegendPositionStr(settings->getLegendPos()));
    writeField(prefs, "Markers", Util::getVisibilityStr(settings->getMarkers()));
    writeField(prefs, "GridLines", Util::getGridDisplayStr(settings->getGridDisplay()));
    writeField(prefs, "PlotBorder", Util::getVisibilityStr(settings->getAxisBorder()));
    writeField(prefs, "UpdateMode", Util::getUpdateModeStr(settings->getUpdateMode()));

    const AxisLimits& time = settings->getXAxisLimits();
    // An automatic axis is written as text, which `TimeAxis` takes as automatic whatever its
    // wording. A manual one from 2 to 12 is written as 10.
    const bool automatic = time.getMode() == ScalingMode::AUTO;
    writeField(prefs, "TimeSpan",
               automatic ? matrix::create(catalogText("Auto")) : matrix::scalar(spanOf(time)));
    writeField(prefs, "TLimits", Util::getAxisLimits(time));
    writeField(prefs, "YLimits", Util::getAxisLimits(settings->getYAxisLimits()));
    writeField(prefs, "ScaleAtStop", matrix::scalar(settings->getScaleAtStop()));
}

void TimePlotPreferences::setPlotPreferencesForVisual(Visualization visual, const Model& model) {
    qz::zero::Transaction transaction = model->beginTransaction(false);
    const GlobalTYSettings settings = Util::getGlobalTimePlotSettings(model);
    // Without settings, or when the cast yields no time plot, nothing is set and the transaction
    // is still committed.
    if (const TY plot = qz::zero::elementCast<TY>(visual); settings && plot.get())
        plot->setYAxisLimits(settings->getYAxisLimits());
    transaction.commit();
}

void SparklinePlotPreferences::setDefaultSparklineSettingsFromZvArray(const zvArray* prefs,
                                                                      const SparklineSettings& settings) {
    readAxesStyle(prefs, settings);
    settings->setMinHeight(readField(prefs, "minHeight", wholeNumberOf));

    // Unlike a time plot's, a sparkline's span always wins over its limits.
    TimeAxis axis(prefs);
    // The start is the stored minimum, not the one just read: with 5 to 15 stored, limits of 0 to
    // 100 and a span of 20 give 5 to 25.
    if (axis.span)
        axis.spanFrom(settings->getXAxisLimits().getMinimum());
    settings->setXAxisLimits(axis.limits);
}

} // namespace KovVisual
