// Reading a batch table piece by piece: one line per column and load case,
// COLUMN;DIAMETER;COVER;GAMMA_C;FCK;FYD;ES;A0;BARS;NED;MED with the section texts as typed in
// the window, ';' or TAB between fields, an optional header line, '#' comments and blank lines
// ignored, LF or CR LF line ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "section_texts.h"

namespace varnela::cli {

struct BatchLine {
    std::size_t line = 0; // 1-based line of the input
    std::string column;
    std::string sectionKey; // the eight section texts joined: equal keys share one calculation
    double NEd = 0, MEd = 0;
    std::string error;    // what is wrong with the line, empty when nothing
};

// The section texts of a key (NEd and MEd "0": a batch line's load is read as a load table
// reads it, into BatchLine::NEd and MEd).
SectionTexts sectionTextsOf(const std::string& sectionKey);

class BatchReader {
  public:
    // Reads the file ("-": standard input); raises std::runtime_error "<name>: <reason>".
    explicit BatchReader(const std::string& path);
    ~BatchReader();
    BatchReader(const BatchReader&) = delete;
    BatchReader& operator=(const BatchReader&) = delete;

    // Up to `count` more lines with a case (comments, blanks and the header skipped), read
    // on up to `threads` threads; an empty result at the end of the input.
    std::vector<BatchLine> next(std::size_t count, unsigned threads = 1);

    const std::string& name() const { return name_; }
    std::uint64_t bytesRead() const { return bytesRead_; }
    std::optional<std::uint64_t> size() const { return size_; } // of a regular file

  private:
    bool readLine(std::string& line);
    BatchLine parse(const std::string& text, std::size_t lineNumber) const;

    std::string name_;
    int fd_ = -1;
    bool ownsFd_ = false;
    std::string buffer_;
    std::size_t position_ = 0;
    bool eof_ = false;
    std::size_t lineNumber_ = 0;
    bool headerChecked_ = false;
    std::uint64_t bytesRead_ = 0;
    std::optional<std::uint64_t> size_;
};

} // namespace varnela::cli
