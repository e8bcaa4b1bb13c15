// The commands of the group editor's teams grid and of its three command tabs.
#include "league/gui/frmGirone.h"

#include "common/MouseInAttesa.h"
#include "common/Numbers.h"
#include "common/OutsidePrograms.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Passes.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRules.h"
#include "league/GroupCommands.h"
#include "league/LivelloComando.h"
#include "league/gui/GriglieLega.h"
#include "league/gui/frmAddClassifica.h"
#include "league/gui/frmIncontro.h"
#include "league/gui/frmIscriviSquadra.h"
#include "league/gui/frmPassaggio.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qvr {

// Reads the positions back from the cells of grdSquadre, one per row and in row order, with no
// sorting or removal of duplicates; an empty grid gives an empty list. The match commands hand
// this list to their dialog, and onModIncontro also checks a stored match against it, so it is
// right only while the grid mirrors storage.
QList<qint16> frmGirone::posizioni() const
{
    QList<qint16> p;
    for (int r = 0; r < m_grdSquadre->rowCount(); ++r)
        p << qint16(m_grdSquadre->item(r, SqPos)->text().toInt());
    return p;
}

// -------------------------------------------------------------------------------- the teams

void frmGirone::onAddSquadra()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    QList<cFantasquadra> offerte;
    try {
        offerte = SquadreDaIscrivere(m_db, idGirone(), m_txtIDCompetizione->text().toInt());
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("SquadreDaIscrivere"));
    }
    DomandaIscrizione domanda;
    domanda.idGirone = idGirone();
    // An empty list does not end the command: after the message the dialog still opens without
    // offers, because a team from another league can still be enrolled. That is why the answer
    // carries idLega as well as idSquadra.
    if (offerte.isEmpty()) {
        ui.information(QStringLiteral("Tutte le squadre di questa Lega sono già state iscritte oppure non vi sono "
                                      "squadre definite. Sarà possibile iscrivere solo squadre provenienti da altre "
                                      "Leghe."));
    } else {
        for (const cFantasquadra &s : offerte)
            domanda.squadre.append({s.Nome.trimmed(), s.ID});
        domanda.giornata = 0;
        domanda.bonusMalus = QStringLiteral("0");
    }
    const std::optional<RispostaIscrizione> scelta = ChiediIscrizione(m_db, m_placement, this, domanda);
    repaint();
    if (scelta) {
        // The dialog returns bonus and matchday as text, so both are converted here. A matchday
        // that LeggiGiornataIscrizione does not accept is stored as 0.
        IscriviSquadra(m_db, idGirone(), scelta->idSquadra, scelta->idLega, StrToDbl(scelta->bonusMalus),
                       LeggiGiornataIscrizione(scelta->giornata).value_or(0));
        CaricaDatiGirone();
    }
}

// Handles two kinds of row. A row filled by a pass has only its bonus/malus edited here, through a
// plain prompt; an enrolled team goes through the enrolment dialog, which also shows the matchday.
void frmGirone::onModSquadra()
{
    const int r = m_grdSquadre->currentRow();
    // Grid rows index m_dati.squadre directly, so both must be in the same order. Row -1 means
    // that nothing is selected.
    if (r < 0 || r >= m_dati.squadre.size())
        return;
    ui::Ui &ui = m_db.ui();
    // Taken by value, because CaricaDatiGirone refills m_dati and a reference into the list could
    // dangle.
    const RigaSquadra riga = m_dati.squadre[r];
    if (riga.passaggio()) {
        const std::optional<QString> risposta =
            ui.input(QStringLiteral("Inserisci il valore (algebrico) di bonus/malus per questa squadra passante:"),
                     QStringLiteral("Bonus/Malus"), m_grdSquadre->item(r, SqBM)->text());
        // Cancelling and confirming an empty text both leave the bonus as it is, without a
        // message. Zero has to be typed as 0.
        if (!risposta || risposta->isEmpty())
            return;
        if (!ENumero(*risposta)) {
            ui.exclamation(QStringLiteral("Inserire un valore numerico."));
            return;
        }
        ModificaBonusPassaggio(m_db, idGirone(), riga, StrToDbl(*risposta));
        CaricaDatiGirone();
        return;
    }
    MouseInAttesa attesa(ui);
    // The entry as stored, for its matchday.
    cIscritta iscritta = riga.iscritta(idGirone());
    LeggiIscritta(m_db, iscritta);
    DomandaIscrizione domanda;
    domanda.idGirone = idGirone();
    domanda.iscritta = m_grdSquadre->item(r, SqSquadra)->text().trimmed();
    domanda.bonusMalus = m_grdSquadre->item(r, SqBM)->text();
    domanda.giornata = iscritta.GiornataDiIscrizione;
    // Another league's team keeps the matchday it was enrolled on.
    const bool altraLega = riga.Tipo == TipoRigaSquadra::AltraLega;
    domanda.giornataModificabile = !altraLega;
    const std::optional<RispostaIscrizione> scelta = ChiediIscrizione(m_db, m_placement, this, domanda);
    repaint();
    if (scelta) {
        // The dialog's matchday is ignored for another league's team, whose field is locked.
        // Unlike in onAddSquadra, an empty result is passed on as empty and not turned into 0, so
        // ModificaIscrizione can tell "no matchday given" from matchday 0.
        const std::optional<quint8> giornata = altraLega ? std::nullopt : LeggiGiornataIscrizione(scelta->giornata);
        ModificaIscrizione(m_db, idGirone(), riga, StrToDbl(scelta->bonusMalus), giornata);
        CaricaDatiGirone();
    }
}

