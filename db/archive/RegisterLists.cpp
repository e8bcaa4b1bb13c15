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
    // Streamed: a register reads some thirty rows per player, and keeping each as a row of
    // Variants cost more than the reading itself.
    archivio::leggiRighe(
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
            + elenco.join(u',') + QStringLiteral(");"),
        [&](const dao::Row &riga) {
            const int giornata = riga[1].toInt();
            if (giornata < 1 || giornata >= n)
                return;
            StagioneArchivio &s = stagioni[riga[0].toInt()];
            s.squadre[giornata] = riga[2].toInt();
            if (riga[3].isNull())
                return;
            cPunteggio p;
            leggiValoriPunteggio(riga, p, 4);
            s.punteggi[giornata] = p;
        });
}

void ListaIncontriSerieA(LeagueDb &db, QList<cIncontraInA> &incontri)
{
    incontri.clear();
    archivio::leggiRighe(db.archiveHandle(),
                         QStringLiteral("SELECT IDCasa, IDFuori, Giornata, GolCasa, GolFuori FROM IncontraInA;"),
                         [&incontri](const dao::Row &riga) {
                             cIncontraInA i;
                             i.IDCasa = riga[0].toInt();
                             i.IDFuori = riga[1].toInt();
                             i.Giornata = quint8(riga[2].toInt());
                             i.GolCasa = quint8(riga[3].toInt());
                             i.GolFuori = quint8(riga[4].toInt());
                             incontri.append(i);
                         });
}

void ListaGiornateGiocate(LeagueDb &db, int limite, QList<bool> &giocate)
{
    giocate = QList<bool>(qMax(limite, 0) + 1, false);
    archivio::leggiRighe(db.archiveHandle(), QStringLiteral("SELECT Giornata, Giocata FROM GiornataDiA;"),
                         [&giocate](const dao::Row &riga) {
                             const int g = riga[0].toInt();
                             if (g >= 1 && g < giocate.size())
                                 giocate[g] = riga[1].toBool();
                         });
}

} // namespace qvr
