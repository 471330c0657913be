// The geometry of the cross-section sketch: the square drawing area, the symbols' anchor
// points and the bar boxes, worked out from the section fields' texts and the picture size.
#pragma once

#include <QRect>
#include <QString>

#include <vector>

#include "section_types.h"

namespace varnela {

// Texts of the diameter (m), bar-area (cm²), cover (m) and bar-count fields, as typed.
struct SketchTexts {
    QString srednica, pole, otulina, liczbaPretow;
};

struct SketchGeometry {
    int S;                   // side of the square drawing area, pixels
    int X0, Y0;              // its top-left corner
    int xr;                  // its right side, where the symbols start
    int ym;                  // its mid-height for the symbols (S div 2)
    int Xc, Yc;              // centre of the section (real half of S, rounded)
    int r;                   // bar radius, pixels; held at +-kPixelLimit when it does not fit
    float Rb;                // radius of the circle of bar centres, pixels
    std::vector<QRect> bars; // bar boxes, corner pixels (x1, y1)-(x2, y2) as cornerBox gives
};

// Bar counts above this are not drawn: no picture shows them, and looping would stall.
inline constexpr int kMaxSketchBars = 1000;

// Texts that are not numbers take the defaults D 0.01 m, A 0.01 cm², a 0 m, n 0. Bars whose
// size or place lies beyond any pixel bound (a diameter near 0, say) are left out.
SketchGeometry computeSketchGeometry(const SketchTexts& texts, TKolorKola kolor_kropki, int width,
                                     int height);

} // namespace varnela
