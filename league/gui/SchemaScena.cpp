/*
 * Draws the scheme as movable group boxes, with connecting lines and group frames beneath them,
 * and turns mouse input on them into signals. allineaBox matches the boxes to the list of groups,
 * geometrie reports where they stand, and applicaDisegno lays a finished drawing on reused line,
 * frame and button items. Dragging a box moves only that box and makes the scene emit boxSpostato;
 * the lines stay where they are until applicaDisegno is called again. Clicks on a folder or a
 * frame button are passed on with the group's ID.
 */
#include "league/gui/SchemaScena.h"

#include "league/SchemeModel.h"

#include <QAction>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// Heights in twips: the title row, then the row of the chosen line.
constexpr double kAltezzaTitolo = 285;
constexpr double kMargine = 30;
// About 8 points on the screen (15 twips a pixel).
constexpr int kCarattere = 165;

const QColor kColoreFreccia(0, 0, 128);
const QColor kColoreGruppo(64, 0, 0);

// Frames share the lines' level. Buttons stand above the boxes, so a box dragged over a frame's
// button does not cover it.
constexpr qreal kZLinee = 0;
constexpr qreal kZBox = 2;
constexpr qreal kZPulsanti = 3;

QFont carattere(bool grassetto)
{
    QFont f;
    // Set in pixels because the painter works in scene units: 165 twips at 15 a pixel come out 11
    // pixels high.
    f.setPixelSize(kCarattere);
    f.setBold(grassetto);
    return f;
}

void disegnaCartella(QPainter *p, const QRectF &r)
{
    QPainterPath cartella;
    const double linguetta = r.height() * 0.25;
    cartella.moveTo(r.left(), r.top() + linguetta);
    cartella.lineTo(r.left(), r.bottom());
    cartella.lineTo(r.right(), r.bottom());
    cartella.lineTo(r.right(), r.top() + linguetta);
    cartella.lineTo(r.left() + r.width() * 0.45, r.top() + linguetta);
    cartella.lineTo(r.left() + r.width() * 0.35, r.top());
    cartella.lineTo(r.left(), r.top());
    cartella.closeSubpath();
    p->setPen(QPen(QColor(150, 110, 0), 0));
    p->setBrush(QColor(250, 210, 90));
    p->drawPath(cartella);
}

} // namespace THIS_FILE
} // namespace

// ------------------------------------------------------------------------------------ BoxGirone

