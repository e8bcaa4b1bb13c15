#pragma once
// What the rest of the program needs of the mail subsystem.
//
// - InvioPosta sends one message as it stands (no window): the support wizard uses it.
// - ComposizionePosta is the mail composer and the receiving of line-up messages: every window
//   that mails a file it made, or sends or receives a line-up message, goes through it.
//
// The program's own implementations are made by the start-up and reached through the
// application context (`posta` and `composizione`); tests give their windows the scripted
// ComposizioneRegistrata of this folder instead.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

namespace mail {
struct Progress;
}

struct Destinatario
{
    // One address, or several separated by ";" (a team's e-mail field, typed addresses).
    QString indirizzo;
    qint16 tipo = 1; // 1 main recipient, 2 copy, 3 blind copy
};

struct MessaggioPosta
{
    QList<Destinatario> destinatari;
    QString oggetto;
    QString testo; // CR LF line breaks
    QStringList allegati; // full paths
};

class InvioPosta
{
public:
    virtual ~InvioPosta() = default;
    // False when there is no server to send to (nothing can be sent).
    virtual bool configurato() const { return true; }
    // True only once the server accepted the message; otherwise `errore` says why. Shows
    // nothing: the caller tells the user. It may run on a thread of its own while the user
    // waits; `avanzamento`, when given, carries the user's stop request and the bytes sent.
    virtual bool Invia(const MessaggioPosta &messaggio, QString &errore, mail::Progress *avanzamento = nullptr) = 0;
};

class ComposizionePosta
{
public:
    virtual ~ComposizionePosta() = default;

    // Shows the composer modally with the subject, the text and the attachments (full paths,
    // the first one preselected). On OK the message goes to the recipients chosen there and the
    // three arguments are replaced by what the composer held last (after packing, `allegati`
    // holds the archive alone); on Annulla they are left as they were and nothing is sent.
    // The caller's files are never deleted: the caller removes its own work folder afterwards.
    // With no server to send to it says so and shows nothing; a send that fails leaves the
    // composer open with everything typed, for another try or Annulla.
    // True only when the mail server accepted the message (a refusal was already shown).
    virtual bool InviaEmailConAllegati(QStringList &allegati, QString &oggetto, QString &testo) = 0;

    // Without `modoFormazione`: the main window's free message, subject and text editable.
    // With it: the line-up window's quick send; the subject is locked, the text box starts
    // empty and what the user types there is sent after `testo`; no attachment is sent.
    // True only when the mail server accepted the message.
    virtual bool InviaMessaggio(QString &oggetto, QString &testo, bool modoFormazione = false) = 0;

    // Fetches received messages into `cartella` as FRM<n>.TXT, n the message's number on the
    // server: "Da: " sender, "Oggetto: " subject, an empty line, the plain-text body, in
    // Windows-1252 with CR LF line breaks. With `soloNonLetti` only messages this data folder
    // has not fetched before. Nothing is deleted on the server. A failure is shown to the user;
    // the files written before it stay. False after a failure.
    virtual bool RiceviFormazioniEmail(qint16 giornata, const QString &cartella, bool soloNonLetti) = 0;
};

} // namespace qvr
