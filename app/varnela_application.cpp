/*
 * Stops exceptions at two points, event delivery in notify and handlers run through runGuarded,
 * and passes both to handleException, which calls the installed handler.
 */
#include "varnela_application.h"

#include <stdexcept>

#include "t_except.h"

namespace varnela {

VarnelaApplication::VarnelaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VarnelaApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        handleException(receiver, e);
    } catch (...) {
        handleException(receiver, std::runtime_error("Unknown error"));
    }
    // Reached only after an exception: Qt is told that the event was not handled.
    return false;
}

void VarnelaApplication::handleException(QObject* sender, const std::exception& e) {
    if (handler_) handler_->ObslugaWyjatku(sender, e);
}

VarnelaApplication* varnelaApp() {
    // Null when there is no application object or it is of another type; runGuarded then rethrows.
    return dynamic_cast<VarnelaApplication*>(QCoreApplication::instance());
}

void runGuarded(QObject* sender, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        if (VarnelaApplication* app = varnelaApp())
            app->handleException(sender, e);
        else
            throw;
    }
}

} // namespace varnela
