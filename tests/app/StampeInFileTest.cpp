// Printouts on a machine without printers, through the main window's print command and the
// print dialog, on a copy of the season: each goes into the PDF file of its own name in the
// data folder, and a printout never writes over another's file; a file the user chooses in
// the printer set-up takes every printout until the user chooses again. Each printout says
// where it went, and one that would replace an earlier file asks first.
#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "common/gui/EtichettaAccorciata.h"
#include "common/gui/VistaFinestra.h"
#include "output/gui/frmStampa.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/Ui.h"
#include "tests/app/ContestoStagione.h"
#include "tests/support/ModuliAmmessi.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StampaLetta.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

using namespace qvr;

namespace {

class StampeInFile : public ::testing::Test
{
protected:
    StampeInFile()
    {
        contesto = test::ContestoStagione(dir, ui);
        finestra = std::make_unique<frmQVR2000>(*contesto);
        finestra->show();
        finestra->selezionaLega(0);
        cartella = contesto->cartellaDati.percorso();
        copione.setInterval(20);
        QObject::connect(&copione, &QTimer::timeout, [this] { guarda(); });
        copione.start();
    }

    ~StampeInFile() override
    {
        copione.stop();
        finestra.reset();
        contesto->lega.ChiudiLegaCorrente();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The view opened through the window manager and printed by the main window's print
    // command, the print dialog confirmed without preview. With `fileScelto`, the user first
    // chooses that file as the printer's output in the printer set-up. Returns what the
    // dialog said the printer was when it was confirmed.
    std::string stampa(const std::function<VistaFinestra *(WindowManager &)> &apri, const QString &fileScelto = {})
    {
        VistaFinestra *v = apri(finestra->finestre());
        EXPECT_TRUE(v);
        QApplication::processEvents();
        daScegliere = fileScelto;
        stampante.clear();
        okCliccati = 0;
        EXPECT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileStampa")));
        QApplication::processEvents();
        EXPECT_TRUE(daScegliere.isEmpty()) << "the set-up dialog was not shown";
        return stampante.toStdString();
    }

    // A window the command shows modally, printed by its "btnStampa" and left by its
    // "btnAnnulla" once the print dialog is done with.
    void stampaDaFinestra(const QString &comando, const char *nome)
    {
        modale = QString::fromLatin1(nome);
        dialogoVisto = false;
        inStampa = false;
        okCliccati = 0;
        EXPECT_TRUE(finestra->EseguiComando(comando));
        QApplication::processEvents();
        EXPECT_TRUE(dialogoVisto) << "the print dialog did not come";
        modale.clear();
    }

    // The file's bytes, empty when it is missing.
    static QByteArray contenuto(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto;
    std::unique_ptr<frmQVR2000> finestra;
    QString cartella; // the data folder, with its "/"
    QString fileOfferto; // what the set-up dialog offered as its output file
    // What the print dialog is told besides "Stampa" without the preview.
    std::function<void(frmStampa &)> opzioni;
    int okCliccati = 0; // in this printout

private:
    // Answers the print dialog and the printer set-up as a user would.
    void guarda()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *dialogo = qobject_cast<QPrintDialog *>(w)) {
                auto *file = dialogo->findChild<QLineEdit *>(QStringLiteral("filename"));
                auto *pulsanti = dialogo->findChild<QDialogButtonBox *>();
                if (!file || !pulsanti || !pulsanti->button(QDialogButtonBox::Ok)) {
                    dialogo->reject();
                    return;
                }
                fileOfferto = file->text();
                file->setText(daScegliere);
                daScegliere.clear();
                pulsanti->button(QDialogButtonBox::Ok)->click();
                return;
            }
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *d = qobject_cast<frmStampa *>(w);
            if (!d || !d->isVisible() || QApplication::activeModalWidget() != d)
                continue;
            dialogoVisto = true;
            // Still there after OK: the user said No to replacing the file, and gives the
            // printout up.
            if (okCliccati > 0) {
                d->btnAnnulla->click();
                return;
            }
            d->cmbSel->setCurrentIndex(0);
            d->chkAnte->setChecked(false);
            if (opzioni)
                opzioni(*d);
            if (!daScegliere.isEmpty()) {
                // Clicked once this timer's turn is over: the set-up dialog runs its loop with
                // the timer still going.
                QMetaObject::invokeMethod(d->btnImposta, &QPushButton::click, Qt::QueuedConnection);
                return;
            }
            stampante = d->lblStamp->text();
            ++okCliccati;
            d->btnOk->click();
            return;
        }
        QWidget *w = QApplication::activeModalWidget();
        if (modale.isEmpty() || !w || w->objectName() != modale || (inStampa && !dialogoVisto))
            return;
        const char *pulsante = inStampa ? "btnAnnulla" : "btnStampa";
        inStampa = true;
        // Clicked once this timer's turn is over: the window's print dialog then runs its loop
        // with the timer still going.
        if (auto *b = w->findChild<QPushButton *>(QLatin1String(pulsante)))
            QMetaObject::invokeMethod(b, &QPushButton::click, Qt::QueuedConnection);
    }

