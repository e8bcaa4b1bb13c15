#pragma once
// Shirts, photos and the shared pictures.
//
// A kit is drawn from a 32 × 32 template whose exact key colours (pure red, green and blue)
// are replaced by the side's three colours. A template reference is a library, ":" and an
// icon name: the library is a folder of pictures ("<icon>.png"), in the program folder when
// named without a folder; the built-in library "maglie" holds shapes the program draws
// itself, used when no such folder is shipped.
//
// The hidden window frmTemp offers the shirt drawing to the other windows through two hidden
// fields and holds the pictures several windows share (toolbar tools, the type buttons of
// the standings and Top & Flop windows, the role symbols).
#include "common/gui/WidgetsFwd.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace qvr {

quint8 EstraiRosso(qint32 colore);
quint8 EstraiVerde(qint32 colore);
quint8 EstraiBlu(qint32 colore);

struct RiferimentoModello
{
    QString libreria;
    QString icona;
};
// Split at the last ":" of the trimmed text when it stands at the third character or later;
// nullopt otherwise (a drive letter's colon alone does not count).
std::optional<RiferimentoModello> DividiRiferimentoModello(const QString &riferimento);

// The template's picture, or a null image when it cannot be loaded.
QImage CaricaModello(const QString &riferimento, const QString &cartellaProgramma);
// Each pixel tested once on its value before the pass: exactly (255,0,0) takes colore1,
// (0,255,0) colore2, (0,0,255) colore3; the rest and the transparency stay.
QImage RicoloraModello(const QImage &modello, qint32 colore1, qint32 colore2, qint32 colore3);

// The shirt with a thin grey outline of its shape when its edge is light anywhere, so a white
// or yellow kit, or a striped or hooped one with a light colour, keeps its whole shape on
// white paper, on the site and in light windows: every opaque pixel of the edge (next to a
// transparent one, or at the picture's border) turns grey once one of them is as pale on
// white as a light grey; a shirt whose edge is dark all round stays as its colours draw it.
QImage ContornoSuChiaro(const QImage &maglia);

// Draws the kit, outlined where it is light (ContornoSuChiaro), and makes it the picture of
// `box` (when given); the new picture comes back (null when the template cannot be loaded;
// the box then keeps its picture). A reference without a library part names a picture file
// (in the program folder when relative), shown without recolouring.
QPixmap ColoraMaglia(const QString &riferimento, QLabel *box, qint32 colore1, qint32 colore2, qint32 colore3,
                     const QString &cartellaProgramma);

// Shows a player's photo in `box`. An empty reference looks for the player's number followed
// by ".jpg", ".gif" or ".bmp" in the data folder's "foto" (made when missing) and returns the
// file found; a name loads "foto/<name>"; "library:bitmap" loads the bitmap from the library
// folder in "foto". Names are reduced to bare file names, so a stored reference cannot reach
// outside "foto". Errors are silent; every case but the first returns an empty text.
QString CaricaFotoGiocatore(const QString &riferimento, QLabel *box, qint32 numero, const QString &cartellaDati);

// The shapes of the kits catalogue, shirts, shorts and socks: ID and template reference, in
// the table's order. Shorts and socks leave their third colour to the painter (black).
QList<QPair<qint32, QString>> TipiMaglia();
QList<QPair<qint32, QString>> TipiPantaloncino();
QList<QPair<qint32, QString>> TipiCalzettone();

// The picture a standings ("CLASSIFICA") or Top & Flop ("TFLOP") window's type button shows
// for a caption; nullopt for any other caption.
std::optional<QIcon> ImmagineTipoPulsante(const QString &tipo, const QString &didascalia);

// The picture of a name of the shared store: "Image1" to "Image17", "imgTF0" to "imgTF2",
// "imgR1" to "imgR4". A null pixmap for any other name.
QPixmap ImmagineCondivisa(const QString &nome);

// A side's kit as the shirt drawing needs it.
struct ColoriMaglia
{
    qint32 TipoMaglia = 0;
    qint32 ColoreMaglia1 = 0;
    qint32 ColoreMaglia2 = 0;
    qint32 ColoreMaglia3 = 0;
};

class frmTemp : public QWidget
{
    Q_OBJECT
public:
    using LeggiSquadra = std::function<std::optional<ColoriMaglia>(qint32 id)>;

    // The readers of a Serie A team and of a fantasy team (nullopt: not found or not read).
    frmTemp(QString cartellaProgramma, LeggiSquadra leggiSquadraDiA, LeggiSquadra leggiFantasquadra,
            QWidget *parent = nullptr);

    QLineEdit *txtIDSq() const { return m_txtIDSq; }
    QLineEdit *txtIDSqL() const { return m_txtIDSqL; }
    QLabel *picMaglietta() const { return m_picMaglietta; }
    QListWidget *lstM() const { return m_lstM; }

private:
    void disegna(const LeggiSquadra &leggi, const QString &testo);

    QString m_cartellaProgramma;
    LeggiSquadra m_leggiSquadraDiA;
    LeggiSquadra m_leggiFantasquadra;
    QLineEdit *m_txtIDSq;
    QLineEdit *m_txtIDSqL;
    QLabel *m_picMaglietta;
    QListWidget *m_lstM;
};

} // namespace qvr
