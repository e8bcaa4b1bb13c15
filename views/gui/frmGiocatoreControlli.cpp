// The card's controls, their base places (twips of the base size 6280 × 5540 turned into
// pixels) and the rules that move and grow them with the window.
#include "views/gui/frmGiocatore.h"

#include "common/gui/EtichettaAccorciata.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/Named.h"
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
namespace THIS_FILE {

// Turns a length in twips into pixels at 15 twips to the pixel. Adding 7 before the integer
// division rounds to the nearest pixel for values that are not negative: 252 gives 259 / 15 = 17,
// and 330 gives 337 / 15 = 22.
int pxDaTwips(int twips)
{
    return (twips + 7) / 15;
}

// Position and size are rounded separately, so a right or bottom edge can fall a pixel away from
// where the rounded sum of the two would put it.
QRect posto(int x, int y, int w, int h)
{
    return QRect(pxDaTwips(x), pxDaTwips(y), pxDaTwips(w), pxDaTwips(h));
}

// The label belongs to genitore, and nome is the key by which creaStatistiche and adattaDidascalie
// find it again. An empty rectangle serves for labels that a layout or a later step places.
QLabel *etichettaIn(QWidget *genitore, const char *nome, const QString &testo, QRect dove)
{
    auto *l = named(new QLabel(testo, genitore), nome);
    l->setGeometry(dove);
    // The card's values are the player's data as stored: names, places, dates.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Makes the button but connects nothing: the constructor does that once creaControlli has
// returned.
QPushButton *pulsanteIn(QWidget *genitore, const char *nome, const QString &testo, QRect dove, const QString &tip)
{
    auto *b = named(new QPushButton(testo, genitore), nome);
    b->setGeometry(dove);
    b->setToolTip(tip);
    return b;
}

grid::GridView *grigliaIn(QWidget *genitore, const char *nome, QRect dove)
{
    auto *g = named(new grid::GridView(genitore), nome);
    g->setGeometry(dove);
    return g;
}

// A hidden field works as an inlet: another window writes text into it, and textChanged starts the
// work. Qt emits that signal only when the text differs from the one held, so writing the same
// text twice starts nothing the second time.
QLineEdit *nascostoIn(QWidget *genitore, const char *nome, const QString &testo)
{
    auto *t = named(new QLineEdit(testo, genitore), nome);
    t->hide();
    return t;
}

// The long and short captions of the statistics labels, and the font size they are measured at.
struct Didascalia
{
    // Object name of the caption label. It must match a capSx or capDx name in creaStatistiche,
    // since a name that finds no label is passed over silently.
    const char *nome;
    const char *lunga;
    const char *corta;
    // True for the captions in the first row of each block, which is drawn larger than the others.
    bool grande;
};
// The order of the entries doesn't matter, as each is looked up by name. The texts are read as
// UTF-8, which the accented "Affidabilità" needs.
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
    // A null name means that the label isn't made. A null simSx or simDx also widens the value
    // beside it, which then takes the symbol's room.
    const char *capSx, *valSx, *simSx, *testoSimSx;
    const char *capDx, *valDx, *simDx, *testoSimDx;
};

} // namespace THIS_FILE
} // namespace

