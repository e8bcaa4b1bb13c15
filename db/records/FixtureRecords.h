#pragma once
// The fixtures as the league file keeps them: fantasy matchdays (table Giornata), the pairing
// templates of a group that name entry positions (Accoppiamento), the match kinds
// (TipoIncontro) and the matches (Incontro); and the plain rows that the match lists return.
#include <QString>

namespace qvr {

// Match kinds: IDTipo of matches and pairings.
namespace tipoIncontro {
inline constexpr qint32 Normale = 1;               // head-to-head with home advantage
inline constexpr qint32 Riposo = 2;                // a bye: home side only, stored as played
inline constexpr qint32 GranPremio = 3;            // Grand Prix matchday: home side scored alone
inline constexpr qint32 CampoNeutro = 4;           // head-to-head on neutral ground
inline constexpr qint32 Andata = 5;                // first leg of a knock-out tie
inline constexpr qint32 Ritorno = 6;               // second leg: home and away of the first leg swapped
inline constexpr qint32 PartitaSecca = 7;          // single knock-out match
inline constexpr qint32 PartitaSeccaFattoreCampo = 8; // single knock-out match with home advantage
} // namespace tipoIncontro

// One fantasy match. GiornataDiA is negative only while a regeneration run has parked it.
struct cIncontro
{
    qint32 ID = 0;               // autonumber
    qint32 IDTipo = 0;
    qint32 IDCasa = 0;           // team in the league IDLegaCasa names; 0 = none
    qint32 IDFuori = 0;          // 0 for kinds 2 and 3
    qint32 IDGirone = 0;
    double ParzCasa = 0;
    double ParzFuori = 0;
    double TotCasa = 0;
    double TotFuori = 0;
    quint8 GolCasa = 0;
    quint8 GolFuori = 0;
    double M1Casa = 0;           // custom modifiers typed in the results window
    double M1Fuori = 0;
    double M2Casa = 0;
    double M2Fuori = 0;
    double M3Casa = 0;
    double M3Fuori = 0;
    bool Giocato = false;        // computed and stored; a bye from the moment it is generated
    qint16 GiornataDiA = 0;      // the Serie A matchday whose grades decide it
    qint32 IDGiornata = 0;       // the fantasy matchday
    quint8 NGiocCasa = 11;       // players fielded; 8 to 10 for a numerical inferiority
    quint8 NGiocFuori = 11;
    qint32 IDLegaCasa = 0;
    qint32 IDLegaFuori = 0;
};

// A fantasy matchday.
struct cGiornata
{
    qint32 ID = 0;               // autonumber
    QString Desc;                // blank is stored as Null and read back as ""
};

// A planned encounter of a group: which entry positions meet, in which kind of match, on
// which fantasy and Serie A matchday. Kinds 2 and 3 name PosCasa only (PosFuori 0).
struct cAccoppiamento
{
    qint32 ID = 0;               // autonumber
    qint32 IDTipo = 0;
    qint16 PosCasa = 0;
    qint16 PosFuori = 0;
    qint32 IDGirone = 0;
    qint32 IDGiornata = 0;
    qint16 GiornataDiA = 0;
};

struct cTipoIncontro
{
    qint32 ID = 0;
    QString Desc;
};

// One pairing of a round-robin template matchday, ready for the caller: PosFuori is -1 when
// the team at PosCasa rests.
struct AccoppiamentoStandard
{
    qint16 Giornata = 0;
    qint16 PosCasa = 0;
    qint16 PosFuori = 0;
};

// A team met in a group's matches, with its league (0 = this league file).
struct SquadraLega
{
    qint32 ID = 0;
    qint32 IDLega = 0;
};

// A stored match with the names around it, as the matchday lists give it (the fields of a
// calendar table row, in the same order).
struct RigaIncontro
{
    qint16 TipoRiga = 0;         // 1: a stored match
    qint32 ID = 0;
    qint32 IDTipo = 0;
    qint32 IDCasa = 0;
    qint32 IDFuori = 0;
    qint16 GiornataDiA = 0;
    qint32 IDCompetizione = 0;
    qint32 IDGirone = 0;
    qint32 IDGiornata = 0;
    QString NomeCompetizione;
    QString NomeGirone;
    QString DescGiornata;
    QString NomeCasa;            // as this league file knows the team; "" for another league's
    QString NomeFuori;           // equals NomeCasa for kinds 2 and 3
    bool Giocato = false;
    double ParzCasa = 0;
    double ParzFuori = 0;
    double TotCasa = 0;
    double TotFuori = 0;
    qint16 GolCasa = 0;
    qint16 GolFuori = 0;
    double M1Casa = 0;
    double M1Fuori = 0;
    double M2Casa = 0;
    double M2Fuori = 0;
    double M3Casa = 0;
    double M3Fuori = 0;
    qint32 IDLegaCasa = 0;
    qint32 IDLegaFuori = 0;
};
// The results window's name for it.
using IncontroGiornata = RigaIncontro;

// One match of a fantasy team of this league file, with its competition and matchday.
struct IncontroSquadra
{
    qint32 ID = 0;
    qint32 IDTipo = 0;
    qint32 IDCasa = 0;
    qint32 IDFuori = 0;          // 0 when no team of this file has the away team's ID
    qint32 IDCompetizione = 0;
    qint32 IDGiornata = 0;
    qint16 GiornataDiA = 0;
    QString NomeCompetizione;
    QString DescGiornata;
    bool Giocato = false;
    double ParzCasa = 0;
    double ParzFuori = 0;
    double TotCasa = 0;
    double TotFuori = 0;
    qint16 GolCasa = 0;
    qint16 GolFuori = 0;
    qint32 IDLegaCasa = 0;
    qint32 IDLegaFuori = 0;
};
// The names other windows know it by.
using RigaIncontroSquadra = IncontroSquadra;
using VoceIncontro = IncontroSquadra;

// A match between two teams with their names and the result as texts.
struct IncontroConNomi
{
    qint16 GiornataDiA = 0;
    qint32 ID = 0;
    QString Squadre;             // home name " - " away name
    QString Risultato;           // home goals " - " away goals
};
using RisultatoIncontro = IncontroConNomi;

} // namespace qvr
