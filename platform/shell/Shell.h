#pragma once
// Starting outside programs and handing files or addresses to the desktop. Arguments always
// travel as a list, never through a command interpreter, so no value can change the command.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace qvr::shell {

struct RunResult
{
    bool started = false;   // false: the program is missing or could not be started
    bool finished = false;  // false: it crashed or the timeout passed (it is then killed)
    int exitCode = -1;
    QString error;          // why it did not start or finish, for the caller's message
    QByteArray output;      // what it wrote (standard output and error), when asked for
};

enum class Priority { Normal, Idle };

// Whether the program may outlive the process that waits for it. A helper whose only use is
// its result (7za making or reading an archive) ends with that process: killed, the process
// would leave it writing a file that nobody reads, holding the data folder's files.
enum class Lifetime { Own, EndsWithCaller };

// Starts `program` (a path, or a name looked up on PATH) and waits until it ends.
// `timeoutMs` < 0 waits without limit. `Idle` starts it at nice 19, so a long compression
// leaves the machine responsive. `keepOutput` keeps what it writes in the result.
RunResult runAndWait(const QString &program, const QStringList &arguments,
                     const QString &workingFolder = {}, int timeoutMs = -1,
                     Priority priority = Priority::Normal, bool keepOutput = false,
                     Lifetime lifetime = Lifetime::Own);

// Starts `program` and returns at once. False when it could not be started.
bool startDetached(const QString &program, const QStringList &arguments,
                   const QString &workingFolder = {});

// Opens a file or an address with the desktop's handler for it. False when the desktop's
// opener (xdg-open) is missing or does not start. It may still fail once started (no program
// for the file, no browser at all): the handler given to setOpenFailureHandler is then called
// from the event loop with `fileOrUrl`, where the desktop's own "cannot open" box would come.
bool openWithDesktop(const QString &fileOrUrl);
// Set once by the program (it tells the user); none: such failures pass unnoticed.
void setOpenFailureHandler(std::function<void(const QString &fileOrUrl)> handler);

// True when `program` can be found on PATH (or exists, when given as a path).
bool programExists(const QString &program);

} // namespace qvr::shell
