/*
 * Creates one mail object per main window, publishes its channel and composer in the application
 * context, and fills the command slots that use them. The composer records audio through a
 * callback into the same object and reads the mail settings through another. The league and help
 * slots are filled only if ComandiLega and ComandiAiuto are already attached to the main window,
 * so those must be created first.
 */
#include "app/gui/CollegaPosta.h"

#include "app/ContestoApplicazione.h"
#include "app/PassiAvvio.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/ComandiAiuto.h"
#include "app/gui/ComandiLega.h"
#include "app/gui/frmQVR2000.h"
#include "common/Compression.h"
#include "common/GuidaInLinea.h"
#include "messaging/InviaPosta.h"
#include "messaging/gui/Composizione.h"
#include "messaging/gui/RegistratoreAudio.h"
#include "messaging/gui/frmAbout.h"
#include "messaging/gui/frmAddCollegamento.h"
#include "messaging/gui/frmAudioMsg.h"
#include "platform/shell/Shell.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QPushButton>

#include <memory>

namespace qvr {

namespace {
namespace THIS_FILE {

// Owns the mail objects for the main window's lifetime.
class Posta : public QObject
{
public:
    // The main window becomes the QObject parent and deletes this object when it is destroyed
    // itself.
    Posta(frmQVR2000 &finestra, ContestoApplicazione &c)
        : QObject(&finestra)
        , m_contesto(c)
        , m_canale([&c] { return CaricaImpostazioniPosta(c.internet); }, c.opzioni)
        , m_compressione(c.cartellaDati.percorso(), c.cartellaProgramma, c.opzioni)
        , m_composizione(
              ServiziComposizione{c.lega, c.opzioni, c.ui, m_compressione, c.cartellaDati.percorso(),
                                  c.cartellaProgramma, c.posizioni.get(),
                                  [this, &finestra](const QString &nome) { return registra(nome, &finestra); },
                                  {}, {}, [&c] { return CaricaImpostazioniPosta(c.internet); }},
              m_canale, &finestra)
    {
        // Only an empty slot is filled, so a service installed in the context beforehand keeps its
        // place.
        if (!c.posta)
            c.posta = &m_canale;
        if (!c.composizione)
            c.composizione = &m_composizione;
    }
    ~Posta() override
    {
        // Clears the slot only if it still points here, so a service installed by someone else is
        // left alone. The context must still exist when the main window deletes its children.
        if (m_contesto.posta == &m_canale)
            m_contesto.posta = nullptr;
        if (m_contesto.composizione == &m_composizione)
            m_contesto.composizione = nullptr;
    }

    // Serves as the composer's recording callback. The returned text is the content of
    // txtFilename, or an empty string when the recording window could not open its device.
    QString registra(const QString &nome, QWidget *proprietario)
    {
        RegistratoreAudio registratore;
        frmAudioMsg finestra(registratore, m_contesto.ui, m_contesto.posizioni.get(), proprietario);
        if (!finestra.dispositivoAperto())
            return {};
        finestra.txtMsg->setText(nome);
        finestra.btnOk->setEnabled(false);
        finestra.exec();
        // The value returned by exec is not consulted: the text field alone carries the answer,
        // and it is read while the window object still exists.
        return finestra.txtFilename->text();
    }

    const cShellLink shell{};

private:
    ContestoApplicazione &m_contesto;
    PostaSmtp m_canale;
    // m_canale and m_compressione must stay declared before m_composizione: members are built in
    // declaration order, and the composer's initializer uses both. Destruction runs in reverse, so
    // the composer goes first.
    Compressione m_compressione;
    Composizione m_composizione;
};

} // namespace THIS_FILE
} // namespace

void CollegaPosta(frmQVR2000 &finestra, ContestoApplicazione &c)
{
    auto *posta = new THIS_FILE::Posta(finestra, c);
    // Read after the constructor above, which guarantees a non-null pointer: either the service
    // already installed or the new one. The lambdas copy this pointer, so a later change of
    // c.composizione does not reach them.
    ComposizionePosta *composizione = c.composizione;

    if (ComandiLega *lega = ComandiLega::di(finestra)) {
        lega->InviaMessaggio = [composizione] {
            // The composer takes its texts by non-const reference, so empty locals are supplied
            // and whatever it leaves in them is dropped.
            QString oggetto, testo;
            composizione->InviaMessaggio(oggetto, testo);
        };
        lega->InviaEmailConAllegati = [composizione](const QStringList &allegati, const QString &oggetto,
                                                     const QString &testo) {
            // Copies are needed because the slot receives const references while the composer
            // wants modifiable ones.
            QStringList a = allegati;
            QString o = oggetto, t = testo;
            composizione->InviaEmailConAllegati(a, o, t);
        };
        lega->CreaCollegamento = [&finestra, &c, posta] {
            // Built at each call, so the shortcut window gets the league that is current at that
            // moment.
            DatiCollegamento dati{c.lega.NomeLegaCorrente().trimmed(), c.lega.FileLegaCorrente(),
                                  c.cartellaDati.percorso(), c.cartellaProgramma};
            frmAddCollegamento dialogo(posta->shell, dati, c.ui, c.posizioni.get(), &finestra);
            dialogo.exec();
        };
    }
    if (ComandiAiuto *aiuto = ComandiAiuto::di(finestra)) {
        aiuto->MostraInformazioni = [&finestra, &c] {
            DatiInformazioni dati{kVersioneMaggiore, kVersioneMinore, kVersioneRevisione,
                                  CaricaIndirizziInformazioni(c.internet)};
            frmAbout informazioni(dati, c.registro, c.ui, c.posizioni.get(), &finestra);
            informazioni.apriIndirizzo = [&finestra](const QString &indirizzo) {
                if (finestra.ApriIndirizzo)
                    finestra.ApriIndirizzo(indirizzo);
            };
            informazioni.avviaProgramma = [](const QString &riga) {
                // splitCommand honours double quotes: "my tool.exe" -a b, with the first part
                // quoted, becomes three parts, the first being the program and the other two its
                // arguments.
                QStringList parti = QProcess::splitCommand(riga);
                // takeFirst needs a non-empty list, so a blank command line returns false here.
                if (parti.isEmpty())
                    return false;
                const QString programma = parti.takeFirst();
                return shell::startDetached(programma, parti);
            };
            informazioni.exec();
        };
    }
    // The commands just given their windows are offered from now on, not at the next change
    // of the program's state.
    finestra.barraComandi().aggiornaDisponibilita();
}

} // namespace qvr
