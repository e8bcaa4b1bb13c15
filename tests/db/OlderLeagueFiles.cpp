/*
 * Makes league and archive files of older versions for the tests by working backwards: rows are
 * put in a file of the newer form, then tables and fields are taken away and an older version
 * number is stamped. The steps chain, since the builder of version 6 first runs the one of version
 * 7 and undoes only what lies between the two. The rest reads a file back as plain text lines or
 * field widths, so that a test can compare its state before and after an opening. The order inside
 * a step matters: rows go in while their tables and fields are still there.
 */
#include "tests/db/OlderLeagueFiles.h"

#include "tests/db/DbTestSupport.h"
#include "tests/db/LeagueFileTestSupport.h"

namespace qvr::test {

// Both the narrowing and the reading back go through this list, so a field added here is narrowed
// and compared alike.
const QStringList kCampiSquadra{QStringLiteral("Nome"),   QStringLiteral("Presidente"), QStringLiteral("Telef1"),
                                 QStringLiteral("Telef2"), QStringLiteral("Telef3"),     QStringLiteral("EMail")};
const QStringList kCampiCache{QStringLiteral("Nome"), QStringLiteral("Presidente"), QStringLiteral("EMail")};

void squadreConContatti(dao::Database &db)
{
    db.Execute(QStringLiteral("UPDATE Fantasquadra SET Presidente='Pres. ' & Nome, Telef1='011-' & NumeroSquadra, "
                              "Telef2='', EMail=Nome & '@esempio.it';"));
    // Runs after the update above, which builds the president and the address from the short name.
    // The other way round, team 1's address would be 60 + 11 = 71 characters, more than the 60
    // that versione7 leaves to the field.
    db.Execute(QStringLiteral("UPDATE Fantasquadra SET Nome='%1' WHERE NumeroSquadra=1;").arg(QString(60, u'N')));
    addRow(db, QStringLiteral("CacheFantasquadra"),
           {{QStringLiteral("IDLega"), 7}, {QStringLiteral("IDSquadra"), 1}, {QStringLiteral("Nome"), QString(60, u'C')},
            {QStringLiteral("Presidente"), QStringLiteral("Bianchi")}, {QStringLiteral("EMail"), QStringLiteral("b@esempio.it")}});
}

// The two tables take separate widths, so a test can narrow the teams and their cached copies
// differently.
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

// The width comes from the table's definition, not from the stored values, so it can be read with
// no rows in the table.
int larghezza(dao::Database &db, const QString &tabella, const QString &campo)
{
    return db.TableDefs()[tabella].Fields()[campo].Size();
}

// Everything the step to 8 adds, taken away from a new file, which is then stamped 7: a
// competition, a group, two documents (a filed mail and a roster) and the team fields 60
// wide stand for the rows.
void versione7(dao::Database &db)
{
    squadreConContatti(db);
    addRow(db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Campionato 2005")}});
    // Competition 1 is the row just added, which holds only in a file that had no competition
    // before.
    addRow(db, QStringLiteral("Girone"), {{QStringLiteral("IDCompetizione"), 1}, {QStringLiteral("Nome"), QStringLiteral("Girone 2005")}});
    // The category's ID is looked up by its name, so the rows do not depend on the order in which
    // the categories were numbered.
    for (const char *categoria : {"Email", "Rose"})
        addRow(db, QStringLiteral("Documento"),
               {{QStringLiteral("IDCategoria"),
                 scalar(db, QStringLiteral("SELECT ID FROM DocCategoria WHERE Categoria='%1';").arg(QString::fromLatin1(categoria)))},
                {QStringLiteral("Descrizione"), QString::fromLatin1(categoria)}});
    db.Execute(QStringLiteral("DELETE FROM DocCategoria WHERE Categoria='Immagini';"));
    dropField(db, QStringLiteral("Sito"), QStringLiteral("PASV"));
    for (const char *t : {"SitoQuery", "Opzione", "Campo", "CampoValore"})
        dropTable(db, QString::fromLatin1(t));
    for (const char *c : {"Squadra_ID", "Squadra_Nome", "Squadra_Ordine", "Esporta", "PubblicaSito"})
        dropField(db, QStringLiteral("Documento"), QString::fromLatin1(c));
    dropField(db, QStringLiteral("Girone"), QStringLiteral("TotaleSquadraED"));
    dropField(db, QStringLiteral("EntryInBilancio"), QStringLiteral("UltimaGiornata"));
    dropField(db, QStringLiteral("Lega"), QStringLiteral("VincoloML"));
    dropField(db, QStringLiteral("Lega"), QStringLiteral("VincoloData"));
    dropField(db, kCompetizione, QStringLiteral("RegolaDelta3Drevani"));
    // Exactly as wide as the 60 letters written by squadreConContatti: the longest names fill
    // their fields to the last character.
    stringiSquadre(db, 60, 60);
    db.Execute(QStringLiteral("UPDATE Lega SET Versione=7;"));
}

// Everything the step to 7 adds, taken away from a file of version 7, which is then stamped 6.
// A pass stands for the rows.
void versione6(dao::Database &db)
{
    versione7(db);
    // A second competition, beside the one versione7 left; the pass below starts from and leads to
    // group 1, the only group added.
    addRow(db, kCompetizione, {{QStringLiteral("Nome"), QStringLiteral("Coppa 2005")}});
    addRow(db, QStringLiteral("PassaGirone"),
           {{QStringLiteral("IDGirPart"), 1}, {QStringLiteral("IDGirDest"), 1}, {QStringLiteral("Xesimo"), 1},
            {QStringLiteral("InPosizione"), 1}});
    // The two documents added by versione7 go with their table, and so does Sito, which had
    // already lost PASV.
    for (const char *t : {"Documento", "DocCategoria", "IscrittaPassaggio", "Tabellino", "Sito", "SitoVariabili",
                          "AlboCompetizione", "AlboFantasquadra", "AlboPosizione", "Piazzamento"})
        dropTable(db, QString::fromLatin1(t));
    dropField(db, QStringLiteral("PassaGirone"), QStringLiteral("PuntiBonusMalus"));
    dropField(db, QStringLiteral("PassaGruppo"), QStringLiteral("PuntiBonusMalus"));
    for (const char *c : {"CalcoloPreciso", "RegolaPortiereNoRigori", "RegolaPortiereAvversario"})
        dropField(db, kCompetizione, QString::fromLatin1(c));
    db.Execute(QStringLiteral("UPDATE Lega SET Versione=6;"));
}

// The version is put in the statement without quotes, so the text passed must read as a number in
// SQL.
void archivioSenzaStatistiche(dao::Database &db, const char *versione)
{
    for (const char *t : {"StatisticheTopFlop", "StatisticheTopFlopInfo", "StatisticheInfo"})
        dropTable(db, QString::fromLatin1(t));
    db.Execute(QStringLiteral("UPDATE Archivio SET Versione=%1;").arg(QString::fromLatin1(versione)));
}

// Lines of the league come first, then those of the archive. Rows are left out, so two pairs with
// the same structure and different contents give the same list.
QStringList schemaDellaCoppia(const QString &fileLega, const QString &fileArchivio)
{
    FileForEdits lega(fileLega);
    FileForEdits archivio(fileArchivio);
    QStringList linee = pictureOf(lega.db) + pictureOf(archivio.db);
    linee.removeIf([](const QString &l) { return l.startsWith(QStringLiteral("  row ")); });
    return linee;
}

} // namespace qvr::test
