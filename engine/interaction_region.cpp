// The interaction region of one layout: the ray and constant-N ratios.
//
// Seen from the origin, the boundary of a usual curve turns one way only: its points' angles
// rise from the tension axis to the compression axis, so the ray of a load crosses it where
// a binary search over the angles says. A curve whose angles turn back now and then is cut
// into stretches of one direction each, searched one by one, and the nearest crossing is
// kept. The same holds for the line N = NEd and the curve's N. Only a curve reaching into
// M < 0 (which the mirror image then overlaps) makes the ray check walk every segment.
#include "interaction_region.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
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
                                              std::size_t last, bool indexed) {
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
        if (indexed) {
            // About four buckets per point; a bucket holds the keys from which the bucketing
            // of a query sends it there, so its bounds need no care about rounding.
            r.buckets = 4 * r.size;
            r.bucketOffset = bucketStart_.size();
            r.scale = static_cast<double>(r.buckets) / (sign * key[end] - r.origin);
            if (!std::isfinite(r.scale)) r.scale = 0.0;
            // Bucket b starts at the first point whose key's bucket is b or later: each point
            // starts the buckets after its predecessor's, up to its own (buckets past the
            // last point start at the end).
            bucketStart_.resize(r.bucketOffset + r.buckets + 1, static_cast<std::uint32_t>(r.size));
            std::size_t bucket = 0;
            for (std::size_t k = 0; k < r.size; ++k)
                for (const std::size_t own = bucketOf(r, sign * key[begin + k]); bucket <= own;
                     ++bucket)
                    bucketStart_[r.bucketOffset + bucket] = static_cast<std::uint32_t>(k);
        }
        runs_.push_back(r);
    };
    if (indexed) bucketStart_.reserve(5 * (last - first + 1) + 8);
    runs_.reserve(16); // a curve of a calculation turns back a few times at most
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
        // change of sign rounds nothing), by a branch-free bisection of the run or, indexed,
        // of the stretch between the starts of its bucket and of the next one.
        const double sq = r.sign * q;
        const double* keys = key.data() + r.first;
        std::size_t k = 0, n = r.size;
        if (r.buckets > 0) {
            const std::uint32_t* start = bucketStart_.data() + r.bucketOffset + bucketOf(r, sq);
            k = start[0];
            n = start[1] - start[0];
        }
        while (n > 0) {
            const std::size_t half = n / 2;
            const bool below = r.sign * keys[k + half] < sq;
            k = below ? k + half + 1 : k;
            n = below ? n - half - 1 : half;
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
    bool wasBelow = key[first]<q, wasAbove = key[first]> q;
    if (!wasBelow && !wasAbove) atPoints(first, first);
    for (std::size_t i = first + 1; i <= last; ++i) {
        const bool below = key[i]<q, above = key[i]> q;
        if ((wasBelow & above) | (wasAbove & below))
            inSegment(i);
        else if (!(below | above))
            atPoints(i, i);
        wasBelow = below;
        wasAbove = above;
    }
}

// Loads a region rates before the stretches pay for themselves, and before the buckets do.
constexpr std::size_t kLoadsWorthStretches = 2, kLoadsWorthAnIndex = 16;

} // namespace

RegionSearch searchForLoads(std::size_t loads) {
    if (loads >= kLoadsWorthAnIndex) return RegionSearch::index;
    return loads >= kLoadsWorthStretches ? RegionSearch::bisect : RegionSearch::walk;
}

