// The search for the lightest bar arrangement: against a full search that rates every
// arrangement of the catalogue on every case, on random columns and load tables; the limits
// of EN 1992-1-1, 9.5.2 by hand; the order of the catalogue and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "design_search.h"
#include "engine_error.h"
#include "error_message.h"
#include "number_format.h"
#include "reinforcement_limits.h"
#include "section_state.h"

using namespace varnela;

namespace {

constexpr double kPiRef = 3.14159265358979323846;
// Bar areas are worked out in long double and rounded once to double, so that they can be compared
// with the engine's by EXPECT_EQ.
constexpr long double kPiL = 3.141592653589793238462643383279502884L;

// All that one call of searchDesign takes, so the full search and the engine's search work from
// the same input.
struct Column {
    SectionTexts texts = SectionTexts::start();
    DesignCatalogue catalogue;
    std::vector<LoadCase> loads;
    CheckOptions options;
};

// One arrangement rated on every case, by the engine's check directly.
struct FullRating {
    // An arrangement outside the limits is rated too. One that is neither inside nor above lies
    // below the minimum area, which is how the test tells the two kinds apart.
    double D, d; // m, mm
    int n;
    bool inside, above, pass;
    double eta;
    std::size_t governing;
};

// Every arrangement, every case; the order and the limits worked out here in their own way:
// n·d² is exact for whole millimetres, and As/Ac = n·d² / D² (pi cancels).
std::vector<FullRating> fullSearch(const Column& c) {
    // Starting at 0 means that loads which are all negative leave no force for the minimum area,
    // and 0,002·Ac governs.
    double NEdMax = 0;
    for (const LoadCase& l : c.loads)
        NEdMax = std::max(NEdMax, l.NEd);
    const double fyd = std::stod(c.texts[Input::fyd]); // MPa, whole numbers here
    std::vector<FullRating> all;
    // One state serves all arrangements and calls; Oblicz has to run on the new texts before a
    // check is built from it.
    static SectionState s;
    for (const std::string& Dtext : c.catalogue.diameters)
        for (const int n : c.catalogue.barCounts)
            for (const double d : c.catalogue.barDiameters) {
                SectionTexts t = c.texts;
                t[Input::diameter] = Dtext;
                t[Input::bars] = std::to_string(n);
                // The 400 is the 4 of π·d²/4 times 100 mm² per cm²: 20 mm gives 3,14159. The
                // shortest text that reads back the same keeps the section equal to the engine's,
                // as eta is compared exactly.
                t[Input::a0] = formatShortest(static_cast<double>(kPiL * d * d / 400.0L));
                s.Oblicz(t);
                const SectionCheck check(s);
                std::vector<LoadRating> ratings;
                bool pass = true;
                // Rating goes on after a case fails, because summarize needs all the ratings to
                // find the largest use and the case that governs.
                for (const LoadCase& l : c.loads) {
                    ratings.push_back(check.rate(l.NEd, l.MEd, c.options));
                    pass = pass && ratings.back().pass;
                }
                const CheckSummary summary = summarize(ratings);
                const double D = std::stod(std::string(Dtext).replace(Dtext.find(','), 1, "."));
                const double asMm2 = n * kPiRef * d * d / 4.0, acMm2 = kPiRef * D * D / 4.0 * 1e6;
                // kN times 1000 over MPa gives mm²: 0,10 · 2000 · 1000 / 435 = 459,8.
                const double asMin = std::max(0.10 * NEdMax * 1000.0 / fyd, 0.002 * acMm2);
                // The factor 1e6 takes D² from m² to mm². 4 bars of 40 mm on D = 0,4 m give 6400
                // on both sides, and the slack of 1e-9 keeps such an exact hit within the limits.
                const bool above = n * d * d > 0.04 * D * D * 1e6 * (1 + 1e-9);
                const bool inside = !above && asMm2 >= asMin * (1 - 1e-9);
                all.push_back({D, d, n, inside, above, pass, summary.eta, summary.governingIndex});
            }
    // The order decides the outcome: the first arrangement that is inside and passes is the
    // lightest. The same bars on two columns have equal n·d², and the smaller column then comes
    // first.
    std::stable_sort(all.begin(), all.end(), [](const FullRating& x, const FullRating& y) {
        const double ax = x.n * x.d * x.d, ay = y.n * y.d * y.d;
        if (ax != ay) return ax < ay;
        if (x.n != y.n) return x.n < y.n;
        return x.D < y.D;
    });
    return all;
}

// A random choice of at least one entry, left in shuffled order, so the search cannot lean on a
// sorted catalogue. The list passed in must not be empty.
template <typename T> std::vector<T> someOf(std::vector<T> all, std::mt19937_64& gen) {
    std::shuffle(all.begin(), all.end(), gen);
    all.resize(std::uniform_int_distribution<std::size_t>(1, all.size())(gen));
    return all;
}

Column randomColumn(std::mt19937_64& gen) {
    auto pick = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    auto real = [&gen](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(gen);
    };
    Column c;
    c.texts[Input::fck] = std::to_string(pick(12, 60));
    c.texts[Input::fyd] = std::to_string(pick(300, 500));
    c.texts[Input::gammaC] = pick(0, 1) ? "1,4" : "1,5";
    c.texts[Input::cover] = "0,0" + std::to_string(pick(30, 70)); // 0,030 .. 0,070 m
    // Now and then only thin bars on a wide column with light loads: arrangements that carry
    // the loads but lie below the minimum area.
    const bool thin = pick(0, 5) == 0;
    const int first = thin ? pick(80, 90) : pick(30, 80); // cm
    // One to three columns in steps of 5 cm, for example 0,3, 0,35 and 0,4 m.
    for (int k = 0, count = pick(1, 3); k < count; ++k)
        c.catalogue.diameters.push_back(formatShortest((first + 5 * k) / 100.0));
    c.catalogue.barCounts = someOf(std::vector<int>{4, 6, 8, 10, 12}, gen);
    c.catalogue.barDiameters = someOf(
        std::vector<double>(std::begin(kDesignBarDiameters), std::end(kDesignBarDiameters)), gen);
    // In one trial out of four a diameter from 6 to 50 mm joins the catalogue. It is added only
    // when it is not there yet: the engine takes repeated entries once, the full search does not,
    // and their counts would differ.
    if (const double d = pick(6, 50);
        pick(0, 3) == 0 &&
        std::find(c.catalogue.barDiameters.begin(), c.catalogue.barDiameters.end(), d) ==
            c.catalogue.barDiameters.end())
        c.catalogue.barDiameters.push_back(d);
    // Even the heaviest of these, 6 bars of 14 mm, has 924 mm², while 0,002·Ac of the narrowest
    // such column, D = 0,8 m, is 1005 mm². The whole catalogue is therefore below the minimum.
    if (thin) c.catalogue = {{4, 6}, {12, 14}, c.catalogue.diameters};
    c.options.minEccentricity = pick(0, 3) != 0;
    // Loads scaled to the column: the concrete alone carries about 0,9·fcd·Ac.
    const double D = first / 100.0;
    // In kN: fck 28 and D = 0,4 m give 0,9 · 28 / 1,4 · 1000 · 0,12566 = 2262. It sets a scale
    // only, so 1,4 serves also where gamma_C is 1,5.
    const double squash = 0.9 * std::stod(c.texts[Input::fck]) / 1.4 * 1000 * kPiRef * D * D / 4;
    // A level up to 2,0 makes some columns hopeless on purpose, so that the search also has to
    // report that nothing passes.
    const double level = thin ? real(0.02, 0.2) : real(0.2, 2.0);
    // Braces evaluate from left to right, so the axial force is drawn before the moment and a seed
    // gives the same loads each time. Some axial forces come out negative.
    for (int k = 0, count = pick(1, 6); k < count; ++k)
        c.loads.push_back({"LC" + std::to_string(k + 1), real(-0.15, 1.0) * level * squash,
                           real(-0.15, 0.15) * level * squash * D});
    return c;
}

TEST(DesignSearch, PicksWhatTheFullSearchPicks) {
    // The fixed seed lets a failing trial be repeated, and keeps the counts at the end from
    // changing between runs.
    std::mt19937_64 gen(20240611);
    int chosen = 0, none = 0, above = 0, below = 0, partial = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const Column c = randomColumn(gen);
        const std::vector<FullRating> full = fullSearch(c);
        const DesignResult r = searchDesign(c.texts, c.catalogue, c.loads, c.options);
        const std::string where = "trial " + std::to_string(trial);

        std::vector<const FullRating*> passing;
        const FullRating* best = nullptr;
        bool carriesAbove = false, carriesBelow = false;
        for (const FullRating& f : full) {
            // The list is cut at four, which is as many proposals as the search returns when no
            // number is asked for.
            if (f.inside && f.pass && passing.size() < 4) passing.push_back(&f);
            // The strict comparison keeps the earlier, lighter arrangement when two have the same
            // eta.
            if (f.inside && (!best || f.eta < best->eta)) best = &f;
            carriesAbove = carriesAbove || (!f.inside && f.above && f.pass);
            carriesBelow = carriesBelow || (!f.inside && !f.above && f.pass);
        }
        EXPECT_EQ(r.arrangements, full.size()) << where;
        EXPECT_EQ(r.withinLimits,
                  std::count_if(full.begin(), full.end(), [](auto& f) { return f.inside; }))
            << where;
        // Fatal on a mismatch, since the loop below indexes both lists by the same k.
        ASSERT_EQ(r.passing.size(), passing.size()) << where;
        for (std::size_t k = 0; k < passing.size(); ++k) {
            const Arrangement& a = r.passing[k].arrangement;
            // Exact equality is meant here and below: both sides read the same texts and run the
            // same check, so a difference in the last digit would mean another path through the
            // calculation.
            EXPECT_EQ(a.diameter, passing[k]->D) << where << " #" << k;
            EXPECT_EQ(a.bars, passing[k]->n) << where << " #" << k;
            EXPECT_EQ(a.barDiameter, passing[k]->d) << where << " #" << k;
            EXPECT_EQ(r.passing[k].eta, passing[k]->eta) << where << " #" << k;
            EXPECT_EQ(r.passing[k].governing, passing[k]->governing) << where << " #" << k;
        }
        partial += !passing.empty() && passing.size() < 4;
        if (!passing.empty()) {
            ++chosen;
            // The closest arrangement is given only when nothing passes, so the comparisons after
            // this block are for trials without a proposal.
            EXPECT_FALSE(r.best) << where;
            continue;
        }
        ++none;
        // Both are empty when no arrangement lies within the limits at all.
        ASSERT_EQ(r.best.has_value(), best != nullptr) << where;
        if (best) {
            EXPECT_EQ(r.best->arrangement.bars, best->n) << where;
            EXPECT_EQ(r.best->arrangement.barDiameter, best->d) << where;
            EXPECT_EQ(r.best->arrangement.diameter, best->D) << where;
            EXPECT_EQ(r.best->eta, best->eta) << where;
            EXPECT_EQ(r.best->governing, best->governing) << where;
        }
        // These say that the loads could be carried if the area limits were set aside, from above
        // or from below; both may hold in one trial.
        EXPECT_EQ(r.carriesAboveMaximum, carriesAbove) << where;
        EXPECT_EQ(r.carriesBelowMinimum, carriesBelow) << where;
        above += carriesAbove;
        below += carriesBelow;
    }
    std::printf("%d chosen (%d with fewer than three candidates), %d none (%d would pass above "
                "the maximum, %d below the minimum)\n",
                chosen, partial, none, above, below);
    // The random tables reach every outcome.
    EXPECT_GT(chosen, 20);
    EXPECT_GT(partial, 5);
    EXPECT_GT(none, 20);
    EXPECT_GT(above, 3);
    EXPECT_GT(below, 3);
}

