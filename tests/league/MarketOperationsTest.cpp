// The market's operations on the season: a purchase in the auction and its cancellation, the
// free market's releases with their recovery, a trade with its confirmation and ledger rows,
// the injured list from injury to reinstatement, the ledger dialog's entries, and an
// operation stopped by a write that fails.
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/fixtures/MatchdayState.h"
#include "db/records/RigaGiocatoreLibero.h"
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/FreePlayers.h"
#include "db/teams/Ledger.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "league/MarketOperations.h"
#include "league/TeamBar.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/support/Season.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// GoogleTest builds a new fixture, and with it a new stagione, for each test, so no test can count
// on what another one wrote through these members. The tests share a pattern: read the roster and
// the last ledger number, queue the answers the operation will ask for, run it, then read the
// database again to see what was really stored.
class MarketOperations : public ::testing::Test
{
protected:
    // The rules come from the season's own database, so a test that needs other values changes
    // regole or a copy of it. The messages are cleared last because several tests compare the
    // whole list of texts, and one left from before the test would break the comparison.
    void SetUp() override
    {
        regole = RegoleMercato::Leggi(db());
        alfa = stagione.squadre.squadre[0];
        beta = stagione.squadre.squadre[1];
        ui().clear();
    }
    LeagueDb &db() { return stagione.db(); }
    ui::ScriptedUi &ui() { return stagione.f.ui; }

    // Element 0 of the list is an empty one and the players start at 1, so an empty roster has
    // size 1. The tests therefore index with r[1], r[2] and compare sizes with that extra element
    // counted.
    QList<RigaRosa> rosa(qint32 squadra)
    {
        QList<RigaRosa> r;
        CaricaRosa(db(), squadra, r);
        return r;
    }
    // The free players of a role, element 0 empty.
    QList<RigaGiocatoreLibero> liberiDelRuolo(int ruolo) { return test::liberiDelRuolo(db(), ruolo); }
    // `quale` counts the real free players from 0, so the empty first element is skipped by adding
    // 1: libero(2) takes element 1 and needs a list of at least two. When the list is too short
    // the expectation fails, and value() gives a default record instead of reading past the end.
    RigaGiocatoreLibero libero(int ruolo, int quale = 0)
    {
        const QList<RigaGiocatoreLibero> liberi = liberiDelRuolo(ruolo);
        EXPECT_GT(liberi.size(), quale + 1);
        return liberi.value(quale + 1);
    }
    // EXPECT and not ASSERT, since GoogleTest's fatal assertions can only be used in functions
    // that return void. After a failed read the test goes on with a record that has little more
    // than its ID.
    cTesserato tesserato(qint32 id)
    {
        cTesserato t;
        t.ID = id;
        EXPECT_TRUE(LeggiTesserato(db(), t));
        return t;
    }
    // The team's ledger rows after `dopo`, as (description, credits).
    QList<std::pair<QString, qint32>> voci(qint32 squadra, qint32 dopo = 0)
    {
        QList<cEntryInBilancio> tutte;
        ListaMovimentiBilancio(db(), squadra, tutte);
        QList<std::pair<QString, qint32>> r;
        // Starts from 1 because element 0 is not a movement. The comparison is strict, so passing
        // the last number taken before an operation leaves just the rows that operation added.
        for (qsizetype i = 1; i < tutte.size(); ++i)
            if (tutte[i].Progressivo > dopo)
                r << std::pair{tutte[i].Descrizione, tutte[i].Crediti};
        return r;
    }
    // Taken before an operation and given to voci() as `dopo`; compared again afterwards, it also
    // shows that a refused operation added no row.
    qint32 ultima(qint32 squadra) { return UltimoProgressivoBilancio(db(), squadra); }
    // The size less the empty first element, that is the number of players who can really be
    // signed.
    int conta(int ruolo) { return int(liberiDelRuolo(ruolo).size()) - 1; }
    // Reads the team from the database each time, so a check on it sees the stored values and not
    // those left in a record that was passed to an operation.
    cFantasquadra squadra(qint32 id)
    {
        cFantasquadra s;
        s.ID = id;
        EXPECT_TRUE(LeggiFantasquadra(db(), s));
        return s;
    }

    test::Season stagione;
    RegoleMercato regole;
    qint32 alfa = 0, beta = 0;
};

