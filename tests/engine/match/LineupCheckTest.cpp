#include "db/fixtures/Groups.h"
#include "db/fixtures/MatchdayMatchLists.h"
#include "db/fixtures/Matches.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFormazione.h"
#include "db/settings/CompetitionRules.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "db/teams/LineupRows.h"
#include "engine/match/LineupCheck.h"
#include "tests/support/MatchdayLeague.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// The window as a script: records what it was shown and answers as told.
class FinestraScriptata : public FinestraControlloFormazioni
{
public:
    bool risposta = true;
    int mostrata = 0;
    QStringList errori;
    QStringList avvisi;
    QString nota;

    bool mostra(const QStringList &e, const QStringList &a, const QString &n) override
    {
        ++mostrata;
        errori = e;
        avvisi = a;
        nota = n;
        return risposta;
    }
};

class ControlloFormazioniTest : public ::testing::Test
{
protected:
    ControlloFormazioniTest()
        : db(f.openLeague(LegaPartite::lega(4)))
        , lega(LegaPartite::riempi(db, {4, 1}))
    {
        // Bench limits 1, 2, 2, 2: the fixture's bench of seven is full.
        cCompetizione c;
        c.ID = lega.competizione;
        LeggiCompetizione(db, c);
        c.GiocInPanchinaP = 1;
        c.GiocInPanchinaD = c.GiocInPanchinaC = c.GiocInPanchinaA = 2;
        c.GiocInPanchinaTotale = 9;
        AggiornaCompetizione(db, c);
    }

    cIncontro incontro(int k)
    {
        cIncontro i;
        i.ID = lega.incontri[0][k];
        LeggiIncontro(db, i);
        return i;
    }
    // Moves the first row of the team in the match with position `da` to position `a`.
    void sposta(qint32 idIncontro, qint32 squadra, qint16 da, qint16 a)
    {
        QList<RigaFormazione> righe;
        CaricaFormazione(db, idIncontro, squadra, 0, righe);
        for (int k = 1; k < righe.size(); ++k) {
            if (righe[k].Pos != da)
                continue;
            cFormazione r;
            r.IDGIoc = righe[k].IDGiocatore;
            r.IDIncontro = idIncontro;
            r.IDSquadra = squadra;
            ASSERT_TRUE(LeggiFormazione(db, r));
            r.pos = a;
            ASSERT_TRUE(AggiornaFormazione(db, r));
            return;
        }
        FAIL() << "no row at " << da;
    }
    QString nome(qint32 squadra) const { return QStringLiteral("Fanta %1").arg(lega.squadre.indexOf(squadra) + 1, 2, 10, QLatin1Char('0')); }

    LeagueFactory f;
    LeagueDb &db;
    LegaPartite lega;
    FinestraScriptata finestra;
    QList<FormazioneErrata> errate;
};

} // namespace

TEST_F(ControlloFormazioniTest, CompleteLineUpsPassSilently)
{
    errate << FormazioneErrata{1, 2, 3};
    EXPECT_TRUE(ControllaFormazioni(db, finestra, 1, errate));
    EXPECT_EQ(finestra.mostrata, 0);
    EXPECT_TRUE(errate.isEmpty());
    EXPECT_FALSE(f.ui.busy());
}

TEST_F(ControlloFormazioniTest, IncompleteSideIsAnErrorAndSkipped)
{
    const cIncontro i = incontro(0);
    sposta(i.ID, i.IDCasa, 0, -1);   // ten starters
    finestra.risposta = false;
    EXPECT_FALSE(ControllaFormazioni(db, finestra, 1, errate));
    EXPECT_EQ(finestra.errori, QStringList({nome(i.IDCasa)}));
    EXPECT_EQ(finestra.nota, QString::fromUtf16(kNotaErroriFormazioni));
    ASSERT_EQ(errate.size(), 1);   // "Correggi" keeps the skip list
    EXPECT_EQ(errate[0].IDSquadra, i.IDCasa);
    EXPECT_EQ(errate[0].IDIncontro, i.ID);
    EXPECT_EQ(errate[0].IDLega, 0);

    // Silent: no window, go on, the same skip list.
    OpzioniControlloFormazioni silenzioso;
    silenzioso.silenzioso = true;
    EXPECT_TRUE(ControllaFormazioni(db, finestra, 1, errate, silenzioso));
    EXPECT_EQ(finestra.mostrata, 1);
    EXPECT_EQ(errate.size(), 1);

    // A filter of other competitions leaves the match out; one naming this one keeps it.
    OpzioniControlloFormazioni altra;
    altra.filtroCompetizioni = QStringLiteral("999\\");
    EXPECT_TRUE(ControllaFormazioni(db, finestra, 1, errate, altra));
    EXPECT_TRUE(errate.isEmpty());
    altra.filtroCompetizioni = QStringLiteral("999\\%1\\").arg(lega.competizione);
    altra.silenzioso = true;
    ControllaFormazioni(db, finestra, 1, errate, altra);
    EXPECT_EQ(errate.size(), 1);
}