// Has to run before the constructor's connect calls, which use these pointers, and before its
// findChildren loop, which installs the key filter on the controls that exist by then. Texts
// written here start no handler, because none is connected yet.
void frmGiocatore::creaControlli()
{
    // The call also sets picLogo and prcLoad, which are null until then; the palette lines below
    // already use picLogo.
    QWidget *barra = BarraLaterale(this, THIS_FILE::pxDaTwips(252), picLogo, prcLoad);
    barra->setGeometry(0, 0, THIS_FILE::pxDaTwips(252), THIS_FILE::pxDaTwips(5540));
    // The caption is written over the dark end of the gradient.
    QPalette chiaro = picLogo->palette();
    chiaro.setColor(QPalette::WindowText, Qt::white);
    picLogo->setPalette(chiaro);

    // The two radio buttons share a parent, so Qt keeps them exclusive. Neither is checked here: a
    // list is loaded by the toggled signal when one of them is chosen, and until then nomiAttuali
    // leaves the list alone.
    optA = named(new QRadioButton(QStringLiteral("&A"), this), "optA");
    optA->move(THIS_FILE::pxDaTwips(360), THIS_FILE::pxDaTwips(120));
    // No layout manages the window's own controls, so the button has to be sized to its caption
    // explicitly.
    optA->adjustSize();
    optL = named(new QRadioButton(QStringLiteral("&Lega"), this), "optL");
    optL->move(THIS_FILE::pxDaTwips(840), THIS_FILE::pxDaTwips(120));
    optL->adjustSize();
    cmbI = named(new ImageCombo(this), "cmbI");
    cmbI->setGeometry(THIS_FILE::posto(1680, 60, 2295, 330));
    btnCerca = THIS_FILE::pulsanteIn(this, "btnCerca", QStringLiteral("?"), THIS_FILE::posto(4020, 60, 312, 330),
                          QStringLiteral("Ricerca un giocatore nella lista visualizzata"));
    btnPassa = THIS_FILE::pulsanteIn(this, "btnPassa", QStringLiteral("&Carica"), THIS_FILE::posto(4380, 60, 1032, 330),
                          QStringLiteral("Carica i dati del giocatore selezionato"));
    // Its first state comes from the league's options, in caricamento.
    chkAutoPassa = named(new QCheckBox(QStringLiteral("&Auto"), this), "chkAutoPassa");
    chkAutoPassa->setGeometry(THIS_FILE::posto(5460, 84, 732, 252));
    chkAutoPassa->setToolTip(QStringLiteral("Carica automaticamente i dati "));

    SSActiveTabs1 = named(new QTabWidget(this), "SSActiveTabs1");
    SSActiveTabs1->setGeometry(THIS_FILE::posto(360, 420, 5700, 4632));
    // The pages are made without a parent; addTab takes ownership of them. They join the tabs
    // before they are filled, so the controls made on them inherit the card's font through their
    // parents.
    auto *scheda = new QWidget;
    auto *statistiche = new QWidget;
    auto *grafico = new QWidget;
    SSActiveTabs1->addTab(scheda, QStringLiteral("Sc&heda"));
    SSActiveTabs1->addTab(statistiche, QStringLiteral("&Statistiche"));
    SSActiveTabs1->addTab(grafico, QStringLiteral("&Grafico"));
    creaScheda(scheda);
    creaStatistiche(statistiche);
    creaGrafico(grafico);

    // It gets no place here: resizeEvent lays it along the bottom edge at the height its size hint
    // asks for.
    StatusBar1 = named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    txtLoadMaglietteL = THIS_FILE::nascostoIn(this, "txtLoadMaglietteL", QStringLiteral("Text1"));
    txtFoto = THIS_FILE::nascostoIn(this, "txtFoto", QStringLiteral("Text1"));
    // Never shown: it carries the team names that go with the list in cmbI, and nomiAttuali
    // renames its entries by team id.
    cmbSq = named(new QComboBox(this), "cmbSq");
    cmbSq->hide();
    cmbGioc = named(new QComboBox(this), "cmbGioc");
    cmbGioc->hide();
    // These texts must be set before the signals are connected. With txtID connected, writing "3"
    // would run cambioID and fill the card for player 3 before the card is loaded. As "3" is then
    // the text held, asking for player 3 needs another text first, which is why callers write "-1"
    // and then the id.
    txtStart()->setText(QStringLiteral("Text1"));
    txtID()->setText(QStringLiteral("3"));
    txtLoadMagliette()->setText(QStringLiteral("Text1"));

    Timer1 = named(new QTimer(this), "Timer1");
    // Single shot with a restart on each change of an option: several changes less than 500 ms
    // apart lead to one drawing, half a second after the last of them.
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);
}

