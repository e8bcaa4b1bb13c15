/*
 * Asks which team to enrol in a group, with its bonus/malus points and matchday, and caches a team
 * taken from another league. The constructor sets the box up from DomandaIscrizione, confermabile
 * builds the RispostaIscrizione at OK, and ChiediIscrizione hands it back. Which widget is hidden
 * and whether btnAltraLega is enabled are state, not just looks: a visible list means a team of
 * this league, a label with the button enabled means another league's team, and a label with the
 * button disabled means an existing enrolment.
 */
#include "league/gui/frmIscriviSquadra.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/MatchdayState.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/teams/OtherLeagueCache.h"
#include "league/GroupCommands.h"
#include "league/LivelloComando.h"
#include "league/OtherLeagueChoice.h"
#include "league/gui/FiltroTasti.h"
#include "league/gui/SceltaElenco.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaIscriviSquadra = 11810;

} // namespace THIS_FILE
} // namespace

frmIscriviSquadra::frmIscriviSquadra(LeagueDb &db, SmartDialogs &placement, QWidget *parent,
                                     const DomandaIscrizione &domanda)
    : GenericDialog(QStringLiteral("frmIscriviSquadra"), placement, db.ui(), parent)
    , m_db(db)
    , m_placement(placement)
    , m_idGirone(domanda.idGirone)
{
    setWindowTitle(QStringLiteral("Iscrivi squadra"));
    m_cmbSq = named(new QComboBox(this), "cmbSq");
    m_cmbSq->setMinimumWidth(240);
    m_lblSquadra = named(new QLabel(this), "lblSquadra");
    // Team names are typed by users: plain text shows characters such as < and & literally, where
    // the default format might take them for markup.
    m_lblSquadra->setTextFormat(Qt::PlainText);
    m_lblSquadra->setFrameShape(QFrame::StyledPanel);
    // List and label share the row and take turns: the list starts visible, and mostraEtichetta
    // swaps them.
    m_lblSquadra->hide();
    auto *etichettaSquadra = new QLabel(QStringLiteral("S&quadra:"), this);
    etichettaSquadra->setBuddy(m_cmbSq);
    m_btnAltraLega = named(new QPushButton(QStringLiteral("Altra Lega..."), this), "btnAltraLega");
    m_btnAltraLega->setToolTip(QStringLiteral("Iscrive una squadra di un'altra Lega"));

    auto *frameGio = named(new QGroupBox(QStringLiteral("Giornata di A di iscrizione"), this), "Frame1");
    m_txtGio = named(new QLineEdit(frameGio), "txtGio");
    m_txtGio->setMaximumWidth(60);
    auto *etichettaGio = new QLabel(QStringLiteral("Gio&rnata di A:"), frameGio);
    etichettaGio->setBuddy(m_txtGio);
    auto *notaGio = new QLabel(QStringLiteral("Questo dato è rilevante solo per le competizioni di Zembola Gran "
                                              "Premio."),
                               frameGio);
    notaGio->setWordWrap(true);
    auto *lg = new QGridLayout(frameGio);
    lg->addWidget(etichettaGio, 0, 0);
    lg->addWidget(m_txtGio, 0, 1, Qt::AlignLeft);
    lg->addWidget(notaGio, 1, 0, 1, 2);

    auto *frameBonus = named(new QGroupBox(QStringLiteral("Punti Bonus/Malus"), this), "Frame2");
    m_txtBonusMalus = named(new QLineEdit(frameBonus), "txtBonusMalus");
    m_txtBonusMalus->setMaximumWidth(90);
    // Filters keystrokes for the points. The matchday field has no such filter and is checked as a
    // whole in confermabile.
    ApplicaFiltroTasti(m_txtBonusMalus, FiltraTastoNumerico);
    auto *etichettaBonus = new QLabel(QStringLiteral("&Valore (algebrico):"), frameBonus);
    etichettaBonus->setBuddy(m_txtBonusMalus);
    auto *notaBonus = new QLabel(QStringLiteral("Questi punti vengono sommati o detratti alla classifica a punti "
                                                "oppure a quella per somma di Totali o Parziali (a seconda di quale "
                                                "delle due ha la precedenza)."),
                                 frameBonus);
    notaBonus->setWordWrap(true);
    auto *lb = new QGridLayout(frameBonus);
    lb->addWidget(etichettaBonus, 0, 0);
    lb->addWidget(m_txtBonusMalus, 0, 1, Qt::AlignLeft);
    lb->addWidget(notaBonus, 1, 0, 1, 2);
    frameGio->setFixedWidth(330);
    frameBonus->setFixedWidth(330);

    auto *rigaSquadra = new QHBoxLayout;
    rigaSquadra->addWidget(etichettaSquadra);
    rigaSquadra->addWidget(m_cmbSq, 1);
    rigaSquadra->addWidget(m_lblSquadra, 1);
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(rigaSquadra);
    sinistra->addWidget(m_btnAltraLega, 0, Qt::AlignLeft);
    sinistra->addWidget(frameGio);
    sinistra->addWidget(frameBonus);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(sinistra);
    layout->addLayout(colonnaPulsanti(THIS_FILE::kGuidaIscriviSquadra));

    connect(m_btnAltraLega, &QPushButton::clicked, this, &frmIscriviSquadra::onAltraLega);
    restorePlacement();

    // Both start at 0, so a failed lookup still gives the default something to work from; if just
    // the second one throws, `giocata` keeps the value already read.
    qint16 giocata = 0, archivio = 0;
    dao::onErrorResumeNext([&] {
        giocata = UltimaGiornataIncontriGiocata(m_db);
        archivio = qint16(UltimaGiornataDiA(m_db));
    });
    // A matchday given by the caller wins over the computed one. value_or evaluates its argument
    // either way, so the default is worked out even when it is not used.
    m_txtGio->setText(QString::number(domanda.giornata.value_or(GiornataIscrizionePredefinita(giocata, archivio))));
    m_txtGio->setEnabled(domanda.giornataModificabile);
    m_txtBonusMalus->setText(domanda.bonusMalus);
    // The team's ID goes in as item data, and the first addItem makes that team the current
    // choice.
    for (const VoceSelezione &s : domanda.squadre)
        m_cmbSq->addItem(s.testo, s.valore);
    // Disabling the button does more than bar another league: confermabile recognises an existing
    // enrolment by it, so enabling it elsewhere would send an unchanged enrolment through
    // iscriviAltraLega.
    if (domanda.iscritta) {
        mostraEtichetta(*domanda.iscritta);
        m_btnAltraLega->setEnabled(false);
    } else if (domanda.squadre.isEmpty()) {
        // With no teams to offer, the empty label is what makes confermabile refuse until
        // onAltraLega fills it.
        mostraEtichetta(QString());
    }
}

