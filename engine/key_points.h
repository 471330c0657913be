// The continuous section model (the calculation's material and strain model at any depth
// of the neutral axis) and the key points of each layout's curve taken from it.
//
// Units: lengths m, fcd/fyd kN/m², es MPa (kN/m² per ‰), a0 m², strains ‰, N kN
// (compression positive), M kNm about the centre.
#pragma once

#include <array>
#include <string_view>

#include <vector>

#include "section_state.h"

namespace varnela {

// A point of the N-M plane: of a curve, or one of its key points.
struct PointNM {
    double M = 0; // kNm
    double N = 0; // kN
};

// The model of the calculation run, evaluated in 80-bit extended precision: a stress block
// of depth 0.8·x (at most the diameter) carrying 0.9·fcd; strains of 3.5 ‰ at the compressed
// edge while x <= 2R, turning about 1.75 ‰ at the centre beyond; elastic-perfectly plastic
// steel; bar position j at j·180/n degrees, layout 1 the even positions, layout 2 the odd.
class SectionModel {
  public:
    // Raises EngineError for a radius that is not positive, a bar count outside 1..12, a
    // zero Es or a value that is not finite.
    SectionModel(double promien, double otulina, double fcd, double fyd, double es, double a0,
                 int bars);
    static SectionModel fromState(const SectionState& state, int bars);

    // The curve point at the neutral-axis depth x > 0 (m) below the compressed edge;
    // layout 1 or 2.
    PointNM evaluate(double x, int layout) const;
    // x growing without bound: 1.75 ‰ at every bar, the block over the whole circle.
    PointNM squash(int layout) const;
    // Every bar yielding in tension, the concrete carrying nothing.
    PointNM tension(int layout) const;

    // Depths x (m) where the curve has a kink: a bar of the layout reaching the yield strain
    // in tension or compression, the strain line changing its pivot (x = 2R), the block
    // reaching the far edge (x = 2.5R).
    std::vector<double> kinks(int layout) const;

    // Depth below the compressed edge of the layout's deepest bar, m.
    long double deepestBarDepth(int layout) const;
    long double yieldStrain() const { return epsYd_; } // ‰
    long double radius() const { return R_; }          // m
    int bars() const { return bars_; }

    // The formulas of the calculation's stages, on any values.
    // Stress block of depth xc (0..2R): force kN and moment about the centre kNm.
    struct BlockForce {
        long double force, moment;
    };
    BlockForce concreteBlock(long double xc) const;
    long double blockDepth(long double x) const;                    // m
    long double barStrain(long double x, long double height) const; // ‰, height above the
                                                                    // tensioned edge, m
    long double steelStress(long double strain) const;              // kN/m²

  private:
    // A strain plane: eps(h) = scale · (offset + h) + uniform, h the height above the
    // tensioned edge (m); the block of depth xc.
    struct StrainPlane {
        long double scale, offset, uniform, xc;
    };
    PointNM sum(const StrainPlane& plane, int layout) const;
    static int checkedLayout(int layout);

    long double R_, a_, fcd_, fyd_, es_, a0_, epsYd_;
    int bars_;
    long double height_[kMaxBars + 1]; // m above the tensioned edge, as stage 11
    long double count_[kMaxBars + 1];  // bars at the position, as stage 12
};

struct LayoutKeyPoints {
    PointNM squash;      // x -> infinity (M exactly 0 for an even bar count)
    PointNM tension;     // every bar yielding in tension (M exactly 0 for an even bar count)
    PointNM pureBending; // N = 0 (N reported as exactly 0)
    PointNM balanced;    // x_b = d_t · 3.5 / (3.5 + eps_yd)
    PointNM maxMoment;   // the largest M over all x, with its N
};
struct KeyPoints {
    LayoutKeyPoints layout[2]; // layout 1, layout 2
};

// The key points by their letters, which label them on the diagram (followed by the layout's
// number: "A1", "D2"): squash, maximum moment, balanced, pure bending, pure tension.
inline constexpr std::array<std::string_view, 5> kKeyPointCodes{"A", "B", "C", "D", "E"};
// The point of a layout by its index 0..4 in the order of kKeyPointCodes.
const PointNM& keyPointAt(const LayoutKeyPoints& points, int index);

// Key points of both layouts of a state after a successful run with the given bar count.
// Raises EngineError when N does not change sign between tension and full compression
// (no pure-bending point, e.g. a section without bars).
KeyPoints computeKeyPoints(const SectionState& state, int bars);
KeyPoints computeKeyPoints(const SectionModel& model);

} // namespace varnela
