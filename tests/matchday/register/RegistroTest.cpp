// The register's builds on the season fixture: a Serie A team's and a fantasy team's
// registers, into the grid and into the table, the row refresh and the failure paths.
#include "common/settings/Opzioni.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/fixtures/TeamMatches.h"
#include "db/records/SerieARecords.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/register/DestinazioneRegistro.h"
#include "matchday/register/LettureRegistro.h"
#include "matchday/register/Registro.h"
#include "matchday/register/TestiRegistro.h"
#include "platform/grid/Grid.h"
#include "tests/support/Season.h"

#include <gtest/gtest.h>

namespace qvr {
namespace {

using test::Season;

// Fixture shared by the tests below. GoogleTest creates a new object for each test, so every test
// gets its own season, options and grade context, and the SQL edits and option changes one test
// makes can't reach the next.
class RegistroTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stagione = std::make_unique<Season>();
        // Worked out once from the season as generated. A test that edits grades or options
        // afterwards still passes this same context to its builds.
        contesto = ContestoDaLega(db(), stagione->f.competizioni, false);
    }
    LeagueDb &db() { return stagione->db(); }
    Opzioni &opzioni() { return stagione->f.opzioni; }
    // Runs on the archive, which holds the real matchdays, grades and appearances. Edits to
    // rosters and line-ups go through leagueHandle() instead.
    void esegui(const QString &sql) { db().archiveHandle().Execute(sql); }

    std::unique_ptr<Season> stagione;
    ContestoVoti contesto;
};

TEST_F(RegistroTest, SerieATeamOfThreePlayersLaysOutRowsColumnsAndSummaries)
{
    const qint32 squadra = stagione->archivio.squadre[0];
    const qint32 altra = stagione->archivio.squadre[1];
    const QList<qint32> tre = stagione->archivio.giocatori.mid(0, 3);
    // Moves everyone but three players to another club, for matchday 38 only. Three rows are then
    // expected, so the register must list a club's players by that last matchday and not by the
    // earlier ones.
    esegui(QStringLiteral("UPDATE GiocaIn SET IDSquadra = %1 WHERE IDSquadra = %2 AND Giornata = 38 AND "
                          "IDGiocatore NOT IN (%3, %4, %5)")
               .arg(altra).arg(squadra).arg(tre[0]).arg(tre[1]).arg(tre[2]));

    grid::Grid griglia;
    DestinazioneGriglia destinazione(griglia);
    Registro registro(db(), opzioni());
    QList<int> passi;
    QString errore;
    ASSERT_TRUE(registro.Costruisci(destinazione, {true, squadra, 1}, contesto, [&](int p) { passi << p; }, &errore))
        << errore.toStdString();

    // Three player rows plus four summary rows. The last column is 65: the name in 0, the button
    // in 1, matchdays 1 to 38 in columns 2 to 39, and 26 statistics in 40 to 65.
    EXPECT_EQ(griglia.MaxRows(), 7);
    EXPECT_EQ(griglia.MaxCols(), 65);
    // The window's grid heads a matchday with its whole title.
    EXPECT_EQ(griglia.GetText(39, 0), QStringLiteral("38a di Serie A"));
    EXPECT_EQ(griglia.GetText(40, 0), QStringLiteral("MVC"));
    EXPECT_EQ(griglia.GetText(65, 0), QStringLiteral("E"));
    const QStringList titoli{QStringLiteral("Media voto"), QStringLiteral("Fantamedia"), QStringLiteral("Avversario"),
                             QStringLiteral("Risultato")};
    // The summaries follow the last player directly, so with three players they take rows 4 to 7.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(griglia.GetText(0, 4 + i), titoli[i]);
        EXPECT_TRUE(griglia.cell(0, 4 + i).fmt().bold);
        EXPECT_EQ(griglia.cell(1, 4 + i).fmt().type, grid::CellType::StaticText) << "no button in a summary row";
    }
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(griglia.cell(1, r).fmt().buttonText, QStringLiteral("SG"));
    EXPECT_EQ(griglia.cell(1, 1).fmt().fore, grid::colour::Olive) << "the goalkeeper's caption";
    EXPECT_TRUE(griglia.cell(0, 1).fmt().bold) << "a goalkeeper's name";
    EXPECT_EQ(registro.stato().lstID.size(), 3);
    EXPECT_TRUE(registro.stato().chkA);
    // Matchday g sits in column g + 1, hence 38 in column 39. The same offset is used for the loop
    // over the matches below.
    EXPECT_EQ(registro.stato().GiornataColonna.value(39), 38);
    // The players share the first 80 points of progress: with three of them, 80/3, 160/3 and 80
    // round to 27, 53 and 80. What comes after the rows takes the rest up to 100.
    EXPECT_EQ(passi.mid(0, 4), (QList<int>{0, 27, 53, 80}));
    EXPECT_EQ(passi.last(), 100);

    // Opponents and results match the archive's real matches, coloured from the club's side.
    for (int g = 1; g <= 38; ++g) {
        cIncontraInA incontro;
        const bool casa = CaricaIncontroSerieASquadra(db(), squadra, qint16(g), incontro);
        const QString risultato = QString::number(incontro.GolCasa) + QStringLiteral(" - ")
                                  + QString::number(incontro.GolFuori);
        // The result is written home goals first, whichever side the club played on; only the
        // colour takes its side. An away win reads "1 - 2" and is still green, because nostri is 2
        // and loro is 1.
        EXPECT_EQ(griglia.GetText(g + 1, 7), risultato) << g;
        const int nostri = casa ? incontro.GolCasa : incontro.GolFuori;
        const int loro = casa ? incontro.GolFuori : incontro.GolCasa;
        const grid::Colour atteso = nostri == loro  ? grid::colour::Olive
                                    : nostri > loro ? grid::colour::Green
                                                    : grid::colour::DarkRed;
        EXPECT_EQ(griglia.cell(g + 1, 7).fmt().back, atteso) << g;
        const QString avversario = griglia.GetText(g + 1, 6);
        // The opponent's case tells the venue: capitals when the club plays at home, small letters
        // when away.
        EXPECT_EQ(avversario, casa ? avversario.toUpper() : avversario.toLower()) << g;
    }
}

