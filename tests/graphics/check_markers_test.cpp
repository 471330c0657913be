// The design check's markers: where the discs and crosses land (the design point's mapping),
// their colours and order, and a bad step raised before anything is drawn.
#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>

#include "check_markers.h"
#include "diagram.h"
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

// The M (or N) whose pixel is x (or y), by bisection: the mapping only goes one way.
double atPixel(const DiagramScale& s, int pixel, bool moment) {
    double low = -1e5, high = 1e5; // kNm or kN
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        const int at = moment ? mapM(s, mid) : mapN(s, mid);
        // M grows to the right, N upwards (towards smaller y).
        if (moment ? at < pixel : at > pixel)
            low = mid;
        else
            high = mid;
    }
    return high;
}

// Many cases at nearly one point among the key points, and cases in the picture's corners
// and at its edges: every label that is placed lies inside the picture, clear of every cross,
// of every grid label and of every other label.
TEST(CheckMarkers, CrowdedLabelsNeverOverlapNorLeaveThePicture) {
    const test::Curves curves = test::workedExampleCurves();
    QImage picture = makePicture(546, 518);
    const DiagramScale s = computeDiagramScale(curves, "1000", "100", 546, 518);
    KeyPoints keys;
    keys.layout[0] = {{0, 5000}, {75, 1500}, {80, 1450}, {50, 0}, {0, -400}};
    keys.layout[1] = {{0, 5000}, {76, 1510}, {78, 1480}, {52, 0}, {0, -400}};
    std::vector<CaseMarker> cases;
    for (int i = 0; i < 30; ++i) // within a few pixels of each other, and of B2 and C2
        cases.push_back({1500.0 + 10 * (i % 7), 79.0 + 0.2 * i, i % 3 != 0, i + 1});
    cases.push_back({3000, 200, true, 31}); // alone
    for (int i = 0; i < 20; ++i)            // on one point, in the open
        cases.push_back({3500, 150, false, 32 + i});
    const int corners[][2] = {{2, 2}, {543, 2}, {2, 515}, {543, 515}, {272, 0}, {545, 260}};
    for (const auto& at : corners)
        cases.push_back({atPixel(s, at[1], false), atPixel(s, at[0], true), true,
                         static_cast<int>(cases.size()) + 1});
    ASSERT_EQ(QPoint(mapM(s, cases.back().MEdUsed), mapN(s, cases.back().NEd)), QPoint(545, 260));

    QPainter painter(&picture);
    preparePainter(painter);
    const MarkerLabels labels =
        placeMarkerLabels(s, pictureSize(picture), painter.fontMetrics(), cases, &keys);
    std::vector<QRect> marks, placed;
    for (const LayoutKeyPoints& layout : keys.layout)
        for (int k = 0; k < 5; ++k)
            marks.push_back(keyPointCross(s, keyPointAt(layout, k)));
    for (const PlacedLabel& grid :
         placeDiagramLabels(s, picture.size(), painter.fontMetrics(), false))
        marks.push_back(grid.box);
    for (const auto& layout : labels.keyPoints)
        for (const std::optional<QRect>& box : layout)
            if (box) placed.push_back(*box);
    ASSERT_EQ(labels.cases.size(), cases.size());
    for (const std::optional<QRect>& box : labels.cases)
        if (box) placed.push_back(*box);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const QRect& box = placed[i];
        EXPECT_TRUE(QRect(0, 0, 546, 518).contains(box)) << i;
        for (const QRect& mark : marks)
            EXPECT_FALSE(box.intersects(mark)) << i;
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(box.intersects(placed[j])) << i << ", " << j;
    }
    // Not all left out: the first of the crowd where it always stands, and each case in the
    // corners and at the edges labelled on a side that has room; but not those in the left
    // corners, where "6000kN" and "0kNm" take every side inside the picture, nor A2, whose
    // cross is A1's beside "5000kN".
    const auto left = [&](std::size_t from, std::size_t to) {
        return std::count(labels.cases.begin() + from, labels.cases.begin() + to, std::nullopt);
    };
    EXPECT_LE(left(0, 30), 30 - 2);
    ASSERT_TRUE(labels.cases[30]);
    EXPECT_EQ(labels.cases[30]->left(), mapM(s, 200) + 5); // where it always stood
    EXPECT_LE(left(31, 51), 20 - 4); // right, left, above, below at least, then none
    for (std::size_t i = 51; i < cases.size(); ++i)
        EXPECT_EQ(labels.cases[i].has_value(), i != 51 && i != 53) << i;
    for (std::size_t layout = 0; layout < 2; ++layout)
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(labels.keyPoints[layout][k].has_value(), layout == 0 || k != 0) << k;
    EXPECT_LT(labels.cases.back()->right(), 545);
}

