// The buttons of the market window: buying, releasing and exchanging, the injured list, the
// trade tab, the ledger's entries, the teams and the availability list. The rules and the
// writes are the league layer's (MarketOperations, MarketTeams, Availability); here the rows
// the user chose are read and the window refreshed afterwards.
#include "common/MouseInAttesa.h"
#include "league/gui/frmCalciomercato.h"
#include "league/gui/ColoriRuolo.h"

#include "common/TextConversions.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/frmSelezione.h"
#include "db/archive/ArchiveHeader.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/fixtures/MatchdayState.h"
#include "db/records/ArchiveRecords.h"
#include "db/records/SerieARecords.h"
#include "db/teams/Ledger.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "league/MarketOperations.h"
#include "league/MarketTeams.h"
#include "league/gui/frmAcqGiocatore.h"
#include "league/gui/frmEntryInBilancio.h"
#include "platform/inet/Http.h"
#include "league/gui/frmRecInfortunato.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

// A cell without an item reads as empty text, and toInt() turns that into 0. Callers rely on this
// to treat 0 as "no ID".
QString testoCella(const QTableWidget *g, int riga, int colonna)
{
    const QTableWidgetItem *it = g->item(riga, colonna);
    return it ? it->text() : QString();
}

// The role is not kept in a column of its own: it is read back from the text colour of column 1,
// which is the name in the roster grids and the price in the free-player list. Changing how those
// cells are coloured, or the column order, changes the roles that purchases and releases work
// with. A row without that cell gives 0.
int ruoloRiga(const QTableWidget *g, int riga)
{
    const QTableWidgetItem *it = g->item(riga, 1);
    return it ? RuoloDaColoreQt(it->foreground().color()) : 0;
}

QString nascita(LeagueDb &db, qint32 idGiocatore)
{
    cGiocatoreA g;
    g.ID = idGiocatore;
    LeggiGiocatoreA(db, g);
    const QString data = g.DataDiNascita.date().toString(QStringLiteral("dd/MM/yyyy"));
    // An invalid date formats as empty text, so without this test the label would show an age in
    // brackets with no date before it.
    if (!g.DataDiNascita.date().isValid())
        return QString();
    return data + QStringLiteral(" (") + CalcolaEta(data) + QStringLiteral(" anni)");
}

// The roster row a release reads.
RigaSvincolo rigaSvincolo(const QTableWidget *g, int riga)
{
    RigaSvincolo s;
    s.idTesserato = testoCella(g, riga, frmCalciomercato::RID).toInt();
    s.nome = testoCella(g, riga, frmCalciomercato::RNome);
    s.squadraA = testoCella(g, riga, frmCalciomercato::RSquadra);
    s.contratto = testoCella(g, riga, frmCalciomercato::RCon);
    // This is the current price from the RAtt column, not the price paid in RAcq.
    s.prezzoAttuale = testoCella(g, riga, frmCalciomercato::RAtt).toInt();
    s.ruoloColore = ruoloRiga(g, riga);
    return s;
}

// The roster's players whose Serie A team is one of the special ones.
int giocatoriNonPiuInA(const QTableWidget *g)
{
    int n = 0;
    for (int r = 0; r < g->rowCount(); ++r)
        n += CategoriaSquadra(testoCella(g, r, frmCalciomercato::RSquadra)) != SquadraSpeciale::Nessuna ? 1 : 0;
    return n;
}

// The archive year of the open league's entry in the league list: the availability lists'
// folder.

} // namespace THIS_FILE
} // namespace

// ---- Buying ----

void frmCalciomercato::Acquista(bool tastoCtrl)
{
    // acquistaRiga does not refresh the window itself, so that Scambia can call it inside its own
    // transaction level and refresh once at the end.
    if (acquistaRiga(grdLst->currentRow(), tastoCtrl))
        AggiornaDopoOperazione(false, false);
}

