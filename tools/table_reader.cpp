/*
 * Reads a descriptor in blocks of 256 KiB into one buffer and hands out whole lines from it.
 * position_ marks the first byte not yet given out; fill() appends behind it, may move the
 * remainder to the buffer's start, and feeds each block to the checksum. The first next() call
 * passes over the leading lines, and each call then cuts one piece and advances position_ and
 * lineNumber_ together.
 */
#include "table_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "input_file.h"
#include "load_table.h"
#include "utf8_text.h"

namespace varnela::cli {
namespace {

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

} // namespace

// Multiplying by an odd number and the xor with a shifted copy can both be undone in 64 bits, so
// two different states stay different after the same word.
void StreamChecksum::mix(std::uint64_t word) {
    state_ = (state_ ^ word) * 0xff51afd7ed558ccdu;
    state_ ^= state_ >> 29;
}

// Words are cut by position in the stream, not by call. Adding 3 bytes and then 10 completes the
// first word with 5 of the 10 and leaves 5 pending, just as adding 13 at once does.
void StreamChecksum::add(std::string_view bytes) {
    length_ += bytes.size();
    std::size_t k = 0;
    for (; pendingBytes_ != 0 && k < bytes.size(); ++k) {
        pending_ |= std::uint64_t{static_cast<unsigned char>(bytes[k])} << (8 * pendingBytes_);
        if (++pendingBytes_ == 8) {
            mix(pending_);
            pending_ = 0;
            pendingBytes_ = 0;
        }
    }
    for (; k + 8 <= bytes.size(); k += 8) {
        std::uint64_t word = 0;
        for (unsigned b = 0; b < 8; ++b) // little-endian on any machine
            word |= std::uint64_t{static_cast<unsigned char>(bytes[k + b])} << (8 * b);
        mix(word);
    }
    for (; k < bytes.size(); ++k)
        pending_ |= std::uint64_t{static_cast<unsigned char>(bytes[k])} << (8 * pendingBytes_++);
}

std::uint64_t StreamChecksum::value() const {
    // Finished on a copy, so more bytes can be added afterwards. The length is mixed in because
    // trailing zero bytes leave pending_ unchanged.
    StreamChecksum end = *this;
    end.mix(pending_);
    end.mix(length_);
    return end.state_;
}

TableReader::TableReader(const std::string& path, HeaderTest isHeader, IgnoredTest isIgnored)
    : isHeader_(isHeader), isIgnored_(isIgnored), name_(path == "-" ? "standard input" : path) {
    if (path == "-") {
        fd_ = standardInput();
    } else {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw std::runtime_error(name_ + ": " + std::strerror(errno));
        ownsFd_ = true;
    }
    open();
}

TableReader::TableReader(int fd, std::string name, HeaderTest isHeader, IgnoredTest isIgnored)
    : isHeader_(isHeader), isIgnored_(isIgnored), name_(std::move(name)), fd_(fd) {
    open();
}

void TableReader::open() {
    struct stat st {};
    if (::fstat(fd_, &st) == 0) {
        // A directory can be opened for reading and would fail only at the first read.
        if (S_ISDIR(st.st_mode)) throw std::runtime_error(name_ + ": " + std::strerror(EISDIR));
        if (S_ISREG(st.st_mode)) size_ = static_cast<std::uint64_t>(st.st_size);
    }
}

TableReader::~TableReader() {
    if (ownsFd_) ::close(fd_);
}

bool TableReader::fill() {
    if (eof_) return false;
    // Waiting until half the buffer is taken means that no more bytes are moved than are dropped.
    // Since position_ changes here, callers must keep offsets relative to it across a call.
    if (position_ > 0 && position_ >= buffer_.size() / 2) { // drop what has been taken
        buffer_.erase(0, position_);
        bytesDropped_ += position_;
        position_ = 0;
    }
    constexpr std::size_t kBlock = std::size_t{1} << 18;
    const std::size_t old = buffer_.size();
    buffer_.resize(old + kBlock);
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + old, kBlock);
        if (n < 0 && errno == EINTR) continue;
        // Cut back to what arrived before any throw, so the buffer never keeps the unused zero
        // bytes.
        buffer_.resize(old + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n < 0) throw std::runtime_error(name_ + ": " + std::strerror(errno));
        read_.add(std::string_view(buffer_).substr(old));
        // Only a read of zero bytes is the end; a pipe may well deliver less than a block.
        eof_ = n == 0;
        return n > 0;
    }
}

