// What OK of the competition wizard writes into a new league: championship, league cup of
// every format, super cup, Grand Prix, their presets and criteria, and a failed store.
#include "db/fixtures/RoundRobinTemplates.h"
#include "db/records/cCompetizione.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "league/WizardGeneration.h"
#include "league/WizardPresets.h"
#include "tests/league/LeagueTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/OlderLeagueFiles.h"
#include "tests/support/SeasonCompetitions.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::test;

namespace {

// The rows of a query on the league file, each as its columns joined with "|".
QStringList righe(LeagueDb &db, const QString &query)
{
    QStringList out;
    // The rows are read once from first to last, so a forward-only recordset is enough.
    dao::Recordset rs = db.leagueHandle().OpenRecordset(query, dao::dbOpenForwardOnly);
    const int colonne = rs.Fields().Count();
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList riga;
        for (int c = 0; c < colonne; ++c)
            riga << rs[c].Value().toString();
        // An empty column leaves nothing beside its bar, as in "|7|1|2|6" for a matchday with no
        // name. A query of one column gives the bare value, which callers turn straight into a
        // number.
        out << riga.join(u'|');
    }
    rs.Close();
    return out;
}

// The usual path is apri, which opens a league of the wanted size, then genera, which plans and
// writes the competitions, then queries on the file. Tests that need another draw, or expect an
// error, fill the assignment and build GenerazioneWizard themselves.
class GenerazioneTest : public ::testing::Test
{
protected:
    LeagueDb &apri(int squadre)
    {
        TestLeague l;
        // TestLeague comes with teams of its own; they are dropped so that the league has exactly
        // the number asked for.
        l.squadre.clear();
        for (int k = 1; k <= squadre; ++k)
            l.squadre << QStringLiteral("Team %1").arg(k);
        LeagueDb &db = f.openLeague(l);
        impostaGiornateArchivio(db, 38);
        return db;
    }

    // Generates with the draw left as it is and the plan placed one matchday per Serie A row
    // from the first one.
    bool genera(const ScelteGenerazione &s)
    {
        // The last argument is how many Serie A rows remain from the first one: all 38 from
        // matchday 1, 38 - 5 + 1 = 34 from matchday 5.
        assegnazione.Automatico(RiempiGiornate(s.piano), s.primaGiornataA, 38 - s.primaGiornataA + 1);
        // The empty function takes the place of the shuffle and leaves the list as it came, which
        // is what lets tests name the team at each drawn position.
        GenerazioneWizard g(f.db, calendario, s, assegnazione, [](QList<qint16> &, qint32) {});
        g.progressoCompetizioni = [this](int v) { progressi << v; };
        const bool riuscita = g.Genera();
        // A message box counts as a failure even when Genera returns true, so this helper does not
        // suit a test that expects an error.
        for (const ui::Box &box : f.ui.boxes())
            ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
        return riuscita;
    }

    qint32 competizione(const QString &nome)
    {
        // The tests read an ID of 0 as "no such competition".
        return valore(f.db, QStringLiteral("SELECT ID FROM Competizione WHERE Nome='%1'").arg(nome)).toInt();
    }
    // The groups of a competition by ID.
    QList<qint32> gironi(qint32 idCompetizione)
    {
        // IDs rise in the order the groups are created, and the tests depend on it when they pick
        // a group by its place in this list.
        QList<qint32> id;
        for (const QString &r :
             righe(f.db, QStringLiteral("SELECT ID FROM Girone WHERE IDCompetizione=%1 ORDER BY ID").arg(idCompetizione)))
            id << r.toInt();
        return id;
    }
    QStringList criteri(qint32 girone)
    {
        // Ordinale is the order in which the criteria are applied, so the lists compared with this
        // check the sequence as well as the codes.
        return righe(f.db, QStringLiteral("SELECT CodiceClassifica FROM GironeUsaClassifica WHERE IDGirone=%1 "
                                          "ORDER BY Ordinale").arg(girone));
    }

    LeagueFactory f;
    CalendarioStandard calendario{QCoreApplication::applicationDirPath()};
    // genera fills this from the plan; a test that builds the wizard directly must call Automatico
    // on it first.
    AssegnazioneGiornate assegnazione;
    QList<int> progressi;
};

// Only the championship is switched on here. The number of teams stays at its default unless the
// test sets it, and it should match the league that apri opened.
ScelteGenerazione campionato(int schema)
{
    ScelteGenerazione s;
    s.piano.campionato = true;
    s.piano.schemaCampionato = schema;
    return s;
}

} // namespace

