/*
 * Checks the Top & Flop sheet piece by piece: title and options line, table headings, player
 * names, and the elevens with their totals and reserves. Two tables share the sheet, the left one
 * in columns 2 to 6 and the right one in columns 7 to 11, so the same checks run on both with a
 * shift of five columns. The elevens are copied from source tables made of text and colours, while
 * a player's code is looked up in the league through the identifier in the row. The caller passes
 * the starting row, and the routines add rows when the sheet is too short.
 */
#include "db/archive/SerieAPlayers.h"
#include "db/records/SerieARecords.h"
#include "output/PrintTopFlop.h"
#include "tests/output/PrintTestSupport.h"
#include "tests/support/LeagueFactory.h"

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::grid;
using namespace qvr::output;
using namespace qvr::test;

TEST(TopFlopPrint, TitleSubtitleAndOptionsLine)
{
    struct Case
    {
        // tipo picks the subtitle: 0 a single matchday, 1 the whole league, 2 the span from da to
        // a, and an unknown value such as 5 leaves it empty. An ordine of 0 names the Fantamedie;
        // 1 and 2 both name the Medie Voto.
        int tipo, giornata, da, a, aff, ordine;
        // Each flag adds its own note when it is set alone. With both set, as in the third row, no
        // note is printed.
        bool tesserati, liberi;
        const char *sottotitolo;
        const char *opzioni;
    };
    // Values that a row's tipo does not need are filled in all the same, so the second row also
    // shows that matchday 5 and the span 3 to 7 stay out of the whole-league subtitle.
    const Case cases[] = {
        {0, 5, 0, 0, 60, 0, false, false, "Relativo alla giornata: 5a di Serie A",
         "Calcolata in base alle Fantamedie, Aff. minima: 60%"},
        {1, 5, 3, 7, 1, 0, true, false, "Relativo a tutta la lega",
         "Calcolata in base alle Fantamedie, Aff. minima: 1% (Solo giocatori tesserati)"},
        {2, 0, 3, 7, 60, 1, true, true, "Relativo alla serie di giornate: da 3 a 7",
         "Calcolata in base alle Medie Voto, Aff. minima: 60%"},
        {2, 0, 3, 7, 0, 2, false, true, "Relativo alla serie di giornate: da 3 a 7",
         "Calcolata in base alle Medie Voto, Aff. minima: 0% (Solo giocatori lieri sul mercato)"},
        {5, 5, 3, 7, 60, 0, false, false, "", "Calcolata in base alle Fantamedie, Aff. minima: 60%"},
    };
    for (const Case &c : cases) {
        Grid sheet;
        preparaFoglio(sheet, 11, 4);
        StampaTopFlop(sheet, c.tipo, c.giornata, c.da, c.a, c.aff, c.ordine, c.tesserati, c.liberi);
        EXPECT_EQ(sheet.GetText(3, 1), QStringLiteral("Top & Flop"));
        EXPECT_EQ(sheet.GetText(3, 2), QString::fromUtf8(c.sottotitolo)) << c.tipo;
        EXPECT_EQ(sheet.GetText(3, 3), QString::fromUtf8(c.opzioni)) << c.tipo << ' ' << c.ordine;
        EXPECT_EQ(fmt(sheet, 3, 1).fontSize, 26);
        EXPECT_EQ(fmt(sheet, 3, 2).fontSize, 10);
        EXPECT_TRUE(fmt(sheet, 3, 2).italic);
        // The options line keeps the sheet's default style.
        EXPECT_TRUE(fmt(sheet, 3, 3).fontName.isEmpty());
        // The heading fits in the rows the sheet already had, so it must not add any.
        EXPECT_EQ(sheet.MaxRows(), 4);
    }
}

