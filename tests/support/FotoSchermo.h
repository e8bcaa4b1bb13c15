#pragma once
// Keeps a picture of a window as the screen shows it, build/test-output/schermo/<nome>.png, for
// a person to look at after a test.
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

namespace qvr::test {

inline void TieniFoto(QWidget *w, const QString &nome)
{
    const QDir cartella(QCoreApplication::applicationDirPath() + QStringLiteral("/../test-output/schermo"));
    QDir().mkpath(cartella.path());
    w->grab().save(cartella.filePath(nome + QStringLiteral(".png")));
}

} // namespace qvr::test
