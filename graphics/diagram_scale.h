// The scale of the N-M diagram: grid steps, grid range in whole steps, cell sizes, and the
// mapping of (M, N) to pixels that the curves and the design-point marker share.
#pragma once

#include <QString>

#include "design_check.h"
#include "section_types.h"

namespace varnela {

struct DiagramScale {
    float skok_N, skok_M; // grid steps, kN and kNm, held at single precision
    int max_N, min_N;     // top and bottom grid lines, in whole N steps
    int max_M, min_M;     // right-most and left-most grid lines, in whole M steps
    int liczba_wierszy;   // grid rows, at least 1
    int liczba_kolumn;    // grid columns, at least 1
    int wys_kratki;       // cell height, pixels
    int szer_kratki;      // cell width, pixels
};

// Works out the scale for a picture of width x height pixels from the curves and the texts
// of the two grid-step fields. Raises EngineError: "'<text>' is not a valid floating point
// value", "Floating point overflow" (step beyond single precision), "Floating point division
// by zero" / "Invalid floating point operation" (zero step, or a range beyond 32 bits), and
// "Grid step N/M too small: ..." when there would be more grid lines than pixels.
// With previous curves (drawn behind for comparison) the range fits both.
DiagramScale computeDiagramScale(const SectionCurves& tables, const QString& skokNText,
                                 const QString& skokMText, int width, int height,
                                 const SectionCurves* previous = nullptr);

// The x pixel of a moment M (kNm) and the y pixel of an axial force N (kN), rounded half to
// even; a pixel beyond +-kPixelLimit is held at that bound.
int mapM(const DiagramScale& scale, long double M);
int mapN(const DiagramScale& scale, long double N);
// The moment (kNm) and axial force (kN) at a point of the picture: the inverse mapping, for
// reading the diagram under the pointer.
long double momentAtPixel(const DiagramScale& scale, double x);
long double forceAtPixel(const DiagramScale& scale, double y);

// The same positions unrounded, for drawing finer than a pixel (high-DPI pictures).
double mapMExact(const DiagramScale& scale, long double M);
double mapNExact(const DiagramScale& scale, long double N);

// The label of horizontal grid line `row` (0 = top), e.g. "6000kN", and of vertical grid
// line `column` (0 = left), e.g. "0,25kNm".
QString nLabelText(const DiagramScale& scale, int row);
QString mLabelText(const DiagramScale& scale, int column);

} // namespace varnela
