// The File menu's league commands driven through the main window, their windows replaced by
// hooks: each stays disabled until its window is there, a new league opens through the combo
// and may run the wizard, a new name or season renames the league file (or leaves it and its
// settings as they were), and a league sent by mail leaves no export folder behind.
#include "app/CatalogoComandi.h"
#include "app/Dispatcher.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/CollegaProgramma.h"
#include "app/gui/ComandiLega.h"
#include "tests/app/PrincipaleDiProva.h"

#include <QAction>
#include <QComboBox>
#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qvr;

namespace {

class ComandiLegaTest : public ::testing::Test, public test::PrincipaleDiProva
{
protected:
    ComandiLega &comandi() { return *ComandiLega::di(*finestra); }
    QComboBox *leghe() { return finestra->findChild<QComboBox *>(QStringLiteral("id_Leghe")); }
    bool abilitato(const char *id) { return finestra->barraComandi().strumento(QString::fromLatin1(id))->isEnabled(); }
    void esegui(const char *id) { finestra->dispatcher().Esegui({QString::fromLatin1(id), {}}); }

    // A league made elsewhere, as the settings window would write it into DATA.
    void creaNuovaLega(const test::TestLeague &lega)
    {
        test::LeagueFactory fabbrica;
        fabbrica.openLeague(lega).ChiudiLegaCorrente();
        QFile::copy(fabbrica.dataFile(lega.fileLega()), fileDati(lega.fileLega()));
        QFile::copy(fabbrica.dataFile(lega.fileArchivio()), fileDati(lega.fileArchivio()));
        contesto->lega.setFileLegaCorrente(QStringLiteral("data\\") + lega.fileLega());
    }
};

} // namespace

TEST_F(ComandiLegaTest, EachCommandStaysDisabledUntilTheWindowsItNeedsAreThere)
{
    aggiungiLega();
    apri();
    apriPrimaLega();
    // The windows of the open league are every row's of FinestreDellaLega(), below.
    const char *ids[] = {"id_FileNuovaLega",
                         "id_FileImpostazioniLega",
                         "id_FileBackupLega",
                         "id_FileRestoreLega",
                         "ID_Inviamessaggio",
                         "ID_FileInviaLega",
                         "ID_InviaLegasenzaDocumenti",
                         "id_FileImporta",
                         "id_FileEsporta",
                         "ID_EsportaLegasenzaDocumenti",
                         "ID_Aggiorna",
                         "ID_DownloadFast"};
    for (const char *id : ids)
        EXPECT_FALSE(abilitato(id)) << id;

    // The mail composer alone is not enough to send a league: the export is needed too.
    ComandiLega &c = comandi();
    c.InviaEmailConAllegati = [](const QStringList &, const QString &, const QString &) {};
    finestra->barraComandi().aggiornaDisponibilita();
    EXPECT_FALSE(abilitato("ID_FileInviaLega"));

    c.NuovaLega = [] { return ComandiLega::EsitoNuovaLega{}; };
    c.ImpostazioniLega = [] { return false; };
    c.InviaMessaggio = [] {};
    for (auto gancio : {&ComandiLega::Backup, &ComandiLega::Restore, &ComandiLega::ImportaLega})
        c.*gancio = [] { return QString(); };
    c.EsportaLega = [](bool) {};
    c.EsportaLegaIn = [](bool, const QString &) {};
    c.Aggiorna = [] { return false; };
    finestra->barraComandi().aggiornaDisponibilita();
    for (const char *id : ids)
        EXPECT_TRUE(abilitato(id)) << id;
}

