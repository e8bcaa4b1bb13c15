#include "app/gui/CollegaAlbo.h"

#include "app/ContestoApplicazione.h"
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
        frmAlbodoro albo(ambiente, &finestra);
        albo.exec();
    };
}

} // namespace qvr
