// The best-eleven suggestion without its window: the league's settings, the windows of
// matchdays and the exclusion thresholds, the rating of a season roster, the ranking with its
// two preference passes, the places of each role on the bench, the exclusions by reliability
// and by availability, the manual edits of the two lists, and the availability download.
#include "common/ColoriVoto.h"
#include "common/settings/Opzioni.h"
#include "db/settings/LeagueOptions.h"
#include "db/statistics/GradesOverRange.h"
#include "db/records/SerieARecords.h"
#include "matchday/lineups/Best11.h"
#include "matchday/lineups/AvailabilityList.h"
#include "platform/inet/Http.h"
#include "tests/matchday/FormazioniStagione.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

class Best11Stagione : public FormazioniStagione
{
protected:
    void SetUp() override
    {
        // The base class must set up its data first, because scegli then works on it.
        FormazioniStagione::SetUp();
        scegli(1);
    }

    // Builds a new model on the chosen competition and the fixed matchday. Tests call regola or
    // impostazioni first when the model has to work with other limits or margins.
    ModelloBest11 modello(const Opzioni *opzioni = nullptr)
    {
        return ModelloBest11(db(), contesto, m.moduli(), m.voce()->idCompetizione, kGiornata, opzioni);
    }

    // Finds a formation by its defenders, midfielders and forwards, so the tests do not depend on
    // the order of the list. If there is none, the failure is recorded and the test goes on with
    // -1.
    int indiceModulo(int d, int c, int a)
    {
        for (int i = 0; i < m.moduli().size(); ++i)
            if (m.moduli().at(i).NumDife == d && m.moduli().at(i).NumCent == c && m.moduli().at(i).NumAtta == a)
                return i;
        ADD_FAILURE() << "no formation " << d << c << a;
        return -1;
    }

    // Writes the margins of the two preference passes and leaves the other settings at their
    // defaults.
    void impostazioni(double diffCasa, double diffAndamento)
    {
        ImpostazioniBest11 s;
        s.diffPreferisci = diffCasa;
        s.diffAndamento = diffAndamento;
        ScriviImpostazioniBest11(db(), s);
    }

    // A row whose six figures are all `valore`, so its value is `valore` whatever the weights.
    static RigaBest11 riga(const QString &nome, int ruolo, double valore, bool casa = false, double andamento = 0)
    {
        RigaBest11 r;
        // Shared by all calls in the run, so no two rows get the same id; the first one is 1001.
        static qint32 prossimo = 1000;
        r.id = ++prossimo;
        r.codice = r.id;
        r.nome = nome;
        // The team is shown in brackets after the name, which is why the lists hold "A1 (X)" where
        // the row's name is "A1".
        r.nomeSquadraDiA = QStringLiteral("X");
        r.ruolo = ruolo;
        FigureStagione &f = r.figure;
        f.MVT = f.FMT = f.MVC = f.MVF = f.FMC = f.FMF = valore;
        f.AndamentoMV = f.AndamentoFM = andamento;
        // True is stored as -1 here, as in the database's own yes/no values.
        f.InCasa = casa ? -1 : 0;
        // Above the highest threshold of the list, 90 at index 14, so such a row is not ticked for
        // reliability unless a test lowers the figure.
        f.Affidabilita = 100;
        return r;
    }

    // Makes rows whose value rises by 0.01 with their number: ruolo(2, 6) gives D1 at 6.01 up to
    // D6 at 6.06. No two are equal, so the ranking is fixed and the highest number comes first.
    static QList<RigaBest11> ruolo(int ruolo, int quanti, double valore = 6)
    {
        QList<RigaBest11> righe;
        for (int i = 1; i <= quanti; ++i)
            righe << riga(LetteraRuoloBest11(ruolo) + QString::number(i), ruolo, valore + i / 100.0);
        return righe;
    }

