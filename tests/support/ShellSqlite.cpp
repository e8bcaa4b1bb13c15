#include "tests/support/ShellSqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <link.h>
#endif

namespace qvr::test {

// The shell's environment. In the sanitized build the functions are built with the address
// sanitizer, whose runtime must be loaded before any other library of the process: the shell
// has none of its own, so when it loads them it gets this test's runtime preloaded. Without
// the functions it runs as it is: preloaded, the runtime checks the shell too, and Debian's
// sqlite3 3.40 reads past a buffer of its own on the run that meets the missing JETTEXT. The
// shipped functions are a plain build and load as they are.
QProcessEnvironment AmbienteShell(bool conFunzioni)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
#if defined(__SANITIZE_ADDRESS__)
    if (!conFunzioni)
        return ambiente;
    QString runtime;
    dl_iterate_phdr(
        [](dl_phdr_info *libreria, size_t, void *trovato) {
            const QString nome = QString::fromLocal8Bit(libreria->dlpi_name);
            if (!nome.contains(QLatin1String("libasan.so")))
                return 0;
            *static_cast<QString *>(trovato) = nome;
            return 1;
        },
        &runtime);
    if (!runtime.isEmpty())
        ambiente.insert(QStringLiteral("LD_PRELOAD"), runtime);
#else
    Q_UNUSED(conFunzioni);
#endif
    return ambiente;
}

RispostaShell ShellSqlite(const QString &file, const QString &comandi, bool conFunzioni, rlim_t limiteMemoria)
{
    QProcess p;
    p.setProcessEnvironment(AmbienteShell(conFunzioni));
    if (limiteMemoria) {
        p.setChildProcessModifier([limiteMemoria] {
            const rlimit limite{limiteMemoria, limiteMemoria};
            setrlimit(RLIMIT_AS, &limite);
        });
    }
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file});
    RispostaShell r;
    if (!p.waitForStarted(10000)) {
        r.errori = QStringLiteral("sqlite3 did not start: scripts/deps.sh installs it");
        return r;
    }
    const QString carica = QStringLiteral(".load %1/qvrjet\n").arg(QCoreApplication::applicationDirPath());
    p.write(((conFunzioni ? carica : QString()) + comandi).toUtf8());
    p.closeWriteChannel();
    r.finito = p.waitForFinished(120000);
    r.codice = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.uscita = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    r.errori = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return r;
}

RispostaShell RicaricaDump(const QString &file, const QString &nuovo, const QString &codifica)
{
    QProcess p;
    p.setProcessEnvironment(AmbienteShell(true));
    const QString comando = codifica.isEmpty()
                                ? QStringLiteral("sqlite3 \"$1\" \".load $3\" .dump | sqlite3 -cmd \".load $3\" \"$2\"")
                                : QStringLiteral("sqlite3 \"$1\" \".load $3\" .dump | sqlite3 -cmd \".load $3\" "
                                                 "-cmd \"PRAGMA encoding = '$4'\" \"$2\"");
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), comando, QStringLiteral("sh"), file, nuovo,
                                   QCoreApplication::applicationDirPath() + QStringLiteral("/qvrjet"), codifica});
    RispostaShell r;
    r.finito = p.waitForFinished(120000);
    r.codice = p.exitCode();
    r.uscita = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    r.errori = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return r;
}

void SostituisciConRicaricato(const QString &file, const QString &codifica)
{
    const QString nuovo = file + QStringLiteral(".ricaricato");
    const RispostaShell r = RicaricaDump(file, nuovo, codifica);
    ASSERT_TRUE(r.finito && r.codice == 0) << r.errori.toStdString();
    ASSERT_EQ(r.errori, QString());
    ASSERT_EQ(ShellSqlite(nuovo, QStringLiteral("PRAGMA encoding;\n")).uscita,
              codifica.isEmpty() ? QStringLiteral("UTF-8") : codifica);
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::rename(nuovo, file));
}

ShellTenuta::ShellTenuta(const QString &file, const QString &inizio)
{
    m_shell.setProcessEnvironment(AmbienteShell(true));
    m_shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file});
    if (!m_shell.waitForStarted(10000)) {
        ADD_FAILURE() << "sqlite3 did not start: scripts/deps.sh installs it";
        return;
    }
    m_shell.write(QStringLiteral(".load %1/qvrjet\n%2\n.print tenuto\n")
                      .arg(QCoreApplication::applicationDirPath(), inizio)
                      .toUtf8());
    QByteArray detto;
    while (!detto.contains("tenuto") && m_shell.waitForReadyRead(10000))
        detto += m_shell.readAllStandardOutput();
    EXPECT_TRUE(detto.contains("tenuto")) << QString::fromUtf8(m_shell.readAllStandardError()).toStdString();
}

ShellTenuta::~ShellTenuta()
{
    m_shell.write("COMMIT;\n.quit\n");
    m_shell.closeWriteChannel();
    if (!m_shell.waitForFinished(10000))
        m_shell.kill();
    m_shell.waitForFinished(10000);
}

} // namespace qvr::test
