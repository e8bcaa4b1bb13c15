#include "db/archive/RegisterLists.h"

#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecordColumns.h"
#include "db/core/LeagueDb.h"

#include <QStringList>

namespace qvr {

void ListaStagioniGiocatori(LeagueDb &db, const QList<qint32> &ids, int limite, QHash<qint32, StagioneArchivio> &stagioni)
{
    stagioni.clear();
    const int n = qMax(limite, 0) + 1;
    QStringList elenco;
    for (qint32 id : ids) {
        StagioneArchivio &s = stagioni[id];
        s.punteggi = QList<std::optional<cPunteggio>>(n);
        s.squadre = QList<qint32>(n, 0);
        elenco << archivio::n(id);
    }
    if (elenco.isEmpty())
        return;
    dao::Recordset rs = archivio::leggi(
        db.archiveHandle(),
        QStringLiteral("SELECT GiocaIn.IDGiocatore, GiocaIn.Giornata, GiocaIn.IDSquadra, Punteggio.ID AS IDP, "
                       "Punteggio.GolFatti1, Punteggio.GolFatti2, Punteggio.GolFatti3, Punteggio.GolFattiSuRigore1, "
                       "Punteggio.GolFattiSuRigore2, Punteggio.GolFattiSuRigore3, Punteggio.GolVittoria, "
                       "Punteggio.GolPareggio, Punteggio.Voto1, Punteggio.Voto2, Punteggio.Voto3, "
                       "Punteggio.ValoreSpeciale, Punteggio.Def1, Punteggio.Def2, Punteggio.Def3, Punteggio.RigSba, "
                       "Punteggio.RigPar, Punteggio.Autogol1, Punteggio.Autogol2, Punteggio.Autogol3, "
                       "Punteggio.GolSubiti, Punteggio.GolSubitiSuRigore, Punteggio.Assist, Punteggio.Amm, "
                       "Punteggio.Esp FROM GiocaIn LEFT JOIN Punteggio ON GiocaIn.IDPunteggio = Punteggio.ID "
                       "WHERE GiocaIn.IDGiocatore IN (")
            + elenco.join(u',') + QStringLiteral(");"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int giornata = rs[1].Value().toInt();
        if (giornata < 1 || giornata >= n)
            continue;
        StagioneArchivio &s = stagioni[rs[0].Value().toInt()];
        s.squadre[giornata] = rs[2].Value().toInt();
        if (rs[3].Value().isNull())
            continue;
        cPunteggio p;
        leggiValoriPunteggio(rs, p, 4);
        s.punteggi[giornata] = p;
    }
    rs.Close();
}

void ListaIncontriSerieA(LeagueDb &db, QList<cIncontraInA> &incontri)
{
    incontri.clear();
    dao::Recordset rs = archivio::leggi(
        db.archiveHandle(), QStringLiteral("SELECT IDCasa, IDFuori, Giornata, GolCasa, GolFuori FROM IncontraInA;"));
    for (; !rs.Eof(); rs.MoveNext()) {
        cIncontraInA i;
        i.IDCasa = rs[0].Value().toInt();
        i.IDFuori = rs[1].Value().toInt();
        i.Giornata = quint8(rs[2].Value().toInt());
        i.GolCasa = quint8(rs[3].Value().toInt());
        i.GolFuori = quint8(rs[4].Value().toInt());
        incontri.append(i);
    }
    rs.Close();
}

void ListaGiornateGiocate(LeagueDb &db, int limite, QList<bool> &giocate)
{
    giocate = QList<bool>(qMax(limite, 0) + 1, false);
    dao::Recordset rs =
        archivio::leggi(db.archiveHandle(), QStringLiteral("SELECT Giornata, Giocata FROM GiornataDiA;"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const int g = rs[0].Value().toInt();
        if (g >= 1 && g < giocate.size())
            giocate[g] = rs[1].Value().toBool();
    }
    rs.Close();
}

} // namespace qvr
