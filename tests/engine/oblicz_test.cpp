// The calculation run: parsing into engine units and what a failure leaves behind.
#include <gtest/gtest.h>

#include <cstring>

#include "engine_error.h"
#include "engine_fixture.h"

using namespace varnela;

namespace {

struct Texts {
    const char* t[10] = {"0,5", "0,05", "1,4", "35", "435", "200", "2,02", "0", "0", "4"};
};

std::string runExpectingError(SectionState& s, const Texts& x) {
    try {
        s.Oblicz(x.t[0], x.t[1], x.t[2], x.t[3], x.t[4], x.t[5], x.t[6], x.t[7], x.t[8], x.t[9]);
    } catch (const EngineError& e) {
        return e.what();
    }
    return "(no error)";
}

// A state filled by a run with other inputs, so that "old" and "new" values differ.
SectionState previousRun() {
    SectionState s;
    s.Oblicz("0,6", "0,04", "1,5", "30", "420", "210", "3,14", "100", "50", "6");
    return s;
}

TEST(Oblicz, DefaultTextsInEngineUnits) {
    SectionState s;
    test::runDefaults(s);
    EXPECT_EQ(s.promien, 0.25);
    EXPECT_EQ(s.otulina, 0.05);
    EXPECT_EQ(s.gamma_C, 1.4);
    EXPECT_EQ(s.fck, 35000.0);
    EXPECT_EQ(s.fcd, 25000.0);
    EXPECT_EQ(s.fyd, 435000.0);
    EXPECT_EQ(s.es, 200000.0);
    EXPECT_EQ(s.a0, 0.000202);
    EXPECT_EQ(s.sila, 0.0);
    EXPECT_EQ(s.moment, 0.0);
    EXPECT_EQ(s.eps_yd, 2.175);
}

TEST(Oblicz, EquivalentDiameterTexts) {
    for (const char* d : {"  0,5  ", "5E-1", "0,50"}) {
        SectionState s;
        Texts x;
        x.t[0] = d;
        s.Oblicz(x.t[0], x.t[1], x.t[2], x.t[3], x.t[4], x.t[5], x.t[6], x.t[7], x.t[8], x.t[9]);
        EXPECT_EQ(s.promien, 0.25) << d;
    }
}

TEST(Oblicz, DecimalPointInTheDiameterChangesNothing) {
    SectionState s = previousRun();
    const SectionState before = s;
    Texts x;
    x.t[0] = "0.5";
    EXPECT_EQ(runExpectingError(s, x), "'0.5' is not a valid floating point value");
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
}

TEST(Oblicz, EmptyNedFailsAfterTheSectionTexts) {
    SectionState s = previousRun();
    const SectionState before = s;
    Texts x;
    x.t[7] = "";
    EXPECT_EQ(runExpectingError(s, x), "'' is not a valid floating point value");
    EXPECT_EQ(s.promien, 0.25);
    EXPECT_EQ(s.a0, 0.000202);
    EXPECT_EQ(s.fcd, 25000.0);
    EXPECT_EQ(s.sila, before.sila);
    EXPECT_EQ(s.moment, before.moment);
    EXPECT_EQ(s.eps_yd, before.eps_yd);
    EXPECT_EQ(s.ksi, before.ksi);
    EXPECT_EQ(s.x, before.x);
    EXPECT_EQ(s.sila1, before.sila1);
}

TEST(Oblicz, BadMedLeavesNedNew) {
    SectionState s = previousRun();
    Texts x;
    x.t[7] = "12";
    x.t[8] = "1,2,3";
    EXPECT_EQ(runExpectingError(s, x), "'1,2,3' is not a valid floating point value");
    EXPECT_EQ(s.sila, 12.0);
    EXPECT_EQ(s.moment, 50.0);
}

TEST(Oblicz, BarCountNotAnInteger) {
    SectionState s = previousRun();
    const SectionState before = s;
    Texts x;
    x.t[9] = "4,5";
    EXPECT_EQ(runExpectingError(s, x), "''4,5'' is not a valid integer value");
    EXPECT_EQ(s.moment, 0.0);
    EXPECT_EQ(s.eps_yd, before.eps_yd);
    EXPECT_EQ(s.kat, before.kat);
}

TEST(Oblicz, BarCountOutsideTheTablesIsRejectedBeforeAnyStage) {
    for (const char* n : {"0", "13", "-4", "100"}) {
        SectionState s = previousRun();
        const SectionState before = s;
        Texts x;
        x.t[9] = n;
        EXPECT_EQ(runExpectingError(s, x),
                  "Number of bars " + std::string(n) + " is outside the range 1 to 12");
        EXPECT_EQ(s.eps_yd, before.eps_yd);
        EXPECT_EQ(s.ksi, before.ksi);
        EXPECT_EQ(s.kat, before.kat);
    }
}

TEST(Oblicz, ZeroGammaC) {
    SectionState s = previousRun();
    const double oldFcd = s.fcd;
    Texts x;
    x.t[2] = "0";
    EXPECT_EQ(runExpectingError(s, x), "Floating point division by zero");
    EXPECT_EQ(s.fck, 35000.0);
    EXPECT_EQ(s.gamma_C, 0.0);
    EXPECT_EQ(s.fcd, oldFcd);

    SectionState fresh;
    x.t[3] = "0";
    EXPECT_EQ(runExpectingError(fresh, x), "Invalid floating point operation");
    EXPECT_EQ(fresh.fcd, 0.0);
}

TEST(Oblicz, ZeroModulus) {
    SectionState s = previousRun();
    const double oldEpsYd = s.eps_yd;
    Texts x;
    x.t[5] = "0";
    EXPECT_EQ(runExpectingError(s, x), "Floating point division by zero");
    EXPECT_EQ(s.es, 0.0);
    EXPECT_EQ(s.moment, 0.0);
    EXPECT_EQ(s.eps_yd, oldEpsYd);
    x.t[4] = "0";
    EXPECT_EQ(runExpectingError(s, x), "Invalid floating point operation");
}

TEST(Oblicz, ZeroDiameterStopsAtTheAngleStage) {
    SectionState s = previousRun();
    const SectionState before = s;
    Texts x;
    x.t[0] = "0";
    EXPECT_EQ(runExpectingError(s, x), "Invalid floating point operation");
    EXPECT_EQ(s.eps_yd, 2.175);
    for (int i = 0; i < 130; ++i) {
        EXPECT_EQ(s.x[i], 0.0);
        EXPECT_EQ(s.xc[i], 0.0);
        EXPECT_EQ(s.s[i], 0.0);
    }
    EXPECT_EQ(s.alfa, before.alfa);
    EXPECT_EQ(s.a, before.a);
    EXPECT_EQ(s.sila1, before.sila1);
}

TEST(Oblicz, NegativeDiameterStopsAtRow103OfTheChordStage) {
    SectionState s = previousRun();
    const SectionState before = s;
    Texts x;
    x.t[0] = "-0,5";
    EXPECT_EQ(runExpectingError(s, x), "Invalid floating point operation");
    EXPECT_EQ(s.promien, -0.25);
    for (int i = 0; i < 103; ++i) {
        EXPECT_EQ(s.xc[i], -0.5) << i;
        EXPECT_EQ(s.s[i], 0.0) << i;
    }
    for (int i = 103; i < 130; ++i)
        EXPECT_EQ(s.s[i], before.s[i]) << i;
    EXPECT_EQ(s.alfa, before.alfa);
}

TEST(Oblicz, ValuesBeyondTheDoubleRangeOverflowWhenStored) {
    SectionState s = previousRun();
    const double oldRadius = s.promien;
    Texts x;
    x.t[0] = "1E400";
    EXPECT_EQ(runExpectingError(s, x), "Floating point overflow");
    EXPECT_EQ(s.promien, oldRadius);
    // Beyond the extended range the text does not even parse.
    x.t[0] = "1E5000";
    EXPECT_EQ(runExpectingError(s, x), "'1E5000' is not a valid floating point value");
}

TEST(Oblicz, AFailedRunKeepsTheLastCurves) {
    SectionState s;
    test::runDefaults(s);
    const auto n1 = s.sila1;
    Texts x;
    x.t[0] = "0";
    runExpectingError(s, x);
    EXPECT_EQ(s.sila1, n1);
}

} // namespace

namespace {

// A library that left the FPU at double precision must not change the figures.
TEST(Oblicz, RunsAtExtendedPrecisionWhateverTheFpuWasLeftAt) {
    SectionState reference;
    test::runDefaults(reference);
    unsigned short saved;
    __asm__ volatile("fnstcw %0" : "=m"(saved));
    const unsigned short doublePrecisionUpward = (saved & ~0x0F00) | 0x0200 | 0x0800;
    __asm__ volatile("fldcw %0" : : "m"(doublePrecisionUpward));
    SectionState s;
    test::runDefaults(s);
    unsigned short after;
    __asm__ volatile("fnstcw %0" : "=m"(after));
    __asm__ volatile("fldcw %0" : : "m"(saved));
    EXPECT_EQ(after, doublePrecisionUpward); // the caller's setting is put back
    EXPECT_EQ(std::memcmp(&s, &reference, sizeof s), 0);
}

} // namespace
