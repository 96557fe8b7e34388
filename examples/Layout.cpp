// Plays host and record block: lays out four sub-plots, changes a preference and prints the result.

#include <KovVisual/KovVisual.hpp>

#include <iostream>

using namespace KovVisual;
using matrix::ArrayPtr;
using Util = PlotPreferenceUtil;
namespace script = kelos::script;

namespace {

std::string utf8(const std::u16string& text) {
    return fl::i18n::ustring_to_utf8(text);
}

/// A preference object: a struct whose enumerations are texts of the record block's catalogue.
ArrayPtr timePlotDefaults() {
    // A new record on every call, so the caller may add fields to it, as the sparkline function
    // does.
    ArrayPtr prefs = matrix::record();
    const auto set = [&](const char* field, ArrayPtr value) {
        zvSetProperty(prefs.get(), 0, field, std::move(value));
    };
    set("TicksColor", matrix::row({0, 0, 0}));
    set("PlotColor", matrix::row({1, 1, 1}));
    set("GridColor", matrix::row({0.8, 0.8, 0.8}));
    set("TicksPosition", matrix::create("Ticks outside"));
    set("TickLabels", matrix::create("Time axis"));
    set("LegendPosition", matrix::create("Top left"));
    set("Markers", matrix::create("Hidden"));
    set("GridLines", matrix::create("Horizontal only"));
    set("PlotBorder", matrix::create("Shown"));
    set("UpdateMode", matrix::create("Wrap around"));
    set("TimeSpan", matrix::scalar(10.0));
    set("TLimits", matrix::row({0, 10}));
    set("YLimits", matrix::row({-1, 1}));
    set("ScaleAtStop", matrix::scalar(true));
    return prefs;
}

/// The host's part: initialise the library and offer the functions that it calls for defaults.
void startHost() {
    ZBInitialize_vop_preferences();
    // In place before any defaults are asked for, so that the warning for the XY plots reaches the
    // console.
    kvsvSetWarningHandler(
        [](const std::string& message, double) { std::cout << "warning: " << message << '\n'; });

    // Registering runs nothing yet. The library calls the function when it needs the defaults, so
    // this must come before `main` creates the settings.
    kvsvRegisterFunction("Kalvorin.record.internal.TimePlotPreferences",
                         [](auto) { return timePlotDefaults(); });
    kvsvRegisterFunction("Kalvorin.record.internal.SparklinePlotPreferences", [](auto) {
        ArrayPtr prefs = timePlotDefaults();
        zvSetProperty(prefs.get(), 0, "minHeight", matrix::scalar(40.0));
        return prefs;
    });
    kvsvRegisterFunction("Kalvorin.record.internal.MapPlotPreferences", [](auto) {
        ArrayPtr prefs = matrix::record();
        zvSetProperty(prefs.get(), 0, "Type", matrix::create("Satellite view"));
        return prefs;
    });
    // There is none for XY plots, to show that missing defaults are only a warning.
}

/// Prints an element and what it contains, knowing nothing about its class but what reflection tells.
void printTree(const ModelElement& element, const std::string& indent) {
    std::cout << indent << utf8(element->getMetaClass()->getName());
    for (const meta::Property& property : element->getMetaClass()->getProperties()) {
        // The type of the value picks the branch: texts and integers other than 0 are printed,
        // `globalSettings` gets an arrow and a type name, and the rest is left out. A sub-plot
        // with `plotID` 1 thus shows ` plotID=1`.
        const Value value = element->getPropertyValue(property, ReflectionTag::PUBLIC_ACCESS);
        const std::string label = ' ' + utf8(property->getName()) + '=';
        if (value.getType() == meta::StandardTypes::integerMeta && value.getValue<int>() != 0)
            std::cout << label << value.getValue<int>();
        else if (value.getType() == meta::StandardTypes::stringMeta)
            std::cout << label << utf8(value.getValue<std::u16string>());
        else if (property->getName() == u"globalSettings" && value.getValue<ModelElement>())
            std::cout << " -> " << utf8(value.getType()->getName());
    }
    std::cout << '\n';
    // Follows contents only, so a reference such as `globalSettings` is named above but not
    // entered. Each level adds two spaces.
    for (const ModelElement& child : element->getContents())
        printTree(child, indent + "  ");
}

void printField(const ArrayPtr& prefs, const char* name) {
    const ArrayPtr field(zvGetPropertyShared(prefs.get(), 0, name));
    std::cout << "  " << name << ':';
    // Whatever is not text is read as `double`, so the names passed in must be of fields that hold
    // one of the two.
    if (zvIsChar(field.get()))
        std::cout << ' ' << utf8(matrix::get_ustring(field.get()));
    else
        for (const double number : matrix::elements<double>(field.get()))
            std::cout << ' ' << number;
    std::cout << '\n';
}

} // namespace