TEST(TopFlopPrint, TableHeadingsSideBySide)
{
    Grid sheet;
    preparaFoglio(sheet, 11, 4);
    StampaTopFlop11(sheet, 4);
    // Starting from row 4, the table names take row 4 and the column titles row 5; row 6 is added
    // ready for the first starter.
    EXPECT_EQ(sheet.MaxRows(), 6);
    EXPECT_EQ(sheet.GetText(3, 4), QStringLiteral("Top 11"));
    EXPECT_EQ(sheet.GetText(8, 4), QStringLiteral("Flop 11"));
    EXPECT_EQ(fmt(sheet, 8, 4).fontSize, 12);
    EXPECT_TRUE(fmt(sheet, 8, 4).bold && fmt(sheet, 8, 4).italic);
    const QStringList titoli{QStringLiteral("M"), QStringLiteral("R"), QStringLiteral("Cod"),
                             QStringLiteral("Nome (Squadra)"), QStringLiteral("Media")};
    EXPECT_EQ(testiRiga(sheet, 5, 2, 6), titoli);
    EXPECT_EQ(testiRiga(sheet, 5, 7, 11), titoli);
    // Here lato is the column shift itself, 0 or 5, unlike the side number 0 or 1 that
    // StampaUndiciTopFlop takes.
    for (int lato : {0, 5}) {
        EXPECT_EQ(fmt(sheet, 2 + lato, 5).hAlign, AlignCenter);
        EXPECT_EQ(fmt(sheet, 5 + lato, 5).hAlign, AlignLeft);
        EXPECT_EQ(fmt(sheet, 6 + lato, 5).hAlign, AlignLeft);
        EXPECT_TRUE(fmt(sheet, 4 + lato, 5).bold);
        EXPECT_FALSE(fmt(sheet, 4 + lato, 5).italic);
        // The line runs from the role to the average; the shirt column has none.
        EXPECT_EQ(linea(sheet, 2 + lato, 5, SideBottom), -1);
        for (int c = 3; c <= 6; ++c)
            EXPECT_EQ(linea(sheet, c + lato, 5, SideBottom), colour::Black);
    }

    // Already tall enough: nothing grows.
    Grid alto;
    // Nine rows are more than the six needed, and the surplus must be kept.
    preparaFoglio(alto, 11, 9);
    StampaTopFlop11(alto, 4);
    EXPECT_EQ(alto.MaxRows(), 9);
}

