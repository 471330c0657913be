// Drawing the design check's markers on the N-M diagram.
#include "check_markers.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <vector>

#include "extended_math.h"
#include "layout_colours.h"
#include "picture.h"

namespace varnela {

namespace {

constexpr int kDiscRadius = 3; // pixels: the disc's outline reaches x +- 3, y +- 3
constexpr int kCrossArm = 4;   // pixels: a key point's cross reaches x +- 4, y +- 4

QPoint toPixel(const DiagramScale& s, double M, double N) {
    return QPoint(mapM(s, M), mapN(s, N));
}

// A cross in the layout's colour; layout 1 labelled above the point, layout 2 below, so the
// labels of points both layouts share (squash, tension) stay readable.
void drawKeyPoints(QPainter& painter, const DiagramScale& s, const KeyPoints& points) {
    const int ascent = painter.fontMetrics().ascent();
    for (int layout = 1; layout <= 2; ++layout) {
        painter.setPen(thinPen(painter, layoutColour(layout)));
        for (int k = 0; k < static_cast<int>(kKeyPointCodes.size()); ++k) {
            const PointNM& p = keyPointAt(points.layout[layout - 1], k);
            const QPoint c = toPixel(s, p.M, p.N);
            painter.drawLine(c.x() - kCrossArm, c.y() - kCrossArm, c.x() + kCrossArm,
                             c.y() + kCrossArm);
            painter.drawLine(c.x() - kCrossArm, c.y() + kCrossArm, c.x() + kCrossArm,
                             c.y() - kCrossArm);
            const QString label =
                QString::fromLatin1(kKeyPointCodes[static_cast<std::size_t>(k)].data(), 1) +
                QString::number(layout);
            const int baseline = layout == 1 ? c.y() - kCrossArm - 1 : c.y() + kCrossArm + ascent;
            painter.drawText(QPoint(c.x() + kCrossArm + 2, baseline), label);
        }
    }
}

// The case numbers laid out once: a thousand labels laid out anew on every paint would cost
// more than the rest of the diagram. Kept for the font they were laid out in.
const QStaticText& numberText(int number, const QFont& font) {
    static std::vector<QStaticText> texts;
    static QFont laidOutFor;
    if (!(laidOutFor == font)) {
        texts.clear();
        laidOutFor = font;
    }
    const auto index = static_cast<std::size_t>(std::max(number, 0));
    if (index >= texts.size()) texts.resize(index + 1);
    QStaticText& text = texts[index];
    if (text.text().isEmpty()) {
        text.setText(QString::number(number));
        text.setTextFormat(Qt::PlainText);
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        text.prepare(QTransform(), font);
    }
    return text;
}

void drawCases(QPainter& painter, const DiagramScale& s, const std::vector<CaseMarker>& cases) {
    const int ascent = painter.fontMetrics().ascent();
    const QPen outline = thinPen(painter, Qt::black);
    const QBrush brushes[2] = {QBrush(failColour()), QBrush(passColour())};
    painter.setPen(outline);
    for (const CaseMarker& c : cases) {
        const QPoint p = toPixel(s, c.MEdUsed, c.NEd);
        painter.setBrush(brushes[c.pass ? 1 : 0]);
        drawEllipseInBox(painter, cornerBox(p.x() - kDiscRadius, p.y() - kDiscRadius,
                                            p.x() + kDiscRadius, p.y() + kDiscRadius));
        // Its baseline half a line below the disc's top; the text is placed by its top.
        const int baseline = p.y() - kDiscRadius + ascent / 2;
        painter.drawStaticText(QPoint(p.x() + kDiscRadius + 2, baseline - ascent),
                               numberText(c.number, painter.font()));
    }
}

} // namespace

QColor passColour() {
    return QColor(0, 128, 0);
}

QColor failColour() {
    return QColor(255, 0, 0);
}

const PointNM& keyPointAt(const LayoutKeyPoints& points, int index) {
    switch (index) {
    case 0:
        return points.squash;
    case 1:
        return points.maxMoment;
    case 2:
        return points.balanced;
    case 3:
        return points.pureBending;
    default:
        return points.tension;
    }
}

void drawCheckMarkers(QImage& picture, const SectionCurves& tables, const QString& skokNText,
                      const QString& skokMText, const std::vector<CaseMarker>& cases,
                      const KeyPoints* keyPoints, const SectionCurves* previous) {
    if (picture.isNull()) {
        // Nothing to draw on, but a bad step is still an error.
        const ExtendedPrecisionScope precision;
        computeDiagramScale(tables, skokNText, skokMText, pictureSize(picture).width(),
                            pictureSize(picture).height(), previous);
        return;
    }
    QPainter painter(&picture);
    preparePainter(painter);
    paintCheckMarkers(painter, pictureSize(picture), tables, skokNText, skokMText, cases, keyPoints,
                      previous);
}

void paintCheckMarkers(QPainter& painter, QSize size, const SectionCurves& tables,
                       const QString& skokNText, const QString& skokMText,
                       const std::vector<CaseMarker>& cases, const KeyPoints* keyPoints,
                       const SectionCurves* previous) {
    const ExtendedPrecisionScope precision; // the mapping rounds half-pixels exactly
    const DiagramScale s =
        computeDiagramScale(tables, skokNText, skokMText, size.width(), size.height(), previous);
    if (keyPoints) drawKeyPoints(painter, s, *keyPoints);
    drawCases(painter, s, cases);
}

} // namespace varnela
