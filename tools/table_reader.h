// Reading a table piece by piece, in whole lines, with flat memory: the batch and load
// tables of the command line. A UTF-8 byte-order mark, the comments and blank lines before the
// first case and one header line are skipped.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "load_table.h"

namespace varnela::cli {

// Whole lines of the input, as they stand, the first of them numbered firstLine.
struct TablePiece {
    std::size_t firstLine = 1;
    std::string text;
    std::uint64_t endOffset = 0; // bytes of the input up to the end of the piece
};

// Calls f(line, lineNumber) for every line of a piece, without its line end.
template <typename F> void forEachLine(const TablePiece& piece, F&& f) {
    const std::string_view text = piece.text;
    std::size_t lineNumber = piece.firstLine;
    for (std::size_t start = 0; start < text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        start = end + 1;
        f(line, lineNumber);
    }
}

class TableReader {
  public:
    // A header line of the table, or not (its bytes already checked: UTF-8, not too long).
    using HeaderTest = bool (*)(std::string_view line);
    // A line that holds no row of the table (blank, a comment), skipped before the header.
    using IgnoredTest = bool (*)(std::string_view line);

    // Reads the file ("-": standard input); raises std::runtime_error "<name>: <reason>".
    TableReader(const std::string& path, HeaderTest isHeader,
                IgnoredTest isIgnored = isIgnoredTableLine);
    // Reads an open descriptor, which it closes, named `name` in messages.
    TableReader(int fd, std::string name, HeaderTest isHeader,
                IgnoredTest isIgnored = isIgnoredTableLine);
    ~TableReader();
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    // The next (up to) `lines` lines after the byte-order mark, the comments and blank lines
    // before the first case and the header; nothing at the end of the input. A UTF-16 file is
    // refused by name, and a line longer than kMaxTableLineBytes as soon as it is. Raises
    // std::runtime_error "<name>: <reason>" when the input cannot be read.
    std::optional<TablePiece> next(std::size_t lines);

    const std::string& name() const { return name_; }
    std::optional<std::uint64_t> size() const { return size_; } // of a regular file

  private:
    bool fill();           // reads more of the input; false at its end
    std::size_t lineEnd(); // of the line at position_, reading more as needed
    // Raises "<name>:<lineNumber>: ..." when the line from lineStart, not yet ended, is
    // already too long: an endless line is refused without holding it.
    void checkUnfinishedLine(std::size_t lineStart, std::size_t lineNumber) const;
    void skipLeadingLines();

    void open();
    HeaderTest isHeader_;
    IgnoredTest isIgnored_;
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
