// The team window's "&Formazione" page: the line-up tab made with what it takes of the frame.
#include "views/gui/SchedaFormazioneSquadra.h"
#include "views/gui/frmSquadra.h"

#include <QTabWidget>

namespace qvr {

SchedaFormazioneSquadra *frmSquadra::creaPaginaFormazione()
{
    AmbienteFormazioneSquadra a{m_ambiente.lega, m_ambienteSquadra.posizioni};
    a.cartellaProgramma = m_ambienteSquadra.cartellaProgramma;
    a.pulsantiPiatti = m_ambienteSquadra.pulsantiPiatti;
    a.caricaDimensione = m_ambienteSquadra.caricaDimensione;
    a.salvaDimensione = m_ambienteSquadra.salvaDimensione;
    a.apriGiocatore = [this](qint32 id) { apriGiocatore(id); };
    a.verificaStatistiche = [this] { VerificaStatistiche(); };
    a.barraVisibile = [this] { return barraVisibile(); };
    a.mostraBarra = [this] { mostraBarra(); };
    a.passoBarra = [this](int valore) { passoBarra(valore); };
    a.nascondiBarra = [this] { nascondiBarra(); };
    auto *pagina = new SchedaFormazioneSquadra(std::move(a), SSActiveTabs1);
    pagina->setObjectName(QStringLiteral("SSActiveTabs1Formazione"));
    // The pitch shows on its own tab only.
    connect(SSActiveTabs1, &QTabWidget::currentChanged, pagina, [this, pagina] {
        pagina->mostraCampo(SSActiveTabs1->currentWidget() == pagina);
    });
    return pagina;
}

} // namespace qvr
