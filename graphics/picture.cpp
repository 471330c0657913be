// The pictures the drawings paint into and the conventions they share.
#include "picture.h"

#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace varnela {

namespace {
// 96 dots per inch, so that 8 points are the window's 11-pixel labels.
constexpr int kDotsPerMeter = 3780;
} // namespace

QImage makePicture(int width, int height, qreal ratio) {
    QImage picture(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.setDotsPerMeterX(kDotsPerMeter);
    picture.setDotsPerMeterY(kDotsPerMeter);
    picture.fill(Qt::white);
    return picture;
}

QSize pictureSize(const QImage& picture) {
    return picture.deviceIndependentSize().toSize();
}

QPen thinPen(const QPainter& painter, const QColor& colour) {
    QPen pen(colour, 1);
    // At a ratio of 1 the plain pen, as always; above it a cosmetic one, which the painter
    // does not widen with its scale.
    if (painter.device() && painter.device()->devicePixelRatio() > 1.0) pen.setCosmetic(true);
    return pen;
}

bool drawsFinerThanPixels(const QPainter& painter) {
    return (painter.device() && painter.device()->devicePixelRatio() > 1.0) ||
           painter.worldTransform().isScaling();
}

QFont pictureFont() {
    QFont font = QGuiApplication::font();
    font.setPointSize(8);
    // Crisp black text, like the lines around it.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void preparePainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(pictureFont());
}

QRect labelBox(const QPainter& painter, QPoint topLeft, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    return QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
}

void drawLabel(QPainter& painter, QPoint topLeft, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    painter.save();
    painter.fillRect(labelBox(painter, topLeft, text), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    painter.restore();
}

void drawLines(QPainter& painter, const QPolygon& points) {
    // Qt's polyline leaves out a corner pixel where the direction reverses; each line of its
    // own is drawn with both ends.
    for (qsizetype i = 1; i < points.size(); ++i)
        painter.drawLine(points[i - 1], points[i]);
}

void drawEllipseInBox(QPainter& painter, const QRect& box) {
    // Qt's outline of a w x h ellipse covers w + 1 by h + 1 pixels.
    painter.drawEllipse(
        QRect(box.left(), box.top(), box.right() - box.left(), box.bottom() - box.top()));
}

} // namespace varnela
