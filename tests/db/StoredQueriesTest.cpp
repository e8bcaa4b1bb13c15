// Every stored query of a new league file and a new player archive runs with both files open
// on the default workspace (as the opening of a league has them), its parameters bound by
// name, and returns the columns and rows its text asks for on a small league.
#include "platform/dao/Dao.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qvr;
using test::addRow;
using dao::Variant;

namespace {

// The 25 grade and event fields of a grade record, in the order the queries name them.
const QStringList kGradeFields{
    "GolFatti1", "GolFatti2", "GolFatti3", "GolFattiSuRigore1", "GolFattiSuRigore2", "GolFattiSuRigore3",
    "GolVittoria", "GolPareggio", "Voto1", "Voto2", "Voto3", "ValoreSpeciale", "Def1", "Def2", "Def3",
    "RigSba", "RigPar", "Autogol1", "Autogol2", "Autogol3", "GolSubiti", "GolSubitiSuRigore", "Assist", "Amm", "Esp"};

// Every column of Punteggio, its key named after the table beside another ID.
const QStringList kGradeRecord = QStringList{"Punteggio.ID"} + kGradeFields + QStringList{"Finder1", "Finder2"};

// Expected columns are compared position by position in expectSelect, so the order here is part of
// the check. The key is a plain "ID" because no other ID column stands beside it in these results.
const QStringList kPlayer{"ID", "CodiceDudud", "Ruolo", "CostoDudud", "MarkTesserato", "Extracom", "Nome", "Foto",
                          "LuogoDiNascita", "DataDiNascita", "Altezza", "Peso"};

// The common start of the three line-up queries. They part after it: GetFormazione ends with
// IDLega, while GetFormazioneAttuale and GetFormazioneConPunteggio put IDLega before the Serie A
// team's name and key.
const QStringList kLineUpHead{"GiocatoreA.ID", "CodiceDudud", "Ruolo", "Extracom", "GiocatoreA.Nome", "Pos", "Rig",
                              "Entrato", "EntratoRiserva", "Manuale"};

// Shared by Rosa, RosaInfortunati and RosaVenduti, which return the same columns and differ in the
// registrations they pick.
const QStringList kRoster{"Tesserato.ID", "GiocatoreA.ID", "CodiceDudud", "CostoDudud", "Extracom", "Ruolo",
                          "NomeGiocatore", "NomeSquadra", "AnnoDiContratto", "CostoAcq", "CostoCess",
                          "InizioInfortunio", "IDSostituito"};

// The tail of the match lists. It must stay above kAllMatchesSD, which is built from it: constants
// of one source file are initialized in the order they are written.
const QStringList kMatchScores{"Giocato", "ParzCasa", "ParzFuori", "TotCasa", "TotFuori", "GolCasa", "GolFuori",
                               "M1Casa", "M1Fuori", "M2Casa", "M2Fuori", "M3Casa", "M3Fuori", "IDLegaCasa",
                               "IDLegaFuori"};

// The two team names come from the same table, so the second one carries the name Fantasquadra_1.
// TuttiIncontri and TuttiIncontriSD are both held to this list.
const QStringList kAllMatchesSD = QStringList{"Incontro.ID", "IDTipo", "IDCasa", "IDFuori", "GiornataDiA",
                                              "IDCompetizione", "IDGirone", "Fantasquadra.Nome", "Fantasquadra_1.Nome",
                                              "Giornata.ID", "Competizione.Nome", "Girone.Nome", "Desc"}
    + kMatchScores;

using Params = QList<QPair<QString, Variant>>;

// One run of a stored query: what is bound to it and the exact shape of the result. A query may
// have several cases, as GetFormazione has one for each team of match 1.
struct SelectCase
{
    // The name the query is stored under, looked up in QueryDefs; it is not SQL text.
    const char *query;
    Params params;
    QStringList columns;   // "*" matches any name
    // The exact number of rows, counted on the constructor's data: a row added there can change it
    // for several queries.
    int rows;
};

// A league of two fantasy teams in one group, with one head-to-head match and one Grand Prix
// match, three players of two Serie A teams over two matchdays, and their grade records.
class StoredQueriesTest : public ::testing::Test
{
protected:
    // Fills both files before each test. Rows given no ID are referred to further down by their
    // place in the order of insertion: the first GiocatoreA row is player 1, the second SquadraDiA
    // row is team 2. A row put in before others of its table would shift those keys, and with them
    // the links and the expected results.
    StoredQueriesTest()
    {
        addRow(archive, "SquadraDiA", {{"Nome", "Roma"}});
        addRow(archive, "SquadraDiA", {{"Nome", "Lazio"}});
        addRow(archive, "GiocatoreA", {{"Nome", "Totti"}, {"Ruolo", 4}, {"CodiceDudud", 101}, {"MarkTesserato", false}});
        addRow(archive, "GiocatoreA", {{"Nome", "Nesta"}, {"Ruolo", 2}, {"CodiceDudud", 102}, {"MarkTesserato", false}});
        addRow(archive, "GiocatoreA", {{"Nome", "Peruzzi"}, {"Ruolo", 1}, {"CodiceDudud", 103}, {"MarkTesserato", false}});
        // Three records serve five appearances: record 2 belongs to player 1 on matchday 2 and to
        // player 2 on matchday 1, and record 3 to player 3 on both. A query that took a grade
        // record for a single player's would give wrong rows here.
        addRow(archive, "Punteggio", {{"Voto1", 7.0}, {"GolFatti1", 1}, {"Def1", true}});
        addRow(archive, "Punteggio", {{"Voto1", 6.0}, {"Def1", true}});
        addRow(archive, "Punteggio", {{"Voto1", 5.5}, {"Def1", true}});
        addRow(archive, "GiornataDiA", {{"Giornata", 1}, {"Giocata", true}});
        addRow(archive, "GiornataDiA", {{"Giornata", 2}, {"Giocata", true}});
        addRow(archive, "GiocaIn", {{"IDGiocatore", 1}, {"IDSquadra", 1}, {"Giornata", 1}, {"IDPunteggio", 1}});
        addRow(archive, "GiocaIn", {{"IDGiocatore", 1}, {"IDSquadra", 1}, {"Giornata", 2}, {"IDPunteggio", 2}});
        // Player 2 appears on matchday 1 and has no row for matchday 2, the archive's last. This
        // is why the marking leaves him out although he is on a roster, and why ListaLiberi finds
        // two free players and not three.
        addRow(archive, "GiocaIn", {{"IDGiocatore", 2}, {"IDSquadra", 2}, {"Giornata", 1}, {"IDPunteggio", 2}});
        addRow(archive, "GiocaIn", {{"IDGiocatore", 3}, {"IDSquadra", 2}, {"Giornata", 1}, {"IDPunteggio", 3}});
        addRow(archive, "GiocaIn", {{"IDGiocatore", 3}, {"IDSquadra", 2}, {"Giornata", 2}, {"IDPunteggio", 3}});
        // The same two teams with home and away exchanged, so player 1 has one matchday at home
        // (1) and one away (2), a row each for GiocateInCasa and GiocateFuoriCasa.
        addRow(archive, "IncontraInA", {{"IDCasa", 1}, {"IDFuori", 2}, {"Giornata", 1}});
        addRow(archive, "IncontraInA", {{"IDCasa", 2}, {"IDFuori", 1}, {"Giornata", 2}});
        // These keys are given outright, as they must equal those of the players. Player 3 has no
        // row here.
        addRow(archive, "Statistiche", {{"ID", 1}, {"Nome", "Totti"}, {"MarkTesserato", false}});
        addRow(archive, "Statistiche", {{"ID", 2}, {"Nome", "Nesta"}, {"MarkTesserato", false}});

        addRow(league, "TipoIncontro", {{"ID", 1}, {"Desc", "Andata"}});
        addRow(league, "Competizione", {{"Nome", "Campionato"}});
        addRow(league, "Girone", {{"IDCompetizione", 1}, {"Nome", "A"}});
        addRow(league, "Giornata", {{"Desc", "Prima"}});
        addRow(league, "Divisione", {{"Nome", "Nord"}});
        addRow(league, "Fantasquadra", {{"NumeroSquadra", 1}, {"Nome", "Alfa"}, {"IDDivisione", 1}});
        addRow(league, "Fantasquadra", {{"NumeroSquadra", 2}, {"Nome", "Beta"}});
        addRow(league, "Tesserato", {{"IDGiocatore", 1}, {"IDSquadra", 1}, {"Ruolo", 4}});
        addRow(league, "Tesserato", {{"IDGiocatore", 2}, {"IDSquadra", 2}, {"Ruolo", 2}});
        addRow(league, "Tesserato", {{"IDGiocatore", 2}, {"IDSquadra", 2}, {"Ruolo", 2}});   // twice, by mistake
        // Player 3 has two registrations: injured at team 2, and sold at team 1. The sold one
        // counts for RosaVenduti of team 1 but not for its Rosa, which has the single row of
        // player 1.
        addRow(league, "Tesserato", {{"IDGiocatore", 3}, {"IDSquadra", 2}, {"Ruolo", 1}, {"InizioInfortunio", 1}});
        addRow(league, "Tesserato", {{"IDGiocatore", 3}, {"IDSquadra", 1}, {"Ruolo", 1}, {"Venduto", true}});
        // Positions 1 and 2 of the group are teams 1 and 2 (see Iscritta below), so this template
        // on matchday 1 corresponds to the first Incontro row. The next template, with the
        // positions exchanged and matchday 3, corresponds to none.
        addRow(league, "Accoppiamento", {{"IDTipo", 1}, {"PosCasa", 1}, {"PosFuori", 2}, {"IDGirone", 1},
                                         {"IDGiornata", 1}, {"GiornataDiA", 1}});
        addRow(league, "Accoppiamento", {{"IDTipo", 1}, {"PosCasa", 2}, {"PosFuori", 1}, {"IDGirone", 1},
                                         {"IDGiornata", 1}, {"GiornataDiA", 3}});
        addRow(league, "Incontro", {{"IDTipo", 1}, {"IDCasa", 1}, {"IDFuori", 2}, {"IDGirone", 1}, {"IDGiornata", 1},
                                    {"GiornataDiA", 1}, {"Giocato", true}});
        // The Grand Prix match: IDFuori 0 is the key of no team. TuttiIncontri returns it with the
        // other match (2 rows), TuttiIncontriGP returns one of them and TuttiIncontriSD the other.
        // It is not marked as played, so the group counts one match played.
        addRow(league, "Incontro", {{"IDTipo", 1}, {"IDCasa", 1}, {"IDFuori", 0}, {"IDGirone", 1}, {"IDGiornata", 1},
                                    {"GiornataDiA", 2}});
        // Line-ups exist for match 1 alone, with one player for team 1 and two for team 2: the 1
        // and 2 rows expected of GetFormazione.
        addRow(league, "Formazione", {{"IDGioc", 1}, {"IDIncontro", 1}, {"IDSquadra", 1}, {"Pos", 0}});
        addRow(league, "Formazione", {{"IDGioc", 2}, {"IDIncontro", 1}, {"IDSquadra", 2}, {"Pos", 0}});
        addRow(league, "Formazione", {{"IDGioc", 3}, {"IDIncontro", 1}, {"IDSquadra", 2}, {"Pos", 1}});
        addRow(league, "Iscritta", {{"IDSquadra", 1}, {"IDGirone", 1}, {"InPosizione", 1}});
        // InPosizione 2 is also the position named by the pass below, which is how team 2 is told
        // to have passed; team 1 is left as the one row of ListaIscritteNonPassate.
        addRow(league, "Iscritta", {{"IDSquadra", 2}, {"IDGirone", 1}, {"InPosizione", 2}});
        // Team 2 came into the group through a pass from another group.
        addRow(league, "PassaGirone", {{"IDGirPart", 9}, {"IDGirDest", 1}, {"Xesimo", 1}, {"InPosizione", 2}});
    }

