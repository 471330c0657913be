// Drawing of the N-M interaction diagram; later items lie over earlier ones.
#include "diagram.h"

#include <algorithm>
#include <vector>

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include "extended_math.h"
#include "layout_colours.h"
#include "picture.h"
#include "pixel_round.h"

namespace varnela {

namespace {

// Points 0..128 are joined; the last point counts only for the range.
constexpr int kDrawnPoints = kRows - 1;

// Each axis stands one pixel below / right of the grid line that carries zero.
void drawAxes(QPainter& painter, const DiagramScale& s, int gridWidth, int gridHeight) {
    painter.setPen(QPen(Qt::black, 2));
    const int nAxisY = roundToPixel(static_cast<long double>(s.max_N) * s.wys_kratki + 1);
    painter.drawLine(0, nAxisY, gridWidth, nAxisY);
    const int mAxisX = roundToPixel(1 - static_cast<long double>(s.min_M) * s.szer_kratki);
    painter.drawLine(mAxisX, 0, mAxisX, gridHeight);
}

void drawGrid(QPainter& painter, const DiagramScale& s, int gridWidth, int gridHeight) {
    painter.setPen(thinPen(painter, Qt::black));
    for (int k = 0; k <= s.liczba_wierszy; ++k)
        painter.drawLine(0, k * s.wys_kratki, gridWidth, k * s.wys_kratki);
    for (int k = 0; k <= s.liczba_kolumn; ++k)
        painter.drawLine(k * s.szer_kratki, 0, k * s.szer_kratki, gridHeight);
}

void drawCurve(QPainter& painter, const DiagramScale& s, const tab_dlu& sila, const tab_dlu& moment,
               const QPen& pen) {
    painter.setPen(pen);
    if (drawsFinerThanPixels(painter)) {
        // Finer than a picture pixel: the points where they fall between the grid's pixels.
        for (int i = 1; i < kDrawnPoints; ++i)
            painter.drawLine(QPointF(mapMExact(s, moment[i - 1]), mapNExact(s, sila[i - 1])),
                             QPointF(mapMExact(s, moment[i]), mapNExact(s, sila[i])));
        return;
    }
    QPolygon points(kDrawnPoints);
    for (int i = 0; i < kDrawnPoints; ++i)
        points[i] = QPoint(mapM(s, moment[i]), mapN(s, sila[i]));
    drawLines(painter, points);
}

// The previous curves: each layout's colour, faded towards white, dashed.
QPen previousPen(QColor colour) {
    QPen pen(QColor((colour.red() + 3 * 255) / 4, (colour.green() + 3 * 255) / 4,
                    (colour.blue() + 3 * 255) / 4),
             1, Qt::DashLine);
    pen.setCosmetic(true);
    return pen;
}

// Black text on white, its right edge 2 pixels inside the picture's, at the top.
void drawNotice(QPainter& painter, const QString& text, int width) {
    const QRect box = labelBox(painter, QPoint(0, 0), text);
    drawLabel(painter, QPoint(width - 2 - box.width(), 2), text);
}

// The diagram over an area of `size`, its labels kept within `labelBounds` when skipping.
void paintDiagramIn(QPainter& painter, QSize size, QSize labelBounds, const SectionCurves& tables,
                    const QString& skokNText, const QString& skokMText,
                    const DiagramOptions& options) {
    const ExtendedPrecisionScope precision; // the mapping rounds half-pixels exactly
    const DiagramScale s = computeDiagramScale(tables, skokNText, skokMText, size.width(),
                                               size.height(), options.previous);
    // At most 1.5 times the picture: the counts never exceed the picture's size.
    const int gridWidth = s.liczba_kolumn * s.szer_kratki;
    const int gridHeight = s.liczba_wierszy * s.wys_kratki;

    drawAxes(painter, s, gridWidth, gridHeight);
    drawGrid(painter, s, gridWidth, gridHeight);
    for (const PlacedLabel& label :
         placeDiagramLabels(s, labelBounds, painter.fontMetrics(), options.skipOverlappingLabels))
        drawLabel(painter, label.topLeft, label.text);
    if (const SectionCurves* p = options.previous) {
        drawCurve(painter, s, p->sila1, p->moment1, previousPen(kLayout1Colour));
        drawCurve(painter, s, p->sila2, p->moment2, previousPen(kLayout2Colour));
    }
    drawCurve(painter, s, tables.sila1, tables.moment1, thinPen(painter, kLayout1Colour));
    drawCurve(painter, s, tables.sila2, tables.moment2, thinPen(painter, kLayout2Colour));
    if (!options.notice.isEmpty()) drawNotice(painter, options.notice, size.width());
}

} // namespace

void Rysowanie_Wykresu(QImage& picture, const SectionCurves& tables, const QString& skokNText,
                       const QString& skokMText) {
    Rysowanie_Wykresu(picture, tables, skokNText, skokMText, DiagramOptions{});
}

void Rysowanie_Wykresu(QImage& picture, const SectionCurves& tables, const QString& skokNText,
                       const QString& skokMText, const DiagramOptions& options) {
    picture.fill(Qt::white);
    if (picture.isNull()) {
        // Nothing to draw on, but a bad step is still an error.
        const ExtendedPrecisionScope precision;
        computeDiagramScale(tables, skokNText, skokMText, pictureSize(picture).width(),
                            pictureSize(picture).height(), options.previous);
        return;
    }
    QPainter painter(&picture);
    preparePainter(painter);
    // The labels are kept within the picture's stored pixels, as they always were.
    paintDiagramIn(painter, pictureSize(picture), picture.size(), tables, skokNText, skokMText,
                   options);
}

void paintDiagram(QPainter& painter, QSize size, const SectionCurves& tables,
                  const QString& skokNText, const QString& skokMText,
                  const DiagramOptions& options) {
    paintDiagramIn(painter, size, size, tables, skokNText, skokMText, options);
}

// Every grid line but the bottom and the right-most one carries its value. Skipping
// overlaps, a label is left out when its box meets one placed before it or leaves the picture.
std::vector<PlacedLabel> placeDiagramLabels(const DiagramScale& s, QSize picture,
                                            const QFontMetrics& metrics, bool skipOverlapping) {
    // The grid may reach a pixel or two below the picture (its cells are rounded): skipping,
    // the M labels are kept inside it.
    const int gridHeight = skipOverlapping
                               ? std::min(s.liczba_wierszy * s.wys_kratki, picture.height())
                               : s.liczba_wierszy * s.wys_kratki;
    std::vector<PlacedLabel> placed;
    auto place = [&](QPoint topLeft, const QString& text) {
        const QRect box(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
        if (skipOverlapping &&
            (!QRect(QPoint(0, 0), picture).contains(box) ||
             std::any_of(placed.begin(), placed.end(),
                         [&](const PlacedLabel& other) { return other.box.intersects(box); })))
            return;
        placed.push_back({topLeft, text, box});
    };
    for (int k = 0; k < s.liczba_wierszy; ++k)
        place(QPoint(2, k * s.wys_kratki + 2), nLabelText(s, k));
    for (int k = 0; k < s.liczba_kolumn; ++k)
        place(QPoint(k * s.szer_kratki + 2, gridHeight - 14), mLabelText(s, k));
    return placed;
}

} // namespace varnela
