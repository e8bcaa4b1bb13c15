// A league whose league file or player archive is damaged is refused at its opening, with a
// message naming the file, and neither file changes by a single byte; also when the league was
// open before and the damage left the file's times as they were, as a failing disk does; and
// when another program dropped a table or a column of either file, the message says which;
// also of files in another text encoding, which the opening converts only once it has
// judged both as they are. The triggers of its relations another program dropped are made
// again at the opening.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/teams/TeamLists.h"
#include "platform/dao/Dao.h"
#include "platform/dao/FileCheck.h"
#include "platform/dao/JetFunctions.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/Season.h"
#include "tests/support/ShellSqlite.h"
#include "tests/support/SistemaFileOsservato.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace qvr::test {

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overwrites the root page of one table of the file (its only page, in a new league) with
// bytes no page can hold; the file keeps its modification time.
void damageTable(const QString &path, const char *table)
{
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_master WHERE name = ?1",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << table;
    const qint64 page = sqlite3_column_int64(st, 0);
    const qint64 pageSize = sqlite3_column_int64(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek((page - 1) * pageSize);
    file.write(QByteArray(int(pageSize), '\xff'));
    file.close();
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The team of the first row of Formazione, as the table holds it.
qint32 primaSquadraFormazione(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT IDSquadra FROM Formazione NOT INDEXED WHERE rowid = 1", -1, &st, nullptr);
    const qint32 squadra = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return squadra;
}

TEST(LeagueOpeningIntegrity, ADamagedFileIsRefusedAndLeftAsItWas)
{
    struct Case
    {
        bool archive;
        const char *table;
        bool openedBefore;
    };
    for (const Case &c : {Case{false, "Fantasquadra", false}, Case{true, "SquadraDiA", false},
                          Case{false, "Fantasquadra", true}, Case{true, "SquadraDiA", true}}) {
        SCOPED_TRACE(testing::Message() << c.table << (c.openedBefore ? " opened before" : ""));
        LeagueFactory f;
        f.createLeague();
        f.db.CaricaElencoLeghe();
        if (c.openedBefore) {
            ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
            f.db.ChiudiLegaCorrente();
        }
        const QString lega = f.dataFile(TestLeague().fileLega());
        const QString archivio = f.dataFile(TestLeague().fileArchivio());
        damageTable(c.archive ? archivio : lega, c.table);
        const QByteArray legaPrima = bytesOf(lega);
        const QByteArray archivioPrima = bytesOf(archivio);

        EXPECT_FALSE(ApriLegaPerIndice(f.db, 1));
        ASSERT_EQ(f.ui.boxes().size(), 1);
        const QString nome = c.archive ? TestLeague().fileArchivio() : TestLeague().fileLega();
        EXPECT_EQ(f.ui.boxes()[0].text,
                  QStringLiteral("Il file %1 di questa Lega è danneggiato. La Lega non è stata aperta e il file è stato "
                                 "lasciato com'era. Si puo' provare a recuperare un backup.")
                      .arg(nome));
        EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Critical);
        EXPECT_FALSE(f.db.legaAperta());
        EXPECT_TRUE(f.db.leagueHandle().isNothing());
        EXPECT_TRUE(f.db.archiveHandle().isNothing());
        EXPECT_TRUE(bytesOf(lega) == legaPrima);
        EXPECT_TRUE(bytesOf(archivio) == archivioPrima);
    }
}

// A league file so damaged that the list cannot read it is left out of the list; asked for
// by name, as the start-up asks for the last league, it is named as damaged, not as missing,
// and no other league is opened in its place.
TEST(LeagueOpeningIntegrity, ALeagueTheListCannotReadIsNamedAsDamaged)
{
    LeagueFactory f;
    f.createLeague();
    const QString lega = f.dataFile(TestLeague().fileLega());
    damageTable(lega, "Lega");
    const QByteArray prima = bytesOf(lega);
    f.db.CaricaElencoLeghe();
    ASSERT_EQ(f.db.ElencoLeghe().size(), 1);
    const qsizetype boxPrima = f.ui.boxes().size();

    ApriLegaPerNome(f.db, QStringLiteral("data\\") + TestLeague().fileLega());
    ASSERT_EQ(f.ui.boxes().size(), boxPrima + 1);
    EXPECT_EQ(f.ui.boxes().last().text,
              QStringLiteral("Il file %1 di questa Lega è danneggiato. La Lega non è stata aperta e il file è stato "
                             "lasciato com'era. Si puo' provare a recuperare un backup.")
                  .arg(TestLeague().fileLega()));
    EXPECT_FALSE(f.db.legaAperta());
    EXPECT_TRUE(bytesOf(lega) == prima);
}

// Statements run on the file as the stock shell runs them, with the file's functions loaded
// (".load qvrjet"): the file's definitions of its tables, which the shell knows nothing of,
// stay as they were.
void nellaShell(const QString &path, const char *sql)
{
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    dao::registerJetFunctions(h);
    EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

// Another program dropped a table or a column of one file (the shell; or, for a table, a
// program that also took it out of the file's definitions): the league is refused with the
// message that names what is missing, before anything is written, and again at the next try.
// Rows that break a unique index the shell dropped, or the rule of their own table, are the
// damage they are, and say nothing more. So for files their opening rewrites before its
// checks too (written again by the shell in UTF-8 or UTF-16be, or recording another order of
// texts than the program's, as a later version of it would), both judged as they are before
// the opening writes either: rows that break a unique index too, which the opening finds in a
// file of its own only when it builds the index again; and when only the sound file of the
// two is one of those, which must not be rewritten for a league that does not open. The list
// of leagues, read first, writes neither: it lists the league as the files are.
TEST(LeagueOpeningIntegrity, ATableOrAColumnAnotherProgramDroppedIsNamedAndTheFilesLeftAsTheyWere)
{
    struct Case
    {
        const char *name;
        bool archive;
        const char *shell;                        // run in the shell, when given
        std::function<void(dao::Database &)> dao; // otherwise through the engine
        const char *missing;                      // nullptr: the message names nothing
    };
    const Case cases[] = {
        {"a table of the league file", false, "DROP TABLE Incontro", {}, "vi manca la tabella Incontro"},
        {"a table of the archive", true, "DROP TABLE GiocaIn", {}, "vi manca la tabella GiocaIn"},
        {"a column",
         false,
         "ALTER TABLE Fantasquadra DROP COLUMN Telef3",
         {},
         "vi manca il campo Telef3 della tabella Fantasquadra"},
        {"seven tables",
         false,
         "DROP TABLE Tabellino; DROP TABLE Sito; DROP TABLE AlboPosizione; DROP TABLE AlboCompetizione; "
         "DROP TABLE Piazzamento; DROP TABLE Campo; DROP TABLE SitoQuery",
         {},
         "vi mancano la tabella AlboCompetizione, la tabella AlboPosizione, la tabella Campo, la tabella Piazzamento, "
         "la tabella Sito e altri 2 oggetti"},
        {"a table and its definition", false, nullptr,
         [](dao::Database &db) { dropTable(db, QStringLiteral("Piazzamento")); }, "vi manca la tabella Piazzamento"},
        {"rows a unique index dropped by the shell kept apart",
         false,
         "DROP INDEX \"Opzione$PrimaryKey\"; INSERT INTO Opzione (Nome) VALUES ('Doppia'), ('Doppia')",
         {},
         nullptr},
        {"a row its table's rule refuses",
         false,
         "PRAGMA ignore_check_constraints = 1; UPDATE Lega SET RoseLibere = 7",
         {},
         nullptr},
    };
    struct Form
    {
        const char *name;
        const char *encoding; // the shell writes the files again in it, when given
        bool otherOrder;
        bool soundFileAlone; // only the file the case leaves sound is so
    };
    const Form forms[] = {
        {"as the program writes them", nullptr, false, false},
        {"UTF-8", "UTF-8", false, false},
        {"UTF-16be", "UTF-16be", false, false},
        {"another order", nullptr, true, false},
        {"the sound file alone in UTF-8", "UTF-8", false, true},
        {"the sound file alone of another order", nullptr, true, true},
    };
    std::vector<std::pair<const Case *, const Form *>> runs;
    for (const Form &form : forms)
        for (const Case &c : cases)
            runs.emplace_back(&c, &form);
    for (const auto &[run, form] : runs) {
        const Case &c = *run;
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(form->name);
        LeagueFactory f;
        f.createLeague();
        f.db.CaricaElencoLeghe();
        ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
        f.db.ChiudiLegaCorrente();
        const QString lega = f.dataFile(TestLeague().fileLega());
        const QString archivio = f.dataFile(TestLeague().fileArchivio());
        const QString file = c.archive ? archivio : lega;
        // The engine would convert a file written again, and the shell's dump would not
        // reload a row its table refuses: the engine's edits come before, the shell's after.
        if (c.dao) {
            FileForEdits edits(file);
            c.dao(edits.db);
        }
        QStringList rewritten{lega, archivio};
        if (form->soundFileAlone)
            rewritten = {c.archive ? lega : archivio};
        for (const QString &path : rewritten) {
            if (form->encoding)
                SostituisciConRicaricato(path, QString::fromLatin1(form->encoding));
            if (form->otherOrder)
                nellaShell(path, "INSERT OR REPLACE INTO qvr_info (key, value) VALUES ('collation', '2')");
        }
        if (c.shell)
            nellaShell(file, c.shell);
        const QByteArray legaPrima = bytesOf(lega);
        const QByteArray archivioPrima = bytesOf(archivio);
        const QString nome = c.archive ? TestLeague().fileArchivio() : TestLeague().fileLega();

        for (int tentativo = 1; tentativo <= 2; ++tentativo) {
            SCOPED_TRACE(tentativo);
            // As at the program's start: the list reads the files before the league is chosen.
            f.db.CaricaElencoLeghe();
            ASSERT_EQ(f.ui.boxes().size(), tentativo - 1) << f.ui.texts().join(u'\n').toStdString();
            EXPECT_TRUE(bytesOf(lega) == legaPrima);
            EXPECT_FALSE(ApriLegaPerIndice(f.db, 1));
            ASSERT_EQ(f.ui.boxes().size(), tentativo);
            EXPECT_EQ(f.ui.boxes().last().text,
                      QStringLiteral("Il file %1 di questa Lega è danneggiato%2. La Lega non è stata aperta%3. Si puo' "
                                     "provare a recuperare un backup.")
                          .arg(nome, c.missing ? QStringLiteral(": ") + QString::fromUtf8(c.missing) : QString(),
                               QStringLiteral(" e il file è stato lasciato com'era")));
            EXPECT_EQ(f.ui.boxes().last().icon, ui::Icon::Critical);
            EXPECT_FALSE(f.db.legaAperta());
            EXPECT_TRUE(f.db.leagueHandle().isNothing());
            EXPECT_TRUE(f.db.archiveHandle().isNothing());
            EXPECT_TRUE(bytesOf(lega) == legaPrima);
            EXPECT_TRUE(bytesOf(archivio) == archivioPrima);
        }
    }
}

// The names of the triggers that keep the relations of the file.
QStringList triggerDelleRelazioni(const QString &path)
{
    sqlite3 *h = nullptr;
    QStringList nomi;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(
            h,
            "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND name LIKE 'qvr$R\\_%' ESCAPE '\\' "
            "ORDER BY name",
            -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            nomi << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return nomi;
}

// The rows of the league file's enforced relations whose parent row is gone, as "relation: rows".
QStringList orfani(dao::Database &lega)
{
    QStringList trovati;
    for (const dao::Relation &r : lega.Relations()) {
        if (r.Attributes() & dao::dbRelationDontEnforce)
            continue;
        const dao::Field campo = r.Fields()[0];
        dao::Recordset rs = lega.OpenRecordset(
            QStringLiteral("SELECT Count(*) FROM [%1] WHERE [%2] Is Not Null AND [%2] NOT IN (SELECT [%3] FROM [%4]);")
                .arg(r.ForeignTable(), campo.ForeignName(), campo.Name(), r.Table()),
            dao::dbOpenSnapshot);
        if (const int righe = rs[0].Value().toInt(); righe > 0)
            trovati << QStringLiteral("%1: %2").arg(r.Name()).arg(righe);
        rs.Close();
    }
    return trovati;
}

// A program that copies tables without their triggers drops those that keep the relations:
// the opening makes them again, all of them as one alone, so that a team deleted then takes
// its roster, its ledger and its matches' line-ups with it.
TEST(LeagueOpeningIntegrity, TheRelationsTriggersAnotherProgramDroppedAreMadeAgainAtTheOpening)
{
    struct Case
    {
        const char *name;
        std::function<QStringList(const QStringList &)> dropped; // of the file's relation triggers
    };
    const Case cases[] = {
        {"every trigger", [](const QStringList &triggers) { return triggers; }},
        {"one trigger", [](const QStringList &) { return QStringList{QStringLiteral("qvr$R_IncontroFormazione$pd")}; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Season stagione;
        LeagueDb &db = stagione.db();
        ASSERT_TRUE(orfani(db.leagueHandle()).isEmpty());
        db.ChiudiLegaCorrente();
        const QString lega = stagione.f.dataFile(Season::lega().fileLega());
        const QStringList triggers = triggerDelleRelazioni(lega);
        ASSERT_TRUE(triggers.contains(QStringLiteral("qvr$R_IncontroFormazione$pd")));
        QByteArray drop;
        for (const QString &nome : c.dropped(triggers))
            drop += "DROP TRIGGER \"" + nome.toUtf8() + "\";";
        nellaShell(lega, drop.constData());

        ASSERT_TRUE(ApriLegaPerIndice(db, Season::indiceNellElenco(db)));
        EXPECT_TRUE(stagione.f.ui.boxes().isEmpty());
        const qint32 squadra = stagione.squadre.squadre.at(0);
        EliminaFantasquadra(db, squadra);
        EXPECT_EQ(orfani(db.leagueHandle()), QStringList());
        dao::Recordset rosa = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT Count(*) FROM Tesserato WHERE IDSquadra=%1;").arg(squadra), dao::dbOpenSnapshot);
        EXPECT_EQ(rosa[0].Value().toInt(), 0);
        rosa.Close();
        db.ChiudiLegaCorrente();
        EXPECT_EQ(triggerDelleRelazioni(lega), triggers);
    }
}

// A league file in which a check found damage is checked in full by every opening until the
// check finds it whole. A byte flipped in an index entry leaves the row whole, and the row's
// value is borne out by the other indexes that hold it: the opening offers the index's
// rebuilding from its rows, and a Sì mends the file. A byte flipped in the row itself gives
// the check the same words, but there the other indexes hold the value the row had: which of
// the two the disk changed cannot be told, and the rows are the league. The question names the
// row and the value the table holds, and a Sì builds the indexes again from the rows, keeping it.
TEST(LeagueOpeningIntegrity, AnIndexOutOfStepIsRebuiltFromItsRowsAndARowNoIndexBearsOutIsSaid)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> damage;
        // %1 the file's name, %2 the team of the first line-up row as the table holds it, %3 as
        // its indexes held it.
        const char *question;
        bool rowChanged;
    };
    const Case cases[] = {
        {"an index entry", [](const QString &file) { CambiaChiaveIntera(file, "Formazione$IDSquadra"); },
         "Il file %1 di questa Lega è danneggiato: l'indice delle formazioni per squadra non corrisponde più ai dati "
         "della sua tabella, che sono integri. Ricostruire ora l'indice dai dati? Se si risponde No, la Lega non viene "
         "aperta.",
         false},
        {"the row", [](const QString &file) { CambiaInteroRiga(file, "Formazione", 2); },
         "Il file %1 di questa Lega è danneggiato: gli indici delle formazioni per squadra e delle formazioni per "
         "giocatore, incontro, squadra e lega non corrispondono più ai dati delle loro tabelle. Nei dati la riga 1 "
         "delle formazioni ha squadra %2, dove l'indice ha %3. Ricostruiti dai dati, gli indici terranno i valori dei "
         "dati, che si potranno correggere una volta aperta la Lega. Ricostruire ora gli indici dai dati? Se si "
         "risponde No, la Lega non viene aperta.",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Season s;
        s.db().ChiudiLegaCorrente();
        const QString file = s.f.dataFile(Season::lega().fileLega());
        const qint32 prima = primaSquadraFormazione(file);
        c.damage(file);
        const qint32 dopo = primaSquadraFormazione(file);
        const QString finding = dao::FullCheckAsItIs(file);
        ASSERT_TRUE(finding.contains(QStringLiteral("missing from index"))) << finding.toStdString();
        // As the backup records what its check found.
        dao::MarkDamagedAsItIs(file, finding);
        s.f.ui.clear();
        s.f.ui.queueAnswer(ui::Answer::Yes);
        ASSERT_TRUE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
        ASSERT_FALSE(s.f.ui.boxes().isEmpty());
        EXPECT_EQ(s.f.ui.boxes()[0].buttons, ui::Buttons::YesNo);
        EXPECT_EQ(s.f.ui.texts().value(0),
                  QString::fromUtf8(c.question).arg(Season::lega().fileLega()).arg(dopo).arg(prima));
        s.db().ChiudiLegaCorrente();
        EXPECT_EQ(primaSquadraFormazione(file), dopo);
        EXPECT_EQ(dopo != prima, c.rowChanged);
        EXPECT_EQ(dao::FullCheckAsItIs(file), QString());
        EXPECT_EQ(dao::RecordedDamage(file), QString());
    }
}

// A read the disk or memory refuses while the opening checks a file in full finds no damage: the
// league is not opened, the person is told its files could not be read and what to do, the
// damage record stays as it was, and with the read given the league opens. The cases follow
// one another on one workspace: a check the first stopped must leave nothing of it running, or
// the file, changed since, can no longer be detached and opened anew.
TEST(LeagueOpeningIntegrity, AReadTheDiskRefusesAtTheCheckIsSaidAsSuchAndFindsNoDamage)
{
    struct Case
    {
        const char *name;
        int refusal;
        const char *said;
    };
    const Case cases[] = {
        {"the disk", SQLITE_IOERR_READ,
         "Errore numero 3043 (Errore del disco o della rete.). Controllare il disco e aprire di nuovo la Lega."},
        {"memory", SQLITE_NOMEM,
         "Errore numero 7 (Memoria insufficiente.). Basta chiudere qualche altro programma e aprire di nuovo la Lega."},
    };
    QString bersaglio;
    qint64 guasto = -1;
    int rifiuto = SQLITE_OK;
    // Only the reads of the workspace, which attaches its files by name as a URI for reading and
    // writing: the opening first judges both files as they are, on connections of their own.
    const SistemaFileOsservato disco({}, {}, false, [&](const SistemaFileOsservato::File &f, qint64 da) {
        return guasto >= 0 && da == guasto && (f.flags & SQLITE_OPEN_URI) && (f.flags & SQLITE_OPEN_READWRITE)
                       && f.percorso == bersaglio
                   ? rifiuto
                   : SQLITE_OK;
    });
    Season s;
    const QString lega = s.f.dataFile(Season::lega().fileLega());
    bersaglio = QFileInfo(lega).canonicalFilePath();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        s.db().ChiudiLegaCorrente();
        const QString trovato = QStringLiteral("row 1 missing from index Formazione$IDSquadra");
        ASSERT_EQ(dao::MarkDamagedAsItIs(lega, trovato), QString());
        // A new time: the file is attached anew, none of its pages kept from before.
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lega).constData(), nullptr, 0), 0);
        // A page only the full check reads.
        guasto = InizioUltimaFoglia(lega, "Formazione");
        ASSERT_GT(guasto, 0);
        rifiuto = c.refusal;

        s.f.ui.clear();
        EXPECT_FALSE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
        EXPECT_EQ(s.f.ui.texts(),
                  QStringList{QStringLiteral("La Lega non è stata aperta: non è stato possibile leggere i suoi file. ")
                              + QString::fromUtf8(c.said)});
        EXPECT_FALSE(s.db().legaAperta());
        EXPECT_EQ(dao::RecordedDamage(lega), trovato);

        guasto = -1;
        s.f.ui.clear();
        ASSERT_TRUE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
        EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(dao::RecordedDamage(lega), QString());
    }
}

