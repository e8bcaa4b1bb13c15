// The market window driven through its controls on the season: an auction purchase and the
// team's market closed, a release with recovery, an exchange, a trade, an injury and its
// reinstatement, a team added and removed, and OK and Annulla with what they leave stored.
#include "common/WindowPlacement.h"
#include "league/gui/ColoriRuolo.h"
#include "db/core/LeagueDb.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Ledger.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "league/gui/frmAcqGiocatore.h"
#include "league/gui/frmCalciomercato.h"
#include "league/gui/frmRecInfortunato.h"
#include "league/gui/frmRiordMenu.h"
#include "common/gui/frmCerca.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Drives the window through its widgets and then reads the result back from the database. Dialogs
// are answered by handlers set before the click, and questions by answers queued before it.
class frmCalciomercatoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stagione.f.opzioni.CMInLista = QStringLiteral("PDCA");
        // With -1 no team is remembered, and the window opens on the first one, as the auction
        // test checks.
        stagione.f.opzioni.CMSquadra = -1;
        stagione.f.opzioni.CMOrdine = QStringLiteral("43201");
        stagione.f.opzioni.BarraSq = stagione.f.opzioni.BarraTot = true;
        alfa = stagione.squadre.squadre[0];
        beta = stagione.squadre.squadre[1];
        // Credits enough for every free-market purchase the tests make.
        SetParametroLega(db(), 27, 5000);
        // Anything recorded while the season was built is dropped, so that texts().last() in a
        // test is a message of the window.
        ui().clear();
    }
    // OK on the purchase dialog; Annulla too when it refused, so that no test waits on it.
    static void conferma(frmAcqGiocatore &d)
    {
        // The click returns with the dialog already closed if the values were accepted. If it is
        // still visible it was refused, and without the second click the test would wait on it for
        // good.
        d.btnOk->click();
        if (d.isVisible()) {
            ADD_FAILURE() << "the purchase dialog refused its values";
            d.btnAnnulla->click();
        }
    }
    LeagueDb &db() { return stagione.db(); }
    ui::ScriptedUi &ui() { return stagione.f.ui; }
    // The services are left empty: these tests neither print nor export nor send mail.
    std::unique_ptr<frmCalciomercato> apri()
    {
        auto w = std::make_unique<frmCalciomercato>(db(), smart, stagione.f.opzioni, ServiziCalciomercato{});
        w->Avvia();
        w->show();
        return w;
    }
    // Entry 0 of the list is not a player. A team with one player gives size 2 and the player is
    // r[1]; a full roster of 25 gives 26.
    QList<RigaRosa> rosa(qint32 squadra)
    {
        QList<RigaRosa> r;
        CaricaRosa(db(), squadra, r);
        return r;
    }
    // Read afresh from the database at each call, so that last() is the movement just written.
    QList<cEntryInBilancio> bilancio(qint32 squadra)
    {
        QList<cEntryInBilancio> v;
        ListaMovimentiBilancio(db(), squadra, v);
        return v;
    }
    // A click on the box's own square, wherever its layout stretched it.
    static void spunta(QWidget &w, const char *nome)
    {
        auto *casella = controllo<QCheckBox>(w, nome);
        // This leaves the helper and not the test: with a wrong name the failure is recorded and
        // the test goes on.
        ASSERT_NE(casella, nullptr);
        QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(6, casella->height() / 2));
    }
    // With QVR_SCREENSHOT_DIR set, each page of the window as a picture, to be looked at.
    static void fotografa(frmCalciomercato &w, const QString &nome)
    {
        const QString cartella = qEnvironmentVariable("QVR_SCREENSHOT_DIR");
        if (cartella.isEmpty())
            return;
        // One picture per page, numbered from 0: the name "trattativa" gives trattativa-0.png,
        // trattativa-1.png and so on. The first page is shown again at the end.
        for (int pagina = 0; pagina < w.tab->count(); ++pagina) {
            w.tab->setCurrentIndex(pagina);
            w.grab().save(QStringLiteral("%1/%2-%3.png").arg(cartella, nome).arg(pagina));
        }
        w.tab->setCurrentIndex(0);
    }
    // Compares the whole text of the cell. It returns -1 when no row matches, which the tests also
    // use to prove that a player has left a list.
    static int rigaCon(QTableWidget *g, int colonna, const QString &testo)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, colonna) && g->item(r, colonna)->text() == testo)
                return r;
        return -1;
    }
    // The role of the free list's first row, and the first roster row of that role.
    static int ruoloPrimoLibero(frmCalciomercato &w)
    {
        return RuoloDaColoreQt(w.grdLst->item(0, frmCalciomercato::LNome)->foreground().color());
    }
    // Returns -1 when the team has nobody in the role, so callers check the result before using it
    // as a row.
    static int rigaRosaDiRuolo(frmCalciomercato &w, int ruolo)
    {
        for (int r = 0; r < w.grdSq->rowCount(); ++r)
            if (RuoloDaColoreQt(w.grdSq->item(r, frmCalciomercato::RNome)->foreground().color()) == ruolo)
                return r;
        return -1;
    }
    // The first row of the free list whose role colour is the role's.
    static int rigaLiberaDiRuolo(frmCalciomercato &w, int ruolo)
    {
        for (int r = 0; r < w.grdLst->rowCount(); ++r)
            if (RuoloDaColoreQt(w.grdLst->item(r, frmCalciomercato::LNome)->foreground().color()) == ruolo)
                return r;
        return -1;
    }

    // The window built by apri refers to the season's database and options and to smart. It is
    // local to each test and so goes before them.
    Season stagione;
    SmartDialogs smart{stagione.f.folder.path(), [] { return QString(); }};
    qint32 alfa = 0, beta = 0;
};

