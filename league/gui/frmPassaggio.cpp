/*
 * Defines the two boxes that describe how a placed team passes on to another group: frmPassaGirone
 * starts from a single group, frmPassaGruppo from a set of groups. DialogoPassaggio creates the
 * shared widgets and handles the destination; each derived constructor adds its own widgets, lays
 * out the rows and ends with completa. IDs and the arrival position live as text in hidden fields
 * and labels, which the handlers write and passaggio reads back. At OK confermabile checks the
 * choices and searches the database for an equal pass, but nothing is stored here.
 */
#include "league/gui/frmPassaggio.h"

#include "common/MouseInAttesa.h"
#include "common/gui/ButtonEnabling.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Passes.h"
#include "league/OtherLeagueChoice.h"
#include "league/gui/SceltaElenco.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaGirone = 11850;
constexpr int kGuidaGruppo = 11860;
// Upper end of the places offered by piazzamenti, whatever the size of the group.
constexpr int kPiazzamenti = 100;

// A hidden field used as storage: the handlers write an ID as text and passaggio converts it back.
// An empty one converts to 0, which the checks take as "no group chosen".
QLineEdit *nascostoConTesto(QWidget *padre, const char *nome, const QString &testo = {})
{
    auto *t = named(new QLineEdit(testo, padre), nome);
    t->hide();
    return t;
}

QLabel *etichettaValore(QWidget *padre, const char *nome)
{
    auto *l = named(new QLabel(padre), nome);
    l->setFrameShape(QFrame::StyledPanel);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Entry i shows place i + 1, and passaggio relies on this when it adds 1 to the index. Adding or
// removing an entry at the front would shift every place.
QComboBox *piazzamenti(QWidget *padre, const char *nome, const char *suggerimento)
{
    auto *c = named(new QComboBox(padre), nome);
    c->setToolTip(QString::fromUtf8(suggerimento));
    for (int i = 1; i <= kPiazzamenti; ++i)
        c->addItem(QString::number(i));
    // The first addItem has made "1" current; clearing it forces an explicit choice, which
    // sceltaCompleta and frmPassaGruppo::confermabile test for.
    c->setCurrentIndex(-1);
    c->setMinimumWidth(70);
    return c;
}

} // namespace THIS_FILE
} // namespace

// --------------------------------------------------------------------------- DialogoPassaggio

DialogoPassaggio::DialogoPassaggio(const QString &nome, LeagueDb &db, SmartDialogs &placement, QWidget *parent)
    : GenericDialog(nome, placement, db.ui(), parent)
    , m_db(db)
    , m_placement(placement)
{
    // The name passed by the derived class picks the tooltip and, further down, the guide number,
    // so the string compared here must stay equal to the one frmPassaGirone passes.
    m_cmbXEsimo = THIS_FILE::piazzamenti(this, "cmbXEsimo", nome == u"frmPassaGirone" ? "Passa il girone la squadra classificata..."
                                                                           : "Passa il gruppo la squadra classificata...");
    m_lblXEsimo = THIS_FILE::etichettaValore(this, "lblXEsimo");
    m_cmbGirDest = named(new QComboBox(this), "cmbGirDest");
    m_cmbGirDest->setMinimumWidth(280);
    m_lblIDGirDest = THIS_FILE::etichettaValore(this, "lblIDGirDest");
    m_btnAltraLegaDest = named(new QPushButton(QStringLiteral("Altra Lega di arrivo..."), this), "btnAltraLegaDest");
    m_btnAltraLegaDest->setToolTip(QStringLiteral("Definisce un passaggio verso un'altra Lega"));
    // Push buttons in a QDialog are auto-default unless told otherwise; without this, Enter with
    // the focus here would open the other-league choice.
    m_btnAltraLegaDest->setAutoDefault(false);
    m_cmbInPosizione = named(new QComboBox(this), "cmbInPosizione");
    m_cmbInPosizione->hide();
    m_lblInPosizione = THIS_FILE::etichettaValore(this, "lblInPosizione");
    m_lblInPosizione->setMinimumWidth(50);
    m_lblIDGirPart = THIS_FILE::etichettaValore(this, "lblIDGirPart");
    m_txtIDGirDest = THIS_FILE::nascostoConTesto(this, "txtIDGirDest");
    // League 0 stands for this league; onAltraLegaDest replaces it with the ID of the one chosen.
    m_txtIDLegaDest = THIS_FILE::nascostoConTesto(this, "txtIDLegaDest", QStringLiteral("0"));
    m_pulsanti = colonnaPulsanti(nome == u"frmPassaGirone" ? THIS_FILE::kGuidaGirone : THIS_FILE::kGuidaGruppo);

    // Connected before any group is added, so the first one put into the empty list becomes
    // current and runs onDestinazione.
    connect(m_cmbGirDest, &QComboBox::currentIndexChanged, this, &DialogoPassaggio::onDestinazione);
    connect(m_btnAltraLegaDest, &QPushButton::clicked, this, &DialogoPassaggio::onAltraLegaDest);
}

