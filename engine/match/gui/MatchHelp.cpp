/*
 * Builds the path of a topic's HTML page and hands it to the desktop to open.
 */
#include "engine/match/gui/MatchHelp.h"

#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDir>

namespace qvr {

void ApriGuidaCalcolo(const QString &argomento)
{
    // Resolved from the executable's folder, so the working directory does not matter.
    const QString pagina = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/") + argomento
                                                                                 + QStringLiteral(".html"));
    shell::openWithDesktop(pagina);
}

} // namespace qvr
