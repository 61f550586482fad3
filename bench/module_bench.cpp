// Benchmarks of the module as a host meets it: the full build of every item into the reference
// host, and a sweep of attribute requests over every item.
//
// A baseline does the bare object work of the sweep: a copy of every item, created and destroyed,
// with nothing calculated. The full build and the sweep also report their time as a multiple of
// it (counter "x_bare"), so that a slower or busier machine still shows whether the module got
// slower: the absolute times move with the machine, the multiples much less. For that multiple,
// each iteration is followed by one baseline pass outside the benchmark's timing, so that both
// are measured under the same conditions.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

#include "host/reference_host.h"

namespace {

LoadedModule& module() {
    static LoadedModule loaded(defaultModulePath());
    return loaded;
}

// The module built once into a reference host (its call record off, as a real host keeps none),
// and a copy of every item the build defined, as the host holds it.
struct BuiltItems {
    ReferenceHost host;
    std::unique_ptr<HostedModule> hosted;
    std::vector<std::unique_ptr<CDDObject>> items;

    BuiltItems() {
        host.log().setRecording(false);
        hosted = std::make_unique<HostedModule>(module(), host);
        hosted->build();
        for (const std::int32_t id : host.model().received()) items.emplace_back(host.model().item(id)->clone());
    }
};

BuiltItems& built() {
    static BuiltItems items;
    return items;
}

// The bare object work of one sweep: a copy of every item, created and destroyed.
void copyEveryItem(const std::vector<std::unique_ptr<CDDObject>>& items) {
    for (const auto& item : items) {
        std::unique_ptr<CDDObject> copy(item->clone());
        benchmark::DoNotOptimize(copy.get());
    }
}

// CPU time of this thread in seconds, the clock the benchmarks report by default.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The seconds a benchmark timed and those of the baseline passes run beside its iterations.
class MultipleOfBare {
public:
    // Runs while the benchmark's timing is on.
    void startTimed() { start_ = threadSeconds(); }
    void stopTimed() { timed_ += threadSeconds() - start_; }

    // One baseline pass; call it with the benchmark's timing paused.
    void bareOnce() {
        const double start = threadSeconds();
        copyEveryItem(built().items);
        bare_ += threadSeconds() - start;
    }

    void report(benchmark::State& state) const {
        if (bare_ > 0) state.counters["x_bare"] = timed_ / bare_;
    }

private:
    double start_ = 0;
    double timed_ = 0;
    double bare_ = 0;
};

// The baseline on its own.
void BM_BareObjects(benchmark::State& state) {
    const auto& items = built().items;
    for (auto _ : state) copyEveryItem(items);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}
BENCHMARK(BM_BareObjects)->Unit(benchmark::kMillisecond);

// init + defineItems into a fresh reference host (its call record off). Setting up and tearing
// down the host is not timed.
void BM_FullBuild(benchmark::State& state) {
    built();
    MultipleOfBare multiple;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<ReferenceHost>();
        host->log().setRecording(false);
        state.ResumeTiming();
        multiple.startTimed();
        auto hosted = std::make_unique<HostedModule>(module(), *host);
        hosted->build();
        benchmark::DoNotOptimize(host->model().received().size());
        multiple.stopTimed();
        state.PauseTiming();
        hosted.reset();
        host.reset();
        multiple.bareOnce();
        state.ResumeTiming();
    }
    multiple.report(state);
}
BENCHMARK(BM_FullBuild)->Unit(benchmark::kMillisecond);

// One attribute request for every item, each on a fresh copy of the item as the host holds it.
void BM_SweepAttributes(benchmark::State& state) {
    BuiltItems& b = built();
    MultipleOfBare multiple;
    for (auto _ : state) {
        multiple.startTimed();
        for (const auto& item : b.items) {
            std::unique_ptr<CDDObject> copy(item->clone());
            benchmark::DoNotOptimize(b.hosted->calculation().calculateAttributes5(0, copy.get()));
        }
        multiple.stopTimed();
        state.PauseTiming();
        multiple.bareOnce();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(b.items.size()));
    multiple.report(state);
}
BENCHMARK(BM_SweepAttributes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
