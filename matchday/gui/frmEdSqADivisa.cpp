// The archive editor's kit page and the player's photo: the shapes of the kits catalogue,
// the shown team's kit drawn in three previews, stepped and recoloured, and written back into
// the team; the photo of the player on show and its choice.
#include "common/MouseInAttesa.h"
#include "common/gui/frmTemp.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "matchday/gui/frmEdSqA.h"
#include "matchday/gui/frmSelFoto.h"
#include "platform/dao/DaoError.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace qvr {

namespace {
namespace THIS_FILE {

// Windows colours keep red in the lowest byte, then green, then blue, the reverse of Qt's own
// packed order, so the components are passed one by one.
QColor coloreQt(qint32 c)
{
    return QColor(EstraiRosso(c), EstraiVerde(c), EstraiBlu(c));
}

qint32 coloreWindows(const QColor &c)
{
    // Red 255, green 128, blue 0 gives 255 + 32768 = 33023. Alpha is dropped and only the low 24
    // bits are used, so the result is never negative, the range scegliColore keeps for "ask the
    // user".
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// The placeholder of a player without photo: a grey silhouette on a light ground.
QPixmap segnaposto()
{
    // The figure is laid out for this exact size: the head is centred at 59.5, half of 119, the
    // shoulders leave 28 pixels on either side, and their lower edge, 60 + 42, meets the bottom at
    // 102.
    QPixmap pm(119, 102);
    pm.fill(QColor(236, 236, 236));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 180, 180));
    p.drawEllipse(QPointF(59.5, 36), 18, 20);
    p.drawRoundedRect(QRectF(28, 60, 63, 42), 20, 20);
    return pm;
}

// Call it after the pixmap has changed, since the label takes the pixmap's size, or the
// container's when there is none. A 119 x 102 picture in a 139 x 122 container lands at (10, 10);
// a larger picture gets negative offsets and is cut equally on opposite sides.
void centra(QLabel *figura, QWidget *contenitore)
{
    const QSize dimensione = figura->pixmap().isNull() ? contenitore->size() : figura->pixmap().size();
    figura->resize(dimensione);
    figura->move((contenitore->width() - dimensione.width()) / 2, (contenitore->height() - dimensione.height()) / 2);
}

// Each item carries both halves of a shape: the text is the reference ColoraMaglia draws from, the
// Qt::UserRole data is the ID stored in the team.
void riempi(QListWidget *lista, const QList<QPair<qint32, QString>> &forme)
{
    lista->clear();
    for (const auto &[id, riferimento] : forme) {
        auto *voce = new QListWidgetItem(riferimento, lista);
        voce->setData(Qt::UserRole, id);
    }
}

// Selects the item whose shape is `forma`, walking from the first; without a match the last
// item stays selected. True when one matched.
bool seleziona(QListWidget *lista, qint32 forma)
{
    for (int i = 0; i < lista->count(); ++i) {
        lista->setCurrentRow(i);
        if (lista->item(i)->data(Qt::UserRole).toInt() == forma)
            return true;
    }
    return false;
}

} // namespace THIS_FILE
} // namespace

// Must run before CaricaAbbigliamento, which looks up the team's shapes in these lists. The
// previews are emptied because refilling the lists drops their selection.
void frmEdSqA::caricaForme()
{
    THIS_FILE::riempi(lstM, TipiMaglia());
    THIS_FILE::riempi(lstP, TipiPantaloncino());
    THIS_FILE::riempi(lstC, TipiCalzettone());
    for (QLabel *l : {picMaglietta, picPantaloncini, picCalzettoni})
        l->clear();
}

