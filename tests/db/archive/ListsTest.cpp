// The read-only lists: players by team and matchday, their counts and print sheet, and the
// grades by player, by team and by home or away match.
#include "db/archive/GradeLists.h"
#include "db/archive/PlayerLists.h"
#include "db/archive/PlayerPrintout.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "platform/grid/Grid.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/QtPrinters.h"

namespace qvr::test {

namespace {

// Uno and Due are real teams; Gamma (midfielder) plays for Uno, Alfa (forward) and Beta
// (goalkeeper) for Due, Esule for {SERIE ESTERA}; three matchdays, none played.
class Lists : public ArchiveTest
{
protected:
    // Players are added in an order that follows neither name, role nor code, so a list that
    // merely returned insertion order would fail the order checks.
    void SetUp() override
    {
        uno = aggiungiSquadra(QStringLiteral("Uno"));
        due = aggiungiSquadra(QStringLiteral("Due"));
        estera = speciale(QStringLiteral("{SERIE ESTERA}"));
        gamma = aggiungiGiocatore(QStringLiteral("Gamma"), 3, 30);
        alfa = aggiungiGiocatore(QStringLiteral("Alfa"), 4, 10);
        beta = aggiungiGiocatore(QStringLiteral("Beta"), 1, 20);
        esule = aggiungiGiocatore(QStringLiteral("Esule"), 2, 40);
        for (int g = 1; g <= 3; ++g) {
            aggiungiGiornata(g);
            aggiungiPresenza(gamma, uno, g, idPunteggio(voti(6, 6, 6)));
            // Alfa's first grade is 5 + g, so 6, 7 and 8 on matchdays 1, 2 and 3. The value alone
            // tells a test which matchday's record was read.
            aggiungiPresenza(alfa, due, g, idPunteggio(voti(5 + g, 6, 6)));
            aggiungiPresenza(beta, due, g, idPunteggio(voti(6.5, 6, 6)));
            aggiungiPresenza(esule, estera, g, idPunteggio(voti(4, 4, 4)));
        }
    }

