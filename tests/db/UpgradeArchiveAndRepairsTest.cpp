// The archive's steps of the upgrade at load, on a new archive taken back to an older
// version, and the repairs that every opening makes.
#include "db/core/LeagueDb.h"
#include "db/core/LeagueIdentity.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// A league is created on disk and left closed. A test changes its two files through editLeague and
// editArchive, then calls open, which runs the upgrade and the repairs. The edits have to come
// first, since the tests look at what an opening makes of the files it finds.
class UpgradeFiles : public ::testing::Test
{
protected:
    LeagueFactory f;
    // Counts the calls of iniziaProgresso, taken as the number of times the files are linked: 1
    // for a plain opening, 2 when the archive's steps need them linked again. It is not reset, so
    // a test that opens more than once reads it after the first opening.
    int aperture = 0;
    void SetUp() override
    {
        f.createLeague();
        f.db.servizi().iniziaProgresso = [&](const QString &, int) { ++aperture; };
    }
    // The edited file is held just while `edit` runs: the FileForEdits is destroyed on return, so
    // the next edit, or the opening, starts from what was stored.
    template <class Edit>
    void editLeague(Edit edit)
    {
        FileForEdits lega(f.dataFile(TestLeague().fileLega()));
        edit(lega.db);
    }
    template <class Edit>
    void editArchive(Edit edit)
    {
        FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
        edit(archivio.db);
    }
    // A box shown to the user fails the test, with the boxes' texts as the failure's message: an
    // upgrade or a repair is expected to pass silently.
    void open()
    {
        f.openLeague();
        EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    }
    // The handle is asked of `f.db` at every call rather than kept, so the same expression serves
    // after a league has been closed and opened again. Both need an open league.
    dao::Database &lega() { return f.db.leagueHandle(); }
    dao::Database &archivio() { return f.db.archiveHandle(); }

    // The `test::` is needed: inside the class the plain name finds this member, which takes no
    // argument and hides the function of the namespace.
    void expectSecondOpeningChangesNothing() { test::expectSecondOpeningChangesNothing(f); }
};

} // namespace

