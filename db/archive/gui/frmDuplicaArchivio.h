#pragma once
// The dialog "Duplica Archivio": the name and season year of the copy of the open league's
// player archive. The caller fills lblNomeSorg, lblAnnoSorg, txtAnno and
// txtAnnoCorrenteTxt, shows it modally and reads txtREtval ("True" after OK),
// txtAnnoCorrenteTxt and txtNomeArchivio. The year box UpDown1 shows the copy's season and
// moves it by a year with its arrows. It is only hidden when it closes, so it keeps the name
// typed last for the next use.
#include "common/gui/GenericDialog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qvr {

struct DatiDuplicaArchivio;

class frmDuplicaArchivio : public GenericDialog
{
    Q_OBJECT
public:
    frmDuplicaArchivio(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    // Fills the controls from `dati`, shows the dialog modally and gives back its answer.
    void mostra(DatiDuplicaArchivio &dati);

    // Opens the help at this dialog's topic (its help page, or the message that it is missing).
    std::function<void()> apriGuida;

    QLabel *lblNomeSorg;
    QLabel *lblAnnoSorg;
    QLineEdit *txtNomeArchivio;
    QLabel *txtAnno;
    QSpinBox *UpDown1;
    QLineEdit *txtAnnoCorrenteTxt;
    QLineEdit *txtREtval;
    QPushButton *btnOk;
    QPushButton *btnAnnulla;
    QPushButton *btnHelp;

protected:
    void setCancelledAnswer() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onOk();
    void onAnnulla();
    // The year the arrows reached, in the two fields the caller reads.
    void mostraAnno(int anno);
};

} // namespace qvr
