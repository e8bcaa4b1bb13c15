// Line-up rows, whole line-ups kept in step with the roster, the questions asked about
// them, and the three loaders.
#include "db/records/cFormazione.h"
#include "db/records/cTesserato.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupMaintenance.h"
#include "db/teams/LineupRows.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/teams/TeamsFixture.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qvr::test {

namespace {

// A team of the open league with a Serie A matchday, and a match on it.
class Lineups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        juve = t.squadraA(QStringLiteral("Juve"));
        t.giornataA(1);
        squadra = t.squadra(1);
        partita = t.incontro(1, squadra, t.squadra(2));
    }

    // A player with a membership (and grade) at matchday 1.
    qint32 gioc(int ruolo, const QString &nome, double voto = 6)
    {
        const qint32 g = t.giocatore(ruolo, nome);
        t.presenza(g, 1, juve, voto);
        return g;
    }

    template <class Riga>
    QList<QPair<qint32, int>> giocatoriERuoli(const QList<Riga> &righe)
    {
        QList<QPair<qint32, int>> r;
        for (int i = 1; i < righe.size(); ++i)
            r.append({righe[i].IDGiocatore, righe[i].Ruolo});
        return r;
    }

    qint32 righe(const QString &condizione = QStringLiteral("True"))
    {
        return scalar(t.db().leagueHandle(), QStringLiteral("SELECT Count(*) FROM Formazione WHERE %1;").arg(condizione))
            .toInt();
    }

    TeamsFixture t;
    qint32 juve = 0, squadra = 0, partita = 0;
};

} // namespace

TEST_F(Lineups, RowsByTheirFourPartKey)
{
    cFormazione r;
    r.IDGIoc = 10;
    r.IDIncontro = partita;
    r.IDSquadra = squadra;
    r.pos = -1;
    ASSERT_TRUE(AggiungiFormazione(t.db(), r));
    cFormazione altraLega = r;
    altraLega.IDLega = 7; // same numbers, another league's team: another row
    ASSERT_TRUE(AggiungiFormazione(t.db(), altraLega));

    r.pos = 2;
    r.Rig = 3;
    r.Entrato = true;
    r.Manuale = -1;
    ASSERT_TRUE(AggiornaFormazione(t.db(), r));
    cFormazione letta;
    letta.IDGIoc = 10;
    letta.IDIncontro = partita;
    letta.IDSquadra = squadra;
    ASSERT_TRUE(LeggiFormazione(t.db(), letta));
    EXPECT_EQ(letta.pos, 2);
    EXPECT_EQ(letta.Rig, 3);
    EXPECT_TRUE(letta.Entrato);
    EXPECT_EQ(letta.Manuale, -1);

    t.db().leagueHandle().Execute(QStringLiteral("UPDATE Formazione SET Manuale=Null;"));
    LeggiFormazione(t.db(), letta);
    EXPECT_EQ(letta.Manuale, 0);

    cFormazione mancante = letta;
    mancante.IDGIoc = 11;
    mancante.pos = 9;
    EXPECT_FALSE(LeggiFormazione(t.db(), mancante));
    EXPECT_EQ(mancante.pos, 9);
    EXPECT_FALSE(AggiornaFormazione(t.db(), mancante));
    EXPECT_FALSE(EliminaFormazione(t.db(), mancante));
    EXPECT_TRUE(t.f.ui.boxes().isEmpty());

    try {
        AggiungiFormazioneSenzaGestione(t.db(), r);
        ADD_FAILURE() << "duplicate accepted";
    } catch (const dao::DaoError &e) {
        EXPECT_EQ(e.number(), dao::jet::kDuplicateKey);
    }
    EXPECT_TRUE(t.f.ui.boxes().isEmpty());
    t.db().IniziaTransazione();
    EXPECT_FALSE(AggiungiFormazione(t.db(), r));
    t.db().AnnullaTransazione();
    EXPECT_EQ(t.f.ui.boxes().size(), 1);
}

