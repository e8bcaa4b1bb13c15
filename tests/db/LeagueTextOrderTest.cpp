// The season league and its archive as another program leaves them: their indexes of text
// built in that program's order (here the program's own order turned round, or one that tells
// letter case apart) while the order's key in the files still says the program's version, or
// is missing. No record of a clean close vouches for such files, so their opening rebuilds
// those indexes before anything reads them: every team and player is found by name. Rows that
// a unique index keeps apart only in the other order are the damage they are: the league does
// not open and both files stay as they were.
#include "db/core/LeagueDb.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "platform/dao/JetFunctions.h"
#include "tests/support/OrdineTesto.h"
#include "tests/support/Season.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace qvr::test {

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens `file` with the program's functions and another program's text order.
sqlite3 *conAltroOrdine(const QString &file, OrdineTesti ordine)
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

QStringList nomiDi(dao::Database &db, const QString &tabella)
{
    QStringList nomi;
    dao::QueryDef q = db.CreateQueryDef(QString(), QStringLiteral("SELECT DISTINCT Nome FROM %1;").arg(tabella));
    q.ReadRows([&](const dao::Row &r) { nomi << r[0].toString(); });
    return nomi;
}

// How many of `nomi` the program finds by name, in capitals.
int trovatiDalProgramma(dao::Database &db, const QString &tabella, const QStringList &nomi)
{
    dao::QueryDef q = db.CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS [N] Text; SELECT Count(*) FROM %1 WHERE Nome = [N];").arg(tabella));
    int trovati = 0;
    for (const QString &nome : nomi) {
        q.SetParameter(QStringLiteral("N"), nome.toUpper());
        dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
        trovati += rs[0].Value().toInt() > 0 ? 1 : 0;
    }
    return trovati;
}

} // namespace

// The names of one table, looked up through its index of names.
struct Nomi
{
    dao::Database *db;
    QString file;
    QString tabella;
    QString indice;
    QStringList nomi;
};

TEST(LeagueTextOrder, IndexesBuiltInAnotherOrderAreRebuiltAtTheOpening)
{
    for (const bool togliChiave : {false, true}) {
        SCOPED_TRACE(togliChiave ? "no order key" : "order key left at 1");
        Season s;
        LeagueDb &db = s.db();
        const auto di = [](dao::Database &file, const char *tabella, const char *indice) {
            return Nomi{&file, file.Name(), QString::fromLatin1(tabella), QString::fromLatin1(indice),
                        nomiDi(file, QString::fromLatin1(tabella))};
        };
        const Nomi squadre = di(db.leagueHandle(), "Fantasquadra", "Fantasquadra$FantasquadraNome");
        const Nomi giocatori = di(db.archiveHandle(), "GiocatoreA", "GiocatoreA$Nome");
        ASSERT_EQ(squadre.nomi.size(), Season::kSquadre);
        ASSERT_GE(giocatori.nomi.size(), 590);
        const auto letti = [](const Nomi &n) { return leggiConOrdineDelProgramma(n.file, n.tabella, n.indice, n.nomi); };
        db.ChiudiLegaCorrente();
        IndiciInAltroOrdine(squadre.file, ordineRovesciato, togliChiave);
        IndiciInAltroOrdine(giocatori.file, ordineRovesciato, togliChiave);
        const LetturaConOrdine prima = letti(squadre);
        ASSERT_LT(prima.trovati, squadre.nomi.size()) << "the index is in the program's order: the case shows nothing";
        ASSERT_NE(prima.verifica, QStringLiteral("ok"));

        ASSERT_TRUE(ApriLegaPerIndice(db, Season::indiceNellElenco(db)));
        EXPECT_TRUE(s.f.ui.boxes().isEmpty()) << s.f.ui.texts().join(u'\n').toStdString();
        for (const Nomi &n : {squadre, giocatori})
            EXPECT_EQ(trovatiDalProgramma(*n.db, n.tabella, n.nomi), n.nomi.size()) << n.tabella.toStdString();
        db.ChiudiLegaCorrente();

        for (const Nomi &n : {squadre, giocatori}) {
            SCOPED_TRACE(n.file.toStdString());
            const LetturaConOrdine dopo = letti(n);
            EXPECT_EQ(dopo.trovati, n.nomi.size());
            EXPECT_EQ(dopo.verifica, QStringLiteral("ok"));
            EXPECT_EQ(dopo.chiave, QString::number(dao::kTextOrderVersion));
        }

        // Closed cleanly, the files are trusted again: the next opening writes nothing.
        const QByteArray legaChiusa = bytesOf(squadre.file);
        const QByteArray archivioChiuso = bytesOf(giocatori.file);
        ASSERT_TRUE(ApriLegaPerIndice(db, Season::indiceNellElenco(db)));
        EXPECT_TRUE(bytesOf(squadre.file) == legaChiusa);
        EXPECT_TRUE(bytesOf(giocatori.file) == archivioChiuso);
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

        EXPECT_FALSE(ApriLegaPerIndice(s.db(), Season::indiceNellElenco(s.db())));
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