// The archive loses what the later versions added and is marked as version 3, with a few values
// planted to see which survive: the source's name and the player code must, the
// StatisticheTesserato row must not.
TEST_F(UpgradeFiles, Version3ArchiveReachesVersion6AndIsLinkedAgain)
{
    editArchive([](dao::Database &db) {
        dropField(db, QStringLiteral("Statistiche"), QStringLiteral("MVAnd"));
        dropField(db, QStringLiteral("Statistiche"), QStringLiteral("FMAnd"));
        dropField(db, QStringLiteral("Statistiche"), QStringLiteral("Fantasquadre"));
        for (const char *c : {"NumeroQuot1", "NumeroQuot2", "NumeroQuot3", "ImportaA", "ImportaB", "ImportaC"})
            dropField(db, QStringLiteral("Archivio"), QString::fromLatin1(c));
        for (const char *c : {"UltimoUpdateA", "UltimoUpdateB", "UltimoUpdateC", "RealeA", "RealeB", "RealeC"})
            dropField(db, QStringLiteral("GiornataDiA"), QString::fromLatin1(c));
        // Dropped from the archive here, this table is looked for through the league file after
        // the opening. It can be found there just if the archive's step made it and the files were
        // then linked again.
        dropTable(db, QStringLiteral("SerieQuotidiani"));
        addRow(db, QStringLiteral("StatisticheTesserato"), {{QStringLiteral("IDGiocatore"), 1}, {QStringLiteral("IDFantasquadra"), 1}});
        addRow(db, QStringLiteral("GiocatoreA"), {{QStringLiteral("CodiceDudud"), 1234}, {QStringLiteral("Ruolo"), 1},
                                                  {QStringLiteral("Nome"), QStringLiteral("Rossi")}});
        db.Execute(QStringLiteral("UPDATE Archivio SET Versione=3, NomeQuot2='Il Giornale';"));
    });
    open();
    // The opening linked the files once more after the step to 5.
    EXPECT_EQ(aperture, 2);
    EXPECT_TRUE(lega().TableDefs().Contains(QStringLiteral("SerieQuotidiani")));

    // Header: version 8 (the statistics step follows in the same opening), sources 1 to 3, Serie A only; the names as they were.
    EXPECT_EQ(column(archivio(), QStringLiteral("SELECT Versione & ' ' & NumeroQuot1 & NumeroQuot2 & NumeroQuot3 & ' ' & "
                                                "NomeQuot2 FROM Archivio;")),
              QStringList{QStringLiteral("8 123 Il Giornale")});
    EXPECT_TRUE(scalar(archivio(), QStringLiteral("SELECT ImportaA FROM Archivio;")).toBool());
    EXPECT_FALSE(scalar(archivio(), QStringLiteral("SELECT ImportaB FROM Archivio;")).toBool());
    EXPECT_EQ(archivio().TableDefs()[QStringLiteral("Archivio")].Fields()[QStringLiteral("NumeroQuot1")].Type(), dao::dbByte);
    EXPECT_EQ(archivio().TableDefs()[QStringLiteral("Statistiche")].Fields()[QStringLiteral("MVAnd")].Type(), dao::dbDouble);
    // Labels, the teams column (empty text allowed), a rostered-players table emptied.
    EXPECT_EQ(column(archivio(), QStringLiteral("SELECT Q1 & '|' & Q2 & '|' & Q3 & '|' & Q4 FROM SerieQuotidiani;")),
              QStringList{QStringLiteral("Gazzetta dello Sport|Corriere dello Sport|Tuttosport|KRV (Repubblica)")});
    // A field's picture gives the DAO type, the size, an attribute number, the default in quotes
    // and the field's place, and ends with whether empty text is allowed. Here that is a memo
    // (12), no default, place 35, empty text allowed (1).
    EXPECT_EQ(fieldPicture(archivio(), QStringLiteral("Statistiche"), QStringLiteral("Fantasquadre")),
              QStringLiteral("12 0 2 '' 35 0 1"));
    EXPECT_EQ(scalar(archivio(), QStringLiteral("SELECT Count(*) FROM StatisticheTesserato;")).toInt(), 0);
    // The matchdays' update time under its series name, and the real matchdays.
    EXPECT_EQ(archivio().TableDefs()[QStringLiteral("GiornataDiA")].Fields()[QStringLiteral("UltimoUpdateA")].Type(), dao::dbDate);
    EXPECT_FALSE(hasField(archivio(), QStringLiteral("GiornataDiA"), QStringLiteral("UltimoUpdate")));
    // The three columns are joined as text, so matchday 34 with 34 in each of them reads 343434.
    // They were dropped before the opening, so the values come from the upgrade.
    EXPECT_EQ(column(archivio(), QStringLiteral("SELECT RealeA & RealeB & RealeC FROM GiornataDiA WHERE Giornata=34;")),
              QStringList{QStringLiteral("343434")});
    // The player code: a Long at its old place, indexed, with its values.
    EXPECT_EQ(fieldPicture(archivio(), QStringLiteral("GiocatoreA"), QStringLiteral("CodiceDudud")),
              QStringLiteral("4 4 1 '0' 2 0 0"));
    EXPECT_EQ(indexFields(archivio(), QStringLiteral("GiocatoreA"), QStringLiteral("CodiceDudud")),
              QStringList{QStringLiteral("CodiceDudud")});
    EXPECT_EQ(scalar(archivio(), QStringLiteral("SELECT CodiceDudud FROM GiocatoreA;")).toInt(), 1234);
    expectSecondOpeningChangesNothing();
}