TEST_F(Lineups, ResetAndAlignWithTheRoster)
{
    const qint32 a = gioc(1, QStringLiteral("A")), b = gioc(2, QStringLiteral("B")), c = gioc(3, QStringLiteral("C")),
                 d = gioc(4, QStringLiteral("D"));
    for (qint32 g : {a, b, c})
        t.tessera(squadra, g, 1);
    AzzeraFormazione(t.db(), partita, squadra, 0);
    EXPECT_EQ(righe(), 3);
    EXPECT_EQ(righe(QStringLiteral("Pos=-1 AND Rig=0 AND Entrato=False AND Manuale=0")), 3);

    cFormazione fieldB;
    fieldB.IDGIoc = b;
    fieldB.IDIncontro = partita;
    fieldB.IDSquadra = squadra;
    LeggiFormazione(t.db(), fieldB);
    fieldB.pos = 0;
    fieldB.Rig = 1;
    AggiornaFormazione(t.db(), fieldB);

    // A leaves, D arrives.
    t.db().leagueHandle().Execute(QStringLiteral("UPDATE Tesserato SET Venduto=True WHERE IDGiocatore=%1;").arg(a));
    t.tessera(squadra, d, 4);
    QList<RigaFormazione> caricata;
    CaricaFormazione(t.db(), partita, squadra, 0, caricata);
    EXPECT_EQ(AllineaFormazioneRosa(t.db(), partita, squadra, 0, caricata, true), EsitoAllineamento::Allineata);
    EXPECT_EQ(righe(QStringLiteral("IDGioc=%1").arg(a)), 0);
    EXPECT_EQ(righe(QStringLiteral("IDGioc=%1 AND Pos=0 AND Rig=1").arg(b)), 1);
    EXPECT_EQ(righe(QStringLiteral("IDGioc=%1 AND Pos=-1").arg(d)), 1);

    // A roster player with a row the loaded line-up lacked: the alignment asks for a reset.
    const qint32 e = gioc(2, QStringLiteral("E"));
    t.tessera(squadra, e, 2);
    t.formazione(partita, squadra, e, -1);
    CaricaFormazione(t.db(), partita, squadra, 0, caricata);
    caricata.removeIf([&](const RigaFormazione &r) { return r.IDGiocatore == e; });
    EXPECT_EQ(AllineaFormazioneRosa(t.db(), partita, squadra, 0, caricata, true), EsitoAllineamento::DaAzzerare);
    EXPECT_THROW(AllineaFormazioneRosa(t.db(), partita, squadra, 0, caricata), dao::DaoError);

    // An empty roster changes nothing; a reset with it empties the line-up.
    t.db().leagueHandle().Execute(QStringLiteral("DELETE FROM Tesserato;"));
    const qint32 prima = righe();
    EXPECT_EQ(AllineaFormazioneRosa(t.db(), partita, squadra, 0, caricata, true), EsitoAllineamento::Allineata);
    EXPECT_EQ(righe(), prima);
    AzzeraFormazione(t.db(), partita, squadra, 0);
    EXPECT_EQ(righe(), 0);
}

// An error other than a duplicate key is reported and answered apart from a done alignment;
// the report undoes the caller's level, so the row of the player who left comes back when
// the caller ends it.
TEST_F(Lineups, AnAlignmentThatFailsOtherwiseIsReportedAndUndone)
{
    const qint32 resta = gioc(1, QStringLiteral("Resta")), parte = gioc(2, QStringLiteral("Parte")),
                 arriva = gioc(3, QStringLiteral("Arriva"));
    for (qint32 g : {resta, parte})
        t.tessera(squadra, g, 1);
    AzzeraFormazione(t.db(), partita, squadra, 0);
    t.db().leagueHandle().Execute(QStringLiteral("UPDATE Tesserato SET Venduto=True WHERE IDGiocatore=%1;").arg(parte));
    t.tessera(squadra, arriva, 3);
    {
        // The engine refuses the new player's row as it would a row that breaks a relation.
        sqlite3 *file = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(t.f.dataFile(TeamsFixture::legaDiProva().fileLega())).constData(), &file),
                  SQLITE_OK);
        const QByteArray trigger = QStringLiteral("CREATE TRIGGER prova BEFORE INSERT ON Formazione WHEN NEW.IDGioc=%1 "
                                                  "BEGIN SELECT RAISE(ABORT, 'qvr:3201:Incontro'); END;")
                                       .arg(arriva)
                                       .toUtf8();
        EXPECT_EQ(sqlite3_exec(file, trigger.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
    }
    QList<RigaFormazione> caricata;
    CaricaFormazione(t.db(), partita, squadra, 0, caricata);

    t.db().IniziaTransazione();
    EXPECT_EQ(AllineaFormazioneRosa(t.db(), partita, squadra, 0, caricata, true), EsitoAllineamento::Fallita);
    ASSERT_EQ(t.f.ui.boxes().size(), 1);
    EXPECT_EQ(t.f.ui.boxes().first().title, QStringLiteral("Errore rilevato"));
    EXPECT_TRUE(t.db().LivelloInternoFallito());
    t.db().ConfermaTransazione();
    EXPECT_EQ(righe(QStringLiteral("IDGioc=%1").arg(parte)), 1);
    EXPECT_EQ(righe(), 2);
}

