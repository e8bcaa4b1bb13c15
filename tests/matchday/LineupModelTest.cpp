// The line-up rules on the season: the team list, the formation that holds the starters,
// insertion with its checks in their order, removal, the bench numbers, the penalty takers,
// the numerical inferiority, the load check, and the window's single transaction.
#include "db/core/LeagueDb.h"
#include "db/fixtures/Matches.h"
#include "db/records/cModulo.h"
#include "db/settings/Formations.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupRows.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/LineupCheck.h"
#include "matchday/lineups/Formations.h"
#include "matchday/lineups/LineupModel.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "tests/matchday/FormazioniStagione.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr::test {

using namespace formazioni;
namespace tf = testi_formazioni;

namespace {

// The formations run upwards by defenders, then midfielders, and each adds up to ten outfield
// players. The order matters to the tests, because the first one that fits is chosen.
QList<cModulo> tuttiISedici()
{
    return {modulo(3, 2, 5), modulo(3, 3, 4), modulo(3, 4, 3), modulo(3, 5, 2), modulo(3, 6, 1), modulo(4, 1, 5),
            modulo(4, 2, 4), modulo(4, 3, 3), modulo(4, 4, 2), modulo(4, 5, 1), modulo(5, 2, 3), modulo(5, 3, 2),
            modulo(5, 4, 1), modulo(6, 1, 3), modulo(6, 2, 2), modulo(6, 3, 1)};
}

// Keeps the lists that the check would show and answers with risposta. It starts at false, which
// sends the user back to the line-ups; true lets the grades go ahead.
class ControlloRegistrato : public FinestraControlloFormazioni
{
public:
    bool mostra(const QStringList &e, const QStringList &a, const QString &) override
    {
        ++volte;
        errori = e;
        avvisi = a;
        return risposta;
    }
    int volte = 0;
    bool risposta = false;
    QStringList errori, avvisi;
};

} // namespace

// A formation holds the starters when it has at least as many places as there are players in each
// role, with one place for the goalkeeper. The result is an index into the list given, negative
// when none fits.
TEST(Formazioni, TheFirstAllowedFormationThatHoldsTheStartersIsChosen)
{
    struct Caso
    {
        const char *nome;
        QList<cModulo> moduli;
        int p, d, c, a;
        QString atteso; // empty: none fits
    };
    const QList<cModulo> tre = {modulo(3, 4, 3), modulo(4, 3, 3), modulo(4, 4, 2)};
    // For 1-3-3-2 the list of three stops at 3-4-3, which has room for all. Among all sixteen,
    // 3-2-5 fails on the third midfielder and 3-3-4 is the next that fits. With four defenders and
    // four midfielders both 3-4-3 and 4-3-3 fail, leaving 4-4-2.
    const Caso casi[] = {
        {"three allowed, ordered by defenders, midfielders, forwards", tre, 1, 3, 3, 2, QStringLiteral(" 3 - 4 - 3")},
        {"all sixteen", tuttiISedici(), 1, 3, 3, 2, QStringLiteral(" 3 - 3 - 4")},
        {"a fourth defender moves on", tre, 1, 4, 4, 2, QStringLiteral(" 4 - 4 - 2")},
        {"no starters take the first", tre, 0, 0, 0, 0, QStringLiteral(" 3 - 4 - 3")},
        {"two goalkeepers fit nothing", tuttiISedici(), 2, 0, 0, 0, QString()},
        {"a third forward where the most is two", {modulo(4, 4, 2)}, 1, 4, 1, 3, QString()},
        {"an empty list fits nothing", {}, 0, 0, 0, 0, QString()},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        const int i = ScegliModulo(caso.moduli, caso.p, caso.d, caso.c, caso.a);
        // The text is compared and not the index, so the same expectation can be written for lists
        // of different lengths.
        EXPECT_EQ(i < 0 ? QString() : TestoModulo(caso.moduli.at(i)), caso.atteso);
    }
}

