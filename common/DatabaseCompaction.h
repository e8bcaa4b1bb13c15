#pragma once
// Compaction of a database file of the data folder's "data" sub-folder (the league files and
// player archives). The league core closes every handle on the file, calls CompattaDatabase
// and opens the file again.
//
// The database engine compacts into a new file; this helper then puts the compacted copy in
// the original's place with one atomic rename, after the copy is complete on disk. The
// original is never deleted first: whatever fails, either the original or the complete
// compacted copy stands under the file's name.
#include <QString>

#include <functional>

namespace qvr {

namespace ui {
class Ui;
}

struct EsitoCompattazione
{
    bool riuscita = false;
    int numeroErrore = 0;   // the engine's error number when it failed
    QString descrizione;    // and its description
};

// The engine's compaction: compacts the database `origine` into the new file `destinazione`,
// which does not exist yet. The league core passes the database engine's CompactDatabase.
using CompattaFileDatabase =
    std::function<EsitoCompattazione(const QString &origine, const QString &destinazione)>;

// The database engine's compaction (dao::CompactDatabase) in that shape: what the league core
// passes to CompattaDatabase.
EsitoCompattazione CompattaConMotore(const QString &origine, const QString &destinazione);

// Compacts the file named by the last part of `percorso` in the "data" sub-folder of
// `cartellaDati`. A failure leaves the file as it was, removes the partial copy and shows a
// warning that compaction was not possible; nothing is reported to the caller beyond the
// result. The process's current folder is not moved. An empty `percorso` throws
// RuntimeError (invalid argument) before anything is done.
bool CompattaDatabase(const QString &percorso, const QString &cartellaDati,
                      const CompattaFileDatabase &compatta, ui::Ui &ui);

} // namespace qvr
