// The readers whose speed rests on one index read through it: each is run on the season and
// the plan SQLite chose for its statements is looked at. A statement edited back to a form
// that reaches another index, or the engine's index gone from a file that should have it,
// shows here instead of as a reader gone slow.
#include "db/core/LeagueDb.h"
#include "db/fixtures/GroupEnded.h"
#include "db/records/cFormazione.h"
#include "db/schema/EngineIndexes.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupLoadingMatchday.h"
#include "platform/dao/Dao.h"
#include "platform/dao/StatementPlans.h"
#include "tests/support/Season.h"
#include "tests/support/SeasonCompetitions.h"

#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>

namespace qvr::test {

namespace {

// The steps of the plans of every statement `leggi` runs on the league.
QStringList passi(Season &s, const std::function<void(Season &)> &leggi)
{
    dao::StatementPlans piani(s.db().leagueHandle());
    leggi(s);
    QStringList tutti;
    for (const dao::StatementPlans::Plan &p : piani.plans())
        tutti << p.steps;
    return tutti;
}

qint32 primoGirone(LeagueDb &db)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(QStringLiteral("SELECT Min(IDGirone) FROM Incontro"), dao::dbOpenForwardOnly);
    return rs[0].Value().toInt();
}

struct Caso
{
    const char *lettura;
    std::function<void(Season &)> leggi;
    // A step of the plan that reads the table through the intended index (or none); the plan
    // names a table by its file's alias ("f2.") and its name, unless the statement gives it
    // an alias of its own.
    const char *passo;
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.lettura;
}

class TunedStatementPlans : public ::testing::TestWithParam<Caso>
{
};

TEST_P(TunedStatementPlans, ReadThroughTheIndexTheyAreWrittenFor)
{
    Season s;
    const QStringList piano = passi(s, GetParam().leggi);
    const QRegularExpression atteso(QStringLiteral("^%1$").arg(QString::fromLatin1(GetParam().passo).replace(QLatin1String("<file>"), QLatin1String(R"(f\d+\.)"))));
    EXPECT_TRUE(piano.indexOf(atteso) >= 0) << piano.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Season, TunedStatementPlans,
    ::testing::Values(
        // A Serie A matchday's appearances and grade records, through the engine's index of a
        // matchday's appearances (the index lacks the matchday's own column, which SQLite wants
        // to read it alone: each appearance is looked up in its table too).
        Caso{"MatchdayAppearances", [](Season &s) { CaricaFormazioniGiornataConPunteggio(s.db(), 5); },
             R"(SEARCH <file>GiocaIn USING (COVERING )?INDEX qvr_GiocaIn\$Giornata \(<expr>=\?\))"},
        // The matchday's line-up rows, by their match's index.
        Caso{"MatchdayLineupRows", [](Season &s) { CaricaFormazioniGiornataConPunteggio(s.db(), 5); },
             R"(SEARCH <file>Formazione USING INDEX Formazione\$IDIncontro \(IDIncontro=\?\))"},
        // A team's rows over the season, through the engine's index of a team's rows alone.
        Caso{"TeamLineupRows",
             [](Season &s) { CaricaFormazioniSquadraConPunteggio(s.db(), s.squadre.squadre.at(3)); },
             R"(SEARCH <file>Formazione USING COVERING INDEX qvr_Formazione\$IDSquadra \(<expr>=\?\))"},
        // Every team's rows, the whole table in storage order: no index.
        Caso{"EveryTeamsLineupRows", [](Season &s) { CaricaFormazioniSquadreConPunteggio(s.db()); }, "SCAN <file>Formazione"},
        // A few listed matches' rows, by their match's index.
        Caso{"ListedMatchesRows",
             [](Season &s) {
                 const auto incontri = s.incontriGiornata(2);
                 CaricaFormazioniIncontriConPunteggio(s.db(), {std::get<0>(incontri.at(0)), std::get<0>(incontri.at(1))});
             },
             R"(SEARCH <file>Formazione USING INDEX Formazione\$IDIncontro \(IDIncontro=\?\))"},
        // One side's rows, by their match's index; the team and the league only filter them.
        Caso{"OneSideRows",
             [](Season &s) {
                 const auto [incontro, casa, fuori] = s.incontriGiornata(2).first();
                 QList<RigaFormazioneConPunteggio> righe;
                 CaricaFormazioneConPunteggio(s.db(), incontro, casa, 0, righe);
             },
             R"(SEARCH <file>Formazione USING INDEX Formazione\$IDIncontro \(IDIncontro=\?\))"},
        // Whether each pairing of a group whose matches are all played has its match: through
        // the fantasy matchday's index, a handful of matches, not the group's or the kind's.
        Caso{"GroupPairingsWithTheirMatch",
             [](Season &s) {
                 const qint32 girone = primoGirone(s.db());
                 s.db().leagueHandle().Execute(QStringLiteral("UPDATE Incontro SET Giocato=True WHERE IDGirone=%1;").arg(girone));
                 GironeTerminatoRapido(s.db(), girone);
             },
             R"(SEARCH i USING INDEX Incontro\$IDGiornata \(IDGiornata=\?\))"},
        // The regeneration's reading of every match's identity: the identity's index alone.
        Caso{"RegenerationIdentities", [](Season &s) { GeneraIncontriStagione(s.db()); },
             R"(SCAN <file>Incontro USING COVERING INDEX Incontro\$KeyAddSePresente)"}),
    [](const ::testing::TestParamInfo<Caso> &info) { return std::string(info.param.lettura); });

// A file made before the engine's indexes, opened where they cannot be added: the readers that
// name them read the same rows without them.
TEST(TunedStatementPlansFallback, ReadersWithoutTheEnginesIndexesReadTheSameRows)
{
    Season s;
    LeagueDb &db = s.db();
    const qint32 squadra = s.squadre.squadre.at(3);
    const auto leggi = [&db, squadra] {
        QStringList righe;
        const FormazioniConPunteggio giornata = CaricaFormazioniGiornataConPunteggio(db, 5);
        const FormazioniConPunteggio stagione = CaricaFormazioniSquadraConPunteggio(db, squadra);
        for (const FormazioniConPunteggio *f : {&giornata, &stagione})
            for (const FormazioniConPunteggio::Lato &lato : f->lati())
                for (const RigaFormazioneConPunteggio &r : f->formazione(lato.idIncontro, lato.idSquadra))
                    righe << QStringLiteral("%1/%2/%3/%4/%5").arg(lato.idIncontro).arg(lato.idSquadra).arg(r.IDGiocatore).arg(r.Pos).arg(r.Voto1);
        return righe;
    };
    const QStringList conIndici = leggi();
    ASSERT_FALSE(conIndici.isEmpty());
    // SQLite's own: the engine drops no index the catalog does not list.
    for (const dao::Database *file : {&db.leagueHandle(), &db.archiveHandle()}) {
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file->Name()).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        for (const dao::EngineIndex &indice : schema::IndiciMotore())
            EXPECT_EQ(sqlite3_exec(h, QByteArray("DROP INDEX IF EXISTS \"") .append(indice.name).append('"').constData(), nullptr,
                                   nullptr, nullptr),
                      SQLITE_OK)
                << sqlite3_errmsg(h);
        sqlite3_close(h);
    }
    for (const dao::EngineIndex &indice : schema::IndiciMotore())
        ASSERT_FALSE(db.leagueHandle().HasEngineIndex(indice)) << indice.name;
    EXPECT_EQ(leggi(), conIndici);
}

