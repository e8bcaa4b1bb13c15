#include "views/gui/SchedaFormazioneSquadra.h"

#include "common/MouseInAttesa.h"
#include "common/gui/Named.h"
#include "common/gui/frmTemp.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/settings/LeagueOptions.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/gui/CampoUndici.h"
#include "views/gui/DisegnoUndici.h"
#include "views/gui/frmOpzioniTop11.h"
#include "views/gui/frmSquadra.h"
#include "views/team/FormazioneTipica.h"
#include "views/team/UndiciSquadra.h"
#include "views/topflop/MagliaTopFlop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The starters' records in place order (role by role, rank by rank): place n is row n of
// grdTit.
QList<cStatisticheTopFlop> Titolari(const UndiciTopFlop &u)
{
    QList<cStatisticheTopFlop> posti;
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        for (int j = 1; j <= u.modulo[ruolo - 1]; ++j) {
            const bool c = ruolo < u.giocatori.size() && j < u.giocatori[ruolo].size();
            cStatisticheTopFlop vuoto;
            vuoto.ID = -1;
            posti.append(c ? u.giocatori[ruolo][j] : vuoto);
        }
    return posti;
}

} // namespace THIS_FILE
} // namespace

SchedaFormazioneSquadra::SchedaFormazioneSquadra(AmbienteFormazioneSquadra ambiente, QWidget *parent)
    : QWidget(parent)
    , m_ambiente(std::move(ambiente))
{
    setObjectName(QStringLiteral("SchedaFormazioneSquadra"));
    m_dimensione = m_ambiente.caricaDimensione ? m_ambiente.caricaDimensione() : qint16(8);
    creaControlli();

    LeagueDb &db = m_ambiente.lega;
    try {
        m_listaModuli = ListaModuli(db);
        m_opzioni = CaricaOpzioniTop11(db);
        m_modulo = ModuloDaOpzione(m_listaModuli, m_opzioni.Modulo);
        m_giornataUltimaGiocata = UltimaGiornataGiocata(db);
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("SchedaFormazioneSquadra"));
    }
    m_forme = TipiMaglia();
    m_magliaVuota = MagliaVuota(m_forme, m_ambiente.cartellaProgramma);
    for (int n = 1; n <= 11; ++n)
        m_picForm->impostaMaglia(n, m_magliaVuota);
    collega();
}

SchedaFormazioneSquadra::~SchedaFormazioneSquadra() = default;

// ---------------------------------------------------------------- controls

