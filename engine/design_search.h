// The lightest bar arrangement of a catalogue that carries every load case on both bar
// layouts, within the reinforcement limits of EN 1992-1-1, 9.5.2 (reinforcement_limits.h).
//
// Units: column diameter m, bar diameter mm, bar and steel areas cm², NEd kN, fyd MPa.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bar_count.h"
#include "design_check.h"
#include "design_texts.h"
#include "detailing.h"
#include "fault_cause.h"
#include "section_texts.h"

namespace varnela {

inline constexpr double kDesignBarDiameters[] = {12, 14, 16, 20, 25, 28, 32, 40}; // mm

// What the search may choose from: every bar count with every bar diameter on every column.
struct DesignCatalogue {
    std::vector<int> barCounts;         // offered counts (isOfferedBarCount)
    std::vector<double> barDiameters;   // mm
    std::vector<std::string> diameters; // column diameters as typed, m (decimal comma)
};

struct Arrangement {
    std::string diameterText; // m, as handed to the calculation
    double diameter = 0;      // m
    int bars = 0;
    double barDiameter = 0; // mm
    double a0 = 0;          // cm², pi·d²/4
    double as = 0;          // cm², bars·a0
    // With design data: the texts of A0 and of the bar's own cover a that the design data give
    // for this bar (design_texts.h), handed to the calculation as Use writes them.
    std::string a0Text, coverText;
    std::vector<DetailingCheck> detailing; // with design data: its detailing checks
};

// An arrangement with its governing case: the first case with the largest eta (as summarize).
struct RatedArrangement {
    Arrangement arrangement;
    double eta = 0;
    std::size_t governing = 0;            // index into the load cases
    bool constantMomentAtC10 = false;     // a case asks for a lower c (model_warnings.h)
    std::optional<double> compressiveEta; // the largest eta of the compressive cases
};

// A further condition an arrangement that carries the loads must meet (the fire resistance).
using ArrangementTest = std::function<bool(const RatedArrangement&)>;

// A lighter arrangement than the choice that the search turned down: the first detailing check
// it does not meet or, when `unrated` holds a message, why it could not be rated or detailed
// (a case at the buckling load, a link thicker than the bar).
struct PassedOver {
    Arrangement arrangement;
    DetailingCheck check;
    std::string unrated;
};

// Whether x comes before y in the order of the search: the least As first, then the fewer
// bars, then the smaller column.
bool searchedBefore(const Arrangement& x, const Arrangement& y);

// Every arrangement of the catalogue in the order of the search: the least As first, then the
// fewer bars, then the smaller column. Repeated entries of the catalogue count once. The
// area of one bar is the double nearest to pi·d²/400 cm²; the calculation is handed its
// shortest text. Raises EngineError for an empty list, a bar count other than 4, 6, 8, 10,
// 12, or a diameter that is not a positive number.
std::vector<Arrangement> designArrangements(const DesignCatalogue& catalogue);

struct DesignResult {
    // The arrangements that pass within the limits, in order: the choice, then the next ones
    // (as many as were asked for).
    std::vector<RatedArrangement> passing;
    std::size_t arrangements = 0; // in the catalogue
    std::size_t withinLimits = 0; // of them within the reinforcement limits
    double NEdMax = 0;            // kN, the largest compressive NEd (0 when none)
    double fyd = 0;               // MPa, for the minimum reinforcement
    // Only when nothing passes within the limits:
    std::optional<RatedArrangement> best; // the lowest eta within the limits (first on a tie)
    bool carriesAboveMaximum = false;     // an arrangement above 0,04·Ac would pass
    bool carriesBelowMinimum = false;     // an arrangement below the minimum would pass
    // With design data: the arrangements before the choice (every one, when nothing passes)
    // that a detailing check turned down.
    std::vector<PassedOver> passedOver;
    // With a further test: the lightest arrangement before the choice that carried the loads
    // but failed it (the test then governs the choice).
    std::optional<RatedArrangement> refused;
};

// The search. The section texts give cover, gamma_C, fck, fyd and Es; the diameter, A0 and
// bar count come from each arrangement. `listed` arrangements are looked for (the choice and
// the next ones). Every arrangement that passes is rated in full; one that fails is rated
// only up to its first failing case, trying first the case that stopped the one before, and
// the search stops once `listed` arrangements pass. Arrangements on a column whose D/2 the
// cover reaches are no candidates (nor counted in `arrangements`): their bars would lie
// outside the concrete. Raises EngineError for no load cases, a bad catalogue, an fyd that is
// not a positive number, a calculation that fails (its message after the arrangement,
// "8 x 16 mm on D = 0,5 m: ...", naming its cause by `places`: fault_cause.h), or a cover that no
// column can take (CoverOutsideSection, naming the largest D/2).
// With design data each bar diameter has its own cover a = cnom + Ølink + Ø/2 (cnom worked out
// for it when it comes from the exposure) and A0 of six digits, as Use writes them, and an
// arrangement that does not meet every detailing check (detailing.h) is no candidate: it is
// listed in passedOver instead, as is one with a case that cannot be rated on it
// (CaseNotRatable) or a bar its design data do not take. The concrete and steel are those of
// the design data (searchedTexts). With a test, an arrangement that carries the loads must
// also pass it to be listed.
DesignResult searchDesign(const SectionTexts& section, const DesignCatalogue& catalogue,
                          const std::vector<LoadCase>& loads, const CheckOptions& options,
                          std::size_t listed = 4, const FaultPlaces& places = {},
                          const DesignInput* design = nullptr, const ArrangementTest& test = {});

// The section texts every arrangement is rated with: with design data, their concrete and
// steel (fck, gamma_C, fyd) as Use writes them, whatever the texts held; the texts otherwise.
SectionTexts searchedTexts(const SectionTexts& section, const DesignInput* design);

// "8 x 16 mm on D = 0,5 m".
std::string arrangementText(const Arrangement& arrangement);

} // namespace varnela
