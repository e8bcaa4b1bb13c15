#pragma once
// A Serie A matchday as the matchday editor (frmModGiornataDiA) composes it, the check of its
// pairings, and how its callers (the Serie A standings window, the Serie A calendar editor)
// store it. The editor stores nothing itself.
#include <QList>
#include <QString>

namespace qvr {

class LeagueDb;

// What the editor answers in its hidden chkRetVal.
enum class EsitoGiornata : int {
    Nulla = 0,        // Annulla: change nothing
    Incontri = 1,     // store the pairings
    SenzaIncontri = 2 // keep the matchday without matches
};

struct IncontroComposto
{
    qint32 idCasa = 0;
    qint32 idFuori = 0;
    qint16 golCasa = 0;   // a blank goal cell counts 0
    qint16 golFuori = 0;
};

struct GiornataComposta
{
    EsitoGiornata esito = EsitoGiornata::Nulla;
    bool giocata = false;
    QList<IncontroComposto> incontri;
};

// The check of OK on the chosen list indexes of the grid (column 1 then column 2, row by
// row; -1 for a cell without a team): a message when a cell is blank or a team is chosen
// twice; empty when the matchday can be kept.
QString MessaggioGiornataIncompleta();
QString MessaggioSquadraRipetuta();
QString VerificaGiornata(const QList<QString> &testiCelle, const QList<int> &indiciScelti);

// Stores what the editor answered for an existing matchday: 1 replaces its matches and
// stores the played flag, 2 deletes its matches and stores the flag, 0 does nothing. For a
// new matchday (`nuova`) the row is added first (real matchday of every series the number
// itself, not played) with a membership for every player, in the team of the matchday
// before. False when a failure was reported.
bool MemorizzaGiornataComposta(LeagueDb &db, qint16 giornata, bool nuova, const GiornataComposta &composta);

} // namespace qvr
