// Reading a table piece by piece, in whole lines, with flat memory: the batch and load
// tables of the command line. A UTF-8 byte-order mark, the comments and blank lines before the
// first case and one header line are skipped. What is read is summed up (length and checksum),
// so that a table read twice can be shown to have given the same bytes both times.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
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

// A checksum of a stream of bytes that does not depend on how the stream is cut into blocks;
// not a cryptographic one: it tells two readings of a file apart, not an attack.
class StreamChecksum {
  public:
    void add(std::string_view bytes);
    std::uint64_t value() const; // of everything added, its length included
    std::uint64_t length() const { return length_; }

  private:
    void mix(std::uint64_t word);
    std::uint64_t state_ = 0x9e3779b97f4a7c15u;
    std::uint64_t pending_ = 0; // the bytes of an unfinished word, the first lowest
    unsigned pendingBytes_ = 0;
    std::uint64_t length_ = 0;
};

// A table that breaks the reader's own rules: UTF-16, or a line longer than kMaxTableLineBytes.
// what() is "<name>:<line>: <reason>".
class TableFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TableReader {
  public:
    // A header line of the table, or not (its bytes already checked: UTF-8, not too long).
    using HeaderTest = bool (*)(std::string_view line);
    // A line that holds no row of the table (blank, a comment), skipped before the header.
    using IgnoredTest = bool (*)(std::string_view line);

    // Reads the file ("-": standard input); raises std::runtime_error "<name>: <reason>" (for
    // a closed standard input, "standard input is closed").
    TableReader(const std::string& path, HeaderTest isHeader,
                IgnoredTest isIgnored = isIgnoredTableLine);
    // Reads an open descriptor from where it stands, named `name` in messages; leaves it open.
    TableReader(int fd, std::string name, HeaderTest isHeader,
                IgnoredTest isIgnored = isIgnoredTableLine);
    ~TableReader();
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    // The next (up to) `lines` lines after the byte-order mark, the comments and blank lines
    // before the first case and the header; nothing at the end of the input. A UTF-16 file is
    // refused by name, and a line longer than kMaxTableLineBytes as soon as it is, but only
    // once the lines before it have been given (a piece ends before it), so that whoever
    // checks the lines in order names the first bad one whatever the size of the blocks read
    // (both TableFormatError). Raises std::runtime_error "<name>: <reason>" when the input
    // cannot be read.
    std::optional<TablePiece> next(std::size_t lines);

    const std::string& name() const { return name_; }
    std::optional<std::uint64_t> size() const { return size_; } // of a regular file
    // Every byte read from the input so far (which may run ahead of the pieces given).
    const StreamChecksum& bytesRead() const { return read_; }

  private:
    bool fill();           // reads more of the input; false at its end
    std::size_t lineEnd(); // of the line at position_, reading more as needed
    // Whether the line from lineStart, not yet ended, is already too long: an endless line is
    // refused without holding it.
    bool unfinishedLineTooLong(std::size_t lineStart) const;
    [[noreturn]] void refuseLongLine(std::size_t lineNumber) const;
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
    StreamChecksum read_;
};

} // namespace varnela::cli
