#pragma once
// What the group-of-groups editor shows, read in one go: the group of groups, its member groups
// of the competition, its criteria in order, and the passes that start from it on this
// league's side.
#include "league/GroupEditorData.h"

namespace qvr {

class LeagueDb;

// A row of the passes grid, with its hidden columns and datum.
struct RigaPassaggioGruppo
{
    qint16 Xesimo = 0;
    qint16 PosYesima = 0;
    QString Girone;          // the destination's label
    qint16 InPosizione = 0;
    qint32 IDLegaPart = 0;
    qint32 IDLegaDest = 0;
    qint32 IDGirDest = 0;
};

struct DatiGruppo
{
    cGruppo gruppo;
    QList<cGirone> membri;               // in the competition's stored order
    QList<RigaClassifica> classifiche;
    QList<RigaPassaggioGruppo> passaggi;
};

// A failed read reaches the caller as a DaoError.
DatiGruppo CaricaDatiGruppo(LeagueDb &db, qint32 idGruppo, qint32 idCompetizione);

// A member group as the grid and the chooser show it: its trimmed name, or "[SENZA NOME]".
QString NomeGirone(const cGirone &girone);

} // namespace qvr