// The team is emptied first, so that one purchase can be followed exactly in the roster, the
// credits, the ledger and the free list.
TEST_F(frmCalciomercatoTest, AcquistoInAstaEMercatoChiuso)
{
    SvuotaFantasquadra(db(), alfa);
    SetParametroLega(db(), 5, true); // free rosters: a team may close whatever it holds
    auto w = apri();
    EXPECT_EQ(w->cmbSq->currentData().toInt(), alfa);
    EXPECT_EQ(w->lblFase->text(), QStringLiteral("Calciomercato"));
    EXPECT_EQ(w->lblTot->text(), QStringLiteral("250"));
    ASSERT_GT(w->grdLst->rowCount(), 0);
    w->grdLst->setCurrentCell(0, frmCalciomercato::LNome);
    // The ID is taken before the purchase, because the row leaves the free list once the player is
    // bought.
    const qint32 idGiocatore = w->grdLst->item(0, frmCalciomercato::LID)->text().toInt();
    // The handler is set before the click: the dialog is modal and the click returns after it has
    // closed.
    quandoAppare<frmAcqGiocatore>([](frmAcqGiocatore &d) {
        EXPECT_EQ(d.txtCosto->text(), QStringLiteral("1"));
        d.txtCosto->setText(QStringLiteral("12"));
        conferma(d);
    });
    clic(*w, "btnAcq");
    const QList<RigaRosa> r = rosa(alfa);
    // Two entries for one player, as entry 0 is not a player; the grid counts one row.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1].IDGiocatore, idGiocatore);
    EXPECT_EQ(r[1].CostoAcq, 12);
    EXPECT_EQ(w->grdSq->rowCount(), 1);
    // 250 credits less the 12 paid leave 238.
    EXPECT_EQ(w->lblTot->text(), QStringLiteral("238"));
    const QList<cEntryInBilancio> b = bilancio(alfa);
    ASSERT_EQ(b.size(), 2);
    EXPECT_TRUE(b[1].Descrizione.endsWith(QStringLiteral(" al Calciomercato")));
    EXPECT_EQ(rigaCon(w->grdLst, frmCalciomercato::LID, QString::number(idGiocatore)), -1);

    spunta(*w, "chkCMTerminato");
    cFantasquadra s;
    s.ID = alfa;
    // Read back from the database, to show that the box was stored at the click and not kept for
    // the closing of the window.
    ASSERT_TRUE(LeggiFantasquadra(db(), s));
    EXPECT_TRUE(s.CMTerminato);
    EXPECT_EQ(w->lblFase->text(), QStringLiteral("Mercato libero"));
    EXPECT_TRUE(w->btnSvincML->isVisible());
}