// Every player row of every Serie A team's register, as the build's bulk reading of the
// archive writes it, is the row the refresh writes from that player's own grades; every
// summary names the club's real opponent of the matchday and, once played, its result.
TEST_F(RegistroTest, EverySerieARowIsWhatThePlayersOwnGradesGive)
{
    grid::Grid griglia;
    // One grid and one register serve all the teams in turn, so anything left over from the
    // previous team would show up as a difference.
    DestinazioneGriglia g(griglia);
    Registro registro(db(), opzioni());
    // What is compared for a cell: its text and two colours. Font marks and cell types are left to
    // the test that compares whole formats.
    struct Cella
    {
        QString testo;
        grid::Colour testoColore, sfondo;
        bool operator==(const Cella &) const = default;
    };
    const auto cella = [&griglia](int col, int riga) {
        return Cella{griglia.GetText(col, riga), griglia.cell(col, riga).fmt().fore, griglia.cell(col, riga).fmt().back};
    };
    int righe = 0, conVoto = 0;
    for (qint32 squadra : stagione->archivio.squadre) {
        SCOPED_TRACE(squadra);
        ASSERT_TRUE(registro.Costruisci(g, {true, squadra, 123}, contesto));
        // Read after the build, since the number of players, and with it the position of the
        // summary rows, changes from team to team.
        const int p = int(registro.stato().lstID.size()), c = griglia.MaxCols(), r = griglia.MaxRows();
        ASSERT_GT(p, 20);
        // The built cells are copied before any refresh, because the refresh overwrites them in
        // the same grid. Column col is stored at index col - 2, as the name and button columns are
        // skipped.
        QList<QList<Cella>> costruite;
        for (int riga = 1; riga <= p; ++riga) {
            QList<Cella> celle;
            for (int col = 2; col <= c; ++col)
                celle << cella(col, riga);
            costruite << celle;
        }
        for (int riga = 1; riga <= p; ++riga) {
            ASSERT_EQ(registro.AggiornaRigaGiocatore(g, riga, 123, contesto), EsitoRigaRegistro::Riscritta);
            for (int col = 2; col <= c; ++col) {
                const Cella attesa = cella(col, riga);
                EXPECT_EQ(costruite[riga - 1][col - 2], attesa)
                    << riga << "," << col << ": " << costruite[riga - 1][col - 2].testo.toStdString() << " / "
                    << attesa.testo.toStdString();
                // Counts the cells that open with a digit, in the matchday columns only: the last
                // of them is c - 26, just before the statistics. The empty test must come before
                // testo[0] is read.
                conVoto += col <= c - 26 && !attesa.testo.isEmpty() && attesa.testo[0].isDigit();
            }
            ++righe;
        }
        for (int m = 1; m <= 38; ++m) {
            cIncontraInA incontro;
            const bool casa = CaricaIncontroSerieASquadra(db(), squadra, qint16(m), incontro);
            // The opponent and the result are the last two rows, so they are reached from the
            // bottom and need no player count.
            const QString avversario = griglia.GetText(m + 1, r - 1);
            EXPECT_FALSE(avversario.isEmpty()) << m;
            EXPECT_EQ(avversario, casa ? avversario.toUpper() : avversario.toLower()) << m;
            EXPECT_EQ(griglia.GetText(m + 1, r), QString::number(incontro.GolCasa) + QStringLiteral(" - ")
                                                     + QString::number(incontro.GolFuori))
                << m;
        }
    }
    // The rows of all the teams add up to the number of players, so nobody is missing and nobody
    // is counted under two clubs.
    EXPECT_EQ(righe, stagione->archivio.giocatori.size());
    // Keeps the comparison from passing on blank rows: two empty cells are equal too, so an
    // average of more than ten graded matchdays per player is required.
    EXPECT_GT(conVoto, righe * 10) << "the players have grades on many matchdays";
}

