// Bar positions, strains, stresses, forces and the summation into the two curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine_error.h"
#include "engine_fixture.h"
#include "error_message.h"

using namespace varnela;

namespace {

TEST(BarPositions, FourBars) {
    SectionState s;
    test::runDefaults(s);
    const double kat[] = {0, 45, 90, 135, 180};
    const double mno[] = {1, 2, 2, 2, 1};
    const double wys[] = {0.05, 0.108579, 0.25, 0.391421, 0.45};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(s.kat[j], kat[j]) << j;
        EXPECT_EQ(s.mno[j], mno[j]) << j;
        EXPECT_NEAR(s.wys[j], wys[j], 5e-7) << j;
    }
    EXPECT_EQ(s.wys[0], 0.05); // R - (R - a) is exact in extended precision
    EXPECT_EQ(s.wys[2], 0.25);
    for (int j = 5; j < 13; ++j)
        EXPECT_EQ(s.kat[j] + s.wys[j] + s.mno[j], 0.0) << j;
}

TEST(BarPositions, StepsAreExactForEveryWindowCount) {
    for (int n : {4, 6, 8, 10, 12}) {
        SectionState s;
        test::runDefaults(s, std::to_string(n).c_str());
        for (int j = 0; j <= n; ++j)
            EXPECT_EQ(s.kat[j], j * (180.0 / n)) << n << " " << j;
        EXPECT_EQ(s.kat[n], 180.0);
    }
}

TEST(BarPositions, FewerBarsAfterMoreClearTheBarTablesButNotTheColumns) {
    SectionState s;
    test::runDefaults(s, "12");
    const auto eps12 = s.eps;
    const auto f12 = s.f;
    test::runDefaults(s, "4");
    for (int j = 5; j < 13; ++j)
        EXPECT_EQ(s.kat[j] + s.wys[j] + s.mno[j], 0.0) << j;
    for (int i = 0; i < 130; ++i) {
        for (int c = 6; c < 14; ++c) {
            EXPECT_EQ(s.eps[i][c], eps12[i][c]);
            EXPECT_EQ(s.f[i][c], f12[i][c]);
        }
        EXPECT_EQ(s.eps[i][0], 0.0);
        EXPECT_EQ(s.sig[i][0], 0.0);
        EXPECT_EQ(s.f[i][0], 0.0);
    }
    // The curves depend only on columns 1..5: the same as a fresh 4-bar run.
    SectionState fresh;
    test::runDefaults(fresh, "4");
    EXPECT_EQ(s.sila1, fresh.sila1);
    EXPECT_EQ(s.moment1, fresh.moment1);
    EXPECT_EQ(s.sila2, fresh.sila2);
    EXPECT_EQ(s.moment2, fresh.moment2);
}

TEST(Strains, FollowTheTwoStrainLines) {
    SectionState s;
    test::runDefaults(s);
    // Row 100: x = 2R exactly takes the first form; a bar at height h has 3.5·h/(2R).
    ASSERT_EQ(s.x[100], 0.5);
    for (int c = 1; c <= 5; ++c)
        EXPECT_NEAR(s.eps[100][c], 3.5 * s.wys[c - 1] / 0.5, 1e-15) << c;
    // Rows beyond: 1.75 ‰ at the centre height, which stays elastic (below 2.175 ‰).
    for (int i = 101; i < 130; ++i) {
        EXPECT_NEAR(s.eps[i][3], 1.75, 1e-15) << i;
        EXPECT_DOUBLE_EQ(s.sig[i][3], s.eps[i][3] * 200000.0) << i;
    }
    // Row 0: nearly pure tension; every bar yields in tension.
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(s.sig[0][c], -435000.0) << c;
}

TEST(Stresses, ZeroAndYieldBoundaries) {
    SectionState s;
    test::runDefaults(s);
    // Set chosen strains and run the stress and force stages alone.
    s.eps[0][1] = 0.0;
    s.eps[0][2] = s.eps_yd;
    s.eps[0][3] = -s.eps_yd;
    s.eps[0][4] = 1.0;
    s.eps[0][5] = -1.0;
    s.Obliczanie_Sig(4);
    EXPECT_EQ(s.sig[0][1], 0.0);
    EXPECT_EQ(s.sig[0][2], s.fyd);
    EXPECT_EQ(s.sig[0][3], -s.fyd);
    EXPECT_EQ(s.sig[0][4], 200000.0);
    EXPECT_EQ(s.sig[0][5], -200000.0);
    s.Obliczanie_F(4);
    EXPECT_EQ(s.f[0][2], s.fyd * s.a0 * 2.0);
    EXPECT_EQ(s.f[0][1], 0.0);
}

TEST(Curves, SumInSinglePrecisionInTheFixedOrder) {
    SectionState s;
    test::runDefaults(s);
    for (int i = 0; i < 130; ++i) {
        float n1 = static_cast<float>(s.fc[i]);
        float m1 = static_cast<float>(s.mc[i]);
        for (int c : {1, 3, 5}) {
            n1 = static_cast<float>(static_cast<long double>(n1) + s.f[i][c]);
            m1 = static_cast<float>(
                (s.wys[c - 1] - static_cast<long double>(s.promien)) * s.f[i][c] + m1);
        }
        EXPECT_EQ(s.sila1[i], static_cast<double>(n1)) << i;
        EXPECT_EQ(s.moment1[i], (m1 <= -0.001f || m1 >= 0) ? m1 : 0.0) << i;
        EXPECT_EQ(s.sila2[i], static_cast<double>(static_cast<float>(s.sila2[i]))) << i;
    }
}

