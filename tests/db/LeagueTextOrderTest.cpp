// The season league and its archive as another program leaves them: their indexes of text
// built in that program's order (here the program's own order turned round, or one that tells
// letter case apart) while the order's key in the files still says the program's version, or
// is missing. No record of a clean close vouches for such files, so their opening rebuilds
// those indexes before anything reads them: every team and player is found by name. Rows that
// a unique index keeps apart only in the other order are the damage they are: the league does
// not open and both files stay as they were.
#include "db/core/LeagueDb.h"
#include "platform/dao/JetFunctions.h"
#include "tests/support/Season.h"

#include <QFile>

#include <cstring>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qvr::test {

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int ordineRovesciato(void *, int aBytes, const void *a, int bBytes, const void *b)
{
    return dao::compareJetText(static_cast<const char16_t *>(b), bBytes / 2, static_cast<const char16_t *>(a), aBytes / 2);
}

// The program's order, but "Nome" and "NOME" apart.
int ordineMaiuscole(void *, int aBytes, const void *a, int bBytes, const void *b)
{
    const int ordine = dao::compareJetText(static_cast<const char16_t *>(a), aBytes / 2, static_cast<const char16_t *>(b), bBytes / 2);
    if (ordine != 0)
        return ordine;
    const int comune = std::min(aBytes, bBytes);
    const int byte = std::memcmp(a, b, size_t(comune));
    return byte != 0 ? byte : aBytes - bBytes;
}

using Ordine = int (*)(void *, int, const void *, int, const void *);

// Opens `file` with the program's functions and another program's text order.
sqlite3 *conAltroOrdine(const QString &file, Ordine ordine)
{
    sqlite3 *h = nullptr;
    EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    dao::registerJetFunctions(h);
    sqlite3_create_collation(h, dao::kTextCollation, SQLITE_UTF16_ALIGNED, nullptr, ordine);
    sqlite3_create_collation(h, dao::kTextCollation, SQLITE_UTF8, nullptr, nullptr);
    return h;
}

void esegui(sqlite3 *h, const QString &sql)
{
    EXPECT_EQ(sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
}

// The text indexes of the file built in the reversed order; the order's key left as the
// program wrote it, or taken away.
void indiciRovesciati(const QString &file, bool togliChiave)
{
    sqlite3 *h = conAltroOrdine(file, ordineRovesciato);
    esegui(h, QStringLiteral("REINDEX JETTEXT"));
    if (togliChiave)
        esegui(h, QStringLiteral("DELETE FROM qvr_info WHERE key = 'collation'"));
    sqlite3_close(h);
}

// What a connection with the program's order reads of the file without rebuilding anything:
// how many of `nomi` a lookup by name in capitals finds through the index of `tabella`,
// SQLite's full check and the order's key.
struct Lettura
{
    int trovati = 0;
    QString verifica;
    QString chiave;
};

Lettura leggi(const QString &file, const QString &tabella, const QString &indice, const QStringList &nomi)
{
    Lettura l;
    sqlite3 *h = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    dao::registerJetFunctions(h);
    const QByteArray cerca = QStringLiteral("SELECT count(*) FROM %1 INDEXED BY \"%2\" WHERE Nome = ?1").arg(tabella, indice).toUtf8();
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(h, cerca.constData(), -1, &st, nullptr);
    for (const QString &nome : nomi) {
        const QByteArray utf8 = nome.toUpper().toUtf8();
        sqlite3_bind_text(st, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0)
            ++l.trovati;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    const auto testo = [h](const char *sql) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
        QStringList righe;
        while (sqlite3_step(s) == SQLITE_ROW)
            righe << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        return righe.join(u'\n');
    };
    l.verifica = testo("PRAGMA integrity_check");
    l.chiave = testo("SELECT value FROM qvr_info WHERE key = 'collation'");
    sqlite3_close(h);
    return l;
}

QStringList nomiDi(dao::Database &db, const QString &tabella)
{
    QStringList nomi;
    db.CreateQueryDef(QString(), QStringLiteral("SELECT DISTINCT Nome FROM %1;").arg(tabella)).ReadRows([&](const dao::Row &r) {
        nomi << r[0].toString();
    });
    return nomi;
}

// How many of `nomi` the program finds by name, in capitals.
int trovatiDalProgramma(dao::Database &db, const QString &tabella, const QStringList &nomi)
{
    dao::QueryDef q = db.CreateQueryDef(QString(), QStringLiteral("PARAMETERS [N] Text; SELECT Count(*) FROM %1 WHERE Nome = [N];").arg(tabella));
    int trovati = 0;
    for (const QString &nome : nomi) {
        q.SetParameter(QStringLiteral("N"), nome.toUpper());
        dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
        trovati += rs[0].Value().toInt() > 0 ? 1 : 0;
    }
    return trovati;
}

qint16 indiceDellaStagione(LeagueDb &db)
{
    db.CaricaElencoLeghe();
    for (qsizetype i = 0; i < db.ElencoLeghe().size(); ++i)
        if (db.ElencoLeghe()[i].Nome == Season::lega().nome)
            return qint16(i);
    return -1;
}

} // namespace

