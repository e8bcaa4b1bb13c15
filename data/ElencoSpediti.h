#pragma once
// What a generator of the program folder wrote there, as a list of names relative to the
// folder, one a line (a folder stands for everything in it). The installation takes the
// entries of the list (data/InstallaElenco.cmake), so a shipped file is named once, by the
// code that writes it.
#include <QByteArray>
#include <QSaveFile>
#include <QStringList>

namespace qvr {

// True when the list is on disk whole.
inline bool ScriviElencoSpediti(const QString &percorso, const QStringList &nomi)
{
    QSaveFile file(percorso);
    const QByteArray testo = (nomi.join(u'\n') + u'\n').toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(testo) == testo.size() && file.commit();
}

} // namespace qvr
