// varnela-nm batch: many columns and load cases from one table, on every core. Each distinct
// section is calculated once (while it is among the most recent sections seen), every line
// is rated against it, and the rows come out in input order, the same bytes for any number
// of threads.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "batch_input.h"
#include "check_report.h"
#include "cli_options.h"
#include "commands.h"
#include "design_check.h"
#include "engine_error.h"
#include "number_format.h"
#include "number_text.h"
#include "parallel.h"
#include "section_state.h"
#include "whole_file.h"

namespace varnela::cli {
namespace {

const char* const kUsage =
    "usage: varnela-nm batch FILE|- [--keep-going] [--no-min-eccentricity]\n"
    "                        [--format text|csv|json] [-j N] [-o FILE]";

std::string help() {
    return std::string(kUsage) +
           "\n\n"
           "Checks many columns and load cases from one table, one case per line:\n"
           "  column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd\n"
           "The section texts as typed in the window (decimal comma; diameter and cover [m],\n"
           "fck and fyd [MPa], Es [GPa], A0 [cm2], bars 4-12), NEd [kN] (compression positive)\n"
           "and MEd [kNm] with a decimal comma or point; fields separated by ';' or a TAB; an\n"
           "optional header line, '#' comments and blank lines are ignored. FILE '-' reads\n"
           "standard input. Lines of the same section share one calculation.\n"
           "\n"
           "  --keep-going           report a bad line in its row and go on (exit status 1 at\n"
           "                         the end); without it the run stops at the first bad\n"
           "                         line and writes nothing\n"
           "  --no-min-eccentricity  use MEd as given (by default a compressive NEd acts at\n"
           "                         least at e0 = max(D/30, 20 mm), EN 1992-1-1, 6.1(4))\n"
           "  --format F             text (default), csv (';', decimal comma) or json\n"
           "  -j N                   threads (default: the number of processors); the output\n"
           "                         is the same for any N\n"
           "  -o FILE                write to FILE, whole or not at all\n"
           "  --help, -h             this text\n"
           "\n"
           "Output: one row per input line in input order (MEd used, eta_ray, MRd and eta_n\n"
           "per layout, verdict; see 'varnela-nm check --help' for the ratios), then one row\n"
           "per column with its governing line, its ratio and its verdict.\n"
           "\n"
           "Exit status: 0 when every case passes, 3 when at least one fails, 1 on an error\n"
           "(the message is the last line of standard error), 2 on a usage error.\n";
}

// Lines taken and worked on at a time: enough to keep every thread busy, few enough to keep
// the memory flat however long the input.
constexpr std::size_t kChunkLines = 2048;
// Calculated sections kept for lines that come back to them (about 20 KB each).
constexpr std::size_t kKeptSections = 512;

// A calculated section: its check, or what stopped its calculation.
struct CalculatedSection {
    std::optional<SectionCheck> check;
    std::string error;
};
using SectionPtr = std::shared_ptr<const CalculatedSection>;

// A section that rates this many lines of a piece is worth the index of its regions; one
// with fewer walks them (the same results, see InteractionRegion).
constexpr std::size_t kLinesWorthAnIndex = 16;

std::shared_ptr<CalculatedSection> calculate(const SectionTexts& texts, bool indexed) {
    auto result = std::make_shared<CalculatedSection>();
    try {
        thread_local SectionState state; // large tables: one per thread, off the stack
        state.Oblicz(texts);
        result->check.emplace(state, indexed);
    } catch (const EngineError& e) {
        result->error = e.what();
    }
    return result;
}

// The most recently used sections, by their texts.
class SectionCache {
  public:
    SectionPtr find(const std::string& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return it->second->second;
    }
    void add(const std::string& key, SectionPtr section) {
        order_.emplace_front(key, std::move(section));
        index_[key] = order_.begin();
        if (order_.size() > kKeptSections) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }

