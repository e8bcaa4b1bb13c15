#pragma once
// The league export: the open league, its player archive and, on request, the documents
// marked for export, written into one export file in a folder of the caller's choice.
//
// The job tidies the open league first (the grade records no appearance refers to are
// deleted, both files compacted), then works in a folder of its own under the data folder,
// which it removes afterwards: the table rows, "alldata.tab", the document files and the
// packed archive never touch the DATA folder. The documents left out are deleted inside a
// transaction level that is always rolled back, so the league keeps all of them.
#include "exchange/lega/Avanzamento.h"

#include <QString>

namespace qvr {

class Compressione;
class LeagueDb;

namespace esportazione {

class EsportazioneLega
{
public:
    EsportazioneLega(LeagueDb &db, const Compressione &compressione);

    // `nomeFile` from NomeFileEsportazione; `cartella` ends with a separator. True when the
    // export file lies in the folder. A failure is told to the user: a copy that fails
    // leaves the export file in DATA ("Impossibile copiare il file, probabilmente per
    // spazio insufficiente."); any other failure leaves nothing behind.
    bool EseguiEsportazioneLega(const QString &nomeFile, const QString &cartella, bool documenti,
                                const Avanzamento &avanzamento = {});

private:
    // Writes the tables, "alldata.tab" and the documents into the work folder (current);
    // gives the names to pack, "alldata.tab" first.
    QStringList scriviFileDati(bool documenti, const Avanzamento &avanzamento);

    LeagueDb &m_db;
    const Compressione &m_compressione;
};

} // namespace esportazione
} // namespace qvr
