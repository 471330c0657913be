// The detailing checks of a round column (EN 1992-1-1 4.4.1, 8.2, 9.5.2, 9.5.3): each a
// figure against its limit with its clause. A failing check is a warning, never a changed
// ratio.
//
// Units: lengths mm, areas cm².
#pragma once

#include <optional>
#include <vector>

#include "design_data.h"
#include "design_texts.h"

namespace varnela {

enum class DetailingRule {
    barDiameter,     // 9.5.2(1): Ø >= 8 mm
    barCount,        // 9.5.2(4): at least 4 bars in a circular column
    minimumSteel,    // 9.5.2(2): As >= As,min = max(0,10·NEd/fyd; 0,002·Ac)
    maximumSteel,    // 9.5.2(3): As <= 0,04·Ac
    barSpacing,      // 8.2(2): clear distance >= max(Ø; dg + 5 mm; 20 mm)
    linkDiameter,    // 9.5.3(1): Ølink >= max(6 mm; Ø/4)
    linkSpacing,     // 9.5.3(3), (4): scl,tmax = min(20·Ø; D; 400 mm), 0,6·scl,tmax near
                     // beams and slabs and at laps of bars over 14 mm (a statement, always met)
    durabilityCover, // 4.4.1: cnom given >= cnom required for the exposure
    barCover,        // 4.4.1.2(3): the bar's cover cnom + Ølink >= Ø + Δcdev
};

struct DetailingCheck {
    DetailingRule rule;
    double value = 0;   // the figure of the section (mm, cm², count)
    double limit = 0;   // the bound it is held to
    double reduced = 0; // linkSpacing: 0,6·scl,tmax; otherwise 0
    bool pass = false;
};

// What the checks read of a section and its design data.
struct DetailingInput {
    double diameter = 0; // D, mm
    int bars = 0;
    double bar = 0;                   // Ø, mm
    double link = 0;                  // Ølink, mm
    double cnom = 0;                  // mm, given, to the links
    double aggregate = 16;            // dg, mm
    double deltaCdev = 10;            // mm
    std::optional<double> cnomNeeded; // mm, by the exposure, when one is given
    double asMin = 0, asMax = 0;      // cm², 9.5.2(2), (3)
};

// Every check in the order of DetailingRule (the cover to the exposure only when given).
std::vector<DetailingCheck> detailingChecks(const DetailingInput& input);

// The clear distance between neighbouring bars on the circle of their centres, mm:
// 2·(D/2 − a)·sin(π/n) − Ø, a = cnom + Ølink + Ø/2.
double clearBarDistance(const DetailingInput& input);

// The checks of a column of diameter D [m] and `bars` bars with its design data, As,min for
// the cases' largest compressive NEd [kN] and the model's fyd [MPa] (9.5.2(2)).
std::vector<DetailingCheck> columnDetailing(const DesignInput& design, double diameter, int bars,
                                            double NEdMax, double fyd);

// The clause of a rule as its line cites it ("9.5.2(1)"), and its key in the JSON output.
const char* detailingClause(DetailingRule rule);
const char* detailingKey(DetailingRule rule);

} // namespace varnela
