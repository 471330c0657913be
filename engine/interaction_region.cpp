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

// The ray through the load (m, n) meets the boundary inside the segment A B: the largest
// ratio so far, eta, takes it in.
void rayInSegment(long double m, long double n, long double am, long double an, long double bm,
                  long double bn, long double& eta) {
    // t·d = A + s·(B - A) gives 1/t = (d × (B - A)) / (A × B).
    const long double ab = cross(am, an, bm, bn);
    const long double e = ab != 0.0L ? cross(m, n, bm - am, bn - an) / ab : -1.0L;
    if (e > 0.0L)
        eta = std::max(eta, e);
    else // A and B on one ray to rounding: the nearer one is met first
        eta = std::max({eta, vertexEta(m, n, am, an), vertexEta(m, n, bm, bn)});
}

// The line N = NEd meets the curve at the moment m: the smallest |M| so far, best (-1 for
// none), takes it in.
void keepCapacity(long double m, long double& best) {
    if (best < 0.0L || std::fabs(m) < best) best = std::fabs(m);
}

// The line N = NEd crosses the segment A B of the curve.
void capacityInSegment(long double NEd, long double am, long double an, long double bm,
                       long double bn, long double& best) {
    keepCapacity(am + (NEd - an) * (bm - am) / (bn - an), best);
}

} // namespace

InteractionRegion::MonotoneRuns::MonotoneRuns(std::span<const double> key, std::size_t first,
                                              std::size_t last) {
    auto close = [&](std::size_t begin, std::size_t end, double sign) {
        // A stretch of one direction spans the keys between its ends.
        Run r{begin,
              end - begin + 1,
              sign,
              std::min(key[begin], key[end]),
              std::max(key[begin], key[end]),
              0,
              0,
              sign * key[begin],
              0.0};
        // About four buckets per point; a bucket holds the keys from which the bucketing of
        // a query sends it there, so its bounds need no care about rounding.
        r.buckets = 4 * r.size;
        r.bucketOffset = bucketStart_.size();
        r.scale = static_cast<double>(r.buckets) / (sign * key[end] - r.origin);
        if (!std::isfinite(r.scale)) r.scale = 0.0;
        // Bucket b starts at the first point whose key's bucket is b or later: each point
        // starts the buckets after its predecessor's, up to its own (buckets past the last
        // point start at the end).
        bucketStart_.resize(r.bucketOffset + r.buckets + 1, static_cast<std::uint32_t>(r.size));
        std::size_t bucket = 0;
        for (std::size_t k = 0; k < r.size; ++k)
            for (const std::size_t own = bucketOf(r, sign * key[begin + k]); bucket <= own;
                 ++bucket)
                bucketStart_[r.bucketOffset + bucket] = static_cast<std::uint32_t>(k);
        runs_.push_back(r);
    };
    // Each stretch takes the keys equal to its first, then goes on in the direction of its
    // first step while the key keeps it or stays level; the next starts at its last point.
    std::size_t begin = first;
    do {
        std::size_t end = begin;
        while (end < last && key[end + 1] == key[begin])
            ++end;
        const bool rising = end == last || key[end + 1] > key[end];
        if (rising)
            while (end < last && key[end + 1] >= key[end])
                ++end;
        else
            while (end < last && key[end + 1] <= key[end])
                ++end;
        close(begin, end, rising ? 1.0 : -1.0);
        begin = end;
    } while (begin < last);
}

// Never falls as the key rises: a subtraction, a product with a positive factor and the
// cut to an integer all keep the order.
std::size_t InteractionRegion::MonotoneRuns::bucketOf(const Run& r, double signedKey) const {
    const double t = (signedKey - r.origin) * r.scale;
    return t < static_cast<double>(r.buckets - 1) ? static_cast<std::size_t>(t) : r.buckets - 1;
}

template <typename AtPoints, typename InSegment>
void InteractionRegion::MonotoneRuns::find(std::span<const double> key, double q,
                                           AtPoints&& atPoints, InSegment&& inSegment) const {
    for (const Run& r : runs_) {
        if (!(q >= r.lo && q <= r.hi)) continue;
        // The lower bound of sign·q among the run's keys times sign (rising, and exact: a
        // change of sign rounds nothing), by bisection of the stretch between the starts of
        // its bucket and of the next one.
        const double sq = r.sign * q;
        const double* keys = key.data() + r.first;
        const std::uint32_t* start = bucketStart_.data() + r.bucketOffset + bucketOf(r, sq);
        std::size_t k = start[0], n = start[1] - start[0];
        while (n > 0) {
            const std::size_t half = n / 2;
            if (r.sign * keys[k + half] < sq) {
                k += half + 1;
                n -= half + 1;
            } else {
                n = half;
            }
        }
        if (keys[k] == q) {
            std::size_t e = k;
            while (e + 1 < r.size && keys[e + 1] == q)
                ++e;
            atPoints(r.first + k, r.first + e);
        } else {
            inSegment(r.first + k); // k > 0: the run's first key lies beyond q
        }
    }
}

namespace {

// What MonotoneRuns::find reports, found by walking every point of key[first..last]: the
// points whose key equals q, and the segments whose ends' keys lie strictly on either side
// of q. Every monotone stretch that holds q holds exactly one of these (its points equal to
// q or its one crossing segment), so both visit the same crossings, in another order.
template <typename AtPoints, typename InSegment>
void findByWalking(std::span<const double> key, std::size_t first, std::size_t last, double q,
                   AtPoints&& atPoints, InSegment&& inSegment) {
    bool wasBelow = (key[first] < q), wasAbove = (key[first] > q);
    if (!wasBelow && !wasAbove) atPoints(first, first);
    for (std::size_t i = first + 1; i <= last; ++i) {
        const bool below = (key[i] < q), above = (key[i] > q);
        if ((wasBelow && above) || (wasAbove && below))
            inSegment(i);
        else if (!below && !above)
            atPoints(i, i);
        wasBelow = below;
        wasAbove = above;
    }
}

// Loads a region rates before building its index pays for itself.
constexpr std::size_t kLoadsWorthAnIndex = 16;

} // namespace

