/*
 * Builds the form for a new player and, on confirmation, turns its fields into a cGiocatoreA
 * record that AggiungiGiocatoreConAppartenenze stores. The constructor fills the matchday list
 * from the database; the caller then writes the team IDs into three hidden boxes, which
 * confermabile reads back. A storage failure closes the window as a cancellation and is told apart
 * from a real one by fallito().
 */
#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "matchday/gui/frmAddGioc.h"

#include "common/KeyFilters.h"
#include "db/archive/SerieAMatchdays.h"
#include "matchday/archive/CampiRiga.h"
#include "matchday/archive/ModificheArchivio.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuida = 11310;

// Reads a box as a number by keeping only its digits: "12" gives 12, and an empty box gives 0
// rather than an error.
qint64 numero(const QLineEdit *campo)
{
    QString cifre = campo->text();
    cifre.removeIf([](QChar c) { return !c.isDigit(); });
    return cifre.isEmpty() ? 0 : cifre.toLongLong();
}

} // namespace THIS_FILE
} // namespace

frmAddGioc::frmAddGioc(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, int giornataEditor, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmAddGioc"), posizioni, ui, parent)
    , m_db(db)
{
    setWindowTitle(QStringLiteral("Aggiungi giocatore"));
    txtCodice = named(new QLineEdit(this), "txtCodice");
    // Nine digits reach at most 999999999, which fits the qint32 that confermabile casts to. The
    // four digits of height and weight fit a qint16 and the two of txtFMld a quint8 in the same
    // way.
    txtCodice->setMaxLength(9);
    FiltraTasti(txtCodice, FiltraTastoCifre);
    txtNome = named(new QLineEdit(this), "txtNome");
    txtNome->setToolTip(QStringLiteral("COGNOME Nome"));
    txtNome->setMaxLength(kLunghezzaTesto);
    FiltraTasti(txtNome, FiltraTastoTesto);
    cmbRuolo = named(new QComboBox(this), "cmbRuolo");
    cmbRuolo->setToolTip(QStringLiteral("Ruolo predefinito"));
    // The order matters: the stored role is the list position plus one, from 1 for Portiere to 4
    // for Attaccante.
    cmbRuolo->addItems({QStringLiteral("Portiere"), QStringLiteral("Difensore"), QStringLiteral("Centrocampista"),
                        QStringLiteral("Attaccante")});
    txtFMld = named(new QLineEdit(QStringLiteral("01"), this), "txtFMld");
    txtFMld->setInputMask(QStringLiteral("99"));
    txtFMld->setFixedWidth(40);
    chkExtra = named(new QCheckBox(QStringLiteral("E&xtracomunitario"), this), "chkExtra");
    txtLuogo = named(new QLineEdit(this), "txtLuogo");
    txtLuogo->setMaxLength(kLunghezzaTesto);
    FiltraTasti(txtLuogo, FiltraTastoTesto);
    txtData = named(new QLineEdit(this), "txtData");
    txtData->setInputMask(QStringLiteral("99/99/9999"));
    txtData->setText(QStringLiteral("01/01/1900"));
    txtAltezza = named(new QLineEdit(QStringLiteral("0"), this), "txtAltezza");
    txtAltezza->setMaxLength(4);
    FiltraTasti(txtAltezza, FiltraTastoCifre);
    txtPeso = named(new QLineEdit(QStringLiteral("0"), this), "txtPeso");
    txtPeso->setMaxLength(4);
    FiltraTasti(txtPeso, FiltraTastoCifre);

    // The two radio buttons share this box as parent, which makes them mutually exclusive. One is
    // checked from the start, so confermabile needs to test only chkMinore.
    auto *provenienza = named(new QGroupBox(QStringLiteral("Provenienza"), this), "fraProvenienza");
    chkMinore = named(new QRadioButton(QStringLiteral("&Italia - Serie minore"), provenienza), "chkMinore");
    chkMinore->setToolTip(QStringLiteral("Provenienza da una squadra Italiana di serie minore"));
    chkMinore->setChecked(true);
    chkEstera = named(new QRadioButton(QStringLiteral("&Estero"), provenienza), "chkEstera");
    chkEstera->setToolTip(QStringLiteral("Provenienza da una squadra estera"));
    cmbGior = named(new QComboBox(provenienza), "cmbGior");
    cmbGior->setToolTip(QStringLiteral("Prima giornata di Serie A in cui il giocatore partecipa"));
    auto *p = new QFormLayout(provenienza);
    p->addRow(chkMinore);
    p->addRow(chkEstera);
    p->addRow(QStringLiteral("Giorna&ta di tesseramento:"), cmbGior);

    // These boxes are never shown and only carry IDs as text. One left empty or not numeric is
    // read as 0 by toInt.
    txtIDSquadra = named(new QLineEdit(this), "txtIDSquadra");
    IDSquadraSerieMinore = named(new QLineEdit(this), "IDSquadraSerieMinore");
    IDSquadraSerieEstera = named(new QLineEdit(this), "IDSquadraSerieEstera");
    for (QWidget *w : std::initializer_list<QWidget *>{txtIDSquadra, IDSquadraSerieMinore, IDSquadraSerieEstera})
        w->hide();

    // addRow makes each field the buddy of its label, so the letter after & moves the focus to
    // that field.
    auto *dati = new QFormLayout;
    dati->addRow(QStringLiteral("&Codice:"), txtCodice);
    dati->addRow(QStringLiteral("No&me:"), txtNome);
    dati->addRow(QStringLiteral("&Ruolo:"), cmbRuolo);
    dati->addRow(QStringLiteral("&Fantamiliardi:"), txtFMld);
    dati->addRow(chkExtra);
    dati->addRow(QStringLiteral("&Luogo di nascita:"), txtLuogo);
    dati->addRow(QStringLiteral("&Data:"), txtData);
    dati->addRow(QStringLiteral("Alte&zza:"), txtAltezza);
    dati->addRow(QStringLiteral("&Peso:"), txtPeso);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(dati);
    layout->addWidget(provenienza);
    layout->addLayout(rigaPulsanti(THIS_FILE::kGuida));
    setMinimumWidth(360);

    // If the read fails and GestisciErroreDB returns, the value stays 0 and the matchday list
    // stays empty.
    int ultima = 0;
    try {
        ultima = UltimaGiornataDiA(m_db);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmAddGioc"));
    }
    for (int g = 1; g <= ultima; ++g)
        cmbGior->addItem(QString::number(g));
    // The position counts from 0, so 4 preselects matchday 5. A position outside the list is
    // ignored, and the first matchday stays selected.
    if (giornataEditor >= 0 && giornataEditor < cmbGior->count())
        cmbGior->setCurrentIndex(giornataEditor);

    ripristinaPosizione();
}

bool frmAddGioc::confermabile()
{
    MouseInAttesa attesa(m_ui);
    // Returning false without annulla() leaves m_fallito false, so a missing name does not count
    // as a storage failure.
    if (txtNome->text().trimmed().isEmpty()) {
        m_ui.exclamation(QStringLiteral("Il nome del giocatore deve essere definito."));
        return false;
    }
    cGiocatoreA g;
    g.CodiceDudud = qint32(THIS_FILE::numero(txtCodice));
    g.Nome = txtNome->text().trimmed().left(kLunghezzaTesto);
    g.Ruolo = quint8(cmbRuolo->currentIndex() + 1);
    g.CostoDudud = quint8(THIS_FILE::numero(txtFMld));
    g.Extracom = chkExtra->isChecked();
    g.LuogoDiNascita = txtLuogo->text().trimmed().left(kLunghezzaTesto);
    // A text that DataDaTesto cannot turn into a date is stored as dataZeroArchivio(), with no
    // message to the user.
    g.DataDiNascita = DataDaTesto(txtData->text()).value_or(dataZeroArchivio());
    g.Altezza = qint16(THIS_FILE::numero(txtAltezza));
    g.Peso = qint16(THIS_FILE::numero(txtPeso));
    // The chosen origin decides which special team's ID is passed on as the player's origin.
    const qint32 origine = (chkMinore->isChecked() ? IDSquadraSerieMinore : IDSquadraSerieEstera)->text().toInt();
    // The list holds matchdays from 1 in order, so the position plus one is the matchday: position
    // 0 stands for matchday 1.
    if (AggiungiGiocatoreConAppartenenze(m_db, g, txtIDSquadra->text().toInt(), cmbGior->currentIndex() + 1, origine))
        return true;
    // Reported: the window closes as cancelled.
    m_fallito = true;
    // m_fallito is set before the window is cancelled, so it is already true for whoever reads the
    // answer. The false that follows keeps the confirmation from going ahead after the cancel.
    annulla();
    return false;
}

} // namespace qvr
