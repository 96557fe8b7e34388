#include "support/Testing.hpp"

namespace test {
namespace {

using Standard = meta::StandardTypes;
using metamodel::typeOf;
using qz0::messages::CannotCastIncompatibleTypes;

TEST(DataTypes, HashesAreFixed) {
    EXPECT_EQ(std::hash<AxisLimits>()({}), 0xF7F700B40AAACBDC);
    EXPECT_EQ(std::hash<XYLimits>()({}), 0x012E45BC31E44E70);
    EXPECT_EQ(std::hash<XYLimits>()(XYLimits().setYMin(-0.0)), 0x012E45BC31E44E70);

    // The samples give each field its own value, set here by name through the serializer; a field that
    // takes its neighbour's member differs from the typed setter's value, and moves the hash.
    using enum AxisColor;
    using enum Visibility;
    const std::string colour = "a colour with a long name, grün";
    const std::pair<Value, std::size_t> cases[] = {
        {box(AxisLimits().setMinimum(2.5).setMaximum(3.5).setMode(ScalingMode::AUTO)), 0x06ABC9FAF099906E},
        {box(XYLimits().setXMin(2.5).setXMax(3.5).setYMin(4.5).setYMax(5.5)), 0xF8697E2966ABA25A},
        {box(XYLine().setLineColor(colour).setAxisColorOrigin(CUSTOM).setLineVisibility(SHOW)),
         0x0D557ED8C2B27F11},
        {box(XYMarkers()
                 .setBorderColor(colour)
                 .setBorderColorOrigin(CUSTOM)
                 .setFillColor(colour + " 1")
                 .setFillColorOrigin(Y_AXIS_COLOR)
                 .setMarkerSizeInPixels(2.5)
                 .setMarkerVisibility(SHOW)),
         0x534ABE40C3868236},
        {box(XYTrendLine()
                 .setLineColor(colour)
                 .setPolynomialOrder(-7)
                 .setThicknessInPixels(2.5)
                 .setTrendType(TrendType::POWER)
                 .setTrendLineVisibility(SHOW)),
         0xE1655BF19FC67F29},
    };
    for (const auto& [typed, hash] : cases) {
        EXPECT_EQ(typed, sampleValue(typed.getType(), {})) << narrow(typed.getType()->getName());
        EXPECT_EQ(typed.hash(), hash) << narrow(typed.getType()->getName());
    }
}

TEST(DataTypes, TheFirstFieldThatDiffersDecidesTheOrder) {
    const auto line = [](const char* color, int order, double thickness, int type = 0) {
        return XYTrendLine()
            .setLineColor(color)
            .setPolynomialOrder(order)
            .setThicknessInPixels(thickness)
            .setTrendType(static_cast<TrendType>(type));
    };
    const struct {
        XYTrendLine a, b;
        int order;
        bool equal;
    } cases[] = {
        {line("a", 0, 0.0), line("a", 0, -0.0), 0, true},
        {line("", 9, 9), line("a", 0, 0), -1, false},
        {line("\x80", 0, 0), line("z", 0, 0), 1, false},
        {line("a", -1, 9), line("a", 0, 0), -1, false},
        {line("a", 0, NaN), line("a", 0, NaN), 0, false},
        {line("a", 0, NaN, 1), line("a", 0, 5), 1, false},
        {line("a", 0, NaN), line("a", 0, 5, 1), 1, false},
        {line("a", 0, 0, -1), line("a", 0, 0, 0), -1, false},
    };
    for (const auto& [a, b, order, equal] : cases) {
        EXPECT_EQ(a.compareWith(b), order);
        EXPECT_EQ(b.compareWith(a), -order);
        EXPECT_EQ(a < b, order < 0);
        EXPECT_EQ(a == b, equal);
        EXPECT_EQ(a != b, !equal);
    }
}

// Were a NaN to leave the order to the next field, (NaN, 1) < (1, 2) < (2, 0) < (NaN, 1), and a set
// ordered so would be undefined.
TEST(DataTypes, ANaNSortsAfterEveryNumber) {
    const auto limits = [](double minimum, double maximum) {
        return AxisLimits().setMinimum(minimum).setMaximum(maximum);
    };
    const std::vector values{limits(NaN, 1), limits(0, 2), limits(2, 0), limits(1, 1), limits(NaN, 1)};
    std::set<AxisLimits> set(values.begin(), values.end());
    EXPECT_EQ(set.erase(limits(1, 1)), 1u);
    EXPECT_EQ(set.size(), 3u);

    std::vector<Value> boxed;
    std::ranges::transform(values, std::back_inserter(boxed), [](const auto& value) { return box(value); });
    const meta::Type& type = typeOf<AxisLimits>();
    std::vector<double> minimums;
    for (const Value& value : serializerOf(type).combineAsUnmanagedSetValue(type, boxed).extract())
        minimums.push_back(value.getValue<AxisLimits>().getMinimum());
    EXPECT_THAT(minimums, ElementsAre(0, 1, 2, ::testing::IsNan()));
}

TEST(Boxing, AnEnumerationIsItsSignExtendedNumber) {
    const Value value = box(static_cast<Visibility>(-1));
    EXPECT_EQ(*static_cast<const unsigned long*>(value.getPayload()), ~0ul);
    EXPECT_EQ(value.hash(), ~0ul);
    EXPECT_EQ(Value(value).getValue<int>(), -1);
    EXPECT_EQ(Value(typeOf<TickPosition>(), ValueFlags::Single).getValue<TickPosition>(), TickPosition{});
    EXPECT_RAISES("CannotCastIncompatibleTypes", Value::box(typeOf<Visibility>(), 1));
}

TEST(Boxing, EqualityAndHashFollowThePayload) {
    const auto real = [](double number) { return Value::box(Standard::realMeta, number); };
    const Value nothing(Standard::realMeta, ValueFlags::Single);
    EXPECT_EQ(real(0.0), real(-0.0));
    EXPECT_EQ(real(-0.0).hash(), 0u);
    EXPECT_NE(real(NaN), real(NaN));
    EXPECT_EQ(nothing, Value(nothing));
    EXPECT_NE(nothing, real(0));
    EXPECT_NE(box(Visibility::SHOW), box(MapLayer::SATELLITE));
}

TEST(Boxing, AFailedCheckNamesTheValuesOwnType) {
    const Value optional(typeOf<XYLine>()), integer = Value::box(Standard::integerMeta, 1);
    const Value sequence = Value::box(typeOf<AxisColor>(), std::vector{AxisColor::CUSTOM});
    const Value managed(typeOf<AxisColor>(), std::vector<AxisColor>(), ValueFlags::Sequence);
    const std::pair<std::function<void()>, std::u16string> cases[] = {
        {[&] { optional.getValue<XYLine>(); }, u"KovVisual.XYLine"},
        {[&] { optional.checkCompatible<ksboost::optional<XYMarkers>>(); }, u"KovVisual.XYLine"},
        {[&] { optional.getValue<ModelElement>(); }, u"KovVisual.XYLine"},
        {[&] { integer.getValue<Visibility>(); }, u"Integer"},
        {[&] { integer.getValue<double>(); }, u"Integer"},
        {[&] { sequence.getValue<int>(); }, u"KovVisual.AxisColor"},
        {[&] { sequence.checkCompatible<std::set<AxisColor>>(); }, u"KovVisual.AxisColor"},
        {[&] { sequence.checkCompatible<std::vector<MapLayer>>(); }, u"KovVisual.AxisColor"},
        {[&] { managed.checkCompatible<std::vector<AxisColor>>(); }, u"KovVisual.AxisColor"},
        {[&] { Value(SubPlot::metaClass()).getValue<Visualization>(); }, u"KovVisual.SubPlot"},
        {[&] { Value().getValue<bool>(); }, u""},
        {[&] { Value().getValue<ModelElement>(); }, u""},
        {[&] { Value().checkCompatible<std::set<XYLine>>(); }, u""},
    };
    for (const auto& [action, name] : cases)
        EXPECT_EQ(errorOf(action), CannotCastIncompatibleTypes(name)) << narrow(name);
    EXPECT_FALSE(optional.getValue<ksboost::optional<XYLine>>().has_value());
}

TEST(Boxing, AnElementIsHeldByReferenceAndCheckedByClass) {
    const Model model = Model::create();
    const TY plot = TY::create(model);
    const int before = plot->useCount();
    {
        const Value value = Value::box(TY::metaClass(), plot), copy = value;
        EXPECT_EQ(plot->useCount(), before + 2);
        EXPECT_EQ(copy.getValue<Visualization>(), plot);
        EXPECT_EQ(copy.hash(), qz::zero::UuidHasher()(plot->identifier()));
    }
    EXPECT_EQ(plot->useCount(), before);
    EXPECT_EQ(Value(TY::metaClass()).getValue<Visualization>(), Visualization());
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  Value(XY::metaClass(), plot, ValueFlags::Single).getValue<XY>());
}

TEST(Boxing, AReflectivePayloadIsConvertedOnReading) {
    qz::zero::ReflectiveDataType fields{elementCast<meta::DataType>(typeOf<XYLine>()), {}};
    fields.fields[property<XYLine>(u"lineVisibility")] = box(Visibility::SHOW);
    const Value value(typeOf<XYLine>(), fields, ValueFlags::Single);
    const XYLine expected = XYLine().setLineVisibility(Visibility::SHOW);
    EXPECT_EQ(value.getValue<XYLine>(), expected);
    EXPECT_EQ(value.getValue<ksboost::optional<XYLine>>().value(), expected);
    EXPECT_EQ(box(expected), value);
    EXPECT_EQ(box(expected).hash(), value.hash());

    const Value unconvertible(typeOf<XYLine>(), qz::zero::ReflectiveDataType(), ValueFlags::Single);
    EXPECT_EQ(errorOf([&] { unconvertible.getValue<XYLine>(); }), CannotCastIncompatibleTypes(u""));
}

TEST(Boxing, CollectionsHashAndSplitInTheirOwnOrder) {
    using enum Visibility;
    const auto sequence = [](std::vector<Visibility> values) {
        return Value::box(typeOf<Visibility>(), values);
    };
    EXPECT_EQ(sequence({}).hash(), 0u);
    EXPECT_EQ(sequence({HIDE}).hash(), 0xE6546B64);
    EXPECT_EQ(sequence({HIDE, SHOW}).hash(), 0xC6BF1A65FCE686EC);
    EXPECT_EQ(sequence({SHOW, HIDE}).hash(), 0xA21166EE20272944);
    EXPECT_NE(sequence({HIDE, HIDE}), sequence({HIDE}));

    const Value set = Value::box(typeOf<Visibility>(), std::set{SHOW, HIDE});
    EXPECT_EQ(set.hash(), 0xC6BF1A65FCE686EC);
    EXPECT_THAT(Value(set).extract(), ElementsAre(box(HIDE), box(SHOW)));

    const Value nothing(typeOf<Visibility>(), ValueFlags::Sequence);
    EXPECT_EQ(nothing.hash(), 0u);
    EXPECT_THAT(nothing.extract(), IsEmpty());
}

} // namespace
} // namespace test
