// The team import on the season: the other roster sorted by name into found and not found,
// the texts the dialog shows, contracts one year longer or shorter, the roster-size warning,
// the writing of the chosen players; and the window's import from another league file, which
// leaves the team as it was when its dialog is cancelled.
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Ledger.h"
#include "db/teams/Rosters.h"
#include "league/MarketImport.h"
#include "league/gui/frmCalciomercato.h"
#include "league/gui/frmImpRosa.h"
#include "common/WindowPlacement.h"
#include "common/gui/frmSelezione.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/league/ModalHelpers.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// Works on a full season, whose player archive supplies real names to match and whose first team
// receives the imports.
class MarketImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ListaGiocatoriRuoli(db(), archivio);
        alfa = stagione.squadre.squadre[0];
        // Drops whatever the scripted interface recorded while the season was being built, so a
        // test starts with no earlier messages.
        stagione.f.ui.clear();
    }
    LeagueDb &db() { return stagione.db(); }
    // Fills only the name, the contract and the cost. There is no player number, so the import has
    // nothing but the name to find the player by.
    static RigaRosa riga(const QString &nome, qint16 contratto, qint32 costo)
    {
        RigaRosa r;
        r.NomeGiocatore = nome;
        r.AnnoDiContratto = contratto;
        r.CostoAcq = costo;
        return r;
    }
    // Declared first, so it is built before the other members and destroyed after them.
    Season stagione;
    QList<GiocatoreRuolo> archivio;
    qint32 alfa = 0;
};

TEST_F(MarketImport, LaRosaSmistataPerNome)
{
    const GiocatoreRuolo &a = archivio[1], &b = archivio[40];
    // Element 0 of a roster list is an empty placeholder and must be skipped. Of the five real
    // rows, two are found, the loan and the substitute end up in neither list although their names
    // exist, and the last is not found. The lower-case name with spaces around it shows that case
    // and outer spaces do not count.
    const QList<RigaRosa> rosa{RigaRosa{},
                               riga(QStringLiteral(" ") + a.Nome.toLower() + QStringLiteral(" "), 2, 15),
                               riga(b.Nome, 103, 7),
                               riga(archivio[2].Nome, kContrattoPrestito, 4),
                               riga(archivio[3].Nome, kContrattoSostituto, 4),
                               riga(QStringLiteral("Giocatore Che Non C'è"), 104, 9)};
    const RosaImportata r = SmistaRosaDaImportare(db(), rosa);
    ASSERT_EQ(r.trovati.size(), 2);
    // The role letter and the spelling of the name come from the archive, not from the imported
    // row, which had it in small letters.
    EXPECT_EQ(r.trovati[0].testo, LetteraRuolo(int(a.Ruolo)) + QStringLiteral(": ") + a.Nome.trimmed() + QStringLiteral(" [2]"));
    EXPECT_EQ(r.trovati[0].idGiocatore, a.ID);
    EXPECT_EQ(r.trovati[0].costo, 15);
    // A contract above 100 is shown without the hundred and with a P after it: 103 gives 3P.
    EXPECT_EQ(r.trovati[1].testo, LetteraRuolo(int(b.Ruolo)) + QStringLiteral(": ") + b.Nome.trimmed() + QStringLiteral(" [3P]"));
    ASSERT_EQ(r.nonTrovati.size(), 1);
    // With no archive player there is no role to show, so the text has no letter in front.
    EXPECT_EQ(r.nonTrovati[0].testo, QStringLiteral("Giocatore Che Non C'è [4P]"));

    // Ties a name not found to a chosen archive player. Role and name come from the arguments,
    // with 2 giving the letter D and the trailing space cut, while the cost of 9 stays that of the
    // imported row. The contract appears here as the plain number 104, not as 4P.
    const GiocatoreImportato come = ImportaComeAltro(r.nonTrovati[0], b.ID, 2, QStringLiteral("Rossi Mario "));
    EXPECT_EQ(come.testo, QStringLiteral("D: Rossi Mario [104]"));
    EXPECT_EQ(come.ruolo, 2);
    EXPECT_EQ(come.costo, 9);

    const struct
    {
        qint16 contratto;
        bool decrementa;
        // The contract goes down by one year with the flag and up by one without it. Each series
        // has its own floor: 1 stays 1, and 101 stays 101 instead of dropping to 100 and leaving
        // the series above 100.
        qint16 atteso;
    } contratti[] = {{1, false, 2}, {1, true, 1}, {3, true, 2}, {103, false, 104}, {103, true, 102}, {101, true, 101}};
    for (const auto &c : contratti)
        EXPECT_EQ(ContrattoImportato(c.contratto, c.decrementa), c.atteso) << c.contratto << c.decrementa;
}

