// varnela-report: the calculation report of a project as a PDF, without a display.
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "input_file.h"
#include "report_tool.h"
#include "whole_file.h"

namespace {

// The message as the last line of standard error, in one piece.
void reportError(const char* message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message);
}

// Qt's notes (a runtime folder not set, a platform plugin's remarks) are not the tool's
// output: standard error carries the tool's own message alone.
void dropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) reportError(text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    varnela::holdClosedStandardInput(); // before Qt opens anything on descriptor 0
    varnela::removeHoldingFilesOnInterrupt();
    // No display needed: the offscreen platform unless one is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtNotes);
    try {
        // Qt wants a runtime folder; without XDG_RUNTIME_DIR it would make TMPDIR/runtime-USER
        // and leave it behind. One of the tool's own, removed when it ends.
        QTemporaryDir runtime;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        int qtArgc = 1;
        QGuiApplication app(qtArgc, argv);
        return varnela::report::runReport(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        reportError("Out of memory");
    } catch (const std::exception& e) {
        reportError(e.what());
    }
    return 1;
}
