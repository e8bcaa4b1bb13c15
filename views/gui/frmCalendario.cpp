#include "views/gui/frmCalendario.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/CompetitionDivisions.h"
#include "db/records/cCompetizione.h"
#include "db/records/cDivisione.h"
#include "db/settings/CompetitionLists.h"
#include "league/CalendarData.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr qint32 kNero = 0;
constexpr qint32 kBluCalendario = 0xFF0000; // RGB(0, 0, 255)

// The minimum size: 6360 × 5200 twips.
constexpr int kLarghezzaMinimaCalendario = 6360 / 15;
constexpr int kAltezzaMinimaCalendario = 5200 / 15;

// The index a refilled combo takes again: "- Tutte -" for 0 or less, the first real item when
// the old index is now past the end (or "- Tutte -" when there is none).
int indiceRipristinato(int vecchio, int voci)
{
    if (vecchio <= 0)
        return 0;
    if (vecchio >= voci)
        return voci > 1 ? 1 : 0;
    return vecchio;
}

} // namespace THIS_FILE
} // namespace

frmCalendario::frmCalendario(ServiziViste &servizi, AmbienteViste ambiente, const Opzioni &opzioni,
                             FinestreCalendario finestre, QWidget *parent)
    : VistaConBarra(tipo_vista::Calendario, QStringLiteral("frmCalendario"), ambiente, QSize(820, 520), parent)
    , m_servizi(servizi)
    , m_opzioni(opzioni)
    , m_finestre(std::move(finestre))
{
    setWindowTitle(QStringLiteral("Calendario"));
    setMinimumSize(THIS_FILE::kLarghezzaMinimaCalendario, THIS_FILE::kAltezzaMinimaCalendario);

    QHBoxLayout *principale = layoutConBarra();

    auto *destra = new QGridLayout;
    destra->setContentsMargins(0, 0, 0, 0);
    auto *lblDiv = new QLabel(QStringLiteral("&Div:"), this);
    cmbDiv = new QComboBox(this);
    cmbDiv->setObjectName(QStringLiteral("cmbDiv"));
    lblDiv->setBuddy(cmbDiv);
    auto *lblCom = new QLabel(QStringLiteral("&Compet:"), this);
    cmbCom = new QComboBox(this);
    cmbCom->setObjectName(QStringLiteral("cmbCom"));
    lblCom->setBuddy(cmbCom);
    for (QComboBox *c : {cmbDiv, cmbCom})
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    destra->addWidget(lblDiv, 0, 0);
    destra->addWidget(cmbDiv, 0, 1);
    destra->addWidget(lblCom, 0, 2);
    destra->addWidget(cmbCom, 0, 3);
    destra->setColumnStretch(1, 1);
    destra->setColumnStretch(3, 1);

    grdCal = new grid::GridView(this);
    grdCal->setObjectName(QStringLiteral("grdCal"));
    grdCal->grid().setDisplayRowHeaders(false);
    grdCal->grid().setDisplayColHeaders(false);
    grdCal->grid().setGridShowVert(false);
    grdCal->grid().setMaxCols(colonnaCalendario::Colonne);
    grdCal->grid().setMaxRows(1);
    destra->addWidget(grdCal, 1, 0, 1, 4);
    destra->setRowStretch(1, 1);
    principale->addLayout(destra, 1);

    disegnaBarra(QStringLiteral("Calendario"), THIS_FILE::kNero, THIS_FILE::kBluCalendario);

    connect(txtStart(), &QLineEdit::textChanged, this, [this] {
        if (!eventiBloccati())
            Carica();
    });
    connect(chkLockEvents(), &QCheckBox::toggled, this, [this](bool bloccato) {
        if (!bloccato)
            sblocca();
    });
    for (QComboBox *c : {cmbDiv, cmbCom})
        connect(c, &QComboBox::currentIndexChanged, this, &frmCalendario::riavvia);
    connect(grdCal, &grid::GridView::ButtonClicked, this, &frmCalendario::pulsante);
    connect(&grdCal->grid(), &grid::Grid::scrollRequested, this, &frmCalendario::ricordaScorrimento);

    ripristinaGriglie();
}

frmCalendario::~frmCalendario() = default;

bool frmCalendario::ricaricabile() const
{
    return !eventiBloccati() && !m_riempiendo;
}

void frmCalendario::riavvia()
{
    if (!ricaricabile())
        return;
    MouseInAttesa attesa(m_ambiente.lega.ui());
    txtStart()->setText(NuovoTestoCasuale(txtStart()->text()));
}

