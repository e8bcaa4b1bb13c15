// The texts a new user found cut at 1280x800, each looked at in the window the main window's
// command opens on the season league: the archive editor's output buttons and birth date, the
// photo window's caption with its stray "&", the grade entry grid's header choices, the player
// card's two captions that ran together, the site wizard's second page, the documents
// window's flag columns, the team window's line-up total, the player card's chart and the
// archive copy's year. The windows are reached as the user reaches them, buttons clicked in
// turn, and closed with their own "Annulla".
#include "app/gui/BarraComandi.h"
#include "app/gui/CollegaProgramma.h"
#include "app/gui/frmQVR2000.h"
#include "platform/ui/gui/QtUi.h"
#include "tests/app/ContestoStagione.h"
#include "tests/app/ControlliLeggibili.h"
#include "tests/app/CopiaSulloSchermo.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace qvr;
using namespace qvr::test;

namespace {

struct Caso
{
    const char *comando;      // the main window's command
    const char *finestra;     // the window it opens: a dialog, or a view in the work area
    QStringList pulsanti;     // clicked in turn; the last window shown is the one looked at
    QStringList controlli;    // controls of the window looked at, all on view
    const char *grigliaIntera; // a grid whose every column the window shows, or nullptr
    const char *scheda = nullptr; // the tab brought up before the window is looked at
};

const Caso kCasi[] = {
    {"id_FileArchivioGiocatoriModifica", "frmEdSqA", {}, {"btnStampa", "btnEsporta", "btnInvia", "txtData"}, nullptr},
    {"id_FileArchivioGiocatoriModifica", "frmEdSqA", {"btnFoto", "optIma"}, {"fraIma", "lstImg"}, nullptr},
    {"ID_InserisciProssimiVoti", "frmVoti", {}, {"grdVoti"}, nullptr},
    {"id_StatisticheGraficogiocatore", "frmGiocatore", {}, {"Label6", "Label7"}, nullptr},
    {"ID_GeneraSito", "frmSito", {"btnAvanti"}, {"btnIndietro"}, nullptr},
    {"ID_Documenti", "frmDocumenti", {}, {"grdDoc"}, "grdDoc"},
    // The total that lay under the starters' grid, the chart's labels under its buttons, the
    // year squashed to its arrows.
    {"ID_Squadra", "frmSquadra", {}, {"lblTot", "grdTit", "grdRis"}, nullptr, "Formazione"},
    {"id_StatisticheGraficogiocatore", "frmGiocatore", {}, {"graph", "btnCopia", "btnPiuL"}, nullptr, "Grafico"},
    {"id_FileArchivioGiocatoriDuplica", "frmDuplicaArchivio", {}, {"UpDown1"}, nullptr},
};

// Brings up the tab of `finestra` captioned `scheda`; false when no tab is captioned so.
bool mostraScheda(QWidget *finestra, const char *scheda)
{
    for (QTabWidget *t : finestra->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (TestoMostrato(t->tabText(i)) == QString::fromUtf8(scheda)) {
                t->setCurrentIndex(i);
                return true;
            }
    return false;
}

void attendi(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The window the user works in: the modal one on top, else the newest shown.
QWidget *finestraInCima(const QWidget *principale)
{
    if (QWidget *modale = QApplication::activeModalWidget())
        return modale;
    QWidget *cima = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != principale && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip
            && (!cima || w->isModal()))
            cima = w;
    return cima;
}

// Everything the window looked at shows wrongly, and the controls of the case missing from view.
QStringList esamina(QWidget *finestra, const Caso &caso)
{
    QStringList difetti = TestiNonLeggibili(finestra);
    for (const QString &nome : caso.controlli) {
        auto *controllo = finestra->findChild<QWidget *>(nome);
        if (!controllo || !controllo->isVisible())
            difetti << nome + QStringLiteral(": non si vede");
    }
    if (caso.grigliaIntera) {
        auto *griglia = finestra->findChild<QTableView *>(QString::fromLatin1(caso.grigliaIntera));
        int ultima = -1;
        for (int c = 0; griglia && c < griglia->model()->columnCount(); ++c)
            if (!griglia->isColumnHidden(c))
                ultima = c;
        if (!griglia || ultima < 0
            || griglia->columnViewportPosition(ultima) + griglia->columnWidth(ultima) > griglia->viewport()->width())
            difetti << QString::fromLatin1(caso.grigliaIntera) + QStringLiteral(": le ultime colonne oltre il bordo");
    }
    return difetti;
}

// Closes a window as the user who does not go on: its "Annulla", else its close button.
void chiudi(QWidget *finestra)
{
    if (auto *annulla = finestra->findChild<QAbstractButton *>(QStringLiteral("btnAnnulla"));
        annulla && annulla->isVisible() && annulla->isEnabled()) {
        annulla->click();
        return;
    }
    if (auto *dialogo = qobject_cast<QDialog *>(finestra))
        dialogo->reject();
    else
        finestra->close();
}

} // namespace

// Run by the test below in a copy of this program on a 1280x800 screen.
TEST(TestiInteri, DISABLED_SulloSchermo)
{
    DichiaraSchermo();
    TempDir dir;
    ui::QtUi ui;
    std::unique_ptr<ContestoApplicazione> contesto = ContestoStagione(dir, ui);
    CopiaCartellaProgramma(*contesto);
    frmQVR2000 principale(*contesto);
    principale.ApriIndirizzo = [](const QString &) { return true; };
    CollegaProgramma(principale, *contesto);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    principale.selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());

