#include "tests/support/Season.h"

#include "db/fixtures/RoundRobinTemplates.h"
#include "tests/support/SeasonCampi.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace qvr::test {

namespace {

// The folder of the executable, where the round-robin templates lie; benchmarks run without
// an application object.
QString percorsoEseguibile()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

QString cartellaProgramma()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(percorsoEseguibile()).absolutePath();
}

// The season as first built, kept closed in a folder of its own with the IDs its parts made.
struct Modello
{
    QString cartella;
    SeasonArchive archivio;
    CompetizioniStagione competizioni;
    SeasonTeams squadre;
    std::unique_ptr<LeagueFactory> f; // only when the season was built by this process
};

// ctest runs every test case in a process of its own, and building the season takes seconds,
// so the built season is also kept on disk beside the test programs, for every later process of
// the same program. The key is the executable itself (name, size and time): a rebuilt program
// builds its season anew, and the older copies of that program are removed.
const QString kFileDati = QStringLiteral("stagione.dat");
constexpr quint32 kVersioneDati = 1;

QString radiceCache()
{
    return QFileInfo(percorsoEseguibile()).absolutePath() + QStringLiteral("/../season-cache");
}

QString chiaveCache()
{
    const QFileInfo exe(percorsoEseguibile());
    return QStringLiteral("%1-%2-%3")
        .arg(exe.fileName())
        .arg(exe.size())
        .arg(exe.lastModified().toMSecsSinceEpoch());
}

QDataStream &operator<<(QDataStream &s, const Modello &m)
{
    s << kVersioneDati;
    s << m.archivio.squadre << m.archivio.giocatori << qint32(m.archivio.giornate)
      << qint32(m.archivio.giornateGiocate);
    const CompetizioniStagione &c = m.competizioni;
    s << c.campionato << c.coppa << c.granPremio << c.gironeCampionato << c.gironiCoppa << c.semifinali
      << c.finale << c.gironeGranPremio;
    s << m.squadre.squadre << m.squadre.rose << m.squadre.ruoli << qint32(m.squadre.formazioni)
      << qint32(m.squadre.tabellini);
    return s;
}

bool leggi(QDataStream &s, Modello &m)
{
    quint32 versione = 0;
    s >> versione;
    if (versione != kVersioneDati)
        return false;
    qint32 giornate = 0, giocate = 0, formazioni = 0, tabellini = 0;
    s >> m.archivio.squadre >> m.archivio.giocatori >> giornate >> giocate;
    CompetizioniStagione &c = m.competizioni;
    s >> c.campionato >> c.coppa >> c.granPremio >> c.gironeCampionato >> c.gironiCoppa >> c.semifinali >>
        c.finale >> c.gironeGranPremio;
    s >> m.squadre.squadre >> m.squadre.rose >> m.squadre.ruoli >> formazioni >> tabellini;
    m.archivio.giornate = giornate;
    m.archivio.giornateGiocate = giocate;
    m.squadre.formazioni = formazioni;
    m.squadre.tabellini = tabellini;
    return s.status() == QDataStream::Ok;
}

QStringList fileStagione()
{
    const TestLeague l = Season::lega();
    return {l.fileLega(), l.fileArchivio()};
}

std::unique_ptr<Modello> caricaDaCache()
{
    const QString cartella = radiceCache() + QLatin1Char('/') + chiaveCache();
    QFile dati(cartella + QLatin1Char('/') + kFileDati);
    if (!dati.open(QIODevice::ReadOnly))
        return nullptr;
    auto m = std::make_unique<Modello>();
    QDataStream s(&dati);
    if (!leggi(s, *m))
        return nullptr;
    for (const QString &file : fileStagione())
        if (!QFileInfo::exists(cartella + QLatin1Char('/') + file))
            return nullptr;
    m->cartella = cartella;
    return m;
}

