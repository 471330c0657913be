// The interaction region of one layout: the ray and constant-N ratios.
//
// Seen from the origin, the boundary of a usual curve turns one way only: its points' angles
// rise from the tension axis to the compression axis, so the ray of a load crosses it where
// a binary search over the angles says. A curve whose angles turn back now and then is cut
// into stretches of one direction each, searched one by one, and the nearest crossing is
// kept. The same holds for the line N = NEd and the curve's N. Only a curve reaching into
// M < 0 (which the mirror image then overlaps) makes the ray check walk every segment.
#include "interaction_region.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine_error.h"

namespace varnela {
namespace {

constexpr const char* kOriginOutside =
    "The origin lies outside the interaction region: the ratios have no meaning";

long double cross(long double am, long double an, long double bm, long double bn) {
    return am * bn - an * bm;
}

double pseudoAngle(double m, double n) {
    return n / (std::fabs(m) + std::fabs(n));
}

// |d| / |V|: the ratio of a load d that meets the boundary at the point V.
long double vertexEta(long double m, long double n, long double vm, long double vn) {
    return std::sqrt((m * m + n * n) / (vm * vm + vn * vn));
}

} // namespace

InteractionRegion::MonotoneRuns::MonotoneRuns(const std::vector<double>& key, std::size_t first,
                                              std::size_t last) {
    auto close = [&](std::size_t begin, std::size_t end, double sign) {
        Run r{begin, end - begin + 1, keys_.size(), sign, key[begin], key[begin], 0, 0, 0.0};
        for (std::size_t i = begin; i <= end; ++i) {
            keys_.push_back(sign * key[i]);
            r.lo = std::min(r.lo, key[i]);
            r.hi = std::max(r.hi, key[i]);
        }
        // About four buckets per point; a bucket holds the keys from which the bucketing of
        // a query sends it there, so its bounds need no care about rounding.
        r.buckets = 4 * r.size;
        r.bucketOffset = bucketStart_.size();
        const double width = keys_.back() - keys_[r.offset];
        r.scale = static_cast<double>(r.buckets) / width;
        if (!std::isfinite(r.scale)) r.scale = 0.0;
        // Bucket b starts at the first point whose key's bucket is b or later: each point
        // starts the buckets after its predecessor's, up to its own (buckets past the last
        // point start at the end).
        bucketStart_.resize(r.bucketOffset + r.buckets + 1, static_cast<std::uint32_t>(r.size));
        std::size_t bucket = 0;
        for (std::size_t k = 0; k < r.size; ++k)
            for (const std::size_t own = bucketOf(r, keys_[r.offset + k]); bucket <= own; ++bucket)
                bucketStart_[r.bucketOffset + bucket] = static_cast<std::uint32_t>(k);
        runs_.push_back(r);
    };
    keys_.reserve(2 * (last - first + 1));
    bucketStart_.reserve(5 * (last - first + 1) + 8);
    std::size_t begin = first;
    double sign = 0.0; // not known until the key first changes
    for (std::size_t i = first + 1; i <= last; ++i) {
        const double step = key[i] > key[i - 1] ? 1.0 : (key[i] < key[i - 1] ? -1.0 : 0.0);
        if (step == 0.0 || step == sign) continue;
        if (sign != 0.0) {
            close(begin, i - 1, sign);
            begin = i - 1;
        }
        sign = step;
    }
    close(begin, last, sign == 0.0 ? 1.0 : sign);
}

// Never falls as the key rises: a subtraction, a product with a positive factor and the
// cut to an integer all keep the order.
std::size_t InteractionRegion::MonotoneRuns::bucketOf(const Run& r, double signedKey) const {
    const double t = (signedKey - keys_[r.offset]) * r.scale;
    return t < static_cast<double>(r.buckets - 1) ? static_cast<std::size_t>(t) : r.buckets - 1;
}

template <typename AtPoints, typename InSegment>
void InteractionRegion::MonotoneRuns::find(double q, AtPoints&& atPoints,
                                           InSegment&& inSegment) const {
    for (const Run& r : runs_) {
        if (!(q >= r.lo && q <= r.hi)) continue;
        // The lower bound of sign·q among the run's rising keys lies between the starts of
        // its bucket and of the next one; branch-free bisection there.
        const double sq = r.sign * q;
        const double* keys = keys_.data() + r.offset;
        const std::size_t bucket = bucketOf(r, sq);
        const std::uint32_t* start = bucketStart_.data() + r.bucketOffset + bucket;
        std::size_t k = start[0];
        for (std::size_t n = start[1] - start[0]; n > 0;) {
            const std::size_t half = n / 2;
            const bool below = keys[k + half] < sq;
            k = below ? k + half + 1 : k;
            n = below ? n - half - 1 : half;
        }
        if (keys[k] == sq) {
            std::size_t e = k;
            while (e + 1 < r.size && keys[e + 1] == sq)
                ++e;
            atPoints(r.first + k, r.first + e);
        } else {
            inSegment(r.first + k); // k > 0: the run's first key lies below q
        }
    }
}

namespace {

// What MonotoneRuns::find reports, found by walking every point of key[first..last]: the
// points whose key equals q, and the segments whose ends' keys lie strictly on either side
// of q. Every monotone stretch that holds q holds exactly one of these (its points equal to
// q or its one crossing segment), so both visit the same crossings, in another order.
template <typename AtPoints, typename InSegment>
void findByWalking(const std::vector<double>& key, std::size_t first, std::size_t last, double q,
                   AtPoints&& atPoints, InSegment&& inSegment) {
    for (std::size_t i = first; i <= last; ++i) {
        if (key[i] == q) atPoints(i, i);
        if (i > first && ((key[i - 1] < q && q < key[i]) || (key[i - 1] > q && q > key[i])))
            inSegment(i);
    }
}

// The same for a key that never falls over key[first..last]: its points equal to q lie next
// to each other, and only when there are none does one segment cross q, so a bisection
// finds what the walk finds.
template <typename AtPoints, typename InSegment>
void findInRising(const std::vector<double>& key, std::size_t first, std::size_t last, double q,
                  AtPoints&& atPoints, InSegment&& inSegment) {
    if (!(q >= key[first] && q <= key[last])) return;
    const auto begin = key.begin();
    const std::size_t k =
        static_cast<std::size_t>(std::lower_bound(begin + first, begin + last + 1, q) - begin);
    if (key[k] == q) {
        std::size_t e = k;
        while (e < last && key[e + 1] == q)
            ++e;
        atPoints(k, e);
    } else {
        inSegment(k); // k > first: key[first] < q
    }
}

} // namespace

InteractionRegion::InteractionRegion(std::span<const double> moments,
                                     std::span<const double> forces, bool indexed)
    : indexed_(indexed) {
    if (moments.size() != forces.size() || moments.empty())
        throw EngineError("An interaction curve needs as many moments as forces, at least one");
    const std::size_t points = moments.size(), count = points + 2;

    // One pass over the curve (a region is often built to rate a single load): the chain,
    // the range of N, and whether every point is finite, lies in M >= 0 and rises in N. In
    // locals: the members could alias the chain being written.
    chainM_.resize(count);
    chainN_.resize(count);
    double* const chainM = chainM_.data();
    double* const chainN = chainN_.data();
    bool finite = true, nonNegative = true, forcesRise = true;
    double lo = forces[0], hi = forces[0];
    for (std::size_t i = 0; i < points; ++i) {
        const double m = moments[i], n = forces[i];
        finite &= (std::fabs(m) <= std::numeric_limits<double>::max()) &
                  (std::fabs(n) <= std::numeric_limits<double>::max());
        nonNegative &= m >= 0.0;
        forcesRise &= i == 0 || n >= forces[i - 1];
        lo = n < lo ? n : lo; // the first smallest
        hi = n < hi ? hi : n; // the last largest
        chainM[i + 1] = m;
        chainN[i + 1] = n;
    }
    if (!finite)
        throw EngineError("The interaction curve holds a value that is not a finite number");
    chainM[0] = chainM[count - 1] = 0.0;
    chainN[0] = forces.front();
    chainN[count - 1] = forces.back();
    minN_ = lo;
    maxN_ = hi;
    forcesRise_ = forcesRise;
    if (indexed_) forceRuns_ = MonotoneRuns(chainN_, 1, count - 2);

    angleSearch_ = nonNegative;
    if (angleSearch_) {
        // A boundary in M >= 0 runs from the angle -90 degrees to +90 degrees. It winds once
        // around the origin (with its mirror image) when it starts below the origin, ends
        // above it and never passes through it; it can only pass through it at a point of
        // the curve on the N axis.
        bool inside = chainN[0] < 0.0 && chainN[count - 1] > 0.0;
        angle_.resize(count);
        double* const angle = angle_.data();
        bool anglesRise = true;
        for (std::size_t i = 0; i < count; ++i) {
            const double m = chainM[i], n = chainN[i];
            angle[i] = pseudoAngle(m, n);
            anglesRise &= i == 0 || angle[i] >= angle[i - 1];
            if (m != 0.0) continue;
            if (n == 0.0) inside = false;
            if (i + 1 < count && chainM[i + 1] == 0.0 && (n < 0.0) != (chainN[i + 1] < 0.0))
                inside = false;
        }
        if (!inside) throw EngineError(kOriginOutside);
        anglesRise_ = anglesRise;
        if (indexed_) angleRuns_ = MonotoneRuns(angle_, 0, count - 1);
        return;
    }

    // Part of the curve in M < 0: the winding number of the whole closed boundary (the chain
    // and its mirror image) about the origin decides.
    long double turned = 0.0L; // radians
    auto edge = [&](long double am, long double an, long double bm, long double bn) {
        const long double c = cross(am, an, bm, bn);
        const long double d = am * bm + an * bn;
        if (c == 0.0L && d <= 0.0L) throw EngineError(kOriginOutside); // through the origin
        turned += std::atan2(c, d);
    };
    for (std::size_t i = 0; i + 1 < count; ++i)
        edge(chainM_[i], chainN_[i], chainM_[i + 1], chainN_[i + 1]);
    for (std::size_t i = count - 1; i > 0; --i)
        edge(-chainM_[i], chainN_[i], -chainM_[i - 1], chainN_[i - 1]);
    if (std::fabs(std::round(turned / (2.0L * 3.141592653589793238462643383279502884L))) < 0.5L)
        throw EngineError(kOriginOutside);
}

double InteractionRegion::etaRay(double NEd, double MEd) const {
    if (!std::isfinite(NEd) || !std::isfinite(MEd))
        throw EngineError("The load is not a pair of finite numbers");
    const double m = std::fabs(MEd);
    if (m == 0.0 && NEd == 0.0) return 0.0;
    const double eta = angleSearch_ ? etaRaySearch(m, NEd) : etaRayAllSegments(m, NEd);
    if (!std::isfinite(eta)) throw EngineError("Floating point overflow");
    return eta;
}

double InteractionRegion::etaRaySearch(long double m, long double n) const {
    const double q = pseudoAngle(static_cast<double>(m), static_cast<double>(n));
    long double eta = -1.0L;
    auto atPoints = [&](std::size_t first, std::size_t last) { // the ray passes through these

        for (std::size_t i = first; i <= last; ++i)
            eta = std::max(eta, vertexEta(m, n, chainM_[i], chainN_[i]));
    };
    auto inSegment = [&](std::size_t i) {
        // Inside the segment A B: t·d = A + s·(B - A) gives 1/t = (d × (B - A)) / (A × B).
        const long double am = chainM_[i - 1], an = chainN_[i - 1];
        const long double bm = chainM_[i], bn = chainN_[i];
        const long double ab = cross(am, an, bm, bn);
        const long double e = ab != 0.0L ? cross(m, n, bm - am, bn - an) / ab : -1.0L;
        if (e > 0.0L)
            eta = std::max(eta, e);
        else // A and B on one ray to rounding: the nearer one is met first
            eta = std::max({eta, vertexEta(m, n, am, an), vertexEta(m, n, bm, bn)});
    };
    if (indexed_)
        angleRuns_.find(q, atPoints, inSegment);
    else if (anglesRise_)
        findInRising(angle_, 0, angle_.size() - 1, q, atPoints, inSegment);
    else
        findByWalking(angle_, 0, angle_.size() - 1, q, atPoints, inSegment);
    if (eta < 0.0L) return etaRayAllSegments(m, n); // not reached for a region around the origin
    return static_cast<double>(eta);
}

double InteractionRegion::etaRayAllSegments(long double m, long double n) const {
    long double eta = -1.0L;
    auto segment = [&](long double am, long double an, long double bm, long double bn) {
        const long double em = bm - am, en = bn - an;
        const long double denom = cross(m, n, em, en);
        if (denom == 0.0L) {
            if (cross(am, an, m, n) != 0.0L) return; // parallel beside the ray
            for (const auto& [vm, vn] : {std::pair{am, an}, std::pair{bm, bn}})
                if (vm * m + vn * n > 0.0L) eta = std::max(eta, vertexEta(m, n, vm, vn));
            return;
        }
        const long double s = cross(am, an, m, n) / denom;
        const long double ab = cross(am, an, bm, bn);
        if (s < 0.0L || s > 1.0L || ab / denom <= 0.0L) return;
        eta = std::max(eta, denom / ab);
    };
    const std::size_t count = chainM_.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        segment(chainM_[i], chainN_[i], chainM_[i + 1], chainN_[i + 1]);
        segment(-chainM_[i], chainN_[i], -chainM_[i + 1], chainN_[i + 1]);
    }
    if (eta < 0.0L) throw EngineError(kOriginOutside);
    return static_cast<double>(eta);
}

