// The application object: it hands every exception that escapes an event handler to the
// installed TExcept and goes on with its event loop.
#pragma once

#include <QApplication>

#include <functional>

namespace varnela {

class TExcept;

class VarnelaApplication : public QApplication {
  public:
    VarnelaApplication(int& argc, char** argv);

    void setExceptionHandler(TExcept* handler) { handler_ = handler; }
    bool notify(QObject* receiver, QEvent* event) override;

    // Passes an exception to the installed handler (or ignores it when none is installed).
    void handleException(QObject* sender, const std::exception& e);

  private:
    TExcept* handler_ = nullptr;
};

// The running application, when it is a VarnelaApplication.
VarnelaApplication* varnelaApp();

// Runs a handler, passing what it raises to the application's error handler (raised on
// when the application is not a VarnelaApplication).
void runGuarded(QObject* sender, const std::function<void()>& handler);

} // namespace varnela
