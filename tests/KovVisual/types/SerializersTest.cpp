#include "support/Testing.hpp"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace test {
namespace {

using metamodel::typeOf;

const meta::PropertySerializer& serializer(const meta::Type& type, const char* key) {
    return *meta::PropertySerializerRegistry::getInstance().getPropertySerializer(type, key);
}

TEST(EnumSerializers, EveryLiteralGoesToTextAndBackUnderEachKey) {
    for (const meta::EnumLiteral& literal : allOf<meta::EnumLiteral>()) {
        const auto type = elementCast<meta::Enum>(literal->getContainer());
        const Value value(type, static_cast<unsigned long>(literal->getValue()), ValueFlags::Single);
        const std::u16string number(1, static_cast<char16_t>(u'0' + literal->getValue()));
        for (const auto& [key, form] :
             {std::pair{"", literal->getName()}, {"ID", number}, {"PublicID", literal->getName()}}) {
            EXPECT_EQ(serializer(type, key).serializeValue(value), form);
            EXPECT_EQ(serializer(type, key).parseValue(form, type), value);
            EXPECT_EQ(serializer(type, key).parseOptionalValue(form, type), value);
        }
    }
}

TEST(EnumSerializers, APublicIdentifierStandsInForTheName) {
    const meta::Type& type = typeOf<MapLayer>();
    const meta::EnumLiteral street = elementCast<meta::Enum>(type)->getLiterals()[u"STREET"];
    const auto thaw = meta::MetaRegistry::getInstance().getFreezer().thaw();
    street->setPublicId(u"roads");
    EXPECT_EQ(serializer(type, "").serializeValue(box(MapLayer::STREET)), u"STREET");
    EXPECT_EQ(serializer(type, "PublicID").serializeValue(box(MapLayer::STREET)), u"roads");
    EXPECT_EQ(serializer(type, "PublicID").parseValue(u"roads", type), box(MapLayer::STREET));
    street->setPublicId(u"STREET");
}

TEST(EnumSerializers, BadTextsFailInTwoShapes) {
    const auto outcome = [](const char* key, const std::u16string& form) -> std::string {
        try {
            const Value parsed =
                serializer(typeOf<Visibility>(), key).parseOptionalValue(form, typeOf<Visibility>());
            return std::to_string(parsed.getValue<int>());
        } catch (const ksboost::bad_lexical_cast& error) {
            if (error.source_type() == typeid(std::string) && error.target_type() == typeid(int))
                return "no number";
            return error.source_type() == typeid(void) && error.target_type() == typeid(void) ? "no literal"
                                                                                              : "?";
        }
    };
    for (const char* key : {"", "PublicID"})
        for (const char16_t* form : {u"", u"show", u" SHOW", u"SHOW ", u"SHO", u"1"})
            EXPECT_EQ(outcome(key, form), "no literal") << narrow(form);
    for (const char16_t* form : {u"", u"-", u"+-1", u" 1", u"1 ", u"1.0", u"0x1", u"2147483648", u"\xD800"})
        EXPECT_EQ(outcome("ID", form), "no number") << narrow(form);
    for (const auto& [form, expected] : {std::pair{u"+1", "1"},
                                         {u"01", "1"},
                                         {u"-0", "0"},
                                         {u"2", "no literal"},
                                         {u"-2147483648", "no literal"}})
        EXPECT_EQ(outcome("ID", form), expected);
}

TEST(EnumSerializers, DefaultsCombinationsAndForeignValues) {
    const meta::Type& type = typeOf<TickPosition>();
    const auto& byName = serializer(type, "");
    const Value zero = byName.createDefaultValue(type); // no literal of this enumeration
    EXPECT_EQ(byName.serializeValue(zero), u"");
    EXPECT_EQ(serializer(type, "PublicID").serializeValue(zero), u"");
    EXPECT_EQ(serializer(type, "ID").serializeValue(box(static_cast<TickPosition>(-7))), u"-7");

    const Value inside = box(TickPosition::INSIDE);
    EXPECT_THAT(byName.combineAsUnmanagedSequenceValue(type, {inside, zero, inside}).extract(),
                ElementsAre(inside, zero, inside));
    EXPECT_THAT(byName.combineAsUnmanagedSetValue(type, {inside, zero, inside}).extract(),
                ElementsAre(zero, inside));

    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  byName.serializeValue(byName.createEmptyOptionalValue(type)));
    EXPECT_RAISES("CannotCastIncompatibleTypes", byName.parseValue(u"HIDE", typeOf<Visibility>()));
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  byName.combineAsUnmanagedSetValue(type, {box(Visibility::HIDE)}));
}

TEST(DatatypeSerializers, EachFieldIsWrittenAndReadOnItsOwn) {
    for (const meta::DataType& type : allOf<meta::DataType>()) {
        const auto& fields = serializerOf(type);
        const Value zero = fields.createDefaultValue();
        for (const meta::Property& written : type->getProperties()) {
            const Value sample = sampleValue(written->getType(), {});
            const Value changed = fields.setPropertyValue(zero, written, sample);
            EXPECT_NE(changed, zero);
            EXPECT_NE(changed.hash(), zero.hash());
            for (const meta::Property& read : type->getProperties())
                EXPECT_EQ(fields.getPropertyValue(changed, read),
                          read == written ? sample : fields.getPropertyValue(zero, read))
                    << narrow(written->getQualifiedName());
        }
    }
}

TEST(DatatypeSerializers, RefuseWhatIsNotTheirs) {
    const auto& fields = serializerOf(typeOf<AxisLimits>());
    const Value limits = box(AxisLimits());
    EXPECT_EQ(errorOf([&] { fields.getPropertyValue(limits, property<XYLimits>(u"xMin")); }),
              qz0::messages::NoSuchProperty(u"xMin", u"KovVisual.AxisLimits"));
    EXPECT_EQ(errorOf([&] { fields.setPropertyValue(limits, {}, limits); }),
              qz0::messages::NoSuchProperty(u"", u"KovVisual.AxisLimits"));
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  fields.getPropertyValue(fields.createEmptyOptionalValue(), {}));
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  fields.setPropertyValue(limits, property<AxisLimits>(u"minimum"), box(ScalingMode::AUTO)));
}

TEST(DatatypeSerializers, ASetKeepsTheFirstOfEquivalentValues) {
    const meta::Type& type = typeOf<AxisLimits>();
    const Value low = box(AxisLimits().setMinimum(1)), high = box(AxisLimits().setMinimum(2));
    const std::vector values{high, low, box(AxisLimits().setMinimum(1).setMaximum(-0.0))};
    const std::vector<Value> set = serializerOf(type).combineAsUnmanagedSetValue(type, values).extract();
    EXPECT_THAT(set, ElementsAre(low, high));
    EXPECT_FALSE(std::signbit(set[0].getValue<AxisLimits>().getMaximum()));
    EXPECT_EQ(serializerOf(type).combineAsUnmanagedSequenceValue(type, values).extract().size(), 3u);
}

} // namespace
} // namespace test
