// The league file renamed after its name or season changed: a bare name inside DATA whatever
// the league's name holds, and a rename that cannot be done leaves the file and its stored
// settings as they were.
#include "app/RinominaLega.h"
#include "db/core/LeagueList.h"
#include "db/opening/CurrentLeagueOpening.h"
#include "tests/support/LeagueFactory.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;

TEST(RinominaLega, TheFileNameIsABareNameOfDataWhateverTheLeaguesNameHolds)
{
    EXPECT_EQ(NomeFileLegaDaImpostazioni(QStringLiteral("Lega Amici"), 1, 2006), QStringLiteral("Lega Amici-1-2006.qvr"));
    // Each of the three separators becomes one underscore, so the parts of the name stay readable.
    EXPECT_EQ(NomeFileLegaDaImpostazioni(QStringLiteral("A/B\\C:D"), 12, 2007), QStringLiteral("A_B_C_D-12-2007.qvr"));
    // Names of dots or blanks alone must still end in season and year; what replaces them is left
    // open here.
    for (const char *nome : {"../../fuori", "..", ".nascosta", "..\\..\\x", "a/../../b", "  ", "\t\n"}) {
        const QString file = NomeFileLegaDaImpostazioni(QString::fromUtf8(nome), 1, 2006);
        EXPECT_FALSE(file.contains(u'/') || file.contains(u'\\')) << nome;
        EXPECT_FALSE(file.contains(QStringLiteral(".."))) << nome;
        EXPECT_FALSE(file.startsWith(u'.')) << nome;
        EXPECT_TRUE(file.endsWith(QStringLiteral("-1-2006.qvr"))) << nome;
        EXPECT_EQ(QFileInfo(file).fileName(), file) << nome;
    }
}

namespace {

// Every test starts with its own league, already open, whose stored settings can be changed behind
// the file name's back.
class RinominaLegaTest : public ::testing::Test
{
protected:
    // Stores the name and season a settings window would have stored.
    void cambiaImpostazioni(const QString &nome, int stagione)
    {
        db.EseguiSQL(QStringLiteral("UPDATE Lega SET Nome='%1', Stagione=%2").arg(nome).arg(stagione), true);
    }
    // Reads the stored settings from the file itself, by its bare name, so it works after the
    // league has been closed.
    InfoLega letta(const QString &file)
    {
        InfoLega info;
        info.FileLega = file;
        LeggiInfoLega(fabbrica.cartellaDati, info);
        return info;
    }

    // The order matters: db is initialised from fabbrica and lega, which must be built before it.
    test::LeagueFactory fabbrica;
    test::TestLeague lega;
    LeagueDb &db = fabbrica.openLeague(lega);
};

} // namespace

TEST_F(RinominaLegaTest, ANewNameOrSeasonRenamesTheFileInsideData)
{
    // Taken before the rename, to show afterwards that the "../" in the name put nothing in this
    // folder.
    const QStringList primaFuori = QDir(fabbrica.cartellaDati.percorso()).entryList();
    cambiaImpostazioni(QStringLiteral("../Nuova Lega"), 2);
    // The name and season passed are the old ones; the new ones are already in the database.
    const EsitoRinomina esito = RinominaFileLega(db, lega.nome, lega.stagione);
    ASSERT_TRUE(esito.riuscita) << esito.errore.toStdString();
    // The leading dots are dropped and the slash becomes an underscore; season 2 comes from the
    // update, while the year stays 2006.
    EXPECT_EQ(esito.fileLega, QStringLiteral("data\\_Nuova Lega-2-2006.qvr"));
    // A successful rename leaves the league closed, so the caller has to open it again under the
    // new name.
    EXPECT_FALSE(db.legaAperta());
    EXPECT_FALSE(QFile::exists(fabbrica.dataFile(lega.fileLega())));
    // Only the file name is cleaned: the stored name keeps its "../".
    EXPECT_EQ(letta(QStringLiteral("_Nuova Lega-2-2006.qvr")).Nome, QStringLiteral("../Nuova Lega"));
    EXPECT_EQ(QDir(fabbrica.cartellaDati.percorso()).entryList(), primaFuori);

    // Unchanged settings: the file keeps its name and nothing is reported.
    db.CaricaElencoLeghe();
    ApriLegaPerNome(db, esito.fileLega);
    ASSERT_TRUE(db.legaAperta());
    const EsitoRinomina ancora = RinominaFileLega(db, QStringLiteral("../Nuova Lega"), 2);
    EXPECT_TRUE(ancora.riuscita);
    EXPECT_TRUE(ancora.errore.isEmpty());
    EXPECT_EQ(ancora.fileLega, esito.fileLega);
}

TEST_F(RinominaLegaTest, ARenameThatCannotBeDoneLeavesTheFileAndItsSettingsAsTheyWere)
{
    // Another league already has the name, in another letter case.
    const QString altra = QStringLiteral("ALTRA LEGA-1-2006.qvr");
    // Not a real league, just a file holding the name; its text is compared at the end to show it
    // was not overwritten.
    QFile occupato(fabbrica.dataFile(altra));
    ASSERT_TRUE(occupato.open(QIODevice::WriteOnly));
    occupato.write("un'altra lega");
    occupato.close();

    // Would give "Altra Lega-1-2006.qvr", which must count as taken even on a file system that
    // tells letter cases apart.
    cambiaImpostazioni(QStringLiteral("Altra Lega"), 1);
    const EsitoRinomina esito = RinominaFileLega(db, lega.nome, lega.stagione);
    EXPECT_FALSE(esito.riuscita);
    EXPECT_FALSE(esito.errore.isEmpty());
    // After a failure the result still names the file in use, with its "data\" prefix.
    EXPECT_EQ(esito.fileLega, QStringLiteral("data\\") + lega.fileLega());
    // The update above had already stored the new name, so the failed rename must also put back
    // the old name and season.
    const InfoLega info = letta(lega.fileLega());
    EXPECT_EQ(info.Nome, lega.nome);
    EXPECT_EQ(info.Stagione, lega.stagione);
    // An empty name gives the DATA folder itself; the exact list shows that no third .qvr file is
    // left behind.
    EXPECT_EQ(QDir(fabbrica.dataFile(QString())).entryList({QStringLiteral("*.qvr")}, QDir::Files, QDir::Name),
              (QStringList{altra, lega.fileLega()}));
    QFile rimasto(fabbrica.dataFile(altra));
    ASSERT_TRUE(rimasto.open(QIODevice::ReadOnly));
    EXPECT_EQ(rimasto.readAll(), QByteArray("un'altra lega"));
}
