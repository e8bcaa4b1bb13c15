// League settings by index: every index against the field it names, the Null substitutes
// beside those of the record reader, the range message, the writer, and the reader of another
// league file.
#include "db/core/SeparateFile.h"
#include "db/records/cLega.h"
#include "db/settings/LeagueColumns.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/settings/LeagueSettings.h"
#include "tests/db/settings/SettingsFixture.h"

#include <algorithm>
#include <functional>

namespace qvr::test {

namespace {

using Campo = std::function<ValoreVariant(const cLega &)>;
#define QVR_CAMPO(nome) [](const cLega &l) { return atteso(l.nome); }

// The numbering every caller relies on.
const QList<QPair<int, Campo>> kIndici = {
    {0, QVR_CAMPO(Nome)},
    {1, QVR_CAMPO(Stagione)},
    {2, QVR_CAMPO(AnnoArchivio)},
    {3, QVR_CAMPO(nomearchivio)},
    {4, QVR_CAMPO(Versione)},
    {5, QVR_CAMPO(RoseLibere)},
    {6, QVR_CAMPO(GiocatoriInRosaP)},
    {7, QVR_CAMPO(GiocatoriInRosaD)},
    {8, QVR_CAMPO(GiocatoriInRosaC)},
    {9, QVR_CAMPO(GiocatoriInRosaA)},
    {10, QVR_CAMPO(PossibileAggiungereSquadre)},
    {11, QVR_CAMPO(NumeroSquadre)},
    {12, QVR_CAMPO(MaxExtracomunitari)},
    {13, QVR_CAMPO(ObbligaSvincolo)},
    {14, QVR_CAMPO(CostoAcquistoP)},
    {15, QVR_CAMPO(CostoAcquistoD)},
    {16, QVR_CAMPO(CostoAcquistoC)},
    {17, QVR_CAMPO(CostoAcquistoA)},
    {18, QVR_CAMPO(CostoInfortunatoP)},
    {19, QVR_CAMPO(CostoInfortunatoD)},
    {20, QVR_CAMPO(CostoInfortunatoC)},
    {21, QVR_CAMPO(CostoInfortunatoA)},
    {22, QVR_CAMPO(GiocatoriDuplicati)},
    {23, QVR_CAMPO(RecuperaCrediti)},
    {24, QVR_CAMPO(PercentualeRecupero)},
    {25, QVR_CAMPO(GestioneEconomicaStileGazzetta)},
    {26, QVR_CAMPO(CreditiIniziali)},
    {27, QVR_CAMPO(CreditiTotali)},
    {28, QVR_CAMPO(UtilizzaTutti6)},
    {29, QVR_CAMPO(Approssima)},
    {30, QVR_CAMPO(UnGiocatoreCosto0)},
    {31, QVR_CAMPO(UnitaMinimaCrediti)},
    {32, QVR_CAMPO(CostoPrestitoP)},
    {33, QVR_CAMPO(CostoPrestitoD)},
    {34, QVR_CAMPO(CostoPrestitoC)},
    {35, QVR_CAMPO(CostoPrestitoA)},
    {36, QVR_CAMPO(RecuperaCreditiTutti)},
    {37, QVR_CAMPO(PercentualeRecuperoTutti)},
    {38, QVR_CAMPO(LINoPrestito)},
    {39, QVR_CAMPO(ArrotondaPerEccesso)},
    {40, QVR_CAMPO(PercentualeRecuperoEstero)},
    {41, QVR_CAMPO(PercentualeRecuperoEliminata)},
    {42, QVR_CAMPO(IDLega)},
    {43, QVR_CAMPO(VincoloML)},
    {44, QVR_CAMPO(VincoloData)},
};
#undef QVR_CAMPO

const QString kFuoriRange = QStringLiteral("Errore, parametro Lega fuori range");

// The first number past the last column's.
qint32 primoFuoriRange()
{
    return qint32(ColonneLega().size());
}

} // namespace

using LeagueSettingByIndexTest = SettingsTest;

TEST_F(LeagueSettingByIndexTest, EveryIndexGivesTheFieldItNamesWithItsType)
{
    ASSERT_EQ(kIndici.size(), ColonneLega().size())
        << "the table kIndici holds one row for every number of the column list (db/settings/LeagueColumns.cpp)";
    for (int variante : {0, 1}) {
        const cLega lega = legaCompleta(legaAttuale(), variante);
        AggiornaLega(db, lega);
        for (const auto &[indice, campo] : kIndici)
            EXPECT_EQ(GetParametroLega(db, indice), campo(lega)) << "index " << indice;
    }
    EXPECT_EQ(messaggi(), QStringList());
}

// The numbers of the column list (db/settings/LeagueColumns.cpp) are those of the table above: a
// column the design adds is given the next number, and that number is written here too.
TEST_F(LeagueSettingByIndexTest, EveryNumberOfTheColumnListIsInTheTableOfTheNumbering)
{
    for (const ColonnaLega &colonna : ColonneLega()) {
        const bool scritto =
            std::any_of(kIndici.begin(), kIndici.end(), [&](const auto &riga) { return riga.first == colonna.indice; });
        EXPECT_TRUE(scritto) << "the column " << colonna.nome << " has the number " << colonna.indice
                             << " in db/settings/LeagueColumns.cpp, which the table kIndici of this test lacks: add {"
                             << colonna.indice << ", QVR_CAMPO(" << colonna.nome << ")} there";
    }
}

TEST_F(LeagueSettingByIndexTest, NullsGiveThisReadersSubstitutesNotTheRecordReaders)
{
    sql(QStringLiteral("UPDATE Lega SET PercentualeRecupero = Null, PercentualeRecuperoTutti = Null, "
                       "PercentualeRecuperoEstero = Null, PercentualeRecuperoEliminata = Null, IDLega = Null, "
                       "VincoloData = Null, CreditiIniziali = Null"));
    struct Caso
    {
        int indice;
        ValoreVariant perIndice;
    };
    const Caso casi[] = {
        {24, ValoreVariant::null()},          // no substitute below 37
        {26, ValoreVariant::null()},
        {37, ValoreVariant::integer(50)},
        {40, ValoreVariant::integer(100)},
        {41, ValoreVariant::integer(50)},
        {42, ValoreVariant::integer(0)},
        {44, ValoreVariant::integer(0)},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(GetParametroLega(db, c.indice), c.perIndice) << "index " << c.indice;
    // The date substitute 0 is the day 30 December 1899 to a caller that takes it as a date.
    EXPECT_EQ(GetParametroLega(db, 44).toDate(), QDate(1899, 12, 30));

    // The whole-record reader keeps its own rules for the same stored Nulls (it stops at the
    // Null CreditiIniziali, so that column is given a value first).
    sql(QStringLiteral("UPDATE Lega SET CreditiIniziali = 1, PercentualeRecupero = 5"));
    const cLega l = legaAttuale();
    EXPECT_EQ(l.PercentualeRecuperoEstero, 50);
    EXPECT_EQ(l.VincoloData, QDate(1900, 1, 1));
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(LeagueSettingByIndexTest, AnIndexOutOfRangeShowsTheMessageAndGivesEmpty)
{
    for (int indice : {primoFuoriRange(), -1}) {
        f.ui.clear();
        EXPECT_TRUE(GetParametroLega(db, indice).isEmpty());
        SetParametroLega(db, indice, QStringLiteral("X"));
        EXPECT_EQ(messaggi(), QStringList({kFuoriRange, kFuoriRange})) << indice;
        EXPECT_EQ(f.ui.boxes().first().title, ui::appTitle());
    }
    EXPECT_EQ(legaAttuale().Nome, QStringLiteral("Lega di prova"));
}

TEST_F(LeagueSettingByIndexTest, TheWriterStoresAndTheNextReadSeesIt)
{
    SetParametroLega(db, 0, QStringLiteral("Lega rinominata"));
    EXPECT_EQ(GetParametroLega(db, 0), ValoreVariant::testo(QStringLiteral("Lega rinominata")));
    SetParametroLega(db, 1, 7);
    EXPECT_EQ(GetParametroLega(db, 1), ValoreVariant::byte(7));
    SetParametroLega(db, 4, 9);
    EXPECT_EQ(GetParametroLega(db, 4), ValoreVariant::doppio(9));
    SetParametroLega(db, 44, dao::Variant::fromOleDate(39000));
    EXPECT_EQ(GetParametroLega(db, 44), ValoreVariant::data(39000));
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(LeagueSettingByIndexTest, AValueTheColumnCannotHoldReachesTheCallerWithNothingStored)
{
    EXPECT_THROW(SetParametroLega(db, 1, 300), dao::DaoError);
    EXPECT_THROW(SetParametroLega(db, 0, QString(41, u'x')), dao::DaoError);
    EXPECT_EQ(GetParametroLega(db, 1), ValoreVariant::byte(1));
    EXPECT_EQ(GetParametroLega(db, 0), ValoreVariant::testo(QStringLiteral("Lega di prova")));
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(LeagueSettingByIndexTest, WithNoLeagueOpenBothFailToTheCallerWithoutAMessage)
{
    db.ChiudiLegaCorrente();
    f.ui.clear();
    EXPECT_THROW(GetParametroLega(db, 0), dao::DaoError);
    EXPECT_THROW(SetParametroLega(db, 0, QStringLiteral("X")), dao::DaoError);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(LeagueSettingByIndexTest, AnotherLeagueFileIsReadWithItsOwnSubstitutes)
{
    const cLega lega = legaCompleta(legaAttuale());
    AggiornaLega(db, lega);
    sql(QStringLiteral("UPDATE Lega SET PercentualeRecuperoEstero = Null, VincoloData = Null"));
    db.ChiudiLegaCorrente();
    f.ui.clear();

    FileSeparato altra(f.dataFile(TestLeague().fileLega()));
    for (const auto &[indice, campo] : kIndici) {
        if (indice == 40 || indice == 44)
            continue;
        EXPECT_EQ(GetParametroLegaDaDatabase(f.ui, altra.db(), indice), campo(lega)) << "index " << indice;
    }
    EXPECT_EQ(GetParametroLegaDaDatabase(f.ui, altra.db(), 40), ValoreVariant::integer(100));
    EXPECT_EQ(GetParametroLegaDaDatabase(f.ui, altra.db(), 44), ValoreVariant::integer(0));
    EXPECT_TRUE(GetParametroLegaDaDatabase(f.ui, altra.db(), primoFuoriRange()).isEmpty());
    EXPECT_EQ(messaggi(), QStringList{kFuoriRange});
}

} // namespace qvr::test
