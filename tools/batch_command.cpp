// varnela-nm batch: many columns and load cases from one table, on every core. The table is
// cut into pieces of lines, worked out side by side while the next pieces are read and the
// finished ones written; each distinct section is calculated once (while it is among the
// most recent sections seen), and the rows come out in input order, the same bytes for any
// number of threads.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "batch_input.h"
#include "batch_rows.h"
#include "check_report.h"
#include "cli_options.h"
#include "commands.h"
#include "design_check.h"
#include "engine_error.h"
#include "member_options.h"
#include "number_text.h"
#include "pieces_in_order.h"
#include "section_cache.h"
#include "section_text_errors.h"
#include "whole_file.h"

namespace varnela::cli {
namespace {

const char* const kUsage = "usage: varnela-nm batch FILE|- [--keep-going] [--no-min-eccentricity]\n"
                           "                        [--curvature-factor C] [--method M]\n"
                           "                        [--format text|csv|json] [-j N] [-o FILE]";

std::string help() {
    return std::string(kUsage) +
           "\n\n"
           "Checks many columns and load cases from one table, one case per line:\n"
           "  column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd\n"
           "The section texts (decimal comma or point; diameter and cover [m], fck and fyd\n"
           "[MPa], Es [GPa], A0 [cm2], bars 4-12), NEd [kN] (compression positive) and MEd\n"
           "[kNm] with a decimal comma or point; fields separated by ';' or a TAB; an\n"
           "optional header line, '#' comments and blank lines are ignored. FILE '-' reads\n"
           "standard input. Lines of the same section share one calculation.\n"
           "A line may instead give the column as a member (EN 1992-1-1, 5.8) with the end\n"
           "moments in two planes [kNm], 18 fields:\n"
           "  "
           "column;diameter;...;bars;l0y;l0z;phi_ef;braced;NEd;My,top;My,bottom;Mz,top;Mz,bottom\n"
           "with the effective lengths l0y, l0z [m], the effective creep ratio phi_ef and braced\n"
           "1 or 0; MEd used is then the resultant of both planes with the imperfection and the\n"
           "second-order moments (see 'varnela-nm check --help').\n"
           "\n"
           "  --keep-going           report a bad line in its row and go on (exit status 1 at\n"
           "                         the end); without it the run stops at the first bad\n"
           "                         line and writes nothing\n"
           "  --no-min-eccentricity  use MEd as given (by default a compressive NEd acts at\n"
           "                         least at e0 = max(D/30, 20 mm), EN 1992-1-1, 6.1(4))\n"
           "  --format F             text (default), csv (';', decimal comma) or json\n" +
           std::string(kRunMemberOptionsHelp) +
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

// Lines in a piece: enough to make the work of a piece large beside its passing between
// threads, few enough that the pieces out at once keep the memory small and the threads
// finish together.
constexpr std::size_t kPieceLines = 1024;
// Calculated sections kept for lines that come back to them (about 4 KB each).
constexpr std::size_t kKeptSections = 512;

struct Settings {
    ReportFormat format = ReportFormat::text;
    CheckOptions options;
    bool keepGoing = false;
    unsigned threads = 1;
};

// A piece worked out: its lines and what they came to, its rows and what the run needs of
// them.
struct PieceResult {
    std::vector<BatchLine> lines;
    std::vector<LineResult> results;
    std::string rows;
    ColumnStretches columns;
    bool anyFail = false;
    std::size_t errorLine = 0; // the first bad line, 0: none
    std::string error;
    std::uint64_t endOffset = 0;
};

// The lines of one section in a piece: the first, the last and how many; the others are
// chained through nextLine.
struct SectionLines {
    std::size_t firstLine, lastLine, lines;
};
constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

// The sections of a piece's good lines in order of first appearance, each line chained to
// the next of its section.
std::vector<SectionLines> groupBySection(const std::vector<BatchLine>& lines,
                                         std::vector<std::size_t>& nextLine) {
    std::vector<SectionLines> sections;
    std::unordered_map<std::string_view, std::size_t> sectionOf;
    sectionOf.reserve(lines.size());
    nextLine.assign(lines.size(), kNoLine);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!lines[k].error.empty()) continue;
        const auto [it, added] = sectionOf.try_emplace(lines[k].sectionKey, sections.size());
        if (added) {
            sections.push_back({k, k, 1});
        } else {
            SectionLines& s = sections[it->second];
            nextLine[s.lastLine] = k;
            s.lastLine = k;
            ++s.lines;
        }
    }
    return sections;
}

// A section's error, naming the field when it is about a text that does not read.
std::string sectionError(const std::string& error, std::string_view sectionKey) {
    SectionTexts texts;
    const std::array<std::string_view, kInputCount> keyed = sectionTextsOf(sectionKey);
    for (std::size_t k = 0; k < kInputCount; ++k)
        texts.texts[k] = keyed[k];
    if (const std::optional<Input> input = inputOfTextError(texts, error))
        return std::string(sectionFieldName(*input)) + ": " + shortTextError(texts, *input);
    return error;
}

// Rates the lines of one section with a check built for their number.
void rateSection(const CalculatedSection& section, const SectionLines& s,
                 const std::vector<std::size_t>& nextLine, const std::vector<BatchLine>& lines,
                 const CheckOptions& options, std::vector<LineResult>& results) {
    std::optional<SectionCheck> check;
    std::string error =
        section.curves ? std::string() : sectionError(section.error, lines[s.firstLine].sectionKey);
    if (section.curves) {
        try {
            check.emplace(*section.curves, searchForLoads(s.lines));
            check->setMemberSection(section.member);
        } catch (const EngineError& e) {
            error = e.what();
        }
    }
    auto rateLine = [&](std::size_t k) {
        const BatchLine& b = lines[k];
        try {
            if (b.member) { // an 18-field line: its column data and end moments
                CheckOptions member = options;
                member.member = {b.member->l0y,    b.member->l0z,    b.member->phiEf,
                                 b.member->braced, options.member.c, options.member.method};
                member.memberMoments = true;
                results[k].rating = check->rate(LoadCase{{}, b.NEd, 0, b.ends}, member);
            } else {
                results[k].rating = check->rate(b.NEd, b.MEd, options);
            }
        } catch (const EngineError& e) {
            results[k].error = e.what();
        }
    };
    for (std::size_t k = s.firstLine; k != kNoLine; k = nextLine[k]) {
        if (check)
            rateLine(k);
        else
            results[k].error = error;
    }
}

// The rows of a piece's lines, its column stretches, its first error and whether a case
// fails, from its lines and what they came to.
void summarize(PieceResult& piece, const Settings& settings) {
    piece.rows.clear();
    piece.columns = ColumnStretches();
    piece.anyFail = false;
    piece.errorLine = 0;
    for (std::size_t k = 0; k < piece.lines.size(); ++k) {
        const BatchLine& b = piece.lines[k];
        LineResult& r = piece.results[k];
        piece.columns.add(b, r); // which may make the line an error
        if (!r.error.empty() && piece.errorLine == 0) {
            piece.errorLine = b.line;
            piece.error = r.error;
        }
        piece.anyFail = piece.anyFail || (r.rating && !r.rating->pass);
        if (settings.format == ReportFormat::json && k > 0) piece.rows += ',';
        appendBatchRow(piece.rows, b, r, settings.format, settings.options.memberInputs.any());
    }
}

// Works out a piece: its lines read, their sections found (or calculated) and each section's
// lines rated right after it, then the rows in input order.
PieceResult workOut(const TablePiece& piece, SectionCache& cache, const Settings& settings) {
    std::vector<BatchLine> lines = readBatchPiece(piece);
    std::vector<LineResult> results(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k)
        results[k].error = lines[k].error;
    std::vector<std::size_t> nextLine;
    const std::vector<SectionLines> sections = groupBySection(lines, nextLine);
    std::vector<std::string_view> keys;
    keys.reserve(sections.size());
    for (const SectionLines& s : sections)
        keys.push_back(lines[s.firstLine].sectionKey);
    const std::vector<SectionCache::SectionPtr> found = cache.find(keys);
    for (std::size_t i = 0; i < sections.size(); ++i)
        rateSection(found[i]->calculated(), sections[i], nextLine, lines, settings.options,
                    results);

    PieceResult out;
    out.lines = std::move(lines);
    out.results = std::move(results);
    out.endOffset = piece.endOffset;
    summarize(out, settings);
    return out;
}

// Merges a piece's column stretches into the run's summaries. A stretch whose column has
// another section on an earlier line (of an earlier piece, or earlier in this one) is not
// merged as it is: its lines are made errors naming that line, the piece's rows are made anew
// (rare, so simply), and the stretch is merged as errors. One column, one section.
void mergeColumns(PieceResult& piece, ColumnSummaries& columns, const Settings& settings) {
    struct OtherSection {
        std::string column, sectionKey;
        std::size_t earlierLine;
    };
    std::vector<OtherSection> refused;
    std::vector<std::size_t> refusedStretches;
    std::vector<ColumnSummary>& stretches = piece.columns.stretches();
    for (std::size_t i = 0; i < stretches.size(); ++i)
        if (const std::size_t line = columns.addUnlessOtherSection(stretches[i])) {
            refused.push_back({stretches[i].column, stretches[i].sectionKey, line});
            refusedStretches.push_back(i);
        }
    if (refused.empty()) return;
    for (std::size_t k = 0; k < piece.lines.size(); ++k) {
        BatchLine& b = piece.lines[k];
        if (!b.error.empty() || b.sectionKey.empty()) continue;
        for (const OtherSection& o : refused)
            if (b.column == o.column && b.sectionKey == o.sectionKey) {
                piece.results[k] = {std::nullopt, otherSectionError(b.column, o.earlierLine)};
                b.sectionKey.clear(); // the line gives its column no section
                break;
            }
    }
    summarize(piece, settings); // the same stretches, the refused ones now without a section
    for (const std::size_t i : refusedStretches)
        columns.addUnlessOtherSection(stretches[i]);
}

// --- Progress -----------------------------------------------------------------------------

// "batch: 120000 lines, 85000 lines/s, 3 s left" on a terminal, once the run has taken a
// second; nothing when standard error is not a terminal.
class Progress {
  public:
    // inputSize: of a regular file, for the time left.
    explicit Progress(std::optional<std::uint64_t> inputSize)
        : inputSize_(inputSize), shown_(::isatty(STDERR_FILENO) == 1),
          start_(std::chrono::steady_clock::now()) {}
    // lines checked so far, from the first bytesDone bytes of the input.
    void update(std::size_t lines, std::uint64_t bytesDone) {
        if (!shown_) return;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        if (seconds < 1.0 || seconds < shownAt_ + 0.1) return; // ten times a second at most
        shownAt_ = seconds;
        std::string text = "\rbatch: " + std::to_string(lines) + " lines, " +
                           std::to_string(static_cast<long long>(lines / seconds)) + " lines/s";
        if (inputSize_ && bytesDone > 0) {
            const double done = static_cast<double>(bytesDone) /
                                static_cast<double>(std::max<std::uint64_t>(*inputSize_, 1));
            text +=
                ", " + std::to_string(static_cast<long long>(seconds / done - seconds)) + " s left";
        }
        std::fprintf(stderr, "%s\x1b[K", text.c_str());
        written_ = true;
    }
    ~Progress() {
        if (written_) std::fprintf(stderr, "\r\x1b[K");
    }