    qint32 uno = 0, due = 0, estera = 0;
    qint32 gamma = 0, alfa = 0, beta = 0, esule = 0;
};

} // namespace

// These lists keep slot 0 as a filler and put the first player at index 1, so a size is the number
// of players plus one.
TEST_F(Lists, TeamListsComeByRoleThenNameAndTakeSpecialTeamsWhenAsked)
{
    QList<qint32> ids;
    ASSERT_TRUE(ListaGiocatoriSquadraDiA(db, ids, due, 2));
    // Beta has role 1 and Alfa role 4, so role wins over the alphabet here.
    EXPECT_EQ(ids, (QList<qint32>{0, beta, alfa}));
    ASSERT_TRUE(ListaGiocatoriSquadraDiA(db, ids, estera, 2));
    EXPECT_EQ(ids, (QList<qint32>{0, esule}));
    // Matchday 7 does not exist. The call still succeeds and leaves just the filler slot, so an
    // empty result is not a failure.
    ASSERT_TRUE(ListaGiocatoriSquadraDiA(db, ids, due, 7));
    EXPECT_EQ(ids.size(), 1);

    QList<cGiocatoreA> completi;
    ASSERT_TRUE(ListaGiocatoriSquadraCompleta(db, completi, due, 1));
    ASSERT_EQ(completi.size(), 3);
    EXPECT_EQ(completi[2].Nome, QStringLiteral("Alfa"));
    EXPECT_EQ(completi[2].CodiceDudud, 10);
    EXPECT_EQ(completi[2].LuogoDiNascita, QStringLiteral("Roma"));
    QList<GiocatoreRuolo> brevi;
    ASSERT_TRUE(ListaGiocatoriSquadraDiABreve(db, brevi, due, 1));
    EXPECT_EQ(brevi[1].Ruolo, 1);
    EXPECT_EQ(brevi[1].Nome, QStringLiteral("Beta"));
}

TEST_F(Lists, MatchdayListsCountsAndTheNamesWithTeamsText)
{
    // The first count takes in everyone with an appearance; the second leaves out Esule, whose
    // team is a special one.
    EXPECT_EQ(ContaGiocatoriGiornata(db, 1), 4);
    EXPECT_EQ(ContaGiocatoriSerieAGiornata(db, 1), 3);

    esegui(QStringLiteral("UPDATE GiocatoreA SET MarkTesserato=True WHERE Nome<>'Beta';"));
    QList<GiocatoreInElenco> marcati;
    ListaGiocatoriSerieAGiornata(db, marcati, 1);
    ASSERT_EQ(marcati.size(), 3); // Alfa (Due), Gamma (Uno); Beta unmarked, Esule abroad
    // Gamma's role 3 would come before Alfa's role 4, so this list is not ordered by role as the
    // team lists are.
    EXPECT_EQ(marcati[1].Nome, QStringLiteral("Alfa"));
    EXPECT_EQ(marcati[1].NomeSquadra, QStringLiteral("Due"));
    EXPECT_EQ(marcati[2].ID, gamma);

    // No matchday played: matchday 1. Two of the example's players.
    esegui(QStringLiteral("DELETE FROM GiocaIn WHERE IDGiocatore=") + QString::number(beta) + QStringLiteral(" OR IDGiocatore=")
           + QString::number(esule) + QStringLiteral(";"));
    QList<qint32> ids;
    QStringList nomi;
    // The returned text joins the entries with tabs and has no filler, while the identifiers keep
    // slot 0: the first name in the text belongs to ids[1].
    EXPECT_EQ(ListaGiocatoriGiornataConSquadra(db, ids, nomi), QStringLiteral("Alfa (Due)\tGamma (Uno)"));
    EXPECT_EQ(ids, (QList<qint32>{0, alfa, gamma}));
}

// Each key is a pair of column and direction, where 0 sorts upwards and 1 downwards. The sheet has
// two rows above the first player, so players start at row 3.
TEST_F(Lists, PrintoutOrdersByTheChosenKeysAndRefusesOthers)
{
    grid::Grid foglio;
    foglio.setMaxCols(6);
    // With true and team 0 the sheet takes the players of all teams, the special one included: 2
    // rows plus 4 players make 6.
    ASSERT_TRUE(StampaGiocatoriSquadraDiA(db, foglio, true, 0, 1, {ChiaveNome, 0}, {ChiaveRuolo, 0}, {ChiaveSquadra, 0}));
    EXPECT_EQ(foglio.MaxRows(), 6);
    QStringList nomi;
    for (int r = 3; r <= 6; ++r)
        nomi.append(foglio.GetText(6, r));
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Esule"),
                                 QStringLiteral("Gamma")}));
    EXPECT_EQ(foglio.GetText(4, 3), QStringLiteral("Attaccante"));
    EXPECT_EQ(foglio.GetText(5, 5), QStringLiteral("{SERIE ESTERA}"));

    // With false and a team, just that team is printed, and the reused grid shrinks from 6 rows to
    // 4.
    ASSERT_TRUE(StampaGiocatoriSquadraDiA(db, foglio, false, due, 1, {ChiaveCodice, 1}, {ChiaveNome, 0}, {ChiaveNome, 0}));
    EXPECT_EQ(foglio.MaxRows(), 4);
    EXPECT_EQ(foglio.GetText(6, 3), QStringLiteral("Beta")); // code 20 before 10
    EXPECT_EQ(foglio.GetText(2, 3), QStringLiteral("20"));

    // Key 5 is refused even as the second key, and the grid keeps the 4 rows of the previous
    // sheet.
    EXPECT_FALSE(StampaGiocatoriSquadraDiA(db, foglio, true, 0, 1, {ChiaveNome, 0}, {qint16(5), 0}, {ChiaveNome, 0}));
    EXPECT_EQ(foglio.MaxRows(), 4);
}

// The index is the matchday itself, so a matchday without an appearance must leave an empty slot
// instead of moving later grades down.
TEST_F(Lists, APlayersGradesLieInTheirMatchdaySlots)
{
    esegui(QStringLiteral("DELETE FROM GiocaIn WHERE Giornata=2 AND IDGiocatore=") + QString::number(alfa) + QStringLiteral(";"));
    QList<std::optional<cPunteggio>> punteggi;
    ListaPunteggiGiocatore(db, alfa, punteggi);
    // Slot 0 plus three matchdays; the deleted appearance of matchday 2 does not shorten the list.
    ASSERT_EQ(punteggi.size(), 4);
    EXPECT_FALSE(punteggi[0].has_value());
    ASSERT_TRUE(punteggi[1].has_value());
    EXPECT_EQ(punteggi[1]->Voto1, 6);
    EXPECT_FALSE(punteggi[2].has_value());
    EXPECT_EQ(punteggi[3]->Voto1, 8);
    // The record's identifier is not filled in by this list, unlike in ListaGiocatoriConPunteggi
    // below.
    EXPECT_EQ(punteggi[3]->ID, 0);

    // The last argument is the final matchday wanted: slot 0 and matchday 1 remain.
    ListaPunteggiGiocatore(db, alfa, punteggi, 1);
    EXPECT_EQ(punteggi.size(), 2);
}

