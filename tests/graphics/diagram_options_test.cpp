// The diagram's reading aids: steps chosen for the curves, labels that never overlap, the
// previous curves behind the current ones, and the out-of-date notice.
#include <QPainter>

#include "auto_grid.h"
#include "diagram.h"
#include "graphics_test_support.h"
#include "picture.h"
#include "section_state.h"

namespace varnela::test {
namespace {

// The section state takes its input as texts with a decimal comma. Everything but the diameter,
// the bars and a0 is fixed here, so two results differ only through those three. curvesOf reads
// what Oblicz left in the state, so the calculation has to come first.
Curves calculated(const char* diameter, const char* bars = "4", const char* a0 = "2,02") {
    SectionState s;
    s.Oblicz(diameter, "0,05", "1,4", "35", "435", "200", a0, "0", "0", bars);
    return curvesOf(s);
}

// Counts whole grid steps over both arrays together, rounding outwards at each end as both layouts
// share one axis. Values from -400 to 5000 at a step of 1000 give 5 - (-1) = 6.
long double divisions(const tab_dlu& a, const tab_dlu& b, float step) {
    const long double hi =
        std::max(*std::max_element(a.begin(), a.end()), *std::max_element(b.begin(), b.end()));
    const long double lo =
        std::min(*std::min_element(a.begin(), a.end()), *std::min_element(b.begin(), b.end()));
    return std::ceil(hi / step) - std::floor(lo / step);
}

// True for 1, 2 or 5 times a power of ten. A float just under such a power may come out with a
// mantissa near 1 or near 10, so 10 is accepted too, and the tolerance takes up float rounding. A
// zero step makes the mantissa NaN, which fails each comparison and returns false.
bool inSeries(float step) {
    const double exponent = std::floor(std::log10(step));
    const double mantissa = step / std::pow(10.0, exponent);
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (std::fabs(mantissa - m) < 1e-5) return true;
    return false;
}

TEST(AutoGrid, StepsOfTheSeriesGiveFourToEightDivisionsForSmallAndLargeColumns) {
    struct Case {
        const char* diameter;
        float N, M; // the steps chosen
    };
    // The expected steps are whole numbers that a float holds exactly, so they can be compared
    // with EXPECT_EQ.
    for (const Case& c : {Case{"0,2", 200, 5}, Case{"0,5", 1000, 50}, Case{"3", 50000, 10000}}) {
        const Curves curves = calculated(c.diameter);
        const GridSteps steps = autoGridSteps(curves);
        EXPECT_EQ(steps.N, c.N) << c.diameter;
        EXPECT_EQ(steps.M, c.M) << c.diameter;
        for (const auto& [step, divs] :
             {std::pair{steps.N, divisions(curves.sila1, curves.sila2, steps.N)},
              std::pair{steps.M, divisions(curves.moment1, curves.moment2, steps.M)}}) {
            EXPECT_TRUE(inSeries(step)) << c.diameter << ' ' << step;
            EXPECT_GE(divs, 4) << c.diameter << ' ' << step;
            EXPECT_LE(divs, 8) << c.diameter << ' ' << step;
        }
    }
}

TEST(AutoGrid, RangesOfEveryWidth) {
    // The factor 1.37 shares no rhythm with 1, 2, 5, so about seven widths per decade fall at
    // shifting places between the steps. The lower end at a tenth below zero costs a division of
    // its own: width 1000 at step 200 gives 5 - (-1) = 6.
    for (long double width = 1e-3L; width < 1e9L; width *= 1.37L) {
        const float step = autoGridStep(-0.1L * width, width, 1.0f);
        const long double divs = std::ceil(width / step) - std::floor(-0.1L * width / step);
        EXPECT_TRUE(inSeries(step)) << static_cast<double>(width);
        EXPECT_LE(divs, 8) << static_cast<double>(width);
        EXPECT_GE(divs, 4) << static_cast<double>(width);
    }
    // Before any calculation every value is zero: the start steps.
    const Curves zeros{};
    const GridSteps start = autoGridSteps(zeros);
    EXPECT_EQ(start.N, 1000.0f);
    EXPECT_EQ(start.M, 100.0f);
}

TEST(DiagramOptions, NoLabelOverlapsAnotherOrLeavesThePicture) {
    const Curves curves = calculated("3");
    QImage picture = makePicture(546, 518);
    QPainter painter(&picture);
    preparePainter(painter);
    // Steps far too small for a 3 m column: labels crowd each other.
    const DiagramScale s =
        computeDiagramScale(curves, "10000", "1000", picture.width(), picture.height());
    // Both lists come from the same scale and font and differ only in the last argument, so the
    // difference in size is the number of labels left out.
    const auto all = placeDiagramLabels(s, picture.size(), painter.fontMetrics(), false);
    const auto kept = placeDiagramLabels(s, picture.size(), painter.fontMetrics(), true);
    // Proves that the labels really collide here; otherwise the pairwise check below could pass
    // with nothing to leave out. The minimum on the next line likewise keeps an empty list from
    // passing.
    ASSERT_GT(all.size(), kept.size());
    EXPECT_GT(kept.size(), 4u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_TRUE(picture.rect().contains(kept[i].box)) << kept[i].text.toStdString();
        for (std::size_t j = i + 1; j < kept.size(); ++j)
            EXPECT_FALSE(kept[i].box.intersects(kept[j].box))
                << kept[i].text.toStdString() << " and " << kept[j].text.toStdString();
    }
    // With room enough, only the labels that would leave the picture or meet in the corner
    // are left out.
    const DiagramScale roomy =
        computeDiagramScale(curves, "50000", "10000", picture.width(), picture.height());
    const auto roomyAll = placeDiagramLabels(roomy, picture.size(), painter.fontMetrics(), false);
    const auto roomyKept = placeDiagramLabels(roomy, picture.size(), painter.fontMetrics(), true);
    // At most two labels may go: of 12, at least 10 stay. Adding on the left avoids subtracting
    // from an unsigned size, which could wrap.
    EXPECT_GE(roomyKept.size() + 2, roomyAll.size());
}

TEST(DiagramOptions, OffByDefaultTheyDrawExactlyThePlainDiagram) {
    const Curves curves = defaultLikeCurves();
    QImage plain = makePicture(546, 518), optioned = makePicture(546, 518);
    Rysowanie_Wykresu(plain, curves, "1000", "100");
    Rysowanie_Wykresu(optioned, curves, "1000", "100", DiagramOptions{});
    EXPECT_EQ(plain, optioned);
}

TEST(DiagramOptions, PreviousCurvesFaintBehindAndAScaleFittingBoth) {
    const Curves now = calculated("0,5"), before = calculated("0,6", "8", "3,14");
    const DiagramScale alone = computeDiagramScale(now, "1000", "100", 546, 518);
    // The scale and the options take the address of these curves, so they need a named object that
    // lives until the picture is drawn.
    const SectionCurves previous = before;
    const DiagramScale both = computeDiagramScale(now, "1000", "100", 546, 518, &previous);
    EXPECT_GT(both.max_N, alone.max_N);
    EXPECT_GT(both.max_M, alone.max_M);
    // The common maximum is that of the larger curves alone, not a sum or an extra margin.
    EXPECT_EQ(both.max_N, computeDiagramScale(before, "1000", "100", 546, 518).max_N);

    QImage picture = makePicture(546, 518);
    DiagramOptions options;
    options.previous = &previous;
    Rysowanie_Wykresu(picture, now, "1000", "100", options);
    // A quarter of the full colour over white: 255 × 0.75 = 191 in the two other channels.
    const QRgb fadedRed = qRgb(255, 191, 191), fadedBlue = qRgb(191, 191, 255);
    EXPECT_GT(countColour(picture, picture.rect(), fadedRed), 50);
    EXPECT_GT(countColour(picture, picture.rect(), fadedBlue), 50);
    EXPECT_GT(countColour(picture, picture.rect(), qRgb(255, 0, 0)), 100);
}

TEST(DiagramOptions, TheNoticeStandsInTheTopRightCorner) {
    const Curves curves = defaultLikeCurves();
    QImage plain = makePicture(546, 518), noted = makePicture(546, 518);
    Rysowanie_Wykresu(plain, curves, "1000", "100");
    DiagramOptions options;
    options.notice = QStringLiteral("Curves out of date – press Calculate");
    Rysowanie_Wykresu(noted, curves, "1000", "100", options);
    // Only the size of this box is used. A notice 200 wide then starts at 546 - 2 - 200 = 344, two
    // pixels short of the right edge.
    const QRect box = labelBoxAt(noted, QPoint(0, 0), options.notice);
    const QPoint topLeft(546 - 2 - box.width(), 2);
    EXPECT_TRUE(showsLabel(noted, topLeft, options.notice));
    // Nothing else changes.
    QImage outside = noted;
    // The same rectangle is blanked in copies of both pictures, so the comparison covers all the
    // rest. The temporary painter ends with its statement, before the images are compared.
    QPainter(&outside).fillRect(QRect(topLeft, box.size()), Qt::white);
    QImage plainOutside = plain;
    QPainter(&plainOutside).fillRect(QRect(topLeft, box.size()), Qt::white);
    EXPECT_EQ(outside, plainOutside);
}

} // namespace
} // namespace varnela::test

