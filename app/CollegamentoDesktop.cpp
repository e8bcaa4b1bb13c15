#include "app/CollegamentoDesktop.h"

#include "common/Paths.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace qvr {

namespace {

// A value of a desktop entry: the characters the format gives a meaning escaped.
QString valore(QString testo)
{
    testo.replace(u'\\', QStringLiteral("\\\\"));
    testo.replace(u'\n', QStringLiteral("\\n"));
    testo.replace(u'\r', QStringLiteral("\\r"));
    return testo;
}

// The program of an Exec line, quoted when it holds blanks or quoting characters.
QString programmaExec(const QString &percorso)
{
    static const QString speciali = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    bool quota = false;
    for (QChar ch : percorso)
        quota = quota || speciali.contains(ch);
    if (!quota)
        return percorso;
    QString q = percorso;
    q.replace(u'\\', QStringLiteral("\\\\"));
    q.replace(u'"', QStringLiteral("\\\""));
    q.replace(u'`', QStringLiteral("\\`"));
    q.replace(u'$', QStringLiteral("\\$"));
    return u'"' + q + u'"';
}

} // namespace

bool CreaCollegamento(const CollegamentoDesktop &c)
{
    if (c.file.trimmed().isEmpty() || c.destinazione.trimmed().isEmpty())
        return false;
    QString testo = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + valore(c.nome) + u'\n';
    QString exec = programmaExec(c.destinazione);
    if (!c.argomenti.isEmpty())
        exec += u' ' + c.argomenti;
    testo += QStringLiteral("Exec=") + valore(exec) + u'\n';
    if (!c.cartellaLavoro.isEmpty())
        testo += QStringLiteral("Path=") + valore(c.cartellaLavoro) + u'\n';
    if (!c.icona.isEmpty())
        testo += QStringLiteral("Icon=") + valore(c.icona) + u'\n';
    testo += QStringLiteral("Comment=\nTerminal=false\n");

    QDir().mkpath(QFileInfo(c.file).absolutePath());
    QSaveFile file(c.file);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(testo.toUtf8());
    return file.commit();
}

QString CartellaAvvioAutomatico()
{
    const QString configurazione = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configurazione.isEmpty() ? QString() : QDir(configurazione).filePath(QStringLiteral("autostart"));
}

CollegamentoDesktop CollegamentoQuickLoader(const QString &cartellaAvvio, const QString &cartellaProgramma)
{
    const QString titolo = ui::appTitle().trimmed();
    CollegamentoDesktop c;
    c.nome = titolo + QStringLiteral(" Quick Loader");
    c.file = QDir(cartellaAvvio).filePath(c.nome + QStringLiteral(".desktop"));
    c.destinazione = QDir(cartellaProgramma).filePath(QStringLiteral("qvrload"));
    c.cartellaLavoro = TerminaConBackslash(cartellaProgramma);
    c.icona = c.destinazione;
    return c;
}

} // namespace qvr
