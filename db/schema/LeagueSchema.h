#pragma once
// The empty league file: its 49 table builders, its relations and stored queries, and the
// entry that creates a whole league file.
//
// Every builder takes the open league database (owned by the caller, neither opened nor closed
// here) and an error text, and returns True when its objects are in the database. On the
// first error it returns False with the engine's description of that error in `errorText`;
// on success `errorText` is left exactly as the caller passed it. A table builder that fails
// leaves no part of its table in the file; the tables that earlier builders appended stay.
// No builder writes a row, shows a message or raises an error to its caller.
#include <QString>

namespace qvr::dao {
class Database;
class DBEngine;
} // namespace qvr::dao

namespace qvr {

namespace schema {
struct TableLayout;

// The layouts of the tables that the upgrade of an older file extends or rebuilds, as a new
// file has them. Those of Lega and Competizione follow from the settings' column lists
// (db/settings/LeagueColumns.h, CompetitionColumns.h).
const TableLayout &LayoutCacheFantasquadra();
const TableLayout &LayoutCompetizione();
const TableLayout &LayoutDocumento();
const TableLayout &LayoutFantasquadra();
const TableLayout &LayoutLega();
const TableLayout &LayoutSito();
} // namespace schema

// Fixture tables, fantasy teams and ledger, competition rules, bands, line-ups, roll of
// honour, documents, cross-league caches, custom team fields and divisions.
bool CreaTabellaAccoppiamento(dao::Database &database, QString &errorText);
bool CreaTabellaAlboCompetizione(dao::Database &database, QString &errorText);
bool CreaTabellaAlboFantasquadra(dao::Database &database, QString &errorText);
bool CreaTabellaAlboPosizione(dao::Database &database, QString &errorText);
bool CreaTabellaCacheFantasquadra(dao::Database &database, QString &errorText);
bool CreaTabellaCacheNomelega(dao::Database &database, QString &errorText);
bool CreaTabellaCampo(dao::Database &database, QString &errorText);
bool CreaTabellaCampoValore(dao::Database &database, QString &errorText);
bool CreaTabellaCompetizione(dao::Database &database, QString &errorText);
bool CreaTabellaDivComp(dao::Database &database, QString &errorText);
bool CreaTabellaDivisione(dao::Database &database, QString &errorText);
bool CreaTabellaDocCategoria(dao::Database &database, QString &errorText);
bool CreaTabellaDocumento(dao::Database &database, QString &errorText);
bool CreaTabellaEntryInBilancio(dao::Database &database, QString &errorText);
bool CreaTabellaFantasquadra(dao::Database &database, QString &errorText);
bool CreaTabellaFascia(dao::Database &database, QString &errorText);
bool CreaTabellaFormazione(dao::Database &database, QString &errorText);
bool CreaTabellaGiornata(dao::Database &database, QString &errorText);
bool CreaTabellaGirone(dao::Database &database, QString &errorText);

// Group structure, matches, entries, league settings, formations, sending tables,
// qualification and placings, options and web site, and the competition band tables.
bool CreaTabellaGironeUsaClassifica(dao::Database &database, QString &errorText);
bool CreaTabellaGruppo(dao::Database &database, QString &errorText);
bool CreaTabellaGruppoUsaClassifica(dao::Database &database, QString &errorText);
bool CreaTabellaIncontro(dao::Database &database, QString &errorText);
bool CreaTabellaInvioFormazioni(dao::Database &database, QString &errorText);
bool CreaTabellaInvioRisultati(dao::Database &database, QString &errorText);
bool CreaTabellaIscritta(dao::Database &database, QString &errorText);
bool CreaTabellaIscrittaPassaggio(dao::Database &database, QString &errorText);
bool CreaTabellaLega(dao::Database &database, QString &errorText);
bool CreaTabellaModulo(dao::Database &database, QString &errorText);
bool CreaTabellaModuloAmmesso(dao::Database &database, QString &errorText);
bool CreaTabellaOpzione(dao::Database &database, QString &errorText);
bool CreaTabellaPassaGirone(dao::Database &database, QString &errorText);
bool CreaTabellaPassaGruppo(dao::Database &database, QString &errorText);
bool CreaTabellaPiazzamento(dao::Database &database, QString &errorText);
bool CreaTabellaSito(dao::Database &database, QString &errorText);
bool CreaTabellaSitoQuery(dao::Database &database, QString &errorText);
bool CreaTabellaSitoVariabili(dao::Database &database, QString &errorText);
bool CreaTabellaTabellaCentrocampoDiffe(dao::Database &database, QString &errorText);
bool CreaTabellaTabellaCentrocampoMedia(dao::Database &database, QString &errorText);
bool CreaTabellaTabellaDifesa(dao::Database &database, QString &errorText);
bool CreaTabellaTabellaGol(dao::Database &database, QString &errorText);
bool CreaTabellaTabellaGolSupple(dao::Database &database, QString &errorText);
bool CreaTabellaTabellaNumCentrocampisti(dao::Database &database, QString &errorText);
bool CreaTabellaTabellaNumDifensori(dao::Database &database, QString &errorText);
bool CreaTabellaTabellaPortiere(dao::Database &database, QString &errorText);

// Match sheets, registrations, standing criteria and match kinds.
bool CreaTabellaTabellino(dao::Database &database, QString &errorText);
bool CreaTabellaTesserato(dao::Database &database, QString &errorText);
bool CreaTabellaTipoClassifica(dao::Database &database, QString &errorText);
bool CreaTabellaTipoIncontro(dao::Database &database, QString &errorText);

// The 34 relations, once all tables exist. The relations appended before a failure stay.
bool CreaRelazioniLega(dao::Database &database, QString &errorText);

// The 31 stored queries, each kept with its SQL text character for character. Queries that
// name tables of the player archive are stored all the same; they run once the archive is
// open on the same workspace. The queries stored before a failure stay.
bool CreaQueryLega(dao::Database &database, QString &errorText);

// The text a new league file stores under the query's name (any letter case); "" for a name
// it does not store. The upgrade of older files re-creates some queries with these texts.
QString TestoQueryLega(const QString &nome);

// Creates the league file at `path` (absolute, or relative to the current folder; "\" is
// taken as a separator) with its 49 empty tables, 34 relations and 31 stored queries, and
// closes it. The file is built under a temporary name beside it and takes its name only when
// complete, so:
//   - when a file of that name (in any letter case) already exists, nothing is done and the
//     result is False with the engine's "Database already exists." description;
//   - when any step fails, no file is left at `path` nor under the temporary name, and
//     `errorText` holds the description that the failing builder wrote.
// Databases open on the engine's default workspace stay open and usable.
bool CreaArchivioLega(dao::DBEngine &engine, const QString &path, QString &errorText);

} // namespace qvr
