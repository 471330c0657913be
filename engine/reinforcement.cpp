// Stages 10-16: bar positions, strains, stresses and forces, and the two N-M curves.
//
// The n bars lie on a circle of radius R - a; one half of it is divided into n steps of
// 180/n degrees, giving positions j = 0..n (0 at the tensioned edge, n at the compressed
// edge). Off the bending diameter a position stands for two mirrored bars. Layout 1 takes
// the even positions, layout 2 the odd ones.
#include <algorithm>
#include <cmath>
#include <string>

#include "checked_math.h"
#include "model_constants.h"
#include "section_state.h"

namespace varnela {
namespace {

// Curve moments between -0.001 and 0 kNm are rounding noise: they are stored as +0.
double clampSmallNegative(float m) {
    return (m <= -0.001L || m >= 0.0f) ? static_cast<double>(m) : 0.0;
}

} // namespace

void checkBarCount(int n) {
    if (n < 1 || n > kMaxBars) [[unlikely]]
        throw EngineError("Number of bars " + std::to_string(n) + " is outside the range 1 to 12");
}

void SectionState::Obliczanie_Kat(int n) {
    checkBarCount(n);
    kat.fill(0.0);
    const double step = toDouble(checkedDiv(180.0L, n)); // degrees
    for (int j = 0; j <= n; ++j)
        kat[j] = toDouble(static_cast<long double>(j) * step);
}

namespace {

// cos(π · kat / 180) at extended precision. The bar angles are the same few in every run,
// so the cosines of the angles j · (180 / n) are worked out once.
class BarCosines {
  public:
    BarCosines() {
        for (int n = 1; n <= kMaxBars; ++n)
            for (int j = 0; j <= n; ++j) {
                angle_[n][j] = static_cast<double>(static_cast<long double>(j) *
                                                   static_cast<double>(180.0L / n));
                cosine_[n][j] = compute(angle_[n][j]);
            }
    }
    long double operator()(int n, int j, double kat) const {
        if (n >= 1 && n <= kMaxBars && angle_[n][j] == kat) [[likely]]
            return cosine_[n][j];
        return compute(kat);
    }