// The readers ask at every read whether the file has the engine's index; the file's schema is
// looked through once, and again only once the schema has changed, here by another program
// while the league is open.
TEST(TunedStatementPlansFallback, TheSchemaIsAskedOnceUntilItChanges)
{
    Season s;
    LeagueDb &db = s.db();
    const auto cercaNelloSchema = [&db](const std::function<void()> &leggi) {
        dao::StatementPlans piani(db.leagueHandle());
        leggi();
        int cerche = 0;
        for (const dao::StatementPlans::Plan &p : piani.plans())
            cerche += p.sql.contains(QLatin1String("sqlite_master"), Qt::CaseInsensitive) ? 1 : 0;
        return cerche;
    };
    const auto stagione = [&db, &s] {
        for (qint16 giornata = 1; giornata <= s.archivio.giornate; ++giornata)
            CaricaFormazioniGiornataConPunteggio(db, giornata);
    };
    CaricaFormazioniGiornataConPunteggio(db, 1);
    EXPECT_EQ(cercaNelloSchema(stagione), 0);

    {
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(db.archiveHandle().Name()).constData(), &h, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        const QByteArray drop = QByteArray("DROP INDEX \"").append(schema::IndiceGiornataGiocaIn().name).append('"');
        EXPECT_EQ(sqlite3_exec(h, drop.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
        sqlite3_close(h);
    }
    const FormazioniConPunteggio senzaIndice = [&] {
        FormazioniConPunteggio f;
        EXPECT_EQ(cercaNelloSchema([&] { f = CaricaFormazioniGiornataConPunteggio(db, 5); }), 1);
        return f;
    }();
    EXPECT_FALSE(db.leagueHandle().HasEngineIndex(schema::IndiceGiornataGiocaIn()));
    EXPECT_EQ(senzaIndice.lati().size(), CaricaFormazioniGiornataConPunteggio(db, 5).lati().size());
    EXPECT_FALSE(senzaIndice.lati().isEmpty());

    // Made again by this program: asked again, and read through.
    db.archiveHandle().AddEngineIndexes(schema::IndiciMotore());
    EXPECT_TRUE(db.leagueHandle().HasEngineIndex(schema::IndiceGiornataGiocaIn()));
}

} // namespace

} // namespace qvr::test
