// A fantasy team's statistics from match lists made by hand: the partial and total figures,
// the runs, the biggest win, the Grand Prix days, the modifiers, the line-up events and the
// index of starts, with the documented examples.
#include "db/records/FixtureRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cTabellino.h"
#include "engine/grades/TeamStatistics.h"
#include "tests/engine/grades/GradeTestSupport.h"

#include <QHash>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Every test asks for the statistics of this team. Opponents are team 2 unless a test says
// otherwise, so team 1's figures must come from the home or the away fields of a match depending
// on where it plays.
const qint32 kSquadra = 1;

// A played head-to-head match of team 1 against `avversario`, at home or away.
IncontroSquadra partita(qint32 id, bool inCasa, double parziale, double totale, qint16 golPropri, qint16 golAvv,
                        double parzialeAvv = 60, qint32 avversario = 2)
{
    IncontroSquadra m;
    m.ID = id;
    // Type 1 is a head-to-head match. The Grand Prix test overwrites it with 3 after building the
    // match.
    m.IDTipo = 1;
    m.Giocato = true;
    // The spaces around the name are deliberate: the expected details read "Briganti
    // (Campionato)", so they fail if the names are not trimmed.
    m.NomeCompetizione = QStringLiteral(" Campionato ");
    m.IDCasa = inCasa ? kSquadra : avversario;
    m.IDFuori = inCasa ? avversario : kSquadra;
    (inCasa ? m.ParzCasa : m.ParzFuori) = parziale;
    (inCasa ? m.TotCasa : m.TotFuori) = totale;
    (inCasa ? m.ParzFuori : m.ParzCasa) = parzialeAvv;
    (inCasa ? m.TotFuori : m.TotCasa) = parzialeAvv;
    (inCasa ? m.GolCasa : m.GolFuori) = golPropri;
    (inCasa ? m.GolFuori : m.GolCasa) = golAvv;
    return m;
}

DatiFantasquadra nomi()
{
    DatiFantasquadra d;
    // Only team 2 has a name. The line-up and match report callbacks stay unset here, and a test
    // that needs them assigns its own.
    d.nomeFantasquadra = [](qint32 id) { return id == 2 ? QStringLiteral(" Briganti ") : QString(); };
    return d;
}

} // namespace

TEST(StatisticheFantasquadra, EmptyListKeepsTheResetValues)
{
    DatiFantasquadra d = nomi();
    // Starts and substitutions are supplied although there are no matches: both results must still
    // be 0, not derived from these values.
    d.titolari = {2, 4};
    d.sostituzioni = 3;
    const StatisticheFantasquadra s = CalcolaStatisticheFantasquadra(contesto(true), kSquadra, {}, d);
    // The worst scores start at 10000, far above a real score, so a caller with no matches sees
    // this value and not 0.
    EXPECT_EQ(s.PeggiorParziale.Cifra, 10000);
    EXPECT_EQ(s.PeggiorTotale.Cifra, 10000);
    EXPECT_EQ(s.IndiceTitolari, 0);
    EXPECT_EQ(s.SostituzioniEffettuate, 0);
    EXPECT_TRUE(s.MigliorVittoria.Risultato.isEmpty());
}

