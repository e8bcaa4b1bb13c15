// The team window's frame, its roster and ledger tabs on the season, driven through their
// controls.
#include "common/gui/ImageCombo.h"
#include "db/archive/StatisticsTables.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/records/StatisticsRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Rosters.h"
#include "league/gui/frmEntryInBilancio.h"
#include "platform/dao/Dao.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/CelleLette.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/TestiDisegnati.h"
#include "tests/views/FinestraClassificaSupport.h"
#include "views/gui/CampoUndici.h"
#include "views/gui/SchedaStatisticheSquadra.h"
#include "views/gui/frmDatiSquadra.h"
#include "views/gui/frmSquadra.h"
#include "views/team/UndiciSquadra.h"
#include "views/topflop/OpzioniTop11.h"
#include "views/topflop/StatisticheTopFlop.h"
#include "views/topflop/UndiciTopFlop.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace qvr::test {

namespace {

// Records the player cards the window asks for instead of opening them. A request without an ID is
// stored as 0, so it still shows up when a test compares the list.
class ServiziSchede : public ServiziDiProva
{
public:
    VistaFinestra *ApriFinestraGiocatore(const std::optional<QString> &, std::optional<qint32> id,
                                         std::optional<qint32> numero) override
    {
        schede << id.value_or(0);
        // The team window must ask for a card by player ID and leave the number out.
        EXPECT_FALSE(numero.has_value());
        return nullptr;
    }
    QList<qint32> schede;
};

// Fixture for the team window on a full season. Tests open it with apri(), act on its controls and
// read the results from its grids, from the services' lists and from the scripted message boxes.
// The window is the last member, so it is destroyed before everything it refers to.
class FinestraSquadra : public ::testing::Test
{
protected:
    // posizioni takes its folder from stagione, so stagione has to stay declared before it.
    FinestraSquadra()
        : posizioni(stagione.f.cartellaDati.percorso(), [] { return QString(); })
    {
    }