// Eight teams need 7 rounds a leg, so two legs make 14 matchdays of 4 matches, 56 in all.
TEST_F(GenerazioneTest, AHomeAndAwayChampionshipOfEightTeams)
{
    LeagueDb &db = apri(8);
    ScelteGenerazione s = campionato(2);
    s.piano.squadre = 8;
    ASSERT_TRUE(genera(s));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);

    const qint32 id = competizione(QStringLiteral("Campionato"));
    ASSERT_NE(id, 0);
    // A yes/no column holds -1 for true, here and in the other checks of this kind.
    EXPECT_EQ(valore(db, QStringLiteral("SELECT Predefinita FROM Competizione WHERE ID=%1").arg(id)).toInt(), -1);
    const QList<qint32> g = gironi(id);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(criteri(g[0]), (QStringList{"1", "7", "2", "4", "10"}));
    EXPECT_EQ(conta(db, QStringLiteral("Iscritta"), QStringLiteral("IDGirone=%1").arg(g[0])), 8);
    // Each of the eight places must award the placing of the same number; a row that crossed two
    // of them would drop out of the count.
    EXPECT_EQ(conta(db, QStringLiteral("Piazzamento"), QStringLiteral("IDGirone=%1 AND Classificata=Piazzamento").arg(g[0])), 8);

    const QStringList giornate = righe(db, QStringLiteral("SELECT ID, Desc FROM Giornata ORDER BY ID"));
    // Fatal, because the loops below index all 14 matchdays.
    ASSERT_EQ(giornate.size(), 14);
    QList<QStringList> coppie(14);
    for (int k = 0; k < 14; ++k) {
        const QStringList campi = giornate[k].split(u'|');
        EXPECT_EQ(campi[1], QStringLiteral("%1a").arg(k + 1));
        coppie[k] = righe(db, QStringLiteral("SELECT IDTipo, PosCasa, PosFuori, GiornataDiA FROM Accoppiamento WHERE "
                                             "IDGiornata=%1 ORDER BY ID").arg(campi[0]));
        ASSERT_EQ(coppie[k].size(), 4);
        for (const QString &c : coppie[k]) {
            // The bar belongs to the prefix: without it a kind of 10 or more would match too.
            EXPECT_TRUE(c.startsWith(QStringLiteral("1|")));
            EXPECT_TRUE(c.endsWith(QStringLiteral("|%1").arg(k + 1))); // the Serie A matchday of its row
        }
    }
    for (int k = 0; k < 7; ++k)
        for (int p = 0; p < 4; ++p) {
            // The fields are kind, home position, away position and Serie A matchday. Match p of
            // matchday k returns as match p of matchday k + 7 with fields 1 and 2 exchanged.
            const QStringList andata = coppie[k][p].split(u'|'), ritorno = coppie[k + 7][p].split(u'|');
            EXPECT_EQ(andata[1], ritorno[2]);
            EXPECT_EQ(andata[2], ritorno[1]);
        }
    EXPECT_EQ(conta(db, QStringLiteral("Incontro")), 56); // the fixture engine ran
    EXPECT_EQ(progressi.last(), 100);
}

// A league of version 6 with an archive of version 7, upgraded by its opening: the wizard's
// compaction after its OK leaves both files writable.
TEST_F(GenerazioneTest, TheCompactionAfterAnUpgradingOpeningLeavesTheLeagueWritable)
{
    apri(8);
    apriDopoAggiornamento(f);
    ASSERT_TRUE(genera(campionato(0)));
    // Comes last because it tests the files as the generation has left them.
    expectWritesReachTheFiles(f);
}

TEST_F(GenerazioneTest, SevenTeamsRestOneByOneAndPlayTheNeutralRoundAsKindFour)
{
    LeagueDb &db = apri(7);
    ScelteGenerazione s = campionato(4); // first leg, neutral ground, return leg
    s.piano.squadre = 7;
    ASSERT_TRUE(genera(s));
    const QStringList giornate = righe(db, QStringLiteral("SELECT ID FROM Giornata ORDER BY ID"));
    // With seven teams one rests in each round, so a leg takes 7 rounds and three legs take 21.
    ASSERT_EQ(giornate.size(), 21);
    for (int k = 0; k < 21; ++k) {
        const QStringList c = righe(db, QStringLiteral("SELECT IDTipo, PosFuori FROM Accoppiamento WHERE IDGiornata=%1 "
                                                       "ORDER BY ID").arg(giornate[k]));
        // Three matches and the row of the resting team.
        ASSERT_EQ(c.size(), 4);
        // A rest is stored as a pairing of kind 2 with no away position, and each matchday must
        // have exactly one.
        EXPECT_EQ(c.count(QStringLiteral("2|0")), 1) << k;
        // Rounds 7 to 13, counted from 0, are the middle leg and the only ones on neutral ground.
        const QString tipo = k >= 7 && k < 14 ? QStringLiteral("4|") : QStringLiteral("1|");
        for (const QString &r : c)
            EXPECT_TRUE(r == QStringLiteral("2|0") || r.startsWith(tipo)) << k << r.toStdString();
    }
}

// GenerazioneTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SupercoppaTest : public GenerazioneTest, public ::testing::WithParamInterface<int>
{
};

