// Reading and writing load tables (see load_table.h for the format).
#include "load_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "checked_math.h"
#include "echoed_text.h"
#include "number_text.h"
#include "utf8_text.h"

namespace varnela {
namespace {

// A case gives NEd with MEd, or NEd with the end moments in both planes.
constexpr std::size_t kMomentFields = 3, kEndMomentFields = 6;
constexpr std::string_view kMomentNames[kMomentFields] = {"name", "NEd", "MEd"};
constexpr std::string_view kEndMomentNames[kEndMomentFields] = {"name",      "NEd",    "My,top",
                                                                "My,bottom", "Mz,top", "Mz,bottom"};

std::string_view trimSpaces(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

// The fields of a case line: three, or six (empty fields after the third are a
// spreadsheet's trailing separators).
std::vector<std::string_view> caseFields(std::string_view line) {
    return splitTableFields(line, kMomentFields);
}

LoadCase parseCase(std::string_view line, std::size_t lineNumber, std::size_t caseNumber) {
    const std::vector<std::string_view> fields = caseFields(line);
    if (fields.size() != kMomentFields && fields.size() != kEndMomentFields)
        throw LoadTableError(lineNumber, "expected 3 fields (name;NEd;MEd) or 6 "
                                         "(name;NEd;My,top;My,bottom;Mz,top;Mz,bottom), found " +
                                             std::to_string(fields.size()));
    const bool ends = fields.size() == kEndMomentFields;
    auto number = [&](std::size_t k) {
        return readLoadNumber(fields[k], ends ? kEndMomentNames[k] : kMomentNames[k], lineNumber);
    };
    LoadCase c;
    c.name = fields[0].empty() ? "LC" + std::to_string(caseNumber) : std::string(fields[0]);
    c.NEd = number(1);
    if (ends)
        c.ends = EndMoments{number(2), number(3), number(4), number(5)};
    else
        c.MEd = number(2);
    return c;
}

} // namespace

void checkTableLine(std::string_view line, std::size_t lineNumber) {
    if (line.size() > kMaxTableLineBytes)
        throw LoadTableError(lineNumber, std::string(kLineTooLong));
    if (!isUtf8(line)) throw LoadTableError(lineNumber, std::string(kNotUtf8));
}

namespace {

bool isGroupSeparator(std::string_view rest, std::size_t& length) {
    for (const std::string_view separator : {" ", "\xC2\xA0", "\xE2\x80\xAF"})
        if (rest.starts_with(separator)) {
            length = separator.size();
            return true;
        }
    return false;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number text of a table field in the form tryParseFloatText reads: the digit groups of
// its whole part joined ("9 000" as a spreadsheet copies 9000, with a space, U+00A0 or
// U+202F between groups of three digits) and a decimal point made a comma. Nothing when the
// field mixes a point and a comma or holds more than one point.
std::optional<std::string> floatTextOf(std::string_view field) {
    std::string text;
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    std::size_t leading = 0; // digits of the first group
    while (i + leading < field.size() && isDigit(field[i + leading]))
        ++leading;
    i += leading;
    std::size_t copied = 0; // field[0, copied) is in text
    for (std::size_t length = 0; leading >= 1 && leading <= 3 && i < field.size() &&
                                 isGroupSeparator(field.substr(i), length);) {
        const std::size_t group = i + length;
        if (!(group + 3 <= field.size() && isDigit(field[group]) && isDigit(field[group + 1]) &&
              isDigit(field[group + 2]) &&
              (group + 3 == field.size() || !isDigit(field[group + 3]))))
            break;
        text.append(field.substr(copied, i - copied));
        copied = group;
        i = group + 3;
    }
    text.append(field.substr(copied));
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    if (text.find(',') != std::string::npos || text.find('.', point + 1) != std::string::npos)
        return std::nullopt;
    text[point] = ',';
    return text;
}

std::string_view withoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The fewest digits that read back to the same double, with the decimal comma.
std::string formatNumber(double v) {
    if (!std::isfinite(v)) throw EngineError("A load in the table is not a finite number");
    char buf[64];
    for (const int precision : {0, 17}) {
        const std::to_chars_result r =
            precision == 0
                ? std::to_chars(buf, buf + sizeof buf, v)
                : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
        std::string text(buf, r.ptr);
        for (char& c : text)
            if (c == '.') c = ',';
        const std::optional<long double> back = tryParseFloatText(text);
        if (back && static_cast<double>(*back) == v) return text;
    }
    throw EngineError("A load in the table cannot be written exactly");
}

} // namespace

std::vector<LoadCase> readLoadTable(std::string_view text) {
    if (startsWithUtf16Mark(text)) throw LoadTableError(1, std::string(kUtf16Refused));
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<LoadCase> cases;
    bool first = true;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = withoutLineEnd(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        checkTableLine(line, lineNumber);
        if (isIgnoredTableLine(line)) continue;
        if (std::exchange(first, false) && isLoadTableHeader(line)) continue;
        cases.push_back(parseCase(line, lineNumber, cases.size() + 1));
    }
    if (cases.empty()) throw LoadTableError(0, "no load cases");
    return cases;
}

bool isLoadTableHeader(std::string_view line) {
    const std::vector<std::string_view> fields = caseFields(line);
    return (fields.size() == kMomentFields || fields.size() == kEndMomentFields) &&
           std::all_of(fields.begin() + 1, fields.end(), isHeaderText);
}

LoadCase readLoadLine(std::string_view line, std::size_t lineNumber, std::size_t caseNumber) {
    return parseCase(line, lineNumber, caseNumber);
}

LoadCase readLoadCase(std::string_view text, std::size_t caseNumber) {
    const std::string_view line = withoutLineEnd(text);
    if (line.find_first_of("\r\n") != std::string_view::npos)
        throw LoadTableError(0, "a load case is one line (name;NEd;MEd or "
                                "name;NEd;My,top;My,bottom;Mz,top;Mz,bottom)");
    checkTableLine(line, 0);
    return parseCase(line, 0, caseNumber);
}

std::string formatLoadTable(const std::vector<LoadCase>& cases) {
    const bool ends = std::any_of(cases.begin(), cases.end(),
                                  [](const LoadCase& c) { return c.ends.has_value(); });
    std::string out = ends ? "Nazwa;NEd [kN];My,top [kNm];My,bottom [kNm];Mz,top [kNm];"
                             "Mz,bottom [kNm]\r\n"
                           : "Nazwa;NEd [kN];MEd [kNm]\r\n";
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::string& name = cases[k].name;
        if (name.find_first_of(";\t\r\n") != std::string::npos || name.starts_with('#') ||
            trimSpaces(name).size() != name.size())
            throw EngineError("The load case name '" + name + "' cannot be written to a table");
        out += name.empty() ? "LC" + std::to_string(k + 1) : name;
        out += ';';
        out += formatNumber(cases[k].NEd);
        if (const std::optional<EndMoments>& e = cases[k].ends) {
            for (const double m : {e->yTop, e->yBottom, e->zTop, e->zBottom}) {
                out += ';';
                out += formatNumber(m);
            }
        } else {
            out += ';';
            out += formatNumber(cases[k].MEd);
        }
        out += "\r\n";
    }
    return out;
}

double readLoadNumber(std::string_view field, std::string_view what, std::size_t line) {
    if (field.empty()) throw LoadTableError(line, "the " + std::string(what) + " field is empty");
    const std::optional<std::string> text = floatTextOf(field);
    const std::optional<long double> v = text ? tryParseFloatText(*text) : std::nullopt;
    // A text of the number grammar that does not read lies beyond the extended range.
    if (!v && !(text && hasFloatGrammar(*text)))
        throw LoadTableError(line, "'" + echoedText(field) + "' is not a number (" +
                                       std::string(what) + ")");
    if (!v || !(std::fabs(*v) < kDoubleOverflow))
        throw LoadTableError(line, "'" + echoedText(field) +
                                       "' lies beyond the range of numbers (" + std::string(what) +
                                       ")");
    return static_cast<double>(*v);
}

std::vector<std::string_view> splitTableFields(std::string_view line, std::size_t expected) {
    std::vector<std::string_view> fields;
    fields.reserve(expected);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ';' && line[i] != '\t') continue;
        fields.push_back(trimSpaces(line.substr(start, i - start)));
        start = i + 1;
    }
    while (fields.size() > expected && fields.back().empty())
        fields.pop_back();
    return fields;
}

bool isIgnoredTableLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

std::optional<long double> tryParseTableNumber(std::string_view field) {
    if (field.find_first_of(". \xC2\xE2") == std::string_view::npos)
        return tryParseFloatText(field); // the usual field: nothing to join or replace
    const std::optional<std::string> text = floatTextOf(field);
    return text ? tryParseFloatText(*text) : std::nullopt;
}

bool isHeaderText(std::string_view field) {
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const char c = field[first];
    return !isDigit(c) && c != '+' && c != '-' && c != ',' && c != '.';
}

} // namespace varnela