TEST_F(ComandiLegaTest, ANewLeagueOpensThroughTheComboAndTheWizardIsOfferedUnlessItContinuesAnOldOne)
{
    aggiungiLega();
    contesto->opzioni.BkpNuovaLega = true;
    const QString domanda = QStringLiteral("Vuoi avviare l'Autocomposizione Competizione per creare automaticamente "
                                           "Campionati, Coppe e Tornei a Gran Premio?");
    const struct
    {
        const char *nome; // empty: the window was cancelled
        bool daContinuazione;
        ui::Answer risposta;
        QStringList passi;
    } casi[] = {
        {"", false, ui::Answer::No, {}},
        {"Seconda", false, ui::Answer::No, {"backup"}},
        {"Terza", false, ui::Answer::Yes, {"autocomposizione", "backup"}},
        {"Quarta", true, ui::Answer::Yes, {"backup"}},
    };
    for (const auto &caso : casi) {
        apri();
        apriPrimaLega();
        ui.clear();
        QStringList passi;
        ComandiLega &c = comandi();
        const QString nome = QString::fromLatin1(caso.nome);
        c.NuovaLega = [&] {
            ComandiLega::EsitoNuovaLega esito;
            if (nome.isEmpty())
                return esito;
            test::TestLeague nuova;
            nuova.nome = nome;
            creaNuovaLega(nuova);
            esito.creata = true;
            esito.daContinuazione = caso.daContinuazione;
            return esito;
        };
        c.Autocomposizione = [&] { passi << QStringLiteral("autocomposizione"); };
        c.Backup = [&] {
            passi << QStringLiteral("backup");
            return QString();
        };
        const int vociPrima = leghe()->count();
        ui.queueAnswer(caso.risposta);
        esegui("id_FileNuovaLega");

        EXPECT_EQ(passi, caso.passi) << caso.nome;
        EXPECT_EQ(ui.texts().contains(domanda), !nome.isEmpty() && !caso.daContinuazione) << caso.nome;
        // A continued league opens naming what is left to do before its new season.
        const QString prossimiPassi =
            QStringLiteral(
                "La lega \"%1\" continua nella stagione 1 con l'Archivio Giocatori \"Standard\" 2006/2007: "
                "competizioni, fantasquadre e impostazioni vengono dalla stagione precedente, le rose e il "
                "bilancio no.\n\nProssimi passi:\n- importare le rose con il tasto \"Importa squadra\" della "
                "finestra Asta Calciomercato (menu Squadre);\n- controllare i crediti della nuova stagione: "
                "quelli iniziali in Impostazioni Lega (scheda Crediti), quelli di ogni fantasquadra nel suo "
                "bilancio dell'Asta Calciomercato.")
                .arg(nome);
        EXPECT_EQ(ui.texts().contains(prossimiPassi), caso.daContinuazione) << qPrintable(ui.texts().join(u'\n'));
        if (nome.isEmpty()) {
            EXPECT_EQ(leghe()->count(), vociPrima);
            EXPECT_EQ(contesto->lega.NomeLegaCorrente(), test::TestLeague().nome);
        } else {
            EXPECT_EQ(leghe()->count(), vociPrima + 1) << caso.nome;
            EXPECT_EQ(contesto->lega.NomeLegaCorrente(), nome);
            EXPECT_TRUE(leghe()->currentText().startsWith(nome)) << caso.nome;
        }
        EXPECT_FALSE(ui.busy());
    }
}

