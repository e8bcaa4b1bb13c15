/*
 * Checks the drawing side of the program: colours for grades, gradient side bars, backgrounds,
 * recoloured shirts, player photos and dragged controls. The painting tests draw into small
 * images, labels or a hidden window and read chosen pixels back, so coordinates and picture sizes
 * in them belong together. Colours travel as packed integers with red in the lowest byte, while
 * Qt's pixels keep red higher up, so a comparison has to bring both sides to one form. Tests share
 * no state except the grade thresholds, but inside a test the steps often build on one object, so
 * their order matters.
 */
#include "app/SfondoCalcoli.h"
#include "app/gui/SfondoPrincipale.h"
#include "common/ColoriVoto.h"
#include "common/gui/Trascinamento.h"
#include "common/gui/cLogo.h"
#include "common/gui/frmTemp.h"
#include "common/settings/Opzioni.h"
#include "platform/grid/Grid.h"
#include "tests/support/TempDir.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <vector>

using namespace qvr;

namespace {

// Each list holds one threshold per role, and roles count from 1, so role 2 reads the second
// entry: green from 7.5, light blue from 7, red down to 5. The expected values in the grade tests
// are worked out from these numbers, so a change here moves them too.
Opzioni sogliePredefinite()
{
    Opzioni o;
    o.VerdeSeMaggioreDi = {7, 7.5, 7.5, 9};
    o.AzzurroSeMaggioreDi = {6.5, 7, 7, 8};
    o.RossoSeMinoreDi = {3, 5, 5, 5};
    return o;
}

// Packs red into the low byte, then green, then blue: rgb(1, 2, 3) is 0x030201. Qt's qRgb has red
// and blue the other way round, so the two must not be compared directly. Nothing is masked, so a
// part above 255 would spill into the next one.
constexpr qint32 rgb(int r, int g, int b) { return qint32(r | (g << 8) | (b << 16)); }

struct CellaTabella
{
    // rgb() with parts from 0 to 255 gives no negative number, so a cell still at -1 is one that
    // no colouring routine has touched.
    qint32 ColoreTesto = -1;
    qint32 ColoreSfondo = -1;
};

} // namespace

TEST(ColoriVoto, ThePairOfAGradeByTheRoleThresholds)
{
    const Opzioni o = sogliePredefinite();
    // The cases sit on the limits, which count as reached: for role 2, 7.5 is already green, 7
    // light blue and 5 red, while 5.001 is back to the normal pair. For role 4, 8.99 misses green
    // at 9 and falls to light blue, whose limit is 8.
    const struct
    {
        int ruolo;
        double valore;
        CoppiaColori coppia;
    } casi[] = {
        {2, 7.5, CoppiaColori::Verde},   {2, 7, CoppiaColori::Azzurro},  {2, 5.5, CoppiaColori::Normale},
        {2, 5, CoppiaColori::Rosso},     {2, 5.001, CoppiaColori::Normale}, {1, 6.5, CoppiaColori::Azzurro},
        {1, 3, CoppiaColori::Rosso},     {4, 9, CoppiaColori::Verde},    {4, 8.99, CoppiaColori::Azzurro},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ScegliCoppiaVoto(o, c.ruolo, c.valore), c.coppia) << c.ruolo << " " << c.valore;
    // Valid roles run from 1 to 4, one per threshold. The numbers just outside must throw, not
    // pick a neighbouring role's limits or read past the list.
    EXPECT_THROW(ScegliCoppiaVoto(o, 0, 6), RuntimeError);
    EXPECT_THROW(ScegliCoppiaVoto(o, 5, 6), RuntimeError);
}

