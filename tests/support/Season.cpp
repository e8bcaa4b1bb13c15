#include "tests/support/Season.h"

#include "db/fixtures/RoundRobinTemplates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace qvr::test {

namespace {

// The folder of the executable, where the round-robin templates lie; benchmarks run without
// an application object.
QString cartellaProgramma()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

// The season as first built in this program, kept closed in a data folder of its own.
struct Modello
{
    LeagueFactory f;
    SeasonArchive archivio;
    CompetizioniStagione competizioni;
    SeasonTeams squadre;
};

const Modello &modello()
{
    static std::unique_ptr<Modello> m = [] {
        auto nuovo = std::make_unique<Modello>();
        LeagueDb &db = nuovo->f.openLeague(Season::lega());
        nuovo->archivio = SeasonArchive::riempi(db);
        QList<qint32> squadre;
        dao::Recordset rs = db.leagueHandle().OpenRecordset(
            QStringLiteral("SELECT ID FROM Fantasquadra ORDER BY NumeroSquadra;"), dao::dbOpenForwardOnly);
        for (; !rs.Eof(); rs.MoveNext())
            squadre << rs[0].Value().toInt();
        rs.Close();
        CalendarioStandard calendario(cartellaProgramma());
        nuovo->competizioni = CreaCompetizioniStagione(db, squadre, calendario);
        GeneraIncontriStagione(db);
        nuovo->squadre = SeasonTeams::riempi(db);
        db.ChiudiLegaCorrente();
        return nuovo;
    }();
    return *m;
}

} // namespace

TestLeague Season::lega()
{
    TestLeague l;
    l.nome = QStringLiteral("Lega della stagione");
    l.squadre.clear();
    for (int i = 1; i <= kSquadre; ++i)
        l.squadre << QStringLiteral("Fantasquadra %1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

Season::Season()
{
    const Modello &m = modello();
    const TestLeague l = lega();
    QDir().mkpath(f.dataFile(QString()));
    for (const QString &file : {l.fileLega(), l.fileArchivio()})
        QFile::copy(m.f.dataFile(file), f.dataFile(file));
    f.openLeague(l);
    archivio = m.archivio;
    competizioni = m.competizioni;
    squadre = m.squadre;
}

QList<std::tuple<qint32, qint32, qint32>> Season::incontriGiornata(int giornataA)
{
    QList<std::tuple<qint32, qint32, qint32>> partite;
    dao::Recordset rs = f.db.leagueHandle().OpenRecordset(
        QStringLiteral("SELECT ID, IDCasa, IDFuori FROM Incontro WHERE IDGirone=%1 AND GiornataDiA=%2 ORDER BY ID;")
            .arg(competizioni.gironeCampionato)
            .arg(giornataA),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext())
        partite.append({rs[0].Value().toInt(), rs[1].Value().toInt(), rs[2].Value().toInt()});
    rs.Close();
    return partite;
}

} // namespace qvr::test
