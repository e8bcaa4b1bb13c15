#include "common/settings/CartellaDati.h"
#include "common/settings/ImportaVecchiaInstallazione.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TempDir.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qvr;
using namespace Qt::StringLiterals;

namespace {

const QString kChiave = u"SOFTWARE\\Kelvorn\\QVR2000"_s;
const QString kAvviso = u"E' stata rilevata un'installazione della versione 2000: verranno ora importate le Leghe nella versione 2003."_s;

class ImportaVecchiaInstallazioneTest : public ::testing::Test
{
protected:
    test::TempDir dir;
    CartellaDati cartella{dir.file(u"Quorvane"_s)};
    registry::Registry registro; // empty: as on a machine that never had the older version
    ui::ScriptedUi ui;

    void vecchiaInstallazioneIn(const QString &cartellaVecchia)
    {
        registro.setValue(registry::Root::LocalMachine, kChiave, u"InstallDir1"_s,
                          {registry::Type::String, cartellaVecchia, 0});
    }
    QStringList dati() const
    {
        return QDir(dir.file(u"Quorvane/DATA"_s)).entryList(QDir::Files, QDir::Name);
    }
};

} // namespace

TEST_F(ImportaVecchiaInstallazioneTest, WithoutTheRegistryValueNothingHappens)
{
    dir.write(u"QVR2000/DATA/Vecchia.qvr"_s, "old");
    const EsitoImportazione esito = ImportaLegheVecchiaInstallazione(registro, cartella, ui);
    EXPECT_FALSE(esito.trovata);
    EXPECT_TRUE(ui.boxes().isEmpty());
    EXPECT_TRUE(dati().isEmpty());
}

TEST_F(ImportaVecchiaInstallazioneTest, WithoutAnOlderDataFolderOnlyTheBoxShows)
{
    vecchiaInstallazioneIn(dir.file(u"NonEsiste"_s));
    const EsitoImportazione esito = ImportaLegheVecchiaInstallazione(registro, cartella, ui);
    EXPECT_TRUE(esito.trovata);
    EXPECT_EQ(ui.texts(), QStringList{kAvviso});
    EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Information);
    EXPECT_TRUE(esito.copiati.isEmpty());
    EXPECT_TRUE(dati().isEmpty());
}

TEST_F(ImportaVecchiaInstallazioneTest, ArchivesThenLeaguesAreCopiedAndExistingOnesKept)
{
    vecchiaInstallazioneIn(dir.file(u"QVR2000"_s));
    dir.write(u"QVR2000/data/Amici-2003-2003.qvr"_s, "old league");
    dir.write(u"QVR2000/data/Ufficio-2003-2003.QVR"_s, "old office league");
    dir.write(u"QVR2000/data/ArchivioA2003Serie.qva"_s, "old archive");
    dir.write(u"QVR2000/data/note.txt"_s, "not a league");
    QDir().mkpath(dir.file(u"QVR2000/data/Cartella.qvr"_s)); // sub-folders are never taken
    dir.write(u"Quorvane/DATA/ufficio-2003-2003.qvr"_s, "league in use");

    const EsitoImportazione esito = ImportaLegheVecchiaInstallazione(registro, cartella, ui);
    EXPECT_EQ(esito.copiati, (QStringList{u"ArchivioA2003Serie.qva"_s, u"Amici-2003-2003.qvr"_s}));
    EXPECT_EQ(esito.giaPresenti, QStringList{u"Ufficio-2003-2003.QVR"_s});
    EXPECT_TRUE(esito.falliti.isEmpty());
    EXPECT_EQ(dati(), (QStringList{u"Amici-2003-2003.qvr"_s, u"ArchivioA2003Serie.qva"_s,
                                   u"ufficio-2003-2003.qvr"_s}));
    EXPECT_EQ(dir.read(u"Quorvane/DATA/ufficio-2003-2003.qvr"_s), QByteArray("league in use"));
    EXPECT_EQ(dir.read(u"Quorvane/DATA/Amici-2003-2003.qvr"_s), QByteArray("old league"));

    // After the next installation the import runs again and finds nothing new to take.
    ui.clear();
    const EsitoImportazione ancora = ImportaLegheVecchiaInstallazione(registro, cartella, ui);
    EXPECT_EQ(ui.texts(), QStringList{kAvviso});
    EXPECT_TRUE(ancora.copiati.isEmpty());
    EXPECT_EQ(ancora.giaPresenti.size(), 3);
}

TEST(RegistroLetture, ValuesByTypeAndTheResultCodes)
{
    registry::Registry registro;
    const auto root = registry::Root::LocalMachine;
    registro.setValue(root, u"SOFTWARE\\Prova"_s, u"Testo"_s, {registry::Type::String, u"C:\\QVR2000"_s, 0});
    registro.setValue(root, u"SOFTWARE\\Prova"_s, u"Numero"_s, {registry::Type::DWord, {}, 2000});
    registro.setValue(root, u"SOFTWARE\\Prova"_s, u"Binario"_s, {registry::Type::Other, {}, 0});

    EXPECT_EQ(LeggiValoreRegistro(registro, root, u"software\\prova"_s, u"testo"_s),
              ValoreOpzione::testo(u"C:\\QVR2000"_s));
    EXPECT_EQ(LeggiValoreRegistro(registro, root, u"SOFTWARE\\Prova"_s, u"Numero"_s).comeTesto(), u"2000"_s);
    EXPECT_TRUE(LeggiValoreRegistro(registro, root, u"SOFTWARE\\Prova"_s, u"Binario"_s).isVuoto());
    EXPECT_TRUE(LeggiValoreRegistro(registro, root, u"SOFTWARE\\Manca"_s, u"Testo"_s).isVuoto());
    EXPECT_TRUE(LeggiValoreRegistro(registro, registry::Root::CurrentUser, u"SOFTWARE\\Prova"_s, u"Testo"_s).isVuoto());

    const auto chiave = registro.openKey(root, u"SOFTWARE\\Prova"_s);
    ASSERT_TRUE(chiave.has_value());
    struct Case { const char *nome; qint32 codice; bool riempito; };
    const Case cases[] = {{"Testo", kRegistroOk, true}, {"Numero", kRegistroOk, true},
                          {"Binario", kRegistroTipoNonGestito, false}, {"Manca", kRegistroNonTrovato, false}};
    for (const Case &c : cases) {
        ValoreOpzione valore = ValoreOpzione::testo(u"untouched"_s);
        EXPECT_EQ(LeggiValoreChiave(&*chiave, QString::fromLatin1(c.nome), valore), c.codice) << c.nome;
        EXPECT_EQ(valore != ValoreOpzione::testo(u"untouched"_s), c.riempito) << c.nome;
    }
    ValoreOpzione valore;
    EXPECT_EQ(LeggiValoreChiave(nullptr, u"Testo"_s, valore), kRegistroChiaveNonValida);
}
