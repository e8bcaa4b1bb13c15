// links: qvr_db qvr_common qvr_platform qvr_test_support
// The later schema upgrade steps on the season league (league file of 8 MB, archive of 3 MB):
// - on files of the current version, the three steps as every opening calls them: the version
//   tests and the two checks of every opening (the opponent-goalkeeper rule, the width of the
//   team names). Goal: under 0.3 ms.
// - on the same pair taken back to league and archive version 6 (every table and field the
//   steps add taken away, the team names 60 wide), the steps to 7 and 8 of the league file and
//   to 8 of the archive. Goal: under 300 ms.
// The league is opened by a context whose upgrade slots are empty, and the steps are called on
// it directly, so only their own work is timed.
#include "bench/BenchMain.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "db/opening/upgrade/SchemaUpgrade.h"
#include "db/settings/DefaultCompetition.h"
#include "platform/dao/Dao.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/Season.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <utility>

#include <benchmark/benchmark.h>

namespace {

using namespace qvr;

// A data folder with a copy of the season's two files, and a context to open them.
struct Coppia
{
    QTemporaryDir folder;
    const CartellaDati cartella{folder.path()};
    const Opzioni opzioni;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db{engine, cartella, opzioni, ui};
    CompetizionePredefinita competizioni{db};

    Coppia(const QString &lega, const QString &archivio)
    {
        db.servizi().CaricaCompetizionePredefinita = [this] { competizioni.CaricaCompetizionePredefinita(); };
        QDir().mkpath(folder.filePath(QStringLiteral("DATA")));
        for (const QString &file : {lega, archivio})
            QFile::copy(file, folder.filePath(QStringLiteral("DATA/") + QFileInfo(file).fileName()));
        db.CaricaElencoLeghe();
    }
    bool apri() { return ApriLegaPerIndice(db, 1); }
};

// The season's files, opened once by the program (so they are current and linked).
struct Stagione
{
    test::Season stagione;
    QString lega = stagione.f.dataFile(test::Season::lega().fileLega());
    QString archivio = stagione.f.dataFile(test::Season::lega().fileArchivio());

    Stagione() { stagione.f.db.ChiudiLegaCorrente(); }
};

Stagione &stagione()
{
    static Stagione s;
    return s;
}

void chiamaPassi(LeagueDb &db)
{
    MigraTabelleDocumentiSito(db);
    MigraTabelleOpzioniCampi(db);
    MigraTabelleStatistiche(db);
}

void BM_PassiSuFileCorrenti(benchmark::State &state)
{
    Coppia coppia(stagione().lega, stagione().archivio);
    if (!coppia.apri()) {
        state.SkipWithError("the season league could not be opened");
        return;
    }
    for (auto _ : state)
        chiamaPassi(coppia.db);
    if (!coppia.ui.boxes().isEmpty())
        state.SkipWithError("a step showed a message");
}
BENCHMARK(BM_PassiSuFileCorrenti)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What the steps to 7 and 8 add, taken away; the league and the archive stamped 6.
void versione6(const QString &fileLega, const QString &fileArchivio)
{
    dao::DBEngine engine;
    {
        dao::Database lega = engine.OpenDatabase(fileLega);
        for (const char *tabella : {"Documento", "DocCategoria", "IscrittaPassaggio", "Tabellino", "Sito", "SitoVariabili",
                                    "AlboCompetizione", "AlboFantasquadra", "AlboPosizione", "Piazzamento", "SitoQuery",
                                    "Opzione", "Campo", "CampoValore"})
            lega.TableDefs().Delete(QString::fromLatin1(tabella));
        const std::pair<const char *, const char *> campi[] = {
            {"PassaGirone", "PuntiBonusMalus"},      {"PassaGruppo", "PuntiBonusMalus"},
            {"Competizione", "CalcoloPreciso"},      {"Competizione", "RegolaPortiereNoRigori"},
            {"Competizione", "RegolaPortiereAvversario"}, {"Competizione", "RegolaDelta3Drevani"},
            {"Girone", "TotaleSquadraED"},           {"EntryInBilancio", "UltimaGiornata"},
            {"Lega", "VincoloML"},                   {"Lega", "VincoloData"},
        };
        for (const auto &[tabella, campo] : campi)
            lega.TableDefs()[QString::fromLatin1(tabella)].Fields().Delete(QString::fromLatin1(campo));
        for (const char *campo : {"Nome", "Presidente", "Telef1", "Telef2", "Telef3", "EMail"})
            lega.TableDefs()[QStringLiteral("Fantasquadra")].Fields()[QString::fromLatin1(campo)].SetSize(60);
        for (const char *campo : {"Nome", "Presidente", "EMail"})
            lega.TableDefs()[QStringLiteral("CacheFantasquadra")].Fields()[QString::fromLatin1(campo)].SetSize(60);
        lega.Execute(QStringLiteral("UPDATE Lega SET Versione=6;"));
        lega.Close();
    }
    dao::Database archivio = engine.OpenDatabase(fileArchivio);
    for (const char *tabella : {"StatisticheTopFlop", "StatisticheTopFlopInfo", "StatisticheInfo"})
        archivio.TableDefs().Delete(QString::fromLatin1(tabella));
    archivio.Execute(QStringLiteral("UPDATE Archivio SET Versione=6;"));
    archivio.Close();
}

void BM_DallaVersione6(benchmark::State &state)
{
    QTemporaryDir vecchi;
    const QString lega = vecchi.filePath(QFileInfo(stagione().lega).fileName());
    const QString archivio = vecchi.filePath(QFileInfo(stagione().archivio).fileName());
    QFile::copy(stagione().lega, lega);
    QFile::copy(stagione().archivio, archivio);
    versione6(lega, archivio);
    for (auto _ : state) {
        state.PauseTiming();
        auto coppia = std::make_unique<Coppia>(lega, archivio);
        const bool aperta = coppia->apri();
        state.ResumeTiming();
        chiamaPassi(coppia->db);
        state.PauseTiming();
        const bool fatto = aperta && coppia->ui.boxes().isEmpty()
            && coppia->db.leagueHandle().OpenRecordset(QStringLiteral("SELECT Versione FROM Lega;"), dao::dbOpenSnapshot)[0]
                       .Value()
                       .toDouble()
                == 8;
        coppia.reset();
        state.ResumeTiming();
        if (!fatto) {
            state.SkipWithError("the upgrade did not reach version 8");
            break;
        }
    }
}
BENCHMARK(BM_DallaVersione6)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

QVR_BENCHMARK_MAIN()
