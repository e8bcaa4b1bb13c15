/*
 * Strips new league and archive files back to older schemas, and checks what the program's opening
 * makes of them. The stripping goes downwards, from 8 to 7 and then to 6, and each stage stamps
 * the version it leaves. versione7 and versione6 add sample rows before they strip, while
 * soloSchemaVersione6 leaves the rows to the caller. apriDopoAggiornamento strips both files of a
 * closed league and opens it by name, and expectWritesReachTheFiles can then show that all four
 * handles of the open league still write to disk.
 */
#include "tests/support/OlderLeagueFiles.h"

#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/settings/CompetitionColumns.h"
#include "db/settings/LeagueColumns.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/LeagueFileTestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qvr::test {

const QStringList kCampiSquadra{QStringLiteral("Nome"),   QStringLiteral("Presidente"), QStringLiteral("Telef1"),
                                 QStringLiteral("Telef2"), QStringLiteral("Telef3"),     QStringLiteral("EMail")};
const QStringList kCampiCache{QStringLiteral("Nome"), QStringLiteral("Presidente"), QStringLiteral("EMail")};

void squadreConContatti(dao::Database &db)
{
    // Team 3, for example, gets Telef1 '011-3'. Telef2 becomes the empty text and Telef3 is not
    // touched, which gives valoriSquadre an empty text to keep apart from Null.
    db.Execute(QStringLiteral("UPDATE Fantasquadra SET Presidente='Pres. ' & Nome, Telef1='011-' & NumeroSquadra, "
                              "Telef2='', EMail=Nome & '@esempio.it';"));
    // This runs after the update above, which builds Presidente and EMail from Nome; the other way
    // round, team 1 would carry the 60 letters in those fields too. The 60 letters exactly fill
    // the width that schemaVersione7 sets.
    db.Execute(QStringLiteral("UPDATE Fantasquadra SET Nome='%1' WHERE NumeroSquadra=1;").arg(QString(60, u'N')));
    addRow(db, QStringLiteral("CacheFantasquadra"),
           {{QStringLiteral("IDLega"), 7}, {QStringLiteral("IDSquadra"), 1}, {QStringLiteral("Nome"), QString(60, u'C')},
            {QStringLiteral("Presidente"), QStringLiteral("Bianchi")}, {QStringLiteral("EMail"), QStringLiteral("b@esempio.it")}});
}

void stringiSquadre(dao::Database &db, int larghezza, int larghezzaCache)
{
    for (const QString &campo : kCampiSquadra)
        db.TableDefs()[QStringLiteral("Fantasquadra")].Fields()[campo].SetSize(larghezza);
    for (const QString &campo : kCampiCache)
        db.TableDefs()[QStringLiteral("CacheFantasquadra")].Fields()[campo].SetSize(larghezzaCache);
}

// Every team field, a team a line, Null shown apart from the empty text. (The cached teams
// of leagues that are not there are dropped at the end of every opening: their copy is
// checked by the widening itself.)
QStringList valoriSquadre(dao::Database &db)
{
    // The rows are read in ID order, so lists taken before and after an upgrade can be compared
    // line by line.
    QStringList righe;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Fantasquadra ORDER BY ID;"), dao::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valori;
        for (const QString &campo : kCampiSquadra)
            valori << (rs[campo].Value().isNull() ? QStringLiteral("<null>") : rs[campo].Value().toString());
        righe << valori.join(u'|');
    }
    rs.Close();
    return righe;
}

int larghezza(dao::Database &db, const QString &tabella, const QString &campo)
{
    return db.TableDefs()[tabella].Fields()[campo].Size();
}

void senzaColonneDi(dao::Database &db, int arrivo)
{
    // The columns come from the program's own tables of columns, so one added there with this
    // `arrivo` is dropped here without a change to this helper.
    for (const ColonnaLega &colonna : ColonneLega())
        if (colonna.posto.arrivo == arrivo)
            dropField(db, QStringLiteral("Lega"), QString::fromLatin1(colonne::nomeInTabella(colonna)));
    for (const ColonnaCompetizione &colonna : ColonneCompetizione())
        if (colonna.posto.arrivo == arrivo)
            dropField(db, kCompetizione, QString::fromLatin1(colonna.nome));
}