TEST_F(frmCalciomercatoTest, SvincoloConRecuperoEScambio)
{
    SetParametroLega(db(), 36, true); // recovery of players still in Serie A, 50 %
    auto w = apri();
    w->cmbSq->setCurrentIndex(1);
    ASSERT_EQ(w->cmbSq->currentData().toInt(), beta);
    EXPECT_EQ(w->lblFase->text(), QStringLiteral("Mercato libero"));
    // Read before the release, for the ID and the price that the checks afterwards need. It is the
    // player shown in the first row of the grid.
    const RigaRosa primo = rosa(beta)[1];
    w->grdSq->setCurrentCell(0, frmCalciomercato::RNome);
    clic(*w, "btnSvinc");
    cTesserato t;
    t.ID = primo.ID;
    ASSERT_TRUE(LeggiTesserato(db(), t));
    // The release does not delete the registration: it can still be read by its ID and is marked
    // as sold.
    EXPECT_TRUE(t.Venduto);
    const QList<cEntryInBilancio> b = bilancio(beta);
    // The last movement of the ledger is the recovery: half of the price paid, worked out by the
    // same function the league uses.
    EXPECT_EQ(b.last().Crediti, CreditiRecuperati(primo.CostoAcq, 50, false));
    // One of the 25 has moved from the roster grid to the grid of released players.
    EXPECT_EQ(w->grdSq->rowCount(), 24);
    EXPECT_EQ(w->grdCed->rowCount(), 1);

    // The exchange: a player out, a free player of his role in.
    const int ruolo = ruoloPrimoLibero(*w);
    const int rigaRosa = rigaRosaDiRuolo(*w, ruolo);
    ASSERT_GE(rigaRosa, 0);
    const qint32 secondo = w->grdSq->item(rigaRosa, frmCalciomercato::RID)->text().toInt();
    // The grid gives the registration's ID, while CercaTesserato looks a player up by his own ID,
    // so the roster entry is found to pass from one to the other.
    RigaRosa uscente;
    for (const RigaRosa &r : rosa(beta))
        if (r.ID == secondo)
            uscente = r;
    w->grdSq->setCurrentCell(rigaRosa, frmCalciomercato::RNome);
    const int libero = rigaLiberaDiRuolo(*w, ruolo);
    ASSERT_GE(libero, 0);
    w->grdLst->setCurrentCell(libero, frmCalciomercato::LNome);
    const qint32 nuovo = w->grdLst->item(libero, frmCalciomercato::LID)->text().toInt();
    // The Yes answers the window's question; the price is then given in the purchase dialog.
    ui().queueAnswer(ui::Answer::Yes);
    quandoAppare<frmAcqGiocatore>([](frmAcqGiocatore &d) {
        d.txtCosto->setText(QStringLiteral("4"));
        conferma(d);
    });
    clic(*w, "btnSvincML");
    EXPECT_FALSE(CercaTesserato(db(), beta, uscente.IDGiocatore));
    EXPECT_TRUE(CercaTesserato(db(), beta, nuovo));
    // Still 24: one player went out and one came in.
    EXPECT_EQ(w->grdSq->rowCount(), 24);
    // The exchange must close whatever level it opened, or the window's OK and Annulla would act
    // on the wrong one.
    EXPECT_EQ(db().ProfonditaTransazioni(), 1); // the window's own level alone
}

// An exchange is a release and a purchase together. When the release is not allowed the purchase
// must not happen either.
TEST_F(frmCalciomercatoTest, ScambioSenzaSvincoloNonAcquista)
{
    SetParametroLega(db(), 13, true); // only players out of Serie A may be released first
    // The Serie A team of beta's first player goes abroad.
    db().leagueHandle().Execute(QStringLiteral("UPDATE SquadraDiA SET Nome='{SERIE ESTERA}' WHERE Nome='%1';")
                                    .arg(rosa(beta)[1].NomeSquadra));
    auto w = apri();
    w->cmbSq->setCurrentIndex(1);
    // Looks for a player whose team has an ordinary name. Names in braces, such as the one just
    // set, mark those out of Serie A, who may be released.
    int inA = -1;
    for (int r = 0; r < w->grdSq->rowCount() && inA < 0; ++r)
        if (!w->grdSq->item(r, frmCalciomercato::RSquadra)->text().startsWith(u'{'))
            inA = r;
    ASSERT_GE(inA, 0);
    w->grdSq->setCurrentCell(inA, frmCalciomercato::RNome);
    w->grdLst->setCurrentCell(0, frmCalciomercato::LNome);
    const qint32 libero = w->grdLst->item(0, frmCalciomercato::LID)->text().toInt();
    // Counted before the click, so that the check holds whatever the size of the roster.
    const int prima = w->grdSq->rowCount();
    ui().queueAnswer(ui::Answer::Yes);
    clic(*w, "btnSvincML");
    EXPECT_FALSE(CercaTesserato(db(), beta, libero));
    EXPECT_EQ(w->grdSq->rowCount(), prima);
    EXPECT_TRUE(ui().texts().last().startsWith(QStringLiteral("E' necessario svincolare")));
}