    // `nuova` sends the start text that fills the combo and loads the first team; without it the
    // window waits like a restored one. `automatico` turns on loading at each choice in the combo.
    // A second call replaces the window, and references to the earlier one are then dangling.
    frmSquadra &apri(bool nuova = true, bool automatico = false)
    {
        AmbienteSquadra a{stagione.db(), stagione.f.competizioni, &posizioni};
        a.autoSempreAttivo = automatico;
        // The hook is looked up when the dialog is asked for, not when the window is built, so a
        // test can set or change nelDialogoDati after apri(). The team's ID is logged even with no
        // hook set.
        a.datiSquadra = [this](qint32 id, QWidget *) {
            dialoghiDati << id;
            if (nelDialogoDati)
                nelDialogoDati(id);
        };
        // Receives the entry dialog in place of showing it. With no hook set the dialog is left
        // untouched.
        a.mostraMovimento = [this](frmEntryInBilancio &d) {
            if (nelMovimento)
                nelMovimento(d);
        };
        finestra = std::make_unique<frmSquadra>(servizi, a);
        finestra->setTag(QStringLiteral("4"));
        finestra->show();
        if (nuova)
            finestra->txtStart()->setText(QStringLiteral("**** VAI ****"));
        return *finestra;
    }
    // Finds a control by its object name. The EXPECT names the missing control in the failure,
    // since an ASSERT cannot be used in a function that returns a value.
    template <typename W>
    W *c(const char *nome)
    {
        W *w = finestra->findChild<W *>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    // The database ID of the k-th team. nome(k) uses the same index, so the two can be compared
    // with the same combo row.
    qint32 squadra(int k) const { return stagione.squadre.squadre.at(k); }
    QString nome(int k) { return Season::lega().squadre.at(k); }
    // Makes the statistics look `giorni` days old. The info row is read, deleted and added again
    // with only its date changed: 7 gives the day a week ago at 00:01.
    void invecchiaStatistiche(int giorni)
    {
        cStatisticheTopFlopInfo i;
        ASSERT_TRUE(LeggiStatisticheTopFlopInfo(stagione.db(), i));
        // Deleted first, so that the row added below is the only one.
        stagione.db().archiveHandle().Execute(QStringLiteral("DELETE FROM StatisticheTopFlopInfo;"));
        i.Data = QDateTime(QDate::currentDate().addDays(-giorni), QTime(0, 1));
        ASSERT_TRUE(AggiungiStatisticheTopFlopInfo(stagione.db(), i));
    }

    Season stagione;
    SmartDialogs posizioni;
    ServiziSchede servizi;
    QList<qint32> dialoghiDati;
    std::function<void(qint32)> nelDialogoDati;
    std::function<void(frmEntryInBilancio &)> nelMovimento;
    std::unique_ptr<frmSquadra> finestra;
};

} // namespace

TEST_F(FinestraSquadra, NewWindowLoadsTheTeamItShowsAndAnotherWhenAsked)
{
    frmSquadra &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Squadra"));
    EXPECT_EQ(f.txtTipoFinestra()->text(), QStringLiteral("SQUADRA"));
    ASSERT_EQ(f.cmbI->count(), Season::kSquadre);
    EXPECT_EQ(f.cmbI->currentIndex(), 0);
    EXPECT_EQ(f.cmbI->testo(0), nome(0));
    // The key is "L" followed by the team's ID, so ID 12 gives "L12". The same key finds the
    // team's picture.
    EXPECT_EQ(f.cmbI->chiave(0), QStringLiteral("L") + QString::number(squadra(0)));
    EXPECT_EQ(f.cmbI->immagine(0), f.cmbI->chiave(0));
    EXPECT_FALSE(f.immagineSquadra(f.cmbI->chiave(0)).isNull());
    EXPECT_FALSE(f.immagineSquadra(QStringLiteral("port")).isNull());
    EXPECT_TRUE(f.btnPassa->isEnabled());
    // "A&uto" off: the team the combo shows is loaded all the same.
    EXPECT_FALSE(f.chkAutoPassa->isChecked());
    EXPECT_EQ(f.IDSquadraCorrente(), squadra(0));
    EXPECT_EQ(f.txtNome->text(), nome(0));
    EXPECT_EQ(f.grdSq->grid().MaxRows(), SeasonTeams::kGiocatoriPerRosa);
    EXPECT_TRUE(f.btnDati->isEnabled());
    // Choosing another team changes nothing until "&Carica".
    f.cmbI->setCurrentIndex(2);
    EXPECT_EQ(f.IDSquadraCorrente(), squadra(0));
    EXPECT_EQ(f.txtNome->text(), nome(0));

    QTest::mouseClick(f.btnPassa, Qt::LeftButton);
    EXPECT_EQ(f.IDSquadraCorrente(), squadra(2));
    // A second load has just run, yet the list holds a single run of steps: it starts afresh with
    // each load.
    EXPECT_EQ(f.passiAvanzamento(), (QList<int>{10, 20, 30, 40, 50, 80, 90, 100}));
    // The progress bar and the logo take turns: after a load the bar is hidden and the logo is
    // back.
    EXPECT_TRUE(c<QProgressBar>("prcLoad")->isHidden());
    EXPECT_FALSE(c<QLabel>("picLogo")->isHidden());
    EXPECT_EQ(f.txtNome->text(), nome(2));
    EXPECT_TRUE(f.txtNome->isReadOnly());
    EXPECT_EQ(f.grdSq->grid().MaxRows(), SeasonTeams::kGiocatoriPerRosa);
    EXPECT_TRUE(f.btnDati->isEnabled());
    EXPECT_TRUE(f.btnAddBil->isEnabled());
    // Its matches, element 0 empty.
    ASSERT_GT(f.IncontriSquadra().size(), 1);
    EXPECT_EQ(f.IncontriSquadra().first().ID, 0);
    // The list of IDs has no empty first element, so it is one shorter: 11 matches with the empty
    // one give 10 IDs.
    EXPECT_EQ(f.IDIncontriSquadra().size(), f.IncontriSquadra().size() - 1);
    // The kit: the shirt, the shorts and the socks are drawn.
    for (QLabel *pezzo : {f.picMaglietta, f.picPantaloncini, f.picCalzettoni})
        EXPECT_FALSE(pezzo->pixmap().isNull()) << pezzo->objectName().toStdString();
}

TEST_F(FinestraSquadra, AutoLoadsTheFirstTeamAndEveryChoice)
{
    frmSquadra &f = apri(true, true);
    EXPECT_TRUE(f.chkAutoPassa->isChecked());
    EXPECT_EQ(f.IDSquadraCorrente(), squadra(0));
    // With automatic loading on, changing the index loads the team without the button.
    f.cmbI->setCurrentIndex(5);
    EXPECT_EQ(f.IDSquadraCorrente(), squadra(5));
    EXPECT_EQ(f.txtNome->text(), nome(5));

    // A refresh of every view reloads the team chosen; locked, it waits.
    cFantasquadra s;
    s.ID = squadra(5);
    ASSERT_TRUE(LeggiFantasquadra(stagione.db(), s));
    // Stored with blanks around it; the field shows it trimmed.
    s.Presidente = QStringLiteral("  Nereo  ");
    ASSERT_TRUE(AggiornaFantasquadra(stagione.db(), s));
    // While locked, neither the refresh nor the new choice may load anything: the loaded team
    // stays 5 and the president's new name does not appear.
    f.chkLockEvents()->setChecked(true);
    f.txtReStart()->setText(QStringLiteral("0.25"));
    f.cmbI->setCurrentIndex(6);
    EXPECT_EQ(f.IDSquadraCorrente(), squadra(5));
    EXPECT_NE(f.txtPresidente->text(), QStringLiteral("Nereo"));
    f.chkLockEvents()->setChecked(false);
    // Unlocking announces the window's entry again.
    EXPECT_EQ(servizi.voci.value(servizi.voci.size() - 1), QStringLiteral("Squadra"));
    f.cmbI->setCurrentIndex(5);
    // A different text from the 0.25 above, because QLineEdit signals a change only when its text
    // really differs.
    f.txtReStart()->setText(QStringLiteral("0.5"));
    EXPECT_EQ(f.txtPresidente->text(), QStringLiteral("Nereo"));
}

TEST_F(FinestraSquadra, StatisticsTabFollowsTheLoadedTeam)
{
    frmSquadra &f = apri(true, true);
    f.cmbI->setCurrentIndex(4);
    SchedaStatisticheSquadra *s = f.schedaStatistiche();
    // As many entries as there are teams: "Tutte" is added and the loaded team is left out, so
    // with 8 teams it is 1 + 7.
    ASSERT_EQ(s->cmbI2->count(), Season::kSquadre);
    EXPECT_EQ(s->cmbI2->testo(0), QStringLiteral("Tutte"));
    // "Tutte" carries the ID 0 in its key, which belongs to no team.
    EXPECT_EQ(s->cmbI2->chiave(0), QStringLiteral("L0"));
    // Starts at 1 to skip "Tutte"; the loaded team must not be offered for comparison with itself.
    for (int i = 1; i < s->cmbI2->count(); ++i)
        EXPECT_NE(s->cmbI2->chiave(i), f.cmbI->chiave(4)) << i;
    EXPECT_TRUE(s->btnAddSq->isEnabled());
    // One column per team, with the name in the header row 0. After a load only the loaded team is
    // there.
    EXPECT_EQ(s->grdStats->grid().MaxCols(), 1);
    EXPECT_EQ(s->grdStats->grid().GetText(1, 0), nome(4));
    // "Tutte" moves the window's bar and gives the side bar back.
    QTest::mouseClick(s->btnAddSq, Qt::LeftButton);
    // The loaded team's column plus one for each of the others.
    EXPECT_EQ(s->grdStats->grid().MaxCols(), Season::kSquadre);
    EXPECT_TRUE(c<QProgressBar>("prcLoad")->isHidden());
    EXPECT_FALSE(c<QLabel>("picLogo")->isHidden());
}

// The line-up tab: loaded at each load and reload, its pitch on its own tab only, a
// double-click opening the card through the window.
TEST_F(FinestraSquadra, FormationTabFollowsTheLoadedTeam)
{
    frmSquadra &f = apri(true, true);
    f.cmbI->setCurrentIndex(2);
    auto *titolari = c<grid::GridView>("grdTit");
    // The expected eleven is computed from the same data with default options, so the test depends
    // on no fixed player ID.
    const UndiciTopFlop migliore = CalcolaUndiciMigliore(stagione.db(), squadra(2), OpzioniTop11{});
    ASSERT_EQ(titolari->grid().MaxRows(), 11);
    // Column 6 holds the player's ID, which is what a double-click on the row passes on.
    EXPECT_EQ(titolari->grid().GetText(6, 1).toInt(), migliore.giocatori[1][1].ID);
    // The line-up is loaded within the usual steps and adds none of its own to the bar.
    EXPECT_EQ(f.passiAvanzamento(), (QList<int>{10, 20, 30, 40, 50, 80, 90, 100}));
    auto *campo = c<CampoUndici>("picForm");
    f.SSActiveTabs1->setCurrentIndex(1);
    EXPECT_TRUE(campo->isVisible());
    f.SSActiveTabs1->setCurrentIndex(2);
    EXPECT_TRUE(campo->isHidden());
    f.SSActiveTabs1->setCurrentIndex(1);
    EXPECT_TRUE(campo->isVisible());
    emit titolari->DblClick(2, 1);
    EXPECT_EQ(servizi.schede, QList<qint32>{migliore.giocatori[1][1].ID});

    // "Tipica" stays chosen through a reload after a restore.
    c<QRadioButton>("optFrmTipica")->setChecked(true);
    // Automatic loading already loads team 3 here; the ReloadDati() that follows repeats it the
    // way a restore does, and the option must survive both.
    f.cmbI->setCurrentIndex(3);
    f.ReloadDati();
    const UndiciTopFlop tipica = CalcolaUndiciTipico(stagione.db(), squadra(3), f.IDIncontriSquadra(), {1, 4, 4, 4});
    // Grid rows count from 1 and the computed rows from 0, so row 1 is compared with element 0.
    for (int riga = 1; riga <= 11; ++riga)
        EXPECT_EQ(titolari->grid().GetText(6, riga), QString::number(RigheUndici(tipica, 0)[riga - 1].id)) << riga;
    EXPECT_TRUE(c<QProgressBar>("prcLoad")->isHidden());
}

TEST_F(FinestraSquadra, RestoredWindowGetsItsPicturesAndReloadsItsTeam)
{
    // Automatic loading is on, so only the lock keeps the combo changes below from loading a team.
    frmSquadra &f = apri(false, true);
    f.chkLockEvents()->setChecked(true);
    f.txtLoadMagliette()->setText(QStringLiteral("0.7"));
    // The pictures only: the list is the saved state's.
    EXPECT_EQ(f.cmbI->count(), 0);
    EXPECT_FALSE(f.immagineSquadra(QStringLiteral("L") + QString::number(squadra(3))).isNull());
    // The start text has no effect while the window is locked, otherwise it would fill the list
    // that the saved state is about to bring back.
    f.txtStart()->setText(QStringLiteral("**** VAI ****"));
    EXPECT_EQ(f.cmbI->count(), 0);
    // What the window manager restores, then its reload.
    f.cmbI->aggiungiVoce(nome(3), QStringLiteral("L") + QString::number(squadra(3)),
                         QStringLiteral("L") + QString::number(squadra(3)));
    f.cmbI->setCurrentIndex(0);
    // Choosing the entry loaded nothing because of the lock.
    EXPECT_EQ(f.IDSquadraCorrente(), 0);
    // An explicit reload works in spite of the lock and takes the team from the combo's current
    // key.
    f.ReloadDati();
    EXPECT_EQ(f.IDSquadraCorrente(), squadra(3));
    EXPECT_EQ(f.txtNome->text(), nome(3));
    EXPECT_GT(f.IncontriSquadra().size(), 1);
    f.chkLockEvents()->setChecked(false);
    // The whole list is compared, so this also shows that nothing was announced before the
    // unlocking.
    EXPECT_EQ(servizi.voci, QStringList{QStringLiteral("Squadra")});
}

TEST_F(FinestraSquadra, ALeagueWithoutTeamsLoadsNothing)
{
    // Emptied before the window opens, so its very first fill already finds no team.
    stagione.db().leagueHandle().Execute(QStringLiteral("DELETE FROM Fantasquadra;"));
    frmSquadra &f = apri(true, true);
    EXPECT_EQ(f.cmbI->count(), 0);
    EXPECT_FALSE(f.btnPassa->isEnabled());
    // Both ways to refresh must stop early with an empty combo: no ID, no step of the bar, no
    // message box.
    f.txtReStart()->setText(QStringLiteral("0.1"));
    f.AggiornaDati();
    EXPECT_EQ(f.IDSquadraCorrente(), 0);
    EXPECT_TRUE(f.passiAvanzamento().isEmpty());
    EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());
}

