#pragma once
// Outside programs and the busy mouse pointer.
//
// Outside programs (7za, the MP3 encoder, the site plug-ins, the HTML rewriter, an editor for
// a stored document) get their arguments as a list and are never started through a command
// interpreter, so a file name with blanks, quotes or shell signs stays one argument and cannot
// change the command. Programs are started in the process's current folder.
#include "platform/shell/Shell.h"

#include <QString>
#include <QStringList>

class QProcess;

namespace qvr {

namespace ui {
class Ui;
}

// The hourglass pointer brackets every longer command. The calls do not nest: the first
// MouseNormale ends the hourglass however many MouseAttesa came before. A command that sets
// and restores it within one function holds a MouseInAttesa (common/MouseInAttesa.h) instead.
void MouseAttesa(ui::Ui &ui);
void MouseNormale(ui::Ui &ui);

// How a started program's window is shown: 0 hidden (the default), 4 shown without focus.
// Console programs have no window here; the style is kept for the callers that pass it.
enum StileFinestra { FinestraNascosta = 0, FinestraNormale = 1, FinestraSenzaFuoco = 4 };

// Starts `programma` (a path, or a name looked up on PATH) and returns when it has ended.
// The result tells whether it started and how it ended; callers may ignore it, as the exit
// code of these programs carries nothing they act on. A missing program is reported there,
// never a crash.
shell::RunResult EseguiComando(const QString &programma, const QStringList &argomenti,
                               int stileFinestra = FinestraNascosta);
shell::RunResult EseguiEAttendiNT(const QString &programma, const QStringList &argomenti,
                                  int stileFinestra = FinestraNascosta);

// Waits for a process started by the caller and returns its exit code (0 when it was never
// started or the wait failed). Blocking: the thread waits. Polling: window events keep being
// delivered while the process runs, so the caller's windows stay live.
int AttendiProcesso(QProcess &processo, bool bloccante);

// The HTML rewriter "kostrelin" of the program folder, the path every export starts.
QString RiscrittoreHtml(const QString &cartellaProgramma);

// True when the HTML rewriter "kostrelin" is in the program folder: the program ships none, so
// the print dialogs offer "Ottimizza il codice HTML" only where one was put beside it.
bool OttimizzatoreHtmlPresente(const QString &cartellaProgramma);

// Starts the HTML rewriter "kostrelin" of the program folder on `argomenti` at idle priority
// and returns at once. A rewriter that is missing or does not start is ignored.
void OttimizzaFileHtml(const QStringList &argomenti, const QString &cartellaProgramma);

} // namespace qvr
