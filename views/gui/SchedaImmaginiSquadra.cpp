/*
 * Fills a horizontally scrolling strip with a team's pictures, one numbered slot per linked
 * document, and keeps the documents' stored order in step with the slots. Both entry points,
 * carica and ricarica, go through mostraSquadra, which sets the current team and has the strip
 * rebuilt: list the IDs, reuse or create slots, read and paint each document, drop surplus slots,
 * resize. Slots count from 1 while m_slot counts from 0, and a slot's document ID is held as text
 * in its hidden field. A change in the number of slots must be followed by
 * DimensionaStrisciaImmagini, which also updates the scroll bar.
 */
#include "views/gui/SchedaImmaginiSquadra.h"

#include "common/WindowPlacement.h"
#include "common/gui/ButtonEnabling.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"
#include "views/team/StrisciaImmagini.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// Photos are shown the way up their camera recorded.
QImage leggiImmagine(const QString &percorso)
{
    // The transform has to be set before read(). A file that cannot be decoded gives a null
    // QImage, not an error, and the caller ends up with an empty frame.
    QImageReader lettore(percorso);
    lettore.setAutoTransform(true);
    return lettore.read();
}

// Sizes are designed in twips; the screen has 15 to a pixel.
constexpr int px(int twips) { return (twips + 7) / 15; }

// The slot's controls, in twips from the slot's left.
constexpr int kAltezzaCornice = 2832;
// px rounds to the nearest pixel, so 3540 twips become 236 pixels. The slot just fits: picture to
// 189, description from 191 to 212, buttons from 214 to 235. A taller row in creaSlot needs a
// larger value here.
constexpr int kAltezzaStriscia = 3540; // where the bar begins

const QString kMessaggioFileMancante =
    QStringLiteral("Un file associato alla squadra. E' possibile che si abbia un'esportazione della Lega senza documenti.");

// Sets name and tooltip in one go for the slot's buttons; without testo the button shows its icon
// alone. It adds no signals or slots, so it needs no Q_OBJECT.
class PulsanteSlot : public QPushButton
{
public:
    PulsanteSlot(QWidget *parent, const QString &nome, const QString &suggerimento, const QIcon &icona,
                 const QString &testo = {})
        : QPushButton(icona, testo, parent)
    {
        setObjectName(nome);
        setToolTip(suggerimento);
    }
};

} // namespace THIS_FILE
} // namespace