// Names that end in an initial's point ("Coroli F."): the trade's question and its ledger rows
// close the list of players with one point.
TEST_F(frmCalciomercatoTest, ATradeOfPlayersNamedWithAnInitialHasOnePointAfterTheirNames)
{
    // Done before the window opens, so that its grids are loaded with the longer names.
    db().archiveHandle().Execute(QStringLiteral("UPDATE GiocatoreA SET Nome = Nome & ' F.';"));
    auto w = apri();
    w->tab->setCurrentIndex(2);
    w->cmbSq2->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. It is
    // sent by hand so that the window loads the other team's players.
    emit w->cmbSq2->activated(0);
    spunta(*w, "chkVende");
    spunta(*w, "chkAcq");
    spunta(*w, "chkPaga");
    w->txtPaga->setText(QStringLiteral("10"));
    w->grdVende->item(0, frmCalciomercato::TSel)->setCheckState(Qt::Checked);
    w->grdAcq->item(0, frmCalciomercato::TSel)->setCheckState(Qt::Checked);
    w->grdAcq->item(1, frmCalciomercato::TSel)->setCheckState(Qt::Checked);
    // The names are read before the trade, since the players change grid when it is done.
    const QString ceduto = w->grdVende->item(0, frmCalciomercato::TNome)->text().trimmed();
    const QString acquisto1 = w->grdAcq->item(0, frmCalciomercato::TNome)->text().trimmed();
    const QString acquisto2 = w->grdAcq->item(1, frmCalciomercato::TNome)->text().trimmed();
    // Without the final point in the name the checks below would prove nothing, so the test stops
    // here if the update had no effect.
    ASSERT_TRUE(ceduto.endsWith(QStringLiteral(" F.")));
    ui().queueAnswer(ui::Answer::Yes);
    clic(*w, "btnScambia");
    const QString domanda = ui().texts().last();
    // The line break must follow the name at once. For "Coroli F." a closing point of its own
    // would give "Coroli F..", which the check for two points also catches.
    EXPECT_TRUE(domanda.contains(QStringLiteral(" i giocatori %1, %2\r").arg(acquisto1, acquisto2))) << qPrintable(domanda);
    EXPECT_TRUE(domanda.contains(QStringLiteral(" il giocatore %1\r").arg(ceduto))) << qPrintable(domanda);
    EXPECT_FALSE(domanda.contains(QStringLiteral(".."))) << qPrintable(domanda);
    // The ledger row holds both sides of the trade. It is compared as a standard string so that a
    // failure prints readable text.
    EXPECT_EQ(bilancio(alfa).last().Descrizione.toStdString(),
              QStringLiteral("Trattativa con %1: (Acquistati: %2, %3 Venduti: %4)")
                  .arg(w->cmbSq2->currentText().trimmed(), acquisto1, acquisto2, ceduto)
                  .toStdString());
}

// One player is given away and 10 credits are paid with him, so each side changes in both its
// roster and its ledger.
TEST_F(frmCalciomercatoTest, TrattativaDaiControlli)
{
    auto w = apri();
    w->tab->setCurrentIndex(2);
    w->cmbSq2->setCurrentIndex(0);
    emit w->cmbSq2->activated(0);
    // The second list starts with beta, the first team other than the one being managed.
    EXPECT_EQ(w->grdAcq->rowCount(), 25);
    spunta(*w, "chkVende");
    spunta(*w, "chkPaga");
    EXPECT_TRUE(w->btnScambia->isEnabled());
    w->grdVende->item(0, frmCalciomercato::TSel)->setCheckState(Qt::Checked);
    // This is the player's ID and not the registration's: the player is looked for in both teams
    // afterwards.
    const qint32 ceduto = w->grdVende->item(0, frmCalciomercato::TIDGioc)->text().toInt();
    w->txtPaga->setText(QStringLiteral("10"));
    ui().queueAnswer(ui::Answer::Yes);
    clic(*w, "btnScambia");
    EXPECT_TRUE(ui().texts().last().startsWith(QStringLiteral("La trattativa prevede queste transazioni:")));
    EXPECT_TRUE(CercaTesserato(db(), beta, ceduto));
    EXPECT_FALSE(CercaTesserato(db(), alfa, ceduto));
    // The same 10 credits appear twice, as -10 for the team that pays and +10 for the one that
    // receives.
    EXPECT_EQ(bilancio(alfa).last().Crediti, -10);
    EXPECT_EQ(bilancio(beta).last().Crediti, 10);
    // Both teams started from 25: one player fewer here and one more there.
    EXPECT_EQ(w->grdVende->rowCount(), 24);
    EXPECT_EQ(w->grdAcq->rowCount(), 26);
    fotografa(*w, QStringLiteral("trattativa"));
}

