// The archive editor's commands on teams and players: add, rename and delete a team; add,
// remove and find a player; the codes used twice; the transfers.
#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "common/OutsidePrograms.h"
#include "common/gui/frmCerca.h"
#include "common/gui/frmNome.h"
#include "db/archive/ArchiveMaintenance.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "matchday/archive/GiocatoriDaFile.h"
#include "matchday/archive/ModificheArchivio.h"
#include "matchday/gui/frmAddGioc.h"
#include "matchday/gui/frmEdSqA.h"
#include "matchday/gui/frmTrasferisci.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace qvr {

// Refills the team box after a command has changed the teams, then shows its first entry. The
// index is set with the box's signals blocked and sceltaSquadra is called by hand, so the team is
// loaded exactly once here, even when index 0 was already current and setCurrentIndex would have
// signalled nothing.
void frmEdSqA::riselezionaSquadre()
{
    try {
        riempiSquadre();
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
    }
    // fallito is asked after a normal refill too, and an empty box leaves no first entry to load.
    if (fallito() || cmbSq->count() == 0)
        return;
    {
        const QSignalBlocker blocco(cmbSq);
        cmbSq->setCurrentIndex(0);
    }
    sceltaSquadra();
}

// Goes by the text in the box, not by the three stored special IDs, so the answer is about the
// entry selected at the moment of the call.
bool frmEdSqA::squadraSpecialeScelta()
{
    return eSquadraSpeciale(cmbSq->currentText());
}

// Nothing is written until the name has been typed, converted and accepted. Cancelling or a
// refused name leaves the archive as it was. On success riselezionaSquadre goes to the first entry
// of the box, which need not be the new team.
void frmEdSqA::aggiungiSquadra()
{
    MouseInAttesa attesa(m_ui);
    DomandaNome domanda;
    domanda.titolo = QStringLiteral("Nuova squadra");
    domanda.richiesta = QStringLiteral("Inserire il nome della nuova squadra.");
    domanda.lunghezzaMassima = kLunghezzaNomeSquadra;
    const std::optional<QString> scritto = ChiediNome(m_posizioni, m_ui, this, domanda);
    if (!scritto)
        return;
    const QString nome = NomeSquadraDaTesto(*scritto);
    if (const QString rifiuto = VerificaNomeSquadra(nome); !rifiuto.isEmpty()) {
        m_ui.exclamation(rifiuto);
        return;
    }
    // A new team starts with the first shape of each kit list. The shape's ID is the item's
    // Qt::UserRole data, stored there by riempi; an empty list gives 0.
    const auto primo = [](const QListWidget *l) { return l->count() > 0 ? l->item(0)->data(Qt::UserRole).toInt() : 0; };
    cSquadraDiA squadra = NuovaSquadraDiA(nome, primo(lstM), primo(lstP), primo(lstC));
    if (!AggiungiSquadraDiA(m_db, squadra)) {
        fallito();
        return;
    }
    riselezionaSquadre();
}

// The whole team record is read before the name is asked and only Nome is replaced in it, so the
// update hands back the kit's shapes and colours as they were stored.
void frmEdSqA::rinominaSquadra()
{
    if (cmbSq->currentIndex() < 0)
        return;
    // The special teams are recognised by their name in the box, so a renamed one would no longer
    // be recognised.
    if (squadraSpecialeScelta()) {
        m_ui.information(QStringLiteral("Le squadre {SERIE MINORE}, {SERIE ESTERA} ed {ELIMINATA} non possono essere "
                                        "rinominate."));
        return;
    }
    MouseInAttesa attesa(m_ui);
    cSquadraDiA squadra;
    squadra.ID = squadraScelta();
    if (!LeggiSquadraDiA(m_db, squadra)) {
        fallito();
        return;
    }
    DomandaNome domanda;
    domanda.titolo = QStringLiteral("Rinomina squadra");
    domanda.richiesta = QStringLiteral("Modificare il nome della squadra e premere Ok.");
    domanda.lunghezzaMassima = kLunghezzaNomeSquadra;
    domanda.testo = squadra.Nome.trimmed();
    domanda.testoSelezionato = true;
    const std::optional<QString> scritto = ChiediNome(m_posizioni, m_ui, this, domanda);
    if (!scritto)
        return;
    const QString nome = NomeSquadraDaTesto(*scritto);
    if (const QString rifiuto = VerificaNomeSquadra(nome); !rifiuto.isEmpty()) {
        m_ui.exclamation(rifiuto);
        return;
    }
    squadra.Nome = nome;
    if (!AggiornaSquadraDiA(m_db, squadra)) {
        fallito();
        return;
    }
    riselezionaSquadre();
}

