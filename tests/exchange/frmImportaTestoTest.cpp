// The two pasted-text windows offscreen on the season: their pages and buttons, the messages
// in order, the marked rows, the question before OK, and the prices and roles the Serie A
// teams editor writes from them.
#include "common/WindowPlacement.h"
#include "db/archive/SerieAPlayers.h"
#include "db/records/SerieARecords.h"
#include "exchange/gui/frmDragDropRosa.h"
#include "exchange/gui/frmImportaCrediti.h"
#include "matchday/gui/frmEdSqA.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace qvr {
namespace {

// Drives the real windows without a user: the tests set widgets, click buttons and read back the
// grid, the rows and the archive, while ScriptedUi records the messages and gives the answers
// queued before a click. This helper serves a window that opens inside a call: a timer looks
// through the top-level widgets, runs the action on the first visible T, and after about two
// seconds gives up without a failure of its own. It must be armed before that call, since its
// timer fires from the event loop that runs meanwhile.
template <typename T>
void quandoAppare(std::function<void(T &)> azione, int tentativi = 200)
{
    // One check and up to 200 more, each 10 ms after the last. The function object is copied into
    // each timer, so the caller's own may go away, but whatever it refers to must still exist when
    // it runs.
    QTimer::singleShot(10, [azione, tentativi] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<T *>(w); f && f->isVisible()) {
                azione(*f);
                return;
            }
        if (tentativi > 0)
            quandoAppare<T>(azione, tentativi - 1);
    });
}

class frmImportaTestoTest : public ::testing::Test
{
protected:
    // ids counts players from 1 and lista.voci from 0, so giocatore(2) is the player shown as
    // lista.voci[1].
    cGiocatoreA giocatore(int j)
    {
        cGiocatoreA g;
        g.ID = lista.ids[j];
        LeggiGiocatoreA(db, g);
        return g;
    }
    // A name of several words would upset the count of four fields under the space separator, so
    // its spaces become the underscore that the window starts with in txtCol.
    static QString unito(const QString &nome) { return QString(nome).replace(u' ', u'_'); }

    // Has to be declared first: db refers into it, and posizioni and lista are built from it and
    // from db.
    test::Season s;
    LeagueDb &db = s.db();
    SmartDialogs posizioni{s.f.cartellaDati.percorso(), [] { return QString(); }};
    testo::ListaGiocatori lista = testo::ListaGiocatori::carica(db);
};

