// The load cases of a command line: --load "NAME;NEd;MEd" (repeatable) and --loads FILE, read
// in the order given. Shared by the commands that rate loads against one section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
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
    std::size_t argument = 0;    // the load option it comes from
    bool keep = false;           // lines to hold for the next pass, once they read (keep)
    bool again = false;          // lines of a file read again, which read the first time
};

// The cases of the load options in order, a case without a name named by its place among all
// the cases ("LC3"), a table read piece by piece, so that the memory stays flat however long
// it is; or the cases given (a project's). Errors raise EngineError "FILE:LINE: what is wrong"
// for a table ("standard input" for "-"), "--load 'TEXT': what is wrong" for one case, and
// the system's reason for a file that cannot be read.
//
// The cases can be gone through again, each table read once from its input: a regular file is
// read again and must give the same bytes (its device, inode, size and modification time, and
// the length and checksum of what is read, as the first pass found them), else the pass raises
// "FILE changed while it was read"; any other input (standard input, a pipe, a device) is held
// in a temporary file as its pieces are kept, a piece only once its cases have read, so that
// the copy never outgrows the valid part of the input.
class LoadCases {
  public:
    explicit LoadCases(std::vector<Argument> loadArguments);
    // Given cases, each named in messages by its place ("FILE: loads[2]").
    LoadCases(std::vector<LoadCase> given, std::vector<std::string> places);
    ~LoadCases();
    LoadCases(const LoadCases&) = delete;
    LoadCases& operator=(const LoadCases&) = delete;

    // The pieces of a pass: restart(), then next() until it gives nothing. A pass that keeps
    // its pieces (keep) may be followed by another; one that does not is the only one.
    enum class Pass { once, keep };
    void restart(Pass pass);
    std::optional<LoadPiece> next();
    // Cases of a piece; a line of a file read again that no longer reads means the file changed.
    static std::vector<LoadCase> casesOf(const LoadPiece& piece);
    // Where the piece's k-th case stands, as messages name it: "FILE:12" for a line of a
    // table, "--load" for a case of the command line, a given case's place.
    std::string placeOf(const LoadPiece& piece, std::size_t k) const;
    // The places of all the piece's cases, in order.
    std::vector<std::string> placesOf(const LoadPiece& piece) const;
    // Takes a piece whose cases all read, the pieces in their order: the lines of an input
    // that cannot be read again are held for the next pass.
    void keep(const LoadPiece& piece);
    // Raises "FILE changed while it was read" when a regular file already read is no longer
    // what it was: a pass after the first would find so anyway, but not before the output
    // begins.
    void checkUnchanged() const;

    // Every case, in order (one pass), and their places when asked (placeOf).
    std::vector<LoadCase> all(std::vector<std::string>* places = nullptr);

  private:
    // What a regular file was when it was read.
    struct FileStamp {
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };
    // The lines of a table held for the next pass: the pieces one after another in a
    // temporary file. Only keep() changes it during a pass.
    struct HeldPiece {
        std::size_t firstLine = 0;
        std::uint64_t offset = 0, bytes = 0;
    };
    struct Held {
        int fd = -1;
        std::string name; // of the temporary file, in messages
        std::vector<HeldPiece> pieces;
        std::uint64_t bytes = 0;
    };
    // What a pass learnt of a --loads table.
    struct Table {
        bool read = false;              // a pass went through it (kept, when not a regular file)
        bool regular = false;           // a regular file: read again
        std::optional<FileStamp> stamp; // when the first pass ended
        std::int64_t start = 0;         // where the first pass began reading
        std::uint64_t length = 0, checksum = 0; // what it read
        Held held;                              // otherwise
    };
    // The table a pass stands in: an open input, or a held table's pieces.
    struct Reading;

    // Of a regular file; nothing for anything else or when it cannot be found.
    static std::optional<FileStamp> stampOf(int fd);
    static std::optional<FileStamp> stampOf(const std::string& path);
    [[noreturn]] void changed(const std::string& place) const;
    void openTable(const std::string& place);
    std::optional<LoadPiece> nextOfTable(const std::string& place);

    std::vector<Argument> arguments_;
    std::vector<LoadCase> given_;
    std::vector<std::string> givenPlaces_;
    std::vector<Table> tables_; // per argument
    // Where the pass stands.
    std::size_t argument_ = 0, cases_ = 0, tableCases_ = 0;
    bool givenTaken_ = false;
    Pass pass_ = Pass::once;
    std::unique_ptr<Reading> reading_;
};

// work(cases, piece) for the cases of each piece on `threads` threads, and
// consume(result) for the results in the order of their pieces (see processInOrder). The
// pieces are kept (LoadCases::keep), so that another pass may follow.
template <typename Work, typename Consume>
void forEachLoadPiece(LoadCases& loads, unsigned threads, Work&& work, Consume&& consume) {
    using Result = std::invoke_result_t<Work&, std::vector<LoadCase>, const LoadPiece&>;
    struct Worked {
        Result result;
        LoadPiece kept; // the lines to hold, when the piece asks for it
    };
    loads.restart(LoadCases::Pass::keep);
    processInOrder(
        threads, 2 * std::size_t{threads}, [&] { return loads.next(); },
        [&](LoadPiece& piece) {
            Worked worked{work(LoadCases::casesOf(piece), piece), {}};
            if (piece.keep) worked.kept = std::move(piece);
            return worked;
        },
        [&](Worked& worked) {
            loads.keep(worked.kept);
            consume(worked.result);
        });
}

// Help lines for --load and --loads.
extern const char* const kLoadOptionsHelp;

// Help lines for the options every rating command shares: --no-min-eccentricity, --format,
// -o and --help.
extern const char* const kReportOptionsHelp;

} // namespace varnela::cli
