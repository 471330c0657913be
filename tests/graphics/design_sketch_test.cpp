// The section sketch of the design data: the concrete, the links and the bars where the data
// put them, the dimensions on the faces and centres they measure, and the labels inside the
// picture, clear of each other and of the section.
#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "design_sketch.h"
#include "graphics_test_support.h"
#include "picture.h"

namespace varnela {
namespace {

using test::colourAt;

constexpr int kWidth = 420, kHeight = 250;

DesignSketch sketchOf(double diameter, int bars, double bar, double link, double cnom) {
    auto mm = [](double v) { return QString::number(v).toStdString(); };
    return {diameter,
            bars,
            bar,
            link,
            cnom,
            "D = " + mm(diameter),
            "cnom = " + mm(cnom),
            "a = " + mm(cnom + link + bar / 2),
            std::to_string(bars) + " Ø" + mm(bar),
            "links Ø" + mm(link)};
}

std::string hex(const QColor& colour) {
    return colour.name().toStdString();
}

QPoint pixel(QPointF p) {
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

// Whether the colour shows within a pixel of the point: a feature a pixel or two wide
// (thin links, small bars on a wide section) may fall either side of it.
bool showsNear(const QImage& picture, QPointF p, const QColor& colour) {
    const QPoint at = pixel(p);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (colourAt(picture, at.x() + dx, at.y() + dy) == hex(colour)) return true;
    return false;
}

struct SketchCase {
    const char* what;
    double diameter;
    int bars;
    double bar, link, cnom;
};

TEST(DesignSketch, SectionLinksBarsDimensionsAndLabels) {
    const SketchCase cases[] = {
        {"8 bars of 20 mm on 500 mm", 500, 8, 20, 8, 35},
        {"4 bars of 16 mm on 1200 mm, thin links", 1200, 4, 16, 6, 60},
        {"12 bars of 32 mm on 300 mm, crowded", 300, 12, 32, 10, 35},
    };
    for (const SketchCase& c : cases) {
        SCOPED_TRACE(c.what);
        const DesignSketch s = sketchOf(c.diameter, c.bars, c.bar, c.link, c.cnom);
        QImage picture = makePicture(kWidth, kHeight);
        drawDesignSketch(picture, s);
        QPainter measuring(&picture);
        preparePainter(measuring);
        const DesignSketchGeometry g =
            designSketchGeometry(QSize(kWidth, kHeight), s, QFontMetricsF(measuring.font()));
        measuring.end();
        ASSERT_GT(g.scale, 0);
        const QPointF centre = g.centre;
        const double radius = c.diameter / 2 * g.scale;
        EXPECT_NEAR(g.radius, radius, 1e-9);
        EXPECT_GE(centre.x() - radius, 0);
        EXPECT_LE(centre.x() + radius, kWidth);

        // Along the level radius to the left: white outside, the cover's concrete, the links at
        // cnom from the face; concrete at the centre.
        auto left = [&](double mm) { return centre - QPointF(radius - mm * g.scale, 0); };
        EXPECT_EQ(colourAt(picture, 1, pixel(centre).y()), test::kWhite);
        EXPECT_EQ(colourAt(picture, pixel(left(c.cnom / 2)).x(), pixel(centre).y()),
                  hex(kConcreteColour));
        EXPECT_TRUE(showsNear(picture, left(c.cnom + c.link / 2), kLinkColour));
        EXPECT_EQ(colourAt(picture, pixel(centre).x(), pixel(centre).y()), hex(kConcreteColour));

        // The bars of layout 1 on the circle of their centres, a = cnom + Ølink + Ø/2 from the
        // face, the first at the top; concrete between the first two.
        ASSERT_EQ(g.bars.size(), static_cast<std::size_t>(c.bars));
        const double barCircle = radius - (c.cnom + c.link + c.bar / 2) * g.scale;
        EXPECT_NEAR(g.bars[0].x(), centre.x(), 1e-9);
        EXPECT_NEAR(g.bars[0].y(), centre.y() - barCircle, 1e-9);
        for (const QPointF& bar : g.bars) {
            EXPECT_NEAR(std::hypot(bar.x() - centre.x(), bar.y() - centre.y()), barCircle, 1e-9);
            EXPECT_TRUE(showsNear(picture, bar, kBarColour));
        }
        const double between = std::numbers::pi / 2 - std::numbers::pi / c.bars;
        const QPointF gap =
            centre + QPointF(barCircle * std::cos(between), -barCircle * std::sin(between));
        if (2 * barCircle * std::sin(std::numbers::pi / c.bars) > c.bar * g.scale + 4) {
            EXPECT_EQ(colourAt(picture, pixel(gap).x(), pixel(gap).y()), hex(kConcreteColour));
        }

        // cnom from the face to the links' outer face, a from the face to the level of the top
        // bar's centre, D across the whole section below it.
        auto distance = [&](QPointF p) {
            return std::hypot(p.x() - centre.x(), p.y() - centre.y());
        };
        EXPECT_NEAR(distance(g.coverLine.p1()), radius, 1e-6);
        EXPECT_NEAR(distance(g.coverLine.p2()), radius - c.cnom * g.scale, 1e-6);
        EXPECT_NEAR(distance(g.axisLine.p1()), radius, 1e-6);
        EXPECT_NEAR(g.axisLine.p2().y(), g.bars[0].y(), 1e-9);
        EXPECT_NEAR(g.diameterLine.length(), 2 * radius, 1e-9);
        EXPECT_GT(g.diameterLine.y1(), centre.y() + radius);
        EXPECT_TRUE(showsNear(picture, g.diameterLine.center(), Qt::black));

        // Every label drawn, inside the picture, clear of the others and of the section.
        const SketchLabel* labels[] = {&g.diameterLabel, &g.coverLabel, &g.axisLabel, &g.barsLabel,
                                       &g.linkLabel};
        for (std::size_t i = 0; i < std::size(labels); ++i) {
            const QRectF box = labels[i]->box;
            SCOPED_TRACE("label " + std::to_string(i));
            EXPECT_TRUE(QRectF(0, 0, kWidth, kHeight).contains(box));
            const QRect whole = box.toAlignedRect();
            EXPECT_GT(test::countColour(picture, whole, qRgb(0, 0, 0)), 5);
            for (const QPointF corner :
                 {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
                EXPECT_GT(distance(corner), radius);
            for (std::size_t j = i + 1; j < std::size(labels); ++j)
                EXPECT_FALSE(box.intersects(labels[j]->box)) << j;
        }
    }
}

// No size, no room: nothing drawn.
TEST(DesignSketch, NothingWithoutSizeOrRoom) {
    QImage picture = makePicture(kWidth, kHeight);
    drawDesignSketch(picture, sketchOf(0, 8, 20, 8, 35));
    EXPECT_TRUE(test::allWhite(picture));
    QImage small = makePicture(60, 30);
    drawDesignSketch(small, sketchOf(500, 8, 20, 8, 35));
    EXPECT_TRUE(test::allWhite(small));
}

} // namespace
} // namespace varnela
