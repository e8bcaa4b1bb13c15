#pragma once
// The competition wizard's choices and the plan of fantasy matchdays they need: the fixed cup
// formats of 4 to 16 teams, the championship's round schemes, the needed count and the
// ordered list of fantasy matchdays (championship, then cup, then super cup).
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace qvr {

// The kind of a fantasy matchday of the plan.
enum class TipoGiornata { Campionato = 0, Coppa = 1, Supercoppa = 2 };

// Leg codes of a fantasy matchday.
inline constexpr qint16 kAndata = 1, kRitorno = 2, kGaraSecca = 3;

// One round of a cup format: its combo on the cup page and how it is played.
struct TurnoCoppa
{
    QString combo;     // "cmb8Qua"
    QString etichetta; // "Quarti:"
    QString nome;      // "Quarti": the round's name in matchday names
    bool gironi;           // groups of 2 to 4 teams over 3 (or 6) matchdays; else knock-out pairs
};

struct FormatoCoppa
{
    int squadre;
    QString cornice;     // "fra8sq"
    QString titolo;      // "Coppa con 8 squadre"
    QString descrizione;
    QList<TurnoCoppa> turni; // in playing order
};

// The format of a cup of `squadre` teams, nullptr outside 4 to 16.
const FormatoCoppa *FormatoCoppaPer(int squadre);
const QList<FormatoCoppa> &FormatiCoppa();

// The championship's round schemes (optGir): caption, and leg code of each round.
struct SchemaCampionato
{
    QString didascalia;
    QList<qint16> gironi;
};
inline constexpr int kSchemiCampionato = 11;
const std::array<SchemaCampionato, kSchemiCampionato> &SchemiCampionato();

// Matchdays of one round for T teams: T when odd, T - 1 when even, 0 without teams.
int GiornatePerGirone(int squadre);

// What the pages collected, as far as the plan needs it.
struct ScelteWizard
{
    int squadre = 0;            // size of the team list
    bool campionato = false;    // chkComp_0
    bool coppa = false;         // chkComp_1
    bool supercoppa = false;    // chkComp_2
    int schemaCampionato = -1;  // optGir index, -1 none
    int formatoCoppa = 0;       // teams of the enabled cup frame, 0 none
    QList<int> gambeCoppa;      // per round of the format: combo list index (0 one leg, 1 two, -1 none)
    int supercoppaModo = 0;     // cmbScop list index

    // The list index of round `turno`'s combo, -1 when not chosen.
    int gambe(int turno) const { return turno < gambeCoppa.size() ? gambeCoppa[turno] : -1; }
};

// Fantasy matchdays a round takes with the combo at `indice`: 0 without a choice.
int GiornateTurno(const TurnoCoppa &turno, int indice);

qint16 CalcolaGiornateNecessarie(const ScelteWizard &scelte);

// One fantasy matchday of the plan; `sequenza` is its 1-based place in the plan.
struct RigaPiano
{
    QString nome;
    TipoGiornata tipo = TipoGiornata::Campionato;
    qint16 sequenza = 0;
    qint16 andata = 0;
    QString extra; // championship: the matchday inside its round (1 to P)
};

QList<RigaPiano> RiempiGiornate(const ScelteWizard &scelte);

} // namespace qvr