// One match, or two legs: the championship's winner at position 1, the cup's at 2, on the
// rows after both.
TEST_P(SupercoppaTest, TakesBothWinners)
{
    const int modo = GetParam();
    {
        LeagueDb &db = apri(4);
        ScelteGenerazione s = campionato(0); // 3 matchdays
        s.piano.squadre = 4;
        s.piano.coppa = true;
        s.piano.formatoCoppa = 4;
        s.piano.gambeCoppa = {0, 0}; // 2 matchdays
        s.piano.supercoppa = true;
        // The championship fills rows 1 to 3 and the cup rows 4 and 5, so the super cup starts on
        // row 6, and a second leg lands on row 7.
        s.piano.supercoppaModo = modo;
        ASSERT_TRUE(genera(s));
        const qint32 id = competizione(QStringLiteral("Supercoppa di Lega"));
        const QList<qint32> g = gironi(id);
        ASSERT_EQ(g.size(), 1);
        EXPECT_EQ(criteri(g[0]), (QStringList{"1", "10", "12"}));
        // One row only: the super cup awards a first place and no second.
        EXPECT_EQ(righe(db, QStringLiteral("SELECT Classificata, Piazzamento FROM Piazzamento WHERE IDGirone=%1").arg(g[0])),
                  QStringList{"1|1"});
        const qint32 campionato = gironi(competizione(QStringLiteral("Campionato")))[0];
        const qint32 finale =
            valore(db, QStringLiteral("SELECT ID FROM Girone WHERE Nome='1o/2o posto'")).toInt();
        // Both entrants arrive by a pass, as they are not known when the file is written: first of
        // the championship's group to position 1, first of the cup final to position 2.
        EXPECT_EQ(righe(db, QStringLiteral("SELECT IDGirPart, Xesimo, InPosizione FROM PassaGirone WHERE IDGirDest=%1 "
                                           "ORDER BY InPosizione").arg(g[0])),
                  (QStringList{QStringLiteral("%1|1|1").arg(campionato), QStringLiteral("%1|1|2").arg(finale)}));
        // The columns are matchday name, kind, home, away and Serie A matchday. A single match has
        // no name and kind 7; the legs are kinds 5 and 6, and the return swaps positions 1 and 2.
        const QStringList attese = modo == 0 ? QStringList{"|7|1|2|6"}
                                             : QStringList{"Andata|5|1|2|6", "Ritorno|6|2|1|7"};
        EXPECT_EQ(righe(db, QStringLiteral("SELECT Giornata.Desc, IDTipo, PosCasa, PosFuori, GiornataDiA FROM "
                                           "Accoppiamento INNER JOIN Giornata ON Giornata.ID=Accoppiamento.IDGiornata "
                                           "WHERE IDGirone=%1 ORDER BY Accoppiamento.ID").arg(g[0])),
                  attese);
    }
}

INSTANTIATE_TEST_SUITE_P(Modi, SupercoppaTest, ::testing::Values(0, 1));

namespace {

struct CasoCoppa
{
    int squadre;
    // 0 plays each round once and 1 plays it over two legs, which is why the pairing counts double
    // between the two cases of a format.
    int gambe;                    // every combo at this list index
    QStringList giornate;         // names of the cup's matchdays, in order (empty: not checked)
    // Only teams entered directly are counted, so the entries add up to the number of teams and a
    // group filled by passes has 0.
    QList<int> iscritte;          // entries per group, groups in creation order
    QList<int> accoppiamenti;     // pairing templates per group
    int finale;                   // the group (1-based) whose winner wins the cup
};

QList<int> volte(int n, int valore)
{
    // The parentheses matter: with braces this would be a list of the two numbers n and valore.
    return QList<int>(n, valore);
}

} // namespace

class CoppaTest : public GenerazioneTest, public ::testing::WithParamInterface<CasoCoppa>
{
};

