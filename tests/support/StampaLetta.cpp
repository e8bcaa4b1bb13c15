/*
 * Reads a printed PDF back, so that a test can compare it with the grid it came from and look for
 * faults of layout. RigheStampate works out from the grid the texts to expect, row by row. The
 * constructor of StampaLetta runs pdftotext twice and pdftoppm once, and keeps the lines of text,
 * the sheet sizes, the words with their boxes and the page pictures; the other methods work on
 * what it kept. Boxes are in points from the top left corner, pictures in pixels. A word's page
 * counts from 1, while the lists of pages are indexed from 0.
 */
#include "tests/support/StampaLetta.h"

#include "platform/grid/Grid.h"
#include "platform/grid/PageLayout.h"
#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace qvr::test {

namespace {

// Given to pdftoppm and used again to turn points into pixels: the two have to agree, or the boxes
// fall beside their words.
constexpr int kRisoluzione = 100; // dots per inch of the drawn pages

QString semplificato(const QString &testo)
{
    return testo.simplified();
}

// The ampersand comes last: "&amp;lt;" is the printed text "&lt;", and with the ampersand first it
// would end up as "<".
QString daHtml(QString testo)
{
    testo.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    testo.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    testo.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    testo.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    testo.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    testo.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return testo;
}

// The text as the reader gets it back: ligatures as their letters.
QString leggibile(const QByteArray &utf8)
{
    // Form KC also makes a no-break space a plain one. Both readings of pdftotext pass through
    // here, so a word is spelled alike in the lines and in the boxes.
    return QString::fromUtf8(utf8).normalized(QString::NormalizationForm_KC);
}

bool esegui(const QString &programma, const QStringList &argomenti)
{
    const shell::RunResult r = shell::runAndWait(programma, argomenti, {}, 120000);
    return r.finished && r.exitCode == 0;
}

// Whether the strip of the page under `box` (in points) shows any ink: some pixel that
// stands out from the strip's most common colour.
bool haInchiostro(const QImage &pagina, const QRectF &box)
{
    // A point is 1/72 of an inch: at 100 dots per inch a box 72 points wide covers 100 pixels.
    const double s = kRisoluzione / 72.0;
    const QRect r = QRectF(box.left() * s, box.top() * s, box.width() * s, box.height() * s).toAlignedRect()
                        .intersected(pagina.rect());
    if (r.isEmpty())
        return false;
    QHash<QRgb, int> conteggi;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++conteggi[pagina.pixel(x, y)];
    // The background is taken from the strip itself and not assumed white, so light text on a dark
    // fill counts as ink too.
    QRgb fondo = 0;
    int massimo = -1;
    for (auto it = conteggi.cbegin(); it != conteggi.cend(); ++it)
        if (it.value() > massimo) {
            massimo = it.value();
            fondo = it.key();
        }
    int diversi = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = pagina.pixel(x, y);
            // The differences of the three channels are summed: on white, a grey of 223 gives 3 x
            // 32 = 96 and is still background, a grey of 222 gives 99 and is ink.
            const int d = std::abs(qRed(p) - qRed(fondo)) + std::abs(qGreen(p) - qGreen(fondo))
                          + std::abs(qBlue(p) - qBlue(fondo));
            diversi += d > 96 ? 1 : 0;
        }
    return diversi >= 1;
}

} // namespace