TEST_F(FinestraSquadra, RosterGridsShowRolesContractsAndTheEconomyStyle)
{
    // One player of team 1 released, one on the injured list.
    QList<RigaRosa> rosa;
    // Players start at element 1 of the list, which is why elements 1 to 3 are used and the size
    // has to be above 3.
    CaricaRosa(stagione.db(), squadra(1), rosa);
    ASSERT_GT(rosa.size(), 3);
    dao::Database &lega = stagione.db().leagueHandle();
    // The changes go to the contract record, so they use ID. The card of the player is opened by
    // IDGiocatore, a different number.
    lega.Execute(QStringLiteral("UPDATE Tesserato SET Venduto=True, CostoCess=7 WHERE ID=%1;").arg(rosa[1].ID));
    lega.Execute(QStringLiteral("UPDATE Tesserato SET InizioInfortunio=5 WHERE ID=%1;").arg(rosa[2].ID));
    lega.Execute(QStringLiteral("UPDATE Tesserato SET AnnoDiContratto=103 WHERE ID=%1;").arg(rosa[3].ID));

    frmSquadra &f = apri();
    f.cmbI->setCurrentIndex(1);
    QTest::mouseClick(f.btnPassa, Qt::LeftButton);
    const grid::Grid &sq = f.grdSq->grid();
    const grid::Grid &ced = f.grdCed->grid();
    const grid::Grid &inf = f.grdInf->grid();
    // The released and the injured player each leave the main grid for their own. With elements 1
    // and 2 gone, rosa[3] is the first row left, and the checks on row 1 below are about him.
    EXPECT_EQ(sq.MaxRows(), SeasonTeams::kGiocatoriPerRosa - 2);
    ASSERT_EQ(ced.MaxRows(), 1);
    ASSERT_EQ(inf.MaxRows(), 1);
    EXPECT_EQ(ced.GetText(2, 1), rosa[1].NomeGiocatore);
    // Column 6 is hidden in this style, as checked below, but its cell is filled all the same.
    EXPECT_EQ(ced.GetText(6, 1), QStringLiteral("7"));
    EXPECT_EQ(inf.GetText(6, 1), QStringLiteral("5"));
    // The contract year stored as 103 is shown as "3P".
    EXPECT_EQ(sq.GetText(4, 1), QStringLiteral("3P"));
    // The row header shows the role, and the rows run from "P" at the top to "A" at the bottom.
    EXPECT_EQ(sq.GetText(0, 1), QStringLiteral("P"));
    EXPECT_EQ(sq.GetText(0, sq.MaxRows()), QStringLiteral("A"));
    EXPECT_EQ(sq.cell(2, 1).fmt().fore, grid::rgb(128, 128, 0));
    // The hidden column 10 keeps the ID of the contract record, not that of the player.
    EXPECT_EQ(sq.GetText(10, 1), QString::number(rosa[3].ID));
    // The headers, and the columns the season's style (not the newspaper's) hides.
    QStringList intestazioni;
    for (int c = 1; c <= 7; ++c)
        intestazioni << ced.GetText(c, 0);
    EXPECT_EQ(intestazioni, (QStringList{"Cod", "Nome", "Squadra", "Con", "$Acq", "$Ces", "$Att"}));
    // Lists the hidden columns among the first ten, so a failure prints the whole set and not one
    // column at a time.
    const auto nascoste = [](const grid::Grid &g) {
        QList<int> n;
        for (int c = 1; c <= 10; ++c)
            if (g.isColHidden(c))
                n << c;
        return n;
    };
    EXPECT_EQ(nascoste(sq), (QList<int>{1, 6, 7, 8, 9, 10}));
    EXPECT_EQ(nascoste(ced), (QList<int>{1, 6, 7, 8, 9, 10}));
    // The injured grid differs from the other two in one point: its column 6, where the 5 set
    // above appears, stays visible.
    EXPECT_EQ(nascoste(inf), (QList<int>{1, 7, 8, 9, 10}));

    // A double-click on a player row opens his card; on the header nothing.
    emit f.grdSq->DblClick(3, 1);
    emit f.grdInf->DblClick(2, 1);
    emit f.grdCed->DblClick(2, 0);
    EXPECT_EQ(servizi.schede, (QList<qint32>{rosa[3].IDGiocatore, rosa[2].IDGiocatore}));
}

