#include "app/gui/CollegaDocumenti.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/ComandiLega.h"
#include "app/gui/frmQVR2000.h"
#include "docs/CartellaTemporanea.h"
#include "docs/gui/frmDocumenti.h"
#include "messaging/Posta.h"

#include <QObject>

namespace qvr {

namespace {
namespace THIS_FILE {

// The temporary folder of the documents, one for the main window's life.
class CartellaDocumenti : public QObject
{
public:
    using QObject::QObject;
    documenti::CartellaTemporanea cartella;
};

} // namespace THIS_FILE
} // namespace

void CollegaDocumenti(frmQVR2000 &finestra, ContestoApplicazione &c)
{
    ComandiLega *lega = ComandiLega::di(finestra);
    if (!lega)
        return;
    auto *temporanea = new THIS_FILE::CartellaDocumenti(&finestra);
    lega->Documenti = [&finestra, &c, temporanea] {
        if (!c.lega.legaAperta())
            return;
        documenti::ServiziDocumenti servizi = documenti::ServiziDocumenti::desktop();
        if (ComposizionePosta *posta = c.composizione) {
            servizi.inviaEmail = [posta](const QStringList &allegati, const QString &oggetto, const QString &testo) {
                QStringList a = allegati;
                QString o = oggetto, t = testo;
                posta->InviaEmailConAllegati(a, o, t);
            };
        }
        frmDocumenti::mostra({c.lega, c.opzioni, *c.posizioni, c.cartellaProgramma, temporanea->cartella, servizi, {}, {}},
                             &finestra);
    };
}

} // namespace qvr
