// The design check's markers: where the discs and crosses land (the design point's mapping),
// their colours and order, and a bad step raised before anything is drawn.
#include <gtest/gtest.h>

#include <QPainter>

#include "check_markers.h"
#include "engine_error.h"
#include "graphics_test_support.h"
#include "marker.h"
#include "picture.h"

namespace varnela {
namespace {

using test::colourAt;
using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

QImage marked(const std::vector<CaseMarker>& cases, const KeyPoints* keys = nullptr,
              const char* stepN = "1000") {
    const test::Curves curves = test::workedExampleCurves();
    QImage picture = makePicture(546, 518);
    drawCheckMarkers(picture, curves, stepN, "100", cases, keys);
    return picture;
}

TEST(CheckMarkers, CasesLandWhereTheDesignPointDoes) {
    // The design point at (M 75, N 1500) is centred on (136, 333) in the worked example.
    const test::Curves curves = test::workedExampleCurves();
    QImage point = makePicture(546, 518);
    Rysowanie_Kropki(point, curves, "1000", "100", "75", "1500");
    ASSERT_EQ(colourAt(point, 136, 333), kGreen);

    const QImage picture = marked({{1500, 75, true, 1}, {2500, 125, false, 12}});
    // A disc of radius 3 in its verdict's colour with a black outline.
    EXPECT_EQ(colourAt(picture, 136, 333), kGreen);
    EXPECT_EQ(colourAt(picture, 138, 333), kGreen);
    EXPECT_EQ(colourAt(picture, 139, 333), kBlack);
    EXPECT_EQ(colourAt(picture, 136, 330), kBlack);
    EXPECT_EQ(colourAt(picture, 136, 336), kBlack);
    EXPECT_EQ(colourAt(picture, 133, 333), kBlack);
    EXPECT_EQ(colourAt(picture, 132, 333), kWhite);
    EXPECT_EQ(colourAt(picture, 136, 337), kWhite);
    // (125, 2500) is (228, 259), as the curve's own point there; the failing case is red.
    EXPECT_EQ(colourAt(picture, 228, 259), kRed);
    // The numbers stand to the right of their discs.
    EXPECT_GT(test::countColour(picture, QRect(141, 320, 12, 16), qRgb(0, 0, 0)), 0);
    EXPECT_GT(test::countColour(picture, QRect(233, 246, 18, 16), qRgb(0, 0, 0)), 5);
    EXPECT_EQ(test::countColour(picture, QRect(110, 320, 20, 16), qRgb(0, 0, 0)), 0);
}

TEST(CheckMarkers, ALaterCaseLiesOverAnEarlierOne) {
    EXPECT_EQ(colourAt(marked({{1500, 75, true, 1}, {1500, 75, false, 2}}), 136, 333), kRed);
    EXPECT_EQ(colourAt(marked({{1500, 75, false, 1}, {1500, 75, true, 2}}), 136, 333), kGreen);
}

TEST(CheckMarkers, KeyPointsAreCrossesInTheirLayoutsColour) {
    KeyPoints keys;
    for (int layout = 0; layout < 2; ++layout) {
        keys.layout[layout].squash = {0, 5000};
        keys.layout[layout].tension = {0, -400};
    }
    keys.layout[0].maxMoment = {75, 1500};  // (136, 333)
    keys.layout[1].maxMoment = {125, 2500}; // (228, 259)
    keys.layout[0].balanced = keys.layout[1].balanced = {100, 1000};
    keys.layout[0].pureBending = keys.layout[1].pureBending = {50, 0};
    const QImage picture = marked({}, &keys);
    EXPECT_EQ(colourAt(picture, 136, 333), kRed);
    EXPECT_EQ(colourAt(picture, 140, 337), kRed); // the arms reach 4 pixels diagonally
    EXPECT_EQ(colourAt(picture, 132, 329), kRed);
    EXPECT_EQ(colourAt(picture, 136, 329), kWhite);
    EXPECT_EQ(colourAt(picture, 228, 259), kBlue);
    // Where both layouts share a point, layout 2 is drawn last.
    const DiagramScale scale =
        computeDiagramScale(test::workedExampleCurves(), "1000", "100", 546, 518);
    EXPECT_EQ(colourAt(picture, mapM(scale, 100), mapN(scale, 1000)), kBlue);
    // Labels in the layout's colour: "B1" above-right of its cross, "B2" below-right.
    EXPECT_GT(test::countColour(picture, QRect(142, 316, 16, 13), qRgb(255, 0, 0)), 3);
    EXPECT_GT(test::countColour(picture, QRect(234, 264, 16, 13), qRgb(0, 0, 255)), 3);
}

TEST(CheckMarkers, ABadStepRaisesBeforeDrawing) {
    const test::Curves curves = test::workedExampleCurves();
    QImage picture = makePicture(546, 518);
    EXPECT_THROW(drawCheckMarkers(picture, curves, "abc", "100", {{1500, 75, true, 1}}, nullptr),
                 EngineError);
    EXPECT_TRUE(test::allWhite(picture));
    // Far outside: nothing drawn, nothing raised.
    EXPECT_TRUE(test::allWhite(marked({{1e300, -1e300, true, 1}})));
}

} // namespace
} // namespace varnela