TEST_F(MarketImport, TroppiGiocatoriDiUnRuolo)
{
    RegoleMercato r;
    // The limits follow the order of the roles, goalkeepers first and forwards last. Six
    // goalkeepers against three are enough for the warning, which then lists all four roles, even
    // those within their limit. Its lines are separated by \r, not \n.
    r.DimensioniRosa = {3, 8, 8, 6};
    QList<GiocatoreImportato> scelti(6);
    for (GiocatoreImportato &g : scelti)
        g.ruolo = 1;
    EXPECT_EQ(AvvisoTroppiGiocatori(r, scelti),
              QStringLiteral("Stai importando più giocatori di quelli ammessi nelle rose della nuova lega: \rPortieri: 6 "
                             "[Max: 3]\rDifensori: 0 [Max: 8]\rCentrocampisti: 0 [Max: 8]\rAttaccanti: 0 [Max: 6]"));
    // Three goalkeepers equal the limit and give no warning; only going above it does.
    scelti.resize(3);
    EXPECT_TRUE(AvvisoTroppiGiocatori(r, scelti).isEmpty());
    scelti.resize(6);
    r.RoseLibere = true;
    EXPECT_TRUE(AvvisoTroppiGiocatori(r, scelti).isEmpty());
}

TEST_F(MarketImport, IGiocatoriSceltiScrittiConLaLoroConferma)
{
    const QList<RigaRosa> rosa{RigaRosa{}, riga(archivio[5].Nome, 2, 15), riga(archivio[50].Nome, 103, 7)};
    const RosaImportata r = SmistaRosaDaImportare(db(), rosa);
    ASSERT_EQ(r.trovati.size(), 2);
    cFantasquadra dati;
    dati.Nome = QStringLiteral("Importata");
    dati.Presidente = QStringLiteral("Presidente Nuovo");
    // The flag is false, so contracts grow by a year: 2 becomes 3 and 103 becomes 104. The two
    // imported players replace the old roster, hence three elements below with the empty one at
    // the front.
    ASSERT_TRUE(RegistraImportazione(db(), alfa, r.trovati, false, dati));

    QList<RigaRosa> nuova;
    CaricaRosa(db(), alfa, nuova);
    ASSERT_EQ(nuova.size(), 3);
    QList<qint16> contratti{nuova[1].AnnoDiContratto, nuova[2].AnnoDiContratto};
    // Sorted because the order in which the roster comes back is not what is being checked.
    std::sort(contratti.begin(), contratti.end());
    EXPECT_EQ(contratti, (QList<qint16>{3, 104}));
    QList<cEntryInBilancio> voci;
    ListaMovimentiBilancio(db(), alfa, voci);
    // Element 0 is empty here too, so the ledger holds just the two confirmations, numbered from
    // 1. Each cost is entered as a negative amount.
    ASSERT_EQ(voci.size(), 3);
    EXPECT_EQ(voci[1].Progressivo, 1);
    // The description repeats the text made when the roster was sorted, so it shows the contract
    // before the extra year, [2] and not [3].
    EXPECT_EQ(voci[1].Descrizione, QStringLiteral("Conferma di ") + r.trovati[0].testo);
    EXPECT_EQ(voci[1].Crediti, -15);
    EXPECT_EQ(voci[2].Progressivo, 2);
    EXPECT_EQ(voci[2].Crediti, -7);
    cFantasquadra s;
    s.ID = alfa;
    ASSERT_TRUE(LeggiFantasquadra(db(), s));
    EXPECT_EQ(s.Nome, QStringLiteral("Importata"));
    EXPECT_EQ(s.Presidente, QStringLiteral("Presidente Nuovo"));
}

// Acts on the modal window of type T with that title as soon as it shows (polled, since the
// windows follow one another inside one command).
template <class T>
void quandoModale(const QString &titolo, std::function<void(T &)> azione, int tentativi = 300)
{
    // Captures by value because the timer fires after this function has returned. It runs inside
    // the event loop of the modal window, while the click that opened that window is still
    // waiting.
    QTimer::singleShot(10, [=] {
        auto *f = qobject_cast<T *>(QApplication::activeModalWidget());
        // The title is needed besides the type, since the league list and the team list are both
        // frmSelezione.
        if (f && f->isVisible() && f->windowTitle() == titolo) {
            azione(*f);
            return;
        }
        // Each miss arms a new timer with one try less. From 300 down to 0 that makes 301 looks 10
        // ms apart, about three seconds, before the test is failed.
        if (tentativi > 0)
            quandoModale<T>(titolo, azione, tentativi - 1);
        else
            ADD_FAILURE() << "no window " << titolo.toStdString();
    });
}