// The missing team and the yes in ImportaB are marks: the archive's steps would bring the team
// back and set ImportaB to no. Both are found untouched after a plain opening, and both are gone
// after a forced one.
TEST_F(UpgradeFiles, ArchiveAtVersion6IsLeftAloneUnlessTheConversionIsForced)
{
    editArchive([](dao::Database &db) {
        db.Execute(QStringLiteral("DELETE FROM SquadraDiA WHERE Nome='{ELIMINATA}';"));
        db.Execute(QStringLiteral("UPDATE Archivio SET Versione=6, ImportaB=True;"));
    });
    open();
    EXPECT_EQ(scalar(archivio(), QStringLiteral("SELECT Count(*) FROM SquadraDiA WHERE Nome='{ELIMINATA}';")).toInt(), 0);
    EXPECT_TRUE(scalar(archivio(), QStringLiteral("SELECT ImportaB FROM Archivio;")).toBool());
    EXPECT_EQ(aperture, 1);

    // Forced: the archive steps run again; the special team comes back once, the labels
    // gain a row, the archive ends at 8.
    f.db.ChiudiLegaCorrente();
    // The flag is read by an opening, so the league is closed first and opened again with it set.
    // The archive's version no longer holds the steps back.
    f.db.ConversioneForzata = true;
    ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    // The four values 1, 1, 1 and 0 joined give 1110. The list having a single entry also shows
    // that the team was added once.
    EXPECT_EQ(column(archivio(), QStringLiteral("SELECT TipoMaglia & TipoPantaloncino & TipoCalzettone & ColoreMaglia1 "
                                                "FROM SquadraDiA WHERE Nome='{ELIMINATA}';")),
              QStringList{QStringLiteral("1110")});
    EXPECT_FALSE(scalar(archivio(), QStringLiteral("SELECT ImportaB FROM Archivio;")).toBool());
    EXPECT_EQ(scalar(archivio(), QStringLiteral("SELECT Count(*) FROM SerieQuotidiani;")).toInt(), 2);
    EXPECT_EQ(scalar(archivio(), QStringLiteral("SELECT Versione FROM Archivio;")).toInt(), 8);
    EXPECT_FALSE(hasField(archivio(), QStringLiteral("GiornataDiA"), QStringLiteral("UltimoUpdate")));
    // One more opening, with the flag not touched by the test in between: the team is there
    // already and must not be added a second time.
    f.db.ChiudiLegaCorrente();
    ApriLegaPerIndice(f.db, 1);
    EXPECT_EQ(scalar(archivio(), QStringLiteral("SELECT Count(*) FROM SquadraDiA WHERE Nome='{ELIMINATA}';")).toInt(), 1);
}

