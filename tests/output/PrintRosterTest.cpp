/*
 * Prints whole team pages, made of heading, roster, released and injured players, ledger and
 * remaining credits, and checks where each part lands. The fixture opens a league database, loads
 * its teams and prepares a one-row sheet; the routine gets a team ID, looks the team up there, and
 * takes the players and movements from `StampaRosaDati`. Its result is the start row for the next
 * team, so several teams are printed by feeding it back in. The lists are built with an empty
 * element 0, and the real entries count from 1.
 */
#include "db/records/cEntryInBilancio.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/TeamLists.h"
#include "output/PrintRoster.h"
#include "tests/output/PrintTestSupport.h"
#include "tests/support/LeagueFactory.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;
using namespace qvr::output;
using namespace qvr::test;

namespace {

RigaRosa voce(quint8 ruolo, const char *nome, qint16 contratto, qint32 acq = 10)
{
    RigaRosa v;
    v.Ruolo = ruolo;
    v.NomeGiocatore = QString::fromUtf8(nome);
    v.NomeSquadra = QStringLiteral(" Lazio ");
    // The numeric fields get values that differ from one another, so a number in the wrong column
    // shows up: role 2 has code 402, against costs of 12 and 8 and an injury value of 21.
    v.CodiceDudud = 400 + ruolo;
    v.CostoDudud = 12;
    v.AnnoDiContratto = contratto;
    v.CostoAcq = acq;
    v.CostoCess = 8;
    v.InizioInfortunio = 21;
    return v;
}

cEntryInBilancio movimento(const char *descrizione, qint32 crediti, QDateTime data = {})
{
    cEntryInBilancio e;
    e.Descrizione = QString::fromUtf8(descrizione);
    e.Crediti = crediti;
    // An entry made without a date keeps the record's own default, which the ledger prints as
    // Sconosciuta.
    if (data.isValid())
        e.DataTransazione = data;
    return e;
}

// Lists as the loaders give them: element 0 empty.
template <typename T>
QList<T> lista(std::initializer_list<T> voci)
{
    // Two entries make a list of three. The one in front must not show up as a printed row.
    QList<T> l{T{}};
    l.append(voci);
    return l;
}

using Routine = int (*)(LeagueDb &, Grid &, const StampaRosaDati &, int, bool, bool, bool);

class RosterPrint : public ::testing::Test
{
protected:
    RosterPrint() : db(f.openLeague())
    {
        ListaFantasquadre(db, squadre);
        // The first team keeps only its name: a three-row heading.
        cFantasquadra s = squadre[1];
        // s is a copy: the president is cleared in the database, where the routine looks the team
        // up, while squadre[1] in memory still has it.
        s.Presidente.clear();
        EXPECT_TRUE(AggiornaFantasquadra(db, s));
        sheet.setMaxCols(8);
        sheet.setMaxRows(0);
        sheet.setMaxRows(1);
    }

    StampaRosaDati dati(int squadra) const
    {
        StampaRosaDati d;
        // Just the ID is passed, so the name and contact lines come from the database. Lists that
        // a test leaves unset are truly empty, without even an element 0.
        d.idSquadra = squadre[squadra].ID;
        d.maglia = "maglia";
        return d;
    }

    // f must stay declared before db: members are initialised in this order, and db refers to the
    // league that f opens.
    LeagueFactory f;
    LeagueDb &db;
    QList<cFantasquadra> squadre;
    Grid sheet;
};

} // namespace

TEST_F(RosterPrint, ANameOnlyTeamWithAnEmptyRosterEndsAtTen)
{
    // The heading takes rows 1 to 3 and nothing follows, yet the result is 10, because a last team
    // ends at least nine rows below its start: 1 + 9.
    EXPECT_EQ(StampaRosaContratti(db, sheet, dati(1), 1, true, false, false), 10);
    EXPECT_EQ(sheet.GetText(3, 1), squadre[1].Nome);
    EXPECT_EQ(sheet.GetText(2, 2), QStringLiteral("Rosa Giocatori"));
    EXPECT_EQ(sheet.GetText(2, 3), QStringLiteral("Ruolo"));
    for (int r = 4; r <= 10; ++r)
        EXPECT_EQ(testiRiga(sheet, r, 1, 8), QStringList(8, QString())) << r;
}

