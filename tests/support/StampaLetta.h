#pragma once
// A printout read back from its PDF as a reader sees the paper, for the tests of every window
// that prints: the lines of `pdftotext -layout`, the words with their boxes from
// `pdftotext -bbox` and the pages drawn by `pdftoppm`. The checks say what is wrong in words:
// words drawn over each other, words cut (their last or first letter not on the paper), the
// grid's column letters or row numbers printed, and rows of the printed grid that do not
// stand whole on a line.
//
//     const test::StampaLetta stampa(pdf);
//     EXPECT_EQ(stampa.sovrapposte(), QStringList());
//     EXPECT_EQ(stampa.tagliate(), QStringList());
//     EXPECT_EQ(stampa.righeNonIntere(test::RigheStampate(foglio)), QStringList());
//     stampa.salvaPagina(QStringLiteral("classifica"));
//
// It needs poppler's tools (disponibile()); without them the test skips.
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace qvr::grid {
class Grid;
}

namespace qvr::test {

struct ParolaStampata
{
    QString testo;
    int pagina = 0;  // from 1
    QRectF box;      // in points from the page's top-left corner
};

// The texts of each printed row of a grid, left to right, as its printout shows them: the
// rows and columns that print (the headers when the grid prints them), empty cells and
// pictures left out, blanks inside a text made single. Where the grid's lanes of columns go
// down pages of their own, each lane's rows come after the rows of the lane before.
QList<QStringList> RigheStampate(const grid::Grid &griglia);

class StampaLetta
{
public:
    // pdftotext and pdftoppm are installed.
    static bool disponibile();

    explicit StampaLetta(const QString &pdf);

    int pagine() const { return int(m_righe.size()); }
    // The paper of page `pagina` (from 1) in points: wider than tall when it is turned.
    QSizeF foglio(int pagina) const { return m_fogli.value(pagina - 1); }
    // The lines of the page (from 1) as pdftotext -layout lays them out.
    const QStringList &righe(int pagina) const { return m_righe.at(pagina - 1); }
    const QList<ParolaStampata> &parole() const { return m_parole; }
    // The words of page `pagina` line by line, top to bottom, each line left to right: words
    // whose middles stand within two points of each other share a line.
    QList<QList<ParolaStampata>> lineeDiParole(int pagina) const;

    // How far down the page its printed cells reach, as a share of the room between the
    // page's header and its footer (its first and last lines of words): 0 for a page of
    // nothing else, about 1 for a full one. Only the words whose left edge stands from
    // `da` to before `a` points count (one column of a page).
    double pienezza(int pagina, double da = 0, double a = 1e9) const;

    // Pairs of words whose boxes cross each other: "p.2: «8,800» over «Cavolfiori»".
    QStringList sovrapposte() const;
    // Words whose last (or first) letter leaves no ink on the page, or that stand outside it.
    QStringList tagliate() const;
    // Words squeezed to fit their cell: drawn much smaller than the smallest text the page
    // otherwise prints ("p.1: «FANTASQUADRA» 2.1 pt high, the page's small text 5.2 pt").
    QStringList rimpicciolite() const;
    // The grid's own headers on paper: a line of column letters "A B C D", or the row
    // numbers 1, 2, 3, 4, 5 one under the other.
    QStringList intestazioniGriglia() const;
    // The rows whose texts do not stand whole, in order, on one line of a page (a row that
    // runs on to pages further across may go on on a line of a later page).
    QStringList righeNonIntere(const QList<QStringList> &righe) const;
    // Where `testo` stands whole as a person reads a cell: its words in order, on one line or
    // wrapped onto the lines right under it, each line's words within the width the text
    // takes; the box around them on their page. In order of page and position.
    QList<ParolaStampata> intero(const QString &testo) const;

    // The words inside the box of a text found whole (intero), line by line, each line left to
    // right: the lines the text takes.
    QList<QList<ParolaStampata>> lineeDi(const ParolaStampata &dove) const;

    // Whether some line holds every text whole, in this order.
    bool inUnaRiga(const QStringList &testi) const;
    // How many lines of the page hold every text whole, in this order.
    int righeCon(const QStringList &testi, int pagina) const;

    // The grey of the paper at a point of page `pagina` (in points), 0 black to 255 white.
    int grigio(int pagina, QPointF punto) const;
    // How far right the page's cells reach (in points): the rightmost ink of its lines and
    // shadings, its words left out; 0 on a page of words only.
    double bordoDestroCelle(int pagina) const;

    // Keeps page `pagina` as build/test-output/stampe/<nome>.png, for a person to look at,
    // with its text (<nome>.txt) and the whole printout (<nome>.pdf).
    void salvaPagina(const QString &nome, int pagina = 1) const;

private:
    QString m_pdf;
    QList<QStringList> m_righe;      // per page
    QList<ParolaStampata> m_parole;
    QList<QSizeF> m_fogli;           // page sizes in points
    QList<QImage> m_immagini;        // the pages drawn at kRisoluzione
};

} // namespace qvr::test
