// The market's rules without a league: the most for one player, the credit figures and their
// bar, the recovery of a release, the trade maxima, the injury's first matchday, the
// deadline, the contract and role texts, the bar's text and scrolling, and the availability
// list's file and request.
#include "db/records/ArchiveRecords.h"
#include "db/records/cTesserato.h"
#include "league/Availability.h"
#include "league/MarketRules.h"
#include "league/TeamBar.h"

#include <gtest/gtest.h>

using namespace qvr;

namespace {

// Builds the auction rules the tests share. The four role sizes 3, 8, 8 and 6 make a full roster
// of 25, and the free-slot counts, missing roles and spending limits expected below are worked out
// from that total, so a change here shifts them all.
RegoleMercato asta(qint32 unita = 1, bool costo0 = false)
{
    RegoleMercato r;
    r.DimensioniRosa = {3, 8, 8, 6};
    r.UnitaMinimaCrediti = unita;
    r.UnGiocatoreCosto0 = costo0;
    return r;
}

TEST(MassimoAcquistoTest, RiservaPerIPostiAncoraDaRiempire)
{
    struct Caso
    {
        const char *nome;
        bool costo0, haCosto0, inAsta;
        qint16 posti;
        qint32 tot, atteso;
    };
    // In an auction one minimum unit is held back for each slot still to fill after this purchase:
    // 4 slots leave 3, so 100 - 3 = 97. A zero-cost player still available spares one unit, giving
    // 98, and once used spares nothing. With one slot or none there is nothing to hold back. The
    // result is not held at zero: -5 with 3 slots gives -5 - 2 = -7.
    const Caso casi[] = {
        {"quattro posti", false, false, true, 4, 100, 97},
        {"uno a costo 0 ancora possibile", true, false, true, 4, 100, 98},
        {"costo 0 gia usato", true, true, true, 4, 100, 97},
        {"ultimo posto con costo 0 possibile", true, false, true, 1, 100, 100},
        {"mercato libero", false, false, false, 4, 100, 100},
        {"rosa piena", false, false, true, 0, 100, 100},
        {"crediti negativi", false, false, true, 3, -5, -7},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The zero-cost option travels inside the rules, while whether the team has already used
        // it is a separate argument.
        EXPECT_EQ(CalcolaMassimoAcquisto(asta(1, c.costo0), c.tot, c.inAsta, c.posti, c.haCosto0), c.atteso);
    }
}

TEST(MassimoAcquistoTest, PostiLiberiConRoseLibere)
{
    RegoleMercato r = asta();
    // Free slots are the roster size less the players held, 25 - 21 = 4. An overfull roster gives
    // a negative count, 25 - 27 = -2, so callers must cope with values below zero.
    EXPECT_EQ(ContaPostiLiberi(r, 21), 4);
    EXPECT_EQ(ContaPostiLiberi(r, 27), -2);
    r.RoseLibere = true;
    // With free rosters the role sizes no longer matter: 40 players still leave one slot, which
    // means no unit is held back for later purchases.
    EXPECT_EQ(ContaPostiLiberi(r, 40), 1);
}

TEST(FigureCreditiTest, TotaleBarraEImmagine)
{
    struct Caso
    {
        qint64 base, somma;
        qint32 tot;
        int barra;
        FigureCrediti::Immagine immagine;
    };
    // The total is base plus sum, but the bar measures how far the sum moves from the base in
    // either direction: 60 on 240 is a quarter, so the bar stands at 75. The image follows the
    // bar, with 51 still green, 50 already yellow and 20 red. A movement larger than the base, or
    // a negative base, gives bar 0 and leaves the image unchanged.
    const Caso casi[] = {
        {240, 60, 300, 75, FigureCrediti::Verde},   // an income counts like an expense
        {240, 0, 240, 100, FigureCrediti::Verde},
        {100, -80, 20, 20, FigureCrediti::Rossa},
        {100, -50, 50, 50, FigureCrediti::Gialla},
        {100, -49, 51, 51, FigureCrediti::Verde},
        {0, -10, -10, 100, FigureCrediti::Verde},    // base 0: nothing spent
        {100, -150, -50, 0, FigureCrediti::Invariata},
        {-100, 0, -100, 0, FigureCrediti::Invariata},
        {-100, -10, -110, 0, FigureCrediti::Invariata},
        {3000000000LL, 0, 2147483647, 100, FigureCrediti::Verde}, // past 32 bits: held at the end
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.base << " " << c.somma);
        const FigureCrediti f = CalcolaFigureCrediti(c.base, c.somma);
        EXPECT_EQ(f.tot, c.tot);
        EXPECT_EQ(f.barra, c.barra);
        EXPECT_EQ(f.immagine, c.immagine);
    }
}

