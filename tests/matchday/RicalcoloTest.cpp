// The recalculation of stored matches on the season fixture, as its logic and through the
// wizard's controls: a complete run and its list of changed results, a stop in the middle of
// a matchday, the backup before the level begins, the page checks, OK and Annulla.
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CalendarLists.h"
#include "db/fixtures/MatchdayState.h"
#include "db/records/cTabellino.h"
#include "db/teams/MatchSheetFormat.h"
#include "db/teams/MatchSheets.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/LineupCheck.h"
#include "engine/standings/ClassificheLega.h"
#include "matchday/gui/frmRicalcolo.h"
#include "matchday/results/RisultatiGiornata.h"
#include "matchday/results/Ricalcolo.h"
#include "platform/shell/LowPriority.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Season.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

class RicalcoloTest : public ::testing::Test
{
protected:
    RicalcoloTest()
        : posizioni(stagione.f.folder.path(), [] { return QString(); })
        , contesto(ContestoDaLega(db, stagione.f.competizioni, false))
    {
    }

    int giocati(int giornata)
    {
        dao::Recordset rs = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT Count(*) FROM Incontro WHERE GiornataDiA=%1 AND Giocato=True AND IDTipo<>2;")
                .arg(giornata),
            dao::dbOpenForwardOnly);
        const int n = rs[0].Value().toInt();
        rs.Close();
        return n;
    }

    void nonGiocati(int giornata)
    {
        db.leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET Giocato=False, GolCasa=0, GolFuori=0 WHERE "
                                                 "GiornataDiA=%1 AND IDTipo<>2;")
                                      .arg(giornata));
    }

    // From the first page to the run's page, with matchdays 12 and 13 chosen.
    static void allaPaginaDelCalcolo(frmRicalcolo &f)
    {
        f.btnAvanti->click();
        f.chkFiltraGiornate->setChecked(true);
        f.cmbGDa->setCurrentIndex(11);
        f.cmbGA->setCurrentIndex(12);
        f.btnAvanti->click();
        f.btnAvanti->click();
    }

    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
    ContestoVoti contesto;
};

TEST_F(RicalcoloTest, ACompleteRunListsTheChangedGoalsAndAnnullaUndoesIt)
{
    nonGiocati(13);
    RicalcoloIncontri r(db, contesto);
    ASSERT_TRUE(r.Inizia());
    QList<qint16> giornate;
    RicalcoloIncontri::Avanzamento a;
    a.fatta = [&](qint16 g) { giornate << g; };
    ASSERT_TRUE(r.Esegui(12, 13, {}, a));
    EXPECT_EQ(giornate, (QList<qint16>{12, 13}));
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    const QList<RisultatoCambiato> cambiati = r.Cambiati();
    ASSERT_FALSE(cambiati.isEmpty());
    for (const RisultatoCambiato &c : cambiati) {
        EXPECT_TRUE(c.GiornataDiA == 12 || c.GiornataDiA == 13) << c.GiornataDiA;
        EXPECT_NE(c.Prima.trimmed(), c.Dopo.trimmed());
    }
    EXPECT_GT(giocati(13), 0);
    r.Annulla();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(giocati(13), 0);
}

