/*
 * Packs files into a zip archive and unpacks an archive flat into one folder, using libzip. Both
 * operations open the archive through openArchive and keep the handle in Archive, whose destructor
 * discards it on any exit that has not gone through close(). Adding therefore changes the archive
 * on disk in its last step or not at all, while extraction puts its members in place one by one.
 * libzip failures become RuntimeError with an Italian text, other failures a RuntimeError of a
 * fixed kind.
 */
#include "common/ZipArchive.h"

#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "platform/fs/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include <sys/stat.h>

#include <memory>

namespace qvr {

namespace {
namespace THIS_FILE {

// What went wrong, in the user's words: libzip's own descriptions are English. A failure of
// the system (reading, writing, opening a file) adds the system's reason.
QString motivoZip(const zip_error_t &errore)
{
    const char *motivo = nullptr;
    switch (zip_error_code_zip(&errore)) {
    case ZIP_ER_MULTIDISK: motivo = "gli archivi zip su più dischi non sono gestiti"; break;
    case ZIP_ER_RENAME: motivo = "impossibile rinominare il file temporaneo"; break;
    case ZIP_ER_CLOSE: motivo = "impossibile chiudere l'archivio"; break;
    case ZIP_ER_SEEK: motivo = "errore di posizionamento nel file"; break;
    case ZIP_ER_READ: motivo = "errore di lettura"; break;
    case ZIP_ER_WRITE: motivo = "errore di scrittura"; break;
    case ZIP_ER_CRC: motivo = "il controllo CRC di un file non corrisponde: l'archivio è danneggiato"; break;
    case ZIP_ER_ZIPCLOSED: motivo = "l'archivio è stato chiuso"; break;
    case ZIP_ER_NOENT: motivo = "il file non esiste"; break;
    case ZIP_ER_EXISTS: motivo = "il file esiste già"; break;
    case ZIP_ER_OPEN: motivo = "impossibile aprire il file"; break;
    case ZIP_ER_TMPOPEN: motivo = "impossibile creare il file temporaneo"; break;
    case ZIP_ER_ZLIB: motivo = "errore di decompressione"; break;
    case ZIP_ER_MEMORY: motivo = "memoria insufficiente"; break;
    case ZIP_ER_CHANGED: motivo = "un file dell'archivio è stato modificato"; break;
    case ZIP_ER_COMPNOTSUPP: motivo = "metodo di compressione non gestito"; break;
    case ZIP_ER_EOF: motivo = "il file finisce prima del previsto: l'archivio è incompleto"; break;
    case ZIP_ER_INVAL: motivo = "argomento non valido"; break;
    case ZIP_ER_NOZIP: motivo = "il file non è un archivio zip"; break;
    case ZIP_ER_INCONS: motivo = "l'archivio è danneggiato"; break;
    case ZIP_ER_REMOVE: motivo = "impossibile eliminare il file"; break;
    case ZIP_ER_DELETED: motivo = "un file dell'archivio è stato eliminato"; break;
    case ZIP_ER_ENCRNOTSUPP: motivo = "metodo di cifratura non gestito"; break;
    case ZIP_ER_RDONLY: motivo = "l'archivio è di sola lettura"; break;
    case ZIP_ER_NOPASSWD: motivo = "l'archivio è protetto da una password"; break;
    case ZIP_ER_WRONGPASSWD: motivo = "password errata"; break;
    case ZIP_ER_COMPRESSED_DATA: motivo = "i dati compressi non sono validi: l'archivio è danneggiato"; break;
    case ZIP_ER_CANCELLED: motivo = "operazione annullata"; break;
    default: motivo = "errore interno della libreria zip"; break;
    }
    QString testo = QStringLiteral("Errore nell'archivio zip: ") + QString::fromUtf8(motivo);
    // The second code is an errno value only for errors of the system type; other types number
    // theirs differently. Zero is skipped because it would add a reason that reports no error.
    if (zip_error_system_type(&errore) == ZIP_ET_SYS && zip_error_code_system(&errore) != 0)
        testo += QStringLiteral(" (") + qt_error_string(zip_error_code_system(&errore)) + u')';
    return testo;
}

// The error belongs to the archive, so its text is built here, before unwinding discards the
// handle.
RuntimeError zipError(zip_t *archive)
{
    return RuntimeError(RuntimeError::PathFileAccess, motivoZip(*zip_get_error(archive)));
}

zip_t *openArchive(const QString &path, int flags)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!archive) {
        // A failed zip_open returns no archive to ask, just a code, so an error object is built
        // from it. For system errors the initialiser picks up the current errno, hence nothing
        // that could change errno belongs between the two calls.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = motivoZip(error);
        zip_error_fini(&error);
        throw RuntimeError(code == ZIP_ER_NOENT ? RuntimeError::FileNotFound : RuntimeError::PathFileAccess, text);
    }
    return archive;
}

// Closes and writes the archive when the work succeeded; discards it otherwise.
struct Archive
{
    zip_t *z;
    ~Archive()
    {
        if (z)
            zip_discard(z);
    }
    void close()
    {
        // zip_close frees the handle only on success. After a failure z stays set and the
        // destructor discards it; after a success it must be cleared, or the destructor would free
        // it again.
        if (zip_close(z) != 0)
            throw zipError(z);
        z = nullptr;
    }
};

// The files a name or pattern stands for, in the current folder or the pattern's folder.
QStringList filesFor(const QString &fileOrPattern, const QString &archive)
{
    const QString text = fileOrPattern.trimmed();
    if (!text.contains(u'*') && !text.contains(u'?'))
        return {text};
    const QFileInfo pattern(text);
    const QDir folder = pattern.dir();
    const QString archivePath = QFileInfo(archive).absoluteFilePath();
    QStringList files;
    for (const QString &name : listFiles(folder.absolutePath(), pattern.fileName())) {
        // The archive may lie in the folder being packed and match the pattern itself; it must not
        // be added to itself.
        if (folder.absoluteFilePath(name) != archivePath)
            files << folder.filePath(name);
    }
    return files;
}

// The bare name a member is written under, or empty when it names nothing writable.
QString bareName(const char *stored)
{
    QString name = QString::fromUtf8(stored);
    // Both separators count, whatever system wrote the archive. In "a\b/c.txt" they stand at 1 and
    // 3, so the name starts at 4: "c.txt". With neither, -1 + 1 keeps the whole text, and "docs/"
    // leaves an empty name. Leading "../" parts are dropped too, so the target lies directly in
    // the chosen folder.
    name = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

bool isLink(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // Archives made on Unix keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF,
    // whose type bits 0xA000 mean a symbolic link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

} // namespace THIS_FILE
} // namespace

// Members are stored under the bare file name, so a file replaces a member of the same name,
// including one added earlier in the same call. One failing file abandons the whole addition.
void zipAdd(const QString &archive, const QString &fileOrPattern, int level)
{
    THIS_FILE::Archive a{THIS_FILE::openArchive(archive, ZIP_CREATE)};
    for (const QString &file : THIS_FILE::filesFor(fileOrPattern, archive)) {
        if (!QFileInfo(file).isFile())
            throw RuntimeError::of(RuntimeError::FileNotFound);
        // The source reads the file when the archive is closed, not here, so the files must stay
        // in place and unchanged until a.close() returns.
        zip_source_t *source = zip_source_file(a.z, QFile::encodeName(file).constData(), 0, -1);
        if (!source)
            throw THIS_FILE::zipError(a.z);
        const QByteArray name = QFileInfo(file).fileName().toUtf8();
        const zip_int64_t index = zip_file_add(a.z, name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when the addition succeeds; after a failure
            // it is still ours to free.
            zip_source_free(source);
            throw THIS_FILE::zipError(a.z);
        }
        // Level 0 stores without compression and 1 to 9 go to deflate as given. Anything else,
        // such as -1 or 12, is passed as 0, which means deflate at the library's default level.
        const bool stored = level == 0;
        const bool validLevel = level >= 1 && level <= 9;
        if (zip_set_file_compression(a.z, zip_uint64_t(index), stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                     validLevel ? zip_uint32_t(level) : 0) != 0)
            throw THIS_FILE::zipError(a.z);
    }
    a.close();
}

// `maxBytes` limits each member separately, not their sum, and a negative value sets no limit.
// Folders inside the archive are flattened: "a/x.txt" and "b/x.txt" both go to "x.txt", and the
// later one wins. When a member fails, those already extracted stay.
void zipExtract(const QString &archive, const QString &folder, qint64 maxBytes)
{
    THIS_FILE::Archive a{THIS_FILE::openArchive(archive, ZIP_RDONLY)};
    const zip_int64_t count = zip_get_num_entries(a.z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *stored = zip_get_name(a.z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!stored)
            throw THIS_FILE::zipError(a.z);
        const QString name = THIS_FILE::bareName(stored);
        if (name.isEmpty() || THIS_FILE::isLink(a.z, zip_uint64_t(i)))
            continue; // a folder entry, a path without a file name, or a link
        const QString target = QDir(folder).filePath(name);
        if (QFileInfo(target).isDir())
            throw RuntimeError::of(RuntimeError::PathFileAccess);

        zip_stat_t stat;
        zip_stat_init(&stat);
        // Refuses an oversized member by its declared size before anything is written. The sign
        // test comes first because the limit is then compared as an unsigned number.
        if (maxBytes >= 0 && zip_stat_index(a.z, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
            && stat.size > zip_uint64_t(maxBytes))
            throw RuntimeError::of(RuntimeError::Overflow);
        zip_file_t *member = zip_fopen_index(a.z, zip_uint64_t(i), 0);
        if (!member)
            throw THIS_FILE::zipError(a.z);
        // Declared after the archive holder, so it is destroyed before it: the member is closed
        // while its archive is still open.
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> guard(member, &zip_fclose);
        // Written aside and renamed into place, so a damaged member leaves the old file alone;
        // a link of that name goes first, as the writer would otherwise follow it.
        if (QFileInfo(target).isSymLink() && !QFile::remove(target))
            throw RuntimeError::of(RuntimeError::PathFileAccess);
        QSaveFile out(target);
        // Without this, a folder that refuses the temporary file would make Qt write straight over
        // the old file.
        out.setDirectWriteFallback(false);
        if (!out.open(QIODevice::WriteOnly))
            throw RuntimeError::of(RuntimeError::PathFileAccess);
        char buffer[64 * 1024];
        zip_int64_t got = 0;
        qint64 written = 0;
        while ((got = zip_fread(member, buffer, sizeof buffer)) > 0) {
            written += got;
            // The declared size may be absent or wrong, so the bytes really unpacked are counted
            // too. With a limit of 100000, the first full block of 65536 passes and a second makes
            // 131072, which throws before it is written.
            if (maxBytes >= 0 && written > maxBytes)
                throw RuntimeError::of(RuntimeError::Overflow);
            if (out.write(buffer, got) != got)
                throw RuntimeError::of(RuntimeError::PathFileAccess);
        }
        // The loop ends alike at the end of the data and on an error, and a CRC mismatch shows up
        // only once the member has been read through. This test must precede the commit; a throw
        // leaves the QSaveFile uncommitted and its temporary file is dropped.
        if (got < 0)
            throw RuntimeError(RuntimeError::PathFileAccess, THIS_FILE::motivoZip(*zip_file_get_error(member)));
        if (!fs::commitSaved(out))
            throw RuntimeError::of(RuntimeError::PathFileAccess);
    }
}

} // namespace qvr
