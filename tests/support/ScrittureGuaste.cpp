#include "tests/support/ScrittureGuaste.h"

#include "platform/dao/JetFunctions.h"
#include "db/core/LeagueDb.h"
#include "tests/preload/GuastoScritture.h"
#include "tests/support/AlberoInPosto.h"
#include "tests/support/NelFiglio.h"
#include "tests/support/Season.h"
#include "tests/support/TaglioCorrente.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qvr::test {

namespace {

const char *const kControllo = "QVR_GUASTO_FILE";

QvrGuastoScritture *controllo()
{
    static QvrGuastoScritture *mappato = []() -> QvrGuastoScritture * {
        const QByteArray percorso = qgetenv(kControllo);
        if (percorso.isEmpty())
            return nullptr;
        const int fd = ::open(percorso.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            return nullptr;
        void *m = mmap(nullptr, sizeof(QvrGuastoScritture), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        return m == MAP_FAILED ? nullptr : static_cast<QvrGuastoScritture *>(m);
    }();
    return mappato;
}

void imposta(int64_t primo, int64_t ultimo, int errore)
{
    QvrGuastoScritture *g = controllo();
    if (!g)
        return;
    __atomic_store_n(&g->attivo, 0, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g->contate, 0, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g->fallite, 0, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g->primo, primo, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g->ultimo, ultimo, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g->errore, errore, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g->attivo, 1, __ATOMIC_SEQ_CST);
}

// The first line where two states differ, for a message that fits a screen.
QString differenza(const QString &atteso, const QString &trovato)
{
    const QStringList a = atteso.split(u'\n');
    const QStringList t = trovato.split(u'\n');
    for (qsizetype i = 0; i < qMax(a.size(), t.size()); ++i) {
        if (a.value(i) != t.value(i))
            return QStringLiteral("line %1: expected \"%2\", found \"%3\"").arg(i + 1).arg(a.value(i), t.value(i));
    }
    return {};
}

// A state with the digests of the tables' rows left out: the tables and their row counts.
QString forma(const QString &stato)
{
    static const QRegularExpression digest(QStringLiteral(" rows [0-9a-f]{32}$"), QRegularExpression::MultilineOption);
    return QString(stato).replace(digest, QStringLiteral(" rows"));
}

QString testoColonna(sqlite3_stmt *st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_NULL:
        return QStringLiteral("<null>");
    case SQLITE_BLOB:
        return QString::fromLatin1(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c)).toHex());
    default:
        return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_column_text16(st, c)),
                                  sqlite3_column_bytes16(st, c) / 2);
    }
}

template <typename T>
void aggiungiValore(QByteArray &riga, T valore)
{
    riga.append(reinterpret_cast<const char *>(&valore), sizeof valore);
}

// A row's values put in `riga`, each with its kind and a text or a blob with its length, so
// that two rows read alike only when they hold the same values: the number 30 and the text
// "30", a null and any text, a value split across two columns, all read apart.
void leggiRiga(sqlite3_stmt *st, int colonne, QByteArray &riga)
{
    riga.resize(0);
    for (int c = 0; c < colonne; ++c) {
        const int tipo = sqlite3_column_type(st, c);
        riga += char(tipo);
        switch (tipo) {
        case SQLITE_INTEGER:
            aggiungiValore(riga, sqlite3_column_int64(st, c));
            break;
        case SQLITE_FLOAT:
            aggiungiValore(riga, sqlite3_column_double(st, c));
            break;
        case SQLITE_NULL:
            break;
        default: {
            // Texts as UTF-8, whatever encoding the file keeps them in.
            const void *dati = tipo == SQLITE_TEXT ? static_cast<const void *>(sqlite3_column_text(st, c))
                                                   : sqlite3_column_blob(st, c);
            const int byte = sqlite3_column_bytes(st, c);
            aggiungiValore(riga, qint32(byte));
            riga.append(static_cast<const char *>(dati), byte);
        }
        }
    }
}

