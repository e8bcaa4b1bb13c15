// The Top & Flop elevens, their options, the statistics check, the shirts and the pitch
// places, on the season.
#include "common/Paths.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/StatisticsTables.h"
#include "db/records/StatisticsRecords.h"
#include "db/records/cModulo.h"
#include "db/settings/LeagueOptions.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/TopFlopGeneration.h"
#include "platform/dao/Dao.h"
#include "tests/support/Season.h"
#include "views/topflop/FormazioniCampo.h"
#include "views/topflop/MagliaTopFlop.h"
#include "views/topflop/OpzioniTop11.h"
#include "views/topflop/SceltaPeriodo.h"
#include "views/topflop/StatisticheTopFlop.h"
#include "views/topflop/UndiciTopFlop.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own season and a
// count of 0. The constructor generates no statistics: a test calls genera() first, or hands
// generatore() to the check and lets that decide.
class TopFlop : public ::testing::Test
{
protected:
    LeagueDb &db() { return stagione.db(); }
    ui::ScriptedUi &ui() { return stagione.f.ui; }

    // Generates the statistics for the whole season and counts the generations.
    GeneraTopFlop generatore()
    {
        // The lambda holds this fixture's pointer, so it must not outlive the test. The count goes
        // up before the calculation, so a run that fails is counted too, and the caller learns of
        // success only through the returned bool.
        return [this](bool intervallo, qint16 da, qint16 a) {
            ++generazioni;
            BarraAvanzamento barra;
            const ContestoVoti contesto = ContestoDaLega(db(), stagione.f.competizioni, false);
            return CalcolaTopFlop(db(), contesto, barra, intervallo, da, a).has_value();
        };
    }
    // An ASSERT inside a helper ends only the helper: after a failed generation the calling test
    // still runs on, with the failure recorded.
    void genera() { ASSERT_TRUE(generatore()(false, 0, 0)); }

    // Reads the first column of the first row without looking for the end of the set, so the query
    // must give at least one row, as a Count(*) does.
    int conta(const QString &sql)
    {
        dao::Recordset rs = db().archiveHandle().OpenRecordset(sql, dao::dbOpenSnapshot);
        const int n = rs[0].Value().toInt();
        rs.Close();
        return n;
    }

    Season stagione;
    int generazioni = 0;
};

// Works out a formation's total apart from CalcolaUndici, so that the two can be compared. Roles
// and slots count from 1 in the grid while the counts start at index 0: role 2 takes c[1] slots.
// With {1, 4, 3, 3} it adds up to 11 values, and slots with ID -1 add nothing.
double totaleDi(LeagueDb &db, bool top, const ConteggiRuoli &c, const FiltroTopFlop &f)
{
    GrigliaTopFlop g;
    (top ? ListaTopRuoli : ListaFlopRuoli)(db, g, c, f);
    double t = 0;
    for (int r = 1; r <= 4; ++r)
        for (int j = 1; j <= c[std::size_t(r - 1)]; ++j)
            if (g[r][j].ID != -1)
                t += ValoreMostrato(g[r][j], f.ordine);
    return t;
}

} // namespace