// One check for every cup format: the groups and their entries, the names and places of the
// matchdays, the draw, and the group whose winner goes on to the super cup.
TEST_P(CoppaTest, GroupsEntriesMatchdaysAndPassesOfTheFormat)
{
    const CasoCoppa &c = GetParam();
    LeagueDb &db = apri(c.squadre);
    ScelteGenerazione s;
    s.piano.squadre = c.squadre;
    s.piano.coppa = true;
    s.piano.formatoCoppa = c.squadre;
    // The plan wants one choice of legs for each round, and the number of rounds depends on the
    // format.
    s.piano.gambeCoppa = volte(int(FormatoCoppaPer(c.squadre)->turni.size()), c.gambe);
    s.piano.supercoppa = true; // reveals the group the builder answers with
    ASSERT_TRUE(genera(s));

    const qint32 id = competizione(QStringLiteral("Coppa di Lega"));
    EXPECT_EQ(valore(db, QStringLiteral("SELECT Predefinita FROM Competizione WHERE ID=%1").arg(id)).toInt(), 0);
    const QList<qint32> g = gironi(id);
    // Fatal, because g[c.finale - 1] below relies on the expected number of groups.
    ASSERT_EQ(g.size(), c.iscritte.size());
    QList<int> iscritte, accoppiamenti;
    for (qint32 girone : g) {
        iscritte << conta(db, QStringLiteral("Iscritta"), QStringLiteral("IDGirone=%1").arg(girone));
        accoppiamenti << conta(db, QStringLiteral("Accoppiamento"), QStringLiteral("IDGirone=%1").arg(girone));
        EXPECT_EQ(criteri(girone), (QStringList{"1", "10", "12"}));
    }
    EXPECT_EQ(iscritte, c.iscritte);
    EXPECT_EQ(accoppiamenti, c.accoppiamenti);

    // The k-th cup matchday lies on the k-th cup row, here Serie A matchday k.
    const QStringList giornate = righe(db, QStringLiteral("SELECT DISTINCT Giornata.ID, Giornata.Desc FROM Giornata INNER "
                                                          "JOIN Accoppiamento ON Accoppiamento.IDGiornata=Giornata.ID "
                                                          "INNER JOIN Girone ON Girone.ID=Accoppiamento.IDGirone WHERE "
                                                          "Girone.IDCompetizione=%1 ORDER BY Giornata.ID").arg(id));
    // The plan's total also includes the single matchday of the super cup, hence the 1 taken off.
    // The query needs DISTINCT because the join repeats a matchday for each of its pairings.
    EXPECT_EQ(giornate.size(), CalcolaGiornateNecessarie(s.piano) - 1);
    QStringList nomi;
    for (int k = 0; k < giornate.size(); ++k) {
        const QStringList campi = giornate[k].split(u'|');
        nomi << campi[1];
        // A single row in the answer also proves that all pairings of the matchday share one Serie
        // A matchday.
        EXPECT_EQ(righe(db, QStringLiteral("SELECT DISTINCT GiornataDiA FROM Accoppiamento WHERE IDGiornata=%1").arg(campi[0])),
                  QStringList{QString::number(k + 1)}) << campi[1].toStdString();
    }
    if (!c.giornate.isEmpty()) {
        EXPECT_EQ(nomi, c.giornate);
    }

    // The draw left as it was: team k of the list is drawn k, the first two meet first.
    EXPECT_EQ(righe(db, QStringLiteral("SELECT IDSquadra, InPosizione FROM Iscritta WHERE IDGirone=%1 ORDER BY InPosizione")
                            .arg(g[0]))
                  .mid(0, 2),
              (QStringList{"1|1", "2|2"}));

    // The winner's group, its placings, and the super cup's second entrant.
    const qint32 finale = g[c.finale - 1];
    // The cup of nine ends in a group of three, so it awards three placings and its group has no
    // name. The other formats end in a match for first and second place.
    const int posti = c.squadre == 9 ? 3 : 2;
    QStringList piazzamenti;
    for (int k = 1; k <= posti; ++k)
        piazzamenti << QStringLiteral("%1|%1").arg(k);
    EXPECT_EQ(righe(db, QStringLiteral("SELECT Classificata, Piazzamento FROM Piazzamento WHERE IDGirone=%1 ORDER BY "
                                       "Classificata").arg(finale)),
              piazzamenti);
    // The cup's winner takes position 2 of the super cup, so the group this pass starts from is
    // the one the cup builder returned.
    EXPECT_EQ(valore(db, QStringLiteral("SELECT IDGirPart FROM PassaGirone WHERE InPosizione=2 AND IDGirDest=%1")
                             .arg(gironi(competizione(QStringLiteral("Supercoppa di Lega")))[0]))
                  .toInt(),
              finale);
    EXPECT_EQ(valore(db, QStringLiteral("SELECT Nome FROM Girone WHERE ID=%1").arg(finale)).toString(),
              c.squadre == 9 ? QString() : QStringLiteral("1o/2o posto"));
}

