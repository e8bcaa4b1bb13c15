// The writes of the divisions windows.
#include "db/fixtures/CompetitionDivisions.h"
#include "db/records/cDivisione.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "league/Divisions.h"
#include "tests/league/SchemeFixture.h"

#include <algorithm>

namespace qvr::test {

// Adds lookups by name to the shared scheme fixture, because the functions under test create
// divisions without handing back their IDs.
class DivisionsTest : public SchemeFixture
{
protected:
    QStringList nomi()
    {
        QList<cDivisione> d;
        ListaDivisioni(db, d);
        QStringList out;
        for (const cDivisione &x : d)
            out << x.Nome;
        return out;
    }
    // Returns 0 when no division has the name, the same value a team without a division carries.
    qint32 divisione(const QString &nome)
    {
        QList<cDivisione> d;
        ListaDivisioni(db, d);
        for (const cDivisione &x : d)
            if (x.Nome == nome)
                return x.ID;
        return 0;
    }
};

TEST_F(DivisionsTest, SwitchingOnMakesTwoDivisionsLinkedToEveryCompetition)
{
    ASSERT_TRUE(CreaDivisioniPredefinite(db, {coppa, campionato}));
    EXPECT_EQ(nomi(), (QStringList{QStringLiteral("Divisione 1"), QStringLiteral("Divisione 2")}));
    // Two divisions times two competitions give four links; the third division below adds one per
    // competition, making six.
    EXPECT_EQ(conta(db, QStringLiteral("DivComp")), 4);
    // The stored name loses its outer spaces, and its double quotes become single ones.
    ASSERT_TRUE(AggiungiDivisioneACompetizioni(db, QStringLiteral("  La \"Terza\" "), {coppa, campionato}));
    EXPECT_EQ(nomi().last(), QStringLiteral("La 'Terza'"));
    EXPECT_EQ(conta(db, QStringLiteral("DivComp")), 6);
}

TEST_F(DivisionsTest, DeletingADivisionTakesItsLinksAndLeavesItsTeamsWithout)
{
    ASSERT_TRUE(CreaDivisioniPredefinite(db, {coppa}));
    const qint32 d2 = divisione(QStringLiteral("Divisione 2"));
    ASSERT_TRUE(AssegnaDivisioni(db, {{squadre[0], d2}, {squadre[1], divisione(QStringLiteral("Divisione 1"))}}));
    // Renaming keeps the ID, so d2 still names the same division in the deletion below.
    ASSERT_TRUE(RinominaDivisione(db, d2, QStringLiteral("Sud")));
    EXPECT_EQ(nomi(), (QStringList{QStringLiteral("Divisione 1"), QStringLiteral("Sud")}));
    ASSERT_TRUE(EliminaDivisioneConLegami(db, d2));
    // One competition had two links, and only that of the deleted division goes.
    EXPECT_EQ(conta(db, QStringLiteral("DivComp")), 1);
    cFantasquadra s;
    s.ID = squadre[0];
    LeggiFantasquadra(db, s);
    EXPECT_EQ(s.IDDIvisione, 0);
    ASSERT_TRUE(DisabilitaDivisioni(db));
    EXPECT_EQ(conta(db, QStringLiteral("Divisione")), 0);
    // squadre[1] was still in "Divisione 1" until now, so switching divisions off also has to
    // clear the teams.
    EXPECT_EQ(conta(db, QStringLiteral("Fantasquadra"), QStringLiteral("IDDivisione<>0")), 0);
}

TEST_F(DivisionsTest, ACompetitionsLinksAreReplacedWhole)
{
    ASSERT_TRUE(CreaDivisioniPredefinite(db, {coppa, campionato}));
    const qint32 d1 = divisione(QStringLiteral("Divisione 1"));
    // Both divisions were linked; the list given is the complete new set, so the link to the
    // second one disappears.
    ASSERT_TRUE(ScriviDivisioniCompetizione(db, coppa, {d1}));
    QList<qint32> legami;
    ListaDivisioniCompetizione(db, coppa, legami);
    EXPECT_EQ(legami, QList<qint32>{d1});
    ListaDivisioniCompetizione(db, campionato, legami);
    // The other competition keeps its two links.
    EXPECT_EQ(legami.size(), 2);
}

} // namespace qvr::test