TEST_F(frmCalciomercatoTest, InfortunioEReintegro)
{
    // The four parameters are the loan costs of the roles. They are set alike, so that the dialog
    // must propose 3 whatever role the free list starts with.
    SetParametroLega(db(), 32, 3);
    SetParametroLega(db(), 33, 3);
    SetParametroLega(db(), 34, 3);
    SetParametroLega(db(), 35, 3);
    auto w = apri();
    const int ruolo = ruoloPrimoLibero(*w);
    const int rigaRosa = rigaRosaDiRuolo(*w, ruolo);
    ASSERT_GE(rigaRosa, 0);
    // The whole roster entry is kept, because its registration ID is needed again to find the
    // substitute's row and to read the record at the end.
    RigaRosa ferito;
    for (const RigaRosa &r : rosa(alfa))
        if (r.ID == w->grdSq->item(rigaRosa, frmCalciomercato::RID)->text().toInt())
            ferito = r;
    w->grdSq->setCurrentCell(rigaRosa, frmCalciomercato::RNome);
    const int libero = rigaLiberaDiRuolo(*w, ruolo);
    ASSERT_GE(libero, 0);
    w->grdLst->setCurrentCell(libero, frmCalciomercato::LNome);
    const qint32 sostituto = w->grdLst->item(libero, frmCalciomercato::LID)->text().toInt();
    ui().queueAnswer(ui::Answer::Yes);
    quandoAppare<frmAcqGiocatore>([](frmAcqGiocatore &d) {
        // The role cannot be changed: the substitute takes the place of the injured player in the
        // same role.
        EXPECT_FALSE(d.cmbRuolo->isEnabled());
        EXPECT_EQ(d.txtCosto->text(), QStringLiteral("3")); // the league's loan cost of the role
        conferma(d);
    });
    clic(*w, "btnInfAdd");
    EXPECT_EQ(w->grdInf->rowCount(), 1);
    EXPECT_TRUE(w->btnInfRec->isEnabled());
    EXPECT_TRUE(CercaTesserato(db(), alfa, sostituto));
    // The substitute's row names the registration it replaces, which is how the two stay linked
    // until the reinstatement.
    const int riga = rigaCon(w->grdSq, frmCalciomercato::RSostituito, QString::number(ferito.ID));
    ASSERT_GE(riga, 0);
    EXPECT_EQ(w->grdSq->item(riga, frmCalciomercato::RCon)->text(), QStringLiteral("Inf"));

    // Set after the purchase has been checked and before the second button, since each button
    // opens a dialog of its own.
    quandoAppare<frmRecInfortunato>([](frmRecInfortunato &d) {
        EXPECT_EQ(d.grdInf->rowCount(), 1);
        d.btnOk->click();
    });
    clic(*w, "btnInfRec");
    EXPECT_EQ(w->grdInf->rowCount(), 0);
    EXPECT_FALSE(w->btnInfRec->isEnabled());
    // The reinstatement ends the loan: the substitute leaves the roster and the injured player's
    // record goes back to -1, no injury running.
    EXPECT_FALSE(CercaTesserato(db(), alfa, sostituto));
    cTesserato t;
    t.ID = ferito.ID;
    ASSERT_TRUE(LeggiTesserato(db(), t));
    EXPECT_EQ(t.InizioInfortunio, -1);
}

TEST_F(frmCalciomercatoTest, SquadraAggiuntaEdEliminata)
{
    // Lets teams be added; the button is checked below before it is used.
    SetParametroLega(db(), 10, true);
    auto w = apri();
    w->tab->setCurrentIndex(1);
    ASSERT_TRUE(w->btnAddSquadra->isEnabled());
    clic(*w, "btnAddSquadra");
    EXPECT_EQ(w->cmbSq->count(), 21);
    // The new team becomes the current one and takes its name from its number, so the removal that
    // follows acts on it.
    EXPECT_EQ(w->cmbSq->currentText(), QStringLiteral("Squadra 21"));
    EXPECT_EQ(w->lblFase->text(), QStringLiteral("Calciomercato"));
    ui().queueAnswer(ui::Answer::Yes);
    clic(*w, "btnRimSquadra");
    EXPECT_EQ(w->cmbSq->count(), 20);
    QList<cFantasquadra> squadre;
    ListaFantasquadre(db(), squadre);
    // 21 entries are 20 teams, as entry 0 is not one: the league is back to its first size in the
    // database too.
    EXPECT_EQ(squadre.size(), 21);
}

