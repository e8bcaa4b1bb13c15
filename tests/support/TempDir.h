#pragma once
// A fresh folder per test, removed with it.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace qvr::test {

class TempDir
{
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    // Absolute path of `relative` inside the folder.
    QString file(const QString &relative) const { return m_dir.filePath(relative); }
    // Writes `bytes` to `relative` (creating folders) and returns its path.
    QString write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;

private:
    QTemporaryDir m_dir;
};

} // namespace qvr::test