// A digest of a table's rows in any order: the sum of the rows' own digests, so that no
// sorting is needed.
class DigestRighe
{
public:
    void aggiungi(const QByteArray &riga)
    {
        m_riga.reset();
        m_riga.addData(riga);
        const QByteArrayView d = m_riga.resultView();
        quint64 meta[2];
        std::memcpy(meta, d.data(), sizeof meta);
        m_somma[0] += meta[0];
        m_somma[1] += meta[1];
        ++m_righe;
    }
    qint64 righe() const { return m_righe; }
    QString testo() const
    {
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(m_somma), sizeof m_somma).toHex());
    }

private:
    QCryptographicHash m_riga{QCryptographicHash::Md5};
    quint64 m_somma[2] = {0, 0};
    qint64 m_righe = 0;
};

// What was read of the database files, each with the bytes it was read from, so that the same
// bytes are not read again: a file as a whole (a job rolled back leaves the bytes it found), and
// each table by its pages (a job changes a few tables of many). A table's rows are what its
// b-tree holds, from its root page down, read under its declaration and the file's page size,
// reserved bytes and encoding: when the pages it was read from are, byte for byte at the same
// numbers, in the file now and its root is the same, the walk from the root meets the same
// pages and the same rows. A few readings a file, the newest first.
struct TabellaLetta
{
    QString dichiarazione;
    qint64 radice = 0;
    QList<qint64> pagine;
    QString riga;
};

struct Lettura
{
    QByteArray byte;
    QStringList righe;
    QHash<QString, TabellaLetta> tabelle;
};

QHash<QString, QList<Lettura>> &lettureFatte()
{
    static QHash<QString, QList<Lettura>> letture;
    return letture;
}

// A reading is kept by the process that made the first one, where the job's states before
// and after are read: a child forked for one case reads its own and ends with it, and sparing
// it the listing of every page of the file spares every case.
bool siRicorda()
{
    static const pid_t primo = ::getpid();
    return ::getpid() == primo;
}

bool esegui(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The pages of each table and index of the open database, by name (empty when the library
// cannot list them).
QHash<QString, QList<qint64>> paginePerNome(sqlite3 *db)
{
    QHash<QString, QList<qint64>> pagine;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, pageno FROM dbstat", -1, &st, nullptr) == SQLITE_OK) {
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            pagine[testoColonna(st, 0)] << sqlite3_column_int64(st, 1);
        if (rc != SQLITE_DONE)
            pagine.clear();
    }
    sqlite3_finalize(st);
    return pagine;
}

int dimensionePagina(const QByteArray &file)
{
    const int d = quint8(file[16]) << 8 | quint8(file[17]);
    return d == 1 ? 65536 : d;
}

// The bytes of the header that say how a page's rows are read: page size, reserved bytes, encoding.
bool stessaLetturaDellePagine(const QByteArray &a, const QByteArray &b)
{
    return a.size() >= 100 && b.size() >= 100 && std::memcmp(a.constData() + 16, b.constData() + 16, 2) == 0
           && a[20] == b[20] && std::memcmp(a.constData() + 56, b.constData() + 56, 4) == 0;
}

// The rows of `tabella` as an earlier reading of the file found them, when they are still there.
std::optional<QString> ritrovaTabella(const QList<Lettura> &letture, const QByteArray &byte, const QString &tabella,
                                      const QString &dichiarazione, qint64 radice)
{
    for (const Lettura &l : letture) {
        const auto t = l.tabelle.constFind(tabella);
        if (t == l.tabelle.cend() || t->pagine.isEmpty() || t->radice != radice || t->dichiarazione != dichiarazione
            || !stessaLetturaDellePagine(l.byte, byte))
            continue;
        const qint64 dimensione = dimensionePagina(byte);
        const bool stesse = std::all_of(t->pagine.cbegin(), t->pagine.cend(), [&](qint64 pagina) {
            const qint64 inizio = (pagina - 1) * dimensione;
            return pagina >= 1 && inizio + dimensione <= byte.size() && inizio + dimensione <= l.byte.size()
                   && std::memcmp(byte.constData() + inizio, l.byte.constData() + inizio, size_t(dimensione)) == 0;
        });
        if (stesse)
            return t->riga;
    }
    return std::nullopt;
}

QString righeTabella(sqlite3 *db, const QString &tabella)
{
    const QByteArray sql = "SELECT * FROM \"" + tabella.toUtf8().replace('"', "\"\"") + '"';
    DigestRighe digest;
    QByteArray riga;
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        const int colonne = sqlite3_column_count(st);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            leggiRiga(st, colonne, riga);
            digest.aggiungi(riga);
        }
    }
    const QString letta = rc == SQLITE_DONE
                              ? QStringLiteral("%1: %2 rows %3").arg(tabella).arg(digest.righe()).arg(digest.testo())
                              : QStringLiteral("%1: unreadable after %2 rows: %3")
                                    .arg(tabella)
                                    .arg(digest.righe())
                                    .arg(QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_finalize(st);
    return letta;
}

