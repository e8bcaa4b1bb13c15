/*
 * Joins the window's visibility, the competition combo, the shown toolbars and the command states
 * into one line split by '|', reading widgets and changing nothing.
 */
#include "app/gui/ResocontoComandi.h"

#include "app/CatalogoComandi.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/frmQVR2000.h"

#include <QAction>
#include <QComboBox>
#include <QStringList>
#include <QToolBar>

namespace qvr {

QString ResocontoComandiLega(frmQVR2000 &finestra)
{
    BarraComandi &barra = finestra.barraComandi();
    const QComboBox *competizioni = barra.combo(QStringLiteral("id_Competizione1"));
    QStringList barre;
    // Qt counts a toolbar as visible only while its window is shown too, so a hidden window lists
    // none.
    for (const QToolBar *b : finestra.findChildren<QToolBar *>())
        if (b->isVisible())
            barre << b->objectName();
    barre.sort();
    QStringList stati;
    for (const QString &id : ComandiSoloLega() + ComandiCompetizione()) {
        // A command without an action reads 0 in the second digit: "=10" means asked for, yet not
        // clickable.
        const QAction *strumento = barra.strumento(id);
        stati << id + QLatin1Char('=') + QLatin1Char(barra.abilitatoRichiesto(id) ? '1' : '0')
                     + QLatin1Char(strumento && strumento->isEnabled() ? '1' : '0');
    }
    return QStringList{QStringLiteral("QVR-COMANDI-LEGA"), QString::number(finestra.isVisible() ? 1 : 0),
                       QString::number(competizioni->count()),
                       competizioni->currentText(), barre.join(QLatin1Char(',')), stati.join(QLatin1Char(';'))}
        .join(QLatin1Char('|'));
}

} // namespace qvr
