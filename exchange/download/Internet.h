#pragma once
// The program's HTTP client for the partner portal: the session of a download run (proxy and
// log-in), the two download lists, the dates of the portal's files and the download of one
// file into the download folder with progress, Stop and an optional MD5 check.
//
// A file is written to "<name>.part" and takes the place of the older copy only once it is
// complete and, with a digest, equal to it; a stop, a failure or a mismatch leave the older
// copy as it was.
#include "exchange/download/ListeDownload.h"
#include "platform/inet/Richiesta.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace qvr {

struct Opzioni;
namespace ui {
class Ui;
}

// Where a transfer shows how it goes: the status label, the progress bar and the window's
// events, let through while a file downloads so its Stop button works.
class AvanzamentoDownload
{
public:
    virtual ~AvanzamentoDownload() = default;
    virtual void stato(const QString &testo) { Q_UNUSED(testo); }
    virtual void massimo(qint64 valore) { Q_UNUSED(valore); }
    virtual void valore(qint64 valore) { Q_UNUSED(valore); }
    virtual void eventi() {}
};

// The portal's address of a file: `server` (a host, "host:port", or with "http://" or
// "https://"), the folder, and the path below it; `nome`, when given, as one encoded segment.
QString IndirizzoPortale(const QString &server, const QString &cartella, const QString &percorso);
QString IndirizzoFilePortale(const QString &server, const QString &cartella, const QString &nome);

class Internet
{
public:
    static constexpr qsizetype kMassimoLista = 1024 * 1024;
    static constexpr int kRichiesteListaMD5 = 3;
    static constexpr int kTentativiDigest = 4;

    Internet(ui::Ui &ui, const Opzioni &opzioni);

    // The session of a download run: the access of the connection settings and, with
    // "Authentication", the log-in from the settings or asked for ("Username di Login:" and
    // the masked "Password di Login:").
    inet::Sessione ApriConnessioneInternet();

    // The plain list and the MD5 list of the portal; on a failure its message has been shown
    // and the answer is nullopt. The MD5 list is asked for again while it comes incomplete,
    // three requests in all.
    std::optional<QList<VoceListaDownload>> LeggiListaFile(inet::Sessione &sessione, const QString &server,
                                                           const QString &cartella, const QString &lista);
    std::optional<QList<VoceListaDownload>> LeggiListaMD5(inet::Sessione &sessione, const QString &server,
                                                          const QString &cartella, const QString &lista);

    // The Last-Modified date of a file (a HEAD request); invalid when the reply gave none, no
    // date, or no reply came (`inviata` false).
    QDateTime DataFileServer(inet::Sessione &sessione, const QString &indirizzo, bool *inviata = nullptr);

    enum class EsitoScarica { Completato, Fermato, Fallito, DigestDiverso, TroppoGrande };
    // Downloads `indirizzo` to `percorso` (through "<percorso>.part"); with a digest, a file
    // that differs is fetched again, four tries in all. Fallito: no reply 200, or the file
    // could not be written. TroppoGrande: the body announced or sent more than `massimoByte`
    // (<= 0: no cap), and its reading stopped there.
    EsitoScarica ScaricaFile(inet::Sessione &sessione, const QString &indirizzo, const QString &percorso,
                             AvanzamentoDownload &avanzamento, const QString &digestAtteso = {},
                             qint64 massimoByte = 0);
    // Why the last download that answered Fallito failed, in the user's words.
    const QString &MotivoFallimento() const { return m_motivo; }

private:
    // One request; a 401 or 407 asks for the log-in once per session and is sent again.
    inet::Risposta richiedi(inet::Sessione &sessione, const inet::Richiesta &richiesta);
    std::optional<QString> leggiLista(inet::Sessione &sessione, const QString &server, const QString &cartella,
                                      const QString &lista);
    void chiediLogin(inet::Sessione &sessione);

    ui::Ui &m_ui;
    const Opzioni &m_opzioni;
    bool m_loginChiesto = false;
    QString m_motivo;
};

} // namespace qvr
