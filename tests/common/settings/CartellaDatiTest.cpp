#include "common/settings/CartellaDati.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qvr;
using namespace Qt::StringLiterals;

namespace {

class PrimaEsecuzioneTest : public ::testing::Test
{
protected:
    test::TempDir dir;
    ui::ScriptedUi ui;
    AmbienteCartellaDati ambiente{dir.file(u"programma"_s), dir.file(u"Documenti"_s), false};

    QString dati(const QString &relativo = {}) const { return dir.file(u"Documenti/Quorvane/"_s + relativo); }
    QByteArray leggiDati(const QString &relativo) const { return dir.read(u"Documenti/Quorvane/"_s + relativo); }
    void spedisci(const QString &relativo, const QByteArray &contenuto = "shipped")
    {
        dir.write(u"programma/"_s + relativo, contenuto);
    }
    // What the installation puts into the program folder (some of it, as shipped names vary).
    void installazione()
    {
        spedisci(u"QVR.ini"_s, "[Quorvane 2006]\r\nBkpAvvio=True\r\n");
        spedisci(u"Inet.INI"_s);
        spedisci(u"SmartWindows.ini"_s);
        spedisci(u"firstex.exc"_s);
        spedisci(u"install.exc"_s);  // the installer puts its own marker: never copied
        spedisci(u"leggimi.htm"_s);  // not a settings file
        spedisci(u"Data/Esempio-2006-2006.qvr"_s, "shipped league");
        spedisci(u"Data/ArchivioA2006Serie.qva"_s, "shipped archive");
        spedisci(u"Query/1.qry"_s);
        spedisci(u"Query/Rename!.txt"_s);
        spedisci(u"siti/skin/base/index.htm"_s);
    }
    QStringList voci(const QString &relativo = {}) const
    {
        return QDir(dati(relativo)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace

TEST_F(PrimaEsecuzioneTest, NewDataFolderIsFilledFromTheProgramFolderAfterAWarning)
{
    installazione();
    const EsitoPreparazione esito = PreparaCartellaDati(ambiente, ui);
    ASSERT_TRUE(esito.ok) << qPrintable(esito.errore);
    EXPECT_EQ(esito.cartella.percorso(), dati());

    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(ui.boxes()[0].title, ui::appTitle());
    EXPECT_EQ(ui.texts()[0],
              u"Attenzione: ora Quorvane copierà tutti i dati delle tue leghe, siti e configurazioni in una "
              "sottocartella 'Quorvane' della tua cartella Documenti. Il processo può essere lungo, ti "
              "preghiamo di attendere: al termine dell'operazione il programma sarà avviato "
              "automaticamente. \rQuesta operazione verrà effettuata solo alla prima esecuzione."_s);

    // Files that were shipped are copied under their names; the others are not made up.
    EXPECT_EQ(voci(), (QStringList{u"Autobkp"_s, u"Inet.INI"_s, u"QVR.ini"_s, u"SmartWindows.ini"_s,
                                   u"data"_s, u"dispo"_s, u"dl"_s, u"firstex.exc"_s, u"foto"_s,
                                   u"query"_s, u"siti"_s, u"winsave"_s}));
    // Folders take the names of the table ("Data" arrives as "data") with all their content;
    // those the program folder lacks are made empty.
    EXPECT_EQ(leggiDati(u"data/Esempio-2006-2006.qvr"_s), QByteArray("shipped league"));
    EXPECT_EQ(voci(u"query"_s), (QStringList{u"1.qry"_s, u"Rename!.txt"_s}));
    EXPECT_EQ(leggiDati(u"siti/skin/base/index.htm"_s), QByteArray("shipped"));
    EXPECT_TRUE(voci(u"foto"_s).isEmpty());
    EXPECT_TRUE(QFileInfo(dati(u"winsave"_s)).isDir());

    // The next start finds the options file and copies nothing.
    QFile::remove(dati(u"firstex.exc"_s));
    ui.clear();
    ASSERT_TRUE(PreparaCartellaDati(ambiente, ui).ok);
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dati(u"firstex.exc"_s)));
}

TEST_F(PrimaEsecuzioneTest, AFolderWithoutOptionsFileIsNewButItsLeaguesAreKept)
{
    installazione();
    dir.write(u"Documenti/Quorvane/DATA/Esempio-2006-2006.qvr"_s, "the user's league");
    dir.write(u"Documenti/Quorvane/Query/1.qry"_s, "old query");
    dir.write(u"Documenti/Quorvane/inet.ini"_s, "old settings");

    ASSERT_TRUE(PreparaCartellaDati(ambiente, ui).ok);
    EXPECT_EQ(ui.boxes().size(), 1);
    // Existing folders are the same folders whatever their case, and are filled again...
    EXPECT_FALSE(QFileInfo::exists(dati(u"data"_s)));
    EXPECT_FALSE(QFileInfo::exists(dati(u"query"_s)));
    EXPECT_EQ(leggiDati(u"Query/1.qry"_s), QByteArray("shipped"));
    EXPECT_EQ(leggiDati(u"inet.ini"_s), QByteArray("shipped"));
    EXPECT_EQ(leggiDati(u"DATA/ArchivioA2006Serie.qva"_s), QByteArray("shipped archive"));
    // ...but a league already there is never replaced by the shipped one.
    EXPECT_EQ(leggiDati(u"DATA/Esempio-2006-2006.qvr"_s), QByteArray("the user's league"));
}

TEST_F(PrimaEsecuzioneTest, NoDocFolderUsesTheProgramFolderAsItIs)
{
    ambiente.modoNoDocFolder = true;
    spedisci(u"Inet.INI"_s); // no options file: still no first run
    const EsitoPreparazione esito = PreparaCartellaDati(ambiente, ui);
    ASSERT_TRUE(esito.ok);
    EXPECT_EQ(esito.cartella.percorso(), dir.file(u"programma/"_s));
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dati()));
}

TEST_F(PrimaEsecuzioneTest, DevelopmentModeHasItsOwnFolderAndTestFileAndNoBox)
{
    installazione();
    ambiente.modoNoDocFolder = true; // plays no part here
    QDir().mkpath(dir.file(u"Documenti/Dev_Quorvane/foto"_s)); // an existing folder is no failure
    dir.write(u"Documenti/Dev_Quorvane/QVR.ini"_s, "not the test file of this mode");

    const EsitoPreparazione esito = PreparaCartellaDatiSviluppo(ambiente, ui);
    ASSERT_TRUE(esito.ok) << qPrintable(esito.errore);
    EXPECT_EQ(esito.cartella.percorso(), dir.file(u"Documenti/Dev_Quorvane/"_s));
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_EQ(dir.read(u"Documenti/Dev_Quorvane/data/ArchivioA2006Serie.qva"_s), QByteArray("shipped archive"));

    dir.write(u"Documenti/Dev_Quorvane/QVR2000.ini"_s, "");
    dir.write(u"programma/Query/2.qry"_s, "later");
    ASSERT_TRUE(PreparaCartellaDatiSviluppo(ambiente, ui).ok);
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"Documenti/Dev_Quorvane/query/2.qry"_s)));
}

TEST_F(PrimaEsecuzioneTest, ADataFolderThatCannotBeMadeIsReported)
{
    dir.write(u"Documenti"_s, "a file where the documents folder should be");
    const EsitoPreparazione esito = PreparaCartellaDati(ambiente, ui);
    EXPECT_FALSE(esito.ok);
    EXPECT_FALSE(esito.errore.isEmpty());
    EXPECT_TRUE(ui.boxes().isEmpty());
}