// One way: nothing here brings the list back, so once a team of another league is chosen the box
// stays on the label until it closes.
void frmIscriviSquadra::mostraEtichetta(const QString &testo)
{
    m_cmbSq->hide();
    m_lblSquadra->setText(testo);
    m_lblSquadra->show();
}

void frmIscriviSquadra::onAltraLega()
{
    // The box's buttons leave the hourglass on when they close it: it goes when this ends.
    MouseInAttesa attesa(m_ui);
    const std::optional<SceltaAltraLega> scelta =
        ScegliDaAltraLega(m_db, VarianteAltraLega::Squadra, SceltaConSelezione(m_placement, m_ui, this));
    // A cancelled choice leaves the box as it was, including a team picked from another league
    // earlier.
    if (!scelta)
        return;
    // Kept in members until OK, when iscriviAltraLega writes them. The button stays enabled, so a
    // second choice replaces the first and nothing of the first reaches the cache.
    m_squadraAltraLega = scelta->Squadra;
    m_nomeAltraLega = scelta->NomeLega;
    m_fileAltraLega = scelta->FileLega;
    m_idAltraLega = scelta->IDLega;
    mostraEtichetta(scelta->Etichetta);
    // Disabled but not emptied: its text is still checked and returned by confermabile.
    m_txtGio->setEnabled(false);
}

