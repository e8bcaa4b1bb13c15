#include "app/VisteDopoFinestra.h"

#include "db/core/StatoFileViste.h"

#include <QByteArray>

namespace qvr {

void MostraEAggiornaViste(const LeagueDb &lega, const std::function<void()> &finestra,
                          const std::function<void()> &aggiornaViste)
{
    // The state the views compute from: the files' stamps, unknown while a transaction is open.
    const QByteArray prima = StatoFileCalcoloViste(lega);
    finestra();
    const QByteArray dopo = StatoFileCalcoloViste(lega);
    if ((prima.isEmpty() || dopo.isEmpty() || dopo != prima) && aggiornaViste)
        aggiornaViste();
}

} // namespace qvr