TEST(DesignSearch, ReinforcementLimitsByHand) {
    struct Case {
        double D, NEdMax, fyd, minimum, maximum; // m, kN, MPa, cm², cm²
    } cases[] = {
        // 0,10 · 2000 kN / 435 MPa = 459,77 mm²; 0,002 · 1963,50 cm² = 3,93 cm²
        {0.5, 2000, 435, 4.597701149425287, 78.53981633974483},
        // 0,002·Ac governs
        {0.5, 500, 435, 3.926990816987241, 78.53981633974483},
        {0.4, 0, 500, 0.002 * 1256.6370614359173, 0.04 * 1256.6370614359173},
    };
    for (const Case& c : cases) {
        const ReinforcementLimits l = reinforcementLimits(c.D, c.NEdMax, c.fyd);
        // The tolerance is relative, as the areas run from about 2,5 to 78,5 cm².
        EXPECT_NEAR(l.minimum, c.minimum, 1e-12 * c.minimum) << c.D << " " << c.NEdMax;
        EXPECT_NEAR(l.maximum, c.maximum, 1e-12 * c.maximum) << c.D << " " << c.NEdMax;
    }
    // 4 bars of 40 mm are exactly 0,04·Ac of D = 0,4 m: within, whichever way it rounds.
    const ReinforcementLimits l = reinforcementLimits(0.4, 0, 435);
    EXPECT_TRUE(withinLimits(4 * kPiRef * 40 * 40 / 400, l));
    // The slack of withinLimits lies between these two: a relative excess of 1e-12 is rounding and
    // is let through, 1e-6 is a real one and is not.
    EXPECT_TRUE(withinLimits(l.maximum * (1 + 1e-12), l));
    EXPECT_FALSE(withinLimits(l.maximum * (1 + 1e-6), l));
    EXPECT_FALSE(withinLimits(l.minimum * (1 - 1e-6), l));
    // NaN is in the list because a test for fyd <= 0 alone would let it through.
    for (const double fyd : {0.0, -435.0, std::nan("")})
        EXPECT_THROW(reinforcementLimits(0.5, 1000, fyd), EngineError) << fyd;
}

