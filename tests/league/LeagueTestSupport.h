#pragma once
// Small helpers the league-layer tests share: counting and reading rows of the open league
// file, running a statement, and the error reports shown so far.
#include "db/core/LeagueDb.h"
#include "db/records/RigaGiocatoreLibero.h"
#include "db/teams/FreePlayers.h"
#include "platform/dao/Dao.h"
#include "platform/ui/ScriptedUi.h"

#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace qvr::test {

// The first column of the first row of a query on the open league file (Null for no row).
inline dao::Variant valore(LeagueDb &db, const QString &query)
{
    dao::Recordset rs = db.leagueHandle().OpenRecordset(query, dao::dbOpenForwardOnly);
    const dao::Variant v = rs.Eof() ? dao::Variant() : rs[0].Value();
    rs.Close();
    return v;
}

inline int conta(LeagueDb &db, const QString &tabella, const QString &dove = {})
{
    return valore(db, QStringLiteral("SELECT Count(*) FROM ") + tabella
                          + (dove.isEmpty() ? QString() : QStringLiteral(" WHERE ") + dove))
        .toInt();
}

// Runs an action statement on the open league file; a failure fails the test.
inline void sql(LeagueDb &db, const QString &istruzione)
{
    try {
        db.leagueHandle().Execute(istruzione, dao::dbFailOnError);
    } catch (const dao::DaoError &e) {
        ADD_FAILURE() << istruzione.toStdString() << ": " << e.description().toStdString();
    }
}

// The free players of a role (1 goalkeepers, 2 defenders, 3 midfielders, 4 forwards) as the
// market lists them, element 0 empty.
inline QList<RigaGiocatoreLibero> liberiDelRuolo(LeagueDb &db, int ruolo)
{
    QList<RigaGiocatoreLibero> liberi;
    FiltroLiberi filtro;
    filtro.P = ruolo == 1;
    filtro.D = ruolo == 2;
    filtro.C = ruolo == 3;
    filtro.A = ruolo == 4;
    CercaGiocatoriLiberi(db, liberi, false, filtro);
    return liberi;
}

// A league file's bytes, but for the two counters of its header that the engine moves on every
// write transaction, a rolled back one too (the change counter and the version it is valid for):
// what stays the same when nothing was written.
inline QByteArray ContenutoFile(const QString &percorso)
{
    QFile f(percorso);
    f.open(QIODevice::ReadOnly);
    QByteArray b = f.readAll();
    for (int i : {24, 25, 26, 27, 92, 93, 94, 95})
        if (i < b.size())
            b[i] = 0;
    return b;
}

// The number of "Errore rilevato" reports shown.
inline int erroriRiportati(const ui::ScriptedUi &ui)
{
    int n = 0;
    for (const ui::Box &box : ui.boxes())
        n += box.title == QStringLiteral("Errore rilevato");
    return n;
}

} // namespace qvr::test
