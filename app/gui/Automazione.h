#pragma once
// A line protocol on standard input that lets a test drive the running program through its
// real windows, as a person would: click a button or a tool, type into a box, choose in a
// combo, read what a control shows, and photograph a window from the X server. It exists
// only when the environment variable QVR_AUTOMAZIONE is set, for the test that runs the
// whole program under Xvfb; whoever can set it already controls the process.
//
// One command a line, its fields separated by tabs; one reply a line on standard output,
// "QVR-AUTO|ok|..." or "QVR-AUTO|errore|<why>". A control is named "<window>/<control>":
// the window by its objectName or class name ("*" is the modal dialog or the active
// window), the control by its objectName, a button's caption or a class name. Actions that
// may open a modal window (clicks, choices, keys, closing) run from the event loop and are
// answered as they start; the test then waits for what they bring by asking again.
#include <QByteArray>
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace qvr {

class Automazione : public QObject
{
public:
    explicit Automazione(QObject *genitore = nullptr);

    // Starts reading standard input when QVR_AUTOMAZIONE is set; otherwise does nothing.
    static void AvviaSeRichiesta(QObject *genitore);

    // Runs one command line and returns its reply without the "QVR-AUTO|" prefix; an empty
    // reply means the answer comes later (the screenshot waits for the window to paint).
    QString esegui(const QString &riga);

private:
    // Runs `azione` on `bersaglio` from the event loop, after what is already queued there, and
    // answers "ok" as it starts (or, with `rispostaPrima` false, once it has run): the next
    // command is read only after it, or inside the modal window it opened.
    void inCoda(QObject *bersaglio, std::function<void(QObject *)> azione, bool rispostaPrima = true);
    void leggi();
    static void rispondi(const QString &risposta);

    QSocketNotifier *m_notifica = nullptr;
    QByteArray m_buffer;
};

} // namespace qvr
