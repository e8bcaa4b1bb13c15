#pragma once
// The import of a Serie A matchday's grades from the grade files of the partner portal
// (DL\<archive year>\VOTInnS.KRV, one per series the archive imports): the players are
// matched, added, moved and checked for role changes, every player's grade record of the
// matchday is stored, and the matchday is stamped with the date of each file read.
//
// The lines run in a transaction level of the import's own, nested in the caller's; a
// malformed file, a file cut short, a failed statement or one stopped at its bounds, a storage
// failure or the user's cancel undo it all and the answer is false. The closing dialogs' moves and role updates, and the dates, follow in a
// second level of their own.
#include "matchday/archive/DialoghiImportazione.h"
#include "matchday/archive/FileKrv.h"
#include "platform/dao/StatementBounds.h"

#include <QString>

namespace qvr {

class LeagueDb;

// What the import shows and asks, and the key pieces of the files.
struct ServiziImportaVoti
{
    SceltaImportazione &scelta;         // frmImportazione
    ListaNonTrovati &listaNonTrovati;   // frmListaNonTrovati
    AvanzamentoImportazione &avanzamento;
    ChiaviFileKrv chiavi = ChiaviFileKrv::predefinite();
    // The time and memory of each statement line (Esc comes from `avanzamento`).
    dao::StatementBounds limitiIstruzioni{};
};

// The message of every failure while the files are read.
QString MessaggioErroreImportazioneVoti();

// Imports the grade files of a matchday.
//   giornata            the archive matchday with serie "0"; with a series letter, the real
//                       matchday of that series (the archive matchday is found through its
//                       real numbering, and the grades are stored on it); 0 asks for the
//                       initial rosters.
//   idSerieEstera       the team a new player belongs to before the matchday.
//   votiImportati       set true when the import ran to its end, also when no file was found;
//                       left as it was on cancel and on error.
//   incompleto          set with it: true when a series the archive imports had no file.
//   chiaveAlternativa   read the files with the alternative key piece.
// True only when the lines were read to their end and the closing dialogs ran.
bool ImportaVotiGiornata(LeagueDb &db, ServiziImportaVoti &servizi, qint16 giornata, qint32 idSerieMinore,
                         qint32 idSerieEstera, qint32 idEliminata, bool &votiImportati, bool &incompleto,
                         const QString &serie, bool chiaveAlternativa = false);

} // namespace qvr
