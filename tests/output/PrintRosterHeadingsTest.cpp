/*
 * Checks the headings above a team's roster and above the released, injured and ledger sections,
 * in a standard and an extended layout. A team heading has the name, then the contact lines that
 * have something to show, the roster title and the column headings, so its height depends on the
 * team's fields and the returned row tells the caller where to go on. The section headings have a
 * fixed height of two rows. Tables of cases run both layouts through the same checks of text,
 * font, centring and lines.
 */
#include "db/records/cFantasquadra.h"
#include "output/PrintRosterHeadings.h"
#include "tests/output/PrintTestSupport.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;
using namespace qvr::output;
using namespace qvr::test;

namespace {

using Scheda = int (*)(Grid &, int, const cFantasquadra &, const QByteArray &);

} // namespace

TEST(TeamSheetHeading, ContactLinesFollowTheFieldsAndTheHidingMarker)
{
    struct Case
    {
        const char *presidente, *telef1, *telef2, *telef3, *email, *codice, *password;
        bool estesa;
        QStringList linee; // column 2 from the row under the name down to "Rosa Giocatori"
    };
    const QString rosa = QStringLiteral("Rosa Giocatori");
    // A field containing [noex], in upper or lower case, is not printed. A lone number that begins
    // with the marker still leaves a blank phone row in the standard layout, while numbers with
    // the marker at their end leave no row. The layouts also space phone numbers differently: the
    // standard one puts a space before each, the extended one after each.
    const Case cases[] = {
        {"", "", "", "", "", "", "", false, {rosa}},
        {" Mario Rossi ", "111", "", "", "a@b.it", "XK42", "", false,
         {QStringLiteral("Presidente Mario Rossi"), QStringLiteral(" Tel. casa 111"), QStringLiteral("E-Mail: a@b.it"),
          QStringLiteral("Codice squadra: XK42"), rosa}},
        {"Mario [noex]", "111", "", "333", "", "", "", false,
         {QStringLiteral(" Tel. casa 111 Tel. cellulare 333"), rosa}},
        {"", "111", "", "333", "", "", "", true, {QStringLiteral("Tel. casa 111 Tel. cellulare 333 "), rosa}},
        {"", "[NOEX]555", "", "", "", "", "", false, {QString(), rosa}},
        {"", "[NOEX]555", " 222 ", "", "", "", "", true, {QStringLiteral("Tel. lavoro 222 "), rosa}},
        {"", "1[noex]", "2[NoEx]", "3[NOEX]", "x@y.it [NOEX]", "", "", false, {rosa}},
        {"", "", "", "", "", "", "segreta", false, {rosa}},
        {"", "", "", "", "", "  ", "segreta", true, {rosa}},
    };
    for (const Case &c : cases) {
        cFantasquadra s;
        s.Nome = QStringLiteral(" Aquile ");
        s.Presidente = QString::fromUtf8(c.presidente);
        s.Telef1 = QString::fromUtf8(c.telef1);
        s.Telef2 = QString::fromUtf8(c.telef2);
        s.Telef3 = QString::fromUtf8(c.telef3);
        s.Email = QString::fromUtf8(c.email);
        s.Codice = QString::fromUtf8(c.codice);
        s.Password = QString::fromUtf8(c.password);
        Grid sheet;
        preparaFoglio(sheet, 8, 20);
        const Scheda scheda = c.estesa ? StampaSchedaSquadraEstesa : StampaSchedaSquadra;
        const int risultato = scheda(sheet, 3, s, QByteArray("maglia"));
        // With five lines, `righe` is 7: rows 3 to 9 are used and the result is 10, the row after
        // the column headings.
        const int righe = 2 + int(c.linee.size()); // name, the lines, the column headings
        EXPECT_EQ(risultato, 3 + righe) << c.presidente << c.telef1;
        EXPECT_EQ(sheet.GetText(3, 3), QStringLiteral("Aquile"));
        EXPECT_EQ(fmt(sheet, 3, 3).fontSize, 26);
        EXPECT_EQ(fmt(sheet, 2, 3).type, CellType::Picture);
        EXPECT_EQ(fmt(sheet, 2, 3).picture, QByteArray("maglia"));
        QStringList linee;
        // Row 3 is the name and the row before the result holds the column headings. Comparing
        // what lies between as one list also catches a missing, extra or blank row.
        for (int r = 4; r < risultato - 1; ++r)
            linee.append(sheet.GetText(2, r));
        EXPECT_EQ(linee, c.linee) << c.presidente << c.telef1;
        EXPECT_EQ(sheet.GetText(2, risultato - 1), QStringLiteral("Ruolo"));
        EXPECT_EQ(sheet.MaxRows(), 20);
        // The password must not reach any cell, so the whole sheet is searched and not just the
        // contact lines.
        for (int r = 1; r <= sheet.MaxRows(); ++r)
            for (int col = 1; col <= 8; ++col)
                EXPECT_FALSE(sheet.GetText(col, r).contains(QStringLiteral("segreta")));
    }
}

