/*
 * Runs the league file commands by calling hooks that other subsystems fill in, and does the work
 * around them: pointer, combo, background and status bar. registra() ties the commands to the
 * dispatcher with a condition that tests the hooks they need. Creating a league and changing its
 * settings both end by reloading the league combo and selecting the current league again, which
 * opens it. Sending exports into a temporary folder, mails the files and removes the folder.
 */
#include "app/gui/ComandiLega.h"

#include "app/ContestoApplicazione.h"
#include "app/Dispatcher.h"
#include "app/RinominaLega.h"
#include "app/gui/StatoComandi.h"
#include "app/gui/frmQVR2000.h"
#include "common/MouseInAttesa.h"
#include "common/TextConversions.h"
#include "common/WorkFolders.h"
#include "db/core/LeagueList.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDir>

namespace qvr {

namespace {
namespace THIS_FILE {

// A continued league opens with its teams but no rosters and an empty ledger: what is left
// to the user before the new season's market.
QString prossimiPassiContinuazione(const InfoLega &lega)
{
    // Successive arg() calls fill the lowest numbered marker left, so their order matters: %1 the
    // league, %2 its season, then %3 and %4 together with the archive and its formatted year.
    return QStringLiteral(
               "La lega \"%1\" continua nella stagione %2 con l'Archivio Giocatori \"%3\" %4: competizioni, "
               "fantasquadre e impostazioni vengono dalla stagione precedente, le rose e il bilancio no.\n\n"
               "Prossimi passi:\n"
               "- importare le rose con il tasto \"Importa squadra\" della finestra Asta Calciomercato (menu "
               "Squadre);\n"
               "- controllare i crediti della nuova stagione: quelli iniziali in Impostazioni Lega (scheda "
               "Crediti), quelli di ogni fantasquadra nel suo bilancio dell'Asta Calciomercato.")
        .arg(lega.Nome.trimmed())
        .arg(lega.Stagione)
        .arg(lega.nomearchivio.trimmed(), FormatStagione(lega.AnnoArchivio));
}

} // namespace THIS_FILE
} // namespace

ComandiLega::ComandiLega(frmQVR2000 &finestra)
    : QObject(&finestra)
    , m_finestra(finestra)
    , m_contesto(finestra.contesto())
{
    // The name di() searches for; the matchday commands reach Backup that way.
    setObjectName(QStringLiteral("ComandiLega"));
}

ComandiLega *ComandiLega::di(frmQVR2000 &finestra)
{
    return finestra.findChild<ComandiLega *>(QStringLiteral("ComandiLega"), Qt::FindDirectChildrenOnly);
}

void ComandiLega::conAttesa(const std::function<void()> &lavoro)
{
    MouseInAttesa attesa(m_contesto.ui);
    lavoro();
    m_finestra.areaMdi()->aggiorna();
}

// Works from the current league's file text and the entries of the combo, so both must be up to
// date first: callers reload the combo, and impostazioniLega() also sets the new file text.
void ComandiLega::selezionaLegaCorrente()
{
    m_finestra.selezionaLega(m_finestra.TrovaIndiceLegaCorrente());
}

// After the league settings window has made a league, the steps run in order: close the old
// league, open the new one, offer the wizard, back up, tell what is left to do. When nothing was
// created, just the background is repainted.
void ComandiLega::nuovaLega()
{
    ui::Ui &ui = m_contesto.ui;
    LeagueDb &lega = m_contesto.lega;
    MouseInAttesa attesa(ui);
    const EsitoNuovaLega esito = NuovaLega();
    if (esito.creata) {
        // A blank name means that no league is open and there is nothing to close.
        if (!lega.NomeLegaCorrente().trimmed().isEmpty())
            lega.ChiudiLegaCorrente();
        m_finestra.CaricaComboLeghe();
        selezionaLegaCorrente();
        // Lets the events queued by the change of league be handled before a question box can come
        // up.
        QCoreApplication::processEvents();
        // Without the wizard in the program there is nothing to offer.
        if (!esito.daContinuazione && lega.legaAperta() && Autocomposizione) {
            ui::Box domanda;
            domanda.text = QStringLiteral("Vuoi avviare l'Autocomposizione Competizione per creare automaticamente "
                                          "Campionati, Coppe e Tornei a Gran Premio?");
            domanda.buttons = ui::Buttons::YesNo;
            domanda.icon = ui::Icon::Question;
            if (ui.message(domanda) == ui::Answer::Yes) {
                // The wizard's windows put the normal pointer back when they become active.
                MouseInAttesa autocomposizione(ui);
                Autocomposizione();
                // The wizard may have added competitions, so the combo, the per-matchday entries,
                // the open windows and the default competition are brought up to date, in this
                // order.
                StatoComandi &stato = m_finestra.statoComandi();
                stato.CaricaComboCompetizioni();
                if (stato.CreaComandiGiornate)
                    stato.CreaComandiGiornate();
                m_finestra.finestre().AggiornaTutteLeFinestre();
                m_contesto.competizioni.CaricaCompetizionePredefinita();
            }
        }
        // Placed after the wizard so that its competitions exist by the time of the backup. It
        // also runs when the wizard was refused or not offered, and its answer text is ignored.
        if (m_contesto.opzioni.BkpNuovaLega && Backup) {
            MouseInAttesa backup(ui);
            Backup();
        }
        // The same flag that suppressed the wizard question above brings up these instructions,
        // once the league has really been opened.
        if (esito.daContinuazione && lega.legaAperta())
            ui.information(THIS_FILE::prossimiPassiContinuazione(lega.legaCorrente()));
    }
    m_finestra.areaMdi()->aggiorna();
}

void ComandiLega::impostazioniLega()
{
    ui::Ui &ui = m_contesto.ui;
    LeagueDb &lega = m_contesto.lega;
    MouseInAttesa attesa(ui);
    // Read before the window is shown, because the window stores the new name and season itself
    // and the renaming needs the old ones.
    const QString nomePrima = lega.NomeLegaCorrente();
    const qint16 stagionePrima = lega.StagioneLegaCorrente();
    if (ImpostazioniLega()) {
        // A failed renaming is reported but does not stop the sequence: the file name in the
        // result is used either way to select the league again.
        const EsitoRinomina esito = RinominaFileLega(lega, nomePrima, stagionePrima);
        if (!esito.riuscita)
            ui.exclamation(esito.errore);
        m_finestra.CaricaComboLeghe();
        // Must come before the selection, which looks up the combo entry by this text.
        lega.setFileLegaCorrente(esito.fileLega);
        selezionaLegaCorrente();
    }
    // Done even when the window answered false, since that means no new name or season, while
    // other settings may have been stored.
    if (lega.legaAperta())
        m_contesto.competizioni.CaricaCompetizionePredefinita();
    m_finestra.areaMdi()->aggiorna();
}

void ComandiLega::inviaLega(bool documenti)
{
    const QString dati = m_contesto.cartellaDati.percorso();
    PreparaExpTemp(dati);
    // The views' next export starts its folder dialog from here, as after a report's send.
    m_contesto.CartellaDestinazione = QDir(dati).filePath(QStringLiteral("ExpTemp"));
    // The export folder is removed whether or not the message went.
    struct Rimozione
    {
        // The destructor runs when inviaLega() is left, after the mail call has returned, or
        // earlier if the export or the mail throws. The attachments therefore exist on disk during
        // the whole mail call.
        QString dati;
        ~Rimozione() { RimuoviExpTemp(dati); }
    } rimozione{dati};
    EsportaLegaIn(documenti, QDir(dati).filePath(QStringLiteral("ExpTemp")));
    QStringList allegati;
    ElencaFileExpTemp(dati, allegati);
    // The message carries the list from its second entry on: of three names, the last two. The
    // list must hold at least one entry here.
    allegati.removeFirst();
    InviaEmailConAllegati(allegati, m_contesto.lega.legaCorrente().Nome.trimmed(),
                          QStringLiteral("Lega esportata con Quorvane in allegato"));
}

const QList<ComandiLega::FinestraDellaLega> &ComandiLega::FinestreDellaLega()
{
    // Built at the first call and shared afterwards; a row added here is registered without
    // further code.
    static const QList<FinestraDellaLega> finestre = {
        {"ID_Documenti", &ComandiLega::Documenti},
        {"ID_CreaCollegamento", &ComandiLega::CreaCollegamento},
    };
    return finestre;
}

void ComandiLega::registra(Dispatcher &d)
{
    for (const FinestraDellaLega &f : FinestreDellaLega()) {
        // Copies the pointer to member, not the function it leads to, so the lambdas see a hook
        // that is set after registration.
        const auto gancio = f.gancio;
        d.registra(QString::fromLatin1(f.id), [this, gancio] { conAttesa(this->*gancio); });
        d.richiede(QString::fromLatin1(f.id), [this, gancio] { return bool(this->*gancio); });
    }
    // Commands that say in the status bar what they did.
    const auto conEsito = [&](const char *id, std::function<QString()> ComandiLega::*gancio, bool attesa) {
        d.registra(QString::fromLatin1(id), [this, gancio, attesa] {
            QString esito;
            if (attesa) {
                // conAttesa() takes a function without a result, so the text comes out through the
                // captured esito. That is sound because the work has finished when conAttesa()
                // returns.
                conAttesa([&] { esito = (this->*gancio)(); });
            } else {
                // The import runs without the hourglass from here, so the repaint that conAttesa()
                // would do is made separately.
                esito = (this->*gancio)();
                m_finestra.areaMdi()->aggiorna();
            }
            if (!esito.isEmpty())
                m_finestra.MostraMessaggio(esito);
        });
        d.richiede(QString::fromLatin1(id), [this, gancio] { return bool(this->*gancio); });
    };
    conEsito("id_FileBackupLega", &ComandiLega::Backup, true);
    conEsito("id_FileRestoreLega", &ComandiLega::Restore, true);
    conEsito("id_FileImporta", &ComandiLega::ImportaLega, false);

    d.registra(QStringLiteral("ID_Inviamessaggio"), [this] {
        MouseInAttesa attesa(m_contesto.ui);
        InviaMessaggio();
    });
    d.richiede(QStringLiteral("ID_Inviamessaggio"), [this] { return bool(InviaMessaggio); });

    d.registra(QStringLiteral("id_FileNuovaLega"), [this] { nuovaLega(); });
    d.richiede(QStringLiteral("id_FileNuovaLega"), [this] { return bool(NuovaLega); });
    d.registra(QStringLiteral("id_FileImpostazioniLega"), [this] { impostazioniLega(); });
    d.richiede(QStringLiteral("id_FileImpostazioniLega"), [this] { return bool(ImpostazioniLega); });

    for (const auto &[id, documenti] : {std::pair{"ID_FileInviaLega", true}, std::pair{"ID_InviaLegasenzaDocumenti", false}}) {
        // The explicit copy is needed because C++17 lambdas cannot simply capture a structured
        // binding.
        d.registra(QString::fromLatin1(id), [this, documenti = documenti] { inviaLega(documenti); });
        // Sending takes two hooks in turn, the export into a folder and the mail, so one alone
        // leaves the command disabled.
        d.richiede(QString::fromLatin1(id), [this] { return EsportaLegaIn && InviaEmailConAllegati; });
    }
    for (const auto &[id, documenti] : {std::pair{"id_FileEsporta", true}, std::pair{"ID_EsportaLegasenzaDocumenti", false}}) {
        d.registra(QString::fromLatin1(id), [this, documenti = documenti] {
            EsportaLega(documenti);
            m_finestra.areaMdi()->aggiorna();
        });
        d.richiede(QString::fromLatin1(id), [this] { return bool(EsportaLega); });
    }
    for (const char *id : {"ID_Aggiorna", "ID_DownloadFast"}) {
        d.registra(QString::fromLatin1(id), [this] {
            conAttesa([this] {
                // Both ids run the same hook. The open windows are refreshed just when it reports
                // that something came in; the background is repainted regardless.
                if (Aggiorna())
                    m_finestra.finestre().AggiornaTutteLeFinestre();
            });
        });
        d.richiede(QString::fromLatin1(id), [this] { return bool(Aggiorna); });
    }
}

void registraComandiLega(Dispatcher &dispatcher, frmQVR2000 &finestra)
{
    (new ComandiLega(finestra))->registra(dispatcher);
}

} // namespace qvr