// The wording depends on phase and contract together. Contract 102 adds "(primavera)" in the
// auction while 103 adds nothing in the free market, and -2 is called a loan in the free market
// but an ordinary purchase in the auction. The function gets everything as arguments, so no season
// is needed.
TEST(DescrizioneAcquistoTest, TestiPerFaseEContratto)
{
    const struct
    {
        bool asta;
        qint16 contratto;
        int ruolo;
        const char *testo;
    } casi[] = {
        {true, 1, 1, "Acquisto di P: Rossi al Calciomercato"},
        {true, 102, 2, "Acquisto (primavera) di D: Rossi al Calciomercato"},
        {true, -2, 3, "Acquisto di C: Rossi al Calciomercato"}, // a loan in the auction
        {false, -2, 4, "Tesseramento in prestito di A: Rossi al Mercato Libero"},
        {false, 103, 4, "Acquisto di A: Rossi al Mercato Libero"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(DescrizioneAcquisto(c.asta, c.contratto, c.ruolo, QStringLiteral("Rossi")), QString::fromUtf8(c.testo));
}

// Covers the two checks made before a purchase: RifiutoAcquisto gives the reason that blocks it,
// DomandaAcquisto a question to put to the user. For both, an empty string means there is nothing
// to say.
TEST(RifiutoAcquistoTest, RosaExtracomunitariEDoppioni)
{
    RegoleMercato r;
    r.MaxExtracomunitari = 0;
    // Keeps the four values in the order of StatoAcquisto's fields: places left, non-EU player,
    // non-EU players already on the roster, player already owned.
    auto stato = [](qint16 posti, bool extra, int inRosa, bool posseduto) {
        return StatoAcquisto{posti, extra, inRosa, posseduto};
    };
    EXPECT_EQ(RifiutoAcquisto(r, stato(0, false, 0, false)), QStringLiteral("La squadra ha già la rosa completa."));
    // With a limit of 0 the refusal comes with none on the roster yet: the limit is met as soon as
    // the count reaches it, before the new player is added.
    EXPECT_EQ(RifiutoAcquisto(r, stato(3, true, 0, false)), QStringLiteral("Questa squadra ha già in rosa 0 extracomunitari."));
    // -1 means no limit, so the next call passes with nine already on the roster.
    r.MaxExtracomunitari = -1;
    EXPECT_EQ(RifiutoAcquisto(r, stato(3, true, 9, true)), QString()); // duplicates not asked without the option
    r.GiocatoriDuplicati = true;
    EXPECT_EQ(RifiutoAcquisto(r, stato(3, false, 0, true)), QStringLiteral("Questa squadra possiede già questo giocatore!"));

    r.VincoloML = true;
    r.VincoloData = QDate(2006, 9, 1);
    // The deadline day itself still counts as in time: 1 September raises no question, 2 September
    // does.
    EXPECT_EQ(DomandaAcquisto(r, false, false, QDate(2006, 9, 1)), QString());
    EXPECT_TRUE(DomandaAcquisto(r, false, false, QDate(2006, 9, 2)).startsWith(QStringLiteral("Si sta per effettuare")));
    // The date is past the deadline here too, yet the question about the player already taken is
    // the one asked. In the next call the third argument silences both.
    EXPECT_TRUE(DomandaAcquisto(r, true, false, QDate(2006, 9, 2)).startsWith(QStringLiteral("Questo giocatore è già")));
    EXPECT_EQ(DomandaAcquisto(r, true, true, QDate(2006, 9, 2)), QString());
}

// Follows one registration from purchase to release within the auction, where a release erases the
// purchase, unlike in the free market, where the registration stays and is marked as sold.
TEST_F(MarketOperations, AcquistoInAstaEAnnullamento)
{
    // Emptying the team first gives the test a known start: a roster with just the empty element
    // and a ledger whose first row will be number 1.
    SvuotaFantasquadra(db(), alfa);
    ASSERT_EQ(rosa(alfa).size(), 1);
    const RigaGiocatoreLibero g = libero(2);
    Acquisto a;
    a.idSquadra = alfa;
    a.idGiocatore = g.ID;
    a.ruolo = 2;
    a.costo = 12;
    // Contract 102 bought in the auction, so the ledger text below must carry "(primavera)".
    a.annoDiContratto = 102;
    a.inAsta = true;
    const qint32 id = RegistraAcquisto(db(), a);
    ASSERT_GT(id, 0);
    const cTesserato t = tesserato(id);
    EXPECT_EQ(t.IDSquadra, alfa);
    EXPECT_EQ(t.AnnoDiContratto, 102);
    EXPECT_EQ(t.CostoAcq, 12);
    // -1 is the value of a player who is not injured; a matchday number takes its place when he
    // enters the injured list.
    EXPECT_EQ(t.InizioInfortunio, -1);
    EXPECT_FALSE(t.Venduto);
    QList<cEntryInBilancio> bilancio;
    ListaMovimentiBilancio(db(), alfa, bilancio);
    // The empty first element plus the one purchase row.
    ASSERT_EQ(bilancio.size(), 2);
    EXPECT_EQ(bilancio[1].Progressivo, 1);
    EXPECT_EQ(bilancio[1].Descrizione, QStringLiteral("Acquisto (primavera) di D: ") + g.Nome.trimmed()
                                           + QStringLiteral(" al Calciomercato"));
    EXPECT_EQ(bilancio[1].Crediti, -12);
    EXPECT_EQ(bilancio[1].UltimaGiornata, UltimaGiornataGiocata(db()));
    cEntryInBilancio acquisto;
    // The ledger row can be found from the registration's ID. This link matters to the release
    // below, which has to remove the row together with the registration.
    ASSERT_TRUE(GetMovimentoTesserato(db(), id, acquisto));
    EXPECT_EQ(acquisto.Progressivo, 1);

    // Released in the auction: the purchase is undone with its ledger row.
    cFantasquadra s = squadra(alfa);
    // The ID alone is filled in; in the auction the release works without the name, team, contract
    // or amount that the free market cases below supply.
    RigaSvincolo riga;
    riga.idTesserato = id;
    EXPECT_EQ(Svincola(db(), regole, s, true, riga, 0, QDate::currentDate()), EsitoSvincolo::Svincolato);
    // The read must fail: the registration is gone from the table, not just flagged with Venduto.
    cTesserato sparito;
    sparito.ID = id;
    EXPECT_FALSE(LeggiTesserato(db(), sparito));
    EXPECT_TRUE(voci(alfa).isEmpty());
}

// A registration used in a lineup cannot be erased, because the lineup would be left pointing to
// nothing. The release is refused with a single message and the player stays unsold.
TEST_F(MarketOperations, InAstaUnGiocatoreInFormazioneNonSiTogliere)
{
    const RigaRosa primo = rosa(beta).value(1);
    cFantasquadra s = squadra(beta);
    RigaSvincolo riga;
    riga.idTesserato = primo.ID;
    EXPECT_EQ(Svincola(db(), regole, s, true, riga, 0, QDate::currentDate()), EsitoSvincolo::Rifiutato);
    ASSERT_EQ(ui().texts().size(), 1);
    EXPECT_TRUE(ui().texts()[0].startsWith(QStringLiteral("Questo tesserato è presente in una o più formazioni")));
    EXPECT_FALSE(tesserato(primo.ID).Venduto);
}

// Each case releases another player under its own rules and checks four things: the ledger row
// added, the sold flag, the sale price and the team's count of operations.
TEST_F(MarketOperations, SvincoloNelMercatoLiberoConRecupero)
{
    struct Caso
    {
        const char *nome;
        bool tutti, perEccesso, gazzetta;
        const char *squadraA;
    };
    const Caso casi[] = {
        {"recupero del 50 per cento", true, false, false, "Juventus"},
        {"arrotondato per eccesso", true, true, false, "Juventus"},
        {"solo squadre speciali: riga di 0", false, false, false, "Juventus"},
        {"economia a fantamiliardi", false, false, true, "Juventus"},
        {"economia a fantamiliardi, eliminata", false, false, true, "{ELIMINATA}"},
    };
    // Read once, before any release. As k moves on with each case, no player is released twice,
    // and the five cases take elements 1 to 5, leaving r[6] for the last check; the roster must
    // have at least six players.
    const QList<RigaRosa> r = rosa(alfa);
    int k = 1;
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const RigaRosa g = r[k++];
        RegoleMercato regoleCaso = regole;
        // On in all five cases. In the third, with recovery for everyone off and a team that is
        // not one of the special ones, it still produces a ledger row, but of 0 credits.
        regoleCaso.RecuperaCrediti = true;
        regoleCaso.RecuperaCreditiTutti = c.tutti;
        regoleCaso.PercentualeRecuperoTutti = 50;
        regoleCaso.ArrotondaPerEccesso = c.perEccesso;
        regoleCaso.GestioneEconomicaStileGazzetta = c.gazzetta;
        cFantasquadra s = squadra(alfa);
        // A copy from before the call, needed for comparing the operation counts afterwards.
        const cFantasquadra prima = s;
        const qint32 dopo = ultima(alfa);
        // The blank added to the name must not reach the ledger, whose text is expected trimmed.
        // The 17 is the amount carried by the row, used only when gazzetta is on.
        RigaSvincolo riga{g.ID, g.NomeGiocatore + QStringLiteral(" "), QString::fromLatin1(c.squadraA),
                          QStringLiteral("1"), 17, g.Ruolo};
        ASSERT_EQ(Svincola(db(), regoleCaso, s, false, riga, 0, QDate::currentDate()), EsitoSvincolo::Svincolato);
        // With gazzetta on, the row's 17 is expected as it is, whatever the player cost; otherwise
        // half of the purchase cost if recovery is for everyone, and 0 if not. CreditiRecuperati
        // itself supplies the expected half, so what is tested is that the release passes it the
        // right cost, percentage and rounding.
        const qint32 attesi = c.gazzetta ? 17 : c.tutti ? CreditiRecuperati(g.CostoAcq, 50, c.perEccesso) : 0;
        const QString descrizione = QStringLiteral("Recupero crediti svincolo di ") + LetteraRuolo(g.Ruolo)
                                    + QStringLiteral(": ") + g.NomeGiocatore.trimmed();
        EXPECT_EQ(voci(alfa, dopo), (QList<std::pair<QString, qint32>>{{descrizione, attesi}}));
        const cTesserato t = tesserato(g.ID);
        EXPECT_TRUE(t.Venduto);
        // Only the gazzetta cases store a sale price. Credits recovered by percentage go to the
        // ledger and leave CostoCess at 0.
        EXPECT_EQ(t.CostoCess, c.gazzetta ? 17 : 0);
        const cFantasquadra letta = squadra(alfa);
        // An operation is counted only with gazzetta on and a player whose team is not
        // {ELIMINATA}: of the two gazzetta cases the first adds 1 and the second 0.
        const bool contato = c.gazzetta && QString::fromLatin1(c.squadraA) == QLatin1String("Juventus");
        // The two counters are added up, so the check holds whichever of them the release raises.
        EXPECT_EQ(letta.OperazioniP + letta.OperazioniDCA, prima.OperazioniP + prima.OperazioniDCA + (contato ? 1 : 0));
    }
    // Neither recovery: no ledger row.
    RegoleMercato senzaRecupero = regole;
    senzaRecupero.RecuperaCrediti = false;
    senzaRecupero.RecuperaCreditiTutti = false;
    // k has been moved past the last case by the loop, so this player has not been released yet.
    const RigaRosa g = r[k];
    cFantasquadra s = squadra(alfa);
    const qint32 dopo = ultima(alfa);
    RigaSvincolo riga{g.ID, g.NomeGiocatore, QStringLiteral("Juventus"), QStringLiteral("1"), 3, g.Ruolo};
    ASSERT_EQ(Svincola(db(), senzaRecupero, s, false, riga, 0, QDate::currentDate()), EsitoSvincolo::Svincolato);
    EXPECT_TRUE(voci(alfa, dopo).isEmpty());
}

// Three refusals on the same player, each for a different reason. As none of them may change him,
// the same registration can serve for all three.
TEST_F(MarketOperations, SvincoliRifiutatiNelMercatoLibero)
{
    const RigaRosa g = rosa(alfa).value(1);
    RegoleMercato r = regole;
    r.ObbligaSvincolo = true;
    cFantasquadra s = squadra(alfa);
    // The contract text has blanks and small letters, and must still be recognised as a loan for
    // the injured list. The count passed is 0 and so cannot be the cause of the refusal.
    RigaSvincolo inf{g.ID, g.NomeGiocatore, QStringLiteral("Juventus"), QStringLiteral(" inf "), 3, g.Ruolo};
    EXPECT_EQ(Svincola(db(), r, s, false, inf, 0, QDate::currentDate()), EsitoSvincolo::Rifiutato);
    RigaSvincolo obbligo{g.ID, g.NomeGiocatore, QStringLiteral("Juventus"), QStringLiteral("1"), 3, g.Ruolo};
    // The 1 is the number of players still to be released from the special teams. Together with
    // ObbligaSvincolo it blocks the release of anyone else.
    EXPECT_EQ(Svincola(db(), r, s, false, obbligo, 1, QDate::currentDate()), EsitoSvincolo::Rifiutato);
    // Bought after the deadline, released later: asked, and No keeps him.
    r.ObbligaSvincolo = false;
    r.VincoloML = true;
    r.VincoloData = QDate::currentDate().addDays(-10);
    // The queued No is for the deadline question, the only one of the three messages that waits
    // for an answer.
    ui().queueAnswer(ui::Answer::No);
    EXPECT_EQ(Svincola(db(), r, s, false, obbligo, 0, QDate::currentDate()), EsitoSvincolo::Rifiutato);
    // The texts were not cleared between the calls, so a single comparison proves that each call
    // gave exactly one message, the right one, and in this order.
    EXPECT_EQ(ui().texts(),
              (QStringList{QStringLiteral("Non è possibile svincolare un giocatore in prestito per la lista infortunati."),
                           QStringLiteral("E' necessario svincolare tutti i giocatori nelle squadre {SERIE MINORE}, "
                                          "{SERIE ESTERA} ed {ELIMINATA} prima di poterne svincolare altri."),
                           QStringLiteral("Il giocatore che si sta svincolando è stato acquistato dopo la data di fine "
                                          "del Mercato Libero. Confermare?")}));
    EXPECT_FALSE(tesserato(g.ID).Venduto);
}

// A complete trade: alfa gives one player and 10 credits for two of beta's. The ledgers of both
// teams, the registrations and the new roster are checked.
TEST_F(MarketOperations, TrattativaAlfaBeta)
{
    const QList<RigaRosa> ra = rosa(alfa), rb = rosa(beta);
    Trattativa t;
    t.idSquadra1 = alfa;
    t.idSquadra2 = beta;
    t.nome1 = QStringLiteral("Alfa");
    // The blanks here and in "Due " below must disappear from both the confirmation and the
    // ledger.
    t.nome2 = QStringLiteral(" Beta ");
    t.chkAcq = t.chkVende = t.chkPaga = true;
    t.acquistati = {{rb[1].ID, rb[1].IDGiocatore, QStringLiteral("Uno"), QStringLiteral("1")},
                    {rb[2].ID, rb[2].IDGiocatore, QStringLiteral("Due "), QStringLiteral("1")}};
    t.venduti = {{ra[1].ID, ra[1].IDGiocatore, QStringLiteral("Tre"), QStringLiteral("1")}};
    t.paga = QStringLiteral("10");
    // Equal to the amount paid, and the trade goes through: the maximum itself can be spent.
    t.massimoPaga = 10;
    t.massimoRiceve = 0;
    // Two players give "i giocatori", one gives "il giocatore", and lines end with a bare carriage
    // return. The part about credits from beta to alfa is absent because that box is not ticked.
    EXPECT_EQ(TestoConfermaTrattativa(regole, t),
              QStringLiteral("La trattativa prevede queste transazioni:\r"
                             " - La squadra Alfa acquista dalla squadra Beta i giocatori Uno, Due.\r"
                             " - La squadra Alfa paga alla squadra Beta 10 crediti.\r"
                             " - La squadra Beta acquista dalla squadra Alfa il giocatore Tre.\r"
                             "\rSi vuole concludere questa trattativa?"));
    const qint32 dopoA = ultima(alfa), dopoB = ultima(beta);
    ui().queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(ConcludiTrattativa(db(), regole, t, QDate::currentDate()));
    using Righe = QList<std::pair<QString, qint32>>;
    // The rows for the single players carry 0 credits; the money is in the closing row alone, +10
    // here and -10 for alfa, so the two ledgers balance. In both, alfa's player comes before
    // beta's two.
    EXPECT_EQ(voci(beta, dopoB), (Righe{{QStringLiteral("Acquisto di Tre"), 0},
                                        {QStringLiteral("Svincolo di Uno"), 0},
                                        {QStringLiteral("Svincolo di Due"), 0},
                                        {QStringLiteral("Trattativa con Alfa: (Acquistati: Tre. Venduti: Uno, Due.)"), 10}}));
    EXPECT_EQ(voci(alfa, dopoA), (Righe{{QStringLiteral("Svincolo di Tre"), 0},
                                        {QStringLiteral("Acquisto di Uno"), 0},
                                        {QStringLiteral("Acquisto di Due"), 0},
                                        {QStringLiteral("Trattativa con Beta: (Acquistati: Uno, Due. Venduti: Tre.)"), -10}}));
    // Each traded registration is ended and a copy made for the buyer, contract and cost kept.
    EXPECT_TRUE(tesserato(ra[1].ID).Venduto);
    // Searches go by IDGiocatore, the player, because the buyer's copy is a new registration with
    // another ID.
    EXPECT_TRUE(CercaTesserato(db(), beta, ra[1].IDGiocatore));
    EXPECT_FALSE(CercaTesserato(db(), alfa, ra[1].IDGiocatore));
    EXPECT_TRUE(CercaTesserato(db(), alfa, rb[1].IDGiocatore));
    const QList<RigaRosa> dopo = rosa(alfa);
    // Alfa gave one player and received two.
    EXPECT_EQ(dopo.size(), ra.size() + 1);
    for (const RigaRosa &riga : dopo)
        if (riga.IDGiocatore == rb[2].IDGiocatore) {
            EXPECT_EQ(riga.CostoAcq, rb[2].CostoAcq);
            EXPECT_EQ(riga.AnnoDiContratto, rb[2].AnnoDiContratto);
        }
}

// Each case starts from the same otherwise harmless trade and adds what must stop it, so the
// message shown tells which check did.
TEST_F(MarketOperations, TrattativeRifiutate)
{
    const QList<RigaRosa> ra = rosa(alfa);
    auto base = [&] {
        Trattativa t;
        t.idSquadra1 = alfa;
        t.idSquadra2 = beta;
        t.nome1 = QStringLiteral("Alfa");
        t.nome2 = QStringLiteral("Beta");
        t.massimoPaga = 50;
        t.massimoRiceve = 50;
        return t;
    };
    struct Caso
    {
        const char *nome;
        Trattativa t;
        const char *messaggio;
    };
    QList<Caso> casi;
    Trattativa senza = base();
    senza.idSquadra2 = 0;
    casi << Caso{"nessuna squadra", senza, "Seleziona la squadra con cui trattare."};
    Trattativa troppo = base();
    troppo.riceve = QStringLiteral("51"); // its box unticked: it counts all the same
    casi << Caso{"oltre il massimo", troppo, "Una o entrambe le squadre stanno superando la loro disponibilità economica."};
    Trattativa enorme = base();
    // Above 2147483647, so it cannot be held in 32 bits. It must be reported as a wrong figure
    // rather than cut to some number that might pass the limit.
    enorme.paga = QStringLiteral("99999999999");
    casi << Caso{"cifra oltre 32 bit", enorme, "Non è stato inserito un valore corretto nelle cifre della trattativa."};
    Trattativa posseduto = base();
    posseduto.chkAcq = true;
    // Two reasons to refuse at once: alfa already owns the player, and he is on loan. The message
    // expected is the one on ownership, which fixes the order of the checks.
    posseduto.acquistati = {{ra[1].ID, ra[1].IDGiocatore, QStringLiteral("Mio"), QStringLiteral("Pres")}};
    casi << Caso{"gia posseduto e in prestito", posseduto,
                 "Una o entrambe le squadre stanno tentando di acquistare un giocatore che possiedono già."};
    Trattativa prestito = base();
    prestito.chkVende = true;
    // Alfa sells a player it does own, so ownership is no obstacle and the "Inf" contract is what
    // stops the trade.
    prestito.venduti = {{ra[1].ID, ra[1].IDGiocatore, QStringLiteral("Mio"), QStringLiteral("Inf")}};
    casi << Caso{"sostituto di lista infortunati", prestito,
                 "Le trattative non possono includere giocatori in Prestito o sostituti di Lista Infortunati."};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Cleared for each case because the whole list is compared below. The exact match on one
        // text also proves that the confirmation was never shown, which is why no answer is
        // queued.
        ui().clear();
        const qint32 dopoA = ultima(alfa);
        EXPECT_FALSE(ConcludiTrattativa(db(), regole, c.t, QDate::currentDate()));
        EXPECT_EQ(ui().texts(), QStringList{QString::fromUtf8(c.messaggio)});
        EXPECT_EQ(ultima(alfa), dopoA);
    }
}