TEST(StatisticheFantasquadra, PartialAndTotalFiguresOfTwoMatches)
{
    const QList<IncontroSquadra> incontri{partita(1, true, 66, 68, 1, 1), partita(2, false, 74, 80, 2, 0)};
    const StatisticheFantasquadra s = CalcolaStatisticheFantasquadra(contesto(true), kSquadra, incontri, nomi());
    // Partials 66 and 74 average 70, each 4 away from it, and the trend is the rise of 8 from one
    // match to the next. Totals 68 and 80 give 74, 6 and 12 in the same way.
    EXPECT_DOUBLE_EQ(s.MediaParziale, 70);
    EXPECT_DOUBLE_EQ(s.DeviazioneParziale, 4);
    EXPECT_DOUBLE_EQ(s.SommaParziali, 140);
    EXPECT_DOUBLE_EQ(s.AndamentoParziale, 8);
    EXPECT_DOUBLE_EQ(s.PeggiorParziale.Cifra, 66);
    EXPECT_DOUBLE_EQ(s.MigliorParziale.Cifra, 74);
    EXPECT_DOUBLE_EQ(s.MediaTotale, 74);
    EXPECT_DOUBLE_EQ(s.DeviazioneTotale, 6);
    EXPECT_DOUBLE_EQ(s.SommaTotali, 148);
    EXPECT_DOUBLE_EQ(s.AndamentoTotale, 12);
    EXPECT_DOUBLE_EQ(s.PeggiorTotale.Cifra, 68);
    EXPECT_DOUBLE_EQ(s.MigliorTotale.Cifra, 80);
    EXPECT_EQ(s.MigliorParziale.Dettaglio, QStringLiteral("Briganti (Campionato)"));
    EXPECT_DOUBLE_EQ(s.MediaParzialeAvversari, 60);

    const QList<IncontroSquadra> quattro{partita(1, true, 69, 69, 1, 0), partita(2, true, 69, 69, 1, 0),
                                          partita(3, true, 71, 71, 1, 0), partita(4, true, 71, 71, 1, 0)};
    const StatisticheFantasquadra q = CalcolaStatisticheFantasquadra(contesto(true), kSquadra, quattro, nomi());
    EXPECT_DOUBLE_EQ(q.MediaParziale, 70);
    // The deviation divides by the number of matches: four squared distances of 1 over 4 give 1,
    // where dividing by 3 would give about 1.15.
    EXPECT_DOUBLE_EQ(q.DeviazioneParziale, 1);
    // The trend is the least-squares slope over match positions 1 to 4: (1.5 + 0.5 + 0.5 + 1.5) /
    // 5 = 0.8. The last value minus the first would give 2.
    EXPECT_DOUBLE_EQ(q.AndamentoParziale, 0.8);
    EXPECT_DOUBLE_EQ(q.SommaParziali, 280);
}

TEST(StatisticheFantasquadra, RunsOfResultsAndGoals)
{
    // Read with the goals conceded below, the results are win, win, draw, loss, win, win, win. The
    // longest winning run is the last three, and the draw and the loss form the run of 2 without a
    // win.
    const qint16 gol[] = {2, 1, 0, 0, 3, 1, 2};
    const qint16 subiti[] = {0, 0, 0, 1, 1, 0, 0};
    QList<IncontroSquadra> incontri;
    for (int i = 0; i < 7; ++i)
        incontri << partita(i + 1, true, 70, 70, gol[i], subiti[i]);
    const StatisticheFantasquadra s = CalcolaStatisticheFantasquadra(contesto(true), kSquadra, incontri, nomi());
    EXPECT_EQ(s.SerieVittorie, 3);
    EXPECT_EQ(s.SerieSconfitte, 1);
    EXPECT_EQ(s.SerieSenzaVittorie, 2);
    EXPECT_EQ(s.SerieSenzaSconfitte, 3);
    EXPECT_EQ(s.SerieConGol, 3);
    EXPECT_EQ(s.SerieSenzaGol, 2);
}

TEST(StatisticheFantasquadra, BiggestWinPrefersFewestConcededThenTheLast)
{
    QList<IncontroSquadra> incontri{partita(1, true, 70, 70, 3, 1), partita(2, false, 70, 70, 3, 1),
                                    partita(3, true, 70, 70, 3, 0)};
    StatisticheFantasquadra s = CalcolaStatisticheFantasquadra(contesto(true), kSquadra, incontri, nomi());
    // All three wins have 3 goals scored, so the one with none conceded is chosen.
    EXPECT_EQ(s.MigliorVittoria.Risultato, QStringLiteral("3 - 0"));
    EXPECT_EQ(s.MigliorVittoria.GolPropri, 3);
    EXPECT_EQ(s.MigliorVittoria.GolAvversari, 0);
    EXPECT_EQ(s.MigliorVittoria.Dettaglio, QStringLiteral("Briganti (Campionato)"));

    incontri.removeLast();
    s = CalcolaStatisticheFantasquadra(contesto(true), kSquadra, incontri, nomi());
    // The two 3-1 wins are level, so the later one, played away, is kept. The result text is in
    // home-away order, while GolPropri and GolAvversari stay from the team's own side.
    EXPECT_EQ(s.MigliorVittoria.Risultato, QStringLiteral("1 - 3"));
    EXPECT_EQ(s.MigliorVittoria.GolPropri, 3);
    EXPECT_EQ(s.MigliorVittoria.GolAvversari, 1);
    EXPECT_TRUE(s.PeggiorSconfitta.Risultato.isEmpty());
}

