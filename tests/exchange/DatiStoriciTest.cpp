// The players' season history computed over the open league's archive.
#include "db/archive/ArchiveSql.h"
#include "db/archive/SerieATeams.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "exchange/continuation/DatiStorici.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qvr::test {

namespace {

// Team names and team percentages are kept as full lists, while for the players the last text and
// the last percentage are enough for the checks.
struct AvanzamentoRegistrato : AvanzamentoDatiStorici
{
    void squadra(const QString &t) override { squadre << t; }
    void giocatore(const QString &t) override { ultimoGiocatore = t; }
    void barraSquadre(int p) override { percentualiSquadre << p; }
    void barraGiocatori(int p) override { ultimaGiocatori = p; }
    QStringList squadre;
    QString ultimoGiocatore;
    QList<int> percentualiSquadre;
    // Starts at -1, a value outside the percentages, so a bar that was never moved cannot be taken
    // for one at 0.
    int ultimaGiocatori = -1;
};

// Runs the computation inside a transaction of its own and confirms it, so a test can change the
// archive, call this again and see what a second run does to rows already there.
void genera(Season &s, AvanzamentoDatiStorici &avanzamento)
{
    LeagueDb &db = s.db();
    const ContestoVoti contesto = ContestoDaLega(db, s.f.competizioni, false);
    db.IniziaTransazione();
    GeneraDatiStorici(db, contesto, avanzamento);
    db.ConfermaTransazione();
}

int intero(LeagueDb &db, const QString &sql)
{
    return archivio::primoValore(db.archiveHandle(), sql).toInt();
}

QString testo(LeagueDb &db, const QString &sql)
{
    return archivio::primoValore(db.archiveHandle(), sql).toString();
}

} // namespace