TEST(Formazioni, FormationTextsBandsAndPitchPlaces)
{
    // The leading blank and the spaces around the dashes belong to the text: the compact form
    // "4-4-2" further down is not read.
    const auto letto = LeggiTestoModulo(QStringLiteral(" 4 - 4 - 2"));
    ASSERT_TRUE(letto.has_value());
    EXPECT_EQ(TestoModulo(*letto), QStringLiteral(" 4 - 4 - 2"));
    EXPECT_FALSE(LeggiTestoModulo(QStringLiteral("4-4-2")).has_value());

    // Index 0 is row 1 of the list. For 4-4-2 the bands are one goalkeeper, then indexes 1 to 4, 5
    // to 8, and 9 and 10.
    const std::array<int, 11> bande = BandeModulo(modulo(4, 4, 2));
    const std::array<int, 11> attese = {Portiere, Difensore, Difensore, Difensore, Difensore, Centrocampista,
                                        Centrocampista, Centrocampista, Centrocampista, Attaccante, Attaccante};
    EXPECT_EQ(bande, attese);

    for (const cModulo &m : tuttiISedici()) {
        const auto posti = PostiModulo(m);
        ASSERT_TRUE(posti.has_value()) << TestoModulo(m).toStdString();
        EXPECT_EQ((*posti)[0], kPostoPortiere);
        // The bounds are strict, so a place on the very edge of the pitch fails as well.
        for (const QPoint &p : *posti)
            EXPECT_TRUE(p.x() > 0 && p.x() < kLarghezzaCampo && p.y() > 0 && p.y() < kAltezzaCampo);
    }
    // Index 5 is the first midfielder of a 4-4-2; index 10 in the next check is the lone forward
    // of a 6-3-1.
    EXPECT_EQ((*PostiModulo(modulo(4, 4, 2)))[5], QPoint(1032, 2112));
    EXPECT_EQ((*PostiModulo(modulo(6, 3, 1)))[10], QPoint(1812, 432));
    // Two defenders also add up to ten players here, but the formation is not among the sixteen
    // and so has no places.
    EXPECT_FALSE(PostiModulo(modulo(2, 4, 4)).has_value());
}

// Twenty teams give 20 championship entries, 20 Grand Prix entries and 20 - 4 = 16 cup entries,
// since one team in each of four groups rests. That makes 56 in all.
TEST_F(FormazioniStagione, TheTeamListHasOneSortedEntryPerTeamAndMatch)
{
    QStringList testi;
    for (const VoceFormazioni &v : m.voci())
        testi << v.testo;
    // The expected order is worked out by sorting a copy without regard to case, so the test does
    // not depend on the names of the teams.
    QStringList ordinati = testi;
    std::sort(ordinati.begin(), ordinati.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(testi, ordinati);
    // Every team plays the championship and the Grand Prix (which has no away side); the cup
    // rests one team of each group of five.
    EXPECT_EQ(m.voci().size(), 20 + 20 + 16);
    EXPECT_TRUE(testi.contains(QStringLiteral("Fantasquadra 01 [Campionato]")));
    EXPECT_TRUE(testi.contains(QStringLiteral("Fantasquadra 01 [Gran Premio]")));
    for (int k = 0; k < m.voci().size(); ++k)
        EXPECT_TRUE(m.GiocaPiuIncontri(k)) << testi.at(k).toStdString();
    EXPECT_EQ(m.DataUltimoMessaggio.size(), m.voci().size() + 1);
    // Loading the list already selects the first entry, so a line-up is on show before anything is
    // clicked.
    EXPECT_EQ(m.voceScelta(), 0);
}

TEST_F(FormazioniStagione, AStoredLineUpIsShownInItsBandsWithItsCountersAndTakers)
{
    // The season's line-ups are 4-4-2 elevens with seven on the bench.
    m.SelezionaVoce(0);
    EXPECT_EQ(moduloScelto(), QStringLiteral(" 4 - 4 - 2"));
    EXPECT_EQ(m.ContaTitolari(), 11);
    // Eleven rows of starters and seven of reserves; the list itself counts from 0, while the rows
    // count from 1.
    EXPECT_EQ(m.elenco().size(), 18);
    for (int r = 1; r <= 11; ++r)
        EXPECT_EQ(m.elenco().at(r - 1).ruolo, m.bande()[std::size_t(r - 1)]) << r;
    const auto t = m.titolariCaricati();
    const auto r = m.riserveCaricate();
    // Index 0 of both counters is the total over the roles.
    EXPECT_EQ(t[0], 11);
    EXPECT_EQ(r[0], 7);
    // The quick membership test must agree with the stored Pos for the whole roster, since
    // reserves count as being in the line-up too.
    for (int i = 1; i < m.righe().size(); ++i)
        EXPECT_EQ(m.inFormazione(m.righe().at(i).IDGiocatore), m.righe().at(i).Pos != -1);
    EXPECT_EQ(m.rigoristi().size(), 11);
    EXPECT_TRUE(s.f.ui.texts().isEmpty());
}

TEST_F(FormazioniStagione, AnEmptyLineUpShowsTheFirstFormationAndElevenEmptyRows)
{
    scegli(3);
    // With no starters any formation fits, so the first allowed one is taken.
    EXPECT_EQ(m.moduloScelto(), 0);
    // The eleven starter rows exist even when empty; bench rows are added after them.
    EXPECT_EQ(m.elenco().size(), 11);
    EXPECT_EQ(m.ContaTitolari(), 0);
    EXPECT_EQ(m.titolariCaricati()[0] + m.riserveCaricate()[0], 0);
    for (int i = 1; i < m.righe().size(); ++i) {
        EXPECT_EQ(memorizzata(m.righe().at(i).IDGiocatore).pos, -1);
        EXPECT_FALSE(m.inFormazione(m.righe().at(i).IDGiocatore));
    }
    EXPECT_TRUE(s.f.ui.texts().isEmpty());
}

TEST_F(FormazioniStagione, ElevenStartersThenTheBenchAndTheReSortIntoBands)
{
    scegli(2);
    // Just two formations are allowed, so the re-sort can be followed: the line-up has to pass
    // from the first to the second.
    soloModuli({modulo(3, 4, 3), modulo(4, 4, 2)});
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), c = delRuolo(3), a = delRuolo(4);
    ASSERT_GE(d.size(), 5);
    ASSERT_GE(c.size(), 4);
    ASSERT_GE(a.size(), 3);
    // A defender first lands in row 1 and moves to row 2 at once.
    EXPECT_EQ(m.Inserisci(d[0]), ModelloFormazioni::Esito::Inserito);
    // Row 1 belongs to the goalkeeper and stays at 0, meaning empty, until he is inserted.
    EXPECT_EQ(righeElenco(1, 2), (QList<qint32>{0, d[0]}));
    // With d[0] these make ten starters, 1-3-4-2. 3-4-3 holds them and has one row left, the third
    // forward's.
    for (qint32 id : {p[0], d[1], d[2], c[0], c[1], c[2], c[3], a[0], a[1]})
        EXPECT_EQ(m.Inserisci(id), ModelloFormazioni::Esito::Inserito);
    EXPECT_EQ(moduloScelto(), QStringLiteral(" 3 - 4 - 3"));
    // A fourth defender first takes row 11, then the re-sort moves the line-up to 4-4-2.
    EXPECT_EQ(m.Inserisci(d[3]), ModelloFormazioni::Esito::Inserito);
    // The starters are now 1-4-4-2. 3-4-3 has no place for a fourth defender, so the second
    // formation is the one that fits.
    EXPECT_EQ(moduloScelto(), QStringLiteral(" 4 - 4 - 2"));
    EXPECT_EQ(righeElenco(1, 11),
              (QList<qint32>{p[0], d[0], d[1], d[2], d[3], c[0], c[1], c[2], c[3], a[0], a[1]}));
    // The twelfth player goes to the bench, whatever his role.
    EXPECT_EQ(m.Inserisci(a[2]), ModelloFormazioni::Esito::Inserito);
    EXPECT_EQ(memorizzata(a[2]).pos, 1);
    // Bench place n is shown in row 11 + n, so place 1 is row 12.
    EXPECT_EQ(righeElenco(12, 12), QList<qint32>{a[2]});
    EXPECT_EQ(memorizzata(d[3]).pos, 0);
    // A player already in the line-up is turned down by the result alone; the check below confirms
    // that no message is shown.
    EXPECT_EQ(m.Inserisci(d[3]), ModelloFormazioni::Esito::GiaInFormazione);
    EXPECT_TRUE(s.f.ui.texts().isEmpty());
}

