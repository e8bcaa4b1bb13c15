#pragma once
// The empty player archive: its 15 table builders, its relations and stored queries, and the
// entry that creates a whole archive file.
//
// The builders keep the contract of the league file's builders (LeagueSchema.h): the open
// archive database and an error text in, True when their objects are in the database, False
// with the engine's description of the first error otherwise; `errorText` untouched on
// success; a failed table builder leaves no part of its table in the file.
#include <QString>

namespace qvr::dao {
class Database;
class DBEngine;
} // namespace qvr::dao

namespace qvr {

namespace schema {
struct TableLayout;

// The layouts of the tables that the opening mends in stored archives, as a new archive has them.
const TableLayout &LayoutStatisticheTesserato();
} // namespace schema

// Archive header, grade-source labels, Serie A teams, players, memberships, matchdays,
// matches and grade records.
bool CreaTabellaArchivio(dao::Database &database, QString &errorText);
bool CreaTabellaGiocaIn(dao::Database &database, QString &errorText);
bool CreaTabellaGiocatoreA(dao::Database &database, QString &errorText);
bool CreaTabellaGiornataDiA(dao::Database &database, QString &errorText);
bool CreaTabellaIncontraInA(dao::Database &database, QString &errorText);
bool CreaTabellaPunteggio(dao::Database &database, QString &errorText);
bool CreaTabellaSerieQuotidiani(dao::Database &database, QString &errorText);
bool CreaTabellaSquadraDiA(dao::Database &database, QString &errorText);

// Statistics and their side tables, season history and flat-grade teams.
bool CreaTabellaStatistiche(dao::Database &database, QString &errorText);
bool CreaTabellaStatisticheInfo(dao::Database &database, QString &errorText);
bool CreaTabellaStatisticheTesserato(dao::Database &database, QString &errorText);
bool CreaTabellaStatisticheTopFlop(dao::Database &database, QString &errorText);
bool CreaTabellaStatisticheTopFlopInfo(dao::Database &database, QString &errorText);
bool CreaTabellaStorico(dao::Database &database, QString &errorText);
bool CreaTabellaTutti6(dao::Database &database, QString &errorText);

// The 5 relations, once all tables exist.
bool CreaRelazioniArchivioA(dao::Database &database, QString &errorText);

// The 14 stored queries. Two of them read the league tables Incontro and Formazione and run
// only while a league file is open on the same workspace; they are stored all the same.
bool CreaQueryArchivioA(dao::Database &database, QString &errorText);

// Creates the player archive at `path` with its 15 empty tables, 5 relations and 14 stored
// queries, and closes it; the same guarantees as CreaArchivioLega: an existing file is never
// touched (False, "Database already exists."), and a failed creation leaves no file behind.
bool CreaArchivioA(dao::DBEngine &engine, const QString &path, QString &errorText);

} // namespace qvr
