// Batch runs against the calculation they are built on: the same distinct sections
// calculated alone, then checked by `varnela-nm batch` with one and with two threads.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "commands.h"
#include "section_state.h"
#include "section_texts.h"

namespace {

constexpr std::size_t kSections = 20000;

struct BatchSections {
    std::vector<varnela::SectionTexts> texts;
    std::string file;
    std::string memberFile; // the same sections and NEd, with column data and end moments
};

// Distinct sections of the usual range (each on one line with one load), written to a table.
const BatchSections& batchSections() {
    static const BatchSections sections = [] {
        BatchSections s;
        s.file = (std::filesystem::temp_directory_path() / "varnela-bench-batch.txt").string();
        s.memberFile =
            (std::filesystem::temp_directory_path() / "varnela-bench-batch-member.txt").string();
        std::ofstream out(s.file, std::ios::binary | std::ios::trunc);
        std::ofstream member(s.memberFile, std::ios::binary | std::ios::trunc);
        out << "column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd\n";
        std::mt19937_64 gen(11);
        auto pick = [&gen](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(gen);
        };
        auto comma = [](std::string t) {
            for (char& c : t)
                if (c == '.') c = ',';
            return t;
        };
        char a0[16];
        for (std::size_t k = 0; k < kSections; ++k) {
            varnela::SectionTexts t = varnela::SectionTexts::start();
            t[varnela::Input::diameter] = comma(std::to_string(pick(40, 70) / 100.0).substr(0, 4));
            t[varnela::Input::fck] = std::to_string(pick(20, 60));
            std::snprintf(a0, sizeof a0, "%.3f", pick(1000, 8000) / 1000.0);
            t[varnela::Input::a0] = comma(a0);
            t[varnela::Input::bars] = std::to_string(2 * pick(2, 6));
            const int NEd = pick(-500, 6000), MEd = pick(-300, 300);
            std::string line = 'C' + std::to_string(k);
            for (varnela::Input i :
                 {varnela::Input::diameter, varnela::Input::cover, varnela::Input::gammaC,
                  varnela::Input::fck, varnela::Input::fyd, varnela::Input::es, varnela::Input::a0,
                  varnela::Input::bars})
                line += ';' + t[i];
            out << line << ';' << NEd << ';' << MEd << '\n';
            member << line << ';' << pick(0, 12) << ';' << pick(0, 12) << ";2;1;" << NEd << ';'
                   << MEd << ';' << pick(-300, 300) << ';' << pick(-100, 100) << ';'
                   << pick(-100, 100) << '\n';
            s.texts.push_back(std::move(t));
        }
        return s;
    }();
    return sections;
}

// One calculation run per section (of every `step`-th from `first`): the reference of the
// batch's speed.
void calculateEach(const BatchSections& sections, std::size_t first = 0, std::size_t step = 1) {
    thread_local varnela::SectionState section;
    for (std::size_t k = first; k < sections.texts.size(); k += step) {
        try {
            section.Oblicz(sections.texts[k]);
        } catch (const std::exception&) {
        }
        benchmark::DoNotOptimize(section.sila1.data());
    }
}

// The same on two threads, each on half the sections: what the machine allows two threads.
void calculateOnTwoThreads(const BatchSections& sections) {
    std::thread other([&] { calculateEach(sections, 1, 2); });
    calculateEach(sections, 0, 2);
    other.join();
}

// The whole batch (read, calculate, check, write csv) on `threads` threads.
void runBatch(const std::string& file, unsigned threads) {
    benchmark::DoNotOptimize(varnela::cli::runBatch(
        {file, "--format", "csv", "-o", "/dev/null", "-j", std::to_string(threads)}));
}
void runBatch(const BatchSections& sections, unsigned threads) {
    runBatch(sections.file, threads);
}

void BM_CalculationRuns(benchmark::State& state) {
    const BatchSections& sections = batchSections();
    for (auto _ : state)
        calculateEach(sections);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSections));
}
BENCHMARK(BM_CalculationRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatchDistinctSections(benchmark::State& state) {
    const BatchSections& sections = batchSections();
    for (auto _ : state)
        runBatch(sections, static_cast<unsigned>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSections));
}
BENCHMARK(BM_BatchDistinctSections)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same lines with column data and end moments (18 fields): the member moments on top.
void BM_BatchMemberLines(benchmark::State& state) {
    const BatchSections& sections = batchSections();
    for (auto _ : state)
        runBatch(sections.memberFile, static_cast<unsigned>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSections));
}
BENCHMARK(BM_BatchMemberLines)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two figures of a batch run, from runs taken in turn so that a machine whose speed drifts
// over seconds slows them alike, each the median of its ratios over the iterations: time of
// one thread per time of the calculation runs alone (the goal: at most 1,2), and one thread
// per two threads (at least 1,8), beside what two threads of bare calculation runs reach on
// this machine.
void BM_BatchFigures(benchmark::State& state) {
    const BatchSections& sections = batchSections();
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    std::vector<double> perCalculation, speedup, calculationSpeedup, oneThread;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        calculateEach(sections);
        const Clock::time_point t1 = Clock::now();
        runBatch(sections, 1);
        const Clock::time_point t2 = Clock::now();
        runBatch(sections, 2);
        const Clock::time_point t3 = Clock::now();
        calculateOnTwoThreads(sections);
        const Clock::time_point t4 = Clock::now();
        perCalculation.push_back(seconds(t1, t2) / seconds(t0, t1));
        speedup.push_back(seconds(t1, t2) / seconds(t2, t3));
        calculationSpeedup.push_back(seconds(t0, t1) / seconds(t3, t4));
        oneThread.push_back(seconds(t1, t2));
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["batch_1_thread_us"] = median(oneThread) * 1e6 / static_cast<double>(kSections);
    state.counters["one_thread_per_calculation"] = median(perCalculation);
    state.counters["speedup_2_threads"] = median(speedup);
    state.counters["calculation_speedup_2_threads"] = median(calculationSpeedup);
}
BENCHMARK(BM_BatchFigures)->Iterations(15)->Unit(benchmark::kSecond);

} // namespace