namespace {

// The grid as the register wrote it when every cell was given every setting again: the
// reference for the writes that skip the settings a cell holds already.
class GrigliaOgniImpostazione : public DestinazioneGriglia
{
public:
    // The same grid goes to the base class and to m_g, so calls that aren't overridden here write
    // to the grid these overrides use.
    explicit GrigliaOgniImpostazione(grid::Grid &g) : DestinazioneGriglia(g), m_g(g) {}

    // Lays down the starting format block by block. With 65 columns: buttons in 1, three-decimal
    // numbers in 40 to 53, integers in 54 to 65, editable text in 2 to 39. The last steps lock
    // everything from column 2 on and make the names bold and left-aligned.
    void formatta(int) override
    {
        const int c = m_g.MaxCols(), r = m_g.MaxRows();
        m_g.SetText(1, 0, QStringLiteral(" "));
        // The blocks start at row 1, so without any rows there is nothing to format; the blank
        // heading of the button column is written all the same.
        if (r < 1)
            return;
        blocco(1, 1, 1, r);
        m_g.setCellType(grid::CellType::Button);
        blocco(c - 25, 1, c - 12, r);
        m_g.setCellType(grid::CellType::Number);
        m_g.setTypeNumberDecimals(3);
        m_g.setTypeHAlign(grid::AlignCenter);
        blocco(c - 11, 1, c, r);
        m_g.setCellType(grid::CellType::Integer);
        m_g.setTypeHAlign(grid::AlignCenter);
        // With no matchday column between the button and the statistics, this block would end
        // before it starts.
        if (c - registro::kColonneStatisticheTotali >= 2) {
            blocco(2, 1, c - registro::kColonneStatisticheTotali, r);
            m_g.setCellType(grid::CellType::Edit);
            m_g.setFontBold(false);
            m_g.setFontItalic(false);
            m_g.setFontUnderline(false);
        }
        blocco(2, 1, c, r);
        m_g.setLock(true);
        blocco(0, 1, 0, r);
        m_g.setTypeHAlign(grid::AlignLeft);
        m_g.setFontBold(true);
        // Leaves block mode, so that a later setting doesn't fall on the whole name column.
        m_g.setBlockMode(false);
    }
    // Type, decimals and alignment are given every time because the cell may have been turned into
    // static text by trattini() in an earlier build or refresh.
    void decimale(int colonna, int riga, double valore) override
    {
        cella(colonna, riga);
        m_g.setCellType(grid::CellType::Number);
        m_g.setTypeNumberDecimals(3);
        m_g.setTypeHAlign(grid::AlignCenter);
        m_g.SetText(colonna, riga, valore);
    }
    // The counterpart of decimale(): a cell that held a number becomes static text, so a figure
    // that drops to zero changes type as well as text.
    void trattini(int colonna, int riga) override
    {
        cella(colonna, riga);
        m_g.setCellType(grid::CellType::StaticText);
        m_g.setTypeHAlign(grid::AlignCenter);
        m_g.SetText(colonna, riga, QStringLiteral("---"));
    }
    // Without centrato the alignment isn't touched: the cell keeps what it had and is not set back
    // to the left.
    void testoFisso(int colonna, int riga, const QString &testo, bool centrato) override
    {
        cella(colonna, riga);
        m_g.setCellType(grid::CellType::StaticText);
        if (centrato)
            m_g.setTypeHAlign(grid::AlignCenter);
        m_g.SetText(colonna, riga, testo);
    }
    // Text and background are set together from one pair, while coloreTesto() changes the text
    // colour and leaves the background as it is.
    void colora(int colonna, int riga, CoppiaColori coppia) override
    {
        const ColoriCella c = ColoriDellaCoppia(coppia);
        cella(colonna, riga);
        m_g.setForeColor(grid::Colour(c.testo));
        m_g.setBackColor(grid::Colour(c.sfondo));
    }
    void coloreTesto(int colonna, int riga, grid::Colour colore) override
    {
        cella(colonna, riga);
        m_g.setForeColor(colore);
    }
    // Each mark has three cases: true sets it, false clears it, and no value leaves it as it was.
    // Passing false where nothing is meant would wipe a mark given earlier.
    void marche(int colonna, int riga, std::optional<bool> grassetto, std::optional<bool> corsivo,
                std::optional<bool> sottolineato) override
    {
        cella(colonna, riga);
        if (grassetto)
            m_g.setFontBold(*grassetto);
        if (corsivo)
            m_g.setFontItalic(*corsivo);
        if (sottolineato)
            m_g.setFontUnderline(*sottolineato);
    }

private:
    // Selects a rectangle with both corners included, which is why formatta() can end one block at
    // c - 12 and start the next at c - 11. The settings that follow apply to all of it until block
    // mode is left.
    void blocco(int colonna, int riga, int colonna2, int riga2)
    {
        m_g.setCol(colonna);
        m_g.setRow(riga);
        m_g.setCol2(colonna2);
        m_g.setRow2(riga2);
        m_g.setBlockMode(true);
    }
    // Block mode goes off first; otherwise the next setting would spread over the last rectangle
    // chosen by blocco().
    void cella(int colonna, int riga)
    {
        m_g.setBlockMode(false);
        m_g.setCol(colonna);
        m_g.setRow(riga);
    }
    // Not owned: the grid has to outlive this object.
    grid::Grid &m_g;
};

// Every cell: its text, number and whole format.
void confronta(const grid::Grid &a, const grid::Grid &b)
{
    // The sizes must agree before the loops, which take their limits from a and read b at the same
    // positions. Row 0 and column 0 are included, so headings and names are compared too. A failed
    // ASSERT leaves this function only, and the calling test goes on.
    ASSERT_EQ(a.MaxRows(), b.MaxRows());
    ASSERT_EQ(a.MaxCols(), b.MaxCols());
    for (int riga = 0; riga <= a.MaxRows(); ++riga)
        for (int col = 0; col <= a.MaxCols(); ++col) {
            ASSERT_EQ(a.GetText(col, riga), b.GetText(col, riga)) << col << "," << riga;
            ASSERT_EQ(a.cell(col, riga).number, b.cell(col, riga).number) << col << "," << riga;
            ASSERT_TRUE(a.cell(col, riga).fmt() == b.cell(col, riga).fmt()) << col << "," << riga;
        }
}

} // namespace

