#pragma once
// Receiving line-up messages: the messages of the POP3 mailbox set in the options become
// files FRM<n>.TXT of a folder, n the message's number in the mailbox, for the line-up
// import. Nothing is deleted on the server. The unique ids (UIDL) of the messages fetched are
// kept in the data folder, so "only unread" means "not fetched by this data folder before".
#include "platform/mail/Mail.h"

#include <QList>
#include <QString>

namespace qvr {

struct ImpostazioniPosta;
namespace ui {
class Ui;
}

// The file of the ids already fetched, in the data folder: one "<account>\t<uidl>" per line.
inline const QString kFileMessaggiRicevuti = QStringLiteral("PostaRicevuta.txt");

struct EsitoRicezione
{
    bool riuscita = false;
    QString errore;
    QList<int> scritti; // numbers of the FRM files written, in order
};

// What a received message becomes in its file: "Da: ", "Oggetto: ", an empty line, the body;
// CR LF line breaks, Windows-1252.
QByteArray TestoFileFRM(const mail::ReceivedText &testo);

// Fetches into `cartella` (created when missing). The files written before a failure stay, and
// their ids count as fetched.
EsitoRicezione RiceviMessaggi(const mail::Account &account, const QString &cartella, bool soloNonLetti,
                              const QString &fileRicevuti);

inline const QString kMessaggioPop3NonConfigurato = QStringLiteral(
    "La posta in arrivo (POP3) non è configurata nelle Opzioni. E' quindi impossibile ricevere messaggi.");
inline const QString kMessaggioErroreRicezione =
    QStringLiteral("Si è verificato un errore durante la ricezione della posta.");

// The line-up window's receive: with the settings' POP3 server, the ids file in `cartellaDati`;
// tells the user of a missing server or of a failure (with the reason). False after either.
bool RiceviFormazioniEmail(const ImpostazioniPosta &posta, const QString &cartellaDati, const QString &cartella,
                           bool soloNonLetti, ui::Ui &ui);

} // namespace qvr
