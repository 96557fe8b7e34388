#pragma once

#include "KovVisual/preferences/PlotPreferenceUtil.hpp"
#include "platform/simulation/Diagnostics.hpp"

namespace KovVisual {

/// Moves one kind of plot's preferences between the record block's preference object, which is only
/// borrowed, and the model's global settings of that kind. A model without them is passed over.
///
/// Reading goes field by field. A field that is missing or malformed raises `std::invalid_argument` and
/// stops it there; hold a transaction open to make it all or nothing. Writing leaves a field alone when
/// its colour was never set.
class PlotPreferences {
public:
    virtual ~PlotPreferences();

    virtual void populateZvArrayFromPlotPreferences(const Model& model, zvArray* prefs) = 0;
    virtual void setPlotPrefrencesFromZvArray(const zvArray* prefs, const Model& model) = 0;
    virtual void setPlotPreferencesForVisual(Visualization visual, const Model& model) = 0;
};

class TimePlotPreferences : public PlotPreferences {
public:
    void populateZvArrayFromPlotPreferences(const Model& model, zvArray* prefs) override;
    void setPlotPrefrencesFromZvArray(const zvArray* prefs, const Model& model) override;
    /// Gives a time plot the global y limits.
    void setPlotPreferencesForVisual(Visualization visual, const Model& model) override;

    static void setTYSettingsFromZvArray(const zvArray* prefs, const GlobalTYSettings& settings);
};

/// Sparklines have no global settings: whole preference objects go to those of the time plots.
class SparklinePlotPreferences : public TimePlotPreferences {
public:
    void setPlotPreferencesForVisual(Visualization, const Model&) override {}

    static void setDefaultSparklineSettingsFromZvArray(const zvArray* prefs,
                                                       const SparklineSettings& settings);

    /// Hand a block's settings to the simulation product and fetch them back. A failure there is a warning
    /// of the block, and a block whose handle is 0 is passed over.
    static void setSparklineSettingsFromZvArray(zvArray* settings, const KVBlock* block);
    static matrix::ArrayPtr getSparklinePreferencesAsZvArray(const KVBlock* block);
};

class XYPreferences : public PlotPreferences {
public:
    /// Fetches the defaults of the local settings; a failure is a warning.
    XYPreferences();

    void populateZvArrayFromPlotPreferences(const Model& model, zvArray* prefs) override;
    void setPlotPrefrencesFromZvArray(const zvArray* prefs, const Model& model) override;
    void setPlotPreferencesForVisual(Visualization, const Model&) override {}

    /// For `PlotPreferenceUtil::createLocalXYSettings`. Owned by this object; null if the fetch failed.
    zvArray* getLocalDefaults() const noexcept { return localDefaults_.get(); }

    static void setXYSettingsFromZvArray(const zvArray* prefs, const GlobalXYSettings& settings);
    static void setDefaultLocalXYSettingsFromZvArray(const zvArray* prefs, const LocalXYSettings& settings);

    /// Like the sparkline's pair, for a block's local XY settings.
    static void setXYPrefLocalSettingsFromZvArray(zvArray* settings, const KVBlock* block);
    static matrix::ArrayPtr getXYPrefLocalSettingsAsZvArray(const KVBlock* block);

private:
    matrix::ArrayPtr localDefaults_;
};

class MapPreferences : public PlotPreferences {
public:
    void populateZvArrayFromPlotPreferences(const Model& model, zvArray* prefs) override;
    void setPlotPrefrencesFromZvArray(const zvArray* prefs, const Model& model) override;
    void setPlotPreferencesForVisual(Visualization, const Model&) override {}

    static void setMapSettingsFromZvArray(const zvArray* prefs, const GlobalMapSettings& settings);
};

} // namespace KovVisual