TEST(ColoriVoto, GridCellsAndTableCellsTakeThePair)
{
    const Opzioni o = sogliePredefinite();
    grid::Grid g;
    g.setMaxCols(3);
    g.setMaxRows(3);
    // Column comes before row: column 2, row 1, then role 3 and grade 8. Role 3 is green from 7.5,
    // hence white text on dark green. BackColor and ForeColor read the current cell, so the test
    // moves there itself before reading and does not count on where the routine leaves the grid.
    ColoraCellaVoto(g, 2, 1, 3, 8, o);
    g.setCol(2);
    g.setRow(1);
    EXPECT_EQ(qint32(g.BackColor()), rgb(0, 128, 0));
    EXPECT_EQ(qint32(g.ForeColor()), rgb(255, 255, 255));
    ColoraCellaOliva(g, 1, 1);
    g.setCol(1);
    EXPECT_EQ(qint32(g.BackColor()), rgb(128, 128, 0));
    // A bad role changes nothing.
    g.setCol(3);
    g.setRow(3);
    // Kept from the grid itself, so the check after the exception needs no assumption about the
    // default colour of a cell.
    const auto prima = g.BackColor();
    EXPECT_THROW(ColoraCellaVoto(g, 3, 3, 0, 8, o), RuntimeError);
    g.setCol(3);
    g.setRow(3);
    EXPECT_EQ(g.BackColor(), prima);

    // The block routines: texts go and colours stay, or colours reset and texts stay.
    g.setCol(1);
    g.setRow(2);
    g.setText(QStringLiteral("6,5"));
    // A colour and a text are both in place before the block routine runs on columns 1 to 3, rows
    // 2 to 3. Afterwards the text must be gone and the dark red still there, which tells this
    // routine from ColoraBloccoNormale below, where it is the other way round.
    ColoraCellaRosso(g, 1, 2);
    ApplicaAzioneBlocco(g, 1, 2, 3, 3);
    g.setCol(1);
    g.setRow(2);
    EXPECT_EQ(g.Text(), QString());
    EXPECT_EQ(qint32(g.BackColor()), rgb(128, 0, 0));
    g.setText(QStringLiteral("7"));
    ColoraBloccoNormale(g, 1, 2, 3, 3);
    g.setCol(1);
    g.setRow(2);
    EXPECT_EQ(g.Text(), QStringLiteral("7"));
    EXPECT_EQ(qint32(g.BackColor()), rgb(255, 255, 255));

    // The table is stored as rows of columns, two rows by three columns, but the routines take the
    // column first. Column 2, row 1 is therefore tabella[1][2], and swapping the two would colour
    // another cell or leave the table. Role 1 with 6.5 is exactly on its light blue limit.
    std::vector<std::vector<CellaTabella>> tabella(2, std::vector<CellaTabella>(3));
    ColoraVotoInTabella(tabella, 2, 1, 1, 6.5, o); // column 2, row 1
    EXPECT_EQ(tabella[1][2].ColoreSfondo, rgb(0, 128, 128));
    EXPECT_EQ(tabella[1][2].ColoreTesto, rgb(255, 255, 255));
    // Columns count from 0 here, unlike the grid's cells above, so column 3 is one past the last
    // and must be refused. The bad role in the next call must be refused too, before cell (0, 0)
    // gets a colour.
    EXPECT_THROW(ImpostaColoreVerde(tabella, 3, 1), RuntimeError);
    EXPECT_THROW(ColoraVotoInTabella(tabella, 0, 0, 9, 6.5, o), RuntimeError);
    EXPECT_EQ(tabella[0][0].ColoreSfondo, -1);
}