    for (const Caso &caso : kCasi) {
        SCOPED_TRACE(std::string(caso.finestra) + ' ' + caso.pulsanti.join(u' ').toStdString());
        QStringList difetti;
        bool esaminata = false, chiuse = false, schedaMostrata = false;
        QList<QPointer<QWidget>> aperte;
        qsizetype cliccati = 0;
        QElapsedTimer fermo;
        // One step a tick, also inside the modal windows' own event loops: the case's window is
        // waited for and left to settle (its timers, its layout), its buttons are clicked one a
        // tick, the last window shown is looked at, then each is closed from the top.
        QObject guardiano;
        std::function<void()> guarda = [&] {
            QTimer::singleShot(50, &guardiano, guarda);
            QWidget *cima = finestraInCima(&principale);
            if (auto *box = qobject_cast<QMessageBox *>(cima)) {
                difetti << QStringLiteral("messaggio inatteso: ") + box->text();
                box->reject();
                return;
            }
            if (aperte.isEmpty()) {
                if (cima && cima->objectName() == QLatin1String(caso.finestra)) {
                    aperte << cima;
                    fermo.start();
                }
                return;
            }
            if (cima && !aperte.contains(cima)) {
                aperte << cima;
                fermo.start();
            }
            if (!cima || fermo.elapsed() < 300)
                return;
            if (!esaminata && caso.scheda && !schedaMostrata) {
                schedaMostrata = true;
                fermo.start();
                if (!mostraScheda(cima, caso.scheda))
                    difetti << QString::fromUtf8(caso.scheda) + QStringLiteral(": scheda assente");
                return;
            }
            if (!esaminata && cliccati < caso.pulsanti.size()) {
                auto *pulsante = cima->findChild<QAbstractButton *>(caso.pulsanti[cliccati++]);
                fermo.start();
                if (pulsante)
                    pulsante->click(); // a modal window runs its loop here, and the ticks go on in it
                else
                    difetti << caso.pulsanti[cliccati - 1] + QStringLiteral(": pulsante assente");
                return;
            }
            if (!esaminata) {
                difetti << esamina(aperte.constLast(), caso);
                esaminata = true;
            }
            if (aperte.contains(cima)) {
                fermo.start();
                chiudi(cima);
            }
        };
        QTimer::singleShot(50, &guardiano, guarda);
        principale.barraComandi().strumento(QString::fromLatin1(caso.comando))->trigger();
        // A view stays open in the work area once the command is done.
        attendi(500);
        if (QMdiSubWindow *cornice = principale.areaMdi()->activeSubWindow();
            aperte.isEmpty() && cornice && cornice->widget()->objectName() == QLatin1String(caso.finestra)) {
            if (caso.scheda && !mostraScheda(cornice->widget(), caso.scheda))
                difetti << QString::fromUtf8(caso.scheda) + QStringLiteral(": scheda assente");
            // The tab's first showing lays it out and draws its chart.
            attendi(500);
            difetti << esamina(cornice->widget(), caso);
            esaminata = true;
            cornice->close();
        }
        for (int i = 0; i < 100 && !chiuse; ++i) {
            attendi(50);
            chiuse = true;
            for (const QPointer<QWidget> &w : std::as_const(aperte))
                chiuse = chiuse && (!w || !w->isVisible());
        }
        EXPECT_TRUE(esaminata);
        EXPECT_TRUE(chiuse);
        EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    }
}

TEST(TestiInteri, OnA1280x800ScreenTheTextsOnceCutAreWholeInTheirWindows)
{
    const QSize schermo(1280, 800);
    const EsitoCopia esito = EseguiInUnaCopia(QStringLiteral("TestiInteri.DISABLED_SulloSchermo"), schermo, 240000);
    EXPECT_TRUE(PassataSulloSchermo(esito, schermo)) << qPrintable(esito.uscita);
}
