/*
 * Shows the Serie A table and calendar in two grids and reloads them when the view's start or
 * restart field changes. Such a change goes through ricarica, which respects the event lock, to
 * RicaricaFinestra, which fills both grids under the progress bar. Clicks on the table's heading
 * sort the rows already loaded, with m_ordine remembering the current order until the next fill
 * resets it. Each fill reports its own exceptions, so a failure in the table does not keep the
 * calendar from loading.
 */
#include "views/gui/frmSerieA.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/WindowPlacement.h"
#include "common/gui/Named.h"
#include "db/core/LeagueDb.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr qint32 kNeroSerieA = 0;
// Red is in the low byte here, so 0x00FFFF is red 255, green 255, blue 0. Read as a Qt QRgb, the
// same number would be cyan.
constexpr qint32 kGialloSerieA = 0x00FFFF; // RGB(255,255,0)

} // namespace THIS_FILE
} // namespace

frmSerieA::frmSerieA(ServiziViste &servizi, AmbienteViste ambiente, QWidget *parent)
    : VistaConBarra(tipo_vista::SerieA, QStringLiteral("frmSerieA"), ambiente, QSize(640, 520), parent)
    , m_servizi(servizi)
{
    setWindowTitle(QStringLiteral("Serie A"));
    QHBoxLayout *principale = layoutConBarra();

    SSActiveTabs1 = named(new QTabWidget(this), "SSActiveTabs1");
    grdClass = named(new grid::GridView(SSActiveTabs1), "grdClass");
    PreparaGrigliaClassificaSerieA(grdClass->grid());
    grdCal = named(new grid::GridView(SSActiveTabs1), "grdCal");
    PreparaGrigliaCalendarioSerieA(grdCal->grid());
    SSActiveTabs1->addTab(grdClass, QStringLiteral("&Classifica"));
    SSActiveTabs1->addTab(grdCal, QStringLiteral("C&alendario"));
    principale->addWidget(SSActiveTabs1, 1);

    disegnaBarra(QStringLiteral("Serie A"), THIS_FILE::kNeroSerieA, THIS_FILE::kGialloSerieA);

    // The fields act as triggers: what counts is that the text changes, and setting the same text
    // again reloads nothing.
    connect(txtStart(), &QLineEdit::textChanged, this, &frmSerieA::ricarica);
    connect(txtReStart(), &QLineEdit::textChanged, this, &frmSerieA::ricarica);
    // Unlocked once a saved view is restored: the bar it came back with names the entry too.
    connect(chkLockEvents(), &QCheckBox::toggled, this, [this](bool bloccato) {
        if (bloccato)
            return;
        // Unlocking redraws the bar and renames the list entry without loading data.
        m_logo.Draw();
        m_servizi.AggiornaVoceElenco(*this, m_logo.didascalia());
    });
    // Connected after the pages are added, because adding the first page to an empty tab widget
    // already emits currentChanged.
    connect(SSActiveTabs1, &QTabWidget::currentChanged, this, &frmSerieA::titoloScheda);
    connect(grdClass, &grid::GridView::ButtonClicked, this, &frmSerieA::clicTitolo);
    connect(grdClass, &grid::GridView::DblClick, this, &frmSerieA::doppioClic);

    ripristinaGriglie();
}

frmSerieA::~frmSerieA() = default;

void frmSerieA::ricarica()
{
    if (!eventiBloccati())
        RicaricaFinestra();
}

void frmSerieA::RicaricaFinestra()
{
    mostraAvanzamento();
    RiempiClassifica();
    RiempiCalendario();
    nascondiAvanzamento();
    m_logo.Draw();
}

void frmSerieA::RiempiClassifica()
{
    // Left on: the load is a step of the command that opened or refreshed the view, which puts
    // the normal pointer back.
    MouseAttesa(m_ambiente.lega.ui());
    // The grid is about to be filled afresh, so the remembered order is dropped; otherwise the
    // next heading click would build on an order the rows no longer have.
    m_ordine = OrdineSerieA{};
    try {
        // The qvr:: prefix is needed: inside the class the plain name finds this member, which
        // hides the free function that does the filling.
        qvr::RiempiClassifica(m_ambiente.lega, grdClass->grid(), [this](int p) { avanzamento(p); });
        // A two-digit negative shows whole, and the longest club's name as far as the view has room
        // once the points beside it are in sight.
        grdClass->fitColumnsToTexts(1, grdClass->grid().MaxCols(), {.columns = {1}, .figuresInSight = 1});
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("RiempiClassifica"));
    }
}

void frmSerieA::RiempiCalendario()
{
    try {
        qvr::RiempiCalendario(m_ambiente.lega, grdCal->grid(), [this](int p) { avanzamento(p); });
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("RiempiCalendario"));
    }
}

void frmSerieA::clicTitolo(int colonna, int riga)
{
    // Sorting answers to row 1, columns 1 to 18. Column 0 of that row belongs to doppioClic.
    if (riga != 1 || colonna < 1 || colonna > 18)
        return;
    // The new order depends on the previous one as well as on the column, so the result has to be
    // kept for the next click.
    m_ordine = OrdineDopoClic(m_ordine, colonna);
    OrdinaClassificaSerieA(grdClass->grid(), m_ordine);
}

// A double click on the corner cell, column 0 of row 1, reloads the table alone and so also drops
// the user's sorting. The calendar is left as it is.
void frmSerieA::doppioClic(int colonna, int riga)
{
    if (colonna != 0 || riga != 1)
        return;
    // Declared before the load so that it outlives it, since RiempiClassifica leaves the wait
    // pointer on.
    MouseInAttesa attesa(m_ambiente.lega.ui());
    RiempiClassifica();
}

void frmSerieA::titoloScheda()
{
    // Index 0 is the table because that page was added first; changing the order of the pages
    // would swap the titles.
    const QString titolo =
        SSActiveTabs1->currentIndex() == 0 ? QStringLiteral("Serie A: Classifica") : QStringLiteral("Serie A: Calendario");
    m_servizi.AggiornaVoceElenco(*this, titolo);
    disegnaBarra(titolo, THIS_FILE::kNeroSerieA, THIS_FILE::kGialloSerieA);
}

} // namespace qvr