// The same release is made twice, first undone by Annulla and then kept by OK. The blocks destroy
// each window before the database is read.
TEST_F(frmCalciomercatoTest, AnnullaDisfaEOkConferma)
{
    const int profondita = db().ProfonditaTransazioni();
    {
        auto w = apri();
        w->cmbSq->setCurrentIndex(1);
        w->grdSq->setCurrentCell(0, frmCalciomercato::RNome);
        clic(*w, "btnSvinc");
        // 24 players and entry 0. The release can be read at once, because the test shares the
        // connection on which the window's level is open.
        EXPECT_EQ(rosa(beta).size(), 25);
        ui().queueAnswer(ui::Answer::Yes);
        clic(*w, "btnAnnulla");
        EXPECT_EQ(w->txtRetVal(), QStringLiteral("False"));
        EXPECT_TRUE(ui().texts().last().startsWith(QStringLiteral("Attenzione: vuoi davvero uscire")));
    }
    // Back to 25 players and entry 0: the release went with the window's level.
    EXPECT_EQ(rosa(beta).size(), 26);
    EXPECT_EQ(db().ProfonditaTransazioni(), profondita);
    {
        auto w = apri();
        w->cmbSq->setCurrentIndex(1);
        w->grdSq->setCurrentCell(0, frmCalciomercato::RNome);
        clic(*w, "btnSvinc");
        ui().queueAnswer(ui::Answer::Yes); // a roster short: go out all the same
        clic(*w, "btnOk");
        EXPECT_EQ(w->txtRetVal(), QStringLiteral("True"));
    }
    // Now the release stays, and the depth is again that of the beginning, so OK closed its level
    // as well.
    EXPECT_EQ(rosa(beta).size(), 25);
    EXPECT_EQ(db().ProfonditaTransazioni(), profondita);
}

// Uses a league of its own, since the fixture's season has teams. The fixture's database is not
// touched.
TEST_F(frmCalciomercatoTest, LegaSenzaSquadre)
{
    LeagueFactory vuota;
    TestLeague senza;
    senza.squadre.clear();
    LeagueDb &altra = vuota.openLeague(senza);
    SetParametroLega(altra, 10, true);
    vuota.opzioni.CMInLista = QStringLiteral("PDCA");
    SmartDialogs posti{vuota.folder.path(), [] { return QString(); }};
    // Built on the stack after the factory and the positions it refers to, so that it is destroyed
    // before them.
    frmCalciomercato w(altra, posti, vuota.opzioni, ServiziCalciomercato{});
    w.Avvia();
    w.show();
    EXPECT_TRUE(w.btnAddSquadra->isEnabled());
    // These controls act on a current team, and there is none. They must be off, while adding a
    // team stays possible.
    for (QWidget *spento : std::initializer_list<QWidget *>{w.btnAcq, w.btnSvinc, w.btnRimSquadra, w.btnAddBil,
                                                             w.chkCMTerminato, w.btnStampa, w.btnEsporta, w.btnInvia})
        EXPECT_FALSE(spento->isEnabled()) << spento->objectName().toStdString();
    clic(w, "btnOk");
    EXPECT_EQ(w.txtRetVal(), QStringLiteral("True"));
    // OK asks nothing: with no team there is no short roster to warn about.
    EXPECT_TRUE(vuota.ui.texts().isEmpty());
}