// One list for each printed row, its texts from left to right. Empty cells add nothing, and a row
// with no text at all is left out, so the lists can be looked for in the printout but don't give a
// text's column.
QList<QStringList> RigheStampate(const grid::Grid &g)
{
    QList<QStringList> righe;
    const int ultimaRiga = grid::lastUsedRow(g);
    const int ultimaColonna = grid::lastUsedCol(g);
    // The headers print what was written into them, and only when something was.
    auto scritta = [&](int c, int r) { return !g.cell(c, r).text.trimmed().isEmpty() || g.cell(c, r).number; };
    bool rigaTitoli = false, colonnaTitoli = false;
    for (int c = 0; c <= ultimaColonna; ++c)
        rigaTitoli = rigaTitoli || scritta(c, 0);
    for (int r = 1; r <= ultimaRiga; ++r)
        colonnaTitoli = colonnaTitoli || scritta(0, r);
    // Row 0 and column 0 hold the headers: they are read only when the grid shows them and
    // something is written in them, otherwise reading starts at 1.
    const int primaRiga = g.DisplayColHeaders() && rigaTitoli ? 0 : 1;
    const int primaColonna = g.DisplayRowHeaders() && colonnaTitoli ? 0 : 1;
    auto leggiColonne = [&](int prima, int ultima) {
        for (int r = primaRiga; r <= ultimaRiga; ++r) {
            if (r > 0 && g.isRowHidden(r))
                continue;
            QStringList riga;
            for (int c = prima; c <= std::min(ultima, ultimaColonna); ++c) {
                if (c > 0 && (g.isColHidden(c) || g.ColWidth(c) <= 0))
                    continue;
                const grid::CellType tipo = g.cell(c, r).fmt().type;
                // Pictures and buttons in the body are expected to leave no text; the type of a
                // header cell is not looked at.
                if (r > 0 && c > 0 && (tipo == grid::CellType::Picture || tipo == grid::CellType::Button))
                    continue;
                // Runs of blanks are made one, since their width in the printout depends on the
                // layout.
                const QString testo = semplificato(r == 0 || c == 0 ? g.GetText(c, r) : g.shownText(c, r));
                if (!testo.isEmpty())
                    riga << testo;
            }
            if (!riga.isEmpty())
                righe << riga;
        }
    };
    // Lanes of columns that go down pages of their own are read one after the other.
    const std::vector<std::pair<int, int>> corsie = grid::columnLanes(g);
    if (corsie.empty())
        leggiColonne(primaColonna, ultimaColonna);
    // The first lane starts from primaColonna, so that the row headers are read with it and not
    // repeated with the others: with lanes 1-3 and 4-6 and headers printed, columns 0-3 are read
    // down all the rows, then 4-6.
    for (size_t k = 0; k < corsie.size(); ++k)
        leggiColonne(k == 0 ? primaColonna : corsie[k].first, corsie[k].second);
    return righe;
}

// Without pdftotext the constructor keeps nothing but the path; without pdftoppm only the pictures
// are missing.
bool StampaLetta::disponibile()
{
    return shell::programExists(QStringLiteral("pdftotext")) && shell::programExists(QStringLiteral("pdftoppm"));
}