TEST(RecuperoCreditiTest, ArrotondamentoEPercentuali)
{
    // Half of 15 is 7.5, which the last argument rounds down to 7 or up to 8. Half of 10 is exact,
    // so the flag makes no difference.
    EXPECT_EQ(CreditiRecuperati(15, 50, false), 7);
    EXPECT_EQ(CreditiRecuperati(15, 50, true), 8);
    EXPECT_EQ(CreditiRecuperati(10, 50, false), 5);
    EXPECT_EQ(CreditiRecuperati(10, 50, true), 5);
    // The sign of the cost is dropped, so -15 recovers the same 7 credits as 15.
    EXPECT_EQ(CreditiRecuperati(-15, 50, false), 7);
    // 200 percent of 2000000000 is 4000000000, beyond 32 bits. The product has to be formed in a
    // wider type and then held at 2147483647, or it would wrap.
    EXPECT_EQ(CreditiRecuperati(2000000000, 200, false), 2147483647);

    RegoleMercato r;
    r.RecuperaCrediti = true;
    r.PercentualeRecupero = 30;
    // The configured 30 reaches the minor series only; the foreign series gives 100 and an
    // eliminated team 50. Case and surrounding blanks in the braced team name do not matter. An
    // ordinary club yields no percentage at all, which is different from a percentage of zero.
    EXPECT_EQ(PercentualeRecuperoPer(r, CategoriaSquadra(QStringLiteral(" {serie minore} "))), 30);
    EXPECT_EQ(PercentualeRecuperoPer(r, CategoriaSquadra(QStringLiteral("{SERIE ESTERA}"))), 100);
    EXPECT_EQ(PercentualeRecuperoPer(r, CategoriaSquadra(QStringLiteral("{ELIMINATA}"))), 50);
    EXPECT_EQ(PercentualeRecuperoPer(r, CategoriaSquadra(QStringLiteral("Juventus"))), std::nullopt);
    r.RecuperaCreditiTutti = true;
    // Recovery for everybody extends the 50 percent to players whose team is no special category.
    EXPECT_EQ(PercentualeRecuperoPer(r, SquadraSpeciale::Nessuna), 50);
    r.RecuperaCrediti = false;
    // The general switch wins: RecuperaCreditiTutti is still true here, yet nothing is recovered
    // even for an eliminated team.
    EXPECT_EQ(PercentualeRecuperoPer(r, SquadraSpeciale::Eliminata), std::nullopt);
}

