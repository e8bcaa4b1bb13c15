#pragma once
// The dialog "Duplica Archivio": the name and season year of the copy of the open league's
// player archive. mostra() fills it from the archive's data, shows it modally and gives back the
// answer, the year and the name. The year box UpDown1 shows the copy's season and
// moves it by a year with its arrows. It is only hidden when it closes, so it keeps the name
// typed last for the next use.
#include "common/gui/GenericDialog.h"
#include "common/gui/WidgetsFwd.h"

namespace qvr {

struct DatiDuplicaArchivio;

class frmDuplicaArchivio : public GenericDialog
{
    Q_OBJECT
public:
    frmDuplicaArchivio(SmartDialogs &placement, ui::Ui &ui, QWidget *parent = nullptr);

    // Fills the controls from `dati`, shows the dialog modally and gives back its answer.
    void mostra(DatiDuplicaArchivio &dati);

    QLabel *lblNomeSorg;
    QLabel *lblAnnoSorg;
    QLineEdit *txtNomeArchivio;
    QLabel *txtAnno;
    QSpinBox *UpDown1;
    QLineEdit *txtAnnoCorrenteTxt;

protected:
    // A copy the same as the original, in name and year, is refused.
    bool confermabile() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The year the arrows reached, in the two fields the caller reads.
    void mostraAnno(int anno);
};

} // namespace qvr
