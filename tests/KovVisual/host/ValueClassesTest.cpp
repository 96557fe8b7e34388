/*
 * Checks the enumerations and datatypes of KovVisual as values: how scripts construct, compare and
 * copy them, and how marshalers carry them between host arrays and C++ values. Literals and types
 * come from the metamodel, so most round trips run for each enumeration or datatype. The remaining
 * tests fix the errors for wrong input, and some call a method directly to get past the checks of
 * a script call.
 */
#include "support/Testing.hpp"

namespace test {
namespace {

using ValueClasses = ScriptTest;
using matrix::create;
using matrix::scalar;
using metamodel::typeOf;

auto marshalerOf(const meta::Type& type) {
    return qz::zero::hx::EmptyParentPackage::Registrar::getTypeMarshaler(type);
}

std::string hostName(const meta::Type& type) {
    return narrow(type->getQualifiedName());
}

TEST_F(ValueClasses, EveryLiteralAnswersItsThreeMethods) {
    for (const meta::EnumLiteral& literal : allOf<meta::EnumLiteral>()) {
        const std::string type = hostName(elementCast<meta::Type>(literal->getContainer()));
        const ArrayPtr name = create(literal->getName()), number = scalar(literal->getValue());
        // Three ways lead to one value: the static method named after the literal, the constructor
        // with its name and the constructor with its number. All must give the same dump.
        const ArrayPtr value = script::callStatic(type, narrow(literal->getName()));
        EXPECT_EQ(dump(script::call(value, "getValue")), dump(number));
        EXPECT_EQ(dump(script::call(value, "getLiteral")), dump(name));
        EXPECT_EQ(dump(script::call(value, "getPublicIdentifier")), dump(name));
        EXPECT_EQ(dump(script::construct(type, name)), dump(value));
        EXPECT_EQ(dump(script::construct(type, number)), dump(value));

        // Callers may keep what a literal answered, so a later call must not replace it.
        const auto& infos =
            kelos::COSClass::requireClass(kelos::internal::makeInterned(type)).getMembers().literals;
        const auto info = std::ranges::find_if(
            infos, [&](const auto& each) { return each->getName() == narrow(literal->getName()); });
        // Fatal on purpose, because the next line dereferences the iterator.
        ASSERT_NE(info, infos.end());
        EXPECT_EQ((*info)->getEnumValue(), (*info)->getEnumValue()) << type << '.' << (*info)->getName();
    }
}

TEST_F(ValueClasses, EnumerationMethodsTakeAnythingElseAsZero) {
    auto& type = kelos::COSClass::requireClass(kelos::internal::makeInterned("KovVisual.TickPosition"));
    for (const ArrayPtr& input :
         {script::callStatic("KovVisual.Visibility", "SHOW"), matrix::row({}), scalar(2)}) {
        // Starts the output at 9, so that a 0 afterwards proves that the method wrote it. The
        // inputs are a literal of another enumeration, an empty array and a plain number, and even
        // the 2 is not taken as a value. Only a missing input is an error.
        kelos::COSValue output = kelos::COSValue::of(9), slot(input.get());
        int outputCount = 0;
        type.findMethod("getValue")->invoke(nullptr, outputCount, &output, 1, &slot);
        EXPECT_EQ(output.integer(), 0);
        EXPECT_EQ(outputCount, 1);
        EXPECT_RAISES("WrongInputCount",
                      type.findMethod("getValue")->invoke(nullptr, outputCount, &output, 0, nullptr));
    }
    // A whole number without a literal is accepted by the constructor and has an empty name. Names
    // are matched by case, so "inside" fails, and so does a fraction such as 1.5.
    EXPECT_EQ(dump(script::call(script::construct("KovVisual.TickPosition", scalar(7.0)), "getLiteral")),
              dump(create("")));
    EXPECT_RAISES("NoSuchLiteral", script::construct("KovVisual.TickPosition", create("inside")));
    EXPECT_RAISES("WrongValue", script::construct("KovVisual.TickPosition", scalar(1.5)));
    EXPECT_RAISES("WrongInputCount", script::construct("KovVisual.TickPosition"));
    EXPECT_RAISES("UndefinedClass", script::construct("KovVisual.Nothing"));
}

TEST_F(ValueClasses, DatatypesCompareAndCopyAsValues) {
    const ArrayPtr low = script::construct("KovVisual.XYLimits"), high = matrix::duplicate(low.get());
    // Joins the names of the comparisons that hold. Equal values give "eq", a smaller one against
    // a larger gives "nelt", and the reverse gives just "ne".
    const auto compare = [](const ArrayPtr& a, const ArrayPtr& b) {
        std::string holding;
        for (const char* method : {"eq", "ne", "lt"})
            holding += kelos::toLogical(script::call(a, method, b).get()) ? method : "";
        return holding;
    };
    EXPECT_EQ(compare(low, high), "eq");
    script::set(high, "yMax", scalar(1));
    EXPECT_EQ(compare(low, high), "nelt");
    EXPECT_EQ(compare(high, low), "ne");
    // The copy was changed, and the original must still have its 0.
    EXPECT_EQ(dump(script::get(low, "yMax")), dump(scalar(0.0)));

    // A value with a type but no content becomes an array of the class without a usable object. As
    // the object of a call it raises InvalidHandle, but as the second operand it counts as a wrong
    // class.
    const ArrayPtr none(marshalerOf(typeOf<XYLimits>())->toZvArray(Value(typeOf<XYLimits>())));
    EXPECT_RAISES("InvalidHandle", script::call(none, "eq", low));
    EXPECT_RAISES("InvalidHandle", script::get(none, "yMax"));
    EXPECT_RAISES("CannotCastIncompatibleTypes", script::call(low, "lt", none));
    EXPECT_RAISES("CannotCastIncompatibleTypes",
                  script::call(low, "eq", script::construct("KovVisual.XYLine")));
    EXPECT_RAISES("WrongInputCount", script::call(low, "eq"));
    // The constructor takes no inputs, so it cannot be used to copy a value, and it cannot be
    // called as a method either.
    EXPECT_RAISES("WrongInputCount", script::construct("KovVisual.XYLimits", low));
    EXPECT_RAISES("NoSuchMember", script::call(low, "XYLimits"));
}

TEST_F(ValueClasses, ValuesOfEveryKindCrossInBothDirections) {
    const auto check = [&](const meta::Type& type, const Value& zero, const auto& serializer) {
        SCOPED_TRACE(hostName(type));
        const auto marshaler = marshalerOf(type);
        const auto toHost = [&](const Value& value) { return ArrayPtr(marshaler->toZvArray(value)); };
        const Value sample = sampleValue(type, model), unset(type);
        // The sequence keeps the repeated sample and has three members, while the set has two.
        // Reading the sequence array as a set must therefore drop the repetition, and as a single
        // value it is refused.
        const Value sequence = serializer.combineAsUnmanagedSequenceValue(type, {sample, zero, sample});
        const Value set = serializer.combineAsUnmanagedSetValue(type, {sample, zero});
        EXPECT_EQ(marshaler->getHostClassName(), hostName(type));
        for (const Value& value : {unset, sample, sequence}) {
            EXPECT_EQ(toHost(value)->className(), hostName(type));
            EXPECT_EQ(marshaler->fromZvArray(toHost(value).get()), value);
        }
        EXPECT_EQ(marshaler->toUnmanagedSetValue(toHost(sequence).get()), set);
        EXPECT_EQ(marshaler->toValueVector(toHost(set).get()), set.extract());
        EXPECT_RAISES("CannotCastIncompatibleTypes", marshaler->toZvArrayScalar(sequence));

        // Adds the same three members to an ordered and an unordered collection. The first gives
        // back all three, the second only two. While still empty, both must look like a value that
        // is unset.
        for (const bool ordered : {true, false}) {
            const auto collection =
                ManyOf{ordered, false}.make<qz::zero::AbstractPrimitiveCollection>(type, {});
            EXPECT_EQ(dump(ArrayPtr(marshaler->fromCollection(*collection))), dump(toHost(unset)));
            for (const Value& member : sequence.extract())
                collection->genericAdd(member);
            EXPECT_EQ(marshaler->toValueVector(ArrayPtr(marshaler->fromCollection(*collection)).get()),
                      (ordered ? sequence : set).extract());
        }
    };
    // The two kinds of serializer differ in how they make a default value, so it is made here and
    // passed in, and the lambda takes the serializer as auto.
    for (const meta::Enum& type : allOf<meta::Enum>()) {
        const auto& serializer =
            *meta::PropertySerializerRegistry::getInstance().getPropertySerializer(type, "");
        check(type, serializer.createDefaultValue(type), serializer);
    }
    for (const meta::DataType& type : allOf<meta::DataType>())
        check(type, serializerOf(type).createDefaultValue(), serializerOf(type));
}

TEST_F(ValueClasses, MarshalersConvertTextsAndRefuseOtherClasses) {
    const auto layers = marshalerOf(typeOf<MapLayer>());
    const Value street = box(MapLayer::STREET), satellite = box(MapLayer::SATELLITE);
    EXPECT_EQ(layers->fromZvArrayScalar(create("SATELLITE").get()), satellite);
    EXPECT_THAT(layers->toValueVector(cell({"SATELLITE", "STREET"}).get()), ElementsAre(satellite, street));
    // A number without a literal passes through unchanged, while an unknown text is refused.
    EXPECT_EQ(
        layers->fromZvArrayScalar(script::construct("KovVisual.MapLayer", scalar(7)).get()).getValue<int>(),
        7);
    EXPECT_RAISES("NoSuchLiteral", layers->fromZvArrayScalar(create("SEA").get()));

    // Compared as a whole and not just by its key, so the message must also name the class that
    // was expected.
    const qz0::messages::CannotCastIncompatibleTypes refusal("KovVisual.MapLayer");
    for (const ArrayPtr& bad : {scalar(1.0), scalar(1), script::callStatic("KovVisual.Visibility", "SHOW")}) {
        EXPECT_EQ(errorOf([&] { layers->fromZvArrayScalar(bad.get()); }), refusal);
        EXPECT_EQ(errorOf([&] { layers->toValueVector(bad.get()); }), refusal);
        EXPECT_RAISES("CannotCastIncompatibleTypes",
                      marshalerOf(typeOf<XYLine>())->fromZvArrayScalar(bad.get()));
    }
    // Two texts are too many for a single value even though they are the same. A null array gives
    // this same refusal, and a vector with a literal of another enumeration is refused on its way
    // to the host.
    EXPECT_EQ(errorOf([&] { layers->fromZvArrayScalar(cell({"STREET", "STREET"}).get()); }), refusal);
    EXPECT_EQ(errorOf([&] { layers->toValueVector(nullptr); }), refusal);
    EXPECT_RAISES("CannotCastIncompatibleTypes", layers->fromValueVector({street, box(Visibility::SHOW)}));
}

} // namespace
} // namespace test
