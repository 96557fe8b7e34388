// Fails the first allocation of an operation, then the second, and so on until it gets through.

#include "support/Testing.hpp"

#include <cstdlib>

namespace {

long liveBlocks = 0;
long allowedAllocations = -1; // negative: all of them
bool failureStays = false;
bool failed = false;

} // namespace

void* operator new(std::size_t size) {
    if (allowedAllocations == 0) {
        failed = true;
        if (!failureStays)
            allowedAllocations = -1;
        throw std::bad_alloc();
    }
    allowedAllocations -= allowedAllocations > 0;
    ++liveBlocks;
    return std::malloc(size ? size : 1);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    liveBlocks -= memory != nullptr;
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace test {
namespace {

Identifier idOf(std::uint8_t number) {
    return {{number}};
}

/// A model that is the same, identifiers included, every time.
struct Scene {
    Scene() {
        plot->setVisual(visual);
        xy->setMarkers(XYMarkers().setBorderColor("a colour too long to be stored in place"));
    }

    Model model = Model::create();
    SubPlot plot = SubPlot::create(model, idOf(1));
    TY visual = TY::create(model, idOf(2));
    GlobalTYSettings time = GlobalTYSettings::create(model, idOf(3));
    GlobalXYSettings xy = GlobalXYSettings::create(model, idOf(4));
    ArrayPtr hostModel = script::wrap(model);
};

/// The dump without what depends on the identifiers that the model chose itself.
std::string outline(const Model& model) {
    std::string lines;
    for (const ModelElement& element : query::Query(model).find()) {
        lines += narrow(element->getMetaClass()->getName()) + (element->getContainer() ? " contained" : "");
        for (const meta::Property& p : element->getMetaClass()->getProperties())
            lines +=
                ' ' + std::to_string(p->isComposite() ? element->hasPropertyValue(p, publicAccess)
                                                      : element->getPropertyValue(p, publicAccess).hash());
        lines += '\n';
    }
    return lines;
}

void expectAllOrNothing(const std::function<void(Scene&)>& operation) {
    ZBInitialize_vop_preferences();
    const std::string changed = [&] {
        Scene scene; // this run also fills the caches that stay for good
        operation(scene);
        return outline(scene.model);
    }();
    ASSERT_NE(changed, outline(Scene().model));

    // With memory that stays exhausted, a roll-back that allocated would end the process.
    for (const bool stays : {false, true}) {
        failureStays = stays;
        failed = true;
        for (long allowed = 0; std::exchange(failed, false); ++allowed) {
            const long blocksBefore = liveBlocks;
            {
                Scene scene;
                const std::string before = dump(scene.model);
                bool raised = false;
                allowedAllocations = allowed;
                try {
                    operation(scene);
                } catch (const std::bad_alloc&) {
                    raised = true;
                }
                allowedAllocations = -1;
                ASSERT_TRUE(failed || allowed > 0) << "the operation allocates nothing";
                ASSERT_TRUE((raised && dump(scene.model) == before) || outline(scene.model) == changed)
                    << "allocation " << allowed << ":\n"
                    << dump(scene.model);
            }
            ASSERT_EQ(liveBlocks, blocksBefore) << "allocation " << allowed;
        }
    }
}

TEST(Allocations, ReadingNeedsNoneAndBoxingOnlyItsPayload) {
    const auto count = [](auto action) {
        constexpr long plenty = 1000;
        allowedAllocations = plenty;
        action();
        return plenty - std::exchange(allowedAllocations, -1);
    };
    const Scene scene;
    const auto tickPos = property<GlobalTYSettings>(u"tickPos"),
               limits = property<GlobalTYSettings>(u"xAxisLimits");
    EXPECT_EQ(count([&] { scene.xy->setMarkers(scene.xy.getMarkers()); }), 0);
    EXPECT_EQ(count([&] { scene.time->getPropertyValue(tickPos, publicAccess); }), 1);
    EXPECT_EQ(count([&] { scene.time->getPropertyValue(limits, publicAccess); }), 1);
}

TEST(AllocationFailure, BuildingASubPlotWithANestedVisual) {
    expectAllOrNothing([](Scene& scene) {
        std::unique_ptr<ModelElement::Builder> visual = std::make_unique<TY::Builder>(scene.model);
        visual->setOrAdd(property<TY>(u"globalSettings"), Value::box(scene.time->getMetaClass(), scene.time));
        SubPlot::Builder builder(scene.model);
        builder.setOrAdd(property<SubPlot>(u"visual"), visual);
        builder.create();
    });
}

TEST(AllocationFailure, ASetter) {
    expectAllOrNothing([](Scene& scene) {
        scene.xy->setMarkers(XYMarkers().setBorderColor("short").setFillColor(std::string(100, 'f')));
    });
}

TEST(AllocationFailure, ReplacingAChild) {
    expectAllOrNothing([](Scene& scene) { scene.plot->createIntoVisual(XY::Builder(scene.model)); });
}

TEST(AllocationFailure, DestroyingAnOwner) {
    expectAllOrNothing([](Scene& scene) { scene.plot->destroy(); });
}

TEST(AllocationFailure, AScriptConstruction) {
    expectAllOrNothing([](Scene& scene) {
        const ArrayPtr line =
            script::construct("KovVisual.Sparkline", scene.hostModel,
                              record("localSettings", record("tickPos", matrix::create("HIDE"))));
        script::get(script::get(line, "localSettings"), "xAxisLimits");
    });
}

TEST(AllocationFailure, ApplyingPreferencesInATransaction) {
    expectAllOrNothing([](Scene& scene) {
        Transaction transaction = scene.model->beginTransaction();
        TimePlotPreferences().setPlotPrefrencesFromZvArray(timePlotPreferences().get(), scene.model);
        XYPreferences::setXYSettingsFromZvArray(xyPreferences().get(), scene.xy);
        transaction.commit();
    });
}

} // namespace
} // namespace test
