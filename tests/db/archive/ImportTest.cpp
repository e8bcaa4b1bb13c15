// The import of another player archive of DATA into the open league's archive.
#include "db/archive/ArchiveHeader.h"
#include "db/archive/ArchiveImport.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/archive/SerieATeams.h"
#include "db/records/ArchiveRecords.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/db/archive/ArchiveTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvr::test {

namespace {

// The engine's text order, for a connection to a league file made past the engine: letters
// compared without regard to case is all these tests need of it.
int ordineTesto(void *, int lunghezzaA, const void *a, int lunghezzaB, const void *b)
{
    const int comune = std::min(lunghezzaA, lunghezzaB);
    if (const int confronto = sqlite3_strnicmp(static_cast<const char *>(a), static_cast<const char *>(b), comune))
        return confronto;
    return lunghezzaA - lunghezzaB;
}

sqlite3 *apriSenzaMotore(const QString &percorso, int modo)
{
    sqlite3 *file = nullptr;
    sqlite3_open_v2(QFile::encodeName(percorso).constData(), &file, modo, nullptr);
    sqlite3_create_collation(file, "JETTEXT", SQLITE_UTF8, nullptr, &ordineTesto);
    return file;
}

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

    // Changes the source file as another tool could, past the engine's own checks of the
    // fields' ranges and sizes.
    void alteraFonte(const char *sql)
    {
        sqlite3 *file = apriSenzaMotore(f.dataFile(fonte.fileArchivio()), SQLITE_OPEN_READWRITE);
        sqlite3_exec(file, "PRAGMA ignore_check_constraints = ON;", nullptr, nullptr, nullptr);
        char *errore = nullptr;
        EXPECT_EQ(sqlite3_exec(file, sql, nullptr, nullptr, &errore), SQLITE_OK) << (errore ? errore : "") << sql;
        sqlite3_free(errore);
        EXPECT_GT(sqlite3_changes(file), 0) << sql;
        sqlite3_close(file);
    }

    // The first number a query gives on the source file, read past the engine.
    qint32 numeroDallaFonte(const char *sql)
    {
        sqlite3 *file = apriSenzaMotore(f.dataFile(fonte.fileArchivio()), SQLITE_OPEN_READONLY);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(file, sql, -1, &st, nullptr);
        const qint32 numero = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(file);
        return numero;
    }

    // The phases in the editor's order, as far as each one succeeds; false when one stopped.
    bool fasi(ImportazioneArchivio &import)
    {
        BarraAvanzamento barra;
        MappaSquadre mappa;
        return import.ImportaSquadreDiA(mappa, barra) && import.ImportaGiornateDiA(barra)
            && import.ImportaRisultatiSerieA(mappa, barra) && import.ImportaGiocatori(mappa, barra)
            && import.ImportaImpostazioniArchivio();
    }