TEST_F(Lineups, ClearingFlagsTouchesOneLineUp)
{
    const qint32 altra = t.incontro(1, squadra, t.squadra(3));
    for (auto [incontro, lega] : QList<QPair<qint32, qint32>>{{partita, 0}, {altra, 0}, {partita, 7}}) {
        cFormazione r;
        r.IDGIoc = 1;
        r.IDIncontro = incontro;
        r.IDSquadra = squadra;
        r.IDLega = lega;
        r.Entrato = r.EntratoRiserva = true;
        r.Manuale = 5;
        AggiungiFormazione(t.db(), r);
    }
    AzzeraEntrato(t.db(), partita, squadra, 0);
    AzzeraEntratoRiserva(t.db(), partita, squadra, 0);
    AzzeraManuale(t.db(), partita, squadra, 0);
    EXPECT_EQ(righe(QStringLiteral("Entrato=False AND EntratoRiserva=False AND Manuale=0")), 1);
    EXPECT_EQ(righe(QStringLiteral("Entrato=True AND EntratoRiserva=True AND Manuale=5")), 2);
}

TEST_F(Lineups, QuestionsAboutLineUps)
{
    const qint32 g = gioc(2, QStringLiteral("Cannavaro"), 6.5);
    const qint32 tesserato = t.tessera(squadra, g, 2);
    EXPECT_FALSE(EsisteFormazioneGiocatore(t.db(), tesserato));
    AzzeraFormazione(t.db(), partita, squadra, 0);
    EXPECT_TRUE(EsisteFormazioneGiocatore(t.db(), tesserato)); // pos -1 counts

    EXPECT_EQ(UltimoIncontroGiocato(t.db(), squadra), -1);
    t.giornataA(2);
    t.giornataA(3);
    const qint32 giocata1 = t.incontro(1, squadra, t.squadra(2), true);
    const qint32 giocata2 = t.incontro(2, t.squadra(3), squadra, true);
    t.incontro(3, squadra, 0, true, 2);                 // a bye
    t.incontro(3, squadra, t.squadra(2), true, 1, 7);   // the number stands for another league's team
    EXPECT_EQ(UltimoIncontroGiocato(t.db(), squadra), giocata2);

    t.formazione(giocata1, squadra, g, 0);
    t.formazione(giocata2, squadra, g, 0);
    t.formazione(giocata2, squadra, 999, 1);
    t.db().leagueHandle().Execute(QStringLiteral("UPDATE Formazione SET Entrato=True WHERE IDGioc=999;"));
    QList<qint16> titolari;
    ContaTitolariGiocatori(t.db(), squadra, titolari);
    EXPECT_EQ(titolari, (QList<qint16>{0, 2}));
    EXPECT_EQ(ContaEntrati(t.db(), squadra), 1);
    ContaTitolariGiocatori(t.db(), t.squadra(4), titolari);
    EXPECT_EQ(titolari.size(), 1);

    // Only matchday 1 has his grade: the played match on matchday 2 gives no record.
    QList<RigaFormazioneConPunteggio> storico;
    StoricoFormazioniGiocatore(t.db(), storico, g, squadra);
    ASSERT_EQ(storico.size(), 2);
    EXPECT_DOUBLE_EQ(storico[1].Voto1, 6.5);
}