TEST_F(RosterPrint, PlayerRowsOfBothLayouts)
{
    StampaRosaDati d = dati(1);
    // The contract number decides the text: 100 prints unchanged, 101 becomes 1P, -1 Inf and -2
    // Pres, while -3 has no text of its own and prints as a number. Role 0 gives an empty role
    // name and black.
    d.rosa = lista({voce(1, " Buffo ", 100), voce(2, "Nesta", 101), voce(3, "Pirlo", -1), voce(4, "Toni", -2),
                    voce(0, "Ignoto", -3)});
    // Five players fill rows 4 to 8, still within the nine-row minimum, so the result equals that
    // of an empty roster.
    EXPECT_EQ(StampaRosaContratti(db, sheet, d, 1, true, false, false), 10);
    struct Atteso
    {
        QStringList celle; // columns 2 to 6
        Colour colore;
    };
    const Atteso standard[] = {
        {{"Portiere", "Buffo", "Lazio", "100", "10"}, colour::Olive},
        {{"Difensore", "Nesta", "Lazio", "1P", "10"}, colour::Green},
        {{"Centrocampista", "Pirlo", "Lazio", "Inf", "10"}, colour::DarkRed},
        {{"Attaccante", "Toni", "Lazio", "Pres", "10"}, colour::Navy},
        {{"", "Ignoto", "Lazio", "-3", "10"}, colour::Black},
    };
    for (int i = 0; i < 5; ++i) {
        const int r = 4 + i;
        EXPECT_EQ(testiRiga(sheet, r, 2, 6), standard[i].celle) << r;
        EXPECT_EQ(fmt(sheet, 3, r).fore, standard[i].colore) << r;
        EXPECT_EQ(fmt(sheet, 8, r).fore, standard[i].colore) << r; // the whole row
        EXPECT_EQ(fmt(sheet, 5, r).hAlign, AlignCenter);
        EXPECT_EQ(fmt(sheet, 6, r).hAlign, AlignCenter);
        EXPECT_EQ(fmt(sheet, 4, r).hAlign, AlignLeft);
        EXPECT_EQ(linea(sheet, 4, r, SideBottom), colour::Grey);
        EXPECT_EQ(linea(sheet, 2, r, SideLeft), colour::Grey);
        EXPECT_EQ(linea(sheet, 6, r, SideRight), colour::Grey);
        // The role colour reaches column 8, but the lines stop at column 6, the last one with a
        // heading.
        EXPECT_EQ(linea(sheet, 7, r, SideBottom), -1);
    }
    EXPECT_TRUE(fmt(sheet, 2, 8).fontName.isEmpty()); // role 0 keeps the sheet's font
    EXPECT_EQ(fmt(sheet, 2, 4).fontName, QStringLiteral("Verdana"));

    Grid esteso;
    esteso.setMaxCols(8);
    esteso.setMaxRows(1);
    d.rosa = lista({voce(2, "Nesta", 101, 33)});
    d.svincolati = lista({voce(3, "Pirlo", 2, 14)});
    d.infortunati = lista({voce(4, "Toni", -1, 20)});
    // With the second flag off there is no ledger; with the third on, the released and injured
    // sections are printed. An empty row separates the parts: the player is in row 4, the released
    // section in rows 6 to 8 and the injured one in 10 to 12.
    const int fine = StampaRosa(db, esteso, d, 1, true, false, true);
    EXPECT_EQ(testiRiga(esteso, 4, 2, 8),
              (QStringList{"Difensore", "402", "Nesta", "Lazio", "33", "12", ""}));
    EXPECT_EQ(esteso.GetText(2, 6), QStringLiteral("Giocatori svincolati"));
    // The last three amounts are CostoAcq 14, CostoCess 8 and CostoDudud 12, in that order.
    EXPECT_EQ(testiRiga(esteso, 8, 2, 8),
              (QStringList{"Centrocampista", "403", "Pirlo", "Lazio", "14", "8", "12"}));
    EXPECT_EQ(linea(esteso, 8, 8, SideRight), colour::Grey);
    EXPECT_EQ(esteso.GetText(2, 10), QStringLiteral("Giocatori infortunati"));
    // The 21 under GioInf is InizioInfortunio, printed as stored.
    EXPECT_EQ(testiRiga(esteso, 12, 2, 8), (QStringList{"Attaccante", "404", "Toni", "Lazio", "20", "21", ""}));
    for (int c : {3, 6, 7})
        EXPECT_EQ(fmt(esteso, c, 12).hAlign, AlignCenter) << c;
    EXPECT_EQ(fine, 14);
}