BoxGirone::BoxGirone(qint32 idGirone, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_idGirone(idGirone)
{
    setZValue(THIS_FILE::kZBox);
    setToolTip(QStringLiteral("Clicca sulla cartella per modificare il girone"));
    setAcceptedMouseButtons(Qt::AllButtons);
    setCursor(Qt::OpenHandCursor);
}

void BoxGirone::setTitolo(const QString &titolo)
{
    if (titolo == m_titolo)
        return;
    m_titolo = titolo;
    update();
}

void BoxGirone::setRighe(const QStringList &righe)
{
    m_righe = righe;
    // A new list drops the earlier choice, even if the same line is still in it; -1 stands for an
    // empty list.
    m_scelta = righe.isEmpty() ? -1 : 0;
    update();
}

void BoxGirone::setRigaScelta(int indice)
{
    // -1 is accepted and clears the choice; any other index outside the list leaves it as it was.
    if (indice < -1 || indice >= m_righe.size())
        return;
    m_scelta = indice;
    update();
}

BoxSchema BoxGirone::geometria() const
{
    // pos() is the place in the scene because the boxes are added without a parent item.
    return {m_idGirone, pos().x(), pos().y(), kLarghezzaBox, kAltezzaBox};
}

QRectF BoxGirone::rettangoloCartella()
{
    // With a title row of 285 and a margin of 30 this spans 60 to 360 across and 60 to 255 down.
    // paint and mousePressEvent both take it from here, so the picture and its click area stay
    // together.
    return QRectF(THIS_FILE::kMargine * 2, THIS_FILE::kMargine * 2, 300, THIS_FILE::kAltezzaTitolo - THIS_FILE::kMargine * 3);
}

QRectF BoxGirone::rettangoloTendina()
{
    return QRectF(kLarghezzaBox - 300, THIS_FILE::kAltezzaTitolo + THIS_FILE::kMargine, 300 - THIS_FILE::kMargine, kAltezzaBox - THIS_FILE::kAltezzaTitolo - 2 * THIS_FILE::kMargine);
}

QRectF BoxGirone::boundingRect() const
{
    return QRectF(0, 0, kLarghezzaBox, kAltezzaBox);
}

void BoxGirone::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF tutto = boundingRect();
    p->setPen(QPen(QColor(90, 90, 90), 0));
    p->setBrush(QColor(236, 236, 236));
    p->drawRect(tutto);
    const QRectF titolo(0, 0, kLarghezzaBox, THIS_FILE::kAltezzaTitolo);
    p->setBrush(QColor(200, 212, 232));
    p->drawRect(titolo);
    THIS_FILE::disegnaCartella(p, rettangoloCartella());

    p->setPen(Qt::black);
    p->setFont(THIS_FILE::carattere(true));
    const QRectF testoTitolo = titolo.adjusted(rettangoloCartella().right() + THIS_FILE::kMargine * 2, 0, -THIS_FILE::kMargine, 0);
    p->drawText(testoTitolo, Qt::AlignVCenter | Qt::AlignLeft,
                p->fontMetrics().elidedText(m_titolo, Qt::ElideRight, int(testoTitolo.width())));

    const QRectF riga(THIS_FILE::kMargine, THIS_FILE::kAltezzaTitolo + THIS_FILE::kMargine, kLarghezzaBox - 2 * THIS_FILE::kMargine,
                      kAltezzaBox - THIS_FILE::kAltezzaTitolo - 2 * THIS_FILE::kMargine);
    p->setPen(QPen(QColor(140, 140, 140), 0));
    p->setBrush(Qt::white);
    p->drawRect(riga);
    const QRectF tendina = rettangoloTendina();
    p->setBrush(QColor(220, 220, 220));
    p->drawRect(tendina);
    QPainterPath freccia;
    const QPointF c = tendina.center();
    freccia.moveTo(c.x() - 70, c.y() - 35);
    freccia.lineTo(c.x() + 70, c.y() - 35);
    freccia.lineTo(c.x(), c.y() + 40);
    freccia.closeSubpath();
    p->setBrush(Qt::black);
    p->setPen(Qt::NoPen);
    p->drawPath(freccia);

    p->setPen(Qt::black);
    p->setFont(THIS_FILE::carattere(false));
    const QString testo = m_scelta >= 0 ? m_righe[m_scelta] : QString();
    // Stops 30 twips short of the drop-down: the row ends at kLarghezzaBox - 30, 300 more come
    // off, and the drop-down starts at kLarghezzaBox - 300.
    const QRectF testoRiga = riga.adjusted(THIS_FILE::kMargine * 2, 0, -tendina.width() - THIS_FILE::kMargine, 0);
    p->drawText(testoRiga, Qt::AlignVCenter | Qt::AlignLeft,
                p->fontMetrics().elidedText(testo, Qt::ElideRight, int(testoRiga.width())));
}

void BoxGirone::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Only the left button opens the folder or the list; a right press on them falls through and
    // drags. Neither branch sets m_trascinamento, so the moves and the release that follow are
    // ignored.
    if (event->button() == Qt::LeftButton && rettangoloCartella().contains(event->pos())) {
        event->accept();
        emit cartellaCliccata(m_idGirone);
        return;
    }
    if (event->button() == Qt::LeftButton && rettangoloTendina().contains(event->pos())) {
        event->accept();
        mostraTendina(event->screenPos());
        return;
    }
    // Any button drags; the scene keeps the mouse until it is let go, wherever that is.
    m_trascinamento = true;
    m_presa = event->pos();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void BoxGirone::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_trascinamento)
        return;
    // Keeps the gripped point under the mouse: gripped at (500, 100) with the mouse now at (1500,
    // 700), the box goes to (1000, 600). Negative places are allowed until release.
    setPos(event->scenePos() - m_presa);
    emit spostato();
}

