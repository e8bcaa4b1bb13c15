#include "app/gui/CollegaCalendario.h"

#include "app/ComandiGiornate.h"
#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "views/gui/frmCalendario.h"

namespace qvr {

void CollegaCalendario(frmQVR2000 &finestra, ComandiGiornate &giornate, const FinestreComandi &finestre,
                       const ServiziPrincipale &servizi)
{
    ContestoApplicazione &c = finestra.contesto();
    finestra.finestre().registraTipo(tipo_vista::Calendario, [&c, &giornate, &finestre, &servizi](ServiziViste &viste) {
        FinestreCalendario f;
        f.CalcolaGiornata = [&giornate](qint16 giornataDiA) { giornate.RisultatiDaCalendario(giornataDiA); };
        if (finestre.ModificaRisultati)
            f.ModificaGiornata = [&finestre](qint32 idCompetizione, qint16 giornataDiA) {
                return finestre.ModificaRisultati(idCompetizione, giornataDiA);
            };
        f.CreaComandiGiornate = [&servizi] { chiama(servizi.CreaComandiGiornate); };
        return new frmCalendario(viste, AmbienteViste{c.lega, c.posizioni.get()}, c.opzioni, f);
    });
}

} // namespace qvr