// Removes whatever holds the selected position: a group pass, a pass from a group of groups, or an
// enrolled team. The type changes only the wording of the question; RimuoviRigaSquadra receives
// the whole row and covers all three cases.
void frmGirone::onRimSquadra()
{
    const int r = m_grdSquadre->currentRow();
    if (r < 0 || r >= m_dati.squadre.size())
        return;
    const RigaSquadra riga = m_dati.squadre[r];
    const QString domanda = riga.Tipo == TipoRigaSquadra::PassaGirone
                                ? QStringLiteral("Vuoi eliminare il passaggio di girone selezionato?")
                            : riga.Tipo == TipoRigaSquadra::PassaGruppo
                                ? QStringLiteral("Vuoi eliminare il passaggio di gruppo selezionato?")
                                : QStringLiteral("Vuoi rimuovere la squadra ") + riga.Squadra.trimmed()
                                      + QStringLiteral(" da questo girone?");
    if (!conferma(domanda))
        return;
    MouseInAttesa attesa(m_db.ui());
    RimuoviRigaSquadra(m_db, idGirone(), riga);
    CaricaDatiGirone();
}

// Swaps the selected row with the one verso rows away, -1 for up and +1 for down; for example row
// 2 with verso -1 trades places with row 1.
void frmGirone::onSpostaSquadra(int verso)
{
    const int r = m_grdSquadre->currentRow();
    const int vicina = r + verso;
    // r needs its own test: with nothing selected, r = -1 and verso = +1 give vicina = 0, which
    // would pass the range check and then read element -1.
    if (r < 0 || vicina < 0 || vicina >= m_dati.squadre.size())
        return;
    MouseInAttesa attesa(m_db.ui());
    ScambiaRigheSquadre(m_db, idGirone(), m_dati.squadre[r], m_dati.squadre[vicina]);
    CaricaDatiGirone();
    // The reload rebuilds the grid, so the selection is put on the moved row again; repeated
    // clicks then keep moving the same team. onRigaSquadra is called explicitly to bring the
    // row-dependent state up to date.
    SelezionaRiga(m_grdSquadre, vicina);
    onRigaSquadra(vicina);
}

// ------------------------------------------------------------------------------ the matches

void frmGirone::onAddIncontro()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    if (m_grdSquadre->rowCount() == 0) {
        ui.information(QStringLiteral("Prima di creare un incontro devi iscrivere una o più squadre al girone."));
        return;
    }
    // The level is opened before the dialog, so whatever is written through m_db while it is open
    // is confirmed or rolled back together with the new match. Each path past this check must end
    // in Annulla or Conferma.
    LivelloComando livello(m_db);
    if (!livello.aperto())
        return;
    std::optional<cAccoppiamento> a = ModificaIncontro(m_db, m_placement, this, posizioni(), cAccoppiamento{});
    repaint();
    if (!a) {
        livello.Annulla();
    } else {
        // The dialog started from a blank record, so the group is set here, before the insert.
        a->IDGirone = idGirone();
        AggiungiAccoppiamento(m_db, *a);
        livello.Conferma();
    }
    CaricaDatiGirone();
}

