// Site settings: the FTP password sealed in the file and opened on load, an older clear
// password read as it is, a foreign sealed value read as empty; the skin variables and the
// published queries.
#include "db/site/SiteSettings.h"
#include "platform/secret/UserSecret.h"
#include "tests/db/settings/SettingsFixture.h"

#include <QFile>

namespace qvr::test {

// Adds a key holder to the settings fixture. Its key file lies under the factory's folder, and
// since a fixture is built anew for each test, no test sees another one's folder object or holder.
class SiteSettingsTest : public SettingsTest
{
protected:
    // f belongs to the base class, so it is ready when the path is made from it.
    SiteSettingsTest() : segreto(f.folder.path() + QStringLiteral("/chiave/utente.key")) {}

    cSito sito(const QString &password)
    {
        cSito s;
        s.Skin = QStringLiteral("Classic");
        s.Cartella = QStringLiteral("/home/sito");
        s.FTPServer = QStringLiteral("ftp://esempio");
        s.FTPUsername = QStringLiteral("utente");
        s.FTPPassword = password;
        s.PASV = true;
        return s;
    }
    // Reads the column directly, without the opening that CaricaSito does, so a test sees what the
    // file really holds.
    QString passwordNelFile() { return valore(QStringLiteral("SELECT FTPPassword FROM Sito;")).toString(); }

    secret::UserSecret segreto;
};

TEST_F(SiteSettingsTest, PasswordIsSealedInTheFileAndOpenedOnLoad)
{
    // Fifty characters with an apostrophe, a double quote and a letter outside ASCII, so length,
    // quoting and encoding are all put to the test on the way to the file and back.
    const QString password = QStringLiteral("p@ss'wörd\"lunga-di-cinquanta-caratteri-01234567890");
    ASSERT_EQ(password.size(), 50);
    ASSERT_TRUE(AggiungiSito(db, segreto, sito(password)));
    EXPECT_FALSE(passwordNelFile().contains(QStringLiteral("wörd")));
    EXPECT_TRUE(secret::UserSecret::looksSealed(passwordNelFile()));
    cSito letto;
    CaricaSito(db, segreto, letto);
    EXPECT_EQ(letto.FTPPassword, password);
    EXPECT_EQ(letto.Skin, QStringLiteral("Classic"));
    EXPECT_TRUE(letto.PASV);
    // No box may show the password either.
    EXPECT_FALSE(messaggi().join(QLatin1Char(' ')).contains(password));
}

TEST_F(SiteSettingsTest, OlderClearPasswordReadsAsItIsAndForeignSealReadsEmpty)
{
    // Written by plain SQL, so the value reaches the table without passing through the sealing in
    // AggiungiSito.
    sql(QStringLiteral("INSERT INTO Sito (Skin, FTPPassword) VALUES ('Vecchia', 'chiara');"));
    cSito letto;
    CaricaSito(db, segreto, letto);
    EXPECT_EQ(letto.FTPPassword, QStringLiteral("chiara"));
    // The table is emptied first, so that the raw read below finds the newly saved row. Loading
    // and saving again is what turns the clear value into a sealed one.
    SvuotaSito(db);
    AggiungiSito(db, segreto, letto);
    EXPECT_NE(passwordNelFile(), QStringLiteral("chiara"));

    // A holder with a different key file cannot open the value. Only the password comes back
    // empty; the skin of the same row is still read.
    secret::UserSecret altro(f.folder.path() + QStringLiteral("/altra/utente.key"));
    cSito straniero;
    CaricaSito(db, altro, straniero);
    EXPECT_TRUE(straniero.FTPPassword.isEmpty());
    EXPECT_EQ(straniero.Skin, QStringLiteral("Vecchia"));
}

TEST_F(SiteSettingsTest, WithoutAUsableKeyThePasswordIsLeftOutNeverStoredInClear)
{
    // The key's folder would lie under a file: no key can be made.
    QFile blocco(f.folder.path() + QStringLiteral("/blocco"));
    // Opening for writing creates the file, so its name can no longer serve as a folder.
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    secret::UserSecret senzaChiave(blocco.fileName() + QStringLiteral("/utente.key"));
    // The save still succeeds: the other settings are stored, the password column stays empty and
    // a single box tells the user.
    ASSERT_TRUE(AggiungiSito(db, senzaChiave, sito(QStringLiteral("segreta"))));
    EXPECT_TRUE(passwordNelFile().isEmpty());
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes().first().text.startsWith(QStringLiteral("La password FTP non è stata salvata")));
    cSito letto;
    CaricaSito(db, segreto, letto);
    EXPECT_EQ(letto.FTPServer, QStringLiteral("ftp://esempio"));
    EXPECT_TRUE(letto.FTPPassword.isEmpty());
}

