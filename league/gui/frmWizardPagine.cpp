// The wizard's page flow: what each page enables when it is entered, where Avanti and Indietro
// lead, the division choice and the team count, the cup frame that fits, and the counts.
#include "league/gui/frmWizard.h"

#include "db/fixtures/CompetitionDivisions.h"
#include "platform/ui/Ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace qvr {

// Fills the table of page 1 in the order of DivisioniLega. ContaSquadre and lasciaPagina1 look up
// DivisioniLega[r] by table row, so the rows must not be sorted or filtered on their own.
void frmWizard::caricaDivisioni()
{
    ListaDivisioni(m_db, DivisioniLega);
    DivisioniScelte.clear();
    UsaDivisioni = !DivisioniLega.isEmpty();
    if (UsaDivisioni) {
        // Without the blocker the table would emit change signals while a new row still lacks its
        // check item, which ContaSquadre dereferences.
        const QSignalBlocker blocco(m_grdDivisioni);
        m_grdDivisioni->setUpdatesEnabled(false);
        for (const cDivisione &d : DivisioniLega) {
            const int r = m_grdDivisioni->rowCount();
            m_grdDivisioni->insertRow(r);
            m_grdDivisioni->setItem(r, 0, new QTableWidgetItem(d.Nome));
            auto *spunta = new QTableWidgetItem;
            spunta->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            spunta->setCheckState(Qt::Checked);
            m_grdDivisioni->setItem(r, 1, spunta);
            m_grdDivisioni->setItem(r, 2, new QTableWidgetItem(QString::number(d.ID)));
            m_grdDivisioni->setCurrentCell(r, 0);
        }
        m_grdDivisioni->setUpdatesEnabled(true);
        m_lbl1->setText(QStringLiteral("Seleziona opzionalmente un sottoinsieme di Divisioni e premi Avanti per "
                                       "proseguire o Annulla."));
        m_chkSoloDiv->setChecked(true);
    } else {
        m_grdDivisioni->hide();
        m_chkSoloDiv->hide();
        m_frameDiv->hide();
        m_chkSoloDiv->setChecked(false);
    }
    m_lblDivSq->setVisible(UsaDivisioni);
}

int frmWizard::pagina() const
{
    return m_pagine->currentIndex() + 1;
}

bool frmWizard::eventFilter(QObject *watched, QEvent *event)
{
    // The arrow keys never change the page.
    if (watched == m_pagine && event->type() == QEvent::KeyPress) {
        // Returning true consumes the key press before the stacked widget sees it; other keys go
        // on to the base class.
        const int tasto = static_cast<QKeyEvent *>(event)->key();
        if (tasto == Qt::Key_Left || tasto == Qt::Key_Right)
            return true;
    }
    return GenericDialog::eventFilter(watched, event);
}

void frmWizard::abilitaAvanti(bool on)
{
    m_btnAvanti->setEnabled(on);
}

// Works from the stored fields, not from the widgets. SoloDivisioniScelte is stored by
// lasciaPagina1, so a change to the check box on page 1 counts here only after Avanti.
QList<cFantasquadra> frmWizard::listaSquadre() const
{
    return ListaSquadreWizard(m_db, UsaDivisioni, SoloDivisioniScelte, DivisioniScelte);
}

// Finds the cup format through the frame that MostraOpzioniCoppa left enabled, and 0 means that no
// format fits. The enabled state is used since a widget on a page not currently shown is never
// visible.
int frmWizard::formatoAbilitato() const
{
    for (int k = 0; k < m_cornici.size(); ++k)
        if (m_cornici[k]->isEnabled())
            return FormatiCoppa()[k].squadre;
    return 0;
}

