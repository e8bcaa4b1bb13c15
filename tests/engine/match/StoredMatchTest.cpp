#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAPlayers.h"
#include "db/fixtures/CalendarLists.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matches.h"
#include "db/records/SerieARecords.h"
#include "db/records/cFormazione.h"
#include "db/settings/Bands.h"
#include "db/settings/CompetitionRuleByIndex.h"
#include "db/settings/CompetitionRules.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/LineupRows.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/LineupTotal.h"
#include "engine/match/PlayerGrades.h"
#include "engine/match/StoredMatch.h"
#include "tests/support/MatchdayLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace qvr;
using namespace qvr::test;

namespace {

// The match fixture's league with the grade routines over it.
struct LegaDaCalcolare
{
    LegaDaCalcolare()
        : db(f.openLeague(LegaPartite::lega(4)))
        , lega(LegaPartite::riempi(db, {4, 2}))
        , contesto(ContestoDaLega(db, f.competizioni, false))
        , valutazione(contesto)
    {
    }

    cCompetizione competizione()
    {
        cCompetizione c;
        c.ID = lega.competizione;
        LeggiCompetizione(db, c);
        return c;
    }

    // The competition allows one substitution, so that the fixture's grades build choice lists.
    void unaSostituzione()
    {
        cCompetizione c = competizione();
        c.NumeroSostituzioni = 1;
        AggiornaCompetizione(db, c);
    }

    // The match's result in a new calculation of its Serie A matchday.
    EsitoIncontro calcolaNellaGiornata(qint32 id, qint16 giornataDiA = 1)
    {
        CalcoloIncontri calcolo(db, valutazione);
        for (const EsitoIncontro &e : calcolo.CalcolaGiornata(giornataDiA)) {
            if (e.incontro.ID == id)
                return e;
        }
        ADD_FAILURE() << "match " << id << " not computed";
        return EsitoIncontro{};
    }

    LeagueFactory f;
    LeagueDb &db;
    LegaPartite lega;
    ContestoVoti contesto;
    ValutazioneDaVoti valutazione;
};

// A grade record of every source alike: the grade, goals scored and conceded, a booking.
cPunteggio voti(double voto, quint8 gol = 0, quint8 golSubiti = 0, bool amm = false)
{
    cPunteggio p;
    p.Voto1 = p.Voto2 = p.Voto3 = voto;
    p.Def1 = p.Def2 = p.Def3 = true;
    p.GolFatti1 = p.GolFatti2 = p.GolFatti3 = gol;
    p.GolSubiti = golSubiti;
    p.Amm = amm;
    return p;
}

class IncontroMemorizzatoTest : public ::testing::Test, protected LegaDaCalcolare
{
protected:
    // The first team's roster: goalkeepers from 0, defenders from 3.
    qint32 giocatore(int indice) const { return lega.rose[0][indice]; }