    // The names of the starters (empty rows as "") and of the bench.
    static QStringList nomiTitolari(const ModelloBest11 &b)
    {
        QStringList n;
        for (const PostoBest11 &p : b.titolari())
            n << (p.occupato ? p.nome : QString());
        return n;
    }
    static QStringList nomiPanchina(const ModelloBest11 &b)
    {
        QStringList n;
        for (const PostoBest11 &p : b.panchina())
            n << p.nome;
        return n;
    }
    // Counts the bench by role, 1 to 4 from goalkeeper to forward. A marker standing for excluded
    // players keeps its role and is counted too.
    static std::array<int, 5> panchinaPerRuolo(const ModelloBest11 &b)
    {
        std::array<int, 5> n{};
        for (const PostoBest11 &p : b.panchina())
            ++n[std::size_t(p.ruolo)];
        return n;
    }
};

} // namespace

TEST(Best11, WindowsOfMatchdaysAndExclusionThresholds)
{
    using Finestra = std::optional<std::pair<qint16, qint16>>;
    // A window ends at the last matchday and includes it: "Ultime 5" after matchday 12 is 8 to 12,
    // as 12 - 5 + 1 = 8. It is cut at matchday 1, so after only three matchdays it is 1 to 3.
    // Index 0 and an index past the list give no window.
    const struct
    {
        int indice;
        qint16 ultima;
        Finestra attesa;
    } finestre[] = {
        {0, 20, std::nullopt},          {1, 20, std::pair<qint16, qint16>(20, 20)},
        {3, 3, std::pair<qint16, qint16>(1, 3)},  {3, 12, std::pair<qint16, qint16>(8, 12)},
        {7, 38, std::pair<qint16, qint16>(19, 38)}, {8, 38, std::nullopt},
    };
    for (const auto &f : finestre) {
        SCOPED_TRACE(f.indice);
        EXPECT_EQ(FinestraGiornateBest11(f.indice, f.ultima), f.attesa);
    }
    // The steps are 5 points up to 50 at index 10, then 10 points up to 90 at index 14. Index 0
    // gives -1, which no reliability can reach, so nobody is excluded. An index outside the list
    // gives 0, which still excludes a reliability of exactly 0.
    const std::pair<int, int> soglie[] = {{0, -1}, {1, 5}, {2, 10}, {10, 50}, {11, 60}, {14, 90}, {15, 0}, {-1, 0}};
    for (const auto &[indice, soglia] : soglie)
        EXPECT_EQ(SogliaEsclusioneBest11(indice), soglia) << indice;
    // The captions must stay in step with the numbers above, because a setting stores only the
    // index.
    EXPECT_EQ(VociEsclusioneBest11().at(11), QStringLiteral("60 %"));
    EXPECT_EQ(VociGiornateBest11().at(3), QStringLiteral("Ultime 5"));
}

TEST(Best11, AvailabilityLinesAndTheirColours)
{
    const struct
    {
        const char *riga;
        bool giocatore;
        qint32 codice = 0, valore = 0, tipo = 0; // a line that is no player's has none
    } righe[] = {
        {"101\t80\t0", true, 101, 80, 0}, {"102\t45\t1\textra", true, 102, 45, 1}, {" 103 \t 0 \t 2 ", true, 103, 0, 2},
        {"x\t80\t0", false}, {"104\t80", false}, {"105\tmolto\t0", false}, {"", false},
    };
    for (const auto &r : righe) {
        SCOPED_TRACE(r.riga);
        const std::optional<RigaDisponibilita> d = LeggiRigaDisponibilita(QString::fromLatin1(r.riga));
        ASSERT_EQ(d.has_value(), r.giocatore);
        if (d) {
            EXPECT_EQ(d->codice, r.codice);
            EXPECT_EQ(d->valore, r.valore);
            EXPECT_EQ(d->tipo, r.tipo);
        }
    }
    // The red part is in the lowest byte, so 0x000080 is a dark red and not a blue.
    const qint32 verde = 0x008000, oliva = 0x008080, rosso = 0x000080;
    // Green starts at 80 and olive at 40, and both limits belong to the better colour. The "I:"
    // prefix is skipped before the number is read, and a text without a number is red.
    const std::pair<const char *, qint32> sfondi[] = {{"80", verde}, {"79", oliva}, {"40", oliva}, {"39", rosso},
                                                       {"I:85", verde}, {"SQ", rosso}, {"?", rosso}};
    for (const auto &[prob, sfondo] : sfondi)
        EXPECT_EQ(SfondoProbBest11(QString::fromLatin1(prob)), sfondo) << prob;
    EXPECT_FALSE(SfondoProbBest11(QString()).has_value());
}