// A SmartDialogs of its own is made only when the caller passes none. m_posizioni dereferences it
// in that case, so m_posizioniProprie must stay declared ahead of m_posizioni: members are
// initialised in declaration order, whatever the order written here.
SchedaImmaginiSquadra::SchedaImmaginiSquadra(LeagueDb &lega, SmartDialogs *posizioni, const QString &cartellaProgramma,
                                             QWidget *parent)
    : QWidget(parent)
    , m_lega(lega)
    , m_posizioniProprie(posizioni ? nullptr
                                   : std::make_unique<SmartDialogs>(lega.cartellaDati().percorso(),
                                                                    [] { return QString(); }))
    , m_posizioni(posizioni ? *posizioni : *m_posizioniProprie)
    , m_compressione(lega.cartellaDati().percorso(), cartellaProgramma, lega.opzioni())
{
    setObjectName(QStringLiteral("SchedaImmaginiSquadra"));

    m_picC = new QFrame(this);
    m_picC->setObjectName(QStringLiteral("picC"));
    m_picC->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_picContainer = new QWidget(m_picC);
    m_picContainer->setObjectName(QStringLiteral("picContainer"));
    m_hsc = new QScrollBar(Qt::Horizontal, m_picC);
    m_hsc->setObjectName(QStringLiteral("hsc"));
    m_hsc->hide();
    // Room for the scroll bar is reserved even while it is hidden, so the tab's layout does not
    // jump when the number of pictures makes it appear.
    m_picC->setFixedHeight(THIS_FILE::px(THIS_FILE::kAltezzaStriscia) + m_hsc->sizeHint().height() + 2 * m_picC->frameWidth());
    m_picC->setMinimumWidth(THIS_FILE::px(6552));
    // The bar and the container are placed by hand, outside any layout, so a resize of the frame
    // has to be caught to place them again.
    m_picC->installEventFilter(this);
    // Dragging the thumb and every other change move the strip alike.
    connect(m_hsc, &QScrollBar::valueChanged, this, [this](int posizione) {
        m_picContainer->move(m_picC->contentsRect().left() - posizione, m_picC->contentsRect().top());
    });

    m_btnAddImmagine = new QPushButton(QStringLiteral("A&ggiungi Immagine/Foto"), this);
    m_btnAddImmagine->setObjectName(QStringLiteral("btnAddImmagine"));
    m_btnAddImmagine->setToolTip(QStringLiteral("Aggiunge un'immagine o una foto alla squadra"));
    // Stays disabled until carica is given a real team.
    m_btnAddImmagine->setEnabled(false);
    connect(m_btnAddImmagine, &QPushButton::clicked, this, [this] { aggiungiImmagine(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(THIS_FILE::px(60), THIS_FILE::px(60), THIS_FILE::px(60), THIS_FILE::px(60));
    layout->setSpacing(THIS_FILE::px(90));
    layout->addWidget(m_picC);
    layout->addWidget(m_btnAddImmagine);
    layout->addStretch(1);

    // With no slots yet this gives the empty strip its size and the bar its first range and
    // visibility.
    DimensionaStrisciaImmagini();
}

SchedaImmaginiSquadra::~SchedaImmaginiSquadra() = default;

// The event is passed on after the bar has been updated, so the frame still handles its own
// resize.
bool SchedaImmaginiSquadra::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == m_picC && evento->type() == QEvent::Resize)
        AggiornaScorrimentoImmagini();
    return QWidget::eventFilter(oggetto, evento);
}

void SchedaImmaginiSquadra::carica(qint32 idSquadra, const QString &nomeSquadra)
{
    // The full refresh holds the hourglass around all its steps: ending it here would end it
    // for the window.
    mostraSquadra(idSquadra, nomeSquadra);
    // Tests m_idSquadra, not the argument: mostraSquadra has turned a negative ID into 0 by now,
    // so -1 disables the button too.
    AbilitaPulsante(m_btnAddImmagine, m_idSquadra != 0);
}

// Unlike carica, this can only switch the add button off. With a team shown it leaves the button
// as it was.
void SchedaImmaginiSquadra::ricarica(qint32 idSquadra, const QString &nomeSquadra)
{
    mostraSquadra(idSquadra, nomeSquadra);
    if (m_idSquadra == 0)
        AbilitaPulsante(m_btnAddImmagine, false);
}

void SchedaImmaginiSquadra::mostraSquadra(qint32 idSquadra, const QString &nomeSquadra)
{
    const qint32 id = qMax(idSquadra, 0);
    // Another team's strip starts from its first picture; the same team's keeps its place.
    if (id != m_idSquadra)
        m_hsc->setValue(0);
    // Set after the comparison above, which needs the previous team, and before the rebuild, which
    // reads the new one.
    m_idSquadra = id;
    m_nomeSquadra = nomeSquadra;
    CaricaImmaginiSquadra();
}

void SchedaImmaginiSquadra::AggiornaScorrimentoImmagini()
{
    const QRect interno = m_picC->contentsRect();
    const int altezzaBarra = m_hsc->sizeHint().height();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With top 2, height 250
    // and a bar of 15, bottom() is 251 and the bar starts at 237, ending flush with the frame's
    // interior.
    m_hsc->setGeometry(interno.left(), interno.bottom() + 1 - altezzaBarra, interno.width(), altezzaBarra);
    AggiornaBarraImmagini();
}

// ------------------------------------------------------------------------------- the strip

void SchedaImmaginiSquadra::CaricaImmaginiSquadra()
{
    QList<qint32> documenti;
    // Team 0 would list every document linked to no team: an empty team combo shows nothing.
    if (m_idSquadra != 0) {
        try {
            ListaDocumentiFantasquadra(m_lega, documenti, m_idSquadra);
        } catch (const dao::DaoError &errore) {
            m_lega.GestisciErroreDB(errore, QStringLiteral("CaricaImmaginiSquadra"));
            // The list may have been partly filled before the error. Emptied, it makes n 0, and
            // the code below then clears the whole strip.
            documenti.clear();
        }
    }
    const int n = int(documenti.size());
    for (int k = 1; k <= n; ++k) {
        if (k > numeroSlot())
            creaSlot(k);
        // Taken after creaSlot, because appending to m_slot can move its elements and would leave
        // an earlier reference dangling.
        Slot &s = m_slot[k - 1];
        const FrecceSlot frecce = StatoFrecce(k, n);
        AbilitaPulsante(s.btnImmSx, frecce.indietro);
        AbilitaPulsante(s.btnImmDx, frecce.avanti);
        // Written before the document is read, so documentoSlot knows the ID even of a slot whose
        // read fails.
        s.txtIDDocumento->setText(QString::number(documenti[k - 1]));

        cDocumento d;
        if (!leggiDocumento(documenti[k - 1], d)) {
            // A failed read has been reported; the slot shows nothing of another document.
            DisegnaImmagineAdattata({}, s.picImg);
            // The continue also skips the order update below: after a failed read, d cannot be
            // relied on as a record to write back.
            s.lblImg->clear();
            continue;
        }
        // A missing stored copy is said once per picture; an unreadable one leaves its
        // frame empty; either way the strip goes on with the next picture.
        if (!mostraImmagine(d, s.picImg))
            m_lega.ui().information(THIS_FILE::kMessaggioFileMancante);
        s.lblImg->setText(d.Squadra_Nome);
        s.lblImg->setToolTip(d.Squadra_Nome);
        // The moves rely on the stored orders being 1..n after every rebuild.
        if (d.Squadra_Ordine != k) {
            // Only documents out of place are written. If the list comes with orders 1, 2, 4, the
            // third has k = 3 and is the one record updated, from 4 to 3.
            d.Squadra_Ordine = qint16(k);
            AggiornaDocumento(m_lega, m_compressione, d);
        }
    }
    // Surplus slots go before the resize, since the strip's width is worked out from the slots
    // that remain.
    rimuoviSlot(n);
    DimensionaStrisciaImmagini();
}

// Clears d first, so no field of an earlier read survives, and leaves just the ID to say which
// document is wanted.
bool SchedaImmaginiSquadra::leggiDocumento(qint32 id, cDocumento &d)
{
    d = cDocumento{};
    d.ID = id;
    return LeggiDocumento(m_lega, m_compressione, d);
}

// Tries the original file first, then the stored content. True means a source file was found, even
// if it could not be decoded as a picture; false makes CaricaImmaginiSquadra show the missing-file
// message. On each path the frame is repainted or emptied, so a reused slot does not keep its
// former picture.
bool SchedaImmaginiSquadra::mostraImmagine(const cDocumento &documento, QLabel *cornice)
{
    const QString cartella = documento.PercorsoOriginale.trimmed();
    const QString nome = documento.nomefile.trimmed();
    // The file it was added from, while it is the same file: a bare name in a named folder.
    if (!cartella.isEmpty() && !nome.isEmpty() && !nome.contains(QLatin1Char('/')) &&
        !nome.contains(QLatin1Char('\\'))) {
        const QString originale = QDir(cartella).filePath(nome);
        if (FileOriginaleUtilizzabile(originale, documento.Dimensione, documento.MD5)) {
            DisegnaImmagineAdattata(THIS_FILE::leggiImmagine(originale), cornice);
            return true;
        }
    }
    // Otherwise a copy of the stored content, under a name of our own in the temporary
    // folder, removed as soon as it is painted.
    QTemporaryFile copia(QDir(QDir::tempPath()).filePath(QStringLiteral("imgfc-XXXXXX")));
    // open() creates the file and settles its unique name, so fileName() is of use only from here
    // on.
    if (!copia.open()) {
        DisegnaImmagineAdattata({}, cornice);
        return false;
    }
    // Closing keeps the file on disk under its name until copia is destroyed. copia must therefore
    // live until the picture has been read at the end.
    copia.close();
    const QFileInfo dove(copia.fileName());
    cDocumento estratto;
    estratto.ID = documento.ID;
    Estrazione estrazione;
    estrazione.cartella = dove.absolutePath();
    estrazione.nome = dove.fileName();
    // Needed because open() has already created the target, empty.
    estrazione.sovrascrivi = true;
    const bool letto = LeggiDocumento(m_lega, m_compressione, estratto, estrazione);
    const QFileInfo file(copia.fileName());
    // The file existed at 0 bytes before the extraction, so its mere presence proves nothing: a
    // size still at 0 means no content arrived, even when the read reported success.
    if (!letto || !file.isFile() || file.size() == 0) {
        DisegnaImmagineAdattata({}, cornice);
        return false;
    }
    DisegnaImmagineAdattata(THIS_FILE::leggiImmagine(copia.fileName()), cornice);
    return true;
}

void SchedaImmaginiSquadra::DisegnaImmagineAdattata(const QImage &immagine, QLabel *cornice)
{
    const QSize interno = cornice->contentsRect().size();
    const QRectF dove = RettangoloAdattato(QSizeF(immagine.size()), QSizeF(interno));
    if (dove.isEmpty()) {
        cornice->setPixmap(QPixmap());
        return;
    }
    // The pixmap covers the whole interior of the frame, not just the picture. A new QPixmap has
    // undefined content, so it is filled first, and the margins beside a picture of other
    // proportions let the label's background through.
    QPixmap disegno(interno);
    disegno.fill(Qt::transparent);
    QPainter p(&disegno);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(dove, immagine);
    // Painting has to end before the label takes the pixmap.
    p.end();
    cornice->setPixmap(disegno);
}

void SchedaImmaginiSquadra::DimensionaStrisciaImmagini()
{
    m_picContainer->resize(THIS_FILE::px(LarghezzaStriscia(numeroSlot())), THIS_FILE::px(THIS_FILE::kAltezzaStriscia));
    AggiornaScorrimentoImmagini();
}

void SchedaImmaginiSquadra::AggiornaBarraImmagini()
{
    // Compares the strip's full width with the visible width, so the container must have its new
    // size before this runs.
    const BarraStriscia barra = CalcolaBarra(m_picContainer->width(), m_picC->contentsRect().width());
    // A strip that fits again comes back to its start, the bar hidden.
    m_hsc->setRange(0, barra.massimo);
    m_hsc->setSingleStep(THIS_FILE::px(kPassoSlot) / 4);
    // A page is one visible width. The lower limit of 1 covers a frame that has no width yet.
    m_hsc->setPageStep(qMax(1, m_picC->contentsRect().width()));
    m_hsc->setVisible(barra.visibile);
    // setRange may already have moved the strip by clamping the value: 500 under a new maximum of
    // 300 becomes 300. valueChanged is silent when the value stays the same, though, so the
    // position is set here in any case.
    m_picContainer->move(m_picC->contentsRect().left() - m_hsc->value(), m_picC->contentsRect().top());
}

// creaSlot shows and rimuoviSlot deletes through this list. A control added to Slot but not here
// would remain on the strip after its slot is gone, and each pointer must be set before the list
// is used.
QList<QWidget *> SchedaImmaginiSquadra::Slot::controlli() const
{
    return {picImg, lblImg, btnRimImmagine, btnImmDx, btnImmSx, txtIDDocumento, btnModImmagine};
}

// k must be numeroSlot() + 1, because the slot is appended and later found at index k - 1. The
// controls belong to m_picContainer as their Qt parent; Slot holds plain pointers.
void SchedaImmaginiSquadra::creaSlot(int k)
{
    const QString n = QString::number(k);
    const int x = THIS_FILE::px(SinistraSlot(k, 0));
    Slot s;
    s.picImg = new QLabel(m_picContainer);
    s.picImg->setObjectName(QStringLiteral("picImg") + n);
    s.picImg->setFrameStyle(QFrame::Box | QFrame::Plain);
    s.picImg->setAlignment(Qt::AlignCenter);
    s.picImg->setGeometry(x, 0, THIS_FILE::px(kLarghezzaCornice), THIS_FILE::px(THIS_FILE::kAltezzaCornice));

    s.lblImg = new QLabel(m_picContainer);
    s.lblImg->setTextFormat(Qt::PlainText);
    s.lblImg->setObjectName(QStringLiteral("lblImg") + n);
    s.lblImg->setGeometry(x, THIS_FILE::px(THIS_FILE::kAltezzaCornice) + 2, THIS_FILE::px(2712), THIS_FILE::px(312));

    const QIcon cestino = style()->standardIcon(QStyle::SP_TrashIcon);
    s.btnRimImmagine = new THIS_FILE::PulsanteSlot(m_picContainer, QStringLiteral("btnRimImmagine") + n,
                                        QStringLiteral("Rimuove l'immagine"), cestino, QStringLiteral("&Rimuovi"));
    s.btnRimImmagine->setGeometry(x + THIS_FILE::px(60), THIS_FILE::px(3180) + 2, THIS_FILE::px(1632), THIS_FILE::px(312));
    s.btnImmDx = new THIS_FILE::PulsanteSlot(m_picContainer, QStringLiteral("btnImmDx") + n, QStringLiteral("Sposta avanti"),
                                  style()->standardIcon(QStyle::SP_ArrowRight));
    s.btnImmDx->setGeometry(x + THIS_FILE::px(2460), THIS_FILE::px(3180) + 2, THIS_FILE::px(612), THIS_FILE::px(312));
    s.btnImmSx = new THIS_FILE::PulsanteSlot(m_picContainer, QStringLiteral("btnImmSx") + n, QStringLiteral("Sposta indietro"),
                                  style()->standardIcon(QStyle::SP_ArrowLeft));
    s.btnImmSx->setGeometry(x + THIS_FILE::px(1800), THIS_FILE::px(3180) + 2, THIS_FILE::px(612), THIS_FILE::px(312));

    s.txtIDDocumento = new QLineEdit(m_picContainer);
    s.txtIDDocumento->setObjectName(QStringLiteral("txtIDDocumento") + n);
    s.txtIDDocumento->hide();

    s.btnModImmagine = new THIS_FILE::PulsanteSlot(m_picContainer, QStringLiteral("btnModImmagine") + n,
                                        QStringLiteral("Modifica la descrizione dell'immagine"),
                                        QIcon::fromTheme(QStringLiteral("document-edit"),
                                                         style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    s.btnModImmagine->setGeometry(x + THIS_FILE::px(2760), THIS_FILE::px(THIS_FILE::kAltezzaCornice) + 2, THIS_FILE::px(312), THIS_FILE::px(312));

    // The handlers capture the slot's number, not a document, so they stay valid when a rebuild
    // puts another document in the same slot.
    connect(s.btnRimImmagine, &QPushButton::clicked, this, [this, k] { rimuovi(k); });
    connect(s.btnImmSx, &QPushButton::clicked, this, [this, k] { sposta(k, -1); });
    connect(s.btnImmDx, &QPushButton::clicked, this, [this, k] { sposta(k, +1); });
    connect(s.btnModImmagine, &QPushButton::clicked, this, [this, k] { modificaDescrizione(k); });

    // Widgets added to a parent already on screen stay invisible until shown. The ID field is the
    // exception and remains hidden.
    for (QWidget *w : s.controlli())
        w->setVisible(w != s.txtIDDocumento);
    m_slot.append(s);
}

// Takes slots from the end, so those that stay keep their numbers and the k their handlers
// captured: from 5 slots with restano 3, slot 5 goes and then slot 4.
void SchedaImmaginiSquadra::rimuoviSlot(int restano)
{
    while (numeroSlot() > restano) {
        // A slot's own button may be the one whose click is running: its controls go later.
        for (QWidget *w : m_slot.takeLast().controlli()) {
            w->hide();
            // Detached at once, so a new slot with the same number does not share its object names
            // with controls still awaiting deletion under the container.
            w->setParent(nullptr);
            w->deleteLater();
        }
    }
}

// Gives 0 for a number outside the strip, and also when the field's text is not a number, since
// toInt() then returns 0.
qint32 SchedaImmaginiSquadra::documentoSlot(int k) const
{
    if (k < 1 || k > numeroSlot())
        return 0;
    return m_slot[k - 1].txtIDDocumento->text().toInt();
}

} // namespace qvr