// To be called once, at the end of a derived constructor, since the rows must hold that class's
// own widgets before the layout is installed and the placement restored.
void DialogoPassaggio::completa(QGridLayout *righe)
{
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(righe);
    layout->addLayout(m_pulsanti);
    restorePlacement();
}

// The ID goes in as item data, which seleziona, idGirDest and the handlers read back; an entry
// added without it would count as group 0.
void DialogoPassaggio::aggiungiGirone(QComboBox *combo, const QString &testo, qint32 idGirone)
{
    combo->addItem(testo, idGirone);
}

// False means no entry has that value, and the current choice is then left alone, so the caller
// can tell and show the group some other way.
bool DialogoPassaggio::seleziona(QComboBox *combo, qint32 valore)
{
    const int i = combo->findData(valore);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    return true;
}

// The visible list is the source for a group of this league; once onAltraLegaDest has hidden it,
// the ID is in the hidden field. 0 means no destination yet.
qint32 DialogoPassaggio::idGirDest() const
{
    if (!m_cmbGirDest->isHidden())
        return m_cmbGirDest->currentIndex() < 0 ? 0 : m_cmbGirDest->currentData().toInt();
    return m_txtIDGirDest->text().toInt();
}

// Keeps the position label and the hidden ID in step with the list. A cleared choice returns early
// and leaves both with their last values, which is why sceltaCompleta asks idGirDest and not the
// hidden field.
void DialogoPassaggio::onDestinazione()
{
    if (m_cmbGirDest->currentIndex() < 0)
        return;
    const qint32 id = m_cmbGirDest->currentData().toInt();
    // Shown as 0 if the lookup throws. The label is also where passaggio takes InPosizione from.
    qint16 posizione = 0;
    dao::onErrorResumeNext([&] { posizione = PrimaPosizioneLiberaGirone(m_db, id); });
    m_lblInPosizione->setText(QString::number(posizione));
    AbilitaPulsante(m_btnOk, true);
    m_txtIDGirDest->setText(QString::number(id));
}

void DialogoPassaggio::onAltraLegaDest()
{
    // The box's buttons leave the hourglass on when they close it: it goes when this ends.
    MouseInAttesa attesa(m_ui);
    const std::optional<SceltaAltraLega> scelta =
        ScegliDaAltraLega(m_db, VarianteAltraLega::GironeArrivo, SceltaConSelezione(m_placement, m_ui, this));
    if (!scelta)
        return;
    // Hiding the list is what switches idGirDest over to the hidden field, and the label takes its
    // cell in the grid. The list does not come back while the box is open.
    m_cmbGirDest->hide();
    m_lblIDGirDest->setText(scelta->Etichetta);
    m_lblIDGirDest->show();
    m_txtIDLegaDest->setText(QString::number(scelta->IDLega));
    m_txtIDGirDest->setText(QString::number(scelta->IDGirone));
    // The free position comes with the choice, because onDestinazione looks positions up in this
    // league's database.
    m_lblInPosizione->setText(QString::number(scelta->PrimaPosizioneLibera));
    // Only frmPassaGirone has a button for the starting league; for frmPassaGruppo the cast gives
    // null. Disabling it keeps a pass from having both ends in other leagues, and onAltraLegaPart
    // does the same the other way round.
    if (auto *girone = qobject_cast<frmPassaGirone *>(this))
        AbilitaPulsante(girone->btnAltraLegaPart(), false);
    AbilitaPulsante(m_btnOk, true);
}

