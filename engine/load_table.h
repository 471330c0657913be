// Load tables as an engineer pastes them from a spreadsheet: one load case per line,
// NAME;NEd;MEd (NEd in kN, compression positive; MEd in kNm), or
// NAME;NEd;My,top;My,bottom;Mz,top;Mz,bottom with the end moments of a member in two planes
// (kNm); the two forms may stand in one table.
//
// - Fields are separated by ';' or a TAB; spaces around a field are dropped, and
//   empty fields after the third are ignored (a spreadsheet's trailing separators).
// - A name in double quotes loses them, and a doubled quote inside stands for one
//   ("\"LC 1\"" is LC 1); between the quotes it may hold the separators. Its closing quote
//   must be there, with nothing but spaces between it and the next separator.
// - Numbers take a decimal comma or a decimal point ("-1250,5", "1.5E3"); the digits of the
//   whole part may stand in groups of three separated by a space, U+00A0 or U+202F, as a
//   spreadsheet copies them ("9 000", "1 200,5"); they must lie within the double range.
// - Blank lines, lines of empty fields alone (";;", a spreadsheet's empty row) and lines
//   whose first non-blank character is '#' are ignored; LF or CR LF
//   line ends; a UTF-8 byte-order mark at the start is skipped. The text must be UTF-8 (a
//   UTF-16 byte-order mark is refused by name) and a line may hold at most 64 KiB.
// - Header: the first line that is neither blank nor a comment is a header, and is skipped,
//   when it has three or six fields and none after the name begins (after spaces) with
//   a digit, a sign or a decimal separator ("Nazwa;NEd [kN];MEd [kNm]"); a first line with a
//   number-like field ("9 000", "-5x") is a case, and an error if it does not read. Any other
//   line that breaks the format is an error.
// - An empty name is given the name "LC<k>", k the case's position in the table from 1.
// - A table without a case is an error.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_check.h"
#include "engine_error.h"

namespace varnela {

// A fault in a load table. line() is the 1-based line of the text (0 when the fault belongs
// to no line, as "no load cases"); what() says what is wrong without the line, so the caller
// writes "FILE:LINE: what".
class LoadTableError : public EngineError {
  public:
    LoadTableError(std::size_t line, const std::string& what) : EngineError(what), line_(line) {}
    std::size_t line() const { return line_; }

  private:
    std::size_t line_;
};

// The longest line a table may hold, in bytes (without its line end): a longer one is no
// spreadsheet's, and a reader need not hold more of an endless input to refuse it.
inline constexpr std::size_t kMaxTableLineBytes = std::size_t{64} << 10;
inline constexpr std::string_view kLineTooLong = "the line is longer than 64 KiB";

// Every case of the table, in order. Raises LoadTableError.
std::vector<LoadCase> readLoadTable(std::string_view text);

// One case from a single "NAME;NEd;MEd" or six-field text (as given on a command line); no
// header or comment. An empty name becomes "LC<caseNumber>". Raises LoadTableError with line 0.
LoadCase readLoadCase(std::string_view text, std::size_t caseNumber = 1);

// The pieces of a table read line by line: whether a first line (neither blank nor a
// comment) is the header, and the case of a line that is neither (its CR removed, its bytes
// checked by checkTableLine). Raise LoadTableError on that line.
bool isLoadTableHeader(std::string_view line);
// What every line of a table must be, even a comment: UTF-8 and no longer than
// kMaxTableLineBytes.
void checkTableLine(std::string_view line, std::size_t lineNumber);
LoadCase readLoadLine(std::string_view line, std::size_t lineNumber, std::size_t caseNumber);
// A line of a load table that holds no case: as isIgnoredTableLine, or empty fields alone.
bool isIgnoredLoadLine(std::string_view line);

// The pieces of a table line, shared by the load tables and the batch tables: the fields,
// separated by ';' or a TAB and trimmed of spaces, with empty fields after the first
// `expected` dropped (a spreadsheet's trailing separators).
std::vector<std::string_view> splitTableFields(std::string_view line, std::size_t expected);
// A blank line, or one whose first non-blank character is '#'.
bool isIgnoredTableLine(std::string_view line);
// A header's text in a number field: not empty, and its first character after spaces is not
// a digit, a sign or a decimal separator ("NEd [kN]", "A0"; not "9 000", "-5x", ",5").
bool isHeaderText(std::string_view field);

// A load value (NEd in kN, MEd in kNm) as a table holds it: decimal comma or point, within
// the double range; what names the field in messages. Raises LoadTableError on that line.
double readLoadNumber(std::string_view field, std::string_view what, std::size_t line);

// The cases in the same format: a header line "Nazwa;NEd [kN];MEd [kNm]" (with the four end
// moments' names when a case gives them), then one line per case with the decimal comma and the
// fewest digits that read back to the same double, each line ended by CR LF. An empty name is
// written as "LC<k>", as it would be read; one that would not read back as it stands (holding
// ';' or a TAB, starting with '"' or '#', or with spaces at either end) is written in double
// quotes. Raises EngineError for a name holding a line end, a number that is not finite, or a
// case whose line would be longer than kMaxTableLineBytes (which the reader refuses).
std::string formatLoadTable(const std::vector<LoadCase>& cases);

} // namespace varnela