int main() {
    startHost();

    // The global settings start from the host's defaults.
    const Model model = Model::create();
    Util::DefaultsCache cache;
    const GlobalTYSettings timeSettings = Util::createGlobalTimePlotSettings(model, cache);
    const GlobalXYSettings xySettings = Util::createGlobalXYSettings(model, cache);
    const GlobalMapSettings mapSettings = Util::createGlobalMapSettings(model, cache);

    // Two sub-plots through the typed classes...
    const auto addSubPlot = [&](int id, const Visualization& visual) {
        const SubPlot plot = SubPlot::create(model);
        plot->setPlotID(id);
        plot->setVisual(visual);
    };
    const TY timePlot = TY::create(model);
    // This plot refers to the global settings, while the sparkline below gets settings of its own.
    // The handle is needed again further down, where the edited preferences are applied to it.
    timePlot->setGlobalSettings(timeSettings);
    addSubPlot(1, timePlot);

    const Sparkline sparkline = Sparkline::create(model);
    sparkline->setLocalSettings(Util::createSparklineSettings(1, model));
    addSubPlot(2, sparkline);

    // ...and two as a script would make them.
    const ArrayPtr hostModel = script::wrap(model);
    // Classes and properties are named by text here, so a wrong name shows only at run time. The
    // visual is returned and not the sub-plot, because the callers go on with it: plot 3 calls a
    // method on it, plot 4 sets a property.
    const auto scriptSubPlot = [&](int id, const char* className, const ModelElement& settings) {
        ArrayPtr visual = script::construct(className, hostModel);
        script::set(visual, "globalSettings", script::wrap(settings));
        const ArrayPtr plot = script::construct("KovVisual.SubPlot", hostModel);
        script::set(plot, "plotID", matrix::scalar(id));
        script::set(plot, "visual", visual);
        return visual;
    };
    script::call(scriptSubPlot(3, "KovVisual.XY", xySettings), "createIntoLocalSettings");
    const ArrayPtr map = scriptSubPlot(4, "KovVisual.Map", mapSettings);

    try {
        // Offers a map the settings of a time plot. The script layer reports a refusal by an
        // exception, which is caught so that the run goes on.
        script::set(map, "globalSettings", script::wrap(timeSettings));
    } catch (const std::exception& error) {
        std::cout << "refused: " << error.what() << '\n';
    }

    // The record block edits a preference object and applies it, all or nothing.
    TimePlotPreferences timePlots;
    const ArrayPtr edited = matrix::record();
    // Filling the record first matters: only two fields are then changed, and the others go back
    // as they were. Against the defaults above, `TimeSpan` goes from 10 to 30 and `UpdateMode`
    // from "Wrap around" to "Scroll along".
    timePlots.populateZvArrayFromPlotPreferences(model, edited.get());
    zvSetProperty(edited.get(), 0, "TimeSpan", matrix::scalar(30.0));
    zvSetProperty(edited.get(), 0, "UpdateMode", matrix::create("Scroll along"));

    // The first call takes the record into the model, the second applies the preferences to one
    // existing plot. An exception from either skips `commit`, so neither is committed alone.
    qz::zero::Transaction transaction = model->beginTransaction();
    timePlots.setPlotPrefrencesFromZvArray(edited.get(), model);
    timePlots.setPlotPreferencesForVisual(timePlot, model);
    transaction.commit();

    std::cout << "\nlayout\n";
    for (const ModelElement& element : model->getTopLevelElements())
        printTree(element, "  ");

    std::cout << "\npreferences\n";
    // A new record, so what is printed comes from the model and not from `edited`. Both calls fill
    // the same record: `Type` is a map field, the other four belong to time plots.
    const ArrayPtr readBack = matrix::record();
    timePlots.populateZvArrayFromPlotPreferences(model, readBack.get());
    MapPreferences().populateZvArrayFromPlotPreferences(model, readBack.get());
    for (const char* field : {"GridColor", "UpdateMode", "TimeSpan", "TLimits", "Type"})
        printField(readBack, field);

    ZBTerminate_vop_preferences();
}