// The bytes of a database file, looked at where they lie (copied only to be kept): empty when
// a write-ahead log beside it holds rows they do not.
QByteArray byteFile(QFile &file)
{
    if (QFileInfo::exists(file.fileName() + QStringLiteral("-wal")) || !file.open(QIODevice::ReadOnly)
        || file.size() == 0)
        return {};
    if (const uchar *mappato = file.map(0, file.size()))
        return QByteArray::fromRawData(reinterpret_cast<const char *>(mappato), file.size());
    return file.readAll();
}

// Each table of a database file: its name, its rows and a digest of them (in any order).
QStringList contenutoDatabase(const QString &percorso)
{
    const QList<Lettura> &letture = lettureFatte()[percorso];
    const auto giaLetta = [&](const QByteArray &byte) {
        return std::find_if(letture.cbegin(), letture.cend(), [&](const Lettura &l) { return l.byte == byte; });
    };
    // With no journal beside it to play back, the bytes are those the next opening reads.
    if (!QFileInfo::exists(percorso + QStringLiteral("-journal"))) {
        QFile file(percorso);
        const QByteArray byte = byteFile(file);
        if (const auto stessa = giaLetta(byte); !byte.isEmpty() && stessa != letture.cend())
            return stessa->righe;
    }
    sqlite3 *db = nullptr;
    QStringList righe;
    if (sqlite3_open_v2(QFile::encodeName(percorso).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || !dao::registerJetFunctions(db)) {
        righe << QStringLiteral("cannot be opened: ") + QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return righe;
    }
    sqlite3_busy_timeout(db, 5000);
    // One reading: its first step plays a journal left hot back, and the bytes read after it
    // are those of the tables.
    esegui(db, "BEGIN");
    QStringList tabelle;
    QHash<QString, QString> dichiarazioni;
    QHash<QString, qint64> radici;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, sql, rootpage FROM sqlite_schema ORDER BY type, name", -1, &st,
                           nullptr)
        == SQLITE_OK) {
        QCryptographicHash schema(QCryptographicHash::Md5);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (testoColonna(st, 0) == u"table") {
                tabelle << testoColonna(st, 1);
                dichiarazioni.insert(tabelle.last(), testoColonna(st, 2));
                radici.insert(tabelle.last(), sqlite3_column_int64(st, 3));
            }
            schema.addData(QString(testoColonna(st, 0) + testoColonna(st, 1) + testoColonna(st, 2)).toUtf8());
        }
        righe << (rc == SQLITE_DONE ? QStringLiteral("schema %1").arg(QString::fromLatin1(schema.result().toHex()))
                                    : QStringLiteral("schema unreadable: ") + QString::fromUtf8(sqlite3_errmsg(db)));
    }
    sqlite3_finalize(st);
    QFile file(percorso);
    const QByteArray byte = byteFile(file);
    if (const auto stessa = giaLetta(byte); !byte.isEmpty() && stessa != letture.cend()) {
        esegui(db, "COMMIT");
        sqlite3_close_v2(db);
        return stessa->righe;
    }
    const bool ricorda = !byte.isEmpty() && siRicorda();
    const QHash<QString, QList<qint64>> pagine = ricorda ? paginePerNome(db) : QHash<QString, QList<qint64>>();
    Lettura lettura;
    for (const QString &tabella : std::as_const(tabelle)) {
        const std::optional<QString> letta =
            byte.isEmpty()
                ? std::nullopt
                : ritrovaTabella(letture, byte, tabella, dichiarazioni.value(tabella), radici.value(tabella));
        righe << (letta ? *letta : righeTabella(db, tabella));
        lettura.tabelle.insert(
            tabella, {dichiarazioni.value(tabella), radici.value(tabella), pagine.value(tabella), righe.last()});
    }
    esegui(db, "COMMIT");
    sqlite3_close_v2(db);
    if (ricorda) {
        lettura.byte = QByteArray(byte.constData(), byte.size());
        lettura.righe = righe;
        QList<Lettura> &tenute = lettureFatte()[percorso];
        tenute.prepend(lettura);
        while (tenute.size() > 3)
            tenute.removeLast();
    }
    return righe;
}