// Runs in a fixed order: refusals that need no dialog, the purchase dialog, refusals that depend
// on the chosen role, a last question, then the write. Returns true only when RegistraAcquisto has
// recorded the purchase; false covers refusals and cancellations alike, and Scambia takes it as
// the signal to undo the release.
bool frmCalciomercato::acquistaRiga(int riga, bool tastoCtrl)
{
    ui::Ui &ui = m_db.ui();
    // Row -1 is what the grid gives when nothing is current, and Scambia passes it too when it no
    // longer finds the player.
    if (riga < 0 || riga >= grdLst->rowCount() || THIS_FILE::testoCella(grdLst, riga, LID).toInt() == 0)
        return false;
    const qint32 idGiocatore = THIS_FILE::testoCella(grdLst, riga, LID).toInt();
    const int ruolo = THIS_FILE::ruoloRiga(grdLst, riga);
    StatoAcquisto stato;
    stato.postiLiberi = ContaPostiLiberi(m_regole, grdSq->rowCount());
    // The free list marks non-EU players by an italic name, and that font is the only source for
    // the flag here. Restyling the list would change what RifiutoAcquisto is told.
    stato.extracomunitario = grdLst->item(riga, LNome)->font().italic();
    stato.extracomunitariInRosa = ContaExtracomunitariInRosa();
    // The archive is searched only when the rules allow duplicate players; otherwise the flag
    // simply stays false.
    stato.giaPosseduto = m_regole.GiocatoriDuplicati && CercaTesserato(m_db, idSquadraCorrente(), idGiocatore);
    const QString rifiuto = RifiutoAcquisto(m_regole, stato);
    if (!rifiuto.isEmpty()) {
        ui.exclamation(rifiuto);
        return false;
    }
    const bool asta = inAsta();
    frmAcqGiocatore d(ui, [this](int r, bool prestito) {
        return prestito ? m_regole.CostoPrestitoRuolo(r) : m_regole.CostoAcquistoRuolo(r);
    }, m_regole.LINoPrestito, this);
    d.lblGioc->setText(THIS_FILE::testoCella(grdLst, riga, LNome));
    d.lblNascita->setText(THIS_FILE::nascita(m_db, idGiocatore));
    d.chkCM->setChecked(asta);
    d.lblSq->setText(cmbSq->currentText());
    d.chkInPrestito->show();
    d.txtCont->setText(QStringLiteral("1"));
    // The spending limit is read back from the label on the page, so the label must be up to date
    // before this runs. Text that is not a number counts as 0.
    const qint32 massimo = NumeroIntero(lblUno->text()).value_or(0);
    if (massimo < 1) {
        d.txtCosto->setText(QStringLiteral("0"));
    } else {
        // The price proposed is 1 in the auction and the role's fixed cost outside it. With 30
        // credits available and a role cost of 12, the box starts at 1 or at 12; with less than 1
        // credit available it starts at 0.
        d.txtCosto->setText(asta ? QStringLiteral("1") : QString::number(m_regole.CostoAcquistoRuolo(ruolo)));
        d.chkInPrimavera->show();
    }
    // Must come after the general price above, which it overwrites: here the price is the one in
    // the list and cannot be edited, and the contract is fixed at 1.
    if (m_regole.GestioneEconomicaStileGazzetta) {
        d.txtCont->hide();
        d.lblCont->hide();
        d.txtCont->setText(QStringLiteral("1"));
        d.txtCosto->setText(THIS_FILE::testoCella(grdLst, riga, LPrezzo));
        d.txtCosto->setReadOnly(true);
        d.txtCosto->setStyleSheet(QStringLiteral("background: rgb(192,192,192);"));
        // Partially checked is not Checked, so the contract test further down does not take this
        // purchase for a loan.
        d.chkInPrestito->setCheckState(Qt::PartiallyChecked);
        d.chkInPrestito->hide();
    }
    d.lblMax->setText(lblUno->text());
    // Roles count from 1 and the dialog's from 0. A role of 0, from a row whose colour gives none,
    // is not passed on, and the user has to choose.
    if (ruolo >= 1)
        d.impostaRuolo(ruolo - 1);
    d.exec();
    if (!d.confermato())
        return false;
    // No selection is index -1, which becomes 0 and is caught by the next test.
    const int ruoloScelto = d.cmbRuolo->currentIndex() + 1;
    if (ruoloScelto < 1) {
        // A purchase needs a role: the places and the ledger text are counted by it.
        ui.exclamation(QStringLiteral("Indicare il ruolo del giocatore."));
        return false;
    }
    // The places of a role can be checked only now, because the user may have picked a different
    // role from the one shown in the list.
    const QString pieno = RifiutoRuoloPieno(m_regole, m_rosa, ruoloScelto);
    if (!pieno.isEmpty()) {
        ui.exclamation(pieno);
        return false;
    }
    bool giaCeduto = false;
    // Looks for the player among those this team has already released (element 0 is unused); the
    // result helps decide whether a question is asked.
    for (qsizetype i = 1; i < m_ceduti.size(); ++i)
        giaCeduto = giaCeduto || m_ceduti[i].IDGiocatore == idGiocatore;
    const QString domanda = DomandaAcquisto(m_regole, giaCeduto, tastoCtrl, QDate::currentDate());
    // An empty text means there is nothing to ask, and the purchase goes on.
    if (!domanda.isEmpty() && !ui.askYesNo(domanda))
        return false;
    Acquisto a;
    a.idSquadra = idSquadraCorrente();
    a.idGiocatore = idGiocatore;
    a.ruolo = ruoloScelto;
    a.costo = NumeroIntero(d.txtCosto->text()).value_or(0);
    const qint16 anni = qint16(NumeroIntero(d.txtCont->text()).value_or(1));
    // A loan takes precedence over the Primavera box. Primavera contracts are stored as the years
    // plus 100, so 3 years become 103; ModificaTesserato undoes the same offset when it shows the
    // contract.
    a.annoDiContratto = d.chkInPrestito->checkState() == Qt::Checked ? kContrattoPrestito
                        : d.chkInPrimavera->isChecked()               ? qint16(anni + 100)
                                                                      : anni;
    a.inAsta = asta;
    // An ID of 0 means nothing was recorded, so the window is not marked as changed.
    if (RegistraAcquisto(m_db, a) == 0)
        return false;
    modificato();
    return true;
}

