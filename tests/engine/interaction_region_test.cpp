// The ratios of the design check against a slow reference that walks every segment of the
// closed boundary, on hand-made curves whose answers are known and on random sections.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "design_check.h"
#include "engine_error.h"
#include "engine_fixture.h"
#include "error_message.h"
#include "section_state.h"

using namespace varnela;

namespace {

using Curve = std::vector<std::pair<double, double>>; // (M kNm, N kN) in row order

InteractionRegion regionOf(const Curve& c, RegionSearch search = RegionSearch::index) {
    std::vector<double> m, n;
    for (const auto& [mi, ni] : c) {
        m.push_back(mi);
        n.push_back(ni);
    }
    return InteractionRegion(m, n, search);
}

// The plain definition: the closed boundary is the curve, its two closing segments to the
// N axis and the mirror image of all that; the ray through (|M|, N) is intersected with each
// segment by Cramer's rule, and the nearest crossing wins.
struct Reference {
    std::vector<long double> m, n; // the boundary from (0, N_first) to (0, N_last)
    explicit Reference(const Curve& c) {
        m.push_back(0.0L);
        n.push_back(c.front().second);
        for (const auto& [mi, ni] : c) {
            m.push_back(mi);
            n.push_back(ni);
        }
        m.push_back(0.0L);
        n.push_back(c.back().second);
    }
    long double etaRay(long double N, long double M) const {
        const long double dm = std::fabs(M), dn = N;
        if (dm == 0.0L && dn == 0.0L) return 0.0L;
        long double tMin = INFINITY;
        for (int side : {1, -1})
            for (std::size_t i = 0; i + 1 < m.size(); ++i) {
                const long double am = side * m[i], an = n[i];
                const long double em = side * m[i + 1] - am, en = n[i + 1] - an;
                // t·d - s·e = a
                const long double det = dm * -en - dn * -em;
                if (det == 0.0L) { // parallel: only the end points can be met
                    for (const auto& [pm, pn] : {std::pair{am, an}, std::pair{am + em, an + en}})
                        if (pm * dn - pn * dm == 0.0L && pm * dm + pn * dn > 0.0L)
                            tMin = std::min(tMin, std::hypot(pm, pn) / std::hypot(dm, dn));
                    continue;
                }
                const long double t = (am * -en - an * -em) / det;
                const long double s = (dm * an - dn * am) / det;
                // A ray through a shared end may miss both segments by a rounding: a crossing
                // a hair beyond an end is still the end.
                if (t > 0.0L && s >= -1e-12L && s <= 1.0L + 1e-12L) tMin = std::min(tMin, t);
            }
        return 1.0L / tMin;
    }
    std::optional<long double> MRd(long double N) const {
        std::optional<long double> best;
        auto keep = [&best](long double v) {
            if (!best || std::fabs(v) < *best) best = std::fabs(v);
        };
        for (std::size_t i = 1; i + 2 < m.size(); ++i) { // curve segments only
            const long double n0 = n[i], n1 = n[i + 1];
            if (N < std::min(n0, n1) || N > std::max(n0, n1)) continue;
            if (n0 == n1) {
                keep(m[i]);
                keep(m[i + 1]);
            } else {
                keep(m[i] + (m[i + 1] - m[i]) * (N - n0) / (n1 - n0));
            }
        }
        return best;
    }
};

testing::AssertionResult Near(double actual, long double expected, double rel = 1e-9) {
    const long double tol = rel * std::max(std::fabs(expected), 1e-300L);
    if (std::fabs(actual - expected) <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << actual << " differs from " << static_cast<double>(expected);
}

void expectMatchesReference(const Curve& c, const InteractionRegion& r, double N, double M,
                            const std::string& where) {
    const Reference ref(c);
    EXPECT_TRUE(Near(r.etaRay(N, M), ref.etaRay(N, M))) << where << " load " << N << ", " << M;
    const auto mrd = r.momentCapacity(N);
    const auto expected = ref.MRd(N);
    ASSERT_EQ(mrd.has_value(), expected.has_value()) << where << " N " << N;
    if (mrd) {
        EXPECT_TRUE(*expected == 0 ? *mrd == 0 : Near(*mrd, *expected)) << where << " N " << N;
    }
}

// M from 0 to 100 kNm, N from -200 to 400 kN: a rectangle closed by the two segments.
const Curve kRectangle = {{100, -200}, {100, 400}};
// A diamond through (0, -100), (100, 0), (0, 300): closing segments of zero length.
const Curve kDiamond = {{0, -100}, {100, 0}, {0, 300}};

struct HandCase {
    const char* name;
    const Curve* curve;
    double N, M;
    double etaRay;
    std::optional<double> MRd;
};

TEST(InteractionRegion, HandDerivedCurves) {
    const HandCase cases[] = {
        {"inside, meets the side", &kRectangle, 100, 50, 0.5, 100},
        {"on the side", &kRectangle, 0, 100, 1.0, 100},
        {"on a vertex", &kRectangle, 400, 100, 1.0, 100},
        {"meets the top closing segment", &kRectangle, 300, 25, 0.75, 100},
        {"beyond the squash load", &kRectangle, 800, 0, 2.0, std::nullopt},
        {"below pure tension", &kRectangle, -400, 0, 2.0, std::nullopt},
        {"negative moment", &kRectangle, 100, -50, 0.5, 100},
        {"at the origin", &kRectangle, 0, 0, 0.0, 100},
        {"N axis up to the diamond's tip", &kDiamond, 150, 0, 0.5, 50},
        {"on the diamond's edge", &kDiamond, 150, 50, 1.0, 50},
        {"on the diamond's top vertex", &kDiamond, 300, 0, 1.0, 0},
        {"on the diamond's side vertex", &kDiamond, 0, -100, 1.0, 100},
        {"diamond, tension side", &kDiamond, -50, 0, 0.5, 50},
        {"outside the diamond", &kDiamond, -100, 100, 2.0, 0},
    };
    for (const HandCase& c : cases) {
        const InteractionRegion r = regionOf(*c.curve);
        EXPECT_TRUE(r.searchesAngles()) << c.name;
        EXPECT_TRUE(Near(r.etaRay(c.N, c.M), c.etaRay, 1e-15)) << c.name;
        EXPECT_EQ(r.momentCapacity(c.N), c.MRd) << c.name;
        expectMatchesReference(*c.curve, r, c.N, c.M, c.name);
    }
}

TEST(InteractionRegion, EtaAtConstantNHasNoValueWithoutACapacity) {
    const SectionCheck diamond(regionOf(kDiamond), regionOf(kDiamond), 0.5);
    const CheckOptions none{.minEccentricity = false};
    EXPECT_EQ(diamond.rate(150, 25, none).layout[0].etaN, 0.5);
    EXPECT_EQ(diamond.rate(300, 0, none).layout[0].etaN, std::nullopt);   // MRd = 0
    EXPECT_EQ(diamond.rate(300.5, 0, none).layout[0].etaN, std::nullopt); // beyond the axial range
}

TEST(InteractionRegion, OriginNotStrictlyInsideIsAnError) {
    const Curve cases[] = {
        {{10, 5}, {50, 100}, {0, 200}}, // all compression: a section without bars
        {{0, -100}, {0, 100}},          // the boundary runs through the origin
        {{0, 0}, {100, 50}, {0, 300}},  // starts at the origin
        {{-50, 100}, {-60, 200}},       // a loop in M < 0 away from the origin
        {{0, 0}},
    };
    for (const Curve& c : cases)
        EXPECT_EQ(test::messageOf([&] { regionOf(c); }),
                  "The origin lies outside the interaction region: the ratios have no meaning")
            << "a curve of " << c.size() << " points";
    EXPECT_THROW(regionOf({{1, -1}, {NAN, 1}}), EngineError);
    EXPECT_THROW(regionOf(kRectangle).etaRay(INFINITY, 0), EngineError);
}

// Curves whose angles or N turn back: several stretches are searched, or (M < 0) every
// segment is walked. Loads on a grid and on every vertex against
// the reference.
TEST(InteractionRegion, CurvesThatTurnBackAgreeWithTheReference) {
    const RegionSearch kSearches[] = {RegionSearch::index, RegionSearch::walk};
    const Curve notch = {{100, -200}, {100, 100}, {20, 100}, {20, 150}, {100, 150}, {100, 400}};
    const Curve zigzagN = {{50, -300}, {120, 200}, {90, 100}, {140, 350}, {30, 300}, {10, 500}};
    const Curve intoNegativeM = {{100, -200}, {50, 0}, {-30, 100}, {60, 200}, {10, 400}};
    for (const RegionSearch search : kSearches)
        for (const Curve* c : {&notch, &zigzagN, &intoNegativeM}) {
            const InteractionRegion r = regionOf(*c, search);
            EXPECT_EQ(r.searchesAngles(), c != &intoNegativeM);
            for (double N = -700; N <= 900; N += 37.5)
                for (double M = -300; M <= 300; M += 12.5)
                    expectMatchesReference(*c, r, N, M, "grid");
            for (const auto& [m, n] : *c)
                for (double scale : {0.5, 1.0, 2.0})
                    expectMatchesReference(*c, r, n * scale, m * scale, "vertex");
        }
}

// Texts of a random section in the ranges an engineer uses.
struct RandomSection {
    std::mt19937_64 gen{20240611};
    std::string decimal(int lo, int hi) { // thousandths in [lo, hi]
        const int v = std::uniform_int_distribution<int>(lo, hi)(gen);
        std::string frac = std::to_string(v % 1000);
        frac.insert(0, 3 - frac.size(), '0');
        return std::to_string(v / 1000) + "," + frac;
    }
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    int run(SectionState& s) {
        const int bars = 4 + 2 * integer(0, 4);
        s.Oblicz(decimal(200, 2500), decimal(20, 100), decimal(1000, 1600),
                 std::to_string(integer(12, 90)), std::to_string(integer(200, 600)),
                 std::to_string(integer(180, 220)), decimal(100, 12000), "0", "0",
                 std::to_string(bars));
        return bars;
    }
};

Curve curveOf(const tab_dlu& m, const tab_dlu& n) {
    Curve c;
    for (int i = 0; i < kRows; ++i)
        c.emplace_back(m[i], n[i]);
    return c;
}

TEST(InteractionRegion, RandomSectionsAndLoadsAgreeWithTheReference) {
    RandomSection random;
    std::mt19937_64 loads(7);
    static SectionState s;
    for (int k = 0; k < 60; ++k) {
        random.run(s);
        for (const auto& [m, n] :
             {std::pair{&s.moment1, &s.sila1}, std::pair{&s.moment2, &s.sila2}}) {
            const Curve c = curveOf(*m, *n);
            const InteractionRegion r = regionOf(c);
            EXPECT_TRUE(r.searchesAngles()); // the fast path is the one compared
            const double nMin = r.minAxialForce(), nMax = r.maxAxialForce();
            const double mMax = *std::max_element(m->begin(), m->end());
            std::uniform_real_distribution<double> N(1.2 * nMin, 1.2 * nMax),
                M(-1.3 * mMax, 1.3 * mMax);
            for (int j = 0; j < 200; ++j)
                expectMatchesReference(c, r, N(loads), M(loads),
                                       "random section " + std::to_string(k));
            for (int i = 0; i < kRows; ++i) { // on the stored points, beside the segments
                const std::string row = "row " + std::to_string(i);
                expectMatchesReference(c, r, (*n)[i], (*m)[i], row);
                if (i + 1 == kRows) continue;
                const double midN = ((*n)[i] + (*n)[i + 1]) / 2, midM = ((*m)[i] + (*m)[i + 1]) / 2;
                for (double scale : {0.7, 1.3})
                    expectMatchesReference(c, r, midN * scale, midM * scale, row);
            }
            expectMatchesReference(c, r, nMax * 1.5, 0, "N axis, compression");
            expectMatchesReference(c, r, nMin * 1.5, 0, "N axis, tension");
        }
    }
}

// Both searches find the same crossings and take the same formulas, so they give the
// same results to the last bit, on and beside the stored points and anywhere else, for
// curves with flat stretches, curves that turn back and the curves of random sections.
TEST(InteractionRegion, EverySearchGivesTheSameResultsBitForBit) {
    auto expectSameResults = [](const tab_dlu& m, const tab_dlu& n,
                                const std::vector<std::pair<double, double>>& loads) {
        const InteractionRegion indexed(m, n, RegionSearch::index);
        const InteractionRegion walked(m, n, RegionSearch::walk);
        for (const auto& [NEd, MEd] : loads) {
            EXPECT_EQ(indexed.etaRay(NEd, MEd), walked.etaRay(NEd, MEd)) << NEd << ' ' << MEd;
            EXPECT_EQ(indexed.momentCapacity(NEd), walked.momentCapacity(NEd)) << NEd;
        }
    };
    auto curveArrays = [](const Curve& c) {
        std::pair<tab_dlu, tab_dlu> mn{}; // padded with the last point, which changes nothing
        for (int i = 0; i < kRows; ++i) {
            const auto& [m, n] = c[std::min<std::size_t>(i, c.size() - 1)];
            mn.first[i] = m;
            mn.second[i] = n;
        }
        return mn;
    };
    const Curve plateaus = {{0, -300}, {80, -300}, {120, 0},  {120, 0},
                            {90, 250}, {90, 250},  {40, 400}, {0, 400}};
    const Curve zigzagN = {{50, -300}, {120, 200}, {90, 100}, {140, 350}, {30, 300}, {10, 500}};
    std::vector<std::pair<double, double>> grid;
    for (double N = -450; N <= 600; N += 12.5)
        for (double M = -200; M <= 200; M += 10)
            grid.emplace_back(N, M);
    for (const Curve* c : {&plateaus, &zigzagN}) {
        const auto [m, n] = curveArrays(*c);
        expectSameResults(m, n, grid);
    }

    RandomSection random;
    std::mt19937_64 loads(11);
    static SectionState s;
    for (int k = 0; k < 40; ++k) {
        random.run(s);
        for (const auto& [m, n] :
             {std::pair{&s.moment1, &s.sila1}, std::pair{&s.moment2, &s.sila2}}) {
            const auto [nMin, nMax] = std::minmax_element(n->begin(), n->end());
            const double mMax = *std::max_element(m->begin(), m->end());
            std::uniform_real_distribution<double> N(1.2 * *nMin, 1.2 * *nMax),
                M(-1.3 * mMax, 1.3 * mMax);
            std::vector<std::pair<double, double>> cases;
            for (int j = 0; j < 100; ++j)
                cases.emplace_back(N(loads), M(loads));
            for (int i = 0; i < kRows; ++i)
                cases.emplace_back((*n)[i], (*m)[i]);
            cases.emplace_back(*nMax * 1.5, 0.0);
            expectSameResults(*m, *n, cases);
        }
    }
}

// ---- the check of a section ----

SectionCheck handMade(double diameter) {
    return SectionCheck(regionOf(kRectangle), regionOf(kDiamond), diameter);
}

TEST(SectionCheck, MinimumEccentricity) {
    const SectionCheck small = handMade(0.5); // e0 = max(0,5/30; 0,020) = 0,020 m
    const SectionCheck large = handMade(0.9); // e0 = 0,030 m
    EXPECT_EQ(small.minimumEccentricity(), 0.02);
    EXPECT_DOUBLE_EQ(large.minimumEccentricity(), 0.03);
    EXPECT_EQ(small.momentUsed(1000, 5, {}), 20);
    EXPECT_EQ(small.momentUsed(1000, -25, {}), 25);
    EXPECT_EQ(small.momentUsed(1000, 5, {.minEccentricity = false}), 5);
    EXPECT_EQ(small.momentUsed(-1000, -5, {}), 5); // tension: no minimum
    EXPECT_DOUBLE_EQ(large.momentUsed(1000, 5, {}), 30);
    EXPECT_EQ(small.rate(100, 0).MEdUsed, 2);
    EXPECT_THROW(handMade(0.0), EngineError);
}

TEST(SectionCheck, RatingOfBothLayouts) {
    const SectionCheck check = handMade(0.3); // e0 = 0,020 m
    const CheckOptions plain{.minEccentricity = false};

    const LoadRating inside = check.rate(150, 25, plain);
    EXPECT_DOUBLE_EQ(inside.layout[0].etaRay, 0.375); // meets the top at (66,7; 400)
    EXPECT_DOUBLE_EQ(inside.layout[1].etaRay, 0.75);  // 25/100 + 150/300
    EXPECT_EQ(inside.layout[0].MRd, 100);
    EXPECT_EQ(inside.layout[1].MRd, 50);
    EXPECT_EQ(inside.layout[1].etaN, 0.5);
    EXPECT_EQ(inside.governingLayout, 2);
    EXPECT_DOUBLE_EQ(inside.eta, 0.75);
    EXPECT_TRUE(inside.pass);

    const LoadRating outside = check.rate(-30, -150, plain);
    EXPECT_DOUBLE_EQ(outside.layout[0].etaRay, 1.5);
    EXPECT_DOUBLE_EQ(outside.layout[1].etaRay, 1.8); // 150/100 + 30/100
    EXPECT_EQ(outside.governingLayout, 2);
    EXPECT_DOUBLE_EQ(outside.eta, 1.8);
    EXPECT_FALSE(outside.pass);

    const LoadRating tie = check.rate(0, 150, plain); // 1,5 for both: the first governs
    EXPECT_EQ(tie.governingLayout, 1);

    const LoadRating beyondSquash = check.rate(500, 0, plain);
    EXPECT_FALSE(beyondSquash.layout[0].MRd);
    EXPECT_FALSE(beyondSquash.layout[0].etaN);
    EXPECT_FALSE(beyondSquash.pass);

    const LoadRating atTip = check.rate(300, 0, plain); // on the diamond's vertex: eta 1
    EXPECT_EQ(atTip.layout[1].MRd, 0);
    EXPECT_FALSE(atTip.layout[1].etaN);
    EXPECT_TRUE(atTip.pass);
    EXPECT_FALSE(check.rate(300, 0).pass); // with e0 the moment 6 kNm leaves the diamond
}

TEST(SectionCheck, FromACalculatedSection) {
    SectionState s;
    test::runDefaults(s, "8");
    const SectionCheck check(s);
    const LoadRating r = check.rate(1000, 100);
    const Reference ref1(curveOf(s.moment1, s.sila1)), ref2(curveOf(s.moment2, s.sila2));
    EXPECT_EQ(r.MEdUsed, 100);
    EXPECT_TRUE(Near(r.layout[0].etaRay, ref1.etaRay(1000, 100)));
    EXPECT_TRUE(Near(r.layout[1].etaRay, ref2.etaRay(1000, 100)));
    EXPECT_TRUE(Near(*r.layout[0].etaN, 100 / *ref1.MRd(1000)));
    EXPECT_EQ(r.pass, r.eta <= 1);
}

TEST(SectionCheck, SectionWithoutBarsHasNoRatios) {
    SectionState s;
    s.Oblicz("0,5", "0,05", "1,4", "35", "435", "200", "0", "0", "0", "4");
    EXPECT_EQ(test::messageOf([&] { SectionCheck check(s); }),
              "Layout 1: The origin lies outside the interaction region: the ratios have no "
              "meaning");
    EXPECT_THROW(SectionCheck(SectionState{}), EngineError); // never calculated
}

TEST(SectionCheck, SummaryTakesTheFirstLargestEta) {
    std::vector<LoadRating> r(4);
    const double etas[] = {0.5, 1.2, 1.2, 0.1};
    for (int i = 0; i < 4; ++i) {
        r[i].eta = etas[i];
        r[i].pass = etas[i] <= 1;
    }
    const CheckSummary s = summarize(r);
    EXPECT_EQ(s.governingIndex, 1u);
    EXPECT_EQ(s.eta, 1.2);
    EXPECT_FALSE(s.allPass);
    EXPECT_TRUE(summarize({r[0], r[3]}).allPass);
    EXPECT_THROW(summarize({}), EngineError);
}

} // namespace