// A trade that fails halfway must leave both teams as they were: registrations, ledgers and the
// state of the transaction.
TEST_F(MarketOperations, TrattativaCheFallisceNonScriveNulla)
{
    const QList<RigaRosa> ra = rosa(alfa);
    Trattativa t;
    t.idSquadra1 = alfa;
    t.idSquadra2 = beta;
    t.nome1 = QStringLiteral("Alfa");
    t.nome2 = QStringLiteral("Beta");
    t.chkVende = t.chkPaga = true;
    // The second registration no longer exists: the trade stops there and undoes the first.
    t.venduti = {{ra[1].ID, ra[1].IDGiocatore, QStringLiteral("Tre"), QStringLiteral("1")},
                 {987654, ra[2].IDGiocatore, QStringLiteral("Fantasma"), QStringLiteral("1")}};
    t.paga = QStringLiteral("5");
    t.massimoPaga = 5;
    const qint32 dopoA = ultima(alfa), dopoB = ultima(beta);
    // The nesting depth before the trade. Finding the same value afterwards shows that the failed
    // trade closed the transaction it had opened; one left open would also take in the writes that
    // follow.
    const int profondita = db().ProfonditaTransazioni();
    // The trade passes its checks and is confirmed, so the failure happens during the writing and
    // not before it.
    ui().queueAnswer(ui::Answer::Yes);
    EXPECT_FALSE(ConcludiTrattativa(db(), regole, t, QDate::currentDate()));
    EXPECT_EQ(db().ProfonditaTransazioni(), profondita);
    // The first player had already been handled when the second failed: he must be unsold again,
    // with no copy left at beta and no row in either ledger.
    EXPECT_FALSE(tesserato(ra[1].ID).Venduto);
    EXPECT_FALSE(CercaTesserato(db(), beta, ra[1].IDGiocatore));
    EXPECT_EQ(ultima(alfa), dopoA);
    EXPECT_EQ(ultima(beta), dopoB);
}

