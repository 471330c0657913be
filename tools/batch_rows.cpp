/*
 * Writes a batch run's rows and sums the lines up into one verdict per column, in text, csv or
 * json. ColumnStretches::add first folds neighbouring lines of one column together, and
 * ColumnSummaries then joins those stretches across the run, both through merge, which expects its
 * second argument to come later in the input. add can turn a rated line into an error, so it has
 * to run before that line's row is written. In json, batchHeader opens the document,
 * appendBatchRow adds the row objects and formatColumns closes it.
 */
#include "batch_rows.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <initializer_list>
#include <utility>

#include "csv_cells.h"
#include "echoed_text.h"
#include "number_format.h"
#include "text_table.h"

namespace varnela::cli {
namespace {

std::string textHeader() {
    std::string out;
    appendTextCell(out, "line", 7, false);
    out += "  ";
    appendTextCell(out, "column", 12, true);
    // These widths are repeated by hand in appendBatchRow: 9 for the three load cells, then 9, 8
    // and 6 for each layout. Change both places together or the headings drift off their numbers.
    for (const auto& [title, width] :
         std::initializer_list<std::pair<const char*, std::size_t>>{{"NEd [kN]", 9},
                                                                    {"MEd [kNm]", 9},
                                                                    {"MEd used", 9},
                                                                    {"eta_ray1", 9},
                                                                    {"MRd1", 8},
                                                                    {"eta_n1", 6},
                                                                    {"eta_ray2", 9},
                                                                    {"MRd2", 8},
                                                                    {"eta_n2", 6}}) {
        out += "  ";
        appendTextCell(out, title, width, false);
    }
    return out + "  verdict\n";
}

void appendLineNumber(std::string& out, std::size_t line) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, line).ptr);
}

std::string verdictOf(const ColumnSummary& c) {
    // Tested before pass, because a bad line also sets pass to false and would otherwise read as a
    // plain "fails".
    if (c.errorLine) return "error on line " + std::to_string(c.errorLine);
    return c.pass ? "passes" : "fails";
}

} // namespace

std::string batchHeader(ReportFormat format) {
    switch (format) {
    case ReportFormat::csv:
        return "line;column;NEd;MEd;" + std::string(kRatingCsvHeader) + "\r\n";
    case ReportFormat::json:
        // Leaves the object and the rows array open; formatColumns writes the brackets that close
        // them.
        return "{\"rows\": [";
    case ReportFormat::text:
        break;
    }
    return textHeader();
}

void appendBatchRow(std::string& out, const BatchLine& b, const LineResult& r, ReportFormat format,
                    bool memberSteps) {
    switch (format) {
    case ReportFormat::csv:
        appendLineNumber(out, b.line);
        out += ';';
        appendCsvCell(out, b.column);
        out += ';';
        if (!r.rating) {
            // The eleven separators skip NEd, MEd and nine rating cells, so the error lands in the
            // row's last cell. A column added to or taken from the rating header changes this
            // number.
            out += std::string(11, ';'); // NEd .. governing_layout empty
            appendCsvCell(out, "error: " + r.error);
            out += "\r\n";
            return;
        }
        appendShortest(out, b.NEd);
        out += ';';
        if (!b.ends) appendShortest(out, b.MEd); // end moments: MEd used says the rest
        out += ';';
        appendRatingCsv(out, *r.rating);
        out += "\r\n";
        return;
    case ReportFormat::json:
        out += "\n  {\"line\": " + std::to_string(b.line) + ", \"column\": " + jsonString(b.column);
        if (!r.rating) {
            out += ", \"error\": " + jsonString(r.error) + "}";
            return;
        }
        out += ", ";
        // The load case gets an empty name, since appendLoadJson does not write one.
        appendLoadJson(out, LoadCase{{}, b.NEd, b.MEd, b.ends});
        out += ", ";
        appendRatingJson(out, *r.rating, memberSteps);
        out += "}";
        return;
    case ReportFormat::text:
        break;
    }
    appendTextCell(out, std::to_string(b.line), 7, false);
    out += "  ";
    appendTextCell(out, b.column, 12, true);
    if (!r.rating) {
        out += "  error: " + r.error + "\n";
        return;
    }
    const LoadRating& x = *r.rating;
    // A line with end moments has no single MEd, so its cell shows "-" and the moment used stands
    // in the next one.
    for (const std::string& cell :
         {formatShortest(b.NEd), b.ends ? std::string("-") : formatShortest(b.MEd),
          formatFixed(x.MEdUsed, 2)}) {
        out += "  ";
        appendTextCell(out, cell, 9, false);
    }
    for (const LayoutRating& l : x.layout) {
        out += "  ";
        appendTextCell(out, formatRatio(l.etaRay), 9, false);
        out += "  ";
        appendTextCell(out, l.MRd ? formatFixed(*l.MRd, 2) : "-", 8, false);
        out += "  ";
        appendTextCell(out, l.etaN ? formatRatio(*l.etaN) : "-", 6, false);
    }
    out += "  ";
    out += verdictText(x);
    out += '\n';
}

