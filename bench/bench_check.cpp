// The design check: many load cases against both layouts, and the key points of a section.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "design_check.h"
#include "key_points.h"
#include "section_state.h"

namespace {

const varnela::SectionState& calculatedSection() {
    static const varnela::SectionState section = [] {
        varnela::SectionState s;
        s.Oblicz("0,5", "0,05", "1,4", "35", "435", "200", "2,02", "0", "0", "8");
        return s;
    }();
    return section;
}

// Both ratios of both layouts for each load, loads spread over and beyond the region.
void BM_CheckLoads(benchmark::State& state) {
    const varnela::SectionCheck check(calculatedSection());
    std::mt19937_64 gen(1);
    std::uniform_real_distribution<double> N(-800.0, 6000.0), M(-400.0, 400.0); // kN, kNm
    std::vector<varnela::LoadCase> loads(static_cast<std::size_t>(state.range(0)));
    for (varnela::LoadCase& c : loads)
        c = {"", N(gen), M(gen)};
    for (auto _ : state)
        for (const varnela::LoadCase& c : loads) {
            varnela::LoadRating r = check.rate(c.NEd, c.MEd);
            benchmark::DoNotOptimize(r);
        }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckLoads)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_KeyPoints(benchmark::State& state) {
    const varnela::SectionState& section = calculatedSection();
    for (auto _ : state) {
        varnela::KeyPoints k = varnela::computeKeyPoints(section, 8);
        benchmark::DoNotOptimize(k);
    }
}
BENCHMARK(BM_KeyPoints)->Unit(benchmark::kMicrosecond);

} // namespace