TEST(StatisticheFantasquadra, GrandPrixDaysCountOnlyInScoresAndEvents)
{
    QList<IncontroSquadra> incontri;
    for (int i = 0; i < 10; ++i)
        incontri << partita(i + 1, true, 70, 70, 1, 0, 50);
    IncontroSquadra gp = partita(11, true, 94, 94, 0, 0, 0, 0);
    gp.IDTipo = 3;
    incontri << gp << partita(12, true, 0, 0, 0, 0, 0);
    incontri.last().IDTipo = 3;
    // Only the partial is set, so this day's total stays 0 while its 82 still enters the partial
    // average.
    incontri.last().ParzCasa = 82;
    IncontroSquadra nonGiocata = partita(13, true, 0, 0, 0, 0, 0);
    // An unplayed match must add nothing: counted, it would lower the average to 876 / 13 and
    // bring a thirteenth goal from the line-up callback.
    nonGiocata.Giocato = false;
    incontri << nonGiocata;
    DatiFantasquadra d = nomi();
    d.formazione = [](qint32 id) {
        RigaFormazioneConPunteggio r;
        r.Amm = id == 11;
        r.GolFatti1 = 1;
        r.GolFatti2 = 1;
        r.GolFatti3 = 2;
        return QList<RigaFormazioneConPunteggio>{RigaFormazioneConPunteggio{}, r};
    };
    const StatisticheFantasquadra s = CalcolaStatisticheFantasquadra(contesto(true), kSquadra, incontri, d);
    EXPECT_DOUBLE_EQ(s.MediaParziale, 73);  // over 12 matches: (700 + 94 + 82) / 12
    // The opponents' average covers the ten head-to-head matches only; dividing their 500 by 12
    // would give about 41.7.
    EXPECT_DOUBLE_EQ(s.MediaParzialeAvversari, 50);
    EXPECT_DOUBLE_EQ(s.MigliorParziale.Cifra, 94);
    EXPECT_TRUE(s.MigliorParziale.Dettaglio.isEmpty());
    EXPECT_EQ(s.SerieVittorie, 10);
    EXPECT_EQ(s.AmmonizioniTot, 1);
    // One goal for each of the 12 played matches. The row's three goal fields hold 1, 1 and 2, so
    // adding them up would give 48.
    EXPECT_EQ(s.GolFattiTot, 12);
}

TEST(StatisticheFantasquadra, ModifiersEventsAndStarts)
{
    QList<IncontroSquadra> incontri{partita(1, true, 70, 70, 1, 0), partita(2, false, 70, 70, 1, 0),
                                    partita(3, true, 70, 70, 1, 0)};
    DatiFantasquadra d = nomi();
    d.tabellino = [](qint32 incontro, qint32 squadra, qint32) -> std::optional<cTabellino> {
        if (squadra != kSquadra)
            return std::nullopt;
        cTabellino t;
        // The modifier equals the match ID, so the team's average is (1 + 2 + 3) / 3 = 2. The
        // opponent has no match report and its average stays 0.
        t.ModM1Pers = incontro;
        return t;
    };
    d.formazione = [](qint32 id) {
        // Element 0 is not a row: its events do not count.
        QList<RigaFormazioneConPunteggio> righe(2);
        righe[0].Amm = true;
        righe[1].Amm = true;
        // The booked player came on only in match 2, which gives 3 bookings in all but 1 among the
        // players who came on.
        righe[1].Entrato = id == 2;
        return righe;
    };
    d.titolari = {2, 4};
    d.sostituzioni = 5;
    const StatisticheFantasquadra s = CalcolaStatisticheFantasquadra(contesto(true), kSquadra, incontri, d);
    EXPECT_DOUBLE_EQ(s.MediaModM1Pers.MediaPropria, 2);
    EXPECT_DOUBLE_EQ(s.MediaModM1Pers.MediaAvversario, 0);
    EXPECT_EQ(s.AmmonizioniTot, 3);
    EXPECT_EQ(s.AmmonizioniEntrati, 1);
    EXPECT_DOUBLE_EQ(s.IndiceTitolari, 100);
    EXPECT_EQ(s.SostituzioniEffettuate, 5);
    // Equal numbers of starts give an index of 0, while the uneven 2 and 4 above give 100. An
    // empty list also gives 0.
    EXPECT_EQ(IndiceTitolari({3, 3, 3}), 0);
    EXPECT_EQ(IndiceTitolari({}), 0);
}

} // namespace qvr::test
