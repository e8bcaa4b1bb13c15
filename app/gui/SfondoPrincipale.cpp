/*
 * Paints the area behind the views according to the background mode in the options, which are read
 * afresh at every paint. AreaSfondo clears its viewport, then hands the gradient to its painter
 * and the other modes to SfondoPrincipale, which loads a picture only when the current one is
 * marked stale. Folder mode draws from a bag of list positions, so CaricaImmaginiSfondo must have
 * filled the list before anything shows. Both classes keep a reference to the options, which must
 * outlive them.
 */
#include "app/gui/SfondoPrincipale.h"

#include "app/SfondoCalcoli.h"
#include "common/Paths.h"
#include "common/settings/Opzioni.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>
#include <QRandomGenerator>

namespace qvr {

namespace {
namespace THIS_FILE {

// A rectangle given by its corners, the right and bottom edges excluded, filled with a colour.
void riempi(QPainter &p, int x1, int y1, int x2, int y2, const QColor &colore)
{
    // Margins beside a picture larger than the area come out empty or reversed and are skipped
    // here.
    if (x2 <= x1 || y2 <= y1)
        return;
    // QRect's two-point form includes its second corner, hence the -1: x from 0 to 250 fills
    // columns 0 to 249.
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), colore);
}

// The four margins around a picture of a × b centred in W × H, in this order: left, right,
// top, bottom.
void margini(QPainter &p, int W, int H, double a, double b, const QColor &colore)
{
    // With W = 800 and a = 300 the left margin ends at 250 and the right one starts at 550. With a
    // = 1000 they would end at -100 and start at 900, so neither is painted.
    riempi(p, 0, 0, ArrotondaPari(W / 2.0 - a / 2), H, colore);
    riempi(p, ArrotondaPari(W / 2.0 + a / 2), 0, W, H, colore);
    riempi(p, 0, 0, W, ArrotondaPari(H / 2.0 - b / 2), colore);
    riempi(p, 0, ArrotondaPari(H / 2.0 + b / 2), W, H, colore);
}

} // namespace THIS_FILE
} // namespace

SfondoPrincipale::SfondoPrincipale(const Opzioni &opzioni)
    : m_opzioni(opzioni)
{
    casuale = [] { return QRandomGenerator::global()->generateDouble(); };
}

void SfondoPrincipale::CancellaSfondo(QPainter &p, const QSize &area)
{
    p.fillRect(QRect(QPoint(0, 0), area), QApplication::palette().color(QPalette::Dark));
}

void SfondoPrincipale::CaricaImmaginiSfondo()
{
    // The placeholder at 0 makes a size of 1 mean "no pictures", which DisegnaSfondo tests.
    m_elenco = QStringList{QString()};
    if (m_opzioni.SfondoTipo != 4)
        return;
    const QString cartella = m_opzioni.SfondoGruppoCartella.trimmed();
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
        return;
    for (const char *modello : {"*.BMP", "*.JPG", "*.JPEG", "*.GIF"}) {
        for (const QString &nome : listFiles(cartella, QString::fromLatin1(modello)))
            if (QFileInfo(QDir(cartella).filePath(nome)).isFile())
                m_elenco.append(QDir(cartella).filePath(nome));
    }
    // The old bag holds positions of the old list, so the next load must refill it.
    m_saccoPieno = false;
}

void SfondoPrincipale::caricaFile(const QString &file)
{
    // QImage yields a null image for a missing or unreadable file instead of throwing.
    QImage immagine(file);
    // A picture that cannot be loaded leaves the one loaded before.
    if (!immagine.isNull()) {
        m_immagine = immagine;
        m_fileCaricato = file;
    }
}

void SfondoPrincipale::carica()
{
    if (m_opzioni.SfondoTipo == 3) {
        const QString nome = m_opzioni.SfondoImgNome.trimmed();
        // Three letters are enough for four-letter extensions as well: "foto.jpeg" gives "PEG".
        const QString fine = nome.right(3).toUpper();
        if (fine == QLatin1String("BMP") || fine == QLatin1String("GIF") || fine == QLatin1String("JPG")
            || fine == QLatin1String("PEG")) {
            m_metafile = false;
            caricaFile(nome);
        } else if (fine == QLatin1String("EMF") || fine == QLatin1String("WMF")) {
            // Metafiles cannot be played here: they show the colour alone, as a metafile
            // that failed to open does.
            m_metafile = true;
            m_immagine = QImage();
            m_fileCaricato.clear();
            // Returning here leaves m_caricato false, so each paint passes through again, at no
            // cost in disk reads.
            return;
        }
    } else if (m_opzioni.SfondoTipo == 4) {
        if (!m_saccoPieno) {
            m_sacco.clear();
            // Positions start at 1 to pass over the empty element 0.
            for (int i = 1; i < m_elenco.size(); ++i)
                m_sacco.append(i);
            m_saccoPieno = true;
        }
        if (!m_sacco.isEmpty()) {
            // With 5 entries left, a draw of 0.7 gives k = 3, the fourth entry. The qBound calls
            // keep the position valid even if a replaced `casuale` returns 1.0.
            const int k = int(casuale() * m_sacco.size());
            const int indice = m_sacco.at(qBound(0, k, int(m_sacco.size()) - 1));
            m_sacco.removeAt(qBound(0, k, int(m_sacco.size()) - 1));
            // Emptying the bag ends the pass. The next load refills it with every position, so the
            // last picture of one pass may also open the next.
            if (m_sacco.isEmpty())
                m_saccoPieno = false;
            // The position has already left the bag, so a file that fails to load is not tried
            // again in this pass.
            caricaFile(m_elenco.at(indice));
        } else {
            m_saccoPieno = false;
        }
        m_metafile = false;
    }
    // An earlier picture kept after a failed load counts as loaded too. With no picture at all the
    // flag stays false and the next paint tries again.
    if (!m_immagine.isNull())
        m_caricato = true;
}

