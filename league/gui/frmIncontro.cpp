#include "league/gui/frmIncontro.h"

#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/TextHelpers.h"
#include "common/gui/ButtonEnabling.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Matchdays.h"
#include "db/records/FixtureRecords.h"
#include "league/gui/GriglieLega.h"
#include "league/gui/GuidaLega.h"
#include "league/gui/frmGiornata.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaIncontro = 11820;

QComboBox *lista(QWidget *padre, const char *nome, const char *suggerimento)
{
    auto *c = named(new QComboBox(padre), nome);
    c->setToolTip(QString::fromUtf8(suggerimento));
    return c;
}

} // namespace THIS_FILE
} // namespace

frmIncontro::frmIncontro(LeagueDb &db, SmartDialogs &placement, QWidget *parent)
    : GenericDialog(QStringLiteral("frmIncontro"), placement, db.ui(), parent)
    , m_db(db)
    , m_placement(placement)
{
    setWindowTitle(QStringLiteral("Modifica Incontro"));
    m_cmbPosCasa = THIS_FILE::lista(this, "cmbPosCasa", "Squadra in casa");
    m_cmbPosFuori = THIS_FILE::lista(this, "cmbPosFuori", "Squadra fuori casa");
    m_cmbTipo = THIS_FILE::lista(this, "cmbTipo", "Tipo dell'incontro");
    m_cmbGiornata = THIS_FILE::lista(this, "cmbGiornata", "Fantagiornata se già definita");
    m_cmbGiornataDiA = THIS_FILE::lista(this, "cmbGiornataDiA", "Giornata di A di associazione");
    m_cmbTipo->setMinimumWidth(260);
    m_cmbGiornata->setMinimumWidth(200);
    m_btnAddGiornata = PulsanteImmagine(this, "btnAddGiornata", QStyle::SP_FileDialogNewFolder, "Aggiunge fantagiornata");
    m_btnModGiornata = PulsanteImmagine(this, "btnModGiornata", QStyle::SP_FileDialogDetailedView,
                                        "Modifica nome fantagiornata");
    m_btnRimGiornata = PulsanteImmagine(this, "btnRimGiornata", QStyle::SP_TrashIcon, "Rimuove fantagiornata");
    m_btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    m_btnOk->setDefault(true);
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    m_txtRetval = named(new QLineEdit(this), "txtRetval");
    m_txtRetval->hide();
    const char *etichette[] = {"Incontro", "&Vs", "&Tipo:", "&Fantagiornata:", "Gio&rnata di A:"};
    for (int i = 0; i < 5; ++i) {
        auto *l = new QLabel(QString::fromUtf8(etichette[i]), this);
        l->setObjectName(QStringLiteral("Label1_") + QString::number(i));
        m_label1 << l;
    }
    m_label1[1]->setBuddy(m_cmbPosFuori);
    m_label1[2]->setBuddy(m_cmbTipo);
    m_label1[3]->setBuddy(m_cmbGiornata);
    m_label1[4]->setBuddy(m_cmbGiornataDiA);

    auto *griglia = new QGridLayout;
    auto *posizioni = new QHBoxLayout;
    posizioni->addWidget(m_cmbPosCasa);
    posizioni->addWidget(m_label1[1]);
    posizioni->addWidget(m_cmbPosFuori);
    posizioni->addStretch();
    griglia->addWidget(m_label1[0], 0, 0);
    griglia->addLayout(posizioni, 0, 1);
    griglia->addWidget(m_label1[2], 1, 0);
    griglia->addWidget(m_cmbTipo, 1, 1);
    auto *giornate = new QHBoxLayout;
    giornate->addWidget(m_cmbGiornata, 1);
    giornate->addWidget(m_btnAddGiornata);
    giornate->addWidget(m_btnModGiornata);
    giornate->addWidget(m_btnRimGiornata);
    griglia->addWidget(m_label1[3], 2, 0);
    griglia->addLayout(giornate, 2, 1);
    griglia->addWidget(m_label1[4], 3, 0);
    griglia->addWidget(m_cmbGiornataDiA, 3, 1, Qt::AlignLeft);
    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(m_btnOk);
    pulsanti->addWidget(m_btnAnnulla);
    pulsanti->addWidget(m_btnHelp);
    pulsanti->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(griglia);
    layout->addLayout(pulsanti);

    connect(m_cmbTipo, &QComboBox::currentIndexChanged, this, &frmIncontro::regolaTipo);
    connect(m_cmbGiornata, &QComboBox::currentIndexChanged, this, &frmIncontro::regolaGiornata);
    connect(m_btnAddGiornata, &QPushButton::clicked, this, &frmIncontro::onAddGiornata);
    connect(m_btnModGiornata, &QPushButton::clicked, this, &frmIncontro::onModGiornata);
    connect(m_btnRimGiornata, &QPushButton::clicked, this, &frmIncontro::onRimGiornata);
    connect(m_btnOk, &QPushButton::clicked, this, [this] {
        if (m_cmbGiornata->currentIndex() < 0) {
            m_ui.exclamation(QStringLiteral("Selezionare una fantagiornata: se non vi sono fantagiornate definite, "
                                            "crearne una nuova."));
            return;
        }
        // Left on for the caller's work; the caller puts the normal pointer back.
        MouseAttesa(m_ui);
        m_txtRetval->setText(QStringLiteral("1"));
        hide();
    });
    connect(m_btnAnnulla, &QPushButton::clicked, this, [this] {
        // Left on for the caller's work; the caller puts the normal pointer back.
        MouseAttesa(m_ui);
        setCancelledAnswer();
        hide();
    });
    connect(m_btnHelp, &QPushButton::clicked, this, [] { ApriGuidaLega(THIS_FILE::kGuidaIncontro); });
    restorePlacement();

    QList<cTipoIncontro> tipi;
    int ultima = 0;
    try {
        ListaTipiIncontro(m_db, tipi);
        ultima = UltimaGiornataDiA(m_db);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("frmIncontro"));
    }
    for (const cTipoIncontro &t : tipi)
        m_cmbTipo->addItem(t.Desc, t.ID);
    for (int g = 1; g <= ultima; ++g)
        m_cmbGiornataDiA->addItem(QString::number(g));
    CaricaComboGiornate();
}

