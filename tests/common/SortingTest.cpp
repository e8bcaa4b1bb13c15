#include "common/Sorting.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

using namespace qvr;

namespace {

struct Team
{
    int ID = 0;
    QString Nome;
};

struct Row
{
    QString Nome;
    quint8 Ruolo = 0;
    int Posizione = 0; // travels with the row
};

// Slot 0 stays unused, as in the program's arrays; it carries a marker the sort must not touch.
QStringList oneBased(QStringList items)
{
    items.prepend(QStringLiteral("<slot0>"));
    return items;
}

} // namespace

TEST(Sorting, TextsCompareByCharacterCodes)
{
    QStringList texts = oneBased({QStringLiteral("zeta"), QStringLiteral("Zeta"), QStringLiteral("àlfa"),
                                  QStringLiteral("alfa"), QStringLiteral("Alfa"), QStringLiteral("al"),
                                  QStringLiteral("b")});
    OrdinaStringhe(texts, 1, texts.size() - 1);
    EXPECT_EQ(texts, oneBased({QStringLiteral("Alfa"), QStringLiteral("Zeta"), QStringLiteral("al"),
                               QStringLiteral("alfa"), QStringLiteral("b"), QStringLiteral("zeta"),
                               QStringLiteral("àlfa")}));
}

TEST(Sorting, OnlyTheGivenRangeIsSorted)
{
    struct Case { QList<double> input; int first, last; QList<double> expected; };
    const Case cases[] = {
        {{0, 6.5, 5, 7.25, 6}, 1, 4, {0, 5, 6, 6.5, 7.25}},
        {{0, 9, 3, 2, 1, -4}, 2, 4, {0, 9, 1, 2, 3, -4}},
        {{0, 3, 2, 1}, 2, 2, {0, 3, 2, 1}},         // one element: unchanged
        {{0, 1, 1, 1}, 1, 3, {0, 1, 1, 1}},
        {{0, -1, 10, -1, 10}, 1, 4, {0, -1, -1, 10, 10}},
    };
    for (const Case &c : cases) {
        QList<double> values = c.input;
        OrdinaValori(values, c.first, c.last);
        EXPECT_EQ(values, c.expected);
    }
}

TEST(Sorting, LargeInputsMatchAReferenceSort)
{
    std::mt19937 rng(7);
    for (int n : {2, 3, 10, 257, 2000}) {
        std::vector<double> values(n + 1, -99);
        for (int i = 1; i <= n; ++i)
            values[i] = double(rng() % 50) / 2; // many equal keys
        std::vector<double> expected = values;
        std::sort(expected.begin() + 1, expected.end());
        OrdinaValori(values, 1, n);
        EXPECT_EQ(values, expected) << n;
    }
    std::vector<double> sorted(1001);
    for (int i = 0; i <= 1000; ++i)
        sorted[i] = i;
    const std::vector<double> before = sorted;
    OrdinaValori(sorted, 1, 1000);
    EXPECT_EQ(sorted, before);
}

TEST(Sorting, TeamsByNameStoredByValueOrThroughPointers)
{
    std::vector<Team> teams = {{}, {1, QStringLiteral("Roma")}, {2, QStringLiteral("inter")},
                               {3, QStringLiteral("Inter")}, {4, QStringLiteral("Atalanta")}};
    OrdinaSquadreDiA(teams, 1, 4);
    QList<int> ids;
    for (int i = 1; i <= 4; ++i)
        ids << teams[i].ID;
    EXPECT_EQ(ids, (QList<int>{4, 3, 1, 2}));

    std::vector<std::shared_ptr<Team>> refs = {nullptr, std::make_shared<Team>(Team{1, QStringLiteral("b")}),
                                               std::make_shared<Team>(Team{2, QStringLiteral("a")})};
    const Team *second = refs[2].get();
    OrdinaSquadreDiA(refs, 1, 2);
    EXPECT_EQ(refs[1].get(), second); // the references changed places, not the records
    EXPECT_EQ(refs[0], nullptr);
}

TEST(Sorting, LineUpByRoleThenEachRoleRunByName)
{
    std::vector<Row> rows = {{},
                             {QStringLiteral("Totti"), 4, 10},
                             {QStringLiteral("Buffon"), 1, 1},
                             {QStringLiteral("Pirlo"), 3, 21},
                             {QStringLiteral("Abbiati"), 1, 12},
                             {QStringLiteral("Nesta"), 2, 13}};
    OrdinaElencoPerNumero(rows, 1, 5, &Row::Ruolo);
    QList<int> roles;
    for (int i = 1; i <= 5; ++i)
        roles << rows[i].Ruolo;
    EXPECT_EQ(roles, (QList<int>{1, 1, 2, 3, 4}));

    OrdinaElencoPerNome(rows, 1, 2, &Row::Nome);
    // Whole rows moved: each name still has its own position.
    EXPECT_EQ(rows[1].Nome, QStringLiteral("Abbiati"));
    EXPECT_EQ(rows[1].Posizione, 12);
    EXPECT_EQ(rows[2].Nome, QStringLiteral("Buffon"));
    EXPECT_EQ(rows[2].Posizione, 1);
    EXPECT_EQ(rows[5].Nome, QStringLiteral("Totti"));

    // The graded variants take any projection of the row.
    OrdinaFormazionePerNome(rows, 1, 5, [](const Row &r) { return r.Nome; });
    EXPECT_EQ(rows[1].Nome, QStringLiteral("Abbiati"));
    EXPECT_EQ(rows[5].Nome, QStringLiteral("Totti"));
    OrdinaFormazionePerNumero(rows, 1, 5, &Row::Ruolo);
    EXPECT_EQ(rows[5].Ruolo, 4);
}
