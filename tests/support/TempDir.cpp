/*
 * Puts test files below a temporary folder and reads them back by relative path.
 */
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qvr::test {

TempDir::TempDir()
    : m_dir(QDir::tempPath() + QStringLiteral("/qvrtest-XXXXXX"))
{
}

QString TempDir::write(const QString &relative, const QByteArray &bytes) const
{
    const QString p = file(relative);
    // QFile creates no folders: for "a/b.txt", "a" must exist before the open.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return p;
}

QByteArray TempDir::read(const QString &relative) const
{
    QFile f(file(relative));
    // Empty bytes mean an empty file or one that did not open.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace qvr::test
