// Reading a batch table piece by piece: one line per column and load case,
// COLUMN;DIAMETER;COVER;GAMMA_C;FCK;FYD;ES;A0;BARS;NED;MED with the section texts as typed in
// the window, or with the column data and the end moments in two planes,
// ...;BARS;L0Y;L0Z;PHI_EF;BRACED;NED;MY_TOP;MY_BOTTOM;MZ_TOP;MZ_BOTTOM (BRACED 1 or 0), ';' or TAB
// between fields, an optional header line, '#' comments and blank lines ignored, LF or CR LF line
// ends. The text must be UTF-8, a line at most 64 KiB long, and no field may hold a control
// character. Digit groups ("9 000") are read in NEd and MEd only: the section texts are read as the
// window reads them, so a line gives what the window gives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "member_moments.h"
#include "section_texts.h"

namespace varnela::cli {

struct BatchLine {
    std::size_t line = 0; // 1-based line of the input
    std::string column;
    std::string sectionKey; // the eight section texts, each after its length ("3:0,5"): equal
                            // keys share one calculation
    double NEd = 0, MEd = 0;
    std::optional<MemberData> member; // an 18-field line's column data (its c is the run's)
    std::optional<EndMoments> ends;   // and its end moments, kNm
    std::string error;                // what is wrong with the line, empty when nothing
};

// The section texts of a key, as views into it, by Input (NEd and MEd "0": a batch line's
// load is read as a load table reads it, into BatchLine::NEd and MEd).
std::array<std::string_view, kInputCount> sectionTextsOf(std::string_view sectionKey);

// Whole lines of the input, as they stand, the first of them numbered firstLine.
struct BatchPiece {
    std::size_t firstLine = 1;
    std::string text;
    std::uint64_t endOffset = 0; // bytes of the input up to the end of the piece
};

// The lines of a piece with a case (comments and blank lines skipped), each read on its own.
std::vector<BatchLine> readBatchPiece(const BatchPiece& piece);

class BatchReader {
  public:
    // Reads the file ("-": standard input); raises std::runtime_error "<name>: <reason>".
    explicit BatchReader(const std::string& path);
    ~BatchReader();
    BatchReader(const BatchReader&) = delete;
    BatchReader& operator=(const BatchReader&) = delete;

    // The next (up to) `lines` lines after the byte-order mark, the comments and blank lines
    // before the first case and the header; nothing at the end of the input. Raises
    // std::runtime_error "<name>: <reason>" when the input cannot be read.
    std::optional<BatchPiece> next(std::size_t lines);

    const std::string& name() const { return name_; }
    std::optional<std::uint64_t> size() const { return size_; } // of a regular file

  private:
    bool fill();           // reads more of the input; false at its end
    std::size_t lineEnd(); // of the line at position_, reading more as needed
    // Raises "<name>:<lineNumber>: ..." when the line from lineStart, not yet ended, is
    // already too long: an endless line is refused without holding it.
    void checkUnfinishedLine(std::size_t lineStart, std::size_t lineNumber) const;
    void skipLeadingLines();

    std::string name_;
    int fd_ = -1;
    bool ownsFd_ = false;
    std::string buffer_;
    std::size_t position_ = 0;
    bool eof_ = false;
    std::size_t lineNumber_ = 0; // lines taken so far
    bool started_ = false;
    std::uint64_t bytesDropped_ = 0; // bytes before the buffer's start
    std::optional<std::uint64_t> size_;
};

} // namespace varnela::cli
