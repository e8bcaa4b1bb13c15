/*
 * Carries out the market commands on a team's roster: buying, releasing, trading, the injured list
 * and manual ledger entries. Checks and questions come before the writes, and a command's writes
 * share one InLivelloProprio call, where returning false abandons them together. Buying and the
 * injured list are split into functions that only check or ask and functions that write without
 * repeating those checks, so the caller must keep that order. Market entries go through
 * AggiungiVoceMercato, with negative credits for money that leaves the team. Outside the auction
 * phase a player who leaves keeps his row, marked Venduto.
 */
#include "league/MarketOperations.h"

#include "common/TextHelpers.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/MatchdayState.h"
#include "db/records/SerieARecords.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Ledger.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/Rosters.h"
#include "league/LivelloComando.h"
#include "platform/ui/Ui.h"

#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

QString nomeArchivio(LeagueDb &db, qint32 idGiocatore)
{
    cGiocatoreA g;
    g.ID = idGiocatore;
    LeggiGiocatoreA(db, g);
    return g.Nome.trimmed();
}

// The names of a trade's players joined by ", " and closed by "."; empty without players.
QString elencoNomi(const QList<GiocatoreTrattativa> &giocatori)
{
    QStringList nomi;
    for (const GiocatoreTrattativa &g : giocatori)
        nomi << g.nome.trimmed();
    if (nomi.isEmpty())
        return {};
    // A name that ends in its initial's point ("Coroli F.") closes the list with that point.
    const QString elenco = nomi.join(QStringLiteral(", "));
    return elenco.endsWith(u'.') ? elenco : elenco + u'.';
}

ui::Answer domanda(LeagueDb &db, const QString &testo)
{
    ui::Box box;
    box.text = testo;
    box.buttons = ui::Buttons::YesNo;
    box.icon = ui::Icon::Question;
    return db.ui().message(box);
}

bool si(LeagueDb &db, const QString &testo)
{
    // Only Yes lets a command go on; whatever else the box returns counts as a refusal.
    return domanda(db, testo) == ui::Answer::Yes;
}

} // namespace THIS_FILE
} // namespace

std::optional<qint32> NumeroIntero(const QString &testo)
{
    bool ok = false;
    // An empty text fails the conversion and gives no value, unlike the number boxes of the league
    // settings, where it counts 0.
    const qlonglong n = testo.trimmed().toLongLong(&ok);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(n);
}

bool AggiungiVoceMercato(LeagueDb &db, qint32 idSquadra, const QString &descrizione, qint32 crediti,
                         qint32 idTesserato)
{
    cEntryInBilancio voce;
    voce.IDSquadra = idSquadra;
    // The last number is read again at each call, so two entries written in a row for one team get
    // n + 1 and n + 2.
    voce.Progressivo = UltimoProgressivoBilancio(db, idSquadra) + 1;
    // The program writes these texts from team and player names: a trade among long names
    // must not fail for its summary, which keeps its beginning.
    voce.Descrizione = descrizione.left(kLunghezzaDescrizioneBilancio);
    voce.Crediti = crediti;
    // This link lets GetMovimentoTesserato find a registration's entry again; the deadline checks
    // of Svincola and ConcludiTrattativa take the transaction date from it.
    voce.IDTesserato = idTesserato;
    voce.UltimaGiornata = UltimaGiornataGiocata(db);
    return AggiungiEntryInBilancio(db, voce);
}

// ---- Buying ----

QString RifiutoAcquisto(const RegoleMercato &r, const StatoAcquisto &s)
{
    // The order of the tests decides which message is shown when several rules fail: full roster,
    // then the limit on non-EU players, then the duplicate.
    if (s.postiLiberi <= 0)
        return QStringLiteral("La squadra ha già la rosa completa.");
    // A negative maximum means no limit. With a maximum of 3, such a player is accepted while the
    // team has 2 and refused once it has 3.
    if (s.extracomunitario && r.MaxExtracomunitari >= 0 && s.extracomunitariInRosa >= r.MaxExtracomunitari)
        return QStringLiteral("Questa squadra ha già in rosa ") + QString::number(r.MaxExtracomunitari)
               + QStringLiteral(" extracomunitari.");
    // Even where the league allows duplicates, one team cannot hold the same player twice.
    if (r.GiocatoriDuplicati && s.giaPosseduto)
        return QStringLiteral("Questa squadra possiede già questo giocatore!");
    return {};
}

