// Curve tables and pixel helpers shared by the drawing tests.
#include <gtest/gtest.h>

#include "graphics_test_support.h"

#include <QPainter>

#include <cstdio>

#include "picture.h"

namespace varnela::test {

namespace {

// Points first..last of a table, evenly between the values at both ends.
void fillBetween(tab_dlu& table, int first, int last, double from, double to) {
    // Both ends are included, and last has to be greater than first because their difference is
    // the divisor. The product is a double before the division, so nothing is cut to a whole
    // number.
    for (int i = first; i <= last; ++i)
        table[i] = from + (to - from) * (i - first) / (last - first);
}

} // namespace

Curves spanning(double nLow, double nHigh, double mLow, double mHigh1, double mHigh2) {
    Curves c{};
    // The fills have to come before point 129 is set, since they cover that point too.
    c.sila1.fill(nHigh);
    c.sila2.fill(nHigh);
    c.moment1.fill(mHigh1);
    c.moment2.fill(mHigh2);
    c.sila1[129] = c.sila2[129] = nLow;
    c.moment1[129] = c.moment2[129] = mLow;
    return c;
}

Curves workedExampleCurves() {
    Curves c{};
    // Curve 1, (M, N): (0, -400) (0, 0) (75, 1500) (75, 2000) (125, 2500), then (250, 5300).
    const double m1[] = {0, 0, 75, 75, 125};
    const double n1[] = {-400, 0, 1500, 2000, 2500};
    // From point 5 on the points coincide at (250, 5300), so the curve stays there.
    for (int i = 0; i < kRows; ++i) {
        c.moment1[i] = i < 5 ? m1[i] : 250;
        c.sila1[i] = i < 5 ? n1[i] : 5300;
    }
    // Curve 2: (0, -400) (260, -400), then (260, 5300).
    for (int i = 0; i < kRows; ++i) {
        c.moment2[i] = i == 0 ? 0 : 260;
        c.sila2[i] = i < 2 ? -400 : 5300;
    }
    // Only the moments are reset; N stays 5300, which puts point 129 of both curves at (0, 5300).
    c.moment1[129] = 0;
    c.moment2[129] = 0;
    return c;
}

Curves defaultLikeCurves() {
    Curves c{};
    const double m0 = 0.0013, n0 = -351.47, nTop = 4700.67;
    fillBetween(c.moment1, 0, 58, m0, 265.73);
    fillBetween(c.sila1, 0, 58, n0, 2055.47);
    // Point 58 is written twice: this call starts there with exactly the peak value, replacing the
    // interpolated one.
    fillBetween(c.moment1, 58, 128, 265.73, m0);
    fillBetween(c.sila1, 58, 128, 2055.47, nTop);
    fillBetween(c.moment2, 0, 58, m0, 271.40);
    fillBetween(c.sila2, 0, 58, n0, 2083.44);
    fillBetween(c.moment2, 58, 128, 271.40, m0);
    fillBetween(c.sila2, 58, 128, 2083.44, nTop);
    // Point 129 repeats the values at which point 128 ends, unlike in the worked example.
    c.moment1[129] = c.moment2[129] = m0;
    c.sila1[129] = c.sila2[129] = nTop;
    return c;
}

std::string colourAt(const QImage& picture, int x, int y) {
    // The word matches none of the colour constants, so a wrong coordinate fails the comparison
    // with a readable text.
    if (!picture.valid(x, y)) return "outside";
    const QRgb p = picture.pixel(x, y);
    // Exactly enough for the hash sign, six hex digits and the closing zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(p), qGreen(p), qBlue(p));
    return text;
}

int countColour(const QImage& picture, const QRect& box, QRgb colour) {
    int count = 0;
    // A box that reaches past the picture is cut to it, and one wholly outside gives an empty loop
    // and a count of 0. The comparison below leaves out the alpha byte.
    const QRect inside = box.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += (picture.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return count;
}

bool allWhite(const QImage& picture) {
    return countColour(picture, picture.rect(), qRgb(255, 255, 255)) ==
           picture.width() * picture.height();
}

// Measuring needs a painter set up as for drawing, so a scratch picture is used and the one under
// test stays untouched.
QRect labelBoxAt(const QImage& picture, QPoint topLeft, const QString& text) {
    QImage scratch = makePicture(picture.width(), picture.height());
    QPainter painter(&scratch);
    preparePainter(painter);
    return labelBox(painter, topLeft, text);
}

QImage labelAlone(const QImage& picture, QPoint topLeft, const QString& text) {
    QImage alone = makePicture(picture.width(), picture.height());
    QPainter painter(&alone);
    preparePainter(painter);
    drawLabel(painter, topLeft, text);
    return alone;
}

::testing::AssertionResult showsLabel(const QImage& picture, QPoint topLeft, const QString& text) {
    const QImage alone = labelAlone(picture, topLeft, text);
    const QRect box = labelBoxAt(picture, topLeft, text).intersected(picture.rect());
    // Without this check a label that draws nothing would match any white area.
    if (countColour(alone, box, qRgb(0, 0, 0)) == 0)
        return ::testing::AssertionFailure()
               << "label \"" << text.toStdString() << "\" has no black pixels in its box";
    // The comparison is exact, covers the part of the box inside the picture, and stops at the
    // first pixel that differs.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (picture.pixel(x, y) != alone.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "label \"" << text.toStdString() << "\" at (" << topLeft.x() << ", "
                       << topLeft.y() << "): pixel (" << x << ", " << y << ") is "
                       << colourAt(picture, x, y) << ", the label alone gives "
                       << colourAt(alone, x, y);
    return ::testing::AssertionSuccess();
}

} // namespace varnela::test
