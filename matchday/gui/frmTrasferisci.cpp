#include "db/core/LeagueDb.h"
#include "matchday/gui/frmTrasferisci.h"

#include "common/OutsidePrograms.h"
#include "db/archive/SerieAMatchdays.h"
#include "matchday/archive/GiocatoriDaFile.h"
#include "platform/dao/DaoError.h"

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

constexpr int kGuidaTrasferisci = 11320;

} // namespace THIS_FILE
} // namespace

frmTrasferisci::frmTrasferisci(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, const QComboBox &squadre,
                               int giornataEditor, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmTrasferisci"), posizioni, ui, parent)
    , m_db(db)
{
    setWindowTitle(QStringLiteral("Trasferisci giocatore"));
    cmbSq = named(new QComboBox(this), "cmbSq");
    cmbGior = named(new QComboBox(this), "cmbGior");
    txtIDGioc = named(new QLineEdit(this), "txtIDGioc");
    txtIDGioc->hide();
    auto *istruzioni = named(new QLabel(QStringLiteral("Seleziona la squadra di destinazione e la giornata (ovvero la "
                                                       "prima giornata in cui il giocatore risulta tesserato per "
                                                       "l'altra squadra)."),
                                        this),
                             "Label1");
    istruzioni->setWordWrap(true);
    btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    btnOk->setDefault(true);
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    auto *campi = new QFormLayout;
    campi->addRow(QStringLiteral("S&quadra:"), cmbSq);
    campi->addRow(QStringLiteral("Gio&rnata:"), cmbGior);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(btnHelp);
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(istruzioni);
    layout->addLayout(campi);
    layout->addLayout(pulsanti);
    setMinimumWidth(340);

    int ultima = 0;
    try {
        ultima = UltimaGiornataDiA(m_db);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmTrasferisci"));
    }
    for (int g = 1; g <= ultima; ++g)
        cmbGior->addItem(QString::number(g));
    for (int i = 0; i < squadre.count(); ++i)
        cmbSq->addItem(squadre.itemText(i), squadre.itemData(i));
    if (cmbSq->count() > 0)
        cmbSq->setCurrentIndex(0);
    if (cmbGior->count() > 0)
        cmbGior->setCurrentIndex(std::min(giornataEditor + 1, cmbGior->count() - 1));

    connect(btnOk, &QPushButton::clicked, this, &frmTrasferisci::onOk);
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { chiusura(); });
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaArchivio(THIS_FILE::kGuidaTrasferisci); });
    ripristinaPosizione();
}

void frmTrasferisci::onOk()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    if (cmbSq->currentIndex() >= 0 && cmbGior->currentIndex() >= 0)
        m_fallito = !SpostaGiocatore(m_db, txtIDGioc->text().toInt(), cmbGior->currentIndex() + 1, cmbGior->count(),
                                     cmbSq->currentData().toInt());
    hide();
}

void frmTrasferisci::chiusura()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    hide();
}

frmScegliTrasferimento::frmScegliTrasferimento(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmScegliTrasferimento"), posizioni, ui, parent)
{
    setWindowTitle(QStringLiteral("Giocatore trovato"));
    auto *testo = new QLabel(QStringLiteral("Il giocatore non può essere rimosso dagli archivi perché una fantasquadra "
                                            "di questa lega o di un'altra lega su disco lo possiede. Se lo vuoi "
                                            "togliere in ogni caso da questa squadra di A, trasferiscilo alla squadra "
                                            "{SERIE MINORE}, alla squadra {SERIE ESTERA} o alla {ELIMINATA]."),
                             this);
    testo->setWordWrap(true);
    auto *cornice = named(new QGroupBox(QStringLiteral("Trasferire?"), this), "Frame1");
    optMinore = named(new QRadioButton(QStringLiteral("Trasferire a {SERIE &MINORE}"), cornice), "optMinore");
    optEstera = named(new QRadioButton(QStringLiteral("Trasferire a {SERIE &ESTERA}"), cornice), "optEstera");
    optEliminata = named(new QRadioButton(QStringLiteral("Trasferire a {E&LIMINATA}"), cornice), "optEliminata");
    optMinore->setChecked(true);
    auto *opzioni = new QVBoxLayout(cornice);
    for (QRadioButton *o : {optMinore, optEstera, optEliminata})
        opzioni->addWidget(o);
    txtRetval = named(new QLineEdit(this), "txtRetval");
    txtRetval->hide();
    btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    btnOk->setDefault(true);
    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(testo, 1);
    corpo->addWidget(cornice);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addLayout(pulsanti);
    setMinimumWidth(480);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        // Left on for the caller's work; the caller puts the normal pointer back.
        MouseAttesa(m_ui);
        txtRetval->setText(optMinore->isChecked() ? QStringLiteral("1")
                           : optEstera->isChecked() ? QStringLiteral("2")
                                                    : QStringLiteral("3"));
        hide();
    });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { chiusura(); });
    ripristinaPosizione();
}

void frmScegliTrasferimento::chiusura()
{
    txtRetval->setText(QStringLiteral("0"));
    hide();
}

} // namespace qvr
