#include "tests/support/PaginaDanneggiata.h"

#include <QFile>

#include <functional>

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

// The variable-length integer of SQLite's pages at `p[at]`; `at` moves past it.
quint64 varint(const QByteArray &p, qsizetype &at)
{
    quint64 v = 0;
    for (int i = 0; i < 9; ++i) {
        const quint8 b = quint8(p[at++]);
        if (i == 8)
            return (v << 8) | b;
        v = (v << 7) | (b & 0x7f);
        if (!(b & 0x80))
            break;
    }
    return v;
}

quint32 grande(const QByteArray &p, qsizetype at)
{
    return (quint32(quint8(p[at])) << 24) | (quint32(quint8(p[at + 1])) << 16) | (quint32(quint8(p[at + 2])) << 8)
           | quint8(p[at + 3]);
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

qint64 InizioUltimaFoglia(const QString &file, const char *tabella)
{
    quint32 pagina = RadiceTabella(file, tabella);
    QFile f(file);
    if (pagina <= 1 || !f.open(QIODevice::ReadOnly))
        return -1;
    const int byte = dimensionePagina(f);
    if (byte == 0)
        return -1;
    // Down the right-most pointer of each interior page (type 5) to a leaf.
    for (;;) {
        if (!f.seek(qint64(pagina - 1) * byte))
            return -1;
        const QByteArray p = f.read(byte);
        if (p.size() != byte)
            return -1;
        if (p[0] != 5)
            return qint64(pagina - 1) * byte;
        pagina = (quint32(quint8(p[8])) << 24) | (quint32(quint8(p[9])) << 16) | (quint32(quint8(p[10])) << 8)
                 | quint8(p[11]);
    }
}

void DanneggiaUltimaFoglia(const QString &file, const char *tabella, bool mantieniOrari, char riempimento)
{
    struct stat prima;
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &prima), 0);
    const qint64 inizio = InizioUltimaFoglia(file, tabella);
    ASSERT_GT(inizio, 0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const int byte = dimensionePagina(f);
    ASSERT_TRUE(f.seek(inizio));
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

namespace {

// The bytes a value of the record's kind `tipo` takes.
qsizetype lunghezza(quint64 tipo)
{
    static const qsizetype interi[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    return tipo < 10 ? interi[tipo] : qsizetype((tipo - (tipo % 2 ? 13 : 12)) / 2);
}

// The integer of the `colonna`-th value of the record at `record` in the page `p` made another
// integer of the same size (0 and 1, which take no byte, swap).
void cambiaIntero(QByteArray &p, qsizetype record, int colonna)
{
    qsizetype at = record;
    const quint64 testata = varint(p, at);
    qsizetype valore = record + qsizetype(testata);
    for (int c = 0; c < colonna; ++c)
        valore += lunghezza(varint(p, at));
    const qsizetype tipo = at;
    const quint64 t = varint(p, at);
    ASSERT_EQ(at, tipo + 1);
    if (t == 8 || t == 9) {
        p[tipo] = char(t ^ 1);
        return;
    }
    // A real, as a date is stored: a bit of its mantissa high enough to change the whole part
    // of a day number by days.
    if (t == 7) {
        p[valore + 2] = char(p[valore + 2] ^ 0x01);
        return;
    }
    ASSERT_TRUE(t >= 1 && t <= 6) << "the value is no number";
    // The lowest bit of the integer's last byte.
    const qsizetype ultimo = valore + lunghezza(t) - 1;
    p[ultimo] = char(p[ultimo] ^ 0x01);
}

// The first leaf page under the b-tree whose root is `pagina`, down the left-most child of each
// interior page (`interna`: 2 for an index, 5 for a table); its number in `pagina`.
void primaFoglia(QFile &f, int byte, quint32 &pagina, char interna, QByteArray &p)
{
    for (;;) {
        ASSERT_TRUE(f.seek(qint64(pagina - 1) * byte));
        p = f.read(byte);
        ASSERT_EQ(p.size(), byte);
        if (p[0] != interna)
            return;
        const qsizetype cella = (quint8(p[12]) << 8) | quint8(p[13]);
        pagina = grande(p, cella);
    }
}

// The first leaf page of the b-tree whose root is `pagina` (interior pages of the kind
// `interna`, leaves of the kind `foglia`) changed by `cambia`, which is given the page and the
// place of its first cell; the file's times are kept.
void cambiaPrimaFoglia(const QString &file, quint32 pagina, char interna, char foglia,
                       const std::function<void(QByteArray &, qsizetype)> &cambia)
{
    struct stat prima;
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &prima), 0);
    ASSERT_GT(pagina, 1u);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const int byte = dimensionePagina(f);
    ASSERT_GT(byte, 0);
    QByteArray p;
    primaFoglia(f, byte, pagina, interna, p);
    ASSERT_EQ(p[0], foglia) << "not a leaf of the b-tree";
    cambia(p, (quint8(p[8]) << 8) | quint8(p[9]));
    ASSERT_TRUE(f.seek(qint64(pagina - 1) * byte));
    ASSERT_EQ(f.write(p), byte);
    f.close();
    rimettiOrari(file, prima);
}

// The leaves of the table b-tree whose root is `pagina`, in the order of their keys.
void fogliaTabella(QFile &f, int byte, quint32 pagina, QList<quint32> &foglie)
{
    ASSERT_TRUE(f.seek(qint64(pagina - 1) * byte));
    const QByteArray p = f.read(byte);
    ASSERT_EQ(p.size(), byte);
    if (p[0] == 13) {
        foglie << pagina;
        return;
    }
    ASSERT_EQ(p[0], 5) << "not a page of a table's b-tree";
    const int celle = (quint8(p[3]) << 8) | quint8(p[4]);
    for (int c = 0; c < celle; ++c)
        fogliaTabella(f, byte, grande(p, (quint8(p[12 + 2 * c]) << 8) | quint8(p[13 + 2 * c])), foglie);
    fogliaTabella(f, byte, grande(p, 8), foglie);
}

} // namespace

