/*
 * Gathers what a check run says as a whole and writes its report as text, csv or json. Rated cases
 * go through CheckRun::addCase, and partial runs are joined in input order by CheckRun::merge,
 * giving the governing case, the failures and the table widths. CheckReportWriter then writes
 * begin, the rows and end from that finished run. Begin already needs the widths, the warnings and
 * the choice of columns, so the cases have to be summed up before the first byte is written. The
 * text table is held together by column position, shared by the headings, textCells,
 * shownTextColumns and the widths.
 */
#include "check_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli_options.h"
#include "csv_cells.h"
#include "json.h"
#include "number_format.h"
#include "number_text.h"
#include "text_table.h"

namespace varnela::cli {
namespace {

// A missing value becomes null, so the key is still present for a reader of the json.
std::string optionalJson(const std::optional<double>& v) {
    return v ? jsonNumber(*v) : std::string("null");
}

std::string optionalFixed(const std::optional<double>& v) {
    return v ? formatFixed(*v, 2) : std::string("-");
}

std::string optionalRatio(const std::optional<double>& v) {
    return v ? formatRatio(*v) : std::string("-");
}

std::string planeJson(const PlaneMoments& p) {
    return "{\"M01\": " + jsonNumber(p.M01) + ", \"M02\": " + jsonNumber(p.M02) +
           ", \"lambda\": " + jsonNumber(p.lambda) +
           ", \"lambda_lim\": " + optionalJson(p.lambdaLim) +
           ", \"slender\": " + (p.slender ? "true" : "false") +
           ", \"M0Ed\": " + jsonNumber(p.M0Ed) + ", \"M2\": " + jsonNumber(p.M2) +
           ", \"MEd_with_imperfection\": " + jsonNumber(p.MEdWithImperfection) +
           ", \"MEd_without_imperfection\": " + jsonNumber(p.MEdWithoutImperfection) + "}";
}

std::string slendernessJson(const MemberMoments& m) {
    return "{\"n\": " + jsonNumber(m.n) + ", \"omega\": " + jsonNumber(m.omega) +
           ", \"imperfection_plane\": \"" + m.imperfectionPlane + "\", \"y\": " + planeJson(m.y) +
           ", \"z\": " + planeJson(m.z) + "}";
}

// --- The readable table -------------------------------------------------------------------

// A row of the check's table, its cells aligned to the widths of the whole run (the first
// and the last cell left, numbers right), the hidden columns left out. The rows come one at a
// time, so TextTable, which holds every row to find the widths, cannot write them.
std::string textLine(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths,
                     const std::vector<bool>& shown) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // Skips by position, so cells, widths and flags must share one numbering even for columns
        // that are not printed.
        if (!shown[c]) continue;
        // Relies on column 0 being shown, as shownTextColumns leaves it; otherwise a line would
        // start with the separator.
        if (c > 0) line += "  ";
        appendTextCell(line, cells[c], widths[c], c == 0 || c + 1 == cells.size());
    }
    // Padding of the left-aligned last cell, or of empty heading cells, would leave blanks at the
    // end of the line.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line + '\n';
}

// lambda / lambda_lim of a plane, marked '*' when slender; "-" without a limit.
std::string slendernessText(const PlaneMoments& p) {
    if (!p.lambdaLim) return "-";
    // A limit of 0 gives a ratio of 0 in place of a division by zero. The blank that stands in for
    // '*' keeps the digits aligned in a right-aligned column: 30 over 40 gives "0.750 ", and a
    // slender 50 over 40 gives "1.250*".
    return formatFixed(*p.lambdaLim > 0 ? p.lambda / *p.lambdaLim : 0.0, 3) +
           (p.slender ? "*" : " ");
}

// Two heading rows of 18 cells each, in the order textCells builds a row. A new column needs a
// cell in both rows, in textCells and in kTextColumns, and may shift the ranges in
// shownTextColumns.
const std::vector<std::string> kTextHeads[2] = {
    {"", "", "", "My", "", "Mz", "", "lambda/lambda_lim", "", "", "", "layout 1", "", "",
     "layout 2", "", "", ""},
    {"case", "NEd", "MEd", "top", "bottom", "top", "bottom", "y", "z", "M2", "MEd used", "eta_ray",
     "MRd", "eta_n", "eta_ray", "MRd", "eta_n", "verdict"}};

