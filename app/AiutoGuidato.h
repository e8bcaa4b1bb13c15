#pragma once
// The logic of the guided help: the path through its six pages for each reason the user
// gives, the forums it searches and posts to, and the support e-mail it sends.
#include "messaging/Posta.h"

#include <QList>
#include <QString>

#include <array>

namespace qvr {

class ImpostazioniInternet;
class LeagueDb;
struct IndirizziForum;
struct IndirizziSupporto;

enum class MotivoAiuto {
    NonSo,         // how to do something
    Errore,        // the program behaves wrongly
    ErroreRuntime, // an error closed the program
    Regolamento,   // a doubt about the game's rules
};

// Pages are numbered 1 to 6; 0 means there is none.
struct PercorsoAiuto
{
    std::array<qint16, 7> prossima{}; // by current page: the page "Prosegui" shows
    std::array<qint16, 7> precedente{}; // and the page the back button shows
    QList<Destinatario> destinatari;
    QString testoEmail; // the message's starting text, lines ended by CR LF
    bool forumRegolamento = false; // the rules forum is chosen, else the product's forum
};

PercorsoAiuto PercorsoPerMotivo(MotivoAiuto motivo, const IndirizziSupporto &indirizzi);

struct ForumAiuto
{
    QString nome;   // the display name, as written before its "["
    QString chiave; // the text between "[" and the entry's last character
    qint32 id = 0;
};

struct ElencoForumAiuto
{
    QList<ForumAiuto> forum;
    qint16 idProdotto = 0;    // the forum whose key is "Plivorant"
    qint16 idRegolamento = 0; // the forum whose key is "Zembola"
};

// The forum list of the connection settings, in its order. An entry without "[" is not a
// forum and is passed over; the rest still load.
ElencoForumAiuto LeggiForumAiuto(const ImpostazioniInternet &internet);

// The search of the typed words (trimmed) in forum `idForum` (-1: all of them), and a new post
// in one forum. The typed words are encoded whole into one query value: nothing they hold can
// add to or change the address around them.
QString IndirizzoRicercaAiuto(const IndirizziForum &indirizzi, qint32 idForum, const QString &parole);
QString IndirizzoPostAiuto(const IndirizziForum &indirizzi, qint32 idForum);

// The support e-mail's subject ("[QVR] " and the typed subject, "?" when blank) and its five
// lines: the message, a rule, the version, the install folder and the program file's digest.
MessaggioPosta ComponiMessaggioSupporto(const QString &oggetto, const QString &testoEmail,
                                        const QString &cartellaProgramma);

struct RichiestaSupporto
{
    QList<Destinatario> destinatari;
    QString oggetto;
    QString testoEmail;
    bool allegaLega = false; // the open league, without its secrets, as attachments
};

struct EsitoRichiesta
{
    bool inviata = false;
    QString erroreInvio;        // why the message was not sent
    QString erroreEsportazione; // why the league could not be attached (the message went without)
    QStringList allegati;       // the file names attached
};

// Sends the support request through `posta`: the league copied into "ExpTemp" when asked,
// the message composed and handed to the sender, "ExpTemp" removed whatever happened. The
// result says "sent" only when the sender accepted the message; with no sender nothing is
// prepared and the request is reported as not sent.
EsitoRichiesta InviaRichiestaSupporto(const RichiestaSupporto &richiesta, LeagueDb &lega,
                                      const QString &cartellaProgramma, InvioPosta *posta);

} // namespace qvr