  private:
    static long double compute(double kat) { return std::cos(kPi * kat / 180.0L); }
    double angle_[kMaxBars + 1][kMaxBars + 1]{};
    long double cosine_[kMaxBars + 1][kMaxBars + 1]{};
};

const BarCosines& barCosines() {
    static const BarCosines table;
    return table;
}

} // namespace

void SectionState::Obliczanie_Wys(int n) {
    checkBarCount(n);
    wys.fill(0.0);
    const long double R = promien;
    const BarCosines& cosines = barCosines();
    for (int j = 0; j <= n; ++j)
        wys[j] = toDouble(R - cosines(n, j, kat[j]) * (R - otulina));
}

void SectionState::Obliczanie_Mno(int n) {
    checkBarCount(n);
    mno.fill(0.0);
    for (int j = 0; j <= n; ++j)
        mno[j] = (j == 0 || j == n) ? 1.0 : 2.0;
}

void SectionState::Obliczanie_Eps(int n) {
    checkBarCount(n);
    const long double R = promien;
    for (int i = 0; i < kRows; ++i) {
        const long double k = ksi[i];
        const long double X = (2.0L * k) * R; // x afresh from ksi
        auto* row = eps[i].data();
        if (2.0L * R >= x[i]) {
            // 3.5 ‰ at the compressed edge, 0 at the neutral axis:
            // ((2R - X) - h) · (-3.5) / 2 / ksi / R, halving being exact.
            const long double top = 2.0L * R - X;
            if (k == 0.0L || R == 0.0L) [[unlikely]] {
                for (int c = 1; c <= n + 1; ++c)
                    row[c] = toDouble(
                        checkedDiv(checkedDiv(((top - wys[c - 1]) * -kEdgeStrain) * 0.5L, k), R));
                continue;
            }
            for (int c = 1; c <= n + 1; ++c)
                row[c] = toDouble(((top - wys[c - 1]) * -kEdgeStrain) * 0.5L / k / R);
        } else {
            // The strain line turns about 1.75 ‰ at the centre:
            // ((X - 2R) + h) · 1.75 / (X - R).
            const long double below = X - 2.0L * R;
            const long double lever = X - R;
            if (lever == 0.0L) [[unlikely]] {
                for (int c = 1; c <= n + 1; ++c)
                    row[c] = toDouble(checkedDiv((below + wys[c - 1]) * kCentreStrain, lever));
                continue;
            }
            for (int c = 1; c <= n + 1; ++c)
                row[c] = toDouble((below + wys[c - 1]) * kCentreStrain / lever);
        }
    }
}

void SectionState::Obliczanie_Sig(int n) {
    checkBarCount(n);
    for (int i = 0; i < kRows; ++i) {
        const double* strains = eps[i].data();
        double* stresses = sig[i].data();
        for (int c = 1; c <= n + 1; ++c) {
            // Elastic up to the yield strain, then fyd; a strain of 0 takes the tension side.
            const double e = strains[c];
            if (e > 0.0)
                stresses[c] = e >= eps_yd ? fyd : toDouble(static_cast<long double>(e) * es);
            else
                stresses[c] = std::fabs(e) >= eps_yd
                                  ? -fyd
                                  : toDouble(static_cast<long double>(-std::fabs(e)) * es);
        }
    }
}

void SectionState::Obliczanie_F(int n) {
    checkBarCount(n);
    for (int i = 0; i < kRows; ++i)
        for (int c = 1; c <= n + 1; ++c)
            f[i][c] = toDouble((static_cast<long double>(sig[i][c]) * a0) * mno[c - 1]);
}

namespace {

// The largest magnitude any partial sum of a curve could reach, from the magnitudes of its
// terms: |fc| + sum |f| for N, |mc| + sum |wys - R|·|f| for M. Worked out in double; an
// overflow there gives infinity, which is no bound.
double partialSumBound(const SectionState& s, int firstColumn, int lastColumn) {
    double bound = 0.0;
    for (int i = 0; i < kRows; ++i) {
        double n = std::fabs(s.fc[i]);
        double m = std::fabs(s.mc[i]);
        for (int c = firstColumn; c <= lastColumn; c += 2) {
            const double force = std::fabs(s.f[i][c]);
            n += force;
            m += std::fabs(s.wys[c - 1] - s.promien) * force;
        }
        bound = std::max({bound, n, m});
    }
    return bound;
}

// Well inside the single range (about 3.4E38): the rounding of each partial sum cannot
// carry a sum of smaller magnitudes beyond it.
constexpr double kSafeSingleBound = 1e37;

// Rows first..first+K-1 of a curve: the concrete value, then the layout's columns in
// ascending order, each partial sum rounded to single precision (unchecked: the caller has
// proved the sums stay in range).
template <int K>
void sumRowsUnchecked(const SectionState& s, int first, int firstColumn, int lastColumn,
                      long double R, tab_dlu& sila_, tab_dlu& moment_) {
    float N[K], M[K];
    const double* f[K];
    for (int r = 0; r < K; ++r) {
        f[r] = s.f[first + r].data();
        N[r] = static_cast<float>(s.fc[first + r]);
        M[r] = static_cast<float>(s.mc[first + r]);
    }
    for (int c = firstColumn; c <= lastColumn; c += 2) {
        const long double lever = s.wys[c - 1] - R;
        for (int r = 0; r < K; ++r) {
            N[r] = static_cast<float>(static_cast<long double>(N[r]) + f[r][c]);
            M[r] = static_cast<float>(lever * f[r][c] + M[r]);
        }
    }
    for (int r = 0; r < K; ++r) {
        sila_[first + r] = N[r];
        moment_[first + r] = clampSmallNegative(M[r]);
    }
}

} // namespace

void SectionState::Obliczanie_NM(int n) {
    checkBarCount(n);
    const long double R = promien;
    // Layout 1 sums the odd columns 1, 3, ... up to n + 1; layout 2 the even ones below n + 1.
    // Each row: the concrete value first, then the columns in ascending order, every partial
    // sum rounded to single precision.
    auto curve = [&](int firstColumn, int lastColumn, tab_dlu& sila_, tab_dlu& moment_) {
        if (partialSumBound(*this, firstColumn, lastColumn) < kSafeSingleBound) {
            // No sum can leave the single range: the roundings need no check. Ten rows at a
            // time: their sums are independent chains that the processor overlaps.
            constexpr int kRowsAtOnce = 10;
            static_assert(kRows % kRowsAtOnce == 0);
            for (int i = 0; i < kRows; i += kRowsAtOnce)
                sumRowsUnchecked<kRowsAtOnce>(*this, i, firstColumn, lastColumn, R, sila_, moment_);
            return;
        }
        // Sums near or beyond the range: every rounding checked, so that the error is raised
        // at the one that overflows.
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
    // Summed aside and stored together: a run that fails part way through the sums leaves the
    // curves of the last complete run, never a curve mixed from two sections.
    tab_dlu N1, M1, N2, M2;
    curve(1, n + 1, N1, M1);
    curve(2, n, N2, M2);
    sila1 = N1;
    moment1 = M1;
    sila2 = N2;
    moment2 = M2;
}

} // namespace varnela