QString RifiutoRuoloPieno(const RegoleMercato &r, const QList<RigaRosa> &rosa, int ruolo)
{
    // A role outside 1 to 4 has no size to compare with and is let through; the test also protects
    // the array index below.
    if (r.RoseLibere || ruolo < 1 || ruolo > 4)
        return {};
    int n = 0;
    // Element 0 of a roster list is unused, so the count starts at 1.
    for (qsizetype i = 1; i < rosa.size(); ++i)
        if (rosa[i].Ruolo == ruolo)
            ++n;
    if (n >= r.DimensioniRosa[size_t(ruolo - 1)])
        return QStringLiteral("La squadra è già completa in questo ruolo.");
    return {};
}

QString DomandaAcquisto(const RegoleMercato &r, bool giaCeduto, bool tastoCtrl, const QDate &oggi)
{
    // Ctrl skips both questions, the deadline one included. Without it a player already released
    // gets only the first question, even past the deadline.
    if (tastoCtrl)
        return {};
    if (giaCeduto)
        return QStringLiteral("Questo giocatore è già stato ceduto dalla fantasquadra. Tesserarlo di nuovo? (n.b.: per "
                              "non far apparire questo messaggio in futuro tenere premuto Ctrl mentre si clicca sul "
                              "pulsante)");
    if (DopoDataLimite(r, oggi))
        return QStringLiteral("Si sta per effettuare un acquisto dopo la data limite del Mercato Libero. Confermare?");
    return {};
}

QString DescrizioneAcquisto(bool inAsta, qint16 annoDiContratto, int ruolo, const QString &nome)
{
    const QString l = LetteraRuolo(ruolo);
    // The auction text sets youth contracts apart, with codes above 100. In the free market a loan
    // has its own text instead, and any other contract reads as a plain purchase.
    if (inAsta)
        return (annoDiContratto > 100 ? QStringLiteral("Acquisto (primavera) di ") : QStringLiteral("Acquisto di ")) + l
               + QStringLiteral(": ") + nome + QStringLiteral(" al Calciomercato");
    if (annoDiContratto == kContrattoPrestito)
        return QStringLiteral("Tesseramento in prestito di ") + l + QStringLiteral(": ") + nome
               + QStringLiteral(" al Mercato Libero");
    return QStringLiteral("Acquisto di ") + l + QStringLiteral(": ") + nome + QStringLiteral(" al Mercato Libero");
}

cTesserato TesseratoAcquistato(const Acquisto &a)
{
    cTesserato t;
    t.IDGiocatore = a.idGiocatore;
    t.IDSquadra = a.idSquadra;
    t.Ruolo = quint8(a.ruolo);
    t.AnnoDiContratto = a.annoDiContratto;
    t.Venduto = false;
    t.InizioInfortunio = -1;
    t.CostoAcq = a.costo;
    t.CostoCess = 0;
    t.IDSostituito = 0;
    return t;
}

qint32 RegistraAcquisto(LeagueDb &db, const Acquisto &a)
{
    cTesserato t = TesseratoAcquistato(a);
    // AggiungiTesserato gives t its ID, which the ledger entry and the return value both need, so
    // t is declared outside the level. On failure 0 is returned, whatever t.ID holds by then.
    const bool fatto = InLivelloProprio(db, QStringLiteral("Acquista"), [&] {
        if (!AggiungiTesserato(db, t))
            return false;
        const QString nome = THIS_FILE::nomeArchivio(db, a.idGiocatore);
        return AggiungiVoceMercato(db, a.idSquadra, DescrizioneAcquisto(a.inAsta, t.AnnoDiContratto, a.ruolo, nome),
                                   -a.costo, t.ID);
    });
    return fatto ? t.ID : 0;
}

// ---- Releasing ----

