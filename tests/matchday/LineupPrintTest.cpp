// The line-up printout of a matchday: its layout on the season, the page header and footer,
// and the names of the exported file and of the mail.
#include "db/settings/LeagueSettingByIndex.h"
#include "matchday/lineups/LineupPrint.h"
#include "platform/grid/Grid.h"
#include "tests/matchday/FormazioniStagione.h"

namespace qvr::test {

TEST(StampaFormazioni, FileNamesSubjectHeaderAndFooter)
{
    struct Caso
    {
        QString lega;
        QString estensione;
        QString atteso;
    };
    const Caso casi[] = {
        {QStringLiteral("Lega Amici"), QStringLiteral(".htm"), QStringLiteral("Lega Amici_Formazioni12.htm")},
        {QStringLiteral("A/B"), QStringLiteral(".xls"), QStringLiteral("A_B_Formazioni12.xls")},
        {QStringLiteral(" Lega: \"Uno\"? "), QStringLiteral(".tab"), QStringLiteral("Lega_ _Uno___Formazioni12.tab")},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(NomeFileFormazioni(c.lega, 12, c.estensione), c.atteso);
    EXPECT_EQ(OggettoMailFormazioni(QStringLiteral("Lega Amici"), 12), QStringLiteral("Formazioni giornata 12 [Lega Amici]"));
    EXPECT_EQ(OggettoMailFormazioni(QStringLiteral("A/B"), 12), QStringLiteral("Formazioni giornata 12 [A/B]"));
    EXPECT_EQ(PiedeStampaFormazioni(), QStringLiteral("/fz\"7\"/fn\"Verdana\"/cPagina /p di /pc"));
    EXPECT_EQ(NomeLavoroStampaFormazioni(), QStringLiteral("Quorvane 2006 - Vantor Edition - Formazioni"));
}

TEST_F(FormazioniStagione, ThePrintoutPutsTwoMatchesOnAPageAndTwoGrandPrixTeamsOnABand)
{
    QList<qint32> competizioni;
    const QStringList etichette = EtichetteIncontriGiornata(db(), kGiornata, &competizioni);
    ASSERT_EQ(etichette.size(), competizioni.size());
    OpzioniFoglioFormazioni opzioni;
    QList<int> campionato, granPremio;
    for (int k = 0; k < competizioni.size(); ++k) {
        if (competizioni[k] == s.competizioni.campionato)
            campionato << k;
        if (competizioni[k] == s.competizioni.granPremio)
            granPremio << k;
    }
    ASSERT_GE(campionato.size(), 3);
    ASSERT_GE(granPremio.size(), 3);
    EXPECT_TRUE(etichette[campionato[0]].contains(QStringLiteral(" - ")));
    EXPECT_FALSE(etichette[granPremio[0]].contains(QStringLiteral(" - ")));

    // Three head-to-head matches: a page break after the second.
    opzioni.scelti = QList<bool>(etichette.size(), false);
    for (int k : {campionato[0], campionato[1], campionato[2]})
        opzioni.scelti[k] = true;
    grid::Grid sheet;
    const int righe = CostruisciFoglioFormazioni(m, sheet, opzioni);
    EXPECT_EQ(sheet.MaxCols(), 11);
    int interruzioni = 0, dopo = 0;
    for (int r = 1; r <= righe; ++r)
        if (sheet.isPageBreakRow(r)) {
            ++interruzioni;
            dopo = r;
        }
    EXPECT_EQ(interruzioni, 1);
    // Each block: a heading, the name and title rows, 18 line-up rows, a blank row.
    EXPECT_EQ(dopo, 2 + 2 * (1 + 2 + 18 + 1));
    EXPECT_EQ(sheet.cell(3, 1).text, QStringLiteral("Formazioni Incontri"));
    EXPECT_TRUE(sheet.PrintHeader().contains(GetParametroLega(db(), 0).toString().trimmed()));
    EXPECT_TRUE(sheet.PrintHeader().startsWith(QStringLiteral("/fz\"7\"/fn\"Verdana\" /fi1Quorvane 2006")));

    // Three Grand Prix teams: the first two share one band, the third starts the next.
    opzioni.scelti = QList<bool>(etichette.size(), false);
    for (int k : {granPremio[0], granPremio[1], granPremio[2]})
        opzioni.scelti[k] = true;
    CostruisciFoglioFormazioni(m, sheet, opzioni);
    const QString primo = etichette[granPremio[0]], secondo = etichette[granPremio[1]];
    EXPECT_EQ(sheet.cell(3, 4).text, primo);
    EXPECT_EQ(sheet.cell(8, 4).text, secondo);
    EXPECT_EQ(sheet.cell(3, 4 + 2 + 18 + 1 + 1).text, etichette[granPremio[2]]);
}

} // namespace qvr::test