TEST_F(SiteSettingsTest, EmptyTableSetsOnlyTheSkin)
{
    // All fields are filled first, to show which ones a load from a table without rows touches:
    // Skin is cleared, the folder and the password stay.
    cSito s = sito(QStringLiteral("x"));
    CaricaSito(db, segreto, s);
    EXPECT_TRUE(s.Skin.isEmpty());
    EXPECT_EQ(s.Cartella, QStringLiteral("/home/sito"));
    EXPECT_EQ(s.FTPPassword, QStringLiteral("x"));
}

TEST_F(SiteSettingsTest, VariablesByNameAndBySkin)
{
    // The names cover a plain one, one with a second colon, and one of a skin whose name merely
    // begins with the same letters.
    for (const auto &[nome, v] : QList<QPair<QString, QString>>{{QStringLiteral("classic:titolo"), QStringLiteral(" T ")},
                                                                 {QStringLiteral("classic:a:b"), QStringLiteral("ab")},
                                                                 {QStringLiteral("Classic2:titolo"), QStringLiteral("no")}})
        ASSERT_TRUE(AggiungiSitoVariabili(db, {nome, v}));

    // Differs from the stored name in case and by a trailing blank, yet finds it. The value keeps
    // its own blanks.
    cSitoVariabili cercata{QStringLiteral("Classic:Titolo "), {}};
    ASSERT_TRUE(LeggiSitoVariabili(db, cercata));
    EXPECT_EQ(cercata.Valore, QStringLiteral(" T "));
    cSitoVariabili assente{QStringLiteral("Classic:manca"), {}};
    LeggiSitoVariabili(db, assente);
    // A variable that is not found gives this marker as its value, and the name asked for is left
    // alone.
    EXPECT_EQ(assente.Valore, QStringLiteral("***NONTROVATA***"));
    EXPECT_EQ(assente.Nome, QStringLiteral("Classic:manca"));

    QList<cSitoVariabili> variabili;
    ListaVariabiliSito(db, QStringLiteral("Classic"), variabili);
    // Names come back without the skin and its colon. The cut is at the first colon, so
    // "classic:a:b" gives "a:b", and the Classic2 variable is not listed.
    ASSERT_EQ(variabili.size(), 2);
    QStringList nomi{variabili[0].Nome, variabili[1].Nome};
    // Sorted here, so the test does not depend on the order of the list.
    nomi.sort();
    EXPECT_EQ(nomi, (QStringList{"a:b", "titolo"}));

    // Saving twice leaves one row with the second value.
    EliminaSitoVariabili(db, {QStringLiteral("classic:titolo"), {}});
    AggiungiSitoVariabili(db, {QStringLiteral("classic:titolo"), QStringLiteral("nuovo")});
    EXPECT_EQ(conta(QStringLiteral("SitoVariabili")), 3);
    // Without a deletion first, a second add of the same name is refused, even when the case
    // differs.
    EXPECT_FALSE(AggiungiSitoVariabili(db, {QStringLiteral("Classic:Titolo"), QStringLiteral("doppio")}));
}

TEST_F(SiteSettingsTest, PublishedQueries)
{
    QList<cSitoQuery> query{cSitoQuery{}};
    ListaQuerySito(db, query);
    EXPECT_TRUE(query.isEmpty());
    AggiungiSitoQuery(db, {1, QStringLiteral(" Migliori ")});
    AggiungiSitoQuery(db, {2, QStringLiteral("Peggiori")});
    // Deleting a key that has no row counts as success and shows no error box.
    EXPECT_TRUE(EliminaSitoQuery(db, {9, {}}));
    EliminaSitoQuery(db, {2, {}});
    ListaQuerySito(db, query);
    ASSERT_EQ(query.size(), 1);
    // Unlike a variable's value, the query's name is stored without its outer blanks.
    EXPECT_EQ(query[0].Nome, QStringLiteral("Migliori"));
    EXPECT_EQ(erroriRiportati(), 0);
}

} // namespace qvr::test
