// The import of another player archive of DATA into the open league's archive.
#include "db/archive/ArchiveHeader.h"
#include "db/archive/ArchiveImport.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "tests/db/LeagueFileTestSupport.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/QtPrinters.h"

namespace qvr::test {

namespace {

// The source "Fonte": Roma (also a team of the open archive) and Lazio, matchday 1 played
// and matchday 2 with a later update time, Roma-Lazio on both; Totti graded 7 for Roma,
// Esule abroad, Orfano whose grade record is missing; series B followed.
// The open archive: Roma, matchday 1 not played, Rossi for Roma.
class Import : public ArchiveTest
{
protected:
    void SetUp() override
    {
        db.ChiudiLegaCorrente();
        fonte.nome = QStringLiteral("Lega fonte");
        fonte.nomeArchivio = QStringLiteral("Fonte");
        f.openLeague(fonte);
        esegui(QStringLiteral("DELETE FROM GiornataDiA;"));
        esegui(QStringLiteral("DELETE FROM SquadraDiA WHERE Nome='Squadra 1' OR Nome='Squadra 2';"));
        const qint32 roma = aggiungiSquadra(QStringLiteral("Roma"));
        const qint32 lazio = aggiungiSquadra(QStringLiteral("Lazio"));
        aggiungiGiornata(1, true);
        cGiornataDiA seconda;
        seconda.Giornata = 2;
        seconda.UltimoUpdateA = QDateTime(QDate(2006, 9, 20), QTime(10, 0));
        seconda.RealeA = 5;
        AggiungiGiornataDiA(db, seconda);
        for (const quint8 g : {1, 2})
            AggiungiIncontraInA(db, {roma, lazio, g, 2, 0});
        const qint32 totti = aggiungiGiocatore(QStringLiteral("Totti"), 4, 10);
        const qint32 esule = aggiungiGiocatore(QStringLiteral("Esule"), 2, 11);
        const qint32 orfano = aggiungiGiocatore(QStringLiteral("Orfano"), 3, 12);
        aggiungiGiocatore(QStringLiteral("Senza presenze"), 1, 13);
        cPunteggio sette = voti(7, 7, 7);
        sette.GolFatti1 = 2;
        for (const quint8 g : {1, 2}) {
            aggiungiPresenza(totti, roma, g, idPunteggio(sette));
            aggiungiPresenza(esule, speciale(QStringLiteral("{SERIE ESTERA}")), g, idPunteggio(voti(5, 5, 5)));
        }
        const qint32 mancante = idPunteggio(voti(4, 4, 4));
        aggiungiPresenza(orfano, lazio, 1, mancante);
        cArchivioA intestazione;
        LeggiArchivio(db, intestazione);
        intestazione.ImportaA = false;
        intestazione.ImportaB = true;
        AggiornaArchivio(db, intestazione);
        db.ChiudiLegaCorrente();
        {
            // A membership whose record went missing (the relation would refuse it today).
            FileForEdits archivio(f.dataFile(fonte.fileArchivio()));
            archivio.db.Relations().Delete(QStringLiteral("R_PunteggioGiocaIn"));
            archivio.db.Execute(QStringLiteral("DELETE FROM Punteggio WHERE ID=") + QString::number(mancante)
                                + QStringLiteral(";"));
        }

        f.openLeague();
        romaAperta = aggiungiSquadra(QStringLiteral("Roma"));
        aggiungiGiornata(1);
        rossi = aggiungiGiocatore(QStringLiteral("Rossi"), 3, 99);
        aggiungiPresenza(rossi, romaAperta, 1, idPunteggio(voti(6, 6, 6)));
        f.ui.clear();
    }

    // Runs the whole import as the archive editor does; false when the opening refused.
    bool importa(MappaSquadre &mappa)
    {
        ImportazioneArchivio import(db);
        if (!import.ApriArchivioImport(QStringLiteral("data\\") + fonte.fileArchivio()))
            return false;
        BarraAvanzamento barra;
        EXPECT_TRUE(import.ImportaSquadreDiA(mappa, barra));
        EXPECT_EQ(barra.massimo, 2);
        EXPECT_TRUE(import.ImportaGiornateDiA(barra));
        EXPECT_TRUE(import.ImportaRisultatiSerieA(mappa, barra));
        EXPECT_TRUE(import.ImportaGiocatori(mappa, barra));
        EXPECT_EQ(barra.massimo, 4);
        EXPECT_EQ(barra.valore, 4);
        EXPECT_TRUE(import.ImportaImpostazioniArchivio());
        import.ChiudiArchivioImport();
        return true;
    }

    qint32 squadraDi(const QString &nome, int giornata)
    {
        return GetSquadraDiAGiocatore(db, CercaIDGiocatorePerNome(db, nome), giornata);
    }

