// The Serie A teams with their special teams, and the players with their appearances: the
// record procedures, the lookups and lists, and what a failed add leaves in the record.
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/QtPrinters.h"

namespace qvr::test {

namespace {

// Checks teams, players and appearances by adding rows through the record procedures and then
// querying them by id, name, code or list. The class here stands in for the team combo box and
// keeps each entry's text and id in voci, so that the order and the ids the filling code gives can
// be compared. Both suites are aliases of one fixture that starts with two ordinary teams and
// three special ones, whose names are in braces. Most lists are read from index 1, so their
// expected sizes are one more than the number of rows.
class ComboDiProva : public ComboSquadre
{
public:
    void clear() override { voci.clear(); }
    int addItem(const QString &testo) override
    {
        // The id stays 0 until setItemData is called with the index returned here.
        voci.append({testo, 0});
        return int(voci.size() - 1);
    }
    // The index must be one that addItem returned; QList does not grow on access.
    void setItemData(int indice, qint32 valore) override { voci[indice].second = valore; }

    QList<QPair<QString, qint32>> voci;
};

using Teams = ArchiveTest;
using Players = ArchiveTest;

} // namespace

TEST_F(Teams, AnArchiveOfOnlyTheSpecialTeamsHasNoSerieATeam)
{
    esegui(QStringLiteral("DELETE FROM SquadraDiA WHERE Nome='Squadra 1' OR Nome='Squadra 2';"));
    // The three special teams are still rows, so the plain count gives 3, while the Serie A count
    // leaves them out and gives 0.
    EXPECT_EQ(ContaSquadreDiA(db), 3);
    EXPECT_EQ(NumeroSquadreSerieA(db), 0);
    QList<VoceSquadraDiA> squadre;
    ListaSquadreSerieA(db, squadre);
    // One entry means no team: entry 0 is always there.
    EXPECT_EQ(squadre.size(), 1);
    EXPECT_EQ(GetIDPrimaSquadraDiA(db), -1);
    ComboDiProva combo;
    qint32 minore = 0, estera = 0, eliminata = 0;
    // The three pointers receive the ids of the special teams; the call in the next test leaves
    // them out.
    RiempiComboSquadreDiA(db, combo, &minore, &estera, &eliminata);
    ASSERT_EQ(combo.voci.size(), 3);
    EXPECT_EQ(combo.voci[0], qMakePair(QStringLiteral("{ELIMINATA}"), eliminata));
    EXPECT_EQ(minore, speciale(QStringLiteral("{SERIE MINORE}")));
    EXPECT_EQ(estera, speciale(QStringLiteral("{SERIE ESTERA}")));
}

TEST_F(Teams, ListsAndComboOrderTheTeamsByName)
{
    // The surrounding blanks are stored. The list gives the name back trimmed, the combo gives it
    // as stored.
    aggiungiSquadra(QStringLiteral(" inter "));
    aggiungiSquadra(QStringLiteral("Milan"));
    QList<VoceSquadraDiA> serieA, tutte;
    ListaSquadreSerieA(db, serieA);
    ListaSquadreDiA(db, tutte);
    QStringList nomi;
    for (qsizetype i = 1; i < serieA.size(); ++i)
        nomi.append(serieA[i].Nome);
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("inter"), QStringLiteral("Milan"), QStringLiteral("Squadra 1"),
                                 QStringLiteral("Squadra 2")}));
    // Two added teams, two from the fixture and three special ones make seven, plus entry 0.
    EXPECT_EQ(tutte.size(), 8);
    EXPECT_EQ(NumeroSquadreSerieA(db), 4);

    // The combo sorts by character codes: capitals and "{" come before lower case.
    ComboDiProva combo;
    RiempiComboSquadreDiA(db, combo);
    QStringList voci;
    for (const auto &v : std::as_const(combo.voci))
        voci.append(v.first);
    // The blank in front of " inter " has a lower code than any letter, so that name leads here
    // too, without being trimmed.
    EXPECT_EQ(voci, (QStringList{QStringLiteral(" inter "), QStringLiteral("Milan"), QStringLiteral("Squadra 1"),
                                 QStringLiteral("Squadra 2"), QStringLiteral("{ELIMINATA}"),
                                 QStringLiteral("{SERIE ESTERA}"), QStringLiteral("{SERIE MINORE}")}));

    QList<qint32> ids{42};
    ListaIDSquadreDiA(db, ids);
    // Seven teams and one leading entry, which the order check below skips.
    EXPECT_EQ(ids.size(), 8);
    EXPECT_TRUE(std::is_sorted(ids.begin() + 1, ids.end()));
}

