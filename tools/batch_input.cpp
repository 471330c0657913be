#include "batch_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "load_table.h"
#include "number_text.h"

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

bool isNumber(std::string_view field) {
    return tryParseTableNumber(field).has_value();
}

constexpr char kKeySeparator = '\x1f';

std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

BatchLine readLine(std::string_view text, std::size_t lineNumber) {
    BatchLine b;
    b.line = lineNumber;
    const std::vector<std::string_view> f = splitFields(text);
    if (!f.empty()) b.column = std::string(f[kColumnField]);
    if (f.size() != kFields) {
        b.error = "expected 11 fields (column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd), "
                  "found " +
                  std::to_string(f.size());
        return b;
    }
    b.sectionKey.reserve(text.size());
    for (std::size_t k = 0; k < 8; ++k) {
        b.sectionKey += f[k + 1];
        b.sectionKey += kKeySeparator;
    }
    if (const auto n = tryParseIntegerText(f[kBarsField]);
        n && (*n < 4 || *n > 12 || *n % 2 != 0)) {
        b.error = "bars must be 4, 6, 8, 10 or 12, not " + std::string(f[kBarsField]);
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
        const std::size_t end = sectionKey.find(kKeySeparator, start);
        texts[static_cast<std::size_t>(input)] = sectionKey.substr(start, end - start);
        start = end + 1;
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

std::size_t BatchReader::lineEnd() {
    for (std::size_t from = position_;;) {
        const std::size_t end = buffer_.find('\n', from);
        if (end != std::string::npos) return end;
        const std::size_t scanned = buffer_.size() - position_;
        if (!fill()) return buffer_.size();
        from = position_ + scanned;
    }
}

void BatchReader::skipLeadingLines() {
    while (buffer_.size() - position_ < 3 && fill()) {
    }
    if (std::string_view(buffer_).substr(position_).starts_with("\xEF\xBB\xBF")) position_ += 3;
    while (position_ < buffer_.size() || fill()) {
        const std::size_t end = lineEnd();
        const std::string_view line =
            withoutCarriageReturn(std::string_view(buffer_).substr(position_, end - position_));
        const bool ignored = isIgnoredTableLine(line);
        // A header names the columns: neither its NEd nor its MEd field is a number.
        const std::vector<std::string_view> f =
            ignored ? std::vector<std::string_view>{} : splitFields(line);
        const bool header =
            f.size() == kFields && !isNumber(f[kNEdField]) && !isNumber(f[kMEdField]);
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
