#pragma once
// The text format of a match sheet's lists: elements joined by "%", numbers with "," as the
// decimal sign and no trailing zeros, "sv/ng" for a missing grade. The results window
// composes the lists with the routines below; readers split them with ElementiLista.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

struct cTabellino;

// A value as the sheet writes it: rounded to 15 significant digits, "-" when negative, ","
// before the decimals, no trailing zeros ("6,9", "-0,5", "10").
QString NumeroTabellino(double valore);
// The elements of a stored list ("" gives none).
QStringList ElementiLista(const QString &lista);

// One of the eleven slots of the team in the match calculation.
struct SlotTabellino
{
    enum class Tipo { Titolare, Subentrato, RiservaUfficio, Vuoto };
    Tipo tipo = Tipo::Vuoto;
    qint32 IDGiocatore = 0;
    quint8 Ruolo = 0;          // base role 1 to 4 (the reserve's role for RiservaUfficio)
    double Voto = 0;           // as the window shows it, unrounded
    double Modif = 0;
    double VotoUfficio = 0;    // RiservaUfficio: VotoDUfficioPort in goal, else VotoDUfficio
};

// A line-up row whose player fills no slot.
struct GiocatoreFuoriTabellino
{
    qint32 IDGiocatore = 0;
    quint8 Ruolo = 0;          // base role 1 to 4
    qint16 Pos = 0;            // 0 starter, 1.. bench, -1 stand
    QString Nome;
    double Voto = -1;          // -1: no grade
    double Modif = 0;
};

struct ListeTabellino
{
    QString Lista;
    QString Ruolo;
    QString Voto;
    QString Modif;
    QString Tot;
};

// The five main lists: the eleven slots in order, then the starters outside them (in the
// order given, the loading order), the unused bench by Pos, the stand by role and name
// (character codes). Grades and points are rounded to three decimals with `approssima`
// (the league's rounding option).
ListeTabellino ComponiListePrincipali(const QList<SlotTabellino> &undici, const QList<GiocatoreFuoriTabellino> &altri,
                                      bool approssima);

// One extra-time slot (defender, midfielder, forward): a player, the reserve (-1) or nobody (0).
struct SlotSupplementari
{
    qint32 IDGiocatore = 0;
    double Voto = 0;
};
// One penalty kick: the taker, 0 for no taker left, -1 for an official grade.
using RigoreTabellino = SlotSupplementari;

// ListaSupplementari and VotoSupplementari; ListaRigori and VotoRigori. The grades are
// written as given.
void ComponiListeSupplementari(const QList<SlotSupplementari> &slot, QString &lista, QString &voti);
void ComponiListeRigori(const QList<RigoreTabellino> &rigori, QString &lista, QString &voti);

// The empty placeholder sheet of the recalculation: every list empty, every flag false.
cTabellino TabellinoSegnaposto(qint32 idIncontro, qint32 idSquadra, qint32 idLega);
// The score-only sheet of a manual result, from the match row's values of the team: for
// match kinds 2 and 3 the partial is the home total with its flag off and the goals are
// absent.
cTabellino TabellinoSoloPunteggio(qint32 idIncontro, qint32 idSquadra, qint32 idLega, qint32 tipoIncontro,
                                  double parziale, double totale, double totaleCasa, qint16 gol);

} // namespace qvr