// The builds and row refreshes give every cell the text and format it got when each setting
// was given to each cell again: Serie A teams, and a fantasy team with its line-up marks.
TEST_F(RegistroTest, EveryCellAsWhenEachSettingWasGivenAgain)
{
    // These two options bring in the line-up marks, so fonts change between cells and between
    // builds and don't just keep their starting values.
    opzioni().RegistroVotiFormEff = true;
    opzioni().RegistroVotiMostraEntrati = true;
    // Both grids live through the whole list of registers. From the second build on, cells carry
    // formats from another team, which is where skipping a setting that is only thought to be in
    // place would show.
    grid::Grid saltate, ripetute;
    DestinazioneGriglia salta(saltate);
    GrigliaOgniImpostazione ripete(ripetute);
    Registro a(db(), opzioni()), b(db(), opzioni());
    QList<SceltaRegistro> scelte;
    // Four clubs first, then two fantasy teams, so the same grids also pass from one kind of
    // register to the other, with different row and column counts.
    for (qint32 squadra : stagione->archivio.squadre.mid(0, 4))
        scelte.append({true, squadra, 123});
    for (qint32 squadra : stagione->squadre.squadre.mid(0, 2))
        scelte.append({false, squadra, 1});
    for (const SceltaRegistro &scelta : scelte) {
        SCOPED_TRACE(scelta.idSquadra);
        ASSERT_TRUE(a.Costruisci(salta, scelta, contesto));
        ASSERT_TRUE(b.Costruisci(ripete, scelta, contesto));
        confronta(saltate, ripetute);
        for (int riga = 1; riga <= a.stato().lstID.size(); ++riga) {
            // The refresh uses code 2 where the builds used 123 or 1, so the rows are rewritten
            // with another choice of grades and not just repeated.
            ASSERT_EQ(a.AggiornaRigaGiocatore(salta, riga, 2, contesto), EsitoRigaRegistro::Riscritta);
            ASSERT_EQ(b.AggiornaRigaGiocatore(ripete, riga, 2, contesto), EsitoRigaRegistro::Riscritta);
        }
        confronta(saltate, ripetute);
    }
}