TEST_F(Best11Stagione, SettingsReadTheirDefaultsAndAreWrittenAsTheirTexts)
{
    // Before anything is written, reading must give the same values as a newly made object.
    EXPECT_EQ(LeggiImpostazioniBest11(db()), ImpostazioniBest11());
    ImpostazioniBest11 s;
    s.giornateDiCalcolo = 3;
    s.mvFm = {10, 20, 30, 80};
    s.mvFmUguali = true;
    s.diffPreferisci = 0.35;
    // A margin of 0 is a real choice, so it has to come back as 0 and not be taken for a missing
    // setting.
    s.diffAndamento = 0;
    s.escludiDisponibilita = 14;
    ScriviImpostazioniBest11(db(), s);
    EXPECT_EQ(LeggiImpostazioniBest11(db()), s);
    // The texts themselves are checked, not just the round trip: a decimal comma and -1 for true,
    // whatever the locale of the test run.
    EXPECT_EQ(GetOpzione(db(), QStringLiteral("Best11DiffPreferisci"), 0), QStringLiteral("0,35"));
    EXPECT_EQ(GetOpzione(db(), QStringLiteral("Best11MvFmUguali"), 0), QStringLiteral("-1"));
    EXPECT_EQ(GetOpzione(db(), QStringLiteral("Best11MvFm4"), 0), QStringLiteral("80"));
    dao::Recordset rs = db().leagueHandle().OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM Opzione WHERE Nome LIKE 'Best11*';"), dao::dbOpenForwardOnly);
    // Every setting gets a row of its own, the ones left at their defaults included. A new setting
    // with this prefix changes the count.
    EXPECT_EQ(rs[0].Value().toInt(), 16);
}

TEST_F(Best11Stagione, TheRosterIsRatedOverTheChosenWindowOfMatchdays)
{
    ModelloBest11 b = modello();
    int passi = 0;
    // The callback runs once for each player, with the number done so far starting at 1. The total
    // is one less than the line-up's rows, because row 0 is no player.
    b.CaricaValutazioni(m.righe(), [&](int fatti, int tutti) {
        ++passi;
        EXPECT_EQ(tutti, m.righe().size() - 1);
        EXPECT_EQ(fatti, passi);
    });
    ASSERT_EQ(b.righe().size(), m.righe().size() - 1);
    const RigaBest11 &primo = b.righe().first();
    EXPECT_EQ(primo.id, m.righe().at(1).IDGiocatore);
    EXPECT_EQ(primo.codice, m.righe().at(1).CodiceDudud);
    EXPECT_NE(primo.figure.Avversario, QStringLiteral("?"));
    // At least one player must have real figures; otherwise the comparisons further down could
    // hold between zeros.
    const bool valutati = std::any_of(b.righe().begin(), b.righe().end(), [](const RigaBest11 &r) {
        return r.figure.Affidabilita > 0 && r.figure.MVT > 0;
    });
    EXPECT_TRUE(valutati);

    // "Ultime 5" looks back from the last played matchday, whatever the line-up's matchday.
    ImpostazioniBest11 s;
    s.giornateDiCalcolo = 3;
    ScriviImpostazioniBest11(db(), s);
    // Ticks a row before the recomputation, to see that the tick is still there afterwards.
    b.ImpostaEscluso(0, true);
    // The settings were written after the model was made, so the recomputation has to read them
    // again from the league.
    b.RicalcolaValutazioni();
    ListaStagione punteggi;
    // The expected figures come from the same window worked out by hand: the last played matchday
    // is 38, and 38 - 5 + 1 = 34. kGiornata goes in separately, as the matchday of the line-up.
    ListaPunteggiGiocatoreIntervallo2(db(), primo.id, punteggi, 34, 38);
    const FigureStagione attese = CalcolaMedieIntervallo(db(), contesto, primo.id, punteggi, kGiornata, 34, 38);
    EXPECT_DOUBLE_EQ(b.righe().first().figure.MVT, attese.MVT);
    EXPECT_DOUBLE_EQ(b.righe().first().figure.FMT, attese.FMT);
    EXPECT_EQ(b.righe().first().figure.Affidabilita, attese.Affidabilita);
    EXPECT_TRUE(b.righe().first().escluso) << "recomputing leaves the marks alone";
}

