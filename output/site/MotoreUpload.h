#pragma once
// The differential upload's walk, without a window: one FTP session with the league's
// settings, then the upload list line by line (deletions, new folders, files to send), every
// command and its outcome in the log, and at the end of every walk (finished, stopped or cut)
// CRCFiles.dat rebuilt so that what was not done stays pending for the next upload.
#include "platform/inet/Ftp.h"

#include <QString>
#include <QStringList>

namespace qvr::sito {

// What the walk shows on the upload window; a run without a window shows nothing.
class VistaUpload
{
public:
    virtual ~VistaUpload() = default;
    virtual void stato(const QString &) {}         // the status line, replaced
    virtual void aggiungiStato(const QString &) {} // ... or continued
    virtual void log(const QString &) {}           // appended to the log
    virtual void contatore(const QString &) {}     // "k/N"
    virtual void marca(int /*riga*/, QChar) {}     // '*' while a line runs, '>' once done
    virtual void progressoFile(qint64 /*valore*/, qint64 /*massimo*/) {}
    virtual void progressoTotale(qint64 /*aggiunti*/) {}
    virtual void velocitaFile(const QString &) {}
    virtual void velocitaTotale(const QString &) {}
    virtual void lasciaEventi() {}
    // The program-wide stop request (the window's Stop button).
    virtual bool fermare() { return false; }
};

struct EsitoUpload
{
    bool connesso = false;
    bool completato = false;  // every line was tried
    int riuscite = 0;
    int fallite = 0;
    QStringList righe;        // the list as ordered for the walk, with its marks
};

// A file goes in ASCII mode when its extension is one of HTM, TXT, JS, HTML, CSS, LOG, RTF.
bool TipoTesto(const QString &percorso);

// Runs one upload of `righe` (lines of the upload list) from `cartellaSito` to the folder
// `cartellaFtp` of the server. An empty list only logs "Lista vuota!".
EsitoUpload EseguiUpload(const QStringList &righe, const inet::ImpostazioniFtp &impostazioni,
                         const QString &cartellaSito, const QString &cartellaFtp, VistaUpload &vista);

} // namespace qvr::sito
