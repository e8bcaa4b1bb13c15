// The card's controls, their base places (twips of the base size 6280 × 5540 turned into
// pixels) and the rules that move and grow them with the window.
#include "views/gui/frmGiocatore.h"

#include "common/gui/ImageCombo.h"
#include "common/gui/Nominato.h"
#include "common/gui/Trascinamento.h"
#include "platform/grid/gui/GridView.h"
#include "views/gui/GraficoGiocatore.h"
#include "views/player/TestiScheda.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>

namespace qvr {

namespace {

int pxDaTwips(int twips)
{
    return (twips + 7) / 15;
}

QRect posto(int x, int y, int w, int h)
{
    return QRect(pxDaTwips(x), pxDaTwips(y), pxDaTwips(w), pxDaTwips(h));
}

QLabel *etichettaIn(QWidget *genitore, const char *nome, const QString &testo, QRect dove)
{
    auto *l = nominato(new QLabel(testo, genitore), nome);
    l->setGeometry(dove);
    // The card's values are the player's data as stored: names, places, dates.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton *pulsanteIn(QWidget *genitore, const char *nome, const QString &testo, QRect dove, const QString &tip)
{
    auto *b = nominato(new QPushButton(testo, genitore), nome);
    b->setGeometry(dove);
    b->setToolTip(tip);
    return b;
}

grid::GridView *grigliaIn(QWidget *genitore, const char *nome, QRect dove)
{
    auto *g = nominato(new grid::GridView(genitore), nome);
    g->setGeometry(dove);
    return g;
}

QLineEdit *nascostoIn(QWidget *genitore, const char *nome, const QString &testo)
{
    auto *t = nominato(new QLineEdit(testo, genitore), nome);
    t->hide();
    return t;
}

// The long and short captions of the statistics labels, and the font size they are measured at.
struct Didascalia
{
    const char *nome;
    const char *lunga;
    const char *corta;
    bool grande;
};
const Didascalia kDidascalie[] = {
    {"Label92", "Media voto:", "MV:", true},
    {"Label9a", "Fantamedia:", "FM:", true},
    {"lbl4", "Gol Fatti:", "GF:", true},
    {"lbl10", "Gol Subiti:", "GS:", true},
    {"Label9q", "Deviazione Std MV:", "DStMV:", false},
    {"Label93", "Delta Squadra MV:", "DltMV:", false},
    {"Label2", "Andamento MV:", "AndMV:", false},
    {"Label3", "Andamento FM:", "AndFM:", false},
    {"Label914", "Presenze:", "P:", false},
    {"Label95", "Deviazione Std FM:", "DStFM:", false},
    {"Label96", "Delta Squadra FM:", "DltFM:", false},
    {"Label913", "Affidabilità %:", "Aff%:", false},
    {"lbl5", "Gol Fatti su Rigore:", "GFR:", false},
    {"lbl11", "Gol Subiti su Rigore:", "GSR:", false},
    {"lbl6", "Autogol:", "AG:", false},
    {"lbl12", "Assist:", "AS:", false},
    {"lbl7", "Rigori Sbagliati:", "RS:", false},
    {"lbl13", "Rigori Parati:", "RP:", false},
    {"lbl14", "Ammonizioni:", "A:", false},
    {"lbl15", "Espulsioni:", "E:", false},
};

// One row of a label block: caption, value and symbol names of its two halves.
struct RigaBlocco
{
    const char *capSx, *valSx, *simSx, *testoSimSx;
    const char *capDx, *valDx, *simDx, *testoSimDx;
};

} // namespace

void frmGiocatore::creaControlli()
{
    QWidget *barra = BarraLaterale(this, pxDaTwips(252), picLogo, prcLoad);
    barra->setGeometry(0, 0, pxDaTwips(252), pxDaTwips(5540));
    // The caption is written over the dark end of the gradient.
    QPalette chiaro = picLogo->palette();
    chiaro.setColor(QPalette::WindowText, Qt::white);
    picLogo->setPalette(chiaro);

    optA = nominato(new QRadioButton(QStringLiteral("&A"), this), "optA");
    optA->move(pxDaTwips(360), pxDaTwips(120));
    optA->adjustSize();
    optL = nominato(new QRadioButton(QStringLiteral("&Lega"), this), "optL");
    optL->move(pxDaTwips(840), pxDaTwips(120));
    optL->adjustSize();
    cmbI = nominato(new ImageCombo(this), "cmbI");
    cmbI->setGeometry(posto(1680, 60, 2295, 330));
    btnCerca = pulsanteIn(this, "btnCerca", QStringLiteral("?"), posto(4020, 60, 312, 330),
                          QStringLiteral("Ricerca un giocatore nella lista visualizzata"));
    btnPassa = pulsanteIn(this, "btnPassa", QStringLiteral("&Carica"), posto(4380, 60, 1032, 330),
                          QStringLiteral("Carica i dati del giocatore selezionato"));
    chkAutoPassa = nominato(new QCheckBox(QStringLiteral("&Auto"), this), "chkAutoPassa");
    chkAutoPassa->setGeometry(posto(5460, 84, 732, 252));
    chkAutoPassa->setToolTip(QStringLiteral("Carica automaticamente i dati "));

    SSActiveTabs1 = nominato(new QTabWidget(this), "SSActiveTabs1");
    SSActiveTabs1->setGeometry(posto(360, 420, 5700, 4632));
    auto *scheda = new QWidget;
    auto *statistiche = new QWidget;
    auto *grafico = new QWidget;
    SSActiveTabs1->addTab(scheda, QStringLiteral("Sc&heda"));
    SSActiveTabs1->addTab(statistiche, QStringLiteral("&Statistiche"));
    SSActiveTabs1->addTab(grafico, QStringLiteral("&Grafico"));
    creaScheda(scheda);
    creaStatistiche(statistiche);
    creaGrafico(grafico);

    StatusBar1 = nominato(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    txtLoadMaglietteL = nascostoIn(this, "txtLoadMaglietteL", QStringLiteral("Text1"));
    txtFoto = nascostoIn(this, "txtFoto", QStringLiteral("Text1"));
    cmbSq = nominato(new QComboBox(this), "cmbSq");
    cmbSq->hide();
    cmbGioc = nominato(new QComboBox(this), "cmbGioc");
    cmbGioc->hide();
    txtStart()->setText(QStringLiteral("Text1"));
    txtID()->setText(QStringLiteral("3"));
    txtLoadMagliette()->setText(QStringLiteral("Text1"));

    Timer1 = nominato(new QTimer(this), "Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);
}

void frmGiocatore::creaScheda(QWidget *p)
{
    lblNome = etichettaIn(p, "lblNome", {}, posto(180, 120, 3400, 330));
    QFont grande = lblNome->font();
    grande.setPointSizeF(12);
    grande.setBold(true);
    lblNome->setFont(grande);
    lblRuolo = etichettaIn(p, "lblRuolo", {}, posto(180, 540, 1700, 255));
    lblFMld = etichettaIn(p, "lblFMld", QStringLiteral("Valore"), posto(1920, 540, 1700, 255));
    lblExtra = etichettaIn(p, "lblExtra", {}, posto(180, 840, 1700, 255));
    lblCodice = etichettaIn(p, "lblCodice", QStringLiteral("Codice Gazzetta"), posto(1920, 840, 1700, 255));
    lblLuogo = etichettaIn(p, "lblLuogo", QStringLiteral("Luogo e data di nascita"), posto(180, 1140, 3440, 255));
    lblAltezza = etichettaIn(p, "lblAltezza", {}, posto(180, 1440, 1700, 255));
    lblPeso = etichettaIn(p, "lblPeso", {}, posto(1920, 1440, 1700, 255));
    picContainerFoto = etichettaIn(p, "picContainerFoto", {}, posto(3720, 180, 1812, 1632));
    picContainerFoto->setFrameShape(QFrame::StyledPanel);
    picFoto = etichettaIn(picContainerFoto, "picFoto", {}, QRect());
    picFoto->setScaledContents(false);
    // The right-hand list starts where the long caption of the left one has ended.
    Label6 = etichettaIn(p, "Label6", QStringLiteral("Squadre di \"A\" di appartenenza:"), posto(180, 1860, 2700, 240));
    Label7 = etichettaIn(p, "Label7", QStringLiteral("Tesserato in:"), posto(2940, 1860, 2592, 240));
    // It grows with the grid under it: its caption stays at its top.
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8 = etichettaIn(p, "Label8", QStringLiteral("Andamento storico:"), posto(180, 3060, 5352, 240));
    grdSquadre = grigliaIn(p, "grdSquadre", posto(180, 2100, 2412, 912));
    grdTesseramenti = grigliaIn(p, "grdTesseramenti", posto(2940, 2100, 2592, 912));
    grdStorico = grigliaIn(p, "grdStorico", posto(180, 3300, 5352, 852));

    grid::Grid &s = grdSquadre->grid();
    s.setMaxCols(3);
    s.setMaxRows(0);
    s.SetText(1, 0, QStringLiteral("Da"));
    s.SetText(2, 0, QStringLiteral("A"));
    s.SetText(3, 0, QStringLiteral("Squadra"));
    s.setColWidth(0, 0);
    s.setColWidth(1, 3);
    s.setColWidth(2, 3);
    s.setColWidth(3, 14);
    grid::Grid &t = grdTesseramenti->grid();
    t.setMaxCols(1);
    t.setMaxRows(0);
    t.SetText(1, 0, QStringLiteral("Fantasquadra"));
    t.setColWidth(0, 0);
    t.setColWidth(1, 24);
    grid::Grid &h = grdStorico->grid();
    h.setMaxCols(scheda::kColonneStorico);
    h.setMaxRows(0);
    h.SetText(0, 0, QStringLiteral("Anno"));
    for (int c = 1; c <= scheda::kColonneStorico; ++c) {
        h.SetText(c, 0, QString::fromLatin1(scheda::kIntestazioniStorico[std::size_t(c - 1)]));
        h.setColWidth(c, c == 4 ? 14 : 5);
    }
    for (grid::GridView *g : {grdSquadre, grdTesseramenti, grdStorico})
        g->grid().setProtect(true);
}

void frmGiocatore::creaStatistiche(QWidget *p)
{
    Label98 = etichettaIn(p, "Label98", QStringLiteral("Statistiche &di giornata e generali:"),
                          posto(120, 0, 5475, 240));
    // Tall enough for its four rows and the scroll bar in the 8-point font.
    grdDati = grigliaIn(p, "grdDati", posto(120, 240, 5475, 1560));
    grdDati->grid().setProtect(true);
    Label98->setBuddy(grdDati);
    Label15 = etichettaIn(p, "Label15",
                          QStringLiteral("Statistiche calcolate solo sulla base dei quotidiani utilizzati:"),
                          posto(120, 1815, 5460, 225));
    SSActiveTabs2 = nominato(new QTabWidget(p), "SSActiveTabs2");
    SSActiveTabs2->setGeometry(posto(120, 2040, 5460, 2160));
    auto *voti = new QWidget;
    auto *azione = new QWidget;
    SSActiveTabs2->addTab(voti, QStringLiteral("&Voti"));
    SSActiveTabs2->addTab(azione, QStringLiteral("Punti a&zione"));

    const RigaBlocco bloccoVoti[] = {
        {"Label92", "lblMV", nullptr, nullptr, "Label9a", "lblFM", nullptr, nullptr},
        {"Label9q", "lblDevStMV", nullptr, nullptr, "Label95", "lblDevStFM", nullptr, nullptr},
        {"Label93", "lblDeltaMV", nullptr, nullptr, "Label96", "lblDeltaFM", nullptr, nullptr},
        {"Label2", "lblAndamentoMV", nullptr, nullptr, "Label3", "lblAndamentoFM", nullptr, nullptr},
        {"Label914", "lblPresenze", nullptr, nullptr, "Label913", "lblAffid", nullptr, nullptr},
    };
    const RigaBlocco bloccoAzione[] = {
        {"lbl4", "lblGF", "lbl0", "+", "lbl10", "lblGS", "lbl19", "-"},
        {"lbl5", "lblGFR", "lbl1", "+()", "lbl11", "lblGSR", "lbl18", "-()"},
        {"lbl6", "lblAG", "lbl2", "_", "lbl12", "lblAS", "lbl17", ">"},
        {"lbl7", "lblRS", "lbl3", "#", "lbl13", "lblRP", "lbl16", "!"},
        {"lbl14", "lblA", "lbl8", "A", "lbl15", "lblE", "lbl9", "E"},
    };
    const auto blocco = [](QWidget *pagina, const RigaBlocco(&righe)[5]) {
        const int alto[] = {120, 600, 900, 1200, 1500};
        for (int r = 0; r < 5; ++r) {
            const int h = r == 0 ? 420 : 240;
            const auto metti = [&](const char *nome, const char *testo, int x, int w) {
                if (!nome)
                    return;
                QLabel *l = etichettaIn(pagina, nome, testo ? QString::fromUtf8(testo) : QString(),
                                        posto(x, r == 0 ? alto[r] - 60 : alto[r], w, h));
                if (r == 0) {
                    QFont f = l->font();
                    f.setPointSizeF(13.5);
                    l->setFont(f);
                }
            };
            const RigaBlocco &b = righe[r];
            metti(b.capSx, nullptr, 120, 1392);
            // On "&Voti" a value reaches the right half; on "Punti a&zione" its symbol.
            metti(b.valSx, nullptr, 1560, b.simSx ? 640 : 1180);
            metti(b.simSx, b.testoSimSx, 2220, 420);
            metti(b.capDx, nullptr, 2760, 1392);
            metti(b.valDx, nullptr, 4200, b.simDx ? 640 : 1180);
            metti(b.simDx, b.testoSimDx, 4860, 420);
        }
    };
    blocco(voti, bloccoVoti);
    blocco(azione, bloccoAzione);
    const auto trova = [p](const char *nome) { return p->findChild<QLabel *>(QString::fromLatin1(nome)); };
    lblMV = trova("lblMV");
    lblFM = trova("lblFM");
    lblDevStMV = trova("lblDevStMV");
    lblDevStFM = trova("lblDevStFM");
    lblDeltaMV = trova("lblDeltaMV");
    lblDeltaFM = trova("lblDeltaFM");
    lblAndamentoMV = trova("lblAndamentoMV");
    lblAndamentoFM = trova("lblAndamentoFM");
    lblPresenze = trova("lblPresenze");
    lblAffid = trova("lblAffid");
    lblGF = trova("lblGF");
    lblGFR = trova("lblGFR");
    lblGS = trova("lblGS");
    lblGSR = trova("lblGSR");
    lblAS = trova("lblAS");
    lblAG = trova("lblAG");
    lblRS = trova("lblRS");
    lblRP = trova("lblRP");
    lblA = trova("lblA");
    lblE = trova("lblE");
    for (QLabel *l : {lblMV, lblFM})
        l->setAutoFillBackground(true);
}

void frmGiocatore::creaGrafico(QWidget *p)
{
    graph = nominato(new GraficoGiocatore(p), "graph");
    graph->setGeometry(posto(0, 60, 5592, 4152));
    chkAutoscala = nominato(new QCheckBox(QStringLiteral("Auto"), p), "chkAutoscala");
    chkAutoscala->setGeometry(posto(4200, 60, 780, 300));
    chkAutoscala->setToolTip(QStringLiteral("Scala automatica"));
    btnMenoU = pulsanteIn(p, "btnMenoU", QStringLiteral("-"), posto(5040, 60, 300, 300),
                          QStringLiteral("Diminuisce il limite superiore"));
    btnPiuU = pulsanteIn(p, "btnPiuU", QStringLiteral("+"), posto(5340, 60, 300, 300),
                         QStringLiteral("Aumenta il limite superiore"));
    // The lower limit's buttons end with "Copia", above the page's edge, which this tab bar's
    // height brings higher than the design's.
    btnMenoL = pulsanteIn(p, "btnMenoL", QStringLiteral("-"), posto(5040, 3930, 300, 300),
                          QStringLiteral("Diminuisce il limite inferiore"));
    btnPiuL = pulsanteIn(p, "btnPiuL", QStringLiteral("+"), posto(5340, 3930, 300, 300),
                         QStringLiteral("Aumenta il limite inferiore"));
    btnShowOpt = pulsanteIn(p, "btnShowOpt", QStringLiteral(">"), posto(60, 3900, 330, 330),
                            QStringLiteral("Visualizza le impostazioni"));
    btnHideOpt = pulsanteIn(p, "btnHideOpt", QStringLiteral("<"), posto(60, 3900, 330, 330),
                            QStringLiteral("Nasconde le impostazioni"));
    btnHideOpt->hide();
    btnCopia = pulsanteIn(p, "btnCopia", QStringLiteral("Copia"), posto(420, 3900, 780, 330),
                          QStringLiteral("Copia il grafico negli appunti"));
    // The buttons stand over the chart's top and bottom edges, which follow the window's
    // size with them: the chart keeps its axes' labels out of those two strips.
    graph->lasciaBordi(btnPiuU->geometry().bottom() + 1 - graph->y(), graph->geometry().bottom() + 1 - btnShowOpt->y());

    tabsOpt = nominato(new QTabWidget(p), "tabsOpt");
    tabsOpt->setGeometry(posto(420, 2580, 4560, 1290));
    tabsOpt->hide();
    auto *grafico = new QWidget;
    auto *stat = new QWidget;
    auto *giornate = new QWidget;
    tabsOpt->addTab(grafico, QStringLiteral("Grafico"));
    tabsOpt->addTab(stat, QStringLiteral("Stat"));
    tabsOpt->addTab(giornate, QStringLiteral("Giornate"));

    auto *g1 = new QGridLayout(grafico);
    g1->setContentsMargins(4, 2, 4, 2);
    g1->setVerticalSpacing(1);
    g1->addWidget(etichettaIn(grafico, "Label1", QStringLiteral("Grafico e serie"), {}), 0, 0);
    cmbGraf = nominato(new QComboBox(grafico), "cmbGraf");
    cmbGraf->setToolTip(QStringLiteral("Grafico tracciato"));
    cmbSerie = nominato(new QComboBox(grafico), "cmbSerie");
    cmbSerie->setToolTip(QStringLiteral("Serie di voti utilizzate"));
    chk3D = nominato(new QCheckBox(QStringLiteral("3 Dimensioni"), grafico), "chk3D");
    chkNoSv = nominato(new QCheckBox(QStringLiteral("No Senza Voto"), grafico), "chkNoSv");
    chkNoSv->setToolTip(QStringLiteral("Non visualizzare i Senza Voto"));
    g1->addWidget(cmbGraf, 1, 0);
    g1->addWidget(cmbSerie, 1, 1);
    g1->addWidget(chk3D, 2, 0);
    g1->addWidget(chkNoSv, 2, 1);

    auto *g2 = new QGridLayout(stat);
    g2->setContentsMargins(4, 2, 4, 2);
    g2->setVerticalSpacing(1);
    g2->addWidget(etichettaIn(stat, "fdsfsd", QStringLiteral("Statistiche"), {}), 0, 0);
    const auto spunta = [stat](const char *nome, const QString &testo, const QString &tip) {
        auto *c = nominato(new QCheckBox(testo, stat), nome);
        c->setToolTip(tip);
        return c;
    };
    chkStatMed = spunta("chkStatMed", QStringLiteral("Media"), QStringLiteral("Traccia la media"));
    chkStatMinMax = spunta("chkStatMinMax", QStringLiteral("Min && Max"), QStringLiteral("Traccia minimo e massimo"));
    chkStatDevSt = spunta("chkStatDevSt", QStringLiteral("Dev. Standard"), QStringLiteral("Traccia le deviazioni standard"));
    chkStatAnd = spunta("chkStatAnd", QStringLiteral("Andamento"), QStringLiteral("Traccia l'andamento "));
    g2->addWidget(chkStatMed, 1, 0);
    g2->addWidget(chkStatMinMax, 1, 1);
    g2->addWidget(chkStatDevSt, 2, 0);
    g2->addWidget(chkStatAnd, 2, 1);

    auto *g3 = new QGridLayout(giornate);
    g3->setContentsMargins(4, 2, 4, 2);
    g3->setVerticalSpacing(1);
    g3->addWidget(etichettaIn(giornate, "Label4dfdfas", QStringLiteral("Selezione giornate"), {}), 0, 0, 1, 3);
    sldDa = nominato(new QSlider(Qt::Horizontal, giornate), "sldDa");
    sldA = nominato(new QSlider(Qt::Horizontal, giornate), "sldA");
    Label5 = etichettaIn(giornate, "Label5", QStringLiteral("1"), {});
    Label9 = etichettaIn(giornate, "Label9", QStringLiteral("34"), {});
    g3->addWidget(etichettaIn(giornate, "Label3421", QStringLiteral("Da:"), {}), 1, 0);
    g3->addWidget(sldDa, 1, 1);
    g3->addWidget(Label5, 1, 2);
    g3->addWidget(etichettaIn(giornate, "Label4dfasf", QStringLiteral("A:"), {}), 2, 0);
    g3->addWidget(sldA, 2, 1);
    g3->addWidget(Label9, 2, 2);
    for (QLabel *l : {Label5, Label9})
        l->setMinimumWidth(pxDaTwips(300));
}

void frmGiocatore::registraRegole()
{
    m_layout.impostaBase(QSize(pxDaTwips(6280), pxDaTwips(5540)));
    const auto r = [this](QWidget *w, double mx, double my, double gx, double gy) { m_layout.registra(w, mx, my, gx, gy); };
    r(cmbI, 0, 0, 0.5, 0);
    r(btnCerca, 0.5, 0, 0, 0);
    r(btnPassa, 0.5, 0, 0.5, 0);
    r(chkAutoPassa, 1, 0, 0, 0);
    r(SSActiveTabs1, 0, 0, 1, 1);
    r(grdDati, 0, 0, 1, 1);
    r(graph, 0, 0, 1, 1);
    r(picContainerFoto, 1, 0, 0, 0);
    r(grdSquadre, 0, 0, 0.5, 0.5);
    r(grdTesseramenti, 0.5, 0, 0.5, 0.5);
    r(Label7, 0.5, 0, 0.5, 0.5);
    r(Label8, 0, 0.5, 0, 0);
    r(grdStorico, 0, 0.5, 1, 0.5);
    r(Label98, 0, 0, 1, 0);
    r(Label15, 0, 1, 0, 0);
    r(SSActiveTabs2, 0, 1, 1, 0);
    for (QLabel *l : SSActiveTabs2->findChildren<QLabel *>()) {
        const int x = l->x() * 15;
        if (x < 1500)
            r(l, 0, 0, 0.5, 0);      // left captions
        else if (x < 2700)
            r(l, 0.5, 0, 0, 0);      // left values and symbols
        else if (x < 4100)
            r(l, 0.5, 0, 0.5, 0);    // right captions
        else
            r(l, 1, 0, 0, 0);        // right values and symbols
    }
    for (QWidget *w : std::initializer_list<QWidget *>{chkAutoscala, btnMenoU, btnPiuU})
        r(w, 1, 0, 0, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{btnMenoL, btnPiuL})
        r(w, 1, 1, 0, 0);
    for (QWidget *w : std::initializer_list<QWidget *>{btnShowOpt, btnHideOpt, btnCopia, tabsOpt})
        r(w, 0, 1, 0, 0);
}

void frmGiocatore::adattaDidascalie()
{
    // The first four are measured in a 14-point font, the rest in the window's 8-point one.
    QWidget misura;
    QFont f = font();
    for (const Didascalia &d : kDidascalie) {
        QLabel *l = findChild<QLabel *>(QString::fromLatin1(d.nome));
        if (!l)
            continue;
        f.setPointSizeF(d.grande ? 14 : 8);
        misura.setFont(f);
        AdattaEtichetta(l, QString::fromUtf8(d.lunga), QString::fromUtf8(d.corta), &misura);
    }
}

} // namespace qvr