void SchedaFormazioneSquadra::creaControlli()
{
    // The pitch on the left half, the line-up's choice, grids and total on the right half.
    auto *principale = new QHBoxLayout(this);
    principale->setContentsMargins(4, 4, 4, 4);
    principale->setSpacing(6);
    m_picForm = new CampoUndici(QStringLiteral("F"), "btnSizeDiminuisci", "btnSizeAumenta", this);
    m_picForm->setObjectName(QStringLiteral("picForm"));
    // Hidden while another tab shows or while it is redrawn, it keeps its half.
    QSizePolicy politica = m_picForm->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    politica.setHorizontalPolicy(QSizePolicy::Expanding);
    politica.setVerticalPolicy(QSizePolicy::Expanding);
    m_picForm->setSizePolicy(politica);
    principale->addWidget(m_picForm, 1);

    auto *destra = new QVBoxLayout;
    auto *scelta = new QHBoxLayout;
    optFrmTipica = named(new QRadioButton(QStringLiteral("Tipica"), this), "optFrmTipica");
    optFrmBest = named(new QRadioButton(QStringLiteral("Migliore"), this), "optFrmBest");
    optFrmTipica->setToolTip(QStringLiteral("La formazione schierata più spesso"));
    optFrmBest->setToolTip(QStringLiteral("I migliori giocatori della rosa per media"));
    optFrmBest->setChecked(true);
    btnImposta = named(new QPushButton(QStringLiteral("&Imposta"), this), "btnImposta");
    btnImposta->setToolTip(QStringLiteral("Imposta i parametri di generazione della formazione"));
    btnImposta->setFlat(m_ambiente.pulsantiPiatti);
    scelta->addWidget(optFrmTipica);
    scelta->addWidget(optFrmBest);
    scelta->addStretch(1);
    scelta->addWidget(btnImposta);
    destra->addLayout(scelta);

    m_grdTit = named(new grid::GridView(this), "grdTit");
    m_grdRis = named(new grid::GridView(this), "grdRis");
    for (grid::GridView *g : {m_grdTit, m_grdRis}) {
        PreparaGrigliaUndici(g);
        g->grid().setDisplayRowHeaders(false);
    }
    // Eleven rows and the heading without scrolling where the tab has the room; in a smaller
    // window the grid scrolls rather than lie over the total and the reserves.
    const int riga = m_grdTit->fontMetrics().height() + 5;
    m_grdTit->setMaximumHeight(riga * 12 + 8 + m_grdTit->horizontalScrollBar()->sizeHint().height());
    m_grdTit->setMinimumHeight(riga * 4);
    destra->addWidget(m_grdTit, 100);

    auto *totale = new QHBoxLayout;
    totale->addStretch(1);
    totale->addWidget(new QLabel(QStringLiteral("Totale:"), this));
    lblTot = named(new QLabel(this), "lblTot");
    lblTot->setMinimumWidth(50);
    lblTot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont grassetto = lblTot->font();
    grassetto.setBold(true);
    lblTot->setFont(grassetto);
    totale->addWidget(lblTot);
    destra->addLayout(totale);
    destra->addWidget(m_grdRis, 1);
    principale->addLayout(destra, 1);
}

void SchedaFormazioneSquadra::collega()
{
    // A choice made by hand or restored with the window: nothing while no team is shown.
    connect(optFrmBest, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            sceltaFormazione(false);
    });
    connect(optFrmTipica, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            sceltaFormazione(true);
    });
    connect(btnImposta, &QPushButton::clicked, this, &SchedaFormazioneSquadra::opzioni);
    connect(m_picForm->piu(), &QPushButton::clicked, this, [this] { dimensione(+2); });
    connect(m_picForm->meno(), &QPushButton::clicked, this, [this] { dimensione(-2); });
    for (grid::GridView *g : {m_grdTit, m_grdRis})
        connect(g, &grid::GridView::DblClick, this, [this, g](int, int riga) { doppioClic(g, riga); });
}

// ---------------------------------------------------------------- the load

void SchedaFormazioneSquadra::carica(qint32 idSquadra, const QList<qint32> &incontri)
{
    m_idSquadra = idSquadra;
    m_incontri = incontri;
    if (optFrmTipica->isChecked())
        CaricaFormazioneTipica();
    else
        CaricaFormazioneMigliore();
    DisegnaFormazione();
}

bool SchedaFormazioneSquadra::iniziaBarra()
{
    const bool giaVisibile = m_ambiente.barraVisibile && m_ambiente.barraVisibile();
    if (!giaVisibile && m_ambiente.mostraBarra)
        m_ambiente.mostraBarra();
    return giaVisibile;
}

void SchedaFormazioneSquadra::passo(int valore)
{
    if (m_ambiente.passoBarra)
        m_ambiente.passoBarra(valore);
}

void SchedaFormazioneSquadra::fineBarra(bool giaVisibile)
{
    if (!giaVisibile && m_ambiente.nascondiBarra)
        m_ambiente.nascondiBarra();
}

void SchedaFormazioneSquadra::rileggiMaglia()
{
    // The shirts and their clubs follow the options as stored now, also when another window
    // changed them since this one read its copy: shirt and name then always agree.
    LeagueDb &db = m_ambiente.lega;
    m_opzioni.Maglia = qint16(GetOpzione(db, QStringLiteral("Top11Maglia"), 0).toInt());
    m_opzioni.NomeSquadra = GetOpzione(db, QStringLiteral("Top11NomeSquadra"), 1).toInt() != 0;
}

