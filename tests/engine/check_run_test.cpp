// The text table's cells measured without being made: the widths of the first pass of a long
// table must be those of the cells the second pass writes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "check_run.h"
#include "design_check.h"
#include "engine_error.h"
#include "number_format.h"
#include "section_state.h"
#include "text_table.h"

namespace varnela::test {
namespace {

TEST(CheckRun, CellWidthsAreThoseOfTheCells) {
    const auto state = std::make_unique<SectionState>();
    state->Oblicz(SectionTexts::start());
    SectionCheck check(*state);
    check.setMemberSection(memberSectionOf(*state, 4));
    CheckOptions options;
    options.memberMoments = true;
    options.member.l0y = 6;
    options.member.l0z = 3;
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> N(-600, 5000), M(-300, 300);
    std::uniform_int_distribution<int> digits(0, 6);
    for (int k = 0; k < 20000; ++k) {
        // Loads of every length of text, negative zeros and values that round to zero.
        const double scale = std::pow(10.0, -digits(random));
        LoadCase load{"LC" + std::string(static_cast<std::size_t>(k % 7), 'x') + "ż",
                      std::round(N(random) / scale) * scale, std::round(M(random) / scale) * scale};
        if (k % 3 == 0) load.ends = EndMoments{M(random), -0.0, M(random) * 1e-4, 0.0004};
        if (k % 11 == 0) load.MEd = -0.0;
        for (const bool member : {false, true}) {
            CheckOptions o = options;
            if (!member) o.member = {};
            o.memberMoments = member;
            LoadRating rating;
            try {
                rating = check.rate(load, o);
            } catch (const EngineError&) {
                continue; // NEd at the buckling load and the like: no row
            }
            const std::vector<std::string> cells = textCells(load, rating);
            const std::array<std::size_t, kTextColumns> widths = textCellWidths(load, rating);
            for (std::size_t c = 0; c < kTextColumns; ++c)
                ASSERT_EQ(widths[c], displayWidth(cells[c]))
                    << k << " column " << c << " '" << cells[c] << "'";
        }
    }
    // Figures that take the slow ways: beyond 1e15, not finite, more than four decimals.
    for (const double v : {1e15, -2.5e306, 1e300, 0.00049, -0.00049, 999.9995, 999.9994})
        for (int d = 0; d <= 6; ++d) {
            EXPECT_EQ(fixedWidth(v, d), formatFixed(v, d).size()) << v << " " << d;
            EXPECT_EQ(ratioWidth(v), formatRatio(v).size()) << v;
        }
}

} // namespace
} // namespace varnela::test
