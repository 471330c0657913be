/*
 * Keeps one Polish translator for the life of the application, loaded when Polish is first wanted
 * and from then on only installed or removed as the language changes.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace varnela {

bool useQtTranslations(TOznacz_Jezyk jezyk) {
    static QTranslator* polish = nullptr;
    if (!QCoreApplication::instance()) return false;
    if (jezyk == TOznacz_Jezyk::en) {
        if (polish) QCoreApplication::removeTranslator(polish);
        return true;
    }
    if (!polish) {
        // Owned by the application object, so it goes when the application goes.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(QStringLiteral("qtbase_pl"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete translator;
            // The static pointer is still null, so the next call for Polish tries the load again.
            return false;
        }
        polish = translator;
        // Without this the static pointer would dangle once the application object has deleted its
        // child.
        QObject::connect(polish, &QObject::destroyed, [] { polish = nullptr; });
    }
    QCoreApplication::installTranslator(polish);
    return true;
}

} // namespace varnela
