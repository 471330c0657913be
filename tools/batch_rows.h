// The output of a batch run: one row per input line, then one row per column with its
// governing line, in text, csv or json.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "batch_input.h"
#include "check_report.h"

namespace varnela::cli {

// What a line came to: its rating, or its error.
struct LineResult {
    std::optional<LoadRating> rating;
    std::string error;
};

// What comes before the first row.
std::string batchHeader(ReportFormat format);

// The row of a line. In json every row starts with ",\n  ": the first row of the output
// drops the comma.
void appendBatchRow(std::string& out, const BatchLine& line, const LineResult& result,
                    ReportFormat format);

struct ColumnSummary {
    std::string column;
    std::size_t governingLine = 0; // 0: no rated line
    double eta = 0;
    bool pass = true;
    std::size_t errorLine = 0; // the first bad line, 0: none
};

// The columns in the order they first appear, each with its governing line (the first with
// the largest eta).
class ColumnSummaries {
  public:
    // Lines are added in input order.
    void add(const BatchLine& line, const LineResult& result);
    // The summaries of later lines.
    void add(const ColumnSummaries& later);
    const std::vector<ColumnSummary>& columns() const { return columns_; }

  private:
    ColumnSummary& column(const std::string& name);
    std::vector<ColumnSummary> columns_;
    std::unordered_map<std::string, std::size_t> index_;
};

// The rows of the columns and what closes the output.
std::string formatColumns(const std::vector<ColumnSummary>& columns, ReportFormat format);

} // namespace varnela::cli
