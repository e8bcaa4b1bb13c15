// The matchday entries of the standings window and the texts of its group list.
#include "db/fixtures/PairingsWithoutMatches.h"
#include "views/standings/FiltriClassifica.h"
#include "views/standings/GiornateClassifica.h"
#include "tests/support/Season.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// The braces fill RigaGiornata by position, so the arguments must stay in the order of its fields.
// The competition and group IDs have the same type and would swap without a compile error.
RigaGiornata riga(qint16 giornata, qint32 comp, qint32 girone, const char *nomeComp, const char *nomeGirone,
                  const char *desc)
{
    return {giornata, comp, girone, QString::fromUtf8(nomeComp), QString::fromUtf8(nomeGirone), QString::fromUtf8(desc)};
}

// Keeps the order of the entries, so comparing the result with an expected list checks the sorting
// as well as the texts.
QStringList testi(const QList<VoceGiornata> &voci)
{
    QStringList t;
    for (const VoceGiornata &v : voci)
        t << v.testo;
    return t;
}

} // namespace

TEST(GiornateClassifica, EntriesGroupAndNameTheirRows)
{
    struct Caso
    {
        const char *nome;
        QList<RigaGiornata> righe;
        QStringList attese;
    };
    // With the nameless group, group 22 comes out before group 20: entries of one matchday and
    // competition are not ordered by group ID, and the blank name goes first. In the ordering case
    // matchday 8 precedes 9, and within 9 description A precedes b; each of these two entries
    // keeps the spelling of its own row, campionato and Campionato.
    const Caso casi[] = {
        {"no description: the Serie A matchday; several matches make one entry",
         {riga(7, 1, 10, "Campionato", "", ""), riga(7, 1, 10, "Campionato", "", " ")},
         {QStringLiteral("(Serie A:7) [Campionato]")}},
        {"descriptions equal but for case and blanks make one entry",
         {riga(3, 1, 10, " Campionato ", "", "3a giornata"), riga(3, 1, 10, "Campionato", "", " 3A GIORNATA ")},
         {QStringLiteral("3a giornata [Campionato]")}},
        {"two groups of one competition on a matchday are both named, however many matches",
         {riga(2, 2, 21, "Coppa", "B", "1a"), riga(2, 2, 20, "Coppa", "A", "1a"), riga(2, 2, 20, "Coppa", "A", "1a"),
          riga(2, 2, 21, "Coppa", "B", "1a")},
         {QStringLiteral("1a [Coppa - A]"), QStringLiteral("1a [Coppa - B]")}},
        {"a group without a name is named by its ID",
         {riga(4, 2, 20, "Coppa", "A", ""), riga(4, 2, 22, "Coppa", " ", "")},
         {QStringLiteral("(Serie A:4) [Coppa - (22)]"), QStringLiteral("(Serie A:4) [Coppa - A]")}},
        {"the single group of a competition is never named, beside another competition",
         {riga(5, 2, 20, "Coppa", "A", ""), riga(5, 1, 10, "Campionato", "Unico", "")},
         {QStringLiteral("(Serie A:5) [Campionato]"), QStringLiteral("(Serie A:5) [Coppa]")}},
        {"order: matchday, competition, group, description; an entry takes its first row's names",
         {riga(9, 1, 10, "Campionato", "", "b"), riga(8, 3, 30, "Super", "", ""), riga(9, 1, 10, "campionato", "", "A")},
         {QStringLiteral("(Serie A:8) [Super]"), QStringLiteral("A [campionato]"), QStringLiteral("b [Campionato]")}},
        {"no rows, no entries", {}, {}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(testi(CostruisciVociGiornate(c.righe)), c.attese) << c.nome;
}

TEST(GiornateClassifica, EntryKeepsItsMatchdayCompetitionAndGroup)
{
    // Competition 4 has two groups here, but on different matchdays, so neither is named in the
    // texts: groups are counted per matchday. Matchday 11 is given second and comes out first.
    const QList<VoceGiornata> voci =
        CostruisciVociGiornate({riga(12, 4, 40, "Coppa", "Semifinali", "Andata"), riga(11, 4, 41, "Coppa", "", "")});
    ASSERT_EQ(voci.size(), 2);
    EXPECT_EQ(voci[0], (VoceGiornata{11, 4, 41, QStringLiteral("(Serie A:11) [Coppa]")}));
    EXPECT_EQ(voci[1], (VoceGiornata{12, 4, 40, QStringLiteral("Andata [Coppa]")}));
}

// A list filled earlier takes the texts of the entries read now, entry by entry, keeping its
// own entries and their order.
TEST(GiornateClassifica, EntriesFilledEarlierTakeTheTextsOfTheirEntriesNow)
{
    const auto voce = [](qint16 giornata, qint32 comp, qint32 girone, const char *testo) {
        return VoceGiornata{giornata, comp, girone, QString::fromUtf8(testo)};
    };
    struct Caso
    {
        const char *nome;
        QList<VoceGiornata> mostrate;
        QList<VoceGiornata> attuali;
        QStringList attesi;
    };
    // The first list fixes the number and order of the results, the second supplies the texts.
    // Entries are matched on matchday, competition and group; where these are equal, as for Andata
    // and Bis on matchday 12, the first shown takes the first read and the second takes the
    // second. In the last case matchday 5 finds no partner and leaves an empty text in its place,
    // while matchday 6 adds nothing.
    const Caso casi[] = {
        {"a competition renamed",
         {voce(1, 1, 10, "1a [Campionato]"), voce(1, 2, 20, "(Serie A:1) [Coppa]")},
         {voce(1, 1, 10, "1a [Lega]"), voce(1, 2, 20, "(Serie A:1) [Coppa]")},
         {QStringLiteral("1a [Lega]"), QStringLiteral("(Serie A:1) [Coppa]")}},
        {"two entries of one matchday and group, told apart by their place",
         {voce(12, 4, 40, "Andata [Coppa]"), voce(12, 4, 40, "Bis [Coppa]")},
         {voce(12, 4, 40, "Andata [Trofeo]"), voce(12, 4, 40, "Bis [Trofeo]")},
         {QStringLiteral("Andata [Trofeo]"), QStringLiteral("Bis [Trofeo]")}},
        {"the list's own order, whatever the order read now",
         {voce(3, 1, 10, "3a [A]"), voce(2, 1, 10, "2a [A]")},
         {voce(2, 1, 10, "2a [B]"), voce(3, 1, 10, "3a [B]")},
         {QStringLiteral("3a [B]"), QStringLiteral("2a [B]")}},
        {"an entry whose matches are gone, and one added since, which the list does not take",
         {voce(5, 1, 10, "5a [A]")},
         {voce(6, 1, 10, "6a [A]")},
         {QString()}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(TestiGiornateAttuali(c.mostrate, c.attuali), c.attesi) << c.nome;
}

TEST(GiornateClassifica, GroupTextsNameCompetitionGroupAndID)
{
    // Both names are trimmed before they are joined. A group name of blanks drops out together
    // with its separating space, while the ID stays.
    EXPECT_EQ(TestoGirone(QStringLiteral(" Coppa "), QStringLiteral("A "), 12), QStringLiteral("Coppa A [12]"));
    EXPECT_EQ(TestoGirone(QStringLiteral("Coppa"), QStringLiteral("  "), 12), QStringLiteral("Coppa [12]"));
}

TEST(GiornateClassifica, SeasonListsItsCompetitionsGroupsAndMatchdays)
{
    Season stagione;
    const FiltriClassifica f = CaricaFiltri(stagione.db());
    // The cup has several groups: it is listed only by its groups.
    ASSERT_EQ(f.competizioni.size(), 2);
    // A listed competition carries the ID of its group, the same value the group list and the
    // matchday entries use.
    EXPECT_EQ(f.competizioni[0].idGirone, stagione.competizioni.gironeCampionato);
    EXPECT_EQ(f.competizioni[1].idGirone, stagione.competizioni.gironeGranPremio);
    // Checked by membership below, so neither the order of the groups nor further groups in the
    // list would fail the test.
    QList<qint32> gironi;
    for (const VoceGirone &g : f.gironi)
        gironi << g.idGirone;
    EXPECT_TRUE(gironi.contains(stagione.competizioni.gironeCampionato));
    for (qint32 g : stagione.competizioni.gironiCoppa)
        EXPECT_TRUE(gironi.contains(g));
    // Every championship matchday has its entry, in matchday order.
    int campionato = 0;
    // Starting from 0 lets the first entry pass, and equal neighbours are allowed because several
    // entries can share a matchday.
    qint16 precedente = 0;
    for (const VoceGiornata &v : f.giornate) {
        EXPECT_GE(v.giornataDiA, precedente);
        precedente = v.giornataDiA;
        campionato += v.idGirone == stagione.competizioni.gironeCampionato ? 1 : 0;
    }
    EXPECT_EQ(campionato, 38);
}

TEST(GiornateClassifica, SeasonEntriesAreThoseOfTheFullMatchAndPairingLists)
{
    Season stagione;
    TabellaIncontri tabella;
    ListaGiornateIncontri(stagione.db(), tabella);
    ListaGiornateAccoppiamenti(stagione.db(), tabella);
    // The knock-out groups wait for their teams: some pairings have no match yet.
    ASSERT_TRUE(std::any_of(tabella.begin(), tabella.end(), [](const RigaTabellaIncontri &r) {
        // Without such a row the comparison below would hold without covering pairings that have
        // no match.
        return r[colonnaIncontro::TipoRiga].toInt() == tipoRiga::AccoppiamentoSenzaIncontro;
    }));
    // One side needs only the database, the other goes from the filled table through RigheGiornate
    // and CostruisciVociGiornate. List equality also compares the order, so the two routes must
    // sort alike.
    EXPECT_EQ(CaricaListaGiornate(stagione.db()), CostruisciVociGiornate(RigheGiornate(tabella)));
}

} // namespace qvr::test
