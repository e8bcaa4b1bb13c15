/*
 * Fills the scheme and divisions slots with lambdas that reach the context by reference. Without
 * posizioni both slots stay as they were, since the lambdas dereference it.
 */
#include "app/gui/CollegaSchema.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/frmQVR2000.h"
#include "league/gui/FinestreSchema.h"
#include "league/gui/frmAutoIncontri.h"
#include "league/gui/frmCreazioneCompetizione.h"
#include "league/gui/frmDivisioni.h"

namespace qvr {

void CollegaSchema(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    ContestoApplicazione &c = finestra.contesto();
    if (!c.posizioni)
        return;
    finestre.SchemaCompetizione = [&c, &finestra](qint32 idCompetizione) {
        // A fresh set of callbacks for each opening. The generator receives as owner the window
        // that asks for it, not the main window captured by the outer lambda.
        FinestreSchema schema;
        schema.AutoIncontri = [&c](qint16 posizioni, qint32 idGirone, QWidget *proprietario) {
            frmAutoIncontri::mostra(c.lega, *c.posizioni, c.cartellaProgramma, posizioni, idGirone, proprietario);
        };
        return MostraSchemaCompetizione(c.lega, *c.posizioni, schema, idCompetizione, &finestra);
    };
    finestre.Divisioni = [&c, &finestra] {
        GestisciDivisioni(c.lega, *c.posizioni, &finestra);
    };
}

} // namespace qvr