InteractionRegion::InteractionRegion(std::span<const double> moments,
                                     std::span<const double> forces, RegionSearch search) {
    if (moments.size() != forces.size() || moments.empty())
        throw EngineError("An interaction curve needs as many moments as forces, at least one");
    const std::size_t points = moments.size(), count = points + 2;
    const double firstN = forces.front(), lastN = forces.back();

    // One pass over the curve (a region is often built to rate a single load): the chain,
    // the angles, whether every point is finite and lies in M >= 0, the range of N and the
    // points on the N axis. The boundary in M >= 0 runs from the angle -90 degrees to +90
    // degrees; it winds once around the origin (with its mirror image) when it starts below
    // the origin, ends above it and never passes through it, which it can only do at a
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
    if (search != RegionSearch::walk)
        forceRuns_ = MonotoneRuns(this->chainN(), 1, count - 2, indexed);

    angleSearch_ = nonNegative;
    if (angleSearch_) {
        if (!inside) throw EngineError(kOriginOutside);
        if (search != RegionSearch::walk)
            angleRuns_ = MonotoneRuns(angles(), 0, count - 1, indexed);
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

std::optional<InteractionRegion::SingleLoad>
InteractionRegion::rateSingleLoad(std::span<const double> moments, std::span<const double> forces,
                                  double NEd, double MEd) {
    constexpr std::size_t kMostPoints = 1024; // the crossings are noted on the stack
    if (moments.size() != forces.size() || moments.empty() || moments.size() > kMostPoints ||
        !std::isfinite(NEd) || !std::isfinite(MEd))
        return std::nullopt;
    const long double m = std::fabs(MEd), n = NEd;
    if (m == 0.0L && n == 0.0L) return std::nullopt;
    const double q = pseudoAngle(static_cast<double>(m), NEd);
    const std::size_t points = moments.size(), count = points + 2;
    const double firstN = forces.front(), lastN = forces.back();
    // Boundary point j: the closing points (0, N_first) and (0, N_last) around the curve.
    auto pointM = [&](std::size_t j) { return j == 0 || j == count - 1 ? 0.0 : moments[j - 1]; };
    auto pointN = [&](std::size_t j) {
        return j == 0 ? firstN : (j == count - 1 ? lastN : forces[j - 1]);
    };

    // The walks of etaRaySearch (the angles of the whole boundary against the load's) and of
    // momentCapacity (the curve's N against NEd) in one pass, which only notes where the key
    // crosses or meets its value; the pass also checks the curve as the constructor does,
    // for the usual curve: every point finite and at M > 0 (a point on the N axis, or beyond
    // it, is left to the region).
    // A key lies below (-1), at (0) or above (+1) its value; the walk stops at a key at the
    // value and at one on the other side of the previous key's (side + previous side = 0
    // for both). No segment ends at the first point of the curve's N.
    auto side = [](double key, double value) { return int{key > value} - int{key < value}; };
    auto stops = [](int side, int previous) { return side * (side + previous) == 0; };
    std::array<std::uint16_t, kMostPoints + 2> rayMet, forceMet;
    std::size_t rays = 0, forcesMet = 0;
    int raySide = side(pseudoAngle(0.0, firstN), q), forceSide = 2;
    rayMet[rays] = 0;
    rays += raySide == 0;
    auto note = [&](std::size_t j, int ray, int force) { // at boundary point j
        rayMet[rays] = static_cast<std::uint16_t>(j);
        rays += stops(ray, raySide);
        forceMet[forcesMet] = static_cast<std::uint16_t>(j);
        forcesMet += stops(force, forceSide);
        raySide = ray;
        forceSide = force;
    };
    // Two points at a time in SSE2 (every x86-64 processor has it): the same operations on
    // each lane as pseudoAngle and the comparisons of side, so the same keys to the bit.
    const __m128d absMask = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    const __m128d angleOfLoad = _mm_set1_pd(q), force = _mm_set1_pd(NEd);
    __m128d sum = _mm_setzero_pd(), smallestM = _mm_set1_pd(moments[0]);
    __m128d lo = _mm_set1_pd(firstN), hi = lo;
    std::size_t i = 0;
    for (; i + 2 <= points; i += 2) {
        const __m128d pm = _mm_loadu_pd(moments.data() + i), pn = _mm_loadu_pd(forces.data() + i);
        sum = _mm_add_pd(sum, _mm_add_pd(pm, pn)); // not finite when any point is not
        smallestM = _mm_min_pd(smallestM, pm);
        lo = _mm_min_pd(lo, pn);
        hi = _mm_max_pd(hi, pn);
        const __m128d angle =
            _mm_div_pd(pn, _mm_add_pd(_mm_and_pd(pm, absMask), _mm_and_pd(pn, absMask)));
        const int rayAbove = _mm_movemask_pd(_mm_cmpgt_pd(angle, angleOfLoad));
        const int rayBelow = _mm_movemask_pd(_mm_cmplt_pd(angle, angleOfLoad));
        const int forceAbove = _mm_movemask_pd(_mm_cmpgt_pd(pn, force));
        const int forceBelow = _mm_movemask_pd(_mm_cmplt_pd(pn, force));
        // Mostly both keys stay on the side they were on: nothing to note.
        auto stay = [](int side, int above, int below) {
            return (side == 1 && above == 3) || (side == -1 && below == 3);
        };
        if (stay(raySide, rayAbove, rayBelow) && stay(forceSide, forceAbove, forceBelow))
            continue;
        note(i + 1, (rayAbove & 1) - (rayBelow & 1), (forceAbove & 1) - (forceBelow & 1));
        note(i + 2, (rayAbove >> 1) - (rayBelow >> 1), (forceAbove >> 1) - (forceBelow >> 1));
    }
    double total = _mm_cvtsd_f64(_mm_add_sd(sum, _mm_unpackhi_pd(sum, sum)));
    double leastM =
        std::min(_mm_cvtsd_f64(smallestM), _mm_cvtsd_f64(_mm_unpackhi_pd(smallestM, smallestM)));
    double leastN = std::min(_mm_cvtsd_f64(lo), _mm_cvtsd_f64(_mm_unpackhi_pd(lo, lo)));
    double mostN = std::max(_mm_cvtsd_f64(hi), _mm_cvtsd_f64(_mm_unpackhi_pd(hi, hi)));
    for (; i < points; ++i) { // an odd point left
        const double pm = moments[i], pn = forces[i];
        total += pm + pn;
        leastM = std::min(leastM, pm);
        leastN = std::min(leastN, pn);
        mostN = std::max(mostN, pn);
        note(i + 1, side(pseudoAngle(pm, pn), q), side(pn, NEd));
    }
    rayMet[rays] = static_cast<std::uint16_t>(count - 1);
    rays += stops(side(pseudoAngle(0.0, lastN), q), raySide);
    if (!std::isfinite(total) || !(leastM > 0.0) || !(firstN < 0.0 && lastN > 0.0))
        return std::nullopt;

    // What the walks take in where they stopped: a point whose key equals the value, or the
    // segment that ends at a point whose key lies beyond it.
    long double eta = -1.0L, best = -1.0L;
    for (std::size_t k = 0; k < rays; ++k) {
        const std::size_t j = rayMet[k];
        if (pseudoAngle(pointM(j), pointN(j)) == q)
            eta = std::max(eta, vertexEta(m, n, pointM(j), pointN(j)));
        else
            rayInSegment(m, n, pointM(j - 1), pointN(j - 1), pointM(j), pointN(j), eta);
    }
    for (std::size_t k = 0; k < forcesMet; ++k) {
        const std::size_t j = forceMet[k];
        if (pointN(j) == NEd)
            keepCapacity(pointM(j), best);
        else
            capacityInSegment(NEd, pointM(j - 1), pointN(j - 1), pointM(j), pointN(j), best);
    }
    if (eta < 0.0L) return std::nullopt;
    SingleLoad r;
    r.etaRay = static_cast<double>(eta);
    if (!std::isfinite(r.etaRay)) return std::nullopt;
    if (!(NEd < leastN || NEd > mostN) && best >= 0.0L) r.MRd = static_cast<double>(best);
    return r;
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