// ---- Releasing ----

void frmCalciomercato::Svincola()
{
    const int riga = grdSq->currentRow();
    if (riga < 0)
        return;
    MouseInAttesa attesa(m_db.ui());
    const RigaSvincolo s = THIS_FILE::rigaSvincolo(grdSq, riga);
    // Counted while the player to be released is still in the grid, so he is included if his team
    // is one of the special ones.
    const int nonPiuInA = THIS_FILE::giocatoriNonPiuInA(grdSq);
    const EsitoSvincolo esito = qvr::Svincola(m_db, m_regole, m_squadraCorrente, inAsta(), s, nonPiuInA,
                                              QDate::currentDate());
    // Any other outcome leaves the window as it is. The injured list is refreshed too only when
    // the auction is over.
    if (esito == EsitoSvincolo::Svincolato)
        AggiornaDopoOperazione(true, !inAsta());
}

// A release and a purchase joined in a transaction level of their own, inside the window's level.
// If the purchase is refused or cancelled, the release is undone with it, while earlier work in
// the window stays.
void frmCalciomercato::Scambia(bool tastoCtrl)
{
    const int rigaRosa = grdSq->currentRow();
    const int rigaLista = grdLst->currentRow();
    if (rigaRosa < 0 || rigaLista < 0)
        return;
    if (!m_db.ui().askYesNo(QStringLiteral("Cedere ") + THIS_FILE::testoCella(grdSq, rigaRosa, RNome).trimmed()
                            + QStringLiteral(" per acquistare ") + THIS_FILE::testoCella(grdLst, rigaLista, LNome).trimmed()
                            + u'?'))
        return;
    const int profondita = m_db.ProfonditaTransazioni();
    m_db.IniziaTransazione();
    // The depth shows whether the new level really began: from 1 it must go to 2. Otherwise
    // neither half is attempted.
    if (m_db.ProfonditaTransazioni() != profondita + 1) {
        m_db.AnnullaTransazione();
        return;
    }
    const RigaSvincolo s = THIS_FILE::rigaSvincolo(grdSq, rigaRosa);
    const int nonPiuInA = THIS_FILE::giocatoriNonPiuInA(grdSq);
    // The free player is remembered by ID, not by row, and is looked up again after the release.
    const qint32 idLibero = THIS_FILE::testoCella(grdLst, rigaLista, LID).toInt();
    // The purchase counts the roster without the released player.
    bool fatto = qvr::Svincola(m_db, m_regole, m_squadraCorrente, inAsta(), s, nonPiuInA, QDate::currentDate())
                 == EsitoSvincolo::Svincolato;
    if (fatto) {
        // acquistaRiga takes the free places from grdSq's row count, the role's places from m_rosa
        // and the spending limit from lblUno. All of these must show the state after the release,
        // or a full team could not swap one player for another.
        CaricaRosa(m_db, idSquadraCorrente(), m_rosa);
        riempiRosa(grdSq, m_rosa, false);
        AggiornaBilancio();
        // If the player is no longer listed the row stays -1, acquistaRiga refuses it, and the
        // whole exchange is rolled back.
        int riga = -1;
        for (int r = 0; r < grdLst->rowCount(); ++r)
            if (THIS_FILE::testoCella(grdLst, r, LID).toInt() == idLibero)
                riga = r;
        // Even when this succeeds, the level is confirmed only if no inner level has failed.
        fatto = acquistaRiga(riga, tastoCtrl);
    }
    // Both halves or neither.
    if (fatto && !m_db.LivelloInternoFallito())
        m_db.ConfermaTransazione();
    else
        m_db.AnnullaTransazione();
    // Needed after a rollback as well: m_rosa and the grid were filled from inside the level and
    // would still lack the player whose release has been undone.
    AggiornaDopoOperazione(true, true);
}

// ---- Injured list ----

