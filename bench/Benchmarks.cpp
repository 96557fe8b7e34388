// Prints every figure as a multiple of F, the time of one `new` and `delete` of 32 bytes in the same run.

#include <KovVisual/KovVisual.hpp>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using namespace KovVisual;
using benchmark::DoNotOptimize;
using benchmark::State;

// The block is left uninitialised and dies at the end of each pass, so a pass costs one allocation
// and one release and little else. Handing out the pointer keeps the compiler from dropping the
// pair.
void yardstick(State& state) {
    for (auto _ : state) {
        auto block = std::make_unique_for_overwrite<std::array<char, 32>>();
        DoNotOptimize(block.get());
    }
}

/// Times `operation(settings, i)` for i = 0, 1, ...
template <class Element, class Operation>
void onElement(State& state, bool inTransaction, Operation operation) {
    const Model model = Model::create();
    Element element = Element::create(model);
    // Destroyed before the model and the element, being declared after them. It stays open for the
    // whole loop, so all calls share one transaction.
    std::optional<qz::zero::Transaction> transaction;
    if (inTransaction)
        transaction.emplace(model->beginTransaction());
    int i = 0;
    for (auto _ : state) {
        // Makes the compiler assume that the element may have changed, so a read cannot be moved
        // out of the loop.
        DoNotOptimize(element);
        operation(element, i++);
    }
}

void typedGet(State& state) {
    onElement<SubPlot>(state, false, [](const SubPlot& plot, int) { DoNotOptimize(plot.getPlotID()); });
}

void setSameValue(State& state) {
    onElement<SubPlot>(state, false, [](const SubPlot& plot, int) { plot->setPlotID(0); });
}

void typedSet(State& state, bool inTransaction) {
    onElement<SubPlot>(state, inTransaction, [](const SubPlot& plot, int i) { plot->setPlotID(i); });
}

void reflectiveGet(State& state, const char16_t* name) {
    // Looked up once, before the loop, so the search by name is not timed. `scriptGet` passes the
    // name on every pass instead.
    const meta::Property property = GlobalTYSettings::metaClass()->getProperty(name);
    onElement<GlobalTYSettings>(state, false, [&](const GlobalTYSettings& settings, int) {
        DoNotOptimize(settings->getPropertyValue(property, ReflectionTag::PUBLIC_ACCESS));
    });
}

void reflectiveSet(State& state, const char16_t* name, const std::array<Value, 2>& values) {
    const meta::Property property = GlobalTYSettings::metaClass()->getProperty(name);
    onElement<GlobalTYSettings>(state, true, [&](const GlobalTYSettings& settings, int i) {
        // `i & 1` picks 0, 1, 0, 1, ..., so each call replaces the other value. The values were
        // boxed in `main`, outside the timing.
        settings->setPropertyValue(property, values[i & 1], ReflectionTag::PUBLIC_ACCESS);
    });
}

void scriptGet(State& state) {
    const Model model = Model::create();
    const matrix::ArrayPtr plot = kelos::script::wrap(SubPlot::create(model));
    for (auto _ : state)
        DoNotOptimize(kelos::script::get(plot, "checkUncheckCounter"));
}

