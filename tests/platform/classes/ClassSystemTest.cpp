#include "support/Testing.hpp"

namespace test {
namespace {

using namespace kelos::factory::impl;
using kelos::internal::makeInterned;

TEST(HostMethods, AnswerFromTheirAttributeWord) {
    const auto plain = [](std::uint32_t word) {
        return MethodImpl("m", word, &zvCreateDoubleScalar, nullptr);
    };
    EXPECT_TRUE(plain(0).isStatic());
    EXPECT_FALSE(MethodImpl("m", 0x1000, &AxisLimits::getMode, nullptr).isStatic());
    EXPECT_FALSE(MethodImpl("m", 0x1000, &AxisLimits::getMode, nullptr).getInvoker().selfFlag);

    const MethodImpl hidden = plain(0x1002);
    EXPECT_TRUE(hidden.getInvoker().selfFlag && hidden.isLocked());
    EXPECT_FALSE(hidden.isStatic() || hidden.isVisible() || hidden.isSealed() || hidden.isAbstract() ||
                 hidden.isDestructible() || hidden.doesMethodOverrideAllSignatures());
    for (const auto& [word, access] : {std::pair{0, 0}, {0x1C0, 1}, {0x140, 2}, {0x40, 5}})
        EXPECT_EQ(plain(word).getExtendedAccess().access, access);
}

TEST(HostProperties, EachAttributeBitAnswersOneQuery) {
    using P = kelos::COSPropInfo;
    bool (P::*const queries[])()
        const = {&P::isHidden,          &P::isReadOnly,       &P::isComputed,        &P::isUnsaved,
                 &P::isAbstract,        &P::isSealed,         &P::isPartOfValue,     &P::reportsReads,
                 &P::reportsWrites,     &P::skipsEqualWrites, &P::isLeftOutOfCopies, &P::isLocked,
                 &P::isCaseInsensitive, &P::isLazy,           &P::isDeprecated,      &P::isInternal};
    const auto with = [](unsigned word) { return PropertyImpl("p", word, "", nullptr, nullptr); };
    for (int set = 0; set < 16; ++set) {
        const PropertyImpl info = with(1 << set);
        int answers = 0;
        for (int bit = 0; const auto query : queries)
            answers |= (info.*query)() << bit++;
        EXPECT_EQ(answers, (1 << set) ^ (1 << 11)); // bit 11 answers inverted
    }
    EXPECT_EQ(with(3 << 20).getGetAccess(), 1);
    EXPECT_EQ(with(3 << 20).getSetAccess(), 0);
    EXPECT_EQ(with(5 << 23).getSetAccess(), 2);
    EXPECT_EQ(with(1 << 23).getSetAccess(), 5);
}

TEST(HostPackages, MissingParentsAreCreated) {
    for (const char* name : {"a.b.c", ".x"})
        (new qz::zero::hx::EmptyParentPackage(name))->registerPackage();
    for (const auto& [dotted, own] : {std::pair{"a", "a"}, {"a.b", "b"}, {"a.b.c", "c"}, {"x", "x"}}) {
        kelos::COSPackage* package = kelos::COSPackage::getPackage(makeInterned(dotted));
        ASSERT_TRUE(package) << dotted;
        EXPECT_STREQ(package->getInfo().getName(), own);
        EXPECT_THAT(package->getClasses(), IsEmpty());
    }
}

TEST(HostScalars, ConvertOnlyWhereNothingIsLost) {
    EXPECT_EQ(kelos::toInt32(matrix::scalar(-2147483648.0).get()), -2147483648);
    EXPECT_TRUE(kelos::toLogical(matrix::scalar(2).get()));
    for (const double lossy : {0.5, 2147483648.0, NaN})
        EXPECT_RAISES("WrongValue", kelos::toInt32(matrix::scalar(lossy).get()));
    EXPECT_RAISES("WrongValue", kelos::toLogical(matrix::scalar(NaN).get()));
    EXPECT_RAISES("WrongValue", kelos::toDouble(matrix::row({1, 2}).get()));
    EXPECT_RAISES("WrongValue", kelos::toDouble(matrix::create("1").get()));
}

} // namespace
} // namespace test
