/*
 * Prepares a message, sorts its recipients by kind and hands it to the mail layer, reporting the
 * outcome to the user. InviaPosta is the composer's entry: it works on any InvioPosta channel, may
 * run the send through attesa, and shows the warnings. PostaSmtp is the SMTP channel and shows
 * nothing, giving its reason in errore. Both prepare the message, which is harmless because a
 * second pass finds nothing left to change.
 */
#include "messaging/InviaPosta.h"

#include "common/settings/ImpostazioniInternet.h"
#include "common/settings/Opzioni.h"
#include "platform/ui/Ui.h"

#include <stdexcept>

namespace qvr {

namespace {
namespace THIS_FILE {

QStringList indirizziDi(const QString &elemento)
{
    QStringList out;
    for (const QString &pezzo : elemento.split(u';')) {
        if (!pezzo.trimmed().isEmpty())
            out << pezzo.trimmed();
    }
    return out;
}

} // namespace THIS_FILE
} // namespace

QString StringaTipi(const QList<Destinatario> &destinatari)
{
    QString tipi;
    for (const Destinatario &d : destinatari)
        tipi += QString::number(d.tipo).repeated(int(d.indirizzo.trimmed().count(u';')) + 1);
    return tipi;
}

IndirizziPerTipo SeparaIndirizzi(const QList<Destinatario> &destinatari)
{
    IndirizziPerTipo out;
    for (const Destinatario &d : destinatari) {
        QStringList &lista = d.tipo == 2 ? out.cc : d.tipo == 3 ? out.ccn : out.a;
        lista << THIS_FILE::indirizziDi(d.indirizzo);
    }
    return out;
}

void PreparaMessaggio(MessaggioPosta &messaggio, bool emailHtml)
{
    if (messaggio.oggetto.trimmed().isEmpty())
        messaggio.oggetto = QStringLiteral(" ");
    if (emailHtml)
        messaggio.testo.replace(QStringLiteral("\r\n"), QStringLiteral("<br />"));
}

bool VerificaMAPI(const ImpostazioniInternet &internet)
{
    return !internet.LeggiOpzioneInternet(QStringLiteral("Posta"), QStringLiteral("ServerSMTP"),
                                          ValoreOpzione::testo({}), false)
                .comeTesto()
                .trimmed()
                .isEmpty();
}

// opzioni is kept by reference and must outlive this object. impostazioni is called again at each
// use, so it must not be empty.
PostaSmtp::PostaSmtp(std::function<ImpostazioniPosta()> impostazioni, const Opzioni &opzioni)
    : m_impostazioni(std::move(impostazioni))
    , m_opzioni(opzioni)
{
}

bool PostaSmtp::configurato() const
{
    return !m_impostazioni().serverSMTP.trimmed().isEmpty();
}

bool PostaSmtp::Invia(const MessaggioPosta &originale, QString &errore, mail::Progress *avanzamento)
{
    // Read once, so that the server check, the sender and the account below all come from the same
    // settings.
    const ImpostazioniPosta posta = m_impostazioni();
    if (posta.serverSMTP.trimmed().isEmpty()) {
        errore = kMessaggioSmtpNonConfigurato;
        return false;
    }
    // Works on a copy because the caller's message is const; InviaPosta has already changed its
    // own in place.
    MessaggioPosta messaggio = originale;
    PreparaMessaggio(messaggio, m_opzioni.EmailHTML);
    const IndirizziPerTipo indirizzi = SeparaIndirizzi(messaggio.destinatari);
    mail::OutgoingMessage m;
    m.from = posta.mittente.trimmed();
    // The SMTP user name stands in for a missing sender; only when both are blank does the send
    // stop, before any call to the mail layer.
    if (m.from.isEmpty())
        m.from = posta.utenteSMTP.trimmed();
    m.to = indirizzi.a;
    m.cc = indirizzi.cc;
    m.bcc = indirizzi.ccn;
    m.subject = messaggio.oggetto;
    m.body = messaggio.testo;
    m.html = m_opzioni.EmailHTML;
    m.attachments = messaggio.allegati;
    if (m.from.isEmpty()) {
        errore = QStringLiteral("Il mittente non è impostato nelle Opzioni.");
        return false;
    }
    const mail::Result esito = mail::send(AccountSmtp(posta), m, avanzamento);
    errore = esito.error;
    return esito.ok;
}

bool InviaPosta(MessaggioPosta &messaggio, const Opzioni &opzioni, InvioPosta &canale, ui::Ui &ui,
                const AttesaInvio &attesa)
{
    PreparaMessaggio(messaggio, opzioni.EmailHTML);
    if (!canale.configurato()) {
        ui.exclamation(kMessaggioSmtpNonConfigurato);
        return false;
    }
    // invio captures these two locals by reference, so attesa must not return while invio is still
    // running.
    QString errore;
    mail::Progress avanzamento;
    // Nothing may escape the thread the send runs on.
    const std::function<bool()> invio = [&] {
        try {
            return canale.Invia(messaggio, errore, &avanzamento);
        } catch (const std::exception &e) {
            errore = QString::fromUtf8(e.what());
            return false;
        }
    };
    const bool inviata = attesa ? attesa(avanzamento, invio) : invio();
    // The result is tested before the stop request: a stop that comes after the server accepted
    // the message still counts as sent. When the send failed and a stop was asked for, the
    // interruption is shown and errore is not.
    if (!inviata && avanzamento.stop) {
        ui.exclamation(kMessaggioInvioInterrotto);
    } else if (!inviata) {
        ui::Box box;
        box.text = kMessaggioErroreInvio;
        if (!errore.trimmed().isEmpty())
            box.text += QStringLiteral("\n\n") + errore.trimmed();
        box.icon = ui::Icon::Exclamation;
        ui.message(box);
    }
    return inviata;
}

} // namespace qvr
