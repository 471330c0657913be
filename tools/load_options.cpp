/*
 * Hands out the load cases in pieces, from a ready list or from --load and --loads, and lets them
 * be read twice with the assurance that both passes saw the same data. restart begins a pass, next
 * yields pieces until it returns nothing, and casesOf and placesOf turn a piece into cases and
 * their places. A regular file is opened again and compared by stamp, length and checksum. Other
 * input cannot be reread, so during a keeping pass the caller gives its pieces to keep, which
 * stores them in a temporary file for the next pass.
 */
#include "load_options.h"

#include <fcntl.h>
#include <sys/stat.h>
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
#include "input_file.h"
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

// An unnamed temporary file in TMPDIR (removed at once, open until closed); its name for
// messages in `name`.
int temporaryFile(std::string& name) {
    const char* dir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkstemp then writes the final name over the X's in this
    // same string.
    name = std::string(dir && *dir ? dir : "/tmp") + "/varnela-loads.XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw std::runtime_error(name + ": " + std::strerror(errno));
    ::unlink(name.c_str());
    return fd;
}

} // namespace

// The state of the one table being read. next creates it through openTable and drops it at the
// table's end, which also closes the file.
struct LoadCases::Reading {
    int fd = -1;
    // Stays false for standard input, which has to remain open so that a later pass can seek back
    // in it.
    bool ownsFd = false;
    bool firstPass = true;
    std::unique_ptr<TableReader> reader; // nothing for a held table
    std::size_t heldPiece = 0;           // the next of a held table's pieces

    ~Reading() {
        // The reader works on the descriptor, so it goes before the descriptor is closed.
        reader.reset();
        if (ownsFd && fd >= 0) ::close(fd);
    }
};

namespace {

// Counts without parsing, so next can number the following piece before this one is read. It must
// skip the same lines as casesOf, or the case numbers would drift apart.
std::size_t casesIn(const TablePiece& table) {
    std::size_t cases = 0;
    forEachLine(table, [&](std::string_view line, std::size_t) {
        cases += isIgnoredLoadLine(line) ? 0 : 1;
    });
    return cases;
}

} // namespace

std::vector<KnownOption> loadOptions() {
    return {{"--load", true}, {"--loads", true}};
}

bool isLoadOption(const Argument& argument) {
    return argument.name == "--load" || argument.name == "--loads";
}

// One table entry for each argument, --load included, so that argument_ indexes both lists.
LoadCases::LoadCases(std::vector<Argument> loadArguments)
    : arguments_(std::move(loadArguments)), tables_(arguments_.size()) {}

LoadCases::LoadCases(std::vector<LoadCase> given, std::vector<std::string> places)
    : given_(std::move(given)), givenPlaces_(std::move(places)) {}

LoadCases::~LoadCases() {
    reading_.reset();
    for (const Table& t : tables_)
        if (t.held.fd >= 0) ::close(t.held.fd);
}

// Resets the position but leaves tables_ alone: it holds what the first pass learned and what it
// kept.
void LoadCases::restart(Pass pass) {
    argument_ = cases_ = tableCases_ = 0;
    givenTaken_ = false;
    pass_ = pass;
    reading_.reset();
}