TEST_F(RegistroTest, StatisticsShowDashesForZeroAndNumbersForTinyValues)
{
    grid::Grid griglia;
    // The smallest layout with statistics: 27 columns leave no matchday, and the 26 figures start
    // at c - 25 = 2.
    griglia.setMaxCols(27);
    griglia.setMaxRows(1);
    DestinazioneGriglia g(griglia);
    TabellaRegistro tabella;
    DestinazioneTabella t(tabella);
    // ScriviStatisticheRegistro is called here without a build, so the table has to be given its
    // row and columns first, as the grid was above.
    t.nuoveRighe(1);
    t.colonne(27);
    // Three figures are set; the others keep their initial values, and the averages among them are
    // expected to come out as dashes.
    FigureRegistro f;
    f.MVT = 0.0004;
    f.FMT = -1.5;
    f.Presenze = 12;
    opzioni().FMVerdeSeMaggioreDi = {5.9, 6.3, 6.7, 7.5};
    opzioni().FMAzzurroSeMaggioreDi = {5.7, 6.05, 6.4, 7.15};
    opzioni().FMRossoSeMinoreDi = {5.65, 5.85, 6, 6.6};
    // The casts give both pointers the common base type; a braced list of two different pointer
    // types would not compile in this loop.
    for (DestinazioneRegistro *d : {static_cast<DestinazioneRegistro *>(&g), static_cast<DestinazioneRegistro *>(&t)})
        ScriviStatisticheRegistro(*d, 1, 4, f, false, opzioni());

    const int c = 27;
    // Dashes depend on the value and not on the rounded text: 0.0004 shows as zero at three
    // decimals, yet it is written as a number in both destinations.
    EXPECT_EQ(griglia.GetText(c - 23, 1), QStringLiteral("0,000")) << "0.0004 is not zero";
    EXPECT_EQ(tabella[1][c - 23].Testo, QStringLiteral("0"));
    for (int col : {c - 25, c - 24, c - 20, c - 19, c - 18, c - 17, c - 13, c - 12}) {
        EXPECT_EQ(griglia.GetText(col, 1), QStringLiteral("---")) << col;
        EXPECT_EQ(tabella[1][col].Testo, QStringLiteral("---")) << col;
    }
    EXPECT_EQ(griglia.GetText(c - 22, 1), QStringLiteral("0,000")) << "a deviation of 0 is a number";
    EXPECT_EQ(tabella[1][c - 22].Testo, QStringLiteral("0"));
    EXPECT_EQ(griglia.GetText(c - 16, 1), QStringLiteral("-1,500"));
    // -1.5 lies below all four limits of FMRossoSeMinoreDi, so a role from 1 to 4 must get this
    // colour; being negative is no reason to leave the cell plain.
    EXPECT_EQ(tabella[1][c - 16].ColoreSfondo, 0x000080) << "a negative average is coloured by the rule";
    EXPECT_EQ(griglia.GetText(c - 11, 1), QStringLiteral("12"));
    EXPECT_EQ(tabella[1][c - 11].Testo, QStringLiteral("12"));

    // A role outside 1-4 gets black on white.
    f.FMT = 9;
    // 9 is above every limit for green, so a valid role would be coloured; the white background
    // can only come from role 7.
    ScriviStatisticheRegistro(t, 1, 7, f, false, opzioni());
    EXPECT_EQ(tabella[1][c - 16].ColoreSfondo, 0xFFFFFF);
    EXPECT_EQ(tabella[1][c - 16].ColoreTesto, 0x000000);
}

// Texts compared as numbers where both read as numbers, a total with its partial in brackets
// as two: the grid shows three decimals where the table keeps the shortest form.
bool stessoTesto(const QString &griglia, const QString &tabella)
{
    // Example: "66,000 (64,500)" and "66 (64,5)" both split into two parts. A partial present on
    // one side only gives different counts and the texts differ.
    const QStringList a = griglia.split(QStringLiteral(" (")), b = tabella.split(QStringLiteral(" ("));
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // From the second part on, the closing bracket is still attached and has to go before the
        // text can be read as a number.
        const QString x = i > 0 ? a[i].chopped(1) : a[i], y = i > 0 ? b[i].chopped(1) : b[i];
        const auto nx = grid::parseNumber(x), ny = grid::parseNumber(y);
        // Falls back to an exact comparison as soon as one side isn't a number, as with names,
        // dashes, empty cells or a grade followed by a letter.
        if (nx && ny ? *nx != *ny : x != y)
            return false;
    }
    return true;
}

