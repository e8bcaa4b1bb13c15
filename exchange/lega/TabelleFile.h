#pragma once
// The tables of one database file as they travel in a league export: read out of the open
// file, and loaded into a freshly created one.
#include "exchange/lega/FileAllData.h"

#include <QList>
#include <QString>

namespace qvr::dao {
class Database;
}

namespace qvr::esportazione {

// Every table of the file, from the last of its table collection to the first, leaving out
// the "MSYS" tables and the links (a linked table travels from the file that holds it).
// Binary columns travel empty.
QList<TabellaEsportata> LeggiTabelleFile(dao::Database &db);

// "alldata.tab" of an archive's and a league's tables: the blocks in the order a folder lists
// the table files (by name), the schema sections of the archive first, then the league's.
QByteArray ComponiAllDataLega(const QList<TabellaEsportata> &archivio, const QList<TabellaEsportata> &lega);

// Loads the tables of the export that the file also has into a fresh file. A table the
// export holds replaces the file's default rows; a table it lacks keeps them; a table the
// file lacks is passed over. Columns match by name; a column the export lacks takes its
// default (the matchday table of older versions: its three real-matchday columns take the
// matchday, "UltimoUpdate" goes to "UltimoUpdateA"). Parent tables are loaded before the
// tables that refer to them, so each relation is checked once, as its rows arrive.
// Empty on success; otherwise the name of the table that could not be loaded.
// The rows are read from the export one at a time; a row that does not read under the schema
// fails its table too, and sets `datiDanneggiati`.
QString CaricaTabelleFile(dao::Database &db, const TabelleEsportazione &dati, QString *errore = nullptr,
                          bool *datiDanneggiati = nullptr);

} // namespace qvr::esportazione