    TestLeague fonte;
    qint32 romaAperta = 0;
    qint32 rossi = 0;
};

} // namespace

TEST_F(Import, TeamsPlayersMatchesAndGradesArriveUnderNewIdentifiers)
{
    MappaSquadre mappa;
    ASSERT_TRUE(importa(mappa));
    EXPECT_TRUE(f.ui.boxes().isEmpty());
    ASSERT_EQ(mappa.size(), 3);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM SquadraDiA WHERE Nome='Roma';")), 2);
    const qint32 romaCopiata = mappa[1].IDDest;
    EXPECT_NE(romaCopiata, romaAperta);

    // Matchdays merge: 1 is played now, 2 arrives with the source's time and Rossi in Roma.
    cGiornataDiA prima, seconda;
    prima.Giornata = 1;
    seconda.Giornata = 2;
    LeggiGiornataDiA(db, prima);
    LeggiGiornataDiA(db, seconda);
    EXPECT_TRUE(prima.Giocata);
    EXPECT_FALSE(seconda.Giocata);
    EXPECT_EQ(seconda.UltimoUpdateA, QDateTime(QDate(2006, 9, 20), QTime(10, 0)));
    EXPECT_EQ(GetSquadraDiAGiocatore(db, rossi, 2), romaAperta);
    cGiocaIn rossiSeconda;
    rossiSeconda.IDGiocatore = rossi;
    rossiSeconda.Giornata = 2;
    LeggiGiocaIn(db, rossiSeconda);
    EXPECT_EQ(rossiSeconda.IDPunteggio, idPunteggio(punteggioVuoto()));

    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM IncontraInA WHERE IDCasa=") + QString::number(romaCopiata)
                    + QStringLiteral(";")),
              2);
    EXPECT_EQ(squadraDi(QStringLiteral("Totti"), 2), romaCopiata);
    EXPECT_EQ(squadraDi(QStringLiteral("Esule"), 1), speciale(QStringLiteral("{SERIE ESTERA}")));
    EXPECT_GT(CercaIDGiocatorePerNome(db, QStringLiteral("Senza presenze")), 0);

    // Equal grade records are shared; a missing one becomes the blank record.
    cPunteggio sette = voti(7, 7, 7);
    sette.GolFatti1 = 2;
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocaIn WHERE IDPunteggio=") + QString::number(idPunteggio(sette))
                    + QStringLiteral(";")),
              2);
    cGiocaIn orfano;
    orfano.IDGiocatore = CercaIDGiocatorePerNome(db, QStringLiteral("Orfano"));
    orfano.Giornata = 1;
    LeggiGiocaIn(db, orfano);
    EXPECT_EQ(orfano.IDPunteggio, rossiSeconda.IDPunteggio);

    cArchivioA intestazione;
    LeggiArchivio(db, intestazione);
    EXPECT_TRUE(intestazione.ImportaA); // never switched off
    EXPECT_TRUE(intestazione.ImportaB);
}

TEST_F(Import, ASecondImportOfTheSameSourceAsksFirst)
{
    MappaSquadre mappa;
    ASSERT_TRUE(importa(mappa));
    const QStringList dopoLaPrima = pictureOf(db.archiveHandle());

    f.ui.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(importa(mappa));
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Question);
    EXPECT_TRUE(pictureDifference(dopoLaPrima, pictureOf(db.archiveHandle())).empty());

    f.ui.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(importa(mappa));
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM GiocatoreA WHERE Nome='Totti';")), 2);
    EXPECT_EQ(UltimaGiornataDiA(db), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM SquadraDiA WHERE Nome='Lazio';")), 2);
}

TEST_F(Import, OnlyArchiveFilesOfDataAreOpenedAndNeverTheOpenOne)
{
    ImportazioneArchivio import(db);
    for (const char *percorso : {"../../../etc/passwd", "data\\Lega di prova-1-2006.qvr", "ArchivioA2006Standard.qva"}) {
        f.ui.clear();
        EXPECT_FALSE(import.ApriArchivioImport(QString::fromLatin1(percorso))) << percorso;
        EXPECT_EQ(f.ui.boxes().size(), 1) << percorso;
        EXPECT_FALSE(import.sorgenteAperta());
    }
    // A folder part is dropped: the file is looked for in DATA.
    EXPECT_TRUE(import.ApriArchivioImport(QStringLiteral("/altrove/") + fonte.fileArchivio()));
    BarraAvanzamento barra;
    MappaSquadre mappa;
    import.ChiudiArchivioImport();
    EXPECT_FALSE(import.ImportaSquadreDiA(mappa, barra));
}

} // namespace qvr::test
