// The logic of the two settings windows apart from them: the band rule, goal counts and
// default band sets, the league settings OK stores, file names, seasons and archive names,
// and the copy of a competition from another league file.
#include "db/core/LeagueFileNames.h"
#include "db/core/LeagueList.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionRules.h"
#include "league/CompetitionBands.h"
#include "league/LeagueSetup.h"
#include "league/OtherLeagueCopy.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/support/Season.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qvr::test {

// FasceContigue gets a table's rows as (from, to) pairs and accepts them when each row starts
// 0.001 above the end of the row before it. So 4.999 then 5 passes, 4.999 then 5.001 leaves 5 in
// no band, and 5 then 5 puts it in two.
TEST(RegoleFasce, TheBandRuleComparesThreeDecimalForms)
{
    struct Caso
    {
        const char *nome;
        // Rows are judged in table order, not sorted first: the "out of order" case holds the same
        // two bands as the first case and must fail.
        QList<std::pair<double, double>> righe;
        bool corrette;
    };
    // Neither 4.999 nor 0.001 is exact in binary, so their sum may miss 5 by a last bit; rounding
    // to three decimals absorbs that. By the same rounding 4.9994 and 5.0004 count as 4.999 and
    // 5.000. A single row is still checked within itself, so 3 to 3 fails, while an empty table
    // has nothing to break the rule.
    const QList<Caso> casi = {
        {"contiguous", {{0, 4.999}, {5, 9.999}}, true},
        {"a gap", {{0, 4.999}, {5.001, 9.999}}, false},
        {"an overlap", {{0, 5}, {5, 9.999}}, false},
        {"from equal to", {{3, 3}}, false},
        {"4.999 + 0.001 is exactly 5", {{0, 4.999}, {4.999 + 0.001, 6}}, true},
        {"a limit typed with more decimals is read as shown", {{0, 4.9994}, {5.0004, 6}}, true},
        {"rows out of order", {{5, 9.999}, {0, 4.999}}, false},
        {"no rows", {}, true},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(FasceContigue(c.righe), c.corrette) << c.nome;
}

TEST(RegoleFasce, GoalCountsAndDefaultSets)
{
    // The answer is the smallest goal count from 0 up that no row uses, whatever the order of the
    // rows. {1, 2, 3, 4, 5} still lacks 0; adding 0 at the end makes it 6; {0, 1, 3} has its first
    // hole at 2.
    EXPECT_EQ(PrimoGolLibero({}), 0);
    EXPECT_EQ(PrimoGolLibero({1, 2, 3, 4, 5}), 0);
    EXPECT_EQ(PrimoGolLibero({1, 2, 3, 4, 5, 0}), 6);
    EXPECT_EQ(PrimoGolLibero({0, 1, 3}), 2);
    // Halves go to the even neighbour. The two values are needed together: truncation would give 3
    // for 3.5, and rounding halves up would give 3 for 2.5.
    EXPECT_EQ(ValoreIntero(2.5), 2);
    EXPECT_EQ(ValoreIntero(3.5), 4);

    // Lists a default set as the window would fill it: RigheInsieme limits the rows asked for to
    // those the set has, and SogliaInsieme gives the threshold of a row counted from 1.
    const auto insieme = [](InsiemeFasce i, int righe) {
        QList<double> l;
        for (int r = 1; r <= RigheInsieme(i, righe); ++r)
            l << SogliaInsieme(i, r);
        return l;
    };
    EXPECT_EQ(insieme(InsiemeFasce::GolNuove, 5), (QList<double>{66, 72, 77, 81, 85}));
    // Asking for 30 rows yields 21. From the fifth row, 85, steps of 4 reach 85 + 16 * 4 = 149 at
    // row 21, the same last band the warning below is given.
    EXPECT_EQ(insieme(InsiemeFasce::GolNuove, 30).size(), 21);
    EXPECT_EQ(insieme(InsiemeFasce::GolNuove, 30).last(), 149);
    EXPECT_EQ(insieme(InsiemeFasce::GolVecchie, 8), (QList<double>{66, 72, 78, 84, 90, 96, 102, 108}));
    EXPECT_EQ(insieme(InsiemeFasce::SuppleNuove, 4), (QList<double>{20, 24, 28, 32}));
    EXPECT_EQ(insieme(InsiemeFasce::SuppleVecchie, 4), (QList<double>{18, 21, 24, 27}));
    EXPECT_EQ(AvvisoUltimaFasciaGol(true, 149),
              QStringLiteral("Nella tabella delle fasce di gol dei Tempi Supplementari l'ultima fascia (da 149,000) chiude "
                             "la tabella: da 149,000 punti in su si segnano 0 gol."));
}

namespace {

// A full set of controls that LegaDaControlli accepts. Each case starts from a fresh copy and
// changes only what it is about, so an error can come only from that change.
ControlliLega normali()
{
    ControlliLega c;
    // The spaces around the name are deliberate: the first case expects "Amici" without them.
    c.txtNomeLega = QStringLiteral(" Amici ");
    c.annoArchivio = 2010;
    c.cmbNomeArchivio = QStringLiteral("SerieA");
    c.txtStagione = 2;
    // The groups of four run in the order P, D, C, A, the order in which the cases below read them
    // back from the record.
    c.txtGiocatoriInRosa = {3, 8, 8, 6};
    c.txtData = QStringLiteral("31/08/2010");
    c.txtCreditiIniziali = QStringLiteral("260");
    c.txtCreditiTotali = QStringLiteral("320");
    c.txtCreditiMinimi = QStringLiteral("1");
    c.txtCosto = {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20")};
    c.txtPrest = {QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10")};
    c.txtCostoInf = {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10")};
    c.chkRecupera = true;
    // The first two entries sit at the ends of the range, so that 0 and 100 are seen to be stored
    // as they are.
    c.sldRecupera = {0, 100, 50};
    return c;
}

} // namespace

TEST(ImpostazioniLega, OkStoresTheControlsByTheEconomysRules)
{
    struct Caso
    {
        const char *nome;
        // Runs on the controls before LegaDaControlli; verifica then gets the record it filled.
        std::function<void(ControlliLega &)> cambia;
        std::function<void(const cLega &)> verifica;
    };
    const QList<Caso> casi = {
        {"fixed rosters and the sliders' ends", [](ControlliLega &) {},
         [](const cLega &l) {
             EXPECT_EQ(l.Nome, QStringLiteral("Amici"));
             EXPECT_EQ(QList<int>({l.GiocatoriInRosaP, l.GiocatoriInRosaD, l.GiocatoriInRosaC, l.GiocatoriInRosaA}),
                       QList<int>({3, 8, 8, 6}));
             EXPECT_EQ(l.PercentualeRecupero, 0);
             EXPECT_EQ(l.PercentualeRecuperoEstero, 100);
             // With no limit ticked the record holds -1, because 0 is a real limit: a later case
             // ticks the box with 0 and expects 0 back.
             EXPECT_EQ(l.MaxExtracomunitari, -1);
             EXPECT_FALSE(l.VincoloML);
         }},
        {"free rosters store 3, 8, 7, 5", [](ControlliLega &c) { c.optRoseLibere = true; },
         [](const cLega &l) {
             // The typed 3, 8, 8, 6 are still in the controls here, so 3, 8, 7, 5 can only come
             // from the free-roster rule.
             EXPECT_TRUE(l.RoseLibere);
             EXPECT_EQ(QList<int>({l.GiocatoriInRosaP, l.GiocatoriInRosaD, l.GiocatoriInRosaC, l.GiocatoriInRosaA}),
                       QList<int>({3, 8, 7, 5}));
         }},
        {"the Grand Prix economy", [](ControlliLega &c) {
             c.optGestecoDudud = true;
             // Under this economy the minimum credits and purchase costs are not read from the
             // controls, so text that is no number must not stop OK.
             c.txtCreditiMinimi = QStringLiteral("non letto");
             c.txtCosto[0] = QStringLiteral("x");
         },
         [](const cLega &l) {
             EXPECT_TRUE(l.GestioneEconomicaStileGazzetta);
             EXPECT_EQ(l.UnitaMinimaCrediti, 1);
             // The controls hold x and 20 for these purchases and 3 and 10 for these loans; all
             // four are stored as 5.
             EXPECT_EQ(QList<int>({l.CostoAcquistoP, l.CostoAcquistoA, l.CostoPrestitoP, l.CostoPrestitoA}),
                       QList<int>({5, 5, 5, 5}));
             // chkRecupera is ticked and the first slider is at 0, yet recovery is stored off and
             // the percentage as 50.
             EXPECT_FALSE(l.RecuperaCrediti);
             EXPECT_EQ(l.PercentualeRecupero, 50);
             EXPECT_EQ(l.CostoInfortunatoP, 10);
         }},
        {"empty credits count 0", [](ControlliLega &c) { c.txtCreditiIniziali.clear(); },
         [](const cLega &l) { EXPECT_EQ(l.CreditiIniziali, 0); }},
        {"a limit of non-EU players of 0", [](ControlliLega &c) {
             c.chkLimitaExtra = true;
             c.txtMaxExtra = 0;
         },
         [](const cLega &l) { EXPECT_EQ(l.MaxExtracomunitari, 0); }},
        {"the market deadline", [](ControlliLega &c) { c.chkVinc = true; },
         [](const cLega &l) {
             EXPECT_TRUE(l.VincoloML);
             EXPECT_EQ(l.VincoloData, QDate(2010, 8, 31));
         }},
    };
    for (const Caso &caso : casi) {
        ControlliLega c = normali();
        caso.cambia(c);
        cLega lega;
        const std::optional<QString> errore = LegaDaControlli(c, lega);
        EXPECT_FALSE(errore) << caso.nome << ": " << errore.value_or(QString()).toStdString();
        // The checks inside verifica carry no case name of their own; the trace adds it to their
        // failures.
        SCOPED_TRACE(caso.nome);
        caso.verifica(lega);
    }
}

// A refusal comes back as the message to show, and the record passed in must keep its old values
// even where other controls were valid.
TEST(ImpostazioniLega, OkRefusesWhatCannotBeStoredAndLeavesTheRecordWhole)
{
    struct Caso
    {
        std::function<void(ControlliLega &)> cambia;
        QString messaggio;
    };
    // A name of blanks counts as empty, 31 February is no date, 9999999999 exceeds the 32-bit
    // maximum of 2147483647, and 1,5 is not whole. Entry 2 of the loans is the midfielders', as
    // its message says.
    const QList<Caso> casi = {
        {[](ControlliLega &c) { c.txtNomeLega = QStringLiteral("  "); }, QStringLiteral("Il nome della lega deve essere definito.")},
        {[](ControlliLega &c) { c.cmbNomeArchivio.clear(); }, QStringLiteral("Il nome dell'archivio usato deve essere definito.")},
        {[](ControlliLega &c) {
             c.chkVinc = true;
             c.txtData = QStringLiteral("31/02/2010");
         },
         QStringLiteral("La data inserita nella funzione di limite operazioni non è valida.")},
        {[](ControlliLega &c) { c.txtCreditiTotali = QStringLiteral("9999999999"); },
         QStringLiteral("Il valore di \"Crediti totali:\" deve essere un numero intero (al massimo 2147483647).")},
        {[](ControlliLega &c) { c.txtPrest[2] = QStringLiteral("1,5"); },
         QStringLiteral("Il valore di \"Prestito - Centrocampisti\" deve essere un numero intero (al massimo 2147483647).")},
    };
    for (const Caso &caso : casi) {
        ControlliLega c = normali();
        caso.cambia(c);
        cLega lega;
        // A marker: in the cases where the name itself is valid, storing fields before all were
        // checked would turn it into "Amici".
        lega.Nome = QStringLiteral("Prima");
        EXPECT_EQ(LegaDaControlli(c, lega).value_or(QString()), caso.messaggio);
        EXPECT_EQ(lega.Nome, QStringLiteral("Prima"));
    }
    // A deadline left off accepts any text and keeps the stored date.
    ControlliLega c = normali();
    // The same impossible date that was refused above, but now chkVinc is off.
    c.txtData = QStringLiteral("31/02/2010");
    cLega lega;
    lega.VincoloData = QDate(2009, 9, 1);
    EXPECT_FALSE(LegaDaControlli(c, lega));
    EXPECT_EQ(lega.VincoloData, QDate(2009, 9, 1));
}

TEST(ImpostazioniLega, FileNamesSeasonsAndArchiveNames)
{
    EXPECT_EQ(NomeFileLegaDaImpostazioni(QStringLiteral("Amici"), 2, 2010), QStringLiteral("Amici-2-2010.qvr"));
    EXPECT_EQ(NomeFileArchivio(2010, QStringLiteral(" SerieA ")), QStringLiteral("ArchivioA2010SerieA.qva"));
    // A slash cannot stand in a file name and ends up like an underscore, so these two league
    // names share one file for the same season and year.
    EXPECT_EQ(NomeFileLegaDaImpostazioni(QStringLiteral("A/B"), 1, 2010), NomeFileLegaDaImpostazioni(QStringLiteral("A_B"), 1, 2010));
    EXPECT_EQ(StagioneDaTesto(QStringLiteral("07")), std::optional<qint16>(7));
    // With 7 accepted and both 0 and 100 refused, a season has to be a positive number of at most
    // two digits.
    for (const char *t : {"0", "100", "sette", "", "-3"})
        EXPECT_FALSE(StagioneDaTesto(QString::fromLatin1(t))) << t;
    EXPECT_EQ(AnnoArchivioSuccessivo(2010), 2011);
    // 0 means that no following year could be worked out, here from a year of two digits.
    EXPECT_EQ(AnnoArchivioSuccessivo(99), 0);
    // The archive name becomes part of a file name: path and wildcard characters go, leading dots
    // go, and the 28 characters of the long name are cut to 20.
    EXPECT_EQ(NomeArchivioValido(QStringLiteral("../Serie:A*")), QStringLiteral("SerieA"));
    EXPECT_EQ(NomeArchivioValido(QStringLiteral("...nascosto")), QStringLiteral("nascosto"));
    EXPECT_EQ(NomeArchivioValido(QStringLiteral("Un nome davvero troppo lungo")).size(), 20);
    const QList<cFantasquadra> squadre = SquadreDefault(8);
    ASSERT_EQ(squadre.size(), 8);
    EXPECT_EQ(squadre[7].Nome, QStringLiteral("Squadra 8"));
    EXPECT_EQ(squadre[7].Presidente, QStringLiteral("Presidente 8"));
    EXPECT_EQ(squadre[7].NumeroSquadra, 8);
    EXPECT_EQ(squadre[7].TipoMaglia, 1);
}

class CopiaAltraLegaTest : public ::testing::Test
{
protected:
    // Answers each list with the entry whose text starts with the given one; records the lists.
    SceltaDaElenco sceglie(QStringList risposte)
    {
        // The lambda is mutable because it uses up its own copy of the answers, one for each list
        // shown. It writes to the fixture through this, so it must not outlive the test.
        return [this, risposte](const QString &etichetta, const QStringList &voci) mutable -> std::optional<int> {
            elenchi << etichetta + voci.join(u'|');
            // Running out of answers, or finding no entry that matches, acts as the user
            // cancelling the list.
            if (risposte.isEmpty())
                return std::nullopt;
            const QString r = risposte.takeFirst();
            for (int i = 0; i < voci.size(); ++i)
                if (voci[i].startsWith(r))
                    return i;
            return std::nullopt;
        };
    }
    Season s;
    // A reference into s, so s has to be declared first.
    LeagueDb &db = s.db();
    QStringList elenchi;
};

TEST_F(CopiaAltraLegaTest, WithNoOtherLeagueItOnlyWarns)
{
    EXPECT_EQ(CopiaDaAltraLega(db, s.competizioni.coppa, sceglie({})), EsitoCopiaAltraLega::Annullata);
    EXPECT_EQ(s.f.ui.texts(), QStringList{QStringLiteral("Non vi sono altre Leghe da cui copiare impostazioni di Competizione.")});
    // An empty script would cancel a list anyway; that none was recorded shows the copy stopped
    // before asking.
    EXPECT_TRUE(elenchi.isEmpty());
}

TEST_F(CopiaAltraLegaTest, TheTargetTakesTheSourcesRulesAndNameWithNewBands)
{
    TestLeague altra;
    altra.nome = QStringLiteral("Lega A");
    altra.stagione = 2;
    altra.competizioni = {QStringLiteral("Torneo Nord")};
    // Opening it once gives it its competitions; then the season's league is open again.
    const QString stagione = db.FileLegaCorrente();
    s.f.openLeague(altra);
    // The file name was taken before openLeague changed the current league, and it is what brings
    // the season back as the target of the copy.
    ApriLegaPerNome(db, stagione);
    ASSERT_TRUE(db.legaAperta());

    const qint32 coppa = s.competizioni.coppa;
    EXPECT_EQ(CopiaDaAltraLega(db, coppa, sceglie({QStringLiteral("Lega A"), QStringLiteral("Torneo Nord")})),
              EsitoCopiaAltraLega::Copiata);
    // Label and entries are recorded in one string, with "|" between entries. Its absence here
    // shows that one league was offered and the open one left out.
    EXPECT_EQ(elenchi.value(0).toStdString(), "Seleziona la Lega da cui copiare la Competizione:Lega A [2:2006]");
    cCompetizione c;
    c.ID = coppa;
    // Read back from the file by ID, so the check is on what was stored.
    LeggiCompetizione(db, c);
    EXPECT_EQ(c.Nome, QStringLiteral("Torneo Nord"));
    EXPECT_EQ(conta(db, QStringLiteral("TabellaGol"), QStringLiteral("IDCompetizione=%1").arg(coppa)), 10);
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(CopiaAltraLegaTest, AnUnreadableFileIsNamedAndTheTargetStaysAsItWas)
{
    TestLeague altra;
    altra.nome = QStringLiteral("Rotta");
    s.f.createLeague(altra);
    db.CaricaElencoLeghe();
    // The file is listed, then damaged before the copy reads it.
    QFile f(s.f.dataFile(altra.fileLega()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
    // Closing flushes the bytes to disk; the copy would otherwise read a file not yet damaged.
    f.close();
    const int bande = conta(db, QStringLiteral("Fascia"));
    // The script answers only the league list. Had the copy gone on to list competitions, it would
    // have run out of answers and ended as cancelled, not as unreadable.
    EXPECT_EQ(CopiaDaAltraLega(db, s.competizioni.coppa, sceglie({QStringLiteral("Rotta")})), EsitoCopiaAltraLega::Illeggibile);
    ASSERT_FALSE(s.f.ui.texts().isEmpty());
    EXPECT_TRUE(s.f.ui.texts().last().contains(altra.fileLega())) << s.f.ui.texts().last().toStdString();
    EXPECT_EQ(conta(db, QStringLiteral("Fascia")), bande);
}

} // namespace qvr::test
