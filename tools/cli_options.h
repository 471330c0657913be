// Reading varnela-nm's command lines: options with values, positional arguments, the section
// options shared by every command, and the usage error.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "check_report.h"
#include "command_line.h"
#include "section_texts.h"

namespace varnela::cli {

// NEd and MEd: the window's design point, which the commands that rate load cases take from
// their cases instead.
bool isDesignPointInput(Input input);

// Which section options a command takes: the ten, or the eight of the section itself.
enum class SectionOptionSet { all, withoutDesignPoint };

// The section options (--diameter ... --bars) and -o.
std::vector<KnownOption> sectionOptions(SectionOptionSet set = SectionOptionSet::all);

// How a section option's value is read: with the decimal comma as the window reads it, or
// with a decimal point as well (withDecimalComma).
enum class DecimalMark { comma, commaOrPoint };

// Takes a section option into the texts; false when the argument is not one.
bool takeSectionOption(const Argument& argument, SectionTexts& texts,
                       DecimalMark mark = DecimalMark::comma);

// Reads "text", "csv" or "json"; raises UsageError otherwise.
ReportFormat parseReportFormat(const std::string& name);

// Only the window's bar counts: an odd count would leave layout 2 a bar short. A text that is
// not an integer at all is left to the calculation, which names it.
void checkBarCount(const SectionTexts& texts);

// Help lines for the section options, each with its meaning and default; those of the inputs
// for which `shown` is true when it is given.
std::string sectionOptionsHelp(bool (*shown)(Input) = nullptr);

} // namespace varnela::cli