std::size_t heapInUse() {
    // glibc counts blocks that it maps on their own in `hblkhd` and not in `uordblks`, so large
    // blocks would be missed without the sum.
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// Fills a model with sub-plots that each contain a time plot, empties it, and times one of the two.
void pairs(State& state, std::size_t count, bool timeDestruction) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const Model model = Model::create();
        const std::size_t heapBefore = heapInUse();
        auto start = Clock::now();
        for (std::size_t i = 0; i < count; ++i)
            SubPlot::create(model)->setVisual(TY::create(model));
        auto end = Clock::now();

        if (timeDestruction) {
            // Fetched before the clock restarts. Emptying each slot lets its handle go inside the
            // timed loop, not later with the vector.
            std::vector<ModelElement> plots = model->getTopLevelElements();
            start = Clock::now();
            for (ModelElement& plot : plots)
                std::exchange(plot, {})->destroy();
            end = Clock::now();
        } else {
            // Bytes for each pair, measured while the model is still alive: a growth of 600,000
            // for 1,000 pairs gives 600. A later pass overwrites the figure.
            state.counters["bytes"] = static_cast<double>(heapInUse() - heapBefore) / count;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["items"] = count;
}

void load(State& state) {
    for (auto _ : state) {
        // The child times itself, so starting the process and the pipe is not part of the figure.
        // If it cannot open the library it prints nothing, and `fscanf` then does not return 1.
        const std::unique_ptr<FILE, int (*)(FILE*)> child(popen(LOAD_TIME_COMMAND, "r"), pclose);
        double seconds = 0;
        if (!child || std::fscanf(child.get(), "%lf", &seconds) != 1)
            return state.SkipWithError("the library could not be opened");
        state.SetIterationTime(seconds);
    }
}

/// Shows the best repetition of each benchmark. The first one is the yardstick.
class RelativeReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        const Run& run = *std::ranges::min_element(runs, {}, &Run::GetAdjustedRealTime);
        // With repetitions, mean, median and the like arrive in a call of their own, which is
        // passed over.
        if (run.run_type == Run::RT_Aggregate)
            return;
        const auto counter = [&](const char* name, double otherwise) {
            return run.counters.contains(name) ? run.counters.at(name).value : otherwise;
        };
        // A pass of `pairs` handles `count` items: 450,000 ns for 1,000 pairs become 450 ns.
        // Without the counter the divisor is 1.
        const double nanoseconds = run.GetAdjustedRealTime() / counter("items", 1);
        // 0 means not yet set. The first benchmark to run becomes the unit for the later ones, so
        // the allocation must stay first in `main`.
        if (yardstick_ == 0)
            yardstick_ = nanoseconds;
        std::printf("%-52s %10.2f F %12.1f ns", run.run_name.function_name.c_str(), nanoseconds / yardstick_,
                    nanoseconds);
        if (const double bytes = counter("bytes", 0))
            std::printf(" %6.0f bytes", bytes);
        std::printf("%s\n", run.error_message.c_str());
    }

    double yardstick_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    using benchmark::RegisterBenchmark;
    ZBInitialize_vop_preferences();
    const std::array layouts{box(LegendPosition::TOP), box(LegendPosition::RIGHT)};
    const std::array limits{box(AxisLimits()), box(AxisLimits().setMaximum(1))};

    RegisterBenchmark("F: new and delete of 32 bytes", yardstick);
    RegisterBenchmark("typed get", typedGet);
    RegisterBenchmark("typed set to the same value", setSameValue);
    RegisterBenchmark("typed set inside an open transaction", typedSet, true);
    RegisterBenchmark("typed set as its own transaction", typedSet, false);
    RegisterBenchmark("reflective get of an enumeration", reflectiveGet, u"legendPos");
    RegisterBenchmark("reflective get of AxisLimits", reflectiveGet, u"yAxisLimits");
    RegisterBenchmark("reflective set of an enumeration, in a transaction", reflectiveSet, u"legendPos",
                      layouts);
    RegisterBenchmark("reflective set of AxisLimits, in a transaction", reflectiveSet, u"yAxisLimits",
                      limits);
    RegisterBenchmark("script get of an integer by name", scriptGet);
    // `pairs` and `load` report through `SetIterationTime`, which counts only with manual timing;
    // otherwise the set-up of each pass would be included.
    RegisterBenchmark("create a SubPlot with a TY, 1,000 pairs", pairs, 1'000, false)->UseManualTime();
    RegisterBenchmark("destroy one of 1,000 pairs", pairs, 1'000, true)->UseManualTime();
    RegisterBenchmark("create a SubPlot with a TY, 1,000,000 pairs", pairs, 1'000'000, false)
        ->UseManualTime();
    RegisterBenchmark("destroy one of 1,000,000 pairs", pairs, 1'000'000, true)->UseManualTime();
    RegisterBenchmark("dlopen, with metamodel and marshalers", load)->UseManualTime();

    benchmark::Initialize(&argc, argv);
    RelativeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
