#pragma once
// The league import: an export file becomes a league of the DATA folder again, with the
// player archive its league names.
//
// The container must unpack whole, with a data file of at most kMassimoAllData, and
// "alldata.tab" must read without a fault; its rows are read one at a time, so memory stays
// small whatever the file holds. The tables are loaded into two fresh files in a work folder
// of the import's own under the data folder. Only when everything has succeeded are the
// files moved into DATA, all or none (backup::SostituzioneFile): the league file (replacing a
// league of the same name), the archive, and, when the user chose to share an existing
// archive, the rewritten copies of the other leagues. Any failure, refusal or stop (running
// out of memory included) leaves DATA as it was.
#include "exchange/lega/Avanzamento.h"
#include "exchange/lega/CondivisioneArchivio.h"
#include "exchange/lega/LettoreAllData.h"

#include <QString>

namespace qvr {

class Compressione;
class LeagueDb;

namespace esportazione {

inline const QString kFileDanneggiato =
    QStringLiteral("Il file di esportazione è danneggiato o incompleto. Impossibile importare.");
inline const QString kFileTroppoGrande = QStringLiteral("Il file di esportazione è troppo grande o danneggiato.");

struct FinestreImportazione
{
    // "Condivisione Archivio Giocatori" for the archive's name: 0 overwrite, 1 a new
    // archive, 2 share with the imported data, 3 share with the data already there;
    // nullopt when the window was closed without OK, which stops the import.
    std::function<std::optional<int>(const QString &nomeArchivio)> condivisione;
    // The player window of the sharing.
    FinestraGiocatore giocatore;
};

class ImportazioneLega
{
public:
    // `db`: the program's league core, with no league open (the entry closed it).
    ImportazioneLega(LeagueDb &db, const Compressione &compressione, FinestreImportazione finestre);

    // True when the league file now lies in DATA. Failures are told to the user.
    bool EseguiImportazioneLega(const QString &percorso, const Avanzamento &avanzamento = {});

    // The largest data file the import unpacks and reads (tests set a smaller one).
    qint64 massimoAllData = kMassimoAllData;

private:
    bool importa(const QString &percorso, const Avanzamento &avanzamento);

    LeagueDb &m_db;
    const Compressione &m_compressione;
    FinestreImportazione m_finestre;
};

} // namespace esportazione
} // namespace qvr