// The part of the check common to both boxes. One message covers either missing choice.
bool DialogoPassaggio::sceltaCompleta()
{
    if (idGirDest() != 0 && m_cmbXEsimo->currentIndex() >= 0)
        return true;
    m_ui.exclamation(QStringLiteral("Selezionare il girone di arrivo e la posizione in classifica."));
    return false;
}

// ----------------------------------------------------------------------------- frmPassaGirone

frmPassaGirone::frmPassaGirone(LeagueDb &db, SmartDialogs &placement, QWidget *parent)
    : DialogoPassaggio(QStringLiteral("frmPassaGirone"), db, placement, parent)
{
    setWindowTitle(QStringLiteral("Crea/Modifica Passaggio Girone"));
    m_cmbGirPart = named(new QComboBox(this), "cmbGirPart");
    m_cmbGirPart->setMinimumWidth(280);
    m_btnAltraLegaPart = named(new QPushButton(QStringLiteral("Altra Lega di partenza..."), this), "btnAltraLegaPart");
    m_btnAltraLegaPart->setToolTip(QStringLiteral("Definisce un passaggio da un'altra Lega"));
    m_btnAltraLegaPart->setAutoDefault(false);
    m_cmbGirDest->setToolTip(QStringLiteral("Girone in cui la squadra passa"));
    m_txtIDGirPart = THIS_FILE::nascostoConTesto(this, "txtIDGirPart");
    m_txtIDLegaPart = THIS_FILE::nascostoConTesto(this, "txtIDLegaPart", QStringLiteral("0"));

    auto *righe = new QGridLayout;
    auto *partenza = new QLabel(QStringLiteral("Girone di &partenza:"), this);
    partenza->setBuddy(m_cmbGirPart);
    righe->addWidget(partenza, 0, 0);
    // Label and list are put in the same cell because they replace each other: onAltraLegaPart
    // hides the list and shows the label. The destination row works the same way.
    righe->addWidget(m_lblIDGirPart, 0, 1);
    righe->addWidget(m_cmbGirPart, 0, 1);
    righe->addWidget(m_btnAltraLegaPart, 1, 1, Qt::AlignLeft);
    auto *classificato = new QLabel(QStringLiteral("&Classificato:"), this);
    classificato->setBuddy(m_cmbXEsimo);
    righe->addWidget(classificato, 2, 0);
    righe->addWidget(m_lblXEsimo, 2, 1, Qt::AlignLeft);
    righe->addWidget(m_cmbXEsimo, 2, 1, Qt::AlignLeft);
    auto *arrivo = new QLabel(QStringLiteral("Gi&rone di arrivo:"), this);
    arrivo->setBuddy(m_cmbGirDest);
    righe->addWidget(arrivo, 3, 0);
    righe->addWidget(m_lblIDGirDest, 3, 1);
    righe->addWidget(m_cmbGirDest, 3, 1);
    righe->addWidget(m_btnAltraLegaDest, 4, 1, Qt::AlignLeft);
    auto *posizione = new QLabel(QStringLiteral("In Posi&zione:"), this);
    posizione->setBuddy(m_cmbInPosizione);
    righe->addWidget(posizione, 5, 0);
    righe->addWidget(m_lblInPosizione, 5, 1, Qt::AlignLeft);
    completa(righe);

    // Copies the chosen ID to the hidden field; passaggio reads the list itself while it is
    // visible, and the field once it is hidden.
    connect(m_cmbGirPart, &QComboBox::currentIndexChanged, this, [this] {
        if (m_cmbGirPart->currentIndex() >= 0)
            m_txtIDGirPart->setText(QString::number(m_cmbGirPart->currentData().toInt()));
    });
    connect(m_btnAltraLegaPart, &QPushButton::clicked, this, &frmPassaGirone::onAltraLegaPart);
}