TEST_F(FinestraSquadra, NewspaperStyleHidesTheContractColumnOnly)
{
    // Set before apri(), so the window finds the style already in the league when it lays out its
    // grids.
    stagione.db().leagueHandle().Execute(QStringLiteral("UPDATE Lega SET GestioneEconomicaStileGazzetta=True;"));
    frmSquadra &f = apri();
    for (grid::GridView *g : {f.grdSq, f.grdCed, f.grdInf}) {
        EXPECT_TRUE(g->grid().isColHidden(4)) << g->objectName().toStdString();
        EXPECT_FALSE(g->grid().isColHidden(1)) << g->objectName().toStdString();
    }
    // The three grids differ in columns 6 and 7: the roster hides 7 and shows 6, while the
    // released players' grid shows 7.
    EXPECT_TRUE(f.grdSq->grid().isColHidden(7));
    EXPECT_FALSE(f.grdSq->grid().isColHidden(6));
    EXPECT_FALSE(f.grdCed->grid().isColHidden(7));
}

TEST_F(FinestraSquadra, LedgerTotalsAndItsEntryDialog)
{
    frmSquadra &f = apri(true, true);
    const grid::Grid &g = f.grdBil->grid();
    const int n = SeasonTeams::kGiocatoriPerRosa;
    // One row for each player bought, then the two total rows.
    ASSERT_EQ(g.MaxRows(), n + 2);
    EXPECT_EQ(g.GetText(1, n + 1), QStringLiteral("Totale Uscite"));
    EXPECT_EQ(g.GetText(1, n + 2), QStringLiteral("Totale Entrate"));
    // Expenses are in column 3 and income in column 2. The expected total is added up from the
    // rows themselves.
    qint64 uscite = 0;
    for (int r = 1; r <= n; ++r)
        uscite += g.GetText(3, r).toLongLong();
    // An empty total cell becomes -1, which matches neither a sum of expenses nor the 0 of the
    // income.
    EXPECT_EQ(g.GetNumber(3, n + 1).value_or(-1), double(uscite));
    EXPECT_EQ(g.GetNumber(2, n + 2).value_or(-1), 0.0);
    // What is left of 250 credits: expenses of 200 would leave 50.
    EXPECT_EQ(f.lblResidui->text(), QString::number(250 - uscite));
    // Column 4 has a button on the entry rows and none on the totals.
    EXPECT_EQ(g.cell(4, 1).fmt().type, grid::CellType::Button);
    EXPECT_NE(g.cell(4, n + 1).fmt().type, grid::CellType::Button);

    // A description longer than its field is refused by name, the dialog kept open, nothing
    // stored; shortened, it goes in.
    nelMovimento = [&](frmEntryInBilancio &d) {
        d.txtDesc->setPlainText(QString(300, u'x'));
        d.txtCred->setText(QStringLiteral("5"));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        // A QDialog's result is Rejected until it is accepted, so this shows that OK did not go
        // through.
        EXPECT_EQ(d.result(), int(QDialog::Rejected));
        EXPECT_EQ(stagione.f.ui.texts(),
                  QStringList{QStringLiteral("Il campo Descrizione può contenere al massimo 255 caratteri (ogni a capo "
                                             "ne occupa 12): la descrizione scritta ne occupa 300. Accorciala e premi "
                                             "di nuovo OK.")});
        // Cancelling ends the dialog, and the row count checked after the click shows that nothing
        // was stored.
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    };
    // Empties the record of boxes, so that the refusal is the only text in the comparison above.
    stagione.f.ui.clear();
    QTest::mouseClick(f.btnAddBil, Qt::LeftButton);
    EXPECT_EQ(g.MaxRows(), n + 2);

    // A new entry of +30 is the last entry row; its dialog knows the team.
    nelMovimento = [](frmEntryInBilancio &d) {
        // A new entry has nothing to delete yet.
        EXPECT_FALSE(d.btnElimina->isEnabled());
        d.txtDesc->setPlainText(QStringLiteral("Premio"));
        d.txtCred->setText(QStringLiteral("30"));
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
    };
    QTest::mouseClick(f.btnAddBil, Qt::LeftButton);
    // The entry goes in above the totals: it takes row n + 1 and they move to n + 2 and n + 3.
    ASSERT_EQ(g.MaxRows(), n + 3);
    EXPECT_EQ(g.GetText(1, n + 1), QStringLiteral("Premio"));
    EXPECT_EQ(g.GetText(2, n + 1), QStringLiteral("30"));
    // A positive amount goes to the income column and leaves the expense column empty.
    EXPECT_TRUE(g.GetText(3, n + 1).isEmpty());
    // The hidden detail in column 7 is the matchday: a new entry gets the number of matchdays
    // played so far.
    EXPECT_EQ(g.GetText(7, n + 1), QString::number(stagione.archivio.giornateGiocate));
    // With expenses of 200 the credits left go from 50 to 80.
    EXPECT_EQ(f.lblResidui->text(), QString::number(250 - uscite + 30));

    // "+" on that row opens it; deleting it leaves the grid as before, scrolled where it was.
    f.grdBil->grid().setTopRow(5);
    nelMovimento = [&](frmEntryInBilancio &d) {
        EXPECT_EQ(d.txtDesc->toPlainText(), QStringLiteral("Premio"));
        // The answer has to be queued before the click, because the question is asked while the
        // click is being handled.
        stagione.f.ui.queueAnswer(ui::Answer::Yes);
        QTest::mouseClick(d.btnElimina, Qt::LeftButton);
    };
    emit f.grdBil->ButtonClicked(4, n + 1);
    EXPECT_EQ(g.MaxRows(), n + 2);
    // The grid is filled again after the deletion, which must not send the view back to the top.
    EXPECT_EQ(g.TopRow(), 5);
    // The total rows open nothing.
    nelMovimento = [](frmEntryInBilancio &) { ADD_FAILURE() << "a total row opened the dialog"; };
    // The same cell as before, but with the entry gone row n + 1 is the expenses total again.
    emit f.grdBil->ButtonClicked(4, n + 1);
    EXPECT_FALSE(stagione.f.ui.busy());
}

