#pragma once
// What the program needs of the mail service to send one message. The mail subsystem
// provides the real sender; until it is configured there is none, and nothing can be sent.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

struct Destinatario
{
    QString indirizzo;
    qint16 tipo = 1; // 1 main recipient, 2 copy, 3 blind copy
};

struct MessaggioPosta
{
    QList<Destinatario> destinatari;
    QString oggetto;
    QString testo;
    QStringList allegati; // full paths
};

class InvioPosta
{
public:
    virtual ~InvioPosta() = default;
    // True only once the message was accepted for delivery; otherwise `errore` says why.
    virtual bool Invia(const MessaggioPosta &messaggio, QString &errore) = 0;
};

} // namespace qvr
