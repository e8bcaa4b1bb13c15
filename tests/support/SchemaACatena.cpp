#include "tests/support/SchemaACatena.h"

#include "platform/dao/JetFunctions.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace qvr::test {

namespace {

constexpr int kPagina = 512;
constexpr int kAnelli = 5;
constexpr int kCelle = 60; // with the right-most child, 61 children

void scrivi16(QByteArray &b, int at, quint32 v)
{
    b[at] = char(v >> 8);
    b[at + 1] = char(v);
}

void scrivi32(QByteArray &b, int at, quint32 v)
{
    b[at] = char(v >> 24);
    b[at + 1] = char(v >> 16);
    b[at + 2] = char(v >> 8);
    b[at + 3] = char(v);
}

quint32 leggi16(const QByteArray &b, int at)
{
    return (quint32(quint8(b[at])) << 8) | quint8(b[at + 1]);
}

quint32 leggi32(const QByteArray &b, int at)
{
    return (leggi16(b, at) << 16) | leggi16(b, at + 2);
}

// An interior page of a table's tree whose every child is `figlio`.
QByteArray paginaInterna(quint32 figlio)
{
    QByteArray p(kPagina, '\0');
    constexpr int kCella = 5; // the child's number and a one-byte key
    const int contenuto = kPagina - kCelle * kCella;
    p[0] = 5;
    scrivi16(p, 3, kCelle);
    scrivi16(p, 5, contenuto);
    scrivi32(p, 8, figlio);
    for (int i = 0; i < kCelle; ++i) {
        const int cella = contenuto + i * kCella;
        scrivi16(p, 12 + 2 * i, cella);
        scrivi32(p, cella, figlio);
        p[cella + 4] = char(i + 1); // keys 1 to 60, in order
    }
    return p;
}

} // namespace

void AggiungiCatenaAlloSchema(const QString &file)
{
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
        ASSERT_TRUE(dao::registerJetFunctions(db)); // the indexes are ordered by the text collation
        const int rc = sqlite3_exec(db, "PRAGMA page_size = 512; VACUUM;", nullptr, nullptr, nullptr);
        EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray byte = f.readAll();
    ASSERT_EQ(leggi16(byte, 16), quint32(kPagina));
    ASSERT_EQ(byte.size() % kPagina, 0);
    const quint32 pagine = quint32(byte.size() / kPagina);

    // Where the chain ends: the schema's first page below page 1, or, when page 1 is the
    // schema's only page, a copy of it as a page of its own (its header moved to the top).
    quint32 fondo = 0;
    QByteArray copia;
    if (byte[100] == char(13)) {
        copia = byte.left(kPagina);
        const int puntatori = 8 + 2 * int(leggi16(byte, 103));
        copia.replace(0, puntatori, byte.mid(100, puntatori));
        fondo = pagine + 1;
    } else {
        ASSERT_EQ(byte[100], char(5));
        fondo = leggi16(byte, 103) > 0 ? leggi32(byte, int(leggi16(byte, 112))) : leggi32(byte, 108);
    }
    const quint32 primo = pagine + (copia.isEmpty() ? 1 : 2);
    for (int anello = 0; anello < kAnelli; ++anello) {
        const quint32 figlio = anello + 1 < kAnelli ? primo + quint32(anello) + 1 : fondo;
        byte.append(paginaInterna(figlio));
    }
    if (!copia.isEmpty())
        byte.insert(qsizetype(pagine) * kPagina, copia);
    // Page 1: an interior page without cells whose one child is the chain's first page.
    byte.replace(100, kPagina - 100, QByteArray(kPagina - 100, '\0'));
    byte[100] = 5;
    scrivi16(byte, 105, kPagina);
    scrivi32(byte, 108, primo);
    scrivi32(byte, 28, quint32(byte.size() / kPagina)); // the header's page count
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(byte), byte.size());
}

struct LimiteDiTempo::Stato
{
    std::mutex m;
    std::condition_variable finito;
    bool fine = false;
    std::thread sorvegliante;
};

LimiteDiTempo::LimiteDiTempo(std::chrono::seconds limite)
    : m_stato(new Stato)
{
    m_stato->sorvegliante = std::thread([s = m_stato, limite] {
        std::unique_lock lock(s->m);
        if (!s->finito.wait_for(lock, limite, [s] { return s->fine; })) {
            std::fprintf(stderr, "La prova non è finita in %lld secondi: interrotta.\n", (long long)limite.count());
            std::fflush(stderr);
            std::_Exit(1);
        }
    });
}

LimiteDiTempo::~LimiteDiTempo()
{
    {
        std::lock_guard lock(m_stato->m);
        m_stato->fine = true;
    }
    m_stato->finito.notify_all();
    m_stato->sorvegliante.join();
    delete m_stato;
}

} // namespace qvr::test
