// The chart tab: the drawing for the current player with the options on show, the 500 ms
// delay that merges a burst of option changes into one drawing, the fixed bounds.
#include "views/gui/frmGiocatore.h"

#include "common/gui/ButtonEnabling.h"
#include "db/archive/GradeLists.h"
#include "db/core/LeagueDb.h"
#include "views/gui/GraficoGiocatore.h"
#include "views/player/GraficoScheda.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace qvr {

void frmGiocatore::riavviaRitardo()
{
    Timer1->stop();
    Timer1->start();
}

void frmGiocatore::DisegnaGraficoGiocatore()
{
    Timer1->stop();
    scheda::OpzioniGrafico o;
    o.tipo = scheda::TipoGrafico(std::clamp(cmbGraf->currentIndex() + 1, 1, 3));
    o.codice = qint16(cmbSerie->currentData().toInt());
    o.da = sldDa->value();
    o.a = sldA->value();
    o.noSenzaVoto = chkNoSv->isChecked();
    if (chkStatMed->isChecked())
        o.linee |= scheda::LineaMedia;
    if (chkStatMinMax->isChecked())
        o.linee |= scheda::LineaMinimo | scheda::LineaMassimo;
    if (chkStatDevSt->isChecked())
        o.linee |= scheda::LineaDevSt;
    if (chkStatAnd->isChecked())
        o.linee |= scheda::LineaAndamento;
    // A drawing before any fill reads the current player's records itself, once.
    if (m_stagione.punteggi.size() < 2) {
        bool ok = false;
        const qint32 id = txtID()->text().trimmed().toInt(&ok);
        if (ok && id != -1)
            ListaPunteggiGiocatore(m_ambiente.lega, id, m_stagione.punteggi);
    }
    const std::optional<scheda::AsseValori> asse =
        chkAutoscala->isChecked() ? std::nullopt
                                  : std::optional<scheda::AsseValori>(scheda::AsseFisso(m_minimoScala, m_massimoScala));
    graph->disegna(scheda::PuntiGrafico(contesto(), m_stagione.punteggi, m_ruolo, o), asse, chk3D->isChecked());
    m_graficoDisegnato = true;
    ++m_disegni;
}

void frmGiocatore::sceltaAutoscala()
{
    const bool automatica = chkAutoscala->isChecked();
    for (QPushButton *b : {btnMenoU, btnPiuU, btnMenoL, btnPiuL})
        AbilitaPulsante(b, !automatica);
    if (!automatica) {
        // The next drawing starts from what the user saw.
        const auto [minimo, massimo] = graph->asseValori();
        m_massimoScala = qint16(scheda::LimiteArrotondato(massimo));
        m_minimoScala = qint16(scheda::LimiteArrotondato(minimo));
    }
    riavviaRitardo();
}

void frmGiocatore::cambiaLimite(qint16 &limite, int passo)
{
    limite = qint16(limite + passo);
    riavviaRitardo();
}

} // namespace qvr
