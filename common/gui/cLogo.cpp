#include "common/gui/cLogo.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// Rounding to the nearest whole number, halves to the even one.
int R(double x)
{
    return int(std::nearbyint(x));
}

// The band step for a gradient of L pixels.
int passo(int L)
{
    const int s = R(L / 255.0);
    return s == 0 ? 1 : s;
}

// The system colours by their index (the low byte of a value with the high bit set).
QColor coloreSistema(int indice)
{
    const QPalette p = QApplication::palette();
    switch (indice) {
    case 0: return p.color(QPalette::Window);          // scroll bar
    case 1: return p.color(QPalette::Dark);            // desktop
    case 2: return p.color(QPalette::Highlight);       // active title
    case 3: return p.color(QPalette::Mid);             // inactive title
    case 4: return p.color(QPalette::Window);          // menu
    case 5: return p.color(QPalette::Base);            // window background
    case 6: return p.color(QPalette::Shadow);          // window frame
    case 7: return p.color(QPalette::WindowText);      // menu text
    case 8: return p.color(QPalette::Text);            // window text
    case 9: return p.color(QPalette::HighlightedText); // title text
    case 12: return p.color(QPalette::Dark);           // application workspace
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button);
    case 16: return p.color(QPalette::Dark);           // button shadow
    case 17: return p.color(QPalette::PlaceholderText);
    case 18: return p.color(QPalette::ButtonText);
    case 20: return p.color(QPalette::Light);          // button highlight
    default: return QColor(0, 0, 0);
    }
}

// How much two colours stand apart to the eye: the ratio of their relative luminances, from 1
// (the same) to 21 (black and white).
double contrasto(const QColor &a, const QColor &b)
{
    const auto luminanza = [](const QColor &c) {
        const auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
    };
    const double la = luminanza(a), lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace THIS_FILE
} // namespace

QColor ColoreDaWindows(qint32 colore)
{
    if (quint32(colore) & 0x80000000u)
        return THIS_FILE::coloreSistema(int(colore & 0xFF));
    return QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF);
}