void frmCalciomercato::InfortunatoAggiungi()
{
    // Two rows are needed: the injured player in the roster and the free player who replaces him.
    const int rigaRosa = grdSq->currentRow();
    const int rigaLista = grdLst->currentRow();
    if (rigaRosa < 0 || rigaLista < 0)
        return;
    RichiestaInfortunio q;
    q.idSquadra = idSquadraCorrente();
    q.idTesserato = THIS_FILE::testoCella(grdSq, rigaRosa, RID).toInt();
    q.nomeRosa = THIS_FILE::testoCella(grdSq, rigaRosa, RNome);
    q.ruoloRosa = THIS_FILE::ruoloRiga(grdSq, rigaRosa);
    q.idGiocatoreLibero = THIS_FILE::testoCella(grdLst, rigaLista, LID).toInt();
    q.nomeLibero = THIS_FILE::testoCella(grdLst, rigaLista, LNome);
    q.ruoloLibero = THIS_FILE::ruoloRiga(grdLst, rigaLista);
    q.prezzoLibero = THIS_FILE::testoCella(grdLst, rigaLista, LPrezzo).toInt();
    q.massimoUno = NumeroIntero(lblUno->text()).value_or(0);
    // An empty result stops here, before the dialog opens; otherwise it carries the proposed loan
    // cost and the limit the dialog shows.
    const std::optional<CostiInfortunio> costi = PreparaInfortunio(m_db, m_regole, q);
    if (!costi)
        return;
    frmAcqGiocatore d(m_db.ui(), [this](int r, bool prestito) {
        return prestito ? m_regole.CostoPrestitoRuolo(r) : m_regole.CostoAcquistoRuolo(r);
    }, m_regole.LINoPrestito, this);
    d.lblGioc->setText(q.nomeLibero);
    d.lblSq->setText(cmbSq->currentText());
    d.lblNascita->setText(THIS_FILE::nascita(m_db, q.idGiocatoreLibero));
    // A replacement is always a loan on the injured list, so these choices are preset and the loan
    // box and contract fields are hidden.
    d.chkInPrestito->setChecked(true);
    d.chkInPrestito->hide();
    d.chkLI->setChecked(true);
    d.chkCM->setChecked(false);
    d.txtCont->setText(QStringLiteral("1"));
    d.txtCont->hide();
    d.lblCont->hide();
    d.lblMax->setText(QString::number(costi->massimoDialogo));
    // The replacement is registered in the injured player's role, whatever his own is in the free
    // list, and the box is locked so that it cannot be changed.
    d.cmbRuolo->setCurrentIndex(q.ruoloRosa - 1);
    d.cmbRuolo->setEnabled(false);
    d.txtCosto->setText(QString::number(costi->costoPrestito));
    d.exec();
    if (!d.confermato())
        return;
    // The cost is what the user left in the box, not necessarily the proposed one; text that is
    // not a number becomes 0.
    if (RegistraInfortunio(m_db, q, *costi, NumeroIntero(d.txtCosto->text()).value_or(0)))
        AggiornaDopoOperazione(true, true);
}

void frmCalciomercato::InfortunatoRecupera()
{
    frmRecInfortunato d(
        m_infortunati,
        [this](qint32 id) {
            // Finds the name of the player standing in for an injured one: the roster row whose
            // IDSostituito is the injured player's ID. The dialog gets empty text when nobody
            // replaces him.
            for (qsizetype i = 1; i < m_rosa.size(); ++i)
                if (m_rosa[i].IDSostituito == id)
                    return m_rosa[i].NomeGiocatore;
            return QString();
        },
        m_regole.MaxExtracomunitari != -1, this);
    // An accepted dialog with no player chosen gives 0 and changes nothing.
    if (d.exec() != QDialog::Accepted || d.scelto() == 0)
        return;
    if (ReintegraInfortunato(m_db, idSquadraCorrente(), d.scelto()))
        AggiornaDopoOperazione(true, true);
}

// ---- Trades ----

void frmCalciomercato::AggiornaGrigliaTrattativa(QTableWidget *g, qint32 idSquadra)
{
    // The previous value is put back at the end instead of false, so a caller that had already
    // silenced the events keeps them silenced.
    const bool prima = m_ignoraEventi;
    m_ignoraEventi = true;
    QList<RigaRosa> altra;
    // The selected team's roster is already in memory, so only another team's is read from the
    // archive. For that reason m_rosa must be current when this is called for the selected team.
    const QList<RigaRosa> *righe = &m_rosa;
    if (idSquadra != idSquadraCorrente()) {
        CaricaRosa(m_db, idSquadra, altra);
        righe = &altra;
        // Records whether the other team has any player acquired at cost 0;
        // AggiornaMassimiTrattativa passes it on. It is not touched when the selected team's grid
        // is filled.
        m_haCosto0Sq2 = false;
        for (qsizetype i = 1; i < altra.size(); ++i)
            m_haCosto0Sq2 = m_haCosto0Sq2 || altra[i].CostoAcq == 0;
    }
    g->setUpdatesEnabled(false);
    g->setRowCount(0);
    // A limit of -1 means non-EU players are not limited, and then no name is set in italics.
    const bool limita = m_regole.MaxExtracomunitari != -1;
    for (qsizetype i = 1; i < righe->size(); ++i) {
        const RigaRosa &r = (*righe)[i];
        const int riga = g->rowCount();
        g->insertRow(riga);
        auto *spunta = new QTableWidgetItem;
        // The flags leave out editing: the cell can be ticked but not typed in.
        spunta->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        spunta->setCheckState(Qt::Unchecked);
        g->setItem(riga, TSel, spunta);
        // The order must follow ColonnaTrattativa from TCod on, because text c goes into column c
        // + 1, after the tick column. The first text lands in column 1 (TCod) and the eighth in
        // column 8 (TID), which the trade later reads.
        const QStringList testi{QString::number(r.CodiceDudud), r.NomeGiocatore, r.NomeSquadra,
                                TestoContrattoMercato(r.AnnoDiContratto), QString::number(r.CostoAcq),
                                QString::number(r.CostoDudud), QString::number(r.IDGiocatore), QString::number(r.ID)};
        for (int c = 0; c < testi.size(); ++c) {
            auto *it = new QTableWidgetItem(testi[c]);
            if (ColoreRuoloQt(r.Ruolo).isValid())
                it->setForeground(ColoreRuoloQt(r.Ruolo));
            if (c + 1 >= TCon)
                it->setTextAlignment(Qt::AlignCenter);
            if (limita) {
                QFont f = it->font();
                f.setItalic(r.Extracom);
                it->setFont(f);
            }
            g->setItem(riga, c + 1, it);
        }
        g->setVerticalHeaderItem(riga, new QTableWidgetItem(LetteraRuolo(r.Ruolo)));
    }
    g->setUpdatesEnabled(true);
    m_ignoraEventi = prima;
}

