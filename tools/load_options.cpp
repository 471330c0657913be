#include "load_options.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "echoed_text.h"
#include "engine_error.h"
#include "load_table.h"
#include "table_reader.h"
#include "whole_file.h"

namespace varnela::cli {
namespace {

// "FILE:LINE: what is wrong" for a table, "--load 'TEXT': what" for one case.
[[noreturn]] void rethrowWithPlace(const LoadTableError& e, const std::string& place) {
    if (e.line() == 0) throw EngineError(place + ": " + e.what());
    throw EngineError(place + ":" + std::to_string(e.line()) + ": " + e.what());
}

// Standard input copied whole into a temporary file (removed at once, open until closed),
// read from its start: a table can then be gone through again.
int copyOfStandardInput() {
    const char* dir = std::getenv("TMPDIR");
    std::string name = std::string(dir && *dir ? dir : "/tmp") + "/varnela-loads.XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw std::runtime_error(name + ": " + std::strerror(errno));
    ::unlink(name.c_str());
    char block[1 << 16];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw std::runtime_error("standard input: " + std::string(std::strerror(error)));
        }
        if (n == 0) return fd;
        if (const int error = writeAll(fd, {block, static_cast<std::size_t>(n)}); error != 0) {
            ::close(fd);
            throw std::runtime_error(name + ": " + std::strerror(error) +
                                     " (holding standard input)");
        }
    }
}

} // namespace

std::vector<KnownOption> loadOptions() {
    return {{"--load", true}, {"--loads", true}};
}

bool isLoadOption(const Argument& argument) {
    return argument.name == "--load" || argument.name == "--loads";
}

LoadCases::LoadCases(std::vector<Argument> loadArguments)
    : arguments_(std::move(loadArguments)), copies_(arguments_.size(), -1) {}

LoadCases::LoadCases(std::vector<LoadCase> given) : given_(std::move(given)) {}

LoadCases::~LoadCases() {
    for (const int fd : copies_)
        if (fd >= 0) ::close(fd);
}

void LoadCases::restart() {
    argument_ = cases_ = tableCases_ = 0;
    givenTaken_ = false;
    reader_.reset();
}

std::optional<LoadPiece> LoadCases::next() {
    constexpr std::size_t kPieceLines = 1024;
    LoadPiece piece;
    piece.firstCase = cases_;
    if (arguments_.empty()) {
        if (std::exchange(givenTaken_, true) || given_.empty()) return std::nullopt;
        piece.cases = given_;
        cases_ += given_.size();
        return piece;
    }
    while (argument_ < arguments_.size()) {
        const Argument& a = arguments_[argument_];
        if (a.name == "--load") {
            try {
                piece.cases.push_back(readLoadCase(a.value, ++cases_));
            } catch (const LoadTableError& e) {
                rethrowWithPlace(e, "--load '" + echoedText(a.value) + "'");
            }
            ++argument_;
            return piece;
        }
        const std::string place = a.value == "-" ? "standard input" : a.value;
        if (!reader_) {
            if (a.value == "-" && copies_[argument_] < 0)
                copies_[argument_] = copyOfStandardInput();
            if (const int copy = copies_[argument_]; copy >= 0) {
                if (::lseek(copy, 0, SEEK_SET) != 0)
                    throw std::runtime_error(place + ": " + std::strerror(errno));
                reader_ = std::make_unique<TableReader>(::dup(copy), place, isLoadTableHeader,
                                                        isIgnoredLoadLine);
            } else {
                reader_ =
                    std::make_unique<TableReader>(a.value, isLoadTableHeader, isIgnoredLoadLine);
            }
            tableCases_ = 0;
        }
        if (std::optional<TablePiece> table = reader_->next(kPieceLines)) {
            std::size_t cases = 0;
            forEachLine(*table, [&](std::string_view line, std::size_t) {
                cases += isIgnoredLoadLine(line) ? 0 : 1;
            });
            piece.table = std::move(*table);
            piece.place = place;
            cases_ += cases;
            tableCases_ += cases;
            return piece;
        }
        reader_.reset();
        ++argument_;
        if (tableCases_ == 0) throw EngineError(place + ": no load cases");
    }
    return std::nullopt;
}

std::vector<LoadCase> LoadCases::casesOf(const LoadPiece& piece) {
    if (piece.place.empty()) return piece.cases;
    std::vector<LoadCase> cases;
    const std::string& text = piece.table.text;
    cases.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t caseNumber = piece.firstCase;
    try {
        forEachLine(piece.table, [&](std::string_view line, std::size_t lineNumber) {
            checkTableLine(line, lineNumber);
            if (!isIgnoredLoadLine(line))
                cases.push_back(readLoadLine(line, lineNumber, ++caseNumber));
        });
    } catch (const LoadTableError& e) {
        rethrowWithPlace(e, piece.place);
    }
    return cases;
}

std::vector<LoadCase> LoadCases::all() {
    std::vector<LoadCase> cases;
    restart();
    while (const std::optional<LoadPiece> piece = next()) {
        std::vector<LoadCase> more = casesOf(*piece);
        cases.insert(cases.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    return cases;
}

const char* const kLoadOptionsHelp =
    "  --load \"NAME;NEd;MEd\"   one case; repeatable\n"
    "  --loads FILE           a table of cases, one \"NAME;NEd;MEd\" per line, fields\n"
    "                         separated by ';' or a TAB, decimal comma or point, an\n"
    "                         optional header line, '#' comments and blank lines\n"
    "                         ignored; '-' reads standard input\n"
    "                         Either may give the end moments of the member in two\n"
    "                         planes instead of MEd:\n"
    "                         \"NAME;NEd;My,top;My,bottom;Mz,top;Mz,bottom\" (end moments\n"
    "                         of one sign: single curvature)\n";

const char* const kReportOptionsHelp =
    "  --no-min-eccentricity  use MEd as given; by default a compressive NEd acts at\n"
    "                         least at e0 = max(D/30, 20 mm) (EN 1992-1-1, 6.1(4))\n"
    "  --format F             text (default), csv (';', decimal comma) or json\n"
    "  -o FILE                write to FILE, whole or not at all\n"
    "  --help, -h             this text\n";

} // namespace varnela::cli
