// The design-point marker: where the disc lands, its edges, and the order of its errors.
#include <gtest/gtest.h>

#include <string>

#include "engine_error.h"
#include "graphics_test_support.h"
#include "marker.h"
#include "picture.h"

namespace varnela {
namespace {

using test::colourAt;
using test::Curves;
using test::kBlack;
using test::kGreen;
using test::kWhite;

// No diagram is drawn first, so a pixel that is not white comes from the marker. The steps are
// those of the diagram tests, which makes the expected positions comparable.
QImage markedOnWhite(const Curves& curves, const char* med, const char* ned) {
    QImage picture = makePicture(546, 518);
    Rysowanie_Kropki(picture, curves, "1000", "100", med, ned);
    return picture;
}

// A green disc centred on (x, y) whose black outline reaches x +- 4 and y +- 4.
void expectDisc(const QImage& picture, int x, int y) {
    // Four pixels right of the centre is the outline and three is still fill. The left side is not
    // checked here because the disc may be centred on the left edge, where those pixels do not
    // exist.
    EXPECT_EQ(colourAt(picture, x, y), kGreen);
    EXPECT_EQ(colourAt(picture, x + 3, y), kGreen);
    EXPECT_EQ(colourAt(picture, x + 4, y), kBlack);
    EXPECT_EQ(colourAt(picture, x, y - 4), kBlack);
    EXPECT_EQ(colourAt(picture, x, y + 4), kBlack);
    EXPECT_EQ(colourAt(picture, x + 5, y), kWhite);
    EXPECT_EQ(colourAt(picture, x, y - 5), kWhite);
    EXPECT_EQ(colourAt(picture, x, y + 5), kWhite);
}

// MEd 75 lies at 0.75 * 182 = 136.5 and NEd 1500 at (6 - 1.5) * 74 = 333.
TEST(Marker, WorkedExampleBox132_329To140_337) {
    const QImage picture = markedOnWhite(test::workedExampleCurves(), "75", "1500");
    expectDisc(picture, 136, 333); // 136.5 goes to 136
    // The left edge lies inside the picture in this case, so it is checked here.
    EXPECT_EQ(colourAt(picture, 132, 333), kBlack);
    EXPECT_EQ(colourAt(picture, 131, 333), kWhite);
}

TEST(Marker, DefaultLoadHalfOutsideTheLeftEdge) {
    const QImage picture = markedOnWhite(test::defaultLikeCurves(), "0", "0");
    // NEd 0 lies five rows of 86 pixels below the top.
    expectDisc(picture, 0, 430);
}

TEST(Marker, OneCellGridOfZeroTables) {
    // MEd 50 kNm and NEd -500 kN: half a step each way on the one 546 x 518 cell.
    const QImage picture = markedOnWhite(Curves{}, "50", "-500");
    // 0.5 * 546 = 273, and the negative force goes down from the top line by 0.5 * 518 = 259.
    expectDisc(picture, 273, 259);
}

// These loads are beyond the range of double, yet they are valid numbers and must not raise an
// error.
TEST(Marker, LoadsFarOutsideDrawNothingAndRaiseNothing) {
    const QImage picture = markedOnWhite(test::workedExampleCurves(), "1E4000", "-1E4000");
    EXPECT_TRUE(test::allWhite(picture));
}

// The M step is not part of a case; the test passes 100 for it.
struct LoadErrorCase {
    const char* name;
    const char* skokN;
    const char* med;
    const char* ned;
    std::string message;
};

void PrintTo(const LoadErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadErrors : public ::testing::TestWithParam<LoadErrorCase> {};

// The message shows which input was examined first, and the picture shows that nothing was drawn
// before the error.
TEST_P(LoadErrors, RaiseBeforeAnythingIsDrawn) {
    const LoadErrorCase& c = GetParam();
    const Curves curves = test::workedExampleCurves();
    QImage picture = makePicture(546, 518);
    try {
        Rysowanie_Kropki(picture, curves, c.skokN, "100", c.med, c.ned);
        FAIL() << "no error raised";
    } catch (const EngineError& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_TRUE(test::allWhite(picture));
}

// Several cases hold more than one bad text, so the message tells the order. The zero step is
// reported before the load x, which means the scale is computed before either load is read.
INSTANTIATE_TEST_SUITE_P(Cases, LoadErrors,
                         ::testing::Values(LoadErrorCase{"MEdReadBeforeNEd", "1000", "x", "y",
                                                         "'x' is not a valid floating point value"},
                                           LoadErrorCase{"NEdNotANumber", "1000", "75", "y",
                                                         "'y' is not a valid floating point value"},
                                           LoadErrorCase{
                                               "StepBeforeLoads", "abc", "x", "y",
                                               "'abc' is not a valid floating point value"},
                                           LoadErrorCase{"ZeroStepBeforeLoads", "0", "x", "y",
                                                         "Floating point division by zero"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnela
