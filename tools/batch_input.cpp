#include "batch_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "bar_count.h"
#include "echoed_text.h"
#include "load_table.h"
#include "number_text.h"
#include "utf8_text.h"

namespace varnela::cli {
namespace {

constexpr std::size_t kFields = 11;
constexpr std::size_t kColumnField = 0, kBarsField = 8, kNEdField = 9, kMEdField = 10;
// Fields 1..8 in the order of the section texts.
constexpr Input kSectionInputs[8] = {Input::diameter, Input::cover, Input::gammaC, Input::fck,
                                     Input::fyd,      Input::es,    Input::a0,     Input::bars};

std::vector<std::string_view> splitFields(std::string_view line) {
    return splitTableFields(line, kFields);
}

constexpr std::string_view kFieldNames[kFields] = {
    "column", "diameter", "cover", "gamma_C", "fck", "fyd", "Es", "A0", "bars", "NEd", "MEd"};

// A header names the columns: none of its number fields looks like a number.
bool isHeader(const std::vector<std::string_view>& f) {
    return f.size() == kFields &&
           std::all_of(f.begin() + 1, f.end(), [](std::string_view t) { return isHeaderText(t); });
}

bool isControlCharacter(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7f';
}

// What is wrong with the bytes of a line before its fields are read, or nothing.
std::string lineFault(std::string_view line) {
    if (line.size() > kMaxTableLineBytes) return std::string(kLineTooLong);
    if (!isUtf8(line)) return std::string(kNotUtf8);
    return {};
}

// The section key: each of the eight texts with its length before it ("3:0,5" ...), so no
// text can run into the next whatever it holds.
void appendKeyText(std::string& key, std::string_view text) {
    char digits[24];
    key.append(digits, std::to_chars(digits, digits + sizeof digits, text.size()).ptr);
    key += ':';
    key += text;
}

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

BatchLine readLine(std::string_view text, std::size_t lineNumber) {
    BatchLine b;
    b.line = lineNumber;
    if (std::string fault = lineFault(text); !fault.empty()) {
        b.error = std::move(fault);
        return b;
    }
    const std::vector<std::string_view> f = splitFields(text);
    if (!f.empty()) b.column = std::string(f[kColumnField]);
    for (std::size_t k = 0; k < f.size(); ++k) {
        const auto control = std::find_if(f[k].begin(), f[k].end(), isControlCharacter);
        if (control == f[k].end()) continue;
        b.column = echoedText(b.column);
        b.error = "the " + std::string(k < kFields ? kFieldNames[k] : "extra") +
                  " field holds a control character (" + echoedText({control, 1}) + ")";
        return b;
    }
    if (f.size() != kFields) {
        b.error = "expected 11 fields (column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd), "
                  "found " +
                  std::to_string(f.size());
        return b;
    }
    b.sectionKey.reserve(text.size() + 16);
    for (std::size_t k = 0; k < 8; ++k)
        appendKeyText(b.sectionKey, f[k + 1]);
    if (const auto n = tryParseIntegerText(f[kBarsField]); n && !isOfferedBarCount(*n)) {
        b.error = "bars must be " + std::string(kOfferedBarCountsText) + ", not " +
                  echoedText(f[kBarsField]);
        return b;
    }
    try {
        b.NEd = readLoadNumber(f[kNEdField], "NEd", lineNumber);
        b.MEd = readLoadNumber(f[kMEdField], "MEd", lineNumber);
    } catch (const LoadTableError& e) {
        b.error = e.what();
    }
    return b;
}

} // namespace

std::array<std::string_view, kInputCount> sectionTextsOf(std::string_view sectionKey) {
    std::array<std::string_view, kInputCount> texts;
    texts[static_cast<std::size_t>(Input::ned)] = "0";
    texts[static_cast<std::size_t>(Input::med)] = "0";
    std::size_t start = 0;
    for (const Input input : kSectionInputs) {
        const std::size_t colon = sectionKey.find(':', start);
        std::size_t length = 0;
        std::from_chars(sectionKey.data() + start, sectionKey.data() + colon, length);
        texts[static_cast<std::size_t>(input)] = sectionKey.substr(colon + 1, length);
        start = colon + 1 + length;
    }
    return texts;
}

BatchReader::BatchReader(const std::string& path) : name_(path == "-" ? "standard input" : path) {
    if (path == "-") {
        fd_ = STDIN_FILENO;
    } else {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw std::runtime_error(name_ + ": " + std::strerror(errno));
        ownsFd_ = true;
    }
    struct stat st {};
    if (::fstat(fd_, &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw std::runtime_error(name_ + ": " + std::strerror(EISDIR));
        if (S_ISREG(st.st_mode)) size_ = static_cast<std::uint64_t>(st.st_size);
    }
}

BatchReader::~BatchReader() {
    if (ownsFd_) ::close(fd_);
}

bool BatchReader::fill() {
    if (eof_) return false;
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
        buffer_.resize(old + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n < 0) throw std::runtime_error(name_ + ": " + std::strerror(errno));
        eof_ = n == 0;
        return n > 0;
    }
}

void BatchReader::checkUnfinishedLine(std::size_t lineStart, std::size_t lineNumber) const {
    // A line of the longest kind may still end in a CR before its LF.
    if (buffer_.size() - lineStart > kMaxTableLineBytes + 1)
        throw std::runtime_error(name_ + ":" + std::to_string(lineNumber) + ": " +
                                 std::string(kLineTooLong));
}

std::size_t BatchReader::lineEnd() {
    for (std::size_t from = position_;;) {
        const std::size_t end = buffer_.find('\n', from);
        if (end != std::string::npos) return end;
        checkUnfinishedLine(position_, lineNumber_ + 1);
        const std::size_t scanned = buffer_.size() - position_;
        if (!fill()) return buffer_.size();
        from = position_ + scanned;
    }
}

void BatchReader::skipLeadingLines() {
    while (buffer_.size() - position_ < 3 && fill()) {
    }
    if (startsWithUtf16Mark(std::string_view(buffer_).substr(position_)))
        throw std::runtime_error(name_ + ":1: " + std::string(kUtf16Refused));
    if (std::string_view(buffer_).substr(position_).starts_with("\xEF\xBB\xBF")) position_ += 3;
    while (position_ < buffer_.size() || fill()) {
        const std::size_t end = lineEnd();
        const std::string_view line =
            withoutCarriageReturn(std::string_view(buffer_).substr(position_, end - position_));
        const bool ignored = isIgnoredTableLine(line);
        const bool header = !ignored && lineFault(line).empty() && isHeader(splitFields(line));
        if (!ignored && !header) return;
        position_ = std::min(end + 1, buffer_.size());
        ++lineNumber_;
        if (header) return;
    }
}

std::optional<BatchPiece> BatchReader::next(std::size_t lines) {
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
        checkUnfinishedLine(end, lineNumber_ + count + 1);
        const std::size_t scanned = end - position_;
        const bool more = fill(); // which may move what is left to the buffer's start
        end = position_ + scanned;
        if (!more) {
            if (buffer_.size() > end) ++count; // the last line, without a line end
            end = buffer_.size();
            break;
        }
    }
    if (count == 0) return std::nullopt;
    BatchPiece piece;
    piece.firstLine = lineNumber_ + 1;
    piece.text = buffer_.substr(position_, end - position_);
    lineNumber_ += count;
    position_ = end;
    piece.endOffset = bytesDropped_ + position_;
    return piece;
}

std::vector<BatchLine> readBatchPiece(const BatchPiece& piece) {
    std::vector<BatchLine> lines;
    const std::string_view text = piece.text;
    std::size_t lineNumber = piece.firstLine;
    for (std::size_t start = 0; start < text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = withoutCarriageReturn(text.substr(start, end - start));
        start = end + 1;
        if (!isIgnoredTableLine(line)) lines.push_back(readLine(line, lineNumber));
    }
    return lines;
}

} // namespace varnela::cli
