// The team window's controls and their places. The window's layouts carry the resize rules:
// the tabs and the grids take every change of the window's size, the buttons at the right end
// of a row move with it, and the two grids of "&Altri" share the height half and half.
#include "views/gui/frmSquadra.h"

#include "common/gui/ImageCombo.h"
#include "common/gui/Named.h"
#include "platform/grid/gui/GridView.h"
#include "views/gui/GrigliaCampiPersonali.h"
#include "views/gui/SchedaFormazioneSquadra.h"
#include "views/gui/SchedaImmaginiSquadra.h"
#include "views/gui/SchedaStatisticheSquadra.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The kit pictures are drawn 32 pixels square; their boxes leave a margin round them.
constexpr int kLatoContenitore = 44;

} // namespace THIS_FILE
} // namespace

// Builds the row with the team combo, then the two tab widgets, then each page through its own
// creaPagina method. The pages take sstb2 or SSActiveTabs1 as their parent, so both must be
// assigned before the first page is made. This has to run before preparaGriglieRosa and the load
// methods, which use the grids and labels created here without a null check.
void frmSquadra::creaControlli()
{
    QHBoxLayout *principale = layoutConBarra();

    auto *destra = new QVBoxLayout;
    auto *riga = new QHBoxLayout;
    auto *etichetta = named(new QLabel(QStringLiteral("Squadra:"), this), "lblSquadra");
    cmbI = named(new ImageCombo(this), "cmbI");
    cmbI->setMinimumWidth(120);
    etichetta->setBuddy(cmbI);
    btnPassa = named(new QPushButton(QStringLiteral("&Carica"), this), "btnPassa");
    btnPassa->setToolTip(QStringLiteral("Carica la squadra selezionata"));
    // Disabled at first: the combo is still empty here, so there is no team to load.
    btnPassa->setEnabled(false);
    chkAutoPassa = named(new QCheckBox(QStringLiteral("A&uto"), this), "chkAutoPassa");
    chkAutoPassa->setToolTip(QStringLiteral("Carica automaticamente"));
    riga->addWidget(etichetta);
    riga->addWidget(cmbI, 1);
    riga->addWidget(btnPassa);
    riga->addWidget(chkAutoPassa);
    destra->addLayout(riga);

    SSActiveTabs1 = named(new QTabWidget(this), "SSActiveTabs1");
    sstb2 = named(new QTabWidget(SSActiveTabs1), "sstb2");
    sstb2->addTab(creaPaginaDati(), QStringLiteral("&Dati"));
    sstb2->addTab(creaPaginaRosa(), QStringLiteral("&Rosa"));
    sstb2->addTab(creaPaginaAltri(), QStringLiteral("&Altri"));
    sstb2->addTab(creaPaginaMovimenti(), QStringLiteral("&Movimenti"));
    m_paginaImmagini = new SchedaImmaginiSquadra(m_ambienteSquadra.lega, m_ambienteSquadra.posizioni,
                                                 m_ambienteSquadra.cartellaProgramma, sstb2);
    sstb2->addTab(m_paginaImmagini, QStringLiteral("&Immagini"));

    auto *paginaSquadra = named(new QWidget(SSActiveTabs1), "SSActiveTabs1Squadra");
    auto *contenuto = new QVBoxLayout(paginaSquadra);
    contenuto->setContentsMargins(2, 2, 2, 2);
    // The layout makes sstb2 a child of paginaSquadra, so the inner strip shows and hides with the
    // "&Squadra" tab.
    contenuto->addWidget(sstb2);
    SSActiveTabs1->addTab(paginaSquadra, QStringLiteral("&Squadra"));
    // creaPaginaFormazione connects to currentChanged of SSActiveTabs1. The "&Squadra" page is
    // already in and current, so adding this page and the next does not change the current tab,
    // and the handler is not called while the window is being built.
    m_paginaFormazione = creaPaginaFormazione();
    SSActiveTabs1->addTab(m_paginaFormazione, QStringLiteral("&Formazione"));
    m_statistiche = new SchedaStatisticheSquadra(m_ambiente.lega, m_ambienteSquadra.competizioni,
                                                 m_ambienteSquadra.scartaVotoLontano, SSActiveTabs1);
    SSActiveTabs1->addTab(m_statistiche, QStringLiteral("&Statistiche"));
    destra->addWidget(SSActiveTabs1, 1);
    principale->addLayout(destra, 1);

    // The search goes down the whole child tree, so it also reaches the buttons inside the tab
    // pages. It has to stay last: a button created after this loop would not take the flat
    // setting.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setFlat(m_ambienteSquadra.pulsantiPiatti);
}

