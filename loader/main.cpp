// Entry of the quick loader, the notification-area companion of the main program: an icon
// whose menu starts `qvr` of the same folder, with or without one of the user's leagues.
#include "loader/ListaLeghe.h"
#include "loader/gui/Form1.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/gui/QtTranslation.h"
#include "platform/ui/gui/QtUi.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// A login can start the loader before the desktop's panel: it waits this long for a
// notification area before it gives up.
constexpr int kAttesaAreaNotificaMs = 30000;
constexpr int kPassoAttesaMs = 500;

const QString kNessunaArea = QStringLiteral(
    "Non c'è un'area di notifica su questo desktop: il Quick Loader di Quorvane non può mostrare la sua icona e si chiude.");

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
    // Qt shows the icon as soon as a notification area appears, and again when it is
    // re-created; a desktop that never gets one is told so.
    form.icona()->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        auto atteso = std::make_shared<int>(0);
        auto *timer = new QTimer(&app);
        QObject::connect(timer, &QTimer::timeout, &app, [timer, atteso] {
            if (QSystemTrayIcon::isSystemTrayAvailable()) {
                timer->stop();
                return;
            }
            *atteso += kPassoAttesaMs;
            if (*atteso < kAttesaAreaNotificaMs)
                return;
            timer->stop();
            std::fprintf(stderr, "qvrload: %s\n", qPrintable(kNessunaArea));
            qvr::ui::QtUi ui;
            ui.exclamation(kNessunaArea, QStringLiteral("Quick Loader Quorvane"));
            QCoreApplication::exit(1);
        });
        timer->start(kPassoAttesaMs);
    }
    return app.exec();
}
