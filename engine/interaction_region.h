// The region bounded by one layout's N-M curve, and the two utilisation ratios of a load
// against it: along the load ray (constant eccentricity) and at constant N.
//
// Units: N in kN (compression positive), M in kNm about the centre of the circle. The
// section is symmetric, so a load is rated with |MEd|.
//
// The boundary is the curve's stored points in row order (row 0 near pure tension, the last
// row near uniform compression), closed to the N axis by the horizontal segments from the
// first and the last point to M = 0; mirrored in the N axis it is the closed boundary of
// the whole region. Ratios are meaningful only when the origin lies strictly inside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace varnela {

// How a region finds where a load's ray or its line N = NEd crosses the boundary. Both give
// the same results to the last bit: they find the same crossings and take the same formulas;
// they differ in what is built first and what each load then costs.
enum class RegionSearch {
    walk,  // every point for each load; nothing built: for a few loads
    index, // each stretch of a key bisected from a bucket of the key: for many loads
};

// The cheapest search for a region that will rate about `loads` loads.
RegionSearch searchForLoads(std::size_t loads);

class InteractionRegion {
  public:
    // The curve points (M_i, N_i) in row order; at least one point, all finite. Raises
    // EngineError when the origin is not strictly inside the region.
    InteractionRegion(std::span<const double> moments, std::span<const double> forces,
                      RegionSearch search = RegionSearch::index);

    // |S_Ed| / |S_Rd|: S_Rd is the first point at which the ray from the origin through
    // (|MEd|, NEd) meets the boundary. 0 for a zero load. A load on the N axis meets the
    // ends of the closing segments, (0, N_last) or (0, N_first), unless the curve touches
    // the axis nearer the origin.
    double etaRay(double NEd, double MEd) const;

    // MRd at NEd: the smallest |M| at which the line N = NEd meets the curve (the stored
    // points joined in row order), kNm. None when NEd lies outside [minN, maxN].
    std::optional<double> momentCapacity(double NEd) const;

    double minAxialForce() const { return minN_; } // kN, the largest tension
    double maxAxialForce() const { return maxN_; } // kN, the largest compression

    // True when the rays are found by a search over the boundary's angles (every point of
    // the curve at M >= 0, the usual case); false when a curve reaching into M < 0 makes
    // the ray check walk every segment.
    bool searchesAngles() const { return angleSearch_; }

  private:
    // A key along the boundary cut into stretches over which it never falls or never rises
    // (neighbouring stretches share their turning point), each searched by bisection from a
    // bucket of the key. Without stretches (the walk) every point is visited.
    class MonotoneRuns {
      public:
        MonotoneRuns() = default;
        // Over key[first..last].
        MonotoneRuns(std::span<const double> key, std::size_t first, std::size_t last);
        // Calls atPoints(i, j) for points i..j whose key equals q, and inSegment(i) for a
        // segment (i - 1, i) whose ends' keys lie on either side of q; once per stretch.
        // key is the one the runs were made of.
        template <typename AtPoints, typename InSegment>
        void find(std::span<const double> key, double q, AtPoints&& atPoints,
                  InSegment&& inSegment) const;
        bool empty() const { return runs_.empty(); }

      private:
        struct Run {
            std::size_t first, size; // points first..first+size-1
            double sign, lo, hi;     // +1 rising, -1 falling; range of the key
            std::size_t buckets, bucketOffset;
            double origin, scale; // sign · key of the first point; buckets per unit of the key
        };
        std::size_t bucketOf(const Run& r, double signedKey) const;
        std::vector<Run> runs_;
        // Per run and bucket b of the key's range: the first point of the run whose key lies
        // in bucket b or later (so the bisection of a key starts within one bucket).
        std::vector<std::uint32_t> bucketStart_;
    };
    double etaRaySearch(long double m, long double n) const;
    double etaRayAllSegments(long double m, long double n) const;

    // The boundary from (0, N_first) through the curve to (0, N_last): M kNm, N kN; and the
    // pseudo-angle of each boundary point seen from the origin, N / (|M| + |N|), from -1
    // (tension axis) to +1 (compression axis), rising with the angle for M >= 0.
    std::span<const double> chainM() const { return {points_.data(), count_}; }
    std::span<const double> chainN() const { return {points_.data() + count_, count_}; }
    std::span<const double> angles() const { return {points_.data() + 2 * count_, count_}; }
    std::vector<double> points_;
    std::size_t count_ = 0;
    MonotoneRuns angleRuns_; // none for the walk
    // The curve's N (the chain without its two closing points) for the search of MRd.
    MonotoneRuns forceRuns_; // none for the walk
    double minN_ = 0.0, maxN_ = 0.0;
    bool angleSearch_ = true;
};

} // namespace varnela
