#pragma once
// The line-up window's drop area ("grdDrop"): a row of text cells that takes what is dragged
// onto it from any program (a mail, a text, a file), pastes the clipboard on a right click,
// and lets a cell's text be dragged out with the right button.
//
// While data is dragged over it the cell under the pointer is outlined in blue, and the
// outline goes with the pointer; Ctrl offers a copy, otherwise a move. A picture has no cell
// to go to, and a cell never takes its own text back while it is being dragged out: the drop
// is refused and the pointer says so. A drop is always taken as a copy, so the program it
// came from never deletes the mail or the file it offered.
#include <QTableWidget>

#include <functional>
#include <optional>
#include <utility>

class QMimeData;

namespace qvr {

class AreaRilascio : public QTableWidget
{
    Q_OBJECT
public:
    explicit AreaRilascio(QWidget *parent = nullptr);

    // The cell outlined under a drag, if any (row, column).
    std::optional<std::pair<int, int>> cellaEvidenziata() const { return m_evidenziata; }

    // Runs the drag out of a cell, taking `dati`, and answers the action the target took; the
    // program's starts the desktop's drag, tests put their own.
    std::function<Qt::DropAction(QMimeData *dati, Qt::DropActions azioni)> eseguiTrascinamento;

signals:
    // A right click that started no drag.
    void incolla();
    // Data dropped on the area.
    void rilasciato(const QMimeData &dati);

protected:
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dragMoveEvent(QDragMoveEvent *evento) override;
    void dragLeaveEvent(QDragLeaveEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    // The drag-over's verdict on the cell under `punto`, with the outline moved there.
    bool valuta(QDragMoveEvent *evento);
    void evidenzia(std::optional<std::pair<int, int>> cella);
    void trascinaFuori();

    std::optional<std::pair<int, int>> m_evidenziata;
    // The right button's press: where, and on which cell; a drag out starts from it.
    std::optional<QPoint> m_pressioneDestra;
    std::optional<std::pair<int, int>> m_cellaPremuta;
    // The cell whose text is being dragged out of the area.
    std::optional<std::pair<int, int>> m_origineTrascinamento;
};

} // namespace qvr
