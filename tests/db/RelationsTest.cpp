// The relations of a new league file and a new player archive: enforced ones refuse a child
// without its parent and carry a parent's deletion down; the others only record the link.
#include "platform/dao/Dao.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace qvr;
using test::addRow;
using test::rowCount;
using test::tryAddRow;
using test::tryDelete;

namespace {

// Every test gets its own folder with a new league and a new archive, so row numbers start from 1
// each time. The order of the members counts: the files are created in the folder's path and the
// two references point into them, and on the way out the files are destroyed before the folder.
class RelationsTest : public ::testing::Test
{
protected:
    test::TempDir dir;
    test::NewLeagueFiles files{dir.path()};
    dao::Database &league = files.league;
    dao::Database &archive = files.archive;
};

} // namespace

TEST_F(RelationsTest, AChildRowNeedsItsParentWhereTheRelationIsEnforced)
{
    // Each row names a parent number 5 that a new file does not have. An enforced relation must
    // answer with an error, while one that only records the link lets the row in, which is shown
    // by 0.
    const struct
    {
        const char *child;
        dao::Database *db;
        const char *table;
        test::Values row;
        int error;
    } cases[] = {
        {"group of a missing competition", &league, "Girone", {{"IDCompetizione", 5}}, dao::jet::kRelatedRecordRequired},
        {"line-up row of a missing match", &league, "Formazione", {{"IDIncontro", 5}}, dao::jet::kRelatedRecordRequired},
        {"registration of a missing team", &league, "Tesserato", {{"IDSquadra", 5}}, dao::jet::kRelatedRecordRequired},
        {"sending row of a missing team", &league, "InvioFormazioni", {{"IDFrom", 5}, {"IDTo", 1}}, 0},
        {"extra-time band of a missing competition", &league, "TabellaGolSupple",
         {{"IDCompetizione", 5}, {"IDFascia", 5}}, 0},
        {"membership of a missing player", &archive, "GiocaIn", {{"IDGiocatore", 5}}, dao::jet::kRelatedRecordRequired},
        {"real match of a missing home team", &archive, "IncontraInA", {{"IDCasa", 5}, {"Giornata", 1}}, 0},
    };
    // The accepted rows stay in the file, but no later case looks at them or needs their absence.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.child);
        EXPECT_EQ(tryAddRow(*c.db, QString::fromLatin1(c.table), c.row), c.error);
    }
}

// The chain is four levels deep: competition 1 owns group 1, which owns match 1, which owns the
// line-up row. Only the competition is deleted by hand.
TEST_F(RelationsTest, DeletingACompetitionCarriesDownToItsGroupsMatchesAndLineUps)
{
    // The parents go in before the rows that need them. Where no ID is given the engine numbers
    // the row, and the first of a new table is 1, the number used further down.
    addRow(league, "Competizione", {{"Nome", "Campionato"}});
    addRow(league, "TipoIncontro", {{"ID", 1}, {"Desc", "Andata"}});
    addRow(league, "TipoClassifica", {{"Codice", 1}, {"Descrizione", "Punti"}});
    addRow(league, "Giornata", {{"Desc", "Prima"}});
    addRow(league, "Girone", {{"IDCompetizione", 1}, {"Nome", "A"}});
    addRow(league, "Accoppiamento", {{"IDTipo", 1}, {"IDGirone", 1}, {"IDGiornata", 1}, {"PosCasa", 1}, {"PosFuori", 2}});
    addRow(league, "GironeUsaClassifica", {{"IDGirone", 1}, {"CodiceClassifica", 1}, {"Ordinale", 1}});
    addRow(league, "Iscritta", {{"IDSquadra", 1}, {"IDGirone", 1}, {"InPosizione", 1}});
    // Teams 99 and 98 do not exist, and the match is accepted all the same: its sides are not tied
    // to the team table by an enforced relation.
    addRow(league, "Incontro", {{"IDTipo", 1}, {"IDCasa", 99}, {"IDFuori", 98}, {"IDGirone", 1}, {"IDGiornata", 1},
                                {"GiornataDiA", 1}});
    addRow(league, "Formazione", {{"IDGioc", 7}, {"IDIncontro", 1}, {"IDSquadra", 99}});
    addRow(league, "Tabellino", {{"IDIncontro", 1}, {"IDSquadra", 99}});
    addRow(league, "Piazzamento", {{"IDGirone", 1}, {"Classificata", 1}, {"Piazzamento", 1}});
    // The band is shared by two tables: TabellaGol loses its row with the competition,
    // TabellaGolSupple keeps it although both rows are alike.
    addRow(league, "Fascia", {{"Min", 18.0}, {"Max", 18.0}, {"Valore", 1.0}});
    addRow(league, "TabellaGol", {{"IDCompetizione", 1}, {"IDFascia", 1}});
    addRow(league, "TabellaGolSupple", {{"IDCompetizione", 1}, {"IDFascia", 1}});

    // Stops the test if the deletion is refused, since the counts below would then say nothing
    // about the cascade.
    ASSERT_EQ(tryDelete(league, "Competizione", "ID=1"), 0);
    for (const char *gone : {"Girone", "Accoppiamento", "GironeUsaClassifica", "Iscritta", "Incontro", "Formazione",
                             "TabellaGol"})
        EXPECT_EQ(rowCount(league, gone), 0) << gone;
    // Unrelated tables keep rows that name the deleted groups and matches.
    for (const char *kept : {"Tabellino", "Piazzamento", "TabellaGolSupple", "Fascia", "Giornata", "TipoIncontro"})
        EXPECT_EQ(rowCount(league, kept), 1) << kept;

    // Deleting a band removes the band-table rows that point to it, in the related tables only.
    addRow(league, "Competizione", {{"Nome", "Coppa"}});
    // The new competition is number 2, although the table was empty: the counter does not go back
    // to the deleted 1.
    addRow(league, "TabellaPortiere", {{"IDCompetizione", 2}, {"IDFascia", 1}});
    ASSERT_EQ(tryDelete(league, "Fascia", "ID=1"), 0);
    EXPECT_EQ(rowCount(league, "TabellaPortiere"), 0);
    // This row now names both a competition and a band that are gone, as nothing enforces either
    // link.
    EXPECT_EQ(rowCount(league, "TabellaGolSupple"), 1);
}