// Follows one injured player through the whole path: onto the list with a substitute, a second
// substitute in place of the first, then back on the roster. Each step uses the registrations left
// by the one before, so their order cannot change.
TEST_F(MarketOperations, ListaInfortunatiDallInfortunioAlReintegro)
{
    // The same cost for all four roles, so the amounts expected below hold whichever role the
    // search ends on.
    regole.CostoInfortunato = {5, 5, 5, 5};
    regole.CostoPrestito = {3, 3, 3, 3};
    // A role the archive still has two free players of, and alfa's first player in it.
    int ruolo = 4;
    // Goes from role 4 down towards 1. Two free players are needed because the first is signed as
    // substitute and the second later takes his place.
    while (ruolo > 1 && conta(ruolo) < 2)
        --ruolo;
    ASSERT_GE(conta(ruolo), 2);
    RigaRosa ferito;
    // The test on ID keeps the first match, since ferito.ID stays 0 only until one is found.
    for (const RigaRosa &r : rosa(alfa))
        if (r.Ruolo == ruolo && ferito.ID == 0)
            ferito = r;
    ASSERT_GT(ferito.ID, 0);
    const RigaGiocatoreLibero primo = libero(ruolo, 0);
    RichiestaInfortunio q;
    q.idSquadra = alfa;
    q.idTesserato = ferito.ID;
    q.nomeRosa = ferito.NomeGiocatore + QStringLiteral(" ");
    q.ruoloRosa = ruolo;
    q.idGiocatoreLibero = primo.ID;
    q.nomeLibero = primo.Nome + QStringLiteral(" (") + primo.NomeSquadra + u')';
    q.ruoloLibero = ruolo;
    q.massimoUno = 8;

    // 5 + 3 against "Uno:" 7 is refused, against 8 accepted.
    q.massimoUno = 7;
    ui().queueAnswer(ui::Answer::Yes);
    EXPECT_FALSE(PreparaInfortunio(db(), regole, q).has_value());
    EXPECT_EQ(ui().texts().last(), QStringLiteral("La squadra non dispone di sufficienti crediti per acquistare un "
                                                  "giocatore per la lista infortunati."));
    q.massimoUno = 8;
    ui().queueAnswer(ui::Answer::Yes);
    const std::optional<CostiInfortunio> costi = PreparaInfortunio(db(), regole, q);
    ASSERT_TRUE(costi.has_value());
    EXPECT_FALSE(costi->sostituzione);
    EXPECT_EQ(costi->costoLista, 5);
    EXPECT_EQ(costi->costoPrestito, 3);
    // What is left for the loan once the list has been paid: 8 - 5 = 3.
    EXPECT_EQ(costi->massimoDialogo, 3);
    EXPECT_EQ(ui().texts().last(), QStringLiteral("Mettere in Lista Infortunati ") + ferito.NomeGiocatore.trimmed()
                                       + QStringLiteral(" e sostituirlo temporaneamente con ") + q.nomeLibero + u'?');

    qint32 dopo = ultima(alfa);
    // The last argument is the price agreed for the loan. It becomes the second ledger row, -3,
    // and the substitute's purchase cost; with the list's 5 the team spends 8 in all.
    ASSERT_TRUE(RegistraInfortunio(db(), q, *costi, 3));
    using Righe = QList<std::pair<QString, qint32>>;
    EXPECT_EQ(voci(alfa, dopo),
              (Righe{{QStringLiteral("Inserimento in Lista Infortunati di ") + ferito.NomeGiocatore.trimmed(), -5},
                     {QStringLiteral("Tesseramento in prestito di ") + q.nomeLibero + QStringLiteral(" per Lista Infortunati"), -3}}));
    EXPECT_EQ(tesserato(ferito.ID).InizioInfortunio,
              GiornataInizioInfortunio(UltimaGiornataIncontriGiocata(db()), qint16(UltimaGiornataDiA(db()))));
    QList<RigaRosa> infortunati;
    CaricaRosaInfortunati(db(), alfa, infortunati);
    // The empty first element plus the injured player.
    ASSERT_EQ(infortunati.size(), 2);
    RigaRosa sostituto;
    for (const RigaRosa &r : rosa(alfa))
        if (r.IDGiocatore == primo.ID)
            sostituto = r;
    // Contract -1 marks a loan for the injured list, and IDSostituito holds the registration of
    // the player being replaced. The later steps find their way from one to the other through this
    // link.
    EXPECT_EQ(sostituto.AnnoDiContratto, -1);
    EXPECT_EQ(sostituto.IDSostituito, ferito.ID);
    EXPECT_EQ(sostituto.CostoAcq, 3);
    EXPECT_EQ(sostituto.Ruolo, ruolo);

    // The substitute replaced by another: the list's cost again, the old one sold with contract 1.
    const RigaGiocatoreLibero secondo = libero(ruolo, 0);
    RichiestaInfortunio r2 = q;
    // The request names the substitute, not the injured player. PreparaInfortunio has to recognise
    // it as a replacement and trace ferito back, returning him in idInfortunato.
    r2.idTesserato = sostituto.ID;
    r2.nomeRosa = sostituto.NomeGiocatore;
    r2.idGiocatoreLibero = secondo.ID;
    r2.nomeLibero = secondo.Nome;
    r2.massimoUno = 100;
    ui().queueAnswer(ui::Answer::Yes);
    const std::optional<CostiInfortunio> c2 = PreparaInfortunio(db(), regole, r2);
    ASSERT_TRUE(c2.has_value());
    EXPECT_TRUE(c2->sostituzione);
    EXPECT_EQ(c2->idInfortunato, ferito.ID);
    dopo = ultima(alfa);
    // 4 differs from the rule's 3 on purpose of the check below: the ledger must show the price
    // passed in, not the configured one.
    ASSERT_TRUE(RegistraInfortunio(db(), r2, *c2, 4));
    EXPECT_EQ(voci(alfa, dopo),
              (Righe{{QStringLiteral("Reinserimento in Lista Infortunati di ") + ferito.NomeGiocatore.trimmed(), -5},
                     {QStringLiteral("Tesseramento in prestito di ") + secondo.Nome.trimmed() + QStringLiteral(" per Lista Infortunati"), -4}}));
    const cTesserato vecchio = tesserato(sostituto.ID);
    EXPECT_TRUE(vecchio.Venduto);
    // The contract goes from -1 to 1 and the link to the injured player is cleared, so the old
    // substitute no longer counts as a loan covering him.
    EXPECT_EQ(vecchio.AnnoDiContratto, 1);
    EXPECT_EQ(vecchio.IDSostituito, 0);

    // Reinstated: back on the roster, his substitute released for nothing.
    dopo = ultima(alfa);
    // Takes the injured player's registration alone; the substitute to release is found by the
    // function. Both rows are of 0 credits: nothing is given back for the list or the loan.
    ASSERT_TRUE(ReintegraInfortunato(db(), alfa, ferito.ID));
    EXPECT_EQ(voci(alfa, dopo),
              (Righe{{QStringLiteral("Recupero dall'infortunio di ") + ferito.NomeGiocatore.trimmed(), 0},
                     {QStringLiteral("Svincolo (per reintegro lista infortunati) di ") + secondo.Nome.trimmed(), 0}}));
    const cTesserato tornato = tesserato(ferito.ID);
    EXPECT_EQ(tornato.InizioInfortunio, -1);
    EXPECT_FALSE(CercaTesserato(db(), alfa, secondo.ID));
    CaricaRosaInfortunati(db(), alfa, infortunati);
    EXPECT_EQ(infortunati.size(), 1);
}