// The page has the text fields and the kit side by side at the top and the custom-fields grid
// below. Only widgets are made here; they stay empty until a team is loaded.
QWidget *frmSquadra::creaPaginaDati()
{
    auto *pagina = named(new QWidget(sstb2), "sstb2Dati");
    auto *colonne = new QVBoxLayout(pagina);
    colonne->setContentsMargins(4, 4, 4, 4);
    auto *sopra = new QHBoxLayout;
    auto *campi = new QGridLayout;
    campi->setColumnStretch(1, 1);
    // One row for each text field: object name, label and the frame member that receives the
    // control. The first row, for example, makes a line edit named "txtNome" with the label
    // "Nome:" and stores it in this->txtNome. A new field needs its member in the class and a row
    // here; the order of the rows is the order on the page.
    const struct
    {
        const char *nome;
        const char *etichetta;
        QLineEdit *frmSquadra::*campo;
    } righe[] = {{"txtNome", "Nome:", &frmSquadra::txtNome},
                 {"txtPresidente", "Allenatore:", &frmSquadra::txtPresidente},
                 {"txtEMail", "E-Mail:", &frmSquadra::txtEMail},
                 {"txtTel1", "Tel. casa:", &frmSquadra::txtTel1},
                 {"txtTel2", "Tel. lavoro:", &frmSquadra::txtTel2},
                 {"txtTel3", "Cellulare:", &frmSquadra::txtTel3}};
    int r = 0;
    for (const auto &riga : righe) {
        auto *campo = named(new QLineEdit(pagina), riga.nome);
        // Only shown: the team's data are changed in the data dialog.
        campo->setReadOnly(true);
        auto *etichetta = new QLabel(QString::fromUtf8(riga.etichetta), pagina);
        etichetta->setBuddy(campo);
        campi->addWidget(etichetta, r, 0);
        campi->addWidget(campo, r, 1);
        this->*riga.campo = campo;
        ++r;
    }
    btnDati = named(new QPushButton(QStringLiteral("M&odifica dati"), pagina), "btnDati");
    btnDati->setToolTip(QStringLiteral("Nome, Nome presidente, Email..."));
    btnDati->setEnabled(false);
    // After the six fields r is 6, so the button takes the grid row under the last one and spans
    // both the label and the field column.
    campi->addWidget(btnDati, r, 0, 1, 2);
    sopra->addLayout(campi, 1);

    fraDivisa = named(new QGroupBox(QStringLiteral("Divisa"), pagina), "fraDivisa");
    auto *divisa = new QVBoxLayout(fraDivisa);
    divisa->setSpacing(2);
    // Makes one sunken box with a label in it and returns the inner label, since that is what the
    // picture is set on. The boxes stack in the order of the calls: shirt, shorts, socks.
    const auto pezzo = [&](const char *contenitore, const char *figura) {
        auto *box = named(new QFrame(fraDivisa), contenitore);
        box->setFrameShape(QFrame::StyledPanel);
        box->setFrameShadow(QFrame::Sunken);
        // With 44 pixels for a picture of 32, 6 are left on each side, frame included. The fixed
        // size keeps the boxes in place while they have no picture.
        box->setFixedSize(THIS_FILE::kLatoContenitore, THIS_FILE::kLatoContenitore);
        auto *centro = new QVBoxLayout(box);
        centro->setContentsMargins(0, 0, 0, 0);
        // The picture stays centred in its box whatever its size.
        auto *immagine = named(new QLabel(box), figura);
        immagine->setAlignment(Qt::AlignCenter);
        centro->addWidget(immagine, 0, Qt::AlignCenter);
        divisa->addWidget(box, 0, Qt::AlignHCenter);
        return immagine;
    };
    picMaglietta = pezzo("picContainerMaglietta", "picMaglietta");
    picPantaloncini = pezzo("picContainerPantaloncini", "picPantaloncini");
    picCalzettoni = pezzo("picContainerCalzettoni", "picCalzettoni");
    divisa->addStretch(1);
    // Aligned to the top, the group keeps its own height instead of stretching to that of the
    // fields beside it.
    sopra->addWidget(fraDivisa, 0, Qt::AlignTop);
    colonne->addLayout(sopra);

    // The custom-fields grid grdPers takes the rest of the page.
    m_postoCampi = named(new QWidget(pagina), "fraCampiPersonali");
    m_postoCampi->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    (new QVBoxLayout(m_postoCampi))->setContentsMargins(0, 0, 0, 0);
    // The top row was added without a stretch factor, so extra height goes to this place.
    colonne->addWidget(m_postoCampi, 1);
    // The place already has its layout by now; the next line relies on that, because layout()
    // would otherwise be null.
    campiPersonali = new GrigliaCampiPersonali(m_ambienteSquadra.lega, m_postoCampi);
    m_postoCampi->layout()->addWidget(campiPersonali);
    return pagina;
}

