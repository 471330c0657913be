// The output of a batch run: one row per input line, then one row per column with its
// governing line, in text, csv or json.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "batch_input.h"
#include "check_report.h"
#include "rating_csv.h"

namespace varnela::cli {

// What a line came to: its rating, or its error.
struct LineResult {
    std::optional<LoadRating> rating;
    std::string error;
};

// What comes before the first row.
std::string batchHeader(ReportFormat format);

// The row of a line; the separator between json rows is the writer's of the rows. memberSteps:
// the json rows' member moments with every step (the run chose the method).
void appendBatchRow(std::string& out, const BatchLine& line, const LineResult& result,
                    ReportFormat format, bool memberSteps = false);

struct ColumnSummary {
    std::string column;
    // The section of the column's first line read whole, and that line (0: none yet): one
    // column has one section, and a line with another is an error.
    std::string sectionKey;
    std::size_t sectionLine = 0;
    std::size_t governingLine = 0; // 0: no rated line
    double eta = 0;
    bool pass = true;
    std::size_t errorLine = 0; // the first bad line, 0: none
};

// The lines of a piece summed up per stretch of lines of one column (a column's cases
// usually stand together), in input order: little to merge into the run's summaries.
class ColumnStretches {
  public:
    // A line whose section differs from that of its stretch's column is made an error first.
    void add(const BatchLine& line, LineResult& result);
    std::vector<ColumnSummary>& stretches() { return stretches_; }

  private:
    std::vector<ColumnSummary> stretches_;
};

// The columns in the order they first appear, each with its governing line (the first with
// the largest eta).
class ColumnSummaries {
  public:
    // Merges the summary of later lines of one column (taking what it holds), unless the
    // column has another section than `later`: then nothing changes, and the result is the
    // line that gave the column its section (0 otherwise).
    std::size_t addUnlessOtherSection(ColumnSummary& later);
    const std::deque<ColumnSummary>& columns() const { return columns_; }

  private:
    std::deque<ColumnSummary> columns_; // a deque: the index's keys view their names
    std::unordered_map<std::string_view, std::size_t> index_; // position by name
};

// The error of a line whose column has another section on an earlier line.
std::string otherSectionError(const std::string& column, std::size_t sectionLine);

// The rows of the columns and what closes the output.
std::string formatColumns(const std::deque<ColumnSummary>& columns, ReportFormat format);

} // namespace varnela::cli