TEST_F(RegistroTest, FantasyTeamGivesTheSameCellsInTheGridAndInTheTable)
{
    opzioni().RegistroVotiFormEff = true;
    opzioni().RegistroVotiMostraEntrati = true;
    opzioni().RegistroVotiMostraParz = true;
    const qint32 squadra = stagione->squadre.squadre[2];
    const SceltaRegistro scelta{false, squadra, 123};
    // One roster player left out of every line-up of the team.
    db().leagueHandle().Execute(QStringLiteral("DELETE FROM Formazione WHERE IDSquadra = %1 AND IDGioc = %2")
                                    .arg(squadra)
                                    .arg(stagione->squadre.rose[2][4]));

    grid::Grid griglia;
    DestinazioneGriglia g(griglia);
    // A register for each destination, so that the lists compared below come from two independent
    // builds.
    Registro perGriglia(db(), opzioni());
    ASSERT_TRUE(perGriglia.Costruisci(g, scelta, contesto));
    TabellaRegistro tabella;
    DestinazioneTabella t(tabella);
    Registro perTabella(db(), opzioni());
    ASSERT_TRUE(perTabella.Costruisci(t, scelta, contesto));

    QList<IncontroSquadra> incontri;
    ListaIncontriFantasquadra(db(), incontri, squadra);
    const int p = Season::kSquadre > 0 ? int(perTabella.stato().lstID.size()) : 0;
    ASSERT_EQ(p, 25);
    // A fantasy team has five summary rows, one more than a club. With 25 players r is 30: the
    // team total is in row 26, the opponent in 29 and the result in 30. Each match takes one
    // column, from column 2.
    const int r = p + 5, c = int(incontri.size()) + 27;
    // The table counts its heading row and column 0, while MaxRows and MaxCols give the last
    // index; hence the + 1 here and not on the grid.
    ASSERT_EQ(tabella.size(), r + 1);
    ASSERT_EQ(tabella[0].size(), c + 1);
    EXPECT_EQ(griglia.MaxRows(), r);
    EXPECT_EQ(griglia.MaxCols(), c);
    // The heading names the partial because RegistroVotiMostraParz is on; without that option it
    // is just "Tot. Squadra".
    EXPECT_EQ(tabella[r - 4][0].Testo, QStringLiteral("Tot. Squadra (Prz)"));
    EXPECT_EQ(tabella[r][0].Testo, QStringLiteral("Risultato"));
    EXPECT_EQ(tabella[0][c - 25].Testo, QStringLiteral("MVC"));
    EXPECT_EQ(tabella[0][c].Testo, QStringLiteral("E"));
    EXPECT_EQ(perGriglia.stato().lstID, perTabella.stato().lstID);
    EXPECT_EQ(perGriglia.stato().lstRuoli, perTabella.stato().lstRuoli);

    int marcate = 0, fuoriRosa = 0;
    for (int riga = 0; riga <= r; ++riga) {
        // Column 1 holds the grid's buttons. The table keeps the column, empty, so both share the
        // same numbering.
        EXPECT_TRUE(tabella[riga][1].Testo.isEmpty()) << riga;
        for (int col = 2; col <= c; ++col) {
            // The table is indexed by row and then column, the grid by column and then row.
            const CellaRegistro &x = tabella[riga][col];
            const grid::Cell &y = griglia.cell(col, riga);
            // The site's table heads a match with the first five characters of the grid's title.
            const QString testo = riga == 0 && col <= c - 26 ? griglia.GetText(col, riga).left(5) : griglia.GetText(col, riga);
            EXPECT_TRUE(stessoTesto(testo, x.Testo))
                << riga << "," << col << ": " << griglia.GetText(col, riga).toStdString() << " / "
                << x.Testo.toStdString();
            // Heading cells are compared by text alone: in the table they carry no colours of
            // their own.
            if (riga == 0) {
                EXPECT_EQ(x.ColoreSfondo, 0);
                EXPECT_EQ(x.ColoreTesto, 0);
                continue;
            }
            // The table centres the statistics and not the match cells.
            EXPECT_EQ(x.Centrato, col >= c - 25 ? 1 : 0);
            if (riga >= r - 4 && col >= c - 25)
                continue; // the figures of the summary rows: painted by the grid only
            EXPECT_EQ(grid::Colour(x.ColoreSfondo), y.fmt().back) << riga << "," << col;
            EXPECT_EQ(grid::Colour(x.ColoreTesto), y.fmt().fore) << riga << "," << col;
            if (col <= c - 26) {
                EXPECT_EQ(x.Grassetto, y.fmt().bold) << riga << "," << col;
                EXPECT_EQ(x.Corsivo, y.fmt().italic) << riga << "," << col;
                EXPECT_EQ(x.Sottolineato, y.fmt().underline) << riga << "," << col;
                marcate += x.Grassetto || x.Corsivo;
                fuoriRosa += x.ColoreTesto == 0x808080 || x.ColoreTesto == 0xC0C0C0;
            }
        }
    }
    // These two counts make sure that marked and grey cells were really met; otherwise the
    // comparisons above could pass on plain cells alone.
    EXPECT_GT(marcate, 0);
    EXPECT_GT(fuoriRosa, 0);

    // The team's own score of a played head-to-head match, with the partial when it differs.
    for (qsizetype m = 0; m < incontri.size(); ++m) {
        const IncontroSquadra &i = incontri[m];
        if (!i.Giocato || i.IDTipo == 2 || i.IDTipo == 3)
            continue;
        const bool casa = i.IDCasa == squadra;
        // Both figures are taken from the team's own side of the match. With a total of 70.5 and a
        // partial of 68, the partial follows in brackets; when the two are equal, the total stands
        // alone.
        const double tot = casa ? i.TotCasa : i.TotFuori, parz = casa ? i.ParzCasa : i.ParzFuori;
        QString atteso = registro::TestoNumero(tot);
        if (tot != parz)
            atteso += QStringLiteral(" (") + registro::TestoNumero(parz) + u')';
        EXPECT_EQ(tabella[r - 4][int(m) + 2].Testo, atteso);
        const QString avv = tabella[r - 1][int(m) + 2].Testo;
        EXPECT_FALSE(avv.isEmpty());
        EXPECT_EQ(avv, casa ? avv.toUpper() : avv.toLower());
        break;
    }
}