TEST_F(Best11Stagione, FiguresAreShownToThreeDecimalsAndColouredOnTheirUnroundedValue)
{
    Opzioni opzioni;
    // One threshold for each of the four roles, all alike here, so the role of the row does not
    // matter.
    opzioni.MVVerdeSeMaggioreDi = {6.499, 6.499, 6.499, 6.499};
    opzioni.MVAzzurroSeMaggioreDi = {6.2, 6.2, 6.2, 6.2};
    opzioni.MVRossoSeMinoreDi = {5.5, 5.5, 5.5, 5.5};
    ModelloBest11 b = modello(&opzioni);
    b.ImpostaRighe({riga(QStringLiteral("P1"), 1, 6)});
    EXPECT_EQ(b.testo(6.4994), QStringLiteral("6,499"));
    EXPECT_EQ(b.testo(6.5), QStringLiteral("6,5"));
    EXPECT_EQ(b.testo(6), QStringLiteral("6"));
    // The comparisons are strict. 6.4994 is above 6.499 and turns green although it is shown as
    // "6,499", while 6.499 itself only reaches azure. 6.2 and 5.5 lie exactly on their thresholds
    // and stay normal.
    const std::pair<double, CoppiaColori> casi[] = {{6.4994, CoppiaColori::Verde}, {6.499, CoppiaColori::Azzurro},
                                                    {6.2, CoppiaColori::Normale}, {5.5, CoppiaColori::Normale},
                                                    {5.49, CoppiaColori::Rosso}};
    for (const auto &[valore, coppia] : casi)
        EXPECT_EQ(b.coloreMV(0, valore), coppia) << valore;
}

