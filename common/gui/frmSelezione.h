#pragma once
// The selection box: offers a list prepared by the caller and answers with the chosen entry,
// with a cancel, or (when the caller shows btnNoAssoc) with "no entry to associate". The
// caller fills lst (each entry carries a 32-bit item value, see aggiungiVoce), sets lbl and
// the caption, may show btnNoAssoc and preselect an entry, shows the box modally and reads
// txtSelected: the chosen position (from 0), "-1" cancelled, "-2" no association; after OK
// txtItemData holds the chosen entry's item value. The box leaves the busy pointer on.
#include "common/gui/GenericDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qvr {

class frmSelezione : public GenericDialog
{
    Q_OBJECT
public:
    // The role under which an entry of lst keeps its item value.
    static constexpr int kItemDataRole = Qt::UserRole;

    frmSelezione(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    // Appends an entry with its item value.
    void aggiungiVoce(const QString &text, qint32 itemData);

    QLabel *lbl() const { return m_lbl; }
    QListWidget *lst() const { return m_lst; }
    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnAnnulla() const { return m_btnAnnulla; }
    QPushButton *btnNoAssoc() const { return m_btnNoAssoc; }
    QLineEdit *txtSelected() const { return m_txtSelected; }
    QLineEdit *txtItemData() const { return m_txtItemData; }

protected:
    void setCancelledAnswer() override;

private:
    void onOk();
    void answer(const QString &selected);

    QLabel *m_lbl;
    QListWidget *m_lst;
    QPushButton *m_btnOk;
    QPushButton *m_btnAnnulla;
    QPushButton *m_btnNoAssoc;
    QLineEdit *m_txtSelected;
    QLineEdit *m_txtItemData;
};

} // namespace qvr
