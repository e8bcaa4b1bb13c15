#pragma once
// The thirteen Top 11 options of a league (rows of the league file's table Opzione), read
// and written as one value. The Top & Flop window and the team window both draw their
// elevens by them, with the same keys and defaults, and both edit them through the dialog
// frmOpzioniTop11.
//
// The formation is stored as an index into the league's formation list (every formation,
// ordered by defenders, midfielders, forwards), written "4 - 3 - 3".
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace qvr {

class LeagueDb;
struct cModulo;

struct OpzioniTop11
{
    qint16 Modulo = 7;           // Top11Modulo: index into the formation list
    qint16 MinAff = 0;           // Top11MinAff: minimum reliability in percent
    bool GiocT = true;           // Top11GiocT: rostered players enter the lists
    bool GiocL = true;           // Top11GiocL: free players enter the lists
    qint16 Ordine = 0;           // Top11Ordine: 0 by fantasy average, else by average grade
    qint16 Maglia = 0;           // Top11Maglia: 0 the Serie A team's shirt, else the fantasy team's
    bool NomeSquadra = true;     // Top11NomeSquadra: the club's name on the value label
    bool Migliore = true;        // Top11Migliore: each eleven takes its best (worst) formation
    bool MiglioreSolo = true;    // Top11MiglioreSolo: among the default competition's formations only
    // Top11RisP, Top11RisD, Top11RisC, Top11RisA: reserves per role P, D, C, A.
    std::array<qint16, 4> Riserve{1, 4, 4, 4};

    bool operator==(const OpzioniTop11 &) const = default;
};

// The options as stored, each missing key taking its default. A value that is not a
// number reads as 0 (the caller's defaults for zero counts then apply).
OpzioniTop11 CaricaOpzioniTop11(LeagueDb &db);
// Stores all thirteen keys.
void SalvaOpzioniTop11(LeagueDb &db, const OpzioniTop11 &opzioni);

// The text of a formation: "4 - 3 - 3".
QString TestoModulo(int difensori, int centrocampisti, int attaccanti);
// Every formation of the league, in list order, as texts.
QStringList ListaModuli(LeagueDb &db);
QStringList TestiModuli(const QList<cModulo> &moduli);

// The index of the configured formation that the elevens use: the stored one when it lies
// in the list; otherwise 4-3-3 when listed, else the first formation; -1 for an empty list.
int IndiceModuloValido(const QStringList &moduli, int indice);

// Defenders, midfielders and forwards of a formation text ("4 - 3 - 3"): the digits at
// characters 1, 5 and 9. A text too short for them gives zeros where they are missing.
std::array<qint16, 3> NumeriModulo(const QString &testo);

// The reliability choices of the dialog: "Non escludere" (0) and "5 %" to "100 %".
struct VoceAffidabilita
{
    QString testo;
    qint16 valore;
};
const QList<VoceAffidabilita> &VociAffidabilita();

} // namespace qvr
