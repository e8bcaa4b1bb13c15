/*
 * Finds the program the desktop associates with a file, builds its command line, and calls the
 * desktop's tools to open and print. ProgrammaAssociato chains the steps: xdg-mime names the type
 * and then the entry, ExecDaVoceDesktop reads that entry's Exec line, and ComandoDaExec makes a
 * word list of it. The command stays a list, program first, which EseguiEAttendi splits into
 * program and arguments. No state is kept between calls: a step that fails gives an empty string,
 * nullopt or false, and the chain stops there.
 */
#include "docs/ShellDocumenti.h"

#include "platform/shell/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

namespace qvr::documenti {

namespace {
namespace THIS_FILE {

// The value escapes of a desktop entry (\s \n \t \r \\), undone before the Exec quoting.
QString senzaEscapeValore(const QString &valore)
{
    // This pass has to run before paroleExec, because a backslash may be written for both layers:
    // four backslashes in the entry become two here, and one inside quotes there.
    QString out;
    for (qsizetype i = 0; i < valore.size(); ++i) {
        const QChar c = valore[i];
        // A lone backslash at the end of the value is kept as it is, which also keeps the ++i
        // below within the string.
        if (c != u'\\' || i + 1 == valore.size()) {
            out += c;
            continue;
        }
        const QChar n = valore[++i];
        // An escape not in the list loses its backslash and keeps its character; the double
        // backslash becomes a single one by this same rule.
        out += n == u's' ? QChar(u' ') : n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t') : n == u'r' ? QChar(u'\r') : n;
    }
    return out;
}

// The words of an Exec line: blanks separate, double quotes group (\" \` \$ \\ inside them).
std::optional<QStringList> paroleExec(const QString &exec)
{
    // Example: app --n="a b" "" gives three words: app, --n=a b, and an empty one. Quotes may open
    // in the middle of a word and don't end it.
    QStringList parole;
    QString parola;
    bool inParola = false;
    bool virgolette = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (virgolette) {
            // A backslash takes the next character literally only inside quotes; outside them it
            // is an ordinary character.
            if (c == u'\\' && i + 1 < exec.size()) {
                parola += exec[++i];
            } else if (c == u'"') {
                virgolette = false;
            } else {
                parola += c;
            }
        } else if (c == u'"') {
            virgolette = true;
            // Set at the opening quote and not at the first character, so that "" still counts as
            // a word.
            inParola = true;
        } else if (c.isSpace()) {
            if (inParola)
                parole << parola;
            parola.clear();
            inParola = false;
        } else {
            parola += c;
            inParola = true;
        }
    }
    // A quote left open makes the whole line invalid: no partial command is returned.
    if (virgolette)
        return std::nullopt;
    if (inParola)
        parole << parola;
    return parole;
}

// Trimmed standard output of a helper program. Empty stands for a missing program, a failed start,
// a timeout or no output alike; the exit code is not looked at.
QString uscitaDi(const QString &programma, const QStringList &argomenti)
{
    if (!shell::programExists(programma))
        return {};
    QProcess p;
    p.start(programma, argomenti);
    // Blocks the caller for up to 15 seconds. On a timeout the QProcess is destroyed on return,
    // which kills the helper.
    if (!p.waitForStarted() || !p.waitForFinished(15000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The order is the priority: the user's own folder comes first, so an entry there wins over a
// system one of the same name. A variable that is set but empty counts as unset.
QStringList cartelleApplicazioni()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString casa = env.value(QStringLiteral("XDG_DATA_HOME"));
    if (casa.isEmpty())
        casa = QDir::homePath() + QStringLiteral("/.local/share");
    QString sistema = env.value(QStringLiteral("XDG_DATA_DIRS"));
    if (sistema.isEmpty())
        sistema = QStringLiteral("/usr/local/share:/usr/share");
    QStringList cartelle{casa};
    cartelle += sistema.split(u':', Qt::SkipEmptyParts);
    for (QString &c : cartelle)
        c = QDir(c).filePath(QStringLiteral("applications"));
    return cartelle;
}

} // namespace THIS_FILE
} // namespace

// Example with /t/a.pdf: "app --in=%f %i" gives app and --in=/t/a.pdf, while plain "app" gives app
// and /t/a.pdf. The line is split before the file goes in, so blanks or quotes in the file name
// can't create further words.
std::optional<QStringList> ComandoDaExec(const QString &exec, const QString &file)
{
    const std::optional<QStringList> parole = THIS_FILE::paroleExec(THIS_FILE::senzaEscapeValore(exec));
    if (!parole || parole->isEmpty())
        return std::nullopt;
    QStringList comando;
    // Once true, the file has its place: a later %f or %U standing alone is dropped, and nothing
    // is appended at the end.
    bool fileMesso = false;
    for (const QString &parola : *parole) {
        if (parola.size() == 2 && parola[0] == u'%') {
            const QChar codice = parola[1];
            if (QStringLiteral("fFuU").contains(codice) && !fileMesso) {
                comando << file;
                fileMesso = true;
            } else if (codice == u'%') {
                comando << QStringLiteral("%");
            }
            continue;
        }
        // A field code inside a word ("--file=%f") takes the file there.
        QString p = parola;
        for (const QString &codice : {QStringLiteral("%f"), QStringLiteral("%u"), QStringLiteral("%F"), QStringLiteral("%U")}) {
            if (!fileMesso && p.contains(codice)) {
                p.replace(codice, file);
                fileMesso = true;
            }
        }
        p.replace(QStringLiteral("%%"), QStringLiteral("%"));
        comando << p;
    }
    // An empty first word, as from a line starting with "", leaves no program to run.
    if (comando.isEmpty() || comando.first().isEmpty())
        return std::nullopt;
    if (!fileMesso)
        comando << file;
    return comando;
}

// Takes the first Exec key found, folder by folder. An entry that can't be read, or has no Exec in
// its main group, doesn't end the search.
QString ExecDaVoceDesktop(const QString &idEntry)
{
    const QString id = idEntry.trimmed();
    // An id is a plain name, not a path; the slash form of it is made only below.
    if (id.isEmpty() || id.contains(u'/') || !id.endsWith(QStringLiteral(".desktop")))
        return {};
    for (const QString &cartella : THIS_FILE::cartelleApplicazioni()) {
        // A desktop id "a-b.desktop" may also lie as "a/b.desktop".
        for (const QString &nome : {id, QString(id).replace(u'-', u'/')}) {
            QFile file(QDir(cartella).filePath(nome));
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            QTextStream in(&file);
            bool gruppo = false;
            while (!in.atEnd()) {
                const QString riga = in.readLine().trimmed();
                if (riga.startsWith(u'[')) {
                    // Each group header switches the flag, since other groups of an entry, such as
                    // its actions, have Exec keys of their own.
                    gruppo = riga == QStringLiteral("[Desktop Entry]");
                } else if (gruppo && riga.startsWith(QStringLiteral("Exec"))) {
                    const qsizetype uguale = riga.indexOf(u'=');
                    // The key must be exactly Exec once trimmed: "Exec = app" matches, but a
                    // longer key with the same beginning doesn't.
                    if (uguale > 0 && riga.left(uguale).trimmed() == QStringLiteral("Exec"))
                        return riga.mid(uguale + 1).trimmed();
                }
            }
        }
    }
    return {};
}

// Without xdg-mime the type still comes from Qt's database, but the second query is then empty as
// well, so the result is nullopt.
std::optional<QStringList> ProgrammaAssociato(const QString &file)
{
    QString tipo = THIS_FILE::uscitaDi(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("filetype"), file});
    if (tipo.isEmpty())
        tipo = QMimeDatabase().mimeTypeForFile(file).name();
    const QString voce = THIS_FILE::uscitaDi(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), tipo});
    // If several entries come back separated by semicolons, the first is used:
    // "a.desktop;b.desktop" gives "a.desktop".
    const QString exec = ExecDaVoceDesktop(voce.section(u';', 0, 0));
    if (exec.isEmpty())
        return std::nullopt;
    return ComandoDaExec(exec, file);
}