TEST(cLogo, CyclesAlternateAndBandsFollowTheStep)
{
    const auto pixel = [](const QImage &img, int x, int y) { return ColoreWindows(img.pixelColor(x, y)); };
    cLogo logo;
    QImage img(10, 300, QImage::Format_RGB32);
    // Magenta cannot come out of a gradient from black to white, so a pixel that still has it was
    // not painted.
    img.fill(Qt::magenta);
    // One cycle upwards: the start colour at the bottom, near the end colour at the top.
    logo.InitSideBar2(&img, QString(), rgb(0, 0, 0), rgb(255, 255, 255), 0, 1);
    // Draw2Cicla takes its area in twips, so the pixel size of the image is multiplied by
    // kTwipsPerPixel. Passing plain pixels would describe a much smaller area.
    logo.Draw2Cicla(10 * cLogo::kTwipsPerPixel, 300 * cLogo::kTwipsPerPixel);
    EXPECT_EQ(pixel(img, 5, 299), rgb(0, 0, 0));
    EXPECT_EQ(pixel(img, 5, 298), rgb(0, 0, 0)); // the first two bands share the start colour
    EXPECT_GT(qRed(img.pixel(5, 0)), 250);
    // Two cycles: the colours mirror at the border; direction 0 has the start colour at both
    // outer edges.
    logo.InitSideBar2(&img, QString(), rgb(0, 0, 0), rgb(255, 255, 255), 0, 2);
    logo.Draw2Cicla(10 * cLogo::kTwipsPerPixel, 300 * cLogo::kTwipsPerPixel);
    EXPECT_EQ(pixel(img, 5, 299), rgb(0, 0, 0));
    EXPECT_LT(qRed(img.pixel(5, 0)), 5);
    // With two cycles over 300 rows the border lies at row 150, where both halves reach the end
    // colour, near white.
    EXPECT_GT(qRed(img.pixel(5, 150)), 245);
    // Three cycles over 502 pixels leave the last row as it was.
    QImage largo(502, 4, QImage::Format_RGB32);
    largo.fill(Qt::magenta);
    // 502 pixels in three cycles give 167 whole pixels each, and 3 * 167 = 501: columns 0 to 500
    // are painted and column 501 keeps its magenta. Start and end colour are equal, so the pixel
    // at 500 can be compared exactly.
    logo.InitSideBar2(&largo, QString(), rgb(10, 20, 30), rgb(10, 20, 30), 3, 3);
    logo.Draw2Cicla(502 * cLogo::kTwipsPerPixel, 4 * cLogo::kTwipsPerPixel);
    EXPECT_EQ(largo.pixelColor(501, 1), QColor(Qt::magenta));
    EXPECT_EQ(pixel(largo, 500, 1), rgb(10, 20, 30)); // equal colours: a uniform fill
    // Zero cycles paint nothing.
    largo.fill(Qt::magenta);
    logo.InitSideBar2(&largo, QString(), rgb(10, 20, 30), rgb(10, 20, 30), 3, 0);
    logo.Draw2Cicla(502 * cLogo::kTwipsPerPixel, 4 * cLogo::kTwipsPerPixel);
    EXPECT_EQ(largo.pixelColor(0, 0), QColor(Qt::magenta));
}

TEST(cLogo, ASideBarRepaintsOnlyWhenAColourChanges)
{
    QLabel barra;
    barra.resize(20, 200);
    cLogo logo;
    // InitSideBar draws by itself when a colour differs from the one it holds, and disegni()
    // counts those drawings. The second call below passes the same colours, so the count has to
    // stay at 2.
    logo.InitSideBar(&barra, QStringLiteral("Classifica"), rgb(0, 0, 128), rgb(255, 255, 255));
    EXPECT_EQ(logo.disegni(), 2); // both colours changed from the defaults
    ASSERT_FALSE(barra.pixmap().isNull());
    const QImage img = barra.pixmap().toImage();
    EXPECT_EQ(ColoreWindows(img.pixelColor(19, 199)), rgb(0, 0, 128));
    logo.InitSideBar(&barra, QStringLiteral("Classifica"), rgb(0, 0, 128), rgb(255, 255, 255));
    EXPECT_EQ(logo.disegni(), 2);
}