StampaLetta::StampaLetta(const QString &pdf) : m_pdf(pdf)
{
    // The folder goes away at the end of the constructor, so all that is needed later is read into
    // memory here. Only the PDF itself is used again from disk, by salvaPagina.
    QTemporaryDir lavoro;
    const QString layout = lavoro.filePath(QStringLiteral("layout.txt"));
    const QString box = lavoro.filePath(QStringLiteral("bbox.html"));
    if (!esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, layout})
        || !esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, box}))
        return;
    QFile fileLayout(layout);
    if (fileLayout.open(QIODevice::ReadOnly)) {
        // pdftotext ends each page with a form feed, so two pages split into three parts, the last
        // one empty. Only that one is dropped: a blank page before it keeps its place, and the
        // indexes still match the pages.
        QStringList pagine = leggibile(fileLayout.readAll()).split(u'\f');
        if (!pagine.isEmpty() && pagine.last().trimmed().isEmpty())
            pagine.removeLast();
        for (const QString &p : std::as_const(pagine))
            m_righe << p.split(u'\n');
    }
    QFile fileBox(box);
    if (fileBox.open(QIODevice::ReadOnly)) {
        static const QRegularExpression pagina(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
        static const QRegularExpression parola(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">(.*?)</word>"));
        const QString html = leggibile(fileBox.readAll());
        // What comes before the first page is part 0, so part i is page i. The split eats the
        // marker, which is put back for the expression that reads the sheet's size.
        const QStringList perPagina = html.split(QStringLiteral("<page "));
        for (int i = 1; i < perPagina.size(); ++i) {
            const QString blocco = QStringLiteral("<page ") + perPagina[i];
            const auto p = pagina.match(blocco);
            m_fogli << QSizeF(p.captured(1).toDouble(), p.captured(2).toDouble());
            for (auto m = parola.globalMatch(blocco); m.hasNext();) {
                const auto w = m.next();
                const double x0 = w.captured(1).toDouble(), y0 = w.captured(2).toDouble();
                // pdftotext gives two opposite corners, QRectF wants a corner and a size: from 100
                // to 130 becomes a width of 30.
                m_parole << ParolaStampata{daHtml(w.captured(5)), i,
                                           QRectF(x0, y0, w.captured(3).toDouble() - x0, w.captured(4).toDouble() - y0)};
            }
        }
    }
    const QString base = lavoro.filePath(QStringLiteral("pagina"));
    if (esegui(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kRisoluzione),
                                            pdf, base})) {
        QStringList file = QDir(lavoro.path()).entryList({QStringLiteral("pagina-*.png")}, QDir::Files, QDir::Name);
        // pdftoppm pads the page numbers to one width, so the names sort by page.
        for (const QString &f : std::as_const(file))
            m_immagini << QImage(lavoro.filePath(f)).convertToFormat(QImage::Format_RGB32);
    }
}

// The page's words gathered into lines, from top to bottom, each line from left to right.
QList<QList<ParolaStampata>> StampaLetta::lineeDiParole(int pagina) const
{
    QList<ParolaStampata> sullaPagina;
    for (const ParolaStampata &p : m_parole)
        if (p.pagina == pagina)
            sullaPagina << p;
    std::stable_sort(sullaPagina.begin(), sullaPagina.end(), [](const ParolaStampata &a, const ParolaStampata &b) {
        return a.box.center().y() < b.box.center().y();
    });
    QList<QList<ParolaStampata>> linee;
    for (const ParolaStampata &p : std::as_const(sullaPagina)) {
        // Measured from the line's first word and not from the one before, so that small steps
        // don't add up: centres at 100, 101.5 and 103 give a line of two words and a new one,
        // since 103 is 3 away from 100.
        if (linee.isEmpty() || p.box.center().y() - linee.last().first().box.center().y() > 2)
            linee.append(QList<ParolaStampata>());
        linee.last() << p;
    }
    // Up to here the words of a line are in the order of their heights on the page, which may
    // differ slightly within the line.
    for (auto &linea : linee)
        std::stable_sort(linea.begin(), linea.end(),
                         [](const ParolaStampata &a, const ParolaStampata &b) { return a.box.left() < b.box.left(); });
    return linee;
}

// How far down the words that start between `da` (included) and `a` (excluded) reach, as a share
// of the space between the page's first line and its last. With the first line ending at 50, the
// last starting at 750 and the lowest such word ending at 400, it is 350 / 700 = 0.5.
double StampaLetta::pienezza(int pagina, double da, double a) const
{
    const QList<QList<ParolaStampata>> linee = lineeDiParole(pagina);
    // The first and the last line only mark the limits: with fewer than three there is nothing
    // between them to measure.
    if (linee.size() < 3)
        return 0;
    double alto = 0, basso = 1e9;
    for (const ParolaStampata &p : linee.first())
        alto = std::max(alto, p.box.bottom());
    for (const ParolaStampata &p : linee.last())
        basso = std::min(basso, p.box.top());
    // Starting from the upper limit makes a strip without words give 0.
    double fondo = alto;
    for (qsizetype i = 1; i + 1 < linee.size(); ++i)
        for (const ParolaStampata &p : linee[i])
            if (p.box.left() >= da && p.box.left() < a)
                fondo = std::max(fondo, p.box.bottom());
    // Lines that leave no space between them give 0, which also keeps the divisor above zero.
    return basso > alto ? (fondo - alto) / (basso - alto) : 0;
}

