// The results files of 3000 random sections, byte for byte, as a digest. The figure was
// taken from a plain, unoptimised evaluation of every formula in the written order; a change
// that moves any digit of any results file, or any error message, changes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine_error.h"
#include "number_format.h"
#include "results_format.h"
#include "section_state.h"

namespace {

// Texts of a random section, built from integers so that they never depend on formatting.
struct RandomSections {
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    std::uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // A decimal text "<whole>,<fraction>" from a value in thousandths.
    std::string decimal(std::uint64_t thousandths) {
        std::string fraction = std::to_string(thousandths % 1000);
        fraction.insert(0, 3 - fraction.size(), '0');
        return std::to_string(thousandths / 1000) + "," + fraction;
    }
};

std::uint64_t resultsDigest(int sections) {
    RandomSections r;
    std::uint64_t hash = 1469598103934665603ULL;
    auto mix = [&hash](const std::string& text) {
        for (unsigned char c : text) {
            hash ^= c;
            hash *= 1099511628211ULL;
        }
    };
    static varnela::SectionState s;
    for (int k = 0; k < sections; ++k) {
        const std::string diameter = r.decimal(150 + r.next() % 2500); // 0,150 .. 2,649 m
        const std::string cover = r.decimal(20 + r.next() % 100);      // 0,020 .. 0,119 m
        const std::string gammaC = r.decimal(1000 + r.next() % 600);   // 1,000 .. 1,599
        const std::string fck = std::to_string(12 + r.next() % 80);    // MPa
        const std::string fyd = std::to_string(200 + r.next() % 400);  // MPa
        const std::string es = std::to_string(180 + r.next() % 40);    // GPa
        const std::string a0 = r.decimal(100 + r.next() % 12000);      // cm2
        const std::string bars = std::to_string(4 + 2 * (r.next() % 5));
        try {
            s.Oblicz(diameter, cover, gammaC, fck, fyd, es, a0, "0", "0", bars);
            mix(varnela::formatResults(s.moment1, s.sila1, s.moment2, s.sila2));
        } catch (const varnela::EngineError& e) {
            mix(e.what());
        }
    }
    return hash;
}

TEST(ResultsDigest, ThreeThousandRandomSectionsAreUnchanged) {
    EXPECT_EQ(resultsDigest(3000), 0x15409f0d8450e0cULL);
}

} // namespace