TEST_F(frmCalciomercatoTest, ModificaTesseratoDalPiu)
{
    // Three registrations of the team: an ordinary one, a loan and a youth contract of 2 years.
    const QList<RigaRosa> r = rosa(alfa);
    ASSERT_GE(r.size(), 4);
    cTesserato prestito, giovane;
    prestito.ID = r[2].ID;
    giovane.ID = r[3].ID;
    ASSERT_TRUE(LeggiTesserato(db(), prestito) && LeggiTesserato(db(), giovane));
    // One field holds the kind of contract and its length: a fixed value for a loan, and 100 plus
    // the years for a youth contract, so 102 is shown as "P2".
    prestito.AnnoDiContratto = kContrattoPrestito;
    giovane.AnnoDiContratto = 102;
    ASSERT_TRUE(AggiornaTesserato(db(), prestito) && AggiornaTesserato(db(), giovane));
    auto w = apri();
    // The button is looked up by registration ID at each use, because the grid may be filled
    // again, with other widgets, after a change.
    auto piu = [&w](qint32 idTesserato) {
        const int riga = rigaCon(w->grdSq, frmCalciomercato::RID, QString::number(idTesserato));
        EXPECT_GE(riga, 0);
        return qobject_cast<QPushButton *>(w->grdSq->cellWidget(riga, frmCalciomercato::RMd));
    };
    EXPECT_EQ(w->grdSq->item(rigaCon(w->grdSq, frmCalciomercato::RID, QString::number(giovane.ID)),
                             frmCalciomercato::RCon)->text(),
              QStringLiteral("P2"));

    // The cost up to the most the team may add: one more is refused and the dialog stays.
    const qint32 massimo = r[1].CostoAcq + w->lblUno->text().toInt();
    const qint32 totPrima = w->lblTot->text().toInt();
    // Captured by reference, which is allowed here because the handler runs during the click
    // below, while these variables are alive.
    quandoAppare<frmAcqGiocatore>([&](frmAcqGiocatore &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Modifica tesserato"));
        EXPECT_EQ(d.txtCosto->text(), QString::number(r[1].CostoAcq));
        EXPECT_EQ(d.lblMax->text(), QString::number(massimo));
        // One credit over the limit has to be refused with a message. The same dialog then accepts
        // the limit itself, which shows that the bound is included.
        d.txtCosto->setText(QString::number(massimo + 1));
        d.btnOk->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(ui().texts().last(), QStringLiteral("Questa squadra non può spendere più di %1 crediti.").arg(massimo));
        d.txtCosto->setText(QString::number(massimo));
        d.txtCont->setText(QStringLiteral("3"));
        conferma(d);
    });
    ASSERT_NE(piu(r[1].ID), nullptr);
    QTest::mouseClick(piu(r[1].ID), Qt::LeftButton);
    cTesserato t;
    t.ID = r[1].ID;
    ASSERT_TRUE(LeggiTesserato(db(), t));
    EXPECT_EQ(t.CostoAcq, massimo);
    EXPECT_EQ(t.AnnoDiContratto, 3);
    cEntryInBilancio voce;
    ASSERT_TRUE(GetMovimentoTesserato(db(), t.ID, voce));
    // The purchase's own movement is rewritten with the new price, as a negative amount.
    EXPECT_EQ(voce.Crediti, -massimo);
    // The total goes down by the increase alone: from 10 to 210 it loses 200, not 210.
    EXPECT_EQ(w->lblTot->text().toInt(), totPrima - (massimo - r[1].CostoAcq));

    // A loan keeps its kind and its role; the youth contract stays one.
    quandoAppare<frmAcqGiocatore>([](frmAcqGiocatore &d) {
        EXPECT_FALSE(d.chkInPrestito->isEnabled());
        EXPECT_FALSE(d.cmbRuolo->isEnabled());
        EXPECT_EQ(d.txtCont->text(), QStringLiteral("Pres"));
        d.txtCosto->setText(QStringLiteral("1"));
        conferma(d);
    });
    QTest::mouseClick(piu(prestito.ID), Qt::LeftButton);
    // Read again into the same record, so the values checked are those stored by the dialog and
    // not the ones the test wrote.
    ASSERT_TRUE(LeggiTesserato(db(), prestito));
    EXPECT_EQ(prestito.AnnoDiContratto, kContrattoPrestito);
    EXPECT_EQ(prestito.CostoAcq, 1);
    quandoAppare<frmAcqGiocatore>([](frmAcqGiocatore &d) {
        EXPECT_TRUE(d.chkInPrimavera->isChecked());
        EXPECT_EQ(d.txtCont->text(), QStringLiteral("2"));
        d.txtCont->setText(QStringLiteral("4"));
        conferma(d);
    });
    QTest::mouseClick(piu(giovane.ID), Qt::LeftButton);
    ASSERT_TRUE(LeggiTesserato(db(), giovane));
    // The dialog shows and takes plain years; 4 is stored as 100 + 4, so the contract is still a
    // youth one.
    EXPECT_EQ(giovane.AnnoDiContratto, 104);
}

