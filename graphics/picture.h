// The pictures the drawings paint into, and the drawing conventions they share: the label
// font, text on an opaque white box, and ellipses given by their corner pixels.
#pragma once

#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>

class QPainter;

namespace varnela {

// A white RGB32 picture of width x height pixels at 96 dots per inch. At a device pixel ratio
// above 1 (a high-DPI screen) it holds ratio times as many pixels each way, and the drawings
// use them: text and curves sharp, thin lines one device pixel wide.
QImage makePicture(int width, int height, qreal ratio = 1.0);

// The size a picture is drawn at, in its own (device-independent) pixels.
QSize pictureSize(const QImage& picture);

// The pen of the drawings' one-pixel lines: one device pixel wide at any ratio.
QPen thinPen(const QPainter& painter, const QColor& colour);

// Whether a drawing may place its points between the painter's whole pixels: on a picture of
// a ratio above 1, or under a scaling transform (a diagram laid on a page).
bool drawsFinerThanPixels(const QPainter& painter);

// The application's default UI font at 8 points: every label of the drawings uses it.
QFont pictureFont();

// Sets up a painter the way every drawing expects: label font, no antialiasing.
void preparePainter(QPainter& painter);

// The box a label covers when its top-left corner is at topLeft.
QRect labelBox(const QPainter& painter, QPoint topLeft, const QString& text);

// Black text with its top-left corner at topLeft, on an opaque white box that hides what
// lies under it.
void drawLabel(QPainter& painter, QPoint topLeft, const QString& text);

// Moves to the first point and draws a line to each next one in turn. Unlike a polyline,
// every point's own pixel is drawn, wherever the lines turn.
void drawLines(QPainter& painter, const QPolygon& points);

// The box from the corner pixel (x1, y1) to the corner pixel (x2, y2), both included.
inline QRect cornerBox(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// An ellipse outlined with the painter's pen and filled with its brush, whose outline reaches
// the box's left, top, right and bottom pixels.
void drawEllipseInBox(QPainter& painter, const QRect& box);

} // namespace varnela
