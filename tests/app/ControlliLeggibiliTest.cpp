// The window audit's eye: a control too narrow for its text, a caption that runs into its
// neighbour, a stray "&" and an English word are each seen, and a window whose texts are whole
// and Italian is passed. Each case is a small window of its own.
#include "common/gui/ComboAccorciata.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/ControlliLeggibili.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace qvr;
using namespace qvr::test;

namespace {

// One row of the table: `prepara` fills an empty 400 by 200 window before it is shown, and the
// audit's faults are then compared with `atteso`. A row provokes one kind of fault only, since
// every fault reported must contain the expected part.
struct Caso
{
    const char *nome;
    // The controls made here must have `finestra` as parent, directly or through a container, so
    // that they are shown and destroyed with it.
    std::function<void(QWidget &finestra)> prepara;
    const char *atteso; // a part of the fault reported; empty: no fault
};

// Gives back the same pointer with its own type, so a control can be made, placed and then used in
// one expression, as in `posto(new QComboBox(&f), ...)->addItem(...)`. The position is in the
// parent's coordinates and stays exact because the windows have no layout to move it.
template <class W> W *posto(W *controllo, int x, int y, int larghezza, int altezza)
{
    controllo->setGeometry(x, y, larghezza, altezza);
    return controllo;
}

// 63 characters, far wider than the 120 to 160 px boxes it is put in, so it never fits whole
// there.
const QString kNomeLungo = QStringLiteral("Unione Sportiva Città di Brontolo Football Club e Cultura A.S.D");

// A list 120 px wide (or `larghezza`) drawn by a plain style of its own, which cuts at the arrow a
// text longer than the box, as a list the program's style does not reach would.
QComboBox *elencoDiStileProprio(QWidget &f, int larghezza = 120)
{
    auto *elenco = posto(new QComboBox(&f), 10, 10, larghezza, 24);
    // The window outlives the list: its children go in the order they came.
    QStyle *stile = QStyleFactory::create(QStringLiteral("Fusion"));
    // `setStyle` does not take ownership, so the window is made the owner. This comes after the
    // list was made as a child of `f`: were the style the earlier child, it would be destroyed
    // while the list still used it.
    stile->setParent(&f);
    elenco->setStyle(stile);
    return elenco;
}

// A list that shortens its text in the middle, as the folder list of Qt's file dialog does, and
// to the same room, a little wider than the style gives the text beside the folder's picture.
class ElencoAccorciatoNelMezzo : public QComboBox
{
public:
    // The item keeps the whole text; only the drawing shortens it. So what the model holds and
    // what is on the screen differ, which is the difference the audit has to judge.
    explicit ElencoAccorciatoNelMezzo(QWidget *padre, const QString &testo)
        : QComboBox(padre)
    {
        QPixmap cartella(16, 16);
        cartella.fill(Qt::darkYellow);
        addItem(QIcon(cartella), testo);
    }

protected:
    // Draws the list as the style would, but from an option whose text has already been cut in the
    // middle. Frame and arrow are drawn first and the label, picture and text, over them.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter pittore(this);
        QStyleOptionComboBox opzioni;
        initStyleOption(&opzioni);
        const QRect campo = style()->subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField, this);
        // The room is the edit field less the picture and a gap of 4 px: with a field 120 px wide
        // and a 16 px picture, the text is elided to 100 px. `currentText` is changed only in this
        // local option, so the next painting starts again from the whole text.
        opzioni.currentText = opzioni.fontMetrics.elidedText(opzioni.currentText, Qt::ElideMiddle,
                                                             campo.width() - opzioni.iconSize.width() - 4);
        pittore.drawComplexControl(QStyle::CC_ComboBox, opzioni);
        pittore.drawControl(QStyle::CE_ComboBoxLabel, opzioni);
    }
};

