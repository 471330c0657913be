/*
 * Paints each picture with QPainter into a QImage of fixed size and returns it by value, so no
 * image file is read and no state is kept between calls. The flags are painted at a native size
 * and scaled as their last step, so the caller's width and height set the proportions. A
 * QGuiApplication must exist before the icon's pixmap is made or the logo's text is drawn.
 */
#include "artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace varnela {

QImage iconImage() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 0));
    QPainter p(&image);
    // The 3-pixel pen reaches 1.5 to either side of the line, so the frame covers whole pixels: x
    // from 9.5 - 1.5 = 8 to 22.5 + 1.5 = 24.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(9.5, 4.5, 13, 23)); // taller than wide: upright
    return image;
}

QIcon windowIcon() {
    return QIcon(QPixmap::fromImage(iconImage()));
}

QImage polishFlag(int width, int height) {
    QImage image(150, 88, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 44, 150, 44, QColor(220, 20, 60));
    p.end();
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage unitedKingdomFlag(int width, int height) {
    constexpr int w = 164, h = 82;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(1, 33, 105));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(200, 16, 46);
    // White saltire, then the red saltire offset anticlockwise in each arm.
    p.setPen(QPen(Qt::white, h / 5.0));
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(0, h), QPointF(w, 0));
    p.setPen(QPen(red, h / 15.0));
    // A shift of 82 / 30 = 2.73 pixels, half the red pen: up on the upper-left arm, down on the
    // lower-right. The cross painted later hides the step at the centre.
    const qreal o = h / 30.0;
    p.drawLine(QPointF(0, -o), QPointF(w / 2.0, h / 2.0 - o));
    p.drawLine(QPointF(w / 2.0, h / 2.0 + o), QPointF(w, h + o));
    p.drawLine(QPointF(0, h + o), QPointF(w / 2.0, h / 2.0 + o));
    p.drawLine(QPointF(w / 2.0, h / 2.0 - o), QPointF(w, -o));
    // White cross bordering the red cross of St George.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Both white bars go before both red ones, or the second white bar would cut the first red
    // one. The border left is (27.3 - 16.4) / 2 = 5.5 pixels.
    p.fillRect(QRectF(w / 2.0 - h / 6.0, 0, h / 3.0, h), Qt::white);
    p.fillRect(QRectF(0, h / 2.0 - h / 6.0, w, h / 3.0), Qt::white);
    p.fillRect(QRectF(w / 2.0 - h / 10.0, 0, h / 5.0, h), red);
    p.fillRect(QRectF(0, h / 2.0 - h / 10.0, w, h / 5.0), red);
    p.end();
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage orvikLogo() {
    QImage image(110, 50, QImage::Format_RGB32);
    image.fill(QColor(24, 52, 96));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A column section: a circle with its ring of bars.
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(180, 180, 180));
    p.drawEllipse(QPointF(24, 25), 17, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 40));
    for (int k = 0; k < 8; ++k) {
        const QPointF c =
            QPointF(24, 25) + QPointF(12 * std::cos(k * M_PI / 4), 12 * std::sin(k * M_PI / 4));
        p.drawEllipse(c, 2.2, 2.2);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(44, 6, 64, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Orvik"));
    font.setPixelSize(9);
    font.setBold(false);
    // The painter holds its own copy of the font, so the new size needs another setFont.
    p.setFont(font);
    p.setPen(QColor(255, 220, 0));
    p.drawText(QRect(44, 30, 64, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Varnela N-M"));
    return image;
}

} // namespace varnela