TEST_F(MarketImport, DallaFinestraSoloDopoOk)
{
    // Another league of the data folder: its teams have no players, so the import empties the team.
    TestLeague altra;
    altra.nome = QStringLiteral("Lega passata");
    stagione.f.createLeague(altra);
    // The new league file was created after the database was opened, so the list of leagues has to
    // be loaded again for the window to offer it.
    db().CaricaElencoLeghe();
    cFantasquadra s;
    s.ID = alfa;
    ASSERT_TRUE(LeggiFantasquadra(db(), s));
    // The team is read whole before this flag is changed, so the update writes its other fields
    // back as they were.
    s.CMTerminato = false;
    ASSERT_TRUE(AggiornaFantasquadra(db(), s));
    SmartDialogs smart{stagione.f.folder.path(), [] { return QString(); }};
    frmCalciomercato w(db(), smart, stagione.f.opzioni, ServiziCalciomercato{});
    w.Avvia();
    w.show();
    ASSERT_TRUE(w.btnImportaSquadra->isEnabled());
    QList<RigaRosa> r;
    CaricaRosa(db(), alfa, r);
    const qsizetype prima = r.size();
    // The count includes the empty element 0, so more than 1 means that the team has at least one
    // player to lose.
    ASSERT_GT(prima, 1);

    // The league list offers the other league only; then its four teams; then the dialog.
    auto importa = [&](int squadra, std::function<void(frmImpRosa &)> dialogo) {
        // The answer and the first wait are set up before the click at the end, because that click
        // returns only when the whole chain of modal windows has closed.
        stagione.f.ui.queueAnswer(ui::Answer::Yes);
        quandoModale<frmSelezione>(QStringLiteral("Selezione Lega"), [=](frmSelezione &lega) {
            ASSERT_EQ(lega.findChild<QListWidget *>(QStringLiteral("lst"))->count(), 1);
            EXPECT_TRUE(lega.findChild<QListWidget *>(QStringLiteral("lst"))->item(0)->text().startsWith(QStringLiteral("Lega passata [1:2006]")));
            // Each step arms the wait for the next window before pressing OK in its own, since the
            // next one opens while that command is still running.
            quandoModale<frmSelezione>(QStringLiteral("Selezione squadra"), [=](frmSelezione &s) {
                EXPECT_EQ(s.findChild<QListWidget *>(QStringLiteral("lst"))->count(), 4);
                quandoModale<frmImpRosa>(QStringLiteral("Importazione Rosa"), dialogo);
                s.findChild<QListWidget *>(QStringLiteral("lst"))->setCurrentRow(squadra);
                // A click on a disabled button does nothing, so the button is enabled by hand and
                // the step does not depend on how the window reacts to the selected row.
                s.findChild<QPushButton *>(QStringLiteral("btnOk"))->setEnabled(true);
                s.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
            });
            lega.findChild<QListWidget *>(QStringLiteral("lst"))->setCurrentRow(0);
            lega.findChild<QPushButton *>(QStringLiteral("btnOk"))->setEnabled(true);
            lega.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        w.btnImportaSquadra->click();
    };
    importa(0, [](frmImpRosa &d) { d.btnAnnulla->click(); });
    CaricaRosa(db(), alfa, r);
    EXPECT_EQ(r.size(), prima) << "a cancelled import leaves the roster";

    // The second team of the other league has no players, so nothing is listed, yet OK still goes
    // through and replaces the roster with an empty one.
    importa(1, [](frmImpRosa &d) {
        EXPECT_EQ(d.lstSet->count(), 0);
        d.chkAncheDatiSquadra->setChecked(true);
        d.btnOk->click();
    });
    CaricaRosa(db(), alfa, r);
    // Only the empty element 0 is left, which the grid does not show, hence its 0 rows. The ticked
    // box also brought over the other team's name, and the open window must already show it in its
    // team list.
    EXPECT_EQ(r.size(), 1);
    EXPECT_EQ(w.grdSq->rowCount(), 0);
    EXPECT_EQ(w.cmbSq->currentText(), QStringLiteral("Briganti"));
}

} // namespace