TEST_F(ControlloFormazioniTest, ShortBenchIsAWarningOnly)
{
    const cIncontro i = incontro(1);
    sposta(i.ID, i.IDFuori, 7, -1);   // six on the bench
    EXPECT_TRUE(ControllaFormazioniTutte(db, finestra, 1, errate));
    EXPECT_EQ(finestra.mostrata, 0);
    EXPECT_TRUE(ControllaFormazioni(db, finestra, 1, errate));
    EXPECT_EQ(finestra.mostrata, 1);
    EXPECT_TRUE(finestra.errori.isEmpty());
    EXPECT_EQ(finestra.avvisi, QStringList({nome(i.IDFuori)}));
    EXPECT_TRUE(errate.isEmpty());
}

TEST_F(ControlloFormazioniTest, DeclaredShortSides)
{
    cIncontro i = incontro(0);
    sposta(i.ID, i.IDCasa, 0, -1);   // ten starters, declared ten: short-handed, computed
    i.NGiocCasa = 10;
    ASSERT_TRUE(AggiornaIncontro(db, i));
    EXPECT_TRUE(ControllaFormazioniTutte(db, finestra, 1, errate));
    EXPECT_EQ(finestra.errori, QStringList({nome(i.IDCasa) + QStringLiteral(" [inferiorità]")}));
    EXPECT_TRUE(errate.isEmpty());
    // Leaving out short-handed sides puts it in the skip list.
    ControllaFormazioniTutte(db, finestra, 1, errate, true);
    EXPECT_EQ(errate.size(), 1);

    // Declared nine but fielding ten: an error.
    i.NGiocCasa = 9;
    ASSERT_TRUE(AggiornaIncontro(db, i));
    ControllaFormazioniTutte(db, finestra, 1, errate);
    EXPECT_EQ(finestra.errori, QStringList({nome(i.IDCasa)}));
    EXPECT_EQ(errate.size(), 1);
}

TEST_F(ControlloFormazioniTest, TwoMatchesOfATeamAndAMissingHomeTeam)
{
    const cIncontro primo = incontro(0);
    // The same team in a second match of the matchday, and a match whose home position no team
    // fills yet.
    cIncontro doppio = primo;
    doppio.ID = 0;
    doppio.IDFuori = 0;
    doppio.IDTipo = 3;
    ASSERT_TRUE(AggiungiIncontro(db, doppio));
    cIncontro vuoto = primo;
    vuoto.ID = 0;
    vuoto.IDCasa = 0;
    vuoto.IDFuori = 0;
    vuoto.IDTipo = 3;
    ASSERT_TRUE(AggiungiIncontro(db, vuoto));
    EXPECT_TRUE(ControllaFormazioni(db, finestra, 1, errate));
    // The second match has no line-up: incomplete. Both entries of the team name the competition.
    const QString conCompetizione = nome(primo.IDCasa) + QStringLiteral(" [Campionato]");
    EXPECT_TRUE(finestra.errori.contains(conCompetizione));
    EXPECT_TRUE(finestra.errori.contains(QStringLiteral("Squadra non ancora definita (Campionato, incontro %1)")
                                             .arg(vuoto.ID)));
    EXPECT_EQ(errate.size(), 2);
    bool saltato = false;
    for (const FormazioneErrata &e : errate)
        saltato = saltato || (e.IDIncontro == vuoto.ID && e.IDSquadra == 0);
    EXPECT_TRUE(saltato);
}

