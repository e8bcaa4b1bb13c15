// The File menu's commands on the active view and on the player archive, driven offscreen:
// which report each output command reaches, the refusals, the printer set-up, the archive
// duplication and the import of history data from another league.
#include "app/OutputVista.h"
#include "app/gui/ComandiArchivio.h"
#include "app/gui/BarraComandi.h"
#include "tests/app/FinestraPrincipaleDiProva.h"

#include <QComboBox>

using namespace qvr;

// Checks how File menu commands reach the active view, the player archive and the window itself.
// This first test calls OutputFinestraAttiva directly with a table of recording functions, while
// the later ones go through the main window and replace the functions held by ComandiArchivio with
// their own. These replacements stand for the dialogs and the long calculations, and note the
// order, the arguments and the state in which they are called. Leagues are added before the window
// is opened, and a league must be selected before the archive commands are run.
TEST(OutputVista, EachCommandReachesTheReportOfTheActiveKindWithItsModeOrRefuses)
{
    ui::ScriptedUi ui;
    QStringList chiamate;
    QHash<QString, RoutineOutput> report;
    for (const char *tipo : {"CALENDARIO", "TOP", "CLASSIFICA", "REGVOTI", "SERIEA", "TFLOP"}) {
        const QString codice = QString::fromLatin1(tipo);
        // The kind is captured by value because the loop variable is gone by the time the function
        // runs. Each call leaves the kind followed by the mode, so a calendar sent with mode 3 is
        // noted as CALENDARIO3.
        report.insert(codice, [&chiamate, codice](qint16 &modo) { chiamate << codice + QString::number(modo); });
    }
    int sfondi = 0;
    const auto sfondo = [&] { ++sfondi; };
    for (const ComandoOutput &comando : ComandiOutput()) {
        for (const QString &tipo : report.keys()) {
            chiamate.clear();
            // The two trailing spaces check that a padded kind still finds its report.
            OutputFinestraAttiva(comando, true, tipo + QStringLiteral("  "), report, ui, sfondo);
            EXPECT_EQ(chiamate, QStringList{tipo + QString::number(comando.modo)}) << comando.id.toStdString();
        }
    }
    // The background function runs once for each report reached: three commands by six kinds make
    // 18.
    EXPECT_EQ(sfondi, 18);
    EXPECT_TRUE(ui.boxes().isEmpty());

    const struct
    {
        const char *comando;
        const char *tipo;
        bool attiva;
        const char *messaggio; // nullptr: no box
    } casi[] = {
        {"id_FileStampa", "GIOCATORE", true, "Non è possibile stampare la Scheda giocatore."},
        {"id_FileStampa", "SQUADRA", true, "Non è possibile stampare la Scheda squadra."},
        {"ID_FileEsportaDati", "GIOCATORE", true, "Non è possibile esportare la Scheda giocatore."},
        {"ID_FileEsportaDati", "SQUADRA", true, "Non è possibile esportare la Scheda squadra."},
        {"ID_FileInvia", "GIOCATORE", true, "Non è possibile inviare la Scheda giocatore."},
        {"ID_FileInvia", "SQUADRA", true, "Non è possibile inviare la Scheda squadra."},
        {"id_FileStampa", "", false, nullptr},
        {"id_FileStampa", "ALTRO", true, nullptr},
    };
    for (const auto &caso : casi) {
        ui.clear();
        chiamate.clear();
        // The search and the check after it call ComandiOutput() separately and compare the
        // iterators, which is valid only because both calls refer to the same list.
        const auto comando = std::find_if(ComandiOutput().cbegin(), ComandiOutput().cend(),
                                          [&](const ComandoOutput &c) { return c.id == QLatin1String(caso.comando); });
        ASSERT_NE(comando, ComandiOutput().cend());
        OutputFinestraAttiva(*comando, caso.attiva, QString::fromLatin1(caso.tipo), report, ui, sfondo);
        EXPECT_TRUE(chiamate.isEmpty());
        // With no active view, or with a kind that has neither a report nor a refusal of its own,
        // the command ends in silence.
        if (!caso.messaggio) {
            EXPECT_TRUE(ui.boxes().isEmpty()) << caso.tipo;
            continue;
        }
        ASSERT_EQ(ui.boxes().size(), 1);
        EXPECT_EQ(ui.boxes()[0].text, QString::fromUtf8(caso.messaggio));
        EXPECT_EQ(ui.boxes()[0].icon, ui::Icon::Information);
    }
    // The count is still 18 after the eight cases above, so neither a refusal nor a silent exit
    // runs the background function.
    EXPECT_EQ(sfondi, 18);
}

