#pragma once
// The grades register's builds: one team's players against its matchdays (a Serie A team)
// or its matches (a fantasy team), with each player's matchday cells and 26 season figures
// and the team's summary rows; and the rewrite of one player's row after a grade edit.
//
// A build writes through a DestinazioneRegistro, so the window's grid and the register
// table of table mode get the same texts, colours and marks from the same code. What a
// build leaves behind for the window (the mode, the column titles and matchdays, the
// fantasy team's matches, the per-row lists) is kept in `stato()`, until the next build.
//
// Everything runs on the caller's thread and to its end; no build reads the window.
#include "db/records/FixtureRecords.h"
#include "engine/grades/PlayerFigures.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qvr {

class DestinazioneRegistro;
class LeagueDb;
struct LettureRegistro;
struct Opzioni;

// What the window's controls choose for a build.
struct SceltaRegistro
{
    bool serieA = true;   // optA: a Serie A team; otherwise a fantasy team of the league
    qint32 idSquadra = 0; // the key of the selected cmbI entry without its letter
    qint16 codice = 123;  // the grade-source selection code of cmbQuot
};

// What the last build leaves to the window and to the readers of the register table.
struct StatoRegistro
{
    bool chkA = true;                        // the built register shows a Serie A team
    qint32 idSquadra = 0;                    // the team built
    bool colonneValide = false;              // the three column lists belong to the grid shown
    QStringList TitoliColonne;               // entry m - 1: full title of matchday column m
    QList<qint16> GiornataColonna;           // by grid column: the Serie A matchday shown there
    QList<IncontroSquadra> IncontriSquadra;  // entry m - 1: the fantasy team's match of column m
    QStringList lstID, lstIDSq, lstRuoli;    // entry r - 1: player ID, Serie A team, role of row r
    bool LarghezzeImpostate = false;         // the column widths are set: later builds keep them
};

// How a row refresh ended.
enum class EsitoRigaRegistro { Riscritta, ColonneCambiate };

class Registro
{
public:
    using Avanzamento = std::function<void(int percento)>;

    // `letture`, when given, keeps what the builds read for the next builds: only for a run
    // of builds in a row that sees no edit (the site's tables); it outlives the Registro.
    Registro(LeagueDb &db, const Opzioni &opzioni, LettureRegistro *letture = nullptr);

    // The whole register of the chosen team. A storage or calculation failure ends the
    // build: its message comes back in `errore` and the answer is false; the target then
    // holds what was written so far.
    bool Costruisci(DestinazioneRegistro &destinazione, const SceltaRegistro &scelta, const ContestoVoti &contesto,
                    const Avanzamento &avanzamento = {}, QString *errore = nullptr);

    // Rewrites player row `riga` (1-based) in place, from the player's stored grades: his
    // figures and matchday cells; the rest of the register stays as the last build wrote it.
    // ColonneCambiate (nothing written) when the archive's matchdays or the team's matches
    // no longer fit the columns of the last build: the caller rebuilds.
    EsitoRigaRegistro AggiornaRigaGiocatore(DestinazioneRegistro &destinazione, int riga, qint16 codice,
                                    const ContestoVoti &contesto);

    // The column lists for a grid that was not built here (a restored saved view): the
    // matchdays of the archive, or the matches of the fantasy team.
    void RicreaColonne(bool serieA, qint32 idSquadra);

    const StatoRegistro &stato() const { return m_stato; }
    StatoRegistro &stato() { return m_stato; }

private:
    struct Giocatore
    {
        qint32 id = 0;
        QString nome;
        qint16 ruolo = 0;
        QString squadraDiA;
        qint16 annoDiContratto = 0;
    };
    struct Lavoro; // the working tables of one build

    void costruisci(DestinazioneRegistro &d, const SceltaRegistro &scelta, const ContestoVoti &contesto,
                    const Avanzamento &avanzamento);
    void svuota(DestinazioneRegistro &d, bool serieA);
    void colonneDa(bool serieA, qint32 idSquadra, int ultimaGiornata);
    int ultimaGiocata();
    int ultimaGiornata();
    void leggiSerieA(Lavoro &lavoro, int ultimaGiornata);
    // The fantasy team's sides, for the averages of its line-ups; before leggiArchivio, which
    // reads their players' seasons with the roster's.
    void leggiLati(Lavoro &lavoro, qint32 idSquadra);
    void leggiArchivio(Lavoro &lavoro, const QList<Giocatore> &elenco, int ultimaGiornata);
    QList<Giocatore> giocatori(const SceltaRegistro &scelta, int ultimaGiocata, const QString &nomeSquadraDiA);
    void titoliRighe(DestinazioneRegistro &d, bool serieA, int ultimaRiga);
    // The row step: the player's figures and matchday cells; `lavoro` (a build) keeps each
    // cell's record and role.
    void scriviRiga(DestinazioneRegistro &d, int riga, qint16 ruolo, qint16 codice, const ListaStagione &stagione,
                    const FigureRegistro &figure, const ContestoVoti &contesto, Lavoro *lavoro);
    void riepilogoSerieA(DestinazioneRegistro &d, qint32 idSquadra, const ContestoVoti &contesto, Lavoro &lavoro,
                         const Avanzamento &avanzamento);
    void riepilogoLega(DestinazioneRegistro &d, const SceltaRegistro &scelta, const QList<Giocatore> &rosa,
                       const ContestoVoti &contesto, Lavoro &lavoro, const Avanzamento &avanzamento);
    QString avversario(const IncontroSquadra &incontro, bool casa, QHash<QPair<qint32, qint32>, QString> &nomi,
                       std::optional<QHash<qint32, QString>> &nomiDellaLega);
    QString nomeAvversario(qint32 id, qint32 lega, std::optional<QHash<qint32, QString>> &nomiDellaLega);

    LeagueDb &m_db;
    const Opzioni &m_opzioni;
    LettureRegistro *m_letture = nullptr;
    StatoRegistro m_stato;
};

// The 26 statistics cells of player row `riga`: whole numbers, three-decimal figures or
// "---", the averages coloured by the options' thresholds of the role.
void ScriviStatisticheRegistro(DestinazioneRegistro &d, int riga, qint16 ruolo, const FigureRegistro &f,
                               bool approssima, const Opzioni &opzioni);

} // namespace qvr