void frmIncontro::setCancelledAnswer()
{
    m_txtRetval->setText(QStringLiteral("0"));
}

void frmIncontro::impostaPosizioni(const QList<qint16> &posizioni)
{
    m_cmbPosCasa->clear();
    m_cmbPosFuori->clear();
    for (qint16 p : posizioni) {
        m_cmbPosCasa->addItem(QString::number(p));
        m_cmbPosFuori->addItem(QString::number(p));
    }
}

bool frmIncontro::selezionaDato(QComboBox *combo, qint32 valore)
{
    const int i = combo->findData(valore);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    return true;
}

bool frmIncontro::selezionaTesto(QComboBox *combo, const QString &testo)
{
    const int i = combo->findText(testo);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    return true;
}

void frmIncontro::CaricaComboGiornate()
{
    MouseInAttesa attesa(m_ui);
    QList<cGiornata> giornate;
    try {
        ListaGiornate(m_db, giornate);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("CaricaComboGiornate"));
    }
    m_cmbGiornata->blockSignals(true);
    m_cmbGiornata->clear();
    for (const cGiornata &g : giornate) {
        const QString nome = g.Desc.trimmed();
        m_cmbGiornata->addItem(nome.isEmpty() ? u'[' + QString::number(g.ID) + u']' : g.Desc, g.ID);
    }
    m_cmbGiornata->setCurrentIndex(-1);
    m_cmbGiornata->blockSignals(false);
    const bool piena = m_cmbGiornata->count() > 0;
    if (piena)
        m_cmbGiornata->setCurrentIndex(0);
    AbilitaPulsante(m_btnOk, piena);
    AbilitaPulsante(m_btnRimGiornata, piena);
    AbilitaPulsante(m_btnModGiornata, piena);
}

void frmIncontro::regolaTipo()
{
    const qint32 tipo = m_cmbTipo->currentData().toInt();
    const bool unaSquadra = tipo == tipoIncontro::Riposo || tipo == tipoIncontro::GranPremio;
    m_cmbPosFuori->setVisible(!unaSquadra);
    m_label1[1]->setVisible(!unaSquadra);
    m_label1[0]->setText(unaSquadra ? QStringLiteral("Squadra") : QStringLiteral("Incontro"));
}

void frmIncontro::regolaGiornata()
{
    if (m_cmbGiornata->currentIndex() < 0)
        return;
    qint16 giornataDiA = -1;
    dao::onErrorResumeNext([&] { giornataDiA = GetGiornataDiADaGiornata(m_db, m_cmbGiornata->currentData().toInt()); });
    if (giornataDiA > 0)
        selezionaTesto(m_cmbGiornataDiA, QString::number(giornataDiA));
}

void frmIncontro::onAddGiornata()
{
    MouseInAttesa attesa(m_ui);
    if (const std::optional<QString> nome = ChiediNomeGiornata(m_placement, m_ui, this)) {
        cGiornata g;
        g.Desc = SostituisciVirgolette(nome->trimmed());
        const bool aggiunta = AggiungiGiornata(m_db, g);
        CaricaComboGiornate();
        // The matchday just made is the one the pairing goes on: OK must not store it on the
        // list's first entry.
        if (aggiunta)
            selezionaDato(m_cmbGiornata, g.ID);
    }
}

void frmIncontro::onModGiornata()
{
    if (m_cmbGiornata->currentIndex() < 0)
        return;
    MouseInAttesa attesa(m_ui);
    const qint32 id = m_cmbGiornata->currentData().toInt();
    if (const std::optional<QString> nome = ChiediNomeGiornata(m_placement, m_ui, this, m_cmbGiornata->currentText())) {
        cGiornata g;
        g.ID = id;
        g.Desc = SostituisciVirgolette(nome->trimmed());
        AggiornaGiornata(m_db, g);
        CaricaComboGiornate();
        selezionaDato(m_cmbGiornata, id);
    }
}

void frmIncontro::onRimGiornata()
{
    if (m_cmbGiornata->currentIndex() < 0)
        return;
    ui::Box domanda;
    domanda.text = QStringLiteral("Eliminando la giornata verranno eliminati anche TUTTI gli incontri, gli "
                                  "accoppiamenti e le formazioni relative che si giocano in questa giornata. Vuoi "
                                  "eliminare la giornata?");
    domanda.buttons = ui::Buttons::YesNo;
    domanda.icon = ui::Icon::Exclamation;
    if (m_ui.message(domanda) != ui::Answer::Yes)
        return;
    MouseInAttesa attesa(m_ui);
    try {
        EliminaGiornataConIncontri(m_db, m_cmbGiornata->currentData().toInt());
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("EliminaGiornataConIncontri"));
    }
    CaricaComboGiornate();
}

} // namespace qvr
