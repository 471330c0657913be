#include "t_except.h"

#include <QString>

#include "message_box.h"

namespace varnela {

void TExcept::ObslugaWyjatku(QObject* /*sender*/, const std::exception& e) {
    showMessageBox(QStringLiteral("Podczas działania programu wystąpił błąd: ") + "\r\n" +
                   QString::fromUtf8(e.what()));
}

} // namespace varnela
