// Linked without the registrar, so nothing has built the metamodel yet. Each test needs a process of its
// own, which is how CTest runs them.

#include "support/Testing.hpp"

#include <future>
#include <latch>

namespace test {
namespace {

using Package = MetaPackageVop_preferences;

struct FirstUse : ::testing::Test {
    void SetUp() override { ASSERT_FALSE(registry.getType(u"KovVisual.TY")) << "run one test per process"; }

    meta::MetaRegistry& registry = meta::MetaRegistry::getInstance();
    const Identifier rootId = qz::zero::parseUuid("dc35790e-8cc8-303b-858e-2e472d187bbf").value();
};

TEST_F(FirstUse, TwoThreadsGetOnePackage) {
    std::latch start(2);
    const auto ask = [&] {
        start.arrive_and_wait();
        return &Package::getInstance();
    };
    auto other = std::async(std::launch::async, ask);
    const Package* mine = ask();
    EXPECT_EQ(other.get(), mine);
    EXPECT_EQ(registry.getModel()->findElement(rootId), mine->get<meta::Package>(0));
}

TEST_F(FirstUse, ARootPackageLeftBehindIsReplaced) {
    const auto thaw = registry.getFreezer().thaw();
    const meta::AbstractMetaPackage maker;
    const auto leftOver = meta::Package::create(registry.getModel(), rootId);
    leftOver->setUri(u"http://left.example");
    maker.createEnum(u"AxisColor", "9909c0cc-ace7-3e3f-8708-b9600490daca")->setOwningPackage(leftOver);
    maker.registerRootPackage(leftOver);

    EXPECT_EQ(Package::getInstance().get<meta::Package>(0)->identifier(), rootId);
    EXPECT_FALSE(leftOver);
    EXPECT_EQ(registry.getRootPackage(u"http://left.example"), meta::Package());
}

TEST_F(FirstUse, AFailedBuildLeavesNothingAndIsTriedAgain) {
    const auto before = registry.getModel()->getTopLevelElements();
    {
        const auto thaw = registry.getFreezer().thaw();
        const Transaction abandoned = registry.getModel()->beginTransaction();
        registry.getPrimitiveType(u"StdString")->destroy();
        EXPECT_EQ(errorOf(Package::getInstance), qz0::messages::NoSuchType(u"StdString"));
    }
    EXPECT_EQ(registry.getModel()->getTopLevelElements(), before);
    EXPECT_THAT(allOf<meta::PrimitiveType>(), ElementsAre(meta::StandardTypes::stdstringMeta));
    EXPECT_EQ(box(Visibility::SHOW).getValue<int>(), 1);
}

} // namespace
} // namespace test
