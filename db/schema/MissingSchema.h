#pragma once
// What a file of a league lacks of the tables, fields and indexes it should have (see
// db/schema/ExpectedTables.h), and how the message that refuses the league names it.
#include "db/schema/ExpectedTables.h"
#include "platform/dao/Database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace qvr {

struct SchemaMancante
{
    // What the user reads, in the order of the expected tables: "la tabella Incontro"; "il
    // campo Nome della tabella Lega" for a field of a table the file has.
    QStringList tabelle;
    QStringList campi;
    // The indexes missing from tables the file has, each with its table.
    QList<QPair<QString, schema::IndexLayout>> indici;

    QStringList tabelleECampi() const { return tabelle + campi; }
};

// Compares the tables the file holds (`presenti`, dao::Database::StoredSchema) with those it
// should have, by name in any letter case.
SchemaMancante SchemaMancanteDi(const QList<schema::ExpectedTable> &attese, const QList<dao::StoredTable> &presenti);
// The same for the tables the file's own definitions describe (dao::Database::DefinedSchema).
SchemaMancante SchemaMancanteDi(const QList<dao::StoredTable> &definite, const QList<dao::StoredTable> &presenti);

// The tables and fields a file lacks, in the words above: of those its definitions describe
// (`definite`; the tables SQLite stores of them are `presenti`), and, for a file at the
// version of a new file (`versioneNuova`), of the tables a new league file (`lega`) or a new
// archive has: none of its steps adds one unless the conversion is forced. Fields and
// indexes are compared once the repairs of every load, which add some of them when they are
// missing, have run.
QStringList TabelleECampiMancanti(const QList<dao::StoredTable> &definite, const QList<dao::StoredTable> &presenti,
                                  bool lega, bool versioneNuova);

// "vi manca la tabella Incontro", "vi mancano la tabella Incontro e il campo Nome della
// tabella Lega": the first few parts by name, the others counted.
QString DescriviMancanze(const QStringList &parti);

} // namespace qvr
