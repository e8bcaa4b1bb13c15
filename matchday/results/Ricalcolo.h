#pragma once
// The recalculation of the stored matches over a range of Serie A matchdays, as the wizard
// runs it: one transaction level for the whole recalculation (begun at the first run, after
// the backup), and per matchday the silent line-up check, an empty sheet for every team that
// has none, the results computed through RisultatiGiornata without a display (its level
// committed into this one), the fixtures regenerated. The matchday's line-ups are read once
// for the check and the results, its sheets once for the empty ones and the results. The fixtures are regenerated after the run's first matchday,
// before each matchday with pairings of a group a pass enters (whose teams may follow from the
// results before it), and when the run ends or stops. At the end, the head-to-head results
// whose goals changed since the object was made.
#include "db/core/LivelloComando.h"
#include "db/records/FixtureRecords.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace qvr {

class LeagueDb;
class RisultatiGiornata;
class TabelliniGiornata;
struct ContestoVoti;

struct RisultatoCambiato
{
    qint16 GiornataDiA = 0;
    qint32 ID = 0;
    QString Squadre;
    QString Prima;
    QString Dopo;
};

// The head-to-head results of `dopo` whose goals differ from those of `prima` (blanks around
// them do not count), in the order of `prima`; matches in one list only are left out.
QList<RisultatoCambiato> RisultatiCambiati(const QList<RisultatoIncontro> &prima,
                                           const QList<RisultatoIncontro> &dopo);

class RicalcoloIncontri
{
public:
    struct Avanzamento
    {
        std::function<void(qint16 giornata)> giornata;   // a matchday begins
        std::function<void(qint16 giornata)> fatta;      // a matchday is done
        std::function<void(int)> generazione;            // the fixture regeneration, 0 to 100
        // Asked after each match the run chooses itself and after each matchday: true stops.
        std::function<bool()> interrompi;
    };

    // Reads the league's results as they stand: every later list of changes compares with
    // them. The league and the context outlive the object.
    RicalcoloIncontri(LeagueDb &db, const ContestoVoti &contesto);
    // An object still holding its level rolls it back.
    ~RicalcoloIncontri();

    // Begins the recalculation's level (once; later calls do nothing). False when the league
    // refuses it (five levels open; the league has said so).
    bool Inizia();
    bool Aperta() const { return bool(m_livello); }

    // One run over the Serie A matchdays from `prima` to `ultima`, only the competitions of
    // `filtro` (IDs each followed by "\") when it is not empty. True when it ran to its end;
    // false when it was stopped (what was done stays in the open level), or when something
    // could not be stored (said through the shared error report): then the level is rolled
    // back whole (Aperta() is false) and a next run begins anew.
    bool Esegui(qint16 prima, qint16 ultima, const QString &filtro, const Avanzamento &avanzamento = {});
    // After a complete run: what changed since the object was made.
    QList<RisultatoCambiato> Cambiati();

    // OK and Annulla. False when nothing was committed (the commit has said why).
    bool Conferma();
    void Annulla();

private:
    bool esegui(qint16 prima, qint16 ultima, const QString &filtro, const Avanzamento &avanzamento);
    // An empty sheet for every side of the matches that has none, kept in `memorizzati` too.
    void tabelliniMancanti(const QList<RigaIncontro> &incontri, TabelliniGiornata &memorizzati);

    LeagueDb &m_db;
    const ContestoVoti &m_contesto;
    QList<RisultatoIncontro> m_iniziali;
    std::unique_ptr<LivelloComando> m_livello;
    bool m_fallito = false; // the run under way met a write that failed
};

} // namespace qvr