TEST(OpzioniTop11Test, FormationIndexAndDigits)
{
    // The order matters: "4 - 3 - 3" stands at index 7, the one an index out of range falls back
    // to.
    const QStringList sedici{"3 - 2 - 5", "3 - 3 - 4", "3 - 4 - 3", "3 - 5 - 2", "3 - 6 - 1", "4 - 1 - 5",
                             "4 - 2 - 4", "4 - 3 - 3", "4 - 4 - 2", "4 - 5 - 1", "5 - 2 - 3", "5 - 3 - 2",
                             "5 - 4 - 1", "6 - 1 - 3", "6 - 2 - 2", "6 - 3 - 1"};
    const QStringList senza433{"3 - 4 - 3", "4 - 4 - 2"};
    struct Caso
    {
        QStringList moduli;
        int indice;
        int atteso;
    };
    // With sixteen formations, 16 is one past the end and -1 is before the start, so both give 7.
    // A list without "4 - 3 - 3" falls back to its first entry, and an empty one gives -1, which
    // must not be used as an index.
    for (const Caso &c : {Caso{sedici, 7, 7}, Caso{sedici, 2, 2}, Caso{sedici, 16, 7}, Caso{sedici, -1, 7},
                          Caso{senza433, 5, 0}, Caso{{}, 7, -1}})
        EXPECT_EQ(IndiceModuloValido(c.moduli, c.indice), c.atteso) << c.indice << " " << c.moduli.size();
    EXPECT_EQ(NumeriModulo(QStringLiteral("4 - 3 - 3")), (std::array<qint16, 3>{4, 3, 3}));
    // A missing third number reads as 0 and leaves the first two as they are.
    EXPECT_EQ(NumeriModulo(QStringLiteral("6 - 1")), (std::array<qint16, 3>{6, 1, 0}));
    ASSERT_EQ(VociAffidabilita().size(), 16);
    EXPECT_EQ(VociAffidabilita().first().testo, QStringLiteral("Non escludere"));
    EXPECT_EQ(VociAffidabilita().last().testo, QStringLiteral("100 %"));
    EXPECT_EQ(VociAffidabilita().last().valore, 100);
}

TEST_F(TopFlop, OptionsDefaultAndRoundTrip)
{
    // Nothing has been saved yet, so what is loaded has to equal a default-constructed set of
    // options.
    const OpzioniTop11 iniziali = CaricaOpzioniTop11(db());
    EXPECT_EQ(iniziali, OpzioniTop11{});
    EXPECT_EQ(ListaModuli(db()).value(iniziali.Modulo), QStringLiteral("4 - 3 - 3"));

    OpzioniTop11 o;
    o.Modulo = 8;
    o.MinAff = 100;
    o.GiocT = false;
    o.Ordine = 1;
    o.Maglia = 1;
    o.NomeSquadra = false;
    o.Migliore = false;
    // Zeros sit beside other counts here to show that a saved 0 comes back as 0 and is not
    // replaced while loading or saving.
    o.Riserve = {0, 2, 0, 7};
    SalvaOpzioniTop11(db(), o);
    EXPECT_EQ(CaricaOpzioniTop11(db()), o);
    // Both reads pass 1 as the last argument and expect 0, so the 0 has to come from what was
    // saved.
    EXPECT_EQ(GetOpzione(db(), QStringLiteral("Top11GiocT"), 1), QStringLiteral("0"));
    EXPECT_EQ(GetOpzione(db(), QStringLiteral("Top11RisP"), QStringLiteral("1")), QStringLiteral("0"));
}

// The result is an index into the totals, which stand in the order of the candidates. Only a
// strictly better total replaces the one held, so {40, 30, 30} on the Flop side gives 1 and not 2.
// An empty list gives no index at all, so a caller has to rule that out before dereferencing.
TEST(ModuloSceltoTest, TiesZerosAndTheFlopStart)
{
    struct Caso
    {
        LatoTopFlop lato;
        QList<double> totali;
        std::optional<int> atteso;
    };
    const Caso casi[] = {
        {LatoTopFlop::Top, {50, 70, 70, 60}, 1},   // a tie keeps the earlier (fewer defenders)
        {LatoTopFlop::Top, {0, 0, 0}, 0},          // nothing above 0: the first
        {LatoTopFlop::Top, {-3, 2}, 1},
        {LatoTopFlop::Flop, {40, 30, 30}, 1},
        {LatoTopFlop::Flop, {99999, 99999}, 0},    // nothing below the start: the first
        {LatoTopFlop::Flop, {}, std::nullopt},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ModuloScelto(c.lato, c.totali), c.atteso) << c.totali.size();
}

