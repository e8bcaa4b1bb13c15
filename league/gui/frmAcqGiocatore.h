#pragma once
// "Acquista calciatore": role, cost, contract and the loan and youth options of a purchase;
// also "Modifica tesserato" and the substitute of the injured list, with other presets. The
// caller fills it, shows it with exec() and reads `esito()` ("True" after OK, "0" after
// Annulla) and the fields.
#include "common/gui/WidgetsFwd.h"

#include <QDialog>

#include <functional>

namespace qvr {

namespace ui {
class Ui;
}

class frmAcqGiocatore : public QDialog
{
    Q_OBJECT
public:
    // `costoRuolo(ruolo, prestito)`: the league's purchase or loan cost of a role 1 to 4.
    frmAcqGiocatore(ui::Ui &ui, std::function<qint32(int ruolo, bool prestito)> costoRuolo, bool liNoPrestito,
                    QWidget *parent = nullptr);

    QLabel *lblSq, *lblGioc, *lblNascita, *lblMax, *lblCont;
    QComboBox *cmbRuolo;
    QLineEdit *txtCosto, *txtCont;
    QCheckBox *chkInPrestito, *chkInPrimavera, *chkCM, *chkLI;
    QPushButton *btnOk, *btnAnnulla, *btnHelp;

    // "True" after OK, "0" otherwise.
    QString esito() const { return m_esito; }
    bool confermato() const { return m_esito == QLatin1String("True"); }
    // Sets the role and runs the role change, as a caller that presets it does.
    void impostaRuolo(int indice);

private:
    void onRuolo();
    void onPrestito();
    void onPrimavera();
    void onOk();

    ui::Ui &m_ui;
    std::function<qint32(int, bool)> m_costo;
    bool m_liNoPrestito;
    QString m_esito = QStringLiteral("0");
};

} // namespace qvr
