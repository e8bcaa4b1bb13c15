/*
 * Connects the wizard to two slots that share one template calendar. One is given the league name
 * and season by its caller; the other takes them from the current league. Without posizioni
 * neither slot is set, and the second also needs ComandiLega attached.
 */
#include "app/gui/CollegaWizard.h"

#include "app/ContestoApplicazione.h"
#include "app/FinestreComandi.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/ComandiLega.h"
#include "app/gui/frmQVR2000.h"
#include "db/fixtures/RoundRobinTemplates.h"
#include "league/gui/frmWizard.h"

#include <QCoreApplication>

namespace qvr {

namespace {
namespace THIS_FILE {

// The round-robin templates beside the program, opened at their first use.
CalendarioStandard &calendarioProgramma()
{
    // A function-local static is built on the first call and then reused until the program ends.
    // applicationDirPath needs the application object, so the first call must come after that
    // exists.
    static CalendarioStandard calendario(QCoreApplication::applicationDirPath());
    return calendario;
}

} // namespace THIS_FILE
} // namespace

void CollegaWizard(FinestreComandi &finestre, frmQVR2000 &finestra)
{
    ContestoApplicazione &c = finestra.contesto();
    if (!c.posizioni)
        return;
    finestre.Wizard = [&c, &finestra](const QString &nome, qint16 stagione) {
        MostraWizard(c.lega, THIS_FILE::calendarioProgramma(), *c.posizioni, nome, stagione, &finestra);
    };
}

void CollegaAutocomposizione(frmQVR2000 &finestra)
{
    ContestoApplicazione &c = finestra.contesto();
    ComandiLega *lega = ComandiLega::di(finestra);
    if (!c.posizioni || !lega)
        return;
    lega->Autocomposizione = [&c, &finestra] {
        // Looked up when the command runs, so the wizard gets the league open at that time.
        const InfoLega &corrente = c.lega.legaCorrente();
        MostraWizard(c.lega, THIS_FILE::calendarioProgramma(), *c.posizioni, corrente.Nome, corrente.Stagione, &finestra);
    };
}

} // namespace qvr
