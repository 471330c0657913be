// Window tests run in a real application object with the program's error handler.
#include <gtest/gtest.h>

#include <cstdlib>

#include "t_except.h"
#include "varnela_application.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    varnela::TExcept handler;
    varnela::VarnelaApplication app(argc, argv);
    varnela::VarnelaApplication::setApplicationName(QStringLiteral("Varnela N-M"));
    app.setExceptionHandler(&handler);
    const int result = RUN_ALL_TESTS();
    app.setExceptionHandler(nullptr);
    return result;
}
