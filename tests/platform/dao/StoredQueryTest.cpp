/*
 * Builds a league file and an archive file from scratch, stores the query texts of
 * StoredQueryTexts.h in them, and checks how the DAO layer keeps, parameterises and runs them. The
 * fixture's SetUp creates tables, then stored queries, then a small set of rows, and the tests
 * reach those through two helpers, one that opens a query with its parameters filled in and one
 * that flattens a column to strings. League queries also read and write archive tables, so both
 * files must be open in the same engine. The expected values are row numbers and names fixed by
 * the order of the inserts, so a change to the rows changes what the tests must expect.
 */
#include "tests/platform/dao/DaoFixture.h"
#include "tests/platform/dao/StoredQueryTexts.h"

#include <QHash>

using namespace qvr::dao;
using namespace qvr::dao::test;

namespace {

// A table from "Name:kind ..." (kinds: id = auto-increment key, long, text, bool, double, date);
// numbers default to 0, as most numbers of the real tables do.
void table(Database &db, const QString &name, const QString &columns)
{
    TableDef td = db.CreateTableDef(name);
    // Ordinals start at 1 because of the pre-increment below: "ID:id Nome:text" gives ID position
    // 1 and Nome position 2.
    int position = 0;
    bool keyed = false;
    for (const QString &column : columns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "Nome:text" splits into Nome and text. "IDTipo" has no colon, so its kind comes out
        // empty and is taken as long.
        const QString field = column.section(QLatin1Char(':'), 0, 0);
        const QString kind = column.section(QLatin1Char(':'), 1);
        // A kind missing from this hash raises no error: it becomes dbLong through the fallback of
        // value(), but without the default of 0, which is given by the kind's text and not by the
        // type.
        static const QHash<QString, int> types{{QStringLiteral("id"), dbLong},     {QStringLiteral("long"), dbLong},
                                               {QStringLiteral("text"), dbText},   {QStringLiteral("bool"), dbBoolean},
                                               {QStringLiteral("double"), dbDouble}, {QStringLiteral("date"), dbDate}};
        Field f = td.CreateField(field, types.value(kind.isEmpty() ? QStringLiteral("long") : kind, dbLong),
                                 kind == QLatin1String("text") ? 50 : 0);
        // The inserts in SetUp leave ID out and count on the numbers this attribute hands out.
        if (kind == QLatin1String("id")) {
            f.SetAttributes(dbFixedField | dbAutoIncrField);
            keyed = true;
        } else if (kind.isEmpty() || kind == QLatin1String("long") || kind == QLatin1String("double")) {
            // A row inserted with only some of its columns then holds 0 in the other numbers, not
            // Null, and a comparison with Null matches no row. The Punteggio row sets two columns
            // and is still found by a search for zeros.
            f.SetDefaultValue(QStringLiteral("0"));
        }
        f.SetOrdinalPosition(++position);
        td.Fields().Append(f);
    }
    // The index names its field ID literally, so a column of kind id must be called ID.
    // Statistiche has a plain ID without the kind, and so gets neither numbering nor a key.
    if (keyed) {
        Index pk = td.CreateIndex(QStringLiteral("PrimaryKey"));
        pk.SetPrimary(true);
        pk.SetUnique(true);
        pk.SetRequired(true);
        pk.Fields().Append(pk.CreateField(QStringLiteral("ID")));
        td.Indexes().Append(pk);
    }
    // Fields and index are appended to the definition first, so the table enters the database
    // complete.
    db.TableDefs().Append(td);
}

class DaoStoredQueryTest : public DaoTest
{
protected:
    // The order matters: tables before the queries and rows that use them, and both files open
    // before league runs statements on archive tables.
    void SetUp() override
    {
        archive = create(QStringLiteral("archive.qva"));
        league = create();
        // Paired with the CommitTrans at the end of SetUp; tables, stored queries and rows are all
        // made between the two.
        league.BeginTrans();
        table(league, QStringLiteral("Accoppiamento"), QStringLiteral("ID:id IDTipo IDGirone IDGiornata GiornataDiA PosCasa PosFuori"));
        table(league, QStringLiteral("Competizione"), QStringLiteral("ID:id Nome:text"));
        table(league, QStringLiteral("Fantasquadra"), QStringLiteral("ID:id Nome:text IDDivisione"));
        table(league, QStringLiteral("Formazione"),
              QStringLiteral("IDGioc IDIncontro IDSquadra IDLega Pos Rig Entrato:bool EntratoRiserva:bool Manuale:bool"));
        table(league, QStringLiteral("Giornata"), QStringLiteral("ID:id Desc:text"));
        table(league, QStringLiteral("Girone"), QStringLiteral("ID:id IDCompetizione Nome:text"));
        table(league, QStringLiteral("Incontro"),
              QStringLiteral("ID:id IDTipo IDCasa IDFuori IDGirone IDGiornata GiornataDiA IDLegaCasa IDLegaFuori Giocato:bool "
                             "ParzCasa:double ParzFuori:double TotCasa:double TotFuori:double GolCasa GolFuori M1Casa:double "
                             "M1Fuori:double M2Casa:double M2Fuori:double M3Casa:double M3Fuori:double"));
        table(league, QStringLiteral("Iscritta"), QStringLiteral("IDSquadra IDGirone IDLega InPosizione"));
        table(league, QStringLiteral("PassaGirone"), QStringLiteral("IDGirDest IDLegaDest InPosizione"));
        table(league, QStringLiteral("PassaGruppo"), QStringLiteral("IDGirDest IDLegaDest InPosizione"));
        table(league, QStringLiteral("Tesserato"),
              QStringLiteral("ID:id IDSquadra IDGiocatore Ruolo:text Venduto:bool InizioInfortunio AnnoDiContratto CostoAcq "
                             "CostoCess IDSostituito"));
        table(archive, QStringLiteral("GiocaIn"), QStringLiteral("IDGiocatore IDSquadra Giornata IDPunteggio"));
        table(archive, QStringLiteral("GiocatoreA"),
              QStringLiteral("ID:id CodiceDudud Ruolo:text CostoDudud MarkTesserato:bool Extracom:bool Nome:text Foto:text "
                             "LuogoDiNascita:text DataDiNascita:date Altezza Peso"));
        table(archive, QStringLiteral("GiornataDiA"), QStringLiteral("Giornata"));
        table(archive, QStringLiteral("IncontraInA"), QStringLiteral("Giornata IDCasa IDFuori"));
        table(archive, QStringLiteral("Punteggio"),
              QStringLiteral("ID:id GolFatti1 GolFatti2 GolFatti3 GolFattiSuRigore1 GolFattiSuRigore2 GolFattiSuRigore3 "
                             "GolVittoria:bool GolPareggio:bool Voto1:double Voto2:double Voto3:double ValoreSpeciale:double "
                             "Def1:bool Def2:bool Def3:bool RigSba RigPar Autogol1 Autogol2 Autogol3 GolSubiti "
                             "GolSubitiSuRigore Assist Amm:bool Esp:bool Finder1 Finder2"));
        table(archive, QStringLiteral("SquadraDiA"), QStringLiteral("ID:id Nome:text"));
        table(archive, QStringLiteral("Statistiche"), QStringLiteral("ID MarkTesserato:bool"));
        table(archive, QStringLiteral("StatisticheTesserato"), QStringLiteral("IDGiocatore IDFantasquadra Fantasquadra:text"));

        // Each text is stored under its own name and nothing else is stored, since the tests
        // compare QueryDefs().Count() with the size of these arrays.
        for (const StoredQueryText &q : kLeagueQueries)
            league.CreateQueryDef(QString::fromUtf8(q.name), QString::fromUtf8(q.sql));
        for (const StoredQueryText &q : kArchiveQueries)
            archive.CreateQueryDef(QString::fromUtf8(q.name), QString::fromUtf8(q.sql));

        // Later rows refer to earlier ones by the number they got: the two Fantasquadra rows are 1
        // and 2, the two players 1 and 2, the three Incontro rows 1, 2 and 3. A row added in the
        // middle of a table's inserts shifts the ones after it. Some gaps are needed by the tests:
        // player 2 has no GiocaIn row, match 3 has a home team 99 that does not exist, and
        // PassaGirone and PassaGruppo stay empty.
        for (const char *sql : {
                 "INSERT INTO Competizione (Nome) VALUES ('Campionato')",
                 "INSERT INTO Girone (IDCompetizione, Nome) VALUES (1, 'A')",
                 "INSERT INTO Giornata ([Desc]) VALUES ('1a')",
                 "INSERT INTO Fantasquadra (Nome, IDDivisione) VALUES ('Lupi', 1)",
                 "INSERT INTO Fantasquadra (Nome, IDDivisione) VALUES ('Aquile', 2)",
                 "INSERT INTO SquadraDiA (Nome) VALUES ('Roma')",
                 "INSERT INTO GiocatoreA (CodiceDudud, Ruolo, Nome) VALUES (10, 'A', 'Totti')",
                 "INSERT INTO GiocatoreA (CodiceDudud, Ruolo, Nome) VALUES (16, 'C', 'De Rossi')",
                 "INSERT INTO GiornataDiA (Giornata) VALUES (1)",
                 "INSERT INTO Punteggio (GolFatti1, Voto1) VALUES (0, 0)",
                 "INSERT INTO GiocaIn (IDGiocatore, IDSquadra, Giornata, IDPunteggio) VALUES (1, 1, 1, 1)",
                 "INSERT INTO Statistiche (ID, MarkTesserato) VALUES (1, False)",
                 "INSERT INTO Tesserato (IDSquadra, IDGiocatore, Ruolo, Venduto, InizioInfortunio) VALUES (1, 1, 'A', False, -1)",
                 "INSERT INTO Tesserato (IDSquadra, IDGiocatore, Ruolo, Venduto, InizioInfortunio) VALUES (1, 2, 'C', False, -1)",
                 "INSERT INTO Incontro (IDTipo, IDCasa, IDFuori, IDGirone, IDGiornata, GiornataDiA, IDLegaCasa, IDLegaFuori) "
                 "VALUES (1, 1, 2, 1, 1, 1, 0, 0)",
                 "INSERT INTO Incontro (IDTipo, IDCasa, IDFuori, IDGirone, IDGiornata, GiornataDiA, IDLegaCasa, IDLegaFuori) "
                 "VALUES (3, 1, 0, 1, 1, 1, 0, 0)",
                 "INSERT INTO Incontro (IDTipo, IDCasa, IDFuori, IDGirone, IDGiornata, GiornataDiA, IDLegaCasa, IDLegaFuori) "
                 "VALUES (1, 99, 2, 1, 1, 1, 7, 0)",
                 "INSERT INTO Formazione (IDGioc, IDIncontro, IDSquadra, IDLega, Pos) VALUES (1, 1, 1, 0, 1)",
                 "INSERT INTO Formazione (IDGioc, IDIncontro, IDSquadra, IDLega, Pos) VALUES (2, 1, 1, 0, 2)",
                 "INSERT INTO Accoppiamento (IDTipo, IDGirone, IDGiornata, GiornataDiA) VALUES (1, 1, 1, 1)",
                 "INSERT INTO Accoppiamento (IDTipo, IDGirone, IDGiornata, GiornataDiA) VALUES (2, 1, 1, 1)",
                 "INSERT INTO Iscritta (IDSquadra, IDGirone, IDLega, InPosizione) VALUES (1, 1, 0, 1)",
                 "INSERT INTO Iscritta (IDSquadra, IDGirone, IDLega, InPosizione) VALUES (2, 1, 0, 2)",
             })
            league.Execute(QString::fromUtf8(sql));
        league.CommitTrans();
    }

