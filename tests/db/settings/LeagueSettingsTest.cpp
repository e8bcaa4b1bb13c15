// The league settings row read and written whole.
#include "db/records/cLega.h"
#include "db/settings/LeagueSettings.h"
#include "tests/db/settings/SettingsFixture.h"

#include <functional>

namespace qvr::test {

using LeagueSettingsTest = SettingsTest;

TEST_F(LeagueSettingsTest, EveryFieldWrittenComesBackUnchanged)
{
    for (int variante : {0, 1}) {
        const cLega scritta = legaCompleta(legaAttuale(), variante);
        AggiornaLega(db, scritta);
        cLega letta;
        letta.Nome = scritta.Nome;
        letta.Stagione = scritta.Stagione;
        LeggiLega(db, letta);
        expectUguali(scritta, letta);
    }
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(LeagueSettingsTest, AKeyThatMatchesNoRowChangesNothing)
{
    cLega letta;
    letta.Nome = QStringLiteral("Nessuna lega");
    letta.Stagione = 1;
    LeggiLega(db, letta);
    cLega attesa;
    attesa.Nome = letta.Nome;
    attesa.Stagione = 1;
    expectUguali(attesa, letta);

    // The right name with another season is no match either.
    cLega scritta = legaCompleta(legaAttuale());
    scritta.Stagione = 2;
    AggiornaLega(db, scritta);
    EXPECT_EQ(valore(QStringLiteral("SELECT CreditiIniziali FROM Lega")).toInt(), 250);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(LeagueSettingsTest, TheNameIsFoundWhateverItsLetterCase)
{
    cLega letta;
    letta.Nome = QStringLiteral("LEGA DI PROVA");
    letta.Stagione = 1;
    LeggiLega(db, letta);
    EXPECT_EQ(letta.Nome, QStringLiteral("Lega di prova"));
    EXPECT_EQ(letta.CreditiIniziali, 250);

    // The writer stores the record's spelling.
    cLega riscritta = letta;
    riscritta.Nome = QStringLiteral("LEGA di PROVA");
    AggiornaLega(db, riscritta);
    EXPECT_EQ(valore(QStringLiteral("SELECT Nome FROM Lega")).toString(), QStringLiteral("LEGA di PROVA"));
}

TEST_F(LeagueSettingsTest, NullsOfAnUpgradedFileGetTheReadersSubstitutes)
{
    sql(QStringLiteral("UPDATE Lega SET PercentualeRecuperoTutti = Null, PercentualeRecuperoEstero = Null, "
                       "PercentualeRecuperoEliminata = Null, IDLega = Null, VincoloData = Null"));
    const cLega l = legaAttuale();
    EXPECT_EQ(l.PercentualeRecuperoTutti, 50);
    EXPECT_EQ(l.PercentualeRecuperoEstero, 50);
    EXPECT_EQ(l.PercentualeRecuperoEliminata, 50);
    EXPECT_EQ(l.IDLega, 0);
    EXPECT_EQ(l.VincoloData, QDate(1900, 1, 1));
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(LeagueSettingsTest, AFileWithoutALaterColumnReadsItsSubstitute)
{
    struct Caso
    {
        const char *colonna;
        std::function<int(const cLega &)> campo;
        int sostituto;
    };
    const Caso casi[] = {
        {"PercentualeRecuperoEstero", [](const cLega &l) { return int(l.PercentualeRecuperoEstero); }, 50},
        {"PercentualeRecuperoEliminata", [](const cLega &l) { return int(l.PercentualeRecuperoEliminata); }, 50},
        {"PercentualeRecuperoTutti", [](const cLega &l) { return int(l.PercentualeRecuperoTutti); }, 50},
        {"RecuperaCreditiTutti", [](const cLega &l) { return int(l.RecuperaCreditiTutti); }, 0},
        {"LINoPrestito", [](const cLega &l) { return int(l.LINoPrestito); }, 0},
        {"ArrotondaPerEccesso", [](const cLega &l) { return int(l.ArrotondaPerEccesso); }, 0},
    };
    // Values other than the substitutes first, so that a column left unread shows.
    cLega diversa = legaCompleta(legaAttuale());
    diversa.PercentualeRecuperoEstero = diversa.PercentualeRecuperoEliminata = diversa.PercentualeRecuperoTutti = 7;
    diversa.RecuperaCreditiTutti = diversa.LINoPrestito = diversa.ArrotondaPerEccesso = true;
    AggiornaLega(db, diversa);
    for (const Caso &c : casi)
        togliColonna(QStringLiteral("Lega"), QString::fromLatin1(c.colonna));

    cLega letta = diversa;
    LeggiLega(db, letta);
    for (const Caso &c : casi)
        EXPECT_EQ(c.campo(letta), c.sostituto) << c.colonna;
    EXPECT_EQ(letta.CreditiTotali, diversa.CreditiTotali);
    EXPECT_EQ(messaggi(), QStringList());
}

TEST_F(LeagueSettingsTest, AMissingColumnIsReportedAndUndoesTheOpenLevel)
{
    cLega scritta = legaCompleta(legaAttuale());
    AggiornaLega(db, scritta);
    togliColonna(QStringLiteral("Lega"), QStringLiteral("VincoloData"));

    db.IniziaTransazione();
    sql(QStringLiteral("DELETE FROM Fantasquadra"));
    cLega letta;
    letta.Nome = scritta.Nome;
    letta.Stagione = scritta.Stagione;
    LeggiLega(db, letta);
    EXPECT_EQ(erroriRiportati(), 1);
    // The report took back the level's work...
    EXPECT_EQ(conta(QStringLiteral("Fantasquadra")), 4);
    db.AnnullaTransazione();
    // ...and the fields read before the failing one are filled.
    EXPECT_EQ(letta.VincoloML, scritta.VincoloML);
    EXPECT_EQ(letta.IDLega, scritta.IDLega);
    EXPECT_EQ(letta.CreditiTotali, scritta.CreditiTotali);
    EXPECT_EQ(letta.VincoloData, QDate(1899, 12, 30));
}

TEST_F(LeagueSettingsTest, ARefusedUpdateLeavesTheRowAsItWas)
{
    const cLega prima = legaAttuale();
    cLega scritta = legaCompleta(prima);
    scritta.nomearchivio = QString(21, u'x'); // one character too many
    AggiornaLega(db, scritta);
    EXPECT_EQ(erroriRiportati(), 1);
    expectUguali(prima, legaAttuale());
}

TEST_F(LeagueSettingsTest, WithNoLeagueOpenTheReadIsReported)
{
    db.ChiudiLegaCorrente();
    f.ui.clear();
    cLega l;
    l.Nome = QStringLiteral("Lega di prova");
    l.Stagione = 1;
    l.CreditiIniziali = 123;
    LeggiLega(db, l);
    EXPECT_EQ(erroriRiportati(), 1);
    EXPECT_EQ(l.CreditiIniziali, 123);
}

} // namespace qvr::test
