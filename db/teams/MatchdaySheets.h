#pragma once
// The stored match sheets of every match of one Serie A matchday, read with one statement, for
// those who go through a whole matchday's sheets (the results, the site) instead of seeking
// each side's. Each sheet reads as LeggiTabellino reads it; a row that cannot be read (a Null
// where a value is required) is kept apart with the engine's error, for its caller to report
// or to pass over. An engine error of the statement itself reaches the caller.
#include "db/records/cTabellino.h"
#include "platform/dao/DaoError.h"

#include <QHash>
#include <QList>

#include <utility>

namespace qvr {

class LeagueDb;

class TabelliniGiornata
{
public:
    // The side's sheet as stored; nullptr when it has none or it could not be read.
    const cTabellino *tabellino(qint32 idIncontro, qint32 idSquadra, qint32 idLega) const;
    // The engine's error for a side whose stored sheet could not be read; nullptr otherwise.
    const dao::DaoError *errore(qint32 idIncontro, qint32 idSquadra, qint32 idLega) const;
    // True when storing the sheet would leave its side's stored one as it is: the same values,
    // the texts as AggiungiTabellino stores them.
    bool giaMemorizzato(const cTabellino &tabellino) const;
    // The sheet its caller has just stored for its side.
    void memorizzato(const cTabellino &tabellino);

private:
    friend TabelliniGiornata CaricaTabelliniGiornata(LeagueDb &db, qint16 giornataDiA);

    struct Chiave
    {
        qint32 incontro = 0;
        qint32 squadra = 0;
        qint32 lega = 0;
        friend bool operator==(const Chiave &, const Chiave &) = default;
        friend size_t qHash(const Chiave &k, size_t seed = 0) { return qHashMulti(seed, k.incontro, k.squadra, k.lega); }
    };
    static Chiave chiave(const cTabellino &t) { return {t.IDIncontro, t.IDSquadra, t.IDLega}; }

    QHash<Chiave, cTabellino> m_tabellini;
    QList<std::pair<Chiave, dao::DaoError>> m_errori;   // rare: a damaged row
};

TabelliniGiornata CaricaTabelliniGiornata(LeagueDb &db, qint16 giornataDiA);

} // namespace qvr
