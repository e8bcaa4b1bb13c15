#pragma once
// A player's registration in a fantasy team (table Tesserato) and one row of the roster
// queries Rosa, RosaInfortunati and RosaVenduti. A new record holds 0, empty texts and False.
#include <QString>

namespace qvr {

// Contract codes of AnnoDiContratto: 1 to 100 the years, 101 and above a youth registration
// (years plus 100), -1 a temporary replacement of an injured player, -2 a loan.
inline constexpr qint16 kContrattoSostituto = -1;
inline constexpr qint16 kContrattoPrestito = -2;
inline constexpr qint16 kContrattoPrimavera = 100;

struct cTesserato
{
    qint32 ID = 0;
    qint32 IDGiocatore = 0;        // GiocatoreA.ID
    qint32 IDSquadra = 0;          // Fantasquadra.ID
    quint8 Ruolo = 0;              // the role held in this roster: 1 P, 2 D, 3 C, 4 A
    qint16 AnnoDiContratto = 0;    // contract code, see above
    bool Venduto = false;          // the registration has ended
    qint16 InizioInfortunio = 0;   // -1 when not injured, else the Serie A matchday
    qint32 CostoAcq = 0;
    qint32 CostoCess = 0;
    qint32 IDSostituito = 0;       // a replacement's injured registration, else 0
};

struct RigaRosa
{
    qint32 ID = 0;                 // Tesserato.ID
    qint32 IDGiocatore = 0;        // GiocatoreA.ID
    qint32 CodiceDudud = 0;
    qint16 CostoDudud = 0;
    bool Extracom = false;
    quint8 Ruolo = 0;              // the registration's role, not the archive's
    QString NomeGiocatore;
    QString NomeSquadra;           // Serie A team at the archive's latest matchday
    qint16 AnnoDiContratto = 0;
    qint32 CostoAcq = 0;
    qint32 CostoCess = 0;
    qint16 InizioInfortunio = 0;
    qint32 IDSostituito = 0;
};

} // namespace qvr