qint32 ColoreWindows(const QColor &c)
{
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

void cLogo::setStartColour(qint32 colore)
{
    if (colore == m_startColour)
        return;
    m_startColour = colore;
    const QColor c = ColoreDaWindows(colore);
    m_start = {c.red(), c.green(), c.blue()};
    if (m_picture)
        Draw();
}

void cLogo::setEndColour(qint32 colore)
{
    if (colore == m_endColour)
        return;
    m_endColour = colore;
    const QColor c = ColoreDaWindows(colore);
    m_end = {c.red(), c.green(), c.blue()};
    if (m_picture)
        Draw();
}

void cLogo::InitSideBar(QLabel *picThis, const QString &sCaption, qint32 StCol, qint32 ECol)
{
    m_modoDispositivo = false;
    m_picture = picThis;
    m_caption = sCaption;
    setStartColour(StCol);
    setEndColour(ECol);
}

void cLogo::InitSideBar2(QPaintDevice *hDC, const QString &sCaption, qint32 StCol, qint32 ECol, qint16 Direz,
                         qint16 Nc)
{
    m_modoDispositivo = true;
    m_direzione = Direz;
    m_cicli = Nc;
    m_dispositivo = hDC;
    m_caption = sCaption;
    setStartColour(StCol);
    setEndColour(ECol);
}

void cLogo::Draw()
{
    if (!m_picture)
        return;
    ++m_disegni;
    const int H = m_picture->height();
    const int W = m_picture->width();
    if (H <= 0 || W <= 0)
        return;
    QPixmap immagine(W, H);
    {
        QPainter p(&immagine);
        const int s = THIS_FILE::passo(H);
        Rgb corrente = m_start;
        int bottom = H;
        for (int v = H; v >= 0; v -= s) {
            const int top = bottom - s;
            p.fillRect(QRect(QPoint(0, top), QPoint(W - 1, bottom - 1)), QColor(corrente.r, corrente.g, corrente.b));
            bottom = top;
            const double t = double(H - v) / H;
            corrente = {THIS_FILE::R(m_start.r + t * (m_end.r - m_start.r)), THIS_FILE::R(m_start.g + t * (m_end.g - m_start.g)),
                        THIS_FILE::R(m_start.b + t * (m_end.b - m_start.b))};
        }
        if (!m_caption.isEmpty()) {
            p.setFont(m_picture->font());
            // A caption longer than the bar ends in "…" short of its top, whole as its tip.
            m_mostrata = p.fontMetrics().elidedText(m_caption, Qt::ElideRight, std::max(0, H - 16 - kMargineSuperiore));
            p.setPen(coloreDidascalia(p.fontMetrics().horizontalAdvance(m_mostrata), H));
            // Written upwards, the line's height lies across the bar: centred there, no letter
            // is cut by the bar's edges (a capital's top would be, at the very edge).
            p.translate(std::max(0, (W - p.fontMetrics().height()) / 2), H - 16);
            p.rotate(-90);
            p.drawText(QPoint(0, p.fontMetrics().ascent()), m_mostrata);
        } else {
            m_mostrata.clear();
        }
    }
    m_picture->setToolTip(m_mostrata != m_caption ? m_caption : QString());
    m_picture->setPixmap(immagine);
}

QColor cLogo::coloreDidascalia(int lunghezza, int H) const
{
    // The caption runs upwards from 16 pixels over the bottom, across the bands from the start
    // colour towards the end colour: it must stand out from every band it crosses. The box's
    // own text colour is kept where it does; a bar dark at its foot gets white, a light one black.
    const auto banda = [&](int altezza) {
        const double t = std::min(1.0, double(altezza) / H);
        return QColor(THIS_FILE::R(m_start.r + t * (m_end.r - m_start.r)), THIS_FILE::R(m_start.g + t * (m_end.g - m_start.g)),
                      THIS_FILE::R(m_start.b + t * (m_end.b - m_start.b)));
    };
    const auto peggiore = [&](const QColor &testo) {
        double minimo = 21;
        for (int i = 0; i <= 4; ++i)
            minimo = std::min(minimo, THIS_FILE::contrasto(testo, banda(16 + lunghezza * i / 4)));
        return minimo;
    };
    constexpr double kLeggibile = 4.5;
    const QColor proprio = m_picture->palette().color(m_picture->foregroundRole());
    if (peggiore(proprio) >= kLeggibile)
        return proprio;
    const QColor bianco(Qt::white), nero(Qt::black);
    return peggiore(bianco) >= peggiore(nero) ? bianco : nero;
}

void cLogo::Draw2Cicla(qint32 fWidth, qint32 fHeight)
{
    if (!m_dispositivo)
        return;
    QPainter p(m_dispositivo);
    ciclo(p, fWidth, fHeight, m_cicli);
}

void cLogo::Draw2Cicla(QPainter &painter, qint32 fWidth, qint32 fHeight)
{
    ciclo(painter, fWidth, fHeight, m_cicli);
}

void cLogo::ciclo(QPainter &p, qint32 fWidth, qint32 fHeight, int cicli)
{
    // Zero cycles stop the painting before any band, as a division by zero would.
    if (cicli <= 0)
        return;
    const int Wpx = fWidth / kTwipsPerPixel;
    const int Hpx = fHeight / kTwipsPerPixel;
    const bool verticale = m_direzione == 0 || m_direzione == 1;
    const int size = THIS_FILE::R(double(verticale ? Hpx : Wpx) / cicli);
    if (size <= 0)
        return;
    const int s = THIS_FILE::passo(size);
    const bool versoDiretto = m_direzione == 0 || m_direzione == 2;
    for (int i = 1; i <= cicli; ++i) {
        const bool dallInizio = (i % 2 == 1) == versoDiretto;
        const Rgb base = dallInizio ? m_start : m_end;
        const Rgb altro = dallInizio ? m_end : m_start;
        Rgb corrente = base;
        int bordo = (cicli - i + 1) * size;
        for (int v = size; v >= 0; v -= s) {
            const int inizio = bordo - s;
            const QColor colore(corrente.r, corrente.g, corrente.b);
            if (verticale)
                p.fillRect(QRect(0, inizio, Wpx, s), colore);
            else
                p.fillRect(QRect(inizio, 0, s, Hpx), colore);
            bordo = inizio;
            const double t = double(size - v) / size;
            corrente = {THIS_FILE::R(base.r + t * (altro.r - base.r)), THIS_FILE::R(base.g + t * (altro.g - base.g)),
                        THIS_FILE::R(base.b + t * (altro.b - base.b))};
        }
    }
}

} // namespace qvr