TEST_F(ComandiLegaTest, ANewNameRenamesTheLeagueFileOrLeavesItAndItsSettingsAsTheyWere)
{
    const QString file = aggiungiLega();
    apri();
    apriPrimaLega();
    ComandiLega &c = comandi();
    QString nuovoNome;
    c.ImpostazioniLega = [&] {
        if (nuovoNome.isEmpty())
            return false;
        contesto->lega.EseguiSQL(QStringLiteral("UPDATE Lega SET Nome='%1'").arg(nuovoNome), true);
        return true;
    };

    // Nothing changed: the league stays open under its file.
    esegui("id_FileImpostazioniLega");
    EXPECT_TRUE(contesto->lega.legaAperta());
    EXPECT_TRUE(QFile::exists(fileDati(file)));

    // A name another file already has: the message, and the league open again as it was.
    dir.write(QStringLiteral("doc/Quorvane/DATA/Occupata-1-2006.qvr"), "altra lega");
    nuovoNome = QStringLiteral("Occupata");
    esegui("id_FileImpostazioniLega");
    EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("Occupata-1-2006.qvr")));
    EXPECT_TRUE(QFile::exists(fileDati(file)));
    EXPECT_EQ(contesto->lega.NomeLegaCorrente(), test::TestLeague().nome);
    EXPECT_EQ(contesto->lega.FileLegaCorrente(), QStringLiteral("data\\") + file);

    // A free name: the file follows it and the league is open under it.
    nuovoNome = QStringLiteral("Rinominata");
    esegui("id_FileImpostazioniLega");
    EXPECT_FALSE(QFile::exists(fileDati(file)));
    EXPECT_TRUE(QFile::exists(fileDati(QStringLiteral("Rinominata-1-2006.qvr"))));
    EXPECT_EQ(contesto->lega.NomeLegaCorrente(), QStringLiteral("Rinominata"));
    EXPECT_TRUE(leghe()->currentText().startsWith(QStringLiteral("Rinominata")));
    EXPECT_FALSE(ui.busy());
}