void SfondoPrincipale::DisegnaSfondo(QPainter &p, const QSize &area)
{
    const qint16 modo = m_opzioni.SfondoTipo;
    if (modo == 1) {
        p.fillRect(QRect(QPoint(0, 0), area), ColoreDaWindows(m_opzioni.SfondoColoreColore));
        return;
    }
    if (modo != 3 && modo != 4)
        return;
    const bool gruppo = modo == 4;
    if (gruppo && m_elenco.size() <= 1)
        return;
    // Loading waits until the first paint that needs a picture.
    if (!m_caricato)
        carica();
    const bool centrata = gruppo ? m_opzioni.SfondoGruppoCentrata : m_opzioni.SfondoImgCentrata;
    const bool adatta = gruppo ? m_opzioni.SfondoGruppoAdatta : m_opzioni.SfondoImgAdatta;
    const bool proporzioni = gruppo ? m_opzioni.SfondoGruppoAdattaProporzioni : m_opzioni.SfondoImgAdattaProporzioni;
    const QColor colore = ColoreDaWindows(gruppo ? m_opzioni.SfondoGruppoColore : m_opzioni.SfondoImgColore);
    const int W = area.width(), H = area.height();

    if (!gruppo && m_metafile) {
        p.fillRect(QRect(0, 0, W, H), colore);
        return;
    }
    const int w = m_immagine.width(), h = m_immagine.height();
    if (!centrata) {
        // Besides having nothing to draw, a zero size would keep the tiling loops below from ever
        // advancing.
        if (w <= 0 || h <= 0)
            return;
        for (int y = 0; y < H; y += h)
            for (int x = 0; x < W; x += w)
                p.drawImage(x, y, m_immagine);
        return;
    }
    // Stretching to the whole area leaves no margins, so the colour isn't needed.
    if (adatta && !proporzioni) {
        if (w > 0 && h > 0) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(0, 0, W, H), m_immagine);
        }
        return;
    }
    QSizeF dimensione(w, h);
    if (adatta)
        dimensione = DimensioneAdattata(w, h, W, H, gruppo);
    // With no picture and no scaling the size is 0 × 0: the margins then meet in the middle and
    // fill the whole area with the colour.
    if (w > 0 && h > 0) {
        const QRectF destinazione(ArrotondaPari(W / 2.0 - dimensione.width() / 2),
                                  ArrotondaPari(H / 2.0 - dimensione.height() / 2), dimensione.width(),
                                  dimensione.height());
        // Smoothing is only asked for when the picture is scaled; at its own size the pixels stay
        // as they are.
        p.setRenderHint(QPainter::SmoothPixmapTransform, adatta);
        p.drawImage(destinazione, m_immagine);
    }
    THIS_FILE::margini(p, W, H, dimensione.width(), dimensione.height(), colore);
}

AreaSfondo::AreaSfondo(const Opzioni &opzioni, QWidget *parent)
    : QMdiArea(parent)
    , m_opzioni(opzioni)
    , m_sfondo(opzioni)
{
    // A view that reaches past the area (tiled at its minimum, or moved there) stays reachable.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    InizializzaSfumatura();
}

// aggiorna() doesn't call this, so changed gradient options need a call of their own before the
// repaint.
void AreaSfondo::InizializzaSfumatura()
{
    m_sfumatura.InitSideBar2(nullptr, QString(), m_opzioni.SfondoSfumaColore1, m_opzioni.SfondoSfumaColore2,
                             m_opzioni.SfondoSfumaDirezione, m_opzioni.SfondoSfumaCicli);
}

void AreaSfondo::aggiorna()
{
    m_sfondo.AggiornaSfondo();
    // A scroll area's contents are drawn on its viewport, so that is the widget to repaint.
    viewport()->update();
}

void AreaSfondo::paintEvent(QPaintEvent *event)
{
    const qint16 modo = m_opzioni.SfondoTipo;
    if (modo == 0) {
        QMdiArea::paintEvent(event);
        return;
    }
    QPainter p(viewport());
    const QSize area = viewport()->size();
    // DisegnaSfondo may paint nothing, for instance with an empty folder list, so the area is
    // cleared first.
    SfondoPrincipale::CancellaSfondo(p, area);
    // The gradient painter takes its size in twips, not pixels.
    if (modo == 2)
        m_sfumatura.Draw2Cicla(p, area.width() * cLogo::kTwipsPerPixel, area.height() * cLogo::kTwipsPerPixel);
    else
        m_sfondo.DisegnaSfondo(p, area);
}

void AreaSfondo::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_opzioni.SfondoTipo == 4)
        aggiorna();
    QMdiArea::mouseDoubleClickEvent(event);
}

} // namespace qvr