// A group of two has 1 pairing, of three 3 and of four 6, doubled over two legs: thirteen teams in
// 3, 3, 3 and 4 give 3, 3, 3, 6 or 6, 6, 6, 12. Where a round spans several matchdays, all its
// first legs come before any return. In the cups of 7 and 15 the lone 1 among the entries is the
// team with the bye.
INSTANTIATE_TEST_SUITE_P(
    Formati, CoppaTest,
    ::testing::Values(
        CasoCoppa{4, 0, {"Semifinali", "Finali"}, {2, 2, 0, 0}, {1, 1, 1, 1}, 3},
        CasoCoppa{4, 1, {"Semifinali Andata", "Semifinali Ritorno", "Finali Andata", "Finali Ritorno"}, {2, 2, 0, 0},
                  {2, 2, 2, 2}, 3},
        CasoCoppa{5, 0, {"1a Semifinali", "2a Semifinali", "3a Semifinali", "Finali"}, {2, 3, 0, 0}, {1, 3, 1, 1}, 3},
        CasoCoppa{5, 1,
                  {"1a Semifinali Andata", "2a Semifinali Andata", "3a Semifinali Andata", "1a Semifinali Ritorno",
                   "2a Semifinali Ritorno", "3a Semifinali Ritorno", "Finali Andata", "Finali Ritorno"},
                  {2, 3, 0, 0}, {2, 6, 2, 2}, 3},
        CasoCoppa{6, 0, {}, {3, 3, 0, 0}, {3, 3, 1, 1}, 3}, CasoCoppa{6, 1, {}, {3, 3, 0, 0}, {6, 6, 2, 2}, 3},
        CasoCoppa{7, 0, {"Quarti", "Semifinali", "Finali"}, {2, 2, 2, 0, 1, 0, 0}, volte(7, 1), 6},
        CasoCoppa{7, 1, {}, {2, 2, 2, 0, 1, 0, 0}, volte(7, 2), 6},
        CasoCoppa{8, 0, {"Quarti", "Semifinali", "Finali"}, {2, 2, 2, 2, 0, 0, 0, 0}, volte(8, 1), 7},
        CasoCoppa{8, 1,
                  {"Quarti Andata", "Quarti Ritorno", "Semifinali Andata", "Semifinali Ritorno", "Finali Andata",
                   "Finali Ritorno"},
                  {2, 2, 2, 2, 0, 0, 0, 0}, volte(8, 2), 7},
        CasoCoppa{9, 0, {"1a Semifinali", "2a Semifinali", "3a Semifinali", "1a Finali", "2a Finali", "3a Finali"},
                  {3, 3, 3, 0}, {3, 3, 3, 3}, 4},
        CasoCoppa{9, 1,
                  {"1a Semifinali Andata", "2a Semifinali Andata", "3a Semifinali Andata", "1a Semifinali Ritorno",
                   "2a Semifinali Ritorno", "3a Semifinali Ritorno", "1a Finali Andata", "2a Finali Andata",
                   "3a Finali Andata", "1a Finali Ritorno", "2a Finali Ritorno", "3a Finali Ritorno"},
                  {3, 3, 3, 0}, {6, 6, 6, 6}, 4},
        CasoCoppa{10, 0, {"1a Quarti", "2a Quarti", "3a Quarti", "Semifinali", "Finali"}, {2, 3, 2, 3, 0, 0, 0, 0},
                  {1, 3, 1, 3, 1, 1, 1, 1}, 7},
        CasoCoppa{10, 1, {}, {2, 3, 2, 3, 0, 0, 0, 0}, {2, 6, 2, 6, 2, 2, 2, 2}, 7},
        CasoCoppa{11, 0, {}, {2, 3, 3, 3, 0, 0, 0, 0}, {1, 3, 3, 3, 1, 1, 1, 1}, 7},
        CasoCoppa{11, 1, {}, {2, 3, 3, 3, 0, 0, 0, 0}, {2, 6, 6, 6, 2, 2, 2, 2}, 7},
        CasoCoppa{12, 0, {}, {3, 3, 3, 3, 0, 0, 0, 0}, {3, 3, 3, 3, 1, 1, 1, 1}, 7},
        CasoCoppa{12, 1,
                  {"1a Quarti Andata", "2a Quarti Andata", "3a Quarti Andata", "1a Quarti Ritorno", "2a Quarti Ritorno",
                   "3a Quarti Ritorno", "Semifinali Andata", "Semifinali Ritorno", "Finali Andata", "Finali Ritorno"},
                  {3, 3, 3, 3, 0, 0, 0, 0}, {6, 6, 6, 6, 2, 2, 2, 2}, 7},
        CasoCoppa{13, 0, {}, {3, 3, 3, 4, 0, 0, 0, 0}, {3, 3, 3, 6, 1, 1, 1, 1}, 7},
        CasoCoppa{13, 1, {}, {3, 3, 3, 4, 0, 0, 0, 0}, {6, 6, 6, 12, 2, 2, 2, 2}, 7},
        CasoCoppa{14, 0, {}, {3, 4, 3, 4, 0, 0, 0, 0}, {3, 6, 3, 6, 1, 1, 1, 1}, 7},
        CasoCoppa{14, 1, {}, {3, 4, 3, 4, 0, 0, 0, 0}, {6, 12, 6, 12, 2, 2, 2, 2}, 7},
        CasoCoppa{15, 0, {"Ottavi", "Quarti", "Semifinali", "Finali"},
                  volte(7, 2) + QList<int>{0, 0, 0, 1, 0, 0, 0, 0}, volte(15, 1), 14},
        CasoCoppa{15, 1, {}, volte(7, 2) + QList<int>{0, 0, 0, 1, 0, 0, 0, 0}, volte(15, 2), 14},
        CasoCoppa{16, 0, {"Ottavi", "Quarti", "Semifinali", "Finali"}, volte(8, 2) + volte(8, 0), volte(16, 1), 15},
        CasoCoppa{16, 1, {}, volte(8, 2) + volte(8, 0), volte(16, 2), 15}));

