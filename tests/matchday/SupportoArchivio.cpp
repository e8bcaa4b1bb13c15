/*
 * Reads the player archive through forward-only recordsets into plain Qt values that a test can
 * compare, and answers an import's questions from a script. The query functions keep nothing
 * between calls and close their recordset before they return. DialoghiScritti is the part with
 * state: it records what the import asked and showed, and uses up its scripted answers, so records
 * from two imports run on one object add up.
 */
#include "tests/matchday/SupportoArchivio.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "platform/dao/Dao.h"
#include "tests/support/FileKrv.h"

#include <QDir>

#include <algorithm>

namespace qvr::test {

QStringList FotoArchivio(LeagueDb &db)
{
    QStringList righe;
    for (const char *tabella : {"Archivio", "SquadraDiA", "GiocatoreA", "GiocaIn", "Punteggio", "GiornataDiA",
                                "IncontraInA", "Tutti6"}) {
        // SELECT * puts each column into the picture, so a change in a column no test names still
        // shows.
        dao::Recordset rs = db.archiveHandle().OpenRecordset(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabella),
                                                             dao::dbOpenForwardOnly);
        // Fetched once and read again on each row: this relies on the fields following the
        // recordset's current record.
        const dao::FieldCollection campi = rs.Fields();
        for (; !rs.Eof(); rs.MoveNext()) {
            // The table's name leads the text, so equal rows of two tables stay distinct.
            QString riga = QString::fromLatin1(tabella);
            for (const dao::Field &campo : campi)
                riga += u'|' + campo.Value().toString();
            righe << riga;
        }
        rs.Close();
    }
    // The queries ask for no order, so sorting makes two pictures comparable. Duplicates are kept:
    // a row stored twice shows up.
    righe.sort();
    return righe;
}

QString CartellaVoti(LeagueDb &db)
{
    // With archive year 2010 this gives DL/2010 under the data folder. The path is only built
    // here, no folder is created.
    return QDir(db.cartellaDati().percorso()).filePath(QStringLiteral("DL/") + QString::number(db.legaCorrente().AnnoArchivio));
}

QString CartellaRose(LeagueDb &db)
{
    return QDir(db.cartellaDati().percorso()).filePath(QStringLiteral("Rose"));
}

QList<RigaVotiTest> RigheStagione(LeagueDb &db, int giornata, int conVoto)
{
    QList<RigaVotiTest> righe;
    // The inner joins drop players with no membership at this matchday, and NOT LIKE '{*' drops
    // the teams whose name starts with a brace.
    dao::Recordset rs = db.archiveHandle().OpenRecordset(
        QStringLiteral("SELECT GiocatoreA.CodiceDudud, GiocatoreA.Nome, GiocatoreA.Ruolo, SquadraDiA.Nome AS Squadra "
                       "FROM (GiocatoreA INNER JOIN GiocaIn ON GiocatoreA.ID = GiocaIn.IDGiocatore) INNER JOIN "
                       "SquadraDiA ON GiocaIn.IDSquadra = SquadraDiA.ID WHERE GiocaIn.Giornata = ")
            + QString::number(giornata)
            + QStringLiteral(" AND SquadraDiA.Nome NOT LIKE '{*' ORDER BY GiocatoreA.CodiceDudud"),
        dao::dbOpenForwardOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        RigaVotiTest r;
        const int codice = rs[QStringLiteral("CodiceDudud")].Value().toInt();
        r.codice = QString::number(codice);
        r.nome = rs[QStringLiteral("Nome")].Value().toString();
        // The role number is a position in the text: 1 gives P, 2 D, 3 C, 4 A, and 0 the question
        // mark. It must lie between 0 and 4, since at() needs a valid position.
        r.ruolo = QString(QStringLiteral("?PDCA").at(rs[QStringLiteral("Ruolo")].Value().toInt()));
        r.squadra = rs[QStringLiteral("Squadra")].Value().toString();
        r.costo = QStringLiteral("12");
        r.luogo = QStringLiteral("Italia");
        r.data = QStringLiteral("01/02/1980");
        r.altezza = QStringLiteral("180");
        r.peso = QStringLiteral("75");
        // The last two digits of the code decide. With conVoto 30, code 215 gives 15 and keeps the
        // default grades, while 231 gives 31 and gets four zeros.
        if (codice % 100 > conVoto)
            r.voti = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        righe << r;
    }
    rs.Close();
    return righe;
}

std::optional<Appartenenza> AppartenenzaDi(LeagueDb &db, qint32 idGiocatore, int giornata)
{
    dao::Recordset rs = db.archiveHandle().OpenRecordset(QStringLiteral("SELECT IDSquadra, IDPunteggio FROM GiocaIn WHERE "
                                                                        "IDGiocatore = ")
                                                             + QString::number(idGiocatore)
                                                             + QStringLiteral(" AND Giornata = ")
                                                             + QString::number(giornata),
                                                         dao::dbOpenForwardOnly);
    // Stays empty when the player has no membership at the matchday, which differs from a
    // membership whose grade record is 0.
    std::optional<Appartenenza> a;
    if (!rs.Eof())
        a = Appartenenza{rs[0].Value().toInt(), rs[1].Value().toInt()};
    rs.Close();
    return a;
}

qint32 IdGiocatorePerCodice(LeagueDb &db, qint32 codice)
{
    dao::Recordset rs = db.archiveHandle().OpenRecordset(
        QStringLiteral("SELECT ID FROM GiocatoreA WHERE CodiceDudud = ") + QString::number(codice), dao::dbOpenForwardOnly);
    // 0 stands for "no such code"; the end must be tested before the first field is read.
    const qint32 id = rs.Eof() ? 0 : rs[0].Value().toInt();
    rs.Close();
    return id;
}

int ContaPunteggi(LeagueDb &db)
{
    dao::Recordset rs = db.archiveHandle().OpenRecordset(QStringLiteral("SELECT Count(*) FROM Punteggio"),
                                                         dao::dbOpenForwardOnly);
    // Count(*) without grouping yields one row even on an empty table, so no end test is needed.
    const int n = rs[0].Value().toInt();
    rs.Close();
    return n;
}

void DialoghiScritti::prepara(const QList<GiocatoreRuolo> &giocatori)
{
    ++preparazioni;
    elencoPreparato = giocatori;
}

SceltaGiocatore DialoghiScritti::chiedi(const QString &codice, const QString &nome)
{
    // Noted before the answer is chosen, so questions that get the fallback answer are recorded
    // too.
    chiesti << codice + u' ' + nome;
    if (risposte.isEmpty())
        return {SceltaGiocatore::NonImportare, 0};
    return risposte.takeFirst();
}

QList<int> DialoghiScritti::nonTrovati(const QList<RigaNonTrovato> &righe)
{
    nonTrovatiMostrati = righe;
    // One answer per row, in a list as long as the one shown; no rows give an empty list.
    return QList<int>(righe.size(), azioneNonTrovati.value_or(1));
}

QList<int> DialoghiScritti::ruoli(const QList<RigaRuoloDiverso> &righe)
{
    ruoliMostrati = righe;
    return QList<int>(righe.size(), azioneRuoli.value_or(0));
}

void DialoghiScritti::mostra(const QString &f)
{
    // Empty texts are skipped here, while fase() adds whatever it gets to the same list.
    if (!f.isEmpty())
        fasi << f;
}

} // namespace qvr::test