TEST_F(FormazioniStagione, RefusedStartersGetTheirMessageAndChangeNothing)
{
    scegli(4);
    soloModuli({modulo(3, 4, 3), modulo(4, 4, 2)});
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), a = delRuolo(4);
    // Four defenders rule out 3-4-3, so the line-up is fixed on 4-4-2 with places for two
    // forwards.
    for (qint32 id : {p[0], d[0], d[1], d[2], d[3]})
        m.Inserisci(id);
    EXPECT_EQ(moduloScelto(), QStringLiteral(" 4 - 4 - 2"));
    m.Inserisci(a[0]);
    m.Inserisci(a[1]);
    const QList<qint32> prima = righeElenco(1, 11);
    struct Caso
    {
        const char *nome;
        qint32 giocatore;
    };
    // Seven starters leave four rows free, so both refusals come from the formation and not from a
    // lack of room: three forwards with four defenders fit neither formation, and a goalkeeper has
    // one place.
    const Caso casi[] = {{"a third forward", a[2]}, {"a second goalkeeper", p[1]}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        s.f.ui.clear();
        EXPECT_EQ(m.Inserisci(caso.giocatore), ModelloFormazioni::Esito::Modulo);
        EXPECT_EQ(s.f.ui.texts(), QStringList{tf::kModuloNonAmmesso});
        // After a refusal no formation is marked as chosen, yet the rows keep their players and
        // order. The next accepted insertion chooses one again.
        EXPECT_EQ(m.moduloScelto(), -1);
        EXPECT_EQ(memorizzata(caso.giocatore).pos, -1);
        EXPECT_EQ(righeElenco(1, 11), prima);
        EXPECT_FALSE(m.inFormazione(caso.giocatore));
    }
    // The refused players were not counted: a midfielder still fits.
    s.f.ui.clear();
    EXPECT_EQ(m.Inserisci(delRuolo(3)[0]), ModelloFormazioni::Esito::Inserito);
    EXPECT_EQ(moduloScelto(), QStringLiteral(" 4 - 4 - 2"));
}