// Reads the pass from the widgets without checking it, so missing choices come out as 0: Xesimo is
// index + 1, so "3" at index 2 gives 3 and no choice at -1 gives 0. confermabile turns such values
// away.
cPassaGirone frmPassaGirone::passaggio() const
{
    cPassaGirone p;
    p.IDGirPart = !m_cmbGirPart->isHidden() ? (m_cmbGirPart->currentIndex() < 0 ? 0 : m_cmbGirPart->currentData().toInt())
                                            : m_txtIDGirPart->text().toInt();
    p.IDLegaPart = m_txtIDLegaPart->text().toInt();
    p.IDGirDest = idGirDest();
    p.IDLegaDest = m_txtIDLegaDest->text().toInt();
    p.Xesimo = qint16(m_cmbXEsimo->currentIndex() + 1);
    p.InPosizione = qint16(m_lblInPosizione->text().toInt());
    return p;
}

void frmPassaGirone::onAltraLegaPart()
{
    // The box's buttons leave the hourglass on when they close it: it goes when this ends.
    MouseInAttesa attesa(m_ui);
    const std::optional<SceltaAltraLega> scelta =
        ScegliDaAltraLega(m_db, VarianteAltraLega::GironePartenza, SceltaConSelezione(m_placement, m_ui, this));
    // Returning here keeps the list visible and the destination button enabled, so a cancelled
    // choice changes nothing.
    if (!scelta)
        return;
    m_cmbGirPart->hide();
    m_lblIDGirPart->setText(scelta->Etichetta);
    m_lblIDGirPart->show();
    m_txtIDLegaPart->setText(QString::number(scelta->IDLega));
    m_txtIDGirPart->setText(QString::number(scelta->IDGirone));
    // The starting group now belongs to another league, so the destination has to come from this
    // league's list. OK is not enabled here, as a destination may still be missing.
    AbilitaPulsante(m_btnAltraLegaDest, false);
}

// Goes from the cheap checks to the database search, which makes sense only for a complete pass.
bool frmPassaGirone::confermabile()
{
    MouseInAttesa attesa(m_ui);
    const cPassaGirone p = passaggio();
    if (p.IDGirPart == 0) {
        m_ui.exclamation(QStringLiteral("Selezionare il girone di partenza."));
        return false;
    }
    if (!sceltaCompleta())
        return false;
    // IDs are compared together with their leagues, since a number can recur between leagues:
    // group 5 of league 0 and group 5 of league 3 are different groups.
    if (p.IDLegaPart == p.IDLegaDest && p.IDGirPart == p.IDGirDest) {
        m_ui.exclamation(QStringLiteral("Il girone di partenza e quello di destinazione non possono coincidere."));
        return false;
    }
    // A search that throws leaves this false, and the pass is then accepted as not being a
    // duplicate.
    bool doppio = false;
    dao::onErrorResumeNext([&] { doppio = CercaPassaGirone(m_db, p); });
    if (doppio) {
        m_ui.exclamation(QStringLiteral("Un passaggio così definito è già presente: modificare i gironi di partenza o "
                                        "di arrivo oppure la posizione in classifica."));
        return false;
    }
    return true;
}

// ----------------------------------------------------------------------------- frmPassaGruppo