// The grid is bare here: preparaGriglieRosa gives it columns and headers, caricaGriglia its rows.
QWidget *frmSquadra::creaPaginaRosa()
{
    auto *pagina = named(new QWidget(sstb2), "sstb2Rosa");
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(4, 4, 4, 4);
    grdSq = named(new grid::GridView(pagina), "grdSq");
    layout->addWidget(grdSq);
    return pagina;
}

QWidget *frmSquadra::creaPaginaAltri()
{
    auto *pagina = named(new QWidget(sstb2), "sstb2Altri");
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(4, 4, 4, 4);
    // Both grids are created before their labels, which need them as buddies. The order on the
    // page comes from the addWidget calls below.
    grdCed = named(new grid::GridView(pagina), "grdCed");
    grdInf = named(new grid::GridView(pagina), "grdInf");
    auto *ceduti = named(new QLabel(QStringLiteral("Giocato&ri svincolati:"), pagina), "lblCeduti");
    auto *infortunati = named(new QLabel(QStringLiteral("Giocatori in lista in&fortunati:"), pagina), "lblInfortunati");
    ceduti->setBuddy(grdCed);
    infortunati->setBuddy(grdInf);
    layout->addWidget(ceduti);
    layout->addWidget(grdCed, 1);
    layout->addWidget(infortunati);
    layout->addWidget(grdInf, 1);
    return pagina;
}

QWidget *frmSquadra::creaPaginaMovimenti()
{
    auto *pagina = named(new QWidget(sstb2), "sstb2Movimenti");
    auto *layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(4, 4, 4, 4);
    grdBil = named(new grid::GridView(pagina), "grdBil");
    layout->addWidget(grdBil, 1);
    auto *piede = new QHBoxLayout;
    lbl1 = named(new QLabel(QStringLiteral("Crediti Residui:"), pagina), "lbl1");
    // Empty until CaricaBilancio writes the remaining credits into it.
    lblResidui = named(new QLabel(pagina), "lblResidui");
    lblResidui->setToolTip(QStringLiteral("Totale a disposizione"));
    // A copy of the label's own font, so that only the weight changes and family and size stay as
    // they were.
    QFont grassetto = lblResidui->font();
    grassetto.setBold(true);
    lblResidui->setFont(grassetto);
    lblResidui->setMinimumWidth(60);
    btnAddBil = named(new QPushButton(QStringLiteral("Aggi&ungi movimento"), pagina), "btnAddBil");
    btnAddBil->setToolTip(QStringLiteral("Inserisce una voce di bilancio"));
    // Disabled while no team is loaded; AggiungiMovimento also returns at once in that case.
    btnAddBil->setEnabled(false);
    piede->addWidget(lbl1);
    piede->addWidget(lblResidui);
    piede->addStretch(1);
    piede->addWidget(btnAddBil);
    layout->addLayout(piede);
    return pagina;
}

} // namespace qvr