// The checks go from cheap to costly: a selection, not a special team, the user's consent, and
// only then the search through the leagues. The deletion is reached only when that search has
// answered that the team is not used.
void frmEdSqA::eliminaSquadra()
{
    if (cmbSq->currentIndex() < 0)
        return;
    if (squadraSpecialeScelta()) {
        m_ui.information(QStringLiteral("Le squadre {SERIE MINORE}, {SERIE ESTERA} ed {ELIMINATA} non possono essere "
                                        "eliminate."));
        return;
    }
    if (m_ui.message({QStringLiteral("Vuoi davvero eliminare la squadra ") + cmbSq->currentText().trimmed()
                          + QStringLiteral("?"),
                      ui::appTitle(), ui::Buttons::OkCancel, ui::Icon::Question})
        != ui::Answer::Ok)
        return;
    MouseInAttesa attesa(m_ui);
    // Starts as true, the value that forbids the deletion; only the answer of
    // SquadraDiAUsataInLeghe can lower it.
    bool usata = true;
    try {
        usata = SquadraDiAUsataInLeghe(m_db, squadraScelta());
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
        fallito();
        return;
    }
    if (usata) {
        m_ui.exclamation(QStringLiteral("Questa squadra non può essere eliminata perché uno o più giocatori vi "
                                        "partecipano in una o più giornate di Serie A (in questa lega o in un'altra "
                                        "lega su disco)."));
        return;
    }
    // The record carries just the ID here; the other fields keep their initial values.
    cSquadraDiA squadra;
    squadra.ID = squadraScelta();
    if (!EliminaSquadraDiA(m_db, squadra)) {
        fallito();
        return;
    }
    riselezionaSquadre();
}

// The dialog gets its context through its own fields, which must be filled before exec: the team
// on show and the IDs of two special teams. Afterwards a storage failure is looked at first,
// because it ends the work whatever the user answered; the list is reloaded only after a
// confirmation.
void frmEdSqA::aggiungiGiocatore()
{
    MouseInAttesa attesa(m_ui);
    frmAddGioc finestra(m_db, m_posizioni, m_ui, cmbGior->currentIndex(), this);
    finestra.txtIDSquadra->setText(QString::number(squadraScelta()));
    finestra.IDSquadraSerieMinore->setText(QString::number(m_idSerieMinore));
    finestra.IDSquadraSerieEstera->setText(QString::number(m_idSerieEstera));
    finestra.exec();
    if (finestra.fallito()) {
        fallito();
        return;
    }
    if (finestra.confermato())
        CaricaGiocatoriSquadra(false);
}

// Has two outcomes. A player no league holds is removed from the archive; one held by a league
// stays in it and can only be moved to one of the special teams, which the user picks.
void frmEdSqA::rimuoviGiocatore()
{
    // The text "x" stands for no player. Without this test toInt would turn it into ID 0 and the
    // command would go on with that.
    if (txtID->text().trimmed() == QLatin1String("x"))
        return;
    MouseInAttesa attesa(m_ui);
    cGiocatoreA g;
    g.ID = txtID->text().trimmed().toInt();
    bool tesserato = true;
    try {
        // The record is read first because GiocatoreTesseratoInLeghe is given the whole record,
        // not just the ID.
        if (!LeggiGiocatoreA(m_db, g)) {
            fallito();
            return;
        }
        tesserato = GiocatoreTesseratoInLeghe(m_db, g);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
        fallito();
        return;
    }
    if (!tesserato) {
        if (!RimuoviGiocatore(m_db, g.ID)) {
            fallito();
            return;
        }
        CaricaGiocatoriSquadra(false);
        return;
    }
    // Answers 1 to 3 name a special team; with any other value the player stays where he is.
    const int risposta = ScegliTrasferimento(m_posizioni, m_ui, this);
    if (risposta >= 1 && risposta <= 3)
        spostaInSpeciale(g.ID, risposta);
}

// Turns the choice into one of the three special team IDs and moves the player there. The move is
// given the chosen matchday and the number of entries in the matchday box.
void frmEdSqA::spostaInSpeciale(qint32 idGiocatore, int scelta)
{
    const qint32 squadra = SquadraSpecialeScelta(scelta, m_idSerieMinore, m_idSerieEstera, m_idEliminata);
    if (!SpostaGiocatore(m_db, idGiocatore, giornataScelta(), cmbGior->count(), squadra)) {
        fallito();
        return;
    }
    CaricaGiocatoriSquadra(false);
}

