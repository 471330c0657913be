// The continuous section model and the key points of the two curves.
#include "key_points.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "checked_math.h"
#include "engine_error.h"
#include "model_constants.h"

namespace varnela {
namespace {

long double finite(double v, const char* what) {
    if (!std::isfinite(v)) throw EngineError(std::string(what) + " is not a finite number");
    return v;
}

PointNM toPoint(long double m, long double n) {
    return {toDouble(m), toDouble(n)};
}

} // namespace

SectionModel::SectionModel(double promien, double otulina, double fcd, double fyd, double es,
                           double a0, int bars)
    : R_(finite(promien, "The radius")), a_(finite(otulina, "The cover")), fcd_(finite(fcd, "fcd")),
      fyd_(finite(fyd, "fyd")), es_(finite(es, "Es")), a0_(finite(a0, "A0")), epsYd_(0.0L),
      bars_(bars) {
    if (!(R_ > 0.0L)) throw EngineError("The radius of the section must be positive");
    checkBarCount(bars);
    if (es_ == 0.0L) throw EngineError("Es must not be zero");
    epsYd_ = fyd_ / es_;
    // Stages 10-12: angle j·(180/n) degrees, height R - cos(angle)·(R - a), 1 bar on the
    // bending diameter and 2 elsewhere.
    const double step = static_cast<double>(180.0L / bars);
    for (int j = 0; j <= kMaxBars; ++j) {
        const long double kat = j <= bars ? static_cast<long double>(j) * step : 0.0L;
        height_[j] = j <= bars ? R_ - std::cos(kPi * kat / 180.0L) * (R_ - a_) : 0.0L;
        count_[j] = j > bars ? 0.0L : (j == 0 || j == bars) ? 1.0L : 2.0L;
    }
}

SectionModel SectionModel::fromState(const SectionState& state, int bars) {
    return SectionModel(state.promien, state.otulina, state.fcd, state.fyd, state.es, state.a0,
                        bars);
}

int SectionModel::checkedLayout(int layout) {
    if (layout != 1 && layout != 2) throw EngineError("The bar layout must be 1 or 2");
    return layout;
}

long double SectionModel::blockDepth(long double x) const {
    return kFullBlock * R_ >= x ? kBlockDepth * x : 2.0L * R_;
}

SectionModel::BlockForce SectionModel::concreteBlock(long double xc) const {
    if (!(xc > 0.0L)) return {0.0L, 0.0L};
    const long double d = R_ - xc; // centre to the chord, m
    const long double s = std::sqrt(std::max(0.0L, xc * (2.0L * R_ - xc))); // half chord, m
    const long double area = R_ * R_ * std::atan2(s, d) - d * s;            // m²
    // The centroid lies (2/3)·s³ / area from the centre.
    const long double stress = kBlockStress * fcd_;
    return {stress * area, stress * (2.0L / 3.0L) * s * s * s};
}

long double SectionModel::barStrain(long double x, long double height) const {
    // 3.5 ‰ at the compressed edge and 0 at depth x; beyond x = 2R, 1.75 ‰ at the centre.
    if (x <= 2.0L * R_) return kEdgeStrain / x * (x - 2.0L * R_ + height);
    return kCentreStrain / (x - R_) * (x - 2.0L * R_ + height);
}

long double SectionModel::steelStress(long double e) const {
    if (e > 0.0L) return e >= epsYd_ ? fyd_ : e * es_;
    return std::fabs(e) >= epsYd_ ? -fyd_ : -std::fabs(e) * es_;
}

PointNM SectionModel::sum(const StrainPlane& plane, int layout) const {
    const BlockForce block = concreteBlock(plane.xc);
    long double n = block.force, m = block.moment;
    for (int j = checkedLayout(layout) - 1; j <= bars_; j += 2) {
        const long double e = plane.scale * (plane.offset + height_[j]) + plane.uniform;
        const long double force = steelStress(e) * a0_ * count_[j];
        n += force;
        m += (height_[j] - R_) * force;
    }
    return toPoint(m, n);
}

PointNM SectionModel::evaluate(double x, int layout) const {
    if (!(x > 0.0) || !std::isfinite(x))
        throw EngineError("The depth of the neutral axis must be a positive number");
    const long double X = x;
    const long double scale = X <= 2.0L * R_ ? kEdgeStrain / X : kCentreStrain / (X - R_);
    return sum({scale, X - 2.0L * R_, 0.0L, blockDepth(X)}, layout);
}

PointNM SectionModel::squash(int layout) const {
    return sum({0.0L, 0.0L, kCentreStrain, 2.0L * R_}, layout);
}

PointNM SectionModel::tension(int layout) const {
    return sum({0.0L, 0.0L, -std::numeric_limits<long double>::infinity(), 0.0L}, layout);
}

long double SectionModel::deepestBarDepth(int layout) const {
    long double lowest = std::numeric_limits<long double>::infinity();
    for (int j = checkedLayout(layout) - 1; j <= bars_; j += 2)
        lowest = std::min(lowest, height_[j]);
    return 2.0L * R_ - lowest;
}

std::vector<double> SectionModel::kinks(int layout) const {
    std::vector<double> x = {toDouble(2.0L * R_), toDouble(kFullBlock * R_)};
    auto keep = [&x](long double v) {
        if (v > 0.0L && std::isfinite(v)) x.push_back(toDouble(v));
    };
    for (int j = checkedLayout(layout) - 1; j <= bars_; j += 2) {
        const long double depth = 2.0L * R_ - height_[j];
        for (const long double e : {epsYd_, -epsYd_}) {
            // 3.5·(x - depth)/x = e within the section, 1.75·(x - depth)/(x - R) = e beyond.
            const long double inside = kEdgeStrain * depth / (kEdgeStrain - e);
            if (inside <= 2.0L * R_) keep(inside);
            const long double beyond = (kCentreStrain * depth - e * R_) / (kCentreStrain - e);
            if (beyond > 2.0L * R_) keep(beyond);
        }
    }
    return x;
}

namespace {

// N = 0 between the tension limit (x -> 0) and x = 2R, where N never falls as x grows:
// bisection over the doubles themselves, to two neighbouring doubles.
PointNM pureBending(const SectionModel& model, int layout, long double R) {
    const double top = toDouble(2.0L * R);
    if (!(model.tension(layout).N < 0.0) || !(model.evaluate(top, layout).N > 0.0))
        throw EngineError("N does not change sign between pure tension and full compression: "
                          "the section has no pure-bending point");
    std::uint64_t lo = 0, hi = std::bit_cast<std::uint64_t>(top); // N(lo) < 0 < N(hi)
    PointNM below = model.tension(layout), above = model.evaluate(top, layout);
    while (hi - lo > 1) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        const PointNM p = model.evaluate(std::bit_cast<double>(mid), layout);
        if (p.N < 0.0) {
            lo = mid;
            below = p;
        } else {
            hi = mid;
            above = p;
        }
    }
    return {-below.N < above.N ? below.M : above.M, 0.0};
}

// The largest M over all x: a dense scan brackets the peak (M has kinks where bars yield,
// so no derivative is used), then a golden-section search narrows it to neighbouring doubles.
PointNM maxMoment(const SectionModel& model, int layout, long double R) {
    constexpr int kScan = 512;  // steps up to x = 2.5·R
    constexpr int kBeyond = 96; // geometric steps beyond, to about 270·R
    double xs[kScan + kBeyond + 1];
    xs[0] = 0.0;
    for (int k = 1; k <= kScan; ++k)
        xs[k] = toDouble(kFullBlock * R * k / kScan);
    for (int k = 1; k <= kBeyond; ++k)
        xs[kScan + k] = toDouble(xs[kScan] * std::pow(1.06L, k));
    const int last = kScan + kBeyond;
    PointNM best = model.evaluate(xs[1], layout);
    int bestK = 1;
    for (int k = 2; k <= last; ++k) {
        const PointNM p = model.evaluate(xs[k], layout);
        if (p.M > best.M) {
            best = p;
            bestK = k;
        }
    }
    double a = bestK > 1 ? xs[bestK - 1] : xs[1] * 0x1p-20;
    double b = bestK < last ? xs[bestK + 1] : xs[last] * 4.0;
    const double g = 0.6180339887498949; // (sqrt(5) - 1) / 2
    double c = b - g * (b - a), d = a + g * (b - a);
    PointNM pc = model.evaluate(c, layout), pd = model.evaluate(d, layout);
    for (int it = 0; it < 200 && a < c && c < d && d < b; ++it) {
        for (const PointNM& p : {pc, pd})
            if (p.M > best.M) best = p;
        if (pc.M >= pd.M) {
            b = d;
            d = c;
            pd = pc;
            c = b - g * (b - a);
            pc = model.evaluate(c, layout);
        } else {
            a = c;
            c = d;
            pc = pd;
            d = a + g * (b - a);
            pd = model.evaluate(d, layout);
        }
    }
    for (const PointNM& p : {pc, pd})
        if (p.M > best.M) best = p;
    for (const double x : model.kinks(layout)) { // a peak at a kink, exactly
        const PointNM p = model.evaluate(x, layout);
        if (p.M > best.M) best = p;
    }
    return best;
}

} // namespace