bool TableReader::unfinishedLineTooLong(std::size_t lineStart) const {
    // A line of the longest kind may still end in a CR before its LF.
    return buffer_.size() - lineStart > kMaxTableLineBytes + 1;
}

void TableReader::refuseLongLine(std::size_t lineNumber) const {
    throw TableFormatError(name_ + ":" + std::to_string(lineNumber) + ": " +
                           std::string(kLineTooLong));
}

std::size_t TableReader::lineEnd() {
    for (std::size_t from = position_;;) {
        const std::size_t end = buffer_.find('\n', from);
        if (end != std::string::npos) return end;
        if (unfinishedLineTooLong(position_)) refuseLongLine(lineNumber_ + 1);
        // Kept relative to position_, so the search resumes where it stopped even if fill() moved
        // the buffer.
        const std::size_t scanned = buffer_.size() - position_;
        if (!fill()) return buffer_.size();
        from = position_ + scanned;
    }
}

void TableReader::skipLeadingLines() {
    // A read may return a single byte, so this repeats until the longest mark, three bytes, fits
    // or the input ends.
    while (buffer_.size() - position_ < 3 && fill()) {
    }
    if (startsWithUtf16Mark(std::string_view(buffer_).substr(position_)))
        throw TableFormatError(name_ + ":1: " + std::string(kUtf16Refused));
    if (std::string_view(buffer_).substr(position_).starts_with("\xEF\xBB\xBF")) position_ += 3;
    while (position_ < buffer_.size() || fill()) {
        const std::size_t end = lineEnd();
        const std::string_view line =
            withoutCarriageReturn(std::string_view(buffer_).substr(position_, end - position_));
        // Refused whether it ended within the blocks read so far or not.
        if (line.size() > kMaxTableLineBytes) refuseLongLine(lineNumber_ + 1);
        const bool ignored = isIgnored_(line);
        const bool header = !ignored && isUtf8(line) && isHeader_(line);
        // The first row is left untaken, for next() to give out.
        if (!ignored && !header) return;
        // A last line without a line end has no newline to step over, hence the limit.
        position_ = std::min(end + 1, buffer_.size());
        ++lineNumber_;
        // Only one header is passed over; comments and blank lines after it stay in the pieces.
        if (header) return;
    }
}

std::optional<TablePiece> TableReader::next(std::size_t lines) {
    if (!started_) {
        started_ = true;
        skipLeadingLines();
    }
    std::size_t count = 0, end = position_;
    while (count < lines) {
        const std::size_t found = buffer_.find('\n', end);
        if (found != std::string::npos) {
            end = found + 1;
            ++count;
            continue;
        }
        if (unfinishedLineTooLong(end)) {
            // With three whole lines before an overlong one, this call returns the three and the
            // next starts at count 0 and refuses the fourth by its number.
            if (count > 0) break; // the lines before it first; refused on the next call
            refuseLongLine(lineNumber_ + 1);
        }
        const std::size_t scanned = end - position_;
        const bool more = fill(); // which may move what is left to the buffer's start
        // With position_ 200000 and end 262144 in a full first block, fill() drops 200000 bytes
        // and end becomes 62144, the same byte of the input.
        end = position_ + scanned;
        if (!more) {
            // Input that ends in a newline has nothing after end, so no empty extra line is
            // counted.
            if (buffer_.size() > end) ++count; // the last line, without a line end
            end = buffer_.size();
            break;
        }
    }
    if (count == 0) return std::nullopt;
    TablePiece piece;
    piece.firstLine = lineNumber_ + 1;
    piece.text = buffer_.substr(position_, end - position_);
    lineNumber_ += count;
    position_ = end;
    // Counted from where reading began, so a byte-order mark and skipped lines are included.
    piece.endOffset = bytesDropped_ + position_;
    return piece;
}

} // namespace varnela::cli
