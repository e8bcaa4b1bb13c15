#include "league/gui/GuidaLega.h"

#include "platform/shell/Shell.h"

#include <QCoreApplication>
#include <QDir>

namespace qvr {

void ApriGuidaLega(int contesto)
{
    shell::openWithDesktop(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("help/") + QString::number(contesto) + QStringLiteral(".htm")));
}

} // namespace qvr