TEST_F(RegistroTest, ALoanedPlayerWhoCameOnGetsHisCountAfterHisAppearances)
{
    opzioni().RegistroVotiFormEff = true;
    opzioni().RegistroVotiMostraEntrati = true;
    const qint32 squadra = stagione->squadre.squadre[1];
    const qint32 giocatore = stagione->squadre.rose[1][5];
    // The contract value that marks the player as on loan here; the register must then add " [P]"
    // to his name.
    db().leagueHandle().Execute(
        QStringLiteral("UPDATE Tesserato SET AnnoDiContratto = 101 WHERE IDSquadra = %1 AND IDGiocatore = %2")
            .arg(squadra)
            .arg(giocatore));
    // Sets the flag in all his line-ups, so every match in which he has a grade counts as one he
    // came on in.
    db().leagueHandle().Execute(QStringLiteral("UPDATE Formazione SET Entrato = True WHERE IDSquadra = %1 AND IDGioc = %2")
                                    .arg(squadra)
                                    .arg(giocatore));
    TabellaRegistro t;
    DestinazioneTabella d(t);
    Registro registro(db(), opzioni());
    ASSERT_TRUE(registro.Costruisci(d, {false, squadra, 1}, contesto));
    // lstID holds the ids as text, in row order from row 1. An id that isn't found gives -1, so
    // riga becomes 0 and the next check stops the test.
    const int riga = int(registro.stato().lstID.indexOf(QString::number(giocatore))) + 1;
    ASSERT_GT(riga, 0);
    EXPECT_TRUE(t[riga][0].Testo.endsWith(QStringLiteral(" [P]")));
    const int c = int(t[0].size()) - 1;
    int conVoto = 0;
    // Counts his graded matches from the table itself, which gives the number expected in brackets
    // after his appearances.
    for (int col = 2; col <= c - 26; ++col)
        conVoto += !t[riga][col].Testo.isEmpty() && t[riga][col].Testo[0].isDigit() ? 1 : 0;
    ASSERT_GT(conVoto, 0);
    const QString presenze = t[riga][c - 11].Testo;
    EXPECT_TRUE(presenze.endsWith(QStringLiteral(" [%1]").arg(conVoto))) << presenze.toStdString();
    EXPECT_TRUE(t[riga][2].Sottolineato) << "he came on";

    // Builds again into the same table with the option off. The roster and choice are unchanged,
    // so riga and c still point to the same cells, and both the bracket and the underline must be
    // gone.
    opzioni().RegistroVotiMostraEntrati = false;
    ASSERT_TRUE(registro.Costruisci(d, {false, squadra, 1}, contesto));
    EXPECT_FALSE(t[riga][c - 11].Testo.contains(u'['));
    EXPECT_FALSE(t[riga][2].Sottolineato);
}

// A run that shares its reads (the site's tables) builds, team after team and source after
// source, exactly what separate builds give: no team's players, matches, roster, line-ups or
// opponents leak into another's register.
TEST_F(RegistroTest, ARunSharingItsReadsBuildsTheSameTablesAsSeparateBuilds)
{
    opzioni().RegistroVotiFormEff = true;
    opzioni().RegistroVotiMostraEntrati = true;
    opzioni().RegistroVotiMostraParz = true;
    QList<SceltaRegistro> scelte;
    // Four codes in a row for each team, then the next team: the shared reads are used again
    // within a team and have to be told apart when the team changes.
    for (qint32 squadra : stagione->squadre.squadre)
        for (qint16 codice : {1, 2, 3, 123})
            scelte.append({false, squadra, codice});
    scelte.append({true, stagione->archivio.squadre[0], 12});
    scelte.append({false, stagione->squadre.squadre[0], 23}); // a team again after the others

    // Declared before the register that keeps a pointer to it, so it is destroyed after it.
    LettureRegistro letture;
    Registro condiviso(db(), opzioni(), &letture);
    for (const SceltaRegistro &scelta : std::as_const(scelte)) {
        SCOPED_TRACE(QStringLiteral("squadra %1 codice %2").arg(scelta.idSquadra).arg(scelta.codice).toStdString());
        TabellaRegistro attesa, ottenuta;
        DestinazioneTabella da(attesa), dc(ottenuta);
        // Built without shared reads and new at every step, so it can't carry anything over and
        // serves as the reference.
        Registro separato(db(), opzioni());
        ASSERT_TRUE(separato.Costruisci(da, scelta, contesto));
        ASSERT_TRUE(condiviso.Costruisci(dc, scelta, contesto));
        EXPECT_EQ(ottenuta, attesa);
        EXPECT_EQ(condiviso.stato().lstID, separato.stato().lstID);
        EXPECT_EQ(condiviso.stato().lstRuoli, separato.stato().lstRuoli);
        EXPECT_EQ(condiviso.stato().TitoliColonne, separato.stato().TitoliColonne);
    }
    // One roster per fantasy team, however many codes were built. The Serie A register adds none,
    // and coming back to the first team doesn't add a second entry.
    EXPECT_EQ(letture.rose.size(), stagione->squadre.squadre.size());
}

