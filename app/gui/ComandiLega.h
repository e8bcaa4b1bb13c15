#pragma once
// The File menu's league file commands: new league, league settings with the renaming of the
// league file, documents, sending, export and import, backup and restore, messages, shortcut
// and the program update. Their windows belong to other parts of the program; each is reached
// through a hook below, and a command stays disabled until the hooks it needs are set.
// (Deleting the open league, the options and the next league are the main frame's own.)
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace qvr {

class ContestoApplicazione;
class Dispatcher;
class frmQVR2000;

class ComandiLega : public QObject
{
    Q_OBJECT
public:
    explicit ComandiLega(frmQVR2000 &finestra);

    // What the league settings window answers for a new league.
    struct EsitoNuovaLega
    {
        bool creata = false;          // a league file was made; the current league's file names it
        bool daContinuazione = false; // by continuing an old league: no wizard is offered
    };

    // The league settings window: for a new league; on the open league, answering true when
    // it stored a new name or season (it stores every setting itself).
    std::function<EsitoNuovaLega()> NuovaLega;
    std::function<bool()> ImpostazioniLega;
    // The competition wizard on the open league.
    std::function<void()> Autocomposizione;
    // The documents window; the shortcut window.
    std::function<void()> Documenti;
    std::function<void()> CreaCollegamento;
    // The backup and restore windows. Each answers what the command of the menu then says in
    // the status bar, empty when nothing was made; the backups that other commands run by
    // the options (they call Backup too) say nothing.
    std::function<QString()> Backup;
    std::function<QString()> Restore;
    // The mail composer for a free message; with attachments, subject and text.
    std::function<void()> InviaMessaggio;
    std::function<void(const QStringList &allegati, const QString &oggetto, const QString &testo)> InviaEmailConAllegati;
    // The league export: asking for its folder and warning about older versions, or into the
    // given folder without asking; the import of an exported league, answering what it then
    // says in the status bar (empty when nothing was imported).
    std::function<void(bool documenti)> EsportaLega;
    std::function<void(bool documenti, const QString &cartella)> EsportaLegaIn;
    std::function<QString()> ImportaLega;
    // The download and update window: true when something was downloaded or imported.
    std::function<bool()> Aggiorna;

    // The league commands of a main window, or nullptr before they were registered.
    static ComandiLega *di(frmQVR2000 &finestra);

    // A command that shows a window of the open league through its hook: while the hook is
    // empty the command stays disabled; clicked, the window is up under the hourglass and the
    // background is repainted after it. The command is one of ComandiSoloLega() as well.
    struct FinestraDellaLega
    {
        const char *id;
        std::function<void()> ComandiLega::*gancio;
    };
    // Every such command: registra() ties each row, and the tests drive each.
    static const QList<FinestraDellaLega> &FinestreDellaLega();

    void registra(Dispatcher &dispatcher);

private:
    void nuovaLega();
    void impostazioniLega();
    void inviaLega(bool documenti);
    // Opens the league whose file the current league's file text names, through the combo.
    void selezionaLegaCorrente();
    // A window shown with the busy pointer, the background repainted after it.
    void conAttesa(const std::function<void()> &lavoro);

    frmQVR2000 &m_finestra;
    ContestoApplicazione &m_contesto;
};

void registraComandiLega(Dispatcher &dispatcher, frmQVR2000 &finestra);

} // namespace qvr
