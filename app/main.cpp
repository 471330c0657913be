// Start-up and shutdown of Varnela N-M.
#include <memory>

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
        Tfrm_varnela frm_varnela;
        frm_varnela.show();
        result = app.exec();
    }
    app.setExceptionHandler(nullptr);
    return result;
}
