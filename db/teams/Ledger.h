#pragma once
// The credits ledger of a fantasy team (table EntryInBilancio), numbered within the team.
// The credits left are the league's allowance plus the team's CreditiBonus plus the sum of
// Crediti over ListaMovimentiBilancio.
//
// The single-row procedures follow the league record layer's pattern (failure: reported
// through GestisciErroreDB, false; missing row: false, nothing changed). The others have
// no handler: an engine error reaches the caller.
#include <QList>

namespace qvr {

class LeagueDb;
struct cEntryInBilancio;
struct cTesserato;

bool LeggiEntryInBilancio(LeagueDb &db, cEntryInBilancio &voce);
// Writes every field, the date as the record holds it.
bool AggiornaEntryInBilancio(LeagueDb &db, const cEntryInBilancio &voce);
bool EliminaEntryInBilancio(LeagueDb &db, const cEntryInBilancio &voce);
// Adds the entry stamped with the current date and time (the record's date is not used nor
// changed). An entry of a team that does not exist, or a key that exists, is refused.
bool AggiungiEntryInBilancio(LeagueDb &db, const cEntryInBilancio &voce);

// The team's entries by Progressivo, element 0 empty; IDTesserato is not read (stays 0).
// A failed read raises to the caller and leaves the list with element 0 alone, never a
// short list.
void ListaMovimentiBilancio(LeagueDb &db, qint32 idSquadra, QList<cEntryInBilancio> &voci);
// The team's highest Progressivo; 0 without entries.
qint32 UltimoProgressivoBilancio(LeagueDb &db, qint32 idSquadra);

// The entries recording the purchase of a registration: deleted; read (the first found,
// into `voce`, which stays as it was when there is none; true when found); their Crediti set
// to minus the registration's CostoAcq.
void EliminaMovimentiTesserato(LeagueDb &db, const cTesserato &tesserato);
bool GetMovimentoTesserato(LeagueDb &db, qint32 idTesserato, cEntryInBilancio &voce);
void AggiornaCreditiMovimento(LeagueDb &db, const cTesserato &tesserato);

} // namespace qvr
