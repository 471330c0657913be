// The batch's section cache under eviction: several threads asking for more sections than it
// keeps, each section's curves those of its own calculation. Short enough to run under
// ThreadSanitizer, which checks that a section leaving the cache is never written while
// another thread may still read it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "batch_input.h"
#include "section_cache.h"

namespace varnela::cli {
namespace {

TEST(SectionCache, EvictionWhileOtherThreadsReadKeepsEachSectionsOwnCurves) {
    // Six sections through a cache of two: nearly every request evicts one.
    std::string table;
    for (int k = 0; k < 6; ++k)
        table += "C" + std::to_string(k) + ";0," + std::to_string(4 + k) +
                 ";0,05;1,4;35;435;200;2,02;8;100;10\n";
    const std::vector<BatchLine> lines = readBatchPiece({1, table, table.size()});
    ASSERT_EQ(lines.size(), 6u);
    std::vector<std::string> keys;
    std::vector<double> diameters;
    for (const BatchLine& line : lines) {
        keys.push_back(line.sectionKey);
        diameters.push_back(0.4 + 0.1 * static_cast<double>(keys.size() - 1));
    }

    SectionCache cache(2);
    constexpr int kThreads = 4, kRounds = 60;
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                const std::size_t a = static_cast<std::size_t>(t + round) % keys.size();
                const std::size_t b = (a + 1 + static_cast<std::size_t>(round % 4)) % keys.size();
                const auto found = cache.find({keys[a], keys[b]});
                for (const auto& [section, k] : {std::pair{found[0], a}, std::pair{found[1], b}}) {
                    const CalculatedSection& c = section->calculated();
                    if (!c.error.empty() || !c.curves ||
                        std::abs(c.curves->diameter - diameters[k]) > 1e-12)
                        ++wrong[static_cast<std::size_t>(t)];
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(wrong[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

} // namespace
} // namespace varnela::cli