void frmCalciomercato::onSquadra2()
{
    if (cmbSq2->currentIndex() < 0)
        return;
    // The order matters: the limits are computed from the ticks in grdAcq, from m_haCosto0Sq2 and
    // from lblTot2, which the first two calls renew.
    AggiornaGrigliaTrattativa(grdAcq, cmbSq2->currentData().toInt());
    AggiornaCreditiSq2();
    AggiornaMassimiTrattativa();
    AbilitaConcludiTrattativa();
}

void frmCalciomercato::AggiornaCreditiSq2()
{
    const int k = cmbSq2->currentIndex();
    if (k < 0)
        return;
    // The box counts from 0 and the list from 1, so entry 0 of the box is team 1 of the list. The
    // two must be filled in the same order.
    const cFantasquadra &altra = m_altreSquadre[k + 1];
    QList<cEntryInBilancio> voci;
    ListaMovimentiBilancio(m_db, altra.ID, voci);
    // Credits are the base for the current phase, plus the bonus, plus every ledger entry with its
    // sign: 250 + 10 - 30 + 5 gives 235. The sum is kept in 64 bits so that adding the entries
    // cannot overflow before SommaLimitata brings it back for the label.
    qint64 somma = qint64(m_regole.Base(inAsta())) + altra.CreditiBonus;
    for (qsizetype i = 1; i < voci.size(); ++i)
        somma += voci[i].Crediti;
    lblTot2->setText(QString::number(SommaLimitata(somma)));
}

void frmCalciomercato::AggiornaMassimiTrattativa()
{
    // An emptied amount is written back as 0, so the parsing below fails only on text that is
    // really not a number.
    for (QLineEdit *t : {txtPaga, txtRiceve})
        if (t->text().trimmed().isEmpty())
            t->setText(QStringLiteral("0"));
    auto spuntati = [](const QTableWidget *g) {
        int n = 0;
        for (int r = 0; r < g->rowCount(); ++r)
            n += g->item(r, TSel) && g->item(r, TSel)->checkState() == Qt::Checked ? 1 : 0;
        return n;
    };
    const std::optional<qint32> paga = NumeroIntero(txtPaga->text());
    const std::optional<qint32> riceve = NumeroIntero(txtRiceve->text());
    if (!paga || !riceve)
        return; // the labels keep what they showed
    DatiTrattativa d;
    d.inAsta = inAsta();
    // The totals come from the labels, so both teams' credits must have been refreshed before this
    // is called.
    d.tot1 = NumeroIntero(lblTot->text()).value_or(0);
    d.tot2 = NumeroIntero(lblTot2->text()).value_or(0);
    d.paga = *paga;
    d.riceve = *riceve;
    d.acquistati = spuntati(grdAcq);
    d.venduti = spuntati(grdVende);
    d.posti1 = ContaPostiLiberi(m_regole, grdSq->rowCount());
    if (cmbSq2->currentIndex() < 0) {
        d.posti2 = 0;
    } else if (m_regole.RoseLibere) {
        // With free rosters the other team's places are not counted; a fixed 1 stands for "there
        // is room".
        d.posti2 = 1;
    } else {
        QList<RigaRosa> altra;
        CaricaRosa(m_db, cmbSq2->currentData().toInt(), altra);
        // Element 0 of the loaded roster is unused: 24 players make a list of 25, and 24 is what
        // counts.
        d.posti2 = ContaPostiLiberi(m_regole, int(altra.size()) - 1);
    }
    d.haCosto0Sq1 = m_haCosto0;
    d.haCosto0Sq2 = m_haCosto0Sq2;
    const MassimiTrattativa m = CalcolaMassimiTrattativa(m_regole, d);
    // These labels are more than display: ConcludiTrattativaClick reads them back as the limits of
    // the trade.
    lblMaxPaga->setText(QString::number(m.paga));
    lblMaxRiceve->setText(QString::number(m.riceve));
}

