// The standings columns kept per league file and group in ColonneClassifica.INI, and the
// presets of the column chooser.
#include "engine/standings/ColonneClassifica.h"
#include "common/settings/CartellaDati.h"
#include "platform/ini/IniFile.h"
#include "views/standings/GrigliaClassifica.h"
#include "tests/support/TempDir.h"

#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace qvr::test {

namespace {

// Checks which standings columns are visible, as stored in an INI file under one section per
// league file and group. Loading starts from built-in defaults and lets the keys of the section
// override them; saving writes the whole section back. The fixture keeps the file in a temporary
// folder, so tests can write raw text, load it, save flags and compare. The remaining tests cover
// the text interpretation behind loading, the presets, and the split of columns over the chooser's
// tabs.
const QString kLega = QStringLiteral("data\\Amici.qvr");

class ColonneClassificaFile : public ::testing::Test
{
protected:
    QString fileIni() const { return cartella.file(QStringLiteral("ColonneClassifica.INI")); }
    void scrivi(const QByteArray &testo) const { cartella.write(QStringLiteral("ColonneClassifica.INI"), testo); }
    // Group 17 by default, matching the [Amici*17] sections the tests write.
    FlagColonneClassifica carica(qint32 girone = 17) const { return CaricaColonneClassifica(fileIni(), kLega, girone); }
    // Counts over the governed columns alone, so an index outside that list never adds to the
    // total.
    static int visibili(const FlagColonneClassifica &f)
    {
        int n = 0;
        for (const ColonnaClassifica &c : ColonneClassificaGovernate())
            n += f.visibile(c.indice) ? 1 : 0;
        return n;
    }

    TempDir cartella;
};

} // namespace

TEST(ColonneClassifica, SectionIsTheLeagueFileBaseNameAndTheGroup)
{
    // Folder and extension are dropped with either kind of slash, and outer spaces are trimmed
    // while inner ones stay. A negative group keeps its sign.
    EXPECT_EQ(SezioneColonneClassifica(QStringLiteral("data\\Amici.qvr"), 17), QStringLiteral("Amici*17"));
    EXPECT_EQ(SezioneColonneClassifica(QStringLiteral(" data\\Lega 2-1-2006.qvr "), 3), QStringLiteral("Lega 2-1-2006*3"));
    EXPECT_EQ(SezioneColonneClassifica(QStringLiteral("data/Amici.qvr"), -1), QStringLiteral("Amici*-1"));
}