// Writes the built season into the cache; the folder appears whole or not at all, as several
// processes of one program may build it at the same time.
void salvaInCache(const Modello &m)
{
    QDir radice(radiceCache());
    if (!radice.mkpath(QStringLiteral(".")))
        return;
    const QString chiave = chiaveCache();
    const QString provvisoria = QStringLiteral("%1.tmp%2").arg(chiave).arg(QCoreApplication::applicationPid());
    QDir(radice.filePath(provvisoria)).removeRecursively();
    if (!radice.mkdir(provvisoria))
        return;
    // A file with its journal or WAL beside it holds only a part of the season: its close did
    // not end (a full disk), and the file alone would be handed on as whole.
    bool ok = true;
    for (const QString &file : fileStagione())
        for (const char *accanto : {"-journal", "-wal", "-shm"})
            ok = ok && !QFileInfo::exists(m.cartella + QLatin1Char('/') + file + QLatin1String(accanto));
    for (const QString &file : fileStagione())
        ok = ok && QFile::copy(m.cartella + QLatin1Char('/') + file, radice.filePath(provvisoria + QLatin1Char('/') + file));
    QFile dati(radice.filePath(provvisoria + QLatin1Char('/') + kFileDati));
    if (ok && dati.open(QIODevice::WriteOnly)) {
        QDataStream s(&dati);
        s << m;
        dati.close();
        ok = s.status() == QDataStream::Ok && dati.error() == QFile::NoError;
    } else {
        ok = false;
    }
    if (!ok || !radice.rename(provvisoria, chiave)) {
        QDir(radice.filePath(provvisoria)).removeRecursively();
        return;
    }
    // Older builds of this same program will not be asked for again.
    const QString nomeProgramma = QFileInfo(percorsoEseguibile()).fileName() + QLatin1Char('-');
    for (const QString &vecchia : radice.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (vecchia.startsWith(nomeProgramma) && vecchia != chiave && !vecchia.contains(QStringLiteral(".tmp")))
            QDir(radice.filePath(vecchia)).removeRecursively();
}

std::unique_ptr<Modello> costruisci()
{
    auto nuovo = std::make_unique<Modello>();
    nuovo->f = std::make_unique<LeagueFactory>();
    LeagueDb &db = nuovo->f->openLeague(Season::lega());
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
    CampiStagione::riempi(db, squadre);
    db.ChiudiLegaCorrente();
    nuovo->cartella = QFileInfo(nuovo->f->dataFile(Season::lega().fileLega())).absolutePath();
    // A season whose building reported a failure is not handed to later processes.
    if (!::testing::Test::HasFailure())
        salvaInCache(*nuovo);
    return nuovo;
}

const Modello &modello()
{
    static std::unique_ptr<Modello> m = [] {
        if (auto salvato = caricaDaCache())
            return salvato;
        return costruisci();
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

qint16 Season::indiceNellElenco(LeagueDb &db)
{
    db.CaricaElencoLeghe();
    for (qsizetype i = 0; i < db.ElencoLeghe().size(); ++i)
        if (db.ElencoLeghe()[i].Nome == lega().nome)
            return qint16(i);
    return -1;
}

Season::Season()
{
    const Modello &m = modello();
    const TestLeague l = lega();
    QDir().mkpath(f.dataFile(QString()));
    for (const QString &file : fileStagione())
        QFile::copy(m.cartella + QLatin1Char('/') + file, f.dataFile(file));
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

void Season::rinominaSquadra(int k, const QString &nome, const QString &presidente)
{
    const auto testo = [](QString t) -> QString { return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\''; };
    QString campi = QStringLiteral("Nome = ") + testo(nome);
    if (!presidente.isEmpty())
        campi += QStringLiteral(", Presidente = ") + testo(presidente);
    f.db.leagueHandle().Execute(
        QStringLiteral("UPDATE Fantasquadra SET %1 WHERE ID = %2;").arg(campi).arg(squadre.squadre.at(k)));
}

void Season::rinominaClubDi(qint32 idGiocatore, const QString &nome)
{
    const qsizetype posto = archivio.giocatori.indexOf(idGiocatore);
    ASSERT_GE(posto, 0) << idGiocatore;
    f.db.archiveHandle().Execute(QStringLiteral("UPDATE SquadraDiA SET Nome = '%1' WHERE ID = %2;")
                                     .arg(QString(nome).replace(u'\'', QStringLiteral("''")))
                                     .arg(archivio.squadre.at(posto / SeasonArchive::kGiocatoriPerSquadra)));
}

} // namespace qvr::test
