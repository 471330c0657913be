// The check's readable report: a table aligned to the widths of the whole run.
#include "check_report_formats.h"

#include <cmath>
#include <string_view>

#include "derivation_text.h"
#include "design_text.h"
#include "fire_text.h"
#include "member_data_text.h"
#include "number_format.h"
#include "text_table.h"

namespace varnela {
namespace {

// --- The readable table -------------------------------------------------------------------

// A cell of a line of the check's table at its column, aligned to the widths of the whole run
// (the first and the last cell left, numbers right) and two spaces after the cell before;
// nothing in a hidden column. The rows come one at a time, so TextTable, which holds every
// row to find the widths, cannot write them.
void appendLineCell(std::string& out, const CheckRun& run, std::size_t column,
                    std::string_view text) {
    if (!textColumnShown(run, column)) return;
    if (column > 0) out += "  ";
    // The last cell is not padded: the spaces after it would only be taken off again.
    if (column + 1 == kTextColumns)
        out += text;
    else
        appendTextCell(out, text, run.textWidths[column], column == 0);
}

// Ends the line that began at start, without spaces at its end.
void endLine(std::string& out, std::size_t start) {
    while (out.size() > start && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

} // namespace

// The design data and the detailing checks, a line each, or nothing without design data.
std::string designText(const CheckRun& r) {
    if (!r.design) return {};
    std::string out = "Design data: ";
    const std::vector<std::string> lines = designDataLines(*r.design, r.bars, TOznacz_Jezyk::en);
    for (std::size_t k = 0; k < lines.size(); ++k)
        out += (k ? ";\n  " : "") + lines[k];
    out += ".\nDetailing (EN 1992-1-1):\n";
    for (const DetailingCheck& c : runDetailing(r))
        out += "  " + detailingLine(c, TOznacz_Jezyk::en) + "\n";
    return out;
}

// The fire check's lines, or nothing without one.
std::string fireText(const CheckRun& r) {
    const std::optional<RunFire> fire = runFire(r);
    if (!fire) return {};
    const std::vector<std::string> lines =
        fireLines(fire->resistance, fire->demand, fire->mu, r.bars, TOznacz_Jezyk::en);
    std::string out = "Fire (EN 1992-1-2, 5.3.2, method A): ";
    for (std::size_t k = 0; k < lines.size(); ++k)
        out += (k ? ";\n  " : "") + lines[k];
    return out + ".\n";
}

std::string textBegin(const CheckRun& r) {
    std::string column;
    if (r.options.memberMoments) {
        const MemberInputs& in = r.options.memberInputs;
        column = memberText(r.options.member, in) +
                 columnDataText(workOutMember(r.options.member, in, &r.memberSection), in);
    }
    std::string out = "Design check: diameter " + formatShortest(r.diameter) + " m, " +
                      std::to_string(r.bars) + " bars, " + materialText(r.section) + ";\n" +
                      (r.options.minEccentricity
                           ? "minimum eccentricity e0 = " + formatFixed(r.eccentricity * 1000, 1) +
                                 " mm (EN 1992-1-1, 6.1(4))"
                           : std::string("no minimum eccentricity")) +
                      ".\n" + column + designText(r) + fireText(r) +
                      "N in kN (compression positive), M in kNm; ratios rounded up to three "
                      "decimals.\n" +
                      warningsText(runWarnings(r)) + "\n";
    for (const std::vector<std::string>& head : kTextHeads) {
        const std::size_t start = out.size();
        for (std::size_t c = 0; c < kTextColumns; ++c)
            appendLineCell(out, r, c, head[c]);
        endLine(out, start);
    }
    return out;
}

std::string textEnd(const CheckRun& r) {
    std::string out = "\nGoverning case: " + r.governingName +
                      ", eta = " + formatRatio(r.governingEta) + " (layout " +
                      std::to_string(r.governingLayout) + ")";
    out += r.failing == 0 ? ". All " + std::to_string(r.cases) + " cases pass.\n"
                          : ". " + std::to_string(r.failing) + " of " + std::to_string(r.cases) +
                                " cases fail.\n";
    if (r.options.memberMoments)
        out += "lambda/lambda_lim marked * for a slender plane (EN 1992-1-1, 5.8.3.1); M2 in the "
               "plane of the imperfection; MEd used is the resultant of both planes.\n";

    out += "\nKey points (M; N):\n";
    TextTable points;
    points.add({"", "layout 1", "layout 2"});
    using Member = PointNM LayoutKeyPoints::*;
    const std::pair<const char*, Member> rows[] = {
        {"squash load", &LayoutKeyPoints::squash},
        {"pure tension", &LayoutKeyPoints::tension},
        {"pure bending", &LayoutKeyPoints::pureBending},
        {"balanced point", &LayoutKeyPoints::balanced},
        {"maximum moment", &LayoutKeyPoints::maxMoment},
    };
    for (const auto& [label, member] : rows)
        points.add({label, keyPointText(r.keyPoints.layout[0].*member),
                    keyPointText(r.keyPoints.layout[1].*member)});
    return out + points.render();
}

void appendTextRow(std::string& out, const CheckRun& run, const LoadCase& load,
                   const LoadRating& rating, bool governing) {
    const std::size_t start = out.size();
    std::size_t column = 0;
    forEachTextCell(load, rating,
                    [&](std::string_view text) { appendLineCell(out, run, column++, text); });
    if (governing) out += "  <- governing"; // after the verdict, the last cell
    endLine(out, start);
}

std::string materialText(const RatedSection& s) {
    return "cover " + formatShortest(s.cover) + " m, fck " + formatShortest(s.fck) + " MPa, fyd " +
           formatShortest(s.fyd) + " MPa";
}

std::string warningsText(const std::vector<std::string>& warnings) {
    std::string out;
    for (const std::string& w : warnings)
        out += "Warning: " + w + ".\n";
    return out;
}

std::string memberText(const MemberData& m, const MemberInputs& in) {
    const bool stiffness = m.method == SecondOrderMethod::stiffness;
    // A datum worked out shows as its steps end, typed as typed (shortest).
    const std::string l0y = in.l0y ? workedLengthText(m.l0y) : formatShortest(m.l0y);
    const std::string l0z = in.l0z ? workedLengthText(m.l0z) : formatShortest(m.l0z);
    return "Column: l0,y = " + l0y + " m, l0,z = " + l0z + " m, " +
           (std::isnan(m.phiEf) ? std::string("phi_ef by Annex B for each column")
            : in.phiEf          ? "phi_ef = " + workedCreepText(m.phiEf)
                                : "phi_ef = " + formatShortest(m.phiEf)) +
           ", " + (m.braced ? "braced" : "unbraced") + ", c = " + formatShortest(m.c) +
           ";\nimperfection l0/400 in the less favourable plane, second-order moments by "
           "nominal\n" +
           std::string(methodName(m.method)) +
           (stiffness ? " (EN 1992-1-1, 5.2(7), 5.8.7, 5.8.9).\n"
                      : " (EN 1992-1-1, 5.2(7), 5.8.8, 5.8.9).\n");
}

std::string columnDataText(const WorkedMember& worked, const MemberInputs& inputs) {
    std::string out;
    for (const DerivationLine& l : columnDataDerivation(worked, inputs, TOznacz_Jezyk::en))
        out += "  " + l.text + " (EN 1992-1-1, " + l.clause + ")\n";
    return out;
}

} // namespace varnela
