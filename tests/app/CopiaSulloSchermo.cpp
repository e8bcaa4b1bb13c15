/*
 * Starts the running executable again as a child process on Qt's offscreen platform and judges the
 * run from its exit code and output. The child prints its screen size through DichiaraSchermo and
 * the parent looks for that text in PassataSulloSchermo, so both must keep the same format.
 */
#include "tests/app/CopiaSulloSchermo.h"

#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <cstdio>

namespace qvr::test {

EsitoCopia EseguiInUnaCopia(const QString &filtro, const QSize &schermo, int millisecondi)
{
    // Declared before the process, so destroyed after it: the child's folder and screen
    // description outlast the QProcess.
    TempDir cartella;
    const QString configurazione = cartella.write(
        QStringLiteral("schermo.json"),
        QStringLiteral("{\"windowFrameMargins\": true, \"screens\": [{\"name\": \"Schermo\", \"x\": 0, \"y\": 0, "
                       "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
            .arg(schermo.width())
            .arg(schermo.height())
            .toUtf8());
    QProcess copia;
    // Setting an environment replaces the inherited one, so the copy starts from the full system
    // set.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + configurazione);
    copia.setProcessEnvironment(ambiente);
    copia.setWorkingDirectory(cartella.path());
    copia.setProcessChannelMode(QProcess::MergedChannels);
    copia.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + filtro, QStringLiteral("--gtest_also_run_disabled_tests")});
    EsitoCopia esito;
    esito.finita = copia.waitForFinished(millisecondi);
    if (!esito.finita)
        copia.kill();
    esito.codice = copia.exitCode();
    esito.uscita = QString::fromLocal8Bit(copia.readAll());
    return esito;
}

bool PassataSulloSchermo(const EsitoCopia &esito, const QSize &schermo)
{
    // A filter matching no test can still exit with 0 and print PASSED; requiring the screen line,
    // such as "QVR-SCHERMO|1280x800", catches that.
    return esito.finita && esito.codice == 0
           && esito.uscita.contains(QStringLiteral("QVR-SCHERMO|%1x%2").arg(schermo.width()).arg(schermo.height()))
           && esito.uscita.contains(QStringLiteral("[  PASSED  ]")) && !esito.uscita.contains(QStringLiteral("[  FAILED  ]"));
}

void DichiaraSchermo()
{
    const QSize schermo = QGuiApplication::primaryScreen()->availableGeometry().size();
    std::printf("QVR-SCHERMO|%dx%d\n", schermo.width(), schermo.height());
    // Into a pipe stdout is block buffered; flushing keeps the line even if the test then crashes.
    std::fflush(stdout);
}

} // namespace qvr::test
