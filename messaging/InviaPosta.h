#pragma once
// Sending one message: the program's only way to the mail server. The rules every channel
// shares (a blank subject, the HTML option), the recipients by kind, and the SMTP channel
// configured in the options ("Posta" of the connection settings).
#include "messaging/ImpostazioniPosta.h"
#include "messaging/Posta.h"

#include <functional>

namespace qvr {

struct Opzioni;
class ImpostazioniInternet;
namespace ui {
class Ui;
}

// One kind digit per address of the recipient elements (an element with two addresses of
// kind 3 followed by one of kind 1 gives "331"): the message as the mail programs of old took
// it, kept for the log and the tests.
QString StringaTipi(const QList<Destinatario> &destinatari);

// The addresses of the elements split on ";", blanks trimmed, empty pieces dropped: kind 2
// as copies, 3 as blind copies, any other as main recipients.
struct IndirizziPerTipo
{
    QStringList a, cc, ccn;
};
IndirizziPerTipo SeparaIndirizzi(const QList<Destinatario> &destinatari);

// A subject blank after trimming becomes " "; with `emailHtml` every CR LF of the text
// becomes "<br />". The message is changed in place, so the caller keeps what was sent.
void PreparaMessaggio(MessaggioPosta &messaggio, bool emailHtml);

// True when an outgoing (SMTP) server is set in the connection settings; read once at start.
bool VerificaMAPI(const ImpostazioniInternet &internet);

// The SMTP channel over the mail settings as they stand at each call (the options window may
// change them while the program runs) and the options' HTML choice. It prepares the message
// itself. A send may run on a thread of its own: it then reads the settings there, while the
// window that waits for it keeps the user from changing them.
class PostaSmtp : public InvioPosta
{
public:
    PostaSmtp(std::function<ImpostazioniPosta()> impostazioni, const Opzioni &opzioni);
    bool configurato() const override;
    bool Invia(const MessaggioPosta &messaggio, QString &errore, mail::Progress *avanzamento = nullptr) override;

private:
    std::function<ImpostazioniPosta()> m_impostazioni;
    const Opzioni &m_opzioni;
};

inline const QString kMessaggioSmtpNonConfigurato = QStringLiteral(
    "La posta in uscita (SMTP) non è configurata nelle Opzioni. E' quindi impossibile inviare messaggi.");
inline const QString kMessaggioErroreInvio = QStringLiteral("Si è verificato un errore durante l'invio della posta.");
inline const QString kMessaggioInvioInterrotto =
    QStringLiteral("L'invio è stato interrotto: il messaggio non è stato inviato.");

// How the composer waits for a send that may take as long as the server makes it: it runs
// `invio` (which honours the stop request of `avanzamento`) and returns its result. The
// program's own runs it on a thread of its own under a window with "Stop"; empty: in place.
using AttesaInvio = std::function<bool(mail::Progress &avanzamento, const std::function<bool()> &invio)>;

// The send of the composer: prepares the message in place, then sends it through `canale`.
// With a channel not configured it warns and sends nothing; a failure shows the warning with the
// server's reason below it, a send the user stopped says so. True only when the server
// accepted the message.
bool InviaPosta(MessaggioPosta &messaggio, const Opzioni &opzioni, InvioPosta &canale, ui::Ui &ui,
                const AttesaInvio &attesa = {});

} // namespace qvr
