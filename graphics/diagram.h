// The N-M interaction diagram: grid, axes, labels and the two curves, drawn into a picture.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

#include "diagram_scale.h"

class QPainter;

namespace varnela {

// Clears the picture to white and draws the diagram of the two curves with the grid steps
// typed in the step fields (kN, kNm). Errors of computeDiagramScale propagate as EngineError
// and leave the picture white.
void Rysowanie_Wykresu(QImage& picture, const SectionCurves& tables, const QString& skokNText,
                       const QString& skokMText);

// What the diagram may show besides: all off by default, which draws exactly the above.
struct DiagramOptions {
    // Labels that would overlap one drawn before them, or reach beyond the picture, are left
    // out rather than drawn over each other.
    bool skipOverlappingLabels = false;
    // The previous calculation's curves, drawn faint and dashed behind the current ones; the
    // scale fits both.
    const SectionCurves* previous = nullptr;
    // A short text in the picture's top right corner (the curves being out of date).
    QString notice;
};

void Rysowanie_Wykresu(QImage& picture, const SectionCurves& tables, const QString& skokNText,
                       const QString& skokMText, const DiagramOptions& options);

// The same drawing with any painter (a picture's, a PDF page's), over an area of `size` of the
// drawing's pixels from the painter's origin; the painter comes set up (preparePainter, or a
// font of the caller's for the labels) and the area is not cleared. Under a scaling transform
// the curves are drawn through their exact positions, not through whole pixels. Raises as
// above before drawing anything.
void paintDiagram(QPainter& painter, QSize size, const SectionCurves& tables,
                  const QString& skokNText, const QString& skokMText,
                  const DiagramOptions& options = {});

// The grid labels the diagram draws, with the boxes they cover, for a picture of the given
// size and the label font's metrics.
struct PlacedLabel {
    QPoint topLeft;
    QString text;
    QRect box;
};
std::vector<PlacedLabel> placeDiagramLabels(const DiagramScale& scale, QSize picture,
                                            const QFontMetrics& metrics, bool skipOverlapping);

} // namespace varnela
