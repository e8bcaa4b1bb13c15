#include "db/records/cFormazione.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/CompetitionRules.h"
#include "db/teams/LineupRows.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/LineupTotal.h"
#include "engine/match/PlayerGrades.h"
#include "engine/match/StoredMatch.h"
#include "tests/support/MatchdayLeague.h"

#include <gtest/gtest.h>


using namespace qvr;
using namespace qvr::test;

namespace {

class IncontroMemorizzatoTest : public ::testing::Test
{
protected:
    IncontroMemorizzatoTest()
        : db(f.openLeague(LegaPartite::lega(4)))
        , lega(LegaPartite::riempi(db, {4, 2}))
        , contesto(ContestoDaLega(db, f.competizioni, false))
        , valutazione(contesto)
    {
    }

    // The competition allows one substitution, so that the fixture's grades build choice lists.
    void unaSostituzione()
    {
        cCompetizione c;
        c.ID = lega.competizione;
        LeggiCompetizione(db, c);
        c.NumeroSostituzioni = 1;
        AggiornaCompetizione(db, c);
    }

    LeagueFactory f;
    LeagueDb &db;
    LegaPartite lega;
    ContestoVoti contesto;
    ValutazioneDaVoti valutazione;
};

} // namespace

TEST_F(IncontroMemorizzatoTest, AMatchdayFromStoredLineUpsAndGrades)
{
    CalcoloIncontri calcolo(db, valutazione);
    const QList<EsitoIncontro> esiti = calcolo.CalcolaGiornata(1);
    ASSERT_EQ(esiti.size(), 2);
    for (const EsitoIncontro &e : esiti) {
        ASSERT_FALSE(e.errore);
        EXPECT_FALSE(e.granPremio);
        for (int lato = 0; lato < 2; ++lato) {
            EXPECT_EQ(e.righe[lato].size(), 25);   // the roster, the loader's element 0 left out
            // The starters who played are the grade core's line-up total, up to the rounding
            // of each player's points.
            double titolari = 0;
            int giocatori = 0;
            for (int k = 1; k <= kPostiInCampo; ++k) {
                const PostoInCampo &p = e.scontro.posti.PostiInCampo[lato][k];
                if (p.Stato == PostoTitolare) {
                    titolari += e.righe[lato][p.Riga - 1].punti.valore;
                    ++giocatori;
                }
            }
            const qint32 squadra = lato == Casa ? e.incontro.IDCasa : e.incontro.IDFuori;
            EXPECT_NEAR(titolari, CalcolaTotaleFormazione(db, contesto, squadra, e.incontro.ID, 0), 0.001 * 11);
            EXPECT_GT(giocatori, 0);
            EXPECT_GT(e.scontro.lati[lato].ParzialeSquadra, 0);
            EXPECT_GE(e.scontro.lati[lato].Gol, 0);
        }
    }
}

TEST_F(IncontroMemorizzatoTest, AMatchThatCannotBeComputedWritesNothing)
{
    cCompetizione c;
    c.ID = lega.competizione;
    LeggiCompetizione(db, c);
    c.UsaQuot1 = c.UsaQuot2 = c.UsaQuot3 = false;
    AggiornaCompetizione(db, c);
    CalcoloIncontri calcolo(db, valutazione);
    const QList<EsitoIncontro> esiti = calcolo.CalcolaGiornata(1);
    ASSERT_EQ(esiti.size(), 2);
    for (const EsitoIncontro &e : esiti) {
        ASSERT_TRUE(e.errore);
        EXPECT_TRUE(e.errore->contains(QStringLiteral("Campionato")));
        EXPECT_TRUE(e.errore->contains(QStringLiteral(" - ")));
    }
}

TEST_F(IncontroMemorizzatoTest, AChoiceListStoresItsChoice)
{
    // One substitution allowed: wherever two starters of a side lack a grade and the bench
    // offers more than one, a list is built and its choice stored in the line-up rows.
    unaSostituzione();
    CalcoloIncontri calcolo(db, valutazione);
    int liste = 0;
    for (qint16 g = 1; g <= 2; ++g) {
        const QList<EsitoIncontro> esiti = calcolo.CalcolaGiornata(g);
        for (const EsitoIncontro &e : esiti) {
            ASSERT_FALSE(e.errore);
            for (int lato = 0; lato < 2; ++lato) {
                const SceltaLato &s = e.scontro.scelte[lato];
                if (!s.SceltaSostituzioni)
                    continue;
                ++liste;
                for (const GiocatoreCalcolo &x : e.righe[lato]) {
                    cFormazione r;
                    r.IDGIoc = x.ID;
                    r.IDIncontro = e.incontro.ID;
                    r.IDSquadra = lato == Casa ? e.incontro.IDCasa : e.incontro.IDFuori;
                    ASSERT_TRUE(LeggiFormazione(db, r));
                    EXPECT_EQ(r.EntratoRiserva, s.idEntratoRiserva.contains(x.ID)) << x.ID;
                }
            }
        }
    }
    // The fixture's grades leave some side with a choice to make.
    EXPECT_GT(liste, 0);
}

namespace {

// The program's figures, until an engine error after a given number of players.
class ValutazioneCheSiGuasta : public ValutazioneGiocatori
{
public:
    ValutazioneCheSiGuasta(ValutazioneGiocatori &vera, int limite) : m_vera(vera), m_limite(limite) {}
    void valuta(const cCompetizione &c, qint16 giornata, const RigaFormazioneConPunteggio &riga,
                GiocatoreCalcolo &g) override
    {
        if (++m_chiamate > m_limite)
            throw dao::jetError(dao::jet::kConversionError);
        m_vera.valuta(c, giornata, riga, g);
    }

private:
    ValutazioneGiocatori &m_vera;
    int m_limite;
    int m_chiamate = 0;
};

} // namespace

