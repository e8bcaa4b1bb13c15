#pragma once
// The custom team fields of one fantasy team, under the label "Campi personali:": the grid
// `grdPers` with a row per field of the league ("Campo", "Valore").
//
// The same widget serves two windows:
//   - the "&Dati" tab of the team window, read-only: the frame calls carica() with the team
//     shown (CaricaCampiPersonali), after the roster in its refresh and after the data
//     dialog has closed;
//   - the "Gene&rale" tab of the team data dialog, editable: each row's "..." edits the
//     value (a text in frmCampoMemo, a document chosen in the selection box), and
//     "Modifica campi" opens the definitions editor frmCampo. The writes go into the
//     dialog's transaction level.
#include "views/gui/AmbienteDatiSquadra.h"
#include "common/gui/WidgetsFwd.h"

#include <QWidget>

#include <optional>

namespace qvr {

namespace grid {
class GridView;
}

class GrigliaCampiPersonali : public QWidget
{
    Q_OBJECT
public:
    // Read-only, for the team window.
    explicit GrigliaCampiPersonali(LeagueDb &lega, QWidget *parent = nullptr);
    // Editable, for the team data dialog.
    explicit GrigliaCampiPersonali(AmbienteDatiSquadra ambiente, QWidget *parent = nullptr);

    // CaricaGrigliaCampi / CaricaCampiPersonali: the rows of the team's values.
    void carica(qint32 idSquadra);
    qint32 idSquadra() const { return m_idSquadra; }

    QLabel *lblPers;
    grid::GridView *grdPers;
    QPushButton *btnModCampi = nullptr;  // editable only

protected:
    // The value column follows the grid's width.
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void modificaValore(int riga);
    void modificaDocumento(int riga);
    void modificaTesto(int riga);
    void modificaCampi();

    GrigliaCampiPersonali(LeagueDb &lega, std::optional<AmbienteDatiSquadra> ambiente, QWidget *parent);

    LeagueDb &m_db;
    // Only the editable grid opens dialogs.
    std::optional<AmbienteDatiSquadra> m_ambiente;
    bool m_modificabile;
    qint32 m_idSquadra = 0;
};

} // namespace qvr
