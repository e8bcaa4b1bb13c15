// The card's player list: the Serie A list (whole, or one player alone), the league list,
// passing the selected entry, the search, Page Up and Page Down, and the picture reloads.
#include "views/gui/frmGiocatore.h"

#include "common/MouseInAttesa.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/frmCerca.h"
#include "common/gui/frmTemp.h"
#include "db/core/LeagueDb.h"
#include "db/core/StatoFileViste.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace qvr {

// Fills the combo cmbI with clubs and players and turns its selection into a player ID in txtID. A
// reload empties both combos, loads the role pictures, adds clubs, pictures and entries, and only
// then may select one. The button optA says which list is meant and is read again at several
// steps, so it must be set before a load. Page moves and searches change the selection with cmbI's
// signals blocked, then start the passing themselves if chkAutoPassa is on.
QList<scheda::VoceElenco> frmGiocatore::voci() const
{
    QList<scheda::VoceElenco> v;
    v.reserve(cmbI->count());
    for (int i = 0; i < cmbI->count(); ++i)
        v.append({cmbI->chiave(i), cmbI->testo(i), cmbI->immagine(i), cmbI->rientro(i)});
    return v;
}

scheda::TipoElenco frmGiocatore::tipoElenco() const
{
    return optA->isChecked() ? scheda::TipoElenco::SerieA : scheda::TipoElenco::Lega;
}

void frmGiocatore::immaginiRuoli()
{
    // Emptying takes the club pictures too, so callers run this before immagineSquadra.
    cmbI->svuotaImmagini();
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        cmbI->impostaImmagine(scheda::ImmagineRuolo(ruolo),
                              QIcon(ImmagineCondivisa(QStringLiteral("imgR") + QString::number(ruolo))));
}

void frmGiocatore::immagineSquadra(const QString &chiave, qint32 id, bool serieA)
{
    frmTemp *t = m_servizi.ImmaginiCondivise();
    if (!t)
        return;
    QLineEdit *campo = serieA ? t->txtIDSq() : t->txtIDSqL();
    // setText emits textChanged only when the text differs, so clearing first makes a repeated id
    // count as a change. The picture is read straight after, so it must be in place when setText
    // returns.
    campo->clear();
    campo->setText(QString::number(id));
    cmbI->impostaImmagine(chiave, QIcon(t->picMaglietta()->pixmap()));
}

void frmGiocatore::mostraElenco(const scheda::Elenco &elenco, bool seleziona)
{
    const bool serieA = tipoElenco() == scheda::TipoElenco::SerieA;
    {
        const QSignalBlocker blocco(cmbI);
        for (const scheda::SquadraElenco &s : elenco.squadre) {
            cmbSq->addItem(s.nome, s.id);
            immagineSquadra(serieA ? scheda::ChiaveSquadraSerieA(s.id) : scheda::ChiaveSquadraLega(s.id), s.id, serieA);
        }
        // ImageCombo::Voce takes the text first and the key second, the reverse of VoceElenco.
        QList<ImageCombo::Voce> voci;
        voci.reserve(elenco.voci.size());
        for (const scheda::VoceElenco &v : elenco.voci)
            voci.append({v.testo, v.chiave, v.immagine, v.rientro});
        cmbI->aggiungiVoci(voci);
        cmbI->setCurrentIndex(-1);
    }
    m_statoElenco = StatoFileCalcoloViste(m_ambiente.lega);
    if (!seleziona || cmbI->count() <= 1)
        return;
    // Outside the blocker, so this selection is signalled. Entry 0 is passed over, and a list of
    // one entry stays unselected.
    cmbI->setCurrentIndex(1);
    if (chkAutoPassa->isChecked())
        txtStart()->setText(NuovoTestoCasuale(txtStart()->text()));
}

void frmGiocatore::elencoSerieA()
{
    if (m_eventiBloccati)
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    cmbSq->clear();
    {
        const QSignalBlocker blocco(cmbI);
        cmbI->clear();
    }
    immaginiRuoli();
    bool ok = false;
    // " 45 " gives player 45 alone, left unselected; an empty field or "45a" fails the conversion
    // and gives the whole list.
    const qint32 singolo = txtSingolo()->text().trimmed().toInt(&ok);
    if (txtSingolo()->text().trimmed().isEmpty() || !ok)
        mostraElenco(scheda::ElencoSerieA(m_ambiente.lega), true);
    else
        mostraElenco(scheda::ElencoGiocatoreSingolo(m_ambiente.lega, singolo), false);
}

