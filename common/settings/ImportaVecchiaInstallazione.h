#pragma once
// After an installation or update, the leagues and player archives of an installation of the
// 2000 version (found through the registry) are copied into the data folder's DATA folder,
// where the league list shows them and opening brings them up to date. The import runs after
// every installation while the registry value exists; it only reads the registry.
#include "common/settings/ValoreOpzione.h"

#include <QString>
#include <QStringList>

namespace qvr::registry {
class Key;
class Registry;
enum class Root;
} // namespace qvr::registry

namespace qvr::ui {
class Ui;
}

namespace qvr {

class CartellaDati;

// The registry's result codes that the readers return.
inline constexpr qint32 kRegistroOk = 0;
inline constexpr qint32 kRegistroNonTrovato = 2;
inline constexpr qint32 kRegistroChiaveNonValida = 6;
inline constexpr qint32 kRegistroTipoNonGestito = -1;

// Reads the value `nome` of an open key (`chiave` null: the key could not be opened) into
// `valore`: a text value as text, a 32-bit number as a number. A missing value or another
// type leaves `valore` untouched; the result is the registry's result code.
qint32 LeggiValoreChiave(const registry::Key *chiave, const QString &nome, ValoreOpzione &valore);

// The value `nome` under `percorsoChiave`, or an empty value when the key or the value
// does not exist.
ValoreOpzione LeggiValoreRegistro(const registry::Registry &registro, registry::Root radice,
                                  const QString &percorsoChiave, const QString &nome);

struct EsitoImportazione
{
    bool trovata = false;   // the registry named an older installation
    QStringList copiati;    // file names copied into DATA, archives first
    QStringList giaPresenti; // names DATA already had: kept as they are, never overwritten
    QStringList falliti;    // names whose copy failed (the import goes on)
};

// Best effort: without the registry value nothing happens and no box is shown; otherwise an
// information box, then every "*.qva" and then every "*.qvr" of the older DATA folder whose
// name DATA does not hold yet is copied.
EsitoImportazione ImportaLegheVecchiaInstallazione(const registry::Registry &registro,
                                                   const CartellaDati &cartella, ui::Ui &ui);

} // namespace qvr
