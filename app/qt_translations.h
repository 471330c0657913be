// Qt's own texts (the print and file dialogs, the standard buttons) in the language chosen
// with the flags: Qt's translations installed with the system (qt6-translations-l10n).
#pragma once

#include "language.h"

namespace varnela {

// Installs Qt's Polish translation for pl and removes it for en (Qt's own texts are
// English). Returns false when the translation is not installed; Qt's texts then stay
// English and nothing else changes.
bool useQtTranslations(TOznacz_Jezyk jezyk);

} // namespace varnela