TEST_F(RosterPrint, LedgerRowsInBothLayouts)
{
    const QDateTime pomeriggio(QDate(2006, 9, 3), QTime(15, 4, 5));
    for (bool estesa : {false, true}) {
        Grid foglio;
        foglio.setMaxCols(8);
        foglio.setMaxRows(1);
        StampaRosaDati d = dati(1);
        // The three movements cover a date with a time, no date at all, and midnight, which prints
        // as the date alone.
        d.bilancio = lista({movimento("Premio", 0, pomeriggio), movimento(" Acquisto Toni ", -15),
                            movimento("Bonus", 20, QDateTime(QDate(2006, 9, 4), QTime(0, 0)))});
        d.creditiResidui = 205;
        const Routine routine = estesa ? StampaRosa : StampaRosaContratti;
        EXPECT_EQ(routine(db, foglio, d, 1, true, true, true), 11);
        // Heading 1-3, empty roster row 4, empty row 5, ledger title 5, headings 6.
        EXPECT_EQ(foglio.GetText(2, 5), QStringLiteral("Bilancio"));
        EXPECT_EQ(foglio.GetText(8, 6), QStringLiteral("Data/Ora"));
        struct Atteso
        {
            int r;
            const char *descrizione;
            int colonna;
            const char *importo;
            Colour colore;
            const char *data;
        };
        // The sign picks the column: income goes in 6 and expense in 7 without its minus, so -15
        // prints as 15. A movement of 0 counts as income in the standard layout but as expense in
        // the extended one.
        const Atteso righe[] = {
            {7, "Premio", estesa ? 7 : 6, "0", estesa ? colour::DarkRed : colour::Green, "03/09/2006 15:04:05"},
            {8, "Acquisto Toni", 7, "15", colour::DarkRed, "Sconosciuta"},
            {9, "Bonus", 6, "20", colour::Green, "04/09/2006"},
        };
        for (const Atteso &a : righe) {
            EXPECT_EQ(foglio.GetText(2, a.r), QString::fromUtf8(a.descrizione));
            EXPECT_EQ(foglio.GetText(a.colonna, a.r), QString::fromUtf8(a.importo)) << estesa << a.r;
            EXPECT_EQ(foglio.GetText(a.colonna == 6 ? 7 : 6, a.r), QString());
            EXPECT_EQ(fmt(foglio, a.colonna, a.r).fore, a.colore) << estesa << a.r;
            EXPECT_EQ(fmt(foglio, a.colonna, a.r).hAlign, AlignCenter);
            EXPECT_EQ(foglio.GetText(8, a.r), QString::fromUtf8(a.data));
            EXPECT_EQ(fmt(foglio, 8, a.r).hAlign, AlignLeft);
            EXPECT_EQ(fmt(foglio, 5, a.r).fontSize, 6);
            EXPECT_EQ(linea(foglio, 5, a.r, SideTop), colour::Grey);
            EXPECT_EQ(linea(foglio, 5, a.r, SideBottom), colour::Grey);
            EXPECT_EQ(linea(foglio, 2, a.r, SideLeft), colour::Grey);
            EXPECT_EQ(linea(foglio, 8, a.r, SideRight), colour::Grey);
        }
        EXPECT_EQ(foglio.GetText(2, 10), QStringLiteral("Crediti Residui: 205"));
        EXPECT_TRUE(fmt(foglio, 2, 10).bold);
    }
}

