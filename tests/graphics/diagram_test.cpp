// The drawn diagram: axes, grid lines, labels and curves read back as pixels.
#include <gtest/gtest.h>

#include <string>

#include "diagram.h"
#include "engine_error.h"
#include "graphics_test_support.h"
#include "picture.h"

namespace varnela {
namespace {

using test::colourAt;
using test::Curves;
using test::kBlack;
using test::kBlue;
using test::kRed;
using test::kWhite;
using test::showsLabel;

QImage drawn(const Curves& curves, int width, int height, const char* skokN = "1000",
             const char* skokM = "100") {
    QImage picture = makePicture(width, height);
    Rysowanie_Wykresu(picture, curves, skokN, skokM);
    return picture;
}

// 546 x 518, steps 1000 and 100: 7 rows of 74 pixels, 3 columns of 182.
class WorkedExample : public ::testing::Test {
  protected:
    QImage picture = drawn(test::workedExampleCurves(), 546, 518);
};

TEST_F(WorkedExample, GridLinesAndAxes) {
    for (int y : {0, 74, 148, 222, 296, 370, 444}) {
        EXPECT_EQ(colourAt(picture, 500, y), kBlack) << "grid row " << y;
        if (y != 444) {
            EXPECT_EQ(colourAt(picture, 500, y + 1), kWhite) << "below grid row " << y;
        }
    }
    for (int x : {182, 364}) {
        EXPECT_EQ(colourAt(picture, x, 100), kBlack) << "grid column " << x;
        EXPECT_EQ(colourAt(picture, x - 1, 100), kWhite);
        EXPECT_EQ(colourAt(picture, x + 1, 100), kWhite);
    }
    EXPECT_EQ(colourAt(picture, 0, 100), kBlack);
    EXPECT_EQ(colourAt(picture, 545, 100), kWhite); // the line at 546 is past the edge
    // The axes, pen 2, through y = 445 and x = 1: one pixel off their zero lines.
    EXPECT_EQ(colourAt(picture, 500, 445), kBlack);
    EXPECT_EQ(colourAt(picture, 500, 446), kWhite);
    EXPECT_EQ(colourAt(picture, 500, 443), kWhite);
    EXPECT_EQ(colourAt(picture, 1, 300), kBlack);
    EXPECT_EQ(colourAt(picture, 3, 300), kWhite);
}

TEST_F(WorkedExample, LabelsOnEveryLineButTheLast) {
    const char* nLabels[] = {"6000kN", "5000kN", "4000kN", "3000kN", "2000kN", "1000kN", "0kN"};
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(showsLabel(picture, QPoint(2, 74 * k + 2), nLabels[k]));
    EXPECT_TRUE(showsLabel(picture, QPoint(2, 504), "0kNm"));
    EXPECT_TRUE(showsLabel(picture, QPoint(184, 504), "100kNm"));
    EXPECT_TRUE(showsLabel(picture, QPoint(366, 504), "200kNm"));
}

TEST_F(WorkedExample, CurvesThroughTheirRoundedPoints) {
    EXPECT_EQ(colourAt(picture, 228, 259), kRed); // M 125, N 2500: 227.5 goes to 228
    // M 75 lies at 136.5, which goes to 136: the segment N 1500..2000 is column 136.
    EXPECT_EQ(colourAt(picture, 136, 333), kRed);
    EXPECT_EQ(colourAt(picture, 136, 315), kRed);
    EXPECT_EQ(colourAt(picture, 135, 315), kWhite);
    EXPECT_EQ(colourAt(picture, 137, 315), kWhite);
    // Curve 2 runs along N -400 (y 474) to M 260 (x 473) and up, over curve 1 where they meet.
    EXPECT_EQ(colourAt(picture, 300, 474), kBlue);
    EXPECT_EQ(colourAt(picture, 473, 300), kBlue);
    EXPECT_EQ(colourAt(picture, 0, 474), kBlue);
}

TEST_F(WorkedExample, CurvesJoinOnlyTheirOwnPoints0To128) {
    // Point 129 of each curve lies at (0, 52): joined, row 52 would carry a line from x 455.
    EXPECT_EQ(colourAt(picture, 200, 52), kWhite);
    // Curve 1 ends at (455, 52) and curve 2 starts at (0, 474): no line between them.
    for (int y = 379; y <= 384; ++y)
        EXPECT_EQ(colourAt(picture, 100, y), kWhite) << "y " << y;
}

TEST(Diagram, DefaultCurvesLandmarks) {
    const QImage picture = drawn(test::defaultLikeCurves(), 546, 518);
    EXPECT_EQ(colourAt(picture, 0, 460), kBlue); // point 0 of both curves, blue on top
    EXPECT_EQ(colourAt(picture, 484, 253), kRed);
    EXPECT_EQ(colourAt(picture, 494, 251), kBlue);
    EXPECT_EQ(colourAt(picture, 0, 26), kBlue); // points 128 and 129
    // 6 rows of 86: the grid ends at 516, two pixels above the bottom edge.
    EXPECT_EQ(colourAt(picture, 300, 516), kBlack);
    EXPECT_EQ(colourAt(picture, 300, 517), kWhite);
    EXPECT_EQ(colourAt(picture, 300, 431), kBlack); // N = 0 axis
    EXPECT_TRUE(showsLabel(picture, QPoint(2, 2), "5000kN"));
    EXPECT_TRUE(showsLabel(picture, QPoint(2, 432), "0kN"));
    EXPECT_TRUE(showsLabel(picture, QPoint(184, 502), "100kNm"));
}

TEST(Diagram, AllZeroTablesGiveOneCell) {
    const QImage picture = drawn(Curves{}, 546, 518);
    EXPECT_EQ(colourAt(picture, 300, 0), kBlack);
    EXPECT_EQ(colourAt(picture, 300, 1), kBlack); // N = 0 axis
    EXPECT_EQ(colourAt(picture, 1, 300), kBlack); // M = 0 axis
    EXPECT_EQ(colourAt(picture, 300, 300), kWhite);
    EXPECT_EQ(colourAt(picture, 545, 300), kWhite);
    EXPECT_EQ(colourAt(picture, 300, 517), kWhite);
    EXPECT_TRUE(showsLabel(picture, QPoint(2, 2), "0kN"));
    EXPECT_TRUE(showsLabel(picture, QPoint(2, 504), "0kNm"));
}

TEST(Diagram, CellsRoundedHalfToEven) {
    // 4 columns of 136 end at 544; 9 rows of 58 end past the bottom, M labels at 522 - 14.
    const QImage picture = drawn(test::spanning(-1000, 8000, 0, 400, 400), 546, 518);
    EXPECT_EQ(colourAt(picture, 544, 100), kBlack);
    EXPECT_EQ(colourAt(picture, 545, 100), kWhite);
    EXPECT_EQ(colourAt(picture, 300, 464), kBlack);
    EXPECT_TRUE(showsLabel(picture, QPoint(2, 508), "0kNm"));
    EXPECT_TRUE(showsLabel(picture, QPoint(410, 508), "300kNm"));
}

TEST(Diagram, BottomAndRightMostLinesCarryNoLabel) {
    // 20 rows and 20 columns of 50 (50.5 goes to 50) end at 1000, leaving room where a label
    // of the last lines would stand: "0kN" at (2, 1002) and "200kNm" at (1002, 986).
    const QImage picture = drawn(test::spanning(0, 20000, 0, 200, 200), 1010, 1010, "1000", "10");
    EXPECT_TRUE(showsLabel(picture, QPoint(2, 952), "1000kN"));
    EXPECT_TRUE(showsLabel(picture, QPoint(952, 986), "190kNm"));
    EXPECT_EQ(test::countColour(picture, QRect(2, 1002, 40, 8), qRgb(0, 0, 0)), 0);
    EXPECT_EQ(test::countColour(picture, QRect(1002, 986, 8, 13), qRgb(0, 0, 0)), 0);
}

TEST(Diagram, LabelBoxesHideTheLinesUnderThem) {
    // Cells of 10 pixels are lower than a label: each label's box covers the next grid line.
    const QImage picture = drawn(test::spanning(0, 10000, 0, 100, 100), 546, 100);
    EXPECT_EQ(colourAt(picture, 300, 30), kBlack);
    EXPECT_GT(test::countColour(picture, QRect(2, 30, 10, 1), qRgb(255, 255, 255)), 0);
}

TEST(Diagram, RangeFarFromZeroDrawsWithoutOverflow) {
    // One row 2e9 steps above zero: the N axis lies far below the picture.
    const QImage picture = drawn(test::spanning(2e9, 2e9, 0, 100, 100), 546, 518, "1", "100");
    EXPECT_TRUE(showsLabel(picture, QPoint(2, 2), "2000000000kN"));
    EXPECT_EQ(colourAt(picture, 300, 0), kBlack);
}

TEST(Diagram, ErrorLeavesThePictureWhite) {
    QImage picture = makePicture(546, 518);
    picture.fill(Qt::black);
    const Curves curves = test::workedExampleCurves();
    try {
        Rysowanie_Wykresu(picture, curves, "abc", "100");
        FAIL() << "no error raised";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), "'abc' is not a valid floating point value");
    }
    EXPECT_TRUE(test::allWhite(picture));
}

} // namespace
} // namespace varnela