// The first call is stopped by the difference of role, before any question, so the No is queued
// only afterwards. The second has matching roles and is stopped by that answer. One message from
// each call makes two.
TEST_F(MarketOperations, InfortunioConRuoloDiversoORifiutato)
{
    const RigaRosa ferito = rosa(alfa).value(1);
    RichiestaInfortunio q;
    q.idSquadra = alfa;
    q.idTesserato = ferito.ID;
    q.ruoloRosa = 1;
    q.ruoloLibero = 2;
    q.massimoUno = 100;
    EXPECT_FALSE(PreparaInfortunio(db(), regole, q).has_value());
    ui().queueAnswer(ui::Answer::No);
    q.ruoloLibero = 1;
    EXPECT_FALSE(PreparaInfortunio(db(), regole, q).has_value());
    EXPECT_EQ(ui().texts().size(), 2);
    EXPECT_TRUE(ui().texts()[0].startsWith(QStringLiteral("Il giocatore che viene acquistato per sostituire")));
}

// Entries typed in the ledger dialog and those written by the program treat a text that is too
// long differently: the first are refused with a message, the second are cut.
TEST_F(MarketOperations, VociDelBilancioAMano)
{
    const qint32 dopo = ultima(alfa);
    // -1 asks for a new entry, which takes the next number; an existing number, as in the second
    // call, rewrites that entry.
    ASSERT_TRUE(SalvaVoceBilancio(db(), alfa, -1, true, QStringLiteral("-30"), QStringLiteral(" Multa \"ritardo\"\r\nsecondo "),
                                  QStringLiteral("21")));
    cEntryInBilancio voce;
    voce.IDSquadra = alfa;
    voce.Progressivo = dopo + 1;
    ASSERT_TRUE(LeggiEntryInBilancio(db(), voce));
    EXPECT_EQ(voce.Crediti, -30);
    // Outer blanks are removed, double quotes become single ones and the line break is stored as a
    // marker of 12 characters, so the description stays on one line.
    EXPECT_EQ(voce.Descrizione, QStringLiteral("Multa 'ritardo'//**CRLF**//secondo"));
    EXPECT_EQ(voce.UltimaGiornata, 21);
    // 0 because an entry made by hand belongs to no registration.
    EXPECT_EQ(voce.IDTesserato, 0);

    ASSERT_TRUE(SalvaVoceBilancio(db(), alfa, dopo + 1, false, QStringLiteral("7"), QStringLiteral("Premio"), QStringLiteral("38")));
    ASSERT_TRUE(LeggiEntryInBilancio(db(), voce));
    EXPECT_EQ(voce.Crediti, 7);
    EXPECT_EQ(voce.UltimaGiornata, 38);

    // The descriptions the program writes itself are cut to their field, never refused by the
    // engine: a trade among long team and player names still has its entries.
    ASSERT_TRUE(AggiungiVoceMercato(db(), alfa, QStringLiteral("Trattativa con ") + QString(300, u'z'), -4));
    voce.Progressivo = dopo + 2;
    ASSERT_TRUE(LeggiEntryInBilancio(db(), voce));
    // The text is 15 + 300 = 315 characters long; the first 255 are kept, that is the opening
    // words and 240 of the z's.
    EXPECT_EQ(voce.Descrizione, QString(QStringLiteral("Trattativa con ") + QString(300, u'z')).left(255));
    EXPECT_EQ(voce.Crediti, -4);
    const qint32 ultimaScritta = ultima(alfa);

    // Values past their fields are refused, nothing written.
    for (const auto &[valore, giornata] : {std::pair{"99999999999", "1"}, std::pair{"5", "70000"}, std::pair{"1a", "1"}}) {
        ui().clear();
        EXPECT_FALSE(SalvaVoceBilancio(db(), alfa, -1, false, QString::fromLatin1(valore), {}, QString::fromLatin1(giornata)));
        EXPECT_EQ(ui().texts().size(), 1);
        EXPECT_EQ(ultima(alfa), ultimaScritta);
    }
    // A typed description: 250 characters and a line break are 262 as stored.
    ui().clear();
    // As typed this is 125 + 2 + 125 = 252 characters, within the 255 allowed, but the line break
    // takes 12 once stored: 125 + 12 + 125 = 262. The limit has to be applied to the stored form.
    EXPECT_FALSE(SalvaVoceBilancio(db(), alfa, -1, false, QStringLiteral("5"), QString(125, u'a') + QStringLiteral("\r\n")
                                       + QString(125, u'b'), QStringLiteral("1")));
    ASSERT_EQ(ui().texts().size(), 1);
    EXPECT_TRUE(ui().texts()[0].startsWith(QStringLiteral("Il campo Descrizione può contenere al massimo 255 caratteri")));
    EXPECT_TRUE(ui().texts()[0].contains(QStringLiteral("ne occupa 262.")));
    EXPECT_EQ(ultima(alfa), ultimaScritta);
}

