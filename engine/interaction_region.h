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
#include <optional>
#include <span>
#include <vector>

namespace varnela {

class InteractionRegion {
  public:
    // The curve points (M_i, N_i) in row order; at least one point, all finite. Raises
    // EngineError when the origin is not strictly inside the region.
    InteractionRegion(std::span<const double> moments, std::span<const double> forces);

    // |S_Ed| / |S_Rd|: S_Rd is the first point at which the ray from the origin through
    // (|MEd|, NEd) meets the boundary. 0 for a zero load. A load on the N axis meets the
    // ends of the closing segments, (0, N_last) or (0, N_first), unless the curve touches
    // the axis nearer the origin.
    double etaRay(double NEd, double MEd) const;

    // MRd at NEd: the smallest |M| at which the line N = NEd meets the curve (the stored
    // points joined in row order), kNm. None when NEd lies outside [minN, maxN].
    std::optional<double> momentCapacity(double NEd) const;

    // |MEd| / MRd. None when there is no MRd, and none when MRd is 0 (the section carries
    // no moment at this NEd, and a ratio of a moment to zero has no value).
    std::optional<double> etaN(double NEd, double MEd) const;

    double minAxialForce() const { return minN_; } // kN, the largest tension
    double maxAxialForce() const { return maxN_; } // kN, the largest compression

    // True when the rays are found by a search over the boundary's angles (every point of
    // the curve at M >= 0, the usual case); false when a curve reaching into M < 0 makes
    // the ray check walk every segment.
    bool searchesAngles() const { return angleSearch_; }

  private:
    // A stretch of points over which a key never decreases (sign +1) or never increases
    // (sign -1); neighbouring stretches share their turning point.
    struct Run {
        std::size_t first, last;
        double sign;
    };
    static std::vector<Run> monotoneRuns(const std::vector<double>& key);
    double etaRaySearch(long double m, long double n) const;
    double etaRayAllSegments(long double m, long double n) const;

    // The boundary from (0, N_first) through the curve to (0, N_last): M kNm, N kN.
    std::vector<double> chainM_, chainN_;
    // Pseudo-angle of each boundary point seen from the origin, N / (|M| + |N|), from -1
    // (tension axis) to +1 (compression axis), rising with the angle for M >= 0.
    std::vector<double> angle_;
    std::vector<Run> angleRuns_;
    // Runs of the curve's N for the search of MRd (the curve is chainM_/chainN_ without
    // the two closing points).
    std::vector<Run> forceRuns_;
    double minN_ = 0.0, maxN_ = 0.0;
    bool angleSearch_ = true;
};

} // namespace varnela
