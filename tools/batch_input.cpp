/*
 * Turns the text lines of a batch table into BatchLine records and unpacks their section keys
 * again. readBatchPiece hands each line that is not ignored to readLine, which checks the bytes,
 * splits the fields, builds the key from the eight section texts and then reads the loads. The
 * first fault found goes into the line's error text and ends that line's reading, while the lines
 * after it are still read. sectionTextsOf relies on the exact key format that appendKeyText
 * writes, so the two must change together.
 */
#include "batch_input.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "bar_count.h"
#include "echoed_text.h"
#include "load_table.h"
#include "name_rule.h"
#include "number_text.h"
#include "utf8_text.h"

namespace varnela::cli {
namespace {

// A line gives NEd with MEd (11 fields), or the column data with NEd and the end moments in
// two planes (18 fields).
constexpr std::size_t kFields = 11, kMemberFields = 18;
constexpr std::size_t kColumnField = 0, kBarsField = 8, kNEdField = 9, kMEdField = 10;
// Fields 0 to 8 mean the same in both layouts, but indexes 9 and 10 are NEd and MEd in an 11-field
// line and l0y and l0z in an 18-field one. Check the field count before using either set.
constexpr std::size_t kL0yField = 9, kL0zField = 10, kPhiEfField = 11, kBracedField = 12,
                      kMemberNEdField = 13;
// Fields 1..8 in the order of the section texts.
constexpr Input kSectionInputs[8] = {Input::diameter, Input::cover, Input::gammaC, Input::fck,
                                     Input::fyd,      Input::es,    Input::a0,     Input::bars};

std::vector<std::string_view> splitFields(std::string_view line) {
    return splitTableFields(line, kFields);
}

constexpr std::string_view kFieldNames[kFields] = {
    "column", "diameter", "cover", "gamma_C", "fck", "fyd", "Es", "A0", "bars", "NEd", "MEd"};
// A name's position is its field index: error messages look names up by the same k that reads the
// field, so the order must follow the constants above.
constexpr std::string_view kMemberFieldNames[kMemberFields] = {
    "column", "diameter", "cover",  "gamma_C", "fck", "fyd",    "Es",        "A0",     "bars",
    "l0y",    "l0z",      "phi_ef", "braced",  "NEd", "My,top", "My,bottom", "Mz,top", "Mz,bottom"};

// A header names the columns: none of its number fields looks like a number.
bool isHeader(const std::vector<std::string_view>& f) {
    // The size test comes first, so begin() + 1 is not formed on an empty list.
    return (f.size() == kFields || f.size() == kMemberFields) &&
           std::all_of(f.begin() + 1, f.end(), [](std::string_view t) { return isHeaderText(t); });
}

// The column data and the end moments of an 18-field line; raises LoadTableError.
void readMemberFields(const std::vector<std::string_view>& f, std::size_t lineNumber,
                      BatchLine& b) {
    auto atLeastZero = [&](std::size_t k, const char* what) {
        const double v = readLoadNumber(f[k], kMemberFieldNames[k], lineNumber);
        // Written as !(v >= 0) and not v < 0, so that a NaN would be refused too.
        if (!(v >= 0))
            throw LoadTableError(lineNumber, std::string(kMemberFieldNames[k]) + " must be " +
                                                 what + ", not " + echoedText(f[k]));
        return v;
    };
    MemberData m;
    m.l0y = atLeastZero(kL0yField, "a length of 0 or more [m]");
    m.l0z = atLeastZero(kL0zField, "a length of 0 or more [m]");
    m.phiEf = atLeastZero(kPhiEfField, "0 or more");
    if (f[kBracedField] != "0" && f[kBracedField] != "1")
        throw LoadTableError(lineNumber,
                             "braced must be 1 or 0, not '" + echoedText(f[kBracedField]) + "'");
    m.braced = f[kBracedField] == "1";
    // Stored before the loads are read: if one of those throws, the line keeps its member data
    // beside its error, so test the error first.
    b.member = m;
    b.NEd = readLoadNumber(f[kMemberNEdField], "NEd", lineNumber);
    double ends[4];
    // Reads fields 14 to 17, which are My,top, My,bottom, Mz,top and Mz,bottom, in the order
    // EndMoments is filled below.
    for (std::size_t k = 0; k < 4; ++k)
        ends[k] = readLoadNumber(f[kMemberNEdField + 1 + k],
                                 kMemberFieldNames[kMemberNEdField + 1 + k], lineNumber);
    b.ends = EndMoments{ends[0], ends[1], ends[2], ends[3]};
}

// What is wrong with the bytes of a line before its fields are read, or nothing.
std::string lineFault(std::string_view line) {
    // The length goes first, so an overlong line is refused without scanning its bytes.
    if (line.size() > kMaxTableLineBytes) return std::string(kLineTooLong);
    if (!isUtf8(line)) return std::string(kNotUtf8);
    return {};
}

// The section key: each of the eight texts with its length before it ("3:0,5" ...), so no
// text can run into the next whatever it holds.
void appendKeyText(std::string& key, std::string_view text) {
    // A 64-bit size has at most 20 digits, so to_chars always has room.
    char digits[24];
    key.append(digits, std::to_chars(digits, digits + sizeof digits, text.size()).ptr);
    key += ':';
    key += text;
}

BatchLine readLine(std::string_view text, std::size_t lineNumber) {
    BatchLine b;
    b.line = lineNumber;
    if (std::string fault = lineFault(text); !fault.empty()) {
        b.error = std::move(fault);
        return b;
    }
    const std::vector<std::string_view> f = splitFields(text);
    // Set before the remaining checks, so that a line refused by them still carries its column
    // name.
    if (!f.empty()) b.column = std::string(f[kColumnField]);
    // Looks through the fields before their count is judged. In a 13-field line a fault at index
    // 12 has no name in either table and is reported as "extra".
    for (std::size_t k = 0; k < f.size(); ++k) {
        const std::optional<std::string> fault = forbiddenInName(f[k]);
        if (!fault) continue;
        // The name may itself hold the forbidden character, so it is replaced by its echoed form
        // before it reaches a report.
        b.column = echoedText(b.column);
        b.error =
            "the " +
            std::string(f.size() == kMemberFields ? kMemberFieldNames[k]
                                                  : (k < kFields ? kFieldNames[k] : "extra")) +
            " field holds " + *fault;
        return b;
    }
    if (f.size() != kFields && f.size() != kMemberFields) {
        b.error = "expected 11 fields (column;diameter;cover;gamma_C;fck;fyd;Es;A0;bars;NEd;MEd) "
                  "or 18 (...;bars;l0y;l0z;phi_ef;braced;NEd;My,top;My,bottom;Mz,top;Mz,bottom), "
                  "found " +
                  std::to_string(f.size());
        return b;
    }
    // Eight length prefixes of at least two characters, such as "3:", make the 16; longer prefixes
    // just let the string grow.
    b.sectionKey.reserve(text.size() + 16);
    // A decimal point reads as the window's comma ("0.6" and "0,6" are one section); the bar
    // count is an integer and left as typed.
    for (std::size_t k = 1; k <= 8; ++k) {
        if (k != kBarsField && f[k].find('.') != std::string_view::npos)
            appendKeyText(b.sectionKey, withDecimalComma(f[k]));
        else
            appendKeyText(b.sectionKey, f[k]);
    }
    // A text that does not parse as an integer passes here and stays in the key. The key is
    // already complete at this point, so a line refused here has both a key and an error.
    if (const auto n = tryParseIntegerText(f[kBarsField]); n && !isOfferedBarCount(*n)) {
        b.error = "bars must be " + std::string(kOfferedBarCountsText) + ", not " +
                  echoedText(f[kBarsField]);
        return b;
    }
    try {
        if (f.size() == kMemberFields) {
            readMemberFields(f, lineNumber, b);
        } else {
            b.NEd = readLoadNumber(f[kNEdField], "NEd", lineNumber);
            b.MEd = readLoadNumber(f[kMEdField], "MEd", lineNumber);
        }
    } catch (const LoadTableError& e) {
        // Turns the exception into the line's own error; values read before the throw stay in the
        // record.
        b.error = e.what();
    }
    return b;
}

} // namespace

// Walks the key by its lengths and not by searching for separators inside the texts. With "3:0,6"
// at the start, the colon is at 1, the text is the 3 characters from 2, and the next length begins
// at 5. The key must be one that readLine completed, and it must outlive the returned views.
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

bool isBatchHeaderLine(std::string_view line) {
    return isHeader(splitFields(line));
}

std::vector<BatchLine> readBatchPiece(const TablePiece& piece) {
    std::vector<BatchLine> lines;
    forEachLine(piece, [&](std::string_view line, std::size_t lineNumber) {
        if (!isIgnoredTableLine(line)) lines.push_back(readLine(line, lineNumber));
    });
    return lines;
}

} // namespace varnela::cli
