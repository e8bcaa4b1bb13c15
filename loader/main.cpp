// Entry of the quick loader, the notification-area companion of the main program: an icon
// whose menu starts `qvr` of the same folder, with or without one of the user's leagues.
#include "loader/ListaLeghe.h"
#include "loader/gui/Form1.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/gui/ProgramStyle.h"
#include "platform/ui/gui/QtTranslation.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {

// One loader per user: its lock lies in the user's runtime folder.
QString fileLock()
{
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (cartella.isEmpty())
        cartella = QDir::tempPath();
    return QDir(cartella).filePath(QStringLiteral("qvrload-%1.lock").arg(QString::fromLocal8Bit(qgetenv("USER"))));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QVR Quick Loader"));
    QApplication::setApplicationVersion(QStringLiteral("8.02.0002"));
    app.setQuitOnLastWindowClosed(false);
    qvr::ui::installQtTranslation(app);
    qvr::ui::useItalianNumbersAndDates();
    qvr::ui::installProgramStyle(app);

    QLockFile lock(fileLock());
    lock.setStaleLockTime(0); // only a live loader holds it
    if (!lock.tryLock(0))
        return 0;

    const bool forceint = qvr::loader::ForceInt(app.arguments().mid(1));
    QString documenti;
    if (!qvr::cShellLink().GetSystemFolderPath(0, qvr::cShellLink::Documenti, documenti))
        documenti = QDir::homePath();

    qvr::loader::QuickLoader loader(QCoreApplication::applicationDirPath(), documenti, forceint,
                                    qvr::loader::AvviatoreDiSistema());
    qvr::loader::Form1 form(loader);
    // Qt docks the icon as soon as a notification area appears, and again when the area is
    // re-created. A login may start the loader long before the desktop's panel: it then
    // waits, however long, with nothing to show until the area comes.
    form.icona()->show();
    form.mostraAvvisi();
    return app.exec();
}