  private:
    std::list<std::pair<std::string, SectionPtr>> order_;
    std::unordered_map<std::string, decltype(order_)::iterator> index_;
};

struct Settings {
    ReportFormat format = ReportFormat::text;
    CheckOptions options;
    bool keepGoing = false;
    unsigned threads = 1;
};

// What a line came to: its rating, or its error.
struct LineResult {
    std::optional<LoadRating> rating;
    std::string error;
};

// --- Rows ---------------------------------------------------------------------------------

void appendTextCell(std::string& out, const std::string& text, std::size_t width, bool left) {
    const std::size_t length = static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    const std::string pad(length < width ? width - length : 0, ' ');
    out += left ? text + pad : pad + text;
}

std::string textHeader() {
    std::string out;
    appendTextCell(out, "line", 7, false);
    out += "  ";
    appendTextCell(out, "column", 12, true);
    for (const auto& [title, width] :
         std::initializer_list<std::pair<const char*, std::size_t>>{
             {"NEd [kN]", 9}, {"MEd [kNm]", 9}, {"MEd used", 9}, {"eta_ray1", 9}, {"MRd1", 8},
             {"eta_n1", 6}, {"eta_ray2", 9}, {"MRd2", 8}, {"eta_n2", 6}}) {
        out += "  ";
        appendTextCell(out, title, width, false);
    }
    return out + "  verdict\n";
}

void appendRow(std::string& out, const BatchLine& b, const LineResult& r, ReportFormat format,
               bool first) {
    switch (format) {
    case ReportFormat::csv:
        out += std::to_string(b.line) + ';' + b.column + ';';
        if (!r.rating) {
            out += std::string(11, ';') + "error: " + r.error + "\r\n"; // NEd .. governing_layout empty
            return;
        }
        appendShortest(out, b.NEd);
        out += ';';
        appendShortest(out, b.MEd);
        out += ';';
        appendRatingCsv(out, *r.rating);
        out += "\r\n";
        return;
    case ReportFormat::json:
        out += first ? "\n  " : ",\n  ";
        out += "{\"line\": " + std::to_string(b.line) + ", \"column\": " + jsonString(b.column);
        if (!r.rating) {
            out += ", \"error\": " + jsonString(r.error) + "}";
            return;
        }
        out += ", \"NEd\": " + jsonNumber(b.NEd) + ", \"MEd\": " + jsonNumber(b.MEd) + ", ";
        appendRatingJson(out, *r.rating);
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
    for (const std::string& cell : {formatShortest(b.NEd), formatShortest(b.MEd),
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
    out += "  " + verdictText(x) + "\n";
}

// --- Columns ------------------------------------------------------------------------------

struct ColumnSummary {
    std::string column;
    std::size_t governingLine = 0; // 0: no rated line
    double eta = 0;
    bool pass = true;
    std::size_t errorLine = 0; // the first bad line, 0: none
};

class ColumnSummaries {
  public:
    void add(const BatchLine& b, const LineResult& r) {
        auto [it, added] = index_.try_emplace(b.column, columns_.size());
        if (added) columns_.push_back({b.column});
        ColumnSummary& c = columns_[it->second];
        if (!r.rating) {
            c.pass = false;
            if (c.errorLine == 0) c.errorLine = b.line;
            return;
        }
        if (c.governingLine == 0 || r.rating->eta > c.eta) {
            c.governingLine = b.line;
            c.eta = r.rating->eta;
        }
        c.pass = c.pass && r.rating->pass;
    }
    const std::vector<ColumnSummary>& columns() const { return columns_; }

  private:
    std::vector<ColumnSummary> columns_;
    std::unordered_map<std::string, std::size_t> index_;
};

std::string verdictOf(const ColumnSummary& c) {
    if (c.errorLine) return "error on line " + std::to_string(c.errorLine);
    return c.pass ? "passes" : "fails";
}

std::string formatColumns(const std::vector<ColumnSummary>& columns, ReportFormat format) {
    std::string out;
    switch (format) {
    case ReportFormat::csv:
        out = "\r\ncolumn;governing_line;eta;verdict\r\n";
        for (const ColumnSummary& c : columns) {
            out += c.column + ';' + (c.governingLine ? std::to_string(c.governingLine) : "") + ';';
            if (c.governingLine) appendShortest(out, c.eta);
            out += ';' + verdictOf(c) + "\r\n";
        }
        return out;
    case ReportFormat::json:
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

std::string formatHeader(ReportFormat format) {
    switch (format) {
    case ReportFormat::csv:
        return std::string("line;column;NEd;MEd;") + kRatingCsvHeader + "\r\n";
    case ReportFormat::json:
        return "{\"rows\": [";
    case ReportFormat::text:
        break;
    }
    return textHeader();
}

// --- Progress -----------------------------------------------------------------------------

// "batch: 120000 lines, 85000 lines/s, 3 s left" on a terminal, once the run has taken a
// second; nothing when standard error is not a terminal.
class Progress {
  public:
    explicit Progress(const BatchReader& reader)
        : reader_(reader), shown_(::isatty(STDERR_FILENO) == 1),
          start_(std::chrono::steady_clock::now()) {}
    void update(std::size_t lines) {
        if (!shown_) return;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        if (seconds < 1.0) return;
        std::string text = "\rbatch: " + std::to_string(lines) + " lines, " +
                           std::to_string(static_cast<long long>(lines / seconds)) + " lines/s";
        if (reader_.size() && reader_.bytesRead() > 0) {
            const double done = static_cast<double>(reader_.bytesRead()) /
                                static_cast<double>(std::max<std::uint64_t>(*reader_.size(), 1));
            text += ", " + std::to_string(static_cast<long long>(seconds / done - seconds)) +
                    " s left";
        }
        std::fprintf(stderr, "%s\x1b[K", text.c_str());
        written_ = true;
    }
    ~Progress() {
        if (written_) std::fprintf(stderr, "\r\x1b[K");
    }

  private:
    const BatchReader& reader_;
    bool shown_, written_ = false;
    std::chrono::steady_clock::time_point start_;
};

} // namespace

int runBatch(const std::vector<std::string>& args) {
    Settings settings;
    settings.threads = std::max(1u, std::thread::hardware_concurrency());
    std::optional<std::string> input, outputFile;
    try {
        const std::vector<KnownOption> known{{"--keep-going", false},
                                            {"--no-min-eccentricity", false},
                                            {"--format", true},
                                            {"-j", true},
                                            {"-o", true}};
        const Arguments parsed = parseArguments(args, known);
        if (parsed.help) {
            WholeFileWriter out;
            out.write(help());
            out.commit();
            return 0;
        }
        for (const Argument& a : parsed.items) {
            if (a.name.empty() && !input)
                input = a.value;
            else if (a.name.empty())
                throw UsageError("unexpected argument '" + a.value + "'");
            else if (a.name == "--keep-going")
                settings.keepGoing = true;
            else if (a.name == "--no-min-eccentricity")
                settings.options.minEccentricity = false;
            else if (a.name == "--format")
                settings.format = parseReportFormat(a.value);
            else if (a.name == "-j") {
                const auto n = tryParseIntegerText(a.value);
                if (!n || *n < 1 || *n > 1024) throw UsageError("-j takes a number from 1 to 1024");
                settings.threads = static_cast<unsigned>(*n);
            } else if (a.name == "-o")
                outputFile = a.value;
        }
        if (!input) throw UsageError("no input: give a FILE or - for standard input");
    } catch (const UsageError& e) {
        std::cerr << "varnela-nm batch: " << e.what() << '\n' << kUsage << '\n';
        return 2;
    }

    BatchReader reader(*input);
    std::unique_ptr<WholeFileWriter> out = outputFile
                                               ? std::make_unique<WholeFileWriter>(*outputFile)
                                               : std::make_unique<WholeFileWriter>();
    out->write(formatHeader(settings.format));
    SectionCache cache;
    ColumnSummaries columns;
    Progress progress(reader);
    std::size_t done = 0;
    bool anyFail = false, anyError = false, first = true;
    for (std::vector<BatchLine> lines; !(lines = reader.next(kChunkLines, settings.threads)).empty();) {
        // The sections of this piece: kept ones found, new ones calculated side by side.
        std::vector<SectionPtr> sections(lines.size());
        struct NewSection {
            std::size_t firstLine, lines = 0;
        };
        std::vector<NewSection> toCalculate;
        std::unordered_map<std::string_view, std::size_t> newIndex; // key -> toCalculate
        std::vector<std::size_t> lineSection(lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (!lines[k].error.empty()) continue;
            if ((sections[k] = cache.find(lines[k].sectionKey))) continue;
            const auto [it, added] = newIndex.try_emplace(lines[k].sectionKey, toCalculate.size());
            if (added) toCalculate.push_back({k});
            ++toCalculate[it->second].lines;
            lineSection[k] = it->second;
        }
        std::vector<SectionPtr> calculated(toCalculate.size());
        parallelFor(toCalculate.size(), settings.threads, [&](std::size_t i) {
            calculated[i] = calculate(sectionTextsOf(lines[toCalculate[i].firstLine].sectionKey),
                                      toCalculate[i].lines >= kLinesWorthAnIndex);
        });
        for (std::size_t i = 0; i < toCalculate.size(); ++i)
            cache.add(lines[toCalculate[i].firstLine].sectionKey, calculated[i]);
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (!sections[k] && lines[k].error.empty()) sections[k] = calculated[lineSection[k]];

        // Each line rated and written into its slice's text, the slices joined in order.
        std::vector<LineResult> results(lines.size());
        const std::size_t slices = std::min<std::size_t>(settings.threads * 4, lines.size());
        std::vector<std::string> texts(slices);
        parallelFor(slices, settings.threads, [&](std::size_t s) {
            const std::size_t from = lines.size() * s / slices, to = lines.size() * (s + 1) / slices;
            for (std::size_t k = from; k < to; ++k) {
                LineResult& r = results[k];
                r.error = lines[k].error;
                if (r.error.empty() && !sections[k]->check) r.error = sections[k]->error;
                if (r.error.empty()) {
                    try {
                        r.rating = sections[k]->check->rate(lines[k].NEd, lines[k].MEd,
                                                            settings.options);
                    } catch (const EngineError& e) {
                        r.error = e.what();
                    }
                }
                appendRow(texts[s], lines[k], r, settings.format, first && k == 0);
            }
        });
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (!results[k].error.empty()) {
                if (!settings.keepGoing)
                    throw EngineError(reader.name() + ":" + std::to_string(lines[k].line) + ": " +
                                      results[k].error);
                anyError = true;
            } else {
                anyFail = anyFail || !results[k].rating->pass;
            }
            columns.add(lines[k], results[k]);
        }
        for (const std::string& text : texts)
            out->write(text);
        first = false;
        done += lines.size();
        progress.update(done);
    }
    if (done == 0) throw EngineError(reader.name() + ": no load cases");
    out->write(formatColumns(columns.columns(), settings.format));
    out->commit();
    if (anyError) {
        std::fprintf(stderr, "%s: some lines could not be checked; see their rows\n",
                     reader.name().c_str());
        return 1;
    }
    return anyFail ? 3 : 0;
}

} // namespace varnela::cli