TEST_F(FinestraSquadra, DataDialogRefreshesTheDataAndTheLedger)
{
    frmSquadra &f = apri(true, true);
    // Plays the data dialog: it changes the stored team and returns, and the window has to read
    // the record again. The blank at the end of the name tells the trimmed field from the combo,
    // which keeps the text as stored.
    nelDialogoDati = [this](qint32 id) {
        cFantasquadra s;
        s.ID = id;
        ASSERT_TRUE(LeggiFantasquadra(stagione.db(), s));
        s.Nome = QStringLiteral("Nuovi Corsari ");
        s.CreditiBonus = 10;
        ASSERT_TRUE(AggiornaFantasquadra(stagione.db(), s));
    };
    // Read before the click, since the check at the end is on the difference: 10 more bonus
    // credits mean 10 more credits left.
    const qint64 prima = f.lblResidui->text().toLongLong();
    QTest::mouseClick(f.btnDati, Qt::LeftButton);
    EXPECT_EQ(dialoghiDati, QList<qint32>{squadra(0)});
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("Nuovi Corsari"));
    // The entry takes the name as stored, at once, and the side bar names the team so too.
    EXPECT_EQ(f.cmbI->itemText(0), QStringLiteral("Nuovi Corsari "));
    ASSERT_TRUE(f.statoBarra().has_value());
    EXPECT_EQ(f.statoBarra()->didascalia.toStdString(), f.cmbI->testo(0).toStdString());
    EXPECT_EQ(f.lblResidui->text().toLongLong(), prima + 10);
    EXPECT_FALSE(stagione.f.ui.busy());
}

