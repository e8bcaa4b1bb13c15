#pragma once
// The print preview window, "Anteprima di stampa": the pages of a print sheet with a zoom
// list, and the answer "True" (print) or "False" (do not print) in txtRetval. One instance
// serves a window's printouts: its buttons only hide it, so the zoom chosen last stays for
// the next preview; destroying it saves its placement.
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

namespace qvr {
class SmartDialogs;
namespace ui {
class Ui;
}
namespace grid {
class Grid;
class GridPreview;
} // namespace grid

class frmPreview : public QDialog
{
    Q_OBJECT
public:
    frmPreview(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);
    ~frmPreview() override;

    // Binds the preview to a sheet, as the callers do before showing the window.
    void collega(const grid::Grid &sheet);
    // Binds, shows modally, and answers whether the user chose to print.
    bool mostra(const grid::Grid &sheet);

    grid::GridPreview *sprPreview() const { return m_sprPreview; }
    QComboBox *cmbPage() const { return m_cmbPage; }
    QPushButton *btnStampa() const { return m_btnStampa; }
    QPushButton *btnAnnulla() const { return m_btnAnnulla; }
    QLineEdit *txtRetval() const { return m_txtRetval; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void applicaZoom(int entry);
    void rispondi(const QString &retval);

    SmartDialogs &m_placement;
    ui::Ui &m_ui;
    grid::GridPreview *m_sprPreview;
    QComboBox *m_cmbPage;
    QPushButton *m_btnStampa;
    QPushButton *m_btnAnnulla;
    QLineEdit *m_txtRetval;
};

} // namespace qvr
