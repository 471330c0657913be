#include "model_warning_texts.h"

#include <QStringList>

#include "unt_language.h"

namespace varnela {

QString modelWarningText(const ModelWarning& warning, TOznacz_Jezyk jezyk) {
    CaptionPair pair = kConcreteStrengthWarning;
    switch (warning.kind) {
    case ModelWarning::Kind::concreteStrength:
        pair = kConcreteStrengthWarning;
        break;
    case ModelWarning::Kind::reinforcementBelowMinimum:
        pair = kReinforcementBelowWarning;
        break;
    case ModelWarning::Kind::reinforcementAboveMaximum:
        pair = kReinforcementAboveWarning;
        break;
    }
    // Each figure takes the lowest place marker left; figures are numbers, without a '%'.
    QString text = napis(pair, jezyk);
    for (const std::string& figure : warning.figures)
        text = text.arg(QString::fromStdString(figure));
    return text;
}

QString modelWarningsLine(const std::vector<ModelWarning>& warnings, TOznacz_Jezyk jezyk) {
    if (warnings.empty()) return {};
    QStringList sentences;
    for (const ModelWarning& w : warnings)
        sentences << modelWarningText(w, jezyk);
    return napis(kModelWarningsLine, jezyk).arg(sentences.join(QStringLiteral(". ")));
}

} // namespace varnela