KeyPoints computeKeyPoints(const SectionModel& model) {
    KeyPoints k;
    const long double R = model.radius();
    for (int layout = 1; layout <= 2; ++layout) {
        LayoutKeyPoints& p = k.layout[layout - 1];
        p.squash = model.squash(layout);
        p.tension = model.tension(layout);
        // Under a uniform strain every bar of an even count has a partner at the mirrored
        // height, so M is 0; the sum would leave the residue of the rounded cosines.
        if (model.bars() % 2 == 0) p.squash.M = p.tension.M = 0.0;
        p.pureBending = pureBending(model, layout, R);
        const long double xb =
            kEdgeStrain * model.deepestBarDepth(layout) / (kEdgeStrain + model.yieldStrain());
        if (!(xb > 0.0L) || !std::isfinite(xb))
            throw EngineError("The balanced point needs a bar below the compressed edge and a "
                              "yield strain above -3.5 per mille");
        p.balanced = model.evaluate(toDouble(xb), layout);
        p.maxMoment = maxMoment(model, layout, R);
    }
    return k;
}

KeyPoints computeKeyPoints(const SectionState& state, int bars) {
    return computeKeyPoints(SectionModel::fromState(state, bars));
}

const PointNM& keyPointAt(const LayoutKeyPoints& points, int index) {
    switch (index) {
    case 0:
        return points.squash;
    case 1:
        return points.maxMoment;
    case 2:
        return points.balanced;
    case 3:
        return points.pureBending;
    default:
        return points.tension;
    }
}

} // namespace varnela