namespace {

// What the step to 8 adds, taken away from a file, which keeps its rows and is stamped 7.
void schemaVersione7(dao::Database &db)
{
    // The step's data goes as well as its schema. This needs DocCategoria, which schemaVersione6
    // drops whole, so the strip to 7 has to run first.
    db.Execute(QStringLiteral("DELETE FROM DocCategoria WHERE Categoria='Immagini';"));
    dropField(db, QStringLiteral("Sito"), QStringLiteral("PASV"));
    for (const char *t : {"SitoQuery", "Opzione", "Campo", "CampoValore"})
        dropTable(db, QString::fromLatin1(t));
    for (const char *c : {"Squadra_ID", "Squadra_Nome", "Squadra_Ordine", "Esporta", "PubblicaSito"})
        dropField(db, QStringLiteral("Documento"), QString::fromLatin1(c));
    dropField(db, QStringLiteral("Girone"), QStringLiteral("TotaleSquadraED"));
    dropField(db, QStringLiteral("EntryInBilancio"), QStringLiteral("UltimaGiornata"));
    senzaColonneDi(db, 8);
    stringiSquadre(db, 60, 60);
    // The stamp has to match the schema just left: a file still marked 8 would claim tables and
    // columns it no longer has.
    db.Execute(QStringLiteral("UPDATE Lega SET Versione=7;"));
}

// What the step to 7 adds, taken away from a file of version 7, which keeps its rows and is
// stamped 6.
void schemaVersione6(dao::Database &db)
{
    // Documento, DocCategoria and Sito go as whole tables here, whereas the strip to 7 only took
    // columns or rows from them.
    for (const char *t : {"Documento", "DocCategoria", "IscrittaPassaggio", "Tabellino", "Sito", "SitoVariabili",
                          "AlboCompetizione", "AlboFantasquadra", "AlboPosizione", "Piazzamento"})
        dropTable(db, QString::fromLatin1(t));
    dropField(db, QStringLiteral("PassaGirone"), QStringLiteral("PuntiBonusMalus"));
    dropField(db, QStringLiteral("PassaGruppo"), QStringLiteral("PuntiBonusMalus"));
    senzaColonneDi(db, 7);
    // A rule of no version, which files of version 6 lack: their program had it not.
    dropField(db, kCompetizione, QStringLiteral("RegolaPortiereAvversario"));
    db.Execute(QStringLiteral("UPDATE Lega SET Versione=6;"));
}

} // namespace

// Everything the step to 8 adds, taken away from a new file, which is then stamped 7: a
// competition, a group, two documents (a filed mail and a roster) and the team fields 60
// wide stand for the rows.
void versione7(dao::Database &db)
{
    squadreConContatti(db);
    // The group added next refers to competition 1, so this helper expects a new file in which
    // this competition is the first.
    addRow(db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Campionato 2005")}});
    addRow(db, QStringLiteral("Girone"), {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("Nome"), QStringLiteral("Girone 2005")}});
    // Each document finds its category's ID by name, so both categories must already be in the
    // file. Neither is Immagini, the one the strip deletes.
    for (const char *categoria : {"Email", "Rose"})
        addRow(db, QStringLiteral("Documento"),
               {{QStringLiteral("IDCategoria"),
                 scalar(db, QStringLiteral("SELECT ID FROM DocCategoria WHERE Categoria='%1';").arg(QString::fromLatin1(categoria)))},
                {QStringLiteral("Descrizione"), QString::fromLatin1(categoria)}});
    // The strip comes after the rows, so the upgrade later has to add its columns to tables that
    // already hold data.
    schemaVersione7(db);
}

