// One whole calculation run from the window's start texts.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "section_state.h"

namespace {

void BM_Oblicz(benchmark::State& state) {
    static varnela::SectionState section;
    const std::string bars = std::to_string(state.range(0));
    const std::size_t before = varnela::bench::allocationCount();
    for (auto _ : state) {
        section.Oblicz("0,5", "0,05", "1,4", "35", "435", "200", "2,02", "0", "0", bars);
        benchmark::DoNotOptimize(section.sila1.data());
    }
    state.counters["allocs_per_run"] =
        benchmark::Counter(static_cast<double>(varnela::bench::allocationCount() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Oblicz)->Arg(4)->Arg(12);

} // namespace