void BoxGirone::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_trascinamento)
        return;
    m_trascinamento = false;
    setCursor(Qt::OpenHandCursor);
    setPos(event->scenePos() - m_presa);
    // Only the left and top are bounded: (-45, 300) becomes (0, 300). This comes before the signal
    // so that listeners read the final place.
    setPos(std::max(0.0, pos().x()), std::max(0.0, pos().y()));
    emit rilasciato();
}

void BoxGirone::mostraTendina(const QPointF &dove)
{
    if (m_righe.isEmpty())
        return;
    QMenu menu;
    for (int i = 0; i < m_righe.size(); ++i) {
        QAction *a = menu.addAction(m_righe[i]);
        a->setCheckable(true);
        a->setChecked(i == m_scelta);
        // The index travels with the action because two lines may have the same text.
        a->setData(i);
    }
    // exec waits for the choice and returns null when the menu is dismissed, which keeps the
    // current line.
    if (QAction *scelta = menu.exec(dove.toPoint()))
        setRigaScelta(scelta->data().toInt());
}

// ------------------------------------------------------------------------------ PulsanteGruppo

PulsanteGruppo::PulsanteGruppo(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    setZValue(THIS_FILE::kZPulsanti);
    setToolTip(QStringLiteral("Modifica del gruppo"));
    setCursor(Qt::PointingHandCursor);
}

QRectF PulsanteGruppo::boundingRect() const
{
    return QRectF(0, 0, kLarghezza, kAltezza);
}

void PulsanteGruppo::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = boundingRect();
    p->setPen(QPen(THIS_FILE::kColoreGruppo, 0));
    p->setBrush(QColor(245, 235, 225));
    p->drawRoundedRect(r, 40, 40);
    // Three small boxes gathered: the group of groups.
    p->setBrush(QColor(200, 212, 232));
    p->setPen(QPen(QColor(60, 60, 60), 0));
    // Steps of 80 with a width of 90 make neighbours overlap by 10 across, and the middle one sits
    // 60 lower: the corners are (60, 70), (140, 130) and (220, 70).
    for (int i = 0; i < 3; ++i)
        p->drawRect(QRectF(60 + i * 80, 70 + (i % 2) * 60, 90, 75));
}

void PulsanteGruppo::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Accepting the press makes this item the mouse grabber; without it the release, which does
    // the click, would not arrive.
    event->accept();
}

void PulsanteGruppo::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Letting go outside the button cancels the click.
    if (boundingRect().contains(event->pos()))
        emit cliccato(m_idGruppo);
}

// --------------------------------------------------------------------------------- SchemaScena

SchemaScena::SchemaScena(QObject *parent)
    : QGraphicsScene(parent)
{
    // Boxes being dragged would keep an index busy with updates; without one, items are found by
    // going through them all.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    // A starting size that impostaArea replaces. Once a rectangle is set, the scene no longer
    // grows by itself with its items.
    setSceneRect(0, 0, 500, 500);
    setBackgroundBrush(Qt::white);
}

void SchemaScena::allineaBox(const QList<qint32> &gironi, const std::function<QPointF(int)> &posto)
{
    QHash<qint32, BoxGirone *> esistenti;
    for (BoxGirone *b : m_box)
        esistenti.insert(b->IDGirone(), b);
    QList<BoxGirone *> nuovi;
    nuovi.reserve(gironi.size());
    for (int i = 0; i < gironi.size(); ++i) {
        // Taking a box out of the hash marks it as still wanted; what stays there belongs to
        // groups no longer listed. With boxes for 3, 5 and 8 and a list of 5 and 9, box 5 is kept
        // in place, 9 is created at posto(1), and 3 and 8 are deleted.
        BoxGirone *b = esistenti.take(gironi[i]);
        if (!b) {
            b = new BoxGirone(gironi[i]);
            b->setPos(posto(i));
            addItem(b);
            connect(b, &BoxGirone::cartellaCliccata, this, &SchemaScena::cartellaCliccata);
            connect(b, &BoxGirone::spostato, this, &SchemaScena::boxSpostato);
            connect(b, &BoxGirone::rilasciato, this, &SchemaScena::boxSpostato);
        }
        // Renumbered on each run, since a kept box can change its position in the list.
        b->setObjectName(QStringLiteral("cmbimgGirone_") + QString::number(i + 1));
        nuovi << b;
    }
    for (BoxGirone *b : std::as_const(esistenti))
        delete b;
    m_box = nuovi;
}

