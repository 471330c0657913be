// The cross-section sketch: its geometry from the field texts, its pixels, and inputs that
// would overflow a pixel coordinate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics_test_support.h"
#include "picture.h"
#include "section_sketch.h"

namespace varnela {
namespace {

using test::colourAt;
using test::kBlack;
using test::kBlue;
using test::kRed;
using test::showsLabel;

const SketchTexts kDefaultTexts{"0,5", "2,02", "0,05", "4"};

// The member pointer selects one text to replace; the others keep their defaults, so a difference
// in the result comes from that field alone.
SketchTexts withField(QString SketchTexts::*field, const char* text) {
    SketchTexts texts = kDefaultTexts;
    texts.*field = text;
    return texts;
}

TEST(SketchGeometry, WorkedExample) {
    // The frame, centre and bar size must not depend on the layout; only the places of the bars
    // do.
    for (TKolorKola kolor : {TKolorKola::czerwony, TKolorKola::niebieski}) {
        const SketchGeometry g = computeSketchGeometry(kDefaultTexts, kolor, 328, 168);
        // S fits the smaller of 328 - 70 = 258 and 168 - 10 = 158. The right edge is then 55 + 158
        // = 213 and the centre 55 + 79 = 134 across, 5 + 79 = 84 down.
        EXPECT_EQ(g.S, 158);
        EXPECT_EQ(g.X0, 55);
        EXPECT_EQ(g.Y0, 5);
        EXPECT_EQ(g.xr, 213);
        EXPECT_EQ(g.ym, 84);
        EXPECT_EQ(g.Xc, 134);
        EXPECT_EQ(g.Yc, 84);
        EXPECT_EQ(g.r, 3);
        EXPECT_EQ(g.Rb, 63.0f);
    }
    // The order counts in this comparison: the bars start at the top and run clockwise, 63 pixels
    // from the centre (134, 84).
    const std::vector<QRect> blue{cornerBox(131, 18, 137, 24), cornerBox(194, 81, 200, 87),
                                  cornerBox(131, 144, 137, 150), cornerBox(68, 81, 74, 87)};
    EXPECT_EQ(computeSketchGeometry(kDefaultTexts, TKolorKola::niebieski, 328, 168).bars, blue);
    // Here the first bar is turned by half a spacing, 45 degrees for four bars: 63 * 0.7071 =
    // 44.5, which puts its centre at (179, 39).
    const std::vector<QRect> red{cornerBox(176, 36, 182, 42), cornerBox(176, 126, 182, 132),
                                 cornerBox(86, 126, 92, 132), cornerBox(86, 36, 92, 42)};
    EXPECT_EQ(computeSketchGeometry(kDefaultTexts, TKolorKola::czerwony, 328, 168).bars, red);
}

struct AreaCase {
    int width, height;
    int S, X0, Y0, ym, Xc, Yc;
};

// In the last case S is 159: ym is 6 + 79 = 85 by whole division, while Yc is 85.5 rounded to the
// even 86, so the two must not be exchanged.
TEST(SketchGeometry, SquareAreaBySizeOfPicture) {
    const AreaCase cases[] = {
        {328, 168, 158, 55, 5, 84, 134, 84},   // sized by its height
        {200, 400, 130, 5, 135, 200, 70, 200}, // sized by its width, centred vertically
        {328, 169, 159, 55, 5, 84, 134, 84},   // odd S: 49.5 and 134.5, 84.5 go to even
        {229, 171, 159, 5, 6, 85, 84, 86},     // odd S: S div 2 and the rounded half differ
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const SketchGeometry g =
            computeSketchGeometry(kDefaultTexts, TKolorKola::niebieski, c.width, c.height);
        EXPECT_EQ(g.S, c.S);
        EXPECT_EQ(g.X0, c.X0);
        EXPECT_EQ(g.Y0, c.Y0);
        EXPECT_EQ(g.xr, c.X0 + c.S);
        EXPECT_EQ(g.ym, c.ym);
        EXPECT_EQ(g.Xc, c.Xc);
        EXPECT_EQ(g.Yc, c.Yc);
    }
}

// The angles of the bar centres, degrees counter-clockwise from the right, -180..180.
std::vector<double> barAngles(const SketchGeometry& g) {
    std::vector<double> angles;
    for (const QRect& box : g.bars) {
        const QPoint c = box.center();
        // The vertical difference is taken as centre minus bar because y grows downwards in the
        // picture.
        angles.push_back(std::atan2(g.Yc - c.y(), c.x() - g.Xc) * 180 / 3.14159265358979);
    }
    return angles;
}

// Bar centres lie on whole pixels, so the angles are only near the ideal ones; half a pixel each
// way at a radius of 63 turns a bar by about 0.6 degrees, within the tolerance of 1.
TEST(SketchGeometry, SixBarsInBothLayouts) {
    const SketchTexts six = withField(&SketchTexts::liczbaPretow, "6");
    const std::vector<double> blue =
        barAngles(computeSketchGeometry(six, TKolorKola::niebieski, 328, 168));
    const std::vector<double> red =
        barAngles(computeSketchGeometry(six, TKolorKola::czerwony, 328, 168));
    // Six bars are 60 degrees apart and run clockwise, so the angles fall; the second layout
    // starts half a spacing, 30 degrees, later.
    const double blueExpected[] = {90, 30, -30, -90, -150, 150};
    const double redExpected[] = {60, 0, -60, -120, 180, 120};
    // These stop the test on a wrong count, since the loop below would read past the end.
    ASSERT_EQ(blue.size(), 6u);
    ASSERT_EQ(red.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(blue[k], blueExpected[k], 1.0) << "blue bar " << k + 1;
        // 180 and -180 are the same place.
        EXPECT_NEAR(std::fabs(red[k]) == 180 ? 180 : red[k], redExpected[k], 1.0)
            << "red bar " << k + 1;
    }
}

struct FieldCase {
    const char* name;
    QString SketchTexts::*field;
    const char* text;
    const char* sameAs; // the text it must draw like
};

// A bad text is compared with the text of its default instead of with fixed numbers. A count of
// 4,5 is not rounded to a neighbour but treated as 0.
TEST(SketchGeometry, TextsThatAreNotNumbersTakeTheDefaults) {
    const FieldCase cases[] = {
        {"diameter", &SketchTexts::srednica, "abc", "0,01"},
        {"area", &SketchTexts::pole, "abc", "0,01"},
        {"cover", &SketchTexts::otulina, "", "0"},
        {"bar count", &SketchTexts::liczbaPretow, "abc", "0"},
        {"bar count not whole", &SketchTexts::liczbaPretow, "4,5", "0"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SketchGeometry got =
            computeSketchGeometry(withField(c.field, c.text), TKolorKola::czerwony, 328, 168);
        const SketchGeometry expected =
            computeSketchGeometry(withField(c.field, c.sameAs), TKolorKola::czerwony, 328, 168);
        EXPECT_EQ(got.r, expected.r);
        EXPECT_EQ(got.Rb, expected.Rb);
        EXPECT_EQ(got.bars, expected.bars);
    }
    // Two equal results alone would not show that the default count means no bars.
    EXPECT_TRUE(computeSketchGeometry(withField(&SketchTexts::liczbaPretow, "abc"),
                                      TKolorKola::czerwony, 328, 168)
                    .bars.empty());
}

// A bar radius of 0 still leaves the bars in the list, as for an area of 0, whereas a ring or
// count that cannot be used empties it.
TEST(SketchGeometry, OutOfRangeInputsLeaveOutBarsTheyCannotPlace) {
    struct Case {
        const char* name;
        QString SketchTexts::*field;
        const char* text;
        std::size_t bars;
    };
    const Case cases[] = {
        {"diameter near 0", &SketchTexts::srednica, "1E-300", 0},
        {"diameter 0", &SketchTexts::srednica, "0", 0},
        {"diameter beyond single", &SketchTexts::srednica, "1E300", 4}, // bars of radius 0
        {"area beyond single", &SketchTexts::pole, "1E300", 0},
        {"area 0", &SketchTexts::pole, "0", 4},
        {"cover beyond single", &SketchTexts::otulina, "1E300", 0},
        {"cover below single", &SketchTexts::otulina, "-1E4000", 0},
        {"a million bars", &SketchTexts::liczbaPretow, "1000000", 0},
        {"negative bar count", &SketchTexts::liczbaPretow, "-3", 0},
        {"a thousand bars", &SketchTexts::liczbaPretow, "1000", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SketchTexts texts = withField(c.field, c.text);
        const SketchGeometry g = computeSketchGeometry(texts, TKolorKola::niebieski, 328, 168);
        EXPECT_EQ(g.bars.size(), c.bars);
        // Drawing is run as well as the geometry, so a value that breaks only the painting is
        // noticed too. The pixel checked lies on the left edge of the outline, which has to appear
        // even with no bars.
        QImage picture = makePicture(328, 168);
        Rysowanie_Przekroju(picture, texts, TKolorKola::niebieski);
        EXPECT_EQ(colourAt(picture, 55, 84), kBlack) << "the outline is drawn";
    }
    EXPECT_EQ(
        computeSketchGeometry(withField(&SketchTexts::pole, "0"), TKolorKola::niebieski, 328, 168)
            .r,
        0);
}

TEST(SectionSketch, WorkedExamplePixels) {
    // Each layout in its colour on the diagram: layout 2 (czerwony) blue, layout 1 red.
    QImage layout2 = makePicture(328, 168);
    Rysowanie_Przekroju(layout2, kDefaultTexts, TKolorKola::czerwony);
    for (QPoint centre : {QPoint(179, 39), QPoint(179, 129), QPoint(89, 129), QPoint(89, 39)})
        EXPECT_EQ(colourAt(layout2, centre.x(), centre.y()), kBlue)
            << centre.x() << ", " << centre.y();
    EXPECT_EQ(colourAt(layout2, 176, 39), kBlack); // bar outline
    // The other layout has its top bar here, so white shows that only one layout is drawn.
    EXPECT_EQ(colourAt(layout2, 134, 21), test::kWhite);

    // A new picture keeps the bars of the first drawing out of these checks.
    QImage layout1 = makePicture(328, 168);
    Rysowanie_Przekroju(layout1, kDefaultTexts, TKolorKola::niebieski);
    for (QPoint centre : {QPoint(134, 21), QPoint(197, 84), QPoint(134, 147), QPoint(71, 84)})
        EXPECT_EQ(colourAt(layout1, centre.x(), centre.y()), kRed)
            << centre.x() << ", " << centre.y();
    // The right edge of the top bar's box, 131..137.
    EXPECT_EQ(colourAt(layout1, 137, 21), kBlack);

    // Outline (55, 5)-(213, 163), dimension line at x 223, symbols and their letters.
    EXPECT_EQ(colourAt(layout1, 55, 84), kBlack);
    EXPECT_EQ(colourAt(layout1, 134, 5), kBlack);
    EXPECT_EQ(colourAt(layout1, 134, 163), kBlack);
    // The middle of the section stays empty.
    EXPECT_EQ(colourAt(layout1, 134, 84), test::kWhite);
    EXPECT_EQ(colourAt(layout1, 223, 120), kBlack);
    EXPECT_EQ(colourAt(layout1, 263, 84), kBlack); // right-most point of the moment arc
    EXPECT_EQ(colourAt(layout1, 260, 84), kBlack); // axial-force arrow
    // The axial-force arrow, drawn later, touches the box of "d".
    EXPECT_GT(
        test::countColour(layout1, test::labelBoxAt(layout1, QPoint(226, 84), "d"), qRgb(0, 0, 0)),
        0);
    // An exact comparison works for these two letters because nothing else is drawn over their
    // boxes; for "d" above only black pixels are counted.
    EXPECT_TRUE(showsLabel(layout1, QPoint(263, 54), "M"));
    EXPECT_TRUE(showsLabel(layout1, QPoint(248, 86), "N"));
}

} // namespace
} // namespace varnela