// One write of the job made to fail in one way, the job run from the state prepara left.
struct Caso
{
    const LavoroDaGuastare &lavoro;
    qint64 scrittura;
    const ModoGuasto &modo;
    const QString &prima;
    const QString &dopo;
    std::string descrizione;
};

struct EsitoCaso
{
    bool riuscito = false; // the job said it was done all the same
    bool giusto = true;    // the case met what the job must do
    QStringList messaggi;  // the first words of what the program said of a failure

    QByteArray comeByte() const
    {
        QByteArray b;
        QDataStream out(&b, QIODevice::WriteOnly);
        out << riuscito << giusto << messaggi;
        return b;
    }
    static EsitoCaso daByte(const QByteArray &b)
    {
        EsitoCaso e;
        QDataStream in(b);
        in >> e.riuscito >> e.giusto >> e.messaggi;
        return e;
    }
};

EsitoCaso provaCaso(const Caso &c)
{
    const LavoroDaGuastare &lavoro = c.lavoro;
    const std::string &caso = c.descrizione;
    EsitoCaso esito;
    const int detteAllInizio = int(lavoro.detto().size());
    ScrittureGuaste::fallisci(c.scrittura, c.modo.poiTutte, c.modo.errore);
    esito.riuscito = lavoro.esegui();
    ScrittureGuaste::ferma();
    const qint64 fallite = ScrittureGuaste::fallite();
    const QString stato = lavoro.stato();
    const QStringList detto = lavoro.detto().mid(detteAllInizio);
    if (esito.riuscito) {
        // What failed did not matter (a record the next opening does without): the job is
        // whole.
        if (stato == c.prima && c.dopo != c.prima) {
            // A job of updates alone rolled back has the tables and counts of a whole one.
            ADD_FAILURE() << caso
                          << ": said done, but nothing of it was kept\nsaid: " << detto.join(u'\n').toStdString();
            esito.giusto = false;
        } else if (forma(stato) != forma(c.dopo)) {
            ADD_FAILURE() << caso
                          << ": said done, but is not whole: " << differenza(forma(c.dopo), forma(stato)).toStdString();
            esito.giusto = false;
        }
        return esito;
    }
    if (fallite == 0) {
        ADD_FAILURE() << caso << ": failed with no write failing: " << detto.join(u'\n').toStdString();
        esito.giusto = false;
    }
    if (stato != c.prima) {
        ADD_FAILURE() << caso << ": a part of the job was kept: " << differenza(c.prima, stato).toStdString()
                      << "\nsaid: " << detto.join(u'\n').toStdString();
        esito.giusto = false;
    }
    if (detto.isEmpty()) {
        ADD_FAILURE() << caso << ": the job failed and said nothing";
        esito.giusto = false;
    }
    for (const QString &d : detto) {
        const QString prime = d.section(u'\n', 0, 0).left(160);
        if (!esito.messaggi.contains(prime))
            esito.messaggi << prime;
    }
    // Room again: the same program takes the same job whole.
    const int detteAlRitorno = int(lavoro.detto().size());
    if (!lavoro.esegui()) {
        ADD_FAILURE() << caso << ": with room again the job failed: "
                      << lavoro.detto().mid(detteAlRitorno).join(u'\n').toStdString();
        esito.giusto = false;
    } else if (const QString ripreso = lavoro.stato();
               (ripreso == c.prima && c.dopo != c.prima) || forma(ripreso) != forma(c.dopo)) {
        // The numbers a counter gave the rolled-back rows are never given again, so the rows
        // the job adds anew may differ in them: the tables must hold the rows of a whole job.
        ADD_FAILURE() << caso << ": with room again the job is not whole: "
                      << differenza(forma(c.dopo), forma(ripreso)).toStdString();
        esito.giusto = false;
    }
    return esito;
}

