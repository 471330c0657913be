#include "check_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cli_options.h"
#include "csv_cells.h"
#include "json.h"
#include "number_format.h"

namespace varnela::cli {
namespace {

constexpr std::string_view kFailsOutsideAxial =
    "fails: NEd outside the axial capacity of the section";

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

bool outsideAxialRange(const LoadRating& r) {
    return !r.layout[0].MRd || !r.layout[1].MRd;
}

// --- The readable table -------------------------------------------------------------------

// Columns aligned to their widest cell: the first and the last (name, verdict) left,
// numbers right.
class TextTable {
  public:
    explicit TextTable(bool lastLeft = false) : lastLeft_(lastLeft) {}
    void add(std::vector<std::string> row) {
        widths_.resize(std::max(widths_.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c)
            widths_[c] = std::max(widths_[c], displayWidth(row[c]));
        rows_.push_back(std::move(row));
    }
    std::string render() const {
        std::string out;
        for (const auto& row : rows_) {
            std::string line;
            for (std::size_t c = 0; c < row.size(); ++c) {
                const std::string pad(widths_[c] - displayWidth(row[c]), ' ');
                const bool left = c == 0 || (lastLeft_ && c + 1 == widths_.size());
                line += (c == 0 ? "" : "  ") + (left ? row[c] + pad : pad + row[c]);
            }
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out += line + '\n';
        }
        return out;
    }

  private:
    // Characters, not bytes: names may hold Polish letters.
    static std::size_t displayWidth(const std::string& s) {
        return static_cast<std::size_t>(
            std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    }
    bool lastLeft_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<std::size_t> widths_;
};

std::string pointText(const KeyPoint& p) {
    return formatFixed(p.M, 1) + "; " + formatFixed(p.N, 1);
}

// lambda / lambda_lim of a plane, marked '*' when slender; "-" without a limit.
std::string slendernessText(const PlaneMoments& p) {
    if (!p.lambdaLim) return "-";
    return formatFixed(*p.lambdaLim > 0 ? p.lambda / *p.lambdaLim : 0.0, 3) +
           (p.slender ? "*" : " ");
}

std::string checkText(const CheckReport& r, const CheckSummary& summary) {
    const bool member = r.options.memberMoments;
    const bool ends = std::any_of(r.loads.begin(), r.loads.end(),
                                  [](const LoadCase& c) { return c.ends.has_value(); });
    std::string out = "Design check: diameter " + formatShortest(r.diameter) + " m, " +
                      std::to_string(r.bars) + " bars; " +
                      (r.options.minEccentricity
                           ? "minimum eccentricity e0 = " + formatFixed(r.eccentricity * 1000, 1) +
                                 " mm (EN 1992-1-1, 6.1(4))"
                           : std::string("no minimum eccentricity")) +
                      ".\n" + (member ? memberText(r.options.member) : std::string()) +
                      "N in kN (compression positive), M in kNm; ratios rounded up to three "
                      "decimals.\n\n";
    TextTable table(true);
    std::vector<std::string> over{"", "", ""}, head{"case", "NEd", "MEd"};
    if (ends) {
        over.insert(over.end(), {"My", "", "Mz", ""});
        head.insert(head.end(), {"top", "bottom", "top", "bottom"});
    }
    if (member) {
        over.insert(over.end(), {"lambda/lambda_lim", "", ""});
        head.insert(head.end(), {"y", "z", "M2"});
    }
    over.insert(over.end(), {"", "layout 1", "", "", "layout 2", "", "", ""});
    head.insert(head.end(),
                {"MEd used", "eta_ray", "MRd", "eta_n", "eta_ray", "MRd", "eta_n", "verdict"});
    table.add(std::move(over));
    table.add(std::move(head));
    for (std::size_t k = 0; k < r.loads.size(); ++k) {
        const LoadCase& load = r.loads[k];
        const LoadRating& rating = r.ratings[k];
        std::vector<std::string> row{load.name, formatShortest(load.NEd),
                                     load.ends ? "-" : formatShortest(load.MEd)};
        if (ends) {
            const EndMoments e = load.ends.value_or(EndMoments::constant(load.MEd));
            for (const double m : {e.yTop, e.yBottom, e.zTop, e.zBottom})
                row.push_back(load.ends ? formatShortest(m) : "");
        }
        if (const std::optional<MemberMoments>& m = rating.member) {
            const PlaneMoments& imperfect = m->imperfectionPlane == 'z' ? m->z : m->y;
            row.insert(row.end(), {slendernessText(m->y), slendernessText(m->z),
                                   formatFixed(imperfect.M2, 2)});
        }
        row.push_back(formatFixed(rating.MEdUsed, 2));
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
    if (member)
        out += "lambda/lambda_lim marked * for a slender plane (EN 1992-1-1, 5.8.3.1); M2 in the "
               "plane of the imperfection; MEd used is the resultant of both planes.\n";

    out += "\nKey points (M; N):\n";
    TextTable points;
    points.add({"", "layout 1", "layout 2"});
    using Member = KeyPoint LayoutKeyPoints::*;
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

// The member columns of a case: the end moments it gives, and per plane lambda, lambda_lim
// and whether it is slender, M2 per plane and the plane of the imperfection.
constexpr const char* kMemberCsvHeader =
    "My_top;My_bottom;Mz_top;Mz_bottom;lambda_y;lambda_lim_y;slender_y;lambda_z;lambda_lim_z;"
    "slender_z;M2_y;M2_z;imperfection_plane;";

void appendMemberCsv(std::string& out, const LoadCase& load, const MemberMoments& m) {
    const EndMoments e = load.ends.value_or(EndMoments{});
    for (const double v : {e.yTop, e.yBottom, e.zTop, e.zBottom}) {
        if (load.ends) appendShortest(out, v);
        out += ';';
    }
    for (const PlaneMoments* p : {&m.y, &m.z}) {
        appendShortest(out, p->lambda);
        out += ';';
        appendOptionalCsv(out, p->lambdaLim);
        out += p->slender ? ";1;" : ";0;";
    }
    appendShortest(out, m.y.M2);
    out += ';';
    appendShortest(out, m.z.M2);
    out += ';';
    out += m.imperfectionPlane;
    out += ';';
}

std::string checkCsv(const CheckReport& r, const CheckSummary& summary) {
    const bool member = r.options.memberMoments;
    std::string out = std::string("name;NEd;MEd;") + (member ? kMemberCsvHeader : "") +
                      kRatingCsvHeader + ";governing_case\r\n";
    out.reserve(out.size() + r.loads.size() * 200);
    for (std::size_t k = 0; k < r.loads.size(); ++k) {
        const LoadCase& load = r.loads[k];
        appendCsvCell(out, load.name);
        out += ';';
        if (member) {
            appendShortest(out, load.NEd);
            out += ';';
            if (!load.ends) appendShortest(out, load.MEd);
            out += ';';
            appendMemberCsv(out, load, *r.ratings[k].member);
            appendRatingCsv(out, r.ratings[k]);
        } else {
            appendRatedLoadCsv(out, load.NEd, load.MEd, r.ratings[k]);
        }
        out += k == summary.governingIndex ? ";1\r\n" : ";0\r\n";
    }
    return out;
}

std::string keyPointJson(const KeyPoint& p) {
    return "{\"M\": " + jsonNumber(p.M) + ", \"N\": " + jsonNumber(p.N) + "}";
}

std::string checkJson(const CheckReport& r, const CheckSummary& summary) {
    std::string out = "{";
    if (r.options.memberMoments)
        out += "\"member\": " + memberJson(r.options.member, *r.ratings[0].member) + ", ";
    out += "\"key_points\": {";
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
        out += "{\"name\": " + jsonString(r.loads[k].name) + ", ";
        appendLoadJson(out, r.loads[k]);
        out += ", ";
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
    appendShortest(out, MEd);
    out += ';';
    appendRatingCsv(out, r);
}

void appendRatingCsv(std::string& out, const LoadRating& r) {
    appendShortest(out, r.MEdUsed);
    for (const LayoutRating& l : r.layout) {
        out += ';';
        appendShortest(out, l.etaRay);
        out += ';';
        appendOptionalCsv(out, l.MRd);
        out += ';';
        appendOptionalCsv(out, l.etaN);
    }
    out += ';';
    appendShortest(out, r.eta);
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
    if (r.member) out += ", \"slenderness\": " + slendernessJson(*r.member);
}

void appendLoadJson(std::string& out, const LoadCase& load) {
    out += "\"NEd\": " + jsonNumber(load.NEd);
    if (const std::optional<EndMoments>& e = load.ends)
        out += ", \"MEd\": null, \"My_top\": " + jsonNumber(e->yTop) +
               ", \"My_bottom\": " + jsonNumber(e->yBottom) +
               ", \"Mz_top\": " + jsonNumber(e->zTop) +
               ", \"Mz_bottom\": " + jsonNumber(e->zBottom);
    else
        out += ", \"MEd\": " + jsonNumber(load.MEd);
}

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