void SchedaFormazioneSquadra::CaricaFormazioneMigliore()
{
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    const bool giaVisibile = iniziaBarra();
    const auto valore = [giaVisibile](int conCarico, int solo) { return giaVisibile ? conCarico : solo; };
    try {
        passo(valore(56, 20));
        m_undici = CalcolaUndiciMigliore(m_ambiente.lega, m_idSquadra, m_opzioni);
        m_modulo = m_undici.modulo;
        // A reserves count of 0 gives its default, here and in the window's copy.
        const ConteggiRuoli riserve = RiserveConPredefinite(
            {m_opzioni.Riserve[0], m_opzioni.Riserve[1], m_opzioni.Riserve[2], m_opzioni.Riserve[3]});
        for (std::size_t k = 0; k < 4; ++k)
            m_opzioni.Riserve[k] = riserve[k];
        passo(valore(62, 40));
        mostraUndici(RigheUndici(m_undici, m_opzioni.Ordine), RigheRiserveMigliore(m_undici, riserve, m_opzioni.Ordine));
        passo(valore(80, 100));
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("CaricaFormazioneMigliore"));
    }
    fineBarra(giaVisibile);
}

void SchedaFormazioneSquadra::CaricaFormazioneTipica()
{
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    const bool giaVisibile = iniziaBarra();
    try {
        const int partite = int(m_incontri.size());
        const ConteggiRuoli riserve = RiserveConPredefinite(
            {m_opzioni.Riserve[0], m_opzioni.Riserve[1], m_opzioni.Riserve[2], m_opzioni.Riserve[3]});
        m_undici = CalcolaUndiciTipico(m_ambiente.lega, m_idSquadra, m_incontri, riserve,
                                       [this, partite, giaVisibile](int i) {
                                           passo(AvanzamentoTipica(i, partite, giaVisibile));
                                       });
        // The typical formation replaces the option's until the next computation.
        m_modulo = m_undici.modulo;
        for (std::size_t k = 0; k < 4; ++k)
            m_opzioni.Riserve[k] = riserve[k];
        // Its value is always the fantasy average.
        mostraUndici(RigheUndici(m_undici, 0), RigheRiserve(m_undici, 0));
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("CaricaFormazioneTipica"));
    }
    fineBarra(giaVisibile);
}

void SchedaFormazioneSquadra::mostraUndici(const QList<RigaUndici> &titolari, const QList<RigaUndici> &riserve)
{
    rileggiMaglia();
    ScriviRigheUndici(m_grdTit, titolari, true);
    const QList<cStatisticheTopFlop> posti = THIS_FILE::Titolari(m_undici);
    // The pitch has eleven places; a larger formation lists its extra players in the grid only.
    for (int n = 1; n <= 11; ++n) {
        const bool c = n <= titolari.size();
        const bool giocatore = n <= posti.size() && posti[n - 1].ID != -1;
        m_picForm->nome(n)->setText(c && giocatore ? posti[n - 1].Nome.trimmed() : QString());
        m_picForm->valore(n)->setText(c ? TestoValore(titolari[n - 1].valore) : QString());
        ImpostaMagliaGiocatore(c ? titolari[n - 1].id : -1, n);
    }
    lblTot->setText(TestoValore(m_undici.totale));
    ScriviRigheUndici(m_grdRis, riserve, true);
}