// Rereads the selected match from storage by the ID in the InID column, checks its positions, then
// lets the dialog edit it inside a level of its own.
void frmGirone::onModIncontro()
{
    const int r = m_grdIncontri->currentRow();
    if (r < 0)
        return;
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    cAccoppiamento a;
    a.ID = m_grdIncontri->item(r, InID)->text().toInt();
    LeggiAccoppiamento(m_db, a);
    const QList<qint16> pos = posizioni();
    // These two types use only the home position, so PosFuori is not checked for them. With
    // positions 1 to 4, a Riposo with PosCasa 2 and PosFuori 0 can be edited, while any other type
    // with those values is refused.
    const bool unaSquadra = a.IDTipo == tipoIncontro::Riposo || a.IDTipo == tipoIncontro::GranPremio;
    if (!pos.contains(a.PosCasa) || (!unaSquadra && !pos.contains(a.PosFuori))) {
        ui.exclamation(QStringLiteral("Questo incontro definisce una o entrambe le posizioni non presenti nelle "
                                      "iscrizioni. Correggere l'errore oppure chiudere il girone in modo che ")
                       + ui::appTitle() + QStringLiteral(" corregga l'errore da solo."));
        return;
    }
    LivelloComando livello(m_db);
    if (!livello.aperto())
        return;
    std::optional<cAccoppiamento> scelto = ModificaIncontro(m_db, m_placement, this, pos, a);
    repaint();
    if (!scelto) {
        livello.Annulla();
    } else {
        scelto->IDGirone = idGirone();
        AggiornaAccoppiamento(m_db, *scelto);
        livello.Conferma();
    }
    // Runs after a cancel too, and keeps the user's row and scroll position, which a plain
    // CaricaDatiGirone would not promise.
    ricaricaMantenendo(m_grdIncontri);
}

void frmGirone::onRimIncontro()
{
    const int r = m_grdIncontri->currentRow();
    if (r < 0)
        return;
    if (!conferma(QStringLiteral("Vuoi eliminare l'incontro selezionato?")))
        return;
    MouseInAttesa attesa(m_db.ui());
    RimuoviAccoppiamento(m_db, m_grdIncontri->item(r, InID)->text().toInt());
    ricaricaMantenendo(m_grdIncontri);
}

// Shifts the matchdays of the selected match and of all those below it by a signed number. What
// counts as "from here on" is the order of the grid rows, not a comparison of matchdays.
void frmGirone::onSposta()
{
    const int r = m_grdIncontri->currentRow();
    if (r < 0)
        return;
    ui::Ui &ui = m_db.ui();
    const std::optional<QString> risposta =
        ui.input(QStringLiteral("Tutti gli incontri da quello selezionato all'ultimo verranno spostati il numero di "
                                "giornate di A più avanti. Indicare un numero negativo (es: -1) per spostare invece "
                                "indietro."),
                 ui::appTitle(), QStringLiteral("1"));
    const std::optional<qint16> spostamento = risposta ? LeggiSpostamento(*risposta) : std::nullopt;
    if (!spostamento) {
        ui.exclamation(QStringLiteral("Inserire un numero positivo o negativo."));
        return;
    }
    MouseInAttesa attesa(ui);
    // ultima starts at 0, and that is the value SpostaGiornate receives if the read fails before
    // assigning it.
    qint16 ultima = 0;
    dao::onErrorResumeNext([&] { ultima = qint16(UltimaGiornataDiA(m_db)); });
    // The IDs are collected before anything is written. With 10 rows and row 3 selected, the list
    // holds the seven IDs of rows 3 to 9.
    QList<qint32> da;
    for (int i = r; i < m_grdIncontri->rowCount(); ++i)
        da << m_grdIncontri->item(i, InID)->text().toInt();
    SpostaGiornate(m_db, da, *spostamento, ultima);
    ricaricaMantenendo(m_grdIncontri);
}

void frmGirone::onAutoIncontri()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    if (m_grdSquadre->rowCount() == 0) {
        ui.information(QStringLiteral("Prima di generare gli incontri devi iscrivere almeno una squadra al girone."));
        return;
    }
    // AutoIncontri is a callable supplied from outside and may be unset, in which case nothing is
    // generated. It gets the number of rows, not the position values. The reload afterwards is
    // unconditional, since no result comes back to tell whether matches changed.
    if (m_finestre.AutoIncontri)
        m_finestre.AutoIncontri(qint16(m_grdSquadre->rowCount()), idGirone(), this);
    repaint();
    CaricaDatiGirone();
}

// ----------------------------------------------------------------------------- the criteria