EsitoSvincolo Svincola(LeagueDb &db, const RegoleMercato &r, cFantasquadra &squadra, bool inAsta,
                       const RigaSvincolo &riga, int nonPiuInA, const QDate &oggi)
{
    ui::Ui &ui = db.ui();
    cTesserato t;
    t.ID = riga.idTesserato;
    // In the auction phase a release takes the purchase back: the registration and its ledger
    // movements are deleted. The free market below marks the row as sold instead and can add an
    // entry for the credits.
    if (inAsta) {
        // Line-ups refer to a registration by its id, so one that is in use must not be deleted.
        if (EsisteFormazioneGiocatore(db, riga.idTesserato)) {
            ui.information(QStringLiteral(
                "Questo tesserato è presente in una o più formazioni, e di conseguenza è impossibile rimuoverlo in fase "
                "di Calciomercato. Passa in fase di Mercato Libero per svincolarlo e comprare un sostituto."));
            return EsitoSvincolo::Rifiutato;
        }
        const bool fatto = InLivelloProprio(db, QStringLiteral("Svincola"), [&] {
            // The record is read in full first, because the deletions are handed the whole
            // cTesserato and so far only its ID is set.
            if (!LeggiTesserato(db, t) || !EliminaTesserato(db, t))
                return false;
            EliminaMovimentiTesserato(db, t);
            return true;
        });
        return fatto ? EsitoSvincolo::Svincolato : EsitoSvincolo::Fallito;
    }

    // The test is on the contract text of the row, trimmed and in capitals, so "Inf" matches too.
    if (riga.contratto.trimmed().toUpper() == QLatin1String("INF")) {
        ui.exclamation(QStringLiteral("Non è possibile svincolare un giocatore in prestito per la lista infortunati."));
        return EsitoSvincolo::Rifiutato;
    }
    const SquadraSpeciale categoria = CategoriaSquadra(riga.squadraA);
    // The obligation holds back only players in no special category. Those in the three categories
    // can be released at once, and when nonPiuInA reaches 0 the others can follow.
    if (r.ObbligaSvincolo && nonPiuInA > 0 && categoria == SquadraSpeciale::Nessuna) {
        ui.information(QStringLiteral("E' necessario svincolare tutti i giocatori nelle squadre {SERIE MINORE}, "
                                      "{SERIE ESTERA} ed {ELIMINATA} prima di poterne svincolare altri."));
        return EsitoSvincolo::Rifiutato;
    }
    if (r.VincoloML) {
        cEntryInBilancio acquisto;
        // The question is asked only if a ledger entry is found, today is past the deadline and
        // the purchase was too. The entry must be tested first, as acquisto has a meaningful date
        // only when it was found.
        if (GetMovimentoTesserato(db, riga.idTesserato, acquisto) && DopoDataLimite(r, oggi)
            && DopoDataLimite(r, acquisto.DataTransazione.date())
            && !THIS_FILE::si(db, QStringLiteral("Il giocatore che si sta svincolando è stato acquistato dopo la data di fine del "
                                      "Mercato Libero. Confermare?")))
            return EsitoSvincolo::Rifiutato;
    }

    const bool fatto = InLivelloProprio(db, QStringLiteral("Svincola"), [&] {
        if (!LeggiTesserato(db, t))
            return false;
        const QString descrizione = QStringLiteral("Recupero crediti svincolo di ") + LetteraRuolo(t.Ruolo)
                                    + QStringLiteral(": ") + riga.nome.trimmed();
        qint32 costoCessione = 0;
        if (r.GestioneEconomicaStileGazzetta) {
            // Only the release of a player in no special category uses up an operation. Role 1 has
            // a counter of its own, and the other roles share the second one.
            if (categoria == SquadraSpeciale::Nessuna) {
                // The counter is raised on a copy, so the caller's squadra takes the new value
                // only once the team's row has been written.
                cFantasquadra aggiornata = squadra;
                quint8 &contatore = riga.ruoloColore == 1 ? aggiornata.OperazioniP : aggiornata.OperazioniDCA;
                // The 8-bit counter stops at 255 and does not wrap round to 0.
                if (contatore < 255)
                    ++contatore;
                if (!AggiornaFantasquadra(db, aggiornata))
                    return false;
                squadra = aggiornata;
            }
            costoCessione = riga.prezzoAttuale;
            if (!AggiungiVoceMercato(db, squadra.ID, descrizione, costoCessione))
                return false;
        } else if (r.RecuperaCrediti || r.RecuperaCreditiTutti) {
            // A category without a percentage still gets an entry, of 0 credits, so the release
            // shows in the ledger. With both recovery options off, no entry is written.
            const std::optional<int> percentuale = PercentualeRecuperoPer(r, categoria);
            const qint32 crediti = percentuale ? CreditiRecuperati(t.CostoAcq, *percentuale, r.ArrotondaPerEccesso) : 0;
            if (!AggiungiVoceMercato(db, squadra.ID, descrizione, crediti))
                return false;
        }
        // The row is kept, since line-ups may still refer to it. CostoCess holds the current price
        // in the first branch and 0 otherwise: credits recovered by percentage are recorded only
        // in the ledger.
        t.Venduto = true;
        t.CostoCess = costoCessione;
        return AggiornaTesserato(db, t);
    });
    return fatto ? EsitoSvincolo::Svincolato : EsitoSvincolo::Fallito;
}