// Needs addTextWidths to have run for at least one case, because the headings are laid out with
// the run's widths and those start out empty. The eccentricity is held in metres and printed in
// millimetres, so 0.02 appears as 20.0.
std::string textBegin(const CheckRun& r) {
    std::string out = "Design check: diameter " + formatShortest(r.diameter) + " m, " +
                      std::to_string(r.bars) + " bars, " + materialText(r.section) + ";\n" +
                      (r.options.minEccentricity
                           ? "minimum eccentricity e0 = " + formatFixed(r.eccentricity * 1000, 1) +
                                 " mm (EN 1992-1-1, 6.1(4))"
                           : std::string("no minimum eccentricity")) +
                      ".\n" +
                      (r.options.memberMoments ? memberText(r.options.member) : std::string()) +
                      "N in kN (compression positive), M in kNm; ratios rounded up to three "
                      "decimals.\n" +
                      warningsText(modelWarnings(r.model)) + "\n";
    const std::vector<bool> shown = shownTextColumns(r);
    for (const std::vector<std::string>& head : kTextHeads)
        out += textLine(head, r.textWidths, shown);
    return out;
}

// Reads the governing case and the counts, so it is meaningful only after the whole run has been
// merged.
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
    // Pointers to members let one list of rows serve both layouts, each row picking the same point
    // from either one.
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

// --- Spreadsheet and JSON ------------------------------------------------------------------

std::string keyPointJson(const PointNM& p) {
    return "{\"M\": " + jsonNumber(p.M) + ", \"N\": " + jsonNumber(p.N) + "}";
}

std::string jsonBegin(const CheckRun& r) {
    // The warnings text is either empty or ends in a comma and a blank, so it can stand directly
    // before the section.
    std::string out = "{" + warningsJson(modelWarnings(r.model)) +
                      "\"section\": " + sectionJson(r.section) + ", ";
    // Written only when member moments are on and some case gave member results; the geometry
    // values come from the first such case.
    if (r.options.memberMoments && r.member)
        out += "\"member\": " + memberJson(r.options.member, *r.member) + ", ";
    out += "\"key_points\": {";
    for (int l = 0; l < 2; ++l) {
        const LayoutKeyPoints& p = r.keyPoints.layout[l];
        // Layouts are counted from 0 in the array and from 1 in the output.
        out += std::string(l ? ", " : "") + "\"layout" + std::to_string(l + 1) +
               "\": {\"squash\": " + keyPointJson(p.squash) +
               ", \"tension\": " + keyPointJson(p.tension) +
               ", \"pure_bending\": " + keyPointJson(p.pureBending) +
               ", \"balanced\": " + keyPointJson(p.balanced) +
               ", \"max_moment\": " + keyPointJson(p.maxMoment) + "}";
    }
    // The loads array stays open for appendRow; end() closes it.
    return out + "}, \"loads\": [";
}

} // namespace

std::string keyPointText(const PointNM& p) {
    return formatFixed(p.M, 1) + "; " + formatFixed(p.N, 1);
}

