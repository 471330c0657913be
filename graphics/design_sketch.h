// The section sketch of the design data, to scale: the concrete, the links at cnom from its
// face, the bars of layout 1 on the circle of their centres, with D, cnom (to the links) and
// a (to the bar centres) dimensioned, and the bars and the links labelled.
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <string>
#include <vector>

class QPainter;

namespace varnela {

// What the sketch shows, in mm, and its labels as drawn (UTF-8): "D = 500", "cnom = 35",
// "a = 53", "8 Ø20", "links Ø8".
struct DesignSketch {
    double diameter = 0; // D
    int bars = 0;
    double bar = 0, link = 0, cnom = 0; // Ø, Ølink, cnom to the links
    std::string diameterLabel, coverLabel, axisLabel, barsLabel, linkLabel;
};

inline const QColor kConcreteColour{218, 218, 218};
inline const QColor kLinkColour{80, 80, 80};
inline const QColor kBarColour{0, 0, 0};

// A label's box and the leader or dimension line it names.
struct SketchLabel {
    QRectF box;
    std::vector<QPointF> leader; // a line through these points, from the drawing to the label
};

// Where everything goes in an area of `size` drawing pixels, the labels measured with the
// metrics. Radii in pixels from the centre; nothing drawn (scale 0) when the data have no
// size or the area has no room.
struct DesignSketchGeometry {
    QPointF centre;
    double scale = 0;                    // pixels per mm
    double radius = 0;                   // the concrete's face
    double linkOuter = 0, linkInner = 0; // the links' faces
    double barCircle = 0;                // the circle of the bar centres
    double barRadius = 0;
    std::vector<QPointF> bars; // layout 1: the first at the top, then clockwise
    // The dimension lines: D below the section, cnom and a beside the top bar, from the face
    // down (cnom to the links' outer face, a to the level of the bar's centre).
    QLineF diameterLine, coverLine, axisLine;
    QLineF axisExtension; // from the top bar's side to the line of a, level with its centre
    SketchLabel diameterLabel, coverLabel, axisLabel, barsLabel, linkLabel;
};

DesignSketchGeometry designSketchGeometry(QSize size, const DesignSketch& sketch,
                                          const QFontMetricsF& metrics);

// Draws the sketch with any painter (a picture's, a PDF page's) over an area of `size`
// drawing pixels from the painter's origin, its labels in the painter's font; the area is
// not cleared.
void paintDesignSketch(QPainter& painter, QSize size, const DesignSketch& sketch);

// Clears the picture to white and draws the sketch into it (the drawings' label font, no
// antialiasing).
void drawDesignSketch(QImage& picture, const DesignSketch& sketch);

} // namespace varnela
