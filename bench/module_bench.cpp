// Benchmarks of the module as a host meets it: the full build of every item into the reference
// host, and a sweep of attribute requests over every item.
//
// A baseline does the bare object work of the sweep: a copy of every item, created and destroyed,
// with nothing calculated. Every benchmark also reports its time as a multiple of one baseline
// pass (counter "x_bare"), so that a slower or busier machine still shows whether the module got
// slower: the absolute times move with the machine, the multiples much less.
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

// CPU seconds of one pass of the bare object work on this machine: what BM_BareObjects measured
// last, or, where a filter left it out, the mean over a quarter of a second of passes.
double measuredBareSeconds = 0;

double bareSeconds() {
    if (measuredBareSeconds == 0) {
        const auto& items = built().items;
        copyEveryItem(items);
        const double start = threadSeconds();
        double elapsed = 0;
        int passes = 0;
        do {
            copyEveryItem(items);
            ++passes;
            elapsed = threadSeconds() - start;
        } while (elapsed < 0.25);
        measuredBareSeconds = elapsed / passes;
    }
    return measuredBareSeconds;
}

// Reports the CPU seconds the benchmark timed, per iteration, as a multiple of one baseline pass.
void reportMultipleOfBare(benchmark::State& state, double timedSeconds) {
    if (state.iterations() == 0) return;
    state.counters["x_bare"] = timedSeconds / static_cast<double>(state.iterations()) / bareSeconds();
}

// The baseline; it runs first, and the benchmarks after it compare with its time.
void BM_BareObjects(benchmark::State& state) {
    const auto& items = built().items;
    const double start = threadSeconds();
    for (auto _ : state) copyEveryItem(items);
    if (state.iterations() > 0)
        measuredBareSeconds = (threadSeconds() - start) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}
BENCHMARK(BM_BareObjects)->Unit(benchmark::kMillisecond);

// init + defineItems into a fresh reference host (its call record off). Setting up and tearing
// down the host is not timed.
void BM_FullBuild(benchmark::State& state) {
    double timed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<ReferenceHost>();
        host->log().setRecording(false);
        state.ResumeTiming();
        const double start = threadSeconds();
        auto hosted = std::make_unique<HostedModule>(module(), *host);
        hosted->build();
        benchmark::DoNotOptimize(host->model().received().size());
        timed += threadSeconds() - start;
        state.PauseTiming();
        hosted.reset();
        host.reset();
        state.ResumeTiming();
    }
    reportMultipleOfBare(state, timed);
}
BENCHMARK(BM_FullBuild)->Unit(benchmark::kMillisecond);

// One attribute request for every item, each on a fresh copy of the item as the host holds it.
void BM_SweepAttributes(benchmark::State& state) {
    BuiltItems& b = built();
    const double start = threadSeconds();
    for (auto _ : state) {
        for (const auto& item : b.items) {
            std::unique_ptr<CDDObject> copy(item->clone());
            benchmark::DoNotOptimize(b.hosted->calculation().calculateAttributes5(0, copy.get()));
        }
    }
    const double timed = threadSeconds() - start;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(b.items.size()));
    reportMultipleOfBare(state, timed);
}
BENCHMARK(BM_SweepAttributes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
