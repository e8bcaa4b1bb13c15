#pragma once
// The columns of the league settings (Lega) and of the competition rules (Competizione) as the
// upgrade gives them to a file that lacks them, from their rows of the column lists
// (db/settings/LeagueColumns.cpp, CompetitionColumns.cpp): the column as a new file has it,
// since when files have it (PostoColonna::arrivo) and what the rows stored before it get
// (PostoColonna::righeSalvate). The versioned steps bring the columns of their version through
// aggiungiColonne, and every opening the columns a file still lacks through
// AggiungiColonneMancanti, so a column is its row and nothing else.
#include "db/opening/upgrade/UpgradeVocabulary.h"
#include "db/settings/ColumnList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace qvr {

class LeagueDb;
struct ColonnaCompetizione;
struct ColonnaLega;

namespace aggiornamento {

// A row of a list as the upgrade adds its column.
struct ColonnaDellaLista
{
    QString tabella;
    Campo campo; // as a new file has it
    PostoColonna posto;
};

QList<ColonnaDellaLista> colonneDi(std::span<const ColonnaLega> righe);
QList<ColonnaDellaLista> colonneDi(std::span<const ColonnaCompetizione> righe);
// Those of the program's two lists.
const QList<ColonnaDellaLista> &colonneLega();
const QList<ColonnaDellaLista> &colonneCompetizione();

// The rows a call picks by their arrival.
using Scelta = std::function<bool(const PostoColonna &)>;
// The columns of a version's step.
Scelta dellaVersione(int versione);

// How a call changes the table: all its columns in one change (one rebuild of the table), or
// one change a column, as the step of an older version did.
enum class Modo { InUnaVolta, UnaAllaVolta };

// The columns of `colonne` (rows of one table) that `scelta` picks and the table lacks, by name
// in any letter case, in the order of their places; none when the table is not there or cannot
// be read. Reads only.
QList<ColonnaDellaLista> colonneMancanti(dao::Database &db, const QList<ColonnaDellaLista> &colonne,
                                         const Scelta &scelta);
// Adds those columns, then gives the rows stored before each added column what its row says:
// the names of those added. A column that is there already stays as it is, with its values.
QStringList aggiungiColonne(dao::Database &db, const QList<ColonnaDellaLista> &colonne, const Scelta &scelta,
                            Modo modo);
// The statement that gives the rows stored before a column added what its row says; empty
// where the row says nothing (the column holds Null there, False for a yes/no).
QString valorePerLeRigheSalvate(const ColonnaDellaLista &colonna);
// The column of a list by its name, for the steps that bring theirs in an order of their own.
const ColonnaDellaLista &colonnaDellaLista(const QList<ColonnaDellaLista> &colonne, const char *nome);

} // namespace aggiornamento

// Every column of the two lists that the open league file lacks and whose time has come: one of
// no version, or of a version the file's stored version has reached (a file whose version is
// missing or cannot be read gets only those of no version). Each table in one change, in one
// step of its own, which runs only when something lacks. Runs at every opening, after the step
// to version 7; the league's columns under the archive's step to version 6 come with that
// step only.
void AggiungiColonneMancanti(LeagueDb &db);
// The same for the lists given, which a test lengthens with a column of its own.
void AggiungiColonneMancanti(LeagueDb &db, const QList<aggiornamento::ColonnaDellaLista> &lega,
                             const QList<aggiornamento::ColonnaDellaLista> &competizione);

} // namespace qvr
