/*
 * Finds the desktop's special folders and writes ".desktop" entries. A command in an entry is
 * escaped twice: ArgomentoExec() quotes each argument by the rules of the Exec line, then valore()
 * escapes the finished line as a string value. A reader undoes the two in the opposite order, so
 * neither can be dropped or swapped.
 */
#include "platform/shell/ShellLink.h"

#include "platform/fs/ProgramFolderReaders.h"
#include "platform/fs/SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace qvr {

namespace {
namespace THIS_FILE {

// A string value of a desktop entry.
QString valore(QString testo)
{
    // Backslashes go first: done later, this would double the ones the next replacements add, and
    // a line break would read back as a backslash and an "n".
    testo.replace(u'\\', QStringLiteral("\\\\"));
    testo.replace(u'\n', QStringLiteral("\\n"));
    testo.replace(u'\r', QStringLiteral("\\r"));
    testo.replace(u'\t', QStringLiteral("\\t"));
    return testo;
}

QString senzaSeparatoreFinale(QString percorso)
{
    // The size test keeps the root folder "/" from becoming an empty path.
    while (percorso.size() > 1 && (percorso.endsWith(u'/') || percorso.endsWith(u'\\')))
        percorso.chop(1);
    return percorso;
}

} // namespace THIS_FILE
} // namespace

const fs::FileDelProgramma kIconaProgramma{
    fs::elenco::Icona, "the desktop shortcuts' icon (kIconaProgramma, platform/shell/ShellLink.cpp)"};

// An empty argument becomes "" in quotes, or it would vanish from the command. "50%" gives 50%%
// without quotes; "a $b" gives "a \$b" in quotes, and valore() later makes that backslash two.
QString ArgomentoExec(const QString &argomento)
{
    static const QString riservati = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString a = argomento;
    // A field code would be expanded by the desktop.
    a.replace(u'%', QStringLiteral("%%"));
    bool quota = a.isEmpty();
    for (QChar ch : a)
        quota = quota || riservati.contains(ch);
    if (!quota)
        return a;
    QString q;
    for (QChar ch : a) {
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')
            q += u'\\';
        q += ch;
    }
    return u'"' + q + u'"';
}

QString NomeFileSicuro(const QString &nome)
{
    static const QString vietati = QStringLiteral("/\\:*?\"<>|");
    QString out;
    for (QChar ch : nome.trimmed())
        out += (vietati.contains(ch) || ch.unicode() < 32) ? u'_' : ch;
    // Runs after the replacement and takes dots and blanks in any mix: " ..a/b?" is trimmed,
    // becomes "..a_b_" and ends as "a_b_".
    while (out.startsWith(u'.') || out.startsWith(u' '))
        out.remove(0, 1);
    return out.isEmpty() ? QStringLiteral("_") : out;
}

bool cShellLink::GetSystemFolderPath(qint32, qint32 cartella, QString &percorso) const
{
    QString trovato;
    switch (cartella) {
    case Desktop:
        trovato = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case Documenti:
        trovato = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        break;
    case Programmi:
    case MenuAvvio:
        trovato = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        break;
    case AvvioAutomatico: {
        const QString configurazione = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (!configurazione.isEmpty())
            trovato = QDir(configurazione).filePath(QStringLiteral("autostart"));
        break;
    }
    // Preferiti ends here too, as no case handles it.
    default:
        return false;
    }
    if (trovato.isEmpty())
        return false;
    // The caller's string is written only now, so every false return leaves it as it was.
    percorso = THIS_FILE::senzaSeparatoreFinale(trovato);
    return true;
}

bool cShellLink::CreateShellLink(const QString &fileCollegamento, const QString &destinazione,
                                 const QString &cartellaLavoro, const QString &argomenti, const QString &fileIcona,
                                 qint32, qint32) const
{
    if (fileCollegamento.trimmed().isEmpty() || destinazione.trimmed().isEmpty())
        return false;
    QString nome = QFileInfo(fileCollegamento).fileName();
    // 8 is the length of ".desktop"; "Prova.desktop" is shown as "Prova".
    if (nome.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive))
        nome.chop(8);
    QString exec = ArgomentoExec(destinazione);
    // The whole text is quoted as one argument: "a b" reaches the program as a single value, not
    // two.
    if (!argomenti.isEmpty())
        exec += u' ' + ArgomentoExec(argomenti);
    QString testo = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + THIS_FILE::valore(nome) + u'\n';
    testo += QStringLiteral("Exec=") + THIS_FILE::valore(exec) + u'\n';
    if (!cartellaLavoro.isEmpty())
        testo += QStringLiteral("Path=") + THIS_FILE::valore(cartellaLavoro) + u'\n';
    if (!fileIcona.isEmpty())
        testo += QStringLiteral("Icon=") + THIS_FILE::valore(fileIcona) + u'\n';
    testo += QStringLiteral("Comment=\nTerminal=false\n");

    QDir().mkpath(QFileInfo(fileCollegamento).absolutePath());
    QSaveFile file(fileCollegamento);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result is not tested here because QSaveFile remembers a write error and then refuses to
    // commit. An existing entry stays whole until the commit.
    file.write(testo.toUtf8());
    if (!fs::commitSaved(file))
        return false;
    // Desktops start only entries their owner may run.
    QFile::setPermissions(fileCollegamento, QFile::permissions(fileCollegamento) | QFileDevice::ExeOwner);
    return true;
}

} // namespace qvr