QStringList StampaLetta::sovrapposte() const
{
    QStringList esito;
    // Each pair is met once, with j after i, so no word is compared with itself and an overlap is
    // reported once.
    for (int i = 0; i < m_parole.size(); ++i)
        for (int j = i + 1; j < m_parole.size(); ++j) {
            const ParolaStampata &a = m_parole[i], &b = m_parole[j];
            if (a.pagina != b.pagina)
                continue;
            // Boxes apart from each other give an empty intersection, of no width. Two words 10
            // points high have to share more than 5 points of height and more than 1 of width.
            const QRectF comune = a.box.intersected(b.box);
            // Words of two lines may touch by their accents; words over each other share
            // most of their height and more than a sliver of width.
            if (comune.width() > 1.0 && comune.height() > 0.5 * std::min(a.box.height(), b.box.height()))
                esito << QStringLiteral("p.%1: «%2» over «%3»").arg(a.pagina).arg(a.testo, b.testo);
        }
    return esito;
}

// Words past the sheet's edge, or whose first or last letter isn't drawn. The second needs the
// picture: a word clipped by its cell is still whole in the PDF, and pdftotext gives it back
// whole.
QStringList StampaLetta::tagliate() const
{
    QStringList esito;
    for (const ParolaStampata &p : m_parole) {
        const QSizeF foglio = m_fogli.value(p.pagina - 1);
        if (p.box.left() < 0 || p.box.top() < 0 || p.box.right() > foglio.width() || p.box.bottom() > foglio.height()) {
            esito << QStringLiteral("p.%1: «%2» off the paper").arg(p.pagina).arg(p.testo);
            continue;
        }
        // With no picture of the page only the check against the paper is made.
        if (p.pagina > m_immagini.size())
            continue;
        const QImage &pagina = m_immagini[p.pagina - 1];
        // The strips of the first and of the last letter, inside the word's line.
        const double lettera = p.box.width() / std::max<qsizetype>(1, p.testo.size());
        // A slice of 15% is taken off above and below, so that a rule running along the edge of
        // the box doesn't pass for the ink of a letter.
        const QRectF riga = p.box.adjusted(0, p.box.height() * 0.15, 0, -p.box.height() * 0.15);
        // Each strip is as wide as the word's average letter: 6 points for 5 letters in 30 points.
        const QRectF prima(riga.left(), riga.top(), lettera, riga.height());
        const QRectF ultima(riga.right() - lettera, riga.top(), lettera, riga.height());
        if (!haInchiostro(pagina, ultima) || !haInchiostro(pagina, prima))
            esito << QStringLiteral("p.%1: «%2» cut").arg(p.pagina).arg(p.testo);
    }
    return esito;
}

// Words much lower than the small text of their own page. The height of the box stands for the
// size of the type, and each page is its own measure.
QStringList StampaLetta::rimpicciolite() const
{
    QStringList esito;
    for (int pagina = 1; pagina <= pagine(); ++pagina) {
        QList<double> altezze;
        for (const ParolaStampata &p : m_parole)
            if (p.pagina == pagina)
                altezze << p.box.height();
        // On fewer than 20 words a tenth would be one word or none, too little to tell the page's
        // small text.
        if (altezze.size() < 20)
            continue;
        std::sort(altezze.begin(), altezze.end());
        // The page's small text: what a tenth of its words are no smaller than.
        const double piccolo = altezze[altezze.size() / 10];
        // With 40 words the measure is the fifth lowest height: if that is 10 points, words under
        // 7 are reported.
        for (const ParolaStampata &p : m_parole)
            if (p.pagina == pagina && p.box.height() < 0.7 * piccolo)
                esito << QStringLiteral("p.%1: «%2» %3 pt high, the page's small text %4 pt")
                             .arg(pagina)
                             .arg(p.testo)
                             .arg(p.box.height(), 0, 'f', 1)
                             .arg(piccolo, 0, 'f', 1);
    }
    return esito;
}

