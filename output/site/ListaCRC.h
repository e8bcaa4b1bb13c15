#pragma once
// The checksum list CRCFiles.dat of a site folder, and the upload list it yields.
//
// The list records what the server is taken to hold: one section per folder (".", ".\img",
// ".\img\sq", ...), one key per entry, "CARTELLA" for a folder and "<bytes>;<md5>" for a
// file (digest in lower case). Comparing the folder with it gives the new, modified and
// deleted entries; the upload list orders them so that deletions come first, then the new
// folders, then the files to send.
//
// The program writes the list in UTF-8 after its byte-order mark, so a name in any letters
// survives; in a name, "%", "=", ";", "[", "]", control characters and blanks at either end
// are written as "%" and two hexadecimal digits. A list without the mark is an older one, in
// Windows-1252 with names as they are, and is read as such.
//
// A section or key that would lead out of the site (a separator inside a key, "." or "..")
// is ignored, so a forged list can never make the upload delete outside the remote folder.
#include "platform/fs/Md5File.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr::sito {

inline const QString kFileCRC = QStringLiteral("CRCFiles.dat");
inline const QString kValoreCartella = QStringLiteral("CARTELLA");

// The list file in memory, in file order; names are looked up without regard to case.
class ListaCRC
{
public:
    struct Sezione
    {
        QString nome;
        QList<QPair<QString, QString>> chiavi;
    };

    // A missing or unreadable file gives an empty list (everything is new).
    static ListaCRC carica(const QString &percorso);
    // False when the file cannot be written.
    bool salva(const QString &percorso) const;

    // "" when not listed.
    QString valore(const QString &sezione, const QString &chiave) const;
    // Replaces in place, or appends at the end of the section (a new section at the end).
    void scrivi(const QString &sezione, const QString &chiave, const QString &valore);
    void rimuovi(const QString &sezione, const QString &chiave);
    const QList<Sezione> &sezioni() const { return m_sezioni; }

private:
    Sezione *trova(const QString &sezione);
    const Sezione *trova(const QString &sezione) const;
    QList<Sezione> m_sezioni;
};

// The MD5 of a file's bytes, 32 lower-case hexadecimal characters; "" when it cannot be read.
inline QString DigestFile(const QString &percorso)
{
    return fs::Md5File(percorso);
}
// The value a file has in the list: "<bytes>;<md5>".
QString ValoreFile(qint64 byte, const QString &digest);

// A new list of the folder as it is now (the list file itself included, as any file).
ListaCRC ScansioneCRC(const QString &radice);
// RicalcolaListaCRC: CRCFiles.dat of `radice` rebuilt from the folder.
bool RicalcolaListaCRC(const QString &radice);

struct VoceDifferenza
{
    enum Tipo : qint16 { Nuovo = 0, Modificato = 1, Eliminato = 3 };
    QString SezioneVoce;
    QString NomeVoce;
    qint16 TipoVoce = Nuovo;
    bool IsCartella = false;
};

struct ConfrontoSito
{
    QList<VoceDifferenza> voci;
    qint64 DimSito = 0;   // bytes of every file looked at
    qint64 DimUpload = 0; // bytes of the new and modified files
};

// ConfrontaSitoCRC: the folder `radice` against its CRCFiles.dat.
ConfrontoSito ConfrontaSitoCRC(const QString &radice);

// The upload list's lines of the differences ("  Nuovo  :img/", "  Modif. :img/sq/sq.gif",
// "  Elimin.:vecchio.htm"), without any crcfiles.dat, ordered by RiordinaLista.
QStringList RigheUpload(const ConfrontoSito &confronto);
// Marks back to a space; deleted files, deleted folders, new folders, then everything else,
// each group in its former order.
QStringList RiordinaLista(const QStringList &righe);

// The parts of a list line.
struct RigaUpload
{
    QString tipo;     // "Nuovo  ", "Modif. ", "Elimin." or anything else found
    QString percorso; // relative, "/" between names, "/" at the end of a folder
    bool cartella() const { return percorso.endsWith(QLatin1Char('/')); }
};
RigaUpload LeggiRigaUpload(const QString &riga);
// "Kb Sito: 0" style totals.
QString TestoKb(const QString &etichetta, qint64 byte);

// After a walk of the upload (finished, stopped or cut): the list rebuilt from the folder,
// where the lines not done keep what the old list recorded (so they are pending again) and
// each file sent records the bytes that were sent (`inviati`: relative path -> ValoreFile).
bool RicalcolaDopoUpload(const QString &radice, const QList<RigaUpload> &nonFatte,
                         const QHash<QString, QString> &inviati);

} // namespace qvr::sito