// The whole season recalculated after grades changed enough to move teams in the cup's groups
// (so the semi-finals and the final bring other teams together) stores what the same steps
// store with the fixtures regenerated after every matchday: every match, sheet, line-up flag,
// pass entry and roll-of-honour row.
TEST_F(RicalcoloTest, TheSeasonRecalculatedStoresWhatRegeneratingAfterEveryMatchdayStores)
{
    QStringList rinforzati;
    for (int k : {4, 9, 14, 19})
        for (qint32 g : stagione.squadre.rose[k])
            rinforzati << QString::number(g);
    db.archiveHandle().Execute(QStringLiteral("UPDATE Punteggio SET Voto1=Voto1+4 WHERE ID IN (SELECT IDPunteggio "
                                              "FROM GiocaIn WHERE IDGiocatore IN (%1));")
                                   .arg(rinforzati.join(u',')));
    // Each row without the columns named, sorted: a match or roll-of-honour entry made in a
    // level rolled back leaves its number used, so they are known by what they are, not by
    // their numbers.
    const auto righe = [this](const QString &sql, const QStringList &senza = {}) {
        QStringList r;
        dao::Recordset rs = db.leagueHandle().OpenRecordset(sql, dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList campi;
            for (int i = 0; i < rs.Fields().Count(); ++i)
                if (!senza.contains(rs[i].Name().section(u'.', -1)))
                    campi << rs[i].Value().toString();
            r << campi.join(u'|');
        }
        rs.Close();
        r.sort();
        return r;
    };
    const QString incontro = QStringLiteral("SELECT Incontro.IDTipo, Incontro.IDCasa, Incontro.IDFuori, "
                                            "Incontro.IDGirone, Incontro.IDGiornata, Incontro.GiornataDiA, "
                                            "Incontro.IDLegaCasa, Incontro.IDLegaFuori, %1.* FROM %1 INNER JOIN "
                                            "Incontro ON Incontro.ID = %1.IDIncontro;");
    const auto tutto = [&] {
        return righe(QStringLiteral("SELECT * FROM Incontro;"), {QStringLiteral("ID")})
               + righe(incontro.arg(QStringLiteral("Tabellino")), {QStringLiteral("IDIncontro")})
               + righe(incontro.arg(QStringLiteral("Formazione")), {QStringLiteral("IDIncontro")})
               + righe(QStringLiteral("SELECT * FROM IscrittaPassaggio;"))
               + righe(QStringLiteral("SELECT * FROM AlboPosizione;"),
                       {QStringLiteral("IDCompetizione"), QStringLiteral("IDFantasquadra")});
    };
    const QStringList semifinaliPrima =
        righe(QStringLiteral("SELECT IDCasa, IDFuori FROM Incontro WHERE IDGirone=%1 ORDER BY ID;")
                  .arg(stagione.competizioni.semifinali));

    // The steps of a run, the fixtures regenerated after each matchday.
    struct Silenziosa : FinestraControlloFormazioni
    {
        bool mostra(const QStringList &, const QStringList &, const QString &) override { return true; }
    } finestra;
    db.IniziaTransazione();
    for (qint16 g = 1; g <= 38; ++g) {
        if (!EsistonoIncontriGiornataCompetizioni(db, g, {}))
            continue;
        QList<FormazioneErrata> errate;
        OpzioniControlloFormazioni opzioni;
        opzioni.silenzioso = true;
        ControllaFormazioni(db, finestra, g, errate, opzioni);
        QList<RigaIncontro> incontri;
        ListaTuttiIncontriGiornata(db, incontri, g);
        for (const RigaIncontro &m : incontri)
            for (int lato = 0; lato < (m.IDTipo == 3 ? 1 : 2); ++lato) {
                cTabellino t;
                t.IDIncontro = m.ID;
                t.IDSquadra = lato == 0 ? m.IDCasa : m.IDFuori;
                t.IDLega = lato == 0 ? m.IDLegaCasa : m.IDLegaFuori;
                if (!LeggiTabellino(db, t))
                    AggiungiTabellino(db, TabellinoSegnaposto(t.IDIncontro, t.IDSquadra, t.IDLega));
            }
        RisultatiGiornata risultati(db, contesto);
        ASSERT_TRUE(risultati.Inizia());
        risultati.CaricaGiornata(g, errate, {}, true);
        for (int p = 1; p < risultati.NumeroVoci(); ++p)
            risultati.Scegli(p);
        GeneraIncontri(db);
        risultati.ConfermaLivello();
    }
    const QStringList attesi = tutto();
    EXPECT_NE(righe(QStringLiteral("SELECT IDCasa, IDFuori FROM Incontro WHERE IDGirone=%1 ORDER BY ID;")
                        .arg(stagione.competizioni.semifinali)),
              semifinaliPrima);
    db.AnnullaTransazione();

    RicalcoloIncontri r(db, contesto);
    // Each regeneration's progress runs up from 0 and is set back to 0 after it.
    int rigenerazioni = 0;
    int ultimo = 0;
    RicalcoloIncontri::Avanzamento a;
    a.generazione = [&](int valore) {
        rigenerazioni += valore == 0 && ultimo != 0;
        ultimo = valore;
    };
    ASSERT_TRUE(r.Esegui(1, 38, {}, a));
    const QStringList ricalcolati = tutto();
    ASSERT_EQ(ricalcolati.size(), attesi.size());
    for (qsizetype i = 0; i < attesi.size(); ++i)
        ASSERT_EQ(ricalcolati[i].toStdString(), attesi[i].toStdString()) << i;
    // After the first matchday, only before the semi-finals' two matchdays and the final's,
    // and at the end.
    EXPECT_LE(rigenerazioni, 5);
    r.Annulla();
}

