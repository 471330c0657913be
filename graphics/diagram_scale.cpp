// The scale of the N-M diagram and the mapping of curve points and loads to pixels.
#include "diagram_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "checked_math.h"
#include "engine_error.h"
#include "field_text.h"
#include "number_format.h"
#include "pixel_round.h"

namespace varnela {

namespace {

long double largest(const tab_dlu& table) {
    return *std::max_element(table.begin(), table.end());
}
long double smallest(const tab_dlu& table) {
    return *std::min_element(table.begin(), table.end());
}

// Ceil and Floor give 32-bit integers; a value outside that range is an invalid operation,
// as the FPU's integer store reports it.
int toInt32(long double whole) {
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max()))
        throwInvalidOperation();
    return static_cast<int>(whole);
}
int ceilToInt32(long double v) {
    return toInt32(std::ceil(v));
}
int floorToInt32(long double v) {
    return toInt32(std::floor(v));
}

// Grid rows (or columns) between two whole-step bounds: one step or none still gives one.
// More lines than pixels would mean cells of 0 pixels and millions of lines and labels, so
// such a step is refused.
int gridCount(int upper, int lower, int pixels, const char* quantity, const char* lines) {
    const std::int64_t span = static_cast<std::int64_t>(upper) - lower;
    const std::int64_t count = span > 1 ? span : 1;
    if (count > std::max(pixels, 1))
        throw EngineError(std::string("Grid step ") + quantity +
                          " too small: " + std::to_string(count) + " grid " + lines +
                          " do not fit in " + std::to_string(pixels) + " pixels");
    return static_cast<int>(count);
}

int cellSize(int pixels, int count) {
    return static_cast<int>(
        roundHalfEven(static_cast<long double>(pixels) / static_cast<long double>(count)));
}

} // namespace

DiagramScale computeDiagramScale(const SectionCurves& t, const QString& skokNText,
                                 const QString& skokMText, int width, int height,
                                 const SectionCurves* previous) {
    DiagramScale s{};
    s.skok_N = toSingle(parseFieldFloat(skokNText));
    s.skok_M = toSingle(parseFieldFloat(skokMText));

    // Each extreme is divided and converted in turn, so the first fault met is the one raised.
    const long double skokN = s.skok_N;
    const long double skokM = s.skok_M;
    const int maxN1 = ceilToInt32(checkedDiv(largest(t.sila1), skokN));
    const int maxN2 = ceilToInt32(checkedDiv(largest(t.sila2), skokN));
    s.max_N = std::max(maxN1, maxN2);
    const int minN1 = floorToInt32(checkedDiv(smallest(t.sila1), skokN));
    const int minN2 = floorToInt32(checkedDiv(smallest(t.sila2), skokN));
    s.min_N = std::min(minN1, minN2);
    const int maxM1 = ceilToInt32(checkedDiv(largest(t.moment1), skokM));
    const int maxM2 = ceilToInt32(checkedDiv(largest(t.moment2), skokM));
    s.max_M = std::max(maxM1, maxM2);
    const int minM1 = floorToInt32(checkedDiv(smallest(t.moment1), skokM));
    const int minM2 = floorToInt32(checkedDiv(smallest(t.moment2), skokM));
    s.min_M = std::min(minM1, minM2);

    if (previous) {
        const DiagramScale p = computeDiagramScale(*previous, skokNText, skokMText, width, height);
        s.max_N = std::max(s.max_N, p.max_N);
        s.min_N = std::min(s.min_N, p.min_N);
        s.max_M = std::max(s.max_M, p.max_M);
        s.min_M = std::min(s.min_M, p.min_M);
    }

    s.liczba_wierszy = gridCount(s.max_N, s.min_N, height, "N", "rows");
    s.liczba_kolumn = gridCount(s.max_M, s.min_M, width, "M", "columns");
    s.wys_kratki = cellSize(height, s.liczba_wierszy);
    s.szer_kratki = cellSize(width, s.liczba_kolumn);
    return s;
}

// Both mappings are evaluated in exactly this order, so that a whole number of steps lands on
// its grid line: (-min_M * skok_M + M) * szer_kratki / skok_M.
namespace {
long double positionM(const DiagramScale& s, long double M) {
    const long double left = -static_cast<long double>(s.min_M) * s.skok_M;
    return (left + M) * s.szer_kratki / s.skok_M;
}
long double positionN(const DiagramScale& s, long double N) {
    const long double top = static_cast<long double>(s.max_N) * s.skok_N;
    return (top - N) * s.wys_kratki / s.skok_N;
}
} // namespace

int mapM(const DiagramScale& s, long double M) {
    return roundToPixel(positionM(s, M));
}

int mapN(const DiagramScale& s, long double N) {
    return roundToPixel(positionN(s, N));
}

long double momentAtPixel(const DiagramScale& s, double x) {
    const long double left = -static_cast<long double>(s.min_M) * s.skok_M;
    return static_cast<long double>(x) * s.skok_M / s.szer_kratki - left;
}

long double forceAtPixel(const DiagramScale& s, double y) {
    const long double top = static_cast<long double>(s.max_N) * s.skok_N;
    return top - static_cast<long double>(y) * s.skok_N / s.wys_kratki;
}

namespace {
// Held within the pixel bounds, as the rounded positions are; NaN gives 0.
double clampedPixel(long double v) {
    if (std::isnan(v)) return 0.0;
    const long double limit = kPixelLimit;
    return static_cast<double>(std::clamp(v, -limit, limit));
}
} // namespace

double mapMExact(const DiagramScale& s, long double M) {
    return clampedPixel(positionM(s, M));
}

double mapNExact(const DiagramScale& s, long double N) {
    return clampedPixel(positionN(s, N));
}

// A whole count times a single-precision step is exact in extended precision, so the label
// shows the step's own rounding error ("0,100000001490116").
QString nLabelText(const DiagramScale& s, int row) {
    const long double count = static_cast<long double>(static_cast<std::int64_t>(s.max_N) - row);
    return QString::fromStdString(formatGeneral(count * s.skok_N)) + QStringLiteral("kN");
}

QString mLabelText(const DiagramScale& s, int column) {
    const long double count = static_cast<long double>(static_cast<std::int64_t>(s.min_M) + column);
    return QString::fromStdString(formatGeneral(count * s.skok_M)) + QStringLiteral("kNm");
}

} // namespace varnela
