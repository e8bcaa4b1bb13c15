#pragma once
// The league's default competition, and the event points and grade settings that the
// fantasy-point and grade computations read from memory instead of the file.
//
// The default competition is the first competition marked Predefinita, else the first
// competition; "first" is the lowest identifier.
#include <QtGlobal>

#include <memory>

namespace qvr {

class LeagueDb;
struct cCompetizione;

// The identifier of the default competition; 0 when the league has none. Errors reach the
// caller.
qint32 GetIDCompetizionePredefinita(LeagueDb &db);

// The grade settings of the default competition.
struct ImpostazioniVoto
{
    qint16 UsaTabellino = 0;
    qint16 RisVoti2vsv = 0;
    qint16 RisVoti3vvsv = 0;
    qint16 risvoti3vsvsv = 0;
    bool UsaQuot1 = false;
    bool UsaQuot2 = false;
    bool UsaQuot3 = false;
};

// The caches, a snapshot of the open league taken by CaricaCompetizionePredefinita: the league
// opening takes it, and the main window's commands that create, change or delete settings or
// competitions take it again when they end. Between two loads a rule written to the file
// reaches GetParametroCompetizione at once and GetPuntiAzione only at the next load. Closing
// a league clears nothing. One object, owned by the application context; one thread.
class CompetizionePredefinita
{
public:
    explicit CompetizionePredefinita(LeagueDb &db);
    ~CompetizionePredefinita();

    // Reloads the caches from the open league: the default competition's event points and
    // grade settings (built-in ones when the league has no competition), the event points of
    // every competition, and the league's rounding choice into db.ApprossimaLega. It handles
    // no error: no league open, or a Null in a copied column, raises a DaoError and leaves
    // the caches as far as they were filled.
    void CaricaCompetizionePredefinita();

    // The points of one event, index 12 (PAzGolFattoP) to 30 (PAzPort0Gol) as
    // GetParametroCompetizione numbers them, from the default competition; never reads the
    // file. An index out of range shows "Errore, parametro PAz fuori range" and gives 0.
    double GetPuntiAzione(qint32 indice);
    // The same from the given competition. A competition created since the last load is read
    // from the file once and kept; an identifier that names no competition raises
    // RuntimeError (SubscriptOutOfRange).
    double GetPuntiAzione(qint32 indice, qint32 idCompetizione);
    // All nineteen event points of the competition at once (the other fields are not filled),
    // read as GetPuntiAzione(indice, idCompetizione) reads them, with its errors. The reference
    // holds until the next call or load.
    const cCompetizione &PuntiCompetizione(qint32 idCompetizione);

    // Of the default competition only the nineteen event points are filled.
    const cCompetizione &competizione() const;
    const ImpostazioniVoto &ImpostazioniVotoPredefinite() const { return m_impostazioni; }
    // True when the competition's event points are in memory.
    bool inCache(qint32 idCompetizione) const;

private:
    bool indiceValido(qint32 indice);

    // The event points held, apart so that the many files that include this one do not
    // compile the competition record.
    struct Punti;

    LeagueDb &m_db;
    std::unique_ptr<Punti> m_punti;
    ImpostazioniVoto m_impostazioni;
};

} // namespace qvr