// Builds a cell for each column of the table, including those the run may hide, and fills those
// that do not apply with an empty text. That keeps the positions fixed for textLine and
// addTextWidths.
std::vector<std::string> textCells(const LoadCase& load, const LoadRating& rating) {
    std::vector<std::string> row{load.name, formatShortest(load.NEd),
                                 load.ends ? "-" : formatShortest(load.MEd)};
    // The zeros only keep the loop at four turns for a load without end moments; they are not
    // printed, as the cells are left empty.
    const EndMoments e = load.ends.value_or(EndMoments{});
    for (const double m : {e.yTop, e.yBottom, e.zTop, e.zBottom})
        row.push_back(load.ends ? formatShortest(m) : "");
    if (const std::optional<MemberMoments>& m = rating.member) {
        // M2 is shown for the plane that carries the imperfection; a mark other than 'z' selects
        // y.
        const PlaneMoments& imperfect = m->imperfectionPlane == 'z' ? m->z : m->y;
        row.insert(row.end(),
                   {slendernessText(m->y), slendernessText(m->z), formatFixed(imperfect.M2, 2)});
    } else {
        // Three blanks for the two slenderness ratios and M2, so that MEd used keeps its column.
        row.insert(row.end(), 3, "");
    }
    row.push_back(formatFixed(rating.MEdUsed, 2));
    for (const LayoutRating& l : rating.layout) {
        row.push_back(formatRatio(l.etaRay));
        row.push_back(optionalFixed(l.MRd));
        row.push_back(optionalRatio(l.etaN));
    }
    row.emplace_back(verdictText(rating));
    return row;
}

// Hides the end moments unless some case of the run has them, and the two slenderness ratios and
// M2 unless member moments are on. Both flags must be final before the first heading is written,
// or headings and rows would differ in their columns.
std::vector<bool> shownTextColumns(const CheckRun& r) {
    std::vector<bool> shown(kTextColumns, true);
    for (std::size_t c = kFirstEndColumn; c < kFirstMemberColumn; ++c)
        shown[c] = r.ends;
    for (std::size_t c = kFirstMemberColumn; c < kFirstMemberColumn + 3; ++c)
        shown[c] = r.options.memberMoments;
    return shown;
}

// The values are passed by position, so their order must match that of RatedSection.
RatedSection ratedSection(const SectionTexts& texts) {
    auto value = [&](Input input) { return static_cast<double>(parseFloatText(texts[input])); };
    return {value(Input::diameter), value(Input::cover),
            value(Input::gammaC),   value(Input::fck),
            value(Input::fyd),      value(Input::es),
            value(Input::a0),       parseIntegerText(texts[Input::bars])};
}

