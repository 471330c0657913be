// The design check on the N-M diagram: each load case as a small numbered disc (green when
// it passes, red when it fails) and the key points of both layouts as labelled crosses, in
// the diagram's own pixel mapping.
#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "diagram_scale.h"
#include "key_points.h"

class QPainter;

namespace varnela {

// One rated load case: N in kN, the moment used by the check in kNm (after the minimum
// eccentricity), its verdict and the number it is labelled with (its row, from 1).
struct CaseMarker {
    double NEd = 0;
    double MEdUsed = 0;
    bool pass = false;
    int number = 0;
};

// The box a key point's cross covers, centred on its pixel.
QRect keyPointCross(const DiagramScale& scale, const PointNM& point);

// Where the labels go: the key points' "A1".."E2" (by layout, then in the order above) and
// the cases' numbers, as the boxes their text covers; nothing for a label left out.
struct MarkerLabels {
    std::array<std::array<std::optional<QRect>, kKeyPointCodes.size()>, 2> keyPoints;
    std::vector<std::optional<QRect>> cases;
};

// The diagram's grid labels (placeDiagramLabels, none skipped) and every cross are placed
// first; then each label in the order above takes the first of its candidate sides (a key
// point's: right and above for layout 1, right and below for layout 2, then the other of
// these, the same on the left, level right and left, above, below; a case's: right, left, a
// line above and below it, then the corners) that lies wholly inside the picture and meets
// no grid label, no cross and no label placed before it. A label with no such side is left
// out: the case's row, or the key point, is in the check window's tables.
MarkerLabels placeMarkerLabels(const DiagramScale& scale, QSize picture,
                               const QFontMetrics& metrics, const std::vector<CaseMarker>& cases,
                               const KeyPoints* keyPoints);

// Draws over the diagram already in the picture, with the same tables and step texts:
// first the key points (when given) in their layout's colour, then the cases in order, so a
// later case lies over an earlier one, with their labels placed by placeMarkerLabels.
// Raises EngineError for a bad step, as the diagram does, before drawing anything. Points far
// outside the grid are drawn outside the picture.
void drawCheckMarkers(QImage& picture, const SectionCurves& tables, const QString& skokNText,
                      const QString& skokMText, const std::vector<CaseMarker>& cases,
                      const KeyPoints* keyPoints, const SectionCurves* previous = nullptr);

// The same markers with any painter (a picture's, a PDF page's) over an area of `size` of the
// drawing's pixels from the painter's origin, the painter set up as for paintDiagram.
void paintCheckMarkers(QPainter& painter, QSize size, const SectionCurves& tables,
                       const QString& skokNText, const QString& skokMText,
                       const std::vector<CaseMarker>& cases, const KeyPoints* keyPoints,
                       const SectionCurves* previous = nullptr);

// The pass and fail colours of the case discs.
QColor passColour();
QColor failColour();

} // namespace varnela
