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
#include "name_rule.h"
#include "number_text.h"
#include "utf8_text.h"

namespace varnela {
namespace {

// A case gives NEd with MEd, or NEd with the end moments in both planes.
constexpr std::size_t kMomentFields = 3, kEndMomentFields = 6;
// The position in each array is the field's index in the line, so the reader can name a bad field
// in its message straight from the index it was reading.
constexpr std::string_view kMomentNames[kMomentFields] = {"name", "NEd", "MEd"};
constexpr std::string_view kEndMomentNames[kEndMomentFields] = {"name",      "NEd",    "My,top",
                                                                "My,bottom", "Mz,top", "Mz,bottom"};

// Only spaces go, not TABs: a TAB separates fields, and trimming one at the start of a line would
// lose an empty first field and shift the others.
std::string_view trimSpaces(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return t;
}

bool isSeparator(char c) {
    return c == ';' || c == '\t';
}

// The fields of a case line: three, or six (empty fields after the third are a
// spreadsheet's trailing separators). A name in double quotes, as a spreadsheet exports a
// text cell, is one field with its quotes, whatever it holds (see quotedName). Nothing when
// the name's closing quote is missing or text follows it (`what` says which).
std::optional<std::vector<std::string_view>> caseFields(std::string_view line,
                                                        std::string* what = nullptr) {
    // An unquoted name needs no scan and goes through the plain splitter; spaces before an opening
    // quote are dropped first, so an indented quoted name is still recognised.
    const std::string_view start = trimSpaces(line);
    if (!start.starts_with('"')) return splitTableFields(line, kMomentFields);
    std::size_t close = 1;
    // In "a ""b""" with its outer quotes, the quotes at 3 and 6 are each followed by another and
    // skipped as pairs, and the one at 8 ends the text and closes the name. The step of 2 goes at
    // most to the end of the text, where find reports nothing and the name counts as unclosed.
    for (;; close += 2) { // past a doubled quote, which stands for one
        close = start.find('"', close);
        if (close == std::string_view::npos) {
            if (what) *what = "the name's closing quote is missing";
            return std::nullopt;
        }
        if (close + 1 == start.size() || start[close + 1] != '"') break;
    }
    // The quotes stay on the field so that quotedName can tell a quoted name from a plain one.
    std::vector<std::string_view> fields{start.substr(0, close + 1)};
    const std::string_view rest = trimSpaces(start.substr(close + 1));
    // A quoted name alone gives one field, which parseCase then refuses by its count.
    if (rest.empty()) return fields;
    if (!isSeparator(rest.front())) {
        if (what)
            *what = "'" + echoedText(trimSpaces(rest.substr(0, rest.find_first_of(";\t")))) +
                    "' follows the name's closing quote";
        return std::nullopt;
    }
    // The separator after the name is cut off first, or it would yield an extra empty field. The
    // name already fills one of the three places, so empty fields are dropped after the second one
    // here: 9000;12;; leaves two, three with the name.
    const std::vector<std::string_view> others =
        splitTableFields(rest.substr(1), kMomentFields - 1);
    fields.insert(fields.end(), others.begin(), others.end());
    return fields;
}

// A name field as the case is named: a quoted one without its quotes, each doubled quote
// inside read as one ("\"LC 1\"" is LC 1, "\"a \"\"b\"\"\"" is a "b").
std::string quotedName(std::string_view field) {
    if (!field.starts_with('"')) return std::string(field);
    std::string name;
    // Starts after the opening quote and stops before the closing one. It relies on caseFields
    // having found that closing quote, so each quote met inside is the first of a pair.
    for (std::size_t i = 1; i + 1 < field.size(); ++i) {
        name += field[i];
        if (field[i] == '"') ++i; // the second of a pair
    }
    return name;
}

LoadCase parseCase(std::string_view line, std::size_t lineNumber, std::size_t caseNumber) {
    std::string what;
    const std::optional<std::vector<std::string_view>> split = caseFields(line, &what);
    if (!split) throw LoadTableError(lineNumber, what);
    const std::vector<std::string_view>& fields = *split;
    // The count alone chooses the form of the case: a line of four or five fields, or more than
    // six, is refused here, before a field is indexed.
    if (fields.size() != kMomentFields && fields.size() != kEndMomentFields)
        throw LoadTableError(lineNumber, "expected 3 fields (name;NEd;MEd) or 6 "
                                         "(name;NEd;My,top;My,bottom;Mz,top;Mz,bottom), found " +
                                             std::to_string(fields.size()));
    const bool ends = fields.size() == kEndMomentFields;
    auto number = [&](std::size_t k) {
        return readLoadNumber(fields[k], ends ? kEndMomentNames[k] : kMomentNames[k], lineNumber);
    };
    LoadCase c;
    c.name = quotedName(fields[0]);
    // The check runs on the name without its quotes, as it will be stored, and before the default
    // name is put in.
    if (const std::optional<std::string> fault = forbiddenInName(c.name))
        throw LoadTableError(lineNumber, "the name holds " + *fault);
    if (c.name.empty()) c.name = "LC" + std::to_string(caseNumber);
    c.NEd = number(1);
    // Braces evaluate the four reads from left to right, so with several bad moments the message
    // names the first.
    if (ends)
        c.ends = EndMoments{number(2), number(3), number(4), number(5)};
    else
        c.MEd = number(2);
    return c;
}

} // namespace

void checkTableLine(std::string_view line, std::size_t lineNumber) {
    // The length comes first, so an overlong line is refused without its bytes being scanned.
    if (line.size() > kMaxTableLineBytes)
        throw LoadTableError(lineNumber, std::string(kLineTooLong));
    if (!isUtf8(line)) throw LoadTableError(lineNumber, std::string(kNotUtf8));
}

namespace {

// A name between double quotes, each quote in it doubled, as quotedName reads it back.
void appendQuoted(std::string& out, std::string_view name) {
    out += '"';
    for (const char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

std::string_view withoutLineEnd(std::string_view line) {
    // Takes off one CR at most; a second one stays part of the line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// The fewest digits that read back to the same double, with the decimal comma.
std::string formatNumber(double v) {
    if (!std::isfinite(v)) throw EngineError("A load in the table is not a finite number");
    char buf[64];
    // 0 stands for the shortest form and 17 for the fallback with 17 significant digits. The text
    // is read to long double and then narrowed, which is not the direct read to double that the
    // shortest form is made for, so each text is tried and used only if it gives v again.
    for (const int precision : {0, 17}) {
        const std::to_chars_result r =
            precision == 0
                ? std::to_chars(buf, buf + sizeof buf, v)
                : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
        std::string text(buf, r.ptr);
        // The comma goes in before the trial read, so what is tested is exactly what is written.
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
    // Left in place, the mark would become part of the first line's first field.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<LoadCase> cases;
    bool first = true;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = withoutLineEnd(text.substr(0, end));
        // A line end at the very end of the text leaves nothing behind it, so no extra empty line
        // is counted.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        checkTableLine(line, lineNumber);
        // Skipped before the header test, so comments and blank lines above a header do not use up
        // its one chance; they still count in the line numbers.
        if (isIgnoredLoadLine(line)) continue;
        // The flag falls at the first line that holds something, header or not. A second header
        // further down is therefore read as a case and refused for its NEd.
        if (std::exchange(first, false) && isLoadTableHeader(line)) continue;
        cases.push_back(parseCase(line, lineNumber, cases.size() + 1));
    }
    if (cases.empty()) throw LoadTableError(0, "no load cases");
    return cases;
}

bool isLoadTableHeader(std::string_view line) {
    // A name with a broken quote makes the line no header, so it goes on to parseCase, which
    // raises the error with its reason. The count test also guards the step past the name, which
    // may be any text.
    const std::optional<std::vector<std::string_view>> fields = caseFields(line);
    return fields && (fields->size() == kMomentFields || fields->size() == kEndMomentFields) &&
           std::all_of(fields->begin() + 1, fields->end(), isHeaderText);
}

bool isIgnoredLoadLine(std::string_view line) {
    // A line of separators with a quoted empty name is not skipped, because its quotes count as
    // content.
    return isIgnoredTableLine(line) || line.find_first_not_of(" \t;") == std::string_view::npos;
}

LoadCase readLoadLine(std::string_view line, std::size_t lineNumber, std::size_t caseNumber) {
    return parseCase(line, lineNumber, caseNumber);
}

LoadCase readLoadCase(std::string_view text, std::size_t caseNumber) {
    const std::string_view line = withoutLineEnd(text);
    // One CR at the end has been dropped by now; any other line end, even a final LF, is refused.
    if (line.find_first_of("\r\n") != std::string_view::npos)
        throw LoadTableError(0, "a load case is one line (name;NEd;MEd or "
                                "name;NEd;My,top;My,bottom;Mz,top;Mz,bottom)");
    checkTableLine(line, 0);
    return parseCase(line, 0, caseNumber);
}

std::string formatLoadTable(const std::vector<LoadCase>& cases) {
    // One case with end moments is enough for the six-column header. The other rows keep their
    // three fields, which the reader accepts since it judges each row by its own count.
    const bool ends = std::any_of(cases.begin(), cases.end(),
                                  [](const LoadCase& c) { return c.ends.has_value(); });
    std::string out = ends ? "Nazwa;NEd [kN];My,top [kNm];My,bottom [kNm];Mz,top [kNm];"
                             "Mz,bottom [kNm]\r\n"
                           : "Nazwa;NEd [kN];MEd [kNm]\r\n";
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::size_t lineStart = out.size();
        const std::string& name = cases[k].name;
        // Quoting cannot save such a name: the reader cuts the text at line ends before it looks
        // at quotes.
        if (name.find_first_of("\r\n") != std::string::npos)
            throw EngineError("The load case name '" + name + "' cannot be written to a table");
        // Unquoted, a name with a separator would split into more fields, one starting with '#'
        // would turn its row into a comment, and outer spaces would be trimmed. A quote further
        // inside, as in a"b, needs no quoting, since only a leading one is special.
        if (name.empty())
            out += "LC" + std::to_string(k + 1);
        else if (name.find_first_of(";\t") != std::string::npos || name.starts_with('"') ||
                 name.starts_with('#') || trimSpaces(name).size() != name.size())
            appendQuoted(out, name);
        else
            out += name;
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
        // The numbers may come out longer than they were read (".5" is "0,5"), and a name
        // may gain its quotes: a line the reader would refuse is not written.
        if (out.size() - lineStart > kMaxTableLineBytes)
            throw EngineError("The load case '" + echoedText(name) +
                              "' is too long to be written to a table (" +
                              std::string(kLineTooLong) + ")");
        // Added after the length check, because the reader's limit does not count the line end
        // either.
        out += "\r\n";
    }
    return out;
}

double readLoadNumber(std::string_view field, std::string_view what, std::size_t line) {
    if (field.empty()) throw LoadTableError(line, "the " + std::string(what) + " field is empty");
    const std::optional<long double> v = tryParseTableNumber(field);
    // A text of the number grammar that does not read lies beyond the extended range.
    if (!v) {
        const std::optional<std::string> text = tableNumberText(field);
        if (!(text && hasFloatGrammar(*text)))
            throw LoadTableError(line, "'" + echoedText(field) + "' is not a number (" +
                                           std::string(what) + ")");
    }
    // 1E400 fits the extended type but not a double and is caught by the comparison; 1E5000 does
    // not read at all and is caught by the missing value. The negated "less than" would refuse a
    // NaN as well.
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
    // The pass at i equal to the size closes the last field, so an empty line gives one empty
    // field. The fields are views into the line, whose text must outlive them.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ';' && line[i] != '\t') continue;
        fields.push_back(trimSpaces(line.substr(start, i - start)));
        start = i + 1;
    }
    // Stops at the first field with text: LC1;9000;12;; shrinks from five fields to three, while
    // LC1;9000;12;;4 keeps its five and an empty field within the first `expected` stays.
    while (fields.size() > expected && fields.back().empty())
        fields.pop_back();
    return fields;
}

bool isIgnoredTableLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

bool isHeaderText(std::string_view field) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t first = field.find_first_not_of(' ');
    // An empty field is no header text, so a first line such as LC1;; is read as a case and
    // refused instead of being skipped.
    if (first == std::string_view::npos) return false;
    const char c = field[first];
    return !isDigit(c) && c != '+' && c != '-' && c != ',' && c != '.';
}

} // namespace varnela