// True means started, not successful: a program that ends with an error code still gives true.
bool EseguiEAttendi(const QStringList &comando, const QString &cartellaLavoro)
{
    if (comando.isEmpty())
        return false;
    return shell::runAndWait(comando.first(), comando.mid(1), cartellaLavoro).started;
}

bool ApriConDesktop(const QString &file)
{
    return shell::programExists(QStringLiteral("xdg-open")) && shell::openWithDesktop(file);
}

bool StampaFile(const QString &file)
{
    // The "--" ends lp's options, so a file name beginning with a dash is taken as a file.
    const shell::RunResult esito = shell::runAndWait(QStringLiteral("lp"), {QStringLiteral("--"), file}, {}, 60000);
    return esito.started && esito.finished && esito.exitCode == 0;
}

bool EUnProgramma(const QString &file)
{
    // Decided by name alone, in upper or lower case, before the file is looked at.
    if (file.endsWith(QStringLiteral(".desktop"), Qt::CaseInsensitive))
        return true;
    const QMimeDatabase tipi;
    // Name and contents are asked separately because they can disagree: a shell script called
    // a.txt is plain text by extension and a script by contents.
    for (const QMimeType &tipo : {tipi.mimeTypeForFile(file, QMimeDatabase::MatchExtension),
                                  tipi.mimeTypeForFile(file, QMimeDatabase::MatchContent)}) {
        for (const char *programma :
             {"application/x-executable", "application/x-sharedlib", "application/x-pie-executable",
              "application/x-shellscript", "application/x-desktop", "application/x-ms-dos-executable",
              "application/x-msdownload", "application/x-msi", "application/x-bat", "application/x-perl",
              "text/x-python", "text/x-python3", "application/x-ruby", "application/x-java-archive",
              "application/vnd.microsoft.portable-executable"}) {
            // inherits also accepts types derived from a listed one, so the list needn't name each
            // variant.
            if (tipo.inherits(QString::fromLatin1(programma)))
                return true;
        }
    }
    // A script without a known extension still starts with "#!".
    QFile f(file);
    // A file that can't be opened, or is shorter than two bytes, counts as no program here.
    return f.open(QIODevice::ReadOnly) && f.read(2) == "#!";
}

} // namespace qvr::documenti
