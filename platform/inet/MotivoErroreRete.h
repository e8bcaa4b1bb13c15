#pragma once
// Why a transfer over the network failed, in the user's words: one text for every failure
// libcurl reports, shared by mail (SMTP, POP3), downloads (HTTP) and the site's upload (FTP),
// so the user reads the same Italian sentence for the same trouble wherever it happens.
// When the server answered with a refusal of its own, its reply follows as the server wrote
// it: that is the only text that tells why it said no (a mailbox that does not exist, a
// log-in refused, a full disk).
#include <QString>

#include <curl/curl.h>

namespace qvr::inet {

// "Impossibile collegarsi al server." or, with a reply, "... Risposta del server: 550 ...".
QString MotivoErroreRete(CURLcode codice, const QString &rispostaServer = {});

} // namespace qvr::inet
