// The player card's logic without a window: the list's keys and entries, passing an entry,
// the search, the side-bar captions, the card's texts, the grade-source list, the grid's
// columns, rows and statistics cells, the labels, the club means and the chart's points.
#include "common/settings/Opzioni.h"
#include "db/archive/GradeLists.h"
#include "db/records/SerieARecords.h"
#include "db/records/StatisticsRecords.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "platform/grid/Grid.h"
#include "tests/engine/grades/GradeTestSupport.h"
#include "tests/support/Season.h"
#include "views/player/ElencoGiocatori.h"
#include "views/player/GraficoScheda.h"
#include "views/player/LetturaScheda.h"
#include "views/player/StatisticheScheda.h"
#include "views/player/TestiScheda.h"

#include <QDate>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace qvr::test {

using namespace scheda;

namespace {

// The position of an entry matters to the tests below. Headings carry a last value of 0 and sit at
// indices 0 and 3, and the players under them carry 2. "Rossi Mario" is at 1, "Bianchi" at 2,
// "ROSSINI" at 4 and "Verdi" at 5. Moving or inserting an entry shifts the expected search hits
// and captions.
QList<VoceElenco> elencoDiProva()
{
    return {{QStringLiteral("S1"), QStringLiteral("Inter"), QStringLiteral("S1"), 0},
            {QStringLiteral("P10"), QStringLiteral("Rossi Mario"), QStringLiteral("port"), 2},
            {QStringLiteral("D11"), QStringLiteral("Bianchi"), QStringLiteral("dife"), 2},
            {QStringLiteral("S2"), QStringLiteral("Milan"), QStringLiteral("S2"), 0},
            {QStringLiteral("C12"), QStringLiteral("ROSSINI"), QStringLiteral("cent"), 2},
            {QStringLiteral("A13"), QStringLiteral("Verdi"), QStringLiteral("atta"), 2}};
}

// A season list of `n` matchdays, every slot the record given by `voto` (nullopt: no record).
ListaStagione stagione(int n, const std::function<std::optional<cPunteggio>(int)> &voto)
{
    // One slot more than there are matchdays, so that the index is the matchday itself. Slot 0
    // keeps its default value and `voto` is not asked for it.
    ListaStagione l(n + 1);
    for (int g = 1; g <= n; ++g)
        l[g] = voto(g);
    return l;
}

} // namespace

TEST(ElencoGiocatoriTest, KeysRolesAndPassedIds)
{
    EXPECT_EQ(ChiaveSquadraSerieA(7), QStringLiteral("S7"));
    EXPECT_EQ(ChiaveSquadraLega(3), QStringLiteral("L3"));
    struct Caso
    {
        int ruolo;
        const char *serieA;
        const char *lega;
        const char *immagine;
    };
    // The league key puts the team's id and a dash between the role letter and the player's id, so
    // role 2 in team 3 gives "D3-1203" where the Serie A list gives "D1203".
    const Caso casi[] = {{1, "P1203", "P3-1203", "port"},
                         {2, "D1203", "D3-1203", "dife"},
                         {3, "C1203", "C3-1203", "cent"},
                         {4, "A1203", "A3-1203", "atta"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.ruolo);
        EXPECT_EQ(ChiaveGiocatoreSerieA(c.ruolo, 1203), QString::fromLatin1(c.serieA));
        EXPECT_EQ(ChiaveGiocatoreLega(c.ruolo, 3, 1203), QString::fromLatin1(c.lega));
        EXPECT_EQ(ImmagineRuolo(c.ruolo), QString::fromLatin1(c.immagine));
        // Round trip back to the id. The list type tells the function which key form to expect:
        // "P3-1203" read as a league key must give 1203, with the team's 3 left out.
        EXPECT_EQ(IdDaVoce({QString::fromLatin1(c.serieA), {}, {}, 2}, TipoElenco::SerieA), 1203);
        EXPECT_EQ(IdDaVoce({QString::fromLatin1(c.lega), {}, {}, 2}, TipoElenco::Lega), 1203);
    }
    // The values just outside the valid roles 1 to 4. There is no letter for them, so the key
    // builders return an empty optional, which callers must check before using the key.
    for (int ruolo : {0, 5}) {
        EXPECT_FALSE(ChiaveGiocatoreSerieA(ruolo, 1));
        EXPECT_FALSE(ChiaveGiocatoreLega(ruolo, 1, 1));
    }
    // A heading passes nothing.
    EXPECT_FALSE(IdDaVoce({QStringLiteral("S7"), QStringLiteral("Inter"), QStringLiteral("S7"), 0}, TipoElenco::SerieA));
}

