#pragma once
// Power cuts over a job, rebuilt from its write log.
//
//     TaglioCorrente taglio(cartella);                // what the folder holds now, on the disk
//     processo.setProcessEnvironment(taglio.ambiente(env));   // the job, in a process of its own
//     ... run it ...
//     ASSERT_TRUE(taglio.leggi(&errore));
//     taglio.perOgniStato([](const QString &copia) { ... open what the copy holds ... });
//
// The job's process and the programs it starts carry the preloaded write log
// (tests/preload/RegistroScritture.c), which records every change below the folder. The
// replay cuts the log before each change of a name and each flush, and at the end. At a cut
// the disk may hold, of what the file system promises (platform/fs/SyncToDisk.h):
// - the names as they were after any number of the changes made since the last folder flush,
//   in the order they were made (a folder's flush keeps every change made before it);
//   under the harsher model (cambiNomiPerCartella()) a change of a name is kept only once the
//   folder that holds the name is flushed after it (both folders for a rename from one to
//   another), and the changes not yet kept reach the disk folder by folder, in the order they
//   were made in each folder and in any order between folders; what a folder holds is lost
//   with the folder when its own name did not reach the disk (a folder is known by the path
//   it had when the change was made);
// - each file's bytes as at its last flush, as at the cut, or with only the first half of the
//   bytes written since its flush.
// Each distinct state is rebuilt in a folder of its own and handed to the test.
#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qvr::test {

class TaglioCorrente
{
public:
    // `radice`: the folder the job changes; what it holds now is taken as on the disk.
    explicit TaglioCorrente(const QString &radice);
    ~TaglioCorrente();

    // `base` with the write log preloaded, recording below the folder.
    QProcessEnvironment ambiente(QProcessEnvironment base) const;

    // Runs the case `caso` ("Suite.Case") of this test program in a child process under the
    // log, with `aggiunte` in its environment, and reads the log it left. False, with why,
    // when the child failed or its log does not read.
    bool eseguiFiglio(const QString &caso, const QMap<QString, QString> &aggiunte, QString *errore);

    // Reads the log the job left. False, with what it could not follow, when the log holds
    // a change it cannot place (a write to a file it never saw made).
    bool leggi(QString *errore);

    // Each distinct state a cut could leave, rebuilt in a new folder laid out as the root
    // (its files and folders at the same relative paths), given to `verifica` and removed
    // afterwards.
    void perOgniStato(const std::function<void(const QString &copia)> &verifica);
    // The states are rebuilt in the root itself, in place of what it holds, so that the paths
    // a job wrote into its files lead where they did (a commit across a league and its archive
    // names its super-journal by its full path in both journals: elsewhere the rollback would
    // not find it and leave the files half written). The root holds the last state afterwards.
    void ricostruisciAlPosto() { m_alPosto = true; }
    // The harsher model of the names (see above), for a job that must not rely on a folder's
    // flush keeping the changes made in other folders before it.
    void cambiNomiPerCartella() { m_perCartella = true; }

    int puntiDiTaglio() const { return m_puntiDiTaglio; }
    int stati() const { return m_stati; }
    // How many records the log held.
    int registrazioni() const { return m_registrazioni; }

private:
    struct Nodo;
    struct Voce
    {
        bool cartella = false;
        int nodo = -1;
    };
    using Nomi = std::map<QString, Voce>;
    struct Cambio
    {
        char tipo;
        QString a, b;
        int nodo = -1;
        // The folders, relative to the root, still to be flushed for the change to be kept
        // (the harsher model).
        QStringList daSincronizzare;
    };

    QString relativo(const QString &assoluto, bool *dentro) const;
    void applica(Nomi &nomi, const Cambio &c) const;
    void aggiungiCambio(Cambio c);
    void statiAlTaglio(const std::function<void(const QString &)> &verifica);
    // Each set of names the disk may hold at the cut, given to `ogni`.
    void nomiAlTaglio(const std::function<void(const Nomi &)> &ogni) const;
    void nomiPerCartella(const std::function<void(const Nomi &)> &ogni) const;

    QString m_radice;
    QString m_registro;
    Nomi m_iniziali;
    std::vector<std::unique_ptr<Nodo>> m_nodi;
    int m_nodiIniziali = 0;
    QMap<quint64, int> m_perIno;
    QList<QByteArray> m_record;
    std::vector<Cambio> m_cambi;
    int m_durevoli = 0; // changes kept by the last folder flush
    QMap<QByteArray, bool> m_visti;
    int m_puntiDiTaglio = 0;
    int m_stati = 0;
    int m_registrazioni = 0;
    bool m_alPosto = false;
    bool m_perCartella = false;
};

// The check of a job that publishes one file over an older one: every state holds at
// `relativo` (below the root) the bytes `vecchio` or `nuovo`, never a part of either. Prints
// the replay's figures under the name `lavoro`; each other state fails the test.
void VerificaVecchioONuovo(TaglioCorrente &taglio, const QString &relativo, const QByteArray &vecchio,
                           const QByteArray &nuovo, const char *lavoro);

// Every league of the data folder's DATA opened by the program's opener, with its archive, as
// the next start would open it: empty, or what was said of the first that did not open.
QString ApriLeghe(const QString &cartellaDati);

// The write log's preload, where the build left it.
QString LibreriaRegistroScritture();

} // namespace qvr::test