// Cases whose numbers would stand on a grid label: beside "2000kN" at the left edge, over
// "6000kN" in the top corner, on "100kNm" at the foot. Each number moves to a side clear of
// every grid label, and the window's picture still shows the label whole.
TEST(CheckMarkers, NumbersKeepClearOfTheGridLabels) {
    const test::Curves curves = test::workedExampleCurves();
    const DiagramScale s = computeDiagramScale(curves, "1000", "100", 546, 518);
    QImage picture = makePicture(546, 518);
    Rysowanie_Wykresu(picture, curves, "1000", "100");
    const QImage diagram = picture;
    QPainter painter(&picture);
    preparePainter(painter);
    const std::vector<PlacedLabel> grid =
        placeDiagramLabels(s, picture.size(), painter.fontMetrics(), false);
    const struct {
        QPoint disc;
        const char* beneath; // the grid label the number's first side meets
    } cases[] = {{{1, 300}, "2000kN"}, {{20, 12}, "6000kN"}, {{180, 505}, "100kNm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.beneath);
        const std::vector<CaseMarker> marker{
            {atPixel(s, c.disc.y(), false), atPixel(s, c.disc.x(), true), true, 8}};
        ASSERT_EQ(QPoint(mapM(s, marker[0].MEdUsed), mapN(s, marker[0].NEd)), c.disc);
        const auto beneath = std::find_if(
            grid.begin(), grid.end(), [&](const PlacedLabel& l) { return l.text == c.beneath; });
        ASSERT_NE(beneath, grid.end());
        // Where the number stood before it kept clear of grid labels: right of the disc.
        const int ascent = painter.fontMetrics().ascent();
        const QRect first(c.disc.x() + 5, c.disc.y() - 3 + ascent / 2 - ascent,
                          painter.fontMetrics().horizontalAdvance("8"),
                          painter.fontMetrics().height());
        EXPECT_TRUE(first.intersects(beneath->box));
        const std::optional<QRect> box =
            placeMarkerLabels(s, pictureSize(picture), painter.fontMetrics(), marker, nullptr)
                .cases[0];
        ASSERT_TRUE(box);
        for (const PlacedLabel& label : grid)
            EXPECT_FALSE(box->intersects(label.box)) << label.text.toStdString();
    }
    painter.end();
    // On the picture, "100kNm" as the diagram drew it, the disc beside it.
    ASSERT_TRUE(test::showsLabel(diagram, {184, 504}, "100kNm"));
    drawCheckMarkers(picture, curves, "1000", "100",
                     {{atPixel(s, 505, false), atPixel(s, 180, true), true, 8}}, nullptr);
    EXPECT_TRUE(test::showsLabel(picture, {184, 504}, "100kNm"));
}

// A case at the picture's right edge: its number stands whole on the left of its disc.
TEST(CheckMarkers, ANumberAtTheEdgeMovesToAFreeSide) {
    const DiagramScale s =
        computeDiagramScale(test::workedExampleCurves(), "1000", "100", 546, 518);
    const QImage picture = marked({{atPixel(s, 260, false), atPixel(s, 543, true), true, 7}});
    EXPECT_GT(test::countColour(picture, QRect(528, 245, 11, 30), qRgb(0, 0, 0)), 3);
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
