#pragma once
// Every write of a job failing in turn, as a disk with no room left (ENOSPC) or a failing one
// (EIO) fails it, through the write log's preload (tests/preload/GuastoScritture.h): the writes
// of the test's process and of the programs the job starts, below the test's folder.
//
//     TEST(ScrittureGuasteMercato, Acquisto)
//     {
//         if (!ScrittureGuaste::nelProcesso())
//             return RipetiSottoGuasto();           // the same test, in a child under the preload
//         Season stagione;                           // what the job runs on (its writes not counted)
//         LavoroDaGuastare lavoro;
//         lavoro.nome = "an acquisition";
//         lavoro.prepara = ...;  lavoro.esegui = ...;  lavoro.stato = ...;  lavoro.detto = ...;
//         ProvaOgniScrittura(lavoro);
//     }
//
// ProvaOgniScrittura runs the job once as it is, counting its writes, then for each of them
// (every `passo`-th) four times: that write alone failing and every write from it on failing,
// each with ENOSPC and with EIO (or those of the four ways that `modi` asks). Each time the job must end (the process lives on), say why
// when it says it was not done and leave what `stato` reads as before the job, or leave a
// whole job when it says it was done; and, with room again, do the whole job when run once
// more in the same program. A whole job is the same tables with as many rows as the first
// run left: the numbers a counter gave rows rolled back are not given again, and a new league
// draws its own identifier, so the rows may differ in them.
//
// The runs made to fail start from one state that prepara leaves: each runs in a child
// process forked from the test's (tests/support/NelFiglio.h), after which the files below the
// test's folder are put back in their own places (tests/support/AlberoInPosto.h), so that
// the league the test holds open reads as before, also where a run put another file under
// its name (a restore's league). prepara is called again only where such a file could not be
// brought back as the one held open, and before each run in a process that cannot be forked
// (threads of its own, a real display).
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace qvr {
class LeagueDb;
}

namespace qvr::test {

class Season;

class ScrittureGuaste
{
public:
    // True in a process started by RipetiSottoGuasto.
    static bool nelProcesso();
    // From now on the writes are counted from 0, none failing...
    static void conta();
    // ... or the `primo`-th of them fails, and with `poiTutte` every one after it, with `errore`.
    static void fallisci(qint64 primo, bool poiTutte, int errore);
    // Stops counting (and failing); the writes counted since conta or fallisci.
    static qint64 ferma();
    // The writes failed since conta or fallisci.
    static qint64 fallite();
};

// Runs the test case now running again, in a child process started under the preload, with
// the folder of its temporary files (TMPDIR) below the folder whose writes are counted; its
// output goes to this process's. Fails the test when the child does not end well.
void RipetiSottoGuasto();

// A way a write is made to fail.
struct ModoGuasto
{
    int errore;    // ENOSPC: no room left; EIO: the disk fails
    bool poiTutte; // and every write after it
    const char *descrizione;
};

// Some of the four ways, named for a test of a sweep spread over tests that ctest runs side
// by side, so that none of them runs long: the tests instantiated over UnModoPerProva() (one
// way each) or over UnErrorePerProva() (ENOSPC's two ways, EIO's two) try every way between
// them.
// A job that costs a long time a run also has its writes shared out: UnModoPerProva(2) gives
// each way to two tests, one of which tries the first, third, ... of the writes made to fail,
// the other the second, fourth, ...
struct ModiDiUnaProva
{
    std::string nome;
    QList<ModoGuasto> modi;
    int parte = 0;
    int parti = 1;
};
const QList<ModoGuasto> &TuttiIModi();
std::vector<ModiDiUnaProva> UnModoPerProva(int parti = 1);
std::vector<ModiDiUnaProva> UnErrorePerProva();
void PrintTo(const ModiDiUnaProva &modi, std::ostream *os);

struct LavoroDaGuastare
{
    QString nome;
    // Brings the files and the program back to the state before the job, its writes not
    // counted: called before the first run and before the runs made to fail (see the head of
    // this file).
    std::function<void()> prepara;
    // The job as a person runs it, to its end (its windows closed); true when the program
    // said it was done.
    std::function<bool()> esegui;
    // What must be as before the job, or as after the whole job, as the next start of the
    // program reads it (see ContenutoFileDati).
    std::function<QString()> stato;
    // What the program has said since prepara (the scripted ui's texts).
    std::function<QStringList()> detto;
    // Every `passo`-th write is made to fail (1: each of them), for a job of thousands; or,
    // when `campioni` is given, about that many writes spread evenly over the job's. With
    // QVR_GUASTI_TUTTI=1 in the environment every write is tried, whatever these say.
    int passo = 1;
    int campioni = 0;
    // The ways each write is made to fail in, and which of the writes to make fail: those of
    // rank `parte`, `parte` + `parti`, ... (counted from 0) of all the job's writes to try.
    QList<ModoGuasto> modi = TuttiIModi();
    int parte = 0;
    int parti = 1;
};

struct FigureGuasti
{
    qint64 scritture = 0; // the writes of the whole job
    int provate = 0;      // writes made to fail, each in the ways asked
    int riuscite = 0;     // runs where the job was done all the same (what failed did not matter)
};

// See the head of this file. Prints the figures, and the first words of each thing the
// program said, under the job's name.
FigureGuasti ProvaOgniScrittura(const LavoroDaGuastare &lavoro);

// The content of every league file and archive of a DATA folder, table by table, as the next
// opening reads it (a journal left hot is played back first), every row of every table, with
// the digests of the other files beside them: equal texts, equal leagues. A table whose pages
// hold the bytes they held at an earlier reading is not read again.
QString ContenutoFileDati(const QString &cartellaData);

// A folder's files, kept with their times and put back so (a file the job made goes, one it
// took away comes back), so that the next opening trusts the files as the first one did.
class CopiaCartella
{
public:
    explicit CopiaCartella(const QString &cartella);
    void ripristina() const;

private:
    QString m_cartella;
    QTemporaryDir m_copia;
};

// The season fixture as the program has it open, for a job to be tried on it: what the data
// folder (DATA, the backups, the settings files) holds when `fissa` is called is put back
// before each run, the league closed and opened again.
class StagioneDaGuastare
{
public:
    StagioneDaGuastare();
    ~StagioneDaGuastare();

    Season &stagione() { return *m_stagione; }
    LeagueDb &db();
    QString data() const;
    // Closes the league and keeps the data folder as it is now: the state before the job.
    void fissa();
    // A job named `nome` on the season: prepara puts the data folder back and opens the
    // league, stato reads DATA (ContenutoFileDati), detto gives the scripted ui's texts.
    LavoroDaGuastare lavoro(const QString &nome);

private:
    std::unique_ptr<Season> m_stagione;
    std::unique_ptr<CopiaCartella> m_copia;
};

} // namespace qvr::test
