#pragma once
// The player grade record editor's work apart from its window: the texts its boxes show for a
// grade record, the corrections OK makes to them, and the record they describe. The window
// (frmModGioc) shows the texts, lets the user type, and stores the record through
// MemorizzaPunteggioGiocatore.
//
// Grade notation of a source: "?" not given yet (defined flag False, grade 0), "0" no grade
// (defined flag True, grade -1), any other number the grade. A stored grade of exactly 0 is
// shown "0,0", so that OK keeps it a grade of 0 instead of turning it into "no grade".
#include "db/records/SerieARecords.h"

#include <QString>

#include <array>
#include <optional>

namespace qvr {

class LeagueDb;

struct TestiPunteggio
{
    std::array<QString, 3> voto;
    std::array<QString, 3> gol;
    std::array<QString, 3> golRigore;
    std::array<QString, 3> autogol;
    QString golSubiti;
    QString golSubitiRigore;
    QString rigoriParati;
    QString rigoriSbagliati;
    QString assist;
    bool ammonito = false;
    bool espulso = false;
    bool golPareggio = false;
    bool golVittoria = false;
    QString speciale;
};

// A number as the user's locale writes it: "6,5", "7", "-1,25".
QString NumeroLocale(double valore);

// The grade box's text of one source.
QString TestoVoto(double voto, bool definito);

// The texts the boxes show on loading. Of the two exclusive pairs (booked and sent off, the
// equaliser and the winner) only the second of each stays ticked, as the boxes' own
// exclusion leaves it.
TestiPunteggio TestiDaPunteggio(const cPunteggio &p);

// OK's corrections, in the boxes themselves: blanks become "0"; a grade above 10 becomes
// "10" and one below 0 "0"; negative counts "0"; penalty goals above the goals (and penalty
// goals conceded above the goals conceded) take the goals' text.
void CorreggiTesti(TestiPunteggio &t);

// The record the corrected texts describe (ID and keys 0). nullopt, with `campo` naming the
// first offending box, when a count is above 255: the window refuses it.
std::optional<cPunteggio> PunteggioDaTesti(const TestiPunteggio &t, QString *campo = nullptr);

// The outcome of storing a player's record for a matchday.
enum class EsitoMemorizzazione {
    Memorizzato,        // the membership points at the record
    SenzaAppartenenza,  // the player has no membership on the matchday: nothing stored
    Errore,             // a storage failure, reported
};

// Finds or adds the record and points the player's membership of the matchday at it.
EsitoMemorizzazione MemorizzaPunteggioGiocatore(LeagueDb &db, qint32 idGiocatore, qint16 giornata, cPunteggio &p);

} // namespace qvr
