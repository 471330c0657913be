// What a design check says besides its rows, gathered case by case, and the cells of a case's
// row in the readable table: one summary for the tool's reports, the check window and the
// calculation report.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_check.h"
#include "design_texts.h"
#include "detailing.h"
#include "fire_check.h"
#include "key_points.h"
#include "model_warnings.h"
#include "section_texts.h"

namespace varnela {

// The section a report rated, in the units of the options: m, m, -, MPa, MPa, GPa, cm², count.
// The design search's column diameter, A0 and bar count are those of its choice, none without.
struct RatedSection {
    std::optional<double> diameter;
    double cover = 0, gammaC = 0, fck = 0, fyd = 0, es = 0;
    std::optional<double> a0;
    std::optional<int> bars;
};

// The values of texts the calculation has read.
RatedSection ratedSection(const SectionTexts& texts);

// The text table's columns: name, NEd, MEd, the four end moments, lambda/lambda_lim in y
// and z, M2, MEd used, eta_ray, MRd and eta_n of both layouts, the verdict. The end moments
// are shown when a case gives them, the next three with the member figures.
inline constexpr std::size_t kTextColumns = 18, kFirstEndColumn = 3, kFirstMemberColumn = 7;

// Every cell of a case's row in the text table, in order, given to cell(text): numbers as the
// table prints them (ratios rounded up to three decimals), the member cells empty without
// member moments. A long table's rows take them one at a time, without holding them.
void forEachTextCell(const LoadCase& load, const LoadRating& rating,
                     const std::function<void(std::string_view)>& cell);
// The same cells, held.
std::vector<std::string> textCells(const LoadCase& load, const LoadRating& rating);
// The display widths of those cells, without making them (the first pass over a long table
// measures every case).
std::array<std::size_t, kTextColumns> textCellWidths(const LoadCase& load,
                                                     const LoadRating& rating);

// lambda / lambda_lim of a plane, marked '*' when slender (a space otherwise, so that the
// figures stand in line); "-" without a limit. The one form of every table.
std::string slendernessText(const PlaneMoments& plane);

// A key point as the tables print it: "M; N" with one decimal.
std::string keyPointText(const PointNM& point);

// What a check report says besides its rows, found by a first pass over the cases
// (addCase), so that the rows can be written as the cases come on a second pass.
struct CheckRun {
    KeyPoints keyPoints;
    RatedSection section;
    // model.NEdMax: the largest compressive NEd of the cases, model.constantMomentAtC10: a
    // case asks for a lower c (both addCase)
    ModelWarningInput model;
    CheckOptions options;        // options.memberMoments: the rows carry the member figures
    MemberSection memberSection; // what the member moments and Annex B read of the section
    double diameter = 0;         // m
    int bars = 0;
    double eccentricity = 0; // e0, m
    bool ends = false;       // a case gives end moments
    std::size_t cases = 0, failing = 0;
    std::size_t governingIndex = 0; // the first case with the largest eta
    std::string governingName;
    double governingEta = 0;
    int governingLayout = 1;
    std::optional<MemberMoments> member; // a case's member moments (i, d and e0 for json)
    std::vector<std::size_t> textWidths; // of the text table's columns (addTextWidths)
    std::optional<DesignInput> design;   // the design data, when given
    std::string designDisagrees;         // the model's inputs that differ from them (by name)
    std::optional<FireCheck> fire;       // the fire check asked for, if any
    // Of the compressive cases (addCase): the largest M02/NEd [m] and the largest eta.
    std::optional<double> fireEccentricity, compressiveEta;

    void addCase(const LoadCase& load, const LoadRating& rating);
    // Takes in what a run of the later cases found.
    void merge(const CheckRun& later);
    // The widths of a case's cells in the text table, from a rating with member moments.
    void addTextWidths(const LoadCase& load, const LoadRating& memberRating);
};

// The detailing checks of a run with design data (As,min with the cases' NEd,max), none
// without.
std::vector<DetailingCheck> runDetailing(const CheckRun& run);

// The fire resistance of a run asked for it, with its demand and where its μfi comes from (μfi
// of the cases when automatic), none otherwise.
struct RunFire {
    FireResistance resistance;
    FireDemand demand;
    FireMu mu;
};
std::optional<RunFire> runFire(const CheckRun& run);

// Every warning of a run: the model's (model_warnings.h), the model's numbers differing from
// the design data, and each detailing check not met.
std::vector<std::string> runWarnings(const CheckRun& run,
                                     TOznacz_Jezyk language = TOznacz_Jezyk::en);

// Whether a run shows a column of the text table: the end moments when a case gives them, the
// member figures with member moments.
bool textColumnShown(const CheckRun& run, std::size_t column);
// The same of every column.
std::vector<bool> shownTextColumns(const CheckRun& run);

// The text table's two rows of heads (ASCII, as the tool writes them).
extern const std::vector<std::string> kTextHeads[2];

} // namespace varnela
