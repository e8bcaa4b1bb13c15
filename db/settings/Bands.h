#pragma once
// Score bands (table Fascia) and the eight band tables that give a competition its ordered
// lists of bands.
//
// Single-row routines work on the league record layer's handle: a failure (a duplicate pair,
// a row naming a missing band or competition in one of the seven related tables, no league
// open) goes to GestisciErroreDB, which undoes the innermost transaction level, and the
// routine returns normally. A key that matches no row is no failure: nothing happens.
//
// Ownership: every writer adds a fresh band for each link row it adds; no band is shared.
// Deleting a band deletes its rows in the seven related tables (cascade) but not in
// TabellaGolSupple, which no relation ties to anything: callers delete that row themselves.
//
// Lists: the caller's list is replaced by the competition's bands in that table in ascending
// Min (0-based; empty when there is none). They handle no error: a failure (a table missing
// from an older file, a closed database) reaches the caller, with the list emptied first.
#include "db/records/cFascia.h"

#include <QList>
#include <QString>

#include <array>
#include <iterator>
#include <utility>

namespace qvr {

class LeagueDb;

namespace dao {
class Database;
}

// Adds a band with the record's Min, Max and Valore and puts its new identifier into the
// record's ID (the incoming ID is ignored). After a failure the ID may name the unsaved row.
void AggiungiFascia(LeagueDb &db, cFascia &fascia);
// Writes Min, Max and Valore into the band with the record's ID.
void AggiornaFascia(LeagueDb &db, const cFascia &fascia);
// Deletes the band with the record's ID (only ID is read).
void EliminaFascia(LeagueDb &db, const cFascia &fascia);

// The eight band tables, in the order a competition's settings are copied.
enum class TabellaFasce {
    Gol,
    GolSupple,
    Portiere,
    Difesa,
    NumDifensori,
    CentrocampoMedia,
    NumCentrocampisti,
    CentrocampoDiffe,
};
inline constexpr TabellaFasce kTutteLeTabelleFasce[] = {
    TabellaFasce::Gol, TabellaFasce::GolSupple, TabellaFasce::Portiere, TabellaFasce::Difesa,
    TabellaFasce::NumDifensori, TabellaFasce::CentrocampoMedia, TabellaFasce::NumCentrocampisti,
    TabellaFasce::CentrocampoDiffe,
};
QString NomeTabellaFasce(TabellaFasce tabella);

// The routines of every table, by the table; the named ones below call these.
void AggiungiLegameFascia(LeagueDb &db, TabellaFasce tabella, qint32 idCompetizione, qint32 idFascia);
void EliminaLegameFascia(LeagueDb &db, TabellaFasce tabella, qint32 idCompetizione, qint32 idFascia);
void ListaFasce(dao::Database &database, TabellaFasce tabella, qint32 idCompetizione, QList<cFascia> &fasce);

// Every table's bands of the competition in one statement, by table (the enum's order), each
// list as ListaFasce gives it: for a calculation that needs them all.
using FasceCompetizione = std::array<QList<cFascia>, std::size(kTutteLeTabelleFasce)>;
FasceCompetizione ListaFasceCompetizione(LeagueDb &db, qint32 idCompetizione);

// A competition's new bands written in one go: for each (table, band) in order, the band's row
// (its ID goes into the record) and then its link row in that table, with the tables opened
// once for the whole list. A failure goes to GestisciErroreDB and false comes back; the bands
// written before it are written.
bool AggiungiFasceCompetizione(LeagueDb &db, qint32 idCompetizione, QList<std::pair<TabellaFasce, cFascia>> &fasce);

// Link rows: the add stores the pair (the band is neither made nor looked up), the delete
// removes the row with the pair and leaves the band in Fascia.
void AggiungiTabellaGol(LeagueDb &db, const cTabellaGol &riga);
void EliminaTabellaGol(LeagueDb &db, const cTabellaGol &riga);
void AggiungiTabellaGolSupple(LeagueDb &db, const cTabellaGolSupple &riga);
void EliminaTabellaGolSupple(LeagueDb &db, const cTabellaGolSupple &riga);
void AggiungiTabellaPortiere(LeagueDb &db, const cTabellaPortiere &riga);
void EliminaTabellaPortiere(LeagueDb &db, const cTabellaPortiere &riga);
void AggiungiTabellaDifesa(LeagueDb &db, const cTabellaDifesa &riga);
void EliminaTabellaDifesa(LeagueDb &db, const cTabellaDifesa &riga);
void AggiungiTabellaNumDifensori(LeagueDb &db, const cTabellaNumDifensori &riga);
void EliminaTabellaNumDifensori(LeagueDb &db, const cTabellaNumDifensori &riga);
void AggiungiTabellaCentrocampoMedia(LeagueDb &db, const cTabellaCentrocampoMedia &riga);
void EliminaTabellaCentrocampoMedia(LeagueDb &db, const cTabellaCentrocampoMedia &riga);
void AggiungiTabellaCentrocampoDiffe(LeagueDb &db, const cTabellaCentrocampoDiffe &riga);
void EliminaTabellaCentrocampoDiffe(LeagueDb &db, const cTabellaCentrocampoDiffe &riga);
void AggiungiTabellaNumCentrocampisti(LeagueDb &db, const cTabellaNumCentrocampisti &riga);
void EliminaTabellaNumCentrocampisti(LeagueDb &db, const cTabellaNumCentrocampisti &riga);

// Lists on the open league (its league database).
void ListaFasceTabellaGol(LeagueDb &db, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceTabellaGolSupple(LeagueDb &db, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFascePortiere(LeagueDb &db, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceTabellaDifesa(LeagueDb &db, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceNumDifensori(LeagueDb &db, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceCentrocampoMedia(LeagueDb &db, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceCentrocampoDiffe(LeagueDb &db, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceNumCentrocampisti(LeagueDb &db, qint32 idCompetizione, QList<cFascia> &fasce);

// The same on another league file the caller opened (and closes).
void ListaFasceTabellaGolDaDatabase(dao::Database &database, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceTabellaGolSuppleDaDatabase(dao::Database &database, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFascePortiereDaDatabase(dao::Database &database, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceTabellaDifesaDaDatabase(dao::Database &database, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceNumDifensoriDaDatabase(dao::Database &database, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceCentrocampoMediaDaDatabase(dao::Database &database, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceCentrocampoDiffeDaDatabase(dao::Database &database, qint32 idCompetizione, QList<cFascia> &fasce);
void ListaFasceNumCentrocampistiDaDatabase(dao::Database &database, qint32 idCompetizione, QList<cFascia> &fasce);

} // namespace qvr