// Searches team by team, going on from the last hit, which m_ricercaSquadra and m_ricercaRiga
// remember between calls. After a hit in team 3 at row 7, the next search starts in team 3 at row
// 8 and then takes team 4 from row 1. The dialog can ask to begin again from the first team.
void frmEdSqA::cercaGiocatore()
{
    if (!m_cerca)
        m_cerca = std::make_unique<frmCerca>(m_posizioni, m_ui, this);
    const RispostaCerca ricerca = m_cerca->chiedi(m_ctrlCerca);
    if (ricerca.dallInizio) {
        m_ricercaSquadra = 1;
        m_ricercaRiga = 0;
    }
    update();
    if (!ricerca.cerca) {
        m_ctrlCerca = false;
        return;
    }
    const QString cercato = ricerca.nome;
    m_ricerca = true;
    grid::Grid &g = grdSq->grid();
    // The walk loads one team after another into this grid, so redrawing is off until it ends. No
    // return may be added between here and the setReDraw(true) below, or the grid would stay
    // frozen.
    g.setReDraw(false);
    bool trovato = false;
    int riga = m_ricercaRiga;
    // Team numbers start from 1 and box indexes from 0, hence squadra - 1. m_chiusa is tested at
    // each round because loading a team can end the window.
    for (int squadra = m_ricercaSquadra; squadra <= cmbSq->count() && !trovato && !m_chiusa; ++squadra) {
        // setCurrentIndex signals only a real change, so a team that is already current has to be
        // loaded by an explicit call.
        if (cmbSq->currentIndex() != squadra - 1)
            cmbSq->setCurrentIndex(squadra - 1);
        else
            sceltaSquadra();
        // Grid rows match the list positions from 1, so the row found goes straight to
        // MoveToIndex. Any part of the name in column 5 matches, without regard to case.
        for (int r = riga + 1; r <= g.MaxRows(); ++r) {
            if (g.GetText(5, r).contains(cercato, Qt::CaseInsensitive)) {
                m_ricercaSquadra = squadra;
                m_ricercaRiga = r;
                MoveToIndex(r);
                trovato = true;
                break;
            }
        }
        // The remembered row counts for the first team only; the following ones are searched from
        // row 1.
        riga = 0;
    }
    if (!trovato && !m_chiusa) {
        MouseNormale(m_ui);
        m_ui.information(QStringLiteral("Il giocatore indicato non è stato trovato."));
        m_ricercaSquadra = 1;
        m_ricercaRiga = 1;
    }
    g.setReDraw(true);
    m_ricerca = false;
    tabSq->update();
    m_ctrlCerca = false;
}

void frmEdSqA::duplicati()
{
    MouseInAttesa attesa(m_ui);
    QList<CodiceDuplicato> codici;
    try {
        ListaCodiciDuplicati(m_db, codici);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmEdSqA"));
        fallito();
        return;
    }
    grid::Grid &g = grdDupe->grid();
    lblDupe->hide();
    grdDupe->hide();
    // Element 0 of the list is a filler and the real entries start at 1: a list of size 4 gives 3
    // grid rows, and size 1 means no duplicates.
    if (codici.size() > 1) {
        g.setReDraw(false);
        g.setMaxRows(int(codici.size()) - 1);
        for (int i = 1; i < codici.size(); ++i) {
            g.SetText(1, i, int(codici[i].CodiceDudud));
            g.SetText(2, i, codici[i].Nome.trimmed());
        }
        g.setReDraw(true);
        lblDupe->show();
        grdDupe->show();
    } else {
        g.setMaxRows(0);
        m_ui.information(QStringLiteral("Non ci sono giocatori duplicati."));
    }
}

// Unlike aggiungiGiocatore, the list is reloaded after every exec that did not fail, without
// asking whether the dialog was confirmed.
void frmEdSqA::trasferisci()
{
    if (txtID->text().trimmed() == QLatin1String("x"))
        return;
    MouseInAttesa attesa(m_ui);
    frmTrasferisci finestra(m_db, m_posizioni, m_ui, *cmbSq, cmbGior->currentIndex(), this);
    finestra.txtIDGioc->setText(txtID->text().trimmed());
    finestra.exec();
    if (finestra.fallito()) {
        fallito();
        return;
    }
    CaricaGiocatoriSquadra(false);
}

} // namespace qvr