// Lays out the first page by fixed places. The texts given here stand only until the card is
// filled, and the grids start with their headings and no rows.
void frmGiocatore::creaScheda(QWidget *p)
{
    // A name longer than its place ends in "…", whole as its tip.
    lblNome = named(new EtichettaAccorciata(0, p, Qt::ElideRight), "lblNome");
    lblNome->setGeometry(THIS_FILE::posto(180, 120, 3400, 330));
    lblNome->setTextFormat(Qt::PlainText);
    QFont grande = lblNome->font();
    grande.setPointSizeF(12);
    grande.setBold(true);
    lblNome->setFont(grande);
    lblRuolo = THIS_FILE::etichettaIn(p, "lblRuolo", {}, THIS_FILE::posto(180, 540, 1700, 255));
    lblFMld = THIS_FILE::etichettaIn(p, "lblFMld", QStringLiteral("Valore"), THIS_FILE::posto(1920, 540, 1700, 255));
    lblExtra = THIS_FILE::etichettaIn(p, "lblExtra", {}, THIS_FILE::posto(180, 840, 1700, 255));
    lblCodice = THIS_FILE::etichettaIn(p, "lblCodice", QStringLiteral("Codice Gazzetta"), THIS_FILE::posto(1920, 840, 1700, 255));
    lblLuogo = THIS_FILE::etichettaIn(p, "lblLuogo", QStringLiteral("Luogo e data di nascita"), THIS_FILE::posto(180, 1140, 3440, 255));
    lblAltezza = THIS_FILE::etichettaIn(p, "lblAltezza", {}, THIS_FILE::posto(180, 1440, 1700, 255));
    lblPeso = THIS_FILE::etichettaIn(p, "lblPeso", {}, THIS_FILE::posto(1920, 1440, 1700, 255));
    // The frame is itself a label and the parent of picFoto, so the photo's coordinates are
    // relative to it. picFoto has no size yet: the event filter calls centraFoto whenever the
    // frame is resized.
    picContainerFoto = THIS_FILE::etichettaIn(p, "picContainerFoto", {}, THIS_FILE::posto(3720, 180, 1812, 1632));
    picContainerFoto->setFrameShape(QFrame::StyledPanel);
    picFoto = THIS_FILE::etichettaIn(picContainerFoto, "picFoto", {}, QRect());
    picFoto->setScaledContents(false);
    // The right-hand list starts where the long caption of the left one has ended.
    Label6 = THIS_FILE::etichettaIn(p, "Label6", QStringLiteral("Squadre di \"A\" di appartenenza:"), THIS_FILE::posto(180, 1860, 2700, 240));
    Label7 = THIS_FILE::etichettaIn(p, "Label7", QStringLiteral("Tesserato in:"), THIS_FILE::posto(2940, 1860, 2592, 240));
    // It grows with the grid under it: its caption stays at its top.
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8 = THIS_FILE::etichettaIn(p, "Label8", QStringLiteral("Andamento storico:"), THIS_FILE::posto(180, 3060, 5352, 240));
    grdSquadre = THIS_FILE::grigliaIn(p, "grdSquadre", THIS_FILE::posto(180, 2100, 2412, 912));
    grdTesseramenti = THIS_FILE::grigliaIn(p, "grdTesseramenti", THIS_FILE::posto(2940, 2100, 2592, 912));
    grdStorico = THIS_FILE::grigliaIn(p, "grdStorico", THIS_FILE::posto(180, 3300, 5352, 852));

    // Cells are addressed column first, then row. Row 0 holds the column headings and column 0 the
    // row headings, so a width of 0 for column 0 leaves no room for row headings in this grid.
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
    // Unlike the two grids above, this one uses column 0, for the year, and so doesn't set its
    // width to 0.
    h.SetText(0, 0, QStringLiteral("Anno"));
    // Columns count from 1 and the heading array from 0, so column 1 takes entry 0 and column 4,
    // the wide one, entry 3. The array needs at least kColonneStorico entries.
    for (int c = 1; c <= scheda::kColonneStorico; ++c) {
        h.SetText(c, 0, QString::fromLatin1(scheda::kIntestazioniStorico[std::size_t(c - 1)]));
        h.setColWidth(c, c == 4 ? 14 : 5);
    }
    for (grid::GridView *g : {grdSquadre, grdTesseramenti, grdStorico})
        g->grid().setProtect(true);
}

