/*
 * Puts a small shell script in place of the desktop opener by redirecting PATH, which affects the
 * whole process until destruction. The script appends its first argument to a log, one per line,
 * and the log is read back on request.
 */
#include "tests/support/ApritoreDiProva.h"

#include <QFile>

namespace qvr::test {

ApritoreDiProva::ApritoreDiProva(std::optional<int> uscita)
    : m_path(qgetenv("PATH"))
{
    if (uscita) {
        const QString registro = m_cartella.file(QStringLiteral("aperti.txt"));
        const QString script = m_cartella.write(
            QStringLiteral("bin/xdg-open"),
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n").arg(registro).arg(*uscita).toUtf8());
        // Without the execute permission a PATH lookup would not run the script.
        QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    }
    qputenv("PATH", m_cartella.file(QStringLiteral("bin")).toLocal8Bit());
}

ApritoreDiProva::~ApritoreDiProva()
{
    qputenv("PATH", m_path);
}

QStringList ApritoreDiProva::aperti() const
{
    return QString::fromUtf8(m_cartella.read(QStringLiteral("aperti.txt"))).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace qvr::test
