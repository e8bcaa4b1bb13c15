// Which check the opening of the season league runs, on each path a league file can come by:
// closed cleanly, changed or damaged after a clean close, or left open by a program that was
// killed. A damaged file is refused before anything is written to it, with the message that
// names it, and both files stay as they were.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/Season.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace qvr::test {

namespace {

const char *const kCartellaFiglio = "QVR_TEST_LEGA_APERTA_IN";

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString messaggioDanneggiato(const QString &file)
{
    return QStringLiteral("Il file %1 di questa Lega è danneggiato. La Lega non è stata aperta e il file è stato "
                          "lasciato com'era. Si puo' provare a recuperare un backup.")
        .arg(file);
}

// Overwrites the last leaf of Formazione with bytes no page can hold (0xff), or with zeros.
void danneggiaFoglia(const QString &path, bool mantieniOrari, char riempimento = '\xff')
{
    DanneggiaUltimaFoglia(path, "Formazione", mantieniOrari, riempimento);
}

// The season league closed cleanly, and its two files.
struct StagioneChiusa
{
    Season s;
    const TestLeague lega = Season::lega();
    const QString file = s.f.dataFile(lega.fileLega());
    const QString archivio = s.f.dataFile(lega.fileArchivio());

    StagioneChiusa() { s.db().ChiudiLegaCorrente(); }

    // The next opening refused, after one more box that names the league file as damaged,
    // with both files as they were.
    void expectRefusedAsItWas()
    {
        const qsizetype prima = s.f.ui.boxes().size();
        const QByteArray legaPrima = bytesOf(file);
        const QByteArray archivioPrima = bytesOf(archivio);
        EXPECT_FALSE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
        ASSERT_EQ(s.f.ui.boxes().size(), prima + 1);
        EXPECT_EQ(s.f.ui.boxes().last().text, messaggioDanneggiato(lega.fileLega()));
        EXPECT_FALSE(s.db().legaAperta());
        EXPECT_TRUE(bytesOf(file) == legaPrima);
        EXPECT_TRUE(bytesOf(archivio) == archivioPrima);
    }
};

// The files of DATA with a record of a clean close.
QByteArray registrati(const Season &s)
{
    return bytesOf(s.f.dataFile(QStringLiteral(".qvr-chiusure")));
}

// A copy of this test program that opens the season league of `cartella` and holds it open
// until it is killed.
class ProgrammaUcciso
{
public:
    explicit ProgrammaUcciso(const QString &cartella)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kCartellaFiglio), cartella);
        m_processo.setProcessEnvironment(env);
        m_processo.start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_filter=LeagueOpeningChecks.ChildHoldsTheSeasonLeagueOpen")});
        const QString segnale = QDir(cartella).filePath(QStringLiteral("aperta"));
        for (int i = 0; i < 1200 && !QFileInfo::exists(segnale); ++i)
            QThread::msleep(50);
        m_aperta = QFileInfo::exists(segnale);
        m_processo.kill();   // SIGKILL: nothing of the program runs after it
        m_processo.waitForFinished(30000);
    }
    bool apertaPrimaDellaFine() const { return m_aperta; }

private:
    QProcess m_processo;
    bool m_aperta = false;
};

} // namespace

// The child of the killed-program test, run only by it.
TEST(LeagueOpeningChecks, ChildHoldsTheSeasonLeagueOpen)
{
    const QString cartella = qEnvironmentVariable(kCartellaFiglio);
    if (cartella.isEmpty())
        GTEST_SKIP() << "run by KilledProgramLeavesTheFullCheckToTheNextOpening as its child";
    const CartellaDati dati(cartella);
    const Opzioni opzioni;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db(engine, dati, opzioni, ui);
    CompetizionePredefinita competizioni{db};
    db.servizi().CaricaCompetizionePredefinita = [&] { competizioni.CaricaCompetizionePredefinita(); };
    ASSERT_TRUE(ApriLegaPerIndice(db, Season::indiceNellElenco(db)));
    QFile segnale(QDir(cartella).filePath(QStringLiteral("aperta")));
    ASSERT_TRUE(segnale.open(QIODevice::WriteOnly));
    segnale.close();
    for (;;)
        QThread::sleep(1);
}

