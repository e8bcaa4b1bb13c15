#pragma once
// What the group editor shows of one group, read from the open league in one go: the group,
// the groups of groups to choose from, the positions with what holds them (teams enrolled here
// or in another league file, and the passes that lead in), the pairing templates, the ordered
// standings criteria, the passes that leave the group and the final placings. The window lays
// the rows into its grids as they come; the commands identify a stored record from a row
// alone.
#include "db/records/CompetitionRecords.h"
#include "db/records/FixtureRecords.h"

#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;

// What holds a position of the group.
enum class TipoRigaSquadra {
    Iscritta = 1,       // a team of this league file, enrolled directly
    PassaGirone = 2,    // a pass from a group
    PassaGruppo = 3,    // a pass from a group of groups
    AltraLega = 4,      // a team of another league file, enrolled directly
};

// A row of the teams grid, with its hidden columns.
struct RigaSquadra
{
    qint16 Pos = 0;
    QString Squadra;
    double BonusMalus = 0;
    TipoRigaSquadra Tipo = TipoRigaSquadra::Iscritta;
    qint32 Chiave = 0;       // kinds 1, 4: the team; kind 2: IDGirPart; kind 3: IDGruppoPart
    qint16 Xesimo = 0;       // kinds 2, 3
    qint16 PosYesima = 0;    // kind 3
    qint32 IDLega = 0;       // kinds 1, 4: the entry's league; kinds 2, 3: IDLegaPart

    bool passaggio() const { return Tipo == TipoRigaSquadra::PassaGirone || Tipo == TipoRigaSquadra::PassaGruppo; }
    // The stored records a row stands for (the group is the editor's).
    cIscritta iscritta(qint32 idGirone) const;
    cPassaGirone passaGirone(qint32 idGirone) const;
    cPassaGruppo passaGruppo(qint32 idGirone) const;
};

// A row of the matches grid: fantasy matchday, home, away ("[Rip]", "[GP]" or the position)
// and the pairing's ID.
struct RigaAccoppiamento
{
    QString Fantagiornata;
    QString Casa;
    QString Fuori;
    qint32 ID = 0;
    qint16 GiornataDiA = 0;
};

// A row of a criteria grid: the criterion's place is its row.
struct RigaClassifica
{
    qint32 Codice = 0;
    QString Descrizione;
};

// A row of the passes grid (passes leaving the group from this league's side).
struct RigaPassaggio
{
    qint16 Xesimo = 0;
    QString Girone;          // the destination's label
    qint16 InPosizione = 0;
    qint32 IDLegaPart = 0;
    qint32 IDLegaDest = 0;
    qint32 IDGirDest = 0;    // the row's datum
};

struct DatiGirone
{
    cGirone girone;
    QList<cGruppo> gruppi;
    QList<RigaSquadra> squadre;          // sorted by position, ties in reading order
    QList<RigaAccoppiamento> incontri;        // by Serie A matchday
    QList<RigaClassifica> classifiche;   // in the order they are applied
    QList<RigaPassaggio> passaggi;
    QList<qint16> piazzamenti;           // the final place of rank i + 1, 0 when none; one per team row
};

// Reads everything; a failed read reaches the caller as a DaoError.
DatiGirone CaricaDatiGirone(LeagueDb &db, qint32 idGirone);

// The label of a pass's destination group: "Finale A (12)", "[SENZA NOME] (12)", or for a
// group of another league "(12) {Amici}".
QString EtichettaDestinazione(LeagueDb &db, qint32 idGirDest, qint32 idLegaDest);

// The texts of the first column of the matches grid for a pairing.
QString TestoFantagiornata(const QString &nome, qint16 giornataDiA);

} // namespace qvr