// Everything the step to 7 adds, taken away from a file of version 7, which is then stamped 6.
// A pass stands for the rows.
void versione6(dao::Database &db)
{
    // The two documents added by versione7 do not last, since the strip to 6 drops Documento. The
    // competitions, the group and the pass below do, and the pass leads from group 1 back to group
    // 1.
    versione7(db);
    addRow(db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Coppa 2005")}});
    addRow(db, QStringLiteral("PassaGirone"),
           {{QStringLiteral("IDGirPart"), 1}, {QStringLiteral("IDGirDest"), 1}, {QStringLiteral("Xesimo"), 1},
            {QStringLiteral("InPosizione"), 1}});
    schemaVersione6(db);
}

// The order is fixed: schemaVersione6 works on a file already taken back to 7, and its stamp of 6
// must be the last one written.
void soloSchemaVersione6(dao::Database &db)
{
    schemaVersione7(db);
    schemaVersione6(db);
}

void archivioSenzaStatistiche(dao::Database &db, const char *versione)
{
    for (const char *t : {"StatisticheTopFlop", "StatisticheTopFlopInfo", "StatisticheInfo"})
        dropTable(db, QString::fromLatin1(t));
    // The version goes into the SQL unquoted, so it must be the text of a number: "7" gives
    // Versione=7.
    db.Execute(QStringLiteral("UPDATE Archivio SET Versione=%1;").arg(QString::fromLatin1(versione)));
}

QStringList schemaDellaCoppia(const QString &fileLega, const QString &fileArchivio)
{
    FileForEdits lega(fileLega);
    FileForEdits archivio(fileArchivio);
    QStringList linee = pictureOf(lega.db) + pictureOf(archivio.db);
    // Row lines are recognised by the prefix that pictureOf gives them. Without them, two pairs of
    // files holding different data compare equal when their schemas do.
    linee.removeIf([](const QString &l) { return l.startsWith(QStringLiteral("  row ")); });
    return linee;
}

LeagueDb &apriDopoAggiornamento(LeagueFactory &f, const TestLeague &lega)
{
    // An existing file is reused, so a test can prepare its own rows in the league before calling
    // this.
    if (!QFileInfo::exists(f.dataFile(lega.fileLega())))
        f.createLeague(lega);
    f.db.ChiudiLegaCorrente();
    {
        // Each FileForEdits has a block of its own, so it is destroyed before the program opens
        // the same file again.
        FileForEdits file(f.dataFile(lega.fileLega()));
        soloSchemaVersione6(file.db);
    }
    {
        FileForEdits file(f.dataFile(lega.fileArchivio()));
        archivioSenzaStatistiche(file.db, "7");
    }
    // The list of leagues is loaded again after the edits, before the league is opened by its
    // name.
    f.db.CaricaElencoLeghe();
    ApriLegaPerNome(f.db, QStringLiteral("data\\") + lega.fileLega());
    EXPECT_TRUE(f.db.legaAperta()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(scalar(f.db.leagueHandle(), QStringLiteral("SELECT Versione FROM Lega;")).toInt(), 8);
    EXPECT_EQ(scalar(f.db.archiveHandle(), QStringLiteral("SELECT Versione FROM Archivio;")).toInt(), 8);
    return f.db;
}

void expectWritesReachTheFiles(LeagueFactory &f, const TestLeague &lega)
{
    // Only messages shown from here on count; those of the opening are already included in this
    // number.
    const qsizetype messaggi = f.ui.boxes().size();
    // Within each file the two handles write different texts, so a missing row tells which handle
    // lost it.
    const QList<std::pair<dao::Database *, QString>> scritture{
        {&f.db.leagueHandle(), QStringLiteral("INSERT INTO Divisione (Nome) VALUES ('scritta dopo 1');")},
        {&f.db.leagueRecordHandle(), QStringLiteral("INSERT INTO Divisione (Nome) VALUES ('scritta dopo 2');")},
        {&f.db.archiveHandle(), QStringLiteral("INSERT INTO SerieQuotidiani (Q1) VALUES ('scritta dopo 1');")},
        {&f.db.archiveRecordHandle(), QStringLiteral("INSERT INTO SerieQuotidiani (Q1) VALUES ('scritta dopo 2');")},
    };
    for (const auto &[handle, sql] : scritture) {
        try {
            // dbFailOnError makes a failed insert throw. The exception is caught for each handle,
            // so one failure does not keep the others from being tried.
            handle->Execute(sql, dao::dbFailOnError);
        } catch (const dao::DaoError &e) {
            ADD_FAILURE() << sql.toStdString() << " -> " << e.what();
        }
    }
    EXPECT_EQ(f.ui.boxes().size(), messaggi) << f.ui.texts().join(u'\n').toStdString();
    // Closing first means the rows are read back from the files on disk, not through the handles
    // that wrote them.
    f.db.ChiudiLegaCorrente();
    FileForEdits legaSulDisco(f.dataFile(lega.fileLega()));
    // The comparison is exact, so a second call on the same files would not match. The asterisk is
    // Jet's wildcard for any run of characters.
    EXPECT_EQ(column(legaSulDisco.db, QStringLiteral("SELECT Nome FROM Divisione WHERE Nome LIKE 'scritta dopo*' ORDER BY Nome;")),
              (QStringList{QStringLiteral("scritta dopo 1"), QStringLiteral("scritta dopo 2")}));
    FileForEdits archivioSulDisco(f.dataFile(lega.fileArchivio()));
    EXPECT_EQ(column(archivioSulDisco.db, QStringLiteral("SELECT Q1 FROM SerieQuotidiani WHERE Q1 LIKE 'scritta dopo*' ORDER BY Q1;")),
              (QStringList{QStringLiteral("scritta dopo 1"), QStringLiteral("scritta dopo 2")}));
}

} // namespace qvr::test
