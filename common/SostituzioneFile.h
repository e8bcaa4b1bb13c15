#pragma once
// Files prepared in a work folder put in place of files of DATA, all or none, also across a
// killed program: the restore's swap of every league and archive, and the import's moves of
// a league, its archive and the leagues it rewrote.
//
// Before the first move a journal in the work folder lists what goes aside (into the work
// folder's "vecchi") and what comes in. What SQLite keeps beside a file that goes or a name that
// comes (a journal, a WAL and its index, a super-journal no file left in DATA needs) goes aside
// with it, so that no new file is played back from an old one's. Files move by rename, one step
// each, on the data folder's disk: at any moment each file lies in exactly one place, and the
// old files are aside on the disk before the first new one comes in. A move that fails puts
// everything back. A program killed meanwhile leaves the journal, and the next start finishes
// the change (or, when a prepared file is gone, undoes it), so DATA holds either the old
// files or the new ones, never a mix. The work folder of a run goes once its change is
// finished or undone.
#include "platform/ui/Ui.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qvr {

class CartellaDati;

namespace backup {

class SostituzioneFile
{
public:
    // `lavoro`: the run's work folder, inside the data folder; `cartellaData`: DATA.
    SostituzioneFile(const QString &lavoro, const QString &cartellaData);

    // A file of DATA that goes aside (a bare name; nothing when it is not there).
    void togli(const QString &nome);
    // A file of the work folder (its path relative to it) that comes in as `nome`, replacing a
    // file of that name, which goes aside.
    void porta(const QString &sorgente, const QString &nome);

    // Writes the journal and makes the moves. False when a move failed (everything is then
    // back as it was and `fallito` names the file) or the journal could not be written
    // (nothing moved). On success the journal is gone and the files put aside lie in the
    // work folder until it is removed.
    bool esegui(QString *fallito = nullptr);
    // True after a failed move that could not be put back either: the work folder holds files
    // of DATA and its journal, and must stay for the next start to finish or undo the change.
    bool daConservare() const { return m_daConservare; }
    // Called before each move with its number, from 0, and once more after the last one,
    // before the journal goes (the tests kill the program there).
    std::function<void(int spostamento)> primaDiSpostare;

    // The work folders that runs of the restore, the import and the export leave in the data
    // folder: "Restore-", "ImpLega-" and "EspLega-" followed by six characters.
    static QStringList prefissiCartelleLavoro();

    enum class Recupero
    {
        Nessuno,    // the run was killed before its moves or after them: nothing to do
        Completato, // its change is finished
        Annullato,  // a prepared file was gone: the old files are back
        Rifiutato,  // a new league file or archive was empty or damaged: the old files are back
        Lasciato,   // neither could be done, or the run left no journal but set aside a file that
                    // DATA lacks: the work folder stays, with what it holds
    };
    // The change a killed run left in `lavoro`. The work folder is removed unless the result
    // is Lasciato.
    static Recupero recupera(const QString &lavoro, const QString &cartellaData);

private:
    struct Arrivo
    {
        QString sorgente;
        QString nome;
    };
    // The moves, in order; `fatti` counts those made, for putting them back.
    bool sposta(QString *fallito);
    void rimetti(int fatti);
    QString vecchio(const QString &nome) const;
    // Flushes the folders the moves touch: DATA, the work folder, its "vecchi", the folders
    // of the prepared files, and the data folder holding the work folder.
    bool sincronizzaCartelle() const;
    QString dati(const QString &nome) const;

    QString m_lavoro;
    QString m_cartellaData;
    QStringList m_togli;
    QList<Arrivo> m_porta;
    bool m_daConservare = false;
};

// One rename on one disk, replacing a file of the target's name: the file is in one place or
// the other, never in both or neither. False when it failed.
bool Rinomina(const QString &da, const QString &a);

struct EsitoRecupero
{
    int completati = 0;
    int annullati = 0;
    int rifiutati = 0;
    QStringList lasciati; // the work folders left, by name
};

// Every work folder of an earlier run in the data folder. One whose run was killed during its
// moves gets its change finished or undone; the others (runs killed before their moves, or
// after them) are only removed, but for one that set aside a file DATA lacks, which stays. So
// are the half-made copies of the engine's record of clean closes that a program killed while
// it wrote one left in the data folder and in DATA, and the working files of a season
// continuation stopped midway. Only a program that no run can be going on beside calls it.
EsitoRecupero RecuperaLavori(const CartellaDati &cartellaDati);
// What the user is told of a recovery: nothing when no change was finished, undone or left.
QList<ui::Box> AvvisiRecupero(const EsitoRecupero &esito);

// The main program's start, before the league list is read (it owns the data folder by then):
// RecuperaLavori, and the user told.
EsitoRecupero RecuperaLavoriInterrotti(const CartellaDati &cartellaDati, ui::Ui &ui);

// The same recovery before the quick loader reads the list, so that it never shows the
// leagues of a restore or an import cut short as they are until the main program's next start.
// It runs only while no copy of the main program holds the data folder, which it holds
// meanwhile; nullopt when it did not run (no work folder there, or the main program running).
std::optional<EsitoRecupero> RecuperaLavoriSenzaProgramma(const CartellaDati &cartellaDati);

} // namespace backup
} // namespace qvr