void copia(const QString &da, const QString &a)
{
    QDir().mkpath(a);
    QDirIterator it(da, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString destinazione = a + u'/' + QDir(da).relativeFilePath(info.filePath());
        if (info.isDir()) {
            QDir().mkpath(destinazione);
            continue;
        }
        QFile::remove(destinazione);
        QFile::copy(info.filePath(), destinazione);
        QFile f(destinazione);
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
    }
}

} // namespace

const QList<ModoGuasto> &TuttiIModi()
{
    static const QList<ModoGuasto> modi = {
        {ENOSPC, false, "no room left (ENOSPC) for that write alone"},
        {ENOSPC, true, "no room left (ENOSPC) from that write on"},
        {EIO, false, "an I/O error (EIO) at that write alone"},
        {EIO, true, "an I/O error (EIO) at that write and every one after"},
    };
    return modi;
}

std::vector<ModiDiUnaProva> UnModoPerProva(int parti)
{
    const QList<ModoGuasto> &t = TuttiIModi();
    const char *const nomi[] = {"NoRoomForOneWrite", "NoRoomFromOneWriteOn", "AnIOErrorAtOneWrite",
                                "AnIOErrorFromOneWriteOn"};
    std::vector<ModiDiUnaProva> prove;
    for (int m = 0; m < 4; ++m) {
        for (int p = 0; p < parti; ++p) {
            std::string nome = nomi[m];
            if (parti > 1)
                nome += "_Part" + std::to_string(p + 1) + "Of" + std::to_string(parti);
            prove.push_back({nome, {t[m]}, p, parti});
        }
    }
    return prove;
}

std::vector<ModiDiUnaProva> UnErrorePerProva()
{
    const QList<ModoGuasto> &t = TuttiIModi();
    return {{"NoRoomLeft", {t[0], t[1]}}, {"AnIOError", {t[2], t[3]}}};
}

void PrintTo(const ModiDiUnaProva &modi, std::ostream *os)
{
    *os << modi.nome;
}

bool ScrittureGuaste::nelProcesso()
{
    return controllo() != nullptr;
}

void ScrittureGuaste::conta()
{
    imposta(0, 0, 0);
}

void ScrittureGuaste::fallisci(qint64 primo, bool poiTutte, int errore)
{
    imposta(primo, poiTutte ? std::numeric_limits<int64_t>::max() : primo, errore);
}

qint64 ScrittureGuaste::ferma()
{
    QvrGuastoScritture *g = controllo();
    if (!g)
        return 0;
    __atomic_store_n(&g->attivo, 0, __ATOMIC_SEQ_CST);
    return __atomic_load_n(&g->contate, __ATOMIC_SEQ_CST);
}

qint64 ScrittureGuaste::fallite()
{
    QvrGuastoScritture *g = controllo();
    return g ? __atomic_load_n(&g->fallite, __ATOMIC_SEQ_CST) : 0;
}