BoxGirone *SchemaScena::boxDelGirone(qint32 idGirone) const
{
    for (BoxGirone *b : m_box)
        if (b->IDGirone() == idGirone)
            return b;
    return nullptr;
}

QList<BoxSchema> SchemaScena::geometrie() const
{
    QList<BoxSchema> out;
    out.reserve(m_box.size());
    for (const BoxGirone *b : m_box)
        out << b->geometria();
    return out;
}

// The pen is given only to lines created here; a line already in the pool keeps the one it was
// made with.
void SchemaScena::applicaLinee(QList<QGraphicsLineItem *> &pool, const QList<SegmentoSchema> &segmenti,
                               const QPen &penna)
{
    while (pool.size() < segmenti.size()) {
        auto *linea = new QGraphicsLineItem;
        linea->setPen(penna);
        linea->setZValue(THIS_FILE::kZLinee);
        addItem(linea);
        pool << linea;
    }
    while (pool.size() > segmenti.size())
        delete pool.takeLast();
    for (int i = 0; i < segmenti.size(); ++i) {
        const SegmentoSchema &s = segmenti[i];
        QGraphicsLineItem *linea = pool[i];
        const QLineF nuova(s.x1, s.y1, s.x2, s.y2);
        if (linea->line() != nuova)
            linea->setLine(nuova);
        linea->setVisible(s.visibile);
    }
}

void SchemaScena::applicaDisegno(const DisegnoSchema &disegno)
{
    QPen freccia(THIS_FILE::kColoreFreccia, 1);
    // A cosmetic pen counts its width in screen pixels; in twips, a width of 1 would be a
    // fifteenth of a pixel.
    freccia.setCosmetic(true);
    applicaLinee(m_lineaGirone, disegno.lineaGirone, freccia);

    // The two lists grow and shrink together, so frame i and button i belong to the same group;
    // the loops below depend on their equal lengths.
    while (m_rectGruppo.size() < disegno.rectGruppo.size()) {
        auto *cornice = new QGraphicsRectItem;
        QPen penna(THIS_FILE::kColoreGruppo, 1, Qt::DashLine);
        penna.setCosmetic(true);
        cornice->setPen(penna);
        cornice->setZValue(THIS_FILE::kZLinee);
        addItem(cornice);
        m_rectGruppo << cornice;
        auto *pulsante = new PulsanteGruppo;
        addItem(pulsante);
        connect(pulsante, &PulsanteGruppo::cliccato, this, &SchemaScena::gruppoCliccato);
        m_grpModGruppo << pulsante;
    }
    while (m_rectGruppo.size() > disegno.rectGruppo.size()) {
        delete m_rectGruppo.takeLast();
        delete m_grpModGruppo.takeLast();
    }
    for (int i = 0; i < disegno.rectGruppo.size(); ++i) {
        const CorniceGruppo &c = disegno.rectGruppo[i];
        const QRectF r(c.left, c.top, c.width, c.height);
        if (m_rectGruppo[i]->rect() != r)
            m_rectGruppo[i]->setRect(r);
        // A reused frame and button may have served another group in the run before, so the ID and
        // the place are set afresh.
        m_rectGruppo[i]->setData(0, c.IDGruppo);
        m_grpModGruppo[i]->setIDGruppo(c.IDGruppo);
        m_grpModGruppo[i]->setObjectName(QStringLiteral("grpModGruppo_") + QString::number(i + 1));
        m_grpModGruppo[i]->setPos(c.pulsanteLeft(), c.pulsanteTop());
    }

    QPen gruppo(THIS_FILE::kColoreGruppo, 2);
    gruppo.setCosmetic(true);
    applicaLinee(m_lineaGruppo, disegno.lineaGruppo, gruppo);
}

void SchemaScena::impostaArea(const DimensioneArea &area)
{
    const QRectF r(0, 0, area.width, area.height);
    if (sceneRect() != r)
        setSceneRect(r);
}

} // namespace qvr
