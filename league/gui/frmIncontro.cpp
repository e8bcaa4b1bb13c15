/*
 * Runs a modal box that edits one pairing, and writes the league's fantasy matchdays as they are
 * added, renamed or removed in it. ModificaIncontro builds the dialog; its constructor fills the
 * lists and hands the pairing to mostraIncontro, and after OK incontroScelto puts the choices into
 * a copy of that pairing. Choosing a fantasy matchday proposes its Serie A matchday through
 * regolaGiornata, so the order in which lists are filled and entries selected decides which value
 * stays. CaricaComboGiornate rebuilds the matchday list from the database after a change and sets
 * the buttons that depend on it.
 */
#include "league/gui/frmIncontro.h"

#include "common/MouseInAttesa.h"
#include "common/TextHelpers.h"
#include "common/gui/ButtonEnabling.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Matchdays.h"
#include "db/records/FixtureRecords.h"
#include "league/gui/GriglieLega.h"
#include "league/gui/frmGiornata.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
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

// Chooses the entry with that item value, or that text; the choice unchanged when there is none.
void selezionaDato(QComboBox *combo, qint32 valore)
{
    if (const int i = combo->findData(valore); i >= 0)
        combo->setCurrentIndex(i);
}

void selezionaTesto(QComboBox *combo, const QString &testo)
{
    // findText with its default flags compares the whole text, so a search for "1" does not stop
    // at "10".
    if (const int i = combo->findText(testo); i >= 0)
        combo->setCurrentIndex(i);
}

} // namespace THIS_FILE
} // namespace

frmIncontro::frmIncontro(LeagueDb &db, SmartDialogs &placement, QWidget *parent, const QList<qint16> &posizioni,
                         const cAccoppiamento *incontro)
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
    auto *btnAddGiornata = PulsanteImmagine(this, "btnAddGiornata", QStyle::SP_FileDialogNewFolder, "Aggiunge fantagiornata");
    m_btnModGiornata = PulsanteImmagine(this, "btnModGiornata", QStyle::SP_FileDialogDetailedView,
                                        "Modifica nome fantagiornata");
    m_btnRimGiornata = PulsanteImmagine(this, "btnRimGiornata", QStyle::SP_TrashIcon, "Rimuove fantagiornata");
    // The order is relied on by index: the buddies below use 1 to 4, and regolaTipo rewrites label
    // 0 and hides label 1. The loop bound must follow the length of this array.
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
    auto *squadre = new QHBoxLayout;
    squadre->addWidget(m_cmbPosCasa);
    squadre->addWidget(m_label1[1]);
    squadre->addWidget(m_cmbPosFuori);
    squadre->addStretch();
    griglia->addWidget(m_label1[0], 0, 0);
    griglia->addLayout(squadre, 0, 1);
    griglia->addWidget(m_label1[2], 1, 0);
    griglia->addWidget(m_cmbTipo, 1, 1);
    auto *giornate = new QHBoxLayout;
    giornate->addWidget(m_cmbGiornata, 1);
    giornate->addWidget(btnAddGiornata);
    giornate->addWidget(m_btnModGiornata);
    giornate->addWidget(m_btnRimGiornata);
    griglia->addWidget(m_label1[3], 2, 0);
    griglia->addLayout(giornate, 2, 1);
    griglia->addWidget(m_label1[4], 3, 0);
    griglia->addWidget(m_cmbGiornataDiA, 3, 1, Qt::AlignLeft);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(griglia);
    layout->addLayout(colonnaPulsanti(THIS_FILE::kGuidaIncontro));

    // Connected before the lists are filled: the first entry added to an empty combo becomes
    // current and emits the signal, so regolaTipo has set the away list and the labels even when
    // no pairing is given.
    connect(m_cmbTipo, &QComboBox::currentIndexChanged, this, &frmIncontro::regolaTipo);
    connect(m_cmbGiornata, &QComboBox::currentIndexChanged, this, &frmIncontro::regolaGiornata);
    connect(btnAddGiornata, &QPushButton::clicked, this, &frmIncontro::onAddGiornata);
    connect(m_btnModGiornata, &QPushButton::clicked, this, &frmIncontro::onModGiornata);
    connect(m_btnRimGiornata, &QPushButton::clicked, this, &frmIncontro::onRimGiornata);
    restorePlacement();

    // Declared outside the try so that the code below runs on whatever was read: if the reading of
    // the kinds throws, ultima stays 0 and the Serie A list gets no entries.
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
    // The text itself is the value here, with no item data: an `ultima` of 38 gives "1" to "38",
    // which regolaGiornata searches by text and incontroScelto converts back.
    for (int g = 1; g <= ultima; ++g)
        m_cmbGiornataDiA->addItem(QString::number(g));
    // Has to come after the Serie A list is filled, because selecting the first fantasy matchday
    // makes regolaGiornata look for its Serie A matchday in that list.
    CaricaComboGiornate();
    if (incontro)
        mostraIncontro(posizioni, *incontro);
}

