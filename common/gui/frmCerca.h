#pragma once
// The search box: asks for a player's name, or part of it, and whether to search from the
// first entry or on from the last match. The calling window keeps the box while it is open
// itself, so the name keeps the last text searched.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

#include <QString>

namespace qvr {

struct RispostaCerca
{
    // Cerca was pressed (or Ctrl held): look for `nome`.
    bool cerca = false;
    QString nome;
    // From the first entry: the caller's last match goes back to the start, even when the
    // search was cancelled.
    bool dallInizio = true;
};

class frmCerca : public GenericDialog
{
    Q_OBJECT
public:
    frmCerca(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    // With Ctrl held, on from the last match with the last name, without showing the box;
    // otherwise from the first entry, the box shown modally.
    RispostaCerca chiedi(bool tastoCtrl);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RispostaCerca risposta(bool cerca) const;

    QLineEdit *m_txtNome;
    QRadioButton *m_optInizio;
    QRadioButton *m_optUltimo;
};

} // namespace qvr