void frmGirone::onAddClassifica()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    QList<cTipoClassifica> disponibili;
    try {
        ListaClassificheDisponibiliGirone(m_db, idGirone(), disponibili);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("ListaClassificheDisponibiliGirone"));
        // Leaves at once, because the empty list after a failed read would otherwise be reported
        // as "all criteria already in use".
        return;
    }
    if (disponibili.isEmpty()) {
        ui.information(QStringLiteral("Il girone usa già tutte le classifiche disponibili."));
        return;
    }
    DomandaClassifica domanda;
    for (const cTipoClassifica &c : disponibili)
        domanda.voci.append({c.Descrizione.trimmed(), c.Codice});
    const std::optional<qint32> codice = ScegliClassifica(m_placement, ui, this, domanda);
    repaint();
    // The new criterion goes last. Criteria positions count from 1, so with three rows in the grid
    // it gets position 4.
    if (codice)
        AggiungiCriterio(m_db, ProprietarioCriteri::Girone, idGirone(), *codice, qint16(m_grdClassifica->rowCount() + 1));
    CaricaDatiGirone();
}

void frmGirone::onRimClassifica()
{
    const int r = m_grdClassifica->currentRow();
    if (r < 0)
        return;
    if (!conferma(QStringLiteral("Vuoi eliminare la classifica selezionata?")))
        return;
    MouseInAttesa attesa(m_db.ui());
    // The codes are passed in their current order, and the criterion to remove is named by its
    // place in that list: r + 1, so grid row 0 is position 1.
    QList<qint32> codici;
    for (const RigaClassifica &c : m_dati.classifiche)
        codici << c.Codice;
    RimuoviCriterio(m_db, ProprietarioCriteri::Girone, idGirone(), codici, r + 1);
    CaricaDatiGirone();
}

// Swaps two neighbouring criteria, whose order decides the standings. Row 2 with verso -1 gives s
// = 1, so positions 3 and 2 are exchanged; a move past either end does nothing.
void frmGirone::onSpostaClassifica(int verso)
{
    const int r = m_grdClassifica->currentRow();
    const int s = r + verso;
    if (r < 0 || s < 0 || s >= m_dati.classifiche.size())
        return;
    MouseInAttesa attesa(m_db.ui());
    QList<qint32> codici;
    for (const RigaClassifica &c : m_dati.classifiche)
        codici << c.Codice;
    ScambiaCriteri(m_db, ProprietarioCriteri::Girone, idGirone(), codici, r + 1, s + 1);
    CaricaDatiGirone();
    SelezionaRiga(m_grdClassifica, s);
    onRigaClassifica(s);
}

// ------------------------------------------------------------------------------- the passes

void frmGirone::elencoGironi(QComboBox *combo, bool spazio)
{
    QList<cGirone> gironi;
    try {
        ListaGironi(m_db, gironi);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("ListaGironi"));
    }
    QHash<qint32, QString> competizioni;
    for (const cGirone &g : gironi) {
        // Caches the names, so each competition is read once however many groups it has. An empty
        // name is cached too and not read again.
        if (!competizioni.contains(g.IDCompetizione)) {
            cCompetizione c;
            c.ID = g.IDCompetizione;
            LeggiCompetizione(m_db, c);
            competizioni.insert(g.IDCompetizione, c.Nome.trimmed());
        }
        const QString etichetta = g.Nome.trimmed().isEmpty() ? QString::number(g.ID) : g.Nome;
        DialogoPassaggio::aggiungiGirone(combo, etichetta + (spazio ? QStringLiteral(" [") : QStringLiteral("["))
                                                    + competizioni.value(g.IDCompetizione) + u']',
                                         g.ID);
    }
}

void frmGirone::onAddPassaggio()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    frmPassaGirone dialogo(m_db, m_placement, this);
    dialogo.lblIDGirDest()->hide();
    dialogo.lblIDGirPart()->setText(m_txtNomeGirone->text());
    dialogo.lblIDGirPart()->hide();
    dialogo.lblXEsimo()->hide();
    // Both combos must be filled before a group can be selected in them. This group is then
    // preselected as the one the pass leaves from.
    elencoGironi(dialogo.cmbGirPart(), true);
    elencoGironi(dialogo.cmbGirDest(), true);
    if (dialogo.cmbGirDest()->count() > 0)
        dialogo.cmbGirDest()->setCurrentIndex(0);
    DialogoPassaggio::seleziona(dialogo.cmbGirPart(), idGirone());
    dialogo.cmbXEsimo()->setCurrentIndex(0);
    dialogo.cmbInPosizione()->hide();
    LivelloComando livello(m_db);
    if (!livello.aperto())
        return;
    dialogo.exec();
    repaint();
    if (!dialogo.confermato()) {
        livello.Annulla();
    } else {
        AggiungiPassaGirone(m_db, dialogo.passaggio());
        livello.Conferma();
        // Only a confirmed pass needs the reload; after a rollback the grids still show what is
        // stored.
        CaricaDatiGirone();
    }
}

