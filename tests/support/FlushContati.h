#pragma once
// The flushes SQLite asks of the disk, counted by file, while an object of this class lives:
//
//     FlushContati flush;                       // before the engine opens its first file
//     ... make or open files and commit ...
//     EXPECT_GT(flush.di(dir.file("league.qvr")), 0);
//
// A file system over SQLite's default one, installed as the default: only the connections
// opened while it lives go through it (a workspace's connection opens with its first file),
// and they must be closed before it ends. One at a time.
#include "tests/support/SistemaFileOsservato.h"

#include <QMap>
#include <QString>

namespace qvr::test {

class FlushContati
{
public:
    FlushContati();

    // The flushes of the file at `percorso` (absolute) and of its journal.
    int di(const QString &percorso) const;
    // Every flush counted, by path.
    const QMap<QString, int> &tutti() const;
    int totale() const;

private:
    QMap<QString, int> m_flush;
    SistemaFileOsservato m_sistema;
};

} // namespace qvr::test