// Brings the stored kit of the team in txtIDSq into the page: the lists' selection, the previews,
// the pickers and m_colori. From then on the page works on that state alone, until
// SalvaAbbigliamento writes it back.
void frmEdSqA::CaricaAbbigliamento()
{
    if (txtIDSq->text().trimmed() == QLatin1String("x"))
        return;
    cSquadraDiA s;
    s.ID = txtIDSq->text().trimmed().toInt();
    if (!LeggiSquadraDiA(m_db, s)) {
        fallito();
        return;
    }
    const auto disegna = [this](QListWidget *lista, QLabel *figura, qint32 forma, qint32 c1, qint32 c2, qint32 c3) {
        if (THIS_FILE::seleziona(lista, forma))
            ColoraMaglia(lista->currentItem()->text(), figura, c1, c2, c3, m_servizi.cartellaProgramma);
        THIS_FILE::centra(figura, figura->parentWidget());
    };
    disegna(lstM, picMaglietta, s.TipoMaglia, s.ColoreMaglia1, s.ColoreMaglia2, s.ColoreMaglia3);
    // This order is the pickers' numbering: 1 to 3 shirt, 4 and 5 shorts, 6 and 7 socks.
    // DisegnaAbbigliamento and SalvaAbbigliamento index m_colori by the same order, so the three
    // must change together.
    const qint32 colori[7] = {s.ColoreMaglia1, s.ColoreMaglia2, s.ColoreMaglia3, s.ColorePantaloncino1,
                              s.ColorePantaloncino2, s.ColoreCalzettone1, s.ColoreCalzettone2};
    // Shorts and socks have two colours; the third argument is a fixed 0.
    disegna(lstP, picPantaloncini, s.TipoPantaloncino, s.ColorePantaloncino1, s.ColorePantaloncino2, 0);
    disegna(lstC, picCalzettoni, s.TipoCalzettone, s.ColoreCalzettone1, s.ColoreCalzettone2, 0);
    for (int i = 1; i <= 7; ++i) {
        m_colori[size_t(i - 1)] = colori[i - 1];
        EclipseColor[size_t(i - 1)]->setStyleSheet(QStringLiteral("background-color: %1;").arg(THIS_FILE::coloreQt(colori[i - 1]).name()));
    }
    aggiornaPulsantiForme();
}

// Keeps passo inside the list. With 5 shapes, row 0 allows only the next button and row 4 only the
// previous one; without a current row, -1, both are disabled.
void frmEdSqA::aggiornaPulsantiForme()
{
    const auto imposta = [](QListWidget *lista, QPushButton *prec, QPushButton *succ) {
        prec->setEnabled(lista->currentRow() > 0);
        succ->setEnabled(lista->currentRow() >= 0 && lista->currentRow() + 1 != lista->count());
    };
    imposta(lstM, btnPrevMaglietta, btnSuccMaglietta);
    imposta(lstP, btnPrevPantaloncini, btnSuccPantaloncini);
    imposta(lstC, btnPrevCalzettoni, btnSuccCalzettoni);
}

// Redraws from the lists' current items and m_colori without reading the archive, so it shows
// changes not yet saved. A list without a current item keeps its picture and is only centred
// again.
void frmEdSqA::DisegnaAbbigliamento()
{
    const auto disegna = [this](QListWidget *lista, QLabel *figura, qint32 c1, qint32 c2, qint32 c3) {
        if (lista->currentItem())
            ColoraMaglia(lista->currentItem()->text(), figura, c1, c2, c3, m_servizi.cartellaProgramma);
        THIS_FILE::centra(figura, figura->parentWidget());
    };
    disegna(lstM, picMaglietta, m_colori[0], m_colori[1], m_colori[2]);
    disegna(lstP, picPantaloncini, m_colori[3], m_colori[4], 0);
    disegna(lstC, picCalzettoni, m_colori[5], m_colori[6], 0);
}

// Adds verso to the row, 1 for forward and -1 for back, with no range check of its own: it relies
// on the buttons' state. That state is therefore refreshed after the row has moved.
void frmEdSqA::passo(QListWidget *lista, int verso)
{
    lista->setCurrentRow(lista->currentRow() + verso);
    DisegnaAbbigliamento();
    aggiornaPulsantiForme();
}