// ---- Trades ----

QString TestoConfermaTrattativa(const RegoleMercato &r, const Trattativa &t)
{
    const QString s1 = t.nome1.trimmed();
    const QString s2 = t.nome2.trimmed();
    const QString unita = r.GestioneEconomicaStileGazzetta ? QStringLiteral(" fantamiliardi.") : QStringLiteral(" crediti.");
    // A QString, not a string builder: the builder would keep references to the temporaries.
    auto giocatori = [](const QList<GiocatoreTrattativa> &g) -> QString {
        return (g.size() == 1 ? QStringLiteral(" il giocatore ") : QStringLiteral(" i giocatori ")) + THIS_FILE::elencoNomi(g);
    };
    QString testo = QStringLiteral("La trattativa prevede queste transazioni:");
    // A ticked box with an empty list adds no line, while a payment depends on its box alone. Both
    // directions are worded as a purchase, so the two team names swap places for venduti.
    if (t.chkAcq && !t.acquistati.isEmpty())
        testo += QStringLiteral("\r - La squadra ") + s1 + QStringLiteral(" acquista dalla squadra ") + s2
                 + giocatori(t.acquistati);
    if (t.chkPaga)
        testo += QStringLiteral("\r - La squadra ") + s1 + QStringLiteral(" paga alla squadra ") + s2 + u' '
                 + t.paga.trimmed() + unita;
    if (t.chkVende && !t.venduti.isEmpty())
        testo += QStringLiteral("\r - La squadra ") + s2 + QStringLiteral(" acquista dalla squadra ") + s1
                 + giocatori(t.venduti);
    if (t.chkRiceve)
        testo += QStringLiteral("\r - La squadra ") + s2 + QStringLiteral(" paga alla squadra ") + s1 + u' '
                 + t.riceve.trimmed() + unita;
    return testo + QStringLiteral("\r\rSi vuole concludere questa trattativa?");
}

namespace {
namespace THIS_FILE {

// The description of a sum row seen from one team: what it acquires and what it sells.
QString descrizioneSomma(const Trattativa &t, bool primaSquadra)
{
    QString d = QStringLiteral("Trattativa con ") + (primaSquadra ? t.nome2 : t.nome1).trimmed();
    if (t.chkAcq || t.chkVende) {
        // Seen from the second team everything is mirrored: what the first acquires the second
        // sells, so the boxes and the lists have to swap together.
        const bool acquista = primaSquadra ? t.chkAcq : t.chkVende;
        const bool vende = primaSquadra ? t.chkVende : t.chkAcq;
        const QList<GiocatoreTrattativa> &presi = primaSquadra ? t.acquistati : t.venduti;
        const QList<GiocatoreTrattativa> &dati = primaSquadra ? t.venduti : t.acquistati;
        d += QStringLiteral(": (");
        if (acquista)
            d += QStringLiteral("Acquistati: ") + elencoNomi(presi);
        if (vende)
            d += (acquista ? QStringLiteral(" ") : QString()) + QStringLiteral("Venduti: ") + elencoNomi(dati);
        d += u')';
    }
    return d.left(255).trimmed();
}

bool trasferisci(LeagueDb &db, const GiocatoreTrattativa &g, qint32 venditore, qint32 compratore)
{
    cTesserato vecchio;
    vecchio.ID = g.idTesserato;
    // The owner is checked against the stored row, not the dialog's list, so a player who no
    // longer belongs to the seller makes the trade fail.
    if (!LeggiTesserato(db, vecchio) || vecchio.IDSquadra != venditore)
        return false;
    // The copy is taken before the old row is marked as sold, so contract, role and purchase cost
    // pass unchanged to the buyer's row.
    cTesserato nuovo = vecchio;
    vecchio.Venduto = true;
    if (!AggiornaTesserato(db, vecchio))
        return false;
    // The buyer gets a new row with an id of its own, while the seller's row stays behind as sold.
    nuovo.ID = 0;
    nuovo.IDSquadra = compratore;
    nuovo.Venduto = false;
    if (!AggiungiTesserato(db, nuovo))
        return false;
    const QString nome = g.nome.trimmed();
    // Both entries carry 0 credits, because the money of a trade is entered separately by
    // ConcludiTrattativa.
    return AggiungiVoceMercato(db, compratore, QStringLiteral("Acquisto di ") + nome, 0)
           && AggiungiVoceMercato(db, venditore, QStringLiteral("Svincolo di ") + nome, 0);
}

} // namespace THIS_FILE
} // namespace