    // Runs one case through the stored query's own definition and compares column names, then the
    // row count. The values in the rows are not compared. A failure is recorded under the query's
    // name and the caller's loop goes on with the next case.
    void expectSelect(dao::Database &db, const SelectCase &c)
    {
        SCOPED_TRACE(c.query);
        // An error of the database layer becomes a failure of this case; left to escape, it would
        // end the whole test and the cases after it would not run.
        try {
            dao::QueryDef q = db.QueryDefs()[QString::fromLatin1(c.query)];
            for (const auto &[name, value] : c.params)
                q.Parameters()[name].SetValue(value);
            dao::Recordset rs = q.OpenRecordset(dao::dbOpenSnapshot);
            QStringList columns;
            for (const dao::Field &f : rs.Fields())
                columns << f.Name();
            // Fatal because the loop below indexes c.columns by the result's columns. A fatal
            // assertion returns from this helper only, not from the test that calls it.
            ASSERT_EQ(columns.size(), c.columns.size()) << columns.join(u',').toStdString();
            for (int i = 0; i < columns.size(); ++i) {
                if (c.columns[i] != u"*") {
                    EXPECT_EQ(columns[i], c.columns[i]);
                }
            }
            int rows = 0;
            // The set is walked to its end, so an error raised on the way is also caught below and
            // reported.
            for (; !rs.Eof(); rs.MoveNext())
                ++rows;
            EXPECT_EQ(rows, c.rows);
            rs.Close();
        } catch (const dao::DaoError &e) {
            ADD_FAILURE() << e.what();
        }
    }