// Each opening of the window copies the owners' names for the statistics: a team's name longer
// than 60 characters, typed in the data dialog or stored before, is copied whole, with no box.
class NomeLungo : public FinestraSquadra
{
protected:
    // The name must not contain ", ", which separates the owners in the text split below.
    const QString lungo = QStringLiteral("Associazione Sportiva Dilettantistica Amici del Pallone Ovale X");

    // Opens the window twice, because each opening copies the names again and the second one finds
    // the long name already copied. It expects team 0 to carry the long name when it is called.
    void expectOpensWithNoBoxTwice()
    {
        // Guards the test data: a name cut to 60 characters or fewer would make the test pass
        // without testing anything.
        ASSERT_EQ(lungo.size(), 63);
        for (int apertura = 1; apertura <= 2; ++apertura) {
            SCOPED_TRACE(apertura);
            // Cleared before each opening, so a box counted below belongs to this one.
            stagione.f.ui.clear();
            frmSquadra &f = apri(true, true);
            EXPECT_TRUE(stagione.f.ui.boxes().isEmpty()) << stagione.f.ui.texts().join(u'\n').toStdString();
            EXPECT_EQ(f.txtNome->text(), lungo);
            EXPECT_EQ(f.cmbI->testo(0), lungo);
        }
        // The owners of one of its players, as the Top & Flop shows them, name it whole.
        QList<RigaRosa> rosa;
        CaricaRosa(stagione.db(), squadra(0), rosa);
        // The first player is element 1 of the list, so at least two elements are needed.
        ASSERT_GT(rosa.size(), 1);
        cStatisticheTopFlop giocatore;
        giocatore.ID = rosa[1].IDGiocatore;
        ASSERT_TRUE(LeggiStatisticheTopFlop(stagione.db(), giocatore));
        // Split into single owners and compared whole: a name cut short would not be found in the
        // list.
        EXPECT_TRUE(TestoFantasquadre(giocatore.Fantasquadre).split(QStringLiteral(", ")).contains(lungo))
            << giocatore.Fantasquadre.toStdString();
    }
};