bool ConcludiTrattativa(LeagueDb &db, const RegoleMercato &r, const Trattativa &t, const QDate &oggi)
{
    ui::Ui &ui = db.ui();
    if (t.idSquadra2 == 0) {
        ui.information(QStringLiteral("Seleziona la squadra con cui trattare."));
        return false;
    }
    // Both amounts must be valid even when their box is not ticked, so an unused one still has to
    // hold a number such as 0; empty text is refused.
    const std::optional<qint32> paga = NumeroIntero(t.paga);
    const std::optional<qint32> riceve = NumeroIntero(t.riceve);
    if (!paga || !riceve || *paga < 0 || *riceve < 0) {
        ui.exclamation(QStringLiteral("Non è stato inserito un valore corretto nelle cifre della trattativa."));
        return false;
    }
    // Each amount is compared with its own maximum, and an amount equal to the maximum is
    // accepted.
    if (*riceve > t.massimoRiceve || *paga > t.massimoPaga) {
        ui.exclamation(QStringLiteral("Una o entrambe le squadre stanno superando la loro disponibilità economica."));
        return false;
    }
    bool posseduto = false, escluso = false;
    // compratore is the team that would receive the players: the first for acquistati, the second
    // for venduti. Once an owned player is found, the || spares further searches in the database.
    auto esamina = [&](const QList<GiocatoreTrattativa> &giocatori, qint32 compratore) {
        for (const GiocatoreTrattativa &g : giocatori) {
            posseduto = posseduto || CercaTesserato(db, compratore, g.idGiocatore);
            // The contract text is compared exactly here, case included, unlike the test in
            // Svincola.
            escluso = escluso || g.contratto == QLatin1String("Inf") || g.contratto == QLatin1String("Pres");
        }
    };
    if (t.chkAcq)
        esamina(t.acquistati, t.idSquadra1);
    if (t.chkVende)
        esamina(t.venduti, t.idSquadra2);
    if (posseduto) {
        ui.information(QStringLiteral("Una o entrambe le squadre stanno tentando di acquistare un giocatore che "
                                      "possiedono già."));
        return false;
    }
    if (escluso) {
        ui.information(QStringLiteral("Le trattative non possono includere giocatori in Prestito o sostituti di Lista "
                                      "Infortunati."));
        return false;
    }
    const QString conferma = TestoConfermaTrattativa(r, t);
    // Past the deadline up to three questions follow one another: the late transaction, players
    // bought late, and the trade itself. The first answer other than Yes ends the command with
    // nothing written.
    if (DopoDataLimite(r, oggi)) {
        if (!THIS_FILE::si(db, QStringLiteral("Si sta per effettuare una transazione dopo la data limite del Mercato Libero. "
                                   "Confermare?")))
            return false;
        bool tardivo = false;
        auto cerca = [&](const QList<GiocatoreTrattativa> &giocatori) {
            for (const GiocatoreTrattativa &g : giocatori) {
                cEntryInBilancio voce;
                // Players moving in either direction count, as each of them leaves a team; one
                // whose ledger entry is not found is not treated as late.
                if (GetMovimentoTesserato(db, g.idTesserato, voce) && DopoDataLimite(r, voce.DataTransazione.date()))
                    tardivo = true;
            }
        };
        if (t.chkVende)
            cerca(t.venduti);
        if (t.chkAcq)
            cerca(t.acquistati);
        if (tardivo && !THIS_FILE::si(db, QStringLiteral("Uno o più giocatori che si stanno svincolando sono stato acquistato "
                                              "dopo la data di fine del Mercato Libero. Confermare?")))
            return false;
    }
    if (!THIS_FILE::si(db, conferma))
        return false;

    return InLivelloProprio(db, QStringLiteral("ConcludiTrattativa"), [&] {
        // The last two arguments are seller and buyer: venduti leave the first team for the
        // second, and acquistati go the other way. A single failed transfer gives up the whole
        // trade.
        if (t.chkVende)
            for (const GiocatoreTrattativa &g : t.venduti)
                if (!THIS_FILE::trasferisci(db, g, t.idSquadra1, t.idSquadra2))
                    return false;
        if (t.chkAcq)
            for (const GiocatoreTrattativa &g : t.acquistati)
                if (!THIS_FILE::trasferisci(db, g, t.idSquadra2, t.idSquadra1))
                    return false;
        // The two entries of a payment balance: a paga of 10 is -10 for the first team and 10 for
        // the second, each with the description seen from its own side.
        if (t.chkPaga
            && !(AggiungiVoceMercato(db, t.idSquadra1, THIS_FILE::descrizioneSomma(t, true), -*paga)
                 && AggiungiVoceMercato(db, t.idSquadra2, THIS_FILE::descrizioneSomma(t, false), *paga)))
            return false;
        if (t.chkRiceve
            && !(AggiungiVoceMercato(db, t.idSquadra2, THIS_FILE::descrizioneSomma(t, false), -*riceve)
                 && AggiungiVoceMercato(db, t.idSquadra1, THIS_FILE::descrizioneSomma(t, true), *riceve)))
            return false;
        return true;
    });
}

