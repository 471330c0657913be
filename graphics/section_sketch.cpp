// Drawing of the cross-section sketch; its numbers come from computeSketchGeometry.
#include "section_sketch.h"

#include <QColor>
#include <QPainter>
#include <QPolygon>

#include "extended_math.h"
#include "layout_colours.h"
#include "picture.h"

namespace varnela {

namespace {

void drawDiameterDimension(QPainter& painter, const SketchGeometry& g) {
    const int x = g.xr + 10;
    const int bottom = g.Y0 + g.S;
    painter.drawLine(x, bottom, x, g.Y0);
    drawLines(painter, QPolygon({{x - 3, bottom - 5}, {x, bottom}, {x + 3, bottom - 5}}));
    drawLines(painter, QPolygon({{x - 3, g.Y0 + 5}, {x, g.Y0}, {x + 3, g.Y0 + 5}}));
    drawLabel(painter, QPoint(g.xr + 13, g.ym), QStringLiteral("d"));
}

void drawForceSymbols(QPainter& painter, const SketchGeometry& g) {
    const int xr = g.xr;
    const int ym = g.ym;
    // The right half of a circle of radius 30 about (xr + 20, ym), counter-clockwise from
    // its lowest point; Qt counts angles in 1/16 degree, counter-clockwise from 3 o'clock.
    painter.drawArc(QRect(xr - 10, ym - 30, 60, 60), -90 * 16, 180 * 16);
    drawLines(painter, QPolygon({{xr + 28, ym - 24}, {xr + 20, ym - 30}, {xr + 30, ym - 33}}));
    drawLabel(painter, QPoint(xr + 50, ym - 30), QStringLiteral("M"));

    painter.drawLine(xr + 60, ym, xr + 20, ym);
    drawLines(painter, QPolygon({{xr + 30, ym + 5}, {xr + 20, ym}, {xr + 30, ym - 5}}));
    drawLabel(painter, QPoint(xr + 35, ym + 2), QStringLiteral("N"));
}

} // namespace

void Rysowanie_Przekroju(QImage& picture, const SketchTexts& texts, TKolorKola kolor_kropki) {
    const ExtendedPrecisionScope precision; // the mapping rounds half-pixels exactly
    picture.fill(Qt::white);
    if (picture.isNull()) return;
    const SketchGeometry g = computeSketchGeometry(
        texts, kolor_kropki, pictureSize(picture).width(), pictureSize(picture).height());

    QPainter painter(&picture);
    preparePainter(painter);
    painter.setBrush(Qt::white);
    painter.setPen(thinPen(painter, Qt::black));
    drawEllipseInBox(painter, cornerBox(g.X0, g.Y0, g.X0 + g.S, g.Y0 + g.S));
    drawDiameterDimension(painter, g);

    painter.setPen(QPen(Qt::black, 2));
    drawForceSymbols(painter, g);

    painter.setPen(thinPen(painter, Qt::black));
    // Each layout in its colour on the diagram: czerwony is the state showing layout 2.
    painter.setBrush(layoutColour(sketchLayout(kolor_kropki)));
    for (const QRect& box : g.bars)
        drawEllipseInBox(painter, box);
}

} // namespace varnela