TEST_F(frmImportaTestoTest, RosterWindowPagesMessagesAndRows)
{
    frmDragDropRosa f(db, posizioni, s.f.ui);
    EXPECT_TRUE(f.btnAvanti->isEnabled());
    EXPECT_FALSE(f.btnIndietro->isEnabled());
    EXPECT_FALSE(f.findChild<QPushButton *>(QStringLiteral("btnOk"))->isEnabled());
    EXPECT_TRUE(f.optSSpazio->isChecked());
    EXPECT_EQ(f.txtCol->text(), QStringLiteral("_"));
    // "- nessuno -" on the second combo sets and disables the ones after it.
    f.cmbCampo[1]->setCurrentIndex(4);
    EXPECT_EQ(f.cmbCampo[3]->currentIndex(), 4);
    EXPECT_FALSE(f.cmbCampo[2]->isEnabled());
    f.cmbCampo[1]->setCurrentIndex(1);
    EXPECT_TRUE(f.cmbCampo[2]->isEnabled());
    EXPECT_EQ(f.cmbCampo[2]->currentIndex(), 4);
    // Choosing a field again enabled the next combo but left it on "- nessuno -", so both later
    // columns are set by hand; otherwise the lines of four fields below would not fit.
    f.cmbCampo[2]->setCurrentIndex(2);
    f.cmbCampo[3]->setCurrentIndex(3);

    // The messages, each leaving page 1 as it was.
    f.optSAltro->setChecked(true);
    f.btnAvanti->click();
    f.optSSpazio->setChecked(true);
    f.btnAvanti->click();
    f.rtf->setPlainText(QStringLiteral("P Uno 10 1\nP Due Tre 10 1"));
    f.btnAvanti->click();
    EXPECT_EQ(s.f.ui.texts(), (QStringList{QStringLiteral("Inserire almeno un carattere separatore."),
                                           QStringLiteral("Nessun testo da importare!"),
                                           QStringLiteral("Errore alla linea 2: il numero dei campi nel testo è diverso dal "
                                                          "numero dei campi definito.")}));
    EXPECT_EQ(f.SSActiveTabs1->currentIndex(), 0);

    const cGiocatoreA a = giocatore(1);
    // With this left empty the underscore would be replaced by nothing, and the words of a longer
    // name would run together and miss an exact match.
    f.txtSep->setText(QStringLiteral(" "));
    f.rtf->setPlainText(QStringLiteral("d %1 12,5 2007\nA Zzzz 3 1").arg(unito(a.Nome)));
    f.btnAvanti->click();
    ASSERT_EQ(f.SSActiveTabs1->currentIndex(), 1);
    EXPECT_TRUE(f.findChild<QPushButton *>(QStringLiteral("btnOk"))->isEnabled());
    EXPECT_FALSE(f.btnAvanti->isEnabled());
    ASSERT_EQ(f.grdRosa->rowCount(), 2);
    EXPECT_EQ(f.grdRosa->item(0, 0)->text(), QStringLiteral("D"));
    EXPECT_EQ(f.grdRosa->item(0, 2)->text(), lista.voci[0]);
    // 12,5 shows as 12 because a half goes to the even number.
    EXPECT_EQ(f.grdRosa->item(0, 3)->text(), QStringLiteral("12"));
    const QTableWidgetItem *sconosciuto = f.grdRosa->item(1, 2);
    EXPECT_EQ(sconosciuto->text(), QStringLiteral("-- NON TROVATO --"));
    EXPECT_TRUE(sconosciuto->font().bold());
    EXPECT_EQ(sconosciuto->foreground().color(), QColor(128, 0, 0));
    // No cell holds a control of its own: the list of players is made when a cell is edited.
    EXPECT_EQ(f.grdRosa->findChildren<QComboBox *>().size(), 0);
    EXPECT_EQ(f.grdRosa->findChildren<QSpinBox *>().size(), 0);

    // OK with a row without a player asks first; No stays.
    s.f.ui.clear();
    s.f.ui.queueAnswer(ui::Answer::No);
    f.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    EXPECT_EQ(s.f.ui.texts(), QStringList{QStringLiteral("Alcuni giocatori non sono stati riconosciuti con certezza. Proseguire?")});
    EXPECT_FALSE(f.confermato());
    f.chkResetta->setChecked(true);
    s.f.ui.queueAnswer(ui::Answer::Yes);
    f.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    EXPECT_TRUE(f.confermato());
    // A copy of the rows as they stand now, which is why it is taken again after the cells are
    // edited. Roles count from 1 here, so the "d" of the text is 2, where RigheRosa gives 1. The
    // row without a player is still returned, with id 0.
    QList<frmDragDropRosa::Riga> righe = f.righe();
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe[0].idGiocatore, a.ID);
    EXPECT_EQ(righe[0].ruolo, 2);
    EXPECT_EQ(righe[0].contratto, 2007);
    EXPECT_EQ(righe[1].idGiocatore, 0);
    EXPECT_TRUE(f.chkResetta->isChecked());

    // The unknown row's player chosen in its cell's list, and its credits typed.
    const cGiocatoreA b = giocatore(2);
    f.show();
    // Opening the cell creates its editor, so exactly one combo box is found now where there was
    // none before.
    f.grdRosa->editItem(f.grdRosa->item(1, 2));
    auto elenchi = f.grdRosa->findChildren<QComboBox *>();
    ASSERT_EQ(elenchi.size(), 1);
    EXPECT_EQ(elenchi[0]->count(), lista.voci.size());
    // This changes the editor alone; the item's text follows once Return has committed it, so the
    // cell cannot be read before the events have run.
    elenchi[0]->setCurrentIndex(1);
    QTest::keyClick(elenchi[0], Qt::Key_Return);
    QApplication::processEvents(); // Return commits from the event loop
    EXPECT_EQ(f.grdRosa->item(1, 2)->text(), lista.voci[1]);
    f.grdRosa->editItem(f.grdRosa->item(1, 3));
    auto numeri = f.grdRosa->findChildren<QSpinBox *>();
    ASSERT_EQ(numeri.size(), 1);
    numeri[0]->setValue(44);
    QTest::keyClick(numeri[0], Qt::Key_Return);
    QApplication::processEvents();
    righe = f.righe();
    EXPECT_EQ(righe[1].idGiocatore, b.ID);
    EXPECT_EQ(righe[1].giocatore, lista.voci[1]);
    EXPECT_EQ(righe[1].crediti, 44);
    // The A of the pasted line, counted from 1 in the order P, D, C, A; the new player and credits
    // leave it at 4.
    EXPECT_EQ(righe[1].ruolo, 4);
}