TEST(MassimiTrattativaTest, AstaMercatoLiberoERoseLibere)
{
    struct Caso
    {
        const char *nome;
        bool inAsta, costo0;
        qint32 unita;
        DatiTrattativa d;
        qint32 paga, riceve;
    };
    // Side 1 starts with 100 credits and side 2 with 80 and no free slots. Bought and sold are
    // counted from side 1, so for side 2 the two figures swap. The auction flag is left to the
    // caller, which sets it afterwards.
    auto dati = [](int acq, int ven, int posti1, qint32 riceve) {
        DatiTrattativa d;
        d.tot1 = 100;
        d.tot2 = 80;
        d.acquistati = acq;
        d.venduti = ven;
        d.posti1 = posti1;
        d.posti2 = 0;
        d.riceve = riceve;
        return d;
    };
    // In the auction, side 1 buying one with 3 slots keeps 2 units back, 100 - 2 = 98; side 2
    // gives that player up, has one slot to refill and keeps 1, so 79. In the free market the
    // reserve is the net number sold times the unit: 100 + 4 received - 2 * 5 = 94. An even swap,
    // or a net purchase, reserves nothing, hence 104 and 80.
    const Caso casi[] = {
        {"asta, uno acquistato su tre posti", true, false, 1, dati(1, 0, 3, 0), 98, 79},
        {"asta con costo 0 possibile", true, true, 1, dati(1, 0, 3, 0), 99, 80},
        {"asta, rosa oltre la dimensione", true, false, 1, dati(1, 0, 0, 7), 107, 79},
        {"libero, due venduti", false, false, 5, dati(0, 2, 0, 4), 94, 80},
        {"libero, scambio alla pari", false, false, 5, dati(2, 2, 0, 4), 104, 80},
    };
    // Each case is copied because its auction flag is written into the nested data before the
    // call.
    for (Caso c : casi) {
        SCOPED_TRACE(c.nome);
        RegoleMercato r = asta(c.unita, c.costo0);
        c.d.inAsta = c.inAsta;
        const MassimiTrattativa m = CalcolaMassimiTrattativa(r, c.d);
        EXPECT_EQ(m.paga, c.paga);
        EXPECT_EQ(m.riceve, c.riceve);
    }
    RegoleMercato libere = asta();
    libere.RoseLibere = true;
    DatiTrattativa d = dati(3, 0, 0, 50);
    d.inAsta = true;
    // With free rosters both maxima are the plain totals: the 50 credits received are not added,
    // and the three players bought cost no reserve, even in an auction.
    EXPECT_EQ(CalcolaMassimiTrattativa(libere, d).paga, 100);
    EXPECT_EQ(CalcolaMassimiTrattativa(libere, d).riceve, 80);
}

TEST(InfortunioTest, GiornataDiInizio)
{
    // An injury starts on the matchday after the given one, 20 giving 21, but never past the last:
    // 38 of 38 stays 38.
    EXPECT_EQ(GiornataInizioInfortunio(0, 38), 1);
    EXPECT_EQ(GiornataInizioInfortunio(38, 38), 38);
    EXPECT_EQ(GiornataInizioInfortunio(20, 38), 21);
}

TEST(DataLimiteTest, DalGiornoDopo)
{
    RegoleMercato r;
    r.VincoloData = QDate(2006, 9, 1);
    EXPECT_FALSE(DopoDataLimite(r, QDate(2006, 9, 2))); // limit not in force
    r.VincoloML = true;
    // The limit day itself is still in time; lateness begins the day after.
    EXPECT_FALSE(DopoDataLimite(r, QDate(2006, 9, 1)));
    EXPECT_TRUE(DopoDataLimite(r, QDate(2006, 9, 2)));
    r.VincoloData = QDate(1899, 12, 30); // none stored: every day is late
    EXPECT_TRUE(DopoDataLimite(r, QDate(2006, 1, 1)));
}

