// The columns of Lega and Competizione reach the stored files from their rows alone: every
// opening gives a file each column of the lists that it lacks, once its version has the column,
// as a new file has it and with what its row says the stored rows get.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/opening/upgrade/UpgradeColumns.h"
#include "db/records/cCompetizione.h"
#include "db/records/cLega.h"
#include "db/schema/ColumnListTable.h"
#include "db/settings/CompetitionColumns.h"
#include "db/settings/LeagueColumns.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/OlderLeagueFiles.h"
#include "tests/support/QtPrinters.h"

#include <functional>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

const QString kLega = QStringLiteral("Lega");

// A field's picture as a new league file has it.
QString comeInUnFileNuovo(const QString &tabella, const QString &campo)
{
    LeagueFactory g;
    g.createLeague();
    FileForEdits file(g.dataFile(TestLeague().fileLega()));
    return fieldPicture(file.db, tabella, campo);
}

} // namespace

// A file of the program's version that lacks columns of versions it has passed, and the rule of
// no version, as another program may leave it: the opening gives it each of them.
TEST(UpgradeColumns, EveryOpeningGivesAFileTheColumnsOfTheVersionsItHasReached)
{
    const struct
    {
        const char *tabella;
        const char *colonna;
        const char *valore; // what the stored row holds then
    } casi[] = {
        {"Lega", "LINoPrestito", "False"},               // version 5
        {"Lega", "PercentualeRecuperoEliminata", "50"},  // version 6
        {"Lega", "VincoloML", "False"},                  // version 8
        {"Competizione", "RegolaDelta3Drevani", "True"}, // version 8
        {"Competizione", "RegolaPortiereAvversario", "False"},
    };
    QStringList attese;
    for (const auto &c : casi)
        attese << comeInUnFileNuovo(QString::fromLatin1(c.tabella), QString::fromLatin1(c.colonna));

    LeagueFactory f;
    f.createLeague();
    {
        FileForEdits file(f.dataFile(TestLeague().fileLega()));
        addRow(file.db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Campionato")}});
        for (const auto &c : casi)
            dropField(file.db, QString::fromLatin1(c.tabella), QString::fromLatin1(c.colonna));
    }
    f.openLeague();
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    dao::Database &db = f.db.leagueHandle();
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const QString tabella = QString::fromLatin1(casi[i].tabella);
        const QString colonna = QString::fromLatin1(casi[i].colonna);
        ASSERT_TRUE(hasField(db, tabella, colonna)) << casi[i].colonna;
        EXPECT_EQ(fieldPicture(db, tabella, colonna), attese[qsizetype(i)]) << casi[i].colonna;
        EXPECT_EQ(column(db, QStringLiteral("SELECT %1 FROM %2;").arg(colonna, tabella)),
                  QStringList{QString::fromLatin1(casi[i].valore)})
            << casi[i].colonna;
    }
    expectSecondOpeningChangesNothing(f);
}

namespace {

// Scratch columns, one row each, appended to the lists as a new column's row is: a number of
// the league settings that comes with no version, a rule of the competitions that comes with
// no version and gives the stored competitions a yes, and a setting of the program's version.
aggiornamento::ColonnaDellaLista colonnaDiProva(const QString &tabella, const char *nome, int tipo,
                                                const PostoColonna &posto)
{
    // As the list's own rows are made into a new file's fields.
    return {tabella, aggiornamento::campoDalLayout(schema::campoDellaLista(nome, tipo, posto)), posto};
}

} // namespace

// A column added with its row alone reaches a file of every version the opening upgrades: the
// row's version and stored value read by the one routine of every opening.
TEST(UpgradeColumns, AColumnAddedWithItsRowAloneReachesFilesOfEveryVersion)
{
    const aggiornamento::ColonnaDellaLista doppio =
        colonnaDiProva(kLega, "ProvaDoppio", dao::dbDouble, posto(46).def("1.5").esistenti("2.25"));
    const aggiornamento::ColonnaDellaLista versione8 =
        colonnaDiProva(kLega, "ProvaVersione8", dao::dbLong, posto(47).def("0").versione(8).esistenti("7"));
    const aggiornamento::ColonnaDellaLista regola =
        colonnaDiProva(kCompetizione, "ProvaRegola", dao::dbBoolean, posto(89).esistenti("True"));
    const QList<aggiornamento::ColonnaDellaLista> lega = aggiornamento::colonneLega() + QList{doppio, versione8};
    const QList<aggiornamento::ColonnaDellaLista> competizione = aggiornamento::colonneCompetizione() + QList{regola};

    const struct
    {
        const char *versione;
        std::function<void(dao::Database &)> rendiVecchio;
        bool conVersione8; // the file's version has the setting of version 8 after its opening
    } casi[] = {
        {"8", nullptr, true},
        {"7", versione7, true},
        {"6", versione6, true},
        {"3", [](dao::Database &db) { db.Execute(QStringLiteral("UPDATE Lega SET Versione=3;")); }, true},
        {"Null", [](dao::Database &db) { db.Execute(QStringLiteral("UPDATE Lega SET Versione=Null;")); }, false},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.versione);
        LeagueFactory f;
        f.createLeague();
        {
            FileForEdits file(f.dataFile(TestLeague().fileLega()));
            if (caso.rendiVecchio)
                caso.rendiVecchio(file.db);
            addRow(file.db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Coppa")}});
        }
        f.openLeague();
        ASSERT_TRUE(f.db.legaAperta());
        AggiungiColonneMancanti(f.db, lega, competizione);
        EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
        dao::Database &db = f.db.leagueHandle();

        EXPECT_EQ(fieldPicture(db, kLega, QStringLiteral("ProvaDoppio")), QStringLiteral("7 8 1 '1.5' 46 0 0"));
        EXPECT_EQ(column(db, QStringLiteral("SELECT ProvaDoppio FROM Lega;")), QStringList{QStringLiteral("2.25")});
        EXPECT_EQ(hasField(db, kLega, QStringLiteral("ProvaVersione8")), caso.conVersione8);
        if (caso.conVersione8) {
            EXPECT_EQ(column(db, QStringLiteral("SELECT ProvaVersione8 FROM Lega;")), QStringList{QStringLiteral("7")});
        }
        EXPECT_EQ(fieldPicture(db, kCompetizione, QStringLiteral("ProvaRegola")), QStringLiteral("1 1 1 '' 89 0 0"));
        for (const QString &valore : column(db, QStringLiteral("SELECT ProvaRegola FROM Competizione;")))
            EXPECT_EQ(valore, QStringLiteral("True"));
        // A competition added afterwards takes the column's default, and a value set is kept.
        addRow(db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Nuova")}});
        EXPECT_EQ(column(db, QStringLiteral("SELECT ProvaRegola FROM Competizione WHERE Nome='Nuova';")),
                  QStringList{QStringLiteral("False")});
        db.Execute(QStringLiteral("UPDATE Lega SET ProvaDoppio=4;"));
        AggiungiColonneMancanti(f.db, lega, competizione);
        EXPECT_EQ(column(db, QStringLiteral("SELECT ProvaDoppio FROM Lega;")), QStringList{QStringLiteral("4")});
    }
}

} // namespace qvr::test