// Builds the second page: the matchday grid above, and below it two tabs of labels generated from
// tables. The tables give the object names, and the members are then looked up by those names.
void frmGiocatore::creaStatistiche(QWidget *p)
{
    Label98 = THIS_FILE::etichettaIn(p, "Label98", QStringLiteral("Statistiche &di giornata e generali:"),
                          THIS_FILE::posto(120, 0, 5475, 240));
    // Tall enough for its four rows and the scroll bar in the 8-point font.
    grdDati = THIS_FILE::grigliaIn(p, "grdDati", THIS_FILE::posto(120, 240, 5475, 1560));
    // The grid must keep zero columns here. costruisciColonne takes MaxCols() == 0 as the sign of
    // the first build and only then restores the saved column widths; setting a count here would
    // skip that step.
    grdDati->grid().setProtect(true);
    // The buddy makes the "&d" in the caption a shortcut that moves the focus to the grid. Without
    // one, the label would show the ampersand as text.
    Label98->setBuddy(grdDati);
    Label15 = THIS_FILE::etichettaIn(p, "Label15",
                          QStringLiteral("Statistiche calcolate solo sulla base dei quotidiani utilizzati:"),
                          THIS_FILE::posto(120, 1815, 5460, 225));
    SSActiveTabs2 = named(new QTabWidget(p), "SSActiveTabs2");
    SSActiveTabs2->setGeometry(THIS_FILE::posto(120, 2040, 5460, 2160));
    auto *voti = new QWidget;
    auto *azione = new QWidget;
    SSActiveTabs2->addTab(voti, QStringLiteral("&Voti"));
    SSActiveTabs2->addTab(azione, QStringLiteral("Punti a&zione"));

    // No row has symbols here, so each value label gets the full width of 1180 twips.
    const THIS_FILE::RigaBlocco bloccoVoti[] = {
        {"Label92", "lblMV", nullptr, nullptr, "Label9a", "lblFM", nullptr, nullptr},
        {"Label9q", "lblDevStMV", nullptr, nullptr, "Label95", "lblDevStFM", nullptr, nullptr},
        {"Label93", "lblDeltaMV", nullptr, nullptr, "Label96", "lblDeltaFM", nullptr, nullptr},
        {"Label2", "lblAndamentoMV", nullptr, nullptr, "Label3", "lblAndamentoFM", nullptr, nullptr},
        {"Label914", "lblPresenze", nullptr, nullptr, "Label913", "lblAffid", nullptr, nullptr},
    };
    // The text beside each symbol name is fixed: it is written once when the label is made, while
    // the values start empty.
    const THIS_FILE::RigaBlocco bloccoAzione[] = {
        {"lbl4", "lblGF", "lbl0", "+", "lbl10", "lblGS", "lbl19", "-"},
        {"lbl5", "lblGFR", "lbl1", "+()", "lbl11", "lblGSR", "lbl18", "-()"},
        {"lbl6", "lblAG", "lbl2", "_", "lbl12", "lblAS", "lbl17", ">"},
        {"lbl7", "lblRS", "lbl3", "#", "lbl13", "lblRP", "lbl16", "!"},
        {"lbl14", "lblA", "lbl8", "A", "lbl15", "lblE", "lbl9", "E"},
    };
    // Takes a reference to an array of exactly five rows, so a table of another length doesn't
    // compile. A sixth row would need a new entry in alto and a change to both fives.
    const auto blocco = [](QWidget *pagina, const THIS_FILE::RigaBlocco(&righe)[5]) {
        const int alto[] = {120, 600, 900, 1200, 1500};
        for (int r = 0; r < 5; ++r) {
            // The first row is taller and starts 60 twips higher to hold its larger font: it runs
            // from 60 to 480 twips, clear of the second row at 600.
            const int h = r == 0 ? 420 : 240;
            const auto metti = [&](const char *nome, const char *testo, int x, int w) {
                // Covers the missing symbols of the "&Voti" rows, whose names are null.
                if (!nome)
                    return;
                // Captions come without text and are made empty; adattaDidascalie writes the long
                // or short form later, according to the room.
                QLabel *l = THIS_FILE::etichettaIn(pagina, nome, testo ? QString::fromUtf8(testo) : QString(),
                                        THIS_FILE::posto(x, r == 0 ? alto[r] - 60 : alto[r], w, h));
                if (r == 0) {
                    QFont f = l->font();
                    // Slightly smaller than the 14 points adattaDidascalie measures these captions
                    // at, so the measure errs on the wide side.
                    f.setPointSizeF(13.5);
                    l->setFont(f);
                }
            };
            const THIS_FILE::RigaBlocco &b = righe[r];
            metti(b.capSx, nullptr, 120, 1392);
            // On "&Voti" a value reaches the right half; on "Punti a&zione" its symbol.
            metti(b.valSx, nullptr, 1560, b.simSx ? 640 : 1180);
            // The symbol starts at 2220, just past a narrow value, which ends at 1560 + 640 =
            // 2200. A wide value ends at 1560 + 1180 = 2740, still short of the right half at
            // 2760.
            metti(b.simSx, b.testoSimSx, 2220, 420);
            // The right half repeats the left one 2640 twips further on: 120 becomes 2760, 1560
            // becomes 4200 and 2220 becomes 4860. registraRegole sorts the labels by these
            // positions, so its limits must follow any change here.
            metti(b.capDx, nullptr, 2760, 1392);
            metti(b.valDx, nullptr, 4200, b.simDx ? 640 : 1180);
            metti(b.simDx, b.testoSimDx, 4860, 420);
        }
    };
    blocco(voti, bloccoVoti);
    blocco(azione, bloccoAzione);
    // The search goes down through p's descendants, which include both pages because addTab has
    // already taken them in. A name that differs from the tables above gives a null pointer, with
    // no error until it is used.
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
    // A label doesn't paint its palette's background unless this is set, so a colour given to it
    // wouldn't show.
    for (QLabel *l : {lblMV, lblFM})
        l->setAutoFillBackground(true);
}

