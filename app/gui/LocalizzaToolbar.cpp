#include "app/gui/LocalizzaToolbar.h"

#include "app/CatalogoComandi.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

namespace qvr {

void LocalizzaMenuSistema(QMdiSubWindow &vista)
{
    QMenu *menu = vista.systemMenu();
    if (!menu)
        return;
    QList<QAction *> voci;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            voci << a;
    // Qt builds the menu in this order: restore, move, size, minimise, maximise, stay on top,
    // close. A menu of another shape is left as Qt made it.
    if (voci.size() != 7)
        return;
    const QStringList &testi = TestiToolbar();
    for (int i = 0; i < 5; ++i)
        voci[i]->setText(testi.at(39 + i));
    voci[6]->setText(testi.at(44));
}

} // namespace qvr