TEST_F(Best11Stagione, EachRoleIsRankedByValueThenByTheTwoPreferencePasses)
{
    // Two forwards on the bench and one in the field make the places of all three visible.
    regola(QStringLiteral("GiocInPanchinaA=2"));
    struct Caso
    {
        const char *nome;
        QList<RigaBest11> attaccanti;
        double diffCasa, diffAndamento;
        QStringList ordine; // the starter, then the bench
    };
    // In the first case 7 changes places with the first 5, giving A3, A2, A1; a stable sort would
    // give A3, A1, A2. In the home case A3 is 0.1 behind A2, within the margin of 0.2, and passes
    // him, but at 0.3 behind A1 he stops there. In the last case the home pass leaves A1 in front,
    // and the later pass for rising players puts A2 before him.
    const Caso casi[] = {
        {"5, 5, 7: the exchanges put the first 5 last",
         {riga("A1", 4, 5), riga("A2", 4, 5), riga("A3", 4, 7)}, 0, 0, {"A3 (X)", "A2 (X)", "A1 (X)"}},
        {"a value of 0 or less after every positive one",
         {riga("A1", 4, -1), riga("A2", 4, 0), riga("A3", 4, 0.5)}, 0, 0, {"A3 (X)", "A2 (X)", "A1 (X)"}},
        {"a home player within the margin rises",
         {riga("A1", 4, 6.4), riga("A2", 4, 6.2), riga("A3", 4, 6.1, true)}, 0.2, 0, {"A1 (X)", "A3 (X)", "A2 (X)"}},
        {"no home pass with a margin of 0",
         {riga("A1", 4, 6.3), riga("A2", 4, 6.2), riga("A3", 4, 6.1, true)}, 0, 0, {"A1 (X)", "A2 (X)", "A3 (X)"}},
        {"equal values are never exchanged",
         {riga("A1", 4, 6), riga("A2", 4, 6, true)}, 0.2, 0.2, {"A1 (X)", "A2 (X)"}},
        {"a rising player within the margin rises after the home pass",
         {riga("A1", 4, 6.3, true), riga("A2", 4, 6.2, false, 0.5)}, 0.2, 0.2, {"A2 (X)", "A1 (X)"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        impostazioni(c.diffCasa, c.diffAndamento);
        ModelloBest11 b = modello();
        b.ImpostaRighe(c.attaccanti);
        // 4-5-1 has a single forward, who is the last starter. The other roles have no rows, so
        // the bench holds only forwards.
        b.ScegliModulo(indiceModulo(4, 5, 1));
        EXPECT_EQ(QStringList{nomiTitolari(b).last()} + nomiPanchina(b), c.ordine);
    }
}

TEST_F(Best11Stagione, TheBenchHasThePlacesOfTheCompetitionsLimits)
{
    const struct
    {
        const char *regole;
        std::array<int, 5> panchina; // by role, element 0 unused
    } casi[] = {
        {"GiocInPanchinaP=-1, GiocInPanchinaD=-1, GiocInPanchinaC=-1, GiocInPanchinaA=-1, GiocInPanchinaTotale=7",
         {0, 1, 2, 2, 2}},
        {"GiocInPanchinaTotale=5", {0, 1, 1, 1, 1}},
        {"GiocInPanchinaTotale=3", {0, 1, 0, 0, 0}},
        {"GiocInPanchinaTotale=-1", {0, 1, 2, 2, 2}},
        {"GiocInPanchinaTotale=0", {0, 0, 0, 0, 0}},
        {"GiocInPanchinaD=0, GiocInPanchinaTotale=7", {0, 1, 0, 2, 2}},
        {"GiocInPanchinaD=3, GiocInPanchinaTotale=5", {0, 1, 3, 1, 1}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.regole);
        regola(QString::fromLatin1(c.regole));
        ModelloBest11 b = modello();
        // More players than any case needs in each role, so the counts show the limits and not a
        // shortage.
        b.ImpostaRighe(ruolo(1, 3) + ruolo(2, 8) + ruolo(3, 8) + ruolo(4, 6));
        b.ScegliModulo(indiceModulo(4, 4, 2));
        EXPECT_EQ(panchinaPerRuolo(b), c.panchina);
        EXPECT_FALSE(nomiTitolari(b).contains(QString()));
        EXPECT_TRUE(b.statoBest());
    }
}

TEST_F(Best11Stagione, MissingAndExcludedPlayersLeaveEmptyRowsOrMarkers)
{
    regola(QStringLiteral("GiocInPanchinaP=-1, GiocInPanchinaD=-1, GiocInPanchinaC=-1, GiocInPanchinaA=-1, "
                          "GiocInPanchinaTotale=-1"));
    ModelloBest11 b = modello();
    QList<RigaBest11> righe = ruolo(1, 2) + ruolo(2, 5) + ruolo(3, 5) + ruolo(4, 2);
    // The second goalkeeper is struck out here and the first is ticked below, so both kinds of
    // exclusion are needed to empty the role.
    righe[1].barrato = true;
    b.ImpostaRighe(righe);
    b.ScegliModulo(indiceModulo(4, 3, 3));
    b.ImpostaEscluso(0, true);
    // The line-up was worked out before the tick was set, so it has to be worked out again for the
    // tick to count.
    b.CalcolaFormazione();
    const QStringList tit = nomiTitolari(b);
    EXPECT_EQ(tit.first(), testi_best11::kMarcatore) << "every goalkeeper excluded";
    // One goalkeeper, four defenders and three midfielders come first, so the forwards start at
    // index 8. A role that simply runs out of players leaves an empty row, whereas one whose
    // players are all excluded shows the marker.
    EXPECT_EQ(tit.mid(8), (QStringList{"A2 (X)", "A1 (X)", ""})) << "two forwards for three places";
    EXPECT_EQ(nomiPanchina(b).first(), testi_best11::kMarcatore);
    // The goalkeeper counted here is the marker. Five defenders less four starters leave one, five
    // midfielders less three leave two, and no forward is left over.
    EXPECT_EQ(panchinaPerRuolo(b), (std::array<int, 5>{0, 1, 1, 2, 0}));
    // A marker has no roster row behind it.
    EXPECT_EQ(b.titolari().front().riga, -1);
    EXPECT_FALSE(b.righe().at(0).piazzato);
    // Row 2 is D1, the weakest defender, who sits on the bench: the bench counts as placed too.
    EXPECT_TRUE(b.righe().at(2).piazzato);
}

TEST_F(Best11Stagione, HomeOrAwayFiguresFallBackAndTheTotalAddsTheShownValues)
{
    ModelloBest11 b = modello();
    RigaBest11 senzaCasa = riga("P1", 1, 6, true);
    // He plays at home but has no home figures, so the away ones, 7 and 8, take their place.
    senzaCasa.figure.MVC = senzaCasa.figure.FMC = 0;
    senzaCasa.figure.MVF = 7;
    senzaCasa.figure.FMF = 8;
    RigaBest11 senzaNulla = riga("P2", 1, 6, false);
    // With neither home nor away figures the overall ones stand alone, and the value stays 6.
    senzaNulla.figure.MVC = senzaNulla.figure.FMC = senzaNulla.figure.MVF = senzaNulla.figure.FMF = 0;
    QList<RigaBest11> righe{senzaCasa, senzaNulla};
    // Ten outfield players, exactly enough for 4-4-2: four defenders, four midfielders and two
    // forwards.
    for (int i = 1; i <= 10; ++i)
        righe << riga(QStringLiteral("D%1").arg(i), i <= 4 ? 2 : i <= 8 ? 3 : 4, 1.0009);
    b.ImpostaRighe(righe);
    b.ScegliModulo(indiceModulo(4, 4, 2));
    // Weights 75 and 50: grade 0.25 x 6 + 0.75 x 7, fantasy 0.25 x 6 + 0.75 x 8.
    EXPECT_DOUBLE_EQ(b.righe().at(0).ultimoValore, 0.5 * 6.75 + 0.5 * 7.5);
    EXPECT_DOUBLE_EQ(b.righe().at(1).ultimoValore, 6);
    // The values are cut after three decimals, not rounded: 1.0009 counts as 1, so the ten add 10.
    // Rounding would make each 1.001. The goalkeeper is P1, as 7.125 beats 6.
    EXPECT_DOUBLE_EQ(b.totale(), 7.125 + 10 * 1.0) << "the sum of the three-decimal values";
}

TEST_F(Best11Stagione, ReliabilityAndAvailabilityTickTheirRows)
{
    ModelloBest11 b = modello();
    QList<RigaBest11> righe;
    for (int i = 0; i < 8; ++i)
        righe << riga(QStringLiteral("C%1").arg(i), 3, 6);
    righe[0].figure.Affidabilita = 10;
    righe[1].figure.Affidabilita = 11;
    righe[2].figure.Affidabilita = 0;
    // Codes 101 to 108 follow the row numbers, so code 103 in the list is row 2.
    for (int i = 0; i < righe.size(); ++i)
        righe[i].codice = 101 + i;
    b.ImpostaRighe(righe);
    auto spuntati = [&] {
        QList<int> s;
        for (int i = 0; i < b.righe().size(); ++i)
            if (b.righe().at(i).escluso)
                s << i;
        return s;
    };
    const struct
    {
        int affidabilita, disponibilita;
        QList<int> attesi;
    } casi[] = {
        {0, 0, {4}},                  // "Non escludere": nobody, not even 0, but the suspended
        {2, 0, {0, 2, 4}},            // "10 %" excludes a reliability of 10
        {15, 0, {2, 4}},              // an index outside the list: exactly the reliability 0
        {0, 10, {0, 2, 4, 5}},        // "50 %": 49, I:45, SQ and the later 30 ticked; 50, "?" not
    };
    // Type 1 puts "I:" before the number and type 2 gives "SQ" whatever the number is. The header
    // and the blank line are skipped, and of the two lines for 106 the second one counts. Rows 3,
    // 6 and 7 have no line.
    const QByteArray lista = "101\t49\t0\r\n102\t50\t0\r\n103\t45\t1\r\n105\t90\t2\r\nintestazione\r\n"
                             "106\t80\t0\r\n106\t30\t0\r\n\r\n";
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message() << c.affidabilita << "/" << c.disponibilita);
        ImpostazioniBest11 s;
        s.escludiAffidabilita = c.affidabilita;
        s.escludiDisponibilita = c.disponibilita;
        ScriviImpostazioniBest11(db(), s);
        // Starts each case with no ticks, so none is carried over from the case before.
        for (int i = 0; i < b.righe().size(); ++i)
            b.ImpostaEscluso(i, false);
        // The ticks of both steps add up: with a reliability index of 2, rows 0 and 2 come from
        // this one and row 4, the suspended player, from the next. Reliability excludes a value
        // equal to the threshold, availability only a lower one.
        b.EscludiPerAffidabilita();
        b.LeggiDisponibilita(lista);
        EXPECT_EQ(spuntati(), c.attesi);
    }
    const QStringList prob{b.righe().at(0).prob, b.righe().at(2).prob, b.righe().at(4).prob,
                           b.righe().at(5).prob, b.righe().at(6).prob};
    EXPECT_EQ(prob, (QStringList{"49", "I:45", "SQ", "30", "?"}));
}