// ---- Injured list ----

std::optional<CostiInfortunio> PreparaInfortunio(LeagueDb &db, const RegoleMercato &r, const RichiestaInfortunio &q)
{
    // Nothing is stored here. An empty result means that a rule or the user stopped the command,
    // or that the registration could not be read; otherwise the ids and costs are ready for
    // RegistraInfortunio.
    ui::Ui &ui = db.ui();
    if (q.ruoloRosa != q.ruoloLibero) {
        ui.information(QStringLiteral("Il giocatore che viene acquistato per sostituire l'infortunato deve essere dello "
                                      "stesso ruolo dell'infortunato stesso."));
        return std::nullopt;
    }
    cTesserato t;
    t.ID = q.idTesserato;
    if (!LeggiTesserato(db, t))
        return std::nullopt;
    CostiInfortunio c;
    // If the chosen player is himself a substitute, the command replaces him. idInfortunato then
    // follows his link back to the injured player, so the next substitute is tied to that same
    // player.
    c.sostituzione = t.AnnoDiContratto == kContrattoSostituto;
    c.idInfortunato = c.sostituzione ? t.IDSostituito : t.ID;
    const QString nomeRosa = q.nomeRosa.trimmed();
    const QString domandaTesto =
        c.sostituzione ? QStringLiteral("Sostituire il giocatore ") + nomeRosa
                             + QStringLiteral(" acquistato per la Lista Infortunati con ") + q.nomeLibero + u'?'
                       : QStringLiteral("Mettere in Lista Infortunati ") + nomeRosa
                             + QStringLiteral(" e sostituirlo temporaneamente con ") + q.nomeLibero + u'?';
    if (!THIS_FILE::si(db, domandaTesto))
        return std::nullopt;
    c.costoLista = r.CostoInfortunatoRuolo(q.ruoloRosa);
    // The loan price is 0 with LINoPrestito and the role's cost without it, but
    // GestioneEconomicaStileGazzetta overrides both with the free player's price.
    c.costoPrestito = r.LINoPrestito ? 0 : r.CostoPrestitoRuolo(q.ruoloRosa);
    if (r.GestioneEconomicaStileGazzetta)
        c.costoPrestito = q.prezzoLibero;
    // Adding in 64 bits keeps two large costs from overflowing before the comparison. Costs that
    // use up massimoUno exactly are accepted.
    if (qint64(c.costoLista) + c.costoPrestito > q.massimoUno) {
        ui.information(QStringLiteral("La squadra non dispone di sufficienti crediti per acquistare un giocatore per la "
                                      "lista infortunati."));
        return std::nullopt;
    }
    if (r.GiocatoriDuplicati && CercaTesserato(db, q.idSquadra, q.idGiocatoreLibero)) {
        ui.exclamation(QStringLiteral("Questa squadra possiede già questo giocatore!"));
        return std::nullopt;
    }
    // The list cost is set aside first and the rest is what the loan may cost: a maximum of 20
    // with a costoLista of 5 leaves 15.
    c.massimoDialogo = SommaLimitata(qint64(q.massimoUno) - c.costoLista);
    return c;
}

