#pragma once
// Turning files into an archive and back for the four users of compression: documents
// stored in the league file, league exports, backups and e-mail attachments. The method
// follows a compression code of the options (or of a stored document): 10-19 zlib, 20-29 a
// 7z archive (level: the code's second digit), 30-39 a zip archive (level: the code minus 30).
//
// Like their callers, the routines work in the process's current folder: the export and
// backup routines make and read their archives there. None has an error handler of its own:
// a failure (7za missing or failing, a copy that fails, a damaged archive) throws
// RuntimeError. Unpacking never writes outside the folder it unpacks into.
#include "common/SevenZip.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qvr {

struct Opzioni;

class Compressione
{
public:
    // `cartellaDati`: the data folder with the work folders CompTemp and ExpTemp.
    // `cartellaProgramma`: where the program's own 7za may lie. `opzioni`: read at each call.
    Compressione(const QString &cartellaDati, const QString &cartellaProgramma, const Opzioni &opzioni);

    // Documents. The full path of the archive made in CompTemp with the CompDoc method
    // (".7z" or ".zlb"); nullopt when CompDoc is outside 10-29. The current folder is kept.
    std::optional<QString> ComprimiDocumento(const QString &sorgente) const;
    // Expands the archive of a stored document into the current folder by its compression
    // code and returns the name the document now lies under: the bare part of `nomefile`,
    // so a stored name cannot place it elsewhere. A 7z archive is deleted afterwards, a zlib
    // one stays. An empty result, and nothing done, for a code outside 10-29.
    QString DecomprimiDocumento(int compressione, const QString &nomefile, const QString &archivio) const;

    // League exports. The name, in the current folder, of the archive holding the listed
    // files (element 0 not used) by the CompExp method; nullopt when CompExp is outside 20-39.
    std::optional<QString> ComprimiFilesEsportazione(const QStringList &files) const;
    // Extracts the archive into the current folder: zip when `tipo` is exactly "Z", else 7z.
    // With `massimo` >= 0 a member larger than that is refused (RuntimeError Overflow) before
    // more of it is written.
    void EstraiEsportazione(const QString &archivio, const QString &tipo, qint64 massimo = -1) const;

    // E-mail attachments (full paths, every element a file, as the composer lists them):
    // packs them, and whatever else lies in ExpTemp, into "Allegati.7z" (CompAllegati 20-29)
    // or "Allegati.zip" (any other code), left alone in ExpTemp. Ends with the data folder as
    // the current folder.
    void ComprimiAllegati(const QStringList &allegati) const;

    // Backups: packs the file with 7z at the CompBackup level into "arch<n>.7z" of the
    // current folder and returns that name.
    QString ComprimiBackup(const QString &file) const;
    // Extracts the archive of that file name lying in the current folder, then deletes it.
    void EstraiBackup(const QString &archivio) const;

private:
    // 7za for the long jobs (league exports and imports, backups and restores), which run at
    // idle priority when the option asks it.
    SevenZip sevenZipLavoroLungo() const;
    QString ComprimiDocumento7z(const QString &sorgente) const;
    QString ComprimiDocumentoZlib(const QString &sorgente) const;
    QString EstraiDocumento7z(const QString &nomefile, const QString &archivio) const;
    QString EstraiDocumentoZlib(const QString &nomefile, const QString &archivio) const;
    QString ComprimiEsportazione7z(const QStringList &files) const;
    QString ComprimiEsportazioneZip(const QStringList &files) const;
    void EstraiEsportazione7z(const QString &archivio, qint64 massimo) const;
    void EstraiEsportazioneZip(const QString &archivio, qint64 massimo) const;
    void ComprimiAllegati7z(const QStringList &allegati) const;
    void ComprimiAllegatiZip(const QStringList &allegati) const;

    // Enters ExpTemp (made when missing, not emptied) and copies in the attachments it lacks.
    void gatherAttachments(const QStringList &allegati, const QString &archiveName) const;
    // Deletes every file of the current folder but the archive, then enters the data folder.
    void keepOnlyArchive(const QString &archiveName) const;

    QString m_cartellaDati;
    QString m_cartellaProgramma;
    const Opzioni &m_opzioni;
};

} // namespace qvr
