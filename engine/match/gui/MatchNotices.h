#pragma once
// The two notices of a match settled beyond regular time: "Calcolo supplementari" shows the
// extra-time sheet, "Calcolo calci di rigore" the penalty sheet. They only show what the
// calculation filled; OK hides them. AvvisiIncontroFinestre shows them modally while the
// calculation waits, extra time first.
#include "common/gui/GenericDialog.h"
#include "engine/match/MatchTypes.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

class frmSupple : public GenericDialog
{
    Q_OBJECT
public:
    frmSupple(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);
    void carica(const FoglioSupplementari &foglio);

private:
    QLabel *m_lblCasa;
    QLabel *m_lblFuori;
    QLabel *m_lblFC;
    QLabel *m_lblTotCasa;
    QLabel *m_lblTotFuori;
    QLabel *m_lblGolCasa;
    QLabel *m_lblGolFuori;
    QTableWidget *m_grdCasa;
    QTableWidget *m_grdFuori;
};

class frmRigori : public GenericDialog
{
    Q_OBJECT
public:
    frmRigori(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);
    void carica(const FoglioRigori &foglio);

private:
    QLabel *m_lblCasa;
    QLabel *m_lblFuori;
    QLabel *m_lblGolCasa;
    QLabel *m_lblGolFuori;
    QLabel *m_lblSpareggio;
    QTableWidget *m_grdCasa;
    QTableWidget *m_grdFuori;
};

class AvvisiIncontroFinestre : public AvvisiIncontro
{
public:
    AvvisiIncontroFinestre(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr)
        : m_placement(placement), m_ui(ui), m_parent(parent)
    {
    }
    void mostraSupplementari(const FoglioSupplementari &foglio) override;
    void mostraRigori(const FoglioRigori &foglio) override;

private:
    SmartDialogs &m_placement;
    ui::Ui &m_ui;
    QWidget *m_parent;
};

} // namespace qvr