    // The counterpart of expectSelect for queries that change data. It checks only that the query
    // runs; the caller reads the tables afterwards to see what changed.
    void execute(dao::Database &db, const char *query, const Params &params = {})
    {
        SCOPED_TRACE(query);
        try {
            dao::QueryDef q = db.QueryDefs()[QString::fromLatin1(query)];
            for (const auto &[name, value] : params)
                q.Parameters()[name].SetValue(value);
            // In DAO, an action query run without dbFailOnError can pass over rows it could not
            // change and raise nothing. With it the error is thrown, and reported below.
            q.Execute(dao::dbFailOnError);
        } catch (const dao::DaoError &e) {
            ADD_FAILURE() << e.what();
        }
    }

    // The keys of the rows whose field `flag` is True.
    QList<int> marked(dao::Database &db, const QString &table)
    {
        QList<int> ids;
        // The order by ID lets the result be compared with a literal list; no marked row gives an
        // empty list. The table must have both ID and MarkTesserato, as GiocatoreA and Statistiche
        // do.
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT ID FROM %1 WHERE MarkTesserato=True ORDER BY ID;").arg(table), dao::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            ids << rs[0].Value().toInt();
        rs.Close();
        return ids;
    }

    // Must be declared before files, which is built from its path. Members are destroyed in
    // reverse order, so the databases go before the folder object does.
    test::TempDir dir;
    test::NewLeagueFiles files{dir.path()};
    // These are other names for the members of files, not handles of their own: closing
    // files.archive closes archive too. They must follow files, and the constructor's body already
    // uses them.
    dao::Database &league = files.league;
    dao::Database &archive = files.archive;
};

} // namespace