// Search positions count from 1, both in `dopo` and in the result, so 0 means "from the top". The
// caption functions tested further down take indices from 0 on the same list.
TEST(ElencoGiocatoriTest, SearchIgnoresCaseFindsInsideNamesAndGoesOnAfterTheLastHit)
{
    const QList<VoceElenco> voci = elencoDiProva();
    struct Caso
    {
        const char *testo;
        int dopo;
        std::optional<int> atteso;
    };
    // In the sample list "ross" from 0 finds "Rossi Mario" at index 1, returned as 2. Passing that
    // 2 back resumes at index 2, skips "Bianchi" and the "Milan" heading, and finds "ROSSINI" at
    // index 4, returned as 5. The empty text from 3 also steps over that heading and lands on 5.
    const Caso casi[] = {
        {"ross", 0, 2},          // inside the name, any case
        {"ROSS", 2, 5},          // Ctrl: from the entry after the last hit
        {"ross", 5, std::nullopt}, // past the last hit: a miss, the next search starts at the top
        {"inter", 0, std::nullopt}, // headings are never hits
        {"", 0, 2},              // an empty text hits the next player entry
        {"", 3, 5},
        {"ini", 0, 5},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(CercaGiocatore(voci, QString::fromLatin1(c.testo), c.dopo), c.atteso);
    }
}

TEST(ElencoGiocatoriTest, CaptionsOfTheSideBarAndOfTheWindowEntry)
{
    // The club in the caption is that of the heading above the selected entry: index 4 lies under
    // "Milan" at index 3. The player's name comes from the argument, which is why "Rossini Luca"
    // appears and not the list's "ROSSINI". With index -1 no heading applies and the name stands
    // alone.
    const QList<VoceElenco> voci = elencoDiProva();
    EXPECT_EQ(DidascaliaBarraScheda(voci, 4, QStringLiteral("Rossini Luca")), QStringLiteral("Rossini Luca - Milan"));
    EXPECT_EQ(DidascaliaBarraScheda(voci, -1, QStringLiteral("Rossini Luca")), QStringLiteral("Rossini Luca"));
    EXPECT_EQ(TestoVoceFinestra(voci, 2), QStringLiteral("Giocatore: Bianchi"));

    struct Caso
    {
        int indice;
        const char *mostrato;
        const char *barra;
        const char *voce;
    };
    // The two captions fall back separately. With a heading selected the bar keeps the name
    // already shown, while the window entry drops to the bare "Giocatore". The placeholder "Nome
    // del giocatore" appears when there is neither a selection nor a shown name.
    const Caso casi[] = {{2, "", "Bianchi - Inter", "Giocatore: Bianchi"},
                         {3, "Bianchi", "Bianchi", "Giocatore"},       // a heading selected
                         {-1, "", "Nome del giocatore", "Giocatore"}}; // nothing selected, nobody shown
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.indice);
        const Didascalie d = DidascalieSblocco(voci, c.indice, QString::fromLatin1(c.mostrato));
        EXPECT_EQ(d.barra, QString::fromLatin1(c.barra));
        EXPECT_EQ(d.voce, QString::fromLatin1(c.voce));
    }
}

TEST(ElencoGiocatoriTest, ListsOfTheSeason)
{
    Season s;
    LeagueDb &db = s.db();

    const Elenco a = ElencoSerieA(db);
    // The Serie A list holds the archive's clubs plus three special teams. Each of them gets a
    // heading even when it has no players, so the heading count below equals the club count.
    ASSERT_EQ(a.squadre.size(), SeasonArchive::kSquadre + 3);
    int intestazioni = 0, giocatori = 0;
    for (const VoceElenco &v : a.voci)
        (v.giocatore() ? giocatori : intestazioni)++;
    EXPECT_EQ(intestazioni, SeasonArchive::kSquadre + 3);
    EXPECT_EQ(giocatori, SeasonArchive::kSquadre * SeasonArchive::kGiocatoriPerSquadra);
    // The special teams come last; every player entry has a role letter and a picture.
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(a.squadre[a.squadre.size() - k].nome.startsWith(u'{'));
    // A club heading uses its key as its picture name too, while a player entry names the picture
    // of its role.
    EXPECT_EQ(a.voci[0].chiave, ChiaveSquadraSerieA(a.squadre[0].id));
    EXPECT_EQ(a.voci[0].immagine, a.voci[0].chiave);
    const QRegularExpression chiaveA(QStringLiteral("^[PDCA]\\d+$"));
    EXPECT_TRUE(chiaveA.match(a.voci[1].chiave).hasMatch());
    EXPECT_EQ(a.voci[1].immagine, QStringLiteral("port"));

    // Entry 1 is the first player under the first heading. The optional is dereferenced unchecked,
    // which relies on the key pattern having matched just above.
    const qint32 id = *IdDaVoce(a.voci[1], TipoElenco::SerieA);
    // The list for a single player has two entries, the club heading and the player, equal to
    // those in the full list. For an id that does not exist the entries are empty, but the clubs
    // are still filled in.
    const Elenco uno = ElencoGiocatoreSingolo(db, id);
    ASSERT_EQ(uno.voci.size(), 2);
    EXPECT_EQ(uno.voci[0], a.voci[0]);
    EXPECT_EQ(uno.voci[1], a.voci[1]);
    const Elenco nessuno = ElencoGiocatoreSingolo(db, 999999);
    EXPECT_TRUE(nessuno.voci.isEmpty());
    EXPECT_EQ(nessuno.squadre.size(), a.squadre.size());

    const Elenco l = ElencoLega(db);
    ASSERT_EQ(l.squadre.size(), Season::kSquadre);
    EXPECT_EQ(l.voci[0].chiave, ChiaveSquadraLega(l.squadre[0].id));
    // The team's id is built into the pattern, so the first player must carry the key of the very
    // team whose heading stands above him.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[PDCA]%1-\\d+$").arg(l.squadre[0].id)).match(l.voci[1].chiave).hasMatch());
    EXPECT_TRUE(IdDaVoce(l.voci[1], TipoElenco::Lega));
}