TEST_F(TopFlop, ElevensTakeTheBestAndWorstFormation)
{
    genera();
    ParametriUndici p;
    // The season's default competition allows no formation of its own: the search among
    // them leaves the configured one.
    ASSERT_TRUE(ModuliCandidati(db(), true).isEmpty());
    // The goalkeeper's count is left at 0 and comes back as 1, whatever the other three roles ask
    // for.
    p.modulo = {0, 5, 3, 2};
    EXPECT_EQ(CalcolaUndici(db(), LatoTopFlop::Top, p).modulo, (ConteggiRuoli{1, 5, 3, 2}));
    // Clearing the configured formation makes sure that the elevens below get theirs from the
    // search over all the candidates.
    p.modulo = {};
    p.soloModuliValidi = false;
    for (LatoTopFlop lato : {LatoTopFlop::Top, LatoTopFlop::Flop}) {
        const bool top = lato == LatoTopFlop::Top;
        const UndiciTopFlop u = CalcolaUndici(db(), lato, p);
        // The same choice as fetching every candidate's eleven on its own.
        const QList<cModulo> candidati = ModuliCandidati(db(), false);
        ASSERT_EQ(candidati.size(), 16);
        ASSERT_FALSE(candidati.isEmpty());
        QList<double> totali;
        // The totals are added in the order of the candidates, so an index into one list fits the
        // other. The qint16 conversions are spelled out because braces refuse a narrowing one.
        for (const cModulo &m : candidati)
            totali << totaleDi(db(), top, {1, qint16(m.NumDife), qint16(m.NumCent), qint16(m.NumAtta)}, p.filtro);
        // Dereferencing is allowed because the list was asserted not to be empty, and there is one
        // total for each candidate.
        const cModulo &atteso = candidati[*ModuloScelto(lato, totali)];
        EXPECT_EQ(u.modulo, (ConteggiRuoli{1, qint16(atteso.NumDife), qint16(atteso.NumCent), qint16(atteso.NumAtta)}));
        EXPECT_DOUBLE_EQ(u.totale, totaleDi(db(), top, u.modulo, p.filtro));

        const QList<RigaUndici> righe = RigheUndici(u, p.filtro.ordine);
        // One row for each place, in role order, so the goalkeeper comes first and an attacker
        // last.
        ASSERT_EQ(righe.size(), 11);
        EXPECT_EQ(righe.first().lettera, QStringLiteral("P"));
        EXPECT_EQ(righe.last().lettera, QStringLiteral("A"));
        for (const RigaUndici &r : righe) {
            EXPECT_NE(r.id, -1);
            EXPECT_TRUE(r.nome.endsWith(QLatin1Char(')'))) << r.nome.toStdString();
            // Players with both averages at 0 would otherwise be the worst of all and fill the
            // Flop eleven. The count after the loop proves that the table does hold such players,
            // so this check has something to catch.
            if (!top) {
                EXPECT_NE(r.valore, 0);
            }
        }
        // The reserves: 1, 4, 4, 4 by default, never one of the eleven.
        EXPECT_EQ(ContaRiserve(u.riserve), 13);
        const QList<RigaUndici> riserve = RigheRiserve(u, p.filtro.ordine);
        ASSERT_EQ(riserve.size(), 13);
        for (const RigaUndici &r : riserve) {
            EXPECT_TRUE(r.fantasquadre.isEmpty());
            // Compares each reserve with all eleven rows, since a player taken for a place must
            // not be offered again as a reserve.
            for (const RigaUndici &t : righe)
                EXPECT_NE(r.id, t.id);
        }
    }
    // Without players at 0 in the table, the Flop check above would pass even if nothing kept them
    // out.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM StatisticheTopFlop WHERE MVT=0 AND FMT=0;")) > 0, true);
}