TEST_F(RicalcoloTest, EscInTheThirdMatchOfAMatchdayStopsAfterIt)
{
    nonGiocati(13);
    const QString filtro = QStringLiteral("%1\\").arg(stagione.competizioni.campionato);
    RicalcoloIncontri r(db, contesto);
    int chiesto = 0;
    RicalcoloIncontri::Avanzamento a;
    // Asked after the second and the third match: the user pressed Esc during the third.
    a.interrompi = [&] { return ++chiesto == 2; };
    EXPECT_FALSE(r.Esegui(13, 13, filtro, a));
    EXPECT_EQ(giocati(13), 3);
    EXPECT_TRUE(r.Aperta());
    // A new run starts again from the first matchday and completes it.
    a.interrompi = {};
    EXPECT_TRUE(r.Esegui(13, 13, filtro, a));
    EXPECT_EQ(giocati(13), 10);
    r.Conferma();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(giocati(13), 10);
}

TEST(RisultatiCambiatiTest, OnlyGoalsThatChangedAreListed)
{
    const QList<RisultatoIncontro> prima = {
        {1, 10, QStringLiteral("A - B"), QStringLiteral("1 - 0")},
        {1, 11, QStringLiteral("C - D"), QStringLiteral(" - ")},
        {2, 12, QStringLiteral("E - F"), QStringLiteral("2 - 2")},
        {2, 13, QStringLiteral("G - H"), QStringLiteral("0 - 0")},
    };
    const QList<RisultatoIncontro> dopo = {
        {2, 12, QStringLiteral("E - F"), QStringLiteral(" 2 - 2 ")},
        {1, 11, QStringLiteral("C - D"), QStringLiteral("3 - 1")},
        {1, 10, QStringLiteral("A - B"), QStringLiteral("1 - 1")},
        {3, 14, QStringLiteral("I - L"), QStringLiteral("1 - 0")},
    };
    const QList<RisultatoCambiato> c = RisultatiCambiati(prima, dopo);
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0].ID, 10);
    EXPECT_EQ(c[0].Prima, QStringLiteral("1 - 0"));
    EXPECT_EQ(c[0].Dopo, QStringLiteral("1 - 1"));
    EXPECT_EQ(c[1].ID, 11);
    EXPECT_EQ(c[1].Prima, QStringLiteral(" - "));
}

TEST_F(RicalcoloTest, TheWizardThroughItsPages)
{
    nonGiocati(13);
    int backup = 0;
    int livelliAlBackup = -1;
    frmRicalcolo f(db, contesto, posizioni, stagione.f.ui, [&] {
        ++backup;
        livelliAlBackup = db.ProfonditaTransazioni();
    });
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_TRUE(f.chkBackup->isChecked());
    EXPECT_FALSE(f.btnIndietro->isEnabled());
    EXPECT_FALSE(f.btnOk->isEnabled());

    // Unticking the backup asks; No ticks it again.
    f.chkBackup->setChecked(false);
    stagione.f.ui.queueAnswer(ui::Answer::No);
    f.btnAvanti->click();
    EXPECT_TRUE(f.chkBackup->isChecked());
    EXPECT_EQ(f.SSActiveTabs1->currentIndex(), 1);

    // The range never runs backwards.
    f.chkFiltraGiornate->setChecked(true);
    f.cmbGA->setCurrentIndex(12);
    emit f.cmbGA->activated(12);
    f.cmbGDa->setCurrentIndex(20);
    emit f.cmbGDa->activated(20);
    EXPECT_EQ(f.cmbGDa->currentText(), QStringLiteral("13"));
    f.btnAvanti->click();

    // A competition filter without a competition stays on the page.
    f.chkComp->setChecked(true);
    stagione.f.ui.clear();
    f.btnAvanti->click();
    EXPECT_EQ(f.SSActiveTabs1->currentIndex(), 2);
    EXPECT_EQ(stagione.f.ui.texts().size(), 1);
    f.lstComp->item(0)->setSelected(true);
    f.btnAvanti->click();
    EXPECT_EQ(f.SSActiveTabs1->currentIndex(), 3);
    EXPECT_FALSE(f.btnAvanti->isEnabled());

    f.btnInizia->click();
    EXPECT_EQ(backup, 1);
    EXPECT_EQ(livelliAlBackup, 0);
    EXPECT_EQ(f.SSActiveTabs1->currentIndex(), 4);
    EXPECT_TRUE(f.btnOk->isEnabled());
    EXPECT_GT(giocati(13), 0);
    // Grid or note, one of the two.
    EXPECT_NE(f.grdInc->isHidden(), f.Label2->isHidden());
    if (f.grdInc->rowCount() > 0) {
        QList<std::pair<qint16, qint32>> riviste;
        f.Revisione = [&](qint16 g, qint32 id) { riviste.append({g, id}); };
        qobject_cast<QPushButton *>(f.grdInc->cellWidget(0, 4))->click();
        ASSERT_EQ(riviste.size(), 1);
        EXPECT_EQ(riviste[0].first, 13);
        EXPECT_EQ(QString::number(riviste[0].second), f.grdInc->item(0, 6)->text());
    }
    f.btnOk->click();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_GT(giocati(13), 0);
}

