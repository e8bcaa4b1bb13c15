/*
 * Looks for an Italian catalogue in Qt's own translations folder, installs the first one that
 * loads, and separately sets the default locale of the whole process.
 */
#include "platform/ui/gui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qvr::ui {

bool installQtTranslation(QCoreApplication &app)
{
    auto *traduzione = new QTranslator(&app);
    // "qt_it" gathers the base module's texts and those of the other modules installed.
    const QString cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qtbase" is tried only when "qt" fails to load or install, since the first success returns.
    for (const char *nome : {"qt", "qtbase"}) {
        if (traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), QString::fromLatin1(nome), QStringLiteral("_"),
                             cartella)
            && QCoreApplication::installTranslator(traduzione))
            return true;
    }
    delete traduzione;
    return false;
}

void useItalianNumbersAndDates()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

} // namespace qvr::ui
