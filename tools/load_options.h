// The load cases of a command line: --load "NAME;NEd;MEd" (repeatable) and --loads FILE, read
// in the order given. Shared by the commands that rate loads against one section.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli_options.h"
#include "design_check.h"
#include "pieces_in_order.h"
#include "table_reader.h"

namespace varnela::cli {

// --load and --loads, both taking a value.
std::vector<KnownOption> loadOptions();

bool isLoadOption(const Argument& argument);

// A piece of the cases: taken in order on one thread, its cases made on any (casesOf).
struct LoadPiece {
    std::vector<LoadCase> cases; // made already: a --load case, a project's cases
    TablePiece table;            // or lines of a table, when place is not empty
    std::string place;           // the table's name in messages
    std::size_t firstCase = 0;   // the index of its first case among all, from 0
};

// The cases of the load options in order, a case without a name named by its place among all
// the cases ("LC3"), a table read piece by piece, so that the memory stays flat however long
// it is; or the cases given (a project's). They can be gone through again: standard input is
// kept in a temporary file for the passes after the first. Errors raise EngineError
// "FILE:LINE: what is wrong" for a table ("standard input" for "-"), "--load 'TEXT': what is
// wrong" for one case, and the system's reason for a file that cannot be read.
class LoadCases {
  public:
    explicit LoadCases(std::vector<Argument> loadArguments);
    explicit LoadCases(std::vector<LoadCase> given);
    ~LoadCases();
    LoadCases(const LoadCases&) = delete;
    LoadCases& operator=(const LoadCases&) = delete;

    // The pieces of a pass: restart(), then next() until it gives nothing.
    void restart();
    std::optional<LoadPiece> next();
    static std::vector<LoadCase> casesOf(const LoadPiece& piece);

    // Every case, in order.
    std::vector<LoadCase> all();

  private:
    std::vector<Argument> arguments_;
    std::vector<LoadCase> given_;
    std::vector<int> copies_; // per argument: standard input kept after the first pass, or -1
    // Where the pass stands.
    std::size_t argument_ = 0, cases_ = 0, tableCases_ = 0;
    bool givenTaken_ = false;
    std::unique_ptr<TableReader> reader_;
};

// work(cases, firstCase) for the cases of each piece on `threads` threads, and
// consume(result) for the results in the order of their pieces (see processInOrder).
template <typename Work, typename Consume>
void forEachLoadPiece(LoadCases& loads, unsigned threads, Work&& work, Consume&& consume) {
    loads.restart();
    processInOrder(
        threads, 2 * std::size_t{threads}, [&] { return loads.next(); },
        [&](LoadPiece& piece) { return work(LoadCases::casesOf(piece), piece.firstCase); },
        consume);
}

// Help lines for --load and --loads.
extern const char* const kLoadOptionsHelp;

// Help lines for the options every rating command shares: --no-min-eccentricity, --format,
// -o and --help.
extern const char* const kReportOptionsHelp;

} // namespace varnela::cli
