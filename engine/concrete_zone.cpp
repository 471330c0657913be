// Stages 1-9: the concrete compression zone under a rectangular stress block of depth
// 0.8·x carrying 0.9·fcd, for each of the 130 neutral-axis positions.
#include "arctan_degrees.h"
#include "checked_math.h"
#include "model_constants.h"
#include "section_state.h"

namespace varnela {
namespace {

constexpr long double kTwoThirds = 2.0L / 3.0L;

// The fixed relative depths x / D, before rounding to single precision.
long double ksiValue(int i) {
    if (i == 0) return 0.0001L; // not 0: the strains divide by ksi
    if (i <= 100) return i / 100.0L;
    if (i <= 110) return 1.0L + (i - 100) / 10.0L;
    if (i <= 125) return 2.0L + (i - 110) / 5.0L;
    switch (i) {
    case 126:
        return 10.0L;
    case 127:
        return 20.0L;
    case 128:
        return 2500.0L;
    default:
        return 5000.0L;
    }
}

// The table is the same in every run: worked out once.
const tab_dlu& ksiTable() {
    static const tab_dlu table = [] {
        tab_dlu t{};
        for (int i = 0; i < kRows; ++i)
            t[i] = toSingle(ksiValue(i));
        return t;
    }();
    return table;
}

} // namespace

void SectionState::Obliczanie_Ksi() {
    ksi = ksiTable();
}

void SectionState::Obliczanie_X() {
    const long double R = promien;
    for (int i = 0; i < kRows; ++i)
        x[i] = toDouble((2.0L * R) * ksi[i]);
}

void SectionState::Obliczanie_Xc() {
    const long double R = promien;
    for (int i = 0; i < kRows; ++i) {
        if (kFullBlock * R >= x[i])
            xc[i] = toDouble(kBlockDepth * x[i]);
        else
            xc[i] = toDouble(2.0L * R);
    }
}

void SectionState::Obliczanie_S() {
    const long double R = promien;
    for (int i = 0; i < kRows; ++i) {
        const long double c = xc[i];
        s[i] = toDouble(checkedSqrt((2.0L * R) * c - c * c));
    }
}

void SectionState::Obliczanie_Alfa() {
    const long double R = promien;
    // The quotients first, up to a row whose divisor is zero; the angles of those rows in one
    // batch; then that row, whose division raises the error with the rows before it written.
    long double q[kRows];
    double t[kRows]; // degrees, between -90 and 90
    int rows = 0;
    for (; rows < kRows && R - xc[rows] != 0.0L; ++rows)
        q[rows] = s[rows] / (R - xc[rows]);
    arctanDegrees(q, t, rows);
    for (int i = 0; i < rows; ++i)
        alfa[i] = t[i] > 0.0 ? t[i] : toDouble(180.0L + t[i]);
    if (rows < kRows) checkedDiv(s[rows], R - xc[rows]); // zero divisor: raises
}

void SectionState::Obliczanie_A() {
    const long double R = promien;
    for (int i = 0; i < kRows; ++i) {
        a[i] = toDouble((R * R) * alfa[i] * kPi / 180.0L - (R - xc[i]) * s[i]);
    }
}

void SectionState::Obliczanie_E0() {
    const long double R = promien;
    for (int i = 0; i < kRows; ++i) {
        const long double d = R - xc[i];
        const long double moment = kTwoThirds * R * R * s[i] - (kTwoThirds * s[i]) * d * d;
        e0[i] = toDouble(checkedDiv(moment, a[i]));
    }
}

void SectionState::Obliczanie_Fc() {
    for (int i = 0; i < kRows; ++i)
        fc[i] = toDouble((kBlockStress * a[i]) * fcd);
}

void SectionState::Obliczanie_Mc() {
    for (int i = 0; i < kRows; ++i)
        mc[i] = toDouble(static_cast<long double>(e0[i]) * fc[i]);
}

} // namespace varnela