void CambiaTestoRiga(const QString &file, const char *tabella, const QString &testo)
{
    struct stat prima;
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &prima), 0);
    const quint32 radiceTabella = RadiceTabella(file, tabella);
    ASSERT_GT(radiceTabella, 1u);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const int byte = dimensionePagina(f);
    ASSERT_GT(byte, 0);
    QList<quint32> foglie;
    fogliaTabella(f, byte, radiceTabella, foglie);
    const QByteArray cercato(reinterpret_cast<const char *>(testo.utf16()), testo.size() * 2);
    for (const quint32 pagina : foglie) {
        ASSERT_TRUE(f.seek(qint64(pagina - 1) * byte));
        QByteArray p = f.read(byte);
        const qsizetype dove = p.indexOf(cercato);
        if (dove < 0)
            continue;
        p[dove] = char(p[dove] + 1);
        ASSERT_TRUE(f.seek(qint64(pagina - 1) * byte));
        ASSERT_EQ(f.write(p), byte);
        f.close();
        rimettiOrari(file, prima);
        return;
    }
    FAIL() << "no row of the table holds the text";
}

void CambiaChiaveIntera(const QString &file, const char *indice)
{
    // An index's cell: its payload's size, then the record.
    cambiaPrimaFoglia(file, radice(file, "index", indice), 2, 10, [](QByteArray &p, qsizetype at) {
        varint(p, at);
        cambiaIntero(p, at, 0);
    });
}

void CambiaInteroRiga(const QString &file, const char *tabella, int colonna)
{
    // A table's cell: its payload's size, the row's number, then the record.
    cambiaPrimaFoglia(file, RadiceTabella(file, tabella), 5, 13, [colonna](QByteArray &p, qsizetype at) {
        varint(p, at);
        varint(p, at);
        cambiaIntero(p, at, colonna);
    });
}

} // namespace qvr::test