TEST_F(frmCalciomercatoTest, OrdineECercaNellaLista)
{
    auto w = apri();
    EXPECT_EQ(w->lblOrd->text(), QStringLiteral("S-R-N-C-F"));
    // The name key moved to the top: the list runs by name.
    quandoAppare<frmRiordMenu>([](frmRiordMenu &d) {
        auto *grd = controllo<QTableWidget>(d, "grdOrd");
        auto *su = controllo<QPushButton>(d, "btnSu");
        EXPECT_EQ(grd->item(0, 0)->text(), QStringLiteral("Squadra"));
        // The first row cannot go any higher, so the button is off until another row is chosen.
        EXPECT_FALSE(su->isEnabled());
        grd->setCurrentCell(2, 0);
        EXPECT_EQ(grd->item(2, 0)->text(), QStringLiteral("Nome"));
        // The selection follows the key as it moves. Two clicks take S-R-N through S-N-R to N-S-R,
        // and the button is off again at the top.
        su->click();
        su->click();
        EXPECT_FALSE(su->isEnabled());
        clic(d, "btnOk");
    });
    clic(*w, "btnRiordina");
    EXPECT_EQ(w->lblOrd->text(), QStringLiteral("N-S-R-C-F"));
    ASSERT_GT(w->grdLst->rowCount(), 3);
    // Compares each row with the one before it. Equal names are allowed, and case does not count.
    for (int r = 1; r < w->grdLst->rowCount(); ++r)
        EXPECT_LE(w->grdLst->item(r - 1, frmCalciomercato::LNome)->text().compare(
                      w->grdLst->item(r, frmCalciomercato::LNome)->text(), Qt::CaseInsensitive),
                  0)
            << r;

    // Search: the first row holding the text, then on from it with Ctrl, then not found.
    const QString parte = QStringLiteral("A");
    // The expected row is found by the test itself, with the same rule of text held anywhere in
    // the name, whatever its case.
    int attesa = -1;
    for (int r = 0; r < w->grdLst->rowCount() && attesa < 0; ++r)
        if (w->grdLst->item(r, frmCalciomercato::LNome)->text().contains(parte, Qt::CaseInsensitive))
            attesa = r;
    quandoAppare<frmCerca>([&parte](frmCerca &d) {
        d.findChild<QLineEdit *>(QStringLiteral("txtNome"))->setText(parte);
        clic(d, "btnCerca");
    });
    clic(*w, "btnCercaA");
    EXPECT_EQ(w->grdLst->currentRow(), attesa);
    // With true the search goes on from the current row instead of the top, so it has to stop
    // further down.
    w->CercaGiocatore(true);
    EXPECT_GT(w->grdLst->currentRow(), attesa);
    EXPECT_TRUE(w->grdLst->item(w->grdLst->currentRow(), frmCalciomercato::LNome)->text().contains(parte, Qt::CaseInsensitive));
    quandoAppare<frmCerca>([](frmCerca &d) {
        d.findChild<QLineEdit *>(QStringLiteral("txtNome"))->setText(QStringLiteral("nessuno si chiama così"));
        clic(d, "btnCerca");
    });
    clic(*w, "btnCercaA");
    EXPECT_EQ(ui().texts().last(), QStringLiteral("Il giocatore indicato non è stato trovato."));
}

} // namespace

// A team short of goalkeepers only, and one short of forwards only, show "<P>" and "<A>" in
// the team bar on one line: the markers are text, and the lists above keep their room.
TEST_F(frmCalciomercatoTest, BarraMostraIRuoliMancantiComeTesto)
{
    stagione.f.opzioni.BarraRuoli = stagione.f.opzioni.BarraNGioc = true;
    // Marked as sold before the window opens, so that the bar finds alfa without anyone in role 1
    // and beta without anyone in role 4.
    db().EseguiSQL(QStringLiteral("UPDATE Tesserato SET Venduto=True WHERE Ruolo=1 AND IDSquadra=%1").arg(alfa), true);
    db().EseguiSQL(QStringLiteral("UPDATE Tesserato SET Venduto=True WHERE Ruolo=4 AND IDSquadra=%1").arg(beta), true);
    auto w = apri();
    QLabel *barra = w->pnlBarra;
    cFantasquadra a, b;
    a.ID = alfa;
    b.ID = beta;
    ASSERT_TRUE(LeggiFantasquadra(db(), a) && LeggiFantasquadra(db(), b));
    const QString testo = barra->text();
    // Alfa's marker is followed directly by the name of the next team, which ties "<P>" to alfa
    // and not to beta.
    EXPECT_TRUE(testo.contains(u" <P> - " + b.Nome.trimmed())) << qPrintable(testo);
    EXPECT_TRUE(testo.contains(QStringLiteral(" <A> - "))) << qPrintable(testo);
    // What a plain one-line label of the same font and frame asks for.
    QLabel riga(QStringLiteral("T:250 <>"));
    // Font and frame are copied, as both count in a label's height. If "<P>" were taken as markup
    // it would start a paragraph and the bar would ask for more than one line.
    riga.setFont(barra->font());
    riga.setFrameShape(barra->frameShape());
    EXPECT_EQ(barra->sizeHint().height(), riga.sizeHint().height());
}
