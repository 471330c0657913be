// The design check's outputs: a readable table, a spreadsheet table (';' and the decimal
// comma) and JSON for scripts (dot decimal). The row pieces serve the batch command too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design_check.h"
#include "key_points.h"

namespace varnela::cli {

enum class ReportFormat { text, csv, json };

// Reads "text", "csv" or "json"; raises UsageError otherwise.
ReportFormat parseReportFormat(const std::string& name);

struct CheckReport {
    std::vector<LoadCase> loads;
    std::vector<LoadRating> ratings; // one per load, same order
    KeyPoints keyPoints;
    CheckOptions options;
    double diameter = 0; // m
    int bars = 0;
    double eccentricity = 0; // e0, m
};

std::string formatCheck(const CheckReport& report, ReportFormat format);

// The verdict of one rating, as the text table says it.
std::string_view verdictText(const LoadRating& rating);

// CSV columns of a load and its rating: NEd, MEd, then (kRatingCsvHeader) MEd used, per
// layout eta_ray, MRd, eta_n, then eta, governing layout and the verdict; numbers with every
// digit and the decimal comma.
extern const char* const kRatingCsvHeader;
void appendRatedLoadCsv(std::string& out, double NEd, double MEd, const LoadRating& rating);

// JSON members of a rating: "MEd_used", "layout1", "layout2", "eta", "governing_layout",
// "pass" (no braces around them).
void appendRatingJson(std::string& out, const LoadRating& rating);

// A JSON string literal, escaped.
std::string jsonString(const std::string& text);
// A JSON number with every digit (dot decimal).
std::string jsonNumber(double value);

} // namespace varnela::cli
