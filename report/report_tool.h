// varnela-report: the calculation report of a project as a PDF file.
#pragma once

#include <string>
#include <vector>

namespace varnela::report {

// Runs the tool with the arguments after its name: 0 when the report was written, 2 on a
// usage error (its message and the usage on standard error). Raises for any other error
// (the project, the calculation, the output file), having written nothing. Needs a
// QGuiApplication.
int runReport(const std::vector<std::string>& args);

} // namespace varnela::report
