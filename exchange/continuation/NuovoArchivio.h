#pragma once
// The two ways the continuation gives the new season its player archive: made from a copy of
// the old archive (PreparaNuovoArchivio, phases 0 to 2), or an existing archive given the old
// season's history through the association (TrasferisciDatiStorici, phase 3). Both work on a
// file of their own and run every statement under the continuation's rule for failing steps.
#include <QString>

namespace qvr {

class DialogoAssociazione;
class PassiContinuazione;
class ProgressoContinuazione;

// On a fresh copy of the old archive: removes the players who are with a special team on the
// last matchday (their appearances go with them, their history stays), moves every other
// player to his team of the last matchday on every matchday (a player without an appearance
// on it keeps his), empties IncontraInA and Tutti6, marks no matchday played, sets prices and
// codes to 0, and points every appearance at one blank grade record; the grade records no
// appearance refers to any more are removed.
void PreparaNuovoArchivio(const QString &archivio, ProgressoContinuazione &progresso, PassiContinuazione &passi);

// On the existing new archive: pairs the old archive's players that have a history row of the
// old year with its players, and copies their history. The old archive is only read. False
// when the user gave up the association (no history copied: the job goes on).
bool TrasferisciDatiStorici(const QString &nuovoArchivio, const QString &vecchioArchivio, qint16 annoVecchio,
                            ProgressoContinuazione &progresso, DialogoAssociazione &dialogo,
                            PassiContinuazione &passi);

} // namespace qvr
