#pragma once
// The program start: reads the command line, fixes the data folder, makes sure this is the
// only copy working on it, detects a run that did not end cleanly through the running
// marker, checks the locale, loads the options, shows the splash and the main window, opens
// the league named on the command line and offers the guided help after a crash.
//
// When it returns true the main window's event loop runs the program; false means the
// process ends at once with `codiceUscita()`.
#include "app/RigaDiComando.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace qvr {

class ContestoApplicazione;
class IstanzaSingola;
class frmQVR2000;
class frmStartup;

class Avvio : public QObject
{
    Q_OBJECT
public:
    // What the start asks of subsystems built elsewhere; an empty hook is skipped.
    struct Ganci
    {
        // Whether the mail service is installed (the answer is kept for the whole run).
        std::function<bool()> VerificaMAPI;
        // The backup at start, modal, done when it returns.
        std::function<void()> BackupAvvio;
        // The quick loader offer after an installation; by default the window of this layer.
        std::function<void()> OffertaQuickLoader;
        // The guided help after a crash (the main-window subsystem's), with the case of a
        // run-time error preselected when given true.
        std::function<void(bool erroreRuntime)> GuidaRisoluzioneProblemi;
    };

    Avvio(ContestoApplicazione &contesto, Ganci ganci = {});
    ~Avvio() override;

    bool esegui(const QStringList &argomenti);
    int codiceUscita() const { return m_codiceUscita; }

    frmQVR2000 *finestraPrincipale() const { return m_principale.get(); }

    // Opens the league a command line names (also the line of a later start): any open
    // league is closed first; a name that matches no league opens the first of the list.
    void ApriLegaDaRiga(const RigaDiComando &riga);

private:
    void fase(const QString &testo);
    void progresso(int valore);
    void segnalaErrore(int linea);
    void offertaDopoCrash(qint16 posizioneLega);
    void allUscita();

    ContestoApplicazione &m_contesto;
    Ganci m_ganci;
    std::unique_ptr<IstanzaSingola> m_istanza;
    std::unique_ptr<frmStartup> m_splash;
    std::unique_ptr<frmQVR2000> m_principale;
    bool m_crash = false;
    int m_codiceUscita = 0;
};

} // namespace qvr
