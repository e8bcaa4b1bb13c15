#pragma once
// "Modifica Incontro": one pairing template of a group (home and away position, match kind,
// fantasy matchday, Serie A matchday), and the place where the league's fantasy matchdays are
// added, renamed and removed with everything played on them. It stores no pairing:
// ModificaIncontro returns the pairing chosen.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

#include <QList>

#include <optional>

namespace qvr {

class LeagueDb;
struct cAccoppiamento;

class frmIncontro : public GenericDialog
{
    Q_OBJECT
public:
    // With `incontro`, the pairing the box shows: the group's `posizioni` in both lists, then
    // the pairing's own kind, positions, fantasy matchday and Serie A matchday where the lists
    // have them (the first entries otherwise; a new pairing's zeros choose nothing).
    frmIncontro(LeagueDb &db, SmartDialogs &placement, QWidget *parent = nullptr, const QList<qint16> &posizioni = {},
                const cAccoppiamento *incontro = nullptr);

    // `incontro` with the kind, positions and matchdays chosen.
    cAccoppiamento incontroScelto(cAccoppiamento incontro) const;

    void CaricaComboGiornate();

protected:
    bool confermabile() override;

private:
    void mostraIncontro(const QList<qint16> &posizioni, const cAccoppiamento &incontro);
    void regolaTipo();
    void regolaGiornata();
    void onAddGiornata();
    void onModGiornata();
    void onRimGiornata();

    LeagueDb &m_db;
    SmartDialogs &m_placement;
    QComboBox *m_cmbPosCasa;
    QComboBox *m_cmbPosFuori;
    QComboBox *m_cmbTipo;
    QComboBox *m_cmbGiornata;
    QComboBox *m_cmbGiornataDiA;
    QPushButton *m_btnModGiornata;
    QPushButton *m_btnRimGiornata;
    QList<QLabel *> m_label1;
};

// Shows the box modally over `parent` on `incontro`: the pairing with the choices after OK,
// nullopt after Annulla. The matchdays added, renamed or removed in the box are written at once,
// into the level the caller opened before.
std::optional<cAccoppiamento> ModificaIncontro(LeagueDb &db, SmartDialogs &placement, QWidget *parent,
                                               const QList<qint16> &posizioni, const cAccoppiamento &incontro);

} // namespace qvr
