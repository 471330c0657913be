// Start-up and shutdown of Varnela N-M; a project file named on the command line is opened.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "program_info.h"
#include "project.h"
#include "t_except.h"
#include "unt_varnela.h"
#include "varnela_application.h"
#include "whole_file.h"

namespace {

const char* const kHelp =
    "usage: varnela [PROJECT.varnela]\n"
    "\n"
    "Ultimate N-M interaction curves of a circular reinforced-concrete column with 4-12 bars,\n"
    "for two bar layouts: layout 1 with a bar at each end of the bending diameter, layout 2\n"
    "turned by half a bar spacing. The window draws both curves on a labelled grid, marks a\n"
    "design load against them, sketches the section, saves the curves as a text table and\n"
    "prints itself on one page; its check window rates load cases against the curves, takes\n"
    "the column data of EN 1992-1-1, 5.8, and keeps a column in a project file. Captions in\n"
    "Polish and English.\n"
    "\n"
    "  PROJECT.varnela   a project saved by the window, opened at start\n"
    "  --help, -h        this text\n"
    "  --version         the program's name and version\n"
    "\n"
    "Without the window: varnela-nm computes the same curves and checks (varnela-nm --help),\n"
    "varnela-report writes the calculation report of a project as a PDF.\n";

} // namespace

int main(int argc, char** argv) {
    using namespace varnela;
    // Answered before the application starts, so that they need no display.
    switch (cli::infoRequest(std::vector<std::string>(argv + 1, argv + argc))) {
    case cli::InfoRequest::help:
        std::cout << kHelp;
        return 0;
    case cli::InfoRequest::version:
        std::cout << cli::versionText("varnela");
        return 0;
    case cli::InfoRequest::none:
        break;
    }
    // An interrupt while a file is saved leaves no half-written holding file beside it.
    removeHoldingFilesOnInterrupt();
    // Memory still held at exit is reported by the sanitizer build's leak checker.
    auto handler = std::make_unique<TExcept>();
    VarnelaApplication app(argc, argv);
    app.setExceptionHandler(handler.get());
    VarnelaApplication::setApplicationName(QStringLiteral("Varnela N-M"));
    // The menu entry's name: the desktop shows the window with the entry's icon.
    VarnelaApplication::setDesktopFileName(QStringLiteral("varnela"));
    int result = 0;
    {
        Project project; // shared by the windows, owned by neither
        Tfrm_varnela frm_varnela(project);
        frm_varnela.show();
        // "varnela FILE", as a file manager starts it: the project opens once the window runs.
        const QStringList arguments = VarnelaApplication::arguments();
        if (arguments.size() > 1) project.openLater(arguments.at(1));
        result = app.exec();
    }
    app.setExceptionHandler(nullptr);
    return result;
}
