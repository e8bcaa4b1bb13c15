/*
 * Keeps one compression service and one exchange context alive as a child of the main window, and
 * points the league commands' slots at them. Each slot runs an exchange function on that shared
 * context; import, backup and restore then turn its result into a message. An empty path from the
 * function gives an empty message.
 */
#include "app/gui/CollegaScambio.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/ComandiLega.h"
#include "app/gui/frmQVR2000.h"
#include "common/Compression.h"
#include "exchange/gui/ComandiScambio.h"

#include <QObject>

namespace qvr {

namespace {
namespace THIS_FILE {

// The compression services and the commands' context, for the main window's life.
class ImpiantoScambio : public QObject
{
public:
    ImpiantoScambio(frmQVR2000 &finestra, ContestoApplicazione &c)
        : QObject(&finestra)
        , compressione(c.cartellaDati.percorso(), c.cartellaProgramma, c.opzioni)
        , contesto{c.lega, compressione, *c.posizioni, c.ui, &finestra, [&finestra] { finestra.CaricaComboLeghe(); }, {}, {}, {}}
    {
    }
    // Must stay declared before contesto, whose initializer uses it.
    Compressione compressione;
    ContestoScambio contesto;
};

} // namespace THIS_FILE
} // namespace

void CollegaScambio(frmQVR2000 &finestra, ContestoApplicazione &c)
{
    ComandiLega *lega = ComandiLega::di(finestra);
    if (!lega || !c.posizioni)
        return;
    auto *impianto = new THIS_FILE::ImpiantoScambio(finestra, c);
    // The lambdas below capture this reference. It stays valid after the function returns because
    // impianto is on the heap and owned by the main window.
    ContestoScambio &s = impianto->contesto;
    lega->EsportaLega = [&s](bool documenti) { EsportaLegaQVR(s, documenti); };
    lega->EsportaLegaIn = [&s](bool documenti, const QString &cartella) { EsportaLegaQVR(s, documenti, cartella); };
    lega->ImportaLega = [&s] {
        const QString file = ImportaLegaEsportata(s);
        return file.isEmpty() ? QString() : MessaggioImportazione(s.lega, file);
    };
    lega->Backup = [&s] {
        const QString cartella = EseguiBackup(s);
        return cartella.isEmpty() ? QString() : MessaggioBackup(cartella);
    };
    // The message is composed after the restore has run, with the league passed in its state at
    // that point.
    lega->Restore = [&s] {
        const QString cartella = EseguiRestore(s);
        return cartella.isEmpty() ? QString() : MessaggioRestore(s.lega, cartella);
    };
}

} // namespace qvr