TEST_F(FormazioniStagione, BenchLimitsAreCheckedSizeFirstThenRole)
{
    scegli(5);
    // Role limits 1, 2, 2, 2 make a bench of 7, whatever the stored total.
    regola(QStringLiteral("GiocInPanchinaP=1, GiocInPanchinaD=2, GiocInPanchinaC=2, GiocInPanchinaA=2, "
                          "GiocInPanchinaTotale=3"));
    EXPECT_EQ(m.maxRiserve(), 7);
    // One entry for each bench column, giving its role number: one goalkeeper, then two each of
    // roles 2, 3 and 4.
    EXPECT_EQ(m.colonnePanchina(), (QList<int>{1, 2, 2, 3, 3, 4, 4}));
    // Sends insertions to the bench even though no starter has been entered yet; otherwise the
    // first eleven would be starters.
    m.forzaPanchina = true;
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), c = delRuolo(3), a = delRuolo(4);
    EXPECT_EQ(m.Inserisci(p[0]), ModelloFormazioni::Esito::Inserito);
    s.f.ui.clear();
    EXPECT_EQ(m.Inserisci(p[1]), ModelloFormazioni::Esito::MaxRiserveRuolo);
    EXPECT_EQ(s.f.ui.texts(), QStringList{tf::kMaxRiserveRuolo});
    // With the goalkeeper these six fill the bench to 7 and all four roles to their limits.
    for (qint32 id : {d[0], d[1], c[0], c[1], a[0], a[1]})
        EXPECT_EQ(m.Inserisci(id), ModelloFormazioni::Esito::Inserito);
    s.f.ui.clear();
    // An eighth of a full role gets only the bench-size message.
    EXPECT_EQ(m.Inserisci(d[2]), ModelloFormazioni::Esito::MaxRiserve);
    // Both limits are broken by this defender. The bench size is checked first, so the role
    // message does not appear.
    EXPECT_EQ(s.f.ui.texts(), QStringList{tf::kMaxRiserve});
    EXPECT_EQ(memorizzata(d[2]).pos, -1);

    // A role limit of 0 refuses every reserve of the role; a total of 0 with no role limit
    // refuses every reserve.
    m.SvuotaFormazione();
    // The other roles keep 1, 2 and 2, so the bench still has room for 5 and the refusal can come
    // from the role limit alone.
    regola(QStringLiteral("GiocInPanchinaC=0"));
    s.f.ui.clear();
    EXPECT_EQ(m.Inserisci(c[0]), ModelloFormazioni::Esito::MaxRiserveRuolo);
    // A limit of -1 means none is set for the role. With all four at -1 the stored total counts
    // again, and 0 leaves no bench columns.
    regola(QStringLiteral("GiocInPanchinaP=-1, GiocInPanchinaD=-1, GiocInPanchinaC=-1, GiocInPanchinaA=-1, "
                          "GiocInPanchinaTotale=0"));
    EXPECT_TRUE(m.colonnePanchina().isEmpty());
    EXPECT_EQ(m.Inserisci(a[0]), ModelloFormazioni::Esito::MaxRiserve);
}

TEST_F(FormazioniStagione, TheNonEuLimitCountsStartersAndReserves)
{
    scegli(6);
    QList<qint32> extra;
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        extra << delRuolo(ruolo, true);
    // The roster may hold too few of these players; the test is then skipped, since the indexes
    // below need three.
    if (extra.size() < 3)
        GTEST_SKIP() << "the roster holds fewer than three non-EU players";
    regola(QStringLiteral("MaxExtracomunitariInFormazione=2"));
    m.forzaPanchina = true;
    EXPECT_EQ(m.Inserisci(extra[0]), ModelloFormazioni::Esito::Inserito);
    m.forzaPanchina = false;
    EXPECT_EQ(m.Inserisci(extra[1]), ModelloFormazioni::Esito::Inserito);
    // One reserve and one starter make two, which reaches the limit without passing it.
    EXPECT_EQ(m.ContaExtracomunitariInFormazione(), 2);
    s.f.ui.clear();
    EXPECT_EQ(m.Inserisci(extra[2]), ModelloFormazioni::Esito::Extracomunitari);
    EXPECT_EQ(s.f.ui.texts(), QStringList{tf::kLimiteExtracom});
    // The third is refused for the bench too, so going through the bench does not get around the
    // count.
    m.forzaPanchina = true;
    EXPECT_EQ(m.Inserisci(extra[2]), ModelloFormazioni::Esito::Extracomunitari);

    m.SvuotaFormazione();
    // Zero is a real limit here and does not mean unlimited: the first such player is already
    // refused.
    regola(QStringLiteral("MaxExtracomunitariInFormazione=0"));
    EXPECT_EQ(m.Inserisci(extra[0]), ModelloFormazioni::Esito::Extracomunitari);
}