// Tells the three cases apart by widget state and fills m_risposta for each. The answer counts
// only when this returns true; after a refusal it may be half filled, and the next OK builds it
// afresh.
bool frmIscriviSquadra::confermabile()
{
    MouseInAttesa attesa(m_ui);
    // The matchday is stored in a byte: anything but a whole number from 0 to 255 is refused.
    if (!LeggiGiornataIscrizione(m_txtGio->text())) {
        m_ui.exclamation(QStringLiteral("La giornata di A di iscrizione deve essere un numero intero da 0 a 255."));
        return false;
    }
    // In field order: idSquadra, idLega, bonusMalus, giornata. The zeros stand as they are for an
    // existing enrolment; a team of this league replaces just the first.
    m_risposta = {0, 0, m_txtBonusMalus->text(), m_txtGio->text()};
    // isHidden reports an explicit hide() and not whether the box is on screen, which is why it
    // can serve as the mark left by mostraEtichetta.
    if (!m_cmbSq->isHidden()) {
        if (m_cmbSq->currentIndex() < 0) {
            m_ui.exclamation(QStringLiteral("Selezionare una squadra da iscrivere."));
            return false;
        }
        m_risposta.idSquadra = m_cmbSq->currentData().toInt();
        return true;
    }
    if (m_lblSquadra->text().trimmed().isEmpty()) {
        m_ui.exclamation(QStringLiteral("Selezionare una squadra da iscrivere."));
        return false;
    }
    // An enrolment being changed: both IDs stay 0 and there is nothing to cache.
    if (!m_btnAltraLega->isEnabled())
        return true;
    m_risposta.idSquadra = m_squadraAltraLega.ID;
    m_risposta.idLega = m_idAltraLega;
    return iscriviAltraLega();
}

// The other league's team, unless already enrolled, goes into the cache with its league's name.
bool frmIscriviSquadra::iscriviAltraLega()
{
    cIscritta doppia;
    doppia.IDLega = m_idAltraLega;
    doppia.IDSquadra = m_squadraAltraLega.ID;
    doppia.IDGirone = m_idGirone;
    // Stays false if the search throws, so a failed lookup counts as not enrolled and the work
    // goes on to the cache writes.
    bool iscritta = false;
    dao::onErrorResumeNext([&] { iscritta = CercaIscrittaSquadra(m_db, doppia); });
    if (iscritta) {
        m_ui.information(QStringLiteral("Questa squadra è già iscritta a questo girone."));
        return false;
    }
    // Same league ID as in the search above and in m_risposta, so the cached rows and the
    // enrolment the caller makes refer to the same league.
    const cCacheNomelega lega{doppia.IDLega, m_nomeAltraLega, m_fileAltraLega};
    cCacheFantasquadra squadra;
    squadra.IDLega = doppia.IDLega;
    squadra.IDSquadra = m_squadraAltraLega.ID;
    squadra.Nome = m_squadraAltraLega.Nome;
    squadra.Presidente = m_squadraAltraLega.Presidente;
    squadra.Email = m_squadraAltraLega.Email;
    squadra.TipoMaglia = m_squadraAltraLega.TipoMaglia;
    squadra.TipoPantaloncino = m_squadraAltraLega.TipoPantaloncino;
    squadra.TipoCalzettone = m_squadraAltraLega.TipoCalzettone;
    squadra.ColoreMaglia1 = m_squadraAltraLega.ColoreMaglia1;
    squadra.ColoreMaglia2 = m_squadraAltraLega.ColoreMaglia2;
    squadra.ColoreMaglia3 = m_squadraAltraLega.ColoreMaglia3;
    squadra.ColorePantaloncino1 = m_squadraAltraLega.ColorePantaloncino1;
    squadra.ColorePantaloncino2 = m_squadraAltraLega.ColorePantaloncino2;
    squadra.ColoreCalzettone1 = m_squadraAltraLega.ColoreCalzettone1;
    squadra.ColoreCalzettone2 = m_squadraAltraLega.ColoreCalzettone2;
    // The league's row is added if absent and then updated, so a league cached earlier takes on
    // the current name and file. The result becomes that of confermabile: if it is false, OK is
    // refused and the user can try again.
    return InLivelloProprio(m_db, QStringLiteral("frmIscriviSquadra"), [&] {
        AggiungiCacheNomeLegaSeAssente(m_db, lega);
        AggiornaCacheNomeLega(m_db, lega);
        AggiungiCacheFantasquadraSeAssente(m_db, squadra);
        return true;
    });
}

std::optional<RispostaIscrizione> ChiediIscrizione(LeagueDb &db, SmartDialogs &placement, QWidget *parent,
                                                   const DomandaIscrizione &domanda)
{
    // The answer is read through the member function after OK, so it is the one the successful
    // confermabile left.
    return Chiedi<frmIscriviSquadra>(db.ui(), {}, &frmIscriviSquadra::risposta, db, placement, parent, domanda);
}

} // namespace qvr
