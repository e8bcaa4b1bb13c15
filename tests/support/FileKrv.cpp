/*
 * Builds the text of grade and roster files, scrambles it to disk, and makes calendar databases.
 * Text goes down one path: the line builders give tab-separated fields, TestoFileKrv joins the
 * lines, ScriviTestoKrv encodes them and ScriviByteKrv scrambles and writes. RigheVotiArchivio
 * takes its players from an open archive, while CalendarioAndataRitorno makes the rows that
 * ScriviCalendario can store.
 */
#include "tests/support/FileKrv.h"

#include "common/Scrambler.h"
#include "db/core/LeagueDb.h"
#include "platform/codec/Cp1252.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

namespace qvr::test {

// The lines "a" and "b" give "a", CR LF, "b", CR LF, CR LF; an empty list gives a single CR LF.
QString TestoFileKrv(const QStringList &righe)
{
    QString testo;
    for (const QString &r : righe)
        testo += r + QStringLiteral("\r\n");
    return testo + QStringLiteral("\r\n");
}

void ScriviTestoKrv(const QString &percorso, const QString &pezzoChiave, const QString &testo)
{
    ScriviByteKrv(percorso, pezzoChiave, codec::toCp1252(testo));
}

void ScriviByteKrv(const QString &percorso, const QString &pezzoChiave, const QByteArray &byte)
{
    // QFile creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    // The key is the piece followed by the file name, upper-cased; the scrambler works on the
    // byte codes, which the Windows-1252 decoding keeps one for one.
    const QString chiave = pezzoChiave + QFileInfo(percorso).fileName().trimmed().toUpper();
    QFile file(percorso);
    // A file that cannot be written ends the whole test program through qFatal, as no test could
    // go on without it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(percorso));
    file.write(codec::toCp1252(CifraXor(chiave, codec::fromCp1252(byte))));
}

void ScriviFileKrv(const QString &percorso, const QString &pezzoChiave, const QStringList &righe)
{
    ScriviTestoKrv(percorso, pezzoChiave, TestoFileKrv(righe));
}

QString RigaVotiTest::testo() const
{
    // Fields are known by position alone, so this order is the format. The count is 10 descriptive
    // fields, 3 groups of 4, the 2 single goal fields, 4 own-goal fields and 7 closing ones: 35.
    // Each group is written whole before the next, all four voti and then all four gol.
    QStringList campi{codice, nome, ruolo, squadra, costo, extracom, luogo, data, altezza, peso};
    for (const auto *colonne : {&voti, &gol, &golRigore})
        for (const QString &c : *colonne)
            campi << c;
    campi << golPareggio << golVittoria;
    for (const QString &c : autogol)
        campi << c;
    campi << golSubiti << golSubitiRigore << assist << rigoriParati << rigoriSbagliati << ammonito << espulso;
    return campi.join(u'\t');
}

QList<RigaVotiTest> RigheVotiArchivio(LeagueDb &db, int giornata)
{
    QList<RigaVotiTest> righe;
    dao::Recordset rs = db.archiveHandle().OpenRecordset(
        QStringLiteral("SELECT GiocatoreA.CodiceDudud, GiocatoreA.Nome, GiocatoreA.Ruolo, SquadraDiA.Nome AS Sq "
                       "FROM (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) INNER JOIN "
                       "SquadraDiA ON GiocaIn.IDSquadra = SquadraDiA.ID WHERE GiocaIn.Giornata = ")
            + QString::number(giornata),
        dao::dbOpenForwardOnly);
    for (int i = 0; !rs.Eof(); rs.MoveNext(), ++i) {
        RigaVotiTest r;
        r.codice = rs[0].Value().toString();
        r.nome = rs[1].Value().toString();
        // The role number is the index into the string: 1 gives P, 2 D, 3 C, 4 A, and 0 a question
        // mark. A number above 4 would be out of range.
        r.ruolo = QString(QStringLiteral("?PDCA").at(rs[2].Value().toInt()));
        r.squadra = rs[3].Value().toString();
        // The grade follows the line counter: i = 0 gives 5, i = 1 gives 5,5, i = 6 gives 8 and i
        // = 7 starts again at 5. The decimal sign is a comma. The query sets no order, so a test
        // should not count on a certain player getting a certain grade.
        const QString voto = QString::number(5 + (i % 7) * 0.5).replace(u'.', u',');
        r.voti = {voto, voto, voto, voto};
        r.gol[0] = QString::number(i % 11 == 0 ? 1 : 0);
        righe << r;
    }
    rs.Close();
    return righe;
}

QString RigaRoseTest(const QString &codice, const QString &nome, const QString &ruolo, const QString &squadra,
                     const QString &costo, const QString &extracom, const QStringList &estesi)
{
    QStringList campi{codice, nome, ruolo, squadra, costo, extracom};
    // The extended fields are added as given, without a check of their number; with none the line
    // ends after extracom.
    campi << estesi;
    return campi.join(u'\t');
}

void ScriviCalendario(dao::DBEngine &engine, const QString &percorso, const QList<RigaCalendarioTest> &righe,
                      const QStringList &colonne)
{
    // CreateDatabase in DAO refuses a path that already exists, so a calendar left by an earlier
    // call goes first.
    QFile::remove(percorso);
    dao::Workspace ws = engine.CreateWorkspace(QStringLiteral("calendario-test"));
    dao::Database db = ws.CreateDatabase(percorso);
    dao::TableDef t = db.CreateTableDef(QStringLiteral("Calendario"));
    for (const QString &c : colonne)
        t.Fields().Append(t.CreateField(c, dao::dbLong));
    db.TableDefs().Append(t);
    // DAO transactions belong to a workspace, so with one of its own this commit leaves the
    // caller's databases alone.
    ws.BeginTrans();
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("Calendario"), dao::dbOpenTable);
    for (const RigaCalendarioTest &r : righe) {
        rs.AddNew();
        // The two arrays run in parallel. A null value, or a column left out of `colonne`, is
        // skipped, which leaves the field unset instead of storing 0.
        const QVariant valori[3] = {r.giornata, r.casa, r.fuori};
        const QString nomi[3] = {QStringLiteral("Giornata"), QStringLiteral("CASA"), QStringLiteral("FUORI")};
        for (int i = 0; i < 3; ++i)
            if (colonne.contains(nomi[i]) && !valori[i].isNull())
                rs[nomi[i]].SetValue(dao::Variant(valori[i].toInt()));
        rs.Update();
    }
    rs.Close();
    ws.CommitTrans();
    db.Close();
    ws.Close();
}

// The number of teams must be even: with 5, the middle place has no partner and only 8 of the 10
// pairs would meet in the first half.
QList<RigaCalendarioTest> CalendarioAndataRitorno(int squadre)
{
    // The circle method: the first team stays, the others turn one place each round.
    QList<int> giro;
    for (int t = 1; t <= squadre; ++t)
        giro.append(t);
    QList<RigaCalendarioTest> andata, ritorno;
    const int giornate = squadre - 1;
    for (int g = 1; g <= giornate; ++g) {
        for (int i = 0; i < squadre / 2; ++i) {
            int casa = giro[i];
            int fuori = giro[squadre - 1 - i];
            // Home and away alternate with round and place. With 4 teams round 1 gives 1-4 and
            // 3-2, and the same pairs come back reversed in matchday 4 as 4-1 and 2-3.
            if ((g + i) % 2 == 0)
                std::swap(casa, fuori);
            andata.append({g, casa, fuori});
            ritorno.append({g + giornate, fuori, casa});
        }
        // The last team moves to the second place: 1 2 3 4 becomes 1 4 2 3, so round 2 pairs 1
        // with 3 and 4 with 2.
        giro.insert(1, giro.takeLast());
    }
    return andata + ritorno;
}

} // namespace qvr::test