RegionSearch searchForLoads(std::size_t loads) {
    return loads >= kLoadsWorthAnIndex ? RegionSearch::index : RegionSearch::walk;
}

InteractionRegion::InteractionRegion(std::span<const double> moments,
                                     std::span<const double> forces, RegionSearch search) {
    if (moments.size() != forces.size() || moments.empty())
        throw EngineError("An interaction curve needs as many moments as forces, at least one");
    const std::size_t points = moments.size(), count = points + 2;
    const double firstN = forces.front(), lastN = forces.back();

    // One pass over the curve: the chain, the angles, whether every point is finite and lies in M
    // >= 0, the range of N and the points on the N axis. The boundary in M >= 0 runs from the angle
    // -90 degrees to +90 degrees; it winds once around the origin (with its mirror image) when it
    // starts below the origin, ends above it and never passes through it, which it can only do at a
    // point of the curve on the N axis. In locals: members could alias what is written.
    count_ = count;
    points_.resize(3 * count);
    double* const chainM = points_.data();
    double* const chainN = chainM + count;
    double* const angle = chainN + count;
    bool finite = true, nonNegative = true, inside = firstN < 0.0 && lastN > 0.0;
    double lo = firstN, hi = firstN;
    for (std::size_t i = 0; i < points; ++i) {
        const double m = moments[i], n = forces[i];
        finite &= (std::fabs(m) <= std::numeric_limits<double>::max()) &
                  (std::fabs(n) <= std::numeric_limits<double>::max());
        nonNegative &= m >= 0.0;
        lo = n < lo ? n : lo; // the first smallest
        hi = n < hi ? hi : n; // the last largest
        chainM[i + 1] = m;
        chainN[i + 1] = n;
        angle[i + 1] = pseudoAngle(m, n);
        if (m != 0.0) continue;
        const double nextM = i + 1 < points ? moments[i + 1] : 0.0;
        const double nextN = i + 1 < points ? forces[i + 1] : lastN;
        if (n == 0.0 || (nextM == 0.0 && (n < 0.0) != (nextN < 0.0))) inside = false;
    }
    if (!finite)
        throw EngineError("The interaction curve holds a value that is not a finite number");
    chainM[0] = chainM[count - 1] = 0.0;
    chainN[0] = firstN;
    chainN[count - 1] = lastN;
    angle[0] = pseudoAngle(0.0, firstN);
    angle[count - 1] = pseudoAngle(0.0, lastN);
    minN_ = lo;
    maxN_ = hi;
    const bool indexed = search == RegionSearch::index;
    if (indexed) forceRuns_ = MonotoneRuns(this->chainN(), 1, count - 2);

    angleSearch_ = nonNegative;
    if (angleSearch_) {
        if (!inside) throw EngineError(kOriginOutside);
        if (indexed) angleRuns_ = MonotoneRuns(angles(), 0, count - 1);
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
        edge(chainM[i], chainN[i], chainM[i + 1], chainN[i + 1]);
    for (std::size_t i = count - 1; i > 0; --i)
        edge(-chainM[i], chainN[i], -chainM[i - 1], chainN[i - 1]);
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
    const std::span<const double> chainM = this->chainM(), chainN = this->chainN();
    long double eta = -1.0L;
    auto atPoints = [&](std::size_t first, std::size_t last) { // the ray passes through these
        for (std::size_t i = first; i <= last; ++i)
            eta = std::max(eta, vertexEta(m, n, chainM[i], chainN[i]));
    };
    auto inSegment = [&](std::size_t i) {
        rayInSegment(m, n, chainM[i - 1], chainN[i - 1], chainM[i], chainN[i], eta);
    };
    if (angleRuns_.empty())
        findByWalking(angles(), 0, count_ - 1, q, atPoints, inSegment);
    else
        angleRuns_.find(angles(), q, atPoints, inSegment);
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
    const std::span<const double> chainM = this->chainM(), chainN = this->chainN();
    for (std::size_t i = 0; i + 1 < count_; ++i) {
        segment(chainM[i], chainN[i], chainM[i + 1], chainN[i + 1]);
        segment(-chainM[i], chainN[i], -chainM[i + 1], chainN[i + 1]);
    }
    if (eta < 0.0L) throw EngineError(kOriginOutside);
    return static_cast<double>(eta);
}

std::optional<double> InteractionRegion::momentCapacity(double NEd) const {
    if (!std::isfinite(NEd)) throw EngineError("The load is not a pair of finite numbers");
    if (NEd < minN_ || NEd > maxN_) return std::nullopt;
    const std::span<const double> chainM = this->chainM(), chainN = this->chainN();
    long double best = -1.0L;
    auto atPoints = [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i <= last; ++i)
            keepCapacity(chainM[i], best);
    };
    auto inSegment = [&](std::size_t i) {
        capacityInSegment(NEd, chainM[i - 1], chainN[i - 1], chainM[i], chainN[i], best);
    };
    if (forceRuns_.empty())
        findByWalking(chainN, 1, count_ - 2, NEd, atPoints, inSegment);
    else
        forceRuns_.find(chainN, NEd, atPoints, inSegment);
    if (best < 0.0L) return std::nullopt; // not reached: the curve is continuous
    return static_cast<double>(best);
}

} // namespace varnela