// A negative colour means the user must be asked with the colour dialog; 0 is a real value, black,
// and is taken as given. Picker 4, for example, sets m_colori[3], the first colour of the shorts.
// The change reaches the team only through SalvaAbbigliamento.
void frmEdSqA::scegliColore(int picker, qint32 colore)
{
    if (picker < 1 || picker > 7)
        return;
    if (colore < 0) {
        const QColor scelto = QColorDialog::getColor(THIS_FILE::coloreQt(m_colori[size_t(picker - 1)]), this,
                                                     QStringLiteral("Scegli il colore"));
        // A cancelled dialog returns an invalid colour, and the kit stays as it was.
        if (!scelto.isValid())
            return;
        colore = THIS_FILE::coloreWindows(scelto);
    }
    m_colori[size_t(picker - 1)] = colore;
    EclipseColor[size_t(picker - 1)]->setStyleSheet(QStringLiteral("background-color: %1;").arg(THIS_FILE::coloreQt(colore).name()));
    DisegnaAbbigliamento();
}

// Reads the team again and replaces only its kit fields, so a name changed since the page was
// loaded is not overwritten.
void frmEdSqA::SalvaAbbigliamento()
{
    if (txtIDSq->text().trimmed() == QLatin1String("x") || m_chiusa)
        return;
    cSquadraDiA s;
    s.ID = txtIDSq->text().trimmed().toInt();
    // A marker no typed name would equal. If it is still there after a successful read, no record
    // was found, which the return value alone does not tell.
    s.Nome = QStringLiteral("\x01");
    if (!LeggiSquadraDiA(m_db, s)) {
        fallito();
        return;
    }
    if (s.Nome == QLatin1String("\x01"))
        return;   // a team removed meanwhile: nothing to write
    s.ColoreCalzettone1 = m_colori[5];
    s.ColoreCalzettone2 = m_colori[6];
    s.ColorePantaloncino1 = m_colori[3];
    s.ColorePantaloncino2 = m_colori[4];
    s.ColoreMaglia1 = m_colori[0];
    s.ColoreMaglia2 = m_colori[1];
    s.ColoreMaglia3 = m_colori[2];
    // For each garment without a selected shape, the type just read from the archive is kept.
    if (lstC->currentItem())
        s.TipoCalzettone = lstC->currentItem()->data(Qt::UserRole).toInt();
    if (lstP->currentItem())
        s.TipoPantaloncino = lstP->currentItem()->data(Qt::UserRole).toInt();
    if (lstM->currentItem())
        s.TipoMaglia = lstM->currentItem()->data(Qt::UserRole).toInt();
    if (!AggiornaSquadraDiA(m_db, s))
        fallito();
}

// An empty reference shows the placeholder. Centring comes last in both cases, because it depends
// on the size of the picture just set.
void frmEdSqA::mostraFoto()
{
    const QString riferimento = txtFoto->text().trimmed();
    if (riferimento.isEmpty())
        picFoto->setPixmap(THIS_FILE::segnaposto());
    else
        CaricaFotoGiocatore(riferimento, picFoto, txtCodice->text().toInt(), m_db.cartellaDati().percorso());
    THIS_FILE::centra(picFoto, picContainerFoto);
}

void frmEdSqA::scegliFoto()
{
    MouseInAttesa attesa(m_ui);
    frmSelFoto finestra(m_db.cartellaDati().percorso(), txtCodice->text().toInt(), m_posizioni, m_ui, this);
    finestra.txtIDString->setText(txtFoto->text());
    finestra.lblGioc->setText(txtNome->text().trimmed());
    finestra.exec();
    // The dialog works on a copy of the reference, so cancelling changes nothing. A confirmed
    // choice only fills txtFoto and raises m_modificato; it is SalvaDati that writes the player's
    // details.
    if (finestra.confermato()) {
        txtFoto->setText(finestra.txtIDString->text());
        m_modificato = true;
    }
}

} // namespace qvr