TEST_F(FormazioniStagione, RemovalLeavesItsPlaceEmptyAndTheNextOneFillsIt)
{
    scegli(7);
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), c = delRuolo(3), a = delRuolo(4);
    // These eleven fill the starters, so the following insertions go to the bench by themselves,
    // without forzaPanchina.
    for (qint32 id : {p[0], d[0], d[1], d[2], d[3], c[0], c[1], c[2], c[3], a[0], a[1]})
        m.Inserisci(id);
    // Bench places 1, 2, 3; the one at 2 leaves and the next reserve takes 2 and row 13.
    m.Inserisci(p[1]);
    m.Inserisci(d[4]);
    m.Inserisci(c[4]);
    m.Rimuovi(d[4]);
    // Place 2 is row 13. It becomes 0 and the reserve at place 3 stays in row 14, because bench
    // places are not closed up on removal.
    EXPECT_EQ(righeElenco(12, 14), (QList<qint32>{p[1], 0, c[4]}));
    EXPECT_EQ(memorizzata(d[4]).pos, -1);
    m.Inserisci(a[2]);
    EXPECT_EQ(memorizzata(a[2]).pos, 2);
    EXPECT_EQ(righeElenco(13, 13), QList<qint32>{a[2]});
    // Bench 1, 2, 4 in use after 3 leaves and 4 comes: the next gets 3.
    m.Inserisci(d[5]);
    m.Rimuovi(c[4]);
    m.Inserisci(c[5]);
    // The new reserve takes the lowest free place, not the one after the highest in use.
    EXPECT_EQ(memorizzata(c[5]).pos, 3);

    // A starter leaves his row empty and the formation stays; the next starter fills it.
    const int riga = int(righeElenco(1, 11).indexOf(c[1])) + 1;
    // Removes by row number where Rimuovi goes by player; the row was found by index and raised by
    // one, as rows count from 1.
    m.RimuoviRiga(riga);
    EXPECT_EQ(righeElenco(riga, riga), QList<qint32>{0});
    EXPECT_EQ(moduloScelto(), QStringLiteral(" 4 - 4 - 2"));
    EXPECT_EQ(m.ContaTitolari(), 10);
    m.Inserisci(c[6]);
    EXPECT_EQ(righeElenco(riga, riga), QList<qint32>{c[6]});
    EXPECT_TRUE(s.f.ui.texts().isEmpty());
}

TEST_F(FormazioniStagione, EmptyingClearsTheMatchCalculationsMarksToo)
{
    m.SelezionaVoce(0);
    const qint32 id = m.elenco().at(0).idGiocatore;
    cFormazione f = memorizzata(id);
    // Sets by hand the marks that the match calculation leaves on a player, so that the emptying
    // has something to clear.
    f.Entrato = f.EntratoRiserva = true;
    f.Manuale = 99;
    AggiornaFormazione(db(), f);
    m.SvuotaFormazione();
    // Read again from the table, as the earlier copy would still show the old marks.
    const cFormazione dopo = memorizzata(id);
    EXPECT_EQ(dopo.pos, -1);
    EXPECT_FALSE(dopo.Entrato || dopo.EntratoRiserva);
    EXPECT_EQ(dopo.Manuale, 0);
    EXPECT_EQ(m.ContaTitolari(), 0);
}

TEST_F(FormazioniStagione, StoredStartersThatFitNoFormationAreResetWithOneWarning)
{
    m.SelezionaVoce(0);
    // Two goalkeepers are stored as starters straight in the table, past the checks of the
    // insertion, because the model itself would refuse the second.
    const QList<qint32> p = delRuolo(1);
    cFormazione f = memorizzata(p[0]);
    f.pos = 0;
    AggiornaFormazione(db(), f);
    f = memorizzata(p[1]);
    f.pos = 0;
    AggiornaFormazione(db(), f);
    // Selecting the entry again loads what was written and finds that no formation can hold it.
    m.SelezionaVoce(0);
    EXPECT_EQ(s.f.ui.texts(), QStringList{tf::kModuloReimpostato});
    // The reset takes out the whole line-up, reserves included, not just the extra goalkeeper.
    for (int i = 1; i < m.righe().size(); ++i)
        EXPECT_EQ(m.righe().at(i).Pos, -1);

    // A competition that allows no formation warns once and resets once.
    m.Inserisci(p[0]);
    // With no formation allowed even a lone goalkeeper cannot be placed, since an empty list fits
    // nothing.
    soloModuli({});
    m.SelezionaVoce(0);
    EXPECT_EQ(s.f.ui.texts(), QStringList{tf::kModuloReimpostato});
    EXPECT_EQ(memorizzata(p[0]).pos, -1);
}

