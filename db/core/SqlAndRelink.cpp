// SQL text run on the open files, and the links of a league file to its archive made anew.
#include "db/core/LeagueDb.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueList.h"
#include "db/core/SeparateFile.h"

namespace qvr {

void LeagueDb::EseguiSQL(const QString &sql, bool suLega)
{
    dao::Database &db = suLega ? m_dbLega : m_dbArchivio;
    if (db.isNothing())
        throw dao::jetError(dao::jet::kObjectInvalid);
    db.Execute(sql);
}

void LeagueDb::RicollegaArchivioLega(const QString &fileLega, const QString &archivioDaLeggere)
{
    // Both files on a connection of their own: the links are the file's own catalog, and
    // this runs while the league (just imported) is not the open one.
    FileSeparato lega(m_cartellaDati.file(fileLega.trimmed()));
    dao::Recordset impostazioni = lega.db().OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
    impostazioni.MoveFirst();
    const qint16 anno = qint16(impostazioni[QStringLiteral("AnnoArchivio")].Value().toInt());
    const QString nome = impostazioni[QStringLiteral("NomeArchivio")].Value().toString();
    impostazioni.Close();
    // The archive named by the file's settings, always a file of DATA.
    const QString percorsoArchivio = QStringLiteral("data\\") + NomeFileArchivio(anno, nome);
    dao::Database archivio = lega.workspace().OpenDatabase(
        archivioDaLeggere.isEmpty() ? m_cartellaDati.file(percorsoArchivio) : archivioDaLeggere);

    dao::TableDefCollection tabelleLega = lega.db().TableDefs();
    for (int i = tabelleLega.Count() - 1; i >= 0; --i) {
        const dao::TableDef tabella = tabelleLega[i];
        if (tabella.Attributes() & dao::dbAttachedTable)
            tabelleLega.Delete(tabella.Name());
    }
    dao::TableDefCollection tabelleArchivio = archivio.TableDefs();
    for (int i = tabelleArchivio.Count() - 1; i >= 0; --i) {
        const dao::TableDef tabella = tabelleArchivio[i];
        const QString nomeTabella = tabella.Name();
        if (nomeTabella.left(4).toUpper() == QLatin1String("MSYS") || (tabella.Attributes() & dao::dbAttachedTable))
            continue;
        tabelleLega.Append(
            lega.db().CreateTableDef(nomeTabella, 0, nomeTabella, QStringLiteral(";DATABASE=") + percorsoArchivio));
    }
    archivio.Close();
}

} // namespace qvr
