// The proposals of the pairing of old and new players by name.
#include "exchange/continuation/Associazione.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Gives the candidates ids from 100 up, so an id returned by mistake cannot pass for a position,
// which counts from 1.
CandidatiAssociazione candidati(const QStringList &nomi)
{
    QList<CandidatoAssociazione> elenco;
    for (int i = 0; i < nomi.size(); ++i)
        elenco.append({100 + i, nomi[i]});
    return CandidatiAssociazione(elenco);
}

} // namespace

TEST(Associazione, ProposalsFollowExactThenLongestBeginning)
{
    // Worked lengths: "DA XYZ" shares "DA " with "DA QWE", counted as 2 because of the final
    // blank, and "DA" with "DAK", also 2, so the first wins. "Bianchi M." shares 5 letters with
    // "Bianca" and 7, after the same reduction, with "Bianchi L.", so the second wins.
    const struct
    {
        const char *caso;
        QString vecchio;
        QStringList nuovi;
        int posizione;   // 0: "-- ASSENTE --"
        // True for an exact name and also when no candidate shares the first letter, since absence
        // is then a settled answer; a partial match gives false and is left to be checked.
        bool sicura;
    } casi[] = {
        {"a shared beginning ending in a blank counts one shorter; the earlier of equals wins",
         QStringLiteral("DA XYZ"), {QStringLiteral("DA QWE"), QStringLiteral("DAK")}, 1, false},
        {"case and outer blanks do not count", QStringLiteral("  Abcde "), {QStringLiteral("ABCDE")}, 1, true},
        {"the exact name wins over a longer beginning elsewhere", QStringLiteral("Rossi"),
         {QStringLiteral("Rossini"), QStringLiteral("ROSSI")}, 2, true},
        {"the longest beginning wins over an earlier shorter one", QStringLiteral("Bianchi M."),
         {QStringLiteral("Bianca"), QStringLiteral("Bianchi L.")}, 2, false},
        {"no candidate shares the first letter", QStringLiteral("Zeta"),
         {QStringLiteral("Alfa"), QStringLiteral("Beta")}, 0, true},
        {"an empty new archive", QStringLiteral("Rossi"), {}, 0, true},
        {"one letter in common is enough to be checked", QStringLiteral("Verdi"), {QStringLiteral("Vasco")}, 1, false},
        {"a longer old name finds the shorter candidate whole", QStringLiteral("Totti Francesco"),
         {QStringLiteral("Toni"), QStringLiteral("Totti")}, 2, false},
    };
    for (const auto &c : casi) {
        const PropostaAssociazione p = PropostaAssociazione::per(c.vecchio, candidati(c.nuovi));
        EXPECT_EQ(p.posizione, c.posizione) << c.caso;
        EXPECT_EQ(p.sicura, c.sicura) << c.caso;
    }
}

TEST(Associazione, ListTextJoinsTrimmedNamesByTabs)
{
    EXPECT_EQ(candidati({QStringLiteral(" Alfa "), QStringLiteral("Beta")}).testoLista(), QStringLiteral("Alfa\tBeta"));
    // QString compares null and empty as equal, so this accepts either for an empty list.
    EXPECT_EQ(candidati({}).testoLista(), QString());
}

} // namespace qvr::test