TEST_F(GenerazioneTest, TheOddCupsGiveTheLastDrawnABye)
{
    for (int n : {7, 15}) {
        SCOPED_TRACE(n);
        // Each size gets a factory and a league of its own, so the group ordinals start afresh;
        // genera works on the fixture's league and cannot be used here.
        LeagueFactory fabbrica;
        TestLeague l;
        l.nome = QStringLiteral("Lega %1").arg(n);
        l.squadre.clear();
        for (int k = 1; k <= n; ++k)
            l.squadre << QStringLiteral("Team %1").arg(k);
        LeagueDb &db = fabbrica.openLeague(l);
        ScelteGenerazione s;
        s.piano.squadre = n;
        s.piano.coppa = true;
        s.piano.formatoCoppa = n;
        s.piano.gambeCoppa = volte(int(FormatoCoppaPer(n)->turni.size()), 0);
        AssegnazioneGiornate a;
        a.Automatico(RiempiGiornate(s.piano), 1, 34);
        ASSERT_TRUE(GenerazioneWizard(db, calendario, s, a, [](QList<qint16> &, qint32) {}).Genera());
        QList<qint32> g;
        for (const QString &r : righe(db, QStringLiteral("SELECT ID FROM Girone ORDER BY ID")))
            g << r.toInt();
        // Six teams fill groups 1 to 3 of the cup of seven and the seventh waits in group 5. Of
        // fifteen, fourteen fill groups 1 to 7 and the last waits in group 11.
        const int esente = n == 7 ? 5 : 11; // the group of the second round it enters
        // The waiting team must be the only direct entry of its group, at position 1; its opponent
        // comes later by a pass to position 2.
        EXPECT_EQ(righe(db, QStringLiteral("SELECT IDSquadra, InPosizione FROM Iscritta WHERE IDGirone=%1").arg(g[esente - 1])),
                  QStringList{QStringLiteral("%1|1").arg(n)});
        // The passes by group ordinal, in the order stored.
        QStringList passaggi;
        // Without an ORDER BY the rows come as the table yields them, and the expected lists below
        // are written in that order.
        for (const QString &r : righe(db, QStringLiteral("SELECT IDGirPart, Xesimo, IDGirDest, InPosizione FROM "
                                                         "PassaGirone"))) {
            // IDs become group numbers counted from 1, so "3.1>5.2" reads: first of group 3 goes
            // to position 2 of group 5, where it meets the team with the bye.
            const QStringList c = r.split(u'|');
            passaggi << QStringLiteral("%1.%2>%3.%4")
                            .arg(g.indexOf(c[0].toInt()) + 1)
                            .arg(c[1])
                            .arg(g.indexOf(c[2].toInt()) + 1)
                            .arg(c[3]);
        }
        // In the cup of seven the winners of groups 4 and 5 meet in group 6 and the losers in
        // group 7. In that of fifteen, groups 12 and 13 feed 14 and 15 in the same way.
        if (n == 7)
            EXPECT_EQ(passaggi, (QStringList{"1.1>4.1", "2.1>4.2", "3.1>5.2", "4.1>6.1", "5.1>6.2", "4.2>7.1", "5.2>7.2"}));
        else
            EXPECT_EQ(passaggi, (QStringList{"13.2>15.2", "12.2>15.1", "13.1>14.2", "12.1>14.1", "11.1>13.2", "10.1>13.1",
                                             "9.1>12.2", "1.1>8.1", "2.1>8.2", "3.1>9.1", "4.1>9.2", "5.1>10.1",
                                             "6.1>10.2", "7.1>11.2", "8.1>12.1"}));
    }
}