TEST(DatiStorici, OneRowPerPlayerOfTheSecondRunAndNoneForSpecialTeams)
{
    Season s;
    LeagueDb &db = s.db();
    const qint32 emigrato = s.archivio.giocatori[0];
    const qint32 trasferito = s.archivio.giocatori[40];   // of the second team
    const qint32 secondaSquadra = s.archivio.squadre[5];
    qint32 minore = 0, estera = 0, eliminata = 0;
    // Fills the three ids through its arguments; the test needs the foreign one alone, to send a
    // player abroad.
    GetIDSquadreSpeciali(db, minore, estera, eliminata);
    // Abroad on the last matchday after a season in Serie A; moved to another team midway.
    db.EseguiSQL(QStringLiteral("UPDATE GiocaIn SET IDSquadra=%1 WHERE IDGiocatore=%2 AND Giornata=38;")
                     .arg(estera).arg(emigrato), false);
    // Matchdays 1 to 19 stay with the second team and 20 to 38 go to the other, so the player's
    // list has to name two teams.
    db.EseguiSQL(QStringLiteral("UPDATE GiocaIn SET IDSquadra=%1 WHERE IDGiocatore=%2 AND Giornata>=20;")
                     .arg(secondaSquadra).arg(trasferito), false);
    db.EseguiSQL(QStringLiteral("UPDATE GiocatoreA SET CostoDudud=11 WHERE ID=%1;").arg(trasferito), false);

    AvanzamentoRegistrato avanzamento;
    genera(s, avanzamento);
    // The cost is 11 in the first run and 23 in the second, so the value found in the history
    // tells which run wrote the row.
    db.EseguiSQL(QStringLiteral("UPDATE GiocatoreA SET CostoDudud=23 WHERE ID=%1;").arg(trasferito), false);
    genera(s, avanzamento);

    const int anno = s.lega().annoArchivio;
    // One less than the number of players: the one who is abroad on the last matchday has no row,
    // even though he played for a Serie A team before it.
    EXPECT_EQ(intero(db, QStringLiteral("SELECT Count(*) FROM Storico WHERE Anno=%1;").arg(anno)),
              int(s.archivio.giocatori.size()) - 1);
    EXPECT_EQ(intero(db, QStringLiteral("SELECT Count(*) FROM Storico WHERE IDGiocatore=%1;").arg(emigrato)), 0);
    // Still one row after two runs, and the next check finds 23 in it: the second run replaced the
    // first one's row instead of adding to it.
    EXPECT_EQ(intero(db, QStringLiteral("SELECT Count(*) FROM Storico WHERE IDGiocatore=%1;").arg(trasferito)), 1);
    EXPECT_EQ(intero(db, QStringLiteral("SELECT ValoreCrediti FROM Storico WHERE IDGiocatore=%1;").arg(trasferito)), 23);
    const QStringList nomi = SeasonArchive::nomiSquadre();
    // The teams stand in the order he played for them, nomi[1] up to matchday 19 and nomi[5] from
    // matchday 20.
    EXPECT_EQ(testo(db, QStringLiteral("SELECT ListaSquadre FROM Storico WHERE IDGiocatore=%1;").arg(trasferito)),
              nomi[1] + QStringLiteral(", ") + nomi[5]);
    EXPECT_EQ(testo(db, QStringLiteral("SELECT ListaSquadre FROM Storico WHERE IDGiocatore=%1;")
                            .arg(s.archivio.giocatori[1])),
              nomi[0]);

    // Averages of three decimals at most, and some player with real grades.
    dao::Recordset rs = archivio::leggi(db.archiveHandle(),
                                        QStringLiteral("SELECT MediaVoto1, FantaMedia2, Presenze FROM Storico;"));
    int conPresenze = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int c = 0; c < 2; ++c) {
            // A value with three decimals at most becomes whole when multiplied by 1000: 6.125
            // gives 6125, while 6.1254 would give 6125.4 and miss by 0.4. The small tolerance is
            // for the binary form of the double.
            const double v = rs[c].Value().toDouble() * 1000;
            EXPECT_NEAR(v, std::round(v), 1e-6);
        }
        // The comparison adds 1 for a player with at least one appearance and 0 for the others.
        conPresenze += rs[2].Value().toInt() > 0;
    }
    rs.Close();
    // Averages that were all zero would pass the rounding check too, so enough players must have
    // really played.
    EXPECT_GT(conPresenze, 100);

    // The bars end full; every team was named, the special ones too.
    EXPECT_EQ(avanzamento.percentualiSquadre.last(), 100);
    EXPECT_EQ(avanzamento.ultimaGiocatori, 100);
    EXPECT_TRUE(avanzamento.squadre.contains(QStringLiteral("Squadra: {SERIE ESTERA}")));
    EXPECT_TRUE(avanzamento.ultimoGiocatore.startsWith(QStringLiteral("Giocatore: ")));
}

TEST(DatiStorici, TeamListsAreJoinedCutAndTrimmed)
{
    // With 252 characters the cut at 254 falls right after the separator: 252 + 2 + 5 is 259, cut
    // to 254, and without the final blank 253 characters remain, ending in a comma.
    const QString lungo = QString(252, QLatin1Char('x'));
    const struct
    {
        QStringList nomi;
        QString atteso;
    } casi[] = {
        {{QStringLiteral("Unica")}, QStringLiteral("Unica")},
        {{QStringLiteral("TeamFirst"), QStringLiteral("TeamSecond")}, QStringLiteral("TeamFirst, TeamSecond")},
        // 252 + ", " is 254: the separator's blank is cut off by the trim.
        {{lungo, QStringLiteral("Oltre")}, lungo + QLatin1Char(',')},
        {{QString(300, QLatin1Char('y'))}, QString(254, QLatin1Char('y'))},
        {{}, QString()},
    };
    // The names printed on a failure are shortened to 30 characters, since two of the cases are
    // hundreds of characters long.
    for (const auto &caso : casi)
        EXPECT_EQ(ListaSquadreStorico(caso.nomi), caso.atteso) << caso.nomi.join(u'|').left(30).toStdString();
}

} // namespace qvr::test
