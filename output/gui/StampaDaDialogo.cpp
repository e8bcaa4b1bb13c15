#include "output/gui/StampaDaDialogo.h"

#include "common/OutsidePrograms.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace qvr::output {

void StampaDaDialogo(grid::Grid &foglio, const frmStampa &dialogo, grid::PrintEngine &stampante,
                     const PaginaStampa &pagina, const MostraAnteprima &anteprima, ui::Ui &ui)
{
    ScelteStampa scelte;
    scelte.colore = dialogo.chkColore->isChecked();
    scelte.soloPrimePagine = dialogo.chkPag->isChecked();
    scelte.numeroPagine = dialogo.txtNumPag->text();
    scelte.anteprima = dialogo.chkAnte->isChecked();
    scelte.copie = std::max(1, dialogo.txtCopie->text().toInt());
    StampaControllata motore(stampante);
    foglio.setPrintEngine(&motore);
    StampaFoglio(foglio, scelte, pagina, anteprima);
    foglio.setPrintEngine(nullptr);
    if (motore.fallita)
        MouseNormale(ui);
    motore.diciEsito(ui);
}

void IntestaFoglioEsportato(grid::Grid &foglio, const PaginaStampa &pagina)
{
    foglio.setPrintHeader(intestazioneStandard(pagina.intestazione));
    foglio.setPrintFooter(piePaginaStandard());
    foglio.setPrintJobName(ui::appTitle().trimmed() + pagina.nomeStampa);
    foglio.setPrintSmartPrint(true);
}

} // namespace qvr::output