TEST(DesignSearch, ArrangementsInOrderOfAreaThenBarsThenColumn) {
    const std::vector<Arrangement> all =
        designArrangements({{8, 4, 8}, {20, 40, 20}, {"0,6", "0,4", "0,40"}});
    struct Expected {
        int n;
        double d, D;
    };
    // 4·20² = 1600 < 8·20² = 3200 < 4·40² = 6400 < 8·40²; repeated entries once.
    const Expected expected[] = {{4, 20, 0.4}, {4, 20, 0.6}, {8, 20, 0.4}, {8, 20, 0.6},
                                 {4, 40, 0.4}, {4, 40, 0.6}, {8, 40, 0.4}, {8, 40, 0.6}};
    ASSERT_EQ(all.size(), std::size(expected));
    // Entries 0,4 and 0,40 are one column: repeats are recognised by value, not by text.
    for (std::size_t k = 0; k < all.size(); ++k) {
        EXPECT_EQ(all[k].bars, expected[k].n) << k;
        EXPECT_EQ(all[k].barDiameter, expected[k].d) << k;
        EXPECT_EQ(all[k].diameter, expected[k].D) << k;
        EXPECT_EQ(all[k].a0, static_cast<double>(kPiL * expected[k].d * expected[k].d / 400.0L))
            << k;
        EXPECT_EQ(all[k].as, all[k].bars * all[k].a0) << k;
    }
    EXPECT_EQ(arrangementText(all[2]), "8 x 20 mm on D = 0,4 m");

    // In turn: each of the three lists empty, a count of 5 bars, a bar of 0 mm, a bar that is not
    // a number, a diameter that does not read and a negative one.
    const DesignCatalogue bad[] = {
        {{}, {20}, {"0,5"}},  {{4}, {}, {"0,5"}},    {{4}, {20}, {}},
        {{5}, {20}, {"0,5"}}, {{4}, {0}, {"0,5"}},   {{4}, {std::nan("")}, {"0,5"}},
        {{4}, {20}, {"x"}},   {{4}, {20}, {"-0,5"}},
    };
    for (const DesignCatalogue& c : bad)
        EXPECT_THROW(designArrangements(c), EngineError);
}

TEST(DesignSearch, ErrorsNameWhatStoppedTheSearch) {
    const DesignCatalogue catalogue{{4}, {20}, {"0,5"}};
    const std::vector<LoadCase> loads{{"A", 1000, 100}};
    auto message = [&](const SectionTexts& t, const std::vector<LoadCase>& l) {
        // The catalogue is a valid one with a single arrangement, so what is thrown comes from the
        // texts or the loads.
        return test::messageOf([&] { searchDesign(t, catalogue, l, {}); });
    };
    SectionTexts t = SectionTexts::start();
    EXPECT_EQ(message(t, {}), "No load cases");
    t[Input::fyd] = "0";
    // rfind from position 0 tests the start of the message only, leaving the rest of its wording
    // free.
    EXPECT_EQ(message(t, loads).rfind("fyd must be a positive number", 0), 0u);
    // Back to the start first, or the zero fyd would be reported again and hide the next fault.
    t = SectionTexts::start();
    t[Input::gammaC] = "0";
    // fyd is refused by name, but a zero gamma_C surfaces while a section is being calculated. The
    // message then begins with the arrangement in hand.
    EXPECT_EQ(message(t, loads), "4 x 20 mm on D = 0,5 m: Floating point division by zero");
}

} // namespace
