/*
 * Computes and shows a matchday's matches one at a time, with m_risultati holding the data and
 * mostraIncontro copying it to the widgets. avvia opens the work and loads the matches, then
 * mostra runs the dialog; calcola does both. Choosing a match, recalculating, correcting a grade
 * or changing substitutions first updates m_risultati and then redraws. onOk confirms the results
 * and onAnnulla discards them, and m_esito carries the outcome back to mostra. m_mostrando keeps
 * the custom modifier boxes from writing back while they are being filled.
 */
#include "matchday/gui/frmRisultati.h"

#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"
#include "common/Numbers.h"
#include "common/gui/MuoviBarra.h"
#include "db/core/LeagueDb.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRules.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/gui/MatchNotices.h"
#include "engine/match/gui/frmSelSost.h"
#include "matchday/gui/frmModGioc.h"
#include "matchday/gui/frmRisForm.h"
#include "output/gui/frmPreview.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kContestoGuidaRisultati = 13400;

QLabel *etichetta(QWidget *parent, const QString &nome, const QString &testo = {})
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(nome);
    // Players', teams' and competitions' names, shown as they are stored.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Pads the number with zeros to six hex digits: 0x80 becomes "color: #000080;". Without the
// padding it would read "#80", which is not a valid colour.
QString stileColore(quint32 rgb)
{
    return QStringLiteral("color: #%1;").arg(rgb, 6, 16, QLatin1Char('0'));
}

// Replaces the label's whole style sheet, so a label coloured here must not carry other style
// rules of its own.
void colora(QLabel *l, quint32 rgb)
{
    l->setStyleSheet(stileColore(rgb));
}

// A figure's value label: right-aligned, framed like a box.
QLabel *valore(QWidget *parent, const QString &nome)
{
    QLabel *l = etichetta(parent, nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(64);
    return l;
}

} // namespace THIS_FILE
} // namespace