namespace {

template <typename Stamp> std::optional<Stamp> stampOfStat(int error, const struct stat& st) {
    // No stamp for a failed stat or for anything but a regular file. Compared with a recorded
    // stamp, the missing one is unequal, so a file that has vanished counts as changed.
    if (error != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Stamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                 static_cast<std::uint64_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

} // namespace

std::optional<LoadCases::FileStamp> LoadCases::stampOf(int fd) {
    struct stat st {};
    const int error = ::fstat(fd, &st);
    return stampOfStat<FileStamp>(error, st);
}

// Asking by path also notices a file replaced under the same name, which a descriptor opened
// earlier would not show.
std::optional<LoadCases::FileStamp> LoadCases::stampOf(const std::string& path) {
    struct stat st {};
    const int error = ::stat(path.c_str(), &st);
    return stampOfStat<FileStamp>(error, st);
}

void LoadCases::changed(const std::string& place) const {
    throw EngineError(place + " changed while it was read");
}

void LoadCases::openTable(const std::string& place) {
    const std::string& path = arguments_[argument_].value;
    Table& t = tables_[argument_];
    reading_ = std::make_unique<Reading>();
    Reading& r = *reading_;
    r.firstPass = !t.read;
    // Returning without a reader is the sign by which nextOfTable knows that it must serve held
    // pieces.
    if (t.read && !t.regular) return; // its held pieces
    r.ownsFd = path != "-";
    if (path == "-") {
        r.fd = standardInput();
    } else if (r.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); r.fd < 0) {
        // It opened in the first pass, so a failure now is reported as a change.
        if (!r.firstPass) changed(place); // gone since
        throw std::runtime_error(place + ": " + std::strerror(errno));
    }
    if (r.firstPass) {
        struct stat st {};
        if (::fstat(r.fd, &st) != 0) throw std::runtime_error(place + ": " + std::strerror(errno));
        // Decides how a second pass works: a regular file is read again, anything else depends on
        // its kept pieces. If standard input is a file standing at byte 120, start becomes 120 and
        // the next pass seeks there, not to 0.
        t.regular = S_ISREG(st.st_mode);
        // Standard input may stand anywhere in its file; where it stands is read again.
        if (t.regular && path == "-") t.start = ::lseek(r.fd, 0, SEEK_CUR);
    } else if (stampOf(r.fd) != t.stamp ||
               ::lseek(r.fd, static_cast<off_t>(t.start), SEEK_SET) != t.start) {
        changed(place);
    }
    r.reader = std::make_unique<TableReader>(r.fd, place, isLoadTableHeader, isIgnoredLoadLine);
}

std::optional<LoadPiece> LoadCases::nextOfTable(const std::string& place) {
    constexpr std::size_t kPieceLines = 1024;
    Table& t = tables_[argument_];
    Reading& r = *reading_;
    LoadPiece piece;
    piece.firstCase = cases_;
    piece.place = place;
    piece.argument = argument_;
    if (!r.reader) { // held in the first pass
        if (r.heldPiece == t.held.pieces.size()) return std::nullopt;
        const HeldPiece& h = t.held.pieces[r.heldPiece++];
        piece.table.firstLine = h.firstLine;
        piece.table.text.resize(h.bytes);
        // pread may return fewer bytes than asked, so the loop goes on from where it stopped. It
        // takes its own offset and does not disturb the position at which keep appends.
        for (std::uint64_t done = 0; done < h.bytes;) {
            const ssize_t n = ::pread(t.held.fd, piece.table.text.data() + done, h.bytes - done,
                                      static_cast<off_t>(h.offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                throw std::runtime_error(t.held.name + ": " +
                                         (n < 0 ? std::strerror(errno) : "the file was cut short") +
                                         " (holding " + place + ")");
            done += static_cast<std::uint64_t>(n);
        }
        return piece;
    }
    std::optional<TablePiece> table;
    try {
        table = r.reader->next(kPieceLines);
    } catch (const TableFormatError&) {
        // The same text was well formed in the first pass, so a format error now means that the
        // content is different.
        if (!r.firstPass) changed(place); // it read the first time
        throw;
    }
    const StreamChecksum& read = r.reader->bytesRead();
    if (r.firstPass) {
        // Recorded at the end of the table, when length and checksum cover all the bytes read.
        if (!table && t.regular) { // what the next pass must find
            const std::optional<FileStamp> stamp = stampOf(r.fd);
            if (!stamp) throw std::runtime_error(place + ": " + std::strerror(errno));
            t.stamp = *stamp;
            t.length = read.length();
            t.checksum = read.value();
        }
        // Tells the caller to pass this piece to keep; without that the next pass would lack it.
        piece.keep = !t.regular && pass_ == Pass::keep;
    } else {
        // Tested at every piece, so a file that has grown is refused without being read to its
        // end.
        if (read.length() > t.length) changed(place);
        // The checksum catches a change that left size and time as they were.
        if (!table &&
            (read.length() != t.length || read.value() != t.checksum || stampOf(r.fd) != t.stamp))
            changed(place);
        // Makes casesOf report a line that no longer parses as a change of the file, not as a
        // mistake in it.
        piece.again = true;
    }
    if (!table) return std::nullopt;
    piece.table = std::move(*table);
    return piece;
}

std::optional<LoadPiece> LoadCases::next() {
    if (arguments_.empty()) {
        // The whole ready list goes out as one piece, once per restart; an empty list gives no
        // piece.
        if (std::exchange(givenTaken_, true) || given_.empty()) return std::nullopt;
        LoadPiece piece;
        piece.cases = given_;
        cases_ += given_.size();
        return piece;
    }
    while (argument_ < arguments_.size()) {
        const Argument& a = arguments_[argument_];
        if (a.name == "--load") {
            LoadPiece piece;
            piece.firstCase = cases_;
            piece.argument = argument_;
            try {
                // The counter moves before the reading, so the first case is number 1.
                piece.cases.push_back(readLoadCase(a.value, ++cases_));
            } catch (const LoadTableError& e) {
                rethrowWithPlace(e, "--load '" + echoedText(a.value) + "'");
            }
            ++argument_;
            return piece;
        }
        const std::string place = a.value == "-" ? "standard input" : a.value;
        if (!reading_) {
            openTable(place);
            tableCases_ = 0;
        }
        if (std::optional<LoadPiece> piece = nextOfTable(place)) {
            // The piece took its firstCase before this addition. After one --load, a table piece
            // of 1000 cases has firstCase 1, and casesOf numbers them 2 to 1001.
            const std::size_t cases = casesIn(piece->table);
            cases_ += cases;
            tableCases_ += cases;
            return piece;
        }
        Table& t = tables_[argument_];
        // Input that is not a regular file counts as read just when this pass kept its pieces;
        // otherwise openTable would later look for held pieces that do not exist.
        t.read = t.read || t.regular || pass_ == Pass::keep;
        reading_.reset();
        ++argument_;
        // Judged over the whole table, since a single piece may hold nothing but comments and
        // blank lines.
        if (tableCases_ == 0) throw EngineError(place + ": no load cases");
    }
    return std::nullopt;
}

std::vector<LoadCase> LoadCases::casesOf(const LoadPiece& piece) {
    // An empty place marks a piece whose cases are ready: the given list or one --load.
    if (piece.place.empty()) return piece.cases;
    std::vector<LoadCase> cases;
    const std::string& text = piece.table.text;
    // An upper bound on the cases: the newlines, plus one for a last line that has none.
    cases.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t caseNumber = piece.firstCase;
    try {
        forEachLine(piece.table, [&](std::string_view line, std::size_t lineNumber) {
            checkTableLine(line, lineNumber);
            if (!isIgnoredLoadLine(line))
                cases.push_back(readLoadLine(line, lineNumber, ++caseNumber));
        });
    } catch (const LoadTableError& e) {
        if (piece.again) throw EngineError(piece.place + " changed while it was read");
        rethrowWithPlace(e, piece.place);
    }
    return cases;
}

// Gives the places in the order of casesOf and skips the same lines, so the k-th place belongs to
// the k-th case.
std::vector<std::string> LoadCases::placesOf(const LoadPiece& piece) const {
    if (arguments_.empty()) return givenPlaces_;
    if (piece.place.empty()) return {"--load"};
    std::vector<std::string> places;
    forEachLine(piece.table, [&](std::string_view line, std::size_t lineNumber) {
        if (!isIgnoredLoadLine(line))
            places.push_back(piece.place + ":" + std::to_string(lineNumber));
    });
    return places;
}

// k counts from 0 within the piece; past the end the answer is empty. The places of the whole
// piece are built for one answer, so a caller that needs many should use placesOf.
std::string LoadCases::placeOf(const LoadPiece& piece, std::size_t k) const {
    const std::vector<std::string> places = placesOf(piece);
    return k < places.size() ? places[k] : std::string();
}

// Pieces must come in the order next gave them, as they are appended and replayed in that order.
// The file is created at the first piece that needs it.
void LoadCases::keep(const LoadPiece& piece) {
    if (!piece.keep) return;
    Held& held = tables_[piece.argument].held;
    if (held.fd < 0) held.fd = temporaryFile(held.name);
    if (const int error = writeAll(held.fd, piece.table.text); error != 0)
        throw std::runtime_error(held.name + ": " + std::strerror(error) + " (holding " +
                                 piece.place + ")");
    // The offset is the total before this piece: pieces of 500 and 300 bytes get offsets 0 and 500
    // and leave a total of 800.
    held.pieces.push_back({piece.table.firstLine, held.bytes, piece.table.text.size()});
    held.bytes += piece.table.text.size();
}

void LoadCases::checkUnchanged() const {
    for (std::size_t k = 0; k < tables_.size(); ++k) {
        const Table& t = tables_[k];
        // Kept input cannot change any more, and a table not read to its end has no stamp to
        // compare.
        if (!t.read || !t.regular) continue;
        const std::string& path = arguments_[k].value;
        if (path == "-" ? stampOf(standardInput()) != t.stamp : stampOf(path) != t.stamp)
            changed(path == "-" ? "standard input" : path);
    }
}

std::vector<LoadCase> LoadCases::all(std::vector<std::string>* places) {
    std::vector<LoadCase> cases;
    // One pass is enough here, so no piece asks to be kept and no temporary file is made.
    restart(Pass::once);
    while (const std::optional<LoadPiece> piece = next()) {
        std::vector<LoadCase> more = casesOf(*piece);
        if (places) {
            std::vector<std::string> of = placesOf(*piece);
            places->insert(places->end(), std::make_move_iterator(of.begin()),
                           std::make_move_iterator(of.end()));
        }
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

// In the formula below, 20 mm governs up to D = 600 mm; D = 900 mm gives e0 = 30 mm.
const char* const kReportOptionsHelp =
    "  --no-min-eccentricity  use MEd as given; by default a compressive NEd acts at\n"
    "                         least at e0 = max(D/30, 20 mm) (EN 1992-1-1, 6.1(4))\n"
    "  --format F             text (default), csv (';', decimal comma) or json\n"
    "  -o FILE                write to FILE, whole or not at all\n"
    "  --help, -h             this text\n";

} // namespace varnela::cli