// Page 4's label says "Pronto per il calcolo!" only when nothing runs: during the backup and
// during the computation it says what is going on, and a stopped run is ready again.
TEST_F(RicalcoloTest, TheLabelOfTheRunPageSaysWhatTheRunIsDoing)
{
    QStringList durante;
    frmRicalcolo *finestra = nullptr;
    frmRicalcolo f(db, contesto, posizioni, stagione.f.ui, [&] { durante << finestra->lblPronto->text(); });
    finestra = &f;
    allaPaginaDelCalcolo(f);
    EXPECT_EQ(f.lblPronto->text(), QStringLiteral("Pronto per il calcolo!"));
    // The run lets events through at every matchday: a look then sees what the label says.
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        durante << f.lblPronto->text();
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    sonda.start(0);
    f.btnInizia->click();
    sonda.stop();
    ASSERT_GE(durante.size(), 2);
    EXPECT_EQ(durante.first(), QStringLiteral("Backup della Lega in corso..."));
    for (qsizetype i = 1; i < durante.size(); ++i)
        EXPECT_EQ(durante[i], QStringLiteral("Ricalcolo degli incontri in corso...")) << i;
    // Stopped with Esc: on page 4 again, ready for another run.
    EXPECT_EQ(f.SSActiveTabs1->currentIndex(), 3);
    EXPECT_EQ(f.lblPronto->text(), QStringLiteral("Pronto per il calcolo!"));
    f.btnAnnulla->click();
}

TEST_F(RicalcoloTest, WithoutABackupTheBoxIsDisabledAndAnnullaRollsBack)
{
    nonGiocati(13);
    frmRicalcolo f(db, contesto, posizioni, stagione.f.ui, {});
    EXPECT_FALSE(f.chkBackup->isEnabled());
    EXPECT_FALSE(f.chkBackup->isChecked());
    f.btnAvanti->click();
    EXPECT_TRUE(stagione.f.ui.texts().isEmpty());
    f.chkFiltraGiornate->setChecked(true);
    f.cmbGDa->setCurrentIndex(12);
    f.cmbGA->setCurrentIndex(12);
    f.btnAvanti->click();
    f.btnAvanti->click();
    f.btnInizia->click();
    EXPECT_GT(giocati(13), 0);
    f.btnAnnulla->click();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    EXPECT_EQ(giocati(13), 0);
}

// With the option of the long jobs the run computes at the lowest priority and gives it back
// when it ends or is stopped; without it the priority never changes. An account that could not
// take a lowered priority back runs at the priority it had.
TEST_F(RicalcoloTest, ARunAtLowPriorityGivesThePriorityBackWhenItEndsOrIsStopped)
{
    const int normale = shell::currentNice();
    const int bassa = shell::mayRaisePriorityTo(normale) ? 19 : normale;
    const struct
    {
        const char *nome;
        bool opzione;
        bool ferma;
        int durante;
    } casi[] = {
        {"the option off", false, false, normale},
        {"a complete run", true, false, bassa},
        {"a run stopped with Esc", true, true, bassa},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        frmRicalcolo f(db, contesto, posizioni, stagione.f.ui, {});
        f.bassaPriorita = caso.opzione;
        allaPaginaDelCalcolo(f);
        // The run lets pending events through at every matchday: each look sees its priority.
        QList<int> viste;
        QTimer sonda;
        QObject::connect(&sonda, &QTimer::timeout, [&] {
            viste << shell::currentNice();
            if (caso.ferma)
                QTest::keyClick(&f, Qt::Key_Escape);
        });
        sonda.start(0);
        f.btnInizia->click();
        sonda.stop();
        ASSERT_FALSE(viste.isEmpty());
        EXPECT_EQ(viste, QList<int>(viste.size(), caso.durante));
        EXPECT_EQ(shell::currentNice(), normale);
        EXPECT_EQ(f.btnOk->isEnabled(), !caso.ferma);
        f.btnAnnulla->click();
    }
}

} // namespace