TEST_F(FormazioniStagione, PenaltyTakersFollowTheInsertionsOfAKnockOutMatch)
{
    scegli(8);
    // This match type goes to penalties, so the page of takers is on and starters get an order as
    // they are inserted.
    tipoIncontro(6);
    ASSERT_TRUE(m.paginaRigori());
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), c = delRuolo(3), a = delRuolo(4);
    m.Inserisci(p[0]);
    m.forzaPanchina = true;
    // The reserve gets no order but takes up a row of the list, which is why the defender inserted
    // next is third and not second.
    m.Inserisci(c[5]);
    m.forzaPanchina = false;
    m.Inserisci(d[0]);
    // The list sized itself to the filled rows: the reserve took no order, the second
    // starter the third row.
    EXPECT_EQ(m.rigoristi(), (QList<qint32>{p[0], 0, d[0]}));
    EXPECT_EQ(memorizzata(c[5]).Rig, 0);
    EXPECT_EQ(memorizzata(d[0]).Rig, 3);
    // Swapping moves only the two.
    m.Inserisci(d[1]);
    m.Inserisci(d[2]);
    // A 0 marks a row without a taker. The two new defenders take rows 4 and 5 and leave the gap
    // in row 2 alone.
    EXPECT_EQ(m.rigoristi(), (QList<qint32>{p[0], 0, d[0], d[1], d[2]}));
    // Orders 1 and 5 change hands between p[0] and d[2]; the table must show it at once, as the
    // next lines check.
    EXPECT_TRUE(m.ScambiaRigoristi(1, 5));
    EXPECT_EQ(memorizzata(d[2]).Rig, 1);
    EXPECT_EQ(memorizzata(p[0]).Rig, 5);
    EXPECT_EQ(memorizzata(d[0]).Rig, 3);
    // Row 2 is empty, and a swap needs a taker in both rows.
    EXPECT_FALSE(m.ScambiaRigoristi(2, 3));
    // A removed taker frees his row; the others keep theirs.
    m.Rimuovi(d[0]);
    // Before the removal the rows were d[2], empty, d[0], d[1], p[0]. Row 3 becomes empty and
    // nobody moves up, so d[1] is still fourth.
    EXPECT_EQ(m.rigoristi(), (QList<qint32>{d[2], 0, 0, d[1], p[0]}));
    EXPECT_EQ(memorizzata(d[1]).Rig, 4);

    // A championship match takes no takers.
    tipoIncontro(1);
    EXPECT_FALSE(m.paginaRigori());
    m.Inserisci(a[0]);
    EXPECT_EQ(memorizzata(a[0]).Rig, 0);
}

TEST_F(FormazioniStagione, EveryFieldedPlayerIsATakerWhenTheCompetitionSaysSo)
{
    scegli(9);
    tipoIncontro(7);
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), c = delRuolo(3), a = delRuolo(4);
    for (qint32 id : {p[0], d[0], d[1], d[2], d[3], c[0], c[1], c[2], c[3], a[0], a[1]})
        m.Inserisci(id);
    // Eleven starters hold 1 to 11; five reserves entered before the rule comes in get 12
    // to 16 in roster order when the line-up is shown again.
    const QList<qint32> riserve = {p[1], d[4], c[4], a[2], a[3]};
    for (qint32 id : riserve)
        m.Inserisci(id);
    // Without the rule reserves get no order, even in a match that has takers.
    for (qint32 id : riserve)
        EXPECT_EQ(memorizzata(id).Rig, 0);
    regola(QStringLiteral("TuttiRigoristi=True"));
    // Collected in roster order, so the list also shows which reserve got which number: the eleven
    // starters keep 1 to 11 and the numbering goes on from 12.
    QList<int> ordini;
    for (int i = 1; i < m.righe().size(); ++i)
        if (m.righe().at(i).Pos > 0)
            ordini << memorizzata(m.righe().at(i).IDGiocatore).Rig;
    EXPECT_EQ(ordini, (QList<int>{12, 13, 14, 15, 16}));
    EXPECT_EQ(m.rigoristi().size(), 16);
    // Shown again with every fielded player numbered: nothing moves.
    const QList<qint32> prima = m.rigoristi();
    m.SelezionaVoce(m.voceScelta());
    // Showing the line-up must not number the takers afresh, or an order set by the user would be
    // lost whenever the entry is selected.
    EXPECT_EQ(m.rigoristi(), prima);
    // A new reserve becomes the seventeenth.
    m.Inserisci(d[5]);
    EXPECT_EQ(memorizzata(d[5]).Rig, 17);
}