// Signs that the grid's own headings were printed: the column letters on one line, or the row
// numbers down one column.
QStringList StampaLetta::intestazioniGriglia() const
{
    static const QRegularExpression lettera(QStringLiteral("^[A-Z]$"));
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    QStringList esito;
    // Letters on one line: the grid's column headers.
    QMap<QPair<int, int>, QStringList> perRiga;
    // Tops are rounded to steps of 3 points, so that small differences don't part the letters of a
    // line: 99 and 100 both give 33.
    for (const ParolaStampata &p : m_parole)
        if (lettera.match(p.testo).hasMatch())
            perRiga[{p.pagina, qRound(p.box.top() / 3)}] << p.testo;
    // All four letters have to be there, since a single capital may well be a text of the page.
    for (auto it = perRiga.cbegin(); it != perRiga.cend(); ++it)
        if (it.value().contains(QStringLiteral("A")) && it.value().contains(QStringLiteral("B"))
            && it.value().contains(QStringLiteral("C")) && it.value().contains(QStringLiteral("D")))
            esito << QStringLiteral("p.%1: column letters %2").arg(it.key().first).arg(it.value().join(u' '));
    // Row headers number every printed row from the first one, the title's included: a
    // column of numbers 1, 2, 3, 4, 5 whose 1 stands on the page's first line of the grid
    // (the line after the page header). A column of positions starts below its headings.
    for (int pagina = 1; pagina <= pagine(); ++pagina) {
        // The distinct heights at which words begin, to the nearest point.
        QList<int> linee;
        for (const ParolaStampata &p : m_parole)
            if (p.pagina == pagina && !linee.contains(qRound(p.box.top())))
                linee << qRound(p.box.top());
        std::sort(linee.begin(), linee.end());
        if (linee.size() < 3)
            continue;
        // The second of those heights, the first being the page header's.
        const double primaDellaGriglia = linee[1];
        QMap<int, QList<const ParolaStampata *>> perColonna;
        // Numbers are gathered by their left edges, in steps of 3 points. The pointers stay valid
        // because m_parole doesn't change here.
        for (const ParolaStampata &p : m_parole)
            if (p.pagina == pagina && numero.match(p.testo).hasMatch())
                perColonna[qRound(p.box.left() / 3)] << &p;
        for (const auto &colonna : perColonna) {
            auto inizio = std::find_if(colonna.begin(), colonna.end(), [&](const ParolaStampata *p) {
                return p->testo == QStringLiteral("1") && std::abs(p->box.top() - primaDellaGriglia) < 2;
            });
            if (inizio == colonna.end())
                continue;
            // The numbers from 2 to 5 are only looked for in the same column; their order down the
            // page isn't checked.
            bool tutti = true;
            for (int n = 2; n <= 5 && tutti; ++n)
                tutti = std::any_of(colonna.begin(), colonna.end(),
                                    [&](const ParolaStampata *p) { return p->testo == QString::number(n); });
            if (tutti)
                esito << QStringLiteral("p.%1: row numbers from the first line").arg(pagina);
        }
    }
    return esito;
}