TEST_F(Lineups, LoadersShowEachPlayerOnceWithHisCurrentRole)
{
    const qint32 gk = gioc(1, QStringLiteral("Toldo"), 6);
    const qint32 cambio = gioc(3, QStringLiteral("Cambio"), 7);      // current D, ended C
    const qint32 finiti = gioc(4, QStringLiteral("Finiti"));         // two ended: C and A
    const qint32 doppio = gioc(2, QStringLiteral("Doppio"));         // current D and C, ended D
    const qint32 senza = t.giocatore(4, QStringLiteral("Senza presenza"));
    t.tessera(squadra, gk, 1);
    t.tessera(squadra, cambio, 3, true);
    t.tessera(squadra, cambio, 2);
    t.tessera(squadra, finiti, 3, true);
    t.tessera(squadra, finiti, 4, true);
    t.tessera(squadra, doppio, 2);
    t.tessera(squadra, doppio, 3);
    t.tessera(squadra, doppio, 2, true);
    t.tessera(squadra, senza, 4);
    for (qint32 g : {gk, cambio, finiti, doppio, senza})
        t.formazione(partita, squadra, g, g == gk ? 0 : -1);
    const qint32 registrazioni = scalar(t.db().leagueHandle(), QStringLiteral("SELECT Count(*) FROM Tesserato;")).toInt();

    QList<RigaFormazione> righe;
    CaricaFormazione(t.db(), partita, squadra, 0, righe);
    EXPECT_EQ(giocatoriERuoli(righe),
              (QList<QPair<qint32, int>>{{gk, 1}, {cambio, 2}, {doppio, 3}, {finiti, 4}}));
    EXPECT_EQ(righe[1].NomeSquadra, QStringLiteral("Juve"));
    EXPECT_EQ(righe[1].Pos, 0);

    QList<RigaFormazioneConPunteggio> conVoti;
    CaricaFormazioneConPunteggio(t.db(), partita, squadra, 0, conVoti);
    EXPECT_EQ(giocatoriERuoli(conVoti), giocatoriERuoli(righe));
    EXPECT_DOUBLE_EQ(conVoti[2].Voto1, 7);
    EXPECT_GT(conVoti[2].IDPunteggio, 0);

    // Nothing was deleted, and no transaction level was used.
    EXPECT_EQ(scalar(t.db().leagueHandle(), QStringLiteral("SELECT Count(*) FROM Tesserato;")).toInt(), registrazioni);
    EXPECT_EQ(t.db().ProfonditaTransazioni(), 0);

    // The current roster only: no ended registration; the injured go too.
    t.db().leagueHandle().Execute(QStringLiteral("UPDATE Tesserato SET InizioInfortunio=1 WHERE IDGiocatore=%1;").arg(gk));
    CaricaFormazioneAttuale(t.db(), partita, squadra, 0, righe);
    EXPECT_EQ(giocatoriERuoli(righe), (QList<QPair<qint32, int>>{{cambio, 2}, {doppio, 3}}));

    // Without any ended registration the duplicated rows stay.
    t.db().leagueHandle().Execute(QStringLiteral("DELETE FROM Tesserato WHERE Venduto=True;"));
    CaricaFormazione(t.db(), partita, squadra, 0, righe);
    EXPECT_EQ(giocatoriERuoli(righe),
              (QList<QPair<qint32, int>>{{gk, 1}, {cambio, 2}, {doppio, 2}, {doppio, 3}}));
}

// The caller already holds the five levels the engine allows: the loaders need none of their
// own, so no "too many transactions" box, the current registration still decides the role,
// and the caller's levels keep every registration and their depth.
TEST_F(Lineups, LoadersUnderFiveOpenLevelsLeaveTheCallersWorkAlone)
{
    const qint32 cambio = gioc(3, QStringLiteral("Cambio"));
    t.tessera(squadra, cambio, 3, true);
    t.tessera(squadra, cambio, 2);
    t.formazione(partita, squadra, cambio, 0);
    for (int i = 0; i < 5; ++i)
        t.db().IniziaTransazione();
    ASSERT_EQ(t.db().ProfonditaTransazioni(), 5);

    QList<RigaFormazione> righe;
    CaricaFormazione(t.db(), partita, squadra, 0, righe);
    EXPECT_EQ(giocatoriERuoli(righe), (QList<QPair<qint32, int>>{{cambio, 2}}));
    QList<RigaFormazioneConPunteggio> conVoti;
    CaricaFormazioneConPunteggio(t.db(), partita, squadra, 0, conVoti);
    EXPECT_EQ(giocatoriERuoli(conVoti), (QList<QPair<qint32, int>>{{cambio, 2}}));

    EXPECT_TRUE(t.f.ui.boxes().isEmpty());
    EXPECT_EQ(t.db().ProfonditaTransazioni(), 5);
    EXPECT_FALSE(t.db().LivelloInternoFallito());
    EXPECT_EQ(scalar(t.db().leagueHandle(), QStringLiteral("SELECT Count(*) FROM Tesserato WHERE IDGiocatore=%1;").arg(cambio))
                  .toInt(),
              2);
    for (int i = 0; i < 5; ++i)
        t.db().AnnullaTransazione();
}

TEST_F(Lineups, AMissingLineUpLoadsEmpty)
{
    QList<RigaFormazione> righe{RigaFormazione{}, RigaFormazione{}};
    CaricaFormazione(t.db(), partita, squadra, 0, righe);
    EXPECT_EQ(righe.size(), 1);
    // Loading inside a caller's transaction levels leaves them as they were.
    t.db().IniziaTransazione();
    t.db().IniziaTransazione();
    QList<RigaFormazioneConPunteggio> conVoti;
    CaricaFormazioneConPunteggio(t.db(), partita, squadra, 0, conVoti);
    EXPECT_EQ(t.db().ProfonditaTransazioni(), 2);
    t.db().AnnullaTransazione();
    t.db().AnnullaTransazione();
}

} // namespace qvr::test