  private:
    std::optional<std::uint64_t> inputSize_;
    bool shown_, written_ = false;
    double shownAt_ = 0; // s after the start
    std::chrono::steady_clock::time_point start_;
};

} // namespace

int runBatch(const std::vector<std::string>& args) {
    Settings settings;
    settings.threads = std::max(1u, std::thread::hardware_concurrency());
    std::optional<std::string> input, outputFile;
    MemberOptions member;
    try {
        std::vector<KnownOption> known{{"--keep-going", false},
                                       {"--no-min-eccentricity", false},
                                       {"--format", true},
                                       {"-j", true},
                                       {"-o", true}};
        for (const KnownOption& m : memberOptions(MemberOptionSet::run))
            known.push_back(m);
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
            else if (member.take(a))
                continue;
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
        refuseOutputNamingAnInput(outputFile, {*input});
        member.applyTo(settings.options);
    } catch (const UsageError& e) {
        std::cerr << usageErrorText("varnela-nm batch", e, kUsage);
        return 2;
    }

    TableReader reader(*input, isBatchHeaderLine);
    std::unique_ptr<WholeFileWriter> out = outputFile
                                               ? std::make_unique<WholeFileWriter>(*outputFile)
                                               : std::make_unique<WholeFileWriter>();
    out->write(batchHeader(settings.format));
    SectionCache cache(kKeptSections);
    ColumnSummaries columns;
    Progress progress(reader.size());
    std::size_t done = 0;
    bool anyFail = false, anyError = false;
    processInOrder(
        settings.threads, 2 * settings.threads, [&] { return reader.next(kPieceLines); },
        [&](const TablePiece& piece) { return workOut(piece, cache, settings); },
        [&](PieceResult& piece) {
            mergeColumns(piece, columns, settings);
            if (piece.errorLine != 0) {
                if (!settings.keepGoing)
                    throw EngineError(reader.name() + ":" + std::to_string(piece.errorLine) + ": " +
                                      piece.error);
                anyError = true;
            }
            anyFail = anyFail || piece.anyFail;
            if (settings.format == ReportFormat::json && done > 0 && !piece.rows.empty())
                out->write(",");
            out->write(piece.rows);
            done += piece.lines.size();
            progress.update(done, piece.endOffset);
        });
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
