// Drawing the design check's markers on the N-M diagram.
#include "check_markers.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <vector>

#include "diagram.h"
#include "extended_math.h"
#include "label_space.h"
#include "layout_colours.h"
#include "picture.h"

namespace varnela {

namespace {

constexpr int kDiscRadius = 3; // pixels: the disc's outline reaches x +- 3, y +- 3
constexpr int kCrossArm = 4;   // pixels: a key point's cross reaches x +- 4, y +- 4

QPoint toPixel(const DiagramScale& s, double M, double N) {
    return QPoint(mapM(s, M), mapN(s, N));
}

QString keyPointLabel(int layout, int k) {
    return QString::fromLatin1(kKeyPointCodes[static_cast<std::size_t>(k)].data(), 1) +
           QString::number(layout);
}

// A key point's label beside its cross at c: first where it has always stood (layout 1
// above the cross's middle, layout 2 below it, so the labels of points both layouts share
// stay apart), then the other sides.
std::optional<QRect> placeKeyPointLabel(LabelSpace& space, QPoint c, int layout, QSize text,
                                        int ascent) {
    const int w = text.width(), h = text.height();
    const int right = c.x() + kCrossArm + 2, left = c.x() - kCrossArm - 1 - w;
    const int high = c.y() - kCrossArm - 1 - ascent, low = c.y() + kCrossArm;
    const int first = layout == 1 ? high : low, second = layout == 1 ? low : high;
    return space.place({QRect(right, first, w, h), QRect(right, second, w, h),
                        QRect(left, first, w, h), QRect(left, second, w, h),
                        QRect(right, c.y() - h / 2, w, h), QRect(left, c.y() - h / 2, w, h),
                        QRect(c.x() - w / 2, c.y() - kCrossArm - 1 - h, w, h),
                        QRect(c.x() - w / 2, c.y() + kCrossArm + 2, w, h)});
}

// A case's number beside its disc at p: to the right with its baseline half a line below the
// disc's top (where it has always stood), then left; then a line higher or lower, in the
// middle and at the two sides, so that a crowd of numbers can stand around one disc.
std::optional<QRect> placeCaseLabel(LabelSpace& space, QPoint p, QSize text, int ascent) {
    const int w = text.width(), h = text.height();
    const int right = p.x() + kDiscRadius + 2, left = p.x() - kDiscRadius - 1 - w;
    const int middle = p.x() - w / 2;
    const int level = p.y() - kDiscRadius + ascent / 2 - ascent;
    const int above = std::min(level, p.y() - kDiscRadius - 1) - h;
    const int below = std::max(level + h, p.y() + kDiscRadius + 1);
    return space.place({QRect(right, level, w, h), QRect(left, level, w, h),
                        QRect(middle, above, w, h), QRect(middle, below, w, h),
                        QRect(right, above, w, h), QRect(left, above, w, h),
                        QRect(right, below, w, h), QRect(left, below, w, h)});
}

// Crosses in their layout's colour, each layout's labels after its crosses.
void drawKeyPoints(QPainter& painter, const DiagramScale& s, const KeyPoints& points,
                   const MarkerLabels& labels) {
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
            if (const std::optional<QRect>& box = labels.keyPoints[static_cast<std::size_t>(
                    layout - 1)][static_cast<std::size_t>(k)])
                painter.drawText(QPoint(box->left(), box->top() + ascent),
                                 keyPointLabel(layout, k));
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

void drawCases(QPainter& painter, const DiagramScale& s, const std::vector<CaseMarker>& cases,
               const MarkerLabels& labels) {
    const QPen outline = thinPen(painter, Qt::black);
    const QBrush brushes[2] = {QBrush(failColour()), QBrush(passColour())};
    painter.setPen(outline);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CaseMarker& c = cases[i];
        const QPoint p = toPixel(s, c.MEdUsed, c.NEd);
        painter.setBrush(brushes[c.pass ? 1 : 0]);
        drawEllipseInBox(painter, cornerBox(p.x() - kDiscRadius, p.y() - kDiscRadius,
                                            p.x() + kDiscRadius, p.y() + kDiscRadius));
        if (const std::optional<QRect>& box = labels.cases[i])
            painter.drawStaticText(box->topLeft(), numberText(c.number, painter.font()));
    }
}

} // namespace

QColor passColour() {
    return QColor(0, 128, 0);
}

QColor failColour() {
    return QColor(255, 0, 0);
}

QRect keyPointCross(const DiagramScale& scale, const PointNM& point) {
    const QPoint c = toPixel(scale, point.M, point.N);
    return cornerBox(c.x() - kCrossArm, c.y() - kCrossArm, c.x() + kCrossArm, c.y() + kCrossArm);
}

MarkerLabels placeMarkerLabels(const DiagramScale& s, QSize picture, const QFontMetrics& metrics,
                               const std::vector<CaseMarker>& cases, const KeyPoints* keyPoints) {
    const ExtendedPrecisionScope precision; // the mapping rounds half-pixels exactly
    MarkerLabels labels;
    labels.cases.reserve(cases.size());
    LabelSpace space(picture);
    // The diagram's grid labels, every one it draws when it skips none (a label it skips
    // stays clear too): the one rule for the window's picture and the report's page, which
    // both draw the diagram with this font before the markers.
    for (const PlacedLabel& label : placeDiagramLabels(s, picture, metrics, false))
        space.take(label.box);
    const int ascent = metrics.ascent(), height = metrics.height();
    if (keyPoints) {
        for (const LayoutKeyPoints& layout : keyPoints->layout)
            for (int k = 0; k < static_cast<int>(kKeyPointCodes.size()); ++k)
                space.take(keyPointCross(s, keyPointAt(layout, k)));
        for (int layout = 1; layout <= 2; ++layout)
            for (int k = 0; k < static_cast<int>(kKeyPointCodes.size()); ++k) {
                const PointNM& p = keyPointAt(keyPoints->layout[layout - 1], k);
                const QSize text(metrics.horizontalAdvance(keyPointLabel(layout, k)), height);
                labels
                    .keyPoints[static_cast<std::size_t>(layout - 1)][static_cast<std::size_t>(k)] =
                    placeKeyPointLabel(space, toPixel(s, p.M, p.N), layout, text, ascent);
            }
    }
    for (const CaseMarker& c : cases) {
        const QSize text(metrics.horizontalAdvance(QString::number(c.number)), height);
        labels.cases.push_back(placeCaseLabel(space, toPixel(s, c.MEdUsed, c.NEd), text, ascent));
    }
    return labels;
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
    const MarkerLabels labels = placeMarkerLabels(s, size, painter.fontMetrics(), cases, keyPoints);
    if (keyPoints) drawKeyPoints(painter, s, *keyPoints, labels);
    drawCases(painter, s, cases, labels);
}

} // namespace varnela