TEST(TopFlopPrint, NameWithTheFantasyTeamsInPlaceOfTheSerieATeam)
{
    struct Case
    {
        const char *nome, *fantasquadre;
        bool nomi;
        const char *stampato;
    };
    // With nomi set, the name is cut at its first bracket and the trimmed fantasy teams are put in
    // new ones: "De Santis (Roma) (B)" with " Orsi " gives "De Santis (Orsi)". Blank teams leave
    // the bare name, without empty brackets. With nomi unset the name passes through unchanged.
    const Case cases[] = {
        {"Ferro (Lazio)", "Orsi, Lupi", true, "Ferro (Orsi, Lupi)"},
        {"Ferro (Lazio)", "  ", true, "Ferro"},
        {"Ferro (Lazio)", "Orsi, Lupi", false, "Ferro (Lazio)"},
        {"De Santis (Roma) (B)", " Orsi ", true, "De Santis (Orsi)"},
        {"Ferro", "Orsi", true, "Ferro (Orsi)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NomeTopFlop(QString::fromUtf8(c.nome), QString::fromUtf8(c.fantasquadre), c.nomi),
                  QString::fromUtf8(c.stampato))
            << c.nome;
}

namespace {

CellaSorgente cella(const char *testo, Colour colore = colour::Black)
{
    return {QString::fromUtf8(testo), colore, colour::White};
}

// Gives each test its own open league holding three players, whose identifiers go into the source
// rows so that their codes can be found again when printing.
class UndiciTopFlop : public ::testing::Test
{
protected:
    UndiciTopFlop() : db(f.openLeague())
    {
        ferro = giocatore("Ferro", 2, 412);
        rossi = giocatore("Rossi", 4, 915);
        bianchi = giocatore("Bianchi", 1, 101);
    }

    qint32 giocatore(const char *nome, quint8 ruolo, qint32 codice)
    {
        cGiocatoreA g;
        g.Nome = QString::fromUtf8(nome);
        g.Ruolo = ruolo;
        g.CodiceDudud = codice;
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning an identifier does not allow.
        EXPECT_TRUE(AggiungiGiocatoreA(db, g));
        // Read only after the player has been added, as the identifier is not set by this helper.
        return g.ID;
    }

    // A window grid row: name in the role colour, average, fantasy teams, identifier.
    static QList<CellaSorgente> riga(const char *nome, Colour colore, const char *media, const char *fantasquadre,
                                     qint32 id)
    {
        // The position of each cell matters: name at index 1, average at 2, fantasy teams at 3 and
        // identifier at 5, with 0 and 4 left blank. The temporary bytes of the number last until
        // cella has made its own QString from them.
        return {cella(""), cella(nome, colore), cella(media), cella(fantasquadre), cella(""),
                cella(QString::number(id).toUtf8().constData())};
    }

    // Must stay declared before db: members are initialised in declaration order, and db is bound
    // to the league that f opens.
    LeagueFactory f;
    LeagueDb &db;
    qint32 ferro = 0, rossi = 0, bianchi = 0;
};

} // namespace

TEST_F(UndiciTopFlop, StartersTotalAndReservesOnBothSides)
{
    TabellaSorgente titolari;
    titolari.aggiungiRiga(riga("Ferro (Lazio)", colour::Green, "7,25", "Orsi, Lupi", ferro));
    titolari.aggiungiRiga(riga("Rossi (Roma)", colour::Navy, "6,5", "", rossi));
    // The identifier belongs to a goalkeeper in the league, yet the role column is expected to be
    // empty, which shows that the role letter comes from the name's colour and not from the
    // player's record.
    titolari.aggiungiRiga(riga("Strano (Inter)", colour::Blue, "6", "", bianchi)); // not a role colour
    TabellaSorgente riserve;
    riserve.aggiungiRiga(riga("Bianchi (Milan)", colour::Olive, "5,5", "Orsi", bianchi));
    riserve.aggiungiRiga(riga("Rossi (Roma)", colour::Navy, "5", "", rossi));
    // One picture per starter in the same order, so the second starter, in row 7, gets "maglia2".
    const QList<QByteArray> maglie{"maglia1", "maglia2", "maglia3"};

    Grid sheet;
    preparaFoglio(sheet, 11, 6);
    // With A = 6, three starters fill rows 6 to 8, the total goes in row 9 and row 10 stays empty.
    // That empty row, 6 + 3 + 1 = 10, is the value returned; the two reserves follow in rows 11
    // and 12.
    EXPECT_EQ(StampaUndiciTopFlop(db, sheet, 6, 0, titolari, maglie, riserve, true, QStringLiteral("19,75")), 10);
    EXPECT_EQ(sheet.MaxRows(), 12); // A + S + Q + 1: the last reserve
    // The right side starts at the same row, so the rows made for the left one are enough. It is
    // printed without fantasy teams and with another total, so that a mix-up between the sides
    // would show.
    EXPECT_EQ(StampaUndiciTopFlop(db, sheet, 6, 1, titolari, maglie, riserve, false, QStringLiteral("17")), 10);
    EXPECT_EQ(sheet.MaxRows(), 12);

    for (int lato : {0, 1}) {
        // M is the shirt column of the side; role, code, name and average follow at M + 1 to M +
        // 4.
        const int M = lato == 0 ? 2 : 7;
        const QString nomeFerro = lato == 0 ? QStringLiteral("Ferro (Orsi, Lupi)") : QStringLiteral("Ferro (Lazio)");
        // The D comes from the green of the name, and 412 from the league record found by
        // identifier.
        EXPECT_EQ(testiRiga(sheet, 6, M + 1, M + 4),
                  (QStringList{QStringLiteral("D"), QStringLiteral("412"), nomeFerro, QStringLiteral("7,25")}));
        EXPECT_EQ(testiRiga(sheet, 7, M + 1, M + 2), (QStringList{QStringLiteral("A"), QStringLiteral("915")}));
        EXPECT_EQ(sheet.GetText(M + 1, 8), QString()); // a colour of no role
        EXPECT_EQ(sheet.GetText(M + 3, 8), lato == 0 ? QStringLiteral("Strano") : QStringLiteral("Strano (Inter)"));
        EXPECT_EQ(fmt(sheet, M + 3, 6).fore, colour::Green);
        EXPECT_TRUE(fmt(sheet, M + 3, 6).bold);
        EXPECT_TRUE(fmt(sheet, M + 4, 6).bold);
        EXPECT_EQ(fmt(sheet, M, 7).type, CellType::Picture);
        EXPECT_EQ(fmt(sheet, M, 7).picture, QByteArray("maglia2"));
        EXPECT_EQ(sheet.RowHeight(7), 13);
        EXPECT_EQ(linea(sheet, M + 2, 6, SideBottom), colour::Black);
        EXPECT_EQ(linea(sheet, M + 1, 6, SideLeft), colour::Black);
        EXPECT_EQ(linea(sheet, M + 4, 6, SideRight), colour::Black);

        // Total row right below the starters.
        EXPECT_EQ(sheet.GetText(M + 3, 9), QStringLiteral("Totale: "));
        EXPECT_EQ(fmt(sheet, M + 3, 9).hAlign, AlignRight);
        EXPECT_EQ(sheet.GetText(M + 4, 9), lato == 0 ? QStringLiteral("19,75") : QStringLiteral("17"));
        EXPECT_EQ(fmt(sheet, M + 4, 9).fore, colour::White);
        // The colour behind the total tells the tables apart: green for the left one, dark red for
        // the right one.
        EXPECT_EQ(fmt(sheet, M + 4, 9).back, lato == 0 ? colour::Green : colour::DarkRed);
        EXPECT_EQ(fmt(sheet, M + 4, 9).fontSize, 10);
        EXPECT_TRUE(fmt(sheet, M + 4, 9).fontName.isEmpty());

        // An empty row, then the reserves: no picture, not bold, grey boxes.
        EXPECT_EQ(testiRiga(sheet, 10, M, M + 4), QStringList(5, QString()));
        EXPECT_EQ(testiRiga(sheet, 11, M + 1, M + 4),
                  (QStringList{QStringLiteral("P"), QStringLiteral("101"),
                               lato == 0 ? QStringLiteral("Bianchi (Orsi)") : QStringLiteral("Bianchi (Milan)"),
                               QStringLiteral("5,5")}));
        EXPECT_EQ(sheet.GetText(M + 3, 12), lato == 0 ? QStringLiteral("Rossi") : QStringLiteral("Rossi (Roma)"));
        EXPECT_EQ(fmt(sheet, M, 11).type, CellType::Picture);
        // Reserves get a cell of the picture type too, but with no image in it.
        EXPECT_TRUE(fmt(sheet, M, 11).picture.isEmpty());
        EXPECT_FALSE(fmt(sheet, M + 3, 11).bold);
        EXPECT_FALSE(fmt(sheet, M + 4, 11).bold);
        EXPECT_EQ(linea(sheet, M + 2, 11, SideTop), colour::Grey);
        EXPECT_EQ(linea(sheet, M + 2, 11, SideBottom), colour::Grey);
        EXPECT_EQ(linea(sheet, M + 4, 11, SideRight), colour::Grey);
    }
    // The two tables never touch each other's columns.
    EXPECT_EQ(sheet.GetText(12, 6), QString());
}

TEST_F(UndiciTopFlop, AnElevenWithoutReservesEndsAtItsEmptyRow)
{
    TabellaSorgente titolari;
    titolari.aggiungiRiga(riga("Rossi (Roma)", colour::Navy, "6,5", "", rossi));
    Grid sheet;
    preparaFoglio(sheet, 11, 6);
    // One starter in row 6 puts the total in row 7 and the empty row in 8, so both the returned
    // row and the row count are 8. The list of shirts may be empty even though there is a starter.
    EXPECT_EQ(StampaUndiciTopFlop(db, sheet, 6, 0, titolari, {}, {}, false, QStringLiteral("6,5")), 8);
    EXPECT_EQ(sheet.MaxRows(), 8);
    EXPECT_EQ(sheet.GetText(5, 7), QStringLiteral("Totale: "));
}
