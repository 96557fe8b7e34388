/*
 * Translates plot-preference enumerations to and from the localized texts that the host's
 * preference arrays hold. Each enumeration has one constant table of values and catalogue keys,
 * and the Util functions at the end only choose the table. Texts are looked up on every call, so a
 * text is recognized only if it matches the catalogue in the locale that is current when it is
 * read.
 */
#include "KovVisual/preferences/CatalogTexts.hpp"
#include "KovVisual/preferences/PlotPreferenceUtil.hpp"

#include <algorithm>

namespace KovVisual {
namespace {

using record_playback::params::None;

/// The catalogue keys of one enumeration. The writer takes a value's first row, the reader a text's.
template <class E, std::size_t N>
struct Texts {
    // Order matters: a value or a text may occur in several rows, and the first match wins in both
    // directions.
    struct Row {
        E value;
        std::string_view key;
    };

    // Stands in for unknown values and unknown texts. It needs a row of its own at or after each
    // start row passed to write, or the recursion there would not end.
    E fallback;
    Row rows[N];

    std::u16string write(E value, std::size_t firstRow = 0) const {
        // Rows before firstRow are invisible to the writer. A MapLayer number without a row falls
        // through to the fallback STREET and gives the text of "Street".
        const Row* row =
            std::find_if(rows + firstRow, rows + N, [&](const Row& r) { return r.value == value; });
        return row == rows + N ? write(fallback, firstRow) : detail::catalogText(row->key);
    }

    E read(const zvArray* value) const {
        const std::u16string text = matrix::get_ustring(value);
        // Compares translated texts, not keys, and searches all rows, including those a writer
        // skips.
        for (const Row& row : rows)
            if (detail::catalogText(row.key) == text)
                return row.value;
        return fallback;
    }
};

// clang-format off
constexpr Texts<UpdateMode, 2> updateModes{UpdateMode::WRAP, {
    {UpdateMode::WRAP, "Wrap"},
    {UpdateMode::SCROLL, "Scroll"},
}};
constexpr Texts<MapLayer, 2> mapLayers{MapLayer::STREET, {
    {MapLayer::STREET, "Street"},
    {MapLayer::SATELLITE, "Satellite"},
}};
// The fallback need not be the first row: an unknown text reads as HIDE.
constexpr Texts<Visibility, 2> visibilities{Visibility::HIDE, {
    {Visibility::SHOW, "Show"},
    {Visibility::HIDE, "Hide"},
}};
constexpr Texts<TickPosition, 3> tickPositions{TickPosition::OUTSIDE, {
    {TickPosition::OUTSIDE, "TickOutside"},
    {TickPosition::INSIDE, "TickInside"},
    {TickPosition::HIDE, "TickHide"},
}};
// Holds two vocabularies. From row 0, GRID_SHOW is written as "All" and GRID_HIDE as the "nothing"
// key; from row 2 they become "On" and "Off". HORIZONTAL_ONLY and VERTICAL_ONLY have one row each
// and are written alike by both.
constexpr Texts<GridDisplay, 6> gridDisplays{GridDisplay::GRID_SHOW, {
    {GridDisplay::GRID_HIDE, None::keyText},
    {GridDisplay::GRID_SHOW, "All"},
    {GridDisplay::GRID_HIDE, "Off"}, // XY plots write from here on
    {GridDisplay::GRID_SHOW, "On"},
    {GridDisplay::HORIZONTAL_ONLY, "Horizontal"},
    {GridDisplay::VERTICAL_ONLY, "Vertical"},
}};
// Index of the "Off" row. Inserting or removing a row above it means changing this number too.
constexpr std::size_t firstXYGridRow = 2;
constexpr Texts<TickLabelsDisplay, 4> tickLabels{TickLabelsDisplay::NONE, {
    {TickLabelsDisplay::NONE, None::keyText},
    {TickLabelsDisplay::ALL, "All"},
    {TickLabelsDisplay::T_AXIS, "TimeAxis"},
    {TickLabelsDisplay::Y_AXIS, "YAxis"},
}};
// An unknown text gives TOP, not LEGEND_HIDE.
constexpr Texts<LegendPosition, 5> legendPositions{LegendPosition::TOP, {
    {LegendPosition::TOP, "LegendTopLeft"},
    {LegendPosition::RIGHT, "LegendOutsideRight"},
    {LegendPosition::INSIDE_TOP, "LegendInsideLeft"},
    {LegendPosition::INSIDE_RIGHT, "LegendInsideRight"},
    {LegendPosition::LEGEND_HIDE, None::keyText},
}};
constexpr Texts<TrendType, 5> trendTypes{TrendType::LINEAR, {
    {TrendType::LINEAR, "TrendLineLinear"},
    {TrendType::EXPONENTIAL, "TrendLineExponential"},
    {TrendType::LOGARITHMIC, "TrendLineLogarithmic"},
    {TrendType::POLYNOMIAL, "TrendLinePolynomial"},
    {TrendType::POWER, "TrendLinePower"},
}};

using Util = PlotPreferenceUtil;

} // namespace

std::u16string Util::getUpdateModeStr(UpdateMode value) { return updateModes.write(value); }
std::u16string Util::getMapViewStr(MapLayer value) { return mapLayers.write(value); }
std::u16string Util::getVisibilityStr(Visibility value) { return visibilities.write(value); }
std::u16string Util::getTickPositionStr(TickPosition value) { return tickPositions.write(value); }
std::u16string Util::getGridDisplayStr(GridDisplay value) { return gridDisplays.write(value); }
// Same table as getGridDisplayStr, entered at the "Off" row.
std::u16string Util::getGridDisplayStrXY(GridDisplay value) { return gridDisplays.write(value, firstXYGridRow); }
std::u16string Util::getTickLabelStr(TickLabelsDisplay value) { return tickLabels.write(value); }
std::u16string Util::getLegendPositionStr(LegendPosition value) { return legendPositions.write(value); }
std::u16string Util::getTrendTypeStr(const TrendType& value) { return trendTypes.write(value); }

UpdateMode Util::getUpdateModeFromZvArray(const zvArray* value) { return updateModes.read(value); }
MapLayer Util::getMapViewFromZvArray(const zvArray* value) { return mapLayers.read(value); }
Visibility Util::getVisibilityFromZvArray(const zvArray* value) { return visibilities.read(value); }
TickPosition Util::getTickPositionFromZvArray(const zvArray* value) { return tickPositions.read(value); }
// Serves both grid writers, since the reader knows the texts of either vocabulary.
GridDisplay Util::getGridDisplayFromZvArray(const zvArray* value) { return gridDisplays.read(value); }
TickLabelsDisplay Util::getTickLabelsFromZvArray(const zvArray* value) { return tickLabels.read(value); }
LegendPosition Util::getLegendPosFromZvArray(const zvArray* value) { return legendPositions.read(value); }
TrendType Util::getTrendLineTypeFromZvArray(const zvArray* value) { return trendTypes.read(value); }
// clang-format on

} // namespace KovVisual