TEST(LeagueOpeningChecks, ACleanCloseIsRecordedAndAnOpeningTakesTheRecordBack)
{
    Season s;
    const TestLeague lega = Season::lega();
    EXPECT_FALSE(registrati(s).contains(lega.fileLega().toUtf8())) << "open: no record";
    s.db().ChiudiLegaCorrente();
    EXPECT_TRUE(registrati(s).contains(lega.fileLega().toUtf8()));
    EXPECT_TRUE(registrati(s).contains(lega.fileArchivio().toUtf8()));

    // A new workspace, as a new start of the program, opens the league cleanly closed.
    {
        ui::ScriptedUi ui;
        dao::DBEngine engine;
        LeagueDb db(engine, s.f.cartellaDati, s.f.opzioni, ui);
        CompetizionePredefinita competizioni{db};
        db.servizi().CaricaCompetizionePredefinita = [&] { competizioni.CaricaCompetizionePredefinita(); };
        ASSERT_TRUE(ApriLegaPerIndice(db, Season::indiceNellElenco(db)));
        EXPECT_TRUE(ui.boxes().isEmpty());
        EXPECT_FALSE(registrati(s).contains(lega.fileLega().toUtf8()));
        db.ChiudiLegaCorrente();
    }
    EXPECT_TRUE(registrati(s).contains(lega.fileLega().toUtf8()));
}

TEST(LeagueOpeningChecks, AFileChangedAfterACleanCloseIsCheckedInFull)
{
    StagioneChiusa c;
    // Damaged by a write that changed the file's time: not the state recorded at the close.
    danneggiaFoglia(c.file, false);
    c.expectRefusedAsItWas();
}

TEST(LeagueOpeningChecks, KilledProgramLeavesTheFullCheckToTheNextOpening)
{
    for (const bool danneggiata : {false, true}) {
        SCOPED_TRACE(danneggiata ? "damaged after the kill" : "sound");
        StagioneChiusa c;
        Season &s = c.s;
        const TestLeague &lega = c.lega;
        ASSERT_TRUE(registrati(s).contains(lega.fileLega().toUtf8()));

        const ProgrammaUcciso ucciso(s.f.folder.path());
        ASSERT_TRUE(ucciso.apertaPrimaDellaFine());
        EXPECT_FALSE(registrati(s).contains(lega.fileLega().toUtf8())) << "the killed program left no record";

        if (!danneggiata) {
            EXPECT_TRUE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
            EXPECT_TRUE(s.f.ui.boxes().isEmpty());
            s.db().ChiudiLegaCorrente();
            EXPECT_TRUE(registrati(s).contains(lega.fileLega().toUtf8()));
            continue;
        }
        // A damage only the full check can see: a leaf, the file's times kept.
        danneggiaFoglia(c.file, true);
        c.expectRefusedAsItWas();
    }
}

// A file the record of its clean close vouches for is opened unchecked: a page zeroed since,
// the file's times kept, shows at the first read of it (3049, as any damaged read). From then
// on no record vouches for the file: the next opening checks it in full and refuses it, saying
// so, with both files as they were.
TEST(LeagueOpeningChecks, DamageAReadMeetsAfterAnUncheckedOpeningIsSaidAtTheNextOpening)
{
    StagioneChiusa c;
    Season &s = c.s;
    const TestLeague &lega = c.lega;
    ASSERT_TRUE(registrati(s).contains(lega.fileLega().toUtf8()));
    danneggiaFoglia(c.file, true, '\0');

    ASSERT_TRUE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
    EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
    try {
        // Every row in storage order: the table's own pages, the last leaf among them.
        dao::Recordset rs = s.db().leagueHandle().OpenRecordset(QStringLiteral("Formazione"), dao::dbOpenTable);
        int righe = 0;
        for (; !rs.Eof(); rs.MoveNext())
            ++righe;
        ADD_FAILURE() << "read " << righe << " rows";
    } catch (const dao::DaoError &e) {
        EXPECT_EQ(e.number(), dao::jet::kCannotOpen);
        EXPECT_TRUE(e.description().contains(lega.fileLega())) << e.description().toStdString();
    }
    s.db().ChiudiLegaCorrente();
    EXPECT_FALSE(registrati(s).contains(lega.fileLega().toUtf8()));
    for (int apertura = 1; apertura <= 2; ++apertura) {
        SCOPED_TRACE(apertura);
        c.expectRefusedAsItWas();
    }
}

} // namespace qvr::test