TEST_F(FormazioniStagione, InferiorityIsStoredForTheEntrysSideAndBoundByTheStartersOnShow)
{
    scegli(10);
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), c = delRuolo(3), a = delRuolo(4);
    const QList<qint32> undici = {p[0], d[0], d[1], d[2], d[3], c[0], c[1], c[2], c[3], a[0], a[1]};
    // The eleventh player is held back, so ten starters are on show when the box is ticked.
    for (int k = 0; k < 10; ++k)
        m.Inserisci(undici[k]);
    // The match keeps one number for each side; the entry's team tells which of the two is its
    // own.
    const bool casa = m.incontro().IDCasa == m.voce()->idSquadra;
    // Both lambdas read the match again at each call, so they follow the changes made by the
    // model.
    const auto giocatori = [&] { return int(casa ? m.incontro().NGiocCasa : m.incontro().NGiocFuori); };
    const auto avversari = [&] { return int(casa ? m.incontro().NGiocFuori : m.incontro().NGiocCasa); };
    const int primaAvversari = avversari();

    m.SpuntaInferiorita(true);
    // Ticking takes over the number of starters on show, here 10, and stores it in the match.
    EXPECT_EQ(m.sceltaInferiorita(), 10);
    EXPECT_EQ(giocatori(), 10);
    s.f.ui.clear();
    // Nine is fewer than the ten starters on show, so the choice is refused and the stored 10
    // stays.
    m.ScegliInferiorita(9);
    EXPECT_EQ(s.f.ui.texts(), QStringList{tf::kInferioritaEccesso});
    EXPECT_EQ(giocatori(), 10);
    // With ten starters allowed the next player goes to the bench.
    m.Inserisci(undici[10]);
    EXPECT_EQ(memorizzata(undici[10]).pos, 1);
    m.SpuntaInferiorita(false);
    // Unticking restores the full eleven for this side and, as the next line checks, leaves the
    // opponents' number alone.
    EXPECT_EQ(giocatori(), 11);
    EXPECT_EQ(avversari(), primaAvversari);

    // Eleven on show: ticking warns and the box ends unticked.
    m.Rimuovi(undici[10]);
    // He was on the bench while ten was the limit. Inserted again with the limit back at eleven,
    // he becomes the eleventh starter.
    m.Inserisci(undici[10]);
    s.f.ui.clear();
    m.SpuntaInferiorita(true);
    EXPECT_EQ(s.f.ui.texts(), QStringList{tf::kInferiorita11});
    EXPECT_FALSE(m.inferioritaAttiva());
    EXPECT_EQ(giocatori(), 11);

    // A stored 9 with nine starters shows ticked with "9 Giocatori".
    for (int k = 9; k < 11; ++k)
        m.Rimuovi(undici[k]);
    m.SpuntaInferiorita(true);
    m.ScegliInferiorita(9);
    // Selecting the entry again makes the model take the box and the choice from the stored match
    // and not from what was just clicked.
    m.SelezionaVoce(m.voceScelta());
    EXPECT_TRUE(m.inferioritaAttiva());
    EXPECT_EQ(m.sceltaInferiorita(), 9);
    EXPECT_EQ(giocatori(), 9);
}

TEST_F(FormazioniStagione, CancelLeavesTheLeagueAsItWasAndOkKeepsTheChanges)
{
    // Taken before anything is changed, to be compared with the table after the cancel.
    const QStringList prima = tabellaFormazione();
    scegli(11);
    m.Inserisci(delRuolo(1)[0]);
    m.Annulla();
    EXPECT_FALSE(m.aperta());
    // Depth 0 means that the window's transaction has ended; one left open would also hold back
    // later work on the league.
    EXPECT_EQ(db().ProfonditaTransazioni(), 0);
    EXPECT_EQ(tabellaFormazione(), prima);

    ModelloFormazioni altro(db(), s.f.ui, contesto);
    // Opening comes first, so that the changes that follow fall inside the transaction that
    // Conferma ends.
    altro.Apri();
    altro.CaricaElencoSquadre(kGiornata);
    // Loading the list has selected the first entry, which has a stored line-up, so emptying it
    // does change the table.
    altro.SvuotaFormazione();
    altro.Conferma();
    EXPECT_EQ(db().ProfonditaTransazioni(), 0);
    EXPECT_NE(tabellaFormazione(), prima);
}

