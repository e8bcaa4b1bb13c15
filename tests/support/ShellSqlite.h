#pragma once
// The stock sqlite3 shell on the program's files, with the files' functions it loads from the
// program folder (".load <program folder>/qvrjet"), as the README gives it: a run of commands,
// and the usual repair, a dump reloaded into a new file through a pipe.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <sys/resource.h>

namespace qvr::test {

struct RispostaShell
{
    bool finito = false;
    int codice = -1;
    QString uscita;
    QString errori;
};

// The shell's environment, with or without the functions loaded.
QProcessEnvironment AmbienteShell(bool conFunzioni);

// The shell on `file`, with the functions loaded, given `comandi` on its input; held to
// `limiteMemoria` bytes of address space when that is given.
RispostaShell ShellSqlite(const QString &file, const QString &comandi, bool conFunzioni = true, rlim_t limiteMemoria = 0);

// The ordinary repair of a file: its SQL text written by the shell's dump and read into a
// new file by another shell, through a pipe, as the README gives it. The new file is UTF-8 (a
// dump names no encoding), or of the `codifica` that shell is told first ("UTF-16be").
RispostaShell RicaricaDump(const QString &file, const QString &nuovo, const QString &codifica = {});

// Puts in the place of `file` the file a dump of it reloads into, in UTF-8 or `codifica`. The
// test fails when it cannot.
void SostituisciConRicaricato(const QString &file, const QString &codifica = {});

// The shell holding `file` in a transaction from its making until its end, as a person who left
// it open with a transaction begun holds it: `inizio` begins it ("BEGIN; SELECT count(*) FROM
// Lega;" reads, "BEGIN IMMEDIATE;" is about to write). The test fails when it does not begin.
class ShellTenuta
{
public:
    ShellTenuta(const QString &file, const QString &inizio);
    // The transaction ended and the shell gone.
    ~ShellTenuta();
    ShellTenuta(const ShellTenuta &) = delete;
    ShellTenuta &operator=(const ShellTenuta &) = delete;

private:
    QProcess m_shell;
};

} // namespace qvr::test
