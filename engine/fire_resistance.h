// The fire resistance of a round column by EN 1992-1-2, 5.3.2, method A: expression (5.7)
// from the diameter, the axis distance of the bars, their count, the mechanical reinforcement
// ratio, αcc, the effective length in fire and the degree of utilisation in fire, within the
// method's limitations (5.3.2(2)).
//
// Units: lengths m unless named mm; areas cm²; strengths MPa; R minutes.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "design_check.h"

namespace varnela {

// The standard fire resistance classes of EN 1992-1-2 Table 5.2a with their minutes.
inline constexpr std::array<std::pair<std::string_view, int>, 6> kFireClasses{
    {{"R30", 30}, {"R60", 60}, {"R90", 90}, {"R120", 120}, {"R180", 180}, {"R240", 240}}};
// The minutes of a class's name ("R90"), none for another text.
std::optional<int> fireClassMinutes(std::string_view name);

// Why method A does not apply, in the order it is looked at.
enum class FireLimit {
    none,
    unbraced,          // 5.3.2(2): braced structures only
    noCompression,     // no case compresses the column: no NEd,fi
    coldFailure,       // μfi worked out above 1: the section fails at normal temperature
    lengthAbove3m,     // l0,fi <= 3 m
    eccentricity,      // e = M0Ed,fi/N0Ed,fi <= emax = 0,15·b
    steelAboveMaximum, // As <= 0,04·Ac
    axisBelow25,       // a >= 25 mm: no safe value of Ra below
    axisAbove80,       // a <= 80 mm
    diameterBelow200,  // b' >= 200 mm
};

// The column as method A reads it.
struct FireColumn {
    double diameter = 0; // D = b', m
    double axis = 0;     // a, the axis distance of the bars (the cover to their centres), m
    int bars = 0;
    double as = 0;                       // cm²
    double fck = 0, gammaC = 0, fyd = 0; // the model's: fcd = fck/gamma_C
    double alphaCC = 1;
    bool braced = true;
    std::optional<double> eccentricity; // m, the largest M02/NEd of the compressive cases
};

// The first-order eccentricity M02/NEd of a compressive case [m], M02 without imperfection
// (the larger end moment of each plane, the two planes' resultant); none when the case does
// not compress the column.
std::optional<double> fireEccentricity(const LoadCase& load);

// What a check is asked in fire: the required R, l0,fi, and μfi given or worked out from the
// cases (μfi = ηfi·η of the compressive cases, the largest), with αcc of the design data.
struct FireDemand {
    int required = 0; // minutes
    double l0fi = 0;  // m
    double muFi = 0.7;
};

struct FireResistance {
    FireLimit limit = FireLimit::none; // none: the method applies
    double omega = 0, alphaCC = 1;
    double aMm = 0, bMm = 0;      // a and b' as given, mm
    double bUsed = 0, l0Used = 0; // b' <= 450 mm and l0,fi >= 2 m as (5.7) takes them
    double eMm = 0, eMaxMm = 0;
    double RetaFi = 0, Ra = 0, Rl = 0, Rb = 0, Rn = 0, sum = 0, R = 0; // when it applies
    bool pass = false;
    bool applies() const { return limit == FireLimit::none; }
};

FireResistance fireResistance(const FireColumn& column, const FireDemand& demand);

} // namespace varnela
