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
#include "parallel.h"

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

} // namespace

SectionTexts sectionTextsOf(const std::string& sectionKey) {
    SectionTexts texts;
    texts[Input::ned] = "0";
    texts[Input::med] = "0";
    std::size_t start = 0;
    for (const Input input : kSectionInputs) {
        const std::size_t end = sectionKey.find(kKeySeparator, start);
        texts[input] = sectionKey.substr(start, end - start);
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

bool BatchReader::readLine(std::string& line) {
    for (;;) {
        const std::size_t end = buffer_.find('\n', position_);
        if (end != std::string::npos || eof_) {
            if (end == std::string::npos && position_ >= buffer_.size()) return false;
            const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
            line.assign(buffer_, position_, stop - position_);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            position_ = end == std::string::npos ? buffer_.size() : end + 1;
            return true;
        }
        buffer_.erase(0, position_);
        position_ = 0;
        char block[1 << 16];
        const ssize_t n = ::read(fd_, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw std::runtime_error(name_ + ": " + std::strerror(errno));
        if (n == 0) eof_ = true;
        buffer_.append(block, static_cast<std::size_t>(n > 0 ? n : 0));
        bytesRead_ += static_cast<std::uint64_t>(n > 0 ? n : 0);
    }
}

std::vector<BatchLine> BatchReader::next(std::size_t count, unsigned threads) {
    // The lines are taken in turn, then read side by side: each line is read on its own.
    std::vector<std::pair<std::size_t, std::string>> texts;
    std::string text;
    while (texts.size() < count && readLine(text)) {
        ++lineNumber_;
        if (lineNumber_ == 1 && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        if (isIgnoredTableLine(text)) continue;
        if (!headerChecked_) {
            headerChecked_ = true;
            // A header names the columns: neither its NEd nor its MEd field is a number.
            const std::vector<std::string_view> f = splitFields(text);
            if (f.size() == kFields && !isNumber(f[kNEdField]) && !isNumber(f[kMEdField]))
                continue;
        }
        texts.emplace_back(lineNumber_, std::move(text));
    }
    std::vector<BatchLine> lines(texts.size());
    parallelFor(texts.size(), threads,
                [&](std::size_t k) { lines[k] = parse(texts[k].second, texts[k].first); });
    return lines;
}

BatchLine BatchReader::parse(const std::string& text, std::size_t lineNumber) const {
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

} // namespace varnela::cli
