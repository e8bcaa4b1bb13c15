// The writes of the group and group-of-groups editors.
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Groups.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/Passes.h"
#include "db/fixtures/Placings.h"
#include "league/GroupCommands.h"
#include "league/GroupEditorData.h"
#include "tests/league/SchemeFixture.h"

namespace qvr::test {

namespace {

// Reads the group's pairings with ListaAccoppiamentiGirone and keeps just the home and away
// positions, in the order the list gives them. The tests compare the result with ==, so a change
// in the order of the rows fails them as much as a wrong position.
QList<std::pair<int, int>> coppie(LeagueDb &db, qint32 girone)
{
    QList<cAccoppiamento> a;
    ListaAccoppiamentiGirone(db, girone, a);
    QList<std::pair<int, int>> out;
    for (const cAccoppiamento &x : a)
        out.append({x.PosCasa, x.PosFuori});
    return out;
}

} // namespace

// Runs codes 0 to 17 through PrimaClassificaAmmessa and collects the accepted ones in rising
// order, so one comparison checks the refusals too: 0, 2, 4, 5, 14, 15 and 17 must be missing from
// the list.
TEST(GroupRules, OnlyCriteriaThatIgnoreHeadToHeadMatchesMayComeFirst)
{
    QList<qint32> ammessi;
    for (qint32 c = 0; c <= 17; ++c)
        if (PrimaClassificaAmmessa(c))
            ammessi << c;
    EXPECT_EQ(ammessi, (QList<qint32>{1, 3, 6, 7, 8, 9, 10, 11, 12, 13, 16}));
    const QStringList righe = MessaggioPrimaClassifica().split(u'\n');
    ASSERT_EQ(righe.size(), 13); // twelve lines, each ended by a break
    EXPECT_EQ(righe.first(), QStringLiteral("La prima classifica del girone deve obbligatoriamente essere una di queste:"));
    // Row 0 is the heading, so rows 1 to 11 name the criteria, one for each of the eleven codes
    // accepted above. A new admissible code changes both the list and these indexes.
    EXPECT_EQ(righe[10], QStringLiteral(" - Media Inglese"));
    EXPECT_EQ(righe[11], QStringLiteral(" - Sorteggio"));
    EXPECT_TRUE(righe.last().isEmpty());
}

TEST(GroupRules, TypedNumbersAreReadOrRefused)
{
    // Surrounding spaces are ignored, and 0 and 255 are the two ends of what a quint8 holds. 256
    // must be refused rather than wrap round to 0, and an empty text gives no value instead of 0.
    EXPECT_EQ(LeggiGiornataIscrizione(QStringLiteral(" 38 ")), std::optional<quint8>(38));
    EXPECT_EQ(LeggiGiornataIscrizione(QStringLiteral("0")), std::optional<quint8>(0));
    EXPECT_EQ(LeggiGiornataIscrizione(QStringLiteral("255")), std::optional<quint8>(255));
    for (const char *rifiutato : {"256", "-1", "3,5", "tre", ""})
        EXPECT_EQ(LeggiGiornataIscrizione(QString::fromUtf8(rifiutato)), std::nullopt) << rifiutato;

    // Both the comma and the point pass as decimal separator, and a leading sign of either kind is
    // allowed. An empty text is not a number.
    EXPECT_TRUE(ENumero(QStringLiteral("-1,5")));
    EXPECT_TRUE(ENumero(QStringLiteral("+2")));
    EXPECT_TRUE(ENumero(QStringLiteral("3.25")));
    EXPECT_FALSE(ENumero(QStringLiteral("abc")));
    EXPECT_FALSE(ENumero(QString()));

    // Unlike the enrolment matchday, a shift may be negative and may have decimals, which are
    // rounded. 40000 is a number but lies above 32767, the largest qint16, so it is refused and
    // not cut.
    EXPECT_EQ(LeggiSpostamento(QStringLiteral("3")), std::optional<qint16>(3));
    EXPECT_EQ(LeggiSpostamento(QStringLiteral("-5")), std::optional<qint16>(-5));
    EXPECT_EQ(LeggiSpostamento(QStringLiteral("2,5")), std::optional<qint16>(2)); // halves go to the even neighbour
    EXPECT_EQ(LeggiSpostamento(QStringLiteral("3,5")), std::optional<qint16>(4));
    EXPECT_EQ(LeggiSpostamento(QStringLiteral("40000")), std::nullopt);
    EXPECT_EQ(LeggiSpostamento(QStringLiteral("avanti")), std::nullopt);
}

TEST(GroupRules, ShiftedMatchdaysStayInTheArchive)
{
    // The sum is held between 1 and the last matchday: 37 + 3 = 40 becomes 38, and 2 - 5 = -3
    // becomes 1. The limit also holds for a shift of 0, which brings an out-of-range 40 back to
    // 38.
    EXPECT_EQ(GiornataSpostata(37, 3, 38), 38);
    EXPECT_EQ(GiornataSpostata(2, -5, 38), 1);
    EXPECT_EQ(GiornataSpostata(40, 0, 38), 38);
    EXPECT_EQ(GiornataSpostata(10, 0, 38), 10);
}

TEST(GroupRules, TheDefaultEnrolmentMatchdayIsTheNextToPlay)
{
    // The default is the first number plus one, but no more than the second: 12 gives 13, while 38
    // of 38 stays 38. With an empty archive the upper limit wins over the plus one, so the result
    // is 0 and not 1.
    EXPECT_EQ(GiornataIscrizionePredefinita(12, 38), 13);
    EXPECT_EQ(GiornataIscrizionePredefinita(38, 38), 38);
    EXPECT_EQ(GiornataIscrizionePredefinita(0, 0), 0);
    EXPECT_EQ(GiornataIscrizionePredefinita(0, 38), 1);
}

TEST(GroupRules, TheHighestPositionOfThePairingsSkipsRestsAndGrandPrixDays)
{
    QList<RigaAccoppiamento> righe;
    // Positions arrive as text, so the labels in square brackets must not be read as numbers. Only
    // the label is passed over, not its row: the highest position, 5, is the home side of the row
    // with the rest. The label is matched in small letters here, while the loader writes it in
    // capitals.
    righe << RigaAccoppiamento{{}, QStringLiteral("3"), QStringLiteral("4"), 1, 1}
          << RigaAccoppiamento{{}, QStringLiteral("5"), QStringLiteral("[Rip]"), 2, 2}
          << RigaAccoppiamento{{}, QStringLiteral("2"), QStringLiteral("[gp]"), 3, 3};
    EXPECT_EQ(MassimaPosizioneIncontri(righe), 5);
    EXPECT_EQ(MassimaPosizioneIncontri({}), 0);
}

TEST(GroupRules, NamesAreTrimmedCutAndWithoutDoubleQuotes)
{
    // Double quotes become single ones instead of being dropped, and the outer spaces go. The
    // second check sets the longest name at 60 characters.
    EXPECT_EQ(NomeDaSalvare(QStringLiteral("  Girone \"A\"  ")), QStringLiteral("Girone 'A'"));
    EXPECT_EQ(NomeDaSalvare(QString(70, u'x')).size(), 60);
}

// Adds to SchemeFixture one group of the cup, which the tests fill with entries, passes, pairings
// and criteria.
class GroupCommandsTest : public SchemeFixture
{
protected:
    // This initialiser runs after the SchemeFixture part has been built, which it needs for coppa.
    // GoogleTest makes a new fixture object for each test, so each one starts with a newly created
    // group.
    qint32 g = girone(coppa, QStringLiteral("Girone A"));
};

// Positions 1, 3, 4 become 1, 2, 3. The pairings store positions and not teams, so they have to be
// rewritten with the same mapping: 3-4 becomes 2-3 and 4-1 becomes 3-1.
TEST_F(GroupCommandsTest, RenumberingClosesTheGapsAndCarriesThePairings)
{
    iscrivi(g, squadre[0], 1);
    iscrivi(g, squadre[1], 3);
    iscrivi(g, squadre[2], 4);
    const qint32 gio = giornata();
    accoppiamento(g, gio, 1, 3, 4);
    accoppiamento(g, gio, 2, 4, 1);
    // The loaded rows are a snapshot: they tell RinumeraPosizioni the old positions and are not
    // used afterwards. The last check therefore loads the group again.
    const DatiGirone d = CaricaDatiGirone(db, g);
    EXPECT_FALSE(PosizioniContigue(d.squadre));
    ASSERT_TRUE(RinumeraPosizioni(db, g, d.squadre));
    EXPECT_EQ(posizioniIscritte(g), (QList<QPair<qint32, int>>{{squadre[0], 1}, {squadre[1], 2}, {squadre[2], 3}}));
    EXPECT_EQ(coppie(db, g), (QList<std::pair<int, int>>{{2, 3}, {3, 1}}));
    EXPECT_TRUE(PosizioniContigue(CaricaDatiGirone(db, g).squadre));
}

// Here 2 is both an old position and a new one. Rewriting 3 as 2 before 2 as 1 would turn both
// pairings into 1-1, so the order of the updates matters.
TEST_F(GroupCommandsTest, RenumberingTwoAndThreeKeepsEachPairingOnItsTeams)
{
    iscrivi(g, squadre[0], 2);
    iscrivi(g, squadre[1], 3);
    const qint32 gio = giornata();
    accoppiamento(g, gio, 1, 2, 3);
    accoppiamento(g, gio, 2, 3, 2);
    ASSERT_TRUE(RinumeraPosizioni(db, g, CaricaDatiGirone(db, g).squadre));
    EXPECT_EQ(coppie(db, g), (QList<std::pair<int, int>>{{1, 2}, {2, 1}}));
}

TEST_F(GroupCommandsTest, PassesAndOtherLeaguesTeamsAreRenumberedAndKeepTheirBonus)
{
    const qint32 a = girone(coppa, QStringLiteral("Girone B"));
    iscrivi(g, squadre[0], 2);
    iscrivi(g, 9, 4, 88);                                   // another league's team
    passaGirone(a, g, 1, 6, 0, 0, 2.5);                     // a pass whose team has come in
    iscrivi(g, squadre[3], 6);                              //   ... at the pass's position
    // The numbers say first best among the second-placed, into position 7, and the last one is the
    // bonus, here a penalty of -1.
    passaGruppo(gruppo(QStringLiteral("Nord")), g, 1, 2, 7, 0, 0, -1);
    ASSERT_TRUE(RinumeraPosizioni(db, g, CaricaDatiGirone(db, g).squadre));

    const DatiGirone d = CaricaDatiGirone(db, g);
    // Five records were written but four rows are expected, because the team at position 6 is
    // shown through its pass. Old positions 2, 4, 6, 7 become 1, 2, 3, 4.
    ASSERT_EQ(d.squadre.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(d.squadre[i].Pos, i + 1);
    EXPECT_EQ(d.squadre[1].Tipo, TipoRigaSquadra::AltraLega);
    EXPECT_EQ(d.squadre[2].Tipo, TipoRigaSquadra::PassaGirone);
    EXPECT_EQ(d.squadre[2].BonusMalus, 2.5);
    EXPECT_EQ(d.squadre[3].BonusMalus, -1);
    // The team that came in moved with its pass and is still not a row of its own.
    cIscritta entrata{squadre[3], g, 0, 0, 0, 0, 0};
    // The record is looked up with the team and group set above, and the read fills in the rest.
    // Its position must be 3, the same as its pass; if only the pass moved, the two would no
    // longer be linked.
    LeggiIscritta(db, entrata);
    EXPECT_EQ(entrata.InPosizione, 3);
}

TEST_F(GroupCommandsTest, ANewEntryTakesTheFirstFreePosition)
{
    iscrivi(g, squadre[0], 1);
    iscrivi(g, squadre[1], 2);
    passaGirone(girone(coppa), g, 1, 4);
    // Positions 1 and 2 are held by teams and 4 by a pass, so 3 is the first gap. A pass holds its
    // position even before a team has come in through it.
    ASSERT_TRUE(IscriviSquadra(db, g, squadre[2], 0, 1.5, 7));
    cIscritta nuova{squadre[2], g, 0, 0, 0, 0, 0};
    LeggiIscritta(db, nuova);
    EXPECT_EQ(nuova.InPosizione, 3);
    EXPECT_EQ(nuova.PuntiBonusMalus, 1.5);
    EXPECT_EQ(nuova.GiornataDiIscrizione, 7);
    // Now 1 to 4 are all taken, so with no gap left the entry goes after the last one, at 5.
    ASSERT_TRUE(IscriviSquadra(db, g, squadre[3], 0, 0, 0));
    EXPECT_EQ(CaricaDatiGirone(db, g).squadre.last().Pos, 5);
}

TEST_F(GroupCommandsTest, RemovingAPassTakesTheTeamThatCameInButLeavesTheMatches)
{
    const cPassaGirone p = passaGirone(girone(coppa), g, 1, 2);
    iscrivi(g, squadre[0], 1);
    iscrivi(g, squadre[1], 2);
    accoppiamento(g, giornata(), 1, 1, 2);
    DatiGirone d = CaricaDatiGirone(db, g);
    // The team at position 2 has no row of its own, so row 1 is the pass and removing it must
    // delete two records: the pass and the entry at the same position.
    ASSERT_EQ(d.squadre.size(), 2);
    ASSERT_TRUE(RimuoviRigaSquadra(db, g, d.squadre[1]));
    EXPECT_FALSE(CercaPassaGirone(db, p));
    EXPECT_EQ(posizioniIscritte(g), (QList<QPair<qint32, int>>{{squadre[0], 1}}));
    // The pairing 1-2 survives although nobody holds position 2 any more. Pairings refer to
    // positions, so another team or pass put there takes over the match.
    EXPECT_EQ(coppie(db, g).size(), 1);
}

TEST_F(GroupCommandsTest, MovingAPassSwapsItWithItsNeighbourAndCarriesItsTeam)
{
    iscrivi(g, squadre[0], 1);
    passaGirone(girone(coppa), g, 1, 2, 0, 0, 4);
    iscrivi(g, squadre[1], 2); // came in through the pass
    DatiGirone d = CaricaDatiGirone(db, g);
    ASSERT_EQ(d.squadre.size(), 2);
    // Positions 1 and 2 are exchanged for three records: the pass and the team that came through
    // it go up to 1, the other team goes down to 2. Leaving the entry behind would put both teams
    // at position 2.
    ASSERT_TRUE(ScambiaRigheSquadre(db, g, d.squadre[1], d.squadre[0]));
    d = CaricaDatiGirone(db, g);
    EXPECT_EQ(d.squadre[0].Tipo, TipoRigaSquadra::PassaGirone);
    EXPECT_EQ(d.squadre[0].BonusMalus, 4);
    EXPECT_EQ(posizioniIscritte(g), (QList<QPair<qint32, int>>{{squadre[1], 1}, {squadre[0], 2}}));
}

TEST_F(GroupCommandsTest, ModifyingChangesOnlyTheBonusAndTheMatchday)
{
    iscrivi(g, squadre[0], 1, 0, 2);
    passaGirone(girone(coppa), g, 1, 2, 0, 0, 3);
    DatiGirone d = CaricaDatiGirone(db, g);
    // Both commands use rows from a single load. That works because the first one changes just the
    // bonus of the pass and leaves the position of the other row as it was loaded.
    ASSERT_TRUE(ModificaBonusPassaggio(db, g, d.squadre[1], -1.5));
    // An empty optional for the matchday means that the stored one stays, whereas a 0 would be a
    // value to write.
    ASSERT_TRUE(ModificaIscrizione(db, g, d.squadre[0], 0.5, std::nullopt));
    d = CaricaDatiGirone(db, g);
    EXPECT_EQ(d.squadre[1].BonusMalus, -1.5);
    cIscritta i{squadre[0], g, 0, 0, 0, 0, 0};
    LeggiIscritta(db, i);
    EXPECT_EQ(i.PuntiBonusMalus, 0.5);
    EXPECT_EQ(i.GiornataDiIscrizione, 3); // kept
    EXPECT_EQ(i.InPosizione, 1);
}

TEST_F(GroupCommandsTest, CriteriaMoveAndCloseUpWithoutGaps)
{
    for (int i = 1; i <= 4; ++i)
        criterio(g, i == 1 ? 1 : i + 5, i); // 1, 7, 8, 9
    QList<qint32> codici{1, 7, 8, 9};
    // Rows count from 1, so row 2 is code 7; codes 8 and 9 then move up to 2 and 3. The command
    // works from the list of codes it is given, which must match the table at that moment, so the
    // next call gets the list just read back.
    ASSERT_TRUE(RimuoviCriterio(db, ProprietarioCriteri::Girone, g, codici, 2));
    QList<cTipoClassifica> letti;
    ListaClassificheGirone(db, g, letti);
    QList<qint32> rimasti;
    for (const cTipoClassifica &c : letti)
        rimasti << c.Codice;
    EXPECT_EQ(rimasti, (QList<qint32>{1, 8, 9}));
    ASSERT_TRUE(ScambiaCriteri(db, ProprietarioCriteri::Girone, g, rimasti, 1, 2));
    // Reading again into the same list replaces its contents; otherwise the first code would still
    // be 1 and not 8.
    ListaClassificheGirone(db, g, letti);
    EXPECT_EQ(letti.first().Codice, 8);
    EXPECT_EQ(letti[1].Codice, 1);
    ASSERT_TRUE(AggiungiCriterio(db, ProprietarioCriteri::Girone, g, 13, 4));
    ListaClassificheGirone(db, g, letti);
    EXPECT_EQ(letti.last().Codice, 13);
}

// Same removal for the other kind of owner, checked directly on its table. Codes 1, 3, 6, 7 lose
// the 3, so 6 goes from 3 to 2 and 7 from 4 to 3. The count of 3 also rules out a leftover row at
// the old last place.
TEST_F(GroupCommandsTest, ACriterionOfAGroupOfGroupsRemovedFromRowTwoOfFour)
{
    const qint32 gr = gruppo(QStringLiteral("Nord"));
    const QList<qint32> codici{1, 3, 6, 7};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(AggiungiCriterio(db, ProprietarioCriteri::Gruppo, gr, codici[i], qint16(i + 1)));
    ASSERT_TRUE(RimuoviCriterio(db, ProprietarioCriteri::Gruppo, gr, codici, 2));
    EXPECT_EQ(conta(db, QStringLiteral("GruppoUsaClassifica"), QStringLiteral("IDGruppo=%1").arg(gr)), 3);
    for (const auto &[codice, ordinale] : QList<std::pair<int, int>>{{1, 1}, {6, 2}, {7, 3}})
        EXPECT_EQ(conta(db, QStringLiteral("GruppoUsaClassifica"),
                        QStringLiteral("IDGruppo=%1 AND CodiceClassifica=%2 AND Ordinale=%3").arg(gr).arg(codice).arg(ordinale)),
                  1)
            << codice;
}

TEST_F(GroupCommandsTest, AFailedWriteUndoesOnlyTheCommandAndLeavesTheEditorsLevel)
{
    criterio(g, 1, 1);
    criterio(g, 3, 2);
    // The commands called from here on work inside this open transaction, so a failing one has to
    // undo its own writes and leave the name written before it untouched.
    db.IniziaTransazione(); // the editor's level
    ASSERT_TRUE(ScriviNomeGirone(db, g, QStringLiteral("Nuovo nome")));
    // The first criterion goes, then moving up a code the table does not know fails.
    EXPECT_FALSE(RimuoviCriterio(db, ProprietarioCriteri::Girone, g, {1, 999}, 1));
    EXPECT_EQ(erroriRiportati(f.ui), 1);
    // The depth is back to 1, the editor's own level, and no failed inner level is left marked on
    // it. The confirmation below can then save the name, while criterion 1, already deleted when
    // the error came, is back in its place.
    EXPECT_EQ(db.ProfonditaTransazioni(), 1);
    EXPECT_FALSE(db.LivelloInternoFallito());
    db.ConfermaTransazione();
    QList<cTipoClassifica> letti;
    ListaClassificheGirone(db, g, letti);
    ASSERT_EQ(letti.size(), 2);
    EXPECT_EQ(letti[0].Codice, 1);
    cGirone letto;
    letto.ID = g;
    LeggiGirone(db, letto);
    EXPECT_EQ(letto.Nome, QStringLiteral("Nuovo nome"));
}

TEST_F(GroupCommandsTest, DeletingAGroupTakesItsEntriesAndPlacingsToo)
{
    iscrivi(g, squadre[0], 1);
    AggiungiPiazzamento(db, cPiazzamento{g, 1, 1});
    criterio(g, 1, 1);
    ASSERT_TRUE(EliminaGironeIntero(db, g));
    // The tables are counted directly by group number instead of through the loader, so rows left
    // without their group would still show up.
    EXPECT_EQ(conta(db, QStringLiteral("Iscritta"), QStringLiteral("IDGirone=%1").arg(g)), 0);
    EXPECT_EQ(conta(db, QStringLiteral("Piazzamento"), QStringLiteral("IDGirone=%1").arg(g)), 0);
    EXPECT_EQ(conta(db, QStringLiteral("Girone"), QStringLiteral("ID=%1").arg(g)), 0);
}

TEST_F(GroupCommandsTest, PlacingsBeyondThePositionsGoAndACellStoresItsValue)
{
    for (int r = 1; r <= 6; ++r)
        ASSERT_TRUE(ScriviPiazzamento(db, g, qint16(r), qint16(r)));
    // A 0 is stored as a value over the existing 2; it does not delete the row. After the cut at
    // 4, which drops 5 and 6, there are thus still four rows and the second holds 0.
    ASSERT_TRUE(ScriviPiazzamento(db, g, 2, 0));
    ASSERT_TRUE(TagliaPiazzamenti(db, g, 4));
    QList<cPiazzamento> rimasti;
    ListaPiazzamentiGirone(db, g, rimasti);
    ASSERT_EQ(rimasti.size(), 4);
    EXPECT_EQ(rimasti[1].Piazzamento, 0);
    EXPECT_EQ(rimasti.last().Classificata, 4);
}

TEST_F(GroupCommandsTest, AllPairingsFromTheSelectedOneShiftWithinTheArchive)
{
    const qint32 gio = giornata();
    const qint32 a = accoppiamento(g, gio, 2, 1, 2);
    const qint32 b = accoppiamento(g, gio, 37, 2, 1);
    // 2 + 3 gives 5, while 37 + 3 = 40 stops at 38. A shift that hits the limit cannot be taken
    // back by the opposite one: -3 would bring the second pairing to 35, not 37.
    ASSERT_TRUE(SpostaGiornate(db, {a, b}, 3, 38));
    const DatiGirone d = CaricaDatiGirone(db, g);
    EXPECT_EQ(d.incontri[0].GiornataDiA, 5);
    EXPECT_EQ(d.incontri[1].GiornataDiA, 38);
    // Starts from the stored 5, not from the original 2: 5 - 5 = 0 is raised to 1.
    ASSERT_TRUE(SpostaGiornate(db, {a}, -5, 38));
    EXPECT_EQ(CaricaDatiGirone(db, g).incontri[0].GiornataDiA, 1);
}

TEST_F(GroupCommandsTest, TheLoaderLabelsRowsAsTheGridsShowThem)
{
    const qint32 b = girone(coppa);
    const qint32 gr = gruppo(QStringLiteral("Nord"));
    iscrivi(g, squadre[0], 1, 0, 1);
    passaGirone(girone(coppa, QStringLiteral("A")), g, 2, 2);
    passaGruppo(gr, g, 1, 3, 3);
    const qint32 nominata = giornata(QStringLiteral("1a di Andata"));
    const qint32 anonima = giornata();
    accoppiamento(g, nominata, 1, 1, 2);
    // The away position is 0 because there is no opponent, and the last number decides the label:
    // 2 gives the rest, 3 the other one. The matchday has no name, so the label falls back on its
    // number, 4 or 5.
    accoppiamento(g, anonima, 4, 1, 0, 2);
    accoppiamento(g, anonima, 5, 2, 0, 3);
    criterio(g, 1, 1);
    // These two passes leave the group instead of entering it, so they fill passaggi and not
    // squadre. The first leads to a group without a name, the second to a group of another league
    // that cannot be named, whose braces stay empty.
    passaGirone(g, b, 1, 1);
    passaGirone(g, 12345, 2, 1, 0, 88);
    AggiungiPiazzamento(db, cPiazzamento{g, 2, 5});

    const DatiGirone d = CaricaDatiGirone(db, g);
    ASSERT_EQ(d.squadre.size(), 3);
    EXPECT_EQ(d.squadre[0].Squadra, QStringLiteral("Aquile"));
    EXPECT_EQ(d.squadre[1].Squadra, QStringLiteral("2a Girone A"));
    EXPECT_EQ(d.squadre[2].Squadra, QStringLiteral("1a migliore 3a Gruppo Nord"));
    ASSERT_EQ(d.incontri.size(), 3);
    EXPECT_EQ(d.incontri[0].Fantagiornata, QStringLiteral("1a di Andata"));
    EXPECT_EQ(d.incontri[1].Fantagiornata, QStringLiteral("[Giornata di A:4]"));
    EXPECT_EQ(d.incontri[1].Fuori, QStringLiteral("[Rip]"));
    EXPECT_EQ(d.incontri[2].Fuori, QStringLiteral("[GP]"));
    ASSERT_EQ(d.passaggi.size(), 2);
    EXPECT_EQ(d.passaggi[0].Girone, QStringLiteral("[SENZA NOME] (%1)").arg(b));
    EXPECT_EQ(d.passaggi[1].Girone, QStringLiteral("(12345) {}"));
    // One element per position, three here as there are three team rows. Only position 2 has a
    // stored placing, so the others read 0.
    EXPECT_EQ(d.piazzamenti, (QList<qint16>{0, 5, 0}));
}

} // namespace qvr::test