namespace {

class ComandiArchivioTest : public test::FinestraPrincipaleDiProva
{
protected:
    // The result of the lookup is dereferenced unchecked, so this may be called only once the
    // window has been opened.
    ComandiArchivio &comandi() { return *ComandiArchivio::di(*finestra); }
    void apriLega(const QString &nome)
    {
        QComboBox *leghe = finestra->findChild<QComboBox *>(QStringLiteral("id_Leghe"));
        // The entry is matched by its beginning, so it may carry more text after the name. A name
        // that is not found gives -1, and the check below then shows that the wrong league, or
        // none, is open. That check ends only this helper, not the test that called it.
        finestra->selezionaLega(leghe->findText(nome, Qt::MatchStartsWith));
        ASSERT_EQ(contesto->lega.NomeLegaCorrente(), nome);
    }
};

} // namespace

TEST_F(ComandiArchivioTest, OutputCommandsWorkOnTheActiveView)
{
    apri(true);
    registraViste();
    Dispatcher &d = finestra->dispatcher();
    // The reports of the six kinds come with the main window.
    EXPECT_EQ(comandi().report.size(), 6);
    EXPECT_TRUE(d.disponibile(QStringLiteral("id_FileStampa")));
    EXPECT_TRUE(d.disponibile(QStringLiteral("id_FileImpostastampa")));
    QStringList chiamate;
    // Inserting under an existing key replaces the calendar's own report, so the command ends in
    // this list instead of producing real output.
    comandi().report.insert(tipo_vista::Calendario, [&](qint16 &modo) { chiamate << QString::number(modo); });
    EXPECT_TRUE(d.disponibile(QStringLiteral("ID_FileInvia")));

    // No view open: nothing at all.
    clic(QStringLiteral("id_FileStampa"));
    EXPECT_TRUE(ui.boxes().isEmpty());

    clic(QStringLiteral("ID_Squadra"));
    clic(QStringLiteral("ID_FileEsportaDati"));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Non è possibile esportare la Scheda squadra.")});
    clic(QStringLiteral("Calendario_-1"), QStringLiteral("-1"));
    clic(QStringLiteral("ID_FileInvia"));
    // The mode passed to the report is the one belonging to the send command, 3, and it arrives
    // exactly once.
    EXPECT_EQ(chiamate, QStringList{QStringLiteral("3")});

    // The printer set-up cancelled: no message, the click ends normally.
    int impostazioni = 0;
    // Returning false stands for a set-up window that was cancelled.
    comandi().ImpostaStampante = [&] {
        ++impostazioni;
        return false;
    };
    clic(QStringLiteral("id_FileImpostastampa"));
    EXPECT_EQ(impostazioni, 1);
    // The one box is the refusal of the export above, which was never cleared: neither the send
    // command nor the cancelled set-up added another.
    EXPECT_EQ(ui.boxes().size(), 1);
    EXPECT_FALSE(ui.busy());
}

TEST_F(ComandiArchivioTest, TheArchiveIsDuplicatedUnderTheChosenNameAndTheLeagueStaysOpen)
{
    test::TestLeague lega;
    aggiungiLega(lega);
    apri(true);
    apriLega(lega.nome);
    Dispatcher &d = finestra->dispatcher();
    for (const char *id : {"ID_FileArchivioGiocatoriImportaStorico", "id_FileArchivioGiocatoriDuplica", "id_FileArchivioGiocatoriImpostazioni",
                           "id_FileArchivioGiocatoriModifica", "id_FileArchivioGiocatoriCalendario"})
        EXPECT_TRUE(d.disponibile(QString::fromLatin1(id))) << id;

    // This takes the place of the duplication window. It receives the data already filled in with
    // the open archive's year, 2006, changes year and name, and sets confermato as the OK button
    // would.
    comandi().MostraDuplica = [](DatiDuplicaArchivio &dati) {
        EXPECT_EQ(dati.txtAnnoCorrenteTxt, QStringLiteral("2006"));
        dati.txtAnnoCorrenteTxt = QStringLiteral("2007");
        dati.txtNomeArchivio = QStringLiteral("Copia");
        dati.confermato = true;
    };
    finestra->EseguiComando(QStringLiteral("id_FileArchivioGiocatoriDuplica"));
    // The file name joins the chosen year and name: 2007 and Copia give ArchivioA2007Copia.qva.
    EXPECT_TRUE(QFile::exists(fileDati(QStringLiteral("ArchivioA2007Copia.qva"))));
    // An archive with no played matchday: the copy's file is all there is to say.
    EXPECT_EQ(ui.texts().value(ui.texts().size() - 1),
              QStringLiteral("L'archivio è stato duplicato nel file ArchivioA2007Copia.qva."));
    EXPECT_TRUE(contesto->lega.legaAperta());
    EXPECT_FALSE(ui.busy());
}