// Each edit spoils one thing that the repairs look after, with the version left as the new files
// have it, so what is mended is not owed to an upgrade from an older version.
TEST_F(UpgradeFiles, RepairsMendWhatTheFilesNeedAtEveryLoad)
{
    editArchive([](dao::Database &db) {
        dropField(db, QStringLiteral("SquadraDiA"), QStringLiteral("Penalizzazione"));
        db.TableDefs()[QStringLiteral("Statistiche")].Fields()[QStringLiteral("FantasquadreTxt")].SetAllowZeroLength(false);
    });
    // The key has to go before the rows are added, as it would refuse the repeated pair. Of the
    // four rows, 1/2 twice, 3/0 and 3 with Null, the opening must leave 1/2 and 3/0, which a key
    // on both columns can hold.
    editLeague([](dao::Database &db) {
        // DivComp without its key, holding the same pair twice and a pair with no division.
        dropIndex(db, QStringLiteral("DivComp"), QStringLiteral("PrimaryKey"));
        for (const auto &[competizione, divisione] : QList<QPair<int, int>>{{1, 2}, {1, 2}, {3, 0}})
            addRow(db, QStringLiteral("DivComp"), {{QStringLiteral("IDCompetizione"), competizione},
                                                   {QStringLiteral("IDDivisione"), divisione}});
        addRow(db, QStringLiteral("DivComp"), {{QStringLiteral("IDCompetizione"), 3}, {QStringLiteral("IDDivisione"), dao::Variant()}});
        // A relation from a group to the passes that start in it.
        dao::Relation r = db.CreateRelation(QStringLiteral("R_GironePassaGirone"), QStringLiteral("Girone"),
                                            QStringLiteral("PassaGirone"));
        // In a DAO relation the field's name is the column of the first table, Girone.ID, and the
        // foreign name that of the second, PassaGirone.IDGirPart. The field is appended before the
        // relation, which is created with the fields it has by then.
        dao::Field campo = r.CreateField(QStringLiteral("ID"));
        campo.SetForeignName(QStringLiteral("IDGirPart"));
        r.Fields().Append(campo);
        db.Relations().Append(r);
        // An older file's FTP password column, too narrow for a sealed password.
        db.TableDefs()[QStringLiteral("Sito")].Fields()[QStringLiteral("FTPPassword")].SetSize(50);
    });
    // The file is opened afresh to see that the width of 50 was really stored. Without this, the
    // 255 expected after the opening could be the width the column had from the start.
    editLeague([](dao::Database &db) {
        ASSERT_EQ(db.TableDefs()[QStringLiteral("Sito")].Fields()[QStringLiteral("FTPPassword")].Size(), 50);
    });
    open();
    EXPECT_EQ(lega().TableDefs()[QStringLiteral("Sito")].Fields()[QStringLiteral("FTPPassword")].Size(), 255);
    EXPECT_EQ(fieldPicture(archivio(), QStringLiteral("SquadraDiA"), QStringLiteral("Penalizzazione")),
              QStringLiteral("3 2 1 '0' 13 0 0"));
    // The column comes back with a default of 0, but a default serves rows added later: the teams
    // already stored hold Null.
    EXPECT_TRUE(scalar(archivio(), QStringLiteral("SELECT Penalizzazione FROM SquadraDiA WHERE Nome='Squadra 1';")).isNull());
    EXPECT_TRUE(archivio().TableDefs()[QStringLiteral("Statistiche")].Fields()[QStringLiteral("FantasquadreTxt")].AllowZeroLength());
    EXPECT_EQ(column(lega(), QStringLiteral("SELECT IDCompetizione & '/' & IDDivisione FROM DivComp ORDER BY IDCompetizione;")),
              (QStringList{QStringLiteral("1/2"), QStringLiteral("3/0")}));
    EXPECT_EQ(indexFields(lega(), QStringLiteral("DivComp"), QStringLiteral("PrimaryKey")),
              (QStringList{QStringLiteral("IDCompetizione"), QStringLiteral("IDDivisione")}));
    // The edits make the first relation alone; the second is looked for as well, since neither may
    // be in the file after an opening.
    for (const char *r : {"R_GironePassaGirone", "R_GironePassaGruppo"})
        EXPECT_FALSE(lega().Relations().Contains(QString::fromLatin1(r))) << r;
    expectSecondOpeningChangesNothing();
}

// Every archive stored so far kept the owners' names of the statistics in 60 characters, less
// than a team's name: the opening widens them, whatever the archive's version, rows kept.
TEST_F(UpgradeFiles, OwnersNamesOfAStoredArchiveTakeAsMuchAsATeamsName)
{
    const QString fantasquadra = QStringLiteral("Fantasquadra");
    for (const char *versione : {"3", "8"}) {
        SCOPED_TRACE(versione);
        // Each version gets a factory of its own, because the opening changes the files and the
        // second round must start from new ones. The fixture's `f` is not used.
        LeagueFactory g;
        g.createLeague();
        {
            FileForEdits file(g.dataFile(TestLeague().fileArchivio()));
            file.db.TableDefs()[QStringLiteral("StatisticheTesserato")].Fields()[fantasquadra].SetSize(60);
            addRow(file.db, QStringLiteral("StatisticheTesserato"),
                   {{QStringLiteral("IDGiocatore"), 7},
                    {QStringLiteral("IDFantasquadra"), 2},
                    {fantasquadra, QString(60, u'N')}});
            // The name planted above fills the old width exactly, so a cut while widening would
            // show below as a length under 60.
            file.db.Execute(QStringLiteral("UPDATE Archivio SET Versione=%1;").arg(QLatin1String(versione)));
        }
        g.openLeague();
        dao::Database &archivio = g.db.archiveHandle();
        EXPECT_TRUE(g.ui.boxes().isEmpty()) << g.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(fieldPicture(archivio, QStringLiteral("StatisticheTesserato"), fantasquadra),
                  QStringLiteral("10 250 2 '' 3 0 0"));
        // The version-5 step makes the table anew, empty; a later archive keeps its rows.
        const QStringList righe = qstrcmp(versione, "8") == 0 ? QStringList{QStringLiteral("7 60")} : QStringList{};
        EXPECT_EQ(
            column(archivio, QStringLiteral("SELECT IDGiocatore & ' ' & Len(Fantasquadra) FROM StatisticheTesserato;")),
            righe);
        // The longest name a team takes, through the league file's link as the marking writes it.
        EXPECT_EQ(tryAddRow(g.db.leagueHandle(), QStringLiteral("StatisticheTesserato"),
                            {{QStringLiteral("IDGiocatore"), 8},
                             {QStringLiteral("IDFantasquadra"), 2},
                             {fantasquadra, QString(250, u'L')}}),
                  0);
        test::expectSecondOpeningChangesNothing(g);
    }
}

