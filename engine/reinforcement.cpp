// Stages 10-16: bar positions, strains, stresses and forces, and the two N-M curves.
//
// The n bars lie on a circle of radius R - a; one half of it is divided into n steps of
// 180/n degrees, giving positions j = 0..n (0 at the tensioned edge, n at the compressed
// edge). Off the bending diameter a position stands for two mirrored bars. Layout 1 takes
// the even positions, layout 2 the odd ones.
#include <cmath>

#include "checked_math.h"
#include "section_state.h"

namespace varnela {
namespace {

constexpr long double kEdgeStrain = 3.5L;   // ‰ at the compressed edge, axis within the section
constexpr long double kCentreStrain = 1.75L; // ‰ at the centre, whole section compressed

// Curve moments between -0.001 and 0 kNm are rounding noise: they are stored as +0.
double clampSmallNegative(float m) {
    return (m <= -0.001L || m >= 0.0f) ? static_cast<double>(m) : 0.0;
}

} // namespace

void SectionState::Obliczanie_Kat(int n) {
    kat.fill(0.0);
    const double step = toDouble(checkedDiv(180.0L, n)); // degrees
    for (int j = 0; j <= n; ++j)
        kat[j] = toDouble(static_cast<long double>(j) * step);
}

void SectionState::Obliczanie_Wys(int n) {
    wys.fill(0.0);
    const long double R = promien;
    for (int j = 0; j <= n; ++j)
        wys[j] = toDouble(R - std::cos(kPi * kat[j] / 180.0L) * (R - otulina));
}

void SectionState::Obliczanie_Mno(int n) {
    mno.fill(0.0);
    for (int j = 0; j <= n; ++j)
        mno[j] = (j == 0 || j == n) ? 1.0 : 2.0;
}

void SectionState::Obliczanie_Eps(int n) {
    const long double R = promien;
    for (int i = 0; i < kRows; ++i) {
        const long double X = (2.0L * ksi[i]) * R; // x afresh from ksi
        const bool axisWithin = 2.0L * R >= x[i];
        for (int c = 1; c <= n + 1; ++c) {
            const long double h = wys[c - 1];
            if (axisWithin) {
                // 3.5 ‰ at the compressed edge, 0 at the neutral axis.
                const long double e = ((2.0L * R - X) - h) * -kEdgeStrain;
                eps[i][c] = toDouble(checkedDiv(checkedDiv(checkedDiv(e, 2.0L), ksi[i]), R));
            } else {
                // The strain line turns about 1.75 ‰ at the centre.
                eps[i][c] = toDouble(checkedDiv(((X - 2.0L * R) + h) * kCentreStrain, X - R));
            }
        }
    }
}

void SectionState::Obliczanie_Sig(int n) {
    for (int i = 0; i < kRows; ++i) {
        for (int c = 1; c <= n + 1; ++c) {
            const double e = eps[i][c];
            if (e > 0.0)
                sig[i][c] = e >= eps_yd ? fyd : toDouble(static_cast<long double>(e) * es);
            else
                sig[i][c] = std::fabs(e) >= eps_yd
                                ? -fyd
                                : toDouble(static_cast<long double>(-std::fabs(e)) * es);
        }
    }
}

void SectionState::Obliczanie_F(int n) {
    for (int i = 0; i < kRows; ++i)
        for (int c = 1; c <= n + 1; ++c)
            f[i][c] = toDouble((static_cast<long double>(sig[i][c]) * a0) * mno[c - 1]);
}

void SectionState::Obliczanie_NM(int n) {
    const long double R = promien;
    // Layout 1 sums the odd columns 1, 3, ... up to n + 1; layout 2 the even ones below n + 1.
    auto curve = [&](int firstColumn, int lastColumn, tab_dlu& sila_, tab_dlu& moment_) {
        for (int i = 0; i < kRows; ++i) {
            float N = toSingle(fc[i]);
            float M = toSingle(mc[i]);
            for (int c = firstColumn; c <= lastColumn; c += 2) {
                N = toSingle(static_cast<long double>(N) + f[i][c]);
                M = toSingle((wys[c - 1] - R) * f[i][c] + M);
            }
            sila_[i] = N;
            moment_[i] = clampSmallNegative(M);
        }
    };
    curve(1, n + 1, sila1, moment1);
    curve(2, n, sila2, moment2);
}

} // namespace varnela