void RipetiSottoGuasto()
{
    const ::testing::TestInfo *caso = ::testing::UnitTest::GetInstance()->current_test_info();
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString radice = cartella.filePath(QStringLiteral("radice"));
    ASSERT_TRUE(QDir().mkpath(radice));
    const QString percorsoControllo = cartella.filePath(QStringLiteral("guasto.ctl"));
    {
        QFile f(percorsoControllo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(sizeof(QvrGuastoScritture), '\0'));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's runtime must come first in the processes it checks; the programs the
    // job starts are not built with it, and take the preload alone.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
#endif
    env.insert(QStringLiteral("LD_PRELOAD"), LibreriaRegistroScritture());
    env.insert(QStringLiteral("QVR_REGISTRO_RADICE"), QFileInfo(radice).canonicalFilePath());
    env.insert(QString::fromLatin1(kControllo), percorsoControllo);
    // The job's temporary files are its files too.
    env.insert(QStringLiteral("TMPDIR"), QFileInfo(radice).canonicalFilePath());
    QProcess figlio;
    figlio.setProcessEnvironment(env);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.setWorkingDirectory(radice);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=%1.%2")
                      .arg(QString::fromUtf8(caso->test_suite_name()), QString::fromUtf8(caso->name()))});
    const bool finito = figlio.waitForFinished(30 * 60 * 1000);
    const QByteArray uscita = figlio.readAll();
    std::fwrite(uscita.constData(), 1, size_t(uscita.size()), stdout);
    std::fflush(stdout);
    ASSERT_TRUE(finito) << "the child did not end";
    EXPECT_EQ(figlio.exitStatus(), QProcess::NormalExit) << "the child ended by a signal: the program ended";
    EXPECT_EQ(figlio.exitCode(), 0);
    EXPECT_TRUE(uscita.contains("[  PASSED  ] 1 test")) << "the child ran no test";
}

FigureGuasti ProvaOgniScrittura(const LavoroDaGuastare &lavoro)
{
    FigureGuasti figure;
    if (!ScrittureGuaste::nelProcesso()) {
        ADD_FAILURE() << "not under the preload: see RipetiSottoGuasto";
        return figure;
    }
    QElapsedTimer orologio;
    orologio.start();
    const std::string nome = lavoro.nome.toStdString();
    lavoro.prepara();
    const QString prima = lavoro.stato();
    ScrittureGuaste::conta();
    const bool fatto = lavoro.esegui();
    figure.scritture = ScrittureGuaste::ferma();
    EXPECT_TRUE(fatto) << nome << " failed with every write made: " << lavoro.detto().join(u'\n').toStdString();
    const QString dopo = lavoro.stato();
    if (!fatto || figure.scritture == 0) {
        ADD_FAILURE() << nome << ": no write to make fail";
        return figure;
    }

    QStringList messaggi;
    int casiSbagliati = 0;
    // QVR_GUASTI_TUTTI=1 tries every write of every job, for a run by hand: the suite samples.
    const int passo = qEnvironmentVariableIntValue("QVR_GUASTI_TUTTI") == 1 ? 1
                      : lavoro.campioni > 0 ? int(qMax<qint64>(1, figure.scritture / lavoro.campioni))
                                            : qMax(1, lavoro.passo);
    QList<qint64> daFallire;
    for (qint64 k = 1; k <= figure.scritture; k += passo)
        daFallire << k;
    if (daFallire.last() != figure.scritture)
        daFallire << figure.scritture;
    QList<qint64> diQuestaParte;
    for (qsizetype i = lavoro.parte; i < daFallire.size(); i += qMax(1, lavoro.parti))
        diQuestaParte << daFallire[i];
    daFallire = diQuestaParte;

    // Each case starts from the state prepara leaves. Prepared once and kept, it is taken
    // again by each case in a child forked from here, whose files are then put back in
    // place; it is prepared anew only when a file this process holds open, which the job made
    // into another, could not be brought back as itself. A process that cannot be forked
    // prepares it before each case.
    const QString radice = qEnvironmentVariable("QVR_REGISTRO_RADICE");
    const bool biforca = !radice.isEmpty() && SiPuoBiforcare();
    std::unique_ptr<AlberoInPosto> albero;
    QSet<QString> aperti;
    const auto partenza = [&] {
        lavoro.prepara();
        albero = std::make_unique<AlberoInPosto>(radice);
        const QStringList a = albero->fileAperti();
        aperti = QSet<QString>(a.begin(), a.end());
    };
    if (biforca)
        partenza();
    for (const qint64 k : daFallire) {
        if (casiSbagliati >= 8)
            break;
        ++figure.provate;
        for (const ModoGuasto &modo : lavoro.modi) {
            const Caso caso{lavoro,
                            k,
                            modo,
                            prima,
                            dopo,
                            nome + ", write " + std::to_string(k) + " of " + std::to_string(figure.scritture)
                                + " failing: " + modo.descrizione};
            EsitoCaso esito;
            if (biforca) {
                const std::optional<QByteArray> letto =
                    NelFiglio(caso.descrizione, [&caso] { return provaCaso(caso).comeByte(); });
                esito = letto ? EsitoCaso::daByte(*letto) : EsitoCaso{false, false, {}};
                const QStringList nuovi = albero->ripristina();
                if (std::any_of(nuovi.begin(), nuovi.end(), [&](const QString &f) { return aperti.contains(f); }))
                    partenza();
            } else {
                lavoro.prepara();
                esito = provaCaso(caso);
            }
            if (esito.riuscito)
                ++figure.riuscite;
            if (!esito.giusto)
                ++casiSbagliati;
            for (const QString &m : std::as_const(esito.messaggi)) {
                if (!messaggi.contains(m))
                    messaggi << m;
            }
        }
    }
    if (casiSbagliati >= 8)
        ADD_FAILURE() << nome << ": stopped after " << casiSbagliati << " wrong cases";
    std::printf("%s: %lld writes, %d of them made to fail (every %d%s) in %d ways each, %d runs done all the same; "
                "%.1f s\n",
                nome.c_str(), static_cast<long long>(figure.scritture), figure.provate, passo,
                passo == 1 ? "" : ", and the last", int(lavoro.modi.size()), figure.riuscite,
                double(orologio.elapsed()) / 1000);
    for (const QString &m : messaggi)
        std::printf("  said: %s\n", qPrintable(m));
    return figure;
}

