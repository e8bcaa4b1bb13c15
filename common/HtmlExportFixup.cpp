#include "common/HtmlExportFixup.h"

#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "common/TextHelpers.h"
#include "platform/codec/Cp1252.h"
#include "platform/fs/FileNames.h"
#include "platform/fs/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace qvr {

namespace {
namespace THIS_FILE {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError::of(file.exists() ? RuntimeError::PermissionDenied
                                             : RuntimeError::FileNotFound);
    return codec::fromCp1252(file.readAll());
}

// Replaces the file's content with the text and one line break. The new content is
// complete on disk before it takes the old one's place; a failure keeps the old file.
bool writeText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(codec::toCp1252(text + QStringLiteral("\r\n")));
    return fs::commitSaved(file);
}

} // namespace THIS_FILE
} // namespace

void CorreggiFileHtml(const QString &path)
{
    const QString file = path.trimmed();
    QString text = THIS_FILE::readText(file);
    const QString folder = AggiungiBackslash(EstraiCartella(file));
    // A file in the root folder has no folder prefix worth removing ("/" alone is in every tag).
    if (folder.size() > 1)
        text = SostituisciTesto(text, QString(), folder);
    text = SostituisciTesto(text, QString(), QStringLiteral("file://"));

    static const QRegularExpression kCalendarTitle(QStringLiteral("WIDTH(.*)Calendario"));
    text.replace(kCalendarTitle, QStringLiteral("COLSPAN=2><FONT SIZE=6><B><I>Calendario"));

    if (THIS_FILE::writeText(file, text))
        RinominaImmaginiSquadre(file);
}

void RinominaImmaginiSquadre(const QString &path)
{
    const QString file = path.trimmed();
    QString text;
    try {
        text = THIS_FILE::readText(file);
    } catch (const RuntimeError &) {
        return;
    }
    QDir folder = QFileInfo(file).absoluteDir();
    for (int n = 1;; ++n) {
        // The search starts afresh each time: renamed pictures no longer match.
        const QStringList pictures = listFiles(folder.path(), QStringLiteral("SPR?????.jpg"));
        if (pictures.isEmpty())
            break;
        const QString picture = pictures.first();
        const QString newName = QStringLiteral("Squadra") + QString::number(n) + QStringLiteral(".jpg");
        if (const auto older = fs::findEntry(folder.path(), newName))
            folder.remove(*older);
        if (!folder.rename(picture, newName))
            break;
        text = SostituisciTesto(text, newName, picture);
    }
    THIS_FILE::writeText(file, text);
}

} // namespace qvr
