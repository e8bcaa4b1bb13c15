#pragma once
// One running copy of the program per data folder. The first copy takes a lock file in the
// data folder and listens on a local socket named after that folder; a second start finds
// the lock held, hands its command line to the running copy (which opens the league it
// names and comes to the front) and ends without touching the data folder's files.
//
// A lock left by a copy that crashed is recognised as stale (its process is gone) and taken
// over.
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace qvr {

class IstanzaSingola : public QObject
{
    Q_OBJECT
public:
    explicit IstanzaSingola(const QString &cartellaDati, QObject *parent = nullptr);
    ~IstanzaSingola() override;

    // True when this is the only copy: the lock is ours and the socket listens.
    bool acquisisci();
    bool acquisita() const { return m_acquisita; }
    // Sends `riga` to the running copy; false when none answers in time.
    bool inviaRigaDiComando(const QString &riga, int attesaMs = 3000) const;
    // Releases the lock and stops listening (the main window's unload).
    void rilascia();

    QString nomeServer() const { return m_nomeServer; }

signals:
    // A later start's command line.
    void rigaDiComandoRicevuta(const QString &riga);

private:
    void nuovaConnessione();

    QLockFile m_lock;
    QString m_nomeServer;
    std::unique_ptr<QLocalServer> m_server;
    bool m_acquisita = false;
};

} // namespace qvr
