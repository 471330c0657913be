// The calculation report laid out on A4 pages as a PDF: DejaVu Sans embedded, selectable
// text, the diagram as vectors, "page x of y" at the foot of every page.
#pragma once

#include <QByteArray>

#include "report_content.h"

namespace varnela::report {

// The PDF document of the content. Needs a QGuiApplication (any platform, offscreen too).
// Raises EngineError when the DejaVu Sans font is not installed, and as the diagram raises
// for its grid steps.
QByteArray reportPdf(const ReportContent& content);

} // namespace varnela::report
