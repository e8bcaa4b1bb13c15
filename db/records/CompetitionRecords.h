#pragma once
// The structure of a competition as the league file keeps it: groups (table Girone), groups
// of groups (Gruppo), their ordered standing criteria (GironeUsaClassifica,
// GruppoUsaClassifica) and the criteria themselves (TipoClassifica); the teams entered in a
// group (Iscritta), the qualification passes between groups (PassaGirone, PassaGruppo), the
// teams that came in through a pass (IscrittaPassaggio) and the final placings (Piazzamento).
//
// League identifiers: 0 names the league of the file the row is in; any other value is the
// IDLega of another league file. A team, group or group-of-groups identifier beside such a
// field belongs to the file that the field names.
#include <QString>

namespace qvr {

// A group (round) of a competition: a round-robin table, a knock-out stage or a Grand Prix.
struct cGirone
{
    qint32 ID = 0;               // autonumber, assigned when the row is added
    qint32 IDCompetizione = 0;
    qint32 IDGruppo = 0;         // the group of groups it is part of; 0 = none
    QString Nome;                // may be empty (stored as Null)
    qint32 PosX = 0;             // place of the group's box in the scheme editor's drawing
    qint32 PosY = 0;
    // Knock-out options.
    bool Supplementari = false;  // extra time
    bool Rigori = false;         // penalties
    bool Sorteggia = false;      // random draw
    bool TotaleSquadraED = false; // team totals
};

// A group of groups: several groups of one competition ranked together.
struct cGruppo
{
    qint32 ID = 0;               // autonumber
    QString Nome;                // never empty: the column refuses empty text
};

// One standing criterion of a group, at its place in the sort order (1 is applied first).
struct cGironeUsaClassifica
{
    qint32 IDGirone = 0;
    qint32 CodiceClassifica = 0; // a TipoClassifica Codice
    qint16 Ordinale = 0;
};

struct cGruppoUsaClassifica
{
    qint32 IDGruppo = 0;
    qint32 CodiceClassifica = 0;
    qint16 Ordinale = 0;
};

// A standing criterion (table TipoClassifica), as a new league file receives them.
struct cTipoClassifica
{
    qint32 Codice = 0;
    QString Descrizione;
};

namespace classifica {
inline constexpr qint32 Punti = 1;
inline constexpr qint32 PuntiScontriDiretti = 2;
inline constexpr qint32 DifferenzaReti = 3;
inline constexpr qint32 DifferenzaRetiScontriDiretti = 4;
inline constexpr qint32 DifferenzaRetiScontriDirettiDoppioFuori = 5;
inline constexpr qint32 MediaParziali = 6;
inline constexpr qint32 MediaTotali = 7;
inline constexpr qint32 SommaParziali = 8;
inline constexpr qint32 SommaTotali = 9;
inline constexpr qint32 GolFatti = 10;
inline constexpr qint32 GiornataIngresso = 11;
inline constexpr qint32 GolFattiDoppioFuori = 12;
inline constexpr qint32 Sorteggio = 13;
inline constexpr qint32 GolFattiScontriDiretti = 14;
inline constexpr qint32 GolFattiScontriDirettiDoppioFuori = 15;
inline constexpr qint32 MediaInglese = 16;
} // namespace classifica

// A fantasy team entered in a group at a numbered position (from 1). Key: IDSquadra,
// IDGirone, IDLega.
struct cIscritta
{
    qint32 IDSquadra = 0;        // the team's ID in the league file that IDLega names
    qint32 IDGirone = 0;         // a group of this league file
    double PuntiBonusMalus = 0;  // bonus (+) or malus (-) points in this group
    qint16 InPosizione = 0;
    double TotaleDiIngresso = 0; // always stored as 0
    quint8 GiornataDiIscrizione = 0; // Serie A matchday of joining (Grand Prix); 0 = not given
    qint32 IDLega = 0;
};

// The team placed Xesimo-th in group IDGirPart enters group IDGirDest at InPosizione.
// Key: IDGirPart, IDGirDest, Xesimo, IDLegaPart, IDLegaDest.
struct cPassaGirone
{
    qint32 IDGirPart = 0;
    qint32 IDGirDest = 0;
    qint16 Xesimo = 0;
    qint16 InPosizione = 0;
    qint32 IDLegaPart = 0;
    qint32 IDLegaDest = 0;
    double PuntiBonusMalus = 0;  // carried into the destination group's standings
};

// Among the teams placed PosYesima-th in the groups of group of groups IDGruppoPart, the
// Xesimo-th best enters group IDGirDest at InPosizione.
// Key: IDGruppoPart, IDGirDest, Xesimo, PosYesima, IDLegaPart, IDLegaDest.
struct cPassaGruppo
{
    qint32 IDGruppoPart = 0;
    qint32 IDGirDest = 0;
    qint16 Xesimo = 0;
    qint16 PosYesima = 0;
    qint16 InPosizione = 0;
    qint32 IDLegaPart = 0;
    qint32 IDLegaDest = 0;
    double PuntiBonusMalus = 0;
};

// A team that entered a group through a pass at the latest generation of the fixtures.
// Key: IDSquadra, IDLega, IDGirone, InPosizione.
struct cIscrittaPassaggio
{
    quint8 GironeGruppo = 0;     // 1 = from a group (PassaGirone), 2 = from a group of groups
    qint32 IDLega = 0;
    qint32 IDGirone = 0;         // destination group, in this league file
    qint32 IDSquadra = 0;
    qint16 InPosizione = 0;
};

// The place in the whole competition that rank Classificata of a group's final standing
// gives; 0 or less gives none. Key: IDGirone, Classificata.
struct cPiazzamento
{
    qint32 IDGirone = 0;
    qint16 Classificata = 0;
    qint16 Piazzamento = 0;
};

} // namespace qvr
