// Curve tables and pixel helpers shared by the drawing tests.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <ostream>
#include <string>

#include "diagram_scale.h"
#include "enum_printers.h"
#include "section_types.h"

namespace varnela::test {

// The two curves the drawings take; value-initialise (Curves c{}) for tables of zeros.
using Curves = SectionCurves;

// Both N tables from nLow to nHigh (kN), moment1 from mLow to mHigh1 and moment2 from mLow
// to mHigh2 (kNm). The drawn points 0..128 all sit at the upper ends, so each curve shows as
// one dot at the top right; point 129 holds the lower ends.
Curves spanning(double nLow, double nHigh, double mLow, double mHigh1, double mHigh2);

// The diagram's worked example: N -400..5300, M1 0..250, M2 0..260, with curve 1 passing
// through (M 75, N 1500)-(75, 2000) and (125, 2500), and point 129 of each curve away
// from its point 128.
Curves workedExampleCurves();

// Curves with the extremes and the landmark points of the default section.
Curves defaultLikeCurves();

// "#rrggbb" of a pixel, so that a failure shows the colour.
std::string colourAt(const QImage& picture, int x, int y);
inline constexpr const char* kWhite = "#ffffff";
inline constexpr const char* kBlack = "#000000";
inline constexpr const char* kRed = "#ff0000";
inline constexpr const char* kBlue = "#0000ff";
inline constexpr const char* kGreen = "#008000";

// Pixels of the given colour inside the box.
int countColour(const QImage& picture, const QRect& box, QRgb colour);

// Whether every pixel of the picture is white.
bool allWhite(const QImage& picture);

// The box a label covers at topLeft in a picture of that size, and the picture with only
// that label drawn on white.
QRect labelBoxAt(const QImage& picture, QPoint topLeft, const QString& text);
QImage labelAlone(const QImage& picture, QPoint topLeft, const QString& text);

// Whether the label's box in the picture shows exactly the label on its white box.
::testing::AssertionResult showsLabel(const QImage& picture, QPoint topLeft, const QString& text);

} // namespace varnela::test

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
