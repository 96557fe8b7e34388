// Eight threads, each with a model of its own, meet in everything that the process shares: the metamodel,
// the registries, the catalogues and the host's classes, all from their first use. For the tsan preset.

#include "support/Fixtures.hpp"

#include <atomic>
#include <latch>
#include <thread>

namespace test {
namespace {

bool work(int round) {
    ZBInitialize_vop_preferences();
    const Model model = Model::create();
    bool right = true;
    for (const meta::Class& type : allOf<meta::Class>()) {
        const ModelElement element = type->instantiateBuilder(model)->create();
        for (const meta::Property& p : type->getProperties()) {
            const Value sample = sampleValue(p->getType(), model);
            element->setPropertyValue(p, sample, publicAccess);
            right &= element->getPropertyValue(p, publicAccess) == sample;
            if (const auto* texts =
                    meta::PropertySerializerRegistry::getInstance().getPropertySerializer(p->getType(), ""))
                right &= texts->parseValue(texts->serializeValue(sample), p->getType()) == sample;
            script::get(script::wrap(element), narrow(p->getName()));
        }
        script::callStatic(type->getInstanceClassName(), "StaticMetaClass");
    }

    const ArrayPtr plot =
        script::construct("KovVisual.SubPlot", script::wrap(model), record("plotID", matrix::scalar(round)));
    script::set(script::call(plot, "createIntoVisual"), "visualName", matrix::create("threaded"));
    script::set(script::construct("KovVisual.XYLine"), "lineVisibility",
                script::callStatic("KovVisual.Visibility", "SHOW"));
    TimePlotPreferences().setPlotPrefrencesFromZvArray(timePlotPreferences().get(), model);
    return right && !query::Query(model).where(SubPlot::plotID() == round).find().empty();
}

} // namespace
} // namespace test

int main() {
    constexpr int threadCount = 8;
    std::latch start(threadCount);
    std::atomic<int> failures = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&] {
            start.arrive_and_wait();
            for (int round = 0; round < 20; ++round)
                failures += !test::work(round);
        });
    threads.clear();
    return failures;
}