// Gathers the choices of all pages in one value. It is also called halfway through the wizard for
// the counts, so some fields may still reflect a selection not yet made.
ScelteGenerazione frmWizard::scelte() const
{
    ScelteGenerazione s;
    s.piano.squadre = int(listaSquadre().size());
    s.piano.campionato = m_chkComp[0]->isChecked();
    s.piano.coppa = m_chkComp[1]->isChecked();
    s.piano.supercoppa = m_chkComp[2]->isChecked();
    s.piano.schemaCampionato = m_gruppoGir->checkedId();
    s.piano.formatoCoppa = formatoAbilitato();
    // The combo lists are indexed by team count less 4, so the formats must run without gaps from
    // 4: 4 teams use list 0, 16 teams use list 12. A combo without a choice adds -1.
    if (s.piano.formatoCoppa)
        for (const QComboBox *combo : m_combiCoppa[s.piano.formatoCoppa - 4])
            s.piano.gambeCoppa << combo->currentIndex();
    s.piano.supercoppaModo = m_cmbScop->currentIndex();
    // With no type chosen checkedId() is -1, which gives false here.
    s.granPremio = m_gruppoTipo->checkedId() >= 2;
    s.regole = m_cmbRegole->currentData().toInt();
    // Combo positions start at 0 and matchdays at 1, so the first entry gives matchday 1.
    s.primaGiornataA = qint16(m_cmbGior->currentIndex() + 1);
    s.squadreGranPremio = m_cmbNumSq->currentIndex() + 1;
    s.usaDivisioni = UsaDivisioni;
    s.soloDivisioniScelte = SoloDivisioniScelte;
    s.divisioniScelte = DivisioniScelte;
    return s;
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
// change. Afterwards checkedId() is -1, which pages 2 and 5 use to keep Avanti disabled.
void frmWizard::deseleziona(QButtonGroup *gruppo, QRadioButton *opzione)
{
    if (!opzione->isChecked())
        return;
    gruppo->setExclusive(false);
    opzione->setChecked(false);
    gruppo->setExclusive(true);
}

// Counts from the ticks as they are now, so the label can be updated before Avanti is pressed.
// With the box ticked it also rewrites DivisioniScelte; with no division ticked the count is 0.
void frmWizard::ContaSquadre()
{
    QList<cFantasquadra> squadre;
    if (m_chkSoloDiv->isChecked() && UsaDivisioni) {
        DivisioniScelte.clear();
        for (int r = 0; r < m_grdDivisioni->rowCount(); ++r)
            if (m_grdDivisioni->item(r, 1)->checkState() == Qt::Checked)
                DivisioniScelte << DivisioniLega[r].ID;
        if (!DivisioniScelte.isEmpty())
            ListaFantasquadreDivisioni(m_db, squadre, DivisioniScelte);
    } else {
        squadre = ListaSquadreWizard(m_db, false, false, {});
    }
    m_lblNSq->setText(QString::number(squadre.size()));
}

// Leaves enabled only a frame whose format has exactly the current number of teams. If none
// matches, all are disabled and formatoAbilitato returns 0.
void frmWizard::MostraOpzioniCoppa()
{
    const qsizetype n = listaSquadre().size();
    for (int k = 0; k < m_cornici.size(); ++k) {
        const bool questa = FormatiCoppa()[k].squadre == n;
        m_cornici[k]->setVisible(questa);
        m_cornici[k]->setEnabled(questa);
    }
}

void frmWizard::aggiornaConteggi()
{
    GiornateNecessarie = CalcolaGiornateNecessarie(scelte().piano);
    // The available count is read back from the label that avanti writes on leaving page 3. With
    // 30 available, 33 needed turns the labels red, while exactly 30 keeps them black.
    const bool troppe = m_lblDisp[0]->text().toInt() < GiornateNecessarie;
    for (QLabel *nec : m_lblNec) {
        nec->setText(QString::number(GiornateNecessarie));
        // Dark red: some fantasy matchdays will have to share a Serie A matchday.
        nec->setStyleSheet(troppe ? QStringLiteral("color: #800000;") : QStringLiteral("color: black;"));
    }
}

void frmWizard::AggiornaCombiCoppa()
{
    if (const int n = formatoAbilitato()) {
        bool completo = true;
        for (const QComboBox *combo : m_combiCoppa[n - 4])
            completo = completo && combo->currentIndex() != -1;
        // Avanti is shared by all pages, so the state of the cup combos may decide it only while
        // page 6 is showing.
        if (pagina() == 6)
            abilitaAvanti(completo);
    }
    aggiornaConteggi();
}

void frmWizard::clickComp()
{
    // The super cup needs both championship and cup. Unticking either one also clears it, so a
    // ticked super cup implies the other two, and the routes in avanti and indietro rely on that.
    if (m_chkComp[0]->isChecked() && m_chkComp[1]->isChecked()) {
        m_chkComp[2]->setEnabled(true);
    } else {
        m_chkComp[2]->setChecked(false);
        m_chkComp[2]->setEnabled(false);
    }
    abilitaAvanti(m_chkComp[0]->isChecked() || m_chkComp[1]->isChecked() || m_chkComp[2]->isChecked());
    GiornateDaRifare = true;
}

void frmWizard::mostraPagina(int p)
{
    // The page must change before entraPagina runs, because AggiornaCombiCoppa asks pagina()
    // whether page 6 is showing.
    m_pagine->setCurrentIndex(p - 1);
    entraPagina(p);
}

// Works out the navigation buttons afresh on entry, in both directions, since an earlier page may
// have changed what this one allows.
void frmWizard::entraPagina(int p)
{
    switch (p) {
    case 1:
        ContaSquadre();
        abilitaAvanti(true);
        m_btnIndietro->setEnabled(false);
        break;
    case 2: {
        // The first two types are open to at most 20 teams. With 21 they are disabled and a
        // previous choice of either is cleared, so Avanti waits for another type.
        const bool scontriDiretti = listaSquadre().size() <= 20;
        for (int i : {0, 1}) {
            m_optTipo[i]->setEnabled(scontriDiretti);
            if (!scontriDiretti)
                deseleziona(m_gruppoTipo, m_optTipo[i]);
        }
        abilitaAvanti(m_gruppoTipo->checkedId() >= 0);
        m_btnIndietro->setEnabled(true);
        // The team count is settled on leaving page 1, and every route passes through page 2, so
        // the cup frames are ready before page 4 asks for the format.
        MostraOpzioniCoppa();
        break;
    }
    case 3:
        abilitaAvanti(m_cmbGior->currentIndex() >= 0);
        m_btnIndietro->setEnabled(true);
        break;
    case 4: {
        // A cup is offered only where one of its formats fits the teams.
        const bool coppa = formatoAbilitato() != 0;
        m_chkComp[1]->setEnabled(coppa);
        if (!coppa && m_chkComp[1]->isChecked()) {
            m_chkComp[1]->setChecked(false);
            // setChecked() does not emit clicked(), so the handler is called directly to clear the
            // super cup and mark the plan for rebuilding.
            clickComp();
        }
        abilitaAvanti(m_chkComp[0]->isChecked() || m_chkComp[1]->isChecked() || m_chkComp[2]->isChecked());
        m_btnIndietro->setEnabled(true);
        break;
    }
    case 5: {
        // This p hides the page number inside the case; the test for OK after the switch still
        // sees the page. If one round takes 9 matchdays, an option tagged 4 needs 36 and is
        // disabled when 30 are available.
        const int p = GiornatePerGirone(int(listaSquadre().size()));
        for (QRadioButton *o : m_optGir) {
            const bool entra = o->property("Tag").toString().toInt() * p <= GiornateDisponibili;
            o->setEnabled(entra);
            // A plan that cannot be assigned never reaches the assignment page.
            if (!entra && o->isChecked()) {
                deseleziona(m_gruppoGir, o);
                GiornateDaRifare = true;
            }
        }
        abilitaAvanti(m_gruppoGir->checkedId() >= 0);
        m_btnIndietro->setEnabled(true);
        break;
    }
    case 6:
        m_btnIndietro->setEnabled(true);
        AggiornaCombiCoppa();
        break;
    case 7:
        m_btnIndietro->setEnabled(true);
        // Avanti is left as it was: page 6 can only be left with it enabled, and page 8 enables it
        // on entry.
        aggiornaConteggi();
        break;
    case 8:
        // Rebuilding only when a choice has changed keeps the user's drags when going back and
        // forth.
        if (GiornateDaRifare)
            RiempiGiornate();
        // The automatic assignment needs at least as many Serie A rows as waiting entries: 30 rows
        // for 30 entries enable it, 29 do not.
        m_btnAuto->setEnabled(m_assegnazione.numeroRighe() >= m_assegnazione.inAttesa().size());
        abilitaAvanti(true);
        m_btnIndietro->setEnabled(true);
        break;
    case 9:
        abilitaAvanti(true);
        m_btnIndietro->setEnabled(true);
        break;
    case 10:
        abilitaAvanti(false);
        m_btnIndietro->setEnabled(true);
        break;
    }
    m_btnOk->setEnabled(p == 10);
}

bool frmWizard::lasciaPagina1()
{
    if (!UsaDivisioni)
        return true;
    SoloDivisioniScelte = m_chkSoloDiv->isChecked();
    // The ticks are read again because ContaSquadre stores them only while the box is ticked, and
    // at least one division is required either way.
    DivisioniScelte.clear();
    for (int r = 0; r < m_grdDivisioni->rowCount(); ++r)
        if (m_grdDivisioni->item(r, 1)->checkState() == Qt::Checked)
            DivisioniScelte << DivisioniLega[r].ID;
    if (DivisioniScelte.isEmpty()) {
        m_ui.exclamation(QStringLiteral("Devi selezionare almeno una Divisione di appartenenza della Competizione."));
        return false;
    }
    // listaSquadre reads the fields stored just above, so this test must follow them. Without the
    // restriction to the chosen divisions an empty list does not stop the user here.
    if (SoloDivisioniScelte && listaSquadre().isEmpty()) {
        m_ui.exclamation(QStringLiteral("Non vi è nessuna fantasquadra iscritta nelle Divisioni selezionate. Effettua "
                                        "un'altra selezione."));
        return false;
    }
    return true;
}

void frmWizard::avanti()
{
    const bool scontriDiretti = m_optTipo[0]->isChecked() || m_optTipo[1]->isChecked();
    // 0 means stay on the current page, as when a check fails.
    int prossima = 0;
    switch (pagina()) {
    case 1:
        if (lasciaPagina1())
            prossima = 2;
        break;
    case 2:
        prossima = 3;
        break;
    case 3:
        // Counts the chosen entry and all that follow: with 38 entries and the fifth chosen (index
        // 4), 34 remain. This must be set before pages 5 and 8, which use it as their limit.
        GiornateDisponibili = qint16(m_cmbGior->count() - m_cmbGior->currentIndex());
        for (QLabel *disp : m_lblDisp)
            disp->setText(QString::number(GiornateDisponibili));
        // The first two types go through the competition and assignment pages; the others skip to
        // page 9 and then 10, without passing the check of page 8.
        prossima = scontriDiretti ? 4 : 9;
        break;
    case 4:
        // Page 4 lets the user on only with a competition ticked, and the super cup needs the
        // other two, so no championship here means a cup.
        prossima = m_chkComp[0]->isChecked() ? 5 : 6;
        break;
    case 5:
        prossima = m_chkComp[1]->isChecked() ? 6 : 8;
        break;
    case 6:
        prossima = m_chkComp[2]->isChecked() ? 7 : 8;
        break;
    case 7:
        prossima = 8;
        break;
    case 8:
        // The only way from page 8 to page 10, and so to OK, is an assignment that passes this
        // check.
        if (m_assegnazione.VerificaAssegnazione())
            prossima = 10;
        else
            m_ui.exclamation(QStringLiteral("Il calendario non è definito correttamente:\r - tutte le fantagiornate "
                                            "devono essere associate;\r - la Supercoppa deve essere inserita dopo la "
                                            "fine del Campionato della Coppa.\r\rCorreggi il calendario prima di "
                                            "proseguire."));
        break;
    case 9:
        prossima = 10;
        break;
    default:
        break;
    }
    if (prossima)
        mostraPagina(prossima);
}

void frmWizard::indietro()
{
    // No trail of visited pages is kept: the way back is worked out from the current choices and
    // has to mirror the routes in avanti. A route changed there must be changed here too.
    const bool scontriDiretti = m_optTipo[0]->isChecked() || m_optTipo[1]->isChecked();
    int precedente = 0;
    switch (pagina()) {
    case 2: case 3: case 4: case 5:
        precedente = pagina() - 1;
        break;
    case 6:
        precedente = m_chkComp[0]->isChecked() ? 5 : 4;
        break;
    case 7:
        precedente = 6;
        break;
    case 8:
        // Tests in reverse order of the pages: super cup leads to 7, cup alone to 6, championship
        // alone to 5.
        precedente = m_chkComp[2]->isChecked() ? 7 : m_chkComp[1]->isChecked() ? 6 : 5;
        break;
    case 9:
        precedente = 3;
        break;
    case 10:
        precedente = scontriDiretti ? 8 : 9;
        break;
    default:
        break;
    }
    if (precedente)
        mostraPagina(precedente);
}

} // namespace qvr
