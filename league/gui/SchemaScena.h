#pragma once
// The diagram of the scheme editor on Qt Graphics View. The scene's unit is the twip: boxes,
// frames and lines keep the places the scheme stores, and the view scales them to the screen
// (15 twips a pixel).
//
// Boxes are made and removed as the groups come and go, matched to their group by its ID; a
// box that exists keeps its place across reloads. Lines, frames and frame buttons are kept in
// pools reused from run to run: a run only creates what is missing and removes the surplus.
// Lines and frames lie under the boxes and the buttons.
#include "league/SchemeGeometry.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QList>
#include <QStringList>

#include <functional>

class QGraphicsLineItem;
class QGraphicsRectItem;

namespace qvr {

// One group's box (`cmbimgGirone`): a title, a folder picture that opens the group editor, and
// the list of its lines, one shown at a time with a drop-down of all of them. Dragging it
// anywhere but on the folder or the drop-down moves it.
class BoxGirone : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit BoxGirone(qint32 idGirone, QGraphicsItem *parent = nullptr);

    qint32 IDGirone() const { return m_idGirone; }
    void setTitolo(const QString &titolo);
    QString titolo() const { return m_titolo; }
    // Replaces the lines; the first is selected when there is one.
    void setRighe(const QStringList &righe);
    const QStringList &righe() const { return m_righe; }
    int rigaScelta() const { return m_scelta; }
    void setRigaScelta(int indice);

    BoxSchema geometria() const;

    // Where the folder and the drop-down lie, in the box's own twips.
    static QRectF rettangoloCartella();
    static QRectF rettangoloTendina();

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void cartellaCliccata(qint32 idGirone);
    // While dragged, and once when let go (after a place beyond the left or top edge was put
    // back to 0).
    void spostato();
    void rilasciato();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void mostraTendina(const QPointF &dove);

    qint32 m_idGirone;
    QString m_titolo;
    QStringList m_righe;
    int m_scelta = -1;
    bool m_trascinamento = false;
    QPointF m_presa;
};

// The button in a group-of-groups frame (`grpModGruppo`), which opens its editor.
class PulsanteGruppo : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr double kLarghezza = 345;
    static constexpr double kAltezza = 285;

    explicit PulsanteGruppo(QGraphicsItem *parent = nullptr);
    qint32 IDGruppo() const { return m_idGruppo; }
    void setIDGruppo(qint32 id) { m_idGruppo = id; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void cliccato(qint32 idGruppo);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    qint32 m_idGruppo = 0;
};

class SchemaScena : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit SchemaScena(QObject *parent = nullptr);

    // Makes the boxes match the groups (by ID): missing ones are created at `posto(i)` for the
    // i-th group, surplus ones removed; the order of `boxes()` follows the list.
    void allineaBox(const QList<qint32> &gironi, const std::function<QPointF(int)> &posto);
    const QList<BoxGirone *> &boxes() const { return m_box; }
    BoxGirone *boxDelGirone(qint32 idGirone) const;
    QList<BoxSchema> geometrie() const;

    // Lays the drawing on the pools of items.
    void applicaDisegno(const DisegnoSchema &disegno);
    // The scheme area (the scene rectangle, from 0, 0).
    void impostaArea(const DimensioneArea &area);

    const QList<QGraphicsLineItem *> &lineaGirone() const { return m_lineaGirone; }
    const QList<QGraphicsRectItem *> &rectGruppo() const { return m_rectGruppo; }
    const QList<PulsanteGruppo *> &grpModGruppo() const { return m_grpModGruppo; }
    const QList<QGraphicsLineItem *> &lineaGruppo() const { return m_lineaGruppo; }

signals:
    void cartellaCliccata(qint32 idGirone);
    void gruppoCliccato(qint32 idGruppo);
    // A box moved under the mouse, or was let go.
    void boxSpostato();

private:
    void applicaLinee(QList<QGraphicsLineItem *> &pool, const QList<SegmentoSchema> &segmenti, const QPen &penna);

    QList<BoxGirone *> m_box;
    QList<QGraphicsLineItem *> m_lineaGirone;
    QList<QGraphicsRectItem *> m_rectGruppo;
    QList<PulsanteGruppo *> m_grpModGruppo;
    QList<QGraphicsLineItem *> m_lineaGruppo;
};

} // namespace qvr
