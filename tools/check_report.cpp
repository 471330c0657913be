#include "check_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli_options.h"
#include "csv_cells.h"
#include "json.h"
#include "number_format.h"
#include "text_table.h"

namespace varnela::cli {
namespace {

constexpr std::string_view kFailsOutsideAxial =
    "fails: NEd outside the axial capacity of the section";

// Appends again the text out holds at [from, to): a number already written once.
void appendAgain(std::string& out, std::size_t from, std::size_t to) {
    char text[32]; // a shortest double takes at most 24 characters
    out.append(text, out.copy(text, std::min(to - from, sizeof text), from));
}

void appendOptionalCsv(std::string& out, const std::optional<double>& v) {
    if (v) appendShortest(out, *v);
}

std::string optionalJson(const std::optional<double>& v) {
    return v ? jsonNumber(*v) : std::string("null");
}

std::string optionalFixed(const std::optional<double>& v) {
    return v ? formatFixed(*v, 2) : std::string("-");
}

std::string optionalRatio(const std::optional<double>& v) {
    return v ? formatRatio(*v) : std::string("-");
}

bool outsideAxialRange(const LoadRating& r) {
    return !r.layout[0].MRd || !r.layout[1].MRd;
}

// --- The readable table -------------------------------------------------------------------

std::string pointText(const PointNM& p) {
    return formatFixed(p.M, 1) + "; " + formatFixed(p.N, 1);
}

std::string checkText(const CheckReport& r, const CheckSummary& summary) {
    std::string out = "Design check: diameter " + formatShortest(r.diameter) + " m, " +
                      std::to_string(r.bars) + " bars; " +
                      (r.options.minEccentricity
                           ? "minimum eccentricity e0 = " + formatFixed(r.eccentricity * 1000, 1) +
                                 " mm (EN 1992-1-1, 6.1(4))"
                           : std::string("no minimum eccentricity")) +
                      ".\nN in kN (compression positive), M in kNm; ratios rounded up to three "
                      "decimals.\n\n";
    TextTable table(true);
    table.add({"", "", "", "", "layout 1", "", "", "layout 2", "", "", ""});
    table.add({"case", "NEd", "MEd", "MEd used", "eta_ray", "MRd", "eta_n", "eta_ray", "MRd",
               "eta_n", "verdict"});
    for (std::size_t k = 0; k < r.loads.size(); ++k) {
        const LoadCase& load = r.loads[k];
        const LoadRating& rating = r.ratings[k];
        std::vector<std::string> row{load.name, formatShortest(load.NEd), formatShortest(load.MEd),
                                     formatFixed(rating.MEdUsed, 2)};
        for (const LayoutRating& l : rating.layout) {
            row.push_back(formatRatio(l.etaRay));
            row.push_back(optionalFixed(l.MRd));
            row.push_back(optionalRatio(l.etaN));
        }
        std::string verdict(verdictText(rating));
        if (k == summary.governingIndex) verdict += "  <- governing";
        row.push_back(verdict);
        table.add(std::move(row));
    }
    out += table.render();
    const std::size_t failing = static_cast<std::size_t>(std::count_if(
        r.ratings.begin(), r.ratings.end(), [](const LoadRating& x) { return !x.pass; }));
    const LoadRating& governing = r.ratings[summary.governingIndex];
    out += "\nGoverning case: " + r.loads[summary.governingIndex].name +
           ", eta = " + formatRatio(summary.eta) + " (layout " +
           std::to_string(governing.governingLayout) + ")";
    out += failing == 0 ? ". All " + std::to_string(r.loads.size()) + " cases pass.\n"
                        : ". " + std::to_string(failing) + " of " + std::to_string(r.loads.size()) +
                              " cases fail.\n";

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
        points.add({label, pointText(r.keyPoints.layout[0].*member),
                    pointText(r.keyPoints.layout[1].*member)});
    out += points.render();
    return out;
}

// --- Spreadsheet and JSON ------------------------------------------------------------------

std::string checkCsv(const CheckReport& r, const CheckSummary& summary) {
    std::string out = std::string("name;NEd;MEd;") + kRatingCsvHeader + ";governing_case\r\n";
    out.reserve(out.size() + r.loads.size() * 200);
    for (std::size_t k = 0; k < r.loads.size(); ++k) {
        appendCsvCell(out, r.loads[k].name);
        out += ';';
        appendRatedLoadCsv(out, r.loads[k].NEd, r.loads[k].MEd, r.ratings[k]);
        out += k == summary.governingIndex ? ";1\r\n" : ";0\r\n";
    }
    return out;
}

std::string keyPointJson(const PointNM& p) {
    return "{\"M\": " + jsonNumber(p.M) + ", \"N\": " + jsonNumber(p.N) + "}";
}

std::string checkJson(const CheckReport& r, const CheckSummary& summary) {
    std::string out = "{\"key_points\": {";
    for (int l = 0; l < 2; ++l) {
        const LayoutKeyPoints& p = r.keyPoints.layout[l];
        out += std::string(l ? ", " : "") + "\"layout" + std::to_string(l + 1) +
               "\": {\"squash\": " + keyPointJson(p.squash) +
               ", \"tension\": " + keyPointJson(p.tension) +
               ", \"pure_bending\": " + keyPointJson(p.pureBending) +
               ", \"balanced\": " + keyPointJson(p.balanced) +
               ", \"max_moment\": " + keyPointJson(p.maxMoment) + "}";
    }
    out += "}, \"loads\": [";
    for (std::size_t k = 0; k < r.loads.size(); ++k) {
        if (k) out += ", ";
        out += "{\"name\": " + jsonString(r.loads[k].name) +
               ", \"NEd\": " + jsonNumber(r.loads[k].NEd) +
               ", \"MEd\": " + jsonNumber(r.loads[k].MEd) + ", ";
        appendRatingJson(out, r.ratings[k]);
        out += "}";
    }
    out += "], \"governing\": {\"name\": " + jsonString(r.loads[summary.governingIndex].name) +
           ", \"eta\": " + jsonNumber(summary.eta) + "}}\n";
    return out;
}

} // namespace

ReportFormat parseReportFormat(const std::string& name) {
    if (name == "text") return ReportFormat::text;
    if (name == "csv") return ReportFormat::csv;
    if (name == "json") return ReportFormat::json;
    throw UsageError("--format must be text, csv or json");
}

std::string formatCheck(const CheckReport& report, ReportFormat format) {
    const CheckSummary summary = summarize(report.ratings);
    switch (format) {
    case ReportFormat::csv:
        return checkCsv(report, summary);
    case ReportFormat::json:
        return checkJson(report, summary);
    case ReportFormat::text:
        break;
    }
    return checkText(report, summary);
}

std::string_view verdictText(const LoadRating& rating) {
    if (outsideAxialRange(rating)) return kFailsOutsideAxial;
    return rating.pass ? "passes" : "fails";
}

const char* const kRatingCsvHeader = "MEd_used;eta_ray_1;MRd_1;eta_n_1;eta_ray_2;MRd_2;eta_n_2;"
                                     "eta;governing_layout;verdict";

void appendRatedLoadCsv(std::string& out, double NEd, double MEd, const LoadRating& r) {
    appendShortest(out, NEd);
    out += ';';
    const std::size_t medFrom = out.size();
    appendShortest(out, MEd);
    const std::size_t medTo = out.size();
    out += ';';
    if (r.MEdUsed == std::fabs(MEd)) // mostly: the same number, the same text but a sign
        appendAgain(out, medFrom + (out[medFrom] == '-' ? 1 : 0), medTo);
    else
        appendShortest(out, r.MEdUsed);
    std::size_t etaRayText[2][2]; // where each layout's eta_ray stands in out: from, to
    for (int k = 0; k < 2; ++k) {
        const LayoutRating& l = r.layout[k];
        out += ';';
        etaRayText[k][0] = out.size();
        appendShortest(out, l.etaRay);
        etaRayText[k][1] = out.size();
        out += ';';
        appendOptionalCsv(out, l.MRd);
        out += ';';
        appendOptionalCsv(out, l.etaN);
    }
    out += ';';
    // eta is the governing layout's eta_ray: the same number, the same text.
    appendAgain(out, etaRayText[r.governingLayout - 1][0], etaRayText[r.governingLayout - 1][1]);
    out += r.governingLayout == 1 ? ";1;" : ";2;";
    out += verdictText(r);
}

void appendRatingJson(std::string& out, const LoadRating& r) {
    out += "\"MEd_used\": " + jsonNumber(r.MEdUsed);
    for (int l = 0; l < 2; ++l) {
        const LayoutRating& x = r.layout[l];
        out += ", \"layout" + std::to_string(l + 1) + "\": {\"eta_ray\": " + jsonNumber(x.etaRay) +
               ", \"MRd\": " + optionalJson(x.MRd) + ", \"eta_n\": " + optionalJson(x.etaN) + "}";
    }
    out += ", \"eta\": " + jsonNumber(r.eta) +
           ", \"governing_layout\": " + std::to_string(r.governingLayout) +
           ", \"pass\": " + (r.pass ? "true" : "false");
}

std::string jsonString(const std::string& text) {
    return jsonQuoted(text);
}

std::string jsonNumber(double value) {
    return jsonNumberText(value);
}

} // namespace varnela::cli
