// The calendar of the season league read through the filters and laid out: what each filter
// keeps, pairings waiting for the teams that passes bring, and a team of another league.
#include "league/CalendarData.h"

#include "platform/grid/Grid.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Texts of columns 1 and 4, the left and right block of the calendar, row by row. Blank cells are
// skipped, but the texts kept are not trimmed.
QStringList testi(const grid::Grid &g)
{
    QStringList t;
    for (int r = 1; r <= g.MaxRows(); ++r)
        for (int c : {1, 4})
            if (!g.GetText(c, r).trimmed().isEmpty())
                t << g.GetText(c, r);
    return t;
}

// Runs the whole path from database to grid. Only the entries pass through the filter, which holds
// a division and a competition, 0 meaning no limit; the names are read without it.
QStringList calendario(LeagueDb &db, FiltroCalendario filtro)
{
    TabellaIncontri voci;
    LeggiVociCalendario(db, filtro, voci);
    NomiCalendario nomi;
    LeggiNomiCalendario(db, nomi);
    grid::Grid g;
    CaricaCalendarioOrizzontale(g, voci, nomi, {});
    return testi(g);
}

} // namespace

TEST(CalendarDataTest, SeasonCalendarByFilter)
{
    Season s;
    LeagueDb &db = s.db();

    // The semi-finals before the groups' winners are known: pairings without matches.
    sql(db, QStringLiteral("DELETE FROM Incontro WHERE IDGirone=%1").arg(s.competizioni.semifinali));
    // With nobody entered in the semi-finals either, a side of a pairing shows the pass that will
    // fill it, as "1a Girone" followed by the group's name "Girone A".
    sql(db, QStringLiteral("DELETE FROM Iscritta WHERE IDGirone=%1").arg(s.competizioni.semifinali));
    const QStringList tutto = calendario(db, {});
    // One header per matchday, however many entries it has.
    EXPECT_EQ(tutto.count(QStringLiteral("Giornata di A: 1")), 1);
    EXPECT_EQ(tutto.count(QStringLiteral("Giornata di A: 38")), 1);
    EXPECT_TRUE(tutto.contains(QStringLiteral("1a Girone Girone A - 1a Girone Girone D")));
    EXPECT_TRUE(tutto.contains(QStringLiteral("Coppa: Semifinali andata")));
    EXPECT_TRUE(tutto.contains(QStringLiteral("Semifinali")));

    const QStringList coppa = calendario(db, {0, s.competizioni.coppa});
    EXPECT_FALSE(coppa.contains(QStringLiteral("Campionato: Campionato 1")));
    EXPECT_TRUE(coppa.contains(QStringLiteral("1a Girone Girone A - 1a Girone Girone D")));
    // Matchday 38 has no cup entry, so its header goes too.
    EXPECT_EQ(coppa.count(QStringLiteral("Giornata di A: 38")), 0);

    // A division: its teams' matches, and those against another league's team.
    sql(db, QStringLiteral("INSERT INTO Divisione (ID, Nome) VALUES (1, 'Nord')"));
    sql(db, QStringLiteral("UPDATE Fantasquadra SET IDDivisione=1 WHERE Nome='Fantasquadra 01'"));
    sql(db, QStringLiteral("INSERT INTO CacheNomelega (IDLega, Nome) VALUES (77, 'Lega Ospite')"));
    sql(db, QStringLiteral("INSERT INTO CacheFantasquadra (IDLega, IDSquadra, Nome) VALUES (77, 5, 'Ospiti')"));
    // Neither side is in division 1: Fantasquadra 20 was not put there and team 5 belongs to
    // league 77. The filter must keep the match for the other league's team alone.
    sql(db, QStringLiteral("INSERT INTO Incontro (IDTipo, IDCasa, IDFuori, IDGirone, GiornataDiA, IDGiornata, "
                           "IDLegaCasa, IDLegaFuori, Giocato) SELECT 1, 5, ID, %1, 39, %2, 77, 0, False FROM "
                           "Fantasquadra WHERE Nome='Fantasquadra 20'")
                .arg(s.competizioni.gironeGranPremio)
                .arg(valore(db, QStringLiteral("SELECT Min(ID) FROM Giornata")).toInt()));
    const QStringList nord = calendario(db, {1, 0});
    EXPECT_TRUE(nord.contains(QStringLiteral("Ospiti {Lega Ospite} - Fantasquadra 20")));
    // Only lines with " - " that are no pairing are checked, so headers and rests are passed over.
    for (const QString &t : nord) {
        if (!t.contains(QStringLiteral(" - ")) || t.contains(QStringLiteral("Girone")))
            continue;
        // The blank after 01 fits the home side, where " - " follows the name; endsWith fits the
        // away side.
        EXPECT_TRUE(t.contains(QStringLiteral("Fantasquadra 01 ")) || t.endsWith(QStringLiteral("Fantasquadra 01"))
                    || t.contains(QStringLiteral("Ospiti")))
            << t.toStdString();
    }
}

} // namespace qvr::test