TEST_F(TopFlop, ConfiguredFormationFiltersAndReserveCounts)
{
    genera();
    ParametriUndici p;
    // With the search off, the configured formation is used as given, apart from the goalkeeper's
    // count.
    p.moduloMigliore = false;
    p.modulo = {0, 4, 4, 2};
    // The counts go by role: the goalkeeper's 0 becomes 1, the defenders' -1 gives none, the
    // midfielders' 2 stays and the attackers' 0 becomes 4, which makes 7.
    p.riserve = {0, -1, 2, 0};
    p.filtro.tesserati = true;
    p.filtro.liberi = false;
    const UndiciTopFlop u = CalcolaUndici(db(), LatoTopFlop::Top, p);
    EXPECT_EQ(u.modulo, (ConteggiRuoli{1, 4, 4, 2}));
    // Zero reads as its default, a negative count gives none.
    EXPECT_EQ(ContaRiserve(u.riserve), 1 + 0 + 2 + 4);
    for (const RigaUndici &r : RigheUndici(u, 0)) {
        // The flag is not taken from the row, so the record is read back by its ID. The read is
        // asserted first, as a record not found would leave nothing to check.
        cStatisticheTopFlop s;
        s.ID = r.id;
        ASSERT_TRUE(LeggiStatisticheTopFlop(db(), s));
        EXPECT_TRUE(s.MarkTesserato) << r.nome.toStdString();
        EXPECT_FALSE(r.proprietari.isEmpty());
        // The plus signs that enclose each name in the stored owner list must not reach the text
        // shown.
        EXPECT_FALSE(r.proprietari.contains(QLatin1Char('+')));
    }
    // A reliability nobody reaches leaves only empty slots, each still a row worth 0.
    p.filtro.minimaAffidabilita = 101;
    const UndiciTopFlop vuoto = CalcolaUndici(db(), LatoTopFlop::Flop, p);
    const QList<RigaUndici> righe = RigheUndici(vuoto, 0);
    ASSERT_EQ(righe.size(), 11);
    // Index 0 is the goalkeeper and 1 to 4 are the defenders in this formation, so this is an
    // empty defender's slot.
    EXPECT_EQ(righe[3].id, -1);
    EXPECT_TRUE(righe[3].nome.isEmpty());
    EXPECT_EQ(vuoto.totale, 0);
    EXPECT_EQ(ContaRiserve(vuoto.riserve), 0);
}

