#include "db/archive/RegisterLists.h"

#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecordColumns.h"
#include "db/core/LeagueDb.h"

#include <QStringList>

#include <algorithm>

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
    // The appearances first, then each grade record they name once: equal grades are one
    // record, so a register's thirty players share a few hundred, and reading each with every
    // appearance took its twenty-five values from the engine and converted them again and
    // again. Streamed: a register reads some thirty rows per player, and keeping each as a row
    // of Variants cost more than the reading itself.
    struct Presenza
    {
        StagioneArchivio *stagione;
        int giornata;
        qint32 punteggio;
    };
    QList<Presenza> presenze;
    // A player's rows come one after the other: his entry is found once per run of them.
    qint32 giocatoreCorrente = 0;
    StagioneArchivio *corrente = nullptr;
    archivio::leggiRighe(db.archiveHandle(),
                         QStringLiteral("SELECT IDGiocatore, Giornata, IDSquadra, IDPunteggio FROM GiocaIn WHERE "
                                        "IDGiocatore IN (")
                             + elenco.join(u',') + QStringLiteral(");"),
                         [&](const dao::Row &riga) {
                             const int giornata = riga[1].toInt();
                             if (giornata < 1 || giornata >= n)
                                 return;
                             const qint32 giocatore = riga[0].toInt();
                             if (!corrente || giocatore != giocatoreCorrente) {
                                 // Only the players asked for come back, each with his entry
                                 // made above: nothing is added, so the entries stay in place.
                                 const auto voce = stagioni.find(giocatore);
                                 if (voce == stagioni.end())
                                     return;
                                 corrente = &*voce;
                                 giocatoreCorrente = giocatore;
                             }
                             corrente->squadre[giornata] = riga[2].toInt();
                             // The record's key as stored, with one call into the statement
                             // where asking for Null first and then the number took two.
                             const dao::RowValue punteggio = riga[3];
                             if (const auto chiave = punteggio.storedWholeNumber())
                                 presenze.append({corrente, giornata, qint32(*chiave)});
                             else if (!punteggio.isNull())
                                 presenze.append({corrente, giornata, punteggio.toInt()});
                         });
    if (presenze.isEmpty())
        return;
    // Each record once, in any order: the records read are found by their key.
    QList<qint32> daLeggere;
    daLeggere.reserve(presenze.size());
    for (const Presenza &presenza : std::as_const(presenze))
        daLeggere.append(presenza.punteggio);
    std::sort(daLeggere.begin(), daLeggere.end());
    daLeggere.erase(std::unique(daLeggere.begin(), daLeggere.end()), daLeggere.end());
    QStringList chiavi;
    chiavi.reserve(daLeggere.size());
    for (qint32 id : std::as_const(daLeggere))
        chiavi << archivio::n(id);
    // An appearance whose record is missing has no grades, as with the records joined to it.
    QHash<qint32, cPunteggio> punteggi;
    archivio::leggiRighe(
        db.archiveHandle(),
        QStringLiteral("SELECT ID, GolFatti1, GolFatti2, GolFatti3, GolFattiSuRigore1, GolFattiSuRigore2, "
                       "GolFattiSuRigore3, GolVittoria, GolPareggio, Voto1, Voto2, Voto3, ValoreSpeciale, Def1, Def2, "
                       "Def3, RigSba, RigPar, Autogol1, Autogol2, Autogol3, GolSubiti, GolSubitiSuRigore, Assist, Amm, "
                       "Esp FROM Punteggio WHERE ID IN (")
            + chiavi.join(u',') + QStringLiteral(");"),
        [&punteggi](const dao::Row &riga) {
            cPunteggio p;
            leggiValoriPunteggio(riga, p, 1);
            punteggi.insert(riga[0].toInt(), p);
        });
    for (const Presenza &presenza : std::as_const(presenze)) {
        const auto letto = punteggi.constFind(presenza.punteggio);
        if (letto != punteggi.cend())
            presenza.stagione->punteggi[presenza.giornata] = *letto;
    }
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