bool RegistraInfortunio(LeagueDb &db, const RichiestaInfortunio &q, const CostiInfortunio &c, qint32 costoPrestito)
{
    // The loan is charged at the costoPrestito argument, not at c.costoPrestito, so a figure
    // settled after PreparaInfortunio is the one stored.
    return InLivelloProprio(db, QStringLiteral("ListaInfortunati"), [&] {
        cTesserato infortunato;
        infortunato.ID = c.idInfortunato;
        if (!LeggiTesserato(db, infortunato))
            return false;
        const QString prestito =
            QStringLiteral("Tesseramento in prestito di ") + q.nomeLibero.trimmed() + QStringLiteral(" per Lista Infortunati");
        // Both cases charge the list cost and the loan. A new injury then records its starting
        // matchday on the injured player's row, while a change of substitute leaves that row alone
        // and closes the old substitute's.
        if (!c.sostituzione) {
            if (!AggiungiVoceMercato(db, q.idSquadra, QStringLiteral("Inserimento in Lista Infortunati di ") + q.nomeRosa.trimmed(),
                                     -c.costoLista)
                || !AggiungiVoceMercato(db, q.idSquadra, prestito, -costoPrestito))
                return false;
            infortunato.InizioInfortunio =
                GiornataInizioInfortunio(UltimaGiornataIncontriGiocata(db), qint16(UltimaGiornataDiA(db)));
            if (!AggiornaTesserato(db, infortunato))
                return false;
        } else {
            // In this case q.nomeRosa is the outgoing substitute's name, so the injured player's
            // name has to come from the archive.
            const QString nome = THIS_FILE::nomeArchivio(db, infortunato.IDGiocatore);
            if (!AggiungiVoceMercato(db, q.idSquadra, QStringLiteral("Reinserimento in Lista Infortunati di ") + nome,
                                     -c.costoLista)
                || !AggiungiVoceMercato(db, q.idSquadra, prestito, -costoPrestito))
                return false;
            cTesserato vecchio;
            vecchio.ID = q.idTesserato;
            if (!LeggiTesserato(db, vecchio))
                return false;
            // The outgoing substitute loses his special contract code and his link as well as
            // being sold. ReintegraInfortunato searches by IDSostituito and must find the new
            // substitute, not this row.
            vecchio.AnnoDiContratto = 1;
            vecchio.IDSostituito = 0;
            vecchio.Venduto = true;
            if (!AggiornaTesserato(db, vecchio))
                return false;
        }
        cTesserato sostituto;
        sostituto.IDGiocatore = q.idGiocatoreLibero;
        sostituto.IDSquadra = q.idSquadra;
        sostituto.Ruolo = quint8(q.ruoloRosa);
        sostituto.AnnoDiContratto = kContrattoSostituto;
        sostituto.CostoAcq = costoPrestito;
        sostituto.CostoCess = 0;
        // The link names the injured player even when one substitute follows another, so
        // substitutes never form a chain.
        sostituto.IDSostituito = c.idInfortunato;
        sostituto.InizioInfortunio = -1;
        sostituto.Venduto = false;
        return AggiungiTesserato(db, sostituto);
    });
}

bool ReintegraInfortunato(LeagueDb &db, qint32 idSquadra, qint32 idInfortunato)
{
    return InLivelloProprio(db, QStringLiteral("RecuperaInfortunato"), [&] {
        cTesserato t;
        t.ID = idInfortunato;
        if (!LeggiTesserato(db, t))
            return false;
        // -1 is the value of a registration with no injury, the same one a new purchase gets.
        t.InizioInfortunio = -1;
        t.Venduto = false;
        t.IDSostituito = 0;
        if (!AggiornaTesserato(db, t)
            || !AggiungiVoceMercato(db, idSquadra,
                                    QStringLiteral("Recupero dall'infortunio di ") + THIS_FILE::nomeArchivio(db, t.IDGiocatore), 0))
            return false;
        // The injured player's row does not name his substitute. The link runs the other way, so
        // the roster is searched for the row whose IDSostituito is his registration id.
        QList<RigaRosa> rosa;
        CaricaRosa(db, idSquadra, rosa);
        for (qsizetype i = 1; i < rosa.size(); ++i) {
            if (rosa[i].IDSostituito != idInfortunato)
                continue;
            cTesserato s;
            s.ID = rosa[i].ID;
            if (!LeggiTesserato(db, s))
                return false;
            // The contract code becomes an ordinary 1 and the link is cleared, so the sold row no
            // longer reads as a substitute.
            s.AnnoDiContratto = 1;
            s.Venduto = true;
            s.IDSostituito = 0;
            if (!AggiornaTesserato(db, s)
                || !AggiungiVoceMercato(db, idSquadra,
                                        QStringLiteral("Svincolo (per reintegro lista infortunati) di ")
                                            + THIS_FILE::nomeArchivio(db, s.IDGiocatore),
                                        0))
                return false;
            // One match is enough, because RegistraInfortunio clears the old link whenever it
            // brings in another substitute. Finding none is not a failure: the injured player is
            // still reinstated.
            break;
        }
        return true;
    });
}