// On the season, where a matchday brings matches of three competitions together: the cup asks
// for more bench players than any side has, the championship and the Grand Prix for none, and
// one championship match declares its home side short while fielding eleven. Every matchday's
// check finds what each side checked alone through LeggiRegolePanchina finds: the cup's sides
// warned of, that side in error, nothing else.
TEST(ControlloFormazioniStagione, EachSideWithItsCompetitionsLimitsAndItsMatchsDeclaredStarters)
{
    Season stagione;
    LeagueDb &db = stagione.db();
    const CompetizioniStagione &comp = stagione.competizioni;
    const std::pair<qint32, int> limiti[] = {{comp.campionato, 0}, {comp.coppa, 9}, {comp.granPremio, 0}};
    for (const auto &[id, limite] : limiti) {
        cCompetizione c;
        c.ID = id;
        LeggiCompetizione(db, c);
        c.GiocInPanchinaP = c.GiocInPanchinaD = c.GiocInPanchinaC = c.GiocInPanchinaA = qint16(limite);
        c.GiocInPanchinaTotale = qint16(4 * limite);
        AggiornaCompetizione(db, c);
    }
    cIncontro corto;
    corto.ID = std::get<0>(stagione.incontriGiornata(5).first());
    ASSERT_TRUE(LeggiIncontro(db, corto));
    corto.NGiocCasa = 10;
    ASSERT_TRUE(AggiornaIncontro(db, corto));
    // A side short of two starters on matchday 9.
    const auto [incompleto, casa, ospite] = stagione.incontriGiornata(9).last();
    db.leagueHandle().Execute(QStringLiteral("DELETE FROM Formazione WHERE IDIncontro=%1 AND IDSquadra=%2 AND IDGioc "
                                             "IN (SELECT TOP 2 IDGioc FROM Formazione WHERE IDIncontro=%1 AND "
                                             "IDSquadra=%2 AND Pos=0 ORDER BY IDGioc);")
                                  .arg(incompleto)
                                  .arg(ospite));

    int avvisiCoppa = 0;
    for (qint16 giornata = 1; giornata <= 38; ++giornata) {
        SCOPED_TRACE(giornata);
        // Each side alone, as the line-up window checks it.
        QList<QPair<qint32, qint32>> erratiAttesi;
        int erroriAttesi = 0;
        int avvisiAttesi = 0;
        QList<cIncontro> incontri;
        ListaIncontriGiornata(db, giornata, incontri);
        for (const cIncontro &i : incontri) {
            if (i.IDTipo == 2)
                continue;
            cGirone girone;
            girone.ID = i.IDGirone;
            ASSERT_TRUE(LeggiGirone(db, girone));
            for (const bool casa : {true, false}) {
                if (!casa && i.IDFuori == 0)
                    continue;
                const qint32 squadra = casa ? i.IDCasa : i.IDFuori;
                QList<RigaFormazione> righe;
                if (squadra != 0)
                    CaricaFormazione(db, i.ID, squadra, casa ? i.IDLegaCasa : i.IDLegaFuori, righe);
                bool incompleta = false, inferiorita = false, corta = false;
                LeggiRegolePanchina(db, girone.IDCompetizione, i.ID, squadra, righe, incompleta, inferiorita, corta);
                if (incompleta)
                    erratiAttesi << std::pair(i.ID, squadra);
                erroriAttesi += incompleta + inferiorita;
                avvisiAttesi += corta;
                avvisiCoppa += corta && girone.IDCompetizione == comp.coppa;
            }
        }
        FinestraScriptata finestra;
        QList<FormazioneErrata> errate;
        OpzioniControlloFormazioni silenzioso;
        silenzioso.silenzioso = true;
        ControllaFormazioni(db, finestra, giornata, errate, silenzioso);
        QList<QPair<qint32, qint32>> errati;
        for (const FormazioneErrata &e : errate)
            errati << std::pair(e.IDIncontro, e.IDSquadra);
        EXPECT_EQ(errati, erratiAttesi);
        EXPECT_EQ(errati.contains(std::pair(corto.ID, corto.IDCasa)), giornata == 5);
        EXPECT_EQ(errati.contains(std::pair(incompleto, ospite)), giornata == 9);
        // The same with the matchday's line-ups read beforehand, as the recalculation hands them.
        const FormazioniConPunteggio lette = CaricaFormazioniGiornataConPunteggio(db, giornata);
        silenzioso.formazioni = &lette;
        ControllaFormazioni(db, finestra, giornata, errate, silenzioso);
        errati.clear();
        for (const FormazioneErrata &e : errate)
            errati << std::pair(e.IDIncontro, e.IDSquadra);
        EXPECT_EQ(errati, erratiAttesi);
        // Shown, the window lists them all.
        ControllaFormazioni(db, finestra, giornata, errate);
        EXPECT_EQ(finestra.avvisi.size(), avvisiAttesi);
        EXPECT_EQ(finestra.errori.size(), erroriAttesi);
    }
    EXPECT_GT(avvisiCoppa, 40);
}
