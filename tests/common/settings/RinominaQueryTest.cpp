#include "common/IniValori.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/RinominaQuery.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qvr;

namespace {

const char *const kEstensioni[] = {".qry", ".ord", ".vis", ".int"};

class RinominaQueryTest : public ::testing::Test
{
protected:
    test::TempDir dir;
    CartellaDati cartella{dir.path()};

    // A shipped numbered set whose files say where they came from.
    void numerato(int numero)
    {
        for (const char *ext : kEstensioni) {
            const QString nome = QString::number(numero) + QString::fromLatin1(ext);
            dir.write(QStringLiteral("Query/") + nome, "shipped " + nome.toUtf8());
        }
    }
    void marcatore() { dir.write(QStringLiteral("Query/Rename!.txt"), ""); }
    QStringList contenuto() const
    {
        return QDir(dir.file(QStringLiteral("Query"))).entryList(QDir::Files, QDir::Name);
    }
};

} // namespace

TEST_F(RinominaQueryTest, EveryNumberedSetTakesItsTitleAndTheMarkerGoes)
{
    for (int n = 1; n <= 32; ++n)
        numerato(n);
    marcatore();
    // A titled set saved earlier is replaced by the shipped one.
    for (const char *ext : kEstensioni)
        dir.write(QStringLiteral("Query/Pararigori") + QString::fromLatin1(ext), "old");

    ASSERT_TRUE(RinominaQueryStatistiche(cartella).ok);

    const QStringList files = contenuto();
    EXPECT_EQ(files.size(), 128);
    EXPECT_FALSE(files.contains(QStringLiteral("Rename!.txt")));
    for (int n = 1; n <= 32; ++n)
        EXPECT_FALSE(files.contains(QString::number(n) + QStringLiteral(".qry"))) << n;
    EXPECT_EQ(dir.read(QStringLiteral("Query/Pararigori.vis")), QByteArray("shipped 31.vis"));
    EXPECT_EQ(dir.read(QStringLiteral("Query/Autogoleador.qry")), QByteArray("shipped 1.qry"));
    EXPECT_EQ(dir.read(QStringLiteral("Query/Difese più forti.int")), QByteArray("shipped 4.int"));
    EXPECT_EQ(dir.read(QStringLiteral("Query/Rigoristi...mancati.ord")), QByteArray("shipped 32.ord"));
    EXPECT_TRUE(files.contains(
        QStringLiteral("Giocatori con migliore Rendimento sulla Media Voto (costo 1 credito).qry")));
}

TEST_F(RinominaQueryTest, WithoutQueryFolderOrMarkerNothingIsTouched)
{
    EXPECT_TRUE(RinominaQueryStatistiche(cartella).ok);
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("Query"))));

    numerato(31); // a user's own set saved under a number
    EXPECT_TRUE(RinominaQueryStatistiche(cartella).ok);
    EXPECT_EQ(contenuto().size(), 4);
    EXPECT_TRUE(contenuto().contains(QStringLiteral("31.qry")));
}

TEST_F(RinominaQueryTest, MissingShippedFilesAreSkippedAndTheMarkerStillGoes)
{
    numerato(1);
    numerato(31);
    QFile::remove(dir.file(QStringLiteral("Query/31.vis")));
    dir.write(QStringLiteral("Query/Pararigori.vis"), "user's own");
    dir.write(QStringLiteral("Query/RENAME!.TXT"), ""); // names in any case

    const EsitoRinominaQuery esito = RinominaQueryStatistiche(cartella);
    EXPECT_TRUE(esito.ok) << qPrintable(esito.errore);

    EXPECT_FALSE(contenuto().contains(QStringLiteral("RENAME!.TXT")));
    EXPECT_EQ(dir.read(QStringLiteral("Query/Autogoleador.vis")), QByteArray("shipped 1.vis"));
    EXPECT_EQ(dir.read(QStringLiteral("Query/Pararigori.qry")), QByteArray("shipped 31.qry"));
    // Nothing was shipped to replace it, so the titled file stays.
    EXPECT_EQ(dir.read(QStringLiteral("Query/Pararigori.vis")), QByteArray("user's own"));
    // The next start finds no marker and does nothing.
    EXPECT_TRUE(RinominaQueryStatistiche(cartella).ok);
}

TEST_F(RinominaQueryTest, AFileThatCannotBeRenamedStopsAndKeepsTheMarker)
{
    numerato(1);
    marcatore();
    // A folder of the titled name cannot be deleted as a file: a real failure.
    QDir().mkpath(dir.file(QStringLiteral("Query/Autogoleador.vis")));
    const EsitoRinominaQuery esito = RinominaQueryStatistiche(cartella);
    EXPECT_FALSE(esito.ok);
    EXPECT_EQ(esito.errore, QStringLiteral("Autogoleador.vis"));
    EXPECT_TRUE(contenuto().contains(QStringLiteral("Rename!.txt")));
}

TEST_F(RinominaQueryTest, TheQueryFileNamesItsSetByTheTitle)
{
    const auto nome = [this](const QString &titolo) {
        return LeggiValoreIni(dir.file(QStringLiteral("Query/") + titolo + QStringLiteral(".qry")),
                              QStringLiteral("QueryDef"), QStringLiteral("Nome"), QStringLiteral("?"));
    };
    const auto qry = [this](const QString &base, const QByteArray &nome) {
        dir.write(QStringLiteral("Query/") + base + QStringLiteral(".qry"), "[QueryDef]\r\nNome=" + nome + "\r\n");
    };
    // Sets renamed by an earlier start that left their number in the key, and a user's own
    // set under a shipped title: no marker, so only the keys are looked at.
    qry(QStringLiteral("Pararigori"), "31");
    qry(QStringLiteral("Autogoleador"), "Le mie autoreti");
    ASSERT_TRUE(RinominaQueryStatistiche(cartella).ok);
    EXPECT_EQ(nome(QStringLiteral("Pararigori")), QStringLiteral("Pararigori"));
    EXPECT_EQ(nome(QStringLiteral("Autogoleador")), QStringLiteral("Le mie autoreti"));

    // A numbered set copied from an earlier release, renamed with the marker.
    numerato(2);
    qry(QStringLiteral("2"), "2");
    marcatore();
    ASSERT_TRUE(RinominaQueryStatistiche(cartella).ok);
    EXPECT_EQ(nome(QStringLiteral("Classifica Cannonieri")), QStringLiteral("Classifica Cannonieri"));
    EXPECT_FALSE(contenuto().contains(QStringLiteral("2.qry")));
}