    // The first team, entered in a Grand Prix group of the competition on the given Serie A
    // matchday (0: not given), plays its Grand Prix match of matchday 1 with a hand-made
    // line-up whose grades of that matchday are stored here: a goalkeeper and two defenders
    // starting, one of them without a grade, and a defender on the bench.
    qint32 granPremio(quint8 giornataDiIscrizione)
    {
        const struct
        {
            int indice;
            qint16 pos;
            cPunteggio voti;
        } formazione[] = {{0, 0, voti(6, 0, 1)},
                          {3, 0, voti(6.5, 1)},
                          {4, 0, punteggioSenzaVoto()},
                          {5, 1, voti(7, 0, 0, true)}};
        const qint32 squadra = lega.squadre[0];
        cGirone girone;
        girone.IDCompetizione = lega.competizione;
        girone.Nome = QStringLiteral("Gran Premio");
        EXPECT_TRUE(AggiungiGirone(db, girone));
        iscritta.IDSquadra = squadra;
        iscritta.IDGirone = girone.ID;
        iscritta.InPosizione = 1;
        iscritta.GiornataDiIscrizione = giornataDiIscrizione;
        EXPECT_TRUE(AggiungiIscritta(db, iscritta));
        cIncontro incontro;
        incontro.IDTipo = GiornataGranPremio;
        incontro.IDCasa = squadra;
        incontro.IDGirone = girone.ID;
        incontro.IDGiornata = lega.giornata;
        incontro.GiornataDiA = 1;
        EXPECT_TRUE(AggiungiIncontro(db, incontro));
        AzzeraFormazione(db, incontro.ID, squadra, 0);
        qint16 rigore = 0;
        for (const auto &g : formazione) {
            cFormazione riga;
            riga.IDGIoc = giocatore(g.indice);
            riga.IDIncontro = incontro.ID;
            riga.IDSquadra = squadra;
            EXPECT_TRUE(LeggiFormazione(db, riga));
            riga.pos = g.pos;
            riga.Rig = g.pos == 0 ? quint8(++rigore) : 0;
            EXPECT_TRUE(AggiornaFormazione(db, riga));
            cPunteggio p = g.voti;
            cGiocaIn presenza;
            presenza.IDGiocatore = riga.IDGIoc;
            presenza.Giornata = 1;
            EXPECT_TRUE(LeggiGiocaIn(db, presenza));
            presenza.IDPunteggio = TrovaOAggiungiPunteggio(db, p).value_or(0);
            EXPECT_TRUE(AggiornaGiocaIn(db, presenza));
        }
        return incontro.ID;
    }

