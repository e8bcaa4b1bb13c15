#include "db/statistics/GradesOverRange.h"

#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "platform/dao/Dao.h"

namespace qvr {

namespace {

// The 25 values of a grade record from the query's row.
cPunteggio punteggioDaRiga(dao::Recordset &rs)
{
    auto byte = [&](const char *c) { return quint8(rs[c].Value().toInt()); };
    auto flag = [&](const char *c) { return rs[c].Value().toBool(); };
    auto numero = [&](const char *c) { return rs[c].Value().toDouble(); };
    cPunteggio p;
    p.GolFatti1 = byte("GolFatti1");
    p.GolFatti2 = byte("GolFatti2");
    p.GolFatti3 = byte("GolFatti3");
    p.GolFattiSuRigore1 = byte("GolFattiSuRigore1");
    p.GolFattiSuRigore2 = byte("GolFattiSuRigore2");
    p.GolFattiSuRigore3 = byte("GolFattiSuRigore3");
    p.GolVittoria = flag("GolVittoria");
    p.GolPareggio = flag("GolPareggio");
    p.Voto1 = numero("Voto1");
    p.Voto2 = numero("Voto2");
    p.Voto3 = numero("Voto3");
    p.ValoreSpeciale = numero("ValoreSpeciale");
    p.Def1 = flag("Def1");
    p.Def2 = flag("Def2");
    p.Def3 = flag("Def3");
    p.RigSba = byte("RigSba");
    p.RigPar = byte("RigPar");
    p.Autogol1 = byte("Autogol1");
    p.Autogol2 = byte("Autogol2");
    p.Autogol3 = byte("Autogol3");
    p.GolSubiti = byte("GolSubiti");
    p.GolSubitiSuRigore = byte("GolSubitiSuRigore");
    p.Assist = byte("Assist");
    p.Amm = flag("Amm");
    p.Esp = flag("Esp");
    return p;
}

void lista(LeagueDb &db, qint32 idGiocatore, QList<std::optional<cPunteggio>> &punteggi, int prima, int ultima)
{
    dao::QueryDef q = db.archiveHandle().QueryDefs()[QStringLiteral("TuttiPunteggiGiocatoreDaIDFiltraGiornate")];
    q.SetParameter(QStringLiteral("IDGiocatore"), int(idGiocatore));
    q.SetParameter(QStringLiteral("GiornataDa"), prima);
    q.SetParameter(QStringLiteral("GiornataA"), ultima);
    punteggi.clear();
    punteggi.resize(qMax(ultima, 0) + 1);
    dao::Recordset rs = q.OpenRecordset(dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int m = rs["Giornata"].Value().toInt();
        if (m >= 0 && m < punteggi.size())
            punteggi[m] = punteggioDaRiga(rs);
    }
    rs.Close();
    q.Close();
}

} // namespace

void ListaPunteggiGiocatoreIntervallo(LeagueDb &db, qint32 idGiocatore, QList<std::optional<cPunteggio>> &punteggi,
                                      quint8 primaGiornata, quint8 ultimaGiornata)
{
    lista(db, idGiocatore, punteggi, primaGiornata, ultimaGiornata);
}

void ListaPunteggiGiocatoreIntervallo2(LeagueDb &db, qint32 idGiocatore, QList<std::optional<cPunteggio>> &punteggi,
                                       qint16 primaGiornata, qint16 ultimaGiornata)
{
    lista(db, idGiocatore, punteggi, primaGiornata, ultimaGiornata);
}

} // namespace qvr