TEST(TestiSchedaTest, LabelsOfAPlayer)
{
    cGiocatoreA g;
    // The spaces around the name and the birthplace are deliberate: the labels are expected
    // trimmed.
    g.Nome = QStringLiteral(" Rossi Mario ");
    g.Ruolo = 2;
    g.CostoDudud = 12;
    g.CodiceDudud = 345;
    g.Extracom = true;
    g.DataDiNascita = QDateTime(QDate(1990, 2, 1), QTime());
    g.LuogoDiNascita = QStringLiteral(" Roma ");
    g.Peso = 78;
    g.Altezza = 182;
    EtichetteGiocatore e = TestiGiocatore(g);
    EXPECT_EQ(e.nome, QStringLiteral("Rossi Mario"));
    ASSERT_TRUE(e.ruolo);
    EXPECT_EQ(e.ruolo->testo, QStringLiteral("Difensore"));
    EXPECT_EQ(e.ruolo->colore, 0x008000);
    EXPECT_EQ(e.valore, QStringLiteral("Valore: 12"));
    EXPECT_EQ(e.extra.testo, QStringLiteral("Extracomunitario"));
    EXPECT_EQ(e.codice, QStringLiteral("Cod: 345"));
    EXPECT_EQ(e.luogo, QStringLiteral("Nato a Roma il 01/02/1990"));
    EXPECT_EQ(e.peso, QStringLiteral("Peso: 78 kg"));
    EXPECT_EQ(e.altezza, QStringLiteral("Altezza: 182 cm"));

    // A birthplace of spaces counts as none, so the label loses its "a ..." part and keeps the
    // date. Role 7 has no description, so the role label is an empty optional and not a blank
    // text.
    g.LuogoDiNascita = QStringLiteral("   ");
    g.Ruolo = 7;
    e = TestiGiocatore(g);
    EXPECT_EQ(e.luogo, QStringLiteral("Nato il 01/02/1990"));
    EXPECT_FALSE(e.ruolo);
}

