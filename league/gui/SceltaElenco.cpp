#include "league/gui/SceltaElenco.h"

#include "common/gui/frmSelezione.h"

#include <QLabel>
#include <QLineEdit>

namespace qvr {

SceltaDaElenco SceltaConSelezione(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
{
    return [&placement, &ui, parent](const QString &etichetta, const QStringList &voci) -> std::optional<int> {
        // A fresh box for each list.
        frmSelezione box(placement, ui, parent);
        box.setWindowTitle(QStringLiteral("Selezione"));
        box.lbl()->setText(etichetta);
        for (int i = 0; i < voci.size(); ++i)
            box.aggiungiVoce(voci[i], i + 1);
        box.exec();
        if (box.txtSelected()->text().toInt() < 0)
            return std::nullopt;
        return box.txtItemData()->text().toInt() - 1;
    };
}

} // namespace qvr