namespace varnela::test {
namespace {

// Drawn at a device pixel ratio of 2 (a high-DPI screen), the diagram uses every device pixel:
// its curves are not the ratio-1 picture blown up, and its thin lines are one device pixel.
TEST(HighDpi, TheDiagramAtRatioTwoIsSharperThanTheSmallOneBlownUp) {
    const Curves curves = calculated("0,5");
    QImage small = makePicture(546, 518), sharp = makePicture(546, 518, 2.0);
    ASSERT_EQ(sharp.size(), QSize(1092, 1036));
    EXPECT_EQ(pictureSize(sharp), QSize(546, 518));
    Rysowanie_Wykresu(small, curves, "1000", "100");
    Rysowanie_Wykresu(sharp, curves, "1000", "100");
    // The default scaling is unsmoothed, so no blended colours arise and the count of pure red is
    // exactly four times the small picture's.
    const QImage blownUp = small.scaled(1092, 1036); // each pixel doubled each way
    const QRgb red = qRgb(255, 0, 0);
    const int sharpRed = countColour(sharp, sharp.rect(), red);
    const int blownRed = countColour(blownUp, blownUp.rect(), red);
    EXPECT_GT(sharpRed, 0);
    // A line of 100 red pixels becomes 400 when blown up. Drawn one device pixel wide it has about
    // 200, under the limit of 300; two wide it would have about 400 and fail.
    EXPECT_LT(sharpRed, blownRed * 3 / 4); // one device pixel wide, not two
    int differing = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            differing += (sharp.pixel(x, y) == red) != (blownUp.pixel(x, y) == red);
    // Counts pixels that are red in just one of the pictures, so the curve must differ in place
    // and not merely in its total.
    EXPECT_GT(differing, sharpRed / 2);
    // The grid's first horizontal line: one device row of black, as the small picture's one.
    EXPECT_EQ(colourAt(sharp, 700, 0), kBlack);
    // Blown up, the line would fill rows 0 and 1, so the white second row is what shows a single
    // device row.
    EXPECT_EQ(colourAt(sharp, 700, 1), kWhite);
}

} // namespace
} // namespace varnela::test