namespace {

// A cell's text as it reads on a line: whole (blanks or the line's ends around it), its own
// blanks as wide as pdftotext leaves them, or none where the font sets them narrow ("1 - 0"
// reads "1-0").
QRegularExpression modelloIntero(const QString &testo)
{
    // "1 - 0" gives an expression that finds "1-0" and "1  -  0" but not the end of "11 - 0". The
    // parts are escaped, so a dot or a bracket stands for itself. The blank after the text is only
    // looked at and not taken, because the next text on the line needs it as the blank before its
    // own.
    QStringList parti;
    for (const QString &parte : testo.split(u' ', Qt::SkipEmptyParts))
        parti << QRegularExpression::escape(parte);
    return QRegularExpression(QStringLiteral("(?:^|\\s)(") + parti.join(QStringLiteral("\\s*")) + QStringLiteral(")(?=\\s|$)"));
}

// How many of the texts from `da` stand whole, in order, on the line.
int interiInRiga(const QString &riga, const QList<QRegularExpression> &modelli, int da)
{
    qsizetype cerca = 0;
    int n = 0;
    // Stops at the first text that is missing: looking for A, B and C on the line "A C" gives 1.
    // Other words may stand between the texts found.
    for (int i = da; i < modelli.size(); ++i) {
        const QRegularExpressionMatch m = modelli[i].match(riga, cerca);
        if (!m.hasMatch())
            break;
        // Going on from the end of the text itself, without the blank after it, keeps the order
        // and leaves that blank to the next search.
        cerca = m.capturedEnd(1);
        ++n;
    }
    return n;
}

QList<QRegularExpression> modelli(const QStringList &testi)
{
    QList<QRegularExpression> esito;
    for (const QString &t : testi)
        esito << modelloIntero(t);
    return esito;
}

} // namespace

// Every place where the text stands whole, on one line or wrapped over several, each with the box
// around all its words. The words have to be equal to those of the text, and an empty text is
// found nowhere.
QList<ParolaStampata> StampaLetta::intero(const QString &testo) const
{
    const QStringList cercate = testo.split(u' ', Qt::SkipEmptyParts);
    QList<ParolaStampata> esito;
    if (cercate.isEmpty())
        return esito;
    for (int pagina = 1; pagina <= pagine(); ++pagina) {
        QList<const ParolaStampata *> sullaPagina;
        for (const ParolaStampata &p : m_parole)
            if (p.pagina == pagina)
                sullaPagina << &p;
        // Each word equal to the first one is tried as a start, so a text printed three times
        // gives three results.
        for (const ParolaStampata *prima : std::as_const(sullaPagina)) {
            if (prima->testo != cercate.first())
                continue;
            // `box` grows over the whole text, while `linea` follows the line being read and is
            // what the distance to the next one is measured from.
            QRectF box = prima->box, linea = prima->box;
            const ParolaStampata *ultima = prima;
            qsizetype k = 1;
            for (; k < cercate.size(); ++k) {
                const double alta = ultima->box.height();
                // Of several candidates the leftmost is taken. For a word 10 points high the next
                // one may start from half a point before its end to just under 15 points after it.
                const ParolaStampata *dopo = nullptr;
                // On the same line, right after the word before.
                for (const ParolaStampata *p : std::as_const(sullaPagina))
                    if (p->testo == cercate[k] && std::abs(p->box.center().y() - ultima->box.center().y()) < 2
                        && p->box.left() >= ultima->box.right() - 0.5
                        && p->box.left() - ultima->box.right() < 1.5 * alta
                        && (!dopo || p->box.left() < dopo->box.left()))
                        dopo = p;
                // Else first on the line under it, within the text's width: a line of the cell
                // ends with the word before, and the next begins with this one. A word a space
                // after the one before, or a space before this one, is of the same text on that
                // line (the next row's, not this cell's next line).
                const auto accanto = [&](const ParolaStampata *a, const ParolaStampata *b) {
                    // Much narrower than the gap allowed above, 4 points for a height of 10: here
                    // the question is whether only a space divides the two words.
                    return a != b && std::abs(a->box.center().y() - b->box.center().y()) < 2
                           && b->box.left() >= a->box.right() - 0.5 && b->box.left() - a->box.right() < 0.4 * alta;
                };
                // True when something follows the last word found, or comes just before the
                // candidate: then the text doesn't wrap between the two.
                const auto continua = [&](const ParolaStampata *p) {
                    return std::any_of(sullaPagina.begin(), sullaPagina.end(),
                                       [&](const ParolaStampata *q) { return accanto(ultima, q) || accanto(q, p); });
                };
                if (!dopo)
                    for (const ParolaStampata *p : std::as_const(sullaPagina)) {
                        // From top to top: at a height of 10 the next line has to be between 5 and
                        // 16 points lower, which leaves out the same line and those further down.
                        const double sotto = p->box.top() - linea.top();
                        if (p->testo == cercate[k] && sotto > 0.5 * alta && sotto < 1.6 * alta
                            && p->box.left() >= box.left() - 2 && p->box.left() <= box.right()
                            && (!dopo || p->box.left() < dopo->box.left()) && !continua(p))
                            dopo = p;
                    }
                // k stays short of the number of words, so this start gives no result.
                if (!dopo)
                    break;
                // Tells whether the word opened a new line: with a line from 100 to 110 and a
                // height of 10 the limit is 105, so a word at 112 becomes the new reference and
                // one at 100 doesn't.
                if (dopo->box.top() > linea.bottom() - 0.5 * alta)
                    linea = dopo->box;
                box |= dopo->box;
                ultima = dopo;
            }
            if (k == cercate.size())
                esito << ParolaStampata{testo, pagina, box};
        }
    }
    return esito;
}