// What belongs to the team goes with it, what merely mentions it stays: the ledger entry and the
// registration are deleted, the sending row and the match remain.
TEST_F(RelationsTest, DeletingATeamRemovesItsLedgerAndRegistrationsButNotItsMatches)
{
    addRow(league, "Fantasquadra", {{"NumeroSquadra", 1}, {"Nome", "Alfa"}});
    addRow(league, "EntryInBilancio", {{"IDSquadra", 1}, {"Progressivo", 1}, {"Crediti", -10}});
    addRow(league, "Tesserato", {{"IDSquadra", 1}, {"IDGiocatore", 7}});
    // Team 2 does not exist, which this table allows, and the row also outlives team 1.
    addRow(league, "InvioRisultati", {{"IDFrom", 1}, {"IDTo", 2}});
    addRow(league, "TipoIncontro", {{"ID", 1}});
    addRow(league, "Competizione", {{"Nome", "Campionato"}});
    addRow(league, "Girone", {{"IDCompetizione", 1}});
    addRow(league, "Giornata", {{"Desc", "Prima"}});
    // The same match serves two deletions: it survives that of its home team and is then removed
    // by that of its kind.
    addRow(league, "Incontro", {{"IDTipo", 1}, {"IDCasa", 1}, {"IDGirone", 1}, {"IDGiornata", 1}, {"GiornataDiA", 1}});

    ASSERT_EQ(tryDelete(league, "Fantasquadra", "ID=1"), 0);
    EXPECT_EQ(rowCount(league, "EntryInBilancio"), 0);
    EXPECT_EQ(rowCount(league, "Tesserato"), 0);
    EXPECT_EQ(rowCount(league, "InvioRisultati"), 1);
    EXPECT_EQ(rowCount(league, "Incontro"), 1);

    // Deleting a match kind removes its matches.
    ASSERT_EQ(tryDelete(league, "TipoIncontro", "ID=1"), 0);
    EXPECT_EQ(rowCount(league, "Incontro"), 0);
}

// Two ways of enforcing a relation are compared: deleting a team takes its dependent rows along,
// deleting a grade record is refused as long as a row uses it.
TEST_F(RelationsTest, ArchiveRelationsCascadeExceptForGradeRecordsStillInUse)
{
    addRow(archive, "SquadraDiA", {{"Nome", "Roma"}});
    addRow(archive, "SquadraDiA", {{"Nome", "Lazio"}});
    addRow(archive, "GiocatoreA", {{"Nome", "Totti"}, {"Ruolo", 4}});
    // Grade record 1 is used by the membership below, grade record 2 by nothing, so the two
    // deletions must end differently.
    addRow(archive, "Punteggio", {{"Voto1", 7.0}});
    addRow(archive, "Punteggio", {{"Voto1", 6.0}});
    addRow(archive, "GiocaIn", {{"IDGiocatore", 1}, {"IDSquadra", 1}, {"Giornata", 1}, {"IDPunteggio", 1}});
    addRow(archive, "Tutti6", {{"IDSquadra", 1}, {"Giornata", 1}, {"Quotidiano", 2}});
    addRow(archive, "IncontraInA", {{"IDCasa", 1}, {"IDFuori", 2}, {"Giornata", 1}});

    // The refusal leaves both the record and the membership in place, which the cascade further
    // down relies on.
    EXPECT_EQ(tryDelete(archive, "Punteggio", "ID=1"), dao::jet::kRelatedRecordsExist);
    EXPECT_EQ(tryDelete(archive, "Punteggio", "ID=2"), 0);
    EXPECT_EQ(rowCount(archive, "Punteggio"), 1);

    // The membership goes with the team even though it points to a grade record: that relation
    // protects the record, not the row that uses it.
    ASSERT_EQ(tryDelete(archive, "SquadraDiA", "ID=1"), 0);
    EXPECT_EQ(rowCount(archive, "GiocaIn"), 0);
    EXPECT_EQ(rowCount(archive, "Tutti6"), 0);
    // The match still names the deleted team as its home side, since that link is only recorded.
    EXPECT_EQ(rowCount(archive, "IncontraInA"), 1);
}