TEST(TestiMercatoTest, ContrattiRuoliEOrdine)
{
    // Codes from 0 to 100 print as numbers, and above 100 the excess follows a P, so 102 becomes
    // P2. Only -1 and -2 have words of their own; another negative code such as -3 falls back to
    // its number.
    const std::pair<qint16, const char *> contratti[] = {{0, "0"},     {100, "100"}, {101, "P1"}, {102, "P2"},
                                                         {-2, "Pres"}, {-1, "Inf"},  {-3, "-3"}};
    for (const auto &[codice, testo] : contratti)
        EXPECT_EQ(TestoContrattoMercato(codice), QString::fromLatin1(testo)) << codice;
    // The two colour functions must stay inverse for the four roles, since the role is read back
    // from the colour.
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        EXPECT_EQ(RuoloDaColore(ColoreRuolo(ruolo)), ruolo);
    EXPECT_EQ(ColoreRuolo(1), 0x808000); // olive: red 128, green 128
    EXPECT_EQ(ColoreRuolo(4), 0x000080);
    EXPECT_EQ(RuoloDaColore(0), 0);
    // An unknown role gives -1, not 0, because 0 is itself a valid colour, black.
    EXPECT_EQ(ColoreRuolo(0), -1);

    // An order is kept only when it has five characters, all of them digits from 0 to 4. A short
    // text, a 5, a letter or an empty text brings back the whole default order 43201; nothing is
    // repaired in part.
    const std::pair<const char *, const char *> ordini[] = {
        {"43201", "43201"}, {"01234", "01234"}, {"4320", "43201"}, {"43251", "43201"}, {"4320a", "43201"}, {"", "43201"}};
    for (const auto &[letto, atteso] : ordini)
        EXPECT_EQ(TestoOrdineLista(OrdineListaDaTesto(QString::fromLatin1(letto))), QString::fromLatin1(atteso)) << letto;
}

TEST(BarraSquadreTest, FigureDelleSquadre)
{
    RegoleMercato r = asta(1, true);
    // Element 0 is a placeholder and the players start at 1. The list ends with 14 elements, yet
    // NG is 25 - 13 = 12, so the first one must stay uncounted.
    QList<RigaRosa> rosa(1);
    // 13 of 25 bought, none at 0: NG 12, M = 240 - 10 = 230; without the option 229.
    const int ruoli[] = {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4};
    for (int ruolo : ruoli) {
        RigaRosa riga;
        riga.Ruolo = quint8(ruolo);
        riga.CostoAcq = 5;
        rosa << riga;
    }
    FigureSquadra f = CalcolaFigureSquadra(r, 240, rosa, true);
    EXPECT_EQ(f.NG, 12);
    EXPECT_EQ(f.M, 230);
    r.UnGiocatoreCosto0 = false;
    // Twelve slots are open, so 11 units are held back without the zero-cost option, 240 - 11 =
    // 229. Outside the auction the whole 240 can be spent.
    EXPECT_EQ(CalcolaFigureSquadra(r, 240, rosa, true).M, 229);
    EXPECT_EQ(CalcolaFigureSquadra(r, 240, rosa, false).M, 240);

    OpzioniBarra o;
    // The figures in f were taken while the zero-cost option was on, hence 230. Roles still short
    // are 1, 4, 4 and 3 players, so all four letters appear. The team name is trimmed first.
    EXPECT_EQ(ParteBarra(o, QStringLiteral(" Aquile "), {}, f), QStringLiteral("Aquile T:240 M:230 NG:12 <PDCA> - "));
    o.Abbre = true;
    o.Pres = true;
    o.Tot = o.Max = o.NGioc = false;
    EXPECT_EQ(ParteBarra(o, QStringLiteral("Aquile"), QStringLiteral(" Rossi "), f), QStringLiteral("Aqu (Rossi) <PDCA> - "));
    // The options are filled by position, so reordering the fields of OpzioniBarra would silently
    // change this case. Here even the missing roles are hidden and only the separator remains.
    o = OpzioniBarra{false, true, false, false, false, false, false};
    EXPECT_EQ(ParteBarra(o, QStringLiteral("Aquile"), {}, f), QStringLiteral(" - "));

    // Over in one role, short in another: NG sums both, only the short role shows.
    FigureSquadra g;
    g.mancanti = {-1, 1, 0, 0};
    g.NG = 0;
    EXPECT_EQ(ParteBarra(OpzioniBarra{}, QStringLiteral("Ab"), {}, g), QStringLiteral("Ab T:0 M:0 NG:0 <D> - "));
}