// ---- The ledger dialog ----

bool SalvaVoceBilancio(LeagueDb &db, qint32 idSquadra, qint32 progressivo, bool uscita, const QString &valore,
                       const QString &descrizione, const QString &giornata)
{
    // Blank boxes are turned into 0 before NumeroIntero, which would refuse them.
    const std::optional<qint32> importo = valore.trimmed().isEmpty() ? std::optional<qint32>(0) : NumeroIntero(valore);
    const std::optional<qint32> gio = giornata.trimmed().isEmpty() ? std::optional<qint32>(0) : NumeroIntero(giornata);
    // The lowest 32-bit number is refused because its positive counterpart does not fit in 32
    // bits, and the negation below would overflow. The matchday must fit the 16-bit field it is
    // cast to.
    if (!importo || *importo == std::numeric_limits<qint32>::min() || !gio || *gio < std::numeric_limits<qint16>::min()
        || *gio > std::numeric_limits<qint16>::max()) {
        db.ui().exclamation(QStringLiteral("Non è stato inserito un valore corretto nel valore o nella giornata."));
        return false;
    }
    // The typed sign is dropped and uscita alone decides: 15 and -15 are both stored as -15 for
    // money out and as 15 for money in.
    const qint32 assoluto = *importo < 0 ? -*importo : *importo;
    const qint32 crediti = uscita ? -assoluto : assoluto;
    const QString testo = SostituisciVirgolette(CodificaACapo(descrizione.trimmed()));
    // The length is measured on the encoded text, as that is what gets stored and a line break
    // takes up several characters in it. Text typed by the user is refused when too long, where
    // AggiungiVoceMercato would cut it.
    if (testo.size() > kLunghezzaDescrizioneBilancio) {
        db.ui().exclamation(QStringLiteral("Il campo Descrizione può contenere al massimo %1 caratteri (ogni a capo ne "
                                           "occupa %2): la descrizione scritta ne occupa %3. Accorciala e premi di nuovo "
                                           "OK.")
                                .arg(kLunghezzaDescrizioneBilancio)
                                .arg(CodificaACapo(QStringLiteral("\r\n")).size())
                                .arg(testo.size()));
        return false;
    }
    return InLivelloProprio(db, QStringLiteral("VoceBilancio"), [&] {
        cEntryInBilancio voce;
        voce.IDSquadra = idSquadra;
        // -1 asks for a new entry, numbered after the team's last one and tied to no registration.
        // Any other value must be the number of an existing entry of this team, or the save fails.
        if (progressivo == -1) {
            voce.Progressivo = UltimoProgressivoBilancio(db, idSquadra) + 1;
            voce.Descrizione = testo;
            voce.Crediti = crediti;
            voce.IDTesserato = 0;
            voce.UltimaGiornata = qint16(*gio);
            return AggiungiEntryInBilancio(db, voce);
        }
        voce.Progressivo = progressivo;
        // Reading the entry first keeps what the dialog does not edit, such as its link to a
        // registration and its transaction date.
        if (!LeggiEntryInBilancio(db, voce))
            return false;
        voce.Crediti = crediti;
        voce.Descrizione = testo;
        voce.UltimaGiornata = qint16(*gio);
        return AggiornaEntryInBilancio(db, voce);
    });
}

bool RegistraModificaTesserato(LeagueDb &db, const cTesserato &tesserato)
{
    return InLivelloProprio(db, QStringLiteral("ModificaTesserato"), [&] {
        if (!AggiornaTesserato(db, tesserato))
            return false;
        // The ledger movement is updated in the same level as the registration, so that the two
        // change together.
        AggiornaCreditiMovimento(db, tesserato);
        return true;
    });
}

} // namespace qvr
