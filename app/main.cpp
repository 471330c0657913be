// Start-up and shutdown of Varnela N-M; a project file named on the command line is opened.
#include <memory>

#include "project.h"
#include "t_except.h"
#include "unt_varnela.h"
#include "varnela_application.h"

int main(int argc, char** argv) {
    using namespace varnela;
    // Memory still held at exit is reported by the sanitizer build's leak checker.
    auto handler = std::make_unique<TExcept>();
    VarnelaApplication app(argc, argv);
    app.setExceptionHandler(handler.get());
    VarnelaApplication::setApplicationName(QStringLiteral("Varnela N-M"));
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