    QTimer copione;
    QString daScegliere;
    QString stampante;
    QString modale;            // the window printed by stampaDaFinestra
    bool inStampa = false;     // its "btnStampa" clicked
    bool dialogoVisto = false; // the print dialog came since
};

// What the print dialog says of a printer that writes this file.
std::string pdfSu(const QString &file)
{
    return QString(QStringLiteral("PDF su ") + file).toStdString();
}

VistaFinestra *calendario(WindowManager &m)
{
    return m.ApriFinestraCalendario();
}

VistaFinestra *classifica(WindowManager &m)
{
    return m.ApriFinestraClassifica();
}

TEST_F(StampeInFile, EachPrintoutGoesIntoTheFileOfItsNameAndAChosenFileStays)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    const QString fileCalendario = cartella + QStringLiteral("Calendario.pdf");
    const QString fileClassifica = cartella + QStringLiteral("Classifica.pdf");
    // Whether the file reads as the calendar (its first matchday's heading) and as the
    // standings (their page header).
    const auto stampato = [](const QString &file) {
        const test::StampaLetta stampa(file);
        return std::pair{stampa.inUnaRiga({QStringLiteral("Giornata di A: 1")}),
                         stampa.inUnaRiga({QStringLiteral("Quorvane 2006 - Vantor Edition - Classifica")})};
    };
    const std::pair soloCalendario{true, false}, soloClassifica{false, true};

    // The calendar, then the standings: two files of their names, the first as it was.
    EXPECT_EQ(stampa(calendario), pdfSu(fileCalendario));
    const QByteArray primoCalendario = contenuto(fileCalendario);
    ASSERT_FALSE(primoCalendario.isEmpty()) << "the calendar went nowhere";
    EXPECT_EQ(stampato(fileCalendario), soloCalendario);
    EXPECT_EQ(stampa(classifica), pdfSu(fileClassifica));
    const QByteArray primaClassifica = contenuto(fileClassifica);
    ASSERT_FALSE(primaClassifica.isEmpty()) << "no " << fileClassifica.toStdString();
    EXPECT_EQ(stampato(fileClassifica), soloClassifica);
    EXPECT_EQ(contenuto(fileCalendario), primoCalendario) << "the calendar's file was written again";

    // A file chosen in the printer set-up takes the standings, and the calendar after them;
    // the set-up offered the standings' own file, and offers the chosen one the next time.
    const QString mio = dir.file(QStringLiteral("le mie stampe.pdf"));
    EXPECT_EQ(stampa(classifica, mio), pdfSu(mio));
    EXPECT_EQ(fileOfferto.toStdString(), fileClassifica.toStdString());
    EXPECT_EQ(stampato(mio), soloClassifica);
    EXPECT_EQ(stampa(calendario), pdfSu(mio));
    const QByteArray mioCalendario = contenuto(mio);
    EXPECT_EQ(stampato(mio), soloCalendario);
    EXPECT_EQ(contenuto(fileCalendario), primoCalendario);
    EXPECT_EQ(contenuto(fileClassifica), primaClassifica);

    // Chosen again: the new file takes the printouts from then on.
    const QString altro = dir.file(QStringLiteral("altre stampe.pdf"));
    EXPECT_EQ(stampa(classifica, altro), pdfSu(altro));
    EXPECT_EQ(fileOfferto.toStdString(), mio.toStdString());
    EXPECT_EQ(stampato(altro), soloClassifica);
    EXPECT_EQ(contenuto(mio), mioCalendario) << "the file chosen first was written again";
    EXPECT_EQ(contenuto(fileClassifica), primaClassifica);
}