TEST(TestiSchedaTest, HistoryRowClubOfAMatchdayAndSources)
{
    StagioneStorico s;
    // Sources 1 and 2 get the same grade so that the same number can be seen in columns with
    // different formatting. Source 3 has no grade, only a fantasy mean. The combined MV is then
    // (6.12345 + 6.12345) / 2, shown as 6,123; counting the missing third source as 0 would give
    // 4,082.
    s.riga.Anno = 2005;
    s.riga.MediaVoto1 = 6.12345;
    s.riga.MediaVoto2 = 6.12345;
    s.riga.FantaMedia3 = 7.25;
    s.riga.ListaSquadre = QStringLiteral("Inter");
    s.riga.ValoreCrediti = 20;
    const RigaStorico r = RigaStoricoDa(s, false);
    EXPECT_EQ(r.anno, QStringLiteral("2005"));
    ASSERT_EQ(r.celle.size(), kColonneStorico);
    // The averages with three decimals, as the standings and the register write them.
    EXPECT_EQ(r.celle[1], QStringLiteral("6,123"));   // MV: the sources that gave one
    EXPECT_EQ(r.celle[2], QStringLiteral("7,250"));   // FM
    EXPECT_EQ(r.celle[3], QStringLiteral("Inter"));
    EXPECT_EQ(r.celle[4], QStringLiteral("6,12345")); // MV1 as stored
    EXPECT_EQ(r.celle[5], QStringLiteral("6,123"));   // MV2 rounded
    EXPECT_EQ(r.celle[6], QStringLiteral("0,000"));   // MV3 none
    EXPECT_EQ(r.celle[21], QStringLiteral("20"));
    // "MV1" as stored, three decimals at least.
    for (const auto &[mv1, atteso] : {std::pair{6.02, "6,020"}, std::pair{5.9, "5,900"}, std::pair{6.0, "6,000"}}) {
        // Only the first source's mean changes between rounds. Its cell keeps all the decimals of
        // the value but pads short ones with zeros, so 5.9 becomes "5,900" where 6.12345 stayed at
        // five decimals.
        s.riga.MediaVoto1 = mv1;
        EXPECT_EQ(RigaStoricoDa(s, false).celle[4], QString::fromLatin1(atteso));
    }

    // The list starts with a default element in slot 0, and real rows follow from index 1. A list
    // holding just that element belongs to no club and yields 0.
    QList<AppartenenzaSquadra> squadre(1);
    squadre.append({1, 20, 7, QStringLiteral("Inter")});
    // The two spells overlap on matchdays 15 to 20, so 17 falls in both, 10 only in the first and
    // 39 in neither.
    squadre.append({15, 38, 9, QStringLiteral("Milan")});
    EXPECT_EQ(TrovaSquadraDiAInGiornata(squadre, 10), 7);
    EXPECT_EQ(TrovaSquadraDiAInGiornata(squadre, 17), 9); // the later row wins
    EXPECT_EQ(TrovaSquadraDiAInGiornata(squadre, 39), 0);
    EXPECT_EQ(TrovaSquadraDiAInGiornata(QList<AppartenenzaSquadra>(1), 5), 0);

    const std::array<QString, 3> nomi{QStringLiteral("Gazzetta"), QStringLiteral("Corriere"), QStringLiteral("Tuttosport")};
    const QString usati = QStringLiteral("Quot. Utilizzati");
    struct Caso
    {
        std::array<bool, 3> usate;
        QList<VoceFonte> attese;
    };
    // The code of a mean is made of the digits of the sources in use: 1 and 3 give 13, all three
    // give 123. The mean is offered from two sources up, since with one it would repeat that
    // source's entry. The "used grades" entry with code 0 is there even when no source is in use.
    const Caso casi[] = {
        {{false, false, false}, {{usati, 0}}},
        {{true, false, false}, {{usati, 0}, {nomi[0], 1}}},
        {{true, false, true}, {{usati, 0}, {nomi[0], 1}, {nomi[2], 3}, {QStringLiteral("Media dei due"), 13}}},
        {{true, true, true},
         {{usati, 0}, {nomi[0], 1}, {nomi[1], 2}, {nomi[2], 3}, {QStringLiteral("Media dei tre"), 123}}},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(VociFonti(c.usate, nomi), c.attese);
}

TEST(StatisticheSchedaTest, ColumnsOfTheGridAndSavedWidths)
{
    grid::Grid g;
    const std::array<QString, 3> nomi{QStringLiteral(" Uno "), QStringLiteral("Due"), QString()};
    // With 0 matchdays the statistics begin at column 1. Each matchday adds a column in front of
    // them, so the total is 26 plus the matchdays: 29 for 3 and 31 for 5.
    CostruisciColonneDati(g, 0, false, nomi);
    EXPECT_EQ(g.MaxCols(), 26);
    EXPECT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(g.GetText(1, 0), QStringLiteral("MVC"));
    EXPECT_EQ(g.GetText(16, 0), QStringLiteral("AF%"));
    EXPECT_EQ(g.GetText(26, 0), QStringLiteral("E"));
    EXPECT_EQ(g.GetText(0, 1), QStringLiteral("Totale"));
    // Source names sit in rows 2 to 4, below the total, and are trimmed. The third name is empty
    // here and leaves its row header empty.
    EXPECT_EQ(g.GetText(0, 2), QStringLiteral("Uno"));
    EXPECT_EQ(g.GetText(0, 4), QString());

    CostruisciColonneDati(g, 3, false, nomi);
    EXPECT_EQ(g.MaxCols(), 29);
    EXPECT_EQ(g.GetText(3, 0), QStringLiteral("3"));
    EXPECT_EQ(g.ColWidth(1), 6);
    EXPECT_EQ(g.ColWidth(4), 6);
    EXPECT_EQ(g.ColWidth(29), 3);
    // The cell type is read for the current cell, so column and row must be set first. With 3
    // matchdays, column 1 is a matchday cell, column 4 the first statistic and column 18 the
    // fifteenth statistic, a count and therefore an integer.
    g.setCol(1);
    g.setRow(2);
    EXPECT_EQ(g.cellType(), grid::CellType::StaticText);
    g.setCol(4);
    EXPECT_EQ(g.cellType(), grid::CellType::Number);
    g.setCol(18);
    EXPECT_EQ(g.cellType(), grid::CellType::Integer);

    // Saved widths, shorter than the grid once matchdays are added: they stay by position,
    // the new columns keep the grid's own width.
    g.setColWidth(1, 9);
    // Width 11 is given to column 29, the last one with 3 matchdays. After growing to 5 matchdays
    // the last statistic moves to column 31, yet the 11 stays at 29: widths belong to positions
    // and do not follow their headers.
    g.setColWidth(29, 11);
    CostruisciColonneDati(g, 5, true, nomi);
    EXPECT_EQ(g.MaxCols(), 31);
    EXPECT_EQ(g.ColWidth(1), 9);
    EXPECT_EQ(g.ColWidth(29), 11);
    EXPECT_EQ(g.ColWidth(31), g.defaultColWidth());
    EXPECT_EQ(g.GetText(6, 0), QStringLiteral("MVC"));
}

TEST(StatisticheSchedaTest, GradeCellsWithTheirEventSymbols)
{
    struct Caso
    {
        qint16 ruolo;
        double bonusPortiere;
        std::function<void(cPunteggio &)> eventi;
        const char *atteso;
    };
    // The marks depend on the role and the league's points as well as on the record. The plain 6
    // of a goalkeeper gets no mark with his bonus at 0, nor does a defender's with the bonus at 1.
    // A grade of -1 shows "sv/ng" and drops the booking, and a grade of 0 shows "?".
    const Caso casi[] = {
        {3, 0, [](cPunteggio &p) { p.Voto1 = 6.5; p.Amm = true; p.Assist = 1; }, "6,5A>1"},
        {4, 0, [](cPunteggio &p) { p.Voto1 = 7; p.GolFatti1 = 2; p.GolFattiSuRigore1 = 1; }, "7+2(1)"},
        {1, 1, [](cPunteggio &p) { p.Voto1 = 5.5; p.GolSubiti = 2; p.GolSubitiSuRigore = 1; }, "5,5-2[1]"},
        {1, 1, [](cPunteggio &p) { p.Voto1 = 6; p.RigPar = 1; }, "6--!1"},
        {1, 0, [](cPunteggio &p) { p.Voto1 = 6; }, "6"},
        {2, 1, [](cPunteggio &p) { p.Voto1 = 6; }, "6"},
        {2, 1, [](cPunteggio &p) { p.Voto1 = -1; p.Amm = true; }, "sv/ng"},
        {2, 1, [](cPunteggio &p) { p.Voto1 = 0; }, "?"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.atteso);
        ContestoVoti contesto = test::contesto(true, true, true);
        // This entry of the points table must be set before the rows are written, because the cell
        // text is built from the context passed in.
        contesto.puntiPredefiniti[30] = c.bonusPortiere;
        cPunteggio p;
        c.eventi(p);
        StagioneGiocatore s;
        s.ruolo = c.ruolo;
        s.punteggi = stagione(1, [&](int) { return p; });
        grid::Grid g;
        CostruisciColonneDati(g, 1, false, {});
        ScriviRigheDati(g, contesto, Opzioni{}, s);
        // Column 1 is the only matchday and row 2 is source 1, since row 1 holds the total.
        EXPECT_EQ(g.GetText(1, 2), QString::fromUtf8(c.atteso));
    }
}

TEST(StatisticheSchedaTest, MissingRecordsAndTheStatisticsOfARow)
{
    // Matchday 1 graded 6, matchday 2 graded 7 by source 1 alone, matchday 3 without a
    // record; two played matchdays in all.
    ContestoVoti contesto = test::contesto(true, true, true);
    // Matchday 1 is at home and 2 away, so the home mean is 6, the away mean 7 and the total 6.5.
    // The played count is set to 1, below the two presences, to drive the reliability past its
    // limit.
    StagioneGiocatore s;
    s.ruolo = 3;
    s.giocate = 1;
    s.casa = {1};
    s.fuori = {2};
    s.punteggi = stagione(3, [](int g) -> std::optional<cPunteggio> {
        if (g == 3)
            return std::nullopt;
        return test::voti(g == 1 ? 6 : 7);
    });
    grid::Grid g;
    CostruisciColonneDati(g, 3, false, {});
    QList<int> passi;
    ScriviRigheDati(g, contesto, Opzioni{}, s, [&](int giornata) { passi << giornata; });
    // The progress callback gets the matchday number, in order, and is also called for matchday 3,
    // which has no record.
    EXPECT_EQ(passi, (QList<int>{1, 2, 3}));
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(g.GetText(3, r), QStringLiteral("?")) << r;

    // Three matchday columns come first, so the offsets used by `cella` count from column 4.
    const int prima = 4; // the first statistics column
    const auto cella = [&](int k, int r) { return g.GetText(prima + k, r); };
    // Source 1: two graded matchdays, the trend is the second minus the first.
    EXPECT_EQ(cella(0, 2), QStringLiteral("6,000"));      // MVC
    EXPECT_EQ(cella(1, 2), QStringLiteral("7,000"));      // MVF
    EXPECT_EQ(cella(2, 2), QStringLiteral("6,500"));      // MVT
    EXPECT_EQ(cella(4, 2), QStringLiteral("1,000"));      // Andam
    EXPECT_EQ(cella(14, 2), QStringLiteral("2"));         // PR
    // Two presences over one played matchday would be 200; the percentage stops at 100.
    EXPECT_EQ(cella(15, 2), QStringLiteral("100"));       // AF%: 2 presences, 1 played
    // Source 2: nothing graded.
    for (int k : {0, 1, 2, 5, 6, 7, 8, 9, 12, 13})
        EXPECT_EQ(cella(k, 3), QStringLiteral("---")) << k;
    // Without grades the means show dashes, but these figures are still written as numbers, so an
    // empty source shows a mix of "---" and zeros.
    EXPECT_EQ(cella(3, 3), QStringLiteral("0,000"));
    EXPECT_EQ(cella(4, 3), QStringLiteral("0,000"));
    EXPECT_EQ(cella(14, 3), QStringLiteral("0"));
    EXPECT_EQ(cella(15, 3), QStringLiteral("0"));

    // One graded matchday: the trend is 0.
    s.punteggi = stagione(2, [](int g) { return test::voti(g == 1 ? 6 : 0); });
    // The last argument is the source number, one less than its grid row. The 0 on matchday 2
    // counts as no grade: it gives no second point for a trend and does not pull the minimum down
    // from 6. Source 2 has no grades at all, so its minimum stays 0.
    EXPECT_EQ(FigureRiga(contesto, s, 1).AndamentoMV, 0);
    EXPECT_EQ(FigureRiga(contesto, s, 1).MinMV, 6);
    EXPECT_EQ(FigureRiga(contesto, s, 2).MinMV, 0);
}

TEST(StatisticheSchedaTest, LabelsAndClubMeans)
{
    Opzioni opzioni;
    // Default figures stand for a player without grades. Means, deltas and trends become "?" in
    // the normal colour, while reliability and deviation are still shown as zeros.
    const EtichetteStatistiche vuote = TestiStatistiche(FigureRegistro{}, MedieClub{}, 3, opzioni, false);
    for (const QString &t : {vuote.MV, vuote.FM, vuote.DeltaMV, vuote.DeltaFM, vuote.AndamentoMV, vuote.AndamentoFM})
        EXPECT_EQ(t, QStringLiteral("?"));
    EXPECT_EQ(vuote.coloreMV, CoppiaColori::Normale);
    EXPECT_EQ(vuote.Affid, QStringLiteral("0 %"));
    EXPECT_EQ(vuote.DevStMV, QStringLiteral("0"));

    FigureRegistro f;
    f.MVT = 6.5;
    f.FMT = 7.25;
    f.AndamentoMV = 0.12345;
    f.Presenze = 3;
    f.Affidabilita = 75;
    // One threshold per role. The mean of 6.5 is above the 6 set for role 3, so it is shown in
    // green.
    opzioni.MVVerdeSeMaggioreDi = {6, 6, 6, 6};
    // No club rows: every played matchday counts 0 and 0, so the delta is the player's mean.
    SommaMedieClub senzaClub;
    for (int g = 0; g < 3; ++g)
        senzaClub.aggiungi({});
    const EtichetteStatistiche e = TestiStatistiche(f, senzaClub.media(), 3, opzioni, false);
    EXPECT_EQ(e.MV, QStringLiteral("6,5"));
    EXPECT_EQ(e.coloreMV, CoppiaColori::Verde);
    EXPECT_EQ(e.DeltaMV, QStringLiteral("6,5"));
    EXPECT_EQ(e.DeltaFM, QStringLiteral("7,25"));
    EXPECT_EQ(e.AndamentoMV, QStringLiteral("0,123"));
    EXPECT_EQ(e.Affid, QStringLiteral("75 %"));

    SommaMedieClub club;
    // The club's mean grade is (6 + 7) / 2 = 6.5, equal to the player's, so the delta is written
    // as a plain "0" and not as "?".
    club.aggiungi({6, 7});
    club.aggiungi({7, 8});
    EXPECT_EQ(TestiStatistiche(f, club.media(), 3, opzioni, false).DeltaMV, QStringLiteral("0"));
}

TEST(StatisticheSchedaTest, ClubMeansOnTheSeason)
{
    Season s;
    LeagueDb &db = s.db();
    const ContestoVoti contesto = ContestoDaLega(db, s.f.competizioni, false);
    // A membership list with just its slot 0 means no club on any matchday, the counterpart of the
    // player below who stays with one club from 1 to 38.
    const QList<AppartenenzaSquadra> nessuna(1);
    MedieClubLega senza(db, contesto, nessuna);
    QList<AppartenenzaSquadra> una(1);
    una.append({1, 38, s.archivio.squadre[0], QStringLiteral("Prima")});
    MedieClubLega con(db, contesto, una);
    // The means build up one matchday at a time, so the whole season must be fed in before
    // `media()` is read.
    for (int g = 1; g <= 38; ++g) {
        senza.giornata(g);
        con.giornata(g);
    }
    EXPECT_EQ(senza.media().voto, 0);
    EXPECT_GT(con.media().voto, 4);
    // The season's records of a club, read at once, are the graded ones of each matchday.
    QMap<qint16, PunteggiSquadraGiornata> stagioneClub;
    ASSERT_TRUE(ListaPunteggiSquadraStagione(db, stagioneClub, s.archivio.squadre[0]));
    EXPECT_EQ(stagioneClub.size(), 38);
    for (qint16 g : {1, 17, 38}) {
        QList<cPunteggio> punteggi;
        QList<qint16> ruoli;
        ListaPunteggiSquadraDiA(db, punteggi, ruoli, s.archivio.squadre[0], g);
        const PunteggiSquadraGiornata &letti = stagioneClub[g];
        QList<std::pair<qint16, double>> attesi, trovati;
        // The matchday read also returns records without a grade, which the season read leaves
        // out. Keeping those with a grade from at least one source makes the two comparable. Index
        // 0 is skipped in both lists.
        for (qsizetype i = 1; i < punteggi.size(); ++i)
            if (punteggi[i].Voto1 > 0 || punteggi[i].Voto2 > 0 || punteggi[i].Voto3 > 0)
                attesi.append({ruoli[i], punteggi[i].Voto1 + punteggi[i].GolSubiti});
        for (qsizetype i = 1; i < letti.punteggi.size(); ++i)
            trovati.append({letti.ruoli[i], letti.punteggi[i].Voto1 + letti.punteggi[i].GolSubiti});
        // Guards against a comparison of two nearly empty lists, which would pass without proving
        // anything.
        ASSERT_GT(attesi.size(), 5) << g;
        // Sorting makes the comparison independent of the order in which the two reads return
        // their records.
        std::sort(attesi.begin(), attesi.end());
        std::sort(trovati.begin(), trovati.end());
        EXPECT_EQ(trovati, attesi) << g;
    }
    EXPECT_LT(con.media().voto, 8);
    EXPECT_NE(con.media().fantapunti, 0);
}

TEST(GraficoSchedaTest, RowsOfTheRangeWithAndWithoutUngradedMatchdays)
{
    const ContestoVoti contesto = test::contesto(true);
    // Graded on matchdays 3 and 7 only; no grade elsewhere; the list ends at 8.
    const ListaStagione punteggi = stagione(8, [](int g) { return test::voti(g == 3 ? 6 : g == 7 ? 7.5 : -1); });
    OpzioniGrafico o;
    o.tipo = TipoGrafico::MediaVoto;
    o.codice = 1;
    o.da = 1;
    o.a = 8;
    o.noSenzaVoto = true;
    DatiGraficoScheda d = PuntiGrafico(contesto, punteggi, 3, o);
    ASSERT_EQ(d.righe.size(), 2);
    EXPECT_EQ(d.righe[0].etichetta, QStringLiteral("3"));
    EXPECT_EQ(d.righe[1].etichetta, QStringLiteral("7"));
    // The x of a point is its row, counted from 1, not its matchday. With the ungraded matchdays
    // left out, 3 and 7 become rows 1 and 2. Once every matchday keeps its row, the same points
    // move to x 3 and 7.
    EXPECT_EQ(PuntiSerie(d, 1), (QList<PuntoSerie>{{1, 6}, {2, 7.5}}));
    EXPECT_EQ(d.serie, 1);

    // Without "No Senza Voto": a matchday without a grade (-1), or past the list's end with
    // the empty record (0), keeps its row and has no value, in neither series.
    o.noSenzaVoto = false;
    // The range now runs two matchdays past the end of the list at 8, so row index 9 covers
    // matchday 10, which has no slot in the list.
    o.a = 10;
    for (TipoGrafico tipo : {TipoGrafico::MediaVoto, TipoGrafico::Fantamedia, TipoGrafico::Entrambe}) {
        o.tipo = tipo;
        d = PuntiGrafico(contesto, punteggi, 3, o);
        ASSERT_EQ(d.righe.size(), 10);
        for (int riga : {0, 1, 3, 7, 9})
            EXPECT_EQ(d.righe[riga], (RigaGrafico{QString::number(riga + 1), std::nullopt, std::nullopt})) << riga;
        EXPECT_EQ(PuntiSerie(d, 1).size(), 2);
    }

    // Both series.
    o.tipo = TipoGrafico::Entrambe;
    o.a = 8;
    d = PuntiGrafico(contesto, punteggi, 3, o);
    EXPECT_EQ(d.serie, 2);
    // The records have no events to add or subtract points, so the fantasy points in series 2
    // equal the grades.
    EXPECT_EQ(PuntiSerie(d, 2), (QList<PuntoSerie>{{3, 6}, {7, 7.5}}));
    EXPECT_EQ(d.righe[2].serie2, 6);
    // Fantasy points alone go into series 1.
    o.tipo = TipoGrafico::Fantamedia;
    d = PuntiGrafico(contesto, punteggi, 3, o);
    // Row index 6 is matchday 7. A single-series chart always fills series 1, whichever figure was
    // chosen, and leaves series 2 empty.
    EXPECT_EQ(d.righe[6].serie1, 7.5);
    EXPECT_FALSE(d.righe[6].serie2);

    // A range whose start is after its end leaves the single empty row.
    o.da = 5;
    o.a = 4;
    d = PuntiGrafico(contesto, punteggi, 3, o);
    // The result is one default row and not an empty list, so code that reads the first row still
    // finds one.
    ASSERT_EQ(d.righe.size(), 1);
    EXPECT_EQ(d.righe[0], RigaGrafico{});
}

TEST(GraficoSchedaTest, StatisticLinesAxisBoundsAndTip)
{
    // Without points there is nothing to compute, so the result is an empty optional. The
    // dereferences below are valid because their lists have points.
    EXPECT_FALSE(CalcolaLinee({}));
    const LineeSerie l = *CalcolaLinee({{1, 6}, {2, 7}, {3, 8}});
    EXPECT_DOUBLE_EQ(l.media, 7);
    EXPECT_DOUBLE_EQ(l.minimo, 6);
    EXPECT_DOUBLE_EQ(l.massimo, 8);
    // The squared distances from the mean 7 are 1, 0 and 1, divided by the number of points, 3,
    // and not by 2 as for a sample.
    EXPECT_DOUBLE_EQ(l.devSt, std::sqrt(2.0 / 3));
    EXPECT_DOUBLE_EQ(l.pendenza, 1);
    EXPECT_DOUBLE_EQ(l.andamento(1), 6);
    // One point does not define a slope. It is taken as 0, so the trend is a flat line at the
    // point's value, 5, at x 1 as well.
    const LineeSerie uno = *CalcolaLinee({{4, 5}});
    EXPECT_EQ(uno.pendenza, 0);
    EXPECT_EQ(uno.andamento(1), 5);
    // The trend runs along the rows: values two rows apart rise by half a step per row.
    const LineeSerie lacuna = *CalcolaLinee({{1, 6}, {3, 7}, {5, 8}});
    // The mean is 7 at x 3, and the line climbs 0.5 per row, so at row 5 it reaches 7 + 2 * 0.5 =
    // 8. Numbering the points 1, 2, 3 would give a slope of 1 instead.
    EXPECT_DOUBLE_EQ(lacuna.pendenza, 0.5);
    EXPECT_DOUBLE_EQ(lacuna.andamento(5), 8);

    struct Asse
    {
        int minimo, massimo;
        double da, a;
    };
    // An axis needs some length. When the maximum is not above the minimum it becomes the minimum
    // plus 1, so 7 and 3 give 7 to 8; the two ends are not swapped.
    for (const Asse &c : {Asse{0, 12, 0, 12}, Asse{5, 5, 5, 6}, Asse{7, 3, 7, 8}}) {
        const AsseValori asse = AsseFisso(c.minimo, c.massimo);
        EXPECT_EQ(asse.minimo, c.da);
        EXPECT_EQ(asse.massimo, c.a);
    }
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves away from
    // zero, as std::round does, would give 3 for the first and -1 for -0.5.
    const std::pair<double, int> limiti[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {6.4, 6}, {11.6, 12}};
    for (const auto &[valore, atteso] : limiti)
        EXPECT_EQ(LimiteArrotondato(valore), atteso) << valore;

    // Three decimals are the maximum here, not a fixed width: -1 stays "-1", unlike the padded
    // means in the grid.
    EXPECT_EQ(TestoPunto(6.12345, false), QStringLiteral("6,123"));
    EXPECT_EQ(TestoPunto(6.1236, true), QStringLiteral("6,124"));
    EXPECT_EQ(TestoPunto(-1, false), QStringLiteral("-1"));
}

} // namespace qvr::test