void frmGiocatore::elencoLega()
{
    if (m_eventiBloccati)
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    cmbSq->clear();
    {
        const QSignalBlocker blocco(cmbI);
        cmbI->clear();
    }
    immaginiRuoli();
    mostraElenco(scheda::ElencoLega(m_ambiente.lega), true);
}

void frmGiocatore::lasciaSingolo()
{
    if (txtSingolo()->text().trimmed().isEmpty())
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    txtSingolo()->clear();
    if (optA->isChecked()) {
        // Off and on again: the whole Serie A list.
        optA->setAutoExclusive(false);
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
        // lifted for this step. The field is already empty, so elencoSerieA will find no single
        // player.
        optA->setChecked(false);
        optA->setAutoExclusive(true);
        optA->setChecked(true);
    }
}

void frmGiocatore::passaVoce()
{
    if (m_eventiBloccati)
        return;
    // Through "-1", so passing the same player again reloads him.
    txtID()->setText(QStringLiteral("-1"));
    // With no selection, or an entry that yields no ID, txtID stays at "-1", which mostraFoto
    // takes as no player.
    const int i = cmbI->currentIndex();
    if (i < 0 || i >= cmbI->count())
        return;
    if (const auto id = scheda::IdDaVoce({cmbI->chiave(i), cmbI->testo(i), cmbI->immagine(i), cmbI->rientro(i)},
                                         tipoElenco()))
        txtID()->setText(QString::number(*id));
}

void frmGiocatore::spostaSelezione(int passo)
{
    const int i = cmbI->currentIndex();
    const int nuovo = i + passo;
    // A step past either end is dropped, not shortened: from index 28 of 30 entries, a step of 10
    // gives 38 and the selection stays at 28.
    if (i < 0 || nuovo < 0 || nuovo >= cmbI->count())
        return;
    {
        const QSignalBlocker blocco(cmbI);
        cmbI->setCurrentIndex(nuovo);
    }
    if (chkAutoPassa->isChecked())
        txtStart()->setText(NuovoTestoCasuale(txtStart()->text()));
}

void frmGiocatore::cerca()
{
    ui::Ui &ui = m_ambiente.lega.ui();
    const bool successivo = m_cercaSuccessivo;
    // Reset before any return, so the request for a next match serves one call only.
    m_cercaSuccessivo = false;
    if (!m_ambiente.posizioni)
        return;
    if (!m_cerca)
        m_cerca = std::make_unique<frmCerca>(*m_ambiente.posizioni, ui, this);
    const RispostaCerca ricerca = m_cerca->chiedi(successivo);
    if (ricerca.dallInizio)
        m_indiceUltimoTrovato = 0;
    if (!ricerca.cerca)
        return;
    MouseInAttesa attesa(ui);
    const auto trovato = scheda::CercaGiocatore(voci(), ricerca.nome, m_indiceUltimoTrovato);
    if (trovato) {
        // Results count from 1: a 7 selects combo index 6, and 0 means nothing found so far.
        m_indiceUltimoTrovato = *trovato;
        {
            const QSignalBlocker blocco(cmbI);
            cmbI->setCurrentIndex(*trovato - 1);
        }
        if (chkAutoPassa->isChecked())
            passaVoce();
    } else {
        ui::Box avviso;
        avviso.text = QStringLiteral("Il giocatore indicato non è stato trovato.");
        avviso.icon = ui::Icon::Information;
        ui.message(avviso);
        m_indiceUltimoTrovato = 0;
    }
}

void frmGiocatore::caricaImmagini(bool serieA, bool lega)
{
    cmbSq->clear();
    immaginiRuoli();
    if (serieA) {
        for (const scheda::SquadraElenco &s : scheda::SquadreSerieA(m_ambiente.lega)) {
            cmbSq->addItem(s.nome, s.id);
            immagineSquadra(scheda::ChiaveSquadraSerieA(s.id), s.id, true);
        }
    }
    if (lega) {
        for (const scheda::SquadraElenco &s : scheda::SquadreLega(m_ambiente.lega)) {
            // With both lists loaded, cmbSq holds the Serie A clubs only; the league teams add
            // just their pictures.
            if (!serieA)
                cmbSq->addItem(s.nome, s.id);
            immagineSquadra(scheda::ChiaveSquadraLega(s.id), s.id, false);
        }
    }
    cmbI->update();
}

} // namespace qvr
