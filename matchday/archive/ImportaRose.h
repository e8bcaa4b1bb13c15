#pragma once
// The import of a roster file (Rose\ROSEnn.KRV of the data folder) from the archive editor:
// from the matchday chosen in the editor on, the archive follows the file: the codes, prices
// and non-EU flags of the players it lists, their Serie A teams, the players it adds (through
// the import choice dialog) and the players it no longer lists (through the not-found
// dialog). The extended format also gives a new player's birth data, height and weight.
//
// The lines run in a transaction level of the import's own, nested in the editor's; a
// malformed file, a storage failure or the user's cancel undo it all. The not-found dialog's
// moves follow in a level of their own.
#include "matchday/archive/DialoghiImportazione.h"
#include "matchday/archive/FileKrv.h"

namespace qvr {

class LeagueDb;

struct ServiziImportaRose
{
    SceltaImportazione &scelta;
    ListaNonTrovati &listaNonTrovati;
    AvanzamentoImportazione &avanzamento;
    ChiaviFileKrv chiavi = ChiaviFileKrv::predefinite();
};

enum class EsitoImportaRose {
    FileMancante,  // told to the user; nothing read
    Importato,     // the editor reloads its list
    Annullato,     // the user cancelled: everything undone, no message
    Errore,        // a malformed file or a storage failure, told to the user: everything undone
};

QString MessaggioErroreImportazioneRose();

EsitoImportaRose ImportaRose(LeagueDb &db, ServiziImportaRose &servizi, int giornata, bool esteso,
                             qint32 idSerieMinore, qint32 idSerieEstera, qint32 idEliminata);

} // namespace qvr
