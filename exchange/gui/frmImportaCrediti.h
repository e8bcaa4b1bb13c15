#pragma once
// "Importazione Crediti": the archive players' prices and roles from pasted text, found by
// code or by name, for the Serie A teams editor. A role that differs from the archive's is
// dark red bold; a row whose player is "-- NON TROVATO --" is left out by the caller.
#include "exchange/gui/frmImportaTesto.h"

#include <functional>
#include <optional>

namespace qvr {

struct PrezzoRuolo;

class frmImportaCrediti : public frmImportaTesto
{
    Q_OBJECT
public:
    frmImportaCrediti(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent = nullptr);

    // The rows after OK: role 1 to 4, the player (0 for "-- NON TROVATO --"), the price.
    QList<PrezzoRuolo> righe() const;

protected:
    QString riempiGriglia(const testo::LetturaTesto &lettura, const testo::SceltaCampi &scelta) override;
    bool righeSenzaGiocatore() const override;
};

// The Serie A teams editor's import of prices and roles, over one window loaded at the first
// use and kept until the returned function is released.
std::function<std::optional<QList<PrezzoRuolo>>(const QString &testo)>
ImportaCreditiDaTesto(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent);

} // namespace qvr
