// The continuous model and the key points against an evaluation from first principles written
// apart from the engine: the concrete block by Gauss-Legendre quadrature over the circle, the
// bars one by one around the full circle, and searches of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine_error.h"
#include "engine_fixture.h"
#include "error_message.h"
#include "key_points.h"

using namespace varnela;

namespace {

constexpr long double kPiRef = 3.141592653589793238462643383279502884L;

// Gauss-Legendre nodes and weights on [-1, 1], by Newton's method on the Legendre recurrence.
struct GaussLegendre {
    static constexpr int kNodes = 24;
    long double node[kNodes], weight[kNodes];
    GaussLegendre() {
        for (int i = 0; i < kNodes; ++i) {
            long double z = std::cos(kPiRef * (i + 0.75L) / (kNodes + 0.5L)), dp = 0;
            for (int it = 0; it < 100; ++it) {
                long double p0 = 1, p1 = z;
                for (int k = 2; k <= kNodes; ++k) {
                    const long double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                dp = kNodes * (z * p1 - p0) / (z * z - 1);
                const long double step = p1 / dp;
                z -= step;
                if (std::fabs(step) < 1e-21L) break;
            }
            node[i] = z;
            weight[i] = 2 / ((1 - z * z) * dp * dp);
        }
    }
};

struct Section {
    long double R, a, fcd, fyd, es, a0;
    int n;
};

struct Point {
    long double M, N;
};

// N and M of the section with the neutral axis at depth x (m) below the compressed edge.
Point firstPrinciples(const Section& s, long double x, int layout) {
    static const GaussLegendre gl;
    const long double R = s.R;
    // Concrete: the part of the circle above depth xc. A strip at the edge angle phi from the
    // compressed end lies R·cos(phi) above the centre, is 2R·sin(phi) wide and R·sin(phi)·dphi
    // high.
    const long double xc = x > 2.5L * R ? 2 * R : 0.8L * x;
    const long double alpha = std::acos(std::clamp((R - xc) / R, -1.0L, 1.0L));
    long double area = 0, first = 0;
    for (int i = 0; i < GaussLegendre::kNodes; ++i) {
        const long double phi = alpha / 2 * (gl.node[i] + 1), w = alpha / 2 * gl.weight[i];
        const long double dA = 2 * R * R * std::sin(phi) * std::sin(phi);
        area += w * dA;
        first += w * dA * R * std::cos(phi);
    }
    Point p{0.9L * s.fcd * first, 0.9L * s.fcd * area};
    // Bars around the whole circle: layout 2 turned by half a spacing.
    for (int k = 0; k < s.n; ++k) {
        const long double theta = 2 * kPiRef * k / s.n + (layout == 2 ? kPiRef / s.n : 0);
        const long double y = -(R - s.a) * std::cos(theta); // above the centre
        const long double depth = R - y;
        const long double strain =
            x <= 2 * R ? 3.5L * (x - depth) / x : 1.75L * (x - depth) / (x - R);
        const long double stress = std::clamp(s.es * strain, -s.fyd, s.fyd);
        p.N += s.a0 * stress;
        p.M += s.a0 * stress * y;
    }
    return p;
}

Point limitState(const Section& s, long double uniformStrain, bool concrete) {
    const long double stress = std::clamp(s.es * uniformStrain, -s.fyd, s.fyd);
    return {0, (concrete ? 0.9L * s.fcd * kPiRef * s.R * s.R : 0) + s.n * s.a0 * stress};
}

long double pureBendingM(const Section& s, int layout) {
    long double lo = 0, hi = 2 * s.R;
    for (int it = 0; it < 200; ++it) {
        const long double mid = (lo + hi) / 2;
        (firstPrinciples(s, mid, layout).N < 0 ? lo : hi) = mid;
    }
    return firstPrinciples(s, (lo + hi) / 2, layout).M;
}

Point maxMomentPoint(const Section& s, int layout) {
    std::vector<long double> xs;
    for (int k = 1; k <= 3000; ++k)
        xs.push_back(3 * s.R * k / 3000);
    for (int k = 1; k <= 200; ++k)
        xs.push_back(3 * s.R * std::pow(1.03L, k));
    std::size_t best = 0;
    long double bestM = firstPrinciples(s, xs[0], layout).M;
    for (std::size_t k = 1; k < xs.size(); ++k) {
        const long double m = firstPrinciples(s, xs[k], layout).M;
        if (m > bestM) {
            best = k;
            bestM = m;
        }
    }
    long double lo = best > 0 ? xs[best - 1] : xs[0] / 2;
    long double hi = best + 1 < xs.size() ? xs[best + 1] : xs[best] * 2;
    for (int it = 0; it < 300; ++it) { // ternary search
        const long double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (firstPrinciples(s, a, layout).M < firstPrinciples(s, b, layout).M)
            lo = a;
        else
            hi = b;
    }
    return firstPrinciples(s, (lo + hi) / 2, layout);
}

testing::AssertionResult Near(double actual, long double expected, long double tol) {
    if (std::fabs(actual - expected) <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << actual << " differs from " << static_cast<double>(expected) << " by more than "
           << static_cast<double>(tol);
}

struct Sample {
    SectionState state;
    Section section;
    int bars;
};

// The default section and random ones in the ranges an engineer uses.
std::vector<Sample> samples() {
    std::vector<Sample> out;
    std::mt19937_64 gen(99);
    auto pick = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    auto decimal = [&](int lo, int hi) { // thousandths
        const int v = pick(lo, hi);
        std::string f = std::to_string(v % 1000);
        f.insert(0, 3 - f.size(), '0');
        return std::to_string(v / 1000) + "," + f;
    };
    for (int k = 0; k < 12; ++k) {
        Sample s;
        s.bars = k == 0 ? 4 : 4 + 2 * pick(0, 4);
        if (k == 0)
            test::runDefaults(s.state, "4");
        else
            s.state.Oblicz(decimal(200, 2500), decimal(20, 100), decimal(1000, 1600),
                           std::to_string(pick(12, 90)), std::to_string(pick(200, 600)),
                           std::to_string(pick(180, 220)), decimal(100, 12000), "0", "0",
                           std::to_string(s.bars));
        const SectionState& t = s.state;
        s.section = {t.promien, t.otulina, t.fcd, t.fyd, t.es, t.a0, s.bars};
        out.push_back(s);
    }
    return out;
}

TEST(SectionModel, ReproducesTheCalculatedRows) {
    for (const Sample& s : samples()) {
        const SectionModel model = SectionModel::fromState(s.state, s.bars);
        for (int layout = 1; layout <= 2; ++layout) {
            const tab_dlu& N = layout == 1 ? s.state.sila1 : s.state.sila2;
            const tab_dlu& M = layout == 1 ? s.state.moment1 : s.state.moment2;
            // The rows are summed in single precision: compare at that precision of the scale.
            const double nScale = std::max(std::fabs(N[0]), std::fabs(N[kRows - 1]));
            const double mScale = *std::max_element(M.begin(), M.end());
            for (int i = 0; i < kRows; ++i) {
                const PointNM p = model.evaluate(s.state.x[i], layout);
                EXPECT_NEAR(p.N, N[i], 1e-6 * nScale) << "row " << i << " layout " << layout;
                EXPECT_NEAR(p.M, M[i], 1e-6 * mScale) << "row " << i << " layout " << layout;
            }
        }
    }
}

TEST(KeyPoints, AgreeWithFirstPrinciples) {
    for (const Sample& s : samples()) {
        const KeyPoints k = computeKeyPoints(s.state, s.bars);
        const Section& sec = s.section;
        for (int layout = 1; layout <= 2; ++layout) {
            const LayoutKeyPoints& p = k.layout[layout - 1];
            const Point squash = limitState(sec, 1.75L, true);
            const long double nScale = std::fabs(squash.N);
            const long double tol = 1e-9L * nScale; // M and N of the points that lie near 0
            const std::string where = "layout " + std::to_string(layout) + ", R " +
                                      std::to_string(static_cast<double>(sec.R));

            // Both layouts of an even count are symmetric: M is exactly 0 at both ends.
            EXPECT_TRUE(Near(p.squash.N, squash.N, 1e-9L * nScale)) << where;
            EXPECT_EQ(p.squash.M, 0.0) << where;
            const Point tension = limitState(sec, -1e9L, false);
            EXPECT_TRUE(Near(p.tension.N, tension.N, 1e-9L * std::fabs(tension.N))) << where;
            EXPECT_EQ(p.tension.M, 0.0) << where;

            const long double mb = pureBendingM(sec, layout);
            EXPECT_EQ(p.pureBending.N, 0.0) << where;
            EXPECT_TRUE(Near(p.pureBending.M, mb, 1e-9L * mb)) << where;

            // Balanced: the deepest bar of the layout, at the bottom for layout 1 and half a
            // spacing up for layout 2.
            const long double dt =
                sec.R + (sec.R - sec.a) * (layout == 1 ? 1.0L : std::cos(kPiRef / sec.n));
            const long double xb = dt * 3.5L / (3.5L + sec.fyd / sec.es);
            const Point balanced = firstPrinciples(sec, xb, layout);
            EXPECT_TRUE(Near(p.balanced.M, balanced.M, 1e-9L * std::fabs(balanced.M))) << where;
            EXPECT_TRUE(Near(p.balanced.N, balanced.N, tol)) << where;

            // At the peak dM/dx = 0: M is sharp, but its N is fixed only to about the square
            // root of the precision.
            const Point peak = maxMomentPoint(sec, layout);
            EXPECT_TRUE(Near(p.maxMoment.M, peak.M, 1e-9L * peak.M)) << where;
            EXPECT_TRUE(Near(p.maxMoment.N, peak.N, 1e-6L * nScale)) << where;
            EXPECT_GE(p.maxMoment.M, p.balanced.M) << where;
            EXPECT_GE(p.maxMoment.M, p.pureBending.M) << where;
        }
    }
}

// The window's start section with 4 bars of 2,02 cm² (layout 1): worked by hand.
TEST(KeyPoints, DefaultSectionByHand) {
    SectionState s;
    test::runDefaults(s, "4");
    const LayoutKeyPoints p = computeKeyPoints(s, 4).layout[0];
    // 0,9 · 25000 · π · 0,25² + 4 · 2,02e-4 · 1,75 · 200000 (elastic: 1,75 ‰ < 2,175 ‰)
    EXPECT_TRUE(test::TenDigits(p.squash.N, 4417.864669 + 282.8));
    EXPECT_TRUE(test::TenDigits(p.tension.N, -4 * 2.02e-4 * 435000)); // -351,48 kN
    // Balanced: x_b = (0,5 - 0,05) · 3,5 / (3,5 + 2,175) = 0,2775330396 m.
    // Block xc = 0,8 · x_b = 0,2220264317 m, half chord s = sqrt(xc · (2R - xc)) =
    // 0,2484300293 m, segment R² · atan2(s, R - xc) - (R - xc) · s = 0,08421722787 m²:
    // Fc = 0,9 · 25000 · 0,08421722787 = 1894,887627 kN, Mc = 0,9 · 25000 · 2/3 · s³ =
    // 229,9871286 kNm. Bars: the top one (depth 0,05) at 2,87 ‰ yields, +87,87 kN at +0,2 m;
    // the bottom one reaches -2,175 ‰, -87,87 kN at -0,2 m; the two at the centre carry
    // 3,5 · (x_b - 0,25) / x_b = 25/72 ‰, 2 · 2,02e-4 · 200000 · 25/72 = 28,05555556 kN.
    EXPECT_TRUE(test::TenDigits(p.balanced.N, 1894.887627 + 28.05555556));     // 1922,943183 kN
    EXPECT_TRUE(test::TenDigits(p.balanced.M, 229.9871286 + 2 * 87.87 * 0.2)); // 265,1351286
}

TEST(KeyPoints, Errors) {
    SectionState noBars;
    noBars.Oblicz("0,5", "0,05", "1,4", "35", "435", "200", "0", "0", "0", "4");
    EXPECT_EQ(test::messageOf([&] { computeKeyPoints(noBars, 4); }),
              "N does not change sign between pure tension and full compression: the section "
              "has no pure-bending point");
    EXPECT_THROW(computeKeyPoints(SectionState{}, 4), EngineError); // never calculated
    SectionState s;
    test::runDefaults(s, "4");
    EXPECT_THROW(computeKeyPoints(s, 13), EngineError);
    const SectionModel model = SectionModel::fromState(s, 4);
    EXPECT_THROW(model.evaluate(0.0, 1), EngineError);
    EXPECT_THROW(model.evaluate(NAN, 1), EngineError);
    EXPECT_THROW(model.evaluate(0.1, 3), EngineError);
}

} // namespace