std::optional<double> InteractionRegion::momentCapacity(double NEd) const {
    if (!std::isfinite(NEd)) throw EngineError("The load is not a pair of finite numbers");
    if (NEd < minN_ || NEd > maxN_) return std::nullopt;
    long double best = -1.0L;
    auto keep = [&best](long double m) {
        if (best < 0.0L || std::fabs(m) < best) best = std::fabs(m);
    };
    auto atPoints = [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i <= last; ++i)
            keep(chainM_[i]);
    };
    auto inSegment = [&](std::size_t i) {
        const long double am = chainM_[i - 1], an = chainN_[i - 1];
        const long double bm = chainM_[i], bn = chainN_[i];
        keep(am + (NEd - an) * (bm - am) / (bn - an));
    };
    if (indexed_)
        forceRuns_.find(NEd, atPoints, inSegment);
    else if (forcesRise_)
        findInRising(chainN_, 1, chainN_.size() - 2, NEd, atPoints, inSegment);
    else
        findByWalking(chainN_, 1, chainN_.size() - 2, NEd, atPoints, inSegment);
    if (best < 0.0L) return std::nullopt; // not reached: the curve is continuous
    return static_cast<double>(best);
}

std::optional<double> InteractionRegion::etaN(double NEd, double MEd) const {
    const std::optional<double> capacity = momentCapacity(NEd);
    if (!capacity || *capacity == 0.0) return std::nullopt;
    if (!std::isfinite(MEd)) throw EngineError("The load is not a pair of finite numbers");
    const double eta = static_cast<double>(std::fabs(static_cast<long double>(MEd)) / *capacity);
    if (!std::isfinite(eta)) throw EngineError("Floating point overflow");
    return eta;
}

} // namespace varnela