TEST_F(Best11Stagione, ManualEditsChangeTheListsAndTheTotal)
{
    regola(QStringLiteral("GiocInPanchinaP=-1, GiocInPanchinaD=-1, GiocInPanchinaC=-1, GiocInPanchinaA=-1, "
                          "GiocInPanchinaTotale=-1"));
    ModelloBest11 b = modello();
    // The rows lie in role order: goalkeepers 0 and 1, defenders 2 to 7, midfielders 8 to 14,
    // forwards 15 to 20.
    b.ImpostaRighe(ruolo(1, 2) + ruolo(2, 6) + ruolo(3, 7) + ruolo(4, 6));
    b.ScegliModulo(indiceModulo(3, 4, 3));
    ASSERT_EQ(nomiTitolari(b).mid(8), (QStringList{"A6 (X)", "A5 (X)", "A4 (X)"}));
    const double tutti = b.totale();
    // The first row of each outfield role is its weakest player. None of the three gets a place in
    // 3-4-3 or on the bench, so each can be added by hand.
    const int d1 = 2, c1 = 8, a1 = 15;
    ASSERT_EQ(b.righe().at(a1).nome, QStringLiteral("A1"));
    ASSERT_EQ(b.righe().at(c1).nome, QStringLiteral("C1"));

    // With eleven real starters an added player goes to the bench's end.
    ASSERT_FALSE(b.righe().at(d1).piazzato);
    EXPECT_TRUE(b.ModificaRosa(d1));
    EXPECT_EQ(nomiPanchina(b).last(), QStringLiteral("D1 (X)"));
    // A manual edit ends the state of best line-up until the formation is worked out again.
    EXPECT_FALSE(b.statoBest());

    // A defender out, a fourth forward in: no formation of the list has four.
    b.RimuoviTitolare(1);
    EXPECT_EQ(nomiTitolari(b).at(1), QString());
    EXPECT_FALSE(b.ModificaRosa(a1));
    EXPECT_FALSE(b.righe().at(a1).piazzato);

    // A forward out too, a midfielder in: the first free row, then sorted by role and value.
    b.RimuoviTitolare(8);
    EXPECT_TRUE(b.ModificaRosa(c1));
    EXPECT_EQ(nomiTitolari(b),
              (QStringList{"P2 (X)", "D5 (X)", "D4 (X)", "C7 (X)", "C6 (X)", "C5 (X)", "C4 (X)", "C1 (X)", "A5 (X)",
                           "A4 (X)", ""}));
    // D6 and A6 are gone at 6.06 each and C1 has come in at 6.01. The tolerance allows for the
    // additions being made in another order.
    EXPECT_NEAR(b.totale(), tutti - 6.06 - 6.06 + 6.01, 1e-9);

    // A double click on a placed player takes him out; one on an empty row changes nothing.
    EXPECT_TRUE(b.ModificaRosa(c1));
    EXPECT_FALSE(nomiTitolari(b).contains(QStringLiteral("C1 (X)")));
    EXPECT_FALSE(b.righe().at(c1).piazzato);
    // An index past the end of the bench is ignored.
    b.RimuoviRiserva(99);
    // Working out the formation again drops the manual edits: players taken out were not excluded,
    // so the first line-up and its total return.
    b.CalcolaFormazione();
    EXPECT_TRUE(b.statoBest());
    EXPECT_DOUBLE_EQ(b.totale(), tutti);
}

