#pragma once
// Another league file of DATA filled row by row through its own handle, for the tests and
// benchmarks of what reads other league files: competitions, matchdays, groups, matches,
// pairing templates, criteria, entries and passes.
#include "platform/dao/Dao.h"

#include <QString>

namespace qvr::test {

struct FileAltraLega
{
    dao::Database db;

    void esegui(const QString &sql) { db.Execute(sql); }
    qint32 ultimoID(const QString &tabella);
    qint32 competizione();
    qint32 giornata();
    qint32 girone(qint32 competizione, qint32 gruppo = 0);
    // A group of groups ranked by the criteria codes given, in order.
    qint32 gruppo(const QList<int> &criteri);
    void incontro(qint32 girone, qint32 giornata, int giornataDiA, qint32 casa, qint32 fuori, int golCasa, int golFuori,
                  bool giocato, qint32 legaFuori = 0);
    void accoppiamento(qint32 girone, qint32 giornata, int giornataDiA, int casa, int fuori);
    void criterio(qint32 girone, int codice, int ordinale);
    void iscritta(qint32 girone, qint32 squadra, int posizione);
    void passaGirone(qint32 partenza, qint32 destinazione, int xesimo, int inPosizione, qint32 legaPartenza,
                     qint32 legaDestinazione);
    // A group of `squadre` (the teams' numbers in this file) entered in order, with one
    // single round robin all played: the team listed first wins every match, and so on.
    qint32 gironeTerminato(qint32 competizione, const QList<qint32> &squadre, qint32 gruppo = 0);
};

} // namespace qvr::test
