// Benchmarks of the module as a host meets it: the full build of every item into the reference
// host, and a sweep of attribute requests over every item.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "host/reference_host.h"

namespace {

LoadedModule& module() {
    static LoadedModule loaded(defaultModulePath());
    return loaded;
}

// init + defineItems into a fresh reference host (its call record off, as a real host keeps
// none). Setting up and tearing down the host is not timed.
void BM_FullBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<ReferenceHost>();
        host->log().setRecording(false);
        state.ResumeTiming();
        auto hosted = std::make_unique<HostedModule>(module(), *host);
        hosted->build();
        benchmark::DoNotOptimize(host->model().received().size());
        state.PauseTiming();
        hosted.reset();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FullBuild)->Unit(benchmark::kMillisecond);

// One attribute request for every item, each on a fresh copy of the item as the host holds it.
void BM_SweepAttributes(benchmark::State& state) {
    ReferenceHost host;
    host.log().setRecording(false);
    HostedModule hosted(module(), host);
    hosted.build();
    std::vector<std::unique_ptr<CDDObject>> items;
    for (const std::int32_t id : host.model().received()) items.emplace_back(host.model().item(id)->clone());
    for (auto _ : state) {
        for (const auto& item : items) {
            std::unique_ptr<CDDObject> copy(item->clone());
            benchmark::DoNotOptimize(hosted.calculation().calculateAttributes5(0, copy.get()));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}
BENCHMARK(BM_SweepAttributes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
