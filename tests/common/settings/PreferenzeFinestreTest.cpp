#include "common/settings/PreferenzeFinestre.h"
#include "tests/common/settings/SettingsFixture.h"

using namespace qvr;
using namespace Qt::StringLiterals;

namespace {
using PreferenzeFinestreTest = test::SettingsFixture;
}

TEST_F(PreferenzeFinestreTest, DefaultsWithoutAnOptionsFile)
{
    const auto toolbar = CaricaOpzioniToolbar(archivio);
    ASSERT_TRUE(toolbar.has_value());
    EXPECT_FALSE(toolbar->TLBLargeIcons);
    EXPECT_TRUE(toolbar->TLBShowTooltips);
    EXPECT_TRUE(toolbar->TLBShowShortcutsInTooltips);
    EXPECT_EQ(toolbar->TLBPersonalizedMenus, 1);
    EXPECT_EQ(toolbar->TLBMenuAnimations, 1);

    Opzioni o;
    EXPECT_TRUE(CaricaOpzioniCalciomercato(archivio, o));
    EXPECT_EQ(o.CMSquadra, -1);
    EXPECT_EQ(o.CMInLista, u"PDCA"_s);
    EXPECT_EQ(o.CMOrdine, u"43201"_s);
}

TEST_F(PreferenzeFinestreTest, RoundTripsAndTheOptionSetLeavesThemAlone)
{
    OpzioniToolbar t;
    t.TLBPersonalizedMenus = 3;
    t.TLBLargeIcons = true;
    t.TLBShowTooltips = false;
    t.TLBShowShortcutsInTooltips = false;
    t.TLBMenuAnimations = 2;
    SalvaOpzioniToolbar(archivio, t);
    Opzioni cm;
    cm.CMInLista = u"DA"_s;
    cm.CMSquadra = 4;
    cm.CMOrdine = u"01234"_s;
    SalvaOpzioniCalciomercato(archivio, cm);

    Opzioni tutte; // a save of the whole set writes none of these keys
    archivio.CaricaOpzioni(tutte);
    archivio.SalvaOpzioni(tutte);

    const auto toolbar = CaricaOpzioniToolbar(archivio);
    ASSERT_TRUE(toolbar.has_value());
    EXPECT_EQ(toolbar->TLBPersonalizedMenus, 3);
    EXPECT_TRUE(toolbar->TLBLargeIcons);
    EXPECT_FALSE(toolbar->TLBShowTooltips);
    EXPECT_FALSE(toolbar->TLBShowShortcutsInTooltips);
    EXPECT_EQ(toolbar->TLBMenuAnimations, 2);
    Opzioni letto;
    ASSERT_TRUE(CaricaOpzioniCalciomercato(archivio, letto));
    EXPECT_EQ(letto.CMInLista, u"DA"_s);
    EXPECT_EQ(letto.CMSquadra, 4);
    EXPECT_EQ(letto.CMOrdine, u"01234"_s);
    // An empty stored list takes the default, like every empty value of the file.
    cm.CMInLista.clear();
    SalvaOpzioniCalciomercato(archivio, cm);
    ASSERT_TRUE(CaricaOpzioniCalciomercato(archivio, letto));
    EXPECT_EQ(letto.CMInLista, u"PDCA"_s);
}

TEST_F(PreferenzeFinestreTest, StoredTextsThatDoNotConvertAreFailures)
{
    dir.write(u"QVR.ini"_s, "[Quorvane 2006]\r\nTLBMenuAnimations=lente\r\nCMSquadra=Inter\r\n");
    QString errore;
    EXPECT_FALSE(CaricaOpzioniToolbar(archivio, &errore).has_value());
    EXPECT_EQ(errore, u"Tipo non corrispondente"_s);
    Opzioni o;
    o.CMSquadra = 3;
    EXPECT_FALSE(CaricaOpzioniCalciomercato(archivio, o));
    EXPECT_EQ(o.CMSquadra, 3);
    EXPECT_EQ(o.CMOrdine, u"43201"_s);
}

TEST(MarketWindowPreferences, RoleBoxesAndSortOrderText)
{
    struct Case { const char *testo; std::array<bool, 4> ruoli; };
    const Case cases[] = {
        {"PDCA", {true, true, true, true}},
        {"AP", {true, false, false, true}},
        {"", {false, false, false, false}},
        {"pdca", {false, false, false, false}},
        {"xCx", {false, false, true, false}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RuoliDaCMInLista(QString::fromLatin1(c.testo)), c.ruoli) << c.testo;
    EXPECT_EQ(CMInListaDaRuoli({true, false, false, true}), u"PA"_s);
    EXPECT_EQ(DescriviCMOrdine(u"43201"_s), u"S-R-N-C-F"_s);
    EXPECT_EQ(DescriviCMOrdine(u"01234"_s), u"C-F-N-R-S"_s);
}
