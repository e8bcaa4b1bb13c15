/*
 * Runs an Xvfb process for a test: avvia blocks until Xvfb has printed its display number, which
 * is kept for the callers, and the destructor ends the process.
 */
#include "tests/support/SchermoXvfb.h"

#include <QDeadlineTimer>
#include <QStringList>

namespace qvr::test {

SchermoXvfb::~SchermoXvfb()
{
    if (m_xvfb.state() == QProcess::NotRunning)
        return;
    m_xvfb.terminate();
    // A polite stop gets five seconds before the kill.
    if (!m_xvfb.waitForFinished(5000)) {
        m_xvfb.kill();
        m_xvfb.waitForFinished(5000);
    }
}

bool SchermoXvfb::avvia(const QString &geometria, QString &errore)
{
    // -displayfd 1: Xvfb takes the first free display and writes its number on its output.
    m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), geometria, QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp")});
    if (!m_xvfb.waitForStarted(10000)) {
        errore = QStringLiteral("Xvfb non parte: ") + m_xvfb.errorString();
        return false;
    }
    QByteArray uscita;
    const QDeadlineTimer scadenza(30000);
    // Output may come in pieces, so only the newline shows the number is whole: "1" could be the
    // start of "12".
    while (!uscita.contains('\n') && !scadenza.hasExpired() && m_xvfb.state() == QProcess::Running) {
        m_xvfb.waitForReadyRead(200);
        uscita += m_xvfb.readAllStandardOutput();
    }
    bool numero = false;
    m_numero = uscita.trimmed().toInt(&numero);
    // Empty output is no number either, so a timeout or an early exit ends here; an Xvfb still
    // running is left to the destructor.
    if (!numero) {
        errore = QStringLiteral("Xvfb non ha indicato il suo schermo: ")
            + QString::fromLocal8Bit(uscita + m_xvfb.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace qvr::test