// The chart is created first because Qt stacks later siblings above earlier ones: the buttons and
// the options panel that overlap it would otherwise be hidden behind it.
void frmGiocatore::creaGrafico(QWidget *p)
{
    graph = named(new GraficoGiocatore(p), "graph");
    graph->setGeometry(THIS_FILE::posto(0, 60, 5592, 4152));
    // Goes with the four limit buttons: caricamento checks it and disables them together.
    chkAutoscala = named(new QCheckBox(QStringLiteral("Auto"), p), "chkAutoscala");
    chkAutoscala->setGeometry(THIS_FILE::posto(4200, 60, 780, 300));
    chkAutoscala->setToolTip(QStringLiteral("Scala automatica"));
    btnMenoU = THIS_FILE::pulsanteIn(p, "btnMenoU", QStringLiteral("-"), THIS_FILE::posto(5040, 60, 300, 300),
                          QStringLiteral("Diminuisce il limite superiore"));
    // Its lower edge sets the strip the chart keeps free at the top: the button ends at 4 + 20 =
    // 24 pixels and the chart starts at 4, which leaves 20.
    btnPiuU = THIS_FILE::pulsanteIn(p, "btnPiuU", QStringLiteral("+"), THIS_FILE::posto(5340, 60, 300, 300),
                         QStringLiteral("Aumenta il limite superiore"));
    // The lower limit's buttons end with "Copia", above the page's edge, which this tab bar's
    // height brings higher than the design's.
    btnMenoL = THIS_FILE::pulsanteIn(p, "btnMenoL", QStringLiteral("-"), THIS_FILE::posto(5040, 3930, 300, 300),
                          QStringLiteral("Diminuisce il limite inferiore"));
    btnPiuL = THIS_FILE::pulsanteIn(p, "btnPiuL", QStringLiteral("+"), THIS_FILE::posto(5340, 3930, 300, 300),
                         QStringLiteral("Aumenta il limite inferiore"));
    // Its upper edge sets the strip kept free at the bottom: the button starts at pixel 260 and
    // the chart ends at 4 + 277 = 281, which leaves 21. Both buttons need their final base place
    // before lasciaBordi is called.
    btnShowOpt = THIS_FILE::pulsanteIn(p, "btnShowOpt", QStringLiteral(">"), THIS_FILE::posto(60, 3900, 330, 330),
                            QStringLiteral("Visualizza le impostazioni"));
    // Shares its place with btnShowOpt, and one of the two is visible at a time. It starts hidden
    // because the panel does; the click handlers switch both buttons and the panel together.
    btnHideOpt = THIS_FILE::pulsanteIn(p, "btnHideOpt", QStringLiteral("<"), THIS_FILE::posto(60, 3900, 330, 330),
                            QStringLiteral("Nasconde le impostazioni"));
    btnHideOpt->hide();
    btnCopia = THIS_FILE::pulsanteIn(p, "btnCopia", QStringLiteral("Copia"), THIS_FILE::posto(420, 3900, 780, 330),
                          QStringLiteral("Copia il grafico negli appunti"));
    // The buttons stand over the chart's top and bottom edges, which follow the window's
    // size with them: the chart keeps its axes' labels out of those two strips.
    graph->lasciaBordi(btnPiuU->geometry().bottom() + 1 - graph->y(), graph->geometry().bottom() + 1 - btnShowOpt->y());

    // The panel ends at 2580 + 1290 = 3870 twips, just above the row of buttons at 3900, so the
    // button that closes it stays within reach.
    tabsOpt = named(new QTabWidget(p), "tabsOpt");
    tabsOpt->setGeometry(THIS_FILE::posto(420, 2580, 4560, 1290));
    tabsOpt->hide();
    auto *grafico = new QWidget;
    auto *stat = new QWidget;
    auto *giornate = new QWidget;
    tabsOpt->addTab(grafico, QStringLiteral("Grafico"));
    tabsOpt->addTab(stat, QStringLiteral("Stat"));
    tabsOpt->addTab(giornate, QStringLiteral("Giornate"));

    // The option pages use layouts, unlike the rest of the card. That is why their labels are made
    // with an empty rectangle: the layout gives them their place.
    auto *g1 = new QGridLayout(grafico);
    g1->setContentsMargins(4, 2, 4, 2);
    g1->setVerticalSpacing(1);
    g1->addWidget(THIS_FILE::etichettaIn(grafico, "Label1", QStringLiteral("Grafico e serie"), {}), 0, 0);
    // Both lists stay empty here. caricamento adds the chart kinds and costruisciFonti the series,
    // each with signals blocked while it adds them.
    cmbGraf = named(new QComboBox(grafico), "cmbGraf");
    cmbGraf->setToolTip(QStringLiteral("Grafico tracciato"));
    cmbSerie = named(new QComboBox(grafico), "cmbSerie");
    cmbSerie->setToolTip(QStringLiteral("Serie di voti utilizzate"));
    chk3D = named(new QCheckBox(QStringLiteral("3 Dimensioni"), grafico), "chk3D");
    chkNoSv = named(new QCheckBox(QStringLiteral("No Senza Voto"), grafico), "chkNoSv");
    chkNoSv->setToolTip(QStringLiteral("Non visualizzare i Senza Voto"));
    g1->addWidget(cmbGraf, 1, 0);
    g1->addWidget(cmbSerie, 1, 1);
    g1->addWidget(chk3D, 2, 0);
    g1->addWidget(chkNoSv, 2, 1);

    auto *g2 = new QGridLayout(stat);
    g2->setContentsMargins(4, 2, 4, 2);
    g2->setVerticalSpacing(1);
    g2->addWidget(THIS_FILE::etichettaIn(stat, "fdsfsd", QStringLiteral("Statistiche"), {}), 0, 0);
    // Captures the page pointer by value and makes it the parent of the check box; the grid layout
    // then only places it.
    const auto spunta = [stat](const char *nome, const QString &testo, const QString &tip) {
        auto *c = named(new QCheckBox(testo, stat), nome);
        c->setToolTip(tip);
        return c;
    };
    chkStatMed = spunta("chkStatMed", QStringLiteral("Media"), QStringLiteral("Traccia la media"));
    // The doubled ampersand shows as a single one; alone it would mark a shortcut key.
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
    g3->addWidget(THIS_FILE::etichettaIn(giornate, "Label4dfdfas", QStringLiteral("Selezione giornate"), {}), 0, 0, 1, 3);
    // The sliders keep Qt's default range until caricamento sets it from the number of matchdays.
    sldDa = named(new QSlider(Qt::Horizontal, giornate), "sldDa");
    sldA = named(new QSlider(Qt::Horizontal, giornate), "sldA");
    // Starting texts only. caricamento writes both labels itself after setting the sliders, since
    // setValue emits nothing when the value is already the one asked for.
    Label5 = THIS_FILE::etichettaIn(giornate, "Label5", QStringLiteral("1"), {});
    Label9 = THIS_FILE::etichettaIn(giornate, "Label9", QStringLiteral("34"), {});
    g3->addWidget(THIS_FILE::etichettaIn(giornate, "Label3421", QStringLiteral("Da:"), {}), 1, 0);
    g3->addWidget(sldDa, 1, 1);
    g3->addWidget(Label5, 1, 2);
    g3->addWidget(THIS_FILE::etichettaIn(giornate, "Label4dfasf", QStringLiteral("A:"), {}), 2, 0);
    g3->addWidget(sldA, 2, 1);
    g3->addWidget(Label9, 2, 2);
    // 300 twips make 20 pixels, a minimum that keeps the sliders from changing length when a
    // number goes from one digit to two.
    for (QLabel *l : {Label5, Label9})
        l->setMinimumWidth(THIS_FILE::pxDaTwips(300));
}

