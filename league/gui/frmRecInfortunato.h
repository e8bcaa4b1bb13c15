#pragma once
// "Recupera infortunato": the team's injured list, one row chosen to be reinstated.
#include "db/records/cTesserato.h"
#include "common/gui/WidgetsFwd.h"

#include <QDialog>
#include <QList>

#include <functional>

namespace qvr {

class frmRecInfortunato : public QDialog
{
    Q_OBJECT
public:
    // `infortunati`: element 0 unused; `sostituti(id)`: the name of the roster's substitute
    // of that registration, empty when none; `corsivo`: the league limits non-EU players.
    frmRecInfortunato(const QList<RigaRosa> &infortunati, const std::function<QString(qint32)> &sostituti,
                      bool corsivo, QWidget *parent = nullptr);

    QLabel *Label1;
    QTableWidget *grdInf;
    QPushButton *btnOk, *btnAnnulla, *btnHelp;
    // The chosen registration; 0 when none.
    qint32 scelto() const;

private:
    QList<qint32> m_id;
};

} // namespace qvr
