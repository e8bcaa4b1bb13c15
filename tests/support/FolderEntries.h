#pragma once
// What a folder holds, as tests mean it.
#include <QDir>
#include <QString>
#include <QStringList>

namespace qvr::test {

// The entries of `folder` of the given kinds, hidden ones too, by name, without the database
// engine's record of clean closes (a file it keeps in every folder whose databases it closed).
QStringList entriesOf(const QString &folder, QDir::Filters kinds = QDir::AllEntries);

} // namespace qvr::test