void SchedaFormazioneSquadra::ImpostaMagliaGiocatore(qint32 idGiocatore, int n)
{
    // A place without a player, or whose shirt cannot be drawn, shows the empty shirt: never
    // the shirt of the place drawn before it.
    if (idGiocatore == -1) {
        m_picForm->impostaMaglia(n, m_magliaVuota);
        return;
    }
    LeagueDb &db = m_ambiente.lega;
    QString suffisso;
    MagliaPosizione m;
    if (m_opzioni.Maglia == 0) {
        m = MagliaSquadraDiA(db, idGiocatore, m_giornataUltimaGiocata);
        // A player with no Serie A team at the matchday gets no club.
        if (m.suffisso != QStringLiteral(" ()"))
            suffisso = m.suffisso;
    } else {
        const QString fantasquadre = m_grdTit->grid().GetText(5, n).trimmed();
        m = MagliaFantasquadra(db, fantasquadre);
        // The shirt names a single owner: only free players and shared ones are said.
        if (fantasquadre.isEmpty() || fantasquadre.contains(QStringLiteral("++")))
            suffisso = m.suffisso;
    }
    const QPixmap maglia = DisegnaMaglia(m, m_forme, m_ambiente.cartellaProgramma);
    m_picForm->impostaMaglia(n, maglia.isNull() ? m_magliaVuota : maglia);
    if (m_opzioni.NomeSquadra)
        m_picForm->valore(n)->setText(m_picForm->valore(n)->text() + suffisso);
}

void SchedaFormazioneSquadra::DisegnaFormazione()
{
    m_picForm->Disegna(m_modulo[1], m_modulo[2], m_modulo[3], m_dimensione);
}

void SchedaFormazioneSquadra::mostraCampo(bool visibile)
{
    m_picForm->setVisible(visibile);
}

// ---------------------------------------------------------------- handlers

void SchedaFormazioneSquadra::sceltaFormazione(bool tipica)
{
    if (m_idSquadra == 0)
        return;
    ui::Ui &ui = m_ambiente.lega.ui();
    MouseInAttesa attesa(ui);
    if (m_ambiente.verificaStatistiche)
        m_ambiente.verificaStatistiche();
    if (tipica)
        CaricaFormazioneTipica();
    else
        CaricaFormazioneMigliore();
    DisegnaFormazione();
}

void SchedaFormazioneSquadra::opzioni()
{
    LeagueDb &db = m_ambiente.lega;
    if (!m_ambiente.posizioni)
        return;
    MouseInAttesa attesa(db.ui());
    try {
        const OpzioniTop11 prima = CaricaOpzioniTop11(db);
        if (ImpostaOpzioniTop11(db, *m_ambiente.posizioni, this, true, m_ambiente.mostraOpzioni)) {
            m_opzioni = CaricaOpzioniTop11(db);
            // The typical eleven does not depend on the options but for its shirts: while it
            // shows, its formation stays, and it is drawn again only when the shirts change.
            const bool ricalcola = optFrmBest->isChecked() || m_opzioni.Maglia != prima.Maglia
                                   || m_opzioni.NomeSquadra != prima.NomeSquadra;
            if (ricalcola) {
                const bool visibile = m_picForm->isVisible();
                m_picForm->hide();
                if (optFrmBest->isChecked())
                    CaricaFormazioneMigliore();
                else
                    CaricaFormazioneTipica();
                DisegnaFormazione();
                m_picForm->setVisible(visibile);
            }
        }
    } catch (const std::exception &e) {
        m_ambiente.lega.GestisciEccezione(e, QStringLiteral("opzioni"));
    }
}

void SchedaFormazioneSquadra::dimensione(int passo)
{
    const int attuale = m_picForm->nome(1)->font().pointSize();
    if ((passo > 0 && attuale > 18) || (passo < 0 && attuale < 4))
        return;
    m_dimensione = qint16(m_dimensione + passo);
    if (m_ambiente.salvaDimensione)
        m_ambiente.salvaDimensione(m_dimensione);
    DisegnaFormazione();
}

void SchedaFormazioneSquadra::doppioClic(grid::GridView *griglia, int riga)
{
    if (riga <= 0 || riga > griglia->grid().MaxRows())
        return;
    if (const std::optional<qint32> id = GiocatoreDellaCella(griglia->grid().GetText(6, riga)))
        if (m_ambiente.apriGiocatore)
            m_ambiente.apriGiocatore(*id);
}

} // namespace qvr