// TestoBarra gets all the teams in a single call. The expected text is built the slow way, one
// team at a time from its own roster and ledger, with the same formatting functions, so any
// difference comes from how the data were gathered.
TEST_F(MarketOperations, LaBarraContaLeRoseEIBilanciDiOgniSquadra)
{
    // A sold player, an injured one and a team without ledger: the bar read in one go must
    // agree with each team's own roster and ledger.
    const QList<RigaRosa> r = rosa(alfa);
    cTesserato venduto = tesserato(r[1].ID), ferito = tesserato(r[2].ID);
    venduto.Venduto = true;
    ferito.InizioInfortunio = 3;
    ASSERT_TRUE(AggiornaTesserato(db(), venduto) && AggiornaTesserato(db(), ferito));
    // Written straight to the table to leave beta with no rows at all. Its balance must still come
    // out as the base plus its bonus, and beta must not drop out of the bar.
    db().leagueHandle().Execute(QStringLiteral("DELETE FROM EntryInBilancio WHERE IDSquadra=%1;").arg(beta));
    QList<cFantasquadra> squadre;
    ListaFantasquadre(db(), squadre);
    // Drops the empty first element, which is not a team.
    squadre.removeFirst();
    // Both phases, because the starting credits given by Base() depend on the phase.
    for (const bool inAsta : {true, false}) {
        QString atteso;
        for (const cFantasquadra &s : squadre) {
            QList<cEntryInBilancio> v;
            ListaMovimentiBilancio(db(), s.ID, v);
            // Added up in 64 bits, starting from the base and the team's bonus credits, and
            // narrowed only when handed to CalcolaFigureSquadra.
            qint64 somma = qint64(regole.Base(inAsta)) + s.CreditiBonus;
            for (qsizetype i = 1; i < v.size(); ++i)
                somma += v[i].Crediti;
            atteso += ParteBarra(OpzioniBarra{}, s.Nome, s.Presidente,
                                 CalcolaFigureSquadra(regole, qint32(somma), rosa(s.ID), inAsta));
        }
        EXPECT_EQ(TestoBarra(db(), regole, squadre, inAsta, OpzioniBarra{}), atteso) << inAsta;
    }
    EXPECT_TRUE(TestoBarra(db(), regole, squadre, true, OpzioniBarra{}).contains(QStringLiteral(" NG:2 ")));
}

} // namespace
