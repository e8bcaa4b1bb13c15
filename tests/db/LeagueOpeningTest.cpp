// Opening and closing a league: a new league listed and opened with both files linked, its
// handles in one transaction, compaction and closing; a missing file; the progress bar; the
// current league's values and the window services around the opening and the closing.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/records/cLega.h"
#include "tests/support/DbTestSupport.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

const QString kArchivioMancante = QStringLiteral(
    "Il file di Archivio di questa Lega non è stato trovato. Probabilmente è stato cancellato o spostato per errore. "
    "E' impossibile caricare questa Lega. Si puo' provare a recuperare un backup, tuttavia.");

QStringList collegamenti(dao::Database &db)
{
    QStringList nomi;
    for (const dao::TableDef &t : db.TableDefs())
        if (t.Attributes() & dao::dbAttachedTable)
            nomi << t.Name() + u' ' + t.Connect();
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

QStringList tabelleLocali(dao::Database &db, const QString &connect)
{
    QStringList nomi;
    for (const dao::TableDef &t : db.TableDefs())
        if (!(t.Attributes() & dao::dbAttachedTable))
            nomi << t.Name() + u' ' + connect;
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

int divisioni(dao::Database &db)
{
    return scalar(db, QStringLiteral("SELECT Count(*) FROM Divisione;")).toInt();
}

int squadreDiA(dao::Database &db)
{
    return scalar(db, QStringLiteral("SELECT Count(*) FROM SquadraDiA;")).toInt();
}

} // namespace

TEST(LeagueOpening, NewLeagueIsListedOpenedWrittenInNestedLevelsCompactedAndClosed)
{
    LeagueFactory f;
    QList<qint16> marcatore;
    int menu = 0;
    f.db.servizi().ScriviFileAvviato = [&](qint16 i) { marcatore << i; };
    f.db.servizi().CostruisciMenuFinestre = [&] { ++menu; };
    f.createLeague();

    // Listed.
    f.db.CaricaElencoLeghe();
    ASSERT_EQ(f.db.ElencoLeghe().size(), 2);
    const InfoLega voce = f.db.ElencoLeghe()[1];
    EXPECT_EQ(voce.Nome, QStringLiteral("Lega di prova"));
    EXPECT_EQ(voce.FileLega, QStringLiteral("data\\Lega di prova-1-2006.qvr"));
    EXPECT_EQ(voce.FileArchivio, QStringLiteral("data\\ArchivioA2006Standard.qva"));
    EXPECT_EQ(voce.AnnoArchivio, 2006);
    EXPECT_EQ(voce.Stagione, 1);

    // Opened by its file, in other letter case and with blanks around it.
    LeagueDb &db = f.db;
    ApriLegaPerNome(db, QStringLiteral("  DATA\\lega di prova-1-2006.QVR "));
    ASSERT_TRUE(db.legaAperta()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(db.NomeLegaCorrente(), QStringLiteral("Lega di prova"));
    EXPECT_EQ(db.FileLegaCorrente(), voce.FileLega);
    EXPECT_EQ(db.IndiceLegaCorrente(), 1);
    EXPECT_EQ(db.StagioneLegaCorrente(), 1);
    EXPECT_EQ(marcatore, QList<qint16>{1});
    EXPECT_EQ(menu, 1);

    // Each file links every table of the other, naming it by the path the list holds.
    EXPECT_EQ(collegamenti(db.leagueHandle()),
              tabelleLocali(db.archiveHandle(), QStringLiteral(";DATABASE=data\\ArchivioA2006Standard.qva")));
    EXPECT_EQ(collegamenti(db.archiveHandle()),
              tabelleLocali(db.leagueHandle(), QStringLiteral(";DATABASE=data\\Lega di prova-1-2006.qvr")));
    // The stored queries repaired at every opening, and one that joins both files runs.
    EXPECT_EQ(db.leagueHandle().QueryDefs()[QStringLiteral("ResettaTesseratiInStatistiche")].SQL(),
              QStringLiteral("UPDATE Statistiche SET Statistiche.MarkTesserato = False;"));
    EXPECT_EQ(column(db.leagueHandle(), QStringLiteral("SELECT Nome FROM SquadraDiA ORDER BY ID;")).size(), 5);
    // The first opening gives the league its identifier and drops the relation it no
    // longer wants.
    EXPECT_NE(scalar(db.leagueHandle(), QStringLiteral("SELECT IDLega FROM Lega;")).toInt(), 0);
    EXPECT_FALSE(db.leagueHandle().Relations().Contains(QStringLiteral("R_GironePassaGruppo")));

    // One transaction covers the four handles; an inner rollback undoes only its level.
    db.IniziaTransazione();
    db.leagueHandle().Execute(QStringLiteral("INSERT INTO Divisione (Nome) VALUES ('Nord');"));
    addRow(db.leagueRecordHandle(), QStringLiteral("Divisione"), {{QStringLiteral("Nome"), QStringLiteral("Sud")}});
    db.archiveHandle().Execute(QStringLiteral("INSERT INTO SquadraDiA (Nome, TipoMaglia, TipoPantaloncino, TipoCalzettone) "
                                              "VALUES ('Ovest', 1, 1, 1);"));
    db.IniziaTransazione();
    addRow(db.archiveRecordHandle(), QStringLiteral("SquadraDiA"),
           {{QStringLiteral("Nome"), QStringLiteral("Est")}, {QStringLiteral("TipoMaglia"), 1},
            {QStringLiteral("TipoPantaloncino"), 1}, {QStringLiteral("TipoCalzettone"), 1}});
    addRow(db.leagueRecordHandle(), QStringLiteral("Divisione"), {{QStringLiteral("Nome"), QStringLiteral("Centro")}});
    EXPECT_EQ(divisioni(db.leagueHandle()), 3);
    EXPECT_EQ(squadreDiA(db.leagueHandle()), 7); // the league file sees the archive's rows
    db.AnnullaTransazione();
    EXPECT_EQ(divisioni(db.leagueRecordHandle()), 2);
    EXPECT_EQ(squadreDiA(db.archiveRecordHandle()), 6);
    db.ConfermaTransazione();

    // Compaction closes, compacts and reopens both pairs of handles on the same files.
    db.CompattaLega();
    db.CompattaArchivio();
    EXPECT_TRUE(f.ui.boxes().isEmpty()) << f.ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(divisioni(db.leagueRecordHandle()), 2);
    EXPECT_EQ(squadreDiA(db.archiveHandle()), 6);
    EXPECT_EQ(QDir::currentPath() + u'/', f.cartellaDati.percorso());

    db.ChiudiLegaCorrente();
    EXPECT_FALSE(db.legaAperta());
    EXPECT_TRUE(db.leagueHandle().isNothing());
    EXPECT_TRUE(db.archiveRecordHandle().isNothing());

    // What was committed is in the files.
    FileForEdits lega(f.dataFile(TestLeague().fileLega()));
    EXPECT_EQ(column(lega.db, QStringLiteral("SELECT Nome FROM Divisione ORDER BY Nome;")),
              (QStringList{QStringLiteral("Nord"), QStringLiteral("Sud")}));
}

TEST(LeagueOpening, SecondOpeningChangesNeitherFile)
{
    LeagueFactory f;
    f.openLeague();
    expectSecondOpeningChangesNothing(f);

    // Not a byte either: an opening that rewrote what it found in place would cost a commit
    // at every opening.
    const auto bytes = [&](const QString &file) {
        QFile data(f.dataFile(file));
        return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
    };
    const QByteArray lega = bytes(TestLeague().fileLega());
    const QByteArray archivio = bytes(TestLeague().fileArchivio());
    ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
    f.db.ChiudiLegaCorrente();
    EXPECT_TRUE(bytes(TestLeague().fileLega()) == lega);
    EXPECT_TRUE(bytes(TestLeague().fileArchivio()) == archivio);
}

TEST(LeagueOpening, MissingFileIsReportedAndTheLeagueStaysClosed)
{
    for (const bool manca_archivio : {true, false}) {
        LeagueFactory f;
        bool marcatore = false;
        f.db.servizi().ScriviFileAvviato = [&](qint16) { marcatore = true; };
        f.createLeague();
        f.db.CaricaElencoLeghe();
        ASSERT_TRUE(QFile::remove(f.dataFile(manca_archivio ? TestLeague().fileArchivio() : TestLeague().fileLega())));
        f.ui.setBusy(true);

        EXPECT_FALSE(ApriLegaPerIndice(f.db, 1));
        ASSERT_EQ(f.ui.boxes().size(), 1);
        EXPECT_EQ(f.ui.boxes()[0].text, kArchivioMancante);
        EXPECT_EQ(f.ui.boxes()[0].icon, ui::Icon::Critical);
        EXPECT_EQ(f.ui.boxes()[0].title, QStringLiteral("Quorvane 2006 - Vantor Edition"));
        EXPECT_FALSE(f.ui.busy());
        EXPECT_FALSE(f.db.legaAperta());
        EXPECT_EQ(f.db.IndiceLegaCorrente(), 0);
        EXPECT_FALSE(marcatore);
        EXPECT_TRUE(f.db.leagueHandle().isNothing());
        EXPECT_TRUE(f.db.archiveHandle().isNothing());
    }
}

TEST(LeagueOpening, OtherFailuresBeforeTheUpgradeEndItWithoutAMessage)
{
    // A table name present in both files, and a failing load of the default competition.
    LeagueFactory f;
    f.createLeague();
    {
        FileForEdits archivio(f.dataFile(TestLeague().fileArchivio()));
        addTable(archivio.db, QStringLiteral("Divisione"));
    }
    f.db.CaricaElencoLeghe();
    EXPECT_FALSE(ApriLegaPerIndice(f.db, 1));
    EXPECT_TRUE(f.ui.boxes().isEmpty());

    LeagueFactory g;
    g.db.servizi().CaricaCompetizionePredefinita = [] { throw dao::jetError(dao::jet::kNoCurrentRecord); };
    g.createLeague();
    g.db.CaricaElencoLeghe();
    EXPECT_FALSE(ApriLegaPerIndice(g.db, 1));
    EXPECT_TRUE(g.ui.boxes().isEmpty());
    EXPECT_FALSE(g.db.legaAperta());
}

TEST(LeagueOpening, ProgressBarShowsTheLinkingAndNeverPassesItsMaximum)
{
    LeagueFactory f;
    QString didascalia;
    int massimo = -1;
    QList<int> valori;
    int avvii = 0;
    int fini = 0;
    f.db.servizi().iniziaProgresso = [&](const QString &d, int m) {
        didascalia = d;
        massimo = m;
        ++avvii;
    };
    f.db.servizi().valoreProgresso = [&](int v) { valori << v; };
    f.db.servizi().terminaProgresso = [&] { ++fini; };
    f.openLeague();
    EXPECT_EQ(didascalia, QStringLiteral("Caricamento Lega"));
    EXPECT_EQ(avvii, 1);
    EXPECT_EQ(fini, 1);
    ASSERT_FALSE(valori.isEmpty());
    // Twice the tables of both files less 12; a new pair has no links yet: 2 x (49 + 15) - 12.
    EXPECT_EQ(massimo, 116);
    EXPECT_EQ(valori.last(), massimo);
    EXPECT_TRUE(std::is_sorted(valori.begin(), valori.end()));
}

TEST(LeagueOpening, EngineTablesAreNeverLinked)
{
    LeagueFactory f;
    f.createLeague();
    {
        FileForEdits lega(f.dataFile(TestLeague().fileLega()));
        addTable(lega.db, QStringLiteral("msysVecchia"));
    }
    LeagueDb &db = f.openLeague();
    EXPECT_FALSE(db.archiveHandle().TableDefs().Contains(QStringLiteral("msysVecchia")));
    EXPECT_TRUE(db.archiveHandle().TableDefs().Contains(QStringLiteral("Lega")));
}

TEST(CurrentLeague, OpenersAndCloserSetTheCurrentLeagueAndCallTheWindowServices)
{
    LeagueFactory f;
    f.opzioni.RecuperaStatoFinestre = true;
    QStringList chiamate;
    f.db.servizi().CaricaStatoFinestre = [&] {
        chiamate << (f.db.RipristinoFinestreInCorso() ? QStringLiteral("carica in ripristino") : QStringLiteral("carica"));
    };
    f.db.servizi().SalvaStatoFinestre = [&] { chiamate << QStringLiteral("salva ") + f.db.NomeLegaCorrente(); };
    f.db.servizi().ChiudiTutteLeFinestre = [&] { chiamate << QStringLiteral("chiudi viste"); };
    f.db.servizi().DisabilitaComandiLega = [&] { chiamate << QStringLiteral("disabilita"); };
    f.db.servizi().AttivaFinestraPrincipale = [&] { throw std::runtime_error("no window"); };
    const QString file = f.createLeague();
    f.db.CaricaElencoLeghe();

    // By name without the second argument, and by position, the saved views come back.
    ApriLegaPerNome(f.db, file);
    EXPECT_FALSE(f.db.RipristinoFinestreInCorso());
    f.db.ChiudiLegaCorrente();
    EXPECT_TRUE(ApriLegaPerIndice(f.db, 1)); // a failing focus does not change the result
    f.db.ChiudiLegaCorrente();
    // By name with the second argument they do not.
    ApriLegaPerNome(f.db, file, true);
    f.db.ChiudiLegaCorrente();
    EXPECT_EQ(chiamate, (QStringList{QStringLiteral("carica in ripristino"), QStringLiteral("salva Lega di prova"),
                                     QStringLiteral("chiudi viste"), QStringLiteral("disabilita"),
                                     QStringLiteral("carica in ripristino"), QStringLiteral("salva Lega di prova"),
                                     QStringLiteral("chiudi viste"), QStringLiteral("disabilita"),
                                     QStringLiteral("salva Lega di prova"), QStringLiteral("chiudi viste"),
                                     QStringLiteral("disabilita")}));

    // Closed: the file of the last league stays; closing again changes nothing.
    EXPECT_EQ(f.db.NomeLegaCorrente(), QString());
    EXPECT_EQ(f.db.IndiceLegaCorrente(), -1);
    EXPECT_EQ(f.db.StagioneLegaCorrente(), 0);
    EXPECT_EQ(f.db.FileLegaCorrente(), file);
    chiamate.clear();
    f.db.ChiudiLegaCorrente();
    EXPECT_EQ(chiamate, (QStringList{QStringLiteral("chiudi viste"), QStringLiteral("disabilita")}));
    EXPECT_EQ(f.db.IndiceLegaCorrente(), -1);
}

// The status bar follows every opening and closing: each asks the main window to show the
// league that is current then, none after a close.
TEST(CurrentLeague, EveryOpeningAndClosingAsksTheStatusBarToShowTheCurrentLeague)
{
    LeagueFactory f;
    QStringList mostrate;
    f.db.servizi().MostraLegaCorrente = [&] { mostrate << f.db.NomeLegaCorrente(); };
    const QString file = f.createLeague();
    f.db.CaricaElencoLeghe();
    ApriLegaPerNome(f.db, file);
    f.db.ChiudiLegaCorrente();
    ASSERT_TRUE(ApriLegaPerIndice(f.db, 1));
    f.db.ChiudiLegaCorrente();
    EXPECT_EQ(mostrate, (QStringList{QStringLiteral("Lega di prova"), QString(), QStringLiteral("Lega di prova"), QString()}));
}

// A league's download folder, "DL/<archive year>" in the data folder, is there once the league
// is created and whenever it opens: the user can put the portal's files in it before the first
// download or import.
TEST(CurrentLeague, TheSeasonsDownloadFolderIsMadeByTheCreationAndByTheOpening)
{
    LeagueFactory f;
    TestLeague lega;
    const QString cartella = f.cartellaDati.cartellaDownload(lega.impostazioni().AnnoArchivio);
    const QString file = f.createLeague(lega);
    EXPECT_TRUE(QFileInfo(cartella).isDir()) << qPrintable(cartella);
    ASSERT_TRUE(QDir(f.cartellaDati.file(QStringLiteral("DL"))).removeRecursively());
    f.db.CaricaElencoLeghe();
    ApriLegaPerNome(f.db, file);
    ASSERT_TRUE(f.db.legaAperta());
    EXPECT_TRUE(QFileInfo(cartella).isDir()) << qPrintable(cartella);
    EXPECT_EQ(cartella, f.cartellaDati.percorso() + QStringLiteral("DL/") + QString::number(lega.impostazioni().AnnoArchivio));
}

TEST(CurrentLeague, VerificaFileLegaNeedsBothFilesInData)
{
    struct Caso
    {
        const char *manca;
        bool atteso;
    };
    for (const Caso &c : {Caso{"", true}, Caso{"lega", false}, Caso{"archivio", false}, Caso{"voce", false}}) {
        LeagueFactory f;
        const QString file = f.createLeague();
        f.db.CaricaElencoLeghe();
        if (QLatin1String(c.manca) == QLatin1String("lega"))
            QFile::remove(f.dataFile(TestLeague().fileLega()));
        if (QLatin1String(c.manca) == QLatin1String("archivio"))
            QFile::remove(f.dataFile(TestLeague().fileArchivio()));
        const QString chiesto = QLatin1String(c.manca) == QLatin1String("voce") ? QStringLiteral("data\\altra.qvr") : file;
        EXPECT_EQ(f.db.VerificaFileLega(chiesto), c.atteso) << c.manca;
    }
}

} // namespace qvr::test
