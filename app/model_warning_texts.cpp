#include "model_warning_texts.h"

#include <QStringList>

#include "unt_language.h"

namespace varnela {

QString modelWarningText(const ModelWarning& warning, TOznacz_Jezyk jezyk) {
    return QString::fromStdString(warningText(warning, jezyk));
}

QString modelWarningsLine(const std::vector<ModelWarning>& warnings, TOznacz_Jezyk jezyk) {
    if (warnings.empty()) return {};
    QStringList sentences;
    for (const ModelWarning& w : warnings)
        sentences << modelWarningText(w, jezyk);
    return napis(kModelWarningsLine, jezyk).arg(sentences.join(QStringLiteral(". ")));
}

} // namespace varnela