TEST(TeamSheetHeading, RosterColumnsOfTheTwoLayouts)
{
    cFantasquadra s;
    s.Nome = QStringLiteral("Aquile");
    for (bool estesa : {false, true}) {
        Grid sheet;
        preparaFoglio(sheet, 8, 10);
        // The result is one past the column headings, so subtracting 1 gives their row: name in 1,
        // roster title in 2, headings in 3.
        const int h = (estesa ? StampaSchedaSquadraEstesa : StampaSchedaSquadra)(sheet, 1, s, {}) - 1;
        // The trailing empty strings check that nothing is written to the right of the last
        // heading.
        const QStringList attese =
            estesa ? QStringList{"Ruolo", "Cod", "Nome", "Squadra", "$Acq", "$Att", ""}
                   : QStringList{"Ruolo", "Nome", "Squadra", "Con", "$Acq", "", ""};
        EXPECT_EQ(testiRiga(sheet, h, 2, 8), attese);
        const QList<int> centrate = estesa ? QList<int>{3, 6, 7} : QList<int>{5, 6};
        // Last column with a heading. The line under the headings must stop here, which the check
        // at L + 1 confirms.
        const int L = estesa ? 7 : 6;
        for (int c = 2; c <= L; ++c) {
            EXPECT_EQ(fmt(sheet, c, h).hAlign == AlignCenter, centrate.contains(c)) << c;
            EXPECT_EQ(fmt(sheet, c, h).fontSize, 8);
            EXPECT_TRUE(fmt(sheet, c, h).bold && fmt(sheet, c, h).italic);
            EXPECT_EQ(linea(sheet, c, h, SideBottom), colour::Grey);
        }
        EXPECT_EQ(linea(sheet, L + 1, h, SideBottom), -1);
    }
}

TEST(RosterSectionHeadings, TitlesColumnsFontsAndCentring)
{
    struct Case
    {
        void (*builder)(Grid &, int);
        const char *titolo;
        QStringList titoli; // columns 2 to 8
        QList<int> centrate;
        // Last column that gets the heading's font and bottom line.
        int L;
        double dimensione;
    };
    // The two injured sections differ in more than columns: one title has a capital I, and the
    // heading size is 8 against 9. The ledger is the same in both layouts, with three empty
    // columns after the description, so the amounts start in column 6.
    const Case cases[] = {
        {StampaSvincolati, "Giocatori svincolati", {"Ruolo", "Nome", "Squadra", "Con", "$Acq", "", ""}, {5, 6}, 6, 8},
        {StampaSvincolatiEstesa, "Giocatori svincolati", {"Ruolo", "Cod", "Nome", "Squadra", "$Acq", "$Ces", "$Att"},
         {3, 6, 7, 8}, 8, 8},
        {StampaInfortunati, "Giocatori Infortunati", {"Ruolo", "Nome", "Squadra", "Con", "$Acq", "GioInf", ""},
         {5, 6, 7}, 7, 8},
        {StampaInfortunatiEstesa, "Giocatori infortunati", {"Ruolo", "Cod", "Nome", "Squadra", "$Acq", "GioInf", ""},
         {3, 6, 7}, 7, 9},
        {StampaBilancio, "Bilancio", {"Descrizione", "", "", "", "Entrate", "Uscite", "Data/Ora"}, {6, 7}, 8, 8},
        {StampaBilancioEstesa, "Bilancio", {"Descrizione", "", "", "", "Entrate", "Uscite", "Data/Ora"}, {6, 7}, 8, 8},
    };
    for (const Case &c : cases) {
        Grid sheet;
        preparaFoglio(sheet, 8, 3);
        c.builder(sheet, 5);
        // The title goes in row 5 and the headings in row 6, so a sheet of three rows has to grow
        // to six.
        EXPECT_EQ(sheet.MaxRows(), 6) << c.titolo;
        EXPECT_EQ(sheet.GetText(2, 5), QString::fromUtf8(c.titolo));
        EXPECT_EQ(fmt(sheet, 2, 5).fontSize, 10);
        EXPECT_TRUE(fmt(sheet, 2, 5).bold && fmt(sheet, 2, 5).italic);
        EXPECT_EQ(testiRiga(sheet, 6, 2, 8), c.titoli) << c.titolo;
        for (int col = 2; col <= c.L; ++col) {
            // Comparing the two conditions works both ways: it fails for a listed column that is
            // not centred and for a centred one that is not listed.
            EXPECT_EQ(fmt(sheet, col, 6).hAlign == AlignCenter, c.centrate.contains(col)) << c.titolo << ' ' << col;
            EXPECT_EQ(fmt(sheet, col, 6).fontSize, c.dimensione) << c.titolo;
            EXPECT_TRUE(fmt(sheet, col, 6).bold && fmt(sheet, col, 6).italic);
            EXPECT_EQ(linea(sheet, col, 6, SideBottom), colour::Grey);
        }
        // The builder must hand the grid back with block mode off.
        EXPECT_FALSE(sheet.BlockMode());
    }
}
