// The line-up window's side of the best-eleven suggestion: the opening of its window for the
// selected entry and, after its OK, the hand-over, which empties the line-up and puts the
// suggested players in one by one through the insertion, so every rule of the insertion
// applies to the suggestion (a refused player is told and left out).
#include "common/MouseInAttesa.h"
#include "common/gui/MuoviBarra.h"
#include "db/archive/SerieAMatchdays.h"
#include "matchday/gui/CampoFormazione.h"
#include "matchday/gui/frmBest11.h"
#include "matchday/gui/frmFormazioni.h"
#include "platform/ui/Ui.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <utility>

namespace qvr {

void frmFormazioni::Best11()
{
    const VoceFormazioni *v = m_modello->voce();
    if (!v || v->idLega != 0)
        return;
    MouseInAttesa attesa(m_ui);
    if (UltimaGiornataGiocata(m_db) == 0) {
        m_ui.information(testi_best11::kNessunaGiornata);
        return;
    }
    btnBest11->hide();
    prcBest11->setValue(0);
    prcBest11->show();

    ParametriBest11 p;
    p.idIncontro = v->idIncontro;
    p.idCompetizione = v->idCompetizione;
    p.idSquadra = v->idSquadra;
    p.giornataDiA = m_modello->giornataDiA();
    p.moduli = m_modello->moduli();
    p.opzioni = m_opzioni;
    p.opzioneDownload = m_opzioneDownload;
    frmBest11 best(m_db, m_contesto, m_posizioni, m_ui, p, this);
    best.prepara(m_modello->righe(), [this](int fatti, int tutti) {
        prcBest11->setMaximum(std::max(1, tutti));
        MuoviBarra(prcBest11, fatti);
    });
    prcBest11->hide();
    btnBest11->show();
    if (primaDiMostrareBest11)
        primaDiMostrareBest11(best);
    if (best.esegui())
        consegnaBest11(best.modello());
}

void frmFormazioni::consegnaBest11(const ModelloBest11 &best)
{
    const QList<QWidget *> viste{grdRosa, grdForm, grdPanc, picForm};
    for (QWidget *w : viste)
        w->setUpdatesEnabled(false);
    // One repaint at the end instead of one per player.
    const std::function<void()> cambiata = std::exchange(m_modello->cambiata, nullptr);
    m_modello->SvuotaFormazione();
    auto inserisci = [&](const PostoBest11 &posto) {
        if (!posto.reale())
            return;
        const qint32 id = best.righe().at(posto.riga).id;
        for (int i = 1; i < m_modello->righe().size(); ++i)
            if (m_modello->righe().at(i).IDGiocatore == id) {
                m_modello->Inserisci(id);
                return;
            }
    };
    for (const PostoBest11 &posto : best.titolari())
        inserisci(posto);
    m_modello->forzaPanchina = true;
    for (const PostoBest11 &posto : best.panchina())
        inserisci(posto);
    m_modello->forzaPanchina = false;
    m_modello->cambiata = cambiata;
    for (QWidget *w : viste)
        w->setUpdatesEnabled(true);
    mostra();
}

} // namespace qvr
