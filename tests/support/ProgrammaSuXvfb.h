#pragma once
// The real `qvr` started on an X server of its own (Xvfb on the display it picks for itself),
// driven through its windows by the line protocol it offers when QVR_AUTOMAZIONE is set
// (app/gui/Automazione.h): what a person clicks, types and sees, with each window
// photographed from the screen.
#include "tests/support/SchermoXvfb.h"
#include "tests/support/TempDir.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace qvr::test {

// One reply of the program: "ok" or "errore" and its fields, already decoded.
struct Risposta
{
    bool ok = false;
    QStringList campi; // after "ok" / "errore", as they came (encoded)

    QString campo(int i) const;
    // A field holding a list ("a;b;c"), each entry decoded.
    QStringList elenco(int i) const;
    QString testo() const;
};

// What the program says of a window: shown, mapped and exposed on the X server, its title and
// its place on the screen.
struct StatoFinestra
{
    bool trovata = false;
    bool visibile = false;
    bool esposta = false;
    bool attiva = false; // the window the keyboard goes to
    QString titolo;
    QRect rettangolo;
};

class ProgrammaSuXvfb
{
public:
    ~ProgrammaSuXvfb();

    // Starts Xvfb with a 1400x900 screen on a display it chooses. False with `errore`.
    bool avviaSchermo(QString &errore);
    int schermo() const { return m_xvfb.numero(); }

    // Starts `programma` on that screen with `ambiente` (DISPLAY is added) and waits for its
    // first reply.
    bool avvia(const QString &programma, QProcessEnvironment ambiente, const QStringList &argomenti,
               QString &errore);

    // Sends one command (its fields joined by tabs) and waits for its reply as long as the
    // program runs: the program answers every command once, in order, and a loaded machine
    // only makes it answer later. (A command that gave up would leave its reply to be taken
    // for the next command's.)
    Risposta comando(const QStringList &parti);

    // Polls `condizione` every 100 ms until it holds, for up to `attesaMs` of the program's
    // time: while a poll waits for the program to answer (busy with the work the condition
    // waits for, or slowed down by the machine's load) the wait goes on.
    bool attendi(const std::function<bool()> &condizione, int attesaMs = 60000);
    StatoFinestra finestra(const QString &nome);
    // Waits for the window to be shown and exposed; with `attiva`, also to take the keyboard,
    // so that what is typed next reaches it (a dialog, not a view in the main window).
    bool attendiFinestra(const QString &nome, int attesaMs = 60000, bool attiva = false);
    bool attendiChiusura(const QString &nome, int attesaMs = 60000);
    // Every window shown: "class:objectName:title:modal".
    QStringList finestre();

    // Closes the main window as the user does and waits for the program to end; its exit code,
    // or -1 when it had to be killed.
    int chiudi(int attesaMs = 60000);
    // Waits for the program to end by itself (after a command that ends it); its exit code, or
    // -1 when it had to be killed.
    int attendiFine(int attesaMs = 60000);
    bool inEsecuzione() const { return m_qvr.state() != QProcess::NotRunning; }
    // What the program wrote besides its replies, for failure messages.
    QString diario();

private:
    // Declared first, so the program is stopped before its screen.
    SchermoXvfb m_xvfb;
    QProcess m_qvr;
    QString m_diario;
    // How long the commands so far waited for their replies.
    qint64 m_attesaRisposteMs = 0;
};

// The environment of a program whose user's home is `casa`: HOME and the desktop's folders
// inside it, and its "bin" folder first on the PATH, for stand-ins of the desktop's tools.
QProcessEnvironment AmbienteInCasa(const TempDir &casa);

// Not a blank picture: more than a handful of colours, none covering nearly all of it.
bool ImmagineNonVuota(const QImage &immagine, QString &perche);

} // namespace qvr::test
