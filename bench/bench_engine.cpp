// One whole calculation run from the window's start texts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "alloc_counter.h"
#include "json.h"
#include "section_state.h"

namespace {

void BM_Oblicz(benchmark::State& state) {
    // Static, so the section outlives the repeated calls the library makes and later runs start
    // from its used state, not a fresh one.
    static varnela::SectionState section;
    const std::string bars = std::to_string(state.range(0));
    // Read after the bars text is built, so only allocations from here on are counted, shared out
    // over the iterations below.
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

// Reading one JSON object of n members (about 14 bytes each): linear in n.
void BM_ReadJsonObject(benchmark::State& state) {
    std::string text = "{";
    // For n = 2 the text is {, "k0": 0, "k1": 1 and }, each on its own line; the comma is written
    // before a member, so none trails.
    for (std::int64_t k = 0; k < state.range(0); ++k)
        text += (k ? ",\n\"k" : "\n\"k") + std::to_string(k) + "\": " + std::to_string(k);
    text += "\n}";
    for (auto _ : state) {
        varnela::JsonValue value = varnela::parseJson(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadJsonObject)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