// A printout of each way the program prints, made three times into its file: the first is
// written and said; the second asks, and a No gives it up with the dialog still open and the
// first file as it was; the third, told Yes, replaces it, and says so.
TEST_F(StampeInFile, ASecondPrintoutIntoItsFileAsksBeforeReplacingItAndEachSaysWhereItWent)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    if (!test::StampaLetta::disponibile())
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    struct Caso
    {
        const char *nome;
        const char *file;
        std::function<void()> stampa;
        QString letto; // a text the printout reads
    };
    const Caso casi[] = {
        // The market window's own print (the print sequence of the windows that print).
        {"rosters", "Rose.pdf",
         [this] { stampaDaFinestra(QStringLiteral("id_SquadreMercatolibero"), "frmCalciomercato"); },
         QStringLiteral("Quorvane 2006 - Vantor Edition - Rose")},
        // A view's report, through the main window's print command.
        {"standings", "Classifica.pdf", [this] { stampa(classifica); },
         QStringLiteral("Quorvane 2006 - Vantor Edition - Classifica")},
        // The line-up window, which reads the dialog itself.
        {"line-ups", "Formazioni.pdf", [this] { stampaDaFinestra(QStringLiteral("FormGiornata 1"), "frmFormazioni"); },
         QStringLiteral("Quorvane 2006 - Vantor Edition - Formazioni")},
    };
    test::AmmettiModuliNuovaLega(contesto->lega);
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString file = cartella + QString::fromLatin1(caso.file);
        const QString salvata = QStringLiteral("La stampa è stata salvata nel file \"%1\".").arg(file);
        const QString domanda =
            QStringLiteral("Esiste già il file \"%1\". Desideri sovrascriverlo con questa stampa?\n\n"
                           "Per conservarlo rispondi No e scegli un altro file con \"Imposta...\".")
                .arg(file);
        ASSERT_FALSE(QFile::exists(file));
        // The rosters of the team in front only, and of every team once the file is replaced.
        opzioni = [](frmStampa &d) { d.optSelezRose->setChecked(true); };

        ui.clear();
        caso.stampa();
        EXPECT_EQ(ui.texts(), QStringList{salvata});
        const QByteArray primo = contenuto(file);
        ASSERT_FALSE(primo.isEmpty()) << "no " << file.toStdString();
        const int paginePrima = test::StampaLetta(file).pagine();

        ui.clear();
        ui.queueAnswer(ui::Answer::No);
        caso.stampa();
        EXPECT_EQ(ui.texts(), QStringList{domanda});
        EXPECT_EQ(okCliccati, 1) << "the dialog did not stay for the printout to be given up";
        EXPECT_EQ(contenuto(file), primo) << "the first printout was replaced";

        ui.clear();
        ui.queueAnswer(ui::Answer::Yes);
        opzioni = [](frmStampa &d) { d.optTutteRose->setChecked(true); };
        caso.stampa();
        EXPECT_EQ(ui.texts(), (QStringList{domanda, salvata}));
        const test::StampaLetta terza(file);
        EXPECT_TRUE(terza.inUnaRiga({caso.letto}));
        if (caso.file == std::string_view("Rose.pdf")) {
            EXPECT_GT(terza.pagine(), paginePrima) << "the rosters of every team did not replace those of one";
        }
        EXPECT_EQ(QDir(cartella).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden).filter(caso.file),
                  QStringList{QString::fromLatin1(caso.file)})
            << "a file was left beside the printout";
    }
}

} // namespace
