// Drawing the section sketch of the design data.
#include "design_sketch.h"

#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "picture.h"
#include "sketch_geometry.h"

namespace varnela {

namespace {

constexpr double kMargin = 4;        // pixels round the area's edge
constexpr double kLeaderOut = 12;    // a leader's reach beyond the concrete's face
constexpr double kLeaderRun = 10;    // its level run to the label
constexpr double kDimensionGap = 10; // from the section's foot to the line of D
constexpr double kArrow = 5, kArrowHalfWidth = 2;
// The leader of the links leaves the section below the level of its centre, clear of the bars'
// leader above it.
constexpr double kLinkAngle = -40 * std::numbers::pi / 180;

QString label(const std::string& text) {
    return QString::fromStdString(text);
}

// The point at `radius` from the centre in the direction of angle (radians, counter-clockwise
// from the right; the screen's y grows downwards).
QPointF atAngle(QPointF centre, double radius, double angle) {
    return centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
}

// A leader from the point `from` on the section out along the angle to kLeaderOut beyond
// the face, then level to the label on the right of the section at x.
SketchLabel rightLabel(const DesignSketchGeometry& g, QPointF from, double angle, double x,
                       double width, double height) {
    const QPointF out = atAngle(g.centre, g.radius + kLeaderOut, angle);
    return {QRectF(x + 2, out.y() - height / 2, width, height), {from, out, {x, out.y()}}};
}

void arrowhead(QPainter& painter, QPointF tip, QPointF towards) {
    const QLineF line(tip, towards);
    if (line.length() <= 0) return;
    const QPointF along = (towards - tip) / line.length();
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip + along * kArrow;
    painter.drawPolygon(
        QPolygonF({tip, base + across * kArrowHalfWidth, base - across * kArrowHalfWidth}));
}

// A dimension line with its arrows inside when it is long enough for them, else outside,
// pointing in.
void dimension(QPainter& painter, const QLineF& line) {
    const double length = line.length();
    if (length <= 0) return;
    if (length >= 2 * kArrow + 2) {
        painter.drawLine(line);
        arrowhead(painter, line.p1(), line.p2());
        arrowhead(painter, line.p2(), line.p1());
        return;
    }
    const QPointF along = (line.p2() - line.p1()) / length;
    painter.drawLine(QLineF(line.p1() - along * 2 * kArrow, line.p2() + along * 2 * kArrow));
    arrowhead(painter, line.p1(), line.p1() - along);
    arrowhead(painter, line.p2(), line.p2() + along);
}

void leader(QPainter& painter, const SketchLabel& l) {
    for (std::size_t k = 1; k < l.leader.size(); ++k)
        painter.drawLine(QLineF(l.leader[k - 1], l.leader[k]));
}

} // namespace

DesignSketchGeometry designSketchGeometry(QSize size, const DesignSketch& s,
                                          const QFontMetricsF& metrics) {
    DesignSketchGeometry g;
    const double h = metrics.height();
    auto width = [&](const std::string& text) { return metrics.horizontalAdvance(label(text)); };
    // Bands round the section: the labels of cnom and a above it, D's dimension below, the
    // labels of the bars and the links on the right.
    const double top = kMargin + h + kLeaderOut;
    const double bottom = kDimensionGap + 2 + h + kMargin;
    const double right =
        kLeaderOut + kLeaderRun + 2 + std::max(width(s.barsLabel), width(s.linkLabel)) + kMargin;
    const double left = kMargin + kArrow;
    const double across = size.width() - left - right, down = size.height() - top - bottom;
    const double diameter = std::min(across, down);
    if (!(s.diameter > 0) || !(diameter > 0) || !std::isfinite(s.diameter)) return g;
    g.scale = diameter / s.diameter;
    g.centre = QPointF(left + across / 2, top + down / 2);
    g.radius = diameter / 2;
    g.linkOuter = std::max(0.0, (s.diameter / 2 - s.cnom) * g.scale);
    g.linkInner = std::max(0.0, (s.diameter / 2 - s.cnom - s.link) * g.scale);
    g.barRadius = s.bar / 2 * g.scale;
    g.barCircle = std::max(0.0, (s.diameter / 2 - s.cnom - s.link - s.bar / 2) * g.scale);
    // Layout 1: a bar at each end of the bending diameter, the first at the top.
    for (int k = 0; k < std::min(s.bars, kMaxSketchBars); ++k)
        g.bars.push_back(atAngle(g.centre, g.barCircle,
                                 std::numbers::pi / 2 - 2 * std::numbers::pi * k / s.bars));

    const QPointF c = g.centre;
    // cnom on the left of the top bar, a on its right, each a little clear of the bar; the
    // face and the links' outer face where these lines cross them.
    const double off = g.barRadius + 3;
    auto heightAt = [&](double radius) {
        return radius > off ? std::sqrt(radius * radius - off * off) : 0.0;
    };
    g.coverLine =
        QLineF(c.x() - off, c.y() - heightAt(g.radius), c.x() - off, c.y() - heightAt(g.linkOuter));
    g.axisLine = QLineF(c.x() + off, c.y() - heightAt(g.radius), c.x() + off, c.y() - g.barCircle);
    // Their labels on the row above the section, each at the end of its line carried up.
    const double labelFoot = kMargin + h;
    g.coverLabel = {QRectF(c.x() - off - width(s.coverLabel) - 1, kMargin, width(s.coverLabel), h),
                    {g.coverLine.p1(), {c.x() - off, labelFoot}}};
    g.axisLabel = {QRectF(c.x() + off + 1, kMargin, width(s.axisLabel), h),
                   {g.axisLine.p1(), {c.x() + off, labelFoot}}};
    // a ends level with the bar's centre: a short line from the bar's side across to it.
    g.axisExtension =
        QLineF(c.x() + g.barRadius, c.y() - g.barCircle, c.x() + off + 3, c.y() - g.barCircle);

    g.diameterLine = QLineF(c.x() - g.radius, c.y() + g.radius + kDimensionGap, c.x() + g.radius,
                            c.y() + g.radius + kDimensionGap);
    g.diameterLabel = {QRectF(c.x() - width(s.diameterLabel) / 2, g.diameterLine.y1() + 2,
                              width(s.diameterLabel), h),
                       {}};

    const double labelsX = c.x() + g.radius + kLeaderOut + kLeaderRun;
    // The bars' leader from the second bar (the first to the right of the top one).
    const double barAngle = std::numbers::pi / 2 - 2 * std::numbers::pi / std::max(s.bars, 4);
    g.barsLabel = rightLabel(g, atAngle(c, g.barCircle + g.barRadius, barAngle), barAngle, labelsX,
                             width(s.barsLabel), h);
    g.linkLabel = rightLabel(g, atAngle(c, (g.linkOuter + g.linkInner) / 2, kLinkAngle), kLinkAngle,
                             labelsX, width(s.linkLabel), h);
    return g;
}

void paintDesignSketch(QPainter& painter, QSize size, const DesignSketch& s) {
    const DesignSketchGeometry g = designSketchGeometry(size, s, QFontMetricsF(painter.font()));
    if (g.scale <= 0) return;
    painter.save();
    const QPointF c = g.centre;
    auto circle = [&](double radius) {
        return QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    };

    // The concrete, then the links as a ring between their faces (a pixel wide at the least,
    // so that thin links on a wide section still show), then the bars over them.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kConcreteColour);
    painter.drawEllipse(circle(g.radius));
    painter.setPen(QPen(kLinkColour, std::max(g.linkOuter - g.linkInner, 1.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle((g.linkOuter + g.linkInner) / 2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBarColour);
    for (const QPointF& bar : g.bars)
        painter.drawEllipse(bar, g.barRadius, g.barRadius);

    // Dimensions and leaders: thin lines (a whole pixel on a picture), filled arrows.
    painter.setPen(QPen(Qt::black, drawsFinerThanPixels(painter) ? 0.6 : 1.0));
    painter.setBrush(Qt::black);
    dimension(painter, g.diameterLine);
    for (const double x : {g.diameterLine.x1(), g.diameterLine.x2()})
        painter.drawLine(QLineF(x, c.y(), x, g.diameterLine.y1() + 3));
    dimension(painter, g.coverLine);
    dimension(painter, g.axisLine);
    painter.drawLine(g.axisExtension);
    for (const SketchLabel* l : {&g.coverLabel, &g.axisLabel, &g.barsLabel, &g.linkLabel})
        leader(painter, *l);

    painter.setPen(Qt::black);
    const std::pair<const SketchLabel*, const std::string*> labels[] = {
        {&g.diameterLabel, &s.diameterLabel},
        {&g.coverLabel, &s.coverLabel},
        {&g.axisLabel, &s.axisLabel},
        {&g.barsLabel, &s.barsLabel},
        {&g.linkLabel, &s.linkLabel}};
    for (const auto& [l, text] : labels)
        painter.drawText(l->box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, label(*text));
    painter.restore();
}

void drawDesignSketch(QImage& picture, const DesignSketch& sketch) {
    picture.fill(Qt::white);
    if (picture.isNull()) return;
    QPainter painter(&picture);
    preparePainter(painter);
    paintDesignSketch(painter, pictureSize(picture), sketch);
}

} // namespace varnela
