// The wizard's assignment page: the plan shown in its two grids, the drags between them, the
// automatic assignment, and OK.
#include "league/gui/frmWizard.h"

#include "common/MouseInAttesa.h"
#include "common/gui/MuoviBarra.h"
#include "db/core/LeagueDb.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace qvr {

namespace {
namespace THIS_FILE {

// The colour of each kind's names: championship, cup, super cup.
grid::Colour coloreTipo(TipoGiornata tipo)
{
    switch (tipo) {
    case TipoGiornata::Campionato:
        return grid::rgb(0, 0, 128);
    case TipoGiornata::Coppa:
        return grid::rgb(128, 0, 0);
    default:
        return grid::rgb(0, 128, 0);
    }
}

// Writes by explicit column and row, but the colour goes to the grid's current cell. Passing a
// colour therefore also moves the current cell to col, row, while a call without one skips those
// setters.
void scrivi(grid::Grid &g, int col, int row, const QString &testo, std::optional<grid::Colour> colore = {})
{
    g.SetText(col, row, testo);
    if (colore) {
        g.setCol(col);
        g.setRow(row);
        g.setForeColor(*colore);
    }
}

} // namespace THIS_FILE
} // namespace

// Rebuilds the plan from the choices as the widgets hold them now, then redraws both grids.
// GiornateDisponibili must already be set, which avanti does on leaving page 3.
void frmWizard::RiempiGiornate()
{
    const ScelteGenerazione s = scelte();
    GiornateNecessarie = CalcolaGiornateNecessarie(s.piano);
    for (QLabel *nec : m_lblNec)
        nec->setText(QString::number(GiornateNecessarie));
    // The member function hides the free function of the same name, so the call has to be
    // qualified with ::qvr::.
    m_assegnazione.Riempi(::qvr::RiempiGiornate(s.piano), s.primaGiornataA, GiornateDisponibili);
    // With the flag down, coming back to page 8 keeps the matchdays the user has dragged, until a
    // changed choice raises it again.
    GiornateDaRifare = false;
    mostraGriglie();
}

// Both grids are only a picture of m_assegnazione: the drops change that object and then call this
// to redraw everything. Grid rows count from 1 and the waiting list from 0, hence r - 1.
void frmWizard::mostraGriglie()
{
    grid::Grid &g = m_grdG->grid();
    g.setReDraw(false);
    g.setMaxRows(int(m_assegnazione.inAttesa().size()));
    for (int r = 1; r <= m_assegnazione.inAttesa().size(); ++r) {
        // A waiting entry may hold no matchday. Its row is blanked rather than dropped, so grid
        // row numbers stay in step with the list and dropSuA can pass the selected rows on
        // unchanged.
        const std::optional<RigaPiano> &giornata = m_assegnazione.inAttesa()[r - 1];
        if (giornata) {
            THIS_FILE::scrivi(g, 1, r, giornata->nome, THIS_FILE::coloreTipo(giornata->tipo));
            THIS_FILE::scrivi(g, 2, r, QString::number(giornata->sequenza));
            THIS_FILE::scrivi(g, 3, r, QString::number(giornata->andata));
            THIS_FILE::scrivi(g, 4, r, giornata->extra);
        } else {
            for (int c = 1; c <= 4; ++c)
                THIS_FILE::scrivi(g, c, r, QString());
        }
        // setLock acts on the current cell. An empty row was written without a colour, so the
        // current cell has to be set here or the lock could land on another row.
        g.setCol(1);
        g.setRow(r);
        g.setLock(true);
    }
    g.setReDraw(true);

    grid::Grid &a = m_grdA->grid();
    a.setReDraw(false);
    a.setMaxRows(m_assegnazione.numeroRighe());
    for (int r = 1; r <= m_assegnazione.numeroRighe(); ++r) {
        const RigaSerieA &riga = m_assegnazione.riga(r);
        THIS_FILE::scrivi(a, 0, r, QString::number(riga.giornataA));
        // k is the kind of matchday and fixes its columns: names in 1 to 3, sequence numbers in 4
        // to 6, then pairs of andata and extra from 7. For k = 2 these are columns 3, 6, 11 and
        // 12.
        for (int k = 0; k < 3; ++k) {
            const std::optional<RigaPiano> &posto = riga.posto[size_t(k)];
            THIS_FILE::scrivi(a, 1 + k, r, posto ? posto->nome : QString(),
                   THIS_FILE::coloreTipo(TipoGiornata(k)));
            THIS_FILE::scrivi(a, 4 + k, r, posto ? QString::number(posto->sequenza) : QString());
            THIS_FILE::scrivi(a, 7 + 2 * k, r, posto ? QString::number(posto->andata) : QString());
            THIS_FILE::scrivi(a, 8 + 2 * k, r, posto ? posto->extra : QString());
        }
        for (int c = 1; c <= 12; ++c) {
            a.setCol(c);
            a.setRow(r);
            a.setLock(true);
        }
    }
    a.setReDraw(true);
    m_grdG->refresh();
    m_grdA->refresh();
}