TEST_F(Teams, FindByNameIgnoresBlanksAndCaseAndBindsApostrophes)
{
    const qint32 chievo = aggiungiSquadra(QStringLiteral("Chievo"), -2);
    cSquadraDiA cercata;
    cercata.Nome = QStringLiteral("  CHIEVO ");
    // The search fills the same record it was asked with: the typed name is replaced by the stored
    // spelling, and the ID and penalty points are set.
    ASSERT_TRUE(CercaSquadraDiAPerNome(db, cercata));
    EXPECT_EQ(cercata.ID, chievo);
    EXPECT_EQ(cercata.Nome, QStringLiteral("Chievo"));
    EXPECT_EQ(cercata.Penalizzazione, -2);

    const qint32 apostrofo = aggiungiSquadra(QStringLiteral("Sant'Elia' OR 1=1 --"));
    // The quote and the comment marker are part of a stored name, so it is found only if the text
    // reaches the engine as a value and not as SQL.
    EXPECT_EQ(CercaIDSquadraDiAPerNome(db, QStringLiteral("sant'elia' or 1=1 --")), apostrofo);
    // Pasted into the statement, this text would match every row; as a value it matches none, and
    // 0 means not found.
    EXPECT_EQ(CercaIDSquadraDiAPerNome(db, QStringLiteral("x' OR '1'='1")), 0);

    qint32 minore = 0, estera = 0, eliminata = 0;
    esegui(QStringLiteral("DELETE FROM SquadraDiA WHERE Nome='{SERIE ESTERA}';"));
    GetIDSquadreSpeciali(db, minore, estera, eliminata);
    EXPECT_GT(minore, 0);
    // A missing special team gives -1, not 0, and does not stop the other two from being found.
    EXPECT_EQ(estera, -1);
    EXPECT_GT(eliminata, 0);
}

TEST_F(Teams, AFailedAddLeavesTheRecordsIdAndTheUpdateKeepsPenaltyPoints)
{
    cSquadraDiA senzaNome;
    // A recognisable value, so that an id assigned by the failed insert would show.
    senzaNome.ID = 77;
    db.IniziaTransazione();
    EXPECT_FALSE(AggiungiSquadraDiA(db, senzaNome)); // the name is required
    db.AnnullaTransazione();
    EXPECT_EQ(senzaNome.ID, 77);
    EXPECT_EQ(erroriMostrati(), 1);

    cSquadraDiA nuova;
    nuova.Nome = QStringLiteral("Pisa");
    nuova.Penalizzazione = -3;
    ASSERT_TRUE(AggiungiSquadraDiA(db, nuova));
    // On success the new id is written into the record, and the update below relies on it to find
    // the row.
    EXPECT_GT(nuova.ID, speciale(QStringLiteral("Squadra 2")));
    nuova.Nome = QStringLiteral("Pisa 1909");
    ASSERT_TRUE(AggiornaSquadraDiA(db, nuova));
    cSquadraDiA letta;
    letta.ID = nuova.ID;
    ASSERT_TRUE(LeggiSquadraDiA(db, letta));
    EXPECT_EQ(letta.Nome, QStringLiteral("Pisa 1909"));
    EXPECT_EQ(letta.Penalizzazione, -3);
}

