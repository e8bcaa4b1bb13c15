// The standings window's refresh: the grid from the standings engine, the columns of the
// group, the chart, and the column chooser.
#include "views/gui/frmClassifica.h"

#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "engine/standings/ClassificheLega.h"
#include "engine/standings/ColonneClassifica.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/gui/GraficoClassifica.h"
#include "views/gui/frmSelezioneColonne.h"
#include "views/standings/GraficiClassifica.h"
#include "views/standings/GrigliaClassifica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>

#include <cmath>

namespace qvr {

void frmClassifica::AggiornaClassifica()
{
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    SSActiveTabs1->setUpdatesEnabled(false);
    schedaCambiata();
    mostraAvanzamento();

    grid::Grid &g = grdCal->grid();
    const bool ridisegna = g.ReDraw();
    g.setReDraw(false);
    const std::optional<SelezioneClassifica> s = selezione();
    bool riuscita = false;
    if (s) {
        const Classifiche::Progresso progresso = [this](double p) { avanzamento(int(std::lround(p))); };
        try {
            riuscita = s->intervallo ? MostraClassificaGironeIntervallo(m_ambiente.lega, s->idCompetizione, s->idGirone,
                                                                        g, s->prima, s->ultima, true, &progresso)
                                     : MostraClassificaGirone(m_ambiente.lega, s->idCompetizione, s->idGirone, g, true,
                                                              &progresso);
        } catch (const std::exception &e) {
            m_ambiente.lega.GestisciEccezione(e, QStringLiteral("AggiornaClassifica"));
            riuscita = false;
        }
            rinominaVoce();
    }
    g.setReDraw(ridisegna);
    g.setVisible(riuscita);
    // Without a selection no group is known: the columns stay as they are.
    if (s)
        ApplicaColonneClassifica(g, CaricaColonneClassifica(m_ambiente.lega, s->idGirone));
    if (riuscita)
        adattaColonne();

    nascondiAvanzamento();
    DisegnaGrafico();
    SSActiveTabs1->setUpdatesEnabled(true);
}

void frmClassifica::sceltaColonne()
{
    if (eventiBloccati() || !m_ambiente.posizioni)
        return;
    const std::optional<SelezioneClassifica> s = selezione();
    if (!s)
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    grid::Grid &g = grdCal->grid();
    if (const std::optional<FlagColonneClassifica> scelta = ScegliColonneClassifica(
            m_ambiente.lega, *m_ambiente.posizioni, this, s->idGirone, ColonneVisibili(g), m_mostraScelta)) {
        ApplicaColonneClassifica(g, *scelta);
        adattaColonne();
    }
}

void frmClassifica::adattaColonne()
{
    // The figures show whole, and the teams' and presidents' names as far as the view has room
    // once the points beside them are in sight, unless the user sized their columns by hand.
    grdCal->fitColumnsToTexts(1, grdCal->grid().MaxCols(), {.columns = {1, 2}, .figuresInSight = 1});
}

void frmClassifica::DisegnaGrafico()
{
    const int tipoGrafico = cmbTipoGrafico->currentIndex();
    if (tipoGrafico < 0)
        return;
    // The first drawing of a window whose lists are all empty sets the first type.
    if (txtTipo->text().isEmpty())
        txtTipo->setText(QStringLiteral("0"));
    const std::optional<int> t = tipo();
    if (!t)
        return;
    const DatiGrafico dati =
        CostruisciGrafico(m_ambiente.lega, tipoGrafico, *t, SelezioneDelTipo(*t, listeDelTipo(*t)), chkSoloVis->isChecked());
    chkSoloVis->setEnabled(dati.soloVisAbilitato);
    graph->disegna(dati);
    // The chart's reads ran in a level of their own, over by now: the engine's error goes to
    // the shared report as every window's does.
    if (dati.numeroErrore != 0)
        m_ambiente.lega.MostraErroreDB(dao::DaoError(dati.numeroErrore, dati.errore), QStringLiteral("DisegnaGrafico"));
    else if (!dati.errore.isEmpty())
        riporta(dati.errore);
}

} // namespace qvr