TEST_F(FormazioniStagione, TheGradesButtonListsShortLineUpsAndStaysOpenOnCorreggi)
{
    scegli(12);
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), c = delRuolo(3), a = delRuolo(4);
    // Nine starters, 1-3-4-1, with eleven declared, so the line-up is incomplete.
    for (qint32 id : {p[0], d[0], d[1], d[2], c[0], c[1], c[2], c[3], a[0]})
        m.Inserisci(id);
    const QString testo = m.voce()->testo;
    ControlloRegistrato controllo;
    EXPECT_FALSE(m.Voti(controllo));
    // The season's other line-ups are full, so this entry is the one listed.
    EXPECT_EQ(controllo.errori, QStringList{testo});
    EXPECT_TRUE(m.aperta());
    // The transaction is still open, so the user can go on correcting or cancel everything.
    EXPECT_EQ(db().ProfonditaTransazioni(), 1);

    // Declared 10 with 10 starters: listed as inferiority; declared 10 with 9: incomplete.
    m.Inserisci(a[1]);
    // Ten starters are on show at this point, so the tick declares 10.
    m.SpuntaInferiorita(true);
    controllo.errori.clear();
    EXPECT_FALSE(m.Voti(controllo));
    EXPECT_EQ(controllo.errori, QStringList{testo + QStringLiteral(" [inferiorità]")});
    // The declared number stays at 10 while nine starters are left, so the entry is listed as
    // incomplete and loses the inferiority note.
    m.Rimuovi(a[1]);
    EXPECT_FALSE(m.Voti(controllo));
    EXPECT_EQ(controllo.errori, QStringList{testo});

    // From here the answer lets the grades go ahead in spite of the list; the window then closes
    // and its transaction ends.
    controllo.risposta = true;
    EXPECT_TRUE(m.Voti(controllo));
    EXPECT_FALSE(m.aperta());
    EXPECT_EQ(db().ProfonditaTransazioni(), 0);
}

} // namespace qvr::test

namespace qvr::test {

TEST_F(FormazioniStagione, CopyingTakesTheOtherMatchWhenItFitsAndOnlyTheStartersWhenBenchesDiffer)
{
    // The Grand Prix line-up of the team as the source.
    scegli(13, QStringLiteral("Gran Premio"));
    // Kept as an index because the selection moves to the team's other entry before the copy.
    const int sorgente = m.voceScelta();
    const QList<qint32> p = delRuolo(1), d = delRuolo(2), c = delRuolo(3), a = delRuolo(4);
    // Eleven starters in 4-4-2, then a goalkeeper and a forward on bench places 1 and 2.
    for (qint32 id : {p[0], d[0], d[1], d[2], d[3], c[0], c[1], c[2], c[3], a[0], a[1], p[1], a[2]})
        m.Inserisci(id);
    scegli(13);
    ASSERT_TRUE(m.CandidatiCopia().contains(sorgente));
    m.CopiaDaVoce(sorgente);
    EXPECT_TRUE(s.f.ui.texts().isEmpty());
    EXPECT_EQ(memorizzata(d[3]).pos, 0);
    // The reserves keep the bench places they have in the source.
    EXPECT_EQ(memorizzata(p[1]).pos, 1);
    EXPECT_EQ(memorizzata(a[2]).pos, 2);
    EXPECT_EQ(m.ContaTitolari(), 11);

    // A bench of another size: only the starters, and the user is told.
    m.SvuotaFormazione();
    // The two benches now differ in size, so places on one no longer match those on the other.
    regola(QStringLiteral("GiocInPanchinaTotale=5"));
    m.CopiaDaVoce(sorgente);
    EXPECT_EQ(s.f.ui.texts(), QStringList{testi_formazioni::kCopiaPanchina});
    EXPECT_EQ(memorizzata(d[3]).pos, 0);
    EXPECT_EQ(memorizzata(p[1]).pos, -1);

    // A formation the target does not allow: refused, nothing written.
    m.SvuotaFormazione();
    // The source has four defenders and 3-4-3 has room for three, so the copy is refused as a
    // whole and not cut down to what fits.
    soloModuli({modulo(3, 4, 3)});
    s.f.ui.clear();
    m.CopiaDaVoce(sorgente);
    EXPECT_EQ(s.f.ui.texts(), QStringList{testi_formazioni::kCopiaModulo});
    EXPECT_EQ(memorizzata(d[3]).pos, -1);
}

TEST_F(FormazioniStagione, TheLastPlayedMatchIsCopiedWithTheStartersNumberedAsTakers)
{
    scegli(14);
    tipoIncontro(6);
    // Takes the line-up from the team's last played match, so no source entry is given.
    m.CopiaDaPrecedente();
    EXPECT_TRUE(s.f.ui.texts().isEmpty());
    // The season's 4-4-2 elevens: eleven starters numbered 11 down to 1, seven on the bench.
    EXPECT_EQ(m.ContaTitolari(), 11);
    EXPECT_EQ(m.riserveCaricate()[0], 7);
    QList<int> ordini;
    // The starters are picked out by Pos 0 in roster order, so the list below also checks who gets
    // which number: 11 goes to the first of them and 1 to the last.
    for (int i = 1; i < m.righe().size(); ++i)
        if (m.righe().at(i).Pos == 0)
            ordini << m.righe().at(i).Rig;
    EXPECT_EQ(ordini, (QList<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

} // namespace qvr::test
