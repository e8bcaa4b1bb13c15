/*
 * Turns Qt's drag, mouse and paint events into two signals and a moving outline. An incoming drag
 * is judged cell by cell in valuta and checked again in dropEvent, which emits rilasciato. A right
 * press is remembered until it either travels far enough to become a drag out through
 * trascinaFuori or is released as a click that emits incolla. The two directions meet in
 * m_origineTrascinamento, set only while a drag out runs, by which the area recognises its own
 * cell.
 */
#include "matchday/gui/AreaRilascio.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace qvr {

namespace {
namespace THIS_FILE {

std::optional<std::pair<int, int>> cellaIndice(const QModelIndex &indice)
{
    if (!indice.isValid())
        return std::nullopt;
    return std::pair{indice.row(), indice.column()};
}

} // namespace THIS_FILE
} // namespace

AreaRilascio::AreaRilascio(QWidget *parent) : QTableWidget(1, 1, parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The right button is the area's own: a click pastes, a drag takes a cell's text out.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // QDrag takes ownership of the mime data, and Qt deletes the QDrag itself once the drag is
    // over, so nothing is freed here.
    eseguiTrascinamento = [this](QMimeData *dati, Qt::DropActions azioni) {
        auto *trascinamento = new QDrag(this);
        trascinamento->setMimeData(dati);
        return trascinamento->exec(azioni, Qt::CopyAction);
    };
}

bool AreaRilascio::valuta(QDragMoveEvent *evento)
{
    const auto sotto = THIS_FILE::cellaIndice(indexAt(evento->position().toPoint()));
    evidenzia(sotto);
    // With no drag out running, m_origineTrascinamento is empty and differs from any real cell, so
    // the last test passes. While (0, 2) is being dragged out, (0, 2) is refused and (0, 3) is
    // accepted.
    const bool ammesso = sotto && !evento->mimeData()->hasImage() && sotto != m_origineTrascinamento;
    evento->setDropAction(evento->modifiers().testFlag(Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
    if (ammesso)
        evento->accept();
    else
        evento->ignore();
    return ammesso;
}

void AreaRilascio::dragEnterEvent(QDragEnterEvent *evento)
{
    valuta(evento);
    // The drag-over events that follow decide cell by cell, so the enter itself is taken.
    evento->accept();
}

void AreaRilascio::dragMoveEvent(QDragMoveEvent *evento)
{
    valuta(evento);
}

void AreaRilascio::dragLeaveEvent(QDragLeaveEvent *evento)
{
    evidenzia(std::nullopt);
    evento->accept();
}

void AreaRilascio::dropEvent(QDropEvent *evento)
{
    const auto sotto = THIS_FILE::cellaIndice(indexAt(evento->position().toPoint()));
    // Qt sends no leave event after a drop, so the outline is cleared here, for refused drops too.
    evidenzia(std::nullopt);
    if (!sotto || evento->mimeData()->hasImage() || sotto == m_origineTrascinamento) {
        evento->ignore();
        return;
    }
    // The signal carries no position, so the target is made the current cell before it is emitted.
    setCurrentCell(sotto->first, sotto->second);
    evento->setDropAction(Qt::CopyAction);
    evento->accept();
    emit rilasciato(*evento->mimeData());
}

void AreaRilascio::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::RightButton)
        return QTableWidget::mousePressEvent(evento);
    m_pressioneDestra = evento->position().toPoint();
    m_cellaPremuta = THIS_FILE::cellaIndice(indexAt(*m_pressioneDestra));
    evento->accept();
}

void AreaRilascio::mouseMoveEvent(QMouseEvent *evento)
{
    if (!m_pressioneDestra || !evento->buttons().testFlag(Qt::RightButton))
        return QTableWidget::mouseMoveEvent(evento);
    if ((evento->position().toPoint() - *m_pressioneDestra).manhattanLength() < QApplication::startDragDistance())
        return;
    // Forgetting the press first keeps the later release from counting as a click, even when the
    // cell turns out empty and no drag starts.
    m_pressioneDestra.reset();
    trascinaFuori();
}

void AreaRilascio::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::RightButton)
        return QTableWidget::mouseReleaseEvent(evento);
    const bool clic = m_pressioneDestra.has_value();
    m_pressioneDestra.reset();
    evento->accept();
    if (clic)
        emit incolla();
}

void AreaRilascio::trascinaFuori()
{
    if (!m_cellaPremuta)
        return;
    QTableWidgetItem *testo = item(m_cellaPremuta->first, m_cellaPremuta->second);
    // An empty cell has nothing to offer.
    if (!testo || testo->text().isEmpty())
        return;
    auto *dati = new QMimeData;
    dati->setText(testo->text());
    // The drag runs its own event loop and can deliver drag-over and drop events to this same
    // area, so the origin must be set before the call and cleared after it.
    m_origineTrascinamento = m_cellaPremuta;
    const Qt::DropAction esito = eseguiTrascinamento(dati, Qt::CopyAction | Qt::MoveAction);
    m_origineTrascinamento.reset();
    evidenzia(std::nullopt);
    // Moved elsewhere: the text has left the cell.
    if (esito == Qt::MoveAction)
        testo->setText(QString());
    unsetCursor();
}

void AreaRilascio::evidenzia(std::optional<std::pair<int, int>> nuova)
{
    if (nuova == m_evidenziata)
        return;
    m_evidenziata = nuova;
    viewport()->update();
}

void AreaRilascio::paintEvent(QPaintEvent *evento)
{
    QTableWidget::paintEvent(evento);
    if (!m_evidenziata)
        return;
    QPainter pittore(viewport());
    pittore.setPen(QPen(QColor(0, 0, 255), 2));
    pittore.setBrush(Qt::NoBrush);
    // The one-pixel inset keeps the two-pixel pen inside the cell.
    pittore.drawRect(visualRect(model()->index(m_evidenziata->first, m_evidenziata->second)).adjusted(1, 1, -1, -1));
}

} // namespace qvr

// The window library may have been configured before this header existed.
#include "moc_AreaRilascio.cpp"