// The side bar's caption stands out from the bands it is written on, on the gradient of every
// view and whatever text colour its box has: the pixels the caption changes differ from the
// bar under them as black from white does, nearly. And no letter is cut by the bar's edges:
// the caption changes no pixel of the bar's first or last column.
TEST(cLogo, TheCaptionStandsOutWholeOnTheGradientOfEveryView)
{
    // The ratio of the two relative luminances, each raised by 0.05: equal colours give 1, black
    // against white gives 1.05 / 0.05 = 21. Taking the larger over the smaller makes the order of
    // the arguments irrelevant.
    const auto contrasto = [](const QColor &a, const QColor &b) {
        const auto luminanza = [](const QColor &c) {
            // Luminance is a sum of light, so the gamma of each sRGB component has to be undone
            // before the weights are applied.
            const auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
        };
        const double la = luminanza(a), lb = luminanza(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    struct Caso
    {
        const char *didascalia;
        qint32 inizio, fine;
        Qt::GlobalColor testo;
    };
    const Caso casi[] = {
        {"Classifica", rgb(0, 0, 0), rgb(0, 255, 0), Qt::black},
        {"Testuale", rgb(0, 0, 0), rgb(0, 255, 0), Qt::black},
        {"Serie A", rgb(0, 0, 0), rgb(255, 255, 0), Qt::black},
        {"Calendario", rgb(0, 0, 0), rgb(0, 0, 255), Qt::black},
        {"Lega: Atletico Ventoso", rgb(0, 0, 0), rgb(255, 0, 255), Qt::black},
        {"Media voto", rgb(0, 0, 0), rgb(255, 255, 255), Qt::black},
        {"Top & Flop", rgb(0, 0, 0), rgb(0, 255, 255), Qt::white},
        {"Fantasquadra", rgb(0, 0, 0), rgb(255, 0, 0), Qt::white},
        {"Un giocatore dal nome molto lungo", rgb(255, 255, 255), rgb(0, 0, 0), Qt::white},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.didascalia);
        QLabel barra;
        barra.resize(24, 300);
        QPalette tavolozza = barra.palette();
        // The label's own text colour is set to one that would be hard to read on part of the bar,
        // so a caption that simply took it over could fail the contrast check.
        tavolozza.setColor(QPalette::WindowText, caso.testo);
        barra.setPalette(tavolozza);
        cLogo logo;
        // The bar is drawn first without a caption, then with it on the same gradient, so the
        // pixels that differ are the caption's. Draw() is called explicitly because the second
        // InitSideBar brings no new colour and so would not repaint by itself.
        logo.InitSideBar(&barra, QString(), caso.inizio, caso.fine);
        logo.Draw();
        const QImage senza = barra.pixmap().toImage();
        logo.InitSideBar(&barra, QString::fromUtf8(caso.didascalia), caso.inizio, caso.fine);
        logo.Draw();
        const QImage con = barra.pixmap().toImage();
        ASSERT_EQ(con.size(), senza.size());
        int cambiati = 0, sulBordo = 0;
        double massimo = 1;
        for (int y = 0; y < con.height(); ++y)
            for (int x = 0; x < con.width(); ++x)
                if (con.pixel(x, y) != senza.pixel(x, y)) {
                    ++cambiati;
                    // The highest contrast counts, not the average, because the smoothed rims of
                    // the letters blend into the bar and would pull an average down. The start
                    // value 1 is the ratio of two equal colours, the lowest there is.
                    massimo = std::max(massimo, contrasto(con.pixelColor(x, y), senza.pixelColor(x, y)));
                    if (x == 0 || x == con.width() - 1)
                        ++sulBordo;
                }
        EXPECT_GT(cambiati, 20);
        EXPECT_GE(massimo, 4.5);
        EXPECT_EQ(sulBordo, 0);
    }
}

TEST(Sfondo, FittedSizesFollowEachModesRule)
{
    EXPECT_EQ(DimensioneAdattata(100, 50, 1000, 500, false), QSizeF(1000, 500));
    EXPECT_EQ(DimensioneAdattata(100, 50, 1000, 500, true), QSizeF(1000, 500));
    // A picture of 100 by 10 in an area of 300 by 200. With false the height is filled, factor 20,
    // and the width runs over to 2000; with true the whole picture fits, factor 3, giving 300 by
    // 30.
    EXPECT_EQ(DimensioneAdattata(100, 10, 300, 200, false), QSizeF(2000, 200));
    EXPECT_EQ(DimensioneAdattata(100, 10, 300, 200, true), QSizeF(300, 30));
    EXPECT_EQ(DimensioneAdattata(500, 100, 300, 200, false), QSizeF(300, 60)); // wider than the area
    // Halves go to the even neighbour, so 300.5 goes down and 301.5 goes up. Ordinary rounding
    // would give 301 for the first.
    EXPECT_EQ(ArrotondaPari(300.5), 300);
    EXPECT_EQ(ArrotondaPari(301.5), 302);
}

TEST(Sfondo, TheModesPaintedIntoAnImage)
{
    test::TempDir cartella;
    QImage rossa(10, 6, QImage::Format_RGB32);
    rossa.fill(QColor(200, 0, 0));
    ASSERT_TRUE(rossa.save(cartella.file(QStringLiteral("campo.bmp"))));

    Opzioni o;
    // The options are changed after this object is built and the next painting follows them, so it
    // works on this very o, which has to outlive it.
    SfondoPrincipale sfondo(o);
    QImage area(40, 30, QImage::Format_RGB32);
    // The area is refilled before each painting, so an expectation sees the latest mode alone and
    // no remains of the one before. The painter ends with the lambda, before any pixel is read.
    const auto dipingi = [&] {
        area.fill(Qt::magenta);
        QPainter p(&area);
        sfondo.DisegnaSfondo(p, area.size());
    };
    o.SfondoTipo = 0;
    dipingi();
    EXPECT_EQ(area.pixelColor(0, 0), QColor(Qt::magenta));
    o.SfondoTipo = 2; // the gradient is not this painter's
    dipingi();
    EXPECT_EQ(area.pixelColor(0, 0), QColor(Qt::magenta));

    o.SfondoTipo = 1;
    o.SfondoColoreColore = rgb(0, 0, 255);
    dipingi();
    EXPECT_EQ(area.pixelColor(39, 29), QColor(0, 0, 255));

    // One picture, centred at its own size, margins in the colour.
    o.SfondoTipo = 3;
    o.SfondoImgNome = cartella.file(QStringLiteral("campo.bmp"));
    o.SfondoImgCentrata = true;
    o.SfondoImgAdatta = false;
    o.SfondoImgColore = rgb(0, 255, 0);
    // The picture is loaded here, not while painting, so a new name in the options needs this call
    // first. Centring and tiling are read when painting: the tiled case below changes the flag and
    // paints without another load.
    sfondo.AggiornaSfondo();
    dipingi();
    // The 10 by 6 picture in a 40 by 30 area starts at (40 - 10) / 2 = 15 and (30 - 6) / 2 = 12.
    // Pixel (15, 12) is thus its first corner, and column 14 is already margin.
    EXPECT_EQ(area.pixelColor(20, 15), QColor(200, 0, 0));
    EXPECT_EQ(area.pixelColor(14, 15), QColor(0, 255, 0));
    EXPECT_EQ(area.pixelColor(15, 12), QColor(200, 0, 0));

    // Tiled: the picture repeats from the corner.
    o.SfondoImgCentrata = false;
    dipingi();
    EXPECT_EQ(area.pixelColor(0, 0), QColor(200, 0, 0));
    EXPECT_EQ(area.pixelColor(39, 29), QColor(200, 0, 0));

    // A name ending in .png loads nothing new: the picture loaded before stays.
    o.SfondoImgNome = cartella.file(QStringLiteral("altro.png"));
    sfondo.AggiornaSfondo();
    dipingi();
    // fileCaricato() names the picture actually held, not the one the options ask for.
    EXPECT_EQ(sfondo.fileCaricato(), cartella.file(QStringLiteral("campo.bmp")));
}

TEST(Sfondo, EveryPictureOfTheFolderOnceBeforeAnyAgain)
{
    test::TempDir cartella;
    for (int i = 0; i < 5; ++i) {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(QColor(i * 40, 0, 0));
        ASSERT_TRUE(img.save(cartella.file(QStringLiteral("p%1.bmp").arg(i))));
    }
    // Not a bitmap, yet it counts as an entry of the folder's list, which makes six with the five
    // pictures.
    cartella.write(QStringLiteral("nota.emf"), "x");
    Opzioni o;
    o.SfondoTipo = 4;
    o.SfondoGruppoCartella = cartella.path();
    SfondoPrincipale sfondo(o);
    sfondo.CaricaImmaginiSfondo();
    EXPECT_EQ(sfondo.elencoImmagini().size(), 6);
    double r = 0.7;
    sfondo.casuale = [&] { return r = (r * 7.3) - int(r * 7.3); };
    QImage area(8, 8, QImage::Format_RGB32);
    QStringList mostrate;
    for (int i = 0; i < 6; ++i) {
        sfondo.AggiornaSfondo();
        QPainter p(&area);
        sfondo.DisegnaSfondo(p, area.size());
        mostrate << sfondo.fileCaricato();
    }
    // The first five of the six turns must name five different files; the last turn is left open.
    QStringList primaPassata = mostrate.mid(0, 5);
    primaPassata.removeDuplicates();
    EXPECT_EQ(primaPassata.size(), 5);

    o.SfondoGruppoCartella = cartella.file(QStringLiteral("non-esiste"));
    sfondo.CaricaImmaginiSfondo();
    // The list is built anew, so the six names from before are gone. A folder that does not exist
    // leaves one entry, not an empty list.
    EXPECT_EQ(sfondo.elencoImmagini().size(), 1);
}

TEST(Magliette, OnlyTheExactKeyColoursChange)
{
    QImage modello(3, 1, QImage::Format_ARGB32);
    modello.setPixel(0, 0, qRgb(255, 0, 0));
    // One step away from pure red. It must come through unchanged, because a template's shades lie
    // close to the key colours and would be flattened by a tolerant comparison.
    modello.setPixel(1, 0, qRgb(254, 0, 0));
    modello.setPixel(2, 0, qRgb(0, 0, 255));
    const QImage maglia = RicoloraModello(modello, rgb(10, 20, 30), rgb(1, 2, 3), 0);
    EXPECT_EQ(maglia.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(maglia.pixel(1, 0), qRgb(254, 0, 0));
    EXPECT_EQ(maglia.pixel(2, 0), qRgb(0, 0, 0)); // colour 3 passed as 0: black

    // A single letter before the colon has the shape of a drive, as in a Windows path, and gives
    // no library reference. The next text does, and loses its outer blanks.
    EXPECT_FALSE(DividiRiferimentoModello(QStringLiteral("C:maglia")).has_value());
    const auto r = DividiRiferimentoModello(QStringLiteral(" maglie:M03 "));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->libreria, QStringLiteral("maglie"));
    EXPECT_EQ(r->icona, QStringLiteral("M03"));
    EXPECT_EQ(EstraiVerde(rgb(1, 2, 3)), 2);
}

TEST(Magliette, ALightShirtIsOutlinedOnItsEdgeOnly)
{
    // The plain shirt of the built-in library: its shoulder at (11, 2) is on the edge, its
    // body at (16, 20) inside, the corner (1, 30) outside. A white kit gets a grey outline
    // there and stays white inside, and so does a yellow one, as pale on white; a dark or a
    // deeper coloured one is drawn as its colours say.
    struct Caso
    {
        const char *cosa;
        // Used for both the first and the second colour, so the shirt is plain. The expected edge
        // below is in Qt's order, hence qRgb there and rgb here.
        qint32 corpo;
        QRgb bordo;
    };
    const QRgb grigio = qRgb(128, 128, 128);
    const Caso casi[] = {
        {"white", rgb(255, 255, 255), grigio},
        {"light grey", rgb(230, 230, 230), grigio},
        {"yellow", rgb(255, 210, 0), grigio},
        {"the demonstration league's yellow", rgb(240, 200, 40), grigio},
        {"navy", rgb(0, 40, 160), qRgb(0, 40, 160)},
        {"orange", rgb(255, 140, 0), qRgb(255, 140, 0)},
        {"grey", rgb(160, 160, 160), qRgb(160, 160, 160)},
    };
    for (const Caso &c : casi) {
        const QImage maglia =
            ColoraMaglia(QStringLiteral("maglie:M01"), nullptr, c.corpo, c.corpo, 0, QString()).toImage();
        ASSERT_FALSE(maglia.isNull()) << c.cosa;
        EXPECT_EQ(maglia.pixel(11, 2), c.bordo) << c.cosa;
        EXPECT_EQ(maglia.pixel(16, 20), qRgb(EstraiRosso(c.corpo), EstraiVerde(c.corpo), EstraiBlu(c.corpo))) << c.cosa;
        EXPECT_EQ(qAlpha(maglia.pixel(1, 30)), 0) << c.cosa;
    }
}

// Stripes and hoops of a light and a dark colour: the outline goes round the whole shirt,
// dark parts of the edge included, not only where a light stripe meets it.
TEST(Magliette, AShirtWithLightStripesOrHoopsIsOutlinedAllRound)
{
    struct Caso
    {
        const char *cosa;
        const char *modello;
        qint32 colore1, colore2;
    };
    // The hoops come in both orders, so the outline may not depend on whether the light colour is
    // the first or the second.
    const Caso casi[] = {
        {"yellow and black stripes", "maglie:M02", rgb(0, 0, 0), rgb(255, 255, 0)},
        {"white and green hoops", "maglie:M03", rgb(0, 140, 60), rgb(255, 255, 255)},
        {"green and white hoops", "maglie:M03", rgb(255, 255, 255), rgb(0, 140, 60)},
    };
    for (const Caso &c : casi) {
        const QImage maglia =
            ColoraMaglia(QString::fromLatin1(c.modello), nullptr, c.colore1, c.colore2, rgb(0, 0, 0), QString())
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(maglia.isNull()) << c.cosa;
        // Places beyond the image count as empty, so a shirt pixel in column 0 is an edge as well,
        // and the neighbour checks need no bounds of their own. Pixels less than half opaque count
        // as outside the shirt.
        const auto vuoto = [&](int x, int y) {
            return x < 0 || y < 0 || x >= maglia.width() || y >= maglia.height() || qAlpha(maglia.pixel(x, y)) < 128;
        };
        int bordo = 0;
        QStringList nonGrigi;
        for (int y = 0; y < maglia.height(); ++y)
            for (int x = 0; x < maglia.width(); ++x) {
                // An edge pixel is a solid one with an empty place directly left, right, above or
                // below. Diagonal neighbours do not count.
                if (vuoto(x, y) || !(vuoto(x - 1, y) || vuoto(x + 1, y) || vuoto(x, y - 1) || vuoto(x, y + 1)))
                    continue;
                ++bordo;
                // Rebuilding the colour with qRgb makes it opaque, so a partly transparent edge
                // pixel is judged by its colour alone.
                if (qRgb(qRed(maglia.pixel(x, y)), qGreen(maglia.pixel(x, y)), qBlue(maglia.pixel(x, y)))
                    != qRgb(128, 128, 128))
                    nonGrigi << QStringLiteral("%1,%2").arg(x).arg(y);
            }
        // Without a minimum number of edge pixels, an almost empty picture would pass the grey
        // check with nothing to test.
        EXPECT_GT(bordo, 40) << c.cosa;
        EXPECT_TRUE(nonGrigi.isEmpty()) << c.cosa << ": " << qPrintable(nonGrigi.join(u' '));
        // Inside, the shirt keeps its colours.
        EXPECT_NE(qRgb(qRed(maglia.pixel(16, 20)), qGreen(maglia.pixel(16, 20)), qBlue(maglia.pixel(16, 20))),
                  qRgb(128, 128, 128))
            << c.cosa;
    }
}

TEST(Magliette, TheHiddenWindowDrawsATeamsShirtEvenTwiceInARow)
{
    int letture = 0;
    // Stands for the reading of a team's colours and counts its calls. An id other than 7 gives no
    // value, as for a team that cannot be read.
    frmTemp temp(QString(), {}, [&](qint32 id) -> std::optional<ColoriMaglia> {
        ++letture;
        if (id != 7)
            return std::nullopt;
        return ColoriMaglia{2, rgb(0, 0, 200), rgb(255, 255, 0), rgb(10, 10, 10)};
    });
    temp.txtIDSqL()->setText(QStringLiteral("7"));
    ASSERT_FALSE(temp.picMaglietta()->pixmap().isNull());
    const QImage maglia = temp.picMaglietta()->pixmap().toImage();
    EXPECT_EQ(maglia.pixelColor(14, 20), QColor(0, 0, 200)); // the body in colour 1
    EXPECT_EQ(maglia.pixelColor(17, 20), QColor(255, 255, 0)); // a stripe in colour 2
    // The picture is emptied and the same number set again. A plain QLineEdit emits no textChanged
    // for an equal text, so drawing tied to that signal alone would leave the count at 1 and the
    // picture empty.
    temp.picMaglietta()->clear();
    temp.txtIDSqL()->setText(QStringLiteral("7"));
    EXPECT_EQ(letture, 2);
    EXPECT_FALSE(temp.picMaglietta()->pixmap().isNull());
    // A team that cannot be read leaves the last shirt.
    temp.txtIDSqL()->setText(QStringLiteral("8"));
    EXPECT_FALSE(temp.picMaglietta()->pixmap().isNull());
    // The caption is passed with its access letter mark. The same type has a picture for one
    // caption and none for another, which is an empty result and not an error.
    EXPECT_TRUE(ImmagineTipoPulsante(QStringLiteral("TFLOP"), QStringLiteral("&Serie di giornate")).has_value());
    EXPECT_FALSE(ImmagineTipoPulsante(QStringLiteral("TFLOP"), QStringLiteral("&Competizioni")).has_value());
}

TEST(Magliette, APlayersPhotoByNumberOrByName)
{
    test::TempDir dati;
    QLabel box;
    // No foto folder: it is made, the box emptied, nothing found.
    EXPECT_EQ(CaricaFotoGiocatore(QString(), &box, 1234, dati.path()), QString());
    EXPECT_TRUE(QFileInfo(dati.file(QStringLiteral("foto"))).isDir());
    QImage img(3, 3, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // The file is called .gif but holds PNG data, since Qt writes no GIF; the format must be given
    // because the name would choose one that cannot be written. With a .bmp of the same number
    // beside it, the .gif has to win.
    ASSERT_TRUE(img.save(dati.file(QStringLiteral("foto/1234.gif")), "PNG"));
    ASSERT_TRUE(img.save(dati.file(QStringLiteral("foto/1234.bmp"))));
    EXPECT_EQ(CaricaFotoGiocatore(QString(), &box, 1234, dati.path()), QStringLiteral("1234.gif"));
    EXPECT_FALSE(box.pixmap().isNull());
    // A stored name cannot reach outside the foto folder.
    dati.write(QStringLiteral("segreto.bmp"), "x");
    // Emptied first, so that the empty box checked below is not a leftover of the photo just
    // loaded. Player 1 has no picture in the folder, so a search by number cannot supply one
    // either.
    box.clear();
    EXPECT_EQ(CaricaFotoGiocatore(QStringLiteral("../segreto.bmp"), &box, 1, dati.path()), QString());
    EXPECT_TRUE(box.pixmap().isNull());
}

TEST(Trascinamento, OnlyLeftAndTopAreClampedAtTheEnd)
{
    QWidget contenitore;
    contenitore.resize(200, 200);
    QWidget controllo(&contenitore);
    controllo.setGeometry(50, 50, 20, 20);
    Trascinamento t;
    t.TerminaTrascinamento(); // nothing under way: nothing happens
    EXPECT_EQ(controllo.pos(), QPoint(50, 50));
    // The control was gripped at (5, 5), and that offset is taken off each pointer position: (0,
    // 300) puts it at (-5, 295). During the drag no limit applies. At the end -5 becomes 0, while
    // 295 stays although the container is 200 high.
    t.IniziaTrascinamento(&contenitore, &controllo, 5, 5);
    t.TrascinaControllo(0, 300);
    EXPECT_EQ(controllo.pos(), QPoint(-5, 295));
    t.TerminaTrascinamento();
    EXPECT_EQ(controllo.pos(), QPoint(0, 295));
    t.TrascinaControllo(100, 100); // no drag any more
    EXPECT_EQ(controllo.pos(), QPoint(0, 295));

    QLabel etichetta;
    // Measured with the label's own font, so the test holds whatever font the machine has. The
    // long text needs three pixels more than its width: at +3 it is shown, at +2 the short one
    // takes its place.
    const int lunga = etichetta.fontMetrics().horizontalAdvance(QStringLiteral("Media voto:"));
    etichetta.resize(lunga + 3, 10);
    AdattaEtichetta(&etichetta, QStringLiteral("Media voto:"), QStringLiteral("MV:"), &etichetta);
    EXPECT_EQ(etichetta.text(), QStringLiteral("Media voto:"));
    etichetta.resize(lunga + 2, 10);
    AdattaEtichetta(&etichetta, QStringLiteral("Media voto:"), QStringLiteral("MV:"), &etichetta);
    EXPECT_EQ(etichetta.text(), QStringLiteral("MV:"));
}
