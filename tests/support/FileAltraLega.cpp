/*
 * Fills a league file with plain SQL, one small insert per method, all through the one handle db,
 * which the caller must have opened first. The methods that make a row others refer to return its
 * ID, read back by ultimoID, so rows are made from the top down: competition, group and matchday
 * before the matches and entries that name them. gironeTerminato chains these steps into a whole
 * played group.
 */
#include "tests/support/FileAltraLega.h"

namespace qvr::test {

qint32 FileAltraLega::ultimoID(const QString &tabella)
{
    // The highest ID is that of the row just added only while IDs are handed out in growing order,
    // so this must run straight after the insert, before another row goes into the same table.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Max(ID) AS M FROM ") + tabella + u';',
                                         dao::dbOpenSnapshot);
    const qint32 id = qint32(rs[0].Value().toLongLong());
    rs.Close();
    return id;
}

qint32 FileAltraLega::competizione()
{
    esegui(QStringLiteral("INSERT INTO Competizione (Nome) VALUES ('Coppa');"));
    return ultimoID(QStringLiteral("Competizione"));
}

qint32 FileAltraLega::giornata()
{
    esegui(QStringLiteral("INSERT INTO Giornata (Desc) VALUES ('G');"));
    return ultimoID(QStringLiteral("Giornata"));
}

qint32 FileAltraLega::girone(qint32 competizione, qint32 gruppo)
{
    esegui(QStringLiteral("INSERT INTO Girone (IDCompetizione, IDGruppo, Nome) VALUES (%1, %2, 'A');")
               .arg(competizione)
               .arg(gruppo));
    return ultimoID(QStringLiteral("Girone"));
}

qint32 FileAltraLega::gruppo(const QList<int> &criteri)
{
    esegui(QStringLiteral("INSERT INTO Gruppo (Nome) VALUES ('Gruppo');"));
    const qint32 id = ultimoID(QStringLiteral("Gruppo"));
    // The place in the list becomes the rank, counted from 1: criteria {3, 1} store code 3 with
    // Ordinale 1 and code 1 with Ordinale 2.
    for (int i = 0; i < criteri.size(); ++i)
        esegui(QStringLiteral("INSERT INTO GruppoUsaClassifica (IDGruppo, CodiceClassifica, Ordinale) VALUES (%1, %2, %3);")
                   .arg(id)
                   .arg(criteri[i])
                   .arg(i + 1));
    return id;
}

void FileAltraLega::incontro(qint32 girone, qint32 giornata, int giornataDiA, qint32 casa, qint32 fuori, int golCasa,
                             int golFuori, bool giocato, qint32 legaFuori)
{
    // IDTipo 1 and IDLegaCasa 0 are fixed here, so only the away side can be given another league
    // number. The values are put in by position, and the order of the arg calls must follow that
    // of the columns.
    esegui(QStringLiteral("INSERT INTO Incontro (IDTipo, IDGirone, IDGiornata, GiornataDiA, IDCasa, IDFuori, GolCasa, "
                          "GolFuori, Giocato, IDLegaCasa, IDLegaFuori) VALUES (1, %1, %2, %3, %4, %5, %6, %7, %8, 0, "
                          "%9);")
               .arg(girone)
               .arg(giornata)
               .arg(giornataDiA)
               .arg(casa)
               .arg(fuori)
               .arg(golCasa)
               .arg(golFuori)
               .arg(giocato ? QStringLiteral("True") : QStringLiteral("False"))
               .arg(legaFuori));
}

void FileAltraLega::accoppiamento(qint32 girone, qint32 giornata, int giornataDiA, int casa, int fuori)
{
    // PosCasa and PosFuori are places within the group, the InPosizione of iscritta, and not team
    // numbers as in incontro.
    esegui(QStringLiteral("INSERT INTO Accoppiamento (IDTipo, IDGirone, IDGiornata, GiornataDiA, PosCasa, PosFuori) "
                          "VALUES (1, %1, %2, %3, %4, %5);")
               .arg(girone)
               .arg(giornata)
               .arg(giornataDiA)
               .arg(casa)
               .arg(fuori));
}

void FileAltraLega::criterio(qint32 girone, int codice, int ordinale)
{
    esegui(QStringLiteral("INSERT INTO GironeUsaClassifica (IDGirone, CodiceClassifica, Ordinale) VALUES (%1, %2, %3);")
               .arg(girone)
               .arg(codice)
               .arg(ordinale));
}

void FileAltraLega::iscritta(qint32 girone, qint32 squadra, int posizione)
{
    esegui(QStringLiteral("INSERT INTO Iscritta (IDGirone, IDSquadra, InPosizione) VALUES (%1, %2, %3);")
               .arg(girone)
               .arg(squadra)
               .arg(posizione));
}

void FileAltraLega::passaGirone(qint32 partenza, qint32 destinazione, int xesimo, int inPosizione, qint32 legaPartenza,
                                qint32 legaDestinazione)
{
    // Both league numbers must be given by the caller: unlike incontro, nothing is assumed for
    // either side.
    esegui(QStringLiteral("INSERT INTO PassaGirone (IDGirPart, IDGirDest, Xesimo, InPosizione, IDLegaPart, IDLegaDest) "
                          "VALUES (%1, %2, %3, %4, %5, %6);")
               .arg(partenza)
               .arg(destinazione)
               .arg(xesimo)
               .arg(inPosizione)
               .arg(legaPartenza)
               .arg(legaDestinazione));
}

// Each pair meets once, on a matchday of its own, so n teams give n (n - 1) / 2 matches. With
// teams {7, 8, 9} matchday 1 is 7-8, 2 is 7-9 and 3 is 8-9, all 1-0 to the home side: 7 wins
// twice, 8 once, 9 never. With fewer than two teams the group has its criterion and entries but no
// match.
qint32 FileAltraLega::gironeTerminato(qint32 competizione, const QList<qint32> &squadre, qint32 gruppo)
{
    const qint32 g = girone(competizione, gruppo);
    criterio(g, 1, 1);
    int giornataDiA = 1;
    for (int i = 0; i < squadre.size(); ++i) {
        iscritta(g, squadre[i], i + 1);
        for (int j = i + 1; j < squadre.size(); ++j) {
            const qint32 d = giornata();
            // The template and the match must describe the same pairing: i + 1 and j + 1 are the
            // positions under which iscritta enters squadre[i] and squadre[j]. The team at j gets
            // its entry only in a later turn of the outer loop.
            accoppiamento(g, d, giornataDiA, i + 1, j + 1);
            incontro(g, d, giornataDiA, squadre[i], squadre[j], 1, 0, true);
            ++giornataDiA;
        }
    }
    return g;
}

} // namespace qvr::test