TEST_F(frmImportaTestoTest, PricesAndRolesReachTheArchiveThroughTheEditor)
{
    const cGiocatoreA a = giocatore(1), b = giocatore(2);
    // Both new values are chosen to differ from the archive's, so an import that wrote nothing
    // could not pass: a price of 77 gives 78, and a role of 4 gives 1.
    const int nuovoA = a.CostoDudud == 77 ? 78 : 77;
    const int ruoloB = b.Ruolo == 4 ? 1 : 4;
    ServiziEdSqA servizi;
    // The editor receives the import as a function. It is bound to the test's own db and ui, so
    // the window's question takes the answer queued below.
    servizi.importaCrediti = ImportaCreditiDaTesto(db, posizioni, s.f.ui, nullptr);
    frmEdSqA editor(db, posizioni, s.f.ui, servizi);
    editor.show();
    // Armed ahead of the import, because the window is open and waiting while that call runs. The
    // action types no text and chooses no columns: the window already holds the pasted lines and
    // its proposed fields fit them.
    quandoAppare<frmImportaCrediti>([&](frmImportaCrediti &f) {
        f.txtSep->setText(QStringLiteral(" "));
        f.btnAvanti->click();
        EXPECT_EQ(f.grdRosa->rowCount(), 3);
        s.f.ui.queueAnswer(ui::Answer::Yes);
        f.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    editor.ImportaCostiRuoliDaTesto(QStringLiteral("P %1 X %2\r\n%3 Cod %4 -\r\nA 99999999 Zzz_Nessuno 5")
                                        .arg(a.CodiceDudud)
                                        .arg(nuovoA)
                                        .arg(QStringLiteral("PDCA").at(ruoloB - 1))
                                        .arg(unito(b.Nome)));
    // Fresh records with just the ID set, read after the import; a and b still hold the values
    // from before it and serve as the comparison.
    cGiocatoreA dopoA, dopoB;
    dopoA.ID = a.ID;
    dopoB.ID = b.ID;
    LeggiGiocatoreA(db, dopoA);
    LeggiGiocatoreA(db, dopoB);
    EXPECT_EQ(dopoA.CostoDudud, nuovoA);
    EXPECT_EQ(dopoA.Ruolo, 1);
    EXPECT_EQ(dopoB.Ruolo, ruoloB);
    EXPECT_EQ(dopoB.CostoDudud, b.CostoDudud) << "no price in the text: the current one";
    // The question is the last text recorded, so no message followed the Yes.
    EXPECT_EQ(s.f.ui.texts().last(), QStringLiteral("Alcuni giocatori non sono stati riconosciuti con certezza. Proseguire?"));
}

} // namespace
} // namespace qvr