TEST(Best11Scaricamento, ARepliedListIsStoredWithCrLfAndNothingElseIs)
{
    TempDir server, dati;
    // Ends its lines in three ways, LF, CR and CRLF, to see them all become CRLF.
    server.write(QStringLiteral("dispo5A.txt"), "101\t80\t0\n102\t0\t1\r103\t50\t2\r\n");
    server.write(QStringLiteral("vuota.txt"), " \r\n");
    server.write(QStringLiteral("pagina.txt"), "<html>Errore</html>");
    PeerProcess peer;
    ASSERT_TRUE(peer.start(QStringLiteral("http_peer.py"), {QStringLiteral("--root"), server.path()}))
        << peer.error().toStdString();
    const QString host = QStringLiteral("127.0.0.1:%1").arg(peer.port());
    const QString percorso = dati.file(QStringLiteral("Dispo/2026/dispo5A.txt"));
    // ContieneGiocatori decides whether a reply is a list at all; a reply it turns down must not
    // reach the disk.
    auto scarica = [&](const QString &file) {
        return ScaricaDisponibilita(IndirizzoDisponibilita(host, QStringLiteral("/") + file + QStringLiteral("?g=<Giornata>"),
                                                   5, QStringLiteral("A"), QStringLiteral("0,5")),
                            percorso, ContieneGiocatori);
    };

    QList<int> stati;
    // The placeholders are replaced by the matchday and the database letter. The address already
    // has a query, so the random number is added with "&" and not "?".
    const QString indirizzo = IndirizzoDisponibilita(host, QStringLiteral("/dispo<GIORNATA><database>.txt?x=1"), 5,
                                                           QStringLiteral("A"), QStringLiteral("0,25"));
    EXPECT_EQ(indirizzo, QStringLiteral("http://") + host + QStringLiteral("/dispo5A.txt?x=1&casuale=0,25"));
    const EsitoScaricamento ok =
        ScaricaDisponibilita(indirizzo, percorso, ContieneGiocatori, [&](int s) { stati << s; });
    EXPECT_TRUE(ok.scritto) << ok.errore.toStdString();
    // Each line ending has become CRLF, and one more CRLF follows the text, so the file ends with
    // an empty line.
    EXPECT_EQ(dati.read(QStringLiteral("Dispo/2026/dispo5A.txt")),
              QByteArray("101\t80\t0\r\n102\t0\t1\r\n103\t50\t2\r\n\r\n"));
    EXPECT_EQ(stati.last(), int(inet::Completato));

    // These cases need the list stored above: each reply must leave it as it was. A blank reply is
    // passed over in silence, while a page without players and a missing file each give a message.
    const struct
    {
        const char *file;
        const char *errore; // empty: nothing told
    } rifiuti[] = {
        {"vuota.txt", ""},
        {"pagina.txt", "La risposta del server non contiene la lista delle disponibilità: la lista precedente è "
                       "stata mantenuta."},
        {"manca.txt", "Errore Internet: file non trovato."},
    };
    for (const auto &r : rifiuti) {
        SCOPED_TRACE(r.file);
        const EsitoScaricamento e = scarica(QString::fromLatin1(r.file));
        EXPECT_FALSE(e.scritto);
        EXPECT_EQ(e.errore, QString::fromUtf8(r.errore));
        // Compared byte for byte after each refusal, so a file emptied or half written before the
        // check would be noticed.
        EXPECT_EQ(dati.read(QStringLiteral("Dispo/2026/dispo5A.txt")),
                  QByteArray("101\t80\t0\r\n102\t0\t1\r\n103\t50\t2\r\n\r\n"));
    }
}

} // namespace qvr::test
