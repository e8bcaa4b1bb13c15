/*
 * Builds the dialog for a single ledger movement and passes what was typed to the market and
 * ledger functions. The caller runs carica first, which keeps the team and the entry number in
 * m_idSquadra and m_progressivo; onOk and onElimina later use these two to say which entry is
 * meant. The direction of the amount lives in cmbEU and its size in txtCred, so the two have to be
 * read and set together. The dialog closes with accept after a save or deletion that succeeded,
 * and stays open with its contents when one fails.
 */
#include "league/gui/frmEntryInBilancio.h"
#include "league/gui/GuidaLega.h"

#include "common/KeyFilters.h"
#include "common/TextHelpers.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/PulsantiRisposta.h"
#include "db/core/LeagueDb.h"
#include "db/records/cEntryInBilancio.h"
#include "db/teams/Ledger.h"
#include "league/LivelloComando.h"
#include "league/MarketOperations.h"
#include "league/gui/FiltroTasti.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

frmEntryInBilancio::frmEntryInBilancio(LeagueDb &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("frmEntryInBilancio"));
    setWindowTitle(QStringLiteral("Movimenti"));
    setModal(true);
    lblSq = named(new QLabel, "lblSq");
    // Plain text keeps a team name that contains markup from being rendered as rich text.
    lblSq->setTextFormat(Qt::PlainText);
    cmbEU = named(new QComboBox, "cmbEU");
    cmbEU->addItems({QStringLiteral("Entrata"), QStringLiteral("Uscita")});
    txtDesc = named(new QPlainTextEdit, "txtDesc");
    txtDesc->setToolTip(QStringLiteral("Descrizione della voce di bilancio"));
    txtDesc->setFixedHeight(70);
    txtCred = named(new QLineEdit(QStringLiteral("0")), "txtCred");
    txtGiornata = named(new QLineEdit, "txtGiornata");
    ApplicaFiltroTasti(txtCred, FiltraTastoCifre);
    ApplicaFiltroTasti(txtGiornata, FiltraTastoCifre);
    ApplicaFiltroTasti(txtDesc, FiltraTastoTesto);
    // The tie fills the three members by position, so its order has to match what
    // CreaPulsantiRisposta returns.
    std::tie(btnOk, btnAnnulla, btnHelp) = CreaPulsantiRisposta();
    btnElimina = named(new QPushButton(QStringLiteral("&Elimina")), "btnElimina");
    btnElimina->setToolTip(QStringLiteral("Elimina questa voce di bilancio"));
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(11400); });

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Squadra:"), lblSq);
    auto etichetta = [](const QString &testo, QWidget *campo) {
        auto *l = new QLabel(testo);
        l->setBuddy(campo);
        return l;
    };
    form->addRow(etichetta(QStringLiteral("&Tipo:"), cmbEU), cmbEU);
    form->addRow(etichetta(QStringLiteral("&Descrizione:"), txtDesc), txtDesc);
    form->addRow(etichetta(QStringLiteral("&Valore:"), txtCred), txtCred);
    form->addRow(etichetta(QStringLiteral("G&iornata:"), txtGiornata), txtGiornata);
    QHBoxLayout *pulsanti = RigaADestra({btnOk, btnAnnulla, btnHelp});
    pulsanti->insertWidget(0, btnElimina);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(form);
    tutto->addLayout(pulsanti);
    setMinimumWidth(380);

    connect(cmbEU, &QComboBox::currentIndexChanged, this, [this] { coloraValore(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { onOk(); });
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnElimina, &QPushButton::clicked, this, [this] { onElimina(); });
    // Needed once by hand: the list was filled before the connection, and setting index 0 again in
    // carica emits no signal, so a new entry would otherwise start without its green.
    coloraValore();
}

void frmEntryInBilancio::carica(qint32 idSquadra, const QString &nomeSquadra, qint32 progressivo, qint16 giornata)
{
    m_idSquadra = idSquadra;
    m_progressivo = progressivo;
    lblSq->setText(nomeSquadra);
    if (progressivo == -1) {
        txtDesc->clear();
        cmbEU->setCurrentIndex(0);
        txtCred->setText(QStringLiteral("0"));
        btnElimina->setEnabled(false);
    } else {
        cEntryInBilancio voce;
        voce.IDSquadra = idSquadra;
        voce.Progressivo = progressivo;
        LeggiEntryInBilancio(m_db, voce);
        txtDesc->setPlainText(DecodificaACapo(voce.Descrizione.trimmed()));
        cmbEU->setCurrentIndex(voce.Crediti < 0 ? 1 : 0);
        // The field shows no sign, since cmbEU carries it: -30 appears as Uscita and 30. Widening
        // to 64 bits before qAbs keeps even the lowest 32-bit value representable.
        txtCred->setText(QString::number(qAbs(qint64(voce.Crediti))));
    }
    // The matchday comes from the caller for an existing entry too, and is what onOk will hand
    // over.
    txtGiornata->setText(QString::number(giornata));
    txtCred->setFocus();
    txtCred->selectAll();
}

void frmEntryInBilancio::coloraValore()
{
    txtCred->setStyleSheet(cmbEU->currentIndex() == 1 ? QStringLiteral("color: rgb(128,0,0);")
                                                      : QStringLiteral("color: rgb(0,128,0);"));
}

void frmEntryInBilancio::onOk()
{
    // The flag for Uscita takes the place of a minus sign; m_progressivo is still -1 for a new
    // entry.
    if (SalvaVoceBilancio(m_db, m_idSquadra, m_progressivo, cmbEU->currentIndex() == 1, txtCred->text(),
                          txtDesc->toPlainText(), txtGiornata->text()))
        accept();
}

void frmEntryInBilancio::onElimina()
{
    if (!m_db.ui().askYesNo(QStringLiteral("Confermi l'eliminazione?")))
        return;
    cEntryInBilancio voce;
    voce.IDSquadra = m_idSquadra;
    voce.Progressivo = m_progressivo;
    if (InLivelloProprio(m_db, QStringLiteral("EliminaEntryInBilancio"),
                         [&] { return EliminaEntryInBilancio(m_db, voce); }))
        accept();
}

} // namespace qvr
