/*
 * Asks for the terms of a player's purchase: role, cost, contract years, and whether it is a loan
 * or a youth signing. The role list and the loan box rewrite the cost through the price function
 * handed to the constructor, and a loan also locks the contract field. onOk checks the entries
 * against the limit shown in lblMax and closes the dialog only when they pass, leaving "True" in
 * m_esito; the cancel button leaves "0".
 */
#include "league/gui/frmAcqGiocatore.h"
#include "league/gui/GuidaLega.h"

#include "common/KeyFilters.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/PulsantiRisposta.h"
#include "league/MarketOperations.h"
#include "league/gui/FiltroTasti.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

// costoRuolo is called with a role from 1 to 4 and true for a loan, and answers the price to
// propose. liNoPrestito makes onRuolo propose 0 for a loan while chkLI is ticked.
frmAcqGiocatore::frmAcqGiocatore(ui::Ui &ui, std::function<qint32(int, bool)> costoRuolo, bool liNoPrestito,
                                 QWidget *parent)
    : QDialog(parent)
    , m_ui(ui)
    , m_costo(std::move(costoRuolo))
    , m_liNoPrestito(liNoPrestito)
{
    setObjectName(QStringLiteral("frmAcqGiocatore"));
    setWindowTitle(QStringLiteral("Acquista calciatore"));
    setModal(true);
    lblSq = named(new QLabel, "lblSq");
    lblGioc = named(new QLabel, "lblGioc");
    lblNascita = named(new QLabel, "lblNascita");
    for (QLabel *l : {lblSq, lblGioc, lblNascita})
        l->setTextFormat(Qt::PlainText);
    lblMax = named(new QLabel(QStringLiteral("0")), "lblMax");
    cmbRuolo = named(new QComboBox, "cmbRuolo");
    cmbRuolo->addItems({QStringLiteral("Portiere"), QStringLiteral("Difensore"), QStringLiteral("Centrocampista"),
                        QStringLiteral("Attaccante")});
    cmbRuolo->setCurrentIndex(-1);
    cmbRuolo->setToolTip(QStringLiteral("Ruolo di tesseramento: può essere diverso dal ruolo del giocatore"));
    txtCosto = named(new QLineEdit, "txtCosto");
    txtCosto->setToolTip(QStringLiteral("Costo dell'acquisto"));
    txtCont = named(new QLineEdit(QStringLiteral("1")), "txtCont");
    txtCont->setToolTip(QStringLiteral("Anno di contratto del primo tesseramento"));
    lblCont = named(new QLabel(QStringLiteral("Co&ntratto:")), "lblCont");
    lblCont->setBuddy(txtCont);
    // The filter sees typed characters only; pasted text gets past it, so onOk still parses both
    // fields.
    ApplicaFiltroTasti(txtCosto, FiltraTastoCifre);
    ApplicaFiltroTasti(txtCont, FiltraTastoCifre);
    chkInPrestito = named(new QCheckBox(QStringLiteral("&In prestito")), "chkInPrestito");
    chkInPrestito->setToolTip(QStringLiteral("Se cliccata il giocatore viene tesserato in prestito"));
    // In the third state, onRuolo leaves the cost and the contract field as they are.
    chkInPrestito->setTristate(true);
    chkInPrimavera = named(new QCheckBox(QStringLiteral("&Primavera")), "chkInPrimavera");
    chkInPrestito->hide();
    chkInPrimavera->hide();
    chkCM = named(new QCheckBox, "chkCM");
    chkLI = named(new QCheckBox, "chkLI");
    chkCM->hide();
    chkLI->hide();
    std::tie(btnOk, btnAnnulla, btnHelp) = CreaPulsantiRisposta();
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(10020); });
    btnOk->setDefault(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Squadra:"), lblSq);
    form->addRow(QStringLiteral("Giocatore:"), lblGioc);
    form->addRow(QStringLiteral("Nascita:"), lblNascita);
    auto *ruolo = new QLabel(QStringLiteral("&Ruolo:"));
    ruolo->setBuddy(cmbRuolo);
    form->addRow(ruolo, cmbRuolo);
    auto *costo = new QLabel(QStringLiteral("&Costo:"));
    costo->setBuddy(txtCosto);
    form->addRow(costo, txtCosto);
    form->addRow(lblCont, txtCont);
    form->addRow(QStringLiteral("Massimo:"), lblMax);
    auto *caselle = new QHBoxLayout;
    caselle->addWidget(chkInPrestito);
    caselle->addWidget(chkInPrimavera);
    caselle->addWidget(chkCM);
    caselle->addWidget(chkLI);
    caselle->addStretch();
    QHBoxLayout *pulsanti = RigaADestra({btnOk, btnAnnulla, btnHelp});
    // The widgets were made without a parent; the layout set on the dialog hands them over to it.
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(form);
    tutto->addLayout(caselle);
    tutto->addLayout(pulsanti);

    // activated and clicked answer the user's actions, not changes made by code, which is why
    // impostaRuolo and onPrimavera call the handlers themselves.
    connect(cmbRuolo, &QComboBox::activated, this, [this] { onRuolo(); });
    connect(chkInPrestito, &QCheckBox::clicked, this, [this] { onPrestito(); });
    connect(chkInPrimavera, &QCheckBox::clicked, this, [this] { onPrimavera(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { onOk(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] {
        m_esito = QStringLiteral("0");
        reject();
    });
    txtCosto->setFocus();
}

void frmAcqGiocatore::impostaRuolo(int indice)
{
    cmbRuolo->setCurrentIndex(indice);
    onRuolo();
}

void frmAcqGiocatore::onRuolo()
{
    // With chkCM ticked, choosing a role changes neither the cost nor the contract field.
    if (chkCM->isChecked())
        return;
    // The list index from 0 becomes the role number from 1: Difensore has index 1 and gives 2. No
    // choice is -1 and gives 0, for which no price is asked.
    const int ruolo = cmbRuolo->currentIndex() + 1;
    const bool conRuolo = ruolo >= 1;
    if (chkInPrestito->checkState() == Qt::Checked) {
        if (conRuolo)
            txtCosto->setText(QString::number(m_costo(ruolo, true)));
        // Must follow the price above, which it overwrites.
        if (m_liNoPrestito && chkLI->isChecked())
            txtCosto->setText(QStringLiteral("0"));
        txtCont->setEnabled(false);
    } else if (chkInPrestito->checkState() == Qt::PartiallyChecked) {
        return;
    } else {
        if (conRuolo)
            txtCosto->setText(QString::number(m_costo(ruolo, false)));
        txtCont->setEnabled(true);
    }
}

void frmAcqGiocatore::onPrestito()
{
    if (chkCM->isChecked())
        return;
    const int ruolo = cmbRuolo->currentIndex() + 1;
    if (chkInPrestito->checkState() == Qt::Checked) {
        if (ruolo >= 1)
            txtCosto->setText(QString::number(m_costo(ruolo, true)));
        txtCont->setEnabled(false);
        // A loan and a youth signing exclude each other; onPrimavera does the reverse.
        chkInPrimavera->setChecked(false);
    } else {
        if (ruolo >= 1)
            txtCosto->setText(QString::number(m_costo(ruolo, false)));
        txtCont->setEnabled(true);
    }
}

void frmAcqGiocatore::onPrimavera()
{
    if (chkInPrimavera->isChecked() && chkInPrestito->checkState() != Qt::Unchecked) {
        chkInPrestito->setCheckState(Qt::Unchecked);
        // The box is now unticked, so this brings back the purchase price and unlocks the contract
        // field.
        onPrestito();
    }
}

void frmAcqGiocatore::onOk()
{
    // Blank fields count as a cost of 0 and a contract of 1 year.
    if (txtCosto->text().trimmed().isEmpty())
        txtCosto->setText(QStringLiteral("0"));
    if (txtCont->text().trimmed().isEmpty())
        txtCont->setText(QStringLiteral("1"));
    const QString contratto = txtCont->text().trimmed().toUpper();
    // These two words pass in place of a number, in any letter case. anni may then be empty, so it
    // is read only after this flag has been tested.
    const bool contrattoSpeciale = contratto == QLatin1String("PRES") || contratto == QLatin1String("INF");
    const std::optional<qint32> costo = NumeroIntero(txtCosto->text());
    // The upper bound below leaves room for the youth addition: 32000 + 100 = 32100, still under
    // 32767.
    const std::optional<qint32> anni = NumeroIntero(txtCont->text());
    // The contract is stored in 16 bits (100 more for a youth one).
    if (!costo || *costo < 0 || (!contrattoSpeciale && (!anni || *anni < 0 || *anni > 32000))) {
        m_ui.exclamation(QStringLiteral("Non è stato inserito un valore corretto nel prezzo o nel contratto."));
        return;
    }
    // The label's text is the limit itself; if it is no number the limit is 0 and only a free
    // purchase passes. With a limit of 25, a cost of 25 is accepted and 26 refused.
    const qint32 massimo = NumeroIntero(lblMax->text()).value_or(0);
    if (*costo > massimo) {
        m_ui.exclamation(massimo == 1 ? QStringLiteral("Questa squadra non può spendere più di 1 credito.")
                                      : QStringLiteral("Questa squadra non può spendere più di ")
                                            + lblMax->text().trimmed() + QStringLiteral(" crediti."));
        return;
    }
    // Corrected rather than refused: after the message the dialog goes on to close with 1 year.
    if (!contrattoSpeciale && *anni == 0) {
        m_ui.exclamation(QStringLiteral("Il contratto di un giocatore non può essere di 0 anni, verrà impostato a 1."));
        txtCont->setText(QStringLiteral("1"));
    }
    m_esito = QStringLiteral("True");
    accept();
}

} // namespace qvr