TEST_F(NomeLungo, TypedInTheDataDialog)
{
    // Opens the real data dialog from within the window's click. The inner function receives that
    // dialog, types the name and confirms it.
    nelDialogoDati = [&](qint32 id) {
        const AmbienteDatiSquadra dati{stagione.db(), posizioni, QString(), [&](QDialog &d) {
                                           auto *nome = d.findChild<QLineEdit *>(QStringLiteral("txtNome"));
                                           ASSERT_NE(nome, nullptr);
                                           // Selects the old name so that typing replaces it.
                                           nome->selectAll();
                                           QTest::keyClicks(nome, lungo);
                                           QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")),
                                                             Qt::LeftButton);
                                       }};
        ApriDatiSquadra(dati, id);
    };
    // The click returns when the dialog has closed and the name is stored; only then are the two
    // openings checked.
    QTest::mouseClick(apri(true, true).btnDati, Qt::LeftButton);
    expectOpensWithNoBoxTwice();
}

// Written by another tool into a league whose archive an earlier version made, then opened.
TEST_F(NomeLungo, StoredBeforeInAnArchiveOfAnEarlierVersion)
{
    LeagueDb &db = stagione.db();
    // The league is closed first, because its files are about to be opened and changed directly.
    db.ChiudiLegaCorrente();
    {
        // The inner block makes both files close before the league is opened again below.
        FileForEdits archivio(stagione.f.dataFile(Season::lega().fileArchivio()));
        // Gives the field room for 60 characters, three fewer than the name that the opening will
        // have to copy into it.
        archivio.db.TableDefs()[QStringLiteral("StatisticheTesserato")]
            .Fields()[QStringLiteral("Fantasquadra")]
            .SetSize(60);
        FileForEdits lega(stagione.f.dataFile(Season::lega().fileLega()));
        // Parameters carry the name and the ID, so the name needs no quoting inside the SQL text.
        dao::QueryDef rinomina = lega.db.CreateQueryDef(
            {}, QStringLiteral(
                    "PARAMETERS [pNome] Text, [pID] Long; UPDATE Fantasquadra SET Nome=[pNome] WHERE ID=[pID];"));
        rinomina.SetParameter(QStringLiteral("pNome"), lungo);
        rinomina.SetParameter(QStringLiteral("pID"), int(squadra(0)));
        rinomina.Execute();
        rinomina.Close();
    }
    // The opening itself has to cope with the narrow field, so its success is required before any
    // window is tried.
    ASSERT_TRUE(ApriLegaPerIndice(db, Season::indiceNellElenco(db)));
    expectOpensWithNoBoxTwice();
}

