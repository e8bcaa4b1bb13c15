#pragma once
// A realistic league for tests, built through the program's own code, in one line:
//
//     qvr::test::LeagueFactory f;
//     LeagueDb &db = f.openLeague();          // a new league, created, listed and opened
//
// The factory is a small application context of its own: a temporary data folder, the
// options, a scripted ui, a database engine and the open league (LeagueDb). Each storage
// layer that lands grows it: add to TestLeague what a test should be able to ask for
// (competitions, rosters, grades, line-ups...) and fill it in createLeague() through that
// layer's own procedures, after CreaNuovaLega and before the files are closed, or in
// openLeague() once the league is open.
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/settings/DefaultCompetition.h"
#include "platform/dao/Dao.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QString>
#include <QStringList>

// The records stay out of this header, which most tests include: a field added to one costs the
// files that use the record, not every test.
namespace qvr {
struct cLega;
}

namespace qvr::test {

// What the league should be. The file names are made as the league settings window makes
// them: "<name>-<season>-<archive year>.qvr" and "ArchivioA<year><archive name>.qva".
struct TestLeague
{
    QString nome = QStringLiteral("Lega di prova");
    quint8 stagione = 1;
    qint16 annoArchivio = 2006;
    QString nomeArchivio = QStringLiteral("Standard");
    QStringList squadre{QStringLiteral("Aquile"), QStringLiteral("Briganti"), QStringLiteral("Corsari"),
                        QStringLiteral("Delfini")};
    // Competitions added with the rules of competizioneDiProva() (CompetizioneDiProva.h) when
    // the league is first opened; the first is the league's default competition. None unless
    // a test asks.
    QStringList competizioni;

    QString fileLega() const;      // bare file name
    QString fileArchivio() const;  // bare file name
    cLega impostazioni() const;    // the settings row a new league starts with
};

class LeagueFactory
{
public:
    LeagueFactory();

    // Creates the league's files in DATA (CreaNuovaLega) and returns the league list's
    // name for it ("data\" and the file name). The league stays closed.
    QString createLeague(const TestLeague &lega = {});
    // Creates the league when its file is not there yet (with its competitions, bands and
    // allowed formations), rebuilds the league list and opens the league as the current one.
    LeagueDb &openLeague(const TestLeague &lega = {});

    // Absolute path of a file of DATA.
    QString dataFile(const QString &name) const;

    TempDir folder;
    CartellaDati cartellaDati;
    Opzioni opzioni;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db;
    // The default competition and event points, loaded by every opening as the program's
    // context wires it.
    CompetizionePredefinita competizioni{db};
};

} // namespace qvr::test