// The index named primarykey is neither primary nor unique, which is why the same pair can go in
// twice. The repair takes it for the key by its name, whatever the case, and leaves the table
// alone: both rows stay, where a repair would have left one.
TEST_F(UpgradeFiles, DivCompWithAKeyOfAnyLetterCaseIsLeftAsItIs)
{
    editLeague([](dao::Database &db) {
        dropIndex(db, QStringLiteral("DivComp"), QStringLiteral("PrimaryKey"));
        addIndex(db, QStringLiteral("DivComp"), QStringLiteral("primarykey"), {QStringLiteral("IDCompetizione")});
        addRow(db, QStringLiteral("DivComp"), {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("IDDivisione"), 2}});
        addRow(db, QStringLiteral("DivComp"), {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("IDDivisione"), 2}});
    });
    open();
    EXPECT_EQ(scalar(lega(), QStringLiteral("SELECT Count(*) FROM DivComp;")).toInt(), 2);
    EXPECT_FALSE(lega().TableDefs()[QStringLiteral("DivComp")].Indexes()[QStringLiteral("primarykey")].Primary());
}

TEST(LeagueIdentity, NewIdentifiersAreCheckedAgainstTheOtherLeaguesOfData)
{
    LeagueFactory f;
    TestLeague prima;
    TestLeague seconda;
    seconda.nome = QStringLiteral("Altra lega");
    f.createLeague(prima);
    f.createLeague(seconda);
    {
        FileForEdits a(f.dataFile(prima.fileLega()));
        a.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=-77;"));
        FileForEdits b(f.dataFile(seconda.fileLega()));
        b.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=5;"));
    }
    EXPECT_EQ(IDLegaInUso(f.cartellaDati), (QSet<qint32>{-77, 5}));
    // The second argument leaves one league out of the search. Its path is given in capitals to
    // show that letter case does not matter: of -77 and 5, just -77 remains.
    EXPECT_EQ(IDLegaInUso(f.cartellaDati, QStringLiteral("data\\") + seconda.fileLega().toUpper()), QSet<qint32>{-77});
    const qint32 nuovo = GeneraIDLegaUnico(f.cartellaDati);
    EXPECT_NE(nuovo, 0);
    EXPECT_NE(nuovo, -77);
    EXPECT_NE(nuovo, 5);

    // A league whose identifier is 0 gets one at its opening, and keeps it afterwards.
    {
        FileForEdits b(f.dataFile(seconda.fileLega()));
        b.db.Execute(QStringLiteral("UPDATE Lega SET IDLega=0;"));
    }
    f.openLeague(seconda);
    const qint32 dato = scalar(f.db.leagueHandle(), QStringLiteral("SELECT IDLega FROM Lega;")).toInt();
    EXPECT_NE(dato, 0);
    // Compared with the other league's identifier but not with 5, which no file holds any more
    // once this league's was set to 0.
    EXPECT_NE(dato, -77);
    f.db.ChiudiLegaCorrente();
    ApriLegaPerNome(f.db, QStringLiteral("data\\") + seconda.fileLega());
    EXPECT_EQ(scalar(f.db.leagueHandle(), QStringLiteral("SELECT IDLega FROM Lega;")).toInt(), dato);
}

} // namespace qvr::test
