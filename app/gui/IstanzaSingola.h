#pragma once
// One running copy of the program per data folder. The first copy takes a lock on the file
// "quorvane.lock" of the data folder and listens on a local socket named after that folder;
// a second start finds the lock held, hands its command line to the running copy (which opens
// the league it names and comes to the front) and ends without touching the data folder's
// files.
//
// The lock is the system's own lock on the open file, not the file's content: it lasts as
// long as the process that holds it, and ends with it however the process ends. So a lock
// file left empty by a power cut, filled with anything, written on another machine or naming
// a process id that the system has since given to another program never keeps the program
// from starting. The file stays in the data folder between runs; what it holds (the process
// id and the machine of the last copy that took it) is for people only.
//
// The socket lies in the user's runtime folder, which only the user can write, so no other
// local user can take its name and receive the command lines of later starts.
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace qvr {

class IstanzaSingola : public QObject
{
    Q_OBJECT
public:
    explicit IstanzaSingola(const QString &cartellaDati, QObject *parent = nullptr);
    ~IstanzaSingola() override;

    // True when this is the only copy: the lock is ours (and the socket listens, when the
    // user has a runtime folder for it).
    bool acquisisci();
    // True while later starts can hand their command lines to this copy.
    bool inAscolto() const;
    // Sends `riga` to the running copy; false when none answers within `attesaMs`. A start
    // that races the first copy may find its socket not listening yet: it tries again until
    // the time is up.
    bool inviaRigaDiComando(const QString &riga, int attesaMs = 5000) const;
    // Releases the lock and stops listening (the main window's unload).
    void rilascia();

    // The socket's full path; empty when the user has no runtime folder to hold it.
    QString nomeServer() const { return m_nomeServer; }
    QString fileLock() const { return m_fileLock; }

signals:
    // A later start's command line.
    void rigaDiComandoRicevuta(const QString &riga);

private:
    // -1 when another live copy holds the lock, otherwise the open lock file's descriptor
    // (or -2 when the file cannot be opened at all and no copy answers on the socket).
    int prendiLock();
    bool qualcunoInAscolto() const;
    void ascolta();
    void nuovaConnessione();
    void leggiRighe(QLocalSocket *socket);

    QString m_fileLock;
    QString m_nomeServer;
    int m_lock = -1;
    std::unique_ptr<QLocalServer> m_server;
    bool m_acquisita = false;
};

} // namespace qvr
