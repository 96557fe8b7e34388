/*
 * Copies the map view between the "Type" field of a preference array and the model's global map
 * settings, using the shared field helpers and text tables.
 */
#include "KovVisual/preferences/Fields.hpp"
#include "KovVisual/preferences/PlotPreferences.hpp"

namespace KovVisual {

// A model without global map settings is left unchanged, and prefs is then not even read.
void MapPreferences::setPlotPrefrencesFromZvArray(const zvArray* prefs, const Model& model) {
    if (const GlobalMapSettings settings = PlotPreferenceUtil::getGlobalMapSettings(model))
        setMapSettingsFromZvArray(prefs, settings);
}

void MapPreferences::setMapSettingsFromZvArray(const zvArray* prefs, const GlobalMapSettings& settings) {
    settings->setMapView(detail::readField(prefs, "Type", PlotPreferenceUtil::getMapViewFromZvArray));
}

// Without global map settings, prefs keeps whatever "Type" it had.
void MapPreferences::populateZvArrayFromPlotPreferences(const Model& model, zvArray* prefs) {
    if (const GlobalMapSettings settings = PlotPreferenceUtil::getGlobalMapSettings(model))
        detail::writeField(prefs, "Type", PlotPreferenceUtil::getMapViewStr(settings->getMapView()));
}

} // namespace KovVisual