void frmCalciomercato::AbilitaConcludiTrattativa()
{
    // Only the four boxes and the presence of another team are considered, not the ticked players
    // or the amounts.
    const bool qualcosa = chkAcq->isChecked() || chkPaga->isChecked() || chkVende->isChecked() || chkRiceve->isChecked();
    btnScambia->setEnabled(cmbSq2->currentIndex() >= 0 && qualcosa);
}

void frmCalciomercato::ConcludiTrattativaClick()
{
    // Collects the ticked rows of one grid. Both grids share the same columns, so one function
    // serves the players bought and those sold.
    auto giocatori = [](const QTableWidget *g) {
        QList<GiocatoreTrattativa> r;
        for (int riga = 0; riga < g->rowCount(); ++riga)
            if (g->item(riga, TSel) && g->item(riga, TSel)->checkState() == Qt::Checked)
                r << GiocatoreTrattativa{THIS_FILE::testoCella(g, riga, TID).toInt(), THIS_FILE::testoCella(g, riga, TIDGioc).toInt(),
                                         THIS_FILE::testoCella(g, riga, TNome), THIS_FILE::testoCella(g, riga, TCon)};
        return r;
    };
    MouseInAttesa attesa(m_db.ui());
    Trattativa t;
    t.idSquadra1 = idSquadraCorrente();
    t.idSquadra2 = cmbSq2->currentIndex() >= 0 ? cmbSq2->currentData().toInt() : 0;
    t.nome1 = cmbSq->currentText();
    t.nome2 = cmbSq2->currentText();
    t.chkAcq = chkAcq->isChecked();
    t.chkVende = chkVende->isChecked();
    t.chkPaga = chkPaga->isChecked();
    t.chkRiceve = chkRiceve->isChecked();
    t.acquistati = giocatori(grdAcq);
    t.venduti = giocatori(grdVende);
    // The amounts travel as typed, while the limits are parsed, with 0 for an unreadable label.
    t.paga = txtPaga->text();
    t.riceve = txtRiceve->text();
    t.massimoPaga = NumeroIntero(lblMaxPaga->text()).value_or(0);
    t.massimoRiceve = NumeroIntero(lblMaxRiceve->text()).value_or(0);
    if (ConcludiTrattativa(m_db, m_regole, t, QDate::currentDate())) {
        // The roster comes first and the limits last: AggiornaMassimiTrattativa reads grdSq's
        // rows, grdAcq's ticks and lblTot2, so it has to find them already renewed.
        AggiornaGrigliaRosa();
        AggiornaGrigliaTrattativa(grdAcq, t.idSquadra2);
        AggiornaGrigliaInfortunati();
        AggiornaGrigliaCeduti();
        AggiornaBilancio();
        modificato();
        AggiornaBarra();
        AggiornaCreditiSq2();
        AggiornaMassimiTrattativa();
    }
}

// ---- Ledger ----

void frmCalciomercato::NuovaVoceBilancio(int riga)
{
    frmEntryInBilancio d(m_db, this);
    // A negative row asks for a new entry: the progressive number is -1 and the matchday proposed
    // is the last one played. Otherwise both come from the row being edited.
    if (riga < 0)
        d.carica(idSquadraCorrente(), cmbSq->currentText(), -1, UltimaGiornataGiocata(m_db));
    else
        d.carica(idSquadraCorrente(), cmbSq->currentText(), THIS_FILE::testoCella(grdBil, riga, BProgressivo).toInt(),
                 qint16(THIS_FILE::testoCella(grdBil, riga, BGio).toInt()));
    d.exec();
    // The dialog's result is not consulted, so the ledger is read again and the window marked as
    // changed however it was closed.
    AggiornaBilancio();
    AggiornaBarra();
    modificato();
}

// ---- Teams ----