TEST_F(ComandiArchivioTest, HistoryIsComputedInTheChosenLeagueAndCopiedIntoTheOpenOnesArchive)
{
    // The two leagues differ in archive year and archive name, so a copy made in the wrong
    // direction would show in the recorded arguments.
    test::TestLeague aperta;
    aperta.nome = QStringLiteral("Aperta");
    aperta.competizioni = {QStringLiteral("Campionato"), QStringLiteral("Coppa")};
    test::TestLeague passata;
    passata.nome = QStringLiteral("Passata");
    passata.annoArchivio = 2005;
    passata.nomeArchivio = QStringLiteral("Vecchio");
    aggiungiLega(aperta);
    aggiungiLega(passata);
    apri(true);
    apriLega(aperta.nome);

    QStringList traccia;
    QList<VoceSceltaLega> offerte;
    std::optional<qint16> scelta;
    PassiImportaStorico &passi = comandi().storico;
    // The choice is captured by reference, so the same function cancels on the first run, while
    // scelta is empty, and picks the league on the later ones.
    passi.ScegliLega = [&](const QList<VoceSceltaLega> &voci) {
        offerte = voci;
        return scelta;
    };
    passi.CalcolaDatiStorici = [&] {
        // The current league and the transaction depth are noted at the moment of the call, to
        // show where the calculation runs and that it runs inside one transaction.
        traccia << QStringLiteral("storico in ") + contesto->lega.NomeLegaCorrente()
                       + QStringLiteral(" livello %1").arg(contesto->lega.ProfonditaTransazioni());
    };
    passi.CopiaDatiStorici = [&](const QString &da, const QString &a, const QString &annoDa, const QString &annoA) {
        // The last field tells whether a league is open while the archives are being copied.
        traccia << QStringList{da, a, annoDa, annoA, contesto->lega.legaAperta() ? "aperta" : "chiusa"}.join(u'|');
    };
    ASSERT_TRUE(finestra->dispatcher().disponibile(QStringLiteral("ID_FileArchivioGiocatoriImportaStorico")));

    // The open league is never offered; cancelling changes nothing.
    finestra->EseguiComando(QStringLiteral("ID_FileArchivioGiocatoriImportaStorico"));
    ASSERT_EQ(offerte.size(), 1);
    EXPECT_EQ(offerte[0].testo, QStringLiteral("Passata [1:2005]"));
    EXPECT_TRUE(traccia.isEmpty());
    EXPECT_EQ(contesto->lega.NomeLegaCorrente(), aperta.nome);

    scelta = offerte[0].posizione;
    finestra->EseguiComando(QStringLiteral("ID_FileArchivioGiocatoriImportaStorico"));
    // The calculation must come first, in the past league. The copy follows with no league open,
    // from the 2005 archive to the 2006 one.
    EXPECT_EQ(traccia, (QStringList{QStringLiteral("storico in Passata livello 1"),
                                    QStringLiteral("data\\") + passata.fileArchivio() + QStringLiteral("|data\\")
                                        + aperta.fileArchivio() + QStringLiteral("|2005|2006|chiusa")}));
    // The league that was open at the start has to be open again, with no transaction left
    // pending.
    EXPECT_EQ(contesto->lega.NomeLegaCorrente(), aperta.nome);
    EXPECT_EQ(contesto->lega.ProfonditaTransazioni(), 0);
    QComboBox *competizioni = finestra->findChild<QComboBox *>(QStringLiteral("id_Competizione1"));
    // The combo is filled again from the reopened league, which has two competitions, and the
    // first one is selected.
    ASSERT_EQ(competizioni->count(), 2);
    EXPECT_EQ(competizioni->currentIndex(), 0);
    EXPECT_TRUE(finestra->barraComandi().abilitatoRichiesto(QStringLiteral("ID_Wizard")));

    // A league whose archive is missing is refused, and the open one stays open.
    traccia.clear();
    // Only the archive is removed, not the league's own file. scelta still holds the earlier
    // position, so the same league is chosen again and fails when it is loaded.
    QFile::remove(fileDati(passata.fileArchivio()));
    finestra->EseguiComando(QStringLiteral("ID_FileArchivioGiocatoriImportaStorico"));
    EXPECT_TRUE(traccia.isEmpty());
    EXPECT_EQ(ui.boxes().last().icon, ui::Icon::Critical);
    EXPECT_TRUE(ui.texts().last().startsWith(QStringLiteral("Non è stato possibile caricare la Lega da continuare")));
    EXPECT_EQ(contesto->lega.NomeLegaCorrente(), aperta.nome);
    EXPECT_FALSE(ui.busy());
}

TEST_F(ComandiArchivioTest, ExitClosesTheMainWindowAndEndsTheClick)
{
    apri(true);
    int fini = 0;
    finestra->dispatcher().impostaFineComune([&] { ++fini; });
    finestra->EseguiComando(QStringLiteral("id_FileEsci"));
    EXPECT_FALSE(finestra->isVisible());
    // The function meant for the common end of a click is not run after the exit command, whose
    // click ends with the window closing.
    EXPECT_EQ(fini, 0);
}
