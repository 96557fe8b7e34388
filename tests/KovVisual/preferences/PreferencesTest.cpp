#include "support/Testing.hpp"

namespace test {
namespace {

using Util = PlotPreferenceUtil;
using fl::i18n::KsLocale;
using matrix::row;
using matrix::scalar;
using enum ScalingMode;

AxisLimits limits(double minimum, double maximum, ScalingMode mode = MANUAL) {
    return AxisLimits().setMinimum(minimum).setMaximum(maximum).setMode(mode);
}

struct Preferences : ModelTest {
    ~Preferences() override { KsLocale::setGlobal(KsLocale()); }

    ArrayPtr written(PlotPreferences& kind, ArrayPtr prefs = matrix::record()) {
        kind.populateZvArrayFromPlotPreferences(model, prefs.get());
        return prefs;
    }

    const bool quiet = (kvsvSetWarningHandler([](auto&&...) {}), true);
    TimePlotPreferences timePlots;
    XYPreferences xyPlots;
    MapPreferences maps;
    const GlobalTYSettings time = GlobalTYSettings::create(model);
    const GlobalXYSettings xy = GlobalXYSettings::create(model);
    const GlobalMapSettings map = GlobalMapSettings::create(model);
};

TEST(Colors, AreRoundedAndClampedToSixDigits) {
    const auto hex = [](double red) { return Util::getColorAsHexFromZvArray(row({red, 0.5, 0}).get()); };
    for (const auto& [red, expected] : {std::pair{1.0, "#ff8000"},
                                        {0.002, "#018000"},
                                        {0.001, "#008000"},
                                        {1.2, "#ff8000"},
                                        {-0.1, "#008000"}})
        EXPECT_EQ(hex(red), expected);
    EXPECT_THROW(hex(NaN), std::invalid_argument);

    for (const char* form : {"#ff8000", "xFF8000", "#ff800"})
        EXPECT_EQ(dump(Util::getColorAsZvArrayFromHexStr(form)), dump(row({1, 128 / 255.0, 0})));
    EXPECT_THROW(Util::getColorAsZvArrayFromHexStr(""), std::out_of_range);
    EXPECT_THROW(Util::getColorAsZvArrayFromHexStr("#ff8"), std::out_of_range);
    EXPECT_THROW(Util::getColorAsZvArrayFromHexStr("#ff80"), std::invalid_argument);
}

/// `keys` are those of the enumeration's values in order, starting at `first`.
template <class E>
void expectTexts(auto write, E (*read)(const zvArray*), int first, std::vector<const char*> keys,
                 E fallback) {
    for (const char* key : keys) {
        const auto value = static_cast<E>(first++);
        EXPECT_EQ(write(value), matrix::get_ustring(text(key).get())) << key;
        EXPECT_EQ(read(text(key).get()), value) << key;
        EXPECT_EQ(read(matrix::create(key).get()), fallback) << key; // the key itself is no text
    }
    EXPECT_EQ(write(static_cast<E>(-1)), write(fallback));
}

TEST(EnumerationTexts, GoBothWaysThroughTheCatalogue) {
    expectTexts(Util::getUpdateModeStr, Util::getUpdateModeFromZvArray, 0, {"Wrap", "Scroll"},
                UpdateMode::WRAP);
    expectTexts(Util::getMapViewStr, Util::getMapViewFromZvArray, 0, {"Street", "Satellite"},
                MapLayer::STREET);
    expectTexts(Util::getVisibilityStr, Util::getVisibilityFromZvArray, 0, {"Hide", "Show"},
                Visibility::HIDE);
    expectTexts(Util::getTickPositionStr, Util::getTickPositionFromZvArray, 1,
                {"TickOutside", "TickInside", "TickHide"}, TickPosition::OUTSIDE);
    expectTexts(Util::getGridDisplayStr, Util::getGridDisplayFromZvArray, 0,
                {"None", "All", "Horizontal", "Vertical"}, GridDisplay::GRID_SHOW);
    expectTexts(Util::getGridDisplayStrXY, Util::getGridDisplayFromZvArray, 0,
                {"Off", "On", "Horizontal", "Vertical"}, GridDisplay::GRID_SHOW);
    expectTexts(Util::getTickLabelStr, Util::getTickLabelsFromZvArray, 0,
                {"None", "All", "TimeAxis", "YAxis"}, TickLabelsDisplay::NONE);
    expectTexts(Util::getLegendPositionStr, Util::getLegendPosFromZvArray, 0,
                {"LegendTopLeft", "LegendOutsideRight", "LegendInsideLeft", "LegendInsideRight", "None"},
                LegendPosition::TOP);
    expectTexts(Util::getTrendTypeStr, Util::getTrendLineTypeFromZvArray, 0,
                {"TrendLineLinear", "TrendLineLogarithmic", "TrendLinePolynomial", "TrendLineExponential",
                 "TrendLinePower"},
                TrendType::LINEAR);
}

TEST_F(Preferences, WholeObjectsGoInAndComeOutEqualInAnyLocale) {
    for (const char* key : {"Show", "Scroll", "XColor", "Satellite", "On"})
        fl::i18n::MessageCatalog::set_message("record_playback:params", key, KsLocale("xx"),
                                              u"ü" + fl::i18n::printable(key));
    for (const char* locale : {"en", "xx"}) {
        KsLocale::setGlobal(KsLocale(locale));
        // The second object of a kind tells apart the two-valued fields that the first leaves alike.
        const std::pair<PlotPreferences&, ArrayPtr> kinds[] = {
            {timePlots, timePlotPreferences()},
            {timePlots, with(timePlotPreferences(), "Markers", text("Hide"))},
            {xyPlots, xyPreferences()},
            {xyPlots,
             with(xyPreferences(), "Line", text("Hide"), "LineColor", color(0, 160, 0), "MarkerBorder",
                  text("YColor"), "MarkerFill", text("XColor"), "TrendLine", text("Show"))},
            {maps, record("Type", text("Satellite"))}};
        for (const auto& [kind, prefs] : kinds) {
            kind.setPlotPrefrencesFromZvArray(prefs.get(), model);
            EXPECT_EQ(dump(written(kind)), dump(prefs));
            notices.take();
            kind.setPlotPrefrencesFromZvArray(prefs.get(), model);
            EXPECT_THAT(notices.take(), IsEmpty());
        }
    }
    EXPECT_EQ(Util::getMapViewStr(map.getMapView()), u"üSatellite");

    // A round trip cannot show two fields that were swapped in both directions.
    EXPECT_EQ(time.getAxisColor() + time.getPlotAreaColor() + time.getGridColor(), "#ff8000#010203#1020ab");
    EXPECT_EQ(xy.getAxisColor() + xy.getPlotAreaColor() + xy.getGridColor(), "#090807#ffffff#000000");
    EXPECT_EQ(std::pair(time.getMarkers(), time.getAxisBorder()),
              std::pair(Visibility::HIDE, Visibility::SHOW));
    EXPECT_EQ(time.getYAxisLimits(), limits(-1, 1));
    EXPECT_EQ(xy.getLine(), XYLine().setLineColor("#00a000").setAxisColorOrigin(AxisColor::CUSTOM));
    EXPECT_EQ(xy.getMarkers(), XYMarkers()
                                   .setBorderColorOrigin(AxisColor::Y_AXIS_COLOR)
                                   .setMarkerSizeInPixels(4.5)
                                   .setMarkerVisibility(Visibility::SHOW));
}

TEST_F(Preferences, TheTimeAxis) {
    const std::optional<double> automatic;
    const struct {
        AxisLimits stored, given;
        std::optional<double> span;
        AxisLimits timePlot, sparkline;
    } cases[] = {
        {limits(0, 5), limits(2, 7), automatic, limits(2, 7, AUTO), limits(2, 7, AUTO)},
        {limits(0, 5), limits(0, 5), 10, limits(0, 10), limits(0, 10)},
        {limits(0, 5, AUTO), limits(0, 5), 10, limits(0, 10), limits(0, 10)},
        {limits(0, 5), limits(2, 5), 10, limits(2, 5), limits(0, 10)},
        {limits(3, NaN), limits(3, 9), 4, limits(3, 9), limits(3, 7)},
        {limits(3, 1), limits(3, 1), 2, limits(3, 1), limits(3, 5)},
    };
    const auto sparkline = SparklineSettings::create(model);
    for (const auto& [stored, given, span, expected, expectedOfSparkline] : cases) {
        const ArrayPtr prefs = with(sparklinePreferences(), "TLimits", Util::getAxisLimits(given), "TimeSpan",
                                    span ? scalar(*span) : matrix::create(""));
        time->setXAxisLimits(stored);
        sparkline->setXAxisLimits(stored);
        SparklinePlotPreferences().setPlotPrefrencesFromZvArray(prefs.get(), model);
        SparklinePlotPreferences::setDefaultSparklineSettingsFromZvArray(prefs.get(), sparkline);
        EXPECT_EQ(time.getXAxisLimits(), expected);
        EXPECT_EQ(sparkline.getXAxisLimits(), expectedOfSparkline);
    }

    // A reader cannot tell a span of -2 from 2, so only the written object shows the sign.
    const std::pair<AxisLimits, ArrayPtr> spans[] = {{limits(0, 5, AUTO), text("Auto")},
                                                     {limits(3, 1), scalar(2.0)}};
    for (const auto& [stored, span] : spans) {
        time->setXAxisLimits(stored);
        EXPECT_EQ(dump(ArrayPtr(zvGetPropertyShared(written(timePlots).get(), 0, "TimeSpan"))), dump(span));
    }
}

TEST_F(Preferences, AnXYColourFollowsAnAxisOrIsItsOwn) {
    const auto read = [&](const char* field, ArrayPtr value) {
        xyPlots.setPlotPrefrencesFromZvArray(with(xyPreferences(), field, std::move(value)).get(), model);
        return std::pair(xy.getLine().getAxisColorOrigin(), xy.getLine().getLineColor());
    };
    using namespace std::string_literals;
    EXPECT_EQ(read("LineColor", row({0, 0, 1})), std::pair(AxisColor::CUSTOM, "#0000ff"s));
    EXPECT_EQ(read("LineColor", text("XColor")), std::pair(AxisColor::X_AXIS_COLOR, ""s));
    EXPECT_EQ(read("LineColor", matrix::create("anything")), std::pair(AxisColor::Y_AXIS_COLOR, ""s));

    read("PolynomialOrder", scalar(-2.9));
    EXPECT_EQ(xy.getTrendLine().getPolynomialOrder(), -2);

    // An empty plain colour leaves its property, and the reading goes on past it.
    for (const char* field : {"TicksColor", "PlotColor", "GridColor"}) {
        // In a model of its own, whose line, markers and trend line only this reading can set.
        const Model other = Model::create();
        const GlobalXYSettings settings = GlobalXYSettings::create(other);
        settings->setAxisColor("#123456");
        settings->setPlotAreaColor("#123456");
        settings->setGridColor("#123456");
        const ArrayPtr prefs = with(xyPreferences(), field, row({}));
        xyPlots.setPlotPrefrencesFromZvArray(prefs.get(), other);
        xyPlots.populateZvArrayFromPlotPreferences(other, prefs.get());
        EXPECT_EQ(dump(prefs),
                  dump(with(xyPreferences(), field, Util::getColorAsZvArrayFromHexStr("#123456"))))
            << field;
    }
}

TEST_F(Preferences, AColourThatWasNeverSetLeavesItsFieldAlone) {
    xy->setLine(XYLine().setAxisColorOrigin(AxisColor::CUSTOM));
    const std::string kept = "Color: " + dump(row({1, 1, 0}));
    const auto yellow = [](const char* field) { return record(field, row({1, 1, 0})); };
    EXPECT_THAT(dump(written(timePlots, yellow("GridColor"))),
                AllOf(HasSubstr(kept), HasSubstr("ScaleAtStop")));
    for (const char* field : {"TicksColor", "LineColor", "TrendLineColor"})
        EXPECT_THAT(dump(written(xyPlots, yellow(field))), AllOf(HasSubstr(kept), HasSubstr("GridLines")));
    time->setGridColor("#nonono");
    EXPECT_THROW(written(timePlots), std::invalid_argument);
}

TEST_F(Preferences, ABadFieldIsNamedAndStopsTheReadingThere) {
    const auto sparkline = SparklineSettings::create(model);
    const auto readAll = [&](const char* field, const ArrayPtr& value) {
        const auto spoiled = [&](ArrayPtr prefs) {
            return with(std::move(prefs), field, matrix::duplicate(value.get()));
        };
        TimePlotPreferences::setTYSettingsFromZvArray(spoiled(timePlotPreferences()).get(), time);
        XYPreferences::setXYSettingsFromZvArray(spoiled(xyPreferences()).get(), xy);
        SparklinePlotPreferences::setDefaultSparklineSettingsFromZvArray(
            spoiled(sparklinePreferences()).get(), sparkline);
    };
    const auto naming = [](const std::string& field) {
        return ::testing::ThrowsMessage<std::invalid_argument>(
            AllOf(HasSubstr('"' + field + '"'), HasSubstr("Expected")));
    };
    EXPECT_THAT([&] { readAll("PlotColor", row({1, 0})); }, naming("PlotColor"));
    EXPECT_EQ(time.getAxisColor() + time.getPlotAreaColor() + time.getGridColor(), "#ff8000");

    const std::pair<const char*, ArrayPtr> cases[] = {
        {"GridColor", row({0, NaN, 0})},
        {"Markers", scalar(true)},
        {"TimeSpan", row({})},
        {"YLimits", row({1})},
        {"ScaleAtStop", scalar(1.0)},
        {"TrendLineColor", row({})},
        {"PolynomialOrder", scalar(NaN)},
        {"PolynomialOrder", scalar(3e9)},
        {"minHeight", scalar(-3e9)},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { readAll(bad.first, bad.second); }, naming(bad.first));
    EXPECT_THAT([&] { maps.setPlotPrefrencesFromZvArray(matrix::record().get(), model); }, naming("Type"));
    EXPECT_THAT([&] { maps.setPlotPrefrencesFromZvArray(nullptr, model); }, naming("Type"));
    EXPECT_THAT([&] { maps.populateZvArrayFromPlotPreferences(model, nullptr); }, naming("Type"));
}

TEST_F(Preferences, OnlyTimePlotsTakeTheGlobalLimits) {
    GlobalTYSettings::create(model); // a later one does not count
    time->setYAxisLimits(limits(1, 2, AUTO));
    const TY plot = TY::create(model);
    const std::string before = dump(model);
    SparklinePlotPreferences().setPlotPreferencesForVisual(plot, model);
    timePlots.setPlotPreferencesForVisual({}, model);
    EXPECT_EQ(dump(model), before);
    timePlots.setPlotPreferencesForVisual(XY::create(model), model);
    timePlots.setPlotPreferencesForVisual(plot, model);
    EXPECT_EQ(plot.getYAxisLimits(), limits(1, 2, AUTO));
}

TEST_F(Preferences, AModelWithoutSettingsIsPassedOver) {
    const Model bare = Model::create();
    const TY plot = TY::create(bare);
    const std::string before = dump(bare);
    const ArrayPtr prefs = matrix::record();
    for (PlotPreferences* kind : std::initializer_list<PlotPreferences*>{&timePlots, &xyPlots, &maps}) {
        kind->setPlotPrefrencesFromZvArray(prefs.get(), bare);
        kind->populateZvArrayFromPlotPreferences(bare, prefs.get());
        kind->setPlotPreferencesForVisual(plot, bare);
    }
    EXPECT_EQ(dump(prefs), dump(matrix::record()));
    EXPECT_EQ(dump(bare), before);
}

} // namespace
} // namespace test