// The words inside the box of `dove`, line by line, which shows how a text found by intero was
// wrapped. A word belongs to the box by its centre, with half a point of slack; other texts within
// the box are counted as well.
QList<QList<ParolaStampata>> StampaLetta::lineeDi(const ParolaStampata &dove) const
{
    QList<QList<ParolaStampata>> linee;
    for (const QList<ParolaStampata> &linea : lineeDiParole(dove.pagina)) {
        QList<ParolaStampata> dentro;
        for (const ParolaStampata &p : linea)
            if (dove.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(p.box.center()))
                dentro << p;
        if (!dentro.isEmpty())
            linee << dentro;
    }
    return linee;
}

// Whether some line of some page has all the texts, whole and in order, with anything else between
// them.
bool StampaLetta::inUnaRiga(const QStringList &testi) const
{
    const QList<QRegularExpression> cercati = modelli(testi);
    for (const QStringList &pagina : m_righe)
        for (const QString &riga : pagina)
            if (interiInRiga(riga, cercati, 0) == testi.size())
                return true;
    return false;
}

// Counts lines and not occurrences: a line that has the texts twice counts once.
int StampaLetta::righeCon(const QStringList &testi, int pagina) const
{
    const QList<QRegularExpression> cercati = modelli(testi);
    int n = 0;
    for (const QString &riga : righe(pagina))
        n += interiInRiga(riga, cercati, 0) == testi.size() ? 1 : 0;
    return n;
}

// The rows of which some text can't be found whole, each with the first one missing. A row may be
// split over pages across, so its texts are followed from page to page.
QStringList StampaLetta::righeNonIntere(const QList<QStringList> &righe) const
{
    QStringList esito;
    for (const QStringList &riga : righe) {
        const QList<QRegularExpression> cercati = modelli(riga);
        // `da` is how many texts have been found, `dopoPagina` the index of the next page to read.
        // A row of five with three on the first page goes from 0 to 3, then looks for the other
        // two on the pages after it.
        int da = 0, dopoPagina = 0;
        while (da < riga.size()) {
            // On the pages across, the line of the row is the one that repeats its first text
            // (the row's header), where there is one.
            // The pages are read in print order: the row goes on on the first page that has it.
            int meglio = 0, paginaMeglio = 0;
            for (int p = dopoPagina; p < m_righe.size() && meglio == 0; ++p)
                for (const bool conIntestazione : {true, false}) {
                    for (const QString &linea : m_righe[p]) {
                        // The first pass takes only lines that have the row's first text, so that
                        // another row with the same values isn't taken for this one; the second
                        // takes any line. While `da` is 0 the first pass has nothing to add, since
                        // the first text is itself being looked for.
                        if (conIntestazione && (da == 0 || !cercati[0].match(linea).hasMatch()))
                            continue;
                        const int n = interiInRiga(linea, cercati, da);
                        if (n > meglio) {
                            meglio = n;
                            // The page's number from 1 is also the index of the page after it, so
                            // the next piece is never looked for on the same page.
                            paginaMeglio = p + 1;
                        }
                    }
                    if (meglio > 0)
                        break;
                }
            // No page left has the next text. Leaving here ends the loop, as every other turn
            // moves `da` forward.
            if (meglio == 0)
                break;
            da += meglio;
            dopoPagina = paginaMeglio;
        }
        if (da < riga.size())
            esito << QStringLiteral("«%1» not whole after «%2»").arg(riga.value(da), riga.mid(0, da).join(QStringLiteral(" | ")));
    }
    return esito;
}