// A team of 63 characters whose owner has 61: at the window's first size and at its smallest,
// the team combo and the statistics' heading read the name whole or as its
// beginning ending in "…" with the whole name as tip, and the fields "Nome" and "Allenatore"
// show the start of their texts.
TEST_F(FinestraSquadra, ALongTeamAndOwnerReadWholeShortenedWithTheirTipOrFromTheirStart)
{
    const QString lungo = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");
    const QString presidente = QStringLiteral("Gianfilippo Maria Bartolomeo Degli Esposti di Valdarno Sopra");
    // Renamed before the window opens, so the first load already shows the long texts.
    stagione.rinominaSquadra(0, lungo, presidente);
    frmSquadra &f = apri(true, true);
    // The checks below measure what is drawn, which needs a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_EQ(f.cmbI->currentIndex(), 0);
    ASSERT_EQ(f.txtNome->text(), lungo);
    SchedaStatisticheSquadra *statistiche = f.schedaStatistiche();
    grid::GridView *griglia = statistiche->grdStats;
    for (const char *misura : {"first size", "smallest"}) {
        SCOPED_TRACE(misura);
        // Compared as a std::string, since == on the plain pointers would compare addresses.
        // Asking for 1 by 1 leaves the window at its minimum size.
        if (std::string(misura) == "smallest")
            f.resize(1, 1);
        // The first pass ends on the statistics tab, so the second has to come back to this one.
        f.SSActiveTabs1->setCurrentIndex(0);
        // Lets the layout and the painting settle at the new size before anything is measured.
        QApplication::processEvents();
        // These helpers return an empty text when the name can be read, and otherwise a
        // description that goes into the failure message.
        const QString combo = NonLettoIntero(f.cmbI, lungo);
        EXPECT_TRUE(combo.isEmpty()) << qPrintable(combo);
        for (const auto &[campo, testo] : {std::pair{f.txtNome, lungo}, std::pair{f.txtPresidente, presidente}}) {
            const QString letto = NonLettoDalPrincipio(campo, testo);
            EXPECT_TRUE(letto.isEmpty()) << qPrintable(letto);
        }

        f.SSActiveTabs1->setCurrentWidget(statistiche);
        QApplication::processEvents();
        // The cell must hold the whole name; only its drawing may be shortened.
        ASSERT_EQ(griglia->grid().GetText(1, 0), lungo);
        // The headings are included because the team's name is in the header row.
        const QStringList nonLetti = TestiNonLetti(griglia, Accorciati::AncheIntestazioni);
        EXPECT_TRUE(nonLetti.isEmpty()) << qPrintable(nonLetti.join(u'\n'));
    }
}

TEST_F(FinestraSquadra, StaleStatisticsAskAtSevenDaysNotSix)
{
    frmSquadra &f = apri(true, true);
    const QString domanda = DomandaStatisticheVecchie(7);
    // One day below the limit: the load must run without asking.
    invecchiaStatistiche(6);
    stagione.f.ui.clear();
    QTest::mouseClick(f.btnPassa, Qt::LeftButton);
    EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());

    invecchiaStatistiche(7);
    // Queued before the click, because the question comes up during the load.
    stagione.f.ui.queueAnswer(ui::Answer::No);
    QTest::mouseClick(f.btnPassa, Qt::LeftButton);
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{domanda});
    // Answering No skips only the regeneration; the load still goes through its eight steps.
    EXPECT_EQ(f.passiAvanzamento().size(), 8);
    // Alone, a regeneration hides the bar again; during a load it left it showing.
    stagione.f.ui.clear();
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    // Called outside a load, where no later step would hide the bar.
    EXPECT_TRUE(f.VerificaStatistiche());
    EXPECT_TRUE(c<QProgressBar>("prcLoad")->isHidden());
    cStatisticheTopFlopInfo i;
    LeggiStatisticheTopFlopInfo(stagione.db(), i);
    // The regeneration stamps the statistics with today's date, in place of the one set seven days
    // back.
    EXPECT_EQ(i.Data.date(), QDate::currentDate());
}

TEST_F(FinestraSquadra, TabsSizeAndThePlayerCardContract)
{
    frmSquadra &f = apri(true, true);
    QStringList schede;
    for (int i = 0; i < f.SSActiveTabs1->count(); ++i)
        schede << f.SSActiveTabs1->tabText(i);
    EXPECT_EQ(schede, (QStringList{"&Squadra", "&Formazione", "&Statistiche"}));
    schede.clear();
    for (int i = 0; i < f.sstb2->count(); ++i)
        schede << f.sstb2->tabText(i);
    EXPECT_EQ(schede, (QStringList{"&Dati", "&Rosa", "&Altri", "&Movimenti", "&Immagini"}));
    // Smaller than the window allows, so the size must stop at the minimum: at least 498 by 406,
    // from the whole-number divisions below.
    f.resize(200, 150);
    EXPECT_GE(f.width(), 7476 / 15);
    EXPECT_GE(f.height(), 6096 / 15);

    // The eleven's grids open a card for a real player ID only.
    const struct
    {
        const char *testo;
        std::optional<qint32> id;
    } casi[] = {{"", std::nullopt}, {"x", std::nullopt}, {"0", std::nullopt}, {"-1", std::nullopt},
                {" 17 ", 17}};
    for (const auto &caso : casi)
        EXPECT_EQ(GiocatoreDellaCella(QString::fromLatin1(caso.testo)), caso.id) << caso.testo;
    // The window filters the IDs too: -1 and 0 ask for no card, so 42 is the only one recorded.
    f.apriGiocatore(-1);
    f.apriGiocatore(0);
    f.apriGiocatore(42);
    EXPECT_EQ(servizi.schede, QList<qint32>{42});
    EXPECT_FALSE(stagione.f.ui.busy());
}

} // namespace qvr::test