TEST(Curves, DefaultSectionFacts) {
    SectionState s;
    test::runDefaults(s);
    for (const auto* n : {&s.sila1, &s.sila2}) {
        EXPECT_NEAR(*std::min_element(n->begin(), n->end()), -351.47, 0.005);
        EXPECT_NEAR(*std::max_element(n->begin(), n->end()), 4700.67, 0.005);
    }
    const auto m1 = std::max_element(s.moment1.begin(), s.moment1.end()) - s.moment1.begin();
    const auto m2 = std::max_element(s.moment2.begin(), s.moment2.end()) - s.moment2.begin();
    EXPECT_EQ(m1, 58);
    EXPECT_EQ(m2, 58);
    EXPECT_NEAR(s.moment1[58], 265.73, 0.005);
    EXPECT_NEAR(s.sila1[58], 2055.47, 0.005);
    EXPECT_NEAR(s.moment2[58], 271.40, 0.005);
    EXPECT_NEAR(s.sila2[58], 2083.44, 0.005);
    EXPECT_NEAR(s.moment1[0], 0.0013, 0.00005);
    EXPECT_NEAR(s.sila1[0], -351.47, 0.005);
}

TEST(Curves, SmallNegativeMomentsAreClampedToPlusZero) {
    SectionState s;
    test::runDefaults(s);
    // No bar forces: both curves are the concrete values, so mc drives the clamp.
    s.f = {};
    struct Case {
        double mc, stored;
    };
    for (const Case c :
         {Case{-0.0005, 0.0}, Case{-0.002, static_cast<float>(-0.002)},
          Case{0.0004, static_cast<float>(0.0004)}, Case{-0.001, static_cast<float>(-0.001)}}) {
        s.mc[7] = c.mc;
        s.Obliczanie_NM(4);
        EXPECT_EQ(s.moment1[7], c.stored) << c.mc;
        EXPECT_FALSE(std::signbit(s.moment1[7]) && c.stored == 0.0) << c.mc;
        EXPECT_EQ(s.moment2[7], s.moment1[7]);
    }
}

TEST(Curves, NoBarAreaGivesTwoIdenticalConcreteCurves) {
    SectionState s;
    s.Oblicz("0,5", "0,05", "1,4", "35", "435", "200", "0", "0", "0", "8");
    EXPECT_EQ(s.sila1, s.sila2);
    EXPECT_EQ(s.moment1, s.moment2);
    for (int i = 0; i < 130; ++i)
        EXPECT_EQ(s.sila1[i], static_cast<double>(static_cast<float>(s.fc[i]))) << i;
}

TEST(Curves, SingleRangeOverflowIsAnError) {
    SectionState s;
    // fck 1E40 MPa: the concrete force of row 0 still fits a single (about 3.4E38 at most),
    // that of row 1 does not.
    EXPECT_EQ(test::messageOf([&] {
                  s.Oblicz("0,5", "0,05", "1,4", "1E40", "435", "200", "2,02", "0", "0", "4");
              }),
              "Floating point overflow");
    // No curve row is new: all four tables keep the zeros of before.
    for (const tab_dlu* t : {&s.sila1, &s.moment1, &s.sila2, &s.moment2})
        EXPECT_EQ(*t, tab_dlu{});
}

// A run that fails while summing keeps the curves of the last complete run whole, whichever
// row or layout overflows; the tables before the sums keep their documented partial state.
TEST(Curves, AFailedSummationLeavesTheLastCompleteCurves) {
    for (const char* fck : {"1E40", "3E36"}) {
        SectionState s;
        test::runDefaults(s);
        const SectionState before = s;
        EXPECT_THROW(s.Oblicz("0,5", "0,05", "1,4", fck, "435", "200", "2,02", "0", "0", "4"),
                     EngineError)
            << fck;
        EXPECT_EQ(s.sila1, before.sila1) << fck;
        EXPECT_EQ(s.moment1, before.moment1) << fck;
        EXPECT_EQ(s.sila2, before.sila2) << fck;
        EXPECT_EQ(s.moment2, before.moment2) << fck;
        EXPECT_NE(s.fc, before.fc) << fck; // the concrete stages did run with the new fck
    }
}

} // namespace

namespace {

// Every bar stage refuses a count its tables have no room for, before touching them.
TEST(BarStages, RefuseCountsOutsideTheTables) {
    SectionState s;
    test::runDefaults(s);
    const SectionState before = s;
    using Stage = void (SectionState::*)(int);
    for (Stage stage :
         {&SectionState::Obliczanie_Kat, &SectionState::Obliczanie_Wys,
          &SectionState::Obliczanie_Mno, &SectionState::Obliczanie_Eps,
          &SectionState::Obliczanie_Sig, &SectionState::Obliczanie_F, &SectionState::Obliczanie_NM})
        for (int n : {0, 13, -1}) {
            EXPECT_THROW((s.*stage)(n), EngineError);
        }
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
}

} // namespace
