// The application-wide error handler: every exception that escapes an event handler is
// shown to the user, and the program goes on.
#pragma once

#include <exception>

class QObject;

namespace varnela {

class TExcept {
  public:
    // Shows "Podczas działania programu wystąpił błąd: ", CR LF and the message of e.
    void ObslugaWyjatku(QObject* sender, const std::exception& e);
};

} // namespace varnela