// Every query here is run from the league's database, including those that return columns of the
// archive's tables, such as Rosa and ListaLiberi; these need the archive open as well.
TEST_F(StoredQueriesTest, EveryLeagueSelectQueryReturnsItsColumnsAndRows)
{
    const Params match1Team1{{"IDIncontro", 1}, {"IDSquadra", 1}, {"IDLega", 0}};
    const Params match1Team2{{"IDIncontro", 1}, {"IDSquadra", 2}, {"IDLega", 0}};
    const Params group{{"IDGirone", 1}};
    // The same columns as kAllMatchesSD except for the ninth, where the second team's name would
    // stand: its name is left unchecked, but the column still has to be there for the count to
    // agree.
    const QStringList matchColumnsGP =
        QStringList{"Incontro.ID", "IDTipo", "IDCasa", "IDFuori", "GiornataDiA", "IDCompetizione", "IDGirone",
                    "Fantasquadra.Nome", "*", "Giornata.ID", "Competizione.Nome", "Girone.Nome", "Desc"}
        + kMatchScores;
    // The duplicates show how the counts are reached. Player 2 is registered twice with team 2:
    // TrovaTesseratiDuplicati gives one row for the pair, ListaTuttiTesseratiDuplicati one for
    // each registration, so 2. Player 3 also has two registrations, but with different teams, and
    // adds to neither.
    const SelectCase cases[] = {
        // The template whose match is stored, counted for the group (asked for [IDGirone]
        // through the query it reads); the other template has no match yet.
        {"AccConIncontro", group, {"AccConIncontro"}, 1},
        {"AccoppiamentiSenzaIncontriTuttiGironi", {},
         {"Accoppiamento.ID", "IDTipo", "PosCasa", "PosFuori", "GiornataDiA", "IDCompetizione", "IDGirone",
          "Giornata.ID", "Competizione.Nome", "Girone.Nome", "Desc"}, 1},
        {"AccoSearch", {}, {"ID"}, 1},
        {"GetFormazione", match1Team1, kLineUpHead + QStringList{"SquadraDiA.Nome", "SquadraDiA.ID", "IDLega"}, 1},
        {"GetFormazione", match1Team2, kLineUpHead + QStringList{"SquadraDiA.Nome", "SquadraDiA.ID", "IDLega"}, 2},
        {"GetFormazioneAttuale", match1Team2, kLineUpHead + QStringList{"IDLega", "SquadraDiA.Nome", "SquadraDiA.ID"}, 1},
        {"GetFormazioneConPunteggio", match1Team2,
         kLineUpHead + QStringList{"IDLega", "SquadraDiA.Nome", "SquadraDiA.ID"} + kGradeRecord, 2},
        {"GetListaAccInc", group, {"ID"}, 1},
        {"ListaIDSquadreGiaPassate", group, {"IDSquadra"}, 1},
        {"ListaIDSquadreGiaPassateGirone", group, {"IDSquadra"}, 1},
        {"ListaIDSquadreGiaPassateGruppo", group, {"IDSquadra"}, 0},
        {"ListaIDSquadreIncontri", group, {"ID", "IDLega"}, 2},
        {"ListaIscritteNonPassate", group,
         {"IDSquadra", "IDGirone", "PuntiBonusMalus", "InPosizione", "GiornataDiIscrizione", "TotaleDiIngresso", "IDLega"}, 1},
        // Free players: not marked, and in a Serie A team at the archive's last matchday.
        {"ListaLiberi", {},
         {"GiocatoreA.ID", "Ruolo", "CodiceDudud", "CostoDudud", "Extracom", "GiocatoreA.Nome", "SquadraDiA.ID",
          "SquadraDiA.Nome"}, 2},
        {"ListaTuttiTesserati", {}, {"ID", "CodiceDudud", "CostoDudud", "Extracom", "GiocatoreA.Nome", "SquadraDiA.Nome"}, 2},
        {"ListaTuttiTesseratiDuplicati", {}, {"IDGiocatore", "IDFantasquadra"}, 2},
        {"NumeroAccoppiamentiGirone", group, {"NumeroAccoppiamenti"}, 1},
        {"NumeroIncontriGiocatiGirone", group, {"Giocati"}, 1},
        {"Rosa", {{"IDSquadra", 1}}, kRoster, 1},
        {"RosaInfortunati", {{"IDSquadra", 2}}, kRoster, 1},
        {"RosaVenduti", {{"IDSquadra", 1}}, kRoster, 1},
        {"TrovaTesseratiDuplicati", {}, {"Numero", "IDGiocatore", "IDSquadra"}, 1},
        {"TuttiIncontri", {}, kAllMatchesSD, 2},
        {"TuttiIncontriGP", {}, matchColumnsGP, 1},
        {"TuttiIncontriSD", {}, kAllMatchesSD, 1},
        {"TuttiIncontriSquadra", {{"IDSquadra", 1}},
         QStringList{"Incontro.ID", "IDTipo", "IDCasa", "IDFuori", "GiornataDiA", "IDCompetizione", "Giornata.ID",
                     "Nome", "Desc", "Giocato", "ParzCasa", "ParzFuori", "TotCasa", "TotFuori", "GolCasa",
                     "GolFuori", "IDLegaCasa", "IDLegaFuori"}, 2},
    };
    for (const SelectCase &c : cases)
        expectSelect(league, c);
}