// Puts each list on its first entry, then moves it to the pairing's value. A value that its list
// lacks therefore leaves the first entry chosen, not a leftover from an earlier selection.
void frmIncontro::mostraIncontro(const QList<qint16> &posizioni, const cAccoppiamento &incontro)
{
    // Index -1 means no choice, which is what an empty list must have; incontroScelto then reads 0
    // from it.
    m_cmbTipo->setCurrentIndex(m_cmbTipo->count() > 0 ? 0 : -1);
    m_cmbGiornataDiA->setCurrentIndex(m_cmbGiornataDiA->count() > 0 ? 0 : -1);
    m_cmbPosCasa->clear();
    m_cmbPosFuori->clear();
    for (qint16 p : posizioni) {
        m_cmbPosCasa->addItem(QString::number(p));
        m_cmbPosFuori->addItem(QString::number(p));
    }
    m_cmbPosCasa->setCurrentIndex(0);
    m_cmbPosFuori->setCurrentIndex(0);
    if (m_cmbGiornata->count() > 0)
        m_cmbGiornata->setCurrentIndex(0);
    THIS_FILE::selezionaDato(m_cmbTipo, incontro.IDTipo);
    THIS_FILE::selezionaTesto(m_cmbPosCasa, QString::number(incontro.PosCasa));
    if (incontro.PosFuori != 0)
        THIS_FILE::selezionaTesto(m_cmbPosFuori, QString::number(incontro.PosFuori));
    // When this changes the current entry, regolaGiornata runs before the call returns and may
    // move the Serie A list, so the next selection has to stay last.
    THIS_FILE::selezionaDato(m_cmbGiornata, incontro.IDGiornata);
    // The pairing's own Serie A matchday wins over the one its fantasy matchday proposes.
    THIS_FILE::selezionaTesto(m_cmbGiornataDiA, QString::number(incontro.GiornataDiA));
}

// Works on its by-value copy, so fields of the pairing that the box does not show keep what the
// caller passed. A list without a choice gives 0, since both an empty text and an invalid QVariant
// convert to 0.
cAccoppiamento frmIncontro::incontroScelto(cAccoppiamento incontro) const
{
    incontro.GiornataDiA = qint16(m_cmbGiornataDiA->currentText().toInt());
    incontro.IDGiornata = m_cmbGiornata->currentData().toInt();
    incontro.IDTipo = m_cmbTipo->currentData().toInt();
    incontro.PosCasa = qint16(m_cmbPosCasa->currentText().toInt());
    incontro.PosFuori = qint16(m_cmbPosFuori->currentText().toInt());
    return incontro;
}

// Checks just the fantasy matchday, the one list that CaricaComboGiornate can leave without a
// choice after the others are filled. False refuses the confirmation.
bool frmIncontro::confermabile()
{
    if (m_cmbGiornata->currentIndex() >= 0)
        return true;
    m_ui.exclamation(QStringLiteral("Selezionare una fantagiornata: se non vi sono fantagiornate definite, "
                                    "crearne una nuova."));
    return false;
}