// Edits a pass by replacement: the stored one is read and deleted, the dialog opens on its values,
// and a new one is added on confirmation. All of it happens in one level, so cancelling brings the
// deleted pass back.
void frmGirone::onModPassaggio()
{
    const int r = m_grdPassaggi->currentRow();
    if (r < 0)
        return;
    ui::Ui &ui = m_db.ui();
    // A non-zero league ID on either side marks a pass between leagues, which can only be deleted
    // and created again.
    if (m_grdPassaggi->item(r, PaIDLegaPart)->text().toInt() != 0
        || m_grdPassaggi->item(r, PaIDLegaDest)->text().toInt() != 0) {
        ui.information(QStringLiteral("Non è possibile modificare i passaggi interlega. Eliminarlo e ricrearlo."));
        MouseNormale(ui);
        return;
    }
    cPassaGirone vecchio;
    vecchio.IDGirPart = idGirone();
    // The PaClass cell holds two parts of the key: its text is the placing that passes, its user
    // data the ID of the destination group.
    vecchio.IDGirDest = m_grdPassaggi->item(r, PaClass)->data(Qt::UserRole).toInt();
    vecchio.Xesimo = qint16(m_grdPassaggi->item(r, PaClass)->text().toInt());
    LivelloComando livello(m_db);
    if (!livello.aperto())
        return;
    MouseInAttesa attesa(ui);
    // Read first, so the pass keeps its bonus; deleted, so its position counts as free.
    LeggiPassaGirone(m_db, vecchio);
    EliminaPassaGirone(m_db, vecchio);
    frmPassaGirone dialogo(m_db, m_placement, this);
    dialogo.lblIDGirDest()->hide();
    dialogo.lblIDGirPart()->setText(m_txtNomeGirone->text());
    dialogo.lblIDGirPart()->hide();
    dialogo.lblXEsimo()->hide();
    elencoGironi(dialogo.cmbGirPart(), true);
    elencoGironi(dialogo.cmbGirDest(), false);
    if (dialogo.cmbGirDest()->count() > 0)
        dialogo.cmbGirDest()->setCurrentIndex(0);
    dialogo.cmbXEsimo()->setCurrentIndex(0);
    dialogo.cmbInPosizione()->hide();
    DialogoPassaggio::seleziona(dialogo.cmbGirPart(), vecchio.IDGirPart);
    DialogoPassaggio::seleziona(dialogo.cmbGirDest(), vecchio.IDGirDest);
    // Placings count from 1 and combo entries from 0, so the third-placed team is entry 2.
    dialogo.cmbXEsimo()->setCurrentIndex(vecchio.Xesimo - 1);
    // With the other-league buttons disabled the edited pass stays inside this league, which
    // matches the zero league IDs written below.
    dialogo.btnAltraLegaPart()->setEnabled(false);
    dialogo.btnAltraLegaDest()->setEnabled(false);
    dialogo.exec();
    repaint();
    if (!dialogo.confermato()) {
        livello.Annulla();
    } else {
        cPassaGirone nuovo = dialogo.passaggio();
        nuovo.IDLegaPart = 0;
        nuovo.IDLegaDest = 0;
        // The bonus is copied from the old record, since the replacement would otherwise lose the
        // value set through onModSquadra.
        nuovo.PuntiBonusMalus = vecchio.PuntiBonusMalus;
        AggiungiPassaGirone(m_db, nuovo);
        livello.Conferma();
        CaricaDatiGirone();
    }
}

void frmGirone::onRimPassaggio()
{
    const int r = m_grdPassaggi->currentRow();
    if (r < 0) {
        MouseNormale(m_db.ui());
        return;
    }
    const bool rimuovi = conferma(QStringLiteral("Vuoi rimuovere il passaggio di girone selezionato?"));
    MouseInAttesa attesa(m_db.ui());
    if (rimuovi) {
        // Both league IDs are part of the key here, so passes between leagues can be removed
        // although they cannot be edited.
        cPassaGirone p;
        p.IDGirPart = idGirone();
        p.IDGirDest = m_grdPassaggi->item(r, PaClass)->data(Qt::UserRole).toInt();
        p.Xesimo = qint16(m_grdPassaggi->item(r, PaClass)->text().toInt());
        p.IDLegaPart = m_grdPassaggi->item(r, PaIDLegaPart)->text().toInt();
        p.IDLegaDest = m_grdPassaggi->item(r, PaIDLegaDest)->text().toInt();
        RimuoviPassaggioGirone(m_db, p);
    }
    // Reloads even when the user answers no.
    CaricaDatiGirone();
}

} // namespace qvr