TEST(LeagueTextOrder, IndexesBuiltInAnotherOrderAreRebuiltAtTheOpening)
{
    for (const bool togliChiave : {false, true}) {
        SCOPED_TRACE(togliChiave ? "no order key" : "order key left at 1");
        Season s;
        const QString lega = s.db().leagueHandle().Name();
        const QString archivio = s.db().archiveHandle().Name();
        const QStringList squadre = nomiDi(s.db().leagueHandle(), QStringLiteral("Fantasquadra"));
        const QStringList giocatori = nomiDi(s.db().archiveHandle(), QStringLiteral("GiocatoreA"));
        ASSERT_EQ(squadre.size(), Season::kSquadre);
        ASSERT_GE(giocatori.size(), 590);
        s.db().ChiudiLegaCorrente();
        indiciRovesciati(lega, togliChiave);
        indiciRovesciati(archivio, togliChiave);
        const Lettura prima = leggi(lega, QStringLiteral("Fantasquadra"), QStringLiteral("Fantasquadra$FantasquadraNome"), squadre);
        ASSERT_LT(prima.trovati, squadre.size()) << "the index is in the program's order: the case shows nothing";
        ASSERT_NE(prima.verifica, QStringLiteral("ok"));

        ASSERT_TRUE(s.db().ApriLegaPerIndice(indiceDellaStagione(s.db())));
        EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
        EXPECT_EQ(trovatiDalProgramma(s.db().leagueHandle(), QStringLiteral("Fantasquadra"), squadre), squadre.size());
        EXPECT_EQ(trovatiDalProgramma(s.db().archiveHandle(), QStringLiteral("GiocatoreA"), giocatori), giocatori.size());
        s.db().ChiudiLegaCorrente();

        const Lettura dopoLega = leggi(lega, QStringLiteral("Fantasquadra"), QStringLiteral("Fantasquadra$FantasquadraNome"), squadre);
        const Lettura dopoArchivio = leggi(archivio, QStringLiteral("GiocatoreA"), QStringLiteral("GiocatoreA$Nome"), giocatori);
        EXPECT_EQ(dopoLega.trovati, squadre.size());
        EXPECT_EQ(dopoArchivio.trovati, giocatori.size());
        for (const Lettura &dopo : {dopoLega, dopoArchivio}) {
            EXPECT_EQ(dopo.verifica, QStringLiteral("ok"));
            EXPECT_EQ(dopo.chiave, QString::number(dao::kTextOrderVersion));
        }

        // Closed cleanly, the files are trusted again: the next opening writes nothing.
        const QByteArray legaChiusa = bytesOf(lega);
        const QByteArray archivioChiuso = bytesOf(archivio);
        ASSERT_TRUE(s.db().ApriLegaPerIndice(indiceDellaStagione(s.db())));
        EXPECT_TRUE(bytesOf(lega) == legaChiusa);
        EXPECT_TRUE(bytesOf(archivio) == archivioChiuso);
    }
}

// Another program that told letter case apart let two keys of one unique index differ only
// in case: in either file, the league is refused as damaged and neither file is written.
TEST(LeagueTextOrder, KeysEqualOnlyInTheProgramsOrderAreDamage)
{
    struct Caso
    {
        bool nellArchivio;
        const char *doppione;
    };
    const Caso casi[] = {
        {false, "INSERT INTO Opzione (Nome, Valore) VALUES ('Doppia', '1'), ('DOPPIA', '2')"},
        {true, "INSERT INTO StatisticheInfo (Lega) VALUES ('Doppia'), ('DOPPIA')"},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.doppione);
        Season s;
        const QString lega = s.db().leagueHandle().Name();
        const QString archivio = s.db().archiveHandle().Name();
        const TestLeague nomi = Season::lega();
        s.db().ChiudiLegaCorrente();
        {
            sqlite3 *h = conAltroOrdine(caso.nellArchivio ? archivio : lega, ordineMaiuscole);
            esegui(h, QStringLiteral("REINDEX JETTEXT"));
            esegui(h, QString::fromLatin1(caso.doppione));
            ASSERT_EQ(sqlite3_changes(h), 2);
            sqlite3_close(h);
        }
        const QByteArray legaPrima = bytesOf(lega);
        const QByteArray archivioPrima = bytesOf(archivio);

        EXPECT_FALSE(s.db().ApriLegaPerIndice(indiceDellaStagione(s.db())));
        ASSERT_EQ(s.f.ui.boxes().size(), 1);
        EXPECT_EQ(s.f.ui.boxes()[0].text,
                  QStringLiteral("Il file %1 di questa Lega è danneggiato. La Lega non è stata aperta e il file è stato "
                                 "lasciato com'era. Si puo' provare a recuperare un backup.")
                      .arg(caso.nellArchivio ? nomi.fileArchivio() : nomi.fileLega()));
        EXPECT_FALSE(s.db().legaAperta());
        EXPECT_TRUE(bytesOf(lega) == legaPrima);
        EXPECT_TRUE(bytesOf(archivio) == archivioPrima);
    }
}

} // namespace qvr::test