// The same while the opening judges both files as they are, before it converts a league the
// shell wrote again in UTF-8: neither file is written, and with the disk well the league opens.
TEST(LeagueOpeningIntegrity, AReadTheDiskRefusesBeforeAConversionIsSaidAsSuchAndWritesNothing)
{
    QString bersaglio;
    qint64 guasto = -1;
    int rifiutate = 0;
    // Only the reads of the judgement as they are, on connections of their own: the workspace
    // attaches its files by name as a URI.
    const SistemaFileOsservato disco({}, {}, false, [&](const SistemaFileOsservato::File &f, qint64 da) {
        if (guasto < 0 || da != guasto || (f.flags & SQLITE_OPEN_URI) || f.percorso != bersaglio)
            return SQLITE_OK;
        ++rifiutate;
        return SQLITE_IOERR_READ;
    });
    Season s;
    s.db().ChiudiLegaCorrente();
    const QString lega = s.f.dataFile(Season::lega().fileLega());
    SostituisciConRicaricato(lega);
    ASSERT_TRUE(dao::InOtherTextEncoding(lega));
    const QByteArray prima = bytesOf(lega);
    bersaglio = QFileInfo(lega).canonicalFilePath();
    guasto = InizioUltimaFoglia(lega, "Formazione");
    ASSERT_GT(guasto, 0);

    s.f.ui.clear();
    EXPECT_FALSE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
    EXPECT_GT(rifiutate, 0);
    EXPECT_EQ(s.f.ui.texts(), QStringList{QStringLiteral(
                                  "La Lega non è stata aperta: non è stato possibile leggere i suoi file. Errore "
                                  "numero 3043 (Errore del disco o della rete.). Controllare il disco e aprire "
                                  "di nuovo la Lega.")});
    EXPECT_TRUE(bytesOf(lega) == prima);
    EXPECT_EQ(dao::RecordedDamage(lega), QString());

    guasto = -1;
    s.f.ui.clear();
    ASSERT_TRUE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    EXPECT_FALSE(dao::InOtherTextEncoding(lega));
}

} // namespace

} // namespace qvr::test
