// Drawing of the N-M interaction diagram; later items lie over earlier ones.
#include "diagram.h"

#include <QColor>
#include <QPainter>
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
    painter.setPen(QPen(Qt::black, 1));
    for (int k = 0; k <= s.liczba_wierszy; ++k)
        painter.drawLine(0, k * s.wys_kratki, gridWidth, k * s.wys_kratki);
    for (int k = 0; k <= s.liczba_kolumn; ++k)
        painter.drawLine(k * s.szer_kratki, 0, k * s.szer_kratki, gridHeight);
}

// Every grid line but the bottom and the right-most one carries its value.
void drawLabels(QPainter& painter, const DiagramScale& s, int gridHeight) {
    for (int k = 0; k < s.liczba_wierszy; ++k)
        drawLabel(painter, QPoint(2, k * s.wys_kratki + 2), nLabelText(s, k));
    for (int k = 0; k < s.liczba_kolumn; ++k)
        drawLabel(painter, QPoint(k * s.szer_kratki + 2, gridHeight - 14), mLabelText(s, k));
}

void drawCurve(QPainter& painter, const DiagramScale& s, const tab_dlu& sila, const tab_dlu& moment,
               QColor colour) {
    QPolygon points(kDrawnPoints);
    for (int i = 0; i < kDrawnPoints; ++i)
        points[i] = QPoint(mapM(s, moment[i]), mapN(s, sila[i]));
    painter.setPen(QPen(colour, 1));
    drawLines(painter, points);
}

} // namespace

void Rysowanie_Wykresu(QImage& picture, const CurveTables& tables, const QString& skokNText,
                       const QString& skokMText) {
    const ExtendedPrecisionScope precision; // the mapping rounds half-pixels exactly
    picture.fill(Qt::white);
    const DiagramScale s =
        computeDiagramScale(tables, skokNText, skokMText, picture.width(), picture.height());
    if (picture.isNull()) return;

    // At most 1.5 times the picture: the counts never exceed the picture's size.
    const int gridWidth = s.liczba_kolumn * s.szer_kratki;
    const int gridHeight = s.liczba_wierszy * s.wys_kratki;

    QPainter painter(&picture);
    preparePainter(painter);
    drawAxes(painter, s, gridWidth, gridHeight);
    drawGrid(painter, s, gridWidth, gridHeight);
    drawLabels(painter, s, gridHeight);
    drawCurve(painter, s, tables.sila1, tables.moment1, kLayout1Colour);
    drawCurve(painter, s, tables.sila2, tables.moment2, kLayout2Colour);
}

} // namespace varnela
