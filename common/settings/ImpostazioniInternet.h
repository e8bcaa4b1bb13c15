#pragma once
// The connection settings file "Inet.INI" of the data folder: the proxy and log-in settings
// that the options store loads and saves (sections "Proxy" and "Authentication"), and the
// forum addresses and download locations shipped with the program (sections "Forum" and
// "Download"), which the program only reads. The log-in password is never stored in clear:
// it is sealed with the user's own key; values that older files hold in the value
// scrambler's numeric form are still read.
#include "common/settings/CartellaDati.h"
#include "common/settings/ValoreOpzione.h"

#include <QList>
#include <QString>

namespace qvr::secret {
class UserSecret;
}
namespace qvr::ui {
class Ui;
}

namespace qvr {

struct Opzioni;

// The four forum addresses kept in memory for the main window's forum commands and the
// help wizard (loaded once per run).
struct IndirizziForum
{
    QString Address;      // host of the forums, without "http://"
    QString SearchString; // "<keywords>" and "<fid>" stand for the words and the forum number
    QString BrowseString; // "<fid>"
    QString PostString;   // "<fid>"
};

// One entry of the forum list "ForumList".
struct VoceForum
{
    QString nome;   // the display name
    QString codice; // the code between the brackets
    qint32 numero = 0; // the value of "ForumID" followed by the code
};

// Where downloads come from. The portal's hosts have no default of their own: they come
// from the "Inet.INI" shipped with the program.
struct ImpostazioniDownload
{
    QString Server;
    QString ServerDownload;
    QString Folder;
    QString FolderDownload;
    QString Listfile;
    QString ListfileMD5; // "<versione>" stands for the program's major version
    bool MD5 = false;
    QString Dispofile;   // "<giornata>" and "<database>" stand for matchday and series letter
    // The stored pieces that begin the keys of the scrambled grade and roster files (the file's
    // name follows them): they must be the producer's. The defaults are kChiave... below.
    QString ChiaveVoti;             // 12 characters
    QString ChiaveVotiAlternativa;  // 11 characters, chosen by holding Shift on an import
    QString ChiaveRose;             // 6 characters

    static const QString kChiaveVoti;
    static const QString kChiaveVotiAlternativa;
    static const QString kChiaveRose;
};

// How an Internet session reaches the network: the system's own settings go before a
// named proxy, which goes before a direct connection.
struct ProxySessione
{
    enum class Modo { Sistema, Proxy, Diretta };
    Modo modo = Modo::Diretta;
    QString proxy; // "address:port" for Modo::Proxy
};
ProxySessione ProxyDaOpzioni(const Opzioni &opzioni);

class ImpostazioniInternet
{
public:
    // Boxes about a file that cannot be read go through `ui` (none: no box).
    ImpostazioniInternet(const CartellaDati &cartella, secret::UserSecret &segreto, ui::Ui *ui = nullptr);

    // One key, with the read rule of the settings files (InterpretaValoreLetto). With
    // `protetto` the stored text is first turned back from its sealed or older scrambled
    // form; a text that cannot be turned back reads as empty, so the default comes back. A
    // file that exists but cannot be read gives the default, after "Errore carica opzioni
    // internet linea " and the step (once, until the file is read again).
    ValoreOpzione LeggiOpzioneInternet(const QString &sezione, const QString &chiave,
                                       const ValoreOpzione &predefinito, bool protetto) const;

    // One key, its text trimmed. With `protetto` the text is stored sealed; when it cannot
    // be sealed (no usable key file) nothing readable is stored: the key is written empty.
    // False when the file cannot be written.
    bool ScriviOpzioneInternet(const QString &sezione, const QString &chiave,
                               const ValoreOpzione &valore, bool protetto);

    IndirizziForum CaricaIndirizziForum() const;
    // The forums of "ForumList" in their order.
    QList<VoceForum> ElencoForum() const;
    // "http://", the host and `modello` with "<fid>" and "<keywords>" replaced (any case).
    static QString IndirizzoForum(const IndirizziForum &indirizzi, const QString &modello,
                                  qint32 numeroForum, const QString &paroleCercate = {});

    ImpostazioniDownload LeggiImpostazioniDownload() const;

    // The 25-character key of the value scrambler with which older files scrambled their
    // values. It is not built in: it comes from the options file's key
    // "ChiaveOpzioniInternet", and is empty (older values then read as empty) when that is
    // missing or not 25 letters and digits.
    QString ChiaveOpzioniInternet() const;

    // True for the older scrambled form: decimal numbers each followed by "-", then "\".
    static bool IsFormaCifrataVecchia(const QString &testo);

private:
    QString percorsoFile() const;
    QString ripristina(const QString &memorizzato) const;

    const CartellaDati &m_cartella;
    secret::UserSecret &m_segreto;
    ui::Ui *m_ui = nullptr;
    // An unreadable file has been reported, and not been read since.
    mutable bool m_letturaSegnalata = false;
};

} // namespace qvr