TEST_F(Teams, DeletingATeamTakesItsAppearancesAndMarksButLeavesItsMatches)
{
    const qint32 squadra = aggiungiSquadra(QStringLiteral("Genoa"));
    const qint32 altra = aggiungiSquadra(QStringLiteral("Torino"));
    aggiungiGiornata(1);
    // The appearance refers to a player, a team, a matchday and a score, so all four must exist
    // first.
    aggiungiPresenza(aggiungiGiocatore(QStringLiteral("Rossi")), squadra, 1, idPunteggio(cPunteggio{}));
    ASSERT_TRUE(AggiungiIncontraInA(db, {squadra, altra, 1, 1, 0}));
    ASSERT_TRUE(AggiungiTutti6(db, {squadra, 1, 1}));
    cSquadraDiA s;
    s.ID = squadra;
    ASSERT_TRUE(EliminaSquadraDiA(db, s));
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn;")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM Tutti6;")), 0);
    // The match stays although one of its two teams is gone, so a reader of IncontraInA can meet
    // an id with no team row.
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM IncontraInA;")), 1);
}

TEST_F(Players, BlankTextsAreStoredAsNullAndReadBackEmpty)
{
    cGiocatoreA g;
    g.Nome = QStringLiteral("Totti");
    g.Foto = QStringLiteral("   ");
    g.LuogoDiNascita = QStringLiteral(" Roma ");
    g.Ruolo = 4;
    ASSERT_TRUE(AggiungiGiocatoreA(db, g));
    // A text of blanks only becomes Null, but " Roma " keeps its blanks, as the read below shows.
    EXPECT_TRUE(valore(QStringLiteral("SELECT Foto FROM GiocatoreA WHERE ID=") + QString::number(g.ID) + QStringLiteral(";"))
                    .isNull());
    esegui(QStringLiteral("UPDATE GiocatoreA SET Altezza=Null, DataDiNascita=Null WHERE ID=") + QString::number(g.ID)
           + QStringLiteral(";"));

    // Old values are put in every field under test, to tell a field that is reset from one that is
    // left alone: Null clears the text and sets the height to 0.
    cGiocatoreA letto;
    letto.ID = g.ID;
    letto.Foto = QStringLiteral("vecchia.jpg");
    letto.Altezza = 180;
    letto.DataDiNascita = QDateTime(QDate(1976, 9, 27), QTime());
    ASSERT_TRUE(LeggiGiocatoreA(db, letto));
    EXPECT_EQ(letto.Foto, QString());
    EXPECT_EQ(letto.LuogoDiNascita, QStringLiteral(" Roma "));
    EXPECT_EQ(letto.Altezza, 0);
    EXPECT_EQ(letto.DataDiNascita, QDateTime(QDate(1976, 9, 27), QTime())); // Null keeps it

    cGiocatoreA mai;
    mai.ID = 999999;
    // No such row, yet the read reports success and the record keeps its default values.
    ASSERT_TRUE(LeggiGiocatoreA(db, mai));
    EXPECT_EQ(mai.Nome, QString());
}

TEST_F(Players, AFailedAddLeavesNoIdOfAMissingRow)
{
    cGiocatoreA troppoLungo; // a name longer than its column
    troppoLungo.Nome = QString(61, QLatin1Char('x'));
    db.IniziaTransazione();
    EXPECT_FALSE(AggiungiGiocatoreA(db, troppoLungo));
    db.AnnullaTransazione();
    // The record must not keep an id whose row was rolled back, or later rows could be made to
    // refer to it.
    EXPECT_EQ(troppoLungo.ID, 0);
    EXPECT_EQ(erroriMostrati(), 1);
}