TEST_F(Lists, TeamGradeListsRunInParallel)
{
    QList<cPunteggio> punteggi;
    QList<qint16> ruoli;
    ASSERT_TRUE(ListaPunteggiSquadraDiA(db, punteggi, ruoli, due, 3));
    // Roles and grades share their indexes: 1 is Beta, 2 is Alfa, whose matchday 3 grade is 5 + 3
    // = 8.
    EXPECT_EQ(ruoli, (QList<qint16>{0, 1, 4}));
    EXPECT_EQ(punteggi[2].Voto1, 8);
    EXPECT_NE(punteggi[2].Finder1, 0);

    QList<cGiocatoreA> giocatori;
    ASSERT_TRUE(ListaGiocatoriConPunteggi(db, giocatori, punteggi, due, 3));
    ASSERT_EQ(giocatori.size(), 3);
    EXPECT_EQ(giocatori[2].ID, alfa);
    EXPECT_EQ(giocatori[2].Nome, QStringLiteral("Alfa"));
    cGiocaIn presenza;
    presenza.IDGiocatore = alfa;
    presenza.Giornata = 3;
    LeggiGiocaIn(db, presenza);
    // Here the grade carries its real identifier, the one the appearance refers to.
    EXPECT_EQ(punteggi[2].ID, presenza.IDPunteggio);

    // No line-up of the league fields anyone: nobody is needed.
    ASSERT_TRUE(ListaGiocatoriNecessariConPunteggi(db, giocatori, punteggi, due, 3));
    EXPECT_EQ(giocatori.size(), 1);
}

TEST_F(Lists, HomeAndAwayFollowTheTeamOfEachMatchday)
{
    // Alfa moves from Due to Uno at matchday 3.
    esegui(QStringLiteral("UPDATE GiocaIn SET IDSquadra=") + QString::number(uno) + QStringLiteral(" WHERE Giornata=3 AND IDGiocatore=")
           + QString::number(alfa) + QStringLiteral(";"));
    const qint32 terza = aggiungiSquadra(QStringLiteral("Terza"));
    // The first team is at home. Alfa is at home with Due on matchday 1, away with Due on 2 and at
    // home with Uno on 3.
    ASSERT_TRUE(AggiungiIncontraInA(db, {due, uno, 1, 0, 0}));
    ASSERT_TRUE(AggiungiIncontraInA(db, {terza, due, 2, 0, 0}));
    ASSERT_TRUE(AggiungiIncontraInA(db, {uno, terza, 3, 0, 0}));

    QList<qint16> casa, fuori;
    ListaGiornateCasaFuori(db, alfa, casa, fuori);
    EXPECT_EQ(casa, (QList<qint16>{0, 1, 3}));
    EXPECT_EQ(fuori, (QList<qint16>{0, 2}));
    ListaGiornateCasaFuoriIntervallo(db, alfa, casa, fuori, 2, 2);
    EXPECT_EQ(casa, (QList<qint16>{0}));
    EXPECT_EQ(fuori, (QList<qint16>{0, 2}));
    // A range whose start is after its end holds no matchday, so each list keeps just its filler.
    ListaGiornateCasaFuoriIntervallo(db, alfa, casa, fuori, 3, 1);
    EXPECT_EQ(casa.size() + fuori.size(), 2);
    // The caller sizes this array, which is indexed by matchday. A positive value is an index in
    // casa, a negative one an index in fuori, and 0 means no match: matchday 3 is casa[2],
    // matchday 2 is fuori[1] and so -1.
    QList<qint16> posizione(1001, 0);
    ListaGiornateCasaFuoriGiocatore(db, alfa, casa, fuori, posizione);
    EXPECT_EQ(posizione[1], 1);
    EXPECT_EQ(posizione[3], 2);
    EXPECT_EQ(posizione[2], -1);
    EXPECT_EQ(posizione[4], 0);

    QList<AppartenenzaSquadra> squadre;
    ListaSquadreDiAGiocatore(db, alfa, squadre);
    // Filler plus one entry for each stay at a team: Due for matchdays 1 to 2, then Uno from 3.
    ASSERT_EQ(squadre.size(), 3);
    EXPECT_EQ(squadre[1].IDSquadra, due);
    EXPECT_EQ(squadre[1].Finale, 2);
    EXPECT_EQ(squadre[2].Nome, QStringLiteral("Uno"));
    EXPECT_EQ(squadre[2].Iniziale, 3);
}

} // namespace qvr::test