void frmCalendario::RiempiFiltri()
{
    QList<cDivisione> divisioni;
    QList<cCompetizione> competizioni;
    ListaDivisioni(m_ambiente.lega, divisioni);
    ListaCompetizioni(m_ambiente.lega, competizioni);

    const int div = cmbDiv->currentIndex();
    const int com = cmbCom->currentIndex();
    m_riempiendo = true;
    cmbDiv->clear();
    cmbCom->clear();
    cmbDiv->addItem(QStringLiteral("- Tutte -"), 0);
    for (const cDivisione &d : divisioni)
        if (d.ID != 0)
            cmbDiv->addItem(d.Nome, d.ID);
    cmbDiv->setEnabled(cmbDiv->count() > 1);
    cmbCom->addItem(QStringLiteral("- Tutte -"), 0);
    for (const cCompetizione &c : competizioni)
        if (c.ID != 0)
            cmbCom->addItem(c.Nome, c.ID);
    cmbDiv->setCurrentIndex(THIS_FILE::indiceRipristinato(div, cmbDiv->count()));
    cmbCom->setCurrentIndex(THIS_FILE::indiceRipristinato(com, cmbCom->count()));
    m_riempiendo = false;
}

void frmCalendario::Carica()
{
    ui::Ui &ui = m_ambiente.lega.ui();
    // Left on: the load is a step of the command that opened or refreshed the view, which puts
    // the normal pointer back.
    MouseAttesa(ui);
    mostraAvanzamento();
    m_costruendo = true;
    grdCal->hide();
    EsitoCalendario esito;
    try {
        RiempiFiltri();
        FiltroCalendario filtro;
        filtro.idDivisione = cmbDiv->currentData().toInt();
        filtro.idCompetizione = cmbCom->currentData().toInt();
        TabellaIncontri voci;
        LeggiVociCalendario(m_ambiente.lega, filtro, voci);
        avanzamento(10);
        NomiCalendario nomi;
        LeggiNomiCalendario(m_ambiente.lega, nomi);
        avanzamento(20);

        OpzioniCalendario opzioni;
        opzioni.layout = m_opzioni.CalendarioOrizzontale ? LayoutCalendario::Orizzontale : LayoutCalendario::Verticale;
        // A width remembered from the last closing was the last build's, not the user's choice:
        // the texts, grown since, fit again.
        opzioni.colonneDellUtente = grdCal->columnsSizedByUser();
        opzioni.rigaSuperiore = m_rigaSuperiore;
        opzioni.colonnaSinistra = m_colonnaSinistra;
        opzioni.pulsantiMod = bool(m_finestre.ModificaGiornata);
        opzioni.avanzamento = [this](int p) { avanzamento(p); };
        esito = CaricaCalendario(grdCal->grid(), std::move(voci), nomi, opzioni);
    } catch (const dao::DaoError &errore) {
        m_ambiente.lega.GestisciErroreDB(errore, QStringLiteral("frmCalendario"));
    }
    grdCal->show();
    // The match columns share the view with the scores and the other block, which stay in sight
    // on the first page: a longer match ends in "…" with its tip.
    grdCal->fitColumnsToTexts(1, 5, {.columns = {1, 4}, .figuresInSight = 1});
    grdCal->refresh();
    // The view takes the rows it was given only now: the scroll goes again, with the current
    // cell on the top row, so that the view's own following of its current cell keeps it there.
    const int superiore = esito.rigaDaMostrare.value_or(m_rigaSuperiore);
    grdCal->grid().setActiveCell(m_colonnaSinistra, std::min(superiore, grdCal->grid().MaxRows()));
    grdCal->grid().setTopRow(superiore);
    m_costruendo = false;
    nascondiAvanzamento();
    m_servizi.AggiornaVoceElenco(*this, QStringLiteral("Calendario"));
}

void frmCalendario::sblocca()
{
    disegnaBarra(QStringLiteral("Calendario"), THIS_FILE::kNero, THIS_FILE::kBluCalendario);
    m_servizi.AggiornaVoceElenco(*this, QStringLiteral("Calendario"));
    grdCal->show();
    nascondiAvanzamento();
}

void frmCalendario::ricordaScorrimento(int rigaSuperiore, int colonnaSinistra)
{
    // Only the user's own scrolling is remembered, not the build's.
    if (m_costruendo || eventiBloccati())
        return;
    m_rigaSuperiore = rigaSuperiore;
    m_colonnaSinistra = colonnaSinistra;
}

void frmCalendario::pulsante(int colonna, int riga)
{
    if (eventiBloccati())
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    const std::optional<PulsanteCalendario> p = LeggiPulsanteCalendario(grdCal->grid(), colonna, riga);
    if (!p) {
        MouseNormale(ui);
        return;
    }
    grdCal->grid().setActiveCell(colonna, riga);
    MouseInAttesa attesa(ui);
    if (p->tabe) {
        // The refresh of every view at the end of the chain reloads this one too.
        if (m_finestre.CalcolaGiornata)
            m_finestre.CalcolaGiornata(p->giornataDiA);
    } else if (m_finestre.ModificaGiornata && m_finestre.ModificaGiornata(p->idCompetizione, p->giornataDiA)) {
        Carica();
        if (m_finestre.CreaComandiGiornate)
            m_finestre.CreaComandiGiornate();
    }
}

} // namespace qvr