TEST_F(Players, AppearancesAreOnePerMatchdayAndGoWithThePlayer)
{
    const qint32 squadra = aggiungiSquadra(QStringLiteral("Lazio"));
    const qint32 giocatore = aggiungiGiocatore(QStringLiteral("Nesta"), 2);
    const qint32 vuoto = idPunteggio(cPunteggio{});
    aggiungiGiornata(1);
    aggiungiPresenza(giocatore, squadra, 1, vuoto);
    EXPECT_EQ(GetSquadraDiAGiocatore(db, giocatore, 1), squadra);
    // 0 means that the player has no appearance on that matchday.
    EXPECT_EQ(GetSquadraDiAGiocatore(db, giocatore, 2), 0);

    db.IniziaTransazione();
    // A different team does not make a different appearance: player and matchday already identify
    // the row. Changing the team is done by the update further down.
    EXPECT_FALSE(AggiungiGiocaIn(db, {giocatore, speciale(QStringLiteral("{ELIMINATA}")), 1, vuoto}));
    db.AnnullaTransazione();
    cGiocaIn letta;
    letta.IDGiocatore = giocatore;
    letta.Giornata = 1;
    ASSERT_TRUE(LeggiGiocaIn(db, letta));
    EXPECT_EQ(letta.IDSquadra, squadra);

    letta.IDSquadra = speciale(QStringLiteral("{SERIE ESTERA}"));
    ASSERT_TRUE(AggiornaGiocaIn(db, letta));
    EXPECT_EQ(GetSquadraDiAGiocatore(db, giocatore, 1), letta.IDSquadra);

    cGiocatoreA g;
    g.ID = giocatore;
    // Only the ID is filled in; it is enough to delete the player and, with him, his appearances.
    ASSERT_TRUE(EliminaGiocatoreA(db, g));
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn;")), 0);
}

TEST_F(Players, LookupsByNameCodeAndTheirLists)
{
    const qint32 delPiero = aggiungiGiocatore(QStringLiteral("Del Piero"), 4, 101);
    const qint32 dAgostino = aggiungiGiocatore(QStringLiteral("D'Agostino"), 3, 0);
    aggiungiGiocatore(QStringLiteral("Senza Codice"), 2, 0);

    cGiocatoreA cercato;
    cercato.Nome = QStringLiteral("  del piero ");
    ASSERT_TRUE(CercaGiocatorePerNome(db, cercato));
    EXPECT_EQ(cercato.ID, delPiero);
    EXPECT_EQ(cercato.Ruolo, 4);
    cGiocatoreA perCodice;
    perCodice.CodiceDudud = 101;
    ASSERT_TRUE(CercaGiocatorePerCodice(db, perCodice));
    EXPECT_EQ(perCodice.ID, delPiero);
    perCodice.CodiceDudud = 555;
    // Unlike a read by ID, a lookup by code returns false when nothing matches.
    EXPECT_FALSE(CercaGiocatorePerCodice(db, perCodice));

    const QString nome = QStringLiteral("d'agostino");
    EXPECT_EQ(CercaIDGiocatorePerNome(db, nome), dAgostino);
    EXPECT_EQ(nome, QStringLiteral("d'agostino"));

    QList<GiocatoreRuolo> ruoli;
    ListaGiocatoriRuoli(db, ruoli);
    // Three players and entry 0.
    ASSERT_EQ(ruoli.size(), 4);
    EXPECT_EQ(ruoli[1].ID, delPiero);
    EXPECT_EQ(ruoli[1].Ruolo, 4);

    QList<CodiceDuplicato> duplicati;
    ListaCodiciDuplicati(db, duplicati);
    // Code 0 is not exempt: the two players who have it are both listed after entry 0, while code
    // 101, used once, is left out.
    ASSERT_EQ(duplicati.size(), 3);
    EXPECT_EQ(duplicati[1].CodiceDudud, 0);
    EXPECT_EQ(duplicati[2].CodiceDudud, 0);
}

} // namespace qvr::test