    cIscritta iscritta;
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

namespace {

// What the league file holds of a match: its row, and the flags of its line-ups' rows.
QStringList statoIncontro(LeagueDb &db, qint32 id)
{
    cIncontro i;
    i.ID = id;
    EXPECT_TRUE(LeggiIncontro(db, i));
    QStringList stato{QStringLiteral("giocato %1 gol %2-%3 parziali %4 %5 totali %6 %7")
                          .arg(i.Giocato)
                          .arg(i.GolCasa)
                          .arg(i.GolFuori)
                          .arg(i.ParzCasa)
                          .arg(i.ParzFuori)
                          .arg(i.TotCasa)
                          .arg(i.TotFuori)};
    dao::Recordset rs = db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT IDSquadra, IDGioc, EntratoRiserva, Entrato FROM Formazione WHERE IDIncontro=%1 "
                       "ORDER BY IDSquadra, IDGioc;")
            .arg(id),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        stato << QStringLiteral("%1 %2 riserva %3 entrato %4")
                     .arg(rs[0].Value().toInt())
                     .arg(rs[1].Value().toInt())
                     .arg(rs[2].Value().toBool())
                     .arg(rs[3].Value().toBool());
    rs.Close();
    return stato;
}

void cambiaIncontro(LeagueDb &db, qint32 id, const std::function<void(cIncontro &)> &cambia)
{
    cIncontro i;
    i.ID = id;
    ASSERT_TRUE(LeggiIncontro(db, i));
    cambia(i);
    ASSERT_TRUE(AggiornaIncontro(db, i));
}

void cambiaGirone(LeagueDb &db, qint32 id, const std::function<void(cGirone &)> &cambia)
{
    cGirone g;
    g.ID = id;
    ASSERT_TRUE(LeggiGirone(db, g));
    cambia(g);
    ASSERT_TRUE(AggiornaGirone(db, g));
}

void cambiaCompetizione(LegaDaCalcolare &l, const std::function<void(cCompetizione &)> &cambia)
{
    cCompetizione c = l.competizione();
    cambia(c);
    AggiornaCompetizione(l.db, c);
}

// The match becomes a single knock-out match; the fixture's totals stay below the first goal
// band, so it ends level.
void partitaSecca(LegaDaCalcolare &l, qint32 id, bool supplementari, bool rigori)
{
    cambiaIncontro(l.db, id, [](cIncontro &i) { i.IDTipo = PartitaSecca; });
    cambiaGirone(l.db, l.lega.girone, [&](cGirone &g) {
        g.Supplementari = supplementari;
        g.Rigori = rigori;
    });
}

} // namespace

// A second leg computed with the rest of its matchday. Its first leg, stored with the sides
// the other way about, was won 3-0 by today's home side, so the level second leg (the
// fixture's totals stay below the first goal band) decides the tie on aggregate with no
// extra time; the custom modifier stored with the match counts as the results window counts
// it; and a match with a side on the line-up check's skip list is left out.
TEST_F(IncontroMemorizzatoTest, AMatchdayDecidesASecondLegOnAggregateWithItsStoredModifiers)
{
    const qint32 ritorno = lega.incontri[1][0];
    cambiaIncontro(db, ritorno, [](cIncontro &i) {
        i.IDTipo = tipoIncontro::Ritorno;
        i.M1Casa = 1.5;
    });
    cambiaGirone(db, lega.girone, [](cGirone &g) {
        g.Supplementari = true;
        g.Rigori = true;
    });
    cambiaCompetizione(*this, [](cCompetizione &c) { c.UsaSpeciale1 = true; });
    cIncontro r;
    r.ID = ritorno;
    ASSERT_TRUE(LeggiIncontro(db, r));
    cIncontro andata;
    andata.IDTipo = tipoIncontro::Andata;
    andata.IDCasa = r.IDFuori;
    andata.IDFuori = r.IDCasa;
    andata.IDGirone = r.IDGirone;
    andata.IDGiornata = r.IDGiornata;
    andata.GiornataDiA = 1;
    andata.Giocato = true;
    andata.GolFuori = 3;
    andata.TotCasa = 61;
    andata.TotFuori = 80;
    ASSERT_TRUE(AggiungiIncontro(db, andata));

    QList<RigaIncontro> lista;
    ListaTuttiIncontriGiornata(db, lista, 2);
    const auto riga = std::find_if(lista.cbegin(), lista.cend(), [&](const RigaIncontro &i) { return i.ID == ritorno; });
    ASSERT_NE(riga, lista.cend());
    // On the day alone the tie is level: a calculation without the first leg plays extra time.
    CalcoloIncontri solo(db, valutazione);
    RichiestaIncontro vuota;
    const EsitoIncontro senzaAndata = solo.Calcola(*riga, vuota);
    ASSERT_FALSE(senzaAndata.errore);
    ASSERT_TRUE(senzaAndata.scontro.Supplementari);

    const EsitoIncontro e = calcolaNellaGiornata(ritorno, 2);
    ASSERT_FALSE(e.errore);
    EXPECT_FALSE(e.scontro.Supplementari);
    EXPECT_FALSE(e.scontro.Rigori);
    EXPECT_NEAR(e.scontro.lati[Casa].TotaleSquadra - senzaAndata.scontro.lati[Casa].TotaleSquadra, 1.5, 1e-9);
    // What the results window computes for it, with the request it makes.
    RichiestaIncontro finestra;
    finestra.M1 = {1.5, 0};
    finestra.golAndata = {3, 0};
    finestra.totaliAndata = {80, 61};
    const EsitoIncontro unoAllaVolta = solo.Calcola(*riga, finestra);
    EXPECT_EQ(e.scontro.lati[Casa].TotaleSquadra, unoAllaVolta.scontro.lati[Casa].TotaleSquadra);
    EXPECT_EQ(e.scontro.lati[Casa].Gol, unoAllaVolta.scontro.lati[Casa].Gol);
    EXPECT_EQ(e.scontro.lati[Fuori].Gol, unoAllaVolta.scontro.lati[Fuori].Gol);
    EXPECT_EQ(e.scontro.Supplementari, unoAllaVolta.scontro.Supplementari);

    CalcoloIncontri calcolo(db, valutazione);
    const QList<EsitoIncontro> senzaErrata = calcolo.CalcolaGiornata(2, {FormazioneErrata{r.IDFuori, ritorno, 0}});
    ASSERT_EQ(senzaErrata.size(), lista.size() - 1);
    for (const EsitoIncontro &altro : senzaErrata)
        EXPECT_NE(altro.incontro.ID, ritorno);
}

TEST_F(IncontroMemorizzatoTest, AMatchThatCannotBeComputedWritesNothing)
{
    const struct
    {
        const char *nome;
        const char *impostazione;   // what the error names of the setting at fault
        std::function<void(LegaDaCalcolare &, qint32)> guasta, ripara;
        bool EsitoScontroDiretto::*giocato;   // what the mended match plays, if anything
    } casi[] = {
        {"no extra-time bands", "fasce di gol dei Tempi Supplementari",
         [](LegaDaCalcolare &l, qint32 id) {
             partitaSecca(l, id, true, false);
             QList<cFascia> fasce;
             ListaFasceTabellaGolSupple(l.db, l.lega.competizione, fasce);
             ASSERT_FALSE(fasce.isEmpty());
             for (const cFascia &fascia : fasce)
                 EliminaLegameFascia(l.db, TabellaFasce::GolSupple, l.lega.competizione, fascia.ID);
         },
         [](LegaDaCalcolare &l, qint32) {
             cFascia fascia{0, 18, 18, 1};
             AggiungiFascia(l.db, fascia);
             AggiungiLegameFascia(l.db, TabellaFasce::GolSupple, l.lega.competizione, fascia.ID);
         },
         &EsitoScontroDiretto::Supplementari},
        {"no grade source", "fonte di voti",
         [](LegaDaCalcolare &l, qint32) {
             cambiaCompetizione(l, [](cCompetizione &c) { c.UsaQuot1 = c.UsaQuot2 = c.UsaQuot3 = false; });
         },
         [](LegaDaCalcolare &l, qint32) { cambiaCompetizione(l, [](cCompetizione &c) { c.UsaQuot1 = true; }); },
         nullptr},
        {"all-players shoot-out with too few takers", "Usa nuova gestione dei rigoristi",
         [](LegaDaCalcolare &l, qint32 id) {
             partitaSecca(l, id, false, true);
             cambiaCompetizione(l, [](cCompetizione &c) { c.TuttiRigoristi = true; });
             // Each side fields only its starters without a grade: the one substitution allowed
             // leaves at most one player on the pitch to take a penalty.
             cCompetizione c = l.competizione();
             LeggiRegolePerIndice(l.db, c);
             cIncontro incontro;
             incontro.ID = id;
             ASSERT_TRUE(LeggiIncontro(l.db, incontro));
             for (const qint32 squadra : {incontro.IDCasa, incontro.IDFuori}) {
                 QList<RigaFormazioneConPunteggio> righe;
                 CaricaFormazioneConPunteggio(l.db, id, squadra, 0, righe);
                 int tolti = 0;
                 for (const GiocatoreCalcolo &g : FormazioneDaRighe(l.valutazione, c, incontro.GiornataDiA, righe)) {
                     if (g.Pos != 0 || !g.conVoto)
                         continue;
                     cFormazione riga;
                     riga.IDGIoc = g.ID;
                     riga.IDIncontro = id;
                     riga.IDSquadra = squadra;
                     ASSERT_TRUE(LeggiFormazione(l.db, riga));
                     riga.pos = -1;
                     riga.Rig = 0;
                     ASSERT_TRUE(AggiornaFormazione(l.db, riga));
                     ++tolti;
                 }
                 ASSERT_GT(tolti, 0);
             }
         },
         [](LegaDaCalcolare &l, qint32) { cambiaCompetizione(l, [](cCompetizione &c) { c.TuttiRigoristi = false; }); },
         &EsitoScontroDiretto::Rigori},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nome);
        LegaDaCalcolare l;
        l.unaSostituzione();
        // Every substitute's flag set, so that any choice list computed has something to write.
        l.db.leagueHandle().Execute(QStringLiteral("UPDATE Formazione SET EntratoRiserva=True;"));
        const qint32 id = l.lega.incontri[0][0];
        caso.guasta(l, id);
        if (HasFatalFailure())
            return;
        const QStringList prima = statoIncontro(l.db, id);

        const EsitoIncontro e = l.calcolaNellaGiornata(id);
        ASSERT_TRUE(e.errore);
        const QString partita = e.incontro.NomeCasa.trimmed() + QStringLiteral(" - ") + e.incontro.NomeFuori.trimmed();
        EXPECT_TRUE(e.errore->contains(partita)) << e.errore->toStdString();
        EXPECT_TRUE(e.errore->contains(QString::fromUtf8(caso.impostazione))) << e.errore->toStdString();
        EXPECT_EQ(statoIncontro(l.db, id), prima);
        EXPECT_EQ(l.db.ProfonditaTransazioni(), 0);

        // Mended, the same match is computed and stores its choice: the state above is one
        // that a computation writes to.
        caso.ripara(l, id);
        const EsitoIncontro riparato = l.calcolaNellaGiornata(id);
        ASSERT_FALSE(riparato.errore) << riparato.errore->toStdString();
        if (caso.giocato) {
            EXPECT_TRUE(riparato.scontro.*caso.giocato);
        }
        EXPECT_NE(statoIncontro(l.db, id), prima);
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

TEST_F(IncontroMemorizzatoTest, AGrandPrixScoreIsItsPlayersPointsFromTheStoredGrades)
{
    const qint32 id = granPremio(0);
    const EsitoIncontro e = calcolaNellaGiornata(id);
    ASSERT_FALSE(e.errore) << e.errore->toStdString();
    ASSERT_TRUE(e.granPremio);
    // The goalkeeper's 6 less a goal conceded, the first defender's 6.5 and a goal, and the
    // bench defender's 7 less a booking: he comes in for the defender without a grade.
    EXPECT_DOUBLE_EQ(e.totaleGranPremio, (6 - 1) + (6.5 + 3) + (7 - 0.5));
    const PostiLato &posti = e.postiGranPremio;
    const qint32 attesi[] = {giocatore(0), giocatore(3), giocatore(5)};
    const qint16 stati[] = {PostoTitolare, PostoTitolare, PostoRiserva};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(posti[k].Stato, stati[k - 1]) << "slot " << k;
        ASSERT_GT(posti[k].Riga, 0) << "slot " << k;
        EXPECT_EQ(e.righe[Casa][posti[k].Riga - 1].ID, attesi[k - 1]) << "slot " << k;
    }
    for (int k = 4; k <= kPostiInCampo; ++k)
        EXPECT_EQ(posti[k].Stato, PostoVuoto) << "slot " << k;

    // The custom modifiers typed in for the match are added to the score.
    RichiestaIncontro richiesta;
    richiesta.M1[Casa] = 1.5;
    richiesta.M2[Casa] = -0.5;
    richiesta.M3[Casa] = 1;
    CalcoloIncontri calcolo(db, valutazione);
    EXPECT_DOUBLE_EQ(calcolo.Calcola(e.incontro, richiesta).totaleGranPremio, e.totaleGranPremio + 1.5 - 0.5 + 1);
}

TEST_F(IncontroMemorizzatoTest, ATeamEnteredLaterScoresOnlyItsGradedStartersBeforeItsEntryMatchday)
{
    const qint32 id = granPremio(2);
    const struct
    {
        quint8 giornataDiIscrizione;
        double totale;
        qint16 statoPosto3;
    } casi[] = {
        // Entered on matchday 2: on matchday 1 only the graded starters count, in line-up
        // order, and nobody comes in from the bench for the defender without a grade.
        {2, (6 - 1) + (6.5 + 3), PostoVuoto},
        // Entered on matchday 1 itself: the score of every team.
        {1, (6 - 1) + (6.5 + 3) + (7 - 0.5), PostoRiserva},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(::testing::Message() << "entered on matchday " << int(caso.giornataDiIscrizione));
        iscritta.GiornataDiIscrizione = caso.giornataDiIscrizione;
        ASSERT_TRUE(AggiornaIscritta(db, iscritta));
        const EsitoIncontro e = calcolaNellaGiornata(id);
        ASSERT_FALSE(e.errore) << e.errore->toStdString();
        EXPECT_DOUBLE_EQ(e.totaleGranPremio, caso.totale);
        EXPECT_EQ(e.postiGranPremio[1].Stato, PostoTitolare);
        EXPECT_EQ(e.postiGranPremio[2].Stato, PostoTitolare);
        EXPECT_EQ(e.postiGranPremio[3].Stato, caso.statoPosto3);
    }
}
