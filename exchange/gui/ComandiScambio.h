#pragma once
// The commands of the File menu that move leagues in and out: the export (with or without
// documents, into a chosen folder or the caller's), the import of an export file, the
// backup and the restore. Each shows its progress window over the job of exchange/.
#include "exchange/lega/CondivisioneArchivio.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace qvr {

class Compressione;
class LeagueDb;
class SmartDialogs;

namespace ui {
class Ui;
}

struct ContestoScambio
{
    LeagueDb &lega;
    const Compressione &compressione;
    SmartDialogs &posizioni;
    ui::Ui &ui;
    QWidget *padre = nullptr;
    // The main window's league list and combo, rebuilt after an import or a restore.
    std::function<void()> CaricaComboLeghe;
    // The player window of the archive sharing; unset: the real one.
    std::optional<esportazione::FinestraGiocatore> giocatore;
    // The sharing window; unset: the real one.
    std::function<std::optional<int>(const QString &nomeArchivio)> condivisione;
    // The backup choice list of the restore; unset: the real one.
    std::function<int(const QStringList &voci)> sceltaBackup;
};

// Exports the open league. Without `cartella` the user chooses the folder; without
// `sopprimiAvviso` the warning about older versions follows.
void EsportaLegaQVR(ContestoScambio &c, bool documenti, const std::optional<QString> &cartella = std::nullopt,
                    bool sopprimiAvviso = false);
// Picks an export file, checks its version, closes the open league and imports it. The league
// file imported (a bare name of DATA), empty when nothing was.
QString ImportaLegaEsportata(ContestoScambio &c);
// The import of a chosen file, from the version check on (ImportaLegaEsportata after the
// file dialog).
QString ImportaFileEsportato(ContestoScambio &c, const QString &percorso);
// Runs a backup in its window; the dated folder it wrote, empty when it failed (and said so).
QString EseguiBackup(ContestoScambio &c);
// Runs a restore in its window; the dated folder whose leagues are now in DATA, empty when
// nothing was restored.
QString EseguiRestore(ContestoScambio &c);

// What the main window's status bar says after the command of the menu worked: the league
// imported and how to open it, the folder a backup went to, the backup a restore put back.
QString MessaggioImportazione(const LeagueDb &lega, const QString &fileLega);
QString MessaggioBackup(const QString &cartella);
QString MessaggioRestore(const LeagueDb &lega, const QString &cartella);

} // namespace qvr
