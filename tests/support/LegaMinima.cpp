/*
 * Creates a new database, gives it the table Lega and stores one row in it, then closes everything
 * so that the file can be read by others.
 */
#include "tests/support/LegaMinima.h"

#include "platform/dao/Dao.h"

namespace qvr::test {

void CreaLegaMinima(const QString &percorso, const QString &nome, int annoArchivio, int stagione,
                    const QString &nomeArchivio)
{
    dao::DBEngine engine;
    dao::Database db = engine.CreateDatabase(percorso);
    dao::TableDef td = db.CreateTableDef(QStringLiteral("Lega"));
    td.Fields().Append(td.CreateField(QStringLiteral("Nome"), dao::dbText, 50));
    // A DAO Integer has 16 bits, so the year and the season must stay within 32767.
    td.Fields().Append(td.CreateField(QStringLiteral("AnnoArchivio"), dao::dbInteger));
    td.Fields().Append(td.CreateField(QStringLiteral("Stagione"), dao::dbInteger));
    td.Fields().Append(td.CreateField(QStringLiteral("NomeArchivio"), dao::dbText, 50));
    // The table must be in the database before a recordset can open it by name.
    db.TableDefs().Append(td);
    dao::Recordset lega = db.OpenRecordset(QStringLiteral("Lega"), dao::dbOpenTable);
    lega.AddNew();
    lega["Nome"].SetValue(nome);
    lega["AnnoArchivio"].SetValue(annoArchivio);
    lega["Stagione"].SetValue(stagione);
    lega["NomeArchivio"].SetValue(nomeArchivio);
    // The new row is written only here; closing without Update would lose it.
    lega.Update();
    lega.Close();
    db.Close();
}

} // namespace qvr::test