QString ContenutoFileDati(const QString &cartellaData)
{
    QStringList righe;
    const QDir cartella(cartellaData);
    for (const QString &nome : cartella.entryList(QDir::Files, QDir::Name)) {
        const QString percorso = cartella.filePath(nome);
        const QString estensione = QFileInfo(nome).suffix().toLower();
        if (estensione == u"qvr" || estensione == u"qva") {
            for (const QString &r : contenutoDatabase(percorso))
                righe << nome + QStringLiteral(" ") + r;
        } else if (!nome.endsWith(QLatin1String("-journal"))) {
            QFile f(percorso);
            righe << nome + QStringLiteral(" ")
                         + QString::fromLatin1(
                             QCryptographicHash::hash(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(),
                                                      QCryptographicHash::Md5)
                                 .toHex());
        }
    }
    return righe.join(u'\n');
}

CopiaCartella::CopiaCartella(const QString &cartella)
    : m_cartella(cartella)
{
    copia(m_cartella, m_copia.path());
}

void CopiaCartella::ripristina() const
{
    // What the folder holds goes, the folder stays: it may be the process's current folder.
    const QDir cartella(m_cartella);
    for (const QFileInfo &voce : cartella.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (voce.isDir() && !voce.isSymLink())
            QDir(voce.filePath()).removeRecursively();
        else
            QFile::remove(voce.filePath());
    }
    copia(m_copia.path(), m_cartella);
}

StagioneDaGuastare::StagioneDaGuastare()
    : m_stagione(std::make_unique<Season>())
{
}

StagioneDaGuastare::~StagioneDaGuastare() = default;

LeagueDb &StagioneDaGuastare::db()
{
    return m_stagione->db();
}

QString StagioneDaGuastare::data() const
{
    return m_stagione->f.cartellaDati.file(QStringLiteral("DATA"));
}

void StagioneDaGuastare::fissa()
{
    db().ChiudiLegaCorrente();
    m_copia = std::make_unique<CopiaCartella>(m_stagione->f.cartellaDati.percorso());
}

LavoroDaGuastare StagioneDaGuastare::lavoro(const QString &nome)
{
    LavoroDaGuastare l;
    l.nome = nome;
    l.prepara = [this] {
        db().ChiudiLegaCorrente();
        m_copia->ripristina();
        m_stagione->f.openLeague(Season::lega());
        m_stagione->f.ui.clear();
    };
    l.stato = [this] { return ContenutoFileDati(data()); };
    l.detto = [this] { return m_stagione->f.ui.texts(); };
    return l;
}

} // namespace qvr::test
