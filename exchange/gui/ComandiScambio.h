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
// Picks an export file, checks its version, closes the open league and imports it.
void ImportaLegaEsportata(ContestoScambio &c);
// The import of a chosen file, from the version check on (ImportaLegaEsportata after the
// file dialog).
void ImportaFileEsportato(ContestoScambio &c, const QString &percorso);
// Runs a backup in its window; the dated folder it wrote, empty when it failed (and said so).
QString EseguiBackup(ContestoScambio &c);
void EseguiRestore(ContestoScambio &c);

} // namespace qvr
