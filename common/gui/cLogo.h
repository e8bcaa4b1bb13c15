#pragma once
// The gradient painter: colour gradients painted as runs of flat bands, at most about 256
// per gradient whatever the size of the surface.
//
// Side-bar mode (InitSideBar, Draw): bound to a picture box, it fills the whole box with a
// gradient from the start colour at the bottom to the end colour at the top and writes its
// caption upwards from near the bottom, centred across the bar, in the box's text colour where
// that stands out from the bands under it, else in white or black; a caption longer than the
// bar ends in "…" short of the top, whole as the box's tip. Device mode (InitSideBar2,
// Draw2Cicla): bound to a paint device (an image, or a widget during its paint event),
// it fills a rectangle given in twips in one of four directions, repeated in cycles whose
// sense alternates.
//
// Colours are Windows colour values (red in the low byte); a value with the high bit set
// names a system colour, fixed when it is set. Each window keeps its own painter.
#include <QString>

#include <QtGlobal>

class QColor;
class QLabel;
class QPaintDevice;
class QPainter;

namespace qvr {

class cLogo
{
public:
    cLogo() = default;

    void InitSideBar(QLabel *picThis, const QString &sCaption, qint32 StCol, qint32 ECol);
    void Draw();

    void InitSideBar2(QPaintDevice *hDC, const QString &sCaption, qint32 StCol, qint32 ECol, qint16 Direz, qint16 Nc);
    // Width and height in twips.
    void Draw2Cicla(qint32 fWidth, qint32 fHeight);
    // The same on an open painter (a widget's paint event draws through its own).
    void Draw2Cicla(QPainter &painter, qint32 fWidth, qint32 fHeight);

    const QString &didascalia() const { return m_caption; }
    qint32 coloreIniziale() const { return m_startColour; }
    qint32 coloreFinale() const { return m_endColour; }
    // How many times Draw ran (a changed colour repaints a bound box at once).
    int disegni() const { return m_disegni; }

    // Twips per pixel of the screen, as a whole number.
    static constexpr int kTwipsPerPixel = 15;

private:
    struct Rgb
    {
        int r = 0, g = 0, b = 0;
    };
    // The colour the side bar's caption is written in, `lunghezza` pixels long on a bar `H` high.
    QColor coloreDidascalia(int lunghezza, int H) const;
    void setStartColour(qint32 colore);
    void setEndColour(qint32 colore);
    void ciclo(QPainter &p, qint32 fWidth, qint32 fHeight, int cicli);

    // The room a caption leaves free at the bar's top.
    static constexpr int kMargineSuperiore = 4;

    QLabel *m_picture = nullptr;
    QString m_caption;
    QString m_mostrata; // what the bound box shows of the caption
    qint32 m_startColour = 0;
    Rgb m_start;
    qint32 m_endColour = 15;
    Rgb m_end{15, 0, 0};
    bool m_modoDispositivo = false;
    QPaintDevice *m_dispositivo = nullptr;
    qint16 m_direzione = 0;
    qint16 m_cicli = 0;
    int m_disegni = 0;
};

// A Windows colour value as a Qt colour; system colours (high bit set) from the palette.
QColor ColoreDaWindows(qint32 colore);
qint32 ColoreWindows(const QColor &colore);

} // namespace qvr
