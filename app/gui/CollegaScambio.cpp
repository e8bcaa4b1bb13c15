#include "app/gui/CollegaScambio.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/ComandiLega.h"
#include "app/gui/frmQVR2000.h"
#include "common/Compression.h"
#include "exchange/gui/ComandiScambio.h"

#include <QDir>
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
    ContestoScambio &s = impianto->contesto;
    lega->EsportaLega = [&s](bool documenti) { EsportaLegaQVR(s, documenti); };
    lega->EsportaLegaIn = [&s](bool documenti, const QString &cartella) { EsportaLegaQVR(s, documenti, cartella); };
    lega->ImportaLega = [&s] { ImportaLegaEsportata(s); };
    lega->Backup = [&s, &finestra] {
        const QString cartella = EseguiBackup(s);
        if (!cartella.isEmpty())
            finestra.MostraMessaggio(QStringLiteral("Backup eseguito nella cartella ") + QDir::toNativeSeparators(cartella));
    };
    lega->Restore = [&s] { EseguiRestore(s); };
}

} // namespace qvr