TEST_F(ComandiLegaTest, SendingTheLeagueAttachesWhatTheExportWroteAndRemovesTheExportFolder)
{
    aggiungiLega();
    apri();
    apriPrimaLega();
    ComandiLega &c = comandi();
    QList<bool> documenti;
    c.EsportaLegaIn = [&](bool conDocumenti, const QString &cartella) {
        documenti << conDocumenti;
        QFile f(cartella + QStringLiteral("/lega.exp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    QStringList visti;
    bool fallisce = false;
    c.InviaEmailConAllegati = [&](const QStringList &allegati, const QString &oggetto, const QString &testo) {
        for (const QString &a : allegati)
            visti << QFileInfo(a).fileName() + QLatin1Char('|') + oggetto + QLatin1Char('|') + testo;
        if (fallisce)
            throw std::runtime_error("Invio non riuscito");
    };
    finestra->barraComandi().aggiornaDisponibilita();
    esegui("ID_FileInviaLega");
    fallisce = true;
    esegui("ID_InviaLegasenzaDocumenti");
    EXPECT_EQ(documenti, (QList<bool>{true, false}));
    const QString atteso = QStringLiteral("lega.exp|Lega di prova|Lega esportata con Quorvane in allegato");
    EXPECT_EQ(visti, (QStringList{atteso, atteso}));
    EXPECT_FALSE(QDir(dati() + QStringLiteral("/ExpTemp")).exists());
    // The views' next export starts from the removed work folder, as after a report's send.
    EXPECT_EQ(QDir::cleanPath(contesto->CartellaDestinazione), QDir::cleanPath(dati() + QStringLiteral("/ExpTemp")));
    // The failure is reported and the program goes on.
    EXPECT_TRUE(ui.texts().last().contains(QStringLiteral("Invio non riuscito")));
    EXPECT_TRUE(contesto->lega.legaAperta());
}

// Every command that shows a window of the open league, as ComandiLega::registra ties them from
// FinestreDellaLega(): disabled while its hook is empty, and while no league is open though its
// window is there; clicked through its tool, the window opens once under the hourglass and the
// pointer is put back after. A new row is driven here with nothing to add.
TEST_F(ComandiLegaTest, EveryWindowOfTheOpenLeagueWaitsForItsHookAndALeagueAndOpensUnderTheHourglass)
{
    aggiungiLega();
    apri();
    ASSERT_FALSE(ComandiLega::FinestreDellaLega().isEmpty());
    for (const auto &f : ComandiLega::FinestreDellaLega())
        ASSERT_TRUE(finestra->barraComandi().strumento(QString::fromLatin1(f.id)))
            << f.id << ", a row of ComandiLega::FinestreDellaLega() (app/gui/ComandiLega.cpp), is no tool of the "
            << "catalogue: give it its row in its category of app/CatalogoComandi.cpp";
    QMap<QString, QList<bool>> attese;
    const auto scripted = [&](const ComandiLega::FinestraDellaLega &f) {
        comandi().*f.gancio = [&attese, this, id = QString::fromLatin1(f.id)] { attese[id] << ui.busy(); };
    };
    for (const auto &f : ComandiLega::FinestreDellaLega())
        scripted(f);
    finestra->barraComandi().aggiornaDisponibilita();
    for (const auto &f : ComandiLega::FinestreDellaLega())
        EXPECT_FALSE(abilitato(f.id)) << f.id << " shows a window of the open league, but it is enabled with no league "
                                      << "open: list it in ComandiSoloLega() (app/CatalogoComandi.cpp)";

    apriPrimaLega();
    for (const auto &f : ComandiLega::FinestreDellaLega()) {
        comandi().*f.gancio = nullptr;
        finestra->barraComandi().aggiornaDisponibilita();
        EXPECT_FALSE(abilitato(f.id)) << f.id << ": its hook is empty";
        scripted(f);
        finestra->barraComandi().aggiornaDisponibilita();
        ASSERT_TRUE(abilitato(f.id)) << f.id;
        finestra->barraComandi().strumento(QString::fromLatin1(f.id))->trigger();
        EXPECT_EQ(attese.value(QString::fromLatin1(f.id)), QList<bool>{true}) << f.id;
        EXPECT_FALSE(ui.busy()) << f.id;
    }
}

// Every command of the open league, on the program as it ties its windows: none is enabled
// while no league is open, each is once the league is. One that stays disabled is named with
// the place of the recipe it lacks: no command registered for it, or a window whose hook no
// Collega* file sets.
TEST_F(ComandiLegaTest, EveryCommandOfTheOpenLeagueIsDisabledWhileNoLeagueIsOpen)
{
    aggiungiLega();
    apri();
    CollegaProgramma(*finestra, *contesto);
    BarraComandi &barra = finestra->barraComandi();
    barra.aggiornaDisponibilita();
    for (const QString &id : ComandiSoloLega()) {
        ASSERT_TRUE(barra.strumento(id)) << qPrintable(id) << ", listed in ComandiSoloLega(), is no tool of the "
                                         << "catalogue: give it its row in its category of app/CatalogoComandi.cpp";
        EXPECT_FALSE(barra.strumento(id)->isEnabled()) << qPrintable(id) << ": no league is open";
    }
    apriPrimaLega();
    for (const QString &id : ComandiSoloLega()) {
        if (barra.strumento(id)->isEnabled())
            continue;
        const auto &finestre = ComandiLega::FinestreDellaLega();
        const auto riga = std::find_if(finestre.begin(), finestre.end(), [&](const ComandiLega::FinestraDellaLega &f) {
            return id == QLatin1String(f.id);
        });
        if (!finestra->dispatcher().haRamo(id))
            ADD_FAILURE() << qPrintable(id) << " is disabled with the league open: no command is registered for it. "
                          << "A command that opens a window of the open league is a row of "
                          << "ComandiLega::FinestreDellaLega() (app/gui/ComandiLega.cpp), {\"" << qPrintable(id)
                          << "\", &ComandiLega::<its hook>}, which registers it; another registers itself with "
                          << "Dispatcher::registra";
        else if (riga != finestre.end() && !(comandi().*riga->gancio))
            ADD_FAILURE() << qPrintable(id) << " is disabled with the league open: its hook, the member of ComandiLega "
                          << "its row of FinestreDellaLega() names, is set by nothing once CollegaProgramma has tied "
                          << "the program's windows. Set it in an app/gui/Collega*.cpp where the program meets the "
                          << "window's layer, and call that from CollegaProgramma (app/gui/CollegaProgramma.cpp)";
        else
            ADD_FAILURE() << qPrintable(id) << " is disabled with the league open, though a command is registered "
                          << "for it: what it asks for with Dispatcher::richiede is not there";
    }
}
