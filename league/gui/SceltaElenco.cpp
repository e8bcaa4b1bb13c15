/*
 * Adapts the selection box to the function type the other-league choice works with.
 */
#include "league/gui/SceltaElenco.h"

#include "common/gui/frmSelezione.h"

namespace qvr {

SceltaDaElenco SceltaConSelezione(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
{
    // Holds references to placement and ui and a bare parent pointer, so these must outlive the
    // returned function.
    return [&placement, &ui, parent](const QString &etichetta, const QStringList &voci) -> std::optional<int> {
        DomandaSelezione domanda;
        domanda.richiesta = etichetta;
        for (int i = 0; i < voci.size(); ++i)
            domanda.voci.append({voci[i], i});
        return ScegliVoce(placement, ui, parent, domanda);
    };
}

} // namespace qvr