// From 0 for black to 255 for white, at a point given in points: (72, 36) is pixel (100, 50).
// Outside the page or its picture it answers as blank paper does.
int StampaLetta::grigio(int pagina, QPointF punto) const
{
    if (pagina < 1 || pagina > m_immagini.size())
        return 255;
    const QImage &immagine = m_immagini[pagina - 1];
    const QPoint p = (punto * (kRisoluzione / 72.0)).toPoint();
    return immagine.rect().contains(p) ? qGray(immagine.pixel(p)) : 255;
}

// Where the rightmost mark that isn't a word ends, in points: the rules and fills of the cells,
// with the words masked so that a text running past them doesn't count.
double StampaLetta::bordoDestroCelle(int pagina) const
{
    if (pagina < 1 || pagina > m_immagini.size())
        return 0;
    const QImage &immagine = m_immagini[pagina - 1];
    const double s = kRisoluzione / 72.0;
    // The words' pixels, with one pixel around them for their smoothed edges.
    QImage parole(immagine.size(), QImage::Format_Grayscale8);
    // One byte per pixel, 0 where the page is free and 1 under a word, so byte x of a scan line is
    // column x.
    parole.fill(0);
    for (const ParolaStampata &p : m_parole)
        if (p.pagina == pagina) {
            const QRect r = QRectF(p.box.left() * s, p.box.top() * s, p.box.width() * s, p.box.height() * s)
                                .toAlignedRect()
                                .adjusted(-1, -1, 1, 1)
                                .intersected(parole.rect());
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(parole.scanLine(y) + r.left(), r.width(), uchar(1));
        }
    // Goes column by column from the right, so the first mark met is the answer. Greys from 250 up
    // pass for paper. The pixel's right side is given: column 699 is 700 pixels, 504 points.
    for (int x = immagine.width() - 1; x >= 0; --x)
        for (int y = 0; y < immagine.height(); ++y)
            if (!parole.constScanLine(y)[x] && qGray(immagine.pixel(x, y)) < 250)
                return (x + 1) / s;
    return 0;
}

// Leaves a page to be looked at by eye, in a folder beside the program's own. The same `nome`
// replaces what an earlier call left.
void StampaLetta::salvaPagina(const QString &nome, int pagina) const
{
    if (pagina < 1 || pagina > m_immagini.size())
        return;
    const QString cartella = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../test-output/stampe"));
    QDir().mkpath(cartella);
    m_immagini[pagina - 1].save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
    // The whole printout and the page's text beside it, as pdftotext lays it out.
    QFile::remove(QDir(cartella).filePath(nome + QStringLiteral(".pdf")));
    // QFile::copy never overwrites, which is why the old copy is removed first. The PDF is read
    // from its path at this moment, so it still has to be there.
    QFile::copy(m_pdf, QDir(cartella).filePath(nome + QStringLiteral(".pdf")));
    QFile testo(QDir(cartella).filePath(nome + QStringLiteral(".txt")));
    if (testo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        testo.write(righe(pagina).join(u'\n').toUtf8());
}

} // namespace qvr::test