TEST_F(IncontroMemorizzatoTest, AnEngineErrorInAMatchdayTakesBackTheChoicesStored)
{
    unaSostituzione();
    const auto entrati = [&] {
        dao::Recordset rs = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT Count(*) FROM Formazione WHERE EntratoRiserva=True;"), dao::dbOpenForwardOnly);
        const int n = rs[0].Value().toInt();
        rs.Close();
        return n;
    };
    // Every flag set, so that each choice list computed has something to write.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Formazione SET EntratoRiserva=True;"));
    const int tutti = entrati();
    // The error comes in the last match's away side, after the other matches' choices.
    for (qint16 g = 1; g <= 2; ++g) {
        const int giocatori = 2 * 25 * int(lega.incontri[g - 1].size());
        ValutazioneCheSiGuasta guasta(valutazione, giocatori - 10);
        CalcoloIncontri calcolo(db, guasta);
        EXPECT_THROW(calcolo.CalcolaGiornata(g), dao::DaoError);
        EXPECT_EQ(db.ProfonditaTransazioni(), 0);
        EXPECT_EQ(entrati(), tutti);
    }
    // Computed without the error, the same matchdays do store choices.
    CalcoloIncontri calcolo(db, valutazione);
    calcolo.CalcolaGiornata(1);
    calcolo.CalcolaGiornata(2);
    EXPECT_LT(entrati(), tutti);
}

namespace {

// Every player's fantasy points in the results, one text per side.
QStringList puntiGiocatori(const QList<EsitoIncontro> &esiti)
{
    QStringList punti;
    for (const EsitoIncontro &e : esiti) {
        for (const FormazioneCalcolo &lato : e.righe) {
            QString riga = QString::number(e.incontro.ID);
            for (const GiocatoreCalcolo &g : lato)
                riga += QStringLiteral(" %1:%2/%3").arg(g.ID).arg(g.punti.valore).arg(g.puntiProposta.valore);
            punti << riga;
        }
    }
    return punti;
}

} // namespace

TEST_F(IncontroMemorizzatoTest, EventPointsChangedBetweenTwoCalculationsReachTheSecond)
{
    const QStringList prima = puntiGiocatori(CalcoloIncontri(db, valutazione).CalcolaGiornata(1));

    // The settings command changes every event's points, then reloads the cache; the context
    // taken before is used again.
    cCompetizione c;
    c.ID = lega.competizione;
    LeggiCompetizione(db, c);
    for (double *punti : {&c.PAzGolFattoP, &c.PAzGolFattoD, &c.PAzGolFattoC, &c.PAzGolFattoA, &c.PAzGolFattoRigP,
                          &c.PAzGolFattoRigD, &c.PAzGolFattoRigC, &c.PAzGolFattoRigA, &c.PAzGolPareggio,
                          &c.PAzGolVittoria, &c.PAzGolSubito, &c.PAzGolSubitoRigore, &c.PAzAutogol, &c.PAzAssist,
                          &c.PAzRigSba, &c.PAzRigPar, &c.PAzAmm, &c.PAzEsp, &c.PAzPort0Gol})
        *punti += 10;
    AggiornaCompetizione(db, c);
    f.competizioni.CaricaCompetizionePredefinita();
    const QStringList dopo = puntiGiocatori(CalcoloIncontri(db, valutazione).CalcolaGiornata(1));

    const ContestoVoti nuovo = ContestoDaLega(db, f.competizioni, false);
    ValutazioneDaVoti valutazioneNuova(nuovo);
    EXPECT_EQ(dopo, puntiGiocatori(CalcoloIncontri(db, valutazioneNuova).CalcolaGiornata(1)));
    EXPECT_NE(dopo, prima);
}

TEST_F(IncontroMemorizzatoTest, TheRulesReadByIndexAreTheByIndexReadersValues)
{
    const QString id = QString::number(lega.competizione);
    // A Null voto d'ufficio is the by-index reader's 4, not the record reader's 2.
    const struct
    {
        const char *valori;   // VotoDufficioTS, TuttiRigoristi, RegolaPortiereNoRigori as stored
        double voto;
        bool tutti, portiere;
    } casi[] = {{"3.5, True, True", 3.5, true, true},
                {"5, False, True", 5, false, true},
                {"Null, Null, Null", 4, false, false},
                {"0, True, Null", 0, true, false}};
    for (const auto &caso : casi) {
        const QStringList v = QString::fromLatin1(caso.valori).split(QStringLiteral(", "));
        db.leagueHandle().Execute(QStringLiteral("UPDATE Competizione SET VotoDufficioTS=%1, TuttiRigoristi=%2, "
                                                 "RegolaPortiereNoRigori=%3;")
                                      .arg(v[0], v[1], v[2]));
        cCompetizione c;
        c.ID = lega.competizione;
        LeggiRegolePerIndice(db, c);
        EXPECT_EQ(c.VotoDufficioTS, caso.voto) << caso.valori;
        EXPECT_EQ(c.TuttiRigoristi, caso.tutti) << caso.valori;
        EXPECT_EQ(c.RegolaPortiereNoRigori, caso.portiere) << caso.valori;
        EXPECT_EQ(c.VotoDufficioTS, GetParametroCompetizione(db, id, 81).toDouble()) << caso.valori;
        EXPECT_EQ(c.TuttiRigoristi, GetParametroCompetizione(db, id, 83).toBool()) << caso.valori;
        EXPECT_EQ(c.RegolaPortiereNoRigori, GetParametroCompetizione(db, id, 85).toBool()) << caso.valori;
    }

    cCompetizione assente;
    assente.ID = lega.competizione + 100;
    EXPECT_THROW(LeggiRegolePerIndice(db, assente), dao::DaoError);
}