TEST_F(RegistroTest, NothingPlayedEmptiesTheRegisterAndItsLists)
{
    TabellaRegistro tabella;
    DestinazioneTabella t(tabella);
    grid::Grid griglia;
    DestinazioneGriglia g(griglia);
    Registro registro(db(), opzioni());
    // These builds fill the table, the grid and the lists first, so the empty results below show
    // that old content is removed.
    ASSERT_TRUE(registro.Costruisci(t, {false, stagione->squadre.squadre[0], 1}, contesto));
    ASSERT_TRUE(registro.Costruisci(g, {true, stagione->archivio.squadre[0], 1}, contesto));
    ASSERT_FALSE(registro.stato().lstID.isEmpty());

    esegui(QStringLiteral("UPDATE GiornataDiA SET Giocata = False"));
    // Having no played matchday is not a failure: the build returns true and leaves just the
    // frame.
    ASSERT_TRUE(registro.Costruisci(t, {false, stagione->squadre.squadre[1], 1}, contesto));
    // The heading row and the five summary rows, with columns 0 and 1 only: no matches and no
    // statistics either.
    EXPECT_EQ(tabella.size(), 6);
    EXPECT_EQ(tabella[0].size(), 2);
    EXPECT_EQ(tabella[1][0].Testo, QStringLiteral("Tot. Squadra"));
    EXPECT_TRUE(registro.stato().lstID.isEmpty());
    EXPECT_TRUE(registro.stato().lstRuoli.isEmpty());

    ASSERT_TRUE(registro.Costruisci(g, {true, stagione->archivio.squadre[1], 1}, contesto));
    // The grid gives the last index, so 4 means the four summary rows of a club below the heading.
    // With no players they start at row 1.
    EXPECT_EQ(griglia.MaxRows(), 4);
    EXPECT_EQ(griglia.MaxCols(), 1);
    EXPECT_EQ(griglia.GetText(0, 1), QStringLiteral("Media voto"));
}

TEST_F(RegistroTest, RowRefreshRewritesThatRowOnlyAndAsksForABuildWhenColumnsChanged)
{
    grid::Grid griglia;
    DestinazioneGriglia g(griglia);
    Registro registro(db(), opzioni());
    const qint32 squadra = stagione->archivio.squadre[3];
    ASSERT_TRUE(registro.Costruisci(g, {true, squadra, 1}, contesto));
    const int r = griglia.MaxRows(), c = griglia.MaxCols();
    // A flat copy of the texts, row by row from column 2. The comparison below must walk the cells
    // in this same order.
    QStringList prima;
    for (int riga = 1; riga <= r; ++riga)
        for (int col = 2; col <= c; ++col)
            prima << griglia.GetText(col, riga);

    // Index 1 is the player in row 2, the row refreshed below.
    const qint32 id = registro.stato().lstID[1].toInt();
    esegui(QStringLiteral("UPDATE Punteggio SET Voto1 = 9.5, Amm = True WHERE ID IN "
                          "(SELECT IDPunteggio FROM GiocaIn WHERE IDGiocatore = %1 AND Giornata = 5)")
               .arg(id));
    ASSERT_EQ(registro.AggiornaRigaGiocatore(g, 2, 1, contesto), EsitoRigaRegistro::Riscritta);
    // Matchday 5 is in column 6. The new grade and the booking show together, as the number
    // followed by A.
    EXPECT_EQ(griglia.GetText(6, 2), QStringLiteral("9,5A"));
    int cambiate = 0;
    // k moves on with every cell, changed or not, to stay in step with the copy in prima.
    for (int riga = 1, k = 0; riga <= r; ++riga)
        for (int col = 2; col <= c; ++col, ++k)
            if (griglia.GetText(col, riga) != prima[k]) {
                EXPECT_EQ(riga, 2) << "only the edited row changes, summaries keep the last build";
                ++cambiate;
            }
    EXPECT_GT(cambiate, 1) << "the cell and the row's figures";

    // The new matchday isn't played, yet it is enough for the refresh to find that the columns no
    // longer match the last build. It then answers ColonneCambiate, and the caller has to build
    // again.
    esegui(QStringLiteral("INSERT INTO GiornataDiA (Giornata, Giocata) VALUES (39, False)"));
    EXPECT_EQ(registro.AggiornaRigaGiocatore(g, 2, 1, contesto), EsitoRigaRegistro::ColonneCambiate);
}

TEST_F(RegistroTest, AFailingTableBuildReportsItsFailure)
{
    TabellaRegistro tabella;
    DestinazioneTabella t(tabella);
    Registro registro(db(), opzioni());
    // Removes the stored query that the fantasy team's build needs, so the reading fails inside
    // Costruisci.
    db().leagueHandle().QueryDefs().Delete(QStringLiteral("TuttiIncontriSquadra"));
    QString errore;
    // The failure must come back as false with a text in errore, not as an exception. The empty
    // braces stand for no progress callback.
    EXPECT_FALSE(registro.Costruisci(t, {false, stagione->squadre.squadre[0], 1}, contesto, {}, &errore));
    EXPECT_FALSE(errore.isEmpty());
    // After a failed build the player list must be empty, so no row can be taken for a player.
    EXPECT_TRUE(registro.stato().lstID.isEmpty());
}

} // namespace
} // namespace qvr