// A grid of one column 60 px wide holding `testo`, drawn ending in "…" where it is longer.
void grigliaCon(QWidget &f, const QString &testo)
{
    auto *griglia = posto(new grid::GridView(&f), 10, 10, 300, 100);
    grid::Grid &g = griglia->grid();
    g.setMaxCols(1);
    g.setMaxRows(1);
    // Column widths are given in characters, hence the division of the 60 px by the width of one.
    g.setColWidth(1, 60 / grid::GridView::kPixelsPerChar);
    g.SetText(1, 1, testo);
    griglia->refresh();
}

// A view's side bar, 24 px across, black, with `didascalia` written upwards in `colore`, its
// line starting `dalBordo` pixels from the bar's left edge.
void barraLaterale(QWidget &f, const QColor &colore, int dalBordo,
                   const QString &didascalia = QStringLiteral("Testuale"))
{
    auto *barra = posto(new QLabel(&f), 10, 10, 24, 180);
    barra->setObjectName(QStringLiteral("picLogo"));
    // The picture has the label's own size, so a pixel of it falls on the same pixel of the bar
    // and `dalBordo` holds on the screen too.
    QPixmap immagine(barra->size());
    immagine.fill(Qt::black);
    QPainter p(&immagine);
    p.setPen(colore);
    // After the shift and the quarter turn the text's x axis runs up the bar and its y axis runs
    // to the right. The writing starts 16 px above the foot, at 164 of 180, so a caption longer
    // than 164 px passes the top.
    p.translate(dalBordo, immagine.height() - 16);
    p.rotate(-90);
    // Setting the baseline at the ascent puts the top of the line at `dalBordo`: with 4 the
    // letters start inside the bar, with -2 the first two pixels of the line fall off its left
    // edge.
    p.drawText(QPoint(0, p.fontMetrics().ascent()), didascalia);
    // Painting has to be finished before the pixmap is copied into the label.
    p.end();
    barra->setPixmap(immagine);
}

// A chart whose value axis runs 0 to 40 along its left edge, and over its lower left corner
// the chart's own buttons, as a card puts them.
void graficoConPulsanti(QWidget &f, bool margini)
{
    // Made without a parent: the view built further down takes ownership of the chart, and the
    // chart of its axes.
    auto *grafico = new QChart;
    grafico->legend()->hide();
    auto *asse = new QValueAxis(grafico);
    asse->setRange(0, 40);
    grafico->addAxis(asse, Qt::AlignLeft);
    auto *orizzontale = new QValueAxis(grafico);
    orizzontale->setRange(1, 37);
    grafico->addAxis(orizzontale, Qt::AlignBottom);
    if (margini)
        grafico->setMargins(QMargins(2, 2, 2, 40));
    // The buttons are made after the view and so lie above it, being later children of the same
    // parent. The view reaches down to y 190 and the buttons start at 150; the bottom margin of 40
    // px therefore lifts the axes to about 150, clear of them, while without it the lower labels
    // fall behind the buttons.
    posto(new QChartView(grafico, &f), 10, 10, 300, 180);
    posto(new QPushButton(QStringLiteral(">"), &f), 12, 150, 24, 26);
    posto(new QPushButton(QStringLiteral("Copia"), &f), 38, 150, 60, 26);
}

} // namespace