    QStringList testiDelleFinestre() const
    {
        QStringList testi;
        for (const ui::Box &box : f.ui.boxes())
            testi << box.text;
        return testi;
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

// One row that its record procedure refuses stops the import at that row: the engine's
// report and one message naming the row, no later phase, and the caller's level rolls
// everything back. The values the records cannot hold are refused before anything is written
// (below); here the open archive refuses the row itself, as the engine refuses a write it
// cannot take.
TEST_F(Import, ARowARecordRefusesStopsTheImportThereAndTheArchiveStaysAsItWas)
{
    const QString aperto = db.cartellaDati().file(db.legaCorrente().FileArchivio);
    db.ChiudiLegaCorrente();
    {
        sqlite3 *file = apriSenzaMotore(aperto, SQLITE_OPEN_READWRITE);
        ASSERT_EQ(sqlite3_exec(file,
                               "CREATE TRIGGER Rifiuto BEFORE INSERT ON GiocatoreA WHEN NEW.Nome = 'Esule' "
                               "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(file);
    }
    f.openLeague();
    const qint32 esule = numeroDallaFonte("SELECT ID FROM GiocatoreA WHERE Nome = 'Esule';");
    ASSERT_GT(esule, 0);
    const QStringList prima = pictureOf(db.archiveHandle());
    f.ui.clear();

    db.IniziaTransazione();
    {
        ImportazioneArchivio import(db);
        ASSERT_TRUE(import.ApriArchivioImport(QStringLiteral("data\\") + fonte.fileArchivio()));
        EXPECT_FALSE(fasi(import));
    }
    db.ConfermaTransazione();

    // The engine's report of the refused row, then the import's one message naming it.
    const QStringList testi = testiDelleFinestre();
    ASSERT_EQ(testi.size(), 2) << qPrintable(testi.join(u'\n'));
    EXPECT_EQ(erroriMostrati(), 1);
    EXPECT_TRUE(testi[1].contains(QStringLiteral("tabella GiocatoreA, riga con ID ") + QString::number(esule)))
        << qPrintable(testi[1]);
    EXPECT_TRUE(pictureDifference(prima, pictureOf(db.archiveHandle())).empty())
        << pictureDifference(prima, pictureOf(db.archiveHandle()));
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

// A value its record field cannot hold is refused with the table and the row, before
// anything is written: a matchday 306 would become 50, a role 7 would reach the league.
TEST_F(Import, ValuesTheRecordsCannotHoldAreRefusedWithTheirTableAndRowBeforeAnythingIsWritten)
{
    const struct
    {
        const char *sql;
        const char *atteso;
    } casi[] = {
        {"UPDATE GiocaIn SET Giornata = 306 WHERE Giornata = 2 AND IDGiocatore = (SELECT ID FROM GiocatoreA WHERE "
         "Nome = 'Totti');",
         "nella tabella GiocaIn, riga con IDGiocatore %1 e Giornata 306, il campo Giornata vale 306 (ammessi da 0 a "
         "255)"},
        {"UPDATE IncontraInA SET Giornata = 306 WHERE Giornata = 2;", "il campo Giornata vale 306 (ammessi da 0 a 255)"},
        {"UPDATE IncontraInA SET GolCasa = -1 WHERE Giornata = 1;", "il campo GolCasa vale -1 (ammessi da 0 a 255)"},
        {"UPDATE GiornataDiA SET RealeA = 300 WHERE Giornata = 2;",
         "nella tabella GiornataDiA, riga con Giornata 2, il campo RealeA vale 300 (ammessi da 0 a 255)"},
        {"UPDATE GiocatoreA SET Ruolo = 7 WHERE Nome = 'Totti';",
         "nella tabella GiocatoreA, riga con ID %1, il campo Ruolo vale 7 (ammessi da 1 a 4)"},
        {"UPDATE GiocatoreA SET Ruolo = 0 WHERE Nome = 'Totti';", "il campo Ruolo vale 0 (ammessi da 1 a 4)"},
        {"UPDATE GiocatoreA SET Altezza = 40000 WHERE Nome = 'Totti';",
         "il campo Altezza vale 40000 (ammessi da -32768 a 32767)"},
        {"UPDATE Punteggio SET Assist = 256 WHERE Voto1 = 7;", "nella tabella Punteggio, riga con ID"},
        // Texts longer than their fields, up to a name of a megabyte: named with their limit,
        // not left to the engine's "field too small" in the middle of the import.
        {"UPDATE GiocatoreA SET Nome = replace(hex(zeroblob(524288)), '0', 'x') WHERE Nome = 'Totti';",
         "nella tabella GiocatoreA, riga con ID %1, il campo Nome ha 1048576 caratteri (ammessi al massimo 60)"},
        {"UPDATE GiocatoreA SET LuogoDiNascita = 'R' || hex(zeroblob(30)) WHERE Nome = 'Totti';",
         "il campo LuogoDiNascita ha 61 caratteri (ammessi al massimo 60)"},
    };
    db.ChiudiLegaCorrente();
    const QString sorgente = f.dataFile(fonte.fileArchivio());
    const QString copia = sorgente + QStringLiteral(".intatto");
    ASSERT_TRUE(QFile::copy(sorgente, copia));
    f.openLeague();
    const qint32 totti = numeroDallaFonte("SELECT ID FROM GiocatoreA WHERE Nome = 'Totti';");
    ASSERT_GT(totti, 0);
    const QStringList prima = pictureOf(db.archiveHandle());

    for (const auto &caso : casi) {
        db.ChiudiLegaCorrente();
        QFile::remove(sorgente);
        ASSERT_TRUE(QFile::copy(copia, sorgente));
        alteraFonte(caso.sql);
        f.openLeague();
        f.ui.clear();
        ImportazioneArchivio import(db);
        EXPECT_FALSE(import.ApriArchivioImport(QStringLiteral("data\\") + fonte.fileArchivio())) << caso.sql;
        EXPECT_FALSE(import.sorgenteAperta()) << caso.sql;
        ASSERT_EQ(f.ui.boxes().size(), 1) << caso.sql;
        const QString atteso = QString::fromUtf8(caso.atteso).contains(QStringLiteral("%1"))
            ? QString::fromUtf8(caso.atteso).arg(totti)
            : QString::fromUtf8(caso.atteso);
        EXPECT_TRUE(f.ui.boxes()[0].text.contains(atteso)) << qPrintable(f.ui.boxes()[0].text);
        EXPECT_TRUE(f.ui.boxes()[0].text.contains(fonte.fileArchivio())) << qPrintable(f.ui.boxes()[0].text);
        BarraAvanzamento barra;
        MappaSquadre mappa;
        EXPECT_FALSE(import.ImportaSquadreDiA(mappa, barra));
        EXPECT_TRUE(pictureDifference(prima, pictureOf(db.archiveHandle())).empty()) << caso.sql;
    }
}

// The source is taken only as a plain file of DATA, and the open archive is never taken as a
// source, through whatever link reaches it.
TEST_F(Import, AFifoIsRefusedAtOnceAndEveryLinkToTheOpenArchiveIsTheOpenArchive)
{
    const QString cartella = QFileInfo(f.dataFile(fonte.fileArchivio())).absolutePath();
    const QString fifo = cartella + QStringLiteral("/ArchivioA2006Coda.qva");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Should the import wait on the FIFO, a writer comes after a while, so the test fails
    // instead of hanging.
    std::atomic<bool> fine{false};
    QThread *scrittore = QThread::create([&] {
        for (int i = 0; i < 100 && !fine.load(); ++i) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                QThread::msleep(2000);
                [[maybe_unused]] const ssize_t scritti = ::write(fd, "not an archive", 14);
                ::close(fd);
                return;
            }
            QThread::msleep(50);
        }
    });
    scrittore->start();
    {
        ImportazioneArchivio import(db);
        f.ui.clear();
        EXPECT_FALSE(import.ApriArchivioImport(QStringLiteral("data\\ArchivioA2006Coda.qva")));
        EXPECT_FALSE(import.sorgenteAperta());
        ASSERT_EQ(f.ui.boxes().size(), 1);
        EXPECT_EQ(f.ui.boxes()[0].text, QStringLiteral("Il file ArchivioA2006Coda.qva non è un archivio giocatori."));
    }
    fine = true;
    scrittore->wait();
    delete scrittore;

    const QString aperto = db.cartellaDati().file(db.legaCorrente().FileArchivio);
    const QString simbolico = cartella + QStringLiteral("/ArchivioA2006Simbolico.qva");
    const QString fisico = cartella + QStringLiteral("/ArchivioA2006Fisico.qva");
    ASSERT_TRUE(QFile::link(aperto, simbolico));
    ASSERT_EQ(::link(QFile::encodeName(aperto).constData(), QFile::encodeName(fisico).constData()), 0);
    for (const char *nome : {"ArchivioA2006Simbolico.qva", "ArchivioA2006Fisico.qva"}) {
        ImportazioneArchivio import(db);
        f.ui.clear();
        EXPECT_FALSE(import.ApriArchivioImport(QStringLiteral("data\\") + QString::fromLatin1(nome))) << nome;
        EXPECT_FALSE(import.sorgenteAperta()) << nome;
        ASSERT_EQ(f.ui.boxes().size(), 1) << nome;
        EXPECT_EQ(f.ui.boxes()[0].text, QStringLiteral("Non si può importare l'archivio in uso dalla lega aperta."));
    }
    // The source itself is still taken.
    ImportazioneArchivio import(db);
    EXPECT_TRUE(import.ApriArchivioImport(QStringLiteral("data\\") + fonte.fileArchivio()));
}

} // namespace qvr::test