TEST_F(RosterPrint, AnEmptyLedgerPutsTheCreditsRightBelowItsHeadings)
{
    StampaRosaDati d = dati(1);
    d.creditiResidui = -4;
    // Without movements the ledger title and headings remain in rows 5 and 6 and the credits
    // follow in row 7. The result is the nine-row minimum again.
    EXPECT_EQ(StampaRosaContratti(db, sheet, d, 1, true, true, true), 10);
    EXPECT_EQ(sheet.GetText(2, 5), QStringLiteral("Bilancio"));
    EXPECT_EQ(sheet.GetText(2, 7), QStringLiteral("Crediti Residui: -4"));
    // No released or injured players: neither section, not even its title.
    for (int r = 1; r <= sheet.MaxRows(); ++r)
        EXPECT_FALSE(sheet.GetText(2, r).startsWith(QStringLiteral("Giocatori"))) << r;
}

TEST_F(RosterPrint, TeamsFollowedByAnotherStartOnANewPage)
{
    QList<int> inizi;
    int riga = 1;
    for (int s = 1; s <= 3; ++s) {
        StampaRosaDati d = dati(s);
        d.rosa = lista({voce(1, "Buffo", 2), voce(2, "Nesta", 3)});
        d.svincolati = lista({voce(3, "Pirlo", 1)});
        d.infortunati = lista({voce(4, "Toni", 1)});
        d.bilancio = lista({movimento("Acquisto", -10)});
        inizi.append(riga);
        const int prima = sheet.MaxRows();
        // The result is the next team's first row, so the calls have to run in page order on one
        // sheet. The flag s == 3 marks the last team, which sets no page break after itself.
        riga = StampaRosaContratti(db, sheet, d, riga, s == 3, true, true);
        if (s == 3) {
            EXPECT_GE(riga, prima + 9);
        }
        // The returned row already exists as the last row of the sheet; the next team's name goes
        // into it.
        EXPECT_EQ(riga, sheet.MaxRows());
    }
    EXPECT_EQ(sheet.GetText(3, inizi[1]), squadre[2].Nome);
    EXPECT_EQ(sheet.GetText(3, inizi[2]), squadre[3].Nome);
    // This team keeps its president, so that line comes directly under the name and its heading is
    // longer than the first team's.
    EXPECT_EQ(sheet.GetText(2, inizi[1] + 1), QStringLiteral("Presidente ") + squadre[2].Presidente);
    for (int r = 1; r <= sheet.MaxRows(); ++r)
        EXPECT_EQ(sheet.isPageBreakRow(r), r == inizi[1] || r == inizi[2]) << r;
    // Each team ends with one empty row before the next one's page.
    EXPECT_EQ(testiRiga(sheet, inizi[1] - 1, 1, 8), QStringList(8, QString()));
    EXPECT_TRUE(sheet.GetText(2, inizi[1] - 2).startsWith(QStringLiteral("Crediti Residui: ")));
}

TEST_F(RosterPrint, AnUnknownTeamPrintsAnEmptyName)
{
    StampaRosaDati d;
    d.idSquadra = 9999;
    // A team that is not found is no error: the heading has an empty name and no contact lines,
    // and the page ends where a name-only team's does.
    EXPECT_EQ(StampaRosaContratti(db, sheet, d, 1, true, false, false), 10);
    EXPECT_EQ(sheet.GetText(3, 1), QString());
    EXPECT_EQ(sheet.GetText(2, 2), QStringLiteral("Rosa Giocatori"));
}

TEST(LedgerDates, DateAndTimeAsPrinted)
{
    // The first date is day zero of OLE Automation dates and stands for no date. At midnight it
    // prints as unknown, like an invalid value, but with a time of day the time is printed alone.
    // For other dates a midnight time is left out.
    const std::pair<QDateTime, const char *> cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), "Sconosciuta"},
        {QDateTime(), "Sconosciuta"},
        {QDateTime(QDate(1899, 12, 30), QTime(9, 30)), "09:30:00"},
        {QDateTime(QDate(2006, 1, 2), QTime(0, 0)), "02/01/2006"},
        {QDateTime(QDate(2006, 1, 2), QTime(23, 59, 59)), "02/01/2006 23:59:59"},
    };
    for (const auto &[data, testo] : cases)
        EXPECT_EQ(TestoDataBilancio(data), QString::fromUtf8(testo)) << testo;
}