// The four numbers are the shares of the window's growth that go to x, y, width and height. With
// the window 100 pixels wider, cmbI grows by 50, btnCerca moves by 50, btnPassa moves and grows by
// 50, and chkAutoPassa moves by 100, so the gaps stay as designed. caricamento calls this right
// after resizing the card to its base size.
void frmGiocatore::registraRegole()
{
    // Gives 419 × 369 pixels. It must stay equal to kDimensioneBase in frmGiocatore.cpp, which
    // works out the same size on its own, as growth is counted from here.
    m_layout.impostaBase(QSize(THIS_FILE::pxDaTwips(6280), THIS_FILE::pxDaTwips(5540)));
    const auto r = [this](QWidget *w, double mx, double my, double gx, double gy) { m_layout.registra(w, mx, my, gx, gy); };
    r(cmbI, 0, 0, 0.5, 0);
    r(btnCerca, 0.5, 0, 0, 0);
    r(btnPassa, 0.5, 0, 0.5, 0);
    r(chkAutoPassa, 1, 0, 0, 0);
    // The tab widget takes all the growth, so a control on one of its pages can use the same
    // shares as one placed on the window.
    r(SSActiveTabs1, 0, 0, 1, 1);
    r(grdDati, 0, 0, 1, 1);
    r(graph, 0, 0, 1, 1);
    r(picContainerFoto, 1, 0, 0, 0);
    // The extra height is split between the upper grids and the history grid. With 170 pixels
    // more, the upper ones grow by 85, while Label8 and grdStorico move down by 85 and grdStorico
    // grows by the other 85.
    r(grdSquadre, 0, 0, 0.5, 0.5);
    r(grdTesseramenti, 0.5, 0, 0.5, 0.5);
    r(Label7, 0.5, 0, 0.5, 0.5);
    r(Label8, 0, 0.5, 0, 0);
    r(grdStorico, 0, 0.5, 1, 0.5);
    r(Label98, 0, 0, 1, 0);
    // grdDati takes the whole extra height of its page, so what stands below it moves down by the
    // full amount and keeps its own height.
    r(Label15, 0, 1, 0, 0);
    r(SSActiveTabs2, 0, 1, 1, 0);
    // The rule follows from where each label stands, which covers captions and symbols that have
    // no member of their own. The labels must still be at their base places, or the limits below
    // would sort them wrongly.
    for (QLabel *l : SSActiveTabs2->findChildren<QLabel *>()) {
        // Turns pixels back into twips to compare with the design's columns: a value at 1560
        // stands at pixel 104, and 104 * 15 is 1560 again. The limits 1500, 2700 and 4100 fall
        // between the columns.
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
    // The list type is spelled out because the pointers are of different classes, from which the
    // compiler can't deduce a common one. These controls follow the upper right corner.
    for (QWidget *w : std::initializer_list<QWidget *>{chkAutoscala, btnMenoU, btnPiuU})
        r(w, 1, 0, 0, 0);
    // These follow the lower right corner.
    for (QWidget *w : std::initializer_list<QWidget *>{btnMenoL, btnPiuL})
        r(w, 1, 1, 0, 0);
    // These follow the lower left corner. Hidden ones are registered too, so btnHideOpt and
    // tabsOpt are in place when they are shown after a resize.
    for (QWidget *w : std::initializer_list<QWidget *>{btnShowOpt, btnHideOpt, btnCopia, tabsOpt})
        r(w, 0, 1, 0, 0);
}

// Runs at the end of the load and after each resize, as the room for a caption changes with the
// window's width.
void frmGiocatore::adattaDidascalie()
{
    // The first four are measured in a 14-point font, the rest in the window's 8-point one.
    QWidget misura;
    // A copy of the window's font, of which only the size changes, so the measure uses the same
    // typeface. misura is never shown: it only carries the font to AdattaEtichetta.
    QFont f = font();
    for (const THIS_FILE::Didascalia &d : THIS_FILE::kDidascalie) {
        // Searched from the window on each call, so the caption labels need no members.
        QLabel *l = findChild<QLabel *>(QString::fromLatin1(d.nome));
        if (!l)
            continue;
        f.setPointSizeF(d.grande ? 14 : 8);
        misura.setFont(f);
        AdattaEtichetta(l, QString::fromUtf8(d.lunga), QString::fromUtf8(d.corta), &misura);
    }
}

} // namespace qvr