TEST(ColonneClassifica, StoredTextsReadAsBooleanWordsNumbersOrNothing)
{
    struct Caso
    {
        QString letto;
        // nullopt means the text decides nothing and the column keeps its default, which differs
        // from a stored false.
        std::optional<bool> atteso;
    };
    // Words match in any case with spaces around them. Otherwise a number counts as true unless it
    // is zero, with a comma accepted as decimal sign. The explicit length 10 keeps the zero
    // character and "Falso" in the string, so the case shows that reading stops at the zero. In
    // the last one, 300 characters are cut to 255 zeros, hence false.
    const Caso casi[] = {
        {QStringLiteral("Vero"), true},
        {QStringLiteral("TRUE"), true},
        {QStringLiteral("  False "), false},
        {QStringLiteral("falso"), false},
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("0"), false},
        {QStringLiteral("-1"), true},
        {QStringLiteral("2,5"), true},
        {QStringLiteral("sì"), std::nullopt},
        {QString::fromUtf8("Vero\0Falso", 10), true},
        // 255 characters are judged whole; a longer value loses what lies past them.
        {QString(254, u'0') + u'1', true},
        {QString(255, u'0') + QString(45, u'1'), false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(InterpretaColonnaClassifica(c.letto), c.atteso) << c.letto.left(20).toStdString();
}

TEST_F(ColonneClassificaFile, WithoutFileEveryColumnButBonusMalusShows)
{
    const FlagColonneClassifica f = carica();
    // There are 32 governed columns, and column 34, ClaBM, is the one hidden by default.
    EXPECT_EQ(visibili(f), 31);
    EXPECT_FALSE(f.visibile(34));
    // Columns can also be looked up by key name, whatever its case.
    EXPECT_FALSE(f.visibile(QStringLiteral("clabm")));
    EXPECT_TRUE(f.visibile(QStringLiteral("ClaSomT")));
    // Columns 32 and 33 are not governed by the file and read as hidden.
    EXPECT_FALSE(f.visibile(32));
    EXPECT_FALSE(f.visibile(33));
}

TEST_F(ColonneClassificaFile, KeysOfTheSectionOverrideTheirDefaults)
{
    // The section name is matched without regard to case. Group 17 gains ClaBM, 31 + 1 = 32; group
    // 18 loses ClaPunti, 31 - 1 = 30, and takes nothing from its neighbour.
    scrivi("[amici*17]\r\nClaBM=vero\r\n[Amici*18]\r\nClaPunti=Falso\r\n");
    EXPECT_EQ(visibili(carica(17)), 32);
    const FlagColonneClassifica diciotto = carica(18);
    EXPECT_FALSE(diciotto.visibile(3));
    EXPECT_EQ(visibili(diciotto), 30);

    scrivi("[Amici*17]\r\nClaPunti=  False \r\nClaNome=\r\nClaPresidente=forse\r\nClaMI=0\r\n");
    const FlagColonneClassifica f = carica(17);
    EXPECT_FALSE(f.visibile(3));
    EXPECT_TRUE(f.visibile(1));  // empty: the default
    EXPECT_TRUE(f.visibile(2));  // neither a word nor a number: the default
    // ClaMI holds the number 0, which hides the column just as a false word does.
    EXPECT_FALSE(f.visibile(13));
}

TEST_F(ColonneClassificaFile, TheFileTheFirstRunCopiesInLowerCaseIsTheOneRead)
{
    // The first run copies the program folder's "colonneclassifica.ini" under that name.
    cartella.write(QStringLiteral("colonneclassifica.ini"), "[Amici*17]\r\nClaPunti=Falso\r\n");
    // The lookup returns the spelling found on disk. Where file names are case sensitive, a path
    // built from the program's own spelling would miss this file and the defaults would be used.
    const QString file = FileColonneClassifica(CartellaDati(cartella.path()));
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("colonneclassifica.ini"));
    EXPECT_FALSE(CaricaColonneClassifica(file, kLega, 17).visibile(3));
    // Without a file the program's own spelling is written.
    QFile::remove(file);
    EXPECT_EQ(QFileInfo(FileColonneClassifica(CartellaDati(cartella.path()))).fileName(),
              QStringLiteral("ColonneClassifica.INI"));
}

TEST_F(ColonneClassificaFile, DamagedFileReadsAsDefaults)
{
    QByteArray rumore(4096, '\0');
    // 37 is odd, so i * 37 modulo 256 runs through all 256 byte values before repeating, 16 times
    // over the 4096 bytes. Zero bytes, line ends and brackets are thus among them.
    for (int i = 0; i < rumore.size(); ++i)
        rumore[i] = char((i * 37) % 256);
    scrivi(rumore);
    // A default-constructed set of flags equals what loading gives when no key applies.
    EXPECT_EQ(carica(), FlagColonneClassifica());
}

TEST_F(ColonneClassificaFile, SaveWritesTheWholeSectionInTheWritersOrder)
{
    scrivi("[Altra*1]\r\nClaNome=Falso\r\n");
    FlagColonneClassifica f;
    f.imposta(3, false);
    f.imposta(34, true);
    ASSERT_TRUE(SalvaColonneClassifica(fileIni(), kLega, 17, f));

    const ini::IniFile ini(fileIni());
    // The section of another league survives the save, and the new one is added after it.
    EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("Altra*1"), QStringLiteral("Amici*17")}));
    // Every governed column is written, not just the two that were changed, so the section does
    // not depend on the defaults later on.
    EXPECT_EQ(ini.keys(QStringLiteral("Amici*17")), OrdineScritturaColonneClassifica());
    EXPECT_EQ(ini.readString(QStringLiteral("Amici*17"), QStringLiteral("ClaPunti")), QStringLiteral("Falso"));
    EXPECT_EQ(ini.readString(QStringLiteral("Amici*17"), QStringLiteral("ClaBM")), QStringLiteral("Vero"));
    EXPECT_EQ(carica(), f);

    // Saving again rewrites the keys in place.
    ASSERT_TRUE(SalvaColonneClassifica(fileIni(), kLega, 17, FlagColonneClassifica()));
    EXPECT_EQ(ini.keys(QStringLiteral("Amici*17")).size(), 32);
    EXPECT_EQ(carica(), FlagColonneClassifica());
}

