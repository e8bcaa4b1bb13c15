// Entry of the main program.
#include "app/ContestoApplicazione.h"
#include "app/gui/Automazione.h"
#include "app/gui/Avvio.h"
#include "app/gui/ResocontoComandi.h"
#include "app/gui/frmQVR2000.h"
#include "common/GuidaInLinea.h"
#include "platform/locale/FusoOrario.h"
#include "platform/memory/MemoryReuse.h"
#include "platform/ui/Ui.h"
#include "platform/ui/gui/ProgramStyle.h"
#include "platform/ui/gui/QtTranslation.h"
#include "platform/ui/gui/QtUi.h"

#include <QApplication>
#include <QPalette>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

// Prepares the process, builds the Qt application and then the program context on top of it, and
// passes the arguments to the start-up object. If that object reports false, its exit code is
// returned and the event loop never runs. The objects are locals, so they are destroyed in reverse
// order, the application last.
int main(int argc, char *argv[])
{
    qvr::TrattieniMemoriaLiberata();
    qvr::LeggiFusoOrarioUnaVolta();
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quorvane"));
    app.setQuitOnLastWindowClosed(true);
    qvr::ui::installQtTranslation(app);
    qvr::ui::useItalianNumbersAndDates();
    qvr::ui::installProgramStyle(app);

    qvr::ui::QtUi ui;
    qvr::ImpostaServizioGuida(&ui);
    qvr::ContestoApplicazione::Impostazioni impostazioni;
    impostazioni.cartellaProgramma = QCoreApplication::applicationDirPath();
    impostazioni.coloreAreaLavoro = [] {
        const QColor c = QApplication::palette().color(QPalette::Dark);
        // Red goes in the lowest byte, the reverse of Qt's QRgb: red 1, green 2, blue 3 give
        // 0x030201, or 197121.
        return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
    };
    qvr::ContestoApplicazione contesto(ui, impostazioni);

    qvr::Automazione::AvviaSeRichiesta(&app);
    qvr::Avvio avvio(contesto);
    QStringList argomenti = app.arguments();
    // Qt puts the program's own name first; the start-up gets only what follows it.
    argomenti.removeFirst();
    if (!avvio.esegui(argomenti))
        return avvio.codiceUscita();

    // For the start test: report that the main frame was reached, then leave as a user would.
    if (qEnvironmentVariableIsSet("QVR_TEST_ESCI_DOPO_AVVIO")) {
        // A zero timer fires only once the event loop runs, so the reference captures are still
        // alive then.
        QTimer::singleShot(0, &app, [&] {
            std::printf("QVR-AVVIO-COMPLETATO|%s|%s|%s\n", qPrintable(avvio.finestraPrincipale()->windowTitle()),
                        qPrintable(contesto.lega.FileLegaCorrente()), qPrintable(contesto.lega.NomeLegaCorrente()));
            std::printf("%s\n", qPrintable(qvr::ResocontoComandiLega(*avvio.finestraPrincipale())));
            std::fflush(stdout);
            avvio.finestraPrincipale()->close();
        });
    }
    return app.exec();
}