void frmCalciomercato::AggiungiSquadra()
{
    ui::Ui &ui = m_db.ui();
    // Element 0 is unused, so a list of 1000 elements means 999 teams, and no more can be added.
    if (m_squadre.size() - 1 >= 999) {
        ui.information(AvvisoTroppeSquadre());
        return;
    }
    // The box's buttons leave the hourglass on when they close it: it goes when this ends.
    MouseInAttesa attesa(ui);
    // A league without divisions skips the question and its new team gets 0.
    qint32 divisione = 0;
    if (!m_divisioni.isEmpty()) {
        DomandaSelezione domanda;
        domanda.richiesta = QStringLiteral("Seleziona la divisione di appartenenza");
        for (qsizetype i = 0; i < m_divisioni.size(); ++i)
            domanda.voci.append({m_divisioni[i].Nome, m_divisioni[i].ID});
        domanda.annulla = DomandaSelezione::Annulla::Disattivato;
        // Closed by its frame, the box comes back: the team needs its division.
        std::optional<qint32> scelta;
        do
            scelta = ScegliVoce(m_posizioni, ui, this, domanda);
        while (!scelta);
        divisione = *scelta;
    }
    cFantasquadra nuova = NuovaSquadraMercato(m_db, cmbSq->count(), divisione);
    // An ID of 0 means the team was not added, and nothing is refreshed.
    if (AggiungiSquadraMercato(m_db, nuova) == 0)
        return;
    modificato();
    CaricaSquadre();
    // These commands need a team to work on, so they are switched on once one exists; on later
    // additions this changes nothing.
    for (QWidget *w : std::initializer_list<QWidget *>{btnAcq, btnSvinc, btnSvincML, btnInfAdd, btnAddBil,
                                                       chkCMTerminato, btnScarica, btnStampa, btnEsporta})
        w->setEnabled(true);
    // Commands that depend on a service or on a league rule come back only if that service or rule
    // is there, even with a team present.
    btnInvia->setEnabled(bool(m_servizi.inviaPosta));
    btnRimSquadra->setEnabled(m_regole.PossibileAggiungereSquadre);
    btnDati->setEnabled(bool(m_servizi.DatiSquadra));
    cmbSq->setCurrentIndex(cmbSq->count() - 1);
    AggiornaBarra();
}

void frmCalciomercato::RimuoviSquadra()
{
    ui::Ui &ui = m_db.ui();
    if (cmbSq->currentIndex() < 0 || !ui.askYesNo(DomandaEliminaSquadra(cmbSq->currentText())))
        return;
    // A league keeps at least one team, so removing the last one is refused even after the user
    // has confirmed.
    if (cmbSq->count() == 1) {
        ui.information(AvvisoUnicaSquadra());
        return;
    }
    MouseInAttesa attesa(ui);
    if (EliminaSquadraMercato(m_db, idSquadraCorrente())) {
        // The old position belonged to the deleted team, so the first team is selected instead.
        // The free list is read again because the deletion can free the team's players.
        CaricaSquadre();
        if (cmbSq->count() > 0)
            cmbSq->setCurrentIndex(0);
        AggiornaBarra();
        AggiornaListaLiberi();
        modificato();
    }
}

void frmCalciomercato::DatiSquadraClick()
{
    if (!m_servizi.DatiSquadra || cmbSq->currentIndex() < 0)
        return;
    const int indice = cmbSq->currentIndex();
    m_servizi.DatiSquadra(idSquadraCorrente());
    // The service returns nothing, so there is no telling whether the user changed the data; the
    // window is marked as changed in any case and the teams are reloaded.
    modificato();
    CaricaSquadre();
    cmbSq->setCurrentIndex(indice);
    AggiornaBilancio();
    AggiornaBarra();
}

// ---- Availability ----

void frmCalciomercato::CaricaDisponibilita()
{
    cArchivioA archivio;
    LeggiArchivio(m_db, archivio);
    // The path combines the archive year's folder with a file name made from the next matchday and
    // the series letter. ScaricaDisponibilita builds it in the same way, and the two must agree or
    // a downloaded list would not be found here.
    const QString percorso = CartellaDisponibilita(m_servizi.cartellaDati, m_db.legaCorrente().AnnoArchivio) + u'/'
                             + NomeFileDisponibilita(ProssimaGiornataDaGiocare(m_db), LetteraSerie(archivio));
    const std::optional<QList<VoceDisponibilita>> voci = CaricaFileDisponibilita(percorso);
    // When the file cannot be loaded the flag goes to false, but m_disponibilita keeps its
    // previous content. Code using the list should therefore look at the flag first.
    m_disponibilitaCaricata = voci.has_value();
    if (!voci)
        return;
    m_disponibilita = *voci;
    AggiornaGrigliaInfortunati();
}

void frmCalciomercato::ScaricaDisponibilita()
{
    ui::Ui &ui = m_db.ui();
    MouseInAttesa attesa(ui);
    const int giornata = ProssimaGiornataDaGiocare(m_db);
    lblStato->show();
    // Nothing below returns early, so the button and the status label are restored at the end
    // whether or not the download succeeded.
    btnScarica->setEnabled(false);
    cArchivioA archivio;
    LeggiArchivio(m_db, archivio);
    const QString lettera = LetteraSerie(archivio);
    // Without an options service each setting falls back to the default given by the caller.
    auto opzione = [this](const char *chiave, const QString &predefinito) {
        return m_servizi.opzioneDownload ? m_servizi.opzioneDownload(QLatin1String(chiave), predefinito) : predefinito;
    };
    const QString casuale = QLocale().toString(QRandomGenerator::global()->generateDouble(), 'g', 7);
    const QString indirizzo = IndirizzoDisponibilita(opzione("Server", QString()),
                                                     opzione("Dispofile", QString()), giornata, lettera, casuale);
    const QString percorso = CartellaDisponibilita(m_servizi.cartellaDati, m_db.legaCorrente().AnnoArchivio) + u'/'
                             + NomeFileDisponibilita(giornata, lettera);
    const EsitoScaricamento esito = qvr::ScaricaDisponibilita(indirizzo, percorso, HaRigheDisponibilita, [this](int stato) {
        const QString t = inet::TestoStato(stato);
        if (!t.isEmpty()) {
            lblStato->setText(t);
            // repaint() draws at once instead of waiting for the event loop, so the status shows
            // while this function is still running.
            lblStato->repaint();
        }
    });
    if (!esito.errore.isEmpty())
        ui.critical(esito.errore);
    // Tested separately from the error text: the list is loaded only when a file was really
    // written.
    if (esito.scritto)
        CaricaDisponibilita();
    btnScarica->setEnabled(true);
    lblStato->hide();
}

