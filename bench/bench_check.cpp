// The design check: many load cases against both layouts, and the key points of a section.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bar_count.h"
#include "check_report.h"
#include "check_run.h"
#include "design_check.h"
#include "design_search.h"
#include "key_points.h"
#include "member_moments.h"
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

// Six-field loads with column data (slender in one plane or both, single and double
// curvature): the member moments and both layouts' ratios of each, NEd up to maxNEd (kN).
void rateMemberLoads(benchmark::State& state, varnela::SecondOrderMethod method, double maxNEd) {
    varnela::SectionCheck check(calculatedSection());
    check.setMemberSection(varnela::memberSectionOf(calculatedSection(), 8));
    varnela::CheckOptions options;
    options.member = {6.0, 4.0, 2.0, true, 10.0, method};
    std::mt19937_64 gen(1);
    std::uniform_real_distribution<double> N(-800.0, maxNEd), M(-200.0, 200.0); // kN, kNm
    std::vector<varnela::LoadCase> loads(static_cast<std::size_t>(state.range(0)));
    for (varnela::LoadCase& c : loads)
        c = {"", N(gen), 0, varnela::EndMoments{M(gen), M(gen), M(gen), M(gen)}};
    for (auto _ : state)
        for (const varnela::LoadCase& c : loads) {
            varnela::LoadRating r = check.rate(c, options);
            benchmark::DoNotOptimize(r);
        }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CheckMemberLoads(benchmark::State& state) {
    rateMemberLoads(state, varnela::SecondOrderMethod::curvature, 6000.0);
}
BENCHMARK(BM_CheckMemberLoads)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same by nominal stiffness, NEd below the buckling load of both planes (NB above
// 3000 kN for this column), so that every case is rated.
void BM_CheckMemberLoadsByStiffness(benchmark::State& state) {
    rateMemberLoads(state, varnela::SecondOrderMethod::stiffness, 3000.0);
}
BENCHMARK(BM_CheckMemberLoadsByStiffness)->Arg(100000)->Unit(benchmark::kMillisecond);

// The member moments of a six-field load alone, by either method (0: curvature, 1:
// stiffness), the part the method adds to a rating.
void BM_MemberMoments(benchmark::State& state) {
    const auto method = state.range(0) == 0 ? varnela::SecondOrderMethod::curvature
                                            : varnela::SecondOrderMethod::stiffness;
    const varnela::MemberSection section = varnela::memberSectionOf(calculatedSection(), 8);
    const varnela::MemberData member{6.0, 4.0, 2.0, true, 10.0, method};
    std::mt19937_64 gen(1);
    std::uniform_real_distribution<double> N(100.0, 3000.0), M(-200.0, 200.0); // kN, kNm
    std::vector<varnela::LoadCase> loads(100000);
    for (varnela::LoadCase& c : loads)
        c = {"", N(gen), 0, varnela::EndMoments{M(gen), M(gen), M(gen), M(gen)}};
    for (auto _ : state)
        for (const varnela::LoadCase& c : loads) {
            varnela::MemberMoments m =
                varnela::memberMoments(section, member, c.NEd, *c.ends, true);
            benchmark::DoNotOptimize(m);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(loads.size()));
}
BENCHMARK(BM_MemberMoments)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_KeyPoints(benchmark::State& state) {
    const varnela::SectionState& section = calculatedSection();
    for (auto _ : state) {
        varnela::KeyPoints k = varnela::computeKeyPoints(section, 8);
        benchmark::DoNotOptimize(k);
    }
}
BENCHMARK(BM_KeyPoints)->Unit(benchmark::kMicrosecond);

// The lightest arrangement of the default catalogue (5 counts x 8 bar diameters on D = 0,5 m)
// for 1000 load cases. Arg 0: loads that the middle of the catalogue carries (the choice and
// three candidates rated on every case); arg 1: loads no arrangement carries (the closest one
// and the arrangements outside the limits looked for as well).
void BM_Design(benchmark::State& state) {
    std::mt19937_64 gen(7);
    const double scale = state.range(0) == 0 ? 1.0 : 2.0;
    std::uniform_real_distribution<double> N(-300.0, 3000.0), M(0.0, 220.0); // kN, kNm
    std::vector<varnela::LoadCase> loads(1000);
    for (std::size_t k = 0; k < loads.size(); ++k)
        loads[k] = {"LC" + std::to_string(k + 1), N(gen) * scale, M(gen) * scale};
    varnela::DesignCatalogue catalogue{
        {varnela::kOfferedBarCounts.begin(), varnela::kOfferedBarCounts.end()},
        {std::begin(varnela::kDesignBarDiameters), std::end(varnela::kDesignBarDiameters)},
        {"0,5"}};
    const varnela::SectionTexts section = varnela::SectionTexts::start();
    for (auto _ : state) {
        varnela::DesignResult r = varnela::searchDesign(section, catalogue, loads, {});
        if ((state.range(0) == 0) != (r.passing.size() == 4)) state.SkipWithError("unexpected");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Design)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same search with column data (l0 = 6 m in both planes) and six-field cases: each of the
// 40 arrangements has its own reinforcement ratio, so its own member moments.
void BM_DesignMember(benchmark::State& state) {
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> N(-300.0, 2500.0), M(-120.0, 120.0); // kN, kNm
    std::vector<varnela::LoadCase> loads(1000);
    for (std::size_t k = 0; k < loads.size(); ++k)
        loads[k] = {"LC" + std::to_string(k + 1), N(gen), 0,
                    varnela::EndMoments{M(gen), M(gen), M(gen), M(gen)}};
    varnela::DesignCatalogue catalogue{
        {varnela::kOfferedBarCounts.begin(), varnela::kOfferedBarCounts.end()},
        {std::begin(varnela::kDesignBarDiameters), std::end(varnela::kDesignBarDiameters)},
        {"0,5"}};
    varnela::CheckOptions options;
    options.member = {6.0, 6.0, 2.0, true, 10.0};
    options.memberMoments = true;
    const varnela::SectionTexts section = varnela::SectionTexts::start();
    for (auto _ : state) {
        varnela::DesignResult r = varnela::searchDesign(section, catalogue, loads, options);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DesignMember)->Unit(benchmark::kMillisecond);

// The rows of a check report for 100 000 rated cases, in each format (0 text, 1 csv, 2 json):
// what `check` adds to the ratings, the text table measuring its cells on a first pass.
void BM_ReportRows(benchmark::State& state) {
    const varnela::SectionCheck check(calculatedSection());
    const auto format = static_cast<varnela::ReportFormat>(state.range(0));
    std::mt19937_64 gen(1);
    std::uniform_real_distribution<double> N(-800.0, 6000.0), M(-400.0, 400.0); // kN, kNm
    auto tenths = [&](std::uniform_real_distribution<double>& d) {
        return static_cast<double>(static_cast<long long>(d(gen) * 10)) / 10;
    };
    std::vector<varnela::LoadCase> loads(100000);
    std::vector<varnela::LoadRating> ratings;
    ratings.reserve(loads.size());
    varnela::CheckRun run;
    for (std::size_t k = 0; k < loads.size(); ++k) {
        loads[k] = {"LC" + std::to_string(k + 1), tenths(N), tenths(M)};
        ratings.push_back(check.rate(loads[k].NEd, loads[k].MEd));
        run.addCase(loads[k], ratings.back());
    }
    std::string rows;
    for (auto _ : state) {
        if (format == varnela::ReportFormat::text)
            for (std::size_t k = 0; k < loads.size(); ++k)
                run.addTextWidths(loads[k], ratings[k]);
        const varnela::CheckReportWriter report(run, format);
        rows.clear();
        for (std::size_t k = 0; k < loads.size(); ++k)
            report.appendRow(rows, k, loads[k], ratings[k]);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(loads.size()));
}
BENCHMARK(BM_ReportRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
