/*
 * Turns the warnings into one line of text: modelWarningsLine() words each warning and hands the
 * sentences to warningsLine(), which joins them.
 */
#include "model_warning_texts.h"

#include <QStringList>

#include "unt_language.h"

namespace varnela {

QString modelWarningText(const ModelWarning& warning, TOznacz_Jezyk jezyk) {
    return QString::fromStdString(warningText(warning, jezyk));
}

QString modelWarningsLine(const std::vector<ModelWarning>& warnings, TOznacz_Jezyk jezyk) {
    std::vector<std::string> sentences;
    for (const ModelWarning& w : warnings)
        sentences.push_back(warningText(w, jezyk));
    return warningsLine(sentences, jezyk);
}

QString warningsLine(const std::vector<std::string>& sentences, TOznacz_Jezyk jezyk) {
    if (sentences.empty()) return {};
    QStringList texts;
    for (const std::string& s : sentences)
        texts << QString::fromStdString(s);
    // The separator goes between sentences only: "A" and "B" fill the caption's placeholder as "A.
    // B".
    return napis(kModelWarningsLine, jezyk).arg(texts.join(QStringLiteral(". ")));
}

} // namespace varnela
