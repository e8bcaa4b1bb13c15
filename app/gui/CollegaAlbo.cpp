#include "app/gui/CollegaAlbo.h"

#include "app/ContestoApplicazione.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/ComandiViste.h"
#include "app/gui/frmQVR2000.h"
#include "views/gui/frmAlbodoro.h"

namespace qvr {

void CollegaAlbo(frmQVR2000 &finestra, ContestoApplicazione &contesto)
{
    ComandiViste *comandi = ComandiViste::di(finestra);
    if (!comandi || !contesto.posizioni)
        return;
    comandi->MostraAlbodoro = [&finestra, &contesto] {
        AmbienteAlbo ambiente{contesto.lega, *contesto.posizioni};
        // Its output goes where every view's goes: the program's printer, export settings
        // and mail composer.
        if (ComandiArchivio *archivio = ComandiArchivio::di(finestra))
            ambiente.stampante = &archivio->stampante();
        ambiente.opzioni = &contesto.opzioni;
        ambiente.posta = contesto.composizione;
        ambiente.cartellaProgramma = contesto.cartellaProgramma;
        frmAlbodoro albo(ambiente, &finestra);
        albo.exec();
    };
}

} // namespace qvr