// The steps build on each other's marks, so their order matters. The queries are stored in the
// league and change tables of the archive.
TEST_F(StoredQueriesTest, TheLeagueActionQueriesMarkAndClearTheRosteredPlayersInTheArchive)
{
    execute(league, "MarcaTesserati");
    // Player 2 is on a roster but absent from matchday 2, so he is not marked. Player 3 is,
    // through the registration with team 2 that is not sold.
    EXPECT_EQ(marked(archive, "GiocatoreA"), (QList<int>{1, 3}));
    // ListaLiberi had 2 rows before the marking; with players 1 and 3 marked none is left. The
    // column names are checked in the test above, so here only their number, eight, counts.
    expectSelect(league, {"ListaLiberi", {}, {"*", "*", "*", "*", "*", "*", "*", "*"}, 0});

    // Without this reset the mark of player 3 would remain, and the division's marking below would
    // be read as {1, 3}.
    execute(league, "ResettaTesserati");
    EXPECT_EQ(marked(archive, "GiocatoreA"), QList<int>());

    // Only the division's team: its sold registration does not count.
    execute(league, "MarcaTesseratiDivisione", {{"IDDivisione", 1}});
    EXPECT_EQ(marked(archive, "GiocatoreA"), QList<int>{1});

    // Statistiche has rows for players 1 and 2 alone, so player 3 cannot appear here; player 2 has
    // to stay unmarked.
    execute(league, "MarcaTesseratiInStatistiche");
    EXPECT_EQ(marked(archive, "Statistiche"), QList<int>{1});
    execute(league, "ResettaTesseratiInStatistiche");
    EXPECT_EQ(marked(archive, "Statistiche"), QList<int>());

    execute(league, "MarcaTesseratiInStatisticheTesserato");
    dao::Recordset rs = archive.OpenRecordset(
        QStringLiteral("SELECT IDGiocatore, IDFantasquadra, Fantasquadra FROM StatisticheTesserato ORDER BY IDGiocatore;"),
        dao::dbOpenSnapshot);
    QStringList owners;
    for (; !rs.Eof(); rs.MoveNext())
        owners << rs[0].Value().toString() + u'/' + rs[1].Value().toString() + u'/' + rs[2].Value().toString();
    // Each entry is player, team key, team name. Player 3 is given to team 2, not to team 1 that
    // sold him, and is present although the last marking of GiocatoreA gave player 1 alone. Player
    // 2 is absent here too.
    EXPECT_EQ(owners, (QStringList{"1/1/Alfa", "3/2/Beta"}));
}

