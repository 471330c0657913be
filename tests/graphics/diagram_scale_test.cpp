// The diagram's scale: grid range, counts and cell sizes, the pixel mapping, label texts and
// the errors of the grid steps.
#include <gtest/gtest.h>

#include <string>

#include "diagram_scale.h"
#include "engine_error.h"
#include "graphics_test_support.h"
#include "pixel_round.h"

namespace varnela {
namespace {

using test::Curves;

// The expected extremes are whole numbers of steps, not kN or kNm: with a step of 1000, N
// -400..5300 is held as -1 and 6.
struct ScaleCase {
    const char* name;
    Curves curves;
    int width, height;
    // Expected: max_N, min_N, max_M, min_M, rows, columns, cell height, cell width.
    int max_N, min_N, max_M, min_M, rows, columns, cellHeight, cellWidth;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ScaleCase;
// without it a failure would print the struct as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaleTable : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTable, GridRangeCountsAndCells) {
    const ScaleCase& c = GetParam();
    const DiagramScale s = computeDiagramScale(c.curves, "1000", "100", c.width, c.height);
    // The steps are stored in single precision; 1000 and 100 are exact there, so plain equality
    // holds.
    EXPECT_EQ(s.skok_N, 1000.0f);
    EXPECT_EQ(s.skok_M, 100.0f);
    EXPECT_EQ(s.max_N, c.max_N);
    EXPECT_EQ(s.min_N, c.min_N);
    EXPECT_EQ(s.max_M, c.max_M);
    EXPECT_EQ(s.min_M, c.min_M);
    EXPECT_EQ(s.liczba_wierszy, c.rows);
    EXPECT_EQ(s.liczba_kolumn, c.columns);
    EXPECT_EQ(s.wys_kratki, c.cellHeight);
    EXPECT_EQ(s.szer_kratki, c.cellWidth);
}

// A maximum that falls exactly on a step adds no further row: 0..1000 is one row and 0..2000 two.
// The zero range still counts as one row and one column, so the cell size has a divisor. A row
// count equal to the height in pixels is the last one accepted; the error cases below start beyond
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleTable,
    ::testing::Values(
        ScaleCase{"WorkedExample", test::workedExampleCurves(), 546, 518, 6, -1, 3, 0, 7, 3, 74,
                  182},
        ScaleCase{"DefaultInputs", test::defaultLikeCurves(), 546, 518, 5, -1, 3, 0, 6, 3, 86,
                  182},
        // Before the first calculation: one cell is the whole picture.
        ScaleCase{"AllZero", Curves{}, 546, 518, 0, 0, 0, 0, 1, 1, 518, 546},
        // 136.5 goes to 136; 518 / 9 = 57.6 goes to 58.
        ScaleCase{"HalfToEven", test::spanning(-1000, 8000, 0, 400, 400), 546, 518, 8, -1, 4,
                  0, 9, 4, 58, 136},
        ScaleCase{"SpanOfOneStep", test::spanning(0, 1000, 0, 100, 100), 546, 518, 1, 0, 1, 0,
                  1, 1, 518, 546},
        ScaleCase{"SpanOfTwoSteps", test::spanning(0, 2000, 0, 200, 200), 546, 518, 2, 0, 2, 0,
                  2, 2, 259, 273},
        // Point 129 alone holds the extremes: it counts for the range.
        ScaleCase{"RangeFromLastPoint",
                  [] {
                      // The rest of the tables stay zero, and each extreme sits in a different
                      // curve, so the range has to cover both. 2500 goes up to 3 steps, and -150
                      // goes down to -2 while the largest M stays 0.
                      Curves c{};
                      c.sila2[129] = 2500;
                      c.moment1[129] = -150;
                      return c;
                  }(),
                  546, 518, 3, 0, 0, -2, 3, 2, 173, 273},
        // As many rows as pixels still fits: cells of one pixel.
        ScaleCase{"RowsEqualToPixels", test::spanning(0, 518000, 0, 100, 100), 546, 518, 518, 0,
                  1, 0, 518, 1, 1, 546}),
    [](const auto& info) { return std::string(info.param.name); });

// x is (M / step - min_M) * cell width and y is (max_N - N / step) * cell height, so N 2500 lies
// at (6 - 2.5) * 74 = 259.
TEST(DiagramScale, MappingRoundsHalfToEvenAndPutsWholeStepsOnGridLines) {
    const test::Curves curves = test::workedExampleCurves();
    const DiagramScale s = computeDiagramScale(curves, "1000", "100", 546, 518);
    // This and M 75 below are a pair: 227.5 goes up and 136.5 goes down, which neither rounding
    // halves up nor cutting them off would give.
    EXPECT_EQ(mapM(s, 125), 228); // 227.5
    EXPECT_EQ(mapN(s, 2500), 259);
    EXPECT_EQ(mapM(s, 75), 136); // 136.5
    EXPECT_EQ(mapN(s, 1500), 333);
    EXPECT_EQ(mapM(s, 200), 364);
    EXPECT_EQ(mapN(s, -1000), 518);
    EXPECT_EQ(mapN(s, 0), 444);
}

TEST(DiagramScale, MappingOfDefaultCurveLandmarks) {
    const test::Curves c = test::defaultLikeCurves();
    const DiagramScale s = computeDiagramScale(c, "1000", "100", 546, 518);
    // N -351.47 lies at (5 + 0.35147) * 86 = 460.2, and point 58 of curve 1 at 2.6573 * 182 =
    // 483.6, so the pixels follow from rounding to the nearest.
    EXPECT_EQ(QPoint(mapM(s, c.moment1[0]), mapN(s, c.sila1[0])), QPoint(0, 460));
    EXPECT_EQ(QPoint(mapM(s, c.moment1[58]), mapN(s, c.sila1[58])), QPoint(484, 253));
    EXPECT_EQ(QPoint(mapM(s, c.moment2[58]), mapN(s, c.sila2[58])), QPoint(494, 251));
    EXPECT_EQ(QPoint(mapM(s, c.moment2[129]), mapN(s, c.sila2[129])), QPoint(0, 26));
}

// The bound keeps a far value within what a pixel coordinate can hold. The signs differ between
// the axes because y grows downwards: a huge positive N ends at the negative limit.
TEST(DiagramScale, MappingHoldsFarValuesAtThePixelBound) {
    const DiagramScale s = computeDiagramScale(Curves{}, "1000", "100", 546, 518);
    EXPECT_EQ(mapM(s, 1e4000L), kPixelLimit);
    EXPECT_EQ(mapM(s, -1e4000L), -kPixelLimit);
    EXPECT_EQ(mapN(s, 1e4000L), -kPixelLimit);
    EXPECT_EQ(mapN(s, -1e300L), kPixelLimit);
}

// Labels are a whole number of steps, written with a decimal comma. 0,1 has no exact binary form,
// so its single-precision error shows in the text, while 0,25 is exact and stays short.
TEST(DiagramScale, LabelTextsCarryTheSinglePrecisionStep) {
    const Curves curves = test::spanning(-1000, 1000, 0, 1, 1);
    const DiagramScale tenth = computeDiagramScale(curves, "1000", "0,1", 546, 518);
    EXPECT_EQ(mLabelText(tenth, 0), "0kNm");
    EXPECT_EQ(mLabelText(tenth, 1), "0,100000001490116kNm");
    EXPECT_EQ(mLabelText(tenth, 2), "0,200000002980232kNm");
    // The product is formed in more than single precision: three times the stored step rounded
    // back to single would read 0,300000011920929.
    EXPECT_EQ(mLabelText(tenth, 3), "0,300000004470348kNm");

    const DiagramScale quarter = computeDiagramScale(curves, "1000", "0,25", 546, 518);
    EXPECT_EQ(mLabelText(quarter, 0), "0kNm");
    EXPECT_EQ(mLabelText(quarter, 1), "0,25kNm");
    EXPECT_EQ(mLabelText(quarter, 2), "0,5kNm");
    EXPECT_EQ(mLabelText(quarter, 3), "0,75kNm");

    // N labels count down from the top line, so index 0 is max_N and index 2 is two steps lower.
    EXPECT_EQ(nLabelText(quarter, 0), "1000kN");
    EXPECT_EQ(nLabelText(quarter, 1), "0kN");
    EXPECT_EQ(nLabelText(quarter, 2), "-1000kN");
}

struct StepErrorCase {
    const char* name;
    Curves curves;
    const char* skokN;
    const char* skokM;
    std::string message;
};

void PrintTo(const StepErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class StepErrors : public ::testing::TestWithParam<StepErrorCase> {};

// An exception of another type is not caught here and fails the test through gtest.
TEST_P(StepErrors, RaiseTheMessage) {
    const StepErrorCase& c = GetParam();
    try {
        computeDiagramScale(c.curves, c.skokN, c.skokM, 546, 518);
        FAIL() << "no error raised";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

Curves maxSila1ZeroMinNegative() {
    Curves c{};
    c.sila1[3] = -5; // max of sila1 is 0: its division comes first and is 0/0
    c.sila2[3] = 7;
    return c;
}

// The cases also fix the order of the checks: both step texts are read before anything is divided,
// so a bad M text wins over a zero N step. 1E-30 fits in single precision, but 5300 / 1E-30 does
// not fit in 32 bits. In RangeOfAllInt32 each end fits in 32 bits and only their difference,
// 4200000000, does not, so the count needs a wider type.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepErrors,
    ::testing::Values(
        StepErrorCase{"NotANumber", test::workedExampleCurves(), "abc", "100",
                      "'abc' is not a valid floating point value"},
        StepErrorCase{"NStepReadFirst", test::workedExampleCurves(), "abc", "xyz",
                      "'abc' is not a valid floating point value"},
        StepErrorCase{"MStepNotANumber", test::workedExampleCurves(), "0", "xyz",
                      "'xyz' is not a valid floating point value"},
        StepErrorCase{"ZeroStepZeroTables", Curves{}, "0", "100",
                      "Invalid floating point operation"},
        StepErrorCase{"ZeroStep", test::workedExampleCurves(), "0", "100",
                      "Floating point division by zero"},
        StepErrorCase{"ZeroMStep", test::workedExampleCurves(), "1000", "0",
                      "Floating point division by zero"},
        StepErrorCase{"LargestSila1DividedFirst", maxSila1ZeroMinNegative(), "0", "100",
                      "Invalid floating point operation"},
        StepErrorCase{"BeyondSingle", test::workedExampleCurves(), "1E39", "100",
                      "Floating point overflow"},
        StepErrorCase{"RangeBeyond32Bits", test::workedExampleCurves(), "1E-30", "100",
                      "Invalid floating point operation"},
        StepErrorCase{"MoreRowsThanPixels", test::spanning(0, 1000, 0, 100, 100), "1", "100",
                      "Grid step N too small: 1000 grid rows do not fit in 518 pixels"},
        StepErrorCase{"MoreColumnsThanPixels", test::spanning(0, 1000, 0, 1000, 1000), "1000", "1",
                      "Grid step M too small: 1000 grid columns do not fit in 546 pixels"},
        StepErrorCase{"RangeOfAllInt32", test::spanning(-2.1e9, 2.1e9, 0, 100, 100), "1", "100",
                      "Grid step N too small: 4200000000 grid rows do not fit in 518 pixels"}),
    [](const auto& info) { return std::string(info.param.name); });

// The step gives about 50 million rows, which still fits in 32 bits, so the comparison with the
// picture height is what stops it.
TEST(DiagramScale, TinyStepOnDefaultCurvesIsRefusedAtOnce) {
    const Curves c = test::defaultLikeCurves();
    try {
        computeDiagramScale(c, "0,0001", "100", 546, 518);
        FAIL() << "no error raised";
    } catch (const EngineError& e) {
        const std::string message = e.what();
        // Only the two ends of the message are compared, because the exact count depends on the
        // single-precision value of 0,0001.
        EXPECT_TRUE(message.starts_with("Grid step N too small: ")) << message;
        EXPECT_TRUE(message.ends_with(" grid rows do not fit in 518 pixels")) << message;
    }
}

// Reading the diagram under the pointer undoes the mapping: a grid line reads its value.
TEST(DiagramScale, PixelsReadBackTheirMomentAndForce) {
    const Curves c = test::defaultLikeCurves();
    const DiagramScale s = computeDiagramScale(c, "1000", "100", 546, 518);
    // The unrounded positions are used: M 137.5 lies at 250.25, and rounding it to a pixel first
    // would miss the tolerance by far.
    for (long double M : {0.0L, 100.0L, 137.5L, 250.0L})
        EXPECT_NEAR(static_cast<double>(momentAtPixel(s, mapMExact(s, M))), static_cast<double>(M),
                    1e-9);
    for (long double N : {-400.0L, 0.0L, 1234.5L, 5000.0L})
        EXPECT_NEAR(static_cast<double>(forceAtPixel(s, mapNExact(s, N))), static_cast<double>(N),
                    1e-9);
    // Pixel 0 is the top grid line, 5 * 1000 = 5000 kN, and one cell width to the right is the
    // line of 100 kNm.
    EXPECT_EQ(forceAtPixel(s, 0), static_cast<long double>(s.max_N) * s.skok_N);
    EXPECT_EQ(momentAtPixel(s, s.szer_kratki), (s.min_M + 1) * static_cast<long double>(s.skok_M));
}

} // namespace
} // namespace varnela
