// Everything that calls the simulation product's host functions: defaults, the settings factories that
// start from them, and per-block settings.

#include "KovVisual/preferences/CatalogTexts.hpp"
#include "KovVisual/preferences/PlotPreferences.hpp"
#include "platform/simulation/HostFunctions.hpp"

#include <stdexcept>

namespace KovVisual {
namespace {

using matrix::ArrayPtr;

// Callers give only the last part: "XYPlotPreferences" becomes
// "Kalvorin.record.internal.XYPlotPreferences".
std::string hostFunction(const char* name) {
    return std::string("Kalvorin.record.internal.") + name;
}

/// Calls a function with one input or none, for one output. Whatever goes wrong becomes the diagnostic.
kvsvDiagnostic callHostFunctionForBlock(const std::string& name, const zvArray* input, ArrayPtr& result,
                                        void* context = nullptr) {
    // Starts as null so that the clean-up in the catch block has a defined pointer even if the
    // call throws before it sets an output.
    zvArray* output = nullptr;
    kvsvDiagnostic diagnostic;
    try {
        // Without an input the host gets a count of 0 and a null argument list, not a list holding
        // a null.
        diagnostic = kvsvFEVAL_NoThrow(1, &output, input ? 1 : 0, input ? &input : nullptr, name.c_str(),
                                       context, true, nullptr);
    } catch (...) {
        zvDestroyArray(output);
        return kvsvCreateDiagnosticFromCatchClause();
    }
    // Takes ownership before the diagnostic is looked at, so an output that arrives together with
    // an error is still released. The caller's result changes only on success.
    ArrayPtr owned = matrix::from_zorbel(output);
    if (!diagnostic)
        result = std::move(owned);
    return diagnostic;
}

// A null input calls the function without arguments. On failure the diagnostic becomes a warning
// and defaults is still null, so callers must test the result.
ArrayPtr fetchDefaults(const std::string& name, const ArrayPtr& input) {
    ArrayPtr defaults;
    kvsvDiagnostic diagnostic = callHostFunctionForBlock(name, input.get(), defaults);
    kvsvReportAsWarning(diagnostic);
    return defaults;
}

/// The block's handle as an array; null when there is no block to talk to.
ArrayPtr handleOf(const KVBlock* block) {
    // A null block is a caller's error and raises, whereas a handle of 0 yields a null array,
    // which setForBlock and getForBlock take as nothing to do.
    if (!block)
        throw std::invalid_argument("Expected a block but got nothing.");
    const double handle = block->getHandle();
    return matrix::from_zorbel(handle == 0.0 ? nullptr : zvCreateDoubleScalar(handle));
}

// The handle is tested before the settings, so for a block with handle 0 even null settings pass
// without an exception. With a real handle, null settings raise std::invalid_argument.
void setForBlock(const char* name, const zvArray* settings, const KVBlock* block) {
    const ArrayPtr handle = handleOf(block);
    if (!handle)
        return;
    if (!settings)
        throw std::invalid_argument("Expected a settings object but got nothing.");
    // The host function expects the block's handle first and the settings second, and returns
    // nothing.
    const zvArray* inputs[] = {handle.get(), settings};
    kvsvDiagnostic diagnostic =
        kvsvFEVAL_NoThrow(0, nullptr, 2, inputs, hostFunction(name).c_str(), true, nullptr);
    block->ReportWarning(diagnostic);
}

// Null means either that the block has handle 0 or that the host call failed; only the second is
// reported on the block.
ArrayPtr getForBlock(const char* name, const KVBlock* block) {
    ArrayPtr settings;
    if (const ArrayPtr handle = handleOf(block)) {
        kvsvDiagnostic diagnostic = callHostFunctionForBlock(hostFunction(name), handle.get(), settings);
        block->ReportWarning(diagnostic);
    }
    return settings;
}

// The builder creates the element in the given model, and the cast turns the result into the
// requested handle type.
template <class Settings>
Settings createSettings(const Model& model) {
    return qz::zero::elementCast<Settings>(typename Settings::Builder(model).create());
}

// Shared by the three global factories. Creates the element first and then lets read copy the
// defaults into it, so without defaults the element is still returned, as created.
template <class Settings>
Settings createGlobalSettings(const Model& model, PlotPreferenceUtil::DefaultsCache& cache, const char* kind,
                              const char* function, void (*read)(const zvArray*, const Settings&)) {
    const auto settings = createSettings<Settings>(model);
    // The cache key is the translated text of kind, not kind itself, so after a change of locale
    // the defaults are fetched anew.
    const std::u16string key = detail::catalogText(kind);
    ksboost::intrusive_ptr<zvArray> defaults;
    // Presence is tested, not the pointer: an entry that holds null counts as found and prevents
    // another host call.
    if (const auto cached = cache.find(key); cached != cache.end()) {
        defaults = cached->second;
    } else {
        // Passes the array from its single owner to a counted pointer, so that the cache and this
        // call can both hold it.
        defaults = PlotPreferenceUtil::getDefaultPreferences(hostFunction(function)).release();
        cache[key] = defaults;
    }
    if (defaults)
        read(defaults.get(), settings);
    return settings;
}

} // namespace

ArrayPtr PlotPreferenceUtil::getDefaultPreferences(const std::string& name) {
    return fetchDefaults(name, nullptr);
}

// The three global factories may be given the same cache, so their kinds must translate to
// different texts; otherwise one would read another's defaults.
GlobalTYSettings PlotPreferenceUtil::createGlobalTimePlotSettings(const Model& model, DefaultsCache& cache) {
    return createGlobalSettings(model, cache, "TimePlot", "TimePlotPreferences",
                                TimePlotPreferences::setTYSettingsFromZvArray);
}

GlobalMapSettings PlotPreferenceUtil::createGlobalMapSettings(const Model& model, DefaultsCache& cache) {
    return createGlobalSettings(model, cache, "Map", "MapPlotPreferences",
                                MapPreferences::setMapSettingsFromZvArray);
}

GlobalXYSettings PlotPreferenceUtil::createGlobalXYSettings(const Model& model, DefaultsCache& cache) {
    return createGlobalSettings(model, cache, "XY", "XYPlotPreferences",
                                XYPreferences::setXYSettingsFromZvArray);
}

// Makes no host call: the defaults come from the caller, and null leaves the new element as
// created.
LocalXYSettings PlotPreferenceUtil::createLocalXYSettings(const Model& model, zvArray* defaults) {
    const auto settings = createSettings<LocalXYSettings>(model);
    if (defaults)
        XYPreferences::setDefaultLocalXYSettingsFromZvArray(defaults, settings);
    return settings;
}

// Unlike the global factories this keeps no cache, so each call asks the host again with its own
// argument.
SparklineSettings PlotPreferenceUtil::createSparklineSettings(std::int32_t argument, const Model& model) {
    const auto settings = createSettings<SparklineSettings>(model);
    if (const ArrayPtr defaults =
            fetchDefaults(hostFunction("SparklinePlotPreferences"), matrix::scalar(argument)))
        SparklinePlotPreferences::setDefaultSparklineSettingsFromZvArray(defaults.get(), settings);
    return settings;
}

// Fetches the defaults once, when the object is constructed. A failure there is only a warning and
// leaves localDefaults_ null.
XYPreferences::XYPreferences()
    : localDefaults_(fetchDefaults(hostFunction("LocalXYSettings"), matrix::scalar(1))) {}

void SparklinePlotPreferences::setSparklineSettingsFromZvArray(zvArray* settings, const KVBlock* block) {
    setForBlock("setSparklineSettings", settings, block);
}

// The result may be null, as getForBlock explains, so it has to be tested before use.
ArrayPtr SparklinePlotPreferences::getSparklinePreferencesAsZvArray(const KVBlock* block) {
    return getForBlock("getSparklineSettingsForBlk", block);
}

void XYPreferences::setXYPrefLocalSettingsFromZvArray(zvArray* settings, const KVBlock* block) {
    setForBlock("setXYPrefLocalSettings", settings, block);
}

// Counterpart of setXYPrefLocalSettingsFromZvArray; a null block raises in both.
ArrayPtr XYPreferences::getXYPrefLocalSettingsAsZvArray(const KVBlock* block) {
    return getForBlock("getXYPrefLocalSettingsForBlk", block);
}

} // namespace KovVisual
