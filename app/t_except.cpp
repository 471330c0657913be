#include "t_except.h"

#include <QString>

#include "message_box.h"
#include "unt_language.h"

namespace varnela {

void TExcept::ObslugaWyjatku(QObject* /*sender*/, const std::exception& e) {
    // The prefix stays Polish in both languages.
    showMessageBox(napis(kErrorPrefix, TOznacz_Jezyk::pl) + "\r\n" + QString::fromUtf8(e.what()));
}

} // namespace varnela
