#pragma once
// The maintenance window that packs every saved statistics query into one cabinet,
// "Query/QueryPack.cab" of the data folder, to hand the set on as a single file. No command
// of the program opens it.
#include <QDialog>

class QPushButton;

namespace qvr {

namespace ui {
class Ui;
}

class frmCab : public QDialog
{
public:
    // `cartellaDati`: the data folder; the outcome is told through `ui`.
    frmCab(const QString &cartellaDati, ui::Ui &ui, QWidget *parent = nullptr);

    QPushButton *btnCompress;

private:
    void comprimi();

    QString m_cartellaDati;
    ui::Ui &m_ui;
};

} // namespace qvr
