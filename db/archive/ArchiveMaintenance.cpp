#include "db/archive/ArchiveMaintenance.h"

#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/ArchiveSql.h"
#include "db/archive/GradeRecords.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/archive/SerieAPlayers.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/records/SerieARecords.h"
#include "db/settings/LeagueSettingByIndex.h"

#include <QSet>

#include <functional>

namespace qvr {

namespace {
namespace THIS_FILE {

// The players' IDs a league file registers (sold players too). The open league is read
// through its own handle, so what its pending transaction wrote counts; any other file is
// opened read-only on a connection of its own for the moment of the query.
QSet<qint32> giocatoriTesserati(LeagueDb &db, const QString &fileLega)
{
    const QString sql = QStringLiteral("SELECT DISTINCT Tesserato.IDGiocatore FROM Tesserato;");
    const auto leggiTutti = [&](dao::Database &lega) {
        QSet<qint32> ids;
        dao::Recordset rs = archivio::leggi(lega, sql);
        for (; !rs.Eof(); rs.MoveNext())
            ids.insert(rs[0].Value().toInt());
        rs.Close();
        return ids;
    };
    const QString nudo = NomeFileNudo(fileLega);
    if (db.legaAperta() && nudo.compare(NomeFileNudo(db.legaCorrente().FileLega), Qt::CaseInsensitive) == 0)
        return leggiTutti(db.leagueHandle());
    if (nudo.isEmpty())
        return {};
    dao::Database lega = db.WorkspaceSeparato().OpenDatabase(
        db.cartellaDati().file(QStringLiteral("data\\") + nudo), false, true);
    QSet<qint32> ids;
    try {
        ids = leggiTutti(lega);
    } catch (const dao::DaoError &) {
        dao::onErrorResumeNext([&] { lega.Close(); });
        throw;
    }
    lega.Close();
    return ids;
}

// True when some league file of the open league's archive answers yes; stops at the first.
// A file that cannot be read is passed over.
bool qualcheLega(LeagueDb &db, const std::function<bool(const QString &)> &risponde)
{
    const qint16 anno = qint16(GetParametroLega(db, ParametroLega::AnnoArchivio).toInt());
    const QString nome = GetParametroLega(db, ParametroLega::NomeArchivio).toString();
    const QStringList leghe = ElencaLegheStessoArchivio(db.cartellaDati(), db.ui(), anno, nome);
    for (qsizetype i = 1; i < leghe.size(); ++i) {
        bool si = false;
        dao::onErrorResumeNext([&] { si = risponde(leghe[i]); });
        if (si)
            return true;
    }
    return false;
}

// The players who belong to the Serie A team on some matchday of the archive.
QSet<qint32> giocatoriDellaSquadra(LeagueDb &db, qint32 idSquadra)
{
    QSet<qint32> ids;
    dao::Recordset rs = archivio::leggi(
        db.archiveHandle(), QStringLiteral("SELECT DISTINCT IDGiocatore FROM GiocaIn WHERE (((GiocaIn.IDSquadra)=")
                                + archivio::n(idSquadra)
                                + QStringLiteral(" AND ((GiocaIn.Giornata) In (SELECT DISTINCT Giornata FROM GiornataDiA))));"));
    for (; !rs.Eof(); rs.MoveNext())
        ids.insert(rs[0].Value().toInt());
    rs.Close();
    return ids;
}

} // namespace THIS_FILE
} // namespace

void EliminaPunteggiOrfani(LeagueDb &db, BarraAvanzamento &barra)
{
    dao::Database &archivio = db.archiveHandle();
    const int righe = archivio::primoValore(archivio, QStringLiteral("SELECT Count(*) FROM Punteggio;")).toInt();
    if (righe == 0)
        return;
    barra.setMinimum(0);
    barra.setMaximum(righe);

    // One statement: the engine finds the records no appearance points to through the index
    // on GiocaIn.IDPunteggio (one probe each) and deletes them; a statement per record would
    // be translated anew every time, and the clean-up runs over the whole archive.
    archivio.Execute(QStringLiteral("DELETE FROM Punteggio WHERE ID NOT IN (SELECT IDPunteggio FROM GiocaIn);"));
    barra.setValue(righe);
}

bool RiparaGiocaIn(LeagueDb &db)
{
    const int ultima = UltimaGiornataDiA(db);
    QList<qint32> daRiparare;
    {
        dao::Recordset rs = archivio::leggi(
            db.leagueHandle(), QStringLiteral("SELECT GiocaIn.IDGiocatore AS ID FROM GiocaIn GROUP BY GiocaIn.IDGiocatore "
                                              "HAVING Count(*)< (SELECT DISTINCT Count(*) FROM GiornataDiA);"));
        for (; !rs.Eof(); rs.MoveNext())
            daRiparare.append(rs[0].Value().toInt());
        rs.Close();
    }

    for (const qint32 idGiocatore : daRiparare) {
        // His rows keep their own team and grade record; the missing ones take those of his
        // first matchday.
        QSet<int> presenti;
        cGiocaIn nuova;
        nuova.IDGiocatore = idGiocatore;
        dao::Recordset rs = archivio::leggi(db.archiveHandle(), QStringLiteral("SELECT * FROM GiocaIn WHERE IDGiocatore=")
                                                                    + archivio::n(idGiocatore)
                                                                    + QStringLiteral(" ORDER BY Giornata;"));
        if (!rs.Eof()) {
            nuova.IDSquadra = rs[QStringLiteral("IDSquadra")].Value().toInt();
            nuova.IDPunteggio = rs[QStringLiteral("IDPunteggio")].Value().toInt();
        }
        for (; !rs.Eof(); rs.MoveNext())
            presenti.insert(rs[QStringLiteral("Giornata")].Value().toInt());
        rs.Close();
        for (int g = 1; g <= ultima; ++g) {
            if (presenti.contains(g))
                continue;
            nuova.Giornata = quint8(g);
            if (!AggiungiGiocaIn(db, nuova))
                return false;
        }
    }
    return true;
}

void EliminaGiocatore(LeagueDb &db, qint32 idGiocatore)
{
    dao::Database &archivio = db.archiveHandle();
    archivio.Execute(QStringLiteral("DELETE FROM Tesserato WHERE IDGiocatore=") + archivio::n(idGiocatore) + QStringLiteral(";"));
    archivio.Execute(QStringLiteral("DELETE FROM GiocaIn WHERE IDGiocatore=") + archivio::n(idGiocatore) + QStringLiteral(";"));
    archivio.Execute(QStringLiteral("DELETE FROM Formazione WHERE IDLega=0 AND IDGioc=") + archivio::n(idGiocatore)
                     + QStringLiteral(";"));
}

bool GiocatoreTesseratoInLeghe(LeagueDb &db, const cGiocatoreA &giocatore)
{
    return THIS_FILE::qualcheLega(db, [&](const QString &fileLega) {
        return THIS_FILE::giocatoriTesserati(db, fileLega).contains(giocatore.ID);
    });
}

bool SquadraDiAUsataInLeghe(LeagueDb &db, qint32 idSquadra)
{
    const QSet<qint32> dellaSquadra = THIS_FILE::giocatoriDellaSquadra(db, idSquadra);
    if (dellaSquadra.isEmpty())
        return false;
    return THIS_FILE::qualcheLega(db, [&](const QString &fileLega) {
        return THIS_FILE::giocatoriTesserati(db, fileLega).intersects(dellaSquadra);
    });
}

bool SquadraDiAUsataInLega(LeagueDb &db, const QString &fileLega, qint32 idSquadra)
{
    const QSet<qint32> dellaSquadra = THIS_FILE::giocatoriDellaSquadra(db, idSquadra);
    return !dellaSquadra.isEmpty() && THIS_FILE::giocatoriTesserati(db, fileLega).intersects(dellaSquadra);
}

dao::Database ApriArchivioPercorso(LeagueDb &db, const QString &percorso)
{
    return db.WorkspaceSeparato().OpenDatabase(percorso.trimmed());
}

void RiparaArchivio(LeagueDb &db, BarraAvanzamento &barra)
{
    const QString percorso = db.cartellaDati().file(QStringLiteral("data\\ArchivioA2000Standard.qva"));
    if (!EsisteFileCompleto(percorso))
        return;
    dao::Database standard = ApriArchivioPercorso(db, percorso);
    try {
        cPunteggio vuoto = punteggioVuoto();
        const std::optional<qint32> idVuoto = TrovaOAggiungiPunteggioInDatabase(db, standard, vuoto);
        barra.setMinimum(0);
        barra.setValue(0);
        barra.setMaximum(archivio::primoValore(standard, QStringLiteral("SELECT Max(GiornataDiA.Giornata) AS "
                                                                        "MaxDiGiornata FROM GiornataDiA;"))
                             .toInt());
        if (idVuoto) {
            QList<int> daAzzerare;
            dao::Recordset rs = archivio::leggi(standard, QStringLiteral("SELECT * FROM GiornataDiA WHERE Giocata=false;"));
            for (; !rs.Eof(); rs.MoveNext())
                daAzzerare.append(rs[QStringLiteral("Giornata")].Value().toInt());
            rs.Close();
            for (const int giornata : daAzzerare) {
                standard.Execute(QStringLiteral("UPDATE GiocaIn SET IDPunteggio=") + archivio::n(*idVuoto)
                                 + QStringLiteral(" WHERE Giornata=") + archivio::n(giornata) + QStringLiteral(";"));
                barra.setValue(giornata);
            }
        }
    } catch (const dao::DaoError &) {
        dao::onErrorResumeNext([&] { standard.Close(); });
        throw;
    }
    standard.Close();
}

} // namespace qvr