// Each row gets a fresh window, is shown, audited and compared. Many rows come in pairs that
// differ in one property, such as width, buddy, cursor or margin, so that a check which is too
// strict fails as surely as one which is too lax.
TEST(ControlliLeggibili, CutCaptionsOverlapsStrayAmpersandsAndEnglishAreSeen)
{
    const Caso casi[] = {
        {"etichetta intera", [](QWidget &f) { posto(new QLabel(QStringLiteral("Giornata:"), &f), 10, 10, 200, 20); },
         ""},
        {"etichetta tagliata",
         [](QWidget &f) { posto(new QLabel(QStringLiteral("Luogo di nascita:"), &f), 10, 10, 40, 20); }, "tagliato"},
        {"etichetta oltre il contenitore",
         [](QWidget &f) {
             // The label is wide enough for its text, but its container is 60 px wide and clips
             // it: the fault lies in the container, not in the label's own width.
             auto *riquadro = posto(new QWidget(&f), 10, 10, 60, 30);
             posto(new QLabel(QStringLiteral("Squadre di appartenenza"), riquadro), 0, 0, 200, 20);
         },
         "esce dal suo contenitore"},
        {"& senza controllo", [](QWidget &f) { posto(new QLabel(QStringLiteral("car&tella"), &f), 10, 10, 200, 20); },
         "mostra una \"&\""},
        {"& di un controllo",
         [](QWidget &f) {
             auto *l = posto(new QLabel(QStringLiteral("car&tella"), &f), 10, 10, 200, 20);
             // Only with a buddy does a `QLabel` take "&" as the mark of a shortcut; without one,
             // as in the row before, it draws the character.
             l->setBuddy(posto(new QLineEdit(&f), 10, 40, 100, 24));
         },
         ""},
        {"etichetta su un'altra",
         [](QWidget &f) {
             // The first label covers x 10 to 210 and the second starts at 150, so the text of the
             // first runs on under the second.
             posto(new QLabel(QStringLiteral("Squadre di appartenenza:"), &f), 10, 10, 200, 20);
             posto(new QLabel(QStringLiteral("Tesserato in:"), &f), 150, 10, 120, 20);
         },
         "si sovrappone"},
        {"pulsante tagliato", [](QWidget &f) { posto(new QPushButton(QStringLiteral("Esporta"), &f), 10, 10, 30, 26); },
         "tagliato"},
        {"pulsante intero", [](QWidget &f) { posto(new QPushButton(QStringLiteral("&Esporta"), &f), 10, 10, 90, 26); },
         ""},
        {"casella tagliata",
         [](QWidget &f) { posto(new QCheckBox(QStringLiteral("Sovrascrivi i file del sito"), &f), 10, 10, 80, 20); },
         "tagliato"},
        {"campo tagliato", [](QWidget &f) { posto(new QLineEdit(QStringLiteral("15/04/1981"), &f), 10, 10, 40, 24); },
         "tagliato"},
        {"nome lungo dal principio",
         [](QWidget &f) {
             auto *campo = posto(new QLineEdit(kNomeLungo, &f), 10, 10, 120, 24);
             // A `QLineEdit` built with a text has its cursor at the end and scrolls there. Moving
             // it to 0 brings the start of the name into view; the next row leaves it at the end.
             campo->setCursorPosition(0);
         },
         ""},
        {"nome lungo dalla fine", [](QWidget &f) { posto(new QLineEdit(kNomeLungo, &f), 10, 10, 120, 24); },
         "mostra la fine senza il principio"},
        {"nome accorciato in un elenco",
         [](QWidget &f) { posto(new ComboAccorciata(&f), 10, 10, 120, 24)->addItem(kNomeLungo); }, ""},
        {"nome accorciato in un elenco qualunque",
         [](QWidget &f) { posto(new QComboBox(&f), 10, 10, 120, 24)->addItem(kNomeLungo); }, ""},
        {"nome tagliato in un elenco fuori dallo stile del programma",
         [](QWidget &f) { elencoDiStileProprio(f)->addItem(kNomeLungo); }, "tagliato"},
        {"nome intero in un elenco che ne taglierebbe uno più lungo",
         [](QWidget &f) { elencoDiStileProprio(f, 300)->addItem(QStringLiteral("Brontolo FC")); },
         "in una casella più stretta"},
        {"nome intero in un elenco che ne accorcerebbe uno più lungo",
         [](QWidget &f) { posto(new QComboBox(&f), 10, 10, 300, 24)->addItem(QStringLiteral("Brontolo FC")); }, ""},
        {"percorso accorciato nel mezzo in un elenco",
         [](QWidget &f) {
             // At every width of a letter's span, so that the list's room and the style's differ
             // by a letter at one of them at least.
             for (int i = 0; i < 14; ++i)
                 posto(new ElencoAccorciatoNelMezzo(&f, QStringLiteral("/home/segreteria/Documenti/Quorvane/DATA")),
                       10 + 190 * (i / 7), 10 + 26 * (i % 7), 150 + i, 24);
         },
         ""},
        {"nome accorciato nel mezzo in un elenco",
         [](QWidget &f) { posto(new ElencoAccorciatoNelMezzo(&f, kNomeLungo), 10, 10, 160, 24); }, "tagliato"},
        {"nome accorciato in una cella", [](QWidget &f) { grigliaCon(f, kNomeLungo); }, ""},
        {"cifra accorciata in una cella", [](QWidget &f) { grigliaCon(f, QStringLiteral("1234567,500")); },
         "della cella 1,1"},
        {"schede dietro le frecce",
         [](QWidget &f) {
             // The four tabs need more than 150 px, so the bar shows its scroll arrows and some
             // tabs are cut or hidden. The pages pass to the tab widget when added.
             auto *schede = posto(new QTabWidget(&f), 10, 10, 150, 100);
             for (const char *t : {"Generale", "Esportazioni", "Compressione", "HTML"})
                 schede->addTab(new QWidget, QString::fromUtf8(t));
         },
         "non si vede tutta"},
        {"scelta di una cella tagliata",
         [](QWidget &f) {
             auto *griglia = posto(new grid::GridView(&f), 10, 10, 300, 100);
             grid::Grid &g = griglia->grid();
             g.setMaxCols(2);
             g.setMaxRows(1);
             g.setColWidth(1, 6);
             // The current cell is chosen first, because the calls that follow name no cell and
             // act on this one.
             g.setCol(1);
             g.setRow(1);
             g.setCellType(grid::CellType::ComboBox);
             g.setTypeComboBoxList({QStringLiteral("Gazzetta dello Sport")});
             g.setTypeComboBoxCurSel(0);
             griglia->refresh();
         },
         "Gazzetta dello Sport\" della cella 1,1"},
        {"etichetta sotto una griglia",
         [](QWidget &f) {
             // The label covers x 10 to 130 and the table, made later and so above it, starts at
             // 60: only the first 50 px of the label stay uncovered.
             posto(new QLabel(QStringLiteral("Totale: 77,05"), &f), 10, 10, 120, 20);
             posto(new QTableWidget(3, 2, &f), 60, 0, 200, 120);
         },
         "finisce sotto"},
        {"etichetta su un'immagine",
         [](QWidget &f) {
             // The picture is made first and lies below. A label over another one is no fault
             // here, as the lower one holds a picture and no text to run into.
             auto *immagine = posto(new QLabel(&f), 0, 0, 300, 150);
             QPixmap campo(immagine->size());
             campo.fill(Qt::darkGreen);
             immagine->setPixmap(campo);
             posto(new QLabel(QStringLiteral("Rossi M."), &f), 20, 20, 120, 20);
         },
         ""},
        {"testo letto come formattato",
         [](QWidget &f) { posto(new QLabel(QStringLiteral("Squadra T:250 NG:1 <P> - Real"), &f), 10, 10, 380, 60); },
         "letto come testo formattato"},
        {"testo semplice con le parentesi",
         [](QWidget &f) {
             auto *l = posto(new QLabel(QStringLiteral("Squadra T:250 NG:1 <P> - Real"), &f), 10, 10, 380, 20);
             // By default a `QLabel` guesses the format, and the "<P>" makes it read the text as
             // rich and drop the tag. Plain text keeps the characters as they are.
             l->setTextFormat(Qt::PlainText);
         },
         ""},
        {"assi del grafico sotto i pulsanti", [](QWidget &f) { graficoConPulsanti(f, false); },
         "del grafico finisce sotto"},
        {"assi del grafico sopra i pulsanti", [](QWidget &f) { graficoConPulsanti(f, true); }, ""},
        {"anno stretto tra le frecce",
         [](QWidget &f) {
             auto *anno = posto(new QSpinBox(&f), 10, 10, 30, 24);
             // The range must be set before the value: a new spin box stops at 99, so 2026 set
             // first would be cut down to that.
             anno->setRange(1900, 2100);
             anno->setValue(2026);
         },
         "\"2026\" tagliato"},
        {"anno intero",
         [](QWidget &f) {
             auto *anno = posto(new QSpinBox(&f), 10, 10, 90, 24);
             anno->setRange(1900, 2100);
             anno->setValue(2026);
         },
         ""},
        {"didascalia della barra leggibile", [](QWidget &f) { barraLaterale(f, Qt::white, 4); }, ""},
        {"didascalia scura sul nero", [](QWidget &f) { barraLaterale(f, QColor(40, 40, 40), 4); }, "si legge appena"},
        {"didascalia al bordo della barra", [](QWidget &f) { barraLaterale(f, Qt::white, -2); }, "tagliata dal bordo"},
        {"didascalia oltre la cima della barra",
         [](QWidget &f) { barraLaterale(f, Qt::white, 4, QStringLiteral("Testuale: ") + kNomeLungo); },
         "esce dalla cima"},
    };
    // An `ASSERT` that fails ends the whole test, so the rows after it are not run; an `EXPECT`
    // lets the loop go on. The trace adds the row's name to the failure message.
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        QWidget finestra;
        finestra.resize(400, 200);
        // The controls are added before `show()`, which shows the children with their window; a
        // child added to a window already visible would stay hidden.
        caso.prepara(finestra);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        // A chart lays out its axes once the events of its first showing have run.
        QTest::qWait(20);
        const QStringList difetti = TestiNonLeggibili(&finestra);
        // Looks at the first character, so "" means that no fault is expected.
        if (*caso.atteso) {
            // Needed before the loop, which would pass without a check on an empty list.
            ASSERT_FALSE(difetti.isEmpty());
            for (const QString &difetto : difetti)
                EXPECT_TRUE(difetto.contains(QString::fromUtf8(caso.atteso))) << qPrintable(difetto);
        } else {
            EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
        }
    }
}

