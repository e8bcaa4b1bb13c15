/*
 * Filters the open league's competitions and groups down to the entries worth offering in the
 * standings lists. CaricaFiltri reads both tables first, counts the matches of each group, and
 * only then builds the entries, since a competition's entry depends on how many groups it has.
 * Entries keep the order of the lists they were read from; the matchday entries come from their
 * own loader.
 */
#include "views/standings/FiltriClassifica.h"

#include "db/fixtures/GroupMatches.h"
#include "db/fixtures/GroupQueries.h"
#include "db/settings/CompetitionLists.h"

#include <QHash>

namespace qvr {

QString TestoGirone(const QString &nomeCompetizione, const QString &nomeGirone, qint32 idGirone)
{
    const QString girone = nomeGirone.trimmed();
    QString testo = nomeCompetizione.trimmed();
    if (!girone.isEmpty())
        testo += u' ' + girone;
    return testo + QStringLiteral(" [%1]").arg(idGirone);
}

FiltriClassifica CaricaFiltri(LeagueDb &db)
{
    FiltriClassifica filtri;

    QList<cCompetizione> competizioni;
    ListaCompetizioni(db, competizioni);
    QHash<qint32, QString> nomi;
    for (const cCompetizione &c : std::as_const(competizioni))
        nomi.insert(c.ID, c.Nome);

    QList<cGirone> gironi;
    ListaGironi(db, gironi);
    // Each group's match count is read once and serves both lists.
    QHash<qint32, qint32> incontri;
    QHash<qint32, QList<qint32>> gironiDellaCompetizione;
    for (const cGirone &g : std::as_const(gironi)) {
        incontri.insert(g.ID, ContaIncontriGirone(db, g.ID));
        gironiDellaCompetizione[g.IDCompetizione].append(g.ID);
    }

    for (const cCompetizione &c : std::as_const(competizioni)) {
        const QList<qint32> suoi = gironiDellaCompetizione.value(c.ID);
        // All the competition's groups count here, with or without matches: one with two groups
        // gets no entry even if only one has been drawn up. The size test also keeps first() off
        // an empty list.
        if (suoi.size() == 1 && incontri.value(suoi.first()) > 0)
            filtri.competizioni.append({c.Nome.trimmed(), c.ID, suoi.first()});
    }
    for (const cGirone &g : std::as_const(gironi))
        if (incontri.value(g.ID) > 0)
            filtri.gironi.append({TestoGirone(nomi.value(g.IDCompetizione), g.Nome, g.ID), g.ID, g.IDCompetizione});

    filtri.giornate = CaricaListaGiornate(db);
    return filtri;
}

} // namespace qvr
