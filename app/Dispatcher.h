#pragma once
// The command dispatcher: every click on a tool, by its id, in four stages. Stage 1 compares
// the whole id exactly (letter case included); stage 2 (view-window tools made at run time)
// and stage 3 (per-matchday tools) compare the start of the trimmed, upper-cased id with
// their prefixes in order; stage 4, the shared end, runs after every click unless a branch
// ended the click early. A branch's error is reported and the program goes on.
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace qvr {

// One click: the tool's id and the value carried by a tool made at run time.
struct ClicStrumento
{
    QString id;
    QVariant tag;
};

enum class EsitoRamo {
    Continua, // the following stages and the shared end run
    Termina,  // the click ends here, as the site commands do after their own messages
};

class Dispatcher
{
public:
    using Ramo = std::function<EsitoRamo(const ClicStrumento &)>;

    // A branch of stage 1.
    void registra(const QString &id, Ramo ramo);
    // The same for a branch that never ends the click early.
    void registra(const QString &id, std::function<void()> ramo);
    // A prefix branch of stage 2 (view-window tools) or 3 (per-matchday tools), tested in the
    // order they were first registered; registering a prefix again replaces its branch.
    void registraVista(const QString &prefisso, Ramo ramo);
    void registraGiornata(const QString &prefisso, Ramo ramo);
    // Runs after every click (the window menus rebuilt, the pointer back to normal).
    void impostaFineComune(std::function<void()> fine) { m_fineComune = std::move(fine); }
    // Runs before every click of the user, not before those a branch makes for other tools
    // while it works: what the last command said in the status bar goes.
    void impostaInizioComune(std::function<void()> inizio) { m_inizioComune = std::move(inizio); }
    // Receives the message of a branch that failed; the click then goes on to its end.
    void impostaSegnalaErrore(std::function<void(const QString &)> segnala) { m_segnalaErrore = std::move(segnala); }

    // True when stage 1 has a branch for exactly this id.
    bool haRamo(const QString &id) const { return m_esatti.contains(id); }
    // A branch whose work needs something a later part of the program provides (a window):
    // its tool is offered only while `condizione` holds.
    void richiede(const QString &id, std::function<bool()> condizione) { m_condizioni.insert(id, std::move(condizione)); }
    // True when stage 1 has a branch for the id and what the branch needs is there.
    bool disponibile(const QString &id) const;

    // One click through the stages; a branch may call it again for another tool, and that
    // inner click runs to its end before the outer branch goes on.
    void Esegui(const ClicStrumento &clic);

private:
    struct Prefisso
    {
        using Ramo = Dispatcher::Ramo;
        QString testo;
        Ramo ramo;
    };
    // Runs one branch, turning an error into a report; false when the click ends here.
    bool eseguiRamo(const Ramo &ramo, const ClicStrumento &clic);
    // The first prefix branch that matches; true when one ran.
    bool eseguiPrefissi(const QList<Prefisso> &prefissi, const QString &chiave, const ClicStrumento &clic,
                        bool &termina);

    QHash<QString, Ramo> m_esatti;
    QHash<QString, std::function<bool()>> m_condizioni;
    QList<Prefisso> m_viste;
    QList<Prefisso> m_giornate;
    std::function<void()> m_inizioComune;
    std::function<void()> m_fineComune;
    std::function<void(const QString &)> m_segnalaErrore;
    int m_clicInCorso = 0; // clicks running, the user's and those its branch makes
};

} // namespace qvr