void frmCalciomercato::ModificaTesserato(int riga)
{
    ui::Ui &ui = m_db.ui();
    if (riga < 0 || riga >= grdSq->rowCount())
        return;
    MouseInAttesa attesa(ui);
    // The row at the top of the visible area is noted now, because refilling the grid loses the
    // scroll position; -1 means no row is there.
    const int primaVisibile = grdSq->rowAt(0);
    cTesserato t;
    t.ID = THIS_FILE::testoCella(grdSq, riga, RID).toInt();
    // The whole record is read from the archive and only role, contract and cost are replaced
    // below, so its other fields are written back as they were read.
    LeggiTesserato(m_db, t);
    frmAcqGiocatore d(ui, [this](int r, bool prestito) {
        return prestito ? m_regole.CostoPrestitoRuolo(r) : m_regole.CostoAcquistoRuolo(r);
    }, m_regole.LINoPrestito, this);
    d.setWindowTitle(QStringLiteral("Modifica tesserato"));
    d.lblSq->setText(cmbSq->currentText().trimmed());
    d.lblNascita->setText(THIS_FILE::nascita(m_db, t.IDGiocatore));
    d.lblGioc->setText(THIS_FILE::testoCella(grdSq, riga, RNome).trimmed());
    // Roles 1 to 4 become entries 0 to 3; any other value leaves the box without a selection.
    d.cmbRuolo->setCurrentIndex(t.Ruolo >= 1 && t.Ruolo <= 4 ? t.Ruolo - 1 : -1);
    // These two contract values are codes, not years. They are tested before the Primavera case so
    // that they are never split into years and offset.
    const bool speciale = t.AnnoDiContratto == kContrattoSostituto || t.AnnoDiContratto == kContrattoPrestito;
    d.chkInPrestito->show();
    if (speciale) {
        // A loan or an injured player's replacement keeps its kind and its role.
        d.txtCont->setText(TestoContrattoMercato(t.AnnoDiContratto));
        d.chkInPrestito->setCheckState(Qt::Checked);
        d.chkInPrestito->setEnabled(false);
        d.cmbRuolo->setEnabled(false);
    } else if (t.AnnoDiContratto > 100) {
        d.chkInPrestito->setCheckState(Qt::Unchecked);
        d.chkInPrimavera->show();
        d.chkInPrimavera->setChecked(true);
        // The stored 103 is shown as 3 years with the Primavera box ticked; the offset is added
        // again after the dialog.
        d.txtCont->setText(QString::number(t.AnnoDiContratto - 100));
    } else {
        d.chkInPrestito->setCheckState(Qt::Unchecked);
        d.chkInPrimavera->show();
        d.txtCont->setText(QString::number(t.AnnoDiContratto));
    }
    d.txtCosto->setText(QString::number(t.CostoAcq));
    // What was already paid counts as available again: a player who cost 20, with 15 still to
    // spend, can go up to 35. The sum is made in 64 bits to avoid overflow.
    d.lblMax->setText(QString::number(qint64(t.CostoAcq) + NumeroIntero(lblUno->text()).value_or(0)));
    d.txtCont->show();
    d.lblCont->show();
    d.exec();
    if (!d.confermato())
        return;
    t.Ruolo = quint8(d.cmbRuolo->currentIndex() + 1);
    // A special contract keeps its stored code, because its box shows a text that is not a number
    // of years. For the others, 3 years give 3, or 103 with Primavera.
    if (!speciale)
        t.AnnoDiContratto = qint16(NumeroIntero(d.txtCont->text()).value_or(1) + (d.chkInPrimavera->isChecked() ? 100 : 0));
    t.CostoAcq = NumeroIntero(d.txtCosto->text()).value_or(0);
    if (!RegistraModificaTesserato(m_db, t))
        return;
    AggiornaGrigliaRosa();
    AggiornaBilancio();
    modificato();
    AggiornaBarra();
    // The row may no longer exist after the refresh, so it is checked before the grid is scrolled
    // back to it.
    if (primaVisibile >= 0 && primaVisibile < grdSq->rowCount())
        grdSq->scrollToItem(grdSq->item(primaVisibile, RNome), QAbstractItemView::PositionAtTop);
}

} // namespace qvr