// Rebuilds the list and leaves its first entry chosen. Whoever wants another matchday selected
// must do so after this call, by ID, because indexes from before the rebuild no longer hold.
void frmIncontro::CaricaComboGiornate()
{
    MouseInAttesa attesa(m_ui);
    QList<cGiornata> giornate;
    try {
        ListaGiornate(m_db, giornate);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("CaricaComboGiornate"));
    }
    // Without the block, clearing and the first addItem would each run regolaGiornata, with a
    // database lookup, on a half-built list.
    m_cmbGiornata->blockSignals(true);
    m_cmbGiornata->clear();
    for (const cGiornata &g : giornate) {
        const QString nome = g.Desc.trimmed();
        // A matchday with a blank name is shown by its number: ID 7 appears as "[7]". The ID
        // travels as item data, so the text shown has no part in identifying the matchday.
        m_cmbGiornata->addItem(nome.isEmpty() ? u'[' + QString::number(g.ID) + u']' : g.Desc, g.ID);
    }
    // addItem has already made entry 0 current with the signals blocked. Going back to -1 makes
    // the later setCurrentIndex(0) a real change, which emits the signal once and lets
    // regolaGiornata propose the Serie A matchday.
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
    // These two kinds involve one team, so the away list and the "Vs" label go and the first label
    // reads "Squadra". Any other kind, and a list with no kind chosen, shows both teams.
    const bool unaSquadra = tipo == tipoIncontro::Riposo || tipo == tipoIncontro::GranPremio;
    m_cmbPosFuori->setVisible(!unaSquadra);
    m_label1[1]->setVisible(!unaSquadra);
    m_label1[0]->setText(unaSquadra ? QStringLiteral("Squadra") : QStringLiteral("Incontro"));
}

void frmIncontro::regolaGiornata()
{
    if (m_cmbGiornata->currentIndex() < 0)
        return;
    // The start value doubles as "unknown": if the lookup throws, it stays -1 and the Serie A
    // choice is left as it was. The same happens for 0, or for a number beyond the list's end.
    qint16 giornataDiA = -1;
    dao::onErrorResumeNext([&] { giornataDiA = GetGiornataDiADaGiornata(m_db, m_cmbGiornata->currentData().toInt()); });
    if (giornataDiA > 0)
        THIS_FILE::selezionaTesto(m_cmbGiornataDiA, QString::number(giornataDiA));
}

void frmIncontro::onAddGiornata()
{
    MouseInAttesa attesa(m_ui);
    // nullopt means the name box was cancelled, and then nothing is written or reloaded.
    if (const std::optional<QString> nome = ChiediNomeGiornata(m_placement, m_ui, this)) {
        cGiornata g;
        g.Desc = SostituisciVirgolette(nome->trimmed());
        const bool aggiunta = AggiungiGiornata(m_db, g);
        CaricaComboGiornate();
        // The matchday just made is the one the pairing goes on: OK must not store it on the
        // list's first entry.
        if (aggiunta)
            THIS_FILE::selezionaDato(m_cmbGiornata, g.ID);
    }
}

void frmIncontro::onModGiornata()
{
    if (m_cmbGiornata->currentIndex() < 0)
        return;
    MouseInAttesa attesa(m_ui);
    // Taken before the reload, which moves the current entry back to the first; the same ID then
    // brings the renamed matchday back into view.
    const qint32 id = m_cmbGiornata->currentData().toInt();
    if (const std::optional<QString> nome = ChiediNomeGiornata(m_placement, m_ui, this, m_cmbGiornata->currentText())) {
        cGiornata g;
        g.ID = id;
        g.Desc = SostituisciVirgolette(nome->trimmed());
        AggiornaGiornata(m_db, g);
        CaricaComboGiornate();
        THIS_FILE::selezionaDato(m_cmbGiornata, id);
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
    // Asked before anything is touched: any answer but Yes leaves the database and the list alone.
    if (m_ui.message(domanda) != ui::Answer::Yes)
        return;
    MouseInAttesa attesa(m_ui);
    try {
        EliminaGiornataConIncontri(m_db, m_cmbGiornata->currentData().toInt());
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("EliminaGiornataConIncontri"));
    }
    // Reloaded after a handled error too, so the list shows what the database holds; the pairing
    // then stands on the first remaining matchday, or OK is disabled if none is left.
    CaricaComboGiornate();
}

std::optional<cAccoppiamento> ModificaIncontro(LeagueDb &db, SmartDialogs &placement, QWidget *parent,
                                               const QList<qint16> &posizioni, const cAccoppiamento &incontro)
{
    // The reader lambda starts from the caller's pairing, the same object the constructor is given
    // to display, so both the initial choices and the fields not shown come from one source.
    return Chiedi<frmIncontro>(
        db.ui(), {}, [&incontro](const frmIncontro &d) { return d.incontroScelto(incontro); }, db, placement, parent,
        posizioni, &incontro);
}

} // namespace qvr
