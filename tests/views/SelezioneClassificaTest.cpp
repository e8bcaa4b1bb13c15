// What each standings type selects from the window's lists, and how the type button moves.
#include "views/standings/SelezioneClassifica.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Checks how a standings type from 0 to 3 and the window's list positions become a selection, and
// how that type is first chosen, stepped and read from text. The lists built here are parallel:
// the position chosen in a visible list also indexes the list holding the matching ids. Each test
// sets positions on its own copy and compares the result. Differing ids such as 30 and 20 reveal
// which list was read.
ListeFiltri liste()
{
    ListeFiltri l;
    l.cmbComp = {{QStringLiteral("Campionato"), 1}, {QStringLiteral("Gran Premio"), 3}};
    l.cmbIDGir = {QStringLiteral("10"), QStringLiteral("30")};
    l.cmbGir = {{QStringLiteral("Campionato [10]"), 10}, {QStringLiteral("Coppa A [20]"), 20}};
    l.cmbIdComp = {QStringLiteral("1"), QStringLiteral("2")};
    // The numbers are matchdays and repeat across competitions, so the position has to tell
    // entries apart. The spaces around the last text let a later test see them trimmed.
    const QList<VoceLista> giornate{{QStringLiteral("(Serie A:1) [Campionato]"), 1},
                                    {QStringLiteral("(Serie A:1) [Coppa - A]"), 1},
                                    {QStringLiteral(" (Serie A:2) [Coppa - A] "), 2}};
    l.cmbGiornata = l.cmbDa = l.cmbA = giornate;
    l.lstGiornateIDComp = {{QStringLiteral("1"), 10}, {QStringLiteral("2"), 20}, {QStringLiteral("2"), 20}};
    return l;
}

} // namespace

TEST(SelezioneClassifica, EachTypeSelectsFromItsOwnLists)
{
    ListeFiltri l = liste();
    l.comp = 1;
    l.gir = 1;
    l.giornata = 1;
    l.da = 2;
    l.a = 0; // "to" before "from": the range is passed as it is
    struct Caso
    {
        int tipo;
        std::optional<SelezioneClassifica> attesa;
    };
    // In the series row, da = 2 supplies ids 2 and 20 and matchday 2, while a = 0 adds just its
    // matchday 1; the ids 1 and 10 at that position are ignored. A single matchday fills both
    // ends.
    const Caso casi[] = {
        {0, SelezioneClassifica{3, 30, 0, 0, false}},
        {1, SelezioneClassifica{2, 20, 0, 0, false}},
        {2, SelezioneClassifica{2, 20, 1, 1, true}},
        {3, SelezioneClassifica{2, 20, 2, 1, true}},
        {4, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(SelezioneDelTipo(c.tipo, l), c.attesa) << c.tipo;
}

TEST(SelezioneClassifica, NoSelectedEntryNoSelection)
{
    ListeFiltri l = liste();
    for (int tipo = 0; tipo < 4; ++tipo)
        EXPECT_FALSE(SelezioneDelTipo(tipo, l)) << tipo;
    l.da = 0; // a series needs both ends
    EXPECT_FALSE(SelezioneDelTipo(3, l));
    // The text needs the start position alone, so it exists even though the selection does not.
    EXPECT_FALSE(TestoFiltroScelto(3, l) == std::nullopt);
    l.a = 5; // beyond the list
    EXPECT_FALSE(SelezioneDelTipo(3, l));
}

TEST(SelezioneClassifica, ShortHiddenListsReadZero)
{
    ListeFiltri l = liste();
    // Type 0 still finds competition 1 in the visible list and reads 0 for the missing second id.
    // Type 2 takes both ids from the cleared list, so both read 0 while matchday 2 survives.
    l.cmbIDGir.clear();
    l.lstGiornateIDComp.clear();
    l.comp = 0;
    l.giornata = 2;
    EXPECT_EQ(SelezioneDelTipo(0, l), (SelezioneClassifica{1, 0, 0, 0, false}));
    EXPECT_EQ(SelezioneDelTipo(2, l), (SelezioneClassifica{0, 0, 2, 2, true}));
}

TEST(SelezioneClassifica, WindowListTextIsTheVisibleFilterEntry)
{
    ListeFiltri l = liste();
    l.da = 2;
    l.giornata = 0;
    EXPECT_EQ(TestoFiltroScelto(3, l), QStringLiteral("(Serie A:2) [Coppa - A]"));
    EXPECT_EQ(TestoFiltroScelto(2, l), QStringLiteral("(Serie A:1) [Campionato]"));
    EXPECT_EQ(TestoFiltroScelto(0, l), std::nullopt);
}

TEST(SelezioneClassifica, TypeButtonCycleSkipsDisabledTypes)
{
    struct Caso
    {
        int tipo;
        bool competizioni, gironi;
        int atteso;
    };
    // From type 3 the step wraps round to 0, or on to 2 when both flags are off.
    const Caso casi[] = {
        {0, true, true, 1}, {0, true, false, 2}, {1, true, true, 2},  {2, true, true, 3},
        {3, true, true, 0}, {3, false, true, 1}, {3, false, false, 2},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(TipoSuccessivo(c.tipo, c.competizioni, c.gironi), c.atteso) << c.tipo << c.competizioni << c.gironi;
}

TEST(SelezioneClassifica, FirstTypeIsTheFirstListWithEntries)
{
    EXPECT_EQ(TipoIniziale(2, 5, 9), 0);
    EXPECT_EQ(TipoIniziale(0, 5, 9), 1);
    EXPECT_EQ(TipoIniziale(0, 0, 9), 2);
    EXPECT_EQ(TipoIniziale(0, 0, 0), std::nullopt);
    // Surrounding spaces are accepted; 4 lies past the last type and gives none.
    EXPECT_EQ(TipoClassificaDaTesto(QStringLiteral(" 3 ")), 3);
    EXPECT_EQ(TipoClassificaDaTesto(QString()), std::nullopt);
    EXPECT_EQ(TipoClassificaDaTesto(QStringLiteral("4")), std::nullopt);
    EXPECT_EQ(TipoDaIdStrumento(QStringLiteral("ID_SeriediGiornate")), 3);
    EXPECT_EQ(TipoDaIdStrumento(QStringLiteral("ID_mnuC")), std::nullopt);
}

} // namespace qvr::test