    // Opens a stored query with every parameter it asks for set (1 unless given).
    Recordset open(Database &db, const QString &name, const QHash<QString, Variant> &values = {})
    {
        // The lookup in `values` is case-sensitive, although SetParameter is not. A key spelled
        // differently from the parameter's own name is ignored without an error, and the parameter
        // gets the default, False for a boolean and 1 for the rest. The 1 suits most lookups
        // because the first row of a keyed table has ID 1.
        QueryDef q = db.QueryDefs()[name];
        for (const Parameter &p : q.Parameters())
            q.SetParameter(p.Name(), values.value(p.Name(), p.Type() == dbBoolean ? Variant(false) : Variant(1)));
        return q.OpenRecordset();
    }

    // Reads from the current row to the end, so an empty recordset gives an empty list. A Null
    // shows as the word Null, which keeps it apart from an empty string.
    QStringList column(Recordset rs, const QString &field)
    {
        QStringList values;
        for (; !rs.Eof(); rs.MoveNext())
            values << (rs[field].Value().isNull() ? QStringLiteral("Null") : rs[field].Value().toString());
        return values;
    }

    Database archive;
    Database league;
};

TEST_F(DaoStoredQueryTest, EveryStoredTextIsKeptExactlyAndRuns)
{
    // std::begin turns two arrays of different length into the same pointer type, so one loop can
    // take both; the length is lost with it, and the end is found again from which database is in
    // hand.
    for (auto [db, texts] : {std::pair{&league, std::begin(kLeagueQueries)}, std::pair{&archive, std::begin(kArchiveQueries)}}) {
        const auto end = db == &league ? std::end(kLeagueQueries) : std::end(kArchiveQueries);
        EXPECT_EQ(db->QueryDefs().Count(), int(end - texts));
        for (auto q = texts; q != end; ++q) {
            const QString name = QString::fromUtf8(q->name);
            SCOPED_TRACE(q->name);
            QueryDef def = db->QueryDefs()[name];
            EXPECT_EQ(def.SQL(), QString::fromUtf8(q->sql));
            // Caught per query, so one failing text is reported under its name and the rest still
            // run. Action queries do change the rows that later queries see, which is why only
            // errors are checked here, not results.
            try {
                if (def.ReturnsRecords()) {
                    open(*db, name);
                } else {
                    // Unlike open(), this gives 1 to boolean parameters too.
                    for (const Parameter &p : def.Parameters())
                        def.SetParameter(p.Name(), 1);
                    def.Execute();
                }
            } catch (const DaoError &e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
}

TEST_F(DaoStoredQueryTest, StoredQueriesGiveTheRowsTheyAreMeantFor)
{
    // Parameters asked for by the query it reads count as its own.
    EXPECT_EQ(errorOf([&] { league.OpenRecordset(QStringLiteral("AccConIncontro")); }), jet::kTooFewParameters);
    // Opened by name alone the query has no values and fails; open() sets each parameter to 1.
    EXPECT_EQ(column(open(league, QStringLiteral("AccConIncontro")), QStringLiteral("AccConIncontro")), QStringList{QStringLiteral("1")});
    // A player without an appearance on the match's matchday is not in the line-up.
    EXPECT_EQ(column(open(league, QStringLiteral("GetFormazione"), {{QStringLiteral("IDLega"), 0}}), QStringLiteral("GiocatoreA.Nome")),
              QStringList{QStringLiteral("Totti")});
    // A team of another league has no name here; columns of the same name carry their table's.
    EXPECT_EQ(column(open(league, QStringLiteral("TuttiIncontriSD")), QStringLiteral("Incontro.ID")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    Recordset sd = open(league, QStringLiteral("TuttiIncontriSD"));
    // The last row is match 3, whose IDCasa 99 matches no Fantasquadra: the row is kept and the
    // name is Null.
    sd.MoveLast();
    EXPECT_TRUE(sd[QStringLiteral("Fantasquadra.Nome")].Value().isNull());
    // Match 2 is the one with IDTipo 3 and no away team.
    EXPECT_EQ(column(open(league, QStringLiteral("TuttiIncontriGP")), QStringLiteral("Incontro.ID")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(column(open(league, QStringLiteral("TuttiIncontri")), QStringLiteral("Incontro.ID")).size(), 3);
    // With the parameter at 1, matches 1 and 2 have team 1 at home, while match 3 is 99 against 2.
    EXPECT_EQ(column(open(league, QStringLiteral("TuttiIncontriSquadra")), QStringLiteral("Incontro.ID")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(column(open(league, QStringLiteral("ListaIscritteNonPassate")), QStringLiteral("IDSquadra")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Both Tesserato rows belong to team 1 and are unsold, yet one player is expected; the other
    // has no GiocaIn row.
    EXPECT_EQ(column(open(league, QStringLiteral("Rosa")), QStringLiteral("NomeGiocatore")), QStringList{QStringLiteral("Totti")});
    // Accoppiamento 2 has IDTipo 2, and the matches have only types 1 and 3.
    EXPECT_EQ(column(open(league, QStringLiteral("AccoppiamentiSenzaIncontriTuttiGironi")), QStringLiteral("Accoppiamento.ID")),
              QStringList{QStringLiteral("2")});

    // Action queries report the rows they wrote, in the archive through the league file.
    QueryDef mark = league.QueryDefs()[QStringLiteral("MarcaTesserati")];
    // The QueryDef is kept in a variable because its own count is read afterwards. The next query
    // runs on a temporary, so its count is read from the Database.
    mark.Execute();
    EXPECT_EQ(mark.RecordsAffected(), 1);
    league.QueryDefs()[QStringLiteral("ResettaTesserati")].Execute();
    EXPECT_EQ(league.RecordsAffected(), 2);
    league.QueryDefs()[QStringLiteral("MarcaTesseratiInStatisticheTesserato")].Execute();
    // SetUp puts no row in StatisticheTesserato, so this one was written by the query just run,
    // with a team name that lives in the league file.
    Recordset st = archive.OpenRecordset(QStringLiteral("StatisticheTesserato"));
    EXPECT_EQ(st["Fantasquadra"].Value(), Variant(QStringLiteral("Lupi")));

    // The archive's own queries, one of them with 25 parameters of three types.
    QHash<QString, Variant> zero;
    for (const Parameter &p : archive.QueryDefs()[QStringLiteral("CercaIDPunteggio")].Parameters())
        zero.insert(p.Name(), p.Type() == dbBoolean ? Variant(false) : Variant(0));
    // A hash merges equal keys, so 25 entries also means 25 distinct names.
    EXPECT_EQ(zero.size(), 25);
    EXPECT_EQ(column(open(archive, QStringLiteral("CercaIDPunteggio"), zero), QStringLiteral("ID")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(column(open(archive, QStringLiteral("ListaGiocatoriSquadraNecessari"), {{QStringLiteral("Giornata"), 1}}),
                     QStringLiteral("Nome")),
              (QStringList{QStringLiteral("Totti")}));
}

TEST_F(DaoStoredQueryTest, QueriesOnTablesOfAFileNotOpenFail)
{
    // Both files are closed, then a second engine opens the league alone, so names of archive
    // tables resolve to nothing.
    league.Close();
    archive.Close();
    DBEngine alone;
    Database onlyLeague = alone.OpenDatabase(path(QStringLiteral("league.qvr")));
    // Its declared parameters are listed all the same; opening it is what fails.
    QueryDef rosa = onlyLeague.QueryDefs()[QStringLiteral("Rosa")];
    // ASSERT, not EXPECT, so that the next line never indexes an empty collection.
    ASSERT_EQ(rosa.Parameters().Count(), 1);
    EXPECT_EQ(rosa.Parameters()[0].Name(), QStringLiteral("IDSquadra"));
    EXPECT_EQ(errorOf([&] { open(onlyLeague, QStringLiteral("Rosa")); }), jet::kInputTableNotFound);
    // A query that still opens shows that the absent archive, not the new engine, makes Rosa fail.
    EXPECT_EQ(errorOf([&] { open(onlyLeague, QStringLiteral("TrovaTesseratiDuplicati")); }), 0);
}

TEST_F(DaoStoredQueryTest, ParametersAreBoundByNameNeverWrittenIntoTheText)
{
    QueryDef q = league.CreateQueryDef(QString(), QStringLiteral("PARAMETERS [Cercato] Text; SELECT ID FROM Fantasquadra WHERE Nome = [Cercato]"));
    // Pasted between quotes, this value would make the condition true for both teams; bound, it is
    // compared whole and matches none. The parameter's name is found whatever its case.
    q.SetParameter(QStringLiteral("cercato"), QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(q.OpenRecordset().RecordCount(), 0);
    // The same QueryDef is opened again with a new value. Brackets around the name are accepted,
    // and text compares without regard to case, so LUPI finds Lupi.
    q.SetParameter(QStringLiteral("[CERCATO]"), QStringLiteral("LUPI"));
    EXPECT_EQ(column(q.OpenRecordset(), QStringLiteral("ID")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(errorOf([&] { q.SetParameter(QStringLiteral("Other"), 1); }), jet::kItemNotFound);
    EXPECT_TRUE(league.QueryDefs().Count() == int(std::size(kLeagueQueries))); // a query without a name is not stored

    // Execute counts the rows an action query changed; a SELECT is refused.
    league.Execute(QStringLiteral("UPDATE Tesserato SET Venduto = True WHERE IDSquadra = 1"));
    EXPECT_EQ(league.RecordsAffected(), 2);
    EXPECT_EQ(errorOf([&] { league.Execute(QStringLiteral("SELECT * FROM Tesserato")); }), jet::kCannotExecuteSelect);
    // Chi is no column of Tesserato, so it counts as a parameter without a value, and the
    // statement fails instead of deleting.
    EXPECT_EQ(errorOf([&] { league.Execute(QStringLiteral("DELETE FROM Tesserato WHERE ID = [Chi]")); }), jet::kTooFewParameters);
    // Schema changes go through the objects, not through SQL text.
    EXPECT_NE(errorOf([&] { league.Execute(QStringLiteral("DROP TABLE Tesserato")); }), 0);
    EXPECT_NE(errorOf([&] { league.Execute(QStringLiteral("DELETE FROM qvr_queries")); }), 0);
    EXPECT_TRUE(league.TableDefs().Contains(QStringLiteral("Tesserato")));

    // A stored text can change and be deleted.
    QueryDef stored = league.QueryDefs()[QStringLiteral("ResettaTesserati")];
    // The new text is stored at once: the check below reads it through a fresh lookup, in another
    // letter case.
    stored.SetSQL(QStringLiteral("UPDATE GiocatoreA SET MarkTesserato = False WHERE ID = 1;"));
    EXPECT_EQ(league.QueryDefs()[QStringLiteral("resettatesserati")].SQL(),
              QStringLiteral("UPDATE GiocatoreA SET MarkTesserato = False WHERE ID = 1;"));
    league.QueryDefs().Delete(QStringLiteral("ResettaTesserati"));
    EXPECT_FALSE(league.QueryDefs().Contains(QStringLiteral("ResettaTesserati")));
    // Deleting a name that is already gone is an error, not a silent success.
    EXPECT_EQ(errorOf([&] { league.QueryDefs().Delete(QStringLiteral("ResettaTesserati")); }), jet::kItemNotFound);
}

} // namespace
