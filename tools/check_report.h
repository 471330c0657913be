// The design check's outputs: a readable table, a spreadsheet table (';' and the decimal
// comma) and JSON for scripts (dot decimal). The row pieces serve the batch command too.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_check.h"
#include "key_points.h"
#include "model_warnings.h"
#include "rating_csv.h"
#include "section_texts.h"

namespace varnela::cli {

enum class ReportFormat { text, csv, json };

// Reads "text", "csv" or "json"; raises UsageError otherwise.
ReportFormat parseReportFormat(const std::string& name);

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

// {"diameter": ..., "cover": ..., "gamma_C": ..., "fck": ..., "fyd": ..., "Es": ..., "A0": ...,
// "bars": ...}, null for a value not known.
std::string sectionJson(const RatedSection& section);

// "cover 0,05 m, fck 35 MPa, fyd 435 MPa", for a report's first line.
std::string materialText(const RatedSection& section);

// The warnings of a report (model_warnings.h) in each format, each empty without warnings:
// "Warning: TEXT.\n" lines, "\"warnings\": [...], " to open a JSON object with, and
// "# warning: TEXT\r\n" lines before a CSV header.
std::string warningsText(const std::vector<std::string>& warnings);
std::string warningsJson(const std::vector<std::string>& warnings);
std::string warningsCsv(const std::vector<std::string>& warnings);

// The text table's columns: name, NEd, MEd, the four end moments, lambda/lambda_lim in y
// and z, M2, MEd used, eta_ray, MRd and eta_n of both layouts, the verdict. The end moments
// are shown when a case gives them, the next three with the member figures.
inline constexpr std::size_t kTextColumns = 18, kFirstEndColumn = 3, kFirstMemberColumn = 7;

// Every cell of a case's row in the text table, numbers as the table prints them (ratios
// rounded up to three decimals); the member cells empty without member moments.
std::vector<std::string> textCells(const LoadCase& load, const LoadRating& rating);

// A key point as the text report prints it: "M; N" with one decimal.
std::string keyPointText(const PointNM& point);

// What a check report says besides its rows, found by a first pass over the cases
// (addCase), so that the rows can be written as the cases come on a second pass.
struct CheckRun {
    KeyPoints keyPoints;
    RatedSection section;
    ModelWarningInput model; // model.NEdMax: the largest compressive NEd of the cases (addCase)
    CheckOptions options;    // options.memberMoments: the rows carry the member figures
    double diameter = 0;     // m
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

    void addCase(const LoadCase& load, const LoadRating& rating);
    // Takes in what a run of the later cases found.
    void merge(const CheckRun& later);
    // The widths of a case's cells in the text table, from a rating with member moments.
    void addTextWidths(const LoadCase& load, const LoadRating& memberRating);
};

// Which of the text table's columns a run shows: the end moments when a case gives them, the
// member figures with member moments.
std::vector<bool> shownTextColumns(const CheckRun& run);

// The report of a run, written as it goes: begin(), a row per case in order, end().
class CheckReportWriter {
  public:
    CheckReportWriter(const CheckRun& run, ReportFormat format) : run_(run), format_(format) {}
    std::string begin() const;
    void appendRow(std::string& out, std::size_t index, const LoadCase& load,
                   const LoadRating& rating) const;
    std::string end() const;

  private:
    const CheckRun& run_;
    ReportFormat format_;
};

// JSON members of a rating: "MEd_used", "layout1", "layout2", "eta", "governing_layout",
// "pass" (no braces around them), then "slenderness" when it holds member moments.
void appendRatingJson(std::string& out, const LoadRating& rating);

// JSON members of a load: "NEd", then "MEd" or "MEd": null with "My_top", "My_bottom",
// "Mz_top", "Mz_bottom" (no braces around them).
void appendLoadJson(std::string& out, const LoadCase& load);

// The "member" object of a run with member moments: the column data with i, d and e0 (m).
std::string memberJson(const MemberData& member, const MemberMoments& moments);

// The text report's line on the column data of a run with member moments.
std::string memberText(const MemberData& member);

// A JSON string literal, escaped.
std::string jsonString(const std::string& text);
// A JSON number with every digit (dot decimal).
std::string jsonNumber(double value);

} // namespace varnela::cli
