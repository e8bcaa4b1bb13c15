/*
 * Checks two lookups with fixed examples: the choice of a free window number, and the match of a
 * menu id or a code to its view kind.
 */
#include "app/TipiVista.h"

#include <gtest/gtest.h>

using namespace qvr;

TEST(TipiVista, TheLowestNumberNoListedWindowCarries)
{
    EXPECT_EQ(TrovaNumeroFinestraLibero({}), 0);
    // The lowest gap wins over the number after the highest: 0 and 1 are taken, so 2 comes before
    // 4. The list need not be sorted.
    EXPECT_EQ(TrovaNumeroFinestraLibero({0, 1, 3}), 2);
    EXPECT_EQ(TrovaNumeroFinestraLibero({3, 1, 2}), 0);
    EXPECT_EQ(TrovaNumeroFinestraLibero({2, 0, 1}), 3);
}

TEST(TipiVista, MenuIdsNameTheirKindByTheirBeginning)
{
    const struct
    {
        const char *id;
        const char *codice; // nullptr: no kind
    } casi[] = {{"Calendario_3", "CALENDARIO"}, {"Seriea_-1", "SERIEA"},   {"SerieA_0", "SERIEA"},
                {" Tflop_2", "TFLOP"},          {"Top_-1", "TOP"},         {"Regvoti_5", "REGVOTI"},
                {"Giocatore_1", "GIOCATORE"},   {"Squadra_-1", "SQUADRA"}, {"Classifica_4", "CLASSIFICA"},
                {"ID_Opzioni", nullptr}};
    for (const auto &c : casi) {
        const DescrizioneTipoVista *tipo = TipoVistaDaIdVoce(QString::fromLatin1(c.id));
        if (!c.codice)
            EXPECT_EQ(tipo, nullptr) << c.id;
        else
            ASSERT_NE(tipo, nullptr) << c.id;
        if (c.codice && tipo) {
            EXPECT_EQ(tipo->codice, QString::fromLatin1(c.codice)) << c.id;
        }
    }
    // Case and a trailing blank are ignored here, but a code one letter short finds no kind.
    ASSERT_NE(TipoVistaDaCodice(QStringLiteral("calendario ")), nullptr);
    EXPECT_EQ(TipoVistaDaCodice(QStringLiteral("CALENDARI")), nullptr);
}
