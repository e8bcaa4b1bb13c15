#include "tests/support/PaginaDanneggiata.h"

#include <QFile>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace qvr::test {

namespace {

// The page size the header of the open file gives; 0 when it has no header.
int dimensionePagina(QFile &f)
{
    const QByteArray testata = f.read(100);
    if (testata.size() < 100)
        return 0;
    const int dimensione = (quint8(testata[16]) << 8) | quint8(testata[17]);
    return dimensione == 1 ? 65536 : dimensione;
}

// The first page of the b-tree of the table or index `nome`; 0 when the file has none.
quint32 radice(const QString &file, const char *tipo, const char *nome)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = ?1 AND name = ?2", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, tipo, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, nome, -1, SQLITE_STATIC);
    const quint32 trovata = sqlite3_step(st) == SQLITE_ROW ? quint32(sqlite3_column_int64(st, 0)) : 0;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return trovata;
}

// The file's access and modification times put back as `prima` had them.
void rimettiOrari(const QString &file, const struct stat &prima)
{
    const timespec orari[2] = {prima.st_atim, prima.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), orari, 0), 0);
}

} // namespace

quint32 RadiceTabella(const QString &file, const char *tabella)
{
    return radice(file, "table", tabella);
}

void SovrascriviPagina(const QString &file, quint32 pagina)
{
    ASSERT_GT(pagina, 0u);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const int byte = dimensionePagina(f);
    ASSERT_GT(byte, 0);
    const int tenuti = pagina == 1 ? 100 : 0;
    ASSERT_TRUE(f.seek(qint64(pagina - 1) * byte + tenuti));
    ASSERT_EQ(f.write(QByteArray(byte - tenuti, '\xff')), byte - tenuti);
}

void DanneggiaUltimaFoglia(const QString &file, const char *tabella, bool mantieniOrari, char riempimento)
{
    struct stat prima;
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &prima), 0);
    quint32 pagina = RadiceTabella(file, tabella);
    ASSERT_GT(pagina, 1u);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const int byte = dimensionePagina(f);
    ASSERT_GT(byte, 0);
    // Down the right-most pointer of each interior page (type 5) to a leaf.
    for (;;) {
        ASSERT_TRUE(f.seek(qint64(pagina - 1) * byte));
        const QByteArray p = f.read(byte);
        ASSERT_EQ(p.size(), byte);
        if (p[0] != 5)
            break;
        pagina = (quint32(quint8(p[8])) << 24) | (quint32(quint8(p[9])) << 16) | (quint32(quint8(p[10])) << 8)
                 | quint8(p[11]);
    }
    ASSERT_TRUE(f.seek(qint64(pagina - 1) * byte));
    ASSERT_EQ(f.write(QByteArray(byte, riempimento)), byte);
    f.close();
    if (mantieniOrari)
        rimettiOrari(file, prima);
}

void CambiaVoceIndice(const QString &file, const char *indice, const QString &testo)
{
    struct stat prima;
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &prima), 0);
    const quint32 pagina = radice(file, "index", indice);
    ASSERT_GT(pagina, 1u);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const int byte = dimensionePagina(f);
    ASSERT_GT(byte, 0);
    ASSERT_TRUE(f.seek(qint64(pagina - 1) * byte));
    QByteArray p = f.read(byte);
    ASSERT_EQ(p.size(), byte);
    ASSERT_EQ(p[0], '\x0a') << "the index has pages under its root";
    const qsizetype dove = p.indexOf(QByteArray(reinterpret_cast<const char *>(testo.utf16()), testo.size() * 2));
    ASSERT_GE(dove, 0) << "no entry of the index holds the text";
    p[dove] = char(p[dove] ^ 0x01);
    ASSERT_TRUE(f.seek(qint64(pagina - 1) * byte));
    ASSERT_EQ(f.write(p), byte);
    f.close();
    rimettiOrari(file, prima);
}

} // namespace qvr::test
