// The pieces of each format of the check's report, for CheckReportWriter (check_report.h):
// one file a format.
#pragma once

#include <string>
#include <string_view>

#include "check_report.h"

namespace varnela {

std::string textBegin(const CheckRun& run);
void appendTextRow(std::string& out, const CheckRun& run, const LoadCase& load,
                   const LoadRating& rating, bool governing);
std::string textEnd(const CheckRun& run);

std::string csvBegin(const CheckRun& run);
void appendCsvRow(std::string& out, const CheckRun& run, const LoadCase& load,
                  const LoadRating& rating, bool governing);

std::string jsonBegin(const CheckRun& run);
void appendJsonRow(std::string& out, const CheckRun& run, std::size_t index, const LoadCase& load,
                   const LoadRating& rating);
std::string jsonEnd(const CheckRun& run);

} // namespace varnela