// Takes only drags that began in the waiting grid; a drag from the Serie A grid onto itself
// changes nothing.
void frmWizard::dropSuA(grid::GridView *sorgente, const QPoint &punto)
{
    if (sorgente->objectName() != QStringLiteral("grdG"))
        return;
    // A point outside the rows (or on the header) searches from row 1.
    const int riga = m_grdA->cellAt(punto).second;
    // What moves is the row block selected in the source grid; the drop point gives only the
    // destination. A block starting above row 1 holds no matchday row to move.
    const grid::CellBlock blocco = m_grdG->selectionBlock();
    if (blocco.row1 < 1)
        return;
    m_assegnazione.Posiziona(blocco.row1, blocco.row2, riga);
    mostraGriglie();
}

void frmWizard::dropSuG(grid::GridView *sorgente)
{
    if (sorgente->objectName() != QStringLiteral("grdA"))
        return;
    const grid::CellBlock blocco = m_grdA->selectionBlock();
    if (blocco.row1 < 1)
        return;
    // The columns are passed along with the rows because one Serie A row has places for three
    // kinds of matchday.
    m_assegnazione.Riporta(blocco.row1, blocco.row2, blocco.col1, blocco.col2);
    mostraGriglie();
}

void frmWizard::btnAuto_Click()
{
    MouseInAttesa attesa(m_ui);
    // Starts from a fresh plan, so the list size read on the next line is that of the refilled
    // list. With 30 entries the call becomes Posiziona(1, 30, 1).
    RiempiGiornate();
    m_assegnazione.Posiziona(1, int(m_assegnazione.inAttesa().size()), 1);
    mostraGriglie();
}

void frmWizard::btnOk_Click()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    m_ui.setBusy(true);
    const ScelteGenerazione s = scelte();
    GenerazioneWizard generazione(m_db, m_calendario, s, m_assegnazione, m_mescola);
    // The callbacks capture this, which is sound because generazione is a local and ends before
    // the window does.
    generazione.progressoCompetizioni = [this](int v) { MuoviBarra(m_prcGen, v); };
    generazione.progressoIncontri = [this](int v) { MuoviBarra(m_prcInc, v); };
    m_generato = generazione.Genera();
    // Hiding the modal window ends exec() in MostraWizard, whatever Genera returned; the outcome
    // travels through m_generato.
    hide();
}

bool MostraWizard(LeagueDb &db, CalendarioStandard &calendario, SmartDialogs &placement, const QString &nome,
                  qint16 stagione, QWidget *parent)
{
    MouseInAttesa attesa(db.ui());
    frmWizard finestra(db, calendario, placement, db.ui(), parent);
    finestra.txtNome()->setText(nome.trimmed());
    finestra.txtStagione()->setText(QString::number(stagione));
    finestra.exec();
    // The result of exec() is not used: closing the window without generating leaves generato()
    // false.
    return finestra.generato();
}

} // namespace qvr