std::string sectionJson(const RatedSection& s) {
    return "{\"diameter\": " + optionalJson(s.diameter) + ", \"cover\": " + jsonNumber(s.cover) +
           ", \"gamma_C\": " + jsonNumber(s.gammaC) + ", \"fck\": " + jsonNumber(s.fck) +
           ", \"fyd\": " + jsonNumber(s.fyd) + ", \"Es\": " + jsonNumber(s.es) +
           ", \"A0\": " + optionalJson(s.a0) +
           ", \"bars\": " + (s.bars ? std::to_string(*s.bars) : std::string("null")) + "}";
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

// Returns a complete member with its trailing comma, or nothing at all, so the caller needs no
// separator logic of its own.
std::string warningsJson(const std::vector<std::string>& warnings) {
    if (warnings.empty()) return {};
    std::string out = "\"warnings\": [";
    for (std::size_t k = 0; k < warnings.size(); ++k)
        out += (k ? ", " : "") + jsonString(warnings[k]);
    return out + "], ";
}

std::string warningsCsv(const std::vector<std::string>& warnings) {
    std::string out;
    for (const std::string& w : warnings)
        out += "# warning: " + w + "\r\n";
    return out;
}

void CheckRun::addCase(const LoadCase& load, const LoadRating& rating) {
    model.NEdMax = std::max(model.NEdMax, load.NEd);
    // The first case governs whatever its eta. After that only a larger eta takes over, so of two
    // cases with 0.87 the earlier one stays.
    if (cases == 0 || rating.eta > governingEta) {
        // Taken before the count goes up, which makes it the case's position from 0 within this
        // run or piece.
        governingIndex = cases;
        governingName = load.name;
        governingEta = rating.eta;
        governingLayout = rating.governingLayout;
    }
    ++cases;
    failing += rating.pass ? 0 : 1;
    ends = ends || load.ends.has_value();
    if (!member && rating.member) member = rating.member;
}

void CheckRun::merge(const CheckRun& later) {
    // A piece without cases has no governing case to offer. On a tie this run keeps its own, which
    // is the earlier one only if the pieces are merged in input order.
    if (later.cases > 0 && (cases == 0 || later.governingEta > governingEta)) {
        // Turns a position in the piece into one in the run: with 1000 cases merged so far, the
        // piece's case 7 becomes 1007. This has to happen before the counts are added below.
        governingIndex = cases + later.governingIndex;
        governingName = later.governingName;
        governingEta = later.governingEta;
        governingLayout = later.governingLayout;
    }
    model.NEdMax = std::max(model.NEdMax, later.model.NEdMax);
    cases += later.cases;
    failing += later.failing;
    ends = ends || later.ends;
    if (!member) member = later.member;
    // Widths are filled for the text format only; in the others both lists are empty and the loop
    // does nothing.
    textWidths.resize(std::max(textWidths.size(), later.textWidths.size()));
    for (std::size_t c = 0; c < later.textWidths.size(); ++c)
        textWidths[c] = std::max(textWidths[c], later.textWidths[c]);
}

// Takes a rating with member moments even when the run has them off so far, because a later case
// with end moments can still switch those columns on. Their widths are then already known from the
// first pass.
void CheckRun::addTextWidths(const LoadCase& load, const LoadRating& memberRating) {
    // The headings are measured once per piece, so a column is at least as wide as its titles even
    // when its values are short.
    if (textWidths.empty()) {
        textWidths.assign(kTextColumns, 0);
        for (const std::vector<std::string>& head : kTextHeads)
            for (std::size_t c = 0; c < kTextColumns; ++c)
                textWidths[c] = std::max(textWidths[c], displayWidth(head[c]));
    }
    const std::vector<std::string> cells = textCells(load, memberRating);
    for (std::size_t c = 0; c < cells.size(); ++c)
        textWidths[c] = std::max(textWidths[c], displayWidth(cells[c]));
}

std::string CheckReportWriter::begin() const {
    switch (format_) {
    case ReportFormat::csv:
        // Warnings go above the column names as lines starting with '#', and the member columns
        // appear in the header under the same condition as in appendRow.
        return warningsCsv(modelWarnings(run_.model)) + "name;NEd;MEd;" +
               (run_.options.memberMoments ? std::string(kMemberCsvHeader) : std::string()) +
               std::string(kRatingCsvHeader) + ";governing_case\r\n";
    case ReportFormat::json:
        return jsonBegin(run_);
    case ReportFormat::text:
        break;
    }
    return textBegin(run_);
}

void CheckReportWriter::appendRow(std::string& out, std::size_t index, const LoadCase& load,
                                  const LoadRating& rating) const {
    // The index counts from 0 over the whole run, not within a piece, to match the position that
    // merge worked out.
    const bool governing = index == run_.governingIndex;
    switch (format_) {
    case ReportFormat::csv:
        appendCsvCell(out, load.name);
        out += ';';
        appendShortest(out, load.NEd);
        out += ';';
        // With end moments the MEd cell stays empty, but its separator is still written to keep
        // the columns in place.
        if (!load.ends) appendShortest(out, load.MEd);
        out += ';';
        if (run_.options.memberMoments) {
            appendEndMomentsCsv(out, load);
            // Requires a rating made with the run's final options: once member moments are on,
            // each rating passed in must hold its member part, as it is read here without a test.
            appendMemberCsv(out, *rating.member);
        }
        appendRatingCsv(out, rating);
        out += governing ? ";1\r\n" : ";0\r\n";
        return;
    case ReportFormat::json:
        // The comma depends on the index alone, so pieces can be formatted independently and
        // joined in order.
        out += index ? ", {\"name\": " : "{\"name\": ";
        out += jsonString(load.name) + ", ";
        appendLoadJson(out, load);
        out += ", ";
        appendRatingJson(out, rating);
        out += "}";
        return;
    case ReportFormat::text:
        break;
    }
    std::vector<std::string> cells = textCells(load, rating);
    // Added after the widths were measured; the verdict is the last cell, so no column stands to
    // its right to be pushed out of line.
    if (governing) cells.back() += "  <- governing";
    out += textLine(cells, run_.textWidths, shownTextColumns(run_));
}

std::string CheckReportWriter::end() const {
    switch (format_) {
    case ReportFormat::csv:
        // Nothing is left to say in csv, since the governing case is marked by a 1 in the last
        // cell of its row.
        return {};
    case ReportFormat::json:
        // Closes the loads array and the object that jsonBegin opened.
        return "], \"governing\": {\"name\": " + jsonString(run_.governingName) +
               ", \"eta\": " + jsonNumber(run_.governingEta) + "}}\n";
    case ReportFormat::text:
        break;
    }
    return textEnd(run_);
}

// The names must match exactly, so "JSON" is refused as a usage error.
ReportFormat parseReportFormat(const std::string& name) {
    if (name == "text") return ReportFormat::text;
    if (name == "csv") return ReportFormat::csv;
    if (name == "json") return ReportFormat::json;
    throw UsageError("--format must be text, csv or json");
}

void appendRatingJson(std::string& out, const LoadRating& r) {
    // Writes members without the braces around them, so that callers can place a name, a line
    // number or the load in the same object.
    out += "\"MEd_used\": " + jsonNumber(r.MEdUsed);
    for (int l = 0; l < 2; ++l) {
        const LayoutRating& x = r.layout[l];
        out += ", \"layout" + std::to_string(l + 1) + "\": {\"eta_ray\": " + jsonNumber(x.etaRay) +
               ", \"MRd\": " + optionalJson(x.MRd) + ", \"eta_n\": " + optionalJson(x.etaN) + "}";
    }
    out += ", \"eta\": " + jsonNumber(r.eta) +
           ", \"governing_layout\": " + std::to_string(r.governingLayout) +
           ", \"pass\": " + (r.pass ? "true" : "false");
    if (r.member) out += ", \"slenderness\": " + slendernessJson(*r.member);
}

void appendLoadJson(std::string& out, const LoadCase& load) {
    out += "\"NEd\": " + jsonNumber(load.NEd);
    // MEd is present in both forms, as null when the end moments take its place, so a reader can
    // tell the two apart by that key.
    if (const std::optional<EndMoments>& e = load.ends)
        out += ", \"MEd\": null, \"My_top\": " + jsonNumber(e->yTop) +
               ", \"My_bottom\": " + jsonNumber(e->yBottom) +
               ", \"Mz_top\": " + jsonNumber(e->zTop) +
               ", \"Mz_bottom\": " + jsonNumber(e->zBottom);
    else
        out += ", \"MEd\": " + jsonNumber(load.MEd);
}

// Joins the column data as given with the values worked out from it; i, d and e0 come from the
// calculated moments.
std::string memberJson(const MemberData& member, const MemberMoments& m) {
    return "{\"l0y\": " + jsonNumber(member.l0y) + ", \"l0z\": " + jsonNumber(member.l0z) +
           ", \"phi_ef\": " + jsonNumber(member.phiEf) +
           ", \"braced\": " + (member.braced ? "true" : "false") +
           ", \"c\": " + jsonNumber(member.c) + ", \"i\": " + jsonNumber(m.i) +
           ", \"d\": " + jsonNumber(m.d) + ", \"e0\": " + jsonNumber(m.e0) + "}";
}

std::string memberText(const MemberData& m) {
    return "Column: l0,y = " + formatShortest(m.l0y) + " m, l0,z = " + formatShortest(m.l0z) +
           " m, phi_ef = " + formatShortest(m.phiEf) + ", " + (m.braced ? "braced" : "unbraced") +
           ", c = " + formatShortest(m.c) +
           ";\nimperfection l0/400 in the less favourable plane, second-order moments by nominal\n"
           "curvature (EN 1992-1-1, 5.2(7), 5.8.8, 5.8.9).\n";
}

std::string jsonString(const std::string& text) {
    return jsonQuoted(text);
}

std::string jsonNumber(double value) {
    return jsonNumberText(value);
}

} // namespace varnela::cli