// Builds and connects the widgets but loads no match; that is left to avvia. The two window
// functions set here are members, so a caller can replace them before the window is used.
frmRisultati::frmRisultati(LeagueDb &db, const ContestoVoti &contesto, SmartDialogs &posizioni, ui::Ui &ui,
                           QWidget *parent)
    : GenericDialog(QStringLiteral("frmRisultati"), posizioni, ui, parent)
    , m_db(db)
    , m_posizioni(posizioni)
    , m_risultati(db, contesto)
    , m_avvisi(std::make_unique<AvvisiIncontroFinestre>(posizioni, ui, this))
    , m_grdPrint(std::make_unique<grid::Grid>())
{
    setWindowTitle(QStringLiteral("Calcolo Risultati"));
    // m_risultati gets a bare pointer, while m_avvisi keeps ownership of the notices object.
    m_risultati.setAvvisi(m_avvisi.get());

    lblInc = THIS_FILE::etichetta(this, QStringLiteral("lblInc"), QStringLiteral("&Incontro:"));
    cmbIncontro = named(new QComboBox(this), "cmbIncontro");
    cmbIncontro->setMinimumWidth(420);
    lblInc->setBuddy(cmbIncontro);
    lblGio = THIS_FILE::etichetta(this, QStringLiteral("lblGio"));
    QFont grassetto = lblGio->font();
    grassetto.setBold(true);
    lblGio->setFont(grassetto);
    auto *testa = new QHBoxLayout;
    testa->addWidget(lblInc);
    testa->addWidget(cmbIncontro, 1);
    testa->addSpacing(12);
    testa->addWidget(lblGio);

    // The eleven rows of each side.
    auto *righe = new QGridLayout;
    righe->setHorizontalSpacing(6);
    righe->setVerticalSpacing(2);
    const QStringList titoli = {QStringLiteral("R"), QStringLiteral("Giocatore"), QStringLiteral("Voto"),
                                QStringLiteral("Modif."), QStringLiteral("Tot."), QString()};
    for (int lato = 0; lato < 2; ++lato)
        for (int c = 0; c < titoli.size(); ++c) {
            auto *t = new QLabel(titoli[c], this);
            t->setFont(grassetto);
            // Each side takes six columns of the grid: home 0 to 5, away 7 to 12. Column 6 is the
            // gap between them.
            righe->addWidget(t, 0, lato * 7 + c);
        }
    righe->setColumnMinimumWidth(6, 16);
    for (int k = 1; k <= 11; ++k) {
        // Object names and button numbers count from 1, array positions from 0.
        const auto i = size_t(k - 1);
        const QString n = QString::number(k);
        // Builds one side's row k. The label arrays come in by reference, so the same code fills
        // the home members and the away ones.
        const auto riga = [&](int lato, std::array<QLabel *, 11> &ruolo, std::array<QLabel *, 11> &nome,
                              std::array<QLabel *, 11> &voto, std::array<QLabel *, 11> &modif,
                              std::array<QLabel *, 11> &tot, const QString &sfx) {
            ruolo[i] = THIS_FILE::etichetta(this, QStringLiteral("lblRuolo") + sfx + n);
            nome[i] = THIS_FILE::etichetta(this, QStringLiteral("lblNome") + sfx + n);
            voto[i] = THIS_FILE::etichetta(this, QStringLiteral("lblVoto") + sfx + n);
            modif[i] = THIS_FILE::etichetta(this, QStringLiteral("lblModif") + sfx + n);
            tot[i] = THIS_FILE::etichetta(this, QStringLiteral("lblTot") + sfx + n);
            ruolo[i]->setFont(grassetto);
            ruolo[i]->setMinimumWidth(24);
            nome[i]->setMinimumWidth(150);
            for (QLabel *l : {voto[i], modif[i], tot[i]}) {
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                l->setMinimumWidth(44);
            }
            tot[i]->setFont(grassetto);
            // One number covers both sides: 1 to 11 home, 12 to 22 away. Away row 3 gives 14, kept
            // in bntMod[13]; modificaVoto undoes this mapping.
            const int b = k + (lato == 0 ? 0 : 11);
            QPushButton *mod = named(new QPushButton(QStringLiteral("..."), this), "bntMod");
            mod->setObjectName(QStringLiteral("bntMod%1").arg(b));
            mod->setFixedSize(26, 20);
            mod->setToolTip(QStringLiteral("Modifica il punteggio del giocatore"));
            // Stays disabled until mostraIncontro puts a player in the row.
            mod->setEnabled(false);
            bntMod[size_t(b - 1)] = mod;
            connect(mod, &QPushButton::clicked, this, [this, b] { modificaVoto(b); });
            int c = lato * 7;
            // The order here is the order of the columns and must match titoli, whose last heading
            // is blank for the button.
            for (QWidget *w : {static_cast<QWidget *>(ruolo[i]), static_cast<QWidget *>(nome[i]),
                               static_cast<QWidget *>(voto[i]), static_cast<QWidget *>(modif[i]),
                               static_cast<QWidget *>(tot[i]), static_cast<QWidget *>(mod)})
                righe->addWidget(w, k, c++);
        };
        riga(0, lblRuoloSx, lblNomeSx, lblVotoSx, lblModifSx, lblTotSx, QStringLiteral("Sx"));
        riga(1, lblRuoloDx, lblNomeDx, lblVotoDx, lblModifDx, lblTotDx, QStringLiteral("Dx"));
    }
    righe->setColumnStretch(1, 1);
    // Column 8 is the away name (7 + 1), as column 1 is the home name; the two share the spare
    // width.
    righe->setColumnStretch(8, 1);

    // The head-to-head figures, home on the left and away on the right of each line.
    SSActiveTabs1 = named(new QTabWidget(this), "SSActiveTabs1");
    // Created without a parent: addTab gives the page to the tab widget, which then owns it.
    auto *normali = new QWidget;
    auto *figure = new QGridLayout(normali);
    figure->setVerticalSpacing(3);
    int r = 0;
    // Adds one line and moves r on. Column 2 is left empty and gets the stretch below, which keeps
    // home and away figures apart.
    const auto linea = [&](QLabel *didascaliaSx, QLabel *sx, QLabel *dx, QLabel *didascaliaDx) {
        figure->addWidget(didascaliaSx, r, 0);
        figure->addWidget(sx, r, 1);
        figure->addWidget(dx, r, 3);
        if (didascaliaDx)
            figure->addWidget(didascaliaDx, r, 4);
        ++r;
    };
    // Makes a figure's two captions, named by index: "lblMP" gives lblMP0 for the home side and
    // lblMP1 for the away side. They are kept as members so that mostraIncontro can grey or hide
    // them.
    const auto coppia = [this](std::array<QLabel *, 2> &c, const char *nome, const QString &testo) {
        for (int i = 0; i < 2; ++i)
            c[size_t(i)] = THIS_FILE::etichetta(this, QStringLiteral("%1%2").arg(QLatin1String(nome)).arg(i), testo);
    };
    lblParzSx = THIS_FILE::valore(this, QStringLiteral("lblParzSx"));
    lblParzDx = THIS_FILE::valore(this, QStringLiteral("lblParzDx"));
    lblFcSx = THIS_FILE::valore(this, QStringLiteral("lblFcSx"));
    lblFcDx = THIS_FILE::valore(this, QStringLiteral("lblFcDx"));
    lblPortSx = THIS_FILE::valore(this, QStringLiteral("lblPortSx"));
    lblPortDx = THIS_FILE::valore(this, QStringLiteral("lblPortDx"));
    lblDifeSx = THIS_FILE::valore(this, QStringLiteral("lblDifeSx"));
    lblDifeDx = THIS_FILE::valore(this, QStringLiteral("lblDifeDx"));
    lblCentSx = THIS_FILE::valore(this, QStringLiteral("lblCentSx"));
    lblCentDx = THIS_FILE::valore(this, QStringLiteral("lblCentDx"));
    lblModuSx = THIS_FILE::valore(this, QStringLiteral("lblModuSx"));
    lblModuDx = THIS_FILE::valore(this, QStringLiteral("lblModuDx"));
    lblAttaSx = THIS_FILE::valore(this, QStringLiteral("lblAttaSx"));
    lblAttaDx = THIS_FILE::valore(this, QStringLiteral("lblAttaDx"));
    lblTotSqSx = THIS_FILE::valore(this, QStringLiteral("lblTotSqSx"));
    lblTotSqDx = THIS_FILE::valore(this, QStringLiteral("lblTotSqDx"));
    lblGolSx = THIS_FILE::valore(this, QStringLiteral("lblGolSx"));
    lblGolDx = THIS_FILE::valore(this, QStringLiteral("lblGolDx"));
    lblGolAndSx = THIS_FILE::valore(this, QStringLiteral("lblGolAndSx"));
    lblGolAndDx = THIS_FILE::valore(this, QStringLiteral("lblGolAndDx"));
    for (QLabel *l : {lblTotSqSx, lblTotSqDx, lblGolSx, lblGolDx})
        l->setFont(grassetto);
    coppia(lblMP, "lblMP", QStringLiteral("Modif. portiere"));
    coppia(lblMD, "lblMD", QStringLiteral("Modif. difesa"));
    coppia(lblMC, "lblMC", QStringLiteral("Modif. centrocampo"));
    coppia(lblMM, "lblMM", QStringLiteral("Modif. modulo"));
    coppia(lblMA, "lblMA", QStringLiteral("Modif. attacco"));
    coppia(lblAnd, "lblAnd", QStringLiteral("Andata"));
    coppia(lblG, "lblG", QStringLiteral("Gol"));
    linea(new QLabel(QStringLiteral("Parziale"), this), lblParzSx, lblParzDx, new QLabel(QStringLiteral("Parziale"), this));
    linea(new QLabel(QStringLiteral("Fattore campo"), this), lblFcSx, lblFcDx,
          new QLabel(QStringLiteral("Fattore campo"), this));
    linea(lblMP[0], lblPortSx, lblPortDx, lblMP[1]);
    linea(lblMD[0], lblDifeSx, lblDifeDx, lblMD[1]);
    linea(lblMC[0], lblCentSx, lblCentDx, lblMC[1]);
    linea(lblMM[0], lblModuSx, lblModuDx, lblMM[1]);
    linea(lblMA[0], lblAttaSx, lblAttaDx, lblMA[1]);
    linea(new QLabel(QStringLiteral("Totale squadra"), this), lblTotSqSx, lblTotSqDx,
          new QLabel(QStringLiteral("Totale squadra"), this));
    linea(lblG[0], lblGolSx, lblGolDx, lblG[1]);
    linea(lblAnd[0], lblGolAndSx, lblGolAndDx, lblAnd[1]);
    // Custom modifiers: a combo choosing which of the side's three boxes is shown.
    const auto personali = [this](std::array<QLineEdit *, 3> &caselle, const QString &sfx) {
        // The boxes start hidden, and sceltaPersonale shows the one picked in the combo. For n = 2
        // and "Sx" the name is txtPers2Sx.
        for (int n = 1; n <= 3; ++n) {
            QLineEdit *e = named(new QLineEdit(this), "txtPers");
            e->setObjectName(QStringLiteral("txtPers%1%2").arg(n).arg(sfx));
            e->setMaximumWidth(70);
            e->hide();
            caselle[size_t(n - 1)] = e;
        }
    };
    personali(txtPersSx, QStringLiteral("Sx"));
    personali(txtPersDx, QStringLiteral("Dx"));
    personali(txtPersGP, QStringLiteral("GP"));
    for (int i = 0; i < 2; ++i)
        cmbMPers[size_t(i)] = named(new QComboBox(this), i == 0 ? "cmbMPers0" : "cmbMPers1");
    cmbMPersGP = named(new QComboBox(this), "cmbMPersGP");
    auto *pers = new QHBoxLayout;
    pers->addWidget(cmbMPers[0]);
    for (QLineEdit *e : txtPersSx)
        pers->addWidget(e);
    // The stretch sends the away boxes and combo to the right edge, mirroring the home ones.
    pers->addStretch();
    for (QLineEdit *e : txtPersDx)
        pers->addWidget(e);
    pers->addWidget(cmbMPers[1]);
    // r goes on from the ten lines added above, which took rows 0 to 9: the custom modifiers land
    // on row 10 and the buttons on row 11, each spanning all five columns.
    figure->addLayout(pers, r++, 0, 1, 5);
    btnSostSx = named(new QPushButton(QStringLiteral("Sostituzioni..."), this), "btnSostSx");
    btnSostDx = named(new QPushButton(QStringLiteral("Sostituzioni..."), this), "btnSostDx");
    btnSuppRig = named(new QPushButton(QStringLiteral("Supplementari e rigori..."), this), "btnSuppRig");
    auto *sost = new QHBoxLayout;
    sost->addWidget(btnSostSx);
    sost->addStretch();
    sost->addWidget(btnSuppRig);
    sost->addStretch();
    sost->addWidget(btnSostDx);
    figure->addLayout(sost, r++, 0, 1, 5);
    figure->setColumnStretch(2, 1);
    SSActiveTabs1->addTab(normali, QStringLiteral("per incontri Normali"));

    auto *gp = new QWidget;
    auto *figureGP = new QGridLayout(gp);
    lblTotGP = THIS_FILE::valore(this, QStringLiteral("lblTotGP"));
    lblTotGP->setFont(grassetto);
    figureGP->addWidget(new QLabel(QStringLiteral("Totale squadra"), this), 0, 0);
    figureGP->addWidget(lblTotGP, 0, 1);
    auto *persGP = new QHBoxLayout;
    persGP->addWidget(cmbMPersGP);
    for (QLineEdit *e : txtPersGP)
        persGP->addWidget(e);
    persGP->addStretch();
    figureGP->addLayout(persGP, 1, 0, 1, 3);
    figureGP->setColumnStretch(2, 1);
    // The empty row 2 takes the spare height, so the two lines stay at the top of the page.
    figureGP->setRowStretch(2, 1);
    SSActiveTabs1->addTab(gp, QStringLiteral("per incontri GP"));
    // The panel follows the match kind, never the user.
    SSActiveTabs1->tabBar()->setEnabled(false);

    lblCalc = THIS_FILE::etichetta(this, QStringLiteral("lblCalc"), QStringLiteral("Generazione incontri..."));
    prcInc = named(new QProgressBar(this), "prcInc");
    prcInc->setRange(0, 100);
    // The progress label and bar stay hidden until onOk shows them during the confirmation.
    lblCalc->hide();
    prcInc->hide();

    btnRical = named(new QPushButton(QStringLiteral("&Ricalcola"), this), "btnRical");
    btnFormSx = named(new QPushButton(QStringLiteral("Formazione &casa..."), this), "btnFormSx");
    btnFormDx = named(new QPushButton(QStringLiteral("Formazione &ospite..."), this), "btnFormDx");
    btnStampa = named(new QPushButton(QStringLiteral("&Stampa..."), this), "btnStampa");
    btnEsporta = named(new QPushButton(QStringLiteral("&Esporta..."), this), "btnEsporta");
    btnInvia = named(new QPushButton(QStringLiteral("&Invia..."), this), "btnInvia");
    btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    btnOk = named(new QPushButton(QStringLiteral("OK"), this), "btnOk");
    btnAnnulla = named(new QPushButton(QStringLiteral("Annulla"), this), "btnAnnulla");
    btnOk->setDefault(true);
    // The line-up buttons follow the match shown; the report needs the program's services
    // (impostaReport).
    for (QPushButton *b : {btnFormSx, btnFormDx, btnStampa, btnEsporta, btnInvia})
        b->setEnabled(false);
    auto *pulsanti = new QHBoxLayout;
    for (QPushButton *b : {btnRical, btnFormSx, btnFormDx, btnStampa, btnEsporta, btnInvia, btnHelp})
        pulsanti->addWidget(b);
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    auto *avanzamento = new QHBoxLayout;
    avanzamento->addWidget(lblCalc);
    avanzamento->addWidget(prcInc, 1);

    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(testa);
    tutto->addLayout(righe);
    tutto->addWidget(SSActiveTabs1);
    tutto->addLayout(avanzamento);
    tutto->addLayout(pulsanti);

    // Used by modificaVoto here and also passed to the line-up window by formazione, so one
    // replacement serves both.
    ModificaGiocatore = [this](qint32 id, qint16 giornata, bool attacco) {
        return frmModGioc::modifica(m_db, m_posizioni, m_ui, id, giornata, attacco, this);
    };
    // Opens the substitution dialog on the proposals and copies its rows back however it was
    // closed. It returns true each time, so sostituzioni then recalculates.
    ScegliSostituzioni = [this](ProposteLato &proposte, const QString &squadra, qint32 idCompetizione,
                                bool riservaPortiere) {
        MouseInAttesa attesa(m_ui);
        frmSelSost dialogo(
            m_posizioni, m_ui,
            [this](const QString &id) {
                // The dialog asks for a competition's substitution limit by ID text. The record is
                // read with just its ID set, and the limit is taken from what was read.
                cCompetizione c;
                c.ID = id.toInt();
                LeggiCompetizione(m_db, c);
                return int(c.NumeroSostituzioni);
            },
            this);
        dialogo.carica(proposte, squadra, QString::number(idCompetizione), riservaPortiere);
        dialogo.exec();
        proposte = dialogo.righe();
        return true;
    };

    // activated is emitted for the user's choice and not for setCurrentIndex. scegli sets the
    // index itself, so a signal that also fired for that would call it again.
    connect(cmbIncontro, qOverload<int>(&QComboBox::activated), this, [this](int p) { scegli(p); });
    connect(btnRical, &QPushButton::clicked, this, [this] { ricalcola(); });
    connect(btnSuppRig, &QPushButton::clicked, this, [this] { supplementariRigori(); });
    connect(btnSostSx, &QPushButton::clicked, this, [this] { sostituzioni(0); });
    connect(btnSostDx, &QPushButton::clicked, this, [this] { sostituzioni(1); });
    connect(btnOk, &QPushButton::clicked, this, [this] { onOk(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { onAnnulla(); });
    connect(btnFormSx, &QPushButton::clicked, this, [this] { formazione(0); });
    connect(btnFormDx, &QPushButton::clicked, this, [this] { formazione(1); });
    connect(btnStampa, &QPushButton::clicked, this, [this] { StampaEsportaRisultati(1); });
    connect(btnEsporta, &QPushButton::clicked, this, [this] { StampaEsportaRisultati(2); });
    connect(btnInvia, &QPushButton::clicked, this, [this] { StampaEsportaRisultati(3); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ApriGuidaContesto(THIS_FILE::kContestoGuidaRisultati, m_ui); });
    connect(cmbMPers[0], qOverload<int>(&QComboBox::activated), this, [this] { sceltaPersonale(0); });
    connect(cmbMPers[1], qOverload<int>(&QComboBox::activated), this, [this] { sceltaPersonale(1); });
    connect(cmbMPersGP, qOverload<int>(&QComboBox::activated), this, [this] { sceltaPersonale(2); });
    for (int n = 1; n <= 3; ++n) {
        // Returns a handler bound to box n and the given side, so three boxes in three groups
        // share one piece of code.
        const auto cambio = [this, n](int lato) {
            return [this, n, lato](const QString &testo) {
                // textChanged is emitted for setText too, so without this test filling the boxes
                // would be taken for typing.
                if (!m_mostrando)
                    m_risultati.ImpostaPersonale(lato, n, testo);
            };
        };
        connect(txtPersSx[size_t(n - 1)], &QLineEdit::textChanged, this, cambio(0));
        connect(txtPersDx[size_t(n - 1)], &QLineEdit::textChanged, this, cambio(1));
        // The GP boxes write to side 0, the same side mostraPersonali reads them from, since such
        // a match has a single team.
        connect(txtPersGP[size_t(n - 1)], &QLineEdit::textChanged, this, cambio(0));
    }
    // Page Up and Page Down move through the matches whatever control has the focus.
    auto *su = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    auto *giu = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(su, &QShortcut::activated, this, [this] { spostati(-1); });
    connect(giu, &QShortcut::activated, this, [this] { spostati(1); });
    restorePlacement();
}

// Defined here because the members held by unique_ptr need their complete types to be destroyed.
frmRisultati::~frmRisultati() = default;

// Runs the whole window in one call. The result is true when the matchday was opened and the user
// confirmed it; if avvia fails, the dialog is not shown.
bool frmRisultati::calcola(LeagueDb &db, CompetizionePredefinita &competizioni, SmartDialogs &posizioni, ui::Ui &ui,
                           qint16 giornata, const QList<FormazioneErrata> &escluse, bool scartaVotoLontano,
                           const ServiziReportRisultati *report, QWidget *parent)
{
    // Declared before the window, so it outlives it.
    const ContestoVoti contesto = ContestoDaLega(db, competizioni, scartaVotoLontano);
    frmRisultati finestra(db, contesto, posizioni, ui, parent);
    if (report)
        finestra.impostaReport(*report);
    return finestra.avvia(giornata, escluse) && finestra.mostra();
}

// Returns false when the work cannot begin, before anything is loaded. A matchday without matches
// still gives true: mostra deals with that case.
bool frmRisultati::avvia(qint16 giornata, const QList<FormazioneErrata> &escluse, const QString &filtro,
                         bool automatico)
{
    if (!m_risultati.Inizia())
        return false;
    setWindowTitle(QStringLiteral("Calcolo Risultati - giornata %1").arg(giornata));
    MouseInAttesa attesa(m_ui);
    m_risultati.CaricaGiornata(giornata, escluse, filtro, automatico);
    cmbIncontro->clear();
    // The list is filled in the model's order, so a position in the combo is also the entry number
    // given to scegli.
    for (int p = 0; p < m_risultati.NumeroVoci(); ++p)
        cmbIncontro->addItem(m_risultati.TestoVoce(p), p);
    if (m_risultati.NumeroVoci() > 0) {
        // Setting the index starts no calculation here, as the combo is connected through
        // activated. mostraIncontro then draws whatever entry the model has chosen.
        cmbIncontro->setCurrentIndex(0);
        if (m_risultati.Errore())
            m_ui.exclamation(*m_risultati.Errore());
        mostraIncontro();
    }
    return true;
}

// Call after avvia has returned true. With an empty list the user is told, and the work begun by
// avvia is rolled back because no dialog will run to end it.
bool frmRisultati::mostra()
{
    if (m_risultati.NumeroVoci() == 0) {
        m_ui.exclamation(QStringLiteral("Non ci sono incontri validi da calcolare in questa giornata."));
        m_risultati.Annulla();
        return false;
    }
    // onOk sets this to true after a successful confirmation; closing in another way leaves it
    // false.
    m_esito = false;
    exec();
    return m_esito;
}

// Selects a match by its ID rather than by position. An ID that is not in the list changes
// nothing.
void frmRisultati::scegliIncontro(qint32 idIncontro)
{
    for (int p = 0; p < m_risultati.NumeroVoci(); ++p)
        if (m_risultati.IDIncontroVoce(p) == idIncontro)
            scegli(p);
}

// Common path for the combo, the page keys, scegliIncontro and the return from the line-up window.
// A position outside the list is ignored.
void frmRisultati::scegli(int p)
{
    if (p < 0 || p >= m_risultati.NumeroVoci())
        return;
    // Needed for the callers other than the combo itself, so that the list names the match being
    // shown.
    cmbIncontro->setCurrentIndex(p);
    MouseInAttesa attesa(m_ui);
    const bool riuscito = m_risultati.Scegli(p);
    // The redraw follows even after a failure: mostraIncontro then finds that the view does not
    // belong to this entry and blanks the figures.
    if (!riuscito && m_risultati.Errore())
        m_ui.exclamation(*m_risultati.Errore());
    mostraIncontro();
}

// Computes the chosen match again with the settings as they stand. sostituzioni and
// supplementariRigori change the model first and then come through here.
void frmRisultati::ricalcola()
{
    MouseInAttesa attesa(m_ui);
    const bool riuscito = m_risultati.Ricalcola();
    if (!riuscito && m_risultati.Errore())
        m_ui.exclamation(*m_risultati.Errore());
    mostraIncontro();
}

// Opens the line-up of the home team (0) or the away team (1) of the match on screen.
void frmRisultati::formazione(int lato)
{
    const int p = m_risultati.Scelta();
    // The chosen entry must also be the one computed; after a failed calculation the two differ
    // and no line-up is opened.
    if (p < 0 || m_risultati.VoceMostrata() != p)
        return;
    const RigaIncontro &m = m_risultati.IncontroVoce(p);
    frmRisForm finestra(m_db, m_risultati.Contesto(), m_posizioni, m_ui, this);
    // Passed on so that a replaced grade window is used in the line-up too.
    finestra.ModificaGiocatore = ModificaGiocatore;
    const bool casa = lato == 0;
    // League and team must come from the same side; the match and the competition are common to
    // both.
    if (!finestra.carica(casa ? m.IDLegaCasa : m.IDLegaFuori, m_risultati.Giornata(), m.ID, m.IDCompetizione,
                         casa ? m.IDCasa : m.IDFuori))
        return;
    // Stored choices: the match is computed again from the line-ups as they now stand.
    if (finestra.mostra())
        scegli(p);
}

// Redraws the whole window from the model and calculates nothing, so it can be called after any
// change. With no entry chosen it leaves the widgets as they are.
void frmRisultati::mostraIncontro()
{
    const int p = m_risultati.Scelta();
    if (p < 0)
        return;
    const VistaIncontro &v = m_risultati.Vista();
    // True when the model's view belongs to the chosen entry. If not, the view may still hold
    // another match, so rows and figures are blanked instead of shown under the wrong name.
    const bool calcolato = m_risultati.VoceMostrata() == p;
    const bool gp = m_risultati.IncontroVoce(p).IDTipo == GiornataGranPremio;
    lblGio->setText(m_risultati.Competizione().Nome.trimmed());
    lblInc->setText(gp ? QStringLiteral("S&quadra:") : QStringLiteral("&Incontro:"));
    btnFormSx->setEnabled(calcolato);
    // A GP entry has one team, which is shown on the home side, so there is no away line-up to
    // open.
    btnFormDx->setEnabled(calcolato && !gp);
    SSActiveTabs1->setCurrentIndex(gp ? 1 : 0);
    for (QWidget *w : {static_cast<QWidget *>(lblGolSx), static_cast<QWidget *>(lblGolDx),
                       static_cast<QWidget *>(lblG[0]), static_cast<QWidget *>(lblG[1])})
        w->setVisible(!gp);

    for (int lato = 0; lato < 2; ++lato) {
        const auto &ruolo = lato == 0 ? lblRuoloSx : lblRuoloDx;
        const auto &nome = lato == 0 ? lblNomeSx : lblNomeDx;
        const auto &voto = lato == 0 ? lblVotoSx : lblVotoDx;
        const auto &modif = lato == 0 ? lblModifSx : lblModifDx;
        const auto &tot = lato == 0 ? lblTotSx : lblTotDx;
        for (size_t k = 0; k < 11; ++k) {
            QPushButton *b = bntMod[k + (lato == 0 ? 0 : 11)];
            // The row is blank when the match was not computed, and on the away side of a GP. A
            // default RigaMostrata then overwrites the texts left by the previous match.
            const bool vuota = !calcolato || (gp && lato == 1);
            const RigaMostrata riga = vuota ? RigaMostrata{} : v.righe[size_t(lato)][k];
            ruolo[k]->setText(riga.ruolo);
            THIS_FILE::colora(ruolo[k], riga.coloreRuolo);
            nome[k]->setText(riga.nome);
            voto[k]->setText(riga.voto);
            THIS_FILE::colora(voto[k], riga.coloreVoto);
            modif[k]->setText(riga.modif);
            modif[k]->setToolTip(riga.eventi);
            tot[k]->setText(riga.tot);
            THIS_FILE::colora(tot[k], riga.coloreTot);
            b->setEnabled(riga.idGiocatore != 0);
            // modificaVoto reads the player's ID back from this property, so it must be refreshed
            // with each redraw together with the enabled state.
            b->setProperty("tag", riga.idGiocatore);
        }
    }

    // Must stay a named local: sx and dx are references that may point to it until the end of the
    // method.
    const FigureLato vuote;
    const FigureLato &sx = calcolato ? v.figure[0] : vuote;
    const FigureLato &dx = calcolato && !gp ? v.figure[1] : vuote;
    lblParzSx->setText(sx.parziale);
    lblParzDx->setText(dx.parziale);
    // The GP total comes from the partial figure of side 0, not from its total.
    lblTotGP->setText(gp ? sx.parziale : QString());
    lblFcSx->setText(sx.fattoreCampo);
    lblFcDx->setText(dx.fattoreCampo);
    // Shows one modifier line. When the match does not use the modifier, its captions are greyed
    // and its values cleared and hidden, while the line keeps its place between the others.
    const auto figura = [](bool attiva, std::array<QLabel *, 2> &didascalie, QLabel *s, QLabel *d, const QString &ts,
                           const QString &td) {
        for (QLabel *l : didascalie)
            l->setEnabled(attiva);
        s->setVisible(attiva);
        d->setVisible(attiva);
        s->setText(attiva ? ts : QString());
        d->setText(attiva ? td : QString());
    };
    figura(v.portiere, lblMP, lblPortSx, lblPortDx, sx.portiere, dx.portiere);
    figura(v.difesa, lblMD, lblDifeSx, lblDifeDx, sx.difesa, dx.difesa);
    figura(v.centrocampo, lblMC, lblCentSx, lblCentDx, sx.centrocampo, dx.centrocampo);
    figura(v.modulo, lblMM, lblModuSx, lblModuDx, sx.modulo, dx.modulo);
    figura(v.attacco, lblMA, lblAttaSx, lblAttaDx, sx.attacco, dx.attacco);
    lblTotSqSx->setText(sx.totale);
    lblTotSqDx->setText(dx.totale);
    lblGolSx->setText(gp ? QString() : sx.gol);
    lblGolDx->setText(gp ? QString() : dx.gol);
    // First-leg goals need both a computed match and a first leg. They are read straight from the
    // view, so this test is what keeps out another match's values.
    const bool andata = calcolato && v.andata;
    for (QWidget *w : {static_cast<QWidget *>(lblGolAndSx), static_cast<QWidget *>(lblGolAndDx),
                       static_cast<QWidget *>(lblAnd[0]), static_cast<QWidget *>(lblAnd[1])})
        w->setVisible(andata);
    lblGolAndSx->setText(andata ? v.figure[0].golAndata : QString());
    lblGolAndDx->setText(andata ? v.figure[1].golAndata : QString());
    // These buttons appear when the computed match has something to decide: extra time or
    // penalties, or a choice of substitutions for that side. A GP shows none of them.
    btnSuppRig->setVisible(calcolato && !gp && v.supplementariORigori);
    btnSostSx->setVisible(calcolato && !gp && v.sceltaSostituzioni[0]);
    btnSostDx->setVisible(calcolato && !gp && v.sceltaSostituzioni[1]);
    mostraPersonali();
}

// Fills the three combos and the boxes from the view, then lets sceltaPersonale decide which box
// of each group is visible.
void frmRisultati::mostraPersonali()
{
    const VistaIncontro &v = m_risultati.Vista();
    // Raised before the setText calls, whose textChanged handlers would otherwise write each value
    // back to the model.
    m_mostrando = true;
    for (QComboBox *c : {cmbMPers[0], cmbMPers[1], cmbMPersGP}) {
        c->clear();
        // The name is what the user sees and the number is the item's data, which sceltaPersonale
        // reads as the box to show. The two lists run in parallel and need the same length.
        for (int i = 0; i < v.nomiPersonali.size(); ++i)
            c->addItem(v.nomiPersonali[i], v.numeriPersonali[i]);
        c->setVisible(!v.nomiPersonali.isEmpty());
    }
    for (int n = 0; n < 3; ++n) {
        txtPersSx[size_t(n)]->setText(v.personali[0][size_t(n)]);
        // For a GP the away boxes are emptied and the GP ones take the values of side 0; for a
        // normal match the GP boxes are the empty ones.
        txtPersDx[size_t(n)]->setText(v.granPremio ? QString() : v.personali[1][size_t(n)]);
        txtPersGP[size_t(n)]->setText(v.granPremio ? v.personali[0][size_t(n)] : QString());
    }
    // Can be lowered before the calls below, because they change which boxes are visible and not
    // their text.
    m_mostrando = false;
    for (int lato = 0; lato < 3; ++lato)
        sceltaPersonale(lato);
}

// Groups are 0 for home, 1 for away and 2 for GP. Hidden boxes keep their text, so switching the
// combo loses nothing typed.
void frmRisultati::sceltaPersonale(int gruppo)
{
    QComboBox *combo = gruppo == 2 ? cmbMPersGP : cmbMPers[size_t(gruppo)];
    const std::array<QLineEdit *, 3> &caselle = gruppo == 0 ? txtPersSx : gruppo == 1 ? txtPersDx : txtPersGP;
    const int n = combo->count() > 0 ? combo->currentData().toInt() : 0;
    // Without custom modifiers the combo has no items, so the boxes are hidden as well.
    if (combo->count() == 0) {
        for (QLineEdit *e : caselle)
            e->hide();
        return;
    }
    // A number outside 1 to 3 has no box, so the group is left as it is.
    if (n < 1 || n > 3)
        return;
    // With n = 2, the second box is shown and the first and third are hidden.
    for (int i = 1; i <= 3; ++i)
        caselle[size_t(i - 1)]->setVisible(i == n);
}

// n is the button number, 1 to 22. Button 14 gives side 1 and row 14 - 11 = 3, and its player is
// read from bntMod[13].
void frmRisultati::modificaVoto(int n)
{
    const int lato = n <= 11 ? 0 : 1;
    const int k = n <= 11 ? n : n - 11;
    const qint32 id = bntMod[size_t(n - 1)]->property("tag").toInt();
    // An ID of 0 marks a row without a player; the second test covers an empty function, which
    // would throw if called.
    if (id == 0 || !ModificaGiocatore)
        return;
    if (!ModificaGiocatore(id, m_risultati.Giornata(), m_risultati.Competizione().RegolaAttacco))
        return;
    // Reached after the grade window has confirmed a change. The whole match is redrawn, so the
    // side's figures are refreshed along with the row.
    m_risultati.CorreggiVoto(lato, k);
    mostraIncontro();
}

void frmRisultati::sostituzioni(int lato)
{
    const int p = m_risultati.Scelta();
    if (p < 0 || !ScegliSostituzioni)
        return;
    const RigaIncontro &m = m_risultati.IncontroVoce(p);
    // A reference into the model: the choices made in the dialog are written there directly, and
    // the recalculation that follows needs no further copying.
    ProposteLato &proposte = m_risultati.Proposte(lato);
    if (ScegliSostituzioni(proposte, lato == 0 ? m.NomeCasa : m.NomeFuori, m.IDCompetizione,
                           m_risultati.RiservaUfficioPortiere(lato)))
        ricalcola();
}

// The flag is raised for this one recalculation and lowered straight after it, so a later
// recalculation does not ask for extra time and penalties again.
void frmRisultati::supplementariRigori()
{
    m_risultati.setMostraSupplRigori(true);
    ricalcola();
    m_risultati.setMostraSupplRigori(false);
}

void frmRisultati::spostati(int passo)
{
    const int n = m_risultati.NumeroVoci();
    const int p = m_risultati.Scelta();
    // With nothing chosen yet, either key goes to the first match. The list does not wrap: from
    // entry 0 a step of -1 gives -1, and from entry 4 of 5 a step of +1 gives 5, both refused
    // below.
    const int nuova = p < 0 ? 0 : p + passo;
    if (nuova >= 0 && nuova < n && nuova != p)
        scegli(nuova);
}

// Confirms the whole matchday while the bar shows progress. The window closes on success and stays
// open on failure.
void frmRisultati::onOk()
{
    MouseInAttesa attesa(m_ui);
    lblCalc->show();
    prcInc->setValue(0);
    prcInc->show();
    // Paints the label at once; an ordinary update would wait for the event loop, which does not
    // run again until this method returns, unless something processes events.
    lblCalc->repaint();
    // Conferma receives the address of this function, so it has to be a local that lives through
    // the call.
    const std::function<void(int)> progresso = [this](int valore) { MuoviBarra(prcInc, valore); };
    const bool riuscito = m_risultati.Conferma(&progresso);
    lblCalc->hide();
    prcInc->hide();
    if (!riuscito) {
        // Nothing is committed: the user sees why and may cancel.
        if (m_risultati.Errore())
            m_ui.exclamation(*m_risultati.Errore());
        // Aligns the list with the entry the model has chosen now, the same one mostraIncontro
        // draws, so that name and figures agree.
        cmbIncontro->setCurrentIndex(m_risultati.Scelta());
        mostraIncontro();
        return;
    }
    // Set before hiding, because hide ends the modal loop and mostra then returns this value.
    m_esito = true;
    hide();
}

// Hiding the window does not undo the work, so the rollback is done first.
void frmRisultati::onAnnulla()
{
    annullamento();
    hide();
}

// Discards the work begun by avvia and makes mostra return false.
void frmRisultati::annullamento()
{
    m_esito = false;
    m_risultati.Annulla();
}

} // namespace qvr