TEST_F(ColonneClassificaFile, SameGroupOfTwoLeagueFilesKeepsTwoSections)
{
    // The same group number is used for both files on purpose: only the league name in the section
    // keeps the hidden column of one from showing up in the other.
    FlagColonneClassifica nascosti;
    nascosti.imposta(1, false);
    ASSERT_TRUE(SalvaColonneClassifica(fileIni(), QStringLiteral("data\\Amici.qvr"), 5, nascosti));
    ASSERT_TRUE(SalvaColonneClassifica(fileIni(), QStringLiteral("data\\Nemici.qvr"), 5, FlagColonneClassifica()));
    EXPECT_FALSE(CaricaColonneClassifica(fileIni(), QStringLiteral("data\\Amici.qvr"), 5).visibile(1));
    EXPECT_TRUE(CaricaColonneClassifica(fileIni(), QStringLiteral("data\\Nemici.qvr"), 5).visibile(1));
}

TEST_F(ColonneClassificaFile, FailedWriteIsReported)
{
    // The file's place is taken by a folder: nothing can be written there.
    cartella.write(QStringLiteral("ColonneClassifica.INI/x"), "x");
    // Failure comes back as false, so the caller has to test the result to show the message.
    EXPECT_FALSE(SalvaColonneClassifica(fileIni(), kLega, 17, FlagColonneClassifica()));
    EXPECT_EQ(MessaggioColonneNonSalvate(QStringLiteral("/d/ColonneClassifica.INI")),
              QStringLiteral("Impossibile salvare le colonne della classifica: /d/ColonneClassifica.INI"));
}

TEST(ColonneClassifica, PresetsTickTheirColumns)
{
    struct Caso
    {
        int indice;
        QList<int> spuntate;
    };
    // Preset 0 is derived from the governed list, so it includes column 34, which the defaults
    // hide.
    QList<int> tutteMenoSomme;
    for (const ColonnaClassifica &c : ColonneClassificaGovernate())
        if (c.indice != 30 && c.indice != 31)
            tutteMenoSomme << c.indice;
    const Caso casi[] = {
        {0, tutteMenoSomme},
        {1, {1, 2, 25, 26, 27, 28, 31}},
        {2, {1, 2, 3, 14, 15, 16, 17, 18, 19, 20, 25}},
    };
    for (const Caso &c : casi) {
        const std::optional<FlagColonneClassifica> f = PreimpostazioneColonne(c.indice);
        // Stops here on an empty result, since the loop below dereferences it.
        ASSERT_TRUE(f) << c.indice;
        // Goes through the governed columns rather than the expected list, so a column ticked in
        // excess fails as well as one missing.
        for (const ColonnaClassifica &col : ColonneClassificaGovernate())
            EXPECT_EQ(f->visibile(col.indice), c.spuntate.contains(col.indice)) << c.indice << " col " << col.indice;
    }
    // Numbers outside 0 to 2 give no preset at all, rather than the defaults.
    EXPECT_FALSE(PreimpostazioneColonne(3));
    EXPECT_FALSE(PreimpostazioneColonne(-1));
}

TEST(ColonneClassifica, ChooserTabsHoldEveryGovernedColumnOnce)
{
    QList<int> tutte;
    for (int s = 0; s < 5; ++s)
        tutte << ColonneDellaScheda(s);
    // Only the tab contents are sorted, so the governed list must itself be in ascending order. A
    // column on two tabs makes the list too long, and one on no tab too short.
    std::sort(tutte.begin(), tutte.end());
    QList<int> attese;
    for (const ColonnaClassifica &c : ColonneClassificaGovernate())
        attese << c.indice;
    EXPECT_EQ(tutte, attese);
}

} // namespace qvr::test
