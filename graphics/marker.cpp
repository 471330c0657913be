// The design-point marker on the N-M diagram.
#include "marker.h"

#include <QColor>
#include <QPainter>

#include "extended_math.h"
#include "field_text.h"
#include "picture.h"

namespace varnela {

void Rysowanie_Kropki(QImage& picture, const SectionCurves& tables, const QString& skokNText,
                      const QString& skokMText, const QString& medText, const QString& nedText,
                      const SectionCurves* previous) {
    const ExtendedPrecisionScope precision; // the mapping rounds half-pixels exactly
    // The scale is worked out again rather than handed over, so it is always the diagram's.
    const DiagramScale s =
        computeDiagramScale(tables, skokNText, skokMText, pictureSize(picture).width(),
                            pictureSize(picture).height(), previous);
    // The loads keep the parser's extended precision; only the steps are single.
    const int x = mapM(s, parseFieldFloat(medText));
    const int y = mapN(s, parseFieldFloat(nedText));
    if (picture.isNull()) return;

    QPainter painter(&picture);
    preparePainter(painter);
    painter.setPen(thinPen(painter, Qt::black));
    painter.setBrush(QColor(0, 128, 0));
    drawEllipseInBox(painter, cornerBox(x - 4, y - 4, x + 4, y + 4));
}

} // namespace varnela
