/*
 * Runs the calculation of a season's historical data inside a progress window and shows how far it
 * has got. The base class calls lavoro shortly after the window appears; lavoro passes the window
 * itself to GeneraDatiStorici, which reports back through the two label methods and the two bar
 * methods.
 */
#include "exchange/gui/frmCalcolaDatiStorici.h"

#include "common/gui/GenericDialog.h"
#include "common/gui/MuoviBarra.h"
#include "engine/grades/GradeContextFromLeague.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QProgressBar *barraPercentuale(QWidget *parent, const char *nome)
{
    auto *barra = named(new QProgressBar(parent), nome);
    barra->setRange(0, 100);
    barra->setValue(0);
    barra->setFormat(QStringLiteral("%p%"));
    barra->setAlignment(Qt::AlignCenter);
    return barra;
}

} // namespace THIS_FILE
} // namespace

// The league and the competitions are not read here but when lavoro runs, so both must still exist
// while the window is shown.
frmCalcolaDatiStorici::frmCalcolaDatiStorici(LeagueDb &db, CompetizionePredefinita &competizioni,
                                             bool scartaVotoLontano, SmartDialogs &placement, ui::Ui &ui,
                                             QWidget *parent)
    : FinestraAvanzamento(QStringLiteral("frmCalcolaDatiStorici"), placement, ui, parent)
    , m_db(db)
    , m_competizioni(competizioni)
    , m_scartaVotoLontano(scartaVotoLontano)
{
    setWindowTitle(QStringLiteral("Calcolo Dati Storici"));
    Label1 = named(new QLabel(QStringLiteral("Quorvane sta calcolando tutte le medie dell'anno calcistico che verranno "
                                             "inserite come dati storici nel nuovo anno. Questo procedimento può durare "
                                             "anche alcuni minuti."),
                              this),
                   "Label1");
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    lblSq = named(new QLabel(QStringLiteral("Squadre..."), this), "lblSq");
    lblSq->setAlignment(Qt::AlignCenter);
    lblGioc = named(new QLabel(QStringLiteral("Giocatori..."), this), "lblGioc");
    // Plain text keeps a name containing something like "<b>" from being read as markup.
    lblSq->setTextFormat(Qt::PlainText);
    lblGioc->setTextFormat(Qt::PlainText);
    lblGioc->setAlignment(Qt::AlignCenter);
    prcSq = THIS_FILE::barraPercentuale(this, "prcSq");
    prcGioc = THIS_FILE::barraPercentuale(this, "prcGioc");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addSpacing(8);
    layout->addWidget(lblSq);
    layout->addWidget(prcSq);
    layout->addSpacing(4);
    layout->addWidget(lblGioc);
    layout->addWidget(prcGioc);
    // A word-wrapped label's height depends on its width, so the width is set before
    // ripristinaPosizione fixes the window to the layout's size.
    Label1->setFixedWidth(420);
    ripristinaPosizione();
}

void frmCalcolaDatiStorici::lavoro()
{
    // Built when the job starts, so it reflects the league at that moment and not at the window's
    // construction.
    const ContestoVoti contesto = ContestoDaLega(m_db, m_competizioni, m_scartaVotoLontano);
    GeneraDatiStorici(m_db, contesto, *this);
}

void frmCalcolaDatiStorici::squadra(const QString &testo)
{
    lblSq->setText(testo);
    // The job lets no pending events through, so the new text would not appear without an
    // immediate repaint.
    lblSq->repaint();
}

void frmCalcolaDatiStorici::giocatore(const QString &testo)
{
    lblGioc->setText(testo);
    lblGioc->repaint();
}

void frmCalcolaDatiStorici::barraSquadre(int percentuale)
{
    // Passed on without clamping, unlike in FinestraScambio: the caller is expected to stay within
    // 0-100.
    MuoviBarra(prcSq, percentuale);
}

void frmCalcolaDatiStorici::barraGiocatori(int percentuale)
{
    MuoviBarra(prcGioc, percentuale);
}

} // namespace qvr
