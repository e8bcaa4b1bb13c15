#pragma once
// The mail servers, section "Posta" of the connection settings file "Inet.INI": the outgoing
// (SMTP) and incoming (POP3) server, port, security (0 none, 1 STARTTLS, 2 SSL/TLS from the
// start; port 0 the usual one for it), user and password, and the sender's address. The
// passwords are stored sealed with the user's key, never in clear, and never shown.
#include "platform/mail/Mail.h"

#include <QString>

namespace qvr {

class ImpostazioniInternet;

struct ImpostazioniPosta
{
    QString serverSMTP;
    qint32 portaSMTP = 0;
    qint16 sicurezzaSMTP = 0;
    QString utenteSMTP;
    QString passwordSMTP;
    QString mittente;
    QString serverPOP3;
    qint32 portaPOP3 = 0;
    qint16 sicurezzaPOP3 = 0;
    QString utentePOP3;
    QString passwordPOP3;

    bool operator==(const ImpostazioniPosta &) const = default;
};

ImpostazioniPosta CaricaImpostazioniPosta(const ImpostazioniInternet &internet);
// False when the file could not be written.
bool SalvaImpostazioniPosta(ImpostazioniInternet &internet, const ImpostazioniPosta &posta);

mail::Account AccountSmtp(const ImpostazioniPosta &posta);
mail::Account AccountPop3(const ImpostazioniPosta &posta);

} // namespace qvr