// Left to itself, the wizard draws a cup through the open league's identity: two leagues draw
// their cups apart, and one league the same at every generation.
TEST_F(GenerazioneTest, TheCupIsDrawnThroughTheLeaguesIdentity)
{
    LeagueDb &db = apri(8);
    const qint32 idLega = 20061;
    // Stored before the generation, which reads the identity when it draws.
    SetParametroLega(db, 42, dao::Variant(idLega));
    ScelteGenerazione s;
    s.piano.squadre = 8;
    s.piano.coppa = true;
    s.piano.formatoCoppa = 8;
    s.piano.gambeCoppa = volte(int(FormatoCoppaPer(8)->turni.size()), 0);
    assegnazione.Automatico(RiempiGiornate(s.piano), 1, 38);
    // No draw function is passed, unlike in genera, so the wizard uses its own.
    ASSERT_TRUE(GenerazioneWizard(db, calendario, s, assegnazione).Genera());

    // The quarter-finals hold the drawn positions in pairs: 1 and 2 in the first, and so on.
    const qint32 coppa = competizione(QStringLiteral("Coppa di Lega"));
    // The ID of the cup goes into the shuffle as well, so the expected draw can only be worked out
    // once the cup exists.
    const QList<qint32> g = gironi(coppa);
    ASSERT_GE(g.size(), 4);
    QStringList iscritte;
    for (int k = 0; k < 4; ++k)
        iscritte << righe(
            db, QStringLiteral("SELECT IDSquadra FROM Iscritta WHERE IDGirone=%1 ORDER BY InPosizione").arg(g[k]));
    // A drawn number is a place in this list counted from 1, not a team ID, hence the posizione -
    // 1 below.
    const QStringList squadre = righe(db, QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY NumeroSquadra"));
    // Repeats the draw from the same start, 1 to 8, with a given identity and the cup's ID. The
    // same inputs must give the same order, or the comparison with the file could not hold.
    const auto estratte = [&](qint32 identita) {
        QList<qint16> sorteggio{1, 2, 3, 4, 5, 6, 7, 8};
        MescolaSquadre(sorteggio, identita, coppa);
        QStringList id;
        for (qint16 posizione : sorteggio)
            id << squadre.value(posizione - 1);
        return id.join(u' ').toStdString();
    };
    EXPECT_EQ(iscritte.join(u' ').toStdString(), estratte(idLega));
    // If identity 0 happened to draw the same order, the check above would pass even with the
    // league's identity ignored.
    ASSERT_NE(estratte(idLega), estratte(0)) << "the case tells the league's identity from none";
}

TEST_F(GenerazioneTest, AGrandPrixAddsTheMissingTeamsAfterTheHighestNumber)
{
    LeagueDb &db = apri(3);
    // Leaves a gap between 2 and 20. Ten teams are wanted and three exist, so seven are added,
    // numbered 21 to 27: the gap is not filled.
    sql(db, QStringLiteral("UPDATE Fantasquadra SET NumeroSquadra=20 WHERE NumeroSquadra=3"));
    ScelteGenerazione s;
    s.granPremio = true;
    s.primaGiornataA = 5;
    s.squadreGranPremio = 10;
    ASSERT_TRUE(genera(s));

    EXPECT_EQ(righe(db, QStringLiteral("SELECT NumeroSquadra, Nome, Presidente, TipoMaglia FROM Fantasquadra WHERE "
                                       "NumeroSquadra>20 ORDER BY NumeroSquadra")),
              (QStringList{"21|Squadra 21|Presidente 21|1", "22|Squadra 22|Presidente 22|1", "23|Squadra 23|Presidente 23|1",
                           "24|Squadra 24|Presidente 24|1", "25|Squadra 25|Presidente 25|1",
                           "26|Squadra 26|Presidente 26|1", "27|Squadra 27|Presidente 27|1"}));
    const qint32 id = competizione(QStringLiteral("Campionato Gran Premio"));
    ASSERT_NE(id, 0);
    EXPECT_EQ(valore(db, QStringLiteral("SELECT AutoIscrizione FROM Competizione WHERE ID=%1").arg(id)).toInt(), -1);
    const QList<qint32> g = gironi(id);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(criteri(g[0]), (QStringList{"9", "11"}));
    const QStringList giornate = righe(db, QStringLiteral("SELECT Desc FROM Giornata ORDER BY ID"));
    // Matchdays 5 to 38 of Serie A make 34, and each takes its name from the Serie A matchday, not
    // from its own place in the competition.
    ASSERT_EQ(giornate.size(), 34);
    EXPECT_EQ(giornate.first(), QStringLiteral("5a di Serie A"));
    EXPECT_EQ(giornate.last(), QStringLiteral("38a di Serie A"));
    // Each team has a pairing of its own with no opponent on every matchday: 34 * 10 = 340 rows.
    EXPECT_EQ(conta(db, QStringLiteral("Accoppiamento"), QStringLiteral("IDTipo=3 AND PosFuori=0")), 34 * 10);
    // Teams are entered from the first matchday played, here 5.
    EXPECT_EQ(conta(db, QStringLiteral("Iscritta"), QStringLiteral("GiornataDiIscrizione=5")), 10);
    EXPECT_EQ(conta(db, QStringLiteral("Piazzamento")), 10);
    // 0 and 5 before the road, then 0, 10, 30, and 90 after the last matchday.
    ASSERT_GE(progressi.size(), 3);
    // The last value comes once the matchdays are done, so 90 is looked for just before it.
    EXPECT_EQ(progressi[progressi.size() - 2], 90);
}

TEST_F(GenerazioneTest, TheFirstFailedStoreLeavesTheFileAsItWas)
{
    LeagueDb &db = apri(8);
    // The championship's last criterion cannot be stored.
    sql(db, QStringLiteral("DELETE FROM TipoClassifica WHERE Codice=10"));
    // Counted beforehand, so the test needs no assumption about competitions the new league
    // already holds.
    const int competizioni = conta(db, QStringLiteral("Competizione"));
    // apri changes only the teams of its TestLeague, so a default one gives the same file name.
    const QString file = f.dataFile(TestLeague{}.fileLega());
    ScelteGenerazione s = campionato(2);
    s.piano.squadre = 8;
    s.piano.coppa = true;
    s.piano.formatoCoppa = 8;
    s.piano.gambeCoppa = {0, 0, 0};
    assegnazione.Automatico(RiempiGiornate(s.piano), 1, 38);
    // Taken after the deletion and the rest of the setup, so any difference later comes from the
    // generation alone.
    const QByteArray prima = ContenutoFile(file);
    // Built here because genera would turn the expected error box into a failure.
    GenerazioneWizard g(db, calendario, s, assegnazione, [](QList<qint16> &, qint32) {});
    EXPECT_FALSE(g.Genera());
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    // The cup is planned too, but the failure in the championship ends the run, so one error is
    // reported and not one for each competition.
    EXPECT_EQ(erroriRiportati(f.ui), 1);
    EXPECT_EQ(f.ui.texts().last(), QStringLiteral("Le competizioni non sono state generate."));
    EXPECT_EQ(conta(db, QStringLiteral("Competizione")), competizioni);
    EXPECT_EQ(conta(db, QStringLiteral("Giornata")), 0);
    // Comparing bytes catches what the row counts above would miss, such as a change in another
    // table.
    EXPECT_EQ(ContenutoFile(file), prima);
}

// Runs the presets 0 to 4 through the flags into a competition record, then checks the Grand Prix,
// which has a function of its own and takes no preset.
TEST(WizardPresets, EachSeasonsRulesAndTheGrandPrix)
{
    struct Caso
    {
        int v;
        double fattoreSupple, rigore;
        // Some columns stand for several rules that change together: diff10 also covers
        // RegolaDiff4 and RegolaMin60, and min59 also covers its threshold and
        // NonApplicareRegoleSupple.
        bool diff10, delta3, min59, tuttiRigoristi, delta3Dirette, portiereNoRigori, drevani;
    };
    const QList<Caso> casi{
        {0, 2, 3, true, false, false, false, true, false, false},
        {1, 0.5, 3, false, true, true, false, true, false, false},
        {2, 0.5, 3, false, true, true, true, false, false, false},
        {3, 0.5, 2, false, true, true, true, false, true, false},
        {4, 0.5, 2, false, true, true, true, true, true, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.v);
        cCompetizione r; // as CreaCompetizioneDefault leaves Drevani below the last season
        // The preset number is turned into flags first, and the rules are set from the flags
        // alone.
        const FlagRegole f = FlagRegole::daPreset(c.v);
        ImpostaRegoleCompetizione(r, f.F1, f.F2, f.F3, f.F4);
        // The factors used, 0.5, 2 and 3, are exact in binary, so plain equality is enough.
        EXPECT_EQ(r.FattoreCampoSupple, c.fattoreSupple);
        EXPECT_EQ(r.PAzGolFattoRigA, c.rigore);
        EXPECT_EQ(r.RegolaDiff10, c.diff10);
        EXPECT_EQ(r.RegolaDiff4, c.diff10);
        EXPECT_EQ(r.RegolaMin60, c.diff10);
        EXPECT_EQ(r.RegolaDelta3, c.delta3);
        EXPECT_EQ(r.RegolaMin59, c.min59);
        // The threshold is 59 only while its rule is on, and 0 otherwise.
        EXPECT_EQ(r.RegolaMin59Almeno, c.min59 ? 59 : 0);
        EXPECT_EQ(r.NonApplicareRegoleSupple, c.min59);
        EXPECT_EQ(r.TuttiRigoristi, c.tuttiRigoristi);
        EXPECT_EQ(r.RegolaDelta3Dirette, c.delta3Dirette);
        EXPECT_EQ(r.RegolaPortiereNoRigori, c.portiereNoRigori);
        EXPECT_EQ(r.RegolaDelta3Drevani, c.drevani);
        // From here on the values are the same for every preset.
        EXPECT_FALSE(r.AutoIscrizione);
        EXPECT_TRUE(r.ConvertiPuntiInGol);
        EXPECT_EQ(r.FattoreCampo, 2);
        EXPECT_EQ(r.GiocInPanchinaP, -1);
    }
    cCompetizione gp;
    ImpostaRegoleGranPremio(gp);
    EXPECT_TRUE(gp.AutoIscrizione);
    EXPECT_FALSE(gp.ConvertiPuntiInGol);
    // Grand Prix pairings have no away side, and both home factors are 0.
    EXPECT_EQ(gp.FattoreCampo, 0);
    EXPECT_EQ(gp.FattoreCampoSupple, 0);
    EXPECT_EQ(gp.PAzAssist, 1);
    EXPECT_EQ(gp.NumeroRisUfficio, 0);
    EXPECT_EQ(gp.GiocInPanchinaP, 1);
    EXPECT_EQ(gp.risvoti3vsvsv, 2);
    EXPECT_FALSE(gp.RegolaDelta3);
}

// Fourteen teams are split into 3, 4, 3 and 4, so the first two groups show both templates in one
// generation.
TEST_F(GenerazioneTest, TheRoundRobinTemplatesOfGroupsOfThreeAndFour)
{
    for (int gambe : {0, 1}) {
        SCOPED_TRACE(gambe);
        LeagueFactory fabbrica;
        TestLeague l;
        l.squadre.clear();
        for (int k = 1; k <= 14; ++k)
            l.squadre << QStringLiteral("Team %1").arg(k);
        LeagueDb &db = fabbrica.openLeague(l);
        ScelteGenerazione s;
        s.piano.squadre = 14;
        s.piano.coppa = true;
        s.piano.formatoCoppa = 14;
        // Only the first round changes its legs; the two later rounds stay at one match, and their
        // groups are not looked at.
        s.piano.gambeCoppa = {gambe, 0, 0};
        AssegnazioneGiornate a;
        a.Automatico(RiempiGiornate(s.piano), 1, 34);
        ASSERT_TRUE(GenerazioneWizard(db, calendario, s, a, [](QList<qint16> &, qint32) {}).Genera());
        const QStringList g = righe(db, QStringLiteral("SELECT ID FROM Girone ORDER BY ID"));
        ASSERT_GE(g.size(), 2);
        const auto righeGirone = [&](const QString &girone) {
            return righe(db, QStringLiteral("SELECT IDTipo, PosCasa, PosFuori FROM Accoppiamento WHERE IDGirone=%1 "
                                            "ORDER BY ID").arg(girone));
        };
        // One leg on neutral ground; two legs at home and away, the second half reversed.
        const QString k = gambe ? QStringLiteral("1|") : QStringLiteral("4|");
        // In the group of three each team is at home once and away once: 1-2, 2-3, 3-1.
        QStringList tre{k + "1|2", k + "2|3", k + "3|1"};
        // Taken two by two these are the three rounds of a group of four, and all four teams
        // appear in each: 1-2 and 3-4, 2-3 and 1-4, 3-1 and 4-2.
        QStringList quattro{k + "1|2", k + "3|4", k + "2|3", k + "1|4", k + "3|1", k + "4|2"};
        if (gambe) {
            // The return legs follow the first legs in the same order with the positions swapped,
            // so 1-2 comes back as 2-1 three rows later.
            tre << "1|2|1" << "1|3|2" << "1|1|3";
            quattro << "1|2|1" << "1|4|3" << "1|3|2" << "1|4|1" << "1|1|3" << "1|2|4";
        }
        // The rows are compared in ID order, so the sequence of the template is checked along with
        // its pairings.
        EXPECT_EQ(righeGirone(g[0]), tre);
        EXPECT_EQ(righeGirone(g[1]), quattro);
    }
}
