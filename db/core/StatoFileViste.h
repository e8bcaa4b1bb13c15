#pragma once
// What the saved views of a league were computed from. For each view saved when the league
// closed (by its window number, its section in "Winsave.ini"), the state of the league's
// files (LeagueDb::statoFileLegaCorrente) when the view last computed what it shows, kept in
// "StatoViste.ini" of the league's folder of saved views ("Winsave\F"). At the next opening a
// view comes back as it was saved only while the files are in that very state and the
// opening trusted them as they were last closed; any other view is computed again from them.
//
// Whoever finds a league's files not to be what they were (a read that meets a damaged
// file) forgets the record with DimenticaStatoFileViste.
#include <QByteArray>
#include <QHash>
#include <QString>

namespace qvr {

class LeagueDb;

// Per window number, the state of the files the view's contents come from. A view missing
// here, or with an empty state, is computed again when it is restored.
using StatoFileViste = QHash<QString, QByteArray>;

// The league's folder of saved views: "Winsave" of the data folder (in whatever letter case
// it is there) and the league file's bare name, so that a stored league entry cannot lead
// elsewhere. Empty for a league file without a name.
QString CartellaVisteLega(const QString &cartellaDati, const QString &fileLega);

// The state of the open league's files as a view computes from them now; empty while a
// transaction is open, since what a view reads then may still be rolled back.
QByteArray StatoFileCalcoloViste(const LeagueDb &lega);

// Writes the record of a league's saved views into their folder, replacing any earlier one.
void RegistraStatoFileViste(const QString &cartellaVisteLega, const StatoFileViste &stati);
// The record, empty when there is none.
StatoFileViste LeggiStatoFileViste(const QString &cartellaVisteLega);

// Forgets what the saved views of the league file `fileLega` (a bare name or one with its
// folder) were computed from, whichever of the league's two files is in doubt: at the next
// opening of that league every restored view is computed again from its files. Nothing when
// the league has no saved views.
void DimenticaStatoFileViste(const QString &cartellaDati, const QString &fileLega);

} // namespace qvr
