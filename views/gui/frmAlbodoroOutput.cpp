// The roll-of-honour window's output: a view printed, exported or mailed through the print
// dialog, with the grid decorated for the page meanwhile.
#include "common/MouseInAttesa.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "output/PrintSequence.h"
#include "output/gui/StampaDaDialogo.h"
#include "output/gui/frmPreview.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/gui/GridView.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/Ui.h"
#include "views/gui/frmAlbodoro.h"
#include "views/honours/OutputAlbo.h"

#include <QLabel>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace qvr {

// The grid is decorated in place, on the same object the window shows, so code added between
// PreparaGrigliaAlbo and RipristinaGrigliaAlbo must not return early, or the page decoration stays
// on screen.
void frmAlbodoro::OutputAlbo(int operazione)
{
    LeagueDb &db = m_ambiente.lega;
    ui::Ui &ui = db.ui();
    MouseInAttesa attesa(ui);
    grid::QtPrintEngine *stampante = m_ambiente.stampante;
    if (!stampante) {
        // Created at the first call without a shared printer and then reused. It is declared
        // before m_frmStampa, so it is destroyed after the dialog that was built on it.
        if (!m_stampantePropria)
            m_stampantePropria = std::make_unique<grid::QtPrintEngine>();
        stampante = m_stampantePropria.get();
    }
    // One dialog serves every call, so its fields still hold the previous run's values unless they
    // are set again below.
    if (!m_frmStampa) {
        m_frmStampa = std::make_unique<frmStampa>(*stampante, m_ambiente.posizioni, ui, this);
        m_frmStampa->OffriOttimizzazioneHtml(m_ambiente.cartellaProgramma);
    }
    frmStampa &d = *m_frmStampa;
    d.txtTipo->setText(QStringLiteral("11"));
    const Opzioni predefinite;
    const Opzioni &opzioni = m_ambiente.opzioni ? *m_ambiente.opzioni : predefinite;
    // Outside 1 to 3 the cast would name no operation; the destination then stays as the dialog
    // last had it.
    if (operazione >= 1 && operazione <= 3)
        d.cmbSel->setCurrentIndex(output::destinazioneIniziale(output::Operazione(operazione), opzioni));
    QRadioButton *viste[4] = {d.optVittorie, d.optPiazzamenti, d.optStorico, d.optDettagliato};
    // Tabs count from 0 and views from 1: tab index 2 gives 3 and ticks viste[2], optStorico. The
    // editing tab gives 5 and leaves the radio buttons alone.
    const int scheda = SSActiveTabs1->currentIndex() + 1;
    if (scheda >= 1 && scheda <= 4)
        viste[scheda - 1]->setChecked(true);
    // A "True" left by an earlier confirmed run would otherwise make a cancelled dialog look
    // confirmed.
    d.txtRetval->clear();
    mostra(d);
    if (d.txtRetval->text() != QStringLiteral("True"))
        return;

    // Read again after the dialog, where another view than the current tab may have been ticked;
    // with none ticked it is view 1.
    int vista = 1;
    for (int v = 0; v < 4; ++v)
        if (viste[v]->isChecked())
            vista = v + 1;
    grid::Grid &g = griglia(vista)->grid();
    const bool dettagliato = vista == 4;
    const DecorazioneAlbo decorazione =
        PreparaGrigliaAlbo(g, TitoloVistaAlbo(vista), dettagliato, d.chkGrigliaAlbo->isChecked());
    const output::PaginaStampa pagina{IntestazioneAlbo(GetParametroLega(db, ParametroLega::Nome).toString(),
                                                       GetParametroLega(db, ParametroLega::AnnoArchivio).toString(),
                                                       GetParametroLega(db, ParametroLega::Stagione).toString()),
                                      kNomeStampaAlbo};
    const int destinazione = d.cmbSel->currentIndex();
    // Index 0 prints, with the preview supplied as a callback; any other index is passed on as the
    // export destination.
    if (destinazione == 0) {
        output::StampaDaDialogo(g, d, *stampante, pagina,
                                [this](grid::Grid &foglio) {
                                    frmPreview anteprima(m_ambiente.posizioni, m_ambiente.lega.ui(), this);
                                    return anteprima.mostra(foglio);
                                },
                                ui);
    } else {
        // EsportaAlbo receives no `pagina`, so the heading has to be applied to the grid before
        // the call.
        output::IntestaFoglioEsportato(g, pagina);
        const ContestoEsportazioneAlbo contesto{ui,
                                                db.cartellaDati().percorso(),
                                                m_ambiente.cartellaProgramma,
                                                opzioni.EsportazioniCartella,
                                                d.chkOptimizeHTML->isChecked(),
                                                GetParametroLega(db, ParametroLega::Nome).toString(),
                                                m_ambiente.posta};
        EsportaAlbo(g, destinazione, contesto);
    }
    RipristinaGrigliaAlbo(g, decorazione);
}

} // namespace qvr