TEST(TestoFantasquadreTest, OwnerListsAndShirts)
{
    // Each name has a plus sign on both sides, so two neighbours meet at "++", which has to become
    // one separator and not an empty name.
    EXPECT_EQ(TestoFantasquadre(QStringLiteral("+Alfa++Beta+")), QStringLiteral("Alfa, Beta"));
    EXPECT_EQ(TestoFantasquadre(QStringLiteral("+Alfa+")), QStringLiteral("Alfa"));
    const CercaKit cerca = [](const QString &nome) -> std::optional<KitSquadra> {
        if (nome.compare(QStringLiteral("alfa"), Qt::CaseInsensitive) == 0)
            return KitSquadra{QStringLiteral("Alfa"), 3, 0x0000FF, 0x00FF00, 0xFF0000};
        return std::nullopt;
    };
    struct Caso
    {
        QString elenco;
        MagliaPosizione attesa;
    };
    // Only a single owner with a known kit gets that kit. Several owners get white, while a free
    // player and an unknown team get colours of 0; the unknown team still keeps its name in the
    // suffix.
    const Caso casi[] = {
        {QStringLiteral("+Alfa+"), {false, 3, 0x0000FF, 0x00FF00, 0xFF0000, QStringLiteral(" (Alfa)")}},
        {QStringLiteral("+Alfa++Beta+"), {true, 0, kBianco, kBianco, kBianco, QStringLiteral(" (-Diverse-)")}},
        {QString(), {true, 0, 0, 0, 0, QStringLiteral(" (-Libero-)")}},
        {QStringLiteral("+Gamma+"), {true, 0, 0, 0, 0, QStringLiteral(" (Gamma)")}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(MagliaFantasquadra(c.elenco, cerca), c.attesa) << c.elenco.toStdString();
}

TEST_F(TopFlop, SerieAShirtAtTheLastPlayedMatchday)
{
    const MagliaPosizione m = MagliaSquadraDiA(db(), stagione.archivio.giocatori.first(), 1);
    EXPECT_EQ(m.suffisso, QStringLiteral(" (") + SeasonArchive::nomiSquadre().first() + QStringLiteral(")"));
    EXPECT_FALSE(m.ripiego);
    // An ID that belongs to no player gives shirt type 0 and empty brackets instead of failing.
    const MagliaPosizione nessuno = MagliaSquadraDiA(db(), -1, 1);
    EXPECT_EQ(nessuno.suffisso, QStringLiteral(" ()"));
    EXPECT_EQ(nessuno.tipoMaglia, 0);
}

TEST(ValutaStatisticheTest, LeaguePeriodAndAge)
{
    // A fixed day keeps the ages in the cases below independent of the clock.
    const QDate oggi(2006, 11, 20);
    const QString file = QStringLiteral("/dati/data/Amici.qvr");
    // The time is 23:59 on purpose: age counts in calendar days and not in spans of 24 hours, so a
    // header from late in the evening seven days ago is already 7 days old. A negative giorniFa
    // puts the date in the future.
    auto info = [&](const QString &lega, qint16 da, qint16 a, int giorniFa) {
        cStatisticheTopFlopInfo i;
        i.Lega = lega;
        i.GiornataDa = da;
        i.GiornataA = a;
        i.Data = QDateTime(oggi.addDays(-giorniFa), QTime(23, 59));
        return i;
    };
    // The fields are the type, the single matchday and the two ends of a series. The header must
    // cover 1 to the last matchday for the league, 5 to 5 for one matchday and 3 to 8 for the
    // series.
    const PeriodoTopFlop lega{1, {}, {}, {}};
    const PeriodoTopFlop giornata5{0, qint16(5), {}, {}};
    const PeriodoTopFlop serie{2, {}, qint16(3), qint16(8)};
    struct Caso
    {
        const char *nome;
        cStatisticheTopFlopInfo info;
        PeriodoTopFlop periodo;
        AzioneStatistiche azione;
    };
    // League and range come before age: a mismatch in either regenerates at once, even when the
    // header is from today. The league is compared by file name, without regard to case or outer
    // spaces. Only when both match does age count, and 7 days is the first age that asks.
    const Caso casi[] = {
        {"same, 6 days", info(" AMICI.QVR ", 1, 12, 6), lega, AzioneStatistiche::Aggiorna},
        {"same, 7 days", info("AMICI.QVR", 1, 12, 7), lega, AzioneStatistiche::Chiedi},
        {"future date", info("AMICI.QVR", 1, 12, -3), lega, AzioneStatistiche::Aggiorna},
        {"other league", info("ALTRA.QVR", 1, 12, 0), lega, AzioneStatistiche::Rigenera},
        {"no header", info("", 1, 12, 0), lega, AzioneStatistiche::Rigenera},
        {"archive grew", info("AMICI.QVR", 1, 11, 0), lega, AzioneStatistiche::Rigenera},
        {"matchday", info("AMICI.QVR", 5, 5, 1), giornata5, AzioneStatistiche::Aggiorna},
        {"other matchday", info("AMICI.QVR", 1, 12, 1), giornata5, AzioneStatistiche::Rigenera},
        {"series", info("AMICI.QVR", 3, 8, 1), serie, AzioneStatistiche::Aggiorna},
        {"other series", info("AMICI.QVR", 3, 9, 1), serie, AzioneStatistiche::Rigenera},
    };
    // The 12 is the archive's last matchday, so a header that ends at 11 no longer covers the
    // league period.
    for (const Caso &c : casi)
        EXPECT_EQ(ValutaStatisticheTopFlop(c.info, file, c.periodo, 12, oggi).azione, c.azione) << c.nome;
    EXPECT_EQ(ValutaStatisticheTopFlop(info("AMICI.QVR", 1, 12, 9), file, lega, 12, oggi).giorni, 9);
    EXPECT_EQ(DomandaStatisticheVecchie(7),
              QStringLiteral("Attenzione: i dati statistici sono stati generati 7 giorni fa. Per avere dei "
                             "risultati accurati, è consigliabile rigenerare i dati. Rigenerare?"));
    EXPECT_FALSE(PeriodoCompleto({0, {}, {}, {}}));
    // The single matchday does not help a series: its second end is missing, so the period is
    // incomplete.
    EXPECT_FALSE(PeriodoCompleto({2, qint16(1), qint16(1), {}}));
    EXPECT_TRUE(PeriodoCompleto(lega));
    EXPECT_FALSE(PeriodoCompleto({3, {}, {}, {}}));
}

// The steps build on each other: each check finds the statistics, the header and the recorded
// boxes that the one before left, so their order cannot change.
TEST_F(TopFlop, CheckRegeneratesAsksAndRefuses)
{
    const PeriodoTopFlop lega{1, {}, {}, {}};
    // Nothing generated yet: generated without a question.
    EXPECT_EQ(VerificaStatisticheTopFlop(db(), lega, generatore()), EsitoStatistiche::Rigenerate);
    EXPECT_EQ(generazioni, 1);
    EXPECT_TRUE(ui().boxes().isEmpty());
    // Fresh: only the owners.
    EXPECT_EQ(VerificaStatisticheTopFlop(db(), lega, generatore()), EsitoStatistiche::Aggiornate);
    EXPECT_EQ(generazioni, 1);
    // A week later: asked; No keeps them.
    ui().queueAnswer(ui::Answer::No);
    // Passing a later day ages the statistics by a week without touching the stored header.
    EXPECT_EQ(VerificaStatisticheTopFlop(db(), lega, generatore(), QDate::currentDate().addDays(7)),
              EsitoStatistiche::Aggiornate);
    ASSERT_EQ(ui().boxes().size(), 1);
    EXPECT_EQ(ui().boxes()[0].icon, ui::Icon::Question);
    EXPECT_EQ(generazioni, 1);
    // Another league of the archive generated them: regenerated at once.
    db().archiveHandle().Execute(QStringLiteral("UPDATE StatisticheTopFlopInfo SET Lega='ALTRA.QVR';"));
    EXPECT_EQ(VerificaStatisticheTopFlop(db(), lega, generatore()), EsitoStatistiche::Rigenerate);
    EXPECT_EQ(generazioni, 2);
    // A series that runs backwards is refused; the statistics stay.
    const int righe = conta(QStringLiteral("SELECT Count(*) FROM StatisticheTopFlop;"));
    // The question answered earlier is still recorded; without clearing it, the list of texts
    // below would hold more than the refusal.
    ui().clear();
    EXPECT_EQ(VerificaStatisticheTopFlop(db(), {2, {}, qint16(9), qint16(3)}, generatore()),
              EsitoStatistiche::Rifiutate);
    EXPECT_EQ(ui().texts(), QStringList{kSerieRovesciata});
    EXPECT_EQ(generazioni, 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM StatisticheTopFlop;")), righe);
}

TEST(FormazioniCampoTest, PlacesRolesAndSizes)
{
    for (const QString &chiave : ChiaviFormazioni())
        EXPECT_TRUE(PostiFormazione(chiave).has_value()) << chiave.toStdString();
    // The outfield numbers add up to 10, but only the formations in the key list have places.
    EXPECT_FALSE(PostiFormazione(QStringLiteral("2 - 4 - 4")).has_value());
    const auto posti = *PostiFormazione(QStringLiteral("4 - 4 - 2"));
    // The goalkeeper has no entry, so index 0 is place 2 and index 9 is place 11. The heights fall
    // from the defenders to the attackers.
    const double y442[10] = {0.736, 0.736, 0.571, 0.571, 0.404, 0.404, 0.255, 0.255, 0.083, 0.083};
    for (int k = 0; k < 10; ++k)
        EXPECT_DOUBLE_EQ(posti[std::size_t(k)].y(), y442[k]) << k + 2;
    EXPECT_DOUBLE_EQ((*PostiFormazione(QStringLiteral("3 - 2 - 5")))[2].x(), 0.787);
    // Only the numbers of defenders and midfielders are passed: place 1 is the goalkeeper, 2 to 5
    // and 6 to 9 follow from 4 and 4, and what is left is attack.
    const int ruoli442[11] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4};
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(RuoloPosizione(n, 4, 4), ruoli442[n - 1]) << n;

    struct Caso
    {
        int scelta, nome, valore, maglia;
    };
    // The value is two sizes below the name but never under 1, so 2 gives 1 and not 0. A choice of
    // 0 stands for size 8. The shirt's side is four times the name's size: 8 gives 32.
    for (const Caso &c : {Caso{8, 8, 6, 32}, Caso{20, 20, 18, 80}, Caso{2, 2, 1, 8}, Caso{0, 8, 6, 32}}) {
        const DimensioniTesto d = DimensioniDaScelta(c.scelta);
        EXPECT_EQ(d.nome, c.nome) << c.scelta;
        EXPECT_EQ(d.valore, c.valore) << c.scelta;
        EXPECT_EQ(LatoMaglia(d.nome), c.maglia) << c.scelta;
    }
}

TEST(FormazioniCampoTest, TextsOfDifferentPlacesAreMovedApartSideways)
{
    struct Caso
    {
        const char *nome;
        // The three lists run in parallel: posti says which place each text belongs to, and only
        // texts of different places are moved apart.
        std::vector<QRect> testi;
        std::vector<int> posti;
        std::vector<QRect> attesi;
    };
    const int larghezza = 222;
    // In the first case the texts span 130 to 212 and 91 to 133. The overlap of 3 is split, 2 to
    // the right and 1 to the left, so that they meet at 132. Texts that only touch count as apart,
    // and heights never change.
    const std::vector<Caso> casi = {
        // A defender's long name reaching 3 pixels into the value of the midfielder behind.
        {"overlap split", {QRect(130, 200, 82, 16), QRect(91, 191, 42, 12)}, {5, 6},
         {QRect(132, 200, 82, 16), QRect(90, 191, 42, 12)}},
        {"one place's own texts stay", {QRect(10, 10, 50, 16), QRect(20, 20, 30, 12)}, {3, 3},
         {QRect(10, 10, 50, 16), QRect(20, 20, 30, 12)}},
        {"apart already", {QRect(0, 0, 50, 16), QRect(50, 0, 50, 16)}, {1, 2},
         {QRect(0, 0, 50, 16), QRect(50, 0, 50, 16)}},
        {"the left one at the edge: the right one moves it all", {QRect(0, 0, 50, 16), QRect(40, 5, 30, 12)},
         {1, 2}, {QRect(0, 0, 50, 16), QRect(50, 5, 30, 12)}},
        {"the right one at the edge: the left one moves it all",
         {QRect(150, 0, 60, 16), QRect(192, 5, 30, 12)}, {1, 2}, {QRect(132, 0, 60, 16), QRect(192, 5, 30, 12)}},
        // The middle text pushed into a third: the next round moves that pair too.
        {"a chain of three", {QRect(0, 0, 60, 16), QRect(50, 4, 60, 16), QRect(112, 8, 40, 16)}, {1, 2, 3},
         {QRect(0, 0, 60, 16), QRect(60, 4, 60, 16), QRect(120, 8, 40, 16)}},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(TestiSeparati(c.testi, c.posti, larghezza), c.attesi) << c.nome;
    }
    // With no room on either side, the texts stay where they are rather than leave the pitch.
    const std::vector<QRect> pieni = {QRect(0, 0, 222, 16), QRect(0, 8, 222, 16)};
    // Each text is as wide as the pitch, so any move would push it over an edge.
    EXPECT_EQ(TestiSeparati(pieni, {1, 2}, larghezza), pieni);
}

// Texts that moving cannot part get widths that part them, each centred on its shirt: up to
// halfway to a neighbour at its height, within the pitch; texts of other heights do not count.
TEST(FormazioniCampoTest, TextsWithNoRoomToMoveGetTheWidthsThatPartThem)
{
    struct Caso
    {
        const char *nome;
        std::vector<QRect> testi;
        std::vector<int> centri;
        std::vector<int> posti;
        std::vector<int> attese;
    };
    const int larghezza = 222;
    // A width is twice the shortest reach from the shirt's centre, less 1. Centres 60 and 160 lie
    // 100 apart, so each may reach 50 and gets 99. With centre 20 the edge is nearer than the
    // halfway point, which gives 39; centre 180 is 42 from the right edge, which gives 83.
    const std::vector<Caso> casi = {
        {"two neighbours at one height", {QRect(0, 100, 150, 16), QRect(60, 100, 150, 16)}, {60, 160}, {2, 3}, {99, 99}},
        {"the pitch's edge is the nearer", {QRect(0, 100, 150, 16), QRect(120, 100, 150, 16)}, {20, 180}, {2, 3}, {39, 83}},
        {"another height does not count", {QRect(0, 100, 150, 16), QRect(60, 140, 150, 16)}, {60, 160}, {2, 3}, {119, 123}},
        {"one place's own texts stay apart of it", {QRect(0, 100, 150, 16), QRect(0, 110, 150, 12)}, {111, 111}, {4, 4},
         {221, 221}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(LarghezzeTesti(c.testi, c.centri, c.posti, larghezza), c.attese) << c.nome;
    EXPECT_TRUE(TestiAncoraSovrapposti({QRect(0, 100, 150, 16), QRect(60, 100, 150, 16)}, {2, 3}, larghezza));
    // A single text can fail as well: it starts left of the pitch, and that counts like an
    // overlap.
    EXPECT_TRUE(TestiAncoraSovrapposti({QRect(-5, 100, 50, 16)}, {2}, larghezza));
    EXPECT_FALSE(TestiAncoraSovrapposti({QRect(0, 100, 50, 16), QRect(50, 100, 50, 16)}, {2, 3}, larghezza));
}

TEST(SceltaPeriodoTest, TypeCycleAndDefaultMatchday)
{
    EXPECT_EQ(TipoTopFlopSuccessivo("0"), "1");
    EXPECT_EQ(TipoTopFlopSuccessivo("1"), "2");
    EXPECT_EQ(TipoTopFlopSuccessivo("2"), "0");
    // An empty type is left empty and does not enter the cycle.
    EXPECT_EQ(TipoTopFlopSuccessivo(""), "");
    EXPECT_EQ(DidascaliaTipoTopFlop(1), QStringLiteral("&Lega"));

    // Builds a list of matchdays in rising order, each repeated ripeti times, as when several
    // entries share a matchday.
    auto intervallo = [](int da, int a, int ripeti = 1) {
        QList<qint16> g;
        for (int n = da; n <= a; ++n)
            for (int k = 0; k < ripeti; ++k)
                g << qint16(n);
        return g;
    };
    EXPECT_EQ(IndiceGiornataPredefinita(intervallo(1, 38, 2), 9), 16); // the first entry of 9
    // Without the wanted matchday the first later one is taken, here 12 at index 0 and below 11 at
    // index 2. If all are earlier, as with 1 to 7, it is the last; an empty list gives -1.
    EXPECT_EQ(IndiceGiornataPredefinita(intervallo(12, 38), 9), 0);
    EXPECT_EQ(IndiceGiornataPredefinita(intervallo(1, 7), 9), 6);
    EXPECT_EQ(IndiceGiornataPredefinita({3, 5, 11}, 9), 2);
    EXPECT_EQ(IndiceGiornataPredefinita({}, 9), -1);
}

} // namespace qvr::test