TEST(BarraSquadreTest, ScorrimentoEVelocita)
{
    // Positions count from 1: position 1 leaves the text as it is, and position 3 moves the first
    // two characters to the end.
    EXPECT_EQ(RuotaTesto(QStringLiteral("abcde"), 1), QStringLiteral("abcde"));
    EXPECT_EQ(RuotaTesto(QStringLiteral("abcde"), 3), QStringLiteral("cdeab"));
    EXPECT_EQ(AvanzaPosizione(3, 5), 4);
    EXPECT_EQ(AvanzaPosizione(4, 5), 1);
    // The interval is 500 milliseconds divided by the speed. Speeds outside 1 to 10 give 300,
    // which also keeps a speed of 0 from becoming a divisor.
    EXPECT_EQ(IntervalloBarra(1), 500);
    EXPECT_EQ(IntervalloBarra(10), 50);
    EXPECT_EQ(IntervalloBarra(0), 300);
    EXPECT_EQ(IntervalloBarra(11), 300);
}

TEST(DisponibilitaTest, NomeFileERichiesta)
{
    cArchivioA a;
    EXPECT_EQ(NomeFileDisponibilita(12, LetteraSerie(a)), QStringLiteral("dispo12.txt"));
    a.ImportaA = true;
    EXPECT_EQ(NomeFileDisponibilita(12, LetteraSerie(a)), QStringLiteral("dispo12A.txt"));
    a.ImportaC = true;
    // Both import flags are set at this point, and C takes precedence over A. With neither set the
    // letter is empty and the file name carries only the matchday.
    EXPECT_EQ(LetteraSerie(a), QStringLiteral("C"));

    // Placeholders are replaced whatever their case, the scheme is added only when the host has
    // none, and the random figure is appended as the last parameter.
    EXPECT_EQ(IndirizzoDisponibilita(QStringLiteral("dispo.example"), QStringLiteral("/d.php?g=<GIORNATA>&s=<Database>"),
                                     12, QStringLiteral("A"), QStringLiteral("0,5")),
              QStringLiteral("http://dispo.example/d.php?g=12&s=A&casuale=0,5"));
    EXPECT_EQ(IndirizzoDisponibilita(QStringLiteral("https://dispo.example"), QStringLiteral("/d?g=<giornata>"), 3, {},
                                     QStringLiteral("1")),
              QStringLiteral("https://dispo.example/d?g=3&casuale=1"));
}

TEST(DisponibilitaTest, FineRigaELettura)
{
    // All three line-end styles must come out as CR LF, without doubling the pairs that are
    // already complete.
    const QByteArray attesa("1\t80\t0\r\n2\t0\t1\r\n");
    for (const char *testo : {"1\t80\t0\n2\t0\t1\n", "1\t80\t0\r2\t0\t1\r", "1\t80\t0\r\n2\t0\t1\r\n"})
        EXPECT_EQ(NormalizzaACapo(testo), attesa) << testo;

    // A title line, a line with one field, a blank line, a code listed twice.
    const QList<VoceDisponibilita> voci =
        LeggiVociDisponibilita("Disponibilita\r\n101\r\n\r\n102\t0\t1\r\n102\t80\t0\r\n103\t90\t0\r\n");
    // Every line yields an entry, even the title and the blank one, so indexes match line numbers
    // from 0. Text that is no number reads as code 0, and a field left out reads as 0.
    ASSERT_EQ(voci.size(), 6);
    EXPECT_EQ(voci[0].codice, 0);
    EXPECT_EQ(voci[1].codice, 101);
    EXPECT_EQ(voci[1].disponibilita, 0);
    EXPECT_FALSE(PossibileReintegro(voci, 102)); // the first line of the code decides
    EXPECT_TRUE(PossibileReintegro(voci, 103));
    // A code that is not in the list cannot be reinstated.
    EXPECT_FALSE(PossibileReintegro(voci, 999));
    EXPECT_TRUE(HaRigheDisponibilita("titolo\r\n5\t1\r\n"));
    // An error page served in place of the list has no line of tab-separated figures, which is how
    // it is told from real data.
    EXPECT_FALSE(HaRigheDisponibilita("<html>errore</html>\r\n"));
}

} // namespace
