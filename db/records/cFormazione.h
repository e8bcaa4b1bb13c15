#pragma once
// Line-ups: one row of table Formazione (cFormazione), and the rows the line-up loaders give
// (RigaFormazione, and RigaFormazioneConPunteggio with the player's grade record of the
// match's Serie A matchday). A new record holds 0, empty texts and False.
#include <QString>

namespace qvr {

struct cFormazione
{
    qint32 IDGIoc = 0;         // column IDGioc: GiocatoreA.ID
    qint32 IDIncontro = 0;
    qint32 IDSquadra = 0;      // the team's ID in the league file IDLega names
    qint16 pos = 0;            // column Pos: -1 out, 0 starter, 1.. bench place
    quint8 Rig = 0;            // 0 or the place among the penalty takers
    bool Entrato = false;
    bool EntratoRiserva = false;
    qint32 Manuale = 0;        // 0 none, -1 official reserve, else the substitute's IDGIoc
    qint32 IDLega = 0;         // 0 for the open league, else the other league's identifier
};

struct RigaFormazione
{
    qint32 IDGiocatore = 0;
    qint32 CodiceDudud = 0;
    QString Nome;
    bool Extracom = false;
    quint8 Ruolo = 0;          // 1 P, 2 D, 3 C, 4 A; 0 when no role was found
    qint16 Pos = 0;
    qint16 Rig = 0;
    bool Entrato = false;
    bool EntratoRiserva = false;
    qint32 Manuale = 0;
    QString NomeSquadra;       // Serie A team in the match's Serie A matchday
    qint32 IDSquadraDiA = 0;
    qint32 IDLega = 0;
};

// One row of a line-up reduced to what says who played where: the player, his role by the
// team's registrations (as the line-up loaders give it) and Pos.
struct PosizioneFormazione
{
    qint32 IDGiocatore = 0;
    QString Nome;              // the player's name: the rows of one role go by it
    quint8 Ruolo = 0;          // 1 P, 2 D, 3 C, 4 A
    qint16 Pos = 0;            // -1 out, 0 starter, 1.. bench place
    bool operator==(const PosizioneFormazione &) const = default;
};

struct RigaFormazioneConPunteggio
{
    qint32 IDGiocatore = 0;
    qint32 IDLega = 0;
    qint32 CodiceDudud = 0;
    QString Nome;
    bool Extracom = false;
    quint8 Ruolo = 0;
    qint16 Pos = 0;
    qint16 Rig = 0;
    bool Entrato = false;
    bool EntratoRiserva = false;
    qint32 Manuale = 0;
    QString NomeSquadra;
    qint32 IDSquadraDiA = 0;
    // The grade record (Punteggio) as stored in the player archive.
    qint32 IDPunteggio = 0;
    quint8 GolFatti1 = 0;
    quint8 GolFatti2 = 0;
    quint8 GolFatti3 = 0;
    quint8 GolFattiSuRigore1 = 0;
    quint8 GolFattiSuRigore2 = 0;
    quint8 GolFattiSuRigore3 = 0;
    bool GolVittoria = false;
    bool GolPareggio = false;
    double Voto1 = 0;
    double Voto2 = 0;
    double Voto3 = 0;
    double ValoreSpeciale = 0;
    bool Def1 = false;
    bool Def2 = false;
    bool Def3 = false;
    quint8 RigSba = 0;
    quint8 RigPar = 0;
    quint8 Autogol1 = 0;
    quint8 Autogol2 = 0;
    quint8 Autogol3 = 0;
    quint8 GolSubiti = 0;
    quint8 GolSubitiSuRigore = 0;
    quint8 Assist = 0;
    bool Amm = false;
    bool Esp = false;
    qint32 Finder1 = 0;
    qint32 Finder2 = 0;
};

} // namespace qvr