frmPassaGruppo::frmPassaGruppo(LeagueDb &db, SmartDialogs &placement, QWidget *parent)
    : DialogoPassaggio(QStringLiteral("frmPassaGruppo"), db, placement, parent)
{
    setWindowTitle(QStringLiteral("Crea/Modifica Passaggio Gruppo"));
    m_cmbGrPart = named(new QComboBox(this), "cmbGrPart");
    // Kept hidden: the user does not choose the starting group here. passaggio takes its ID from
    // txtIDGrPart.
    m_cmbGrPart->hide();
    // Second half of the choice: the other list gives the place within a group, this one the rank
    // among the teams that finished in that place.
    m_cmbPosY = THIS_FILE::piazzamenti(this, "cmbPosY", "...tra le migliori classificate...");
    m_lblPosY = THIS_FILE::etichettaValore(this, "lblPosY");
    m_cmbGirDest->setToolTip(QStringLiteral("Girone di passaggio"));
    m_txtIDGrPart = THIS_FILE::nascostoConTesto(this, "txtIDGrPart");

    auto *righe = new QGridLayout;
    auto *partenza = new QLabel(QStringLiteral("Gru&ppo di partenza:"), this);
    partenza->setBuddy(m_cmbGrPart);
    righe->addWidget(partenza, 0, 0);
    righe->addWidget(m_lblIDGirPart, 0, 1, 1, 3);
    auto *classificato = new QLabel(QStringLiteral("&Classificato:"), this);
    classificato->setBuddy(m_cmbXEsimo);
    auto *migliore = new QLabel(QStringLiteral("&Migliore:"), this);
    migliore->setBuddy(m_cmbPosY);
    righe->addWidget(classificato, 1, 0);
    righe->addWidget(m_lblXEsimo, 1, 1, Qt::AlignLeft);
    righe->addWidget(m_cmbXEsimo, 1, 1, Qt::AlignLeft);
    righe->addWidget(migliore, 1, 2, Qt::AlignRight);
    righe->addWidget(m_lblPosY, 1, 3, Qt::AlignLeft);
    righe->addWidget(m_cmbPosY, 1, 3, Qt::AlignLeft);
    auto *arrivo = new QLabel(QStringLiteral("Gi&rone di arrivo:"), this);
    arrivo->setBuddy(m_cmbGirDest);
    righe->addWidget(arrivo, 2, 0);
    righe->addWidget(m_lblIDGirDest, 2, 1, 1, 3);
    righe->addWidget(m_cmbGirDest, 2, 1, 1, 3);
    righe->addWidget(m_btnAltraLegaDest, 3, 1, 1, 3, Qt::AlignLeft);
    auto *posizione = new QLabel(QStringLiteral("In Posi&zione:"), this);
    posizione->setBuddy(m_cmbInPosizione);
    righe->addWidget(posizione, 4, 0);
    righe->addWidget(m_lblInPosizione, 4, 1, Qt::AlignLeft);
    completa(righe);
}

// Picking "2" and "1" gives Xesimo 2 and PosYesima 1, the best of the second-placed teams. The
// starting league is fixed at 0, because this box can take just the destination from another
// league.
cPassaGruppo frmPassaGruppo::passaggio() const
{
    cPassaGruppo p;
    p.IDGruppoPart = m_txtIDGrPart->text().toInt();
    p.IDLegaPart = 0;
    // Read from the hidden field in both cases: onDestinazione copies the list's ID there and
    // onAltraLegaDest writes the other league's.
    p.IDGirDest = m_txtIDGirDest->text().toInt();
    p.IDLegaDest = m_txtIDLegaDest->text().toInt();
    p.Xesimo = qint16(m_cmbXEsimo->currentIndex() + 1);
    p.PosYesima = qint16(m_cmbPosY->currentIndex() + 1);
    p.InPosizione = qint16(m_lblInPosizione->text().toInt());
    return p;
}

bool frmPassaGruppo::confermabile()
{
    MouseInAttesa attesa(m_ui);
    if (!sceltaCompleta())
        return false;
    // Specific to this box, so it is not in sceltaCompleta; without it an unchosen rank would
    // reach the search and the caller as PosYesima 0.
    if (m_cmbPosY->currentIndex() < 0) {
        m_ui.exclamation(QStringLiteral("Selezionare il girone di arrivo e la posizione in classifica."));
        return false;
    }
    // Built after the checks, so its places are at least 1 and its destination is not 0 when the
    // search for an equal pass runs.
    const cPassaGruppo p = passaggio();
    bool doppio = false;
    dao::onErrorResumeNext([&] { doppio = CercaPassaGruppo(m_db, p); });
    if (doppio) {
        m_ui.exclamation(QStringLiteral("Un passaggio così definito è già presente: modificare il girone di arrivo "
                                        "oppure la posizione in classifica."));
        return false;
    }
    return true;
}

} // namespace qvr