// Each text is tried twice: raw, through `ParoleInglesi`, and as the caption of a button in a
// shown window, through `TestiInInglese`. The raw text keeps its "&", so "&Cancel" must still give
// "cancel".
TEST(ControlliLeggibili, EnglishWordsAreSeenAndItalianOnesPassed)
{
    const struct
    {
        const char *testo;
        // The words expected, in lower case and separated by ", ". Their order is free, but a word
        // is listed once even if the text repeats it, as "connect" in the connection message.
        const char *parole;
    } casi[] = {
        {"Help", "help"},
        {"&Cancel", "cancel"},
        {"Data type conversion error.", "type, error"},
        {"Failed to connect to 127.0.0.1: Couldn't connect to server", "failed, couldn't, connect"},
        {"Field 'Lega.NomeArchivio' cannot be a zero-length string.", "cannot, field"},
        {"Usa i parametri di connessione di Internet Explorer", "explorer"},
        {"Standard &Windows", "windows"},
        {"&Sì", ""},
        {"&No", ""},
        {"OK", ""},
        {"Nome del file:", ""},
        {"Aggiungi all'albo d'oro", ""},
        {"Top & Flop", ""},
    };
    for (const auto &caso : casi) {
        QWidget finestra;
        posto(new QPushButton(QString::fromUtf8(caso.testo), &finestra), 10, 10, 380, 30);
        finestra.resize(400, 60);
        finestra.show();
        QStringList parole = ParoleInglesi(QString::fromUtf8(caso.testo));
        parole.sort();
        // Skipping empty parts turns "" into an empty list; otherwise it would hold one empty
        // string and never equal the empty result.
        QStringList attese = QString::fromUtf8(caso.parole).split(QStringLiteral(", "), Qt::SkipEmptyParts);
        // Both lists are sorted, so "type, error" is compared as error, type whatever order the
        // words were found in.
        attese.sort();
        EXPECT_EQ(parole, attese) << caso.testo;
        // The audit returns whole texts, not words, so only whether it found something is
        // compared.
        EXPECT_EQ(TestiInInglese(&finestra).isEmpty(), attese.isEmpty()) << caso.testo;
    }
}