TEST_F(StoredQueriesTest, EveryArchiveQueryReturnsItsColumnsAndRows)
{
    // The grade record of Totti on the first matchday, field by field.
    const QStringList flags{"GolVittoria", "GolPareggio", "Def1", "Def2", "Def3", "Amm", "Esp"};
    // CercaIDPunteggio looks a record up by its contents, so all 25 fields are bound, including
    // those the constructor left out. Voto1 is 7.0 in record 1 and 6.0 and 5.5 in the others, so
    // one row is expected.
    Params gradeOfTotti;
    for (const QString &f : kGradeFields) {
        // Yes/no fields get a Boolean and the rest a number: Def1 becomes True, Amm False and
        // GolFatti2 0. GolFatti1 and Voto1 are then replaced by the record's own values, 1 and
        // 7.0.
        Variant v = flags.contains(f) ? Variant(f == u"Def1") : Variant(0);
        if (f == u"GolFatti1")
            v = Variant(1);
        else if (f == u"Voto1")
            v = Variant(7.0);
        gradeOfTotti << qMakePair(f, v);
    }

    // Serie A team 2 on matchday 1 fielded players 2 and 3, hence the 2 rows of each query that
    // takes these parameters.
    const Params lazioFirstDay{{"IDSquadra", 2}, {"Giornata", 1}};
    const QStringList necessary = QStringList{"GiocatoreA.ID", "Ruolo", "Nome"} + kGradeRecord;
    // For player 1, TuttiPunteggiGiocatoreDaID gives both matchdays, and the filter from 2 to 2
    // keeps one. ListaSquadreAppartenenzaGiocatore gives one row for his two matchdays, as both
    // were with team 1: a row is a stay with a team, from Iniziale to Finale.
    const SelectCase cases[] = {
        {"CercaIDPunteggio", gradeOfTotti, {"ID"}, 1},
        {"GiocateFuoriCasa", {{"IDGiocatore", 1}}, {"Giornata"}, 1},
        {"GiocateInCasa", {{"IDGiocatore", 1}}, {"Giornata"}, 1},
        {"ListaGiocatoriSquadra", lazioFirstDay, kPlayer, 2},
        {"ListaGiocatoriSquadraConPunteggi", lazioFirstDay,
         QStringList{"GiocatoreA.ID", "CodiceDudud", "Ruolo", "Nome"} + kGradeRecord, 2},
        // These two read the league's line-ups of the matchday.
        {"ListaGiocatoriSquadraNecessari", lazioFirstDay, kPlayer, 2},
        {"ListaGiocatoriSquadraNecessariConPunteggi", lazioFirstDay, necessary, 2},
        {"ListaIDPunteggi", {}, {"Giornata", "IDPunteggio"}, 0},
        {"ListaPunteggiSquadra", {{"IDSquadra", 1}, {"Giornata", 1}},
         QStringList{"GiocatoreA.ID", "CodiceDudud", "Ruolo", "CostoDudud", "Extracom", "Nome", "Foto"} + kGradeRecord, 1},
        {"ListaSquadreAppartenenzaGiocatore", {{"IDGiocatore", 1}}, {"Iniziale", "Finale", "Nome", "IDSquadra"}, 1},
        {"PunteggioGiocatoreDaCodiceDudud", {{"CodiceDudud", 101}, {"Giornata", 1}}, kGradeFields, 1},
        {"PunteggioGiocatoreDaID", {{"IDGiocatore", 1}, {"Giornata", 2}},
         QStringList{"ID"} + kGradeFields + QStringList{"Finder1", "Finder2"}, 1},
        {"TuttiPunteggiGiocatoreDaID", {{"IDGiocatore", 1}}, kGradeFields + QStringList{"Giornata"}, 2},
        {"TuttiPunteggiGiocatoreDaIDFiltraGiornate", {{"IDGiocatore", 1}, {"GiornataDa", 2}, {"GiornataA", 2}},
         kGradeFields + QStringList{"Giornata"}, 1},
    };
    for (const SelectCase &c : cases)
        expectSelect(archive, c);
}

TEST_F(StoredQueriesTest, AQueryThatNamesTheOtherFilesTablesFailsWhileThatFileIsClosed)
{
    // Closes the database that archive also refers to, so nothing after this line may read the
    // archive; league stays open.
    files.archive.Close();
    // Rosa returns columns of GiocatoreA, a table of the closed file. The error may come from any
    // statement of the block: looking the query up, binding its parameter or opening it.
    EXPECT_THROW(
        {
            dao::QueryDef rosa = league.QueryDefs()["Rosa"];
            rosa.Parameters()["IDSquadra"].SetValue(1);
            rosa.OpenRecordset(dao::dbOpenSnapshot);
        },
        dao::DaoError);
    // A query over the league's own tables still runs.
    expectSelect(league, {"TrovaTesseratiDuplicati", {}, {"Numero", "IDGiocatore", "IDSquadra"}, 1});
}
