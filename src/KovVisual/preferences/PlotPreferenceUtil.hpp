#pragma once

#include "KovVisual/elements/Elements.hpp"
#include "platform/arrays/Array.hpp"

#include <string>
#include <unordered_map>

namespace KovVisual {

/// The conversions, look-ups and factories that the plot-preference classes share. Host values are only
/// borrowed; one of the wrong class or with too few elements raises `std::invalid_argument`.
class PlotPreferenceUtil {
public:
    PlotPreferenceUtil() = delete;

    // Colours: three doubles from 0 to 1 in the host, "#rrggbb" in a model.

    /// Components outside 0 to 1 are clamped; NaN raises `std::invalid_argument`.
    static std::string getColorAsHexFromZvArray(const zvArray* value);
    /// A malformed text raises `std::out_of_range` or `std::invalid_argument`.
    static matrix::ArrayPtr getColorAsZvArrayFromHexStr(const std::string& text);
    /// The colour itself for `CUSTOM`, otherwise the text that names the axis it follows.
    static matrix::ArrayPtr getColorAsZvArray(AxisColor origin, const std::string& text);

    // Limits and scalars. The mode of axis limits does not travel: it reads back as `MANUAL`.

    static matrix::ArrayPtr getAxisLimits(const AxisLimits& limits);
    static AxisLimits getAxisLimitsFromZvArray(const zvArray* value);
    static XYLimits getXYLimitsFromZvArray(const zvArray* value);
    static bool getLogicalValueFromZvArray(const zvArray* value);
    static double getDoubleValueFromZvArray(const zvArray* value);

    // Enumerations, as texts of the catalogue "record_playback:params" in the global locale. A number that
    // is no literal, and a text that is not known, both stand for the enumeration's usual choice.

    static std::u16string getUpdateModeStr(UpdateMode value);
    static std::u16string getMapViewStr(MapLayer value);
    static std::u16string getVisibilityStr(Visibility value);
    static std::u16string getTickPositionStr(TickPosition value);
    static std::u16string getGridDisplayStr(GridDisplay value);
    static std::u16string getGridDisplayStrXY(GridDisplay value);
    static std::u16string getTickLabelStr(TickLabelsDisplay value);
    static std::u16string getLegendPositionStr(LegendPosition value);
    static std::u16string getTrendTypeStr(const TrendType& value);

    static UpdateMode getUpdateModeFromZvArray(const zvArray* value);
    static MapLayer getMapViewFromZvArray(const zvArray* value);
    static Visibility getVisibilityFromZvArray(const zvArray* value);
    static TickPosition getTickPositionFromZvArray(const zvArray* value);
    static GridDisplay getGridDisplayFromZvArray(const zvArray* value);
    static TickLabelsDisplay getTickLabelsFromZvArray(const zvArray* value);
    static LegendPosition getLegendPosFromZvArray(const zvArray* value);
    static TrendType getTrendLineTypeFromZvArray(const zvArray* value);

    // The model's first top-level element of the class, or an empty handle.

    static GlobalTYSettings getGlobalTimePlotSettings(const Model& model);
    static GlobalMapSettings getGlobalMapSettings(const Model& model);
    static GlobalXYSettings getGlobalXYSettings(const Model& model);

    /// Calls the named host function without inputs. If it fails, that is a warning and the result is null.
    static matrix::ArrayPtr getDefaultPreferences(const std::string& name);

    // New settings elements, filled from the product's defaults. Where those cannot be had, an element keeps
    // the metamodel's.

    /// The caller's. Each kind is fetched once per cache and locale; a failed fetch is cached too.
    using DefaultsCache = std::unordered_map<std::u16string, ksboost::intrusive_ptr<zvArray>>;

    static GlobalTYSettings createGlobalTimePlotSettings(const Model& model, DefaultsCache& cache);
    static GlobalMapSettings createGlobalMapSettings(const Model& model, DefaultsCache& cache);
    static GlobalXYSettings createGlobalXYSettings(const Model& model, DefaultsCache& cache);
    /// `defaults` may be null.
    static LocalXYSettings createLocalXYSettings(const Model& model, zvArray* defaults);
    /// `argument` is passed to the host function unchanged.
    static SparklineSettings createSparklineSettings(std::int32_t argument, const Model& model);
};

} // namespace KovVisual
