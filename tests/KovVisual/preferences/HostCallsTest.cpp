#include "support/Testing.hpp"

namespace test {
namespace {

using Util = PlotPreferenceUtil;
using Inputs = std::span<const zvArray* const>;

struct HostCalls : ModelTest {
    HostCalls() {
        kvsvSetWarningHandler([this](const std::string&, double block) { warnings.push_back(block); });
    }
    ~HostCalls() override {
        kvsvSetWarningHandler(nullptr);
        for (const std::string& name : registered)
            kvsvRegisterFunction(name, nullptr);
    }

    void define(const std::string& name, kvsvFunction function) {
        kvsvRegisterFunction(registered.emplace_back("Kalvorin.record.internal." + name),
                             std::move(function));
    }

    Strings registered;
    std::vector<double> warnings; ///< the block that each was about
};

TEST_F(HostCalls, EachFunctionSucceedsFailsAndThrows) {
    const KVRootBlock block(4.5);
    const ArrayPtr settings = record("any", matrix::scalar(1.0));
    const auto global = [&](auto create) {
        Util::DefaultsCache cache;
        return create(model, cache);
    };
    // The settings go to the function as they are, not as a copy.
    const std::string itself = "the caller's settings";
    const std::string handle = dump(matrix::scalar(4.5)), forBlock = handle + itself;
    const struct {
        const char* name;
        std::string inputs;
        ArrayPtr output;
        std::function<bool()> gotOutput;
    } functions[] = {
        {"TimePlotPreferences", "", timePlotPreferences(),
         [&] { return global(Util::createGlobalTimePlotSettings).getScaleAtStop(); }},
        {"MapPlotPreferences", "", record("Type", text("Satellite")),
         [&] { return global(Util::createGlobalMapSettings).getMapView() == MapLayer::SATELLITE; }},
        {"XYPlotPreferences", "", xyPreferences(),
         [&] { return global(Util::createGlobalXYSettings).getAxisColor() == "#090807"; }},
        {"SparklinePlotPreferences", dump(matrix::scalar(3)), sparklinePreferences(),
         [&] {
             const SparklineSettings created = Util::createSparklineSettings(3, model);
             return created.getMinHeight() == 20 && created.getUpdateMode() == UpdateMode::SCROLL;
         }},
        {"LocalXYSettings", dump(matrix::scalar(1)),
         record("isAutoLimits", matrix::scalar(true), "limits", matrix::row({-4, 10, -1, 1})),
         [&] {
             const LocalXYSettings created =
                 Util::createLocalXYSettings(model, XYPreferences().getLocalDefaults());
             return created.getAutoLimits() &&
                    created.getLimits() == XYLimits().setXMin(-4).setXMax(10).setYMin(-1).setYMax(1);
         }},
        {"getSparklineSettingsForBlk", handle, matrix::record(),
         [&] { return SparklinePlotPreferences::getSparklinePreferencesAsZvArray(&block) != nullptr; }},
        {"getXYPrefLocalSettingsForBlk", handle, matrix::record(),
         [&] { return XYPreferences::getXYPrefLocalSettingsAsZvArray(&block) != nullptr; }},
        {"setSparklineSettings", forBlock, nullptr,
         [&] {
             return SparklinePlotPreferences::setSparklineSettingsFromZvArray(settings.get(), &block), false;
         }},
        {"setXYPrefLocalSettings", forBlock, nullptr,
         [&] { return XYPreferences::setXYPrefLocalSettingsFromZvArray(settings.get(), &block), false; }},
    };
    for (const auto& function : functions) {
        SCOPED_TRACE(function.name);
        const double about = function.inputs.starts_with(handle) ? 4.5 : 0;
        std::string received = "not called";
        define(function.name, [&](Inputs inputs) {
            received.clear();
            for (const zvArray* input : inputs)
                received += input == settings.get() ? itself : dump(matrix::duplicate(input));
            return function.output ? matrix::duplicate(function.output.get()) : nullptr;
        });
        EXPECT_EQ(function.gotOutput(), function.output != nullptr);
        EXPECT_EQ(received, function.inputs);

        define(function.name, [](Inputs) { return nullptr; });
        EXPECT_FALSE(function.gotOutput());
        EXPECT_THAT(warnings, IsEmpty());

        define(function.name, [](Inputs) -> ArrayPtr { throw std::runtime_error("failed"); });
        EXPECT_FALSE(function.gotOutput());
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(about));

        // What even the service does not catch is a warning too, except for the two that only set.
        define(function.name, [](Inputs) -> ArrayPtr { throw 42; });
        if (function.output) {
            EXPECT_FALSE(function.gotOutput());
            EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(about));
        } else {
            EXPECT_THROW(function.gotOutput(), int);
        }
    }
}

TEST_F(HostCalls, AFunctionKeepsItsStateBetweenCalls) {
    define("count", [calls = 0](Inputs) mutable { return matrix::scalar(++calls); });
    Util::getDefaultPreferences(registered[0]);
    EXPECT_EQ(dump(Util::getDefaultPreferences(registered[0])), dump(matrix::scalar(2)));
}

TEST_F(HostCalls, ABlockWithoutAHandleIsPassedOver) {
    const KVRootBlock none(0), strange(NaN);
    EXPECT_FALSE(XYPreferences::getXYPrefLocalSettingsAsZvArray(&none));
    XYPreferences::setXYPrefLocalSettingsFromZvArray(matrix::record().get(), &none);
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_FALSE(XYPreferences::getXYPrefLocalSettingsAsZvArray(&strange));
    EXPECT_EQ(warnings.size(), 1u); // no such function
    EXPECT_THROW(XYPreferences::getXYPrefLocalSettingsAsZvArray(nullptr), std::invalid_argument);
}

TEST_F(HostCalls, DefaultsAreFetchedOncePerCacheAndLocale) {
    using fl::i18n::KsLocale;
    int calls = 0;
    define("MapPlotPreferences", [&](Inputs) { return ++calls, record("Type", text("Satellite")); });
    Util::DefaultsCache cache;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Util::createGlobalMapSettings(model, cache).getMapView(), MapLayer::SATELLITE);
        Util::createGlobalXYSettings(model, cache); // fails, and that is cached too
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(warnings.size(), 1u);

    fl::i18n::MessageCatalog::set_message("record_playback:params", "Map", KsLocale("fr"), u"Carte");
    KsLocale::setGlobal(KsLocale("fr"));
    Util::createGlobalMapSettings(model, cache);
    KsLocale::setGlobal(KsLocale());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(cache.size(), 3u);
}

} // namespace
} // namespace test