namespace {

// Lines of one column taken after those of `into` (with no other section).
void merge(ColumnSummary& into, ColumnSummary& later) {
    // Takes the section from the later part only while this one has none, moving the key out of
    // `later`.
    if (into.sectionLine == 0 && later.sectionLine != 0) {
        into.sectionKey = std::move(later.sectionKey);
        into.sectionLine = later.sectionLine;
    }
    if (later.governingLine != 0 && (into.governingLine == 0 || later.eta > into.eta)) {
        into.governingLine = later.governingLine;
        into.eta = later.eta;
    }
    into.pass = into.pass && later.pass;
    // Since `later` follows in the input, an error line already set is the first one and stays.
    if (into.errorLine == 0) into.errorLine = later.errorLine;
}

} // namespace

std::string otherSectionError(const std::string& column, std::size_t sectionLine) {
    return "column '" + echoedText(column) + "' has another section on line " +
           std::to_string(sectionLine);
}

void ColumnStretches::add(const BatchLine& b, LineResult& r) {
    // A line with an error can still hold a key, so the error is tested as well; such a key must
    // not become the column's section.
    const bool keyed = b.error.empty() && !b.sectionKey.empty();
    const bool otherSection =
        keyed && !stretches_.empty() && stretches_.back().column == b.column &&
        stretches_.back().sectionLine != 0 && stretches_.back().sectionKey != b.sectionKey;
    // Changes the caller's result, so the printed row and the column's summary report the same
    // error.
    if (otherSection) {
        r.rating.reset();
        r.error = otherSectionError(b.column, stretches_.back().sectionLine);
    }
    ColumnSummary line;
    // A line with a differing section adds its error to the column but not its key, so the
    // following lines are still compared with the first section.
    if (keyed && !otherSection) {
        line.sectionKey = b.sectionKey;
        line.sectionLine = b.line;
    }
    if (r.rating) {
        line.governingLine = b.line;
        line.eta = r.rating->eta;
        line.pass = r.rating->pass;
    } else {
        line.pass = false;
        line.errorLine = b.line;
    }
    // Looks at the last stretch only. For lines of columns A, B, A this makes three stretches, and
    // the two of A meet later in ColumnSummaries.
    if (!stretches_.empty() && stretches_.back().column == b.column) {
        merge(stretches_.back(), line);
        return;
    }
    line.column = b.column;
    stretches_.push_back(std::move(line));
}

std::size_t ColumnSummaries::addUnlessOtherSection(ColumnSummary& later) {
    if (const auto it = index_.find(later.column); it != index_.end()) {
        ColumnSummary& into = columns_[it->second];
        // Keys are compared only when both sides have one; a column whose lines so far were all
        // faulty takes the section of the later part in merge.
        if (into.sectionLine != 0 && later.sectionLine != 0 && into.sectionKey != later.sectionKey)
            return into.sectionLine;
        merge(into, later);
        return 0;
    }
    // The order matters: the index key views the name, so it has to be taken from the stored
    // summary and not from `later`, whose string has been moved away.
    columns_.push_back(std::move(later));
    index_.emplace(columns_.back().column, columns_.size() - 1);
    return 0;
}

std::string formatColumns(const std::deque<ColumnSummary>& columns, ReportFormat format) {
    std::string out;
    switch (format) {
    case ReportFormat::csv:
        // The leading line break leaves an empty line between the rows of the cases and this
        // second table.
        out = "\r\ncolumn;governing_line;eta;verdict\r\n";
        for (const ColumnSummary& c : columns) {
            appendCsvCell(out, c.column);
            out += ';';
            // Without a rated line there is no eta to show, so this cell and the next stay empty.
            if (c.governingLine) appendLineNumber(out, c.governingLine);
            out += ';';
            if (c.governingLine) appendShortest(out, c.eta);
            out += ';';
            if (c.errorLine) {
                out += "error on line ";
                appendLineNumber(out, c.errorLine);
            } else {
                out += c.pass ? "passes" : "fails";
            }
            out += "\r\n";
        }
        return out;
    case ReportFormat::json:
        // Ends the rows array that batchHeader opened, then starts the columns in the same object.
        out = "\n], \"columns\": [";
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const ColumnSummary& c = columns[k];
            out += (k ? ",\n  " : "\n  ");
            out += "{\"column\": " + jsonString(c.column) + ", \"governing_line\": " +
                   (c.governingLine ? std::to_string(c.governingLine) : "null") +
                   ", \"eta\": " + (c.governingLine ? jsonNumber(c.eta) : "null") +
                   ", \"pass\": " + (c.pass ? "true" : "false");
            if (c.errorLine) out += ", \"error_line\": " + std::to_string(c.errorLine);
            out += "}";
        }
        return out + "\n]}\n";
    case ReportFormat::text:
        break;
    }
    // Spaced by hand for cells of 12, 14 and 7 characters with two blanks between them, so it has
    // to follow the widths in the loop below.
    out = "\ncolumn        governing line  eta      verdict\n";
    for (const ColumnSummary& c : columns) {
        appendTextCell(out, c.column, 12, true);
        out += "  ";
        appendTextCell(out, c.governingLine ? std::to_string(c.governingLine) : "-", 14, false);
        out += "  ";
        appendTextCell(out, c.governingLine ? formatRatio(c.eta) : "-", 7, false);
        out += "  " + verdictOf(c) + "\n";
    }
    return out;
}

} // namespace varnela::cli
