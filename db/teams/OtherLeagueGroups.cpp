// The groups, entries and passes of another league file (LegaTemp), and the passes and
// cached name written into it.
#include "db/teams/OtherLeagueFile.h"

#include "db/core/LeagueDb.h"
#include "db/records/CacheRecords.h"
#include "db/records/CompetitionRecords.h"
#include "db/teams/OtherLeagueFileState.h"
#include "db/teams/RecordValues.h"

#include <QSet>

namespace qvr {

namespace {
namespace THIS_FILE {

// Skips the Null check that interoRichiesto makes, so a Null in the column is not raised here as a
// damaged row. The lists below use it for league IDs that a row may lack.
qint32 interoONullo(const dao::Field &campo)
{
    return campo.Value().toInt();
}

// Only Eof is tested and no field is read, so one matching row is enough and the number of matches
// does not matter. There is no handler here: an engine error leaves the caller with an exception,
// not with false.
bool haRighe(dao::Database &db, const QString &sql)
{
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenForwardOnly);
    const bool righe = !rs.Eof();
    rs.Close();
    return righe;
}

// Adds one row to a table of the other league; a failure goes to the error report.
template <class Scrivi>
bool aggiungiTemp(LeagueDb &db, dao::Database &lega, const QString &tabella, const QString &procedura, Scrivi &&scrivi)
{
    // Declared outside the try so that the closing step after the catch can still reach it; it is
    // still nothing when OpenRecordset itself failed.
    dao::Recordset rs;
    bool aggiunta = false;
    try {
        rs = lega.OpenRecordset(tabella, dao::dbOpenTable);
        rs.AddNew();
        // The caller's function fills the fields between AddNew and Update, the only stretch in
        // which the new row accepts values.
        scrivi(rs);
        rs.Update();
        // Reached only once Update has returned, so a failure in opening, filling or saving leaves
        // the result false.
        aggiunta = true;
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, procedura);
    }
    // Runs after success and failure alike. A row begun but not saved is dropped by the close, and
    // an error in closing cannot change the result already decided.
    dao::onErrorResumeNext([&] {
        if (!rs.isNothing())
            rs.Close();
    });
    return aggiunta;
}

} // namespace THIS_FILE
} // namespace

void LegaTemp::LeggiGironiTemp(QList<cGirone> &gironi)
{
    // The caller's list is cut back to the placeholder before the query runs, so an engine error
    // leaves no groups from an earlier call in it.
    gironi = {cGirone{}};
    dao::Recordset rs = database().OpenRecordset(QStringLiteral("SELECT * From Girone;"), dao::dbOpenForwardOnly);
    // Rows gather in a local list that replaces the caller's one after the last row is read; a
    // damaged row halfway therefore never hands over half a list. The other three loaders work the
    // same way.
    QList<cGirone> letti{cGirone{}};
    for (; !rs.Eof(); rs.MoveNext()) {
        cGirone g;
        g.ID = interoRichiesto(rs["ID"]);
        // The name is the one column here that may be Null: the record then keeps its default
        // name, while a Null in the other three raises the conversion error.
        if (!rs["Nome"].Value().isNull())
            g.Nome = rs["Nome"].Value().toString();
        g.IDGruppo = interoRichiesto(rs["IDGruppo"]);
        g.IDCompetizione = interoRichiesto(rs["IDCompetizione"]);
        letti << g;
    }
    rs.Close();
    gironi = std::move(letti);
}

// The index in the list is not the position: entries at positions 1 and 3 land at indexes 1 and 2,
// so callers must read InPosizione.
void LegaTemp::ListaIscritteGironeTemp(qint32 idGirone, QList<cIscritta> &iscritte)
{
    iscritte = {cIscritta{}};
    dao::Recordset rs = database().OpenRecordset(
        QStringLiteral("SELECT * FROM Iscritta WHERE IDgirone=%1 ORDER BY InPosizione;").arg(idGirone),
        dao::dbOpenForwardOnly);
    QList<cIscritta> lette{cIscritta{}};
    for (; !rs.Eof(); rs.MoveNext()) {
        cIscritta i;
        i.IDGirone = interoRichiesto(rs["IDGirone"]);
        i.IDSquadra = interoRichiesto(rs["IDSquadra"]);
        i.InPosizione = qint16(interoRichiesto(rs["InPosizione"]));
        i.PuntiBonusMalus = decimaleRichiesto(rs["PuntiBonusMalus"]);
        i.GiornataDiIscrizione = quint8(interoRichiesto(rs["GiornataDiIscrizione"]));
        i.TotaleDiIngresso = decimaleRichiesto(rs["TotaleDiIngresso"]);
        // An entry without a league ID is accepted, while a Null in the other columns stops the
        // load.
        i.IDLega = THIS_FILE::interoONullo(rs["IDLega"]);
        lette << i;
    }
    rs.Close();
    iscritte = std::move(lette);
}

// Loads the whole table, with no filter and no set order; a caller that wants one group's passes
// picks them by IDGirDest, as PrimaPosizioneLiberaGironeTemp does.
void LegaTemp::ListaPassaGironeTemp(QList<cPassaGirone> &passaggi)
{
    passaggi = {cPassaGirone{}};
    dao::Recordset rs = database().OpenRecordset(QStringLiteral("SELECT * FROM PassaGirone;"), dao::dbOpenForwardOnly);
    QList<cPassaGirone> letti{cPassaGirone{}};
    for (; !rs.Eof(); rs.MoveNext()) {
        cPassaGirone p;
        p.IDGirDest = interoRichiesto(rs["IDGirDest"]);
        p.IDGirPart = interoRichiesto(rs["IDGirPart"]);
        p.InPosizione = qint16(interoRichiesto(rs["InPosizione"]));
        p.Xesimo = qint16(interoRichiesto(rs["Xesimo"]));
        p.IDLegaPart = THIS_FILE::interoONullo(rs["IDLegaPart"]);
        p.IDLegaDest = THIS_FILE::interoONullo(rs["IDLegaDest"]);
        letti << p;
    }
    rs.Close();
    passaggi = std::move(letti);
}

void LegaTemp::ListaPassaGruppoTemp(QList<cPassaGruppo> &passaggi)
{
    passaggi = {cPassaGruppo{}};
    dao::Recordset rs = database().OpenRecordset(QStringLiteral("SELECT * FROM PassaGruppo;"), dao::dbOpenForwardOnly);
    QList<cPassaGruppo> letti{cPassaGruppo{}};
    for (; !rs.Eof(); rs.MoveNext()) {
        cPassaGruppo p;
        p.IDGirDest = interoRichiesto(rs["IDGirDest"]);
        p.IDGruppoPart = interoRichiesto(rs["IDGruppoPart"]);
        p.InPosizione = qint16(interoRichiesto(rs["InPosizione"]));
        p.Xesimo = qint16(interoRichiesto(rs["Xesimo"]));
        p.PosYesima = qint16(interoRichiesto(rs["PosYesima"]));
        // Both league IDs are required here: a Null raises the conversion error, whereas
        // ListaPassaGironeTemp lets it through.
        p.IDLegaPart = interoRichiesto(rs["IDLegaPart"]);
        p.IDLegaDest = interoRichiesto(rs["IDLegaDest"]);
        letti << p;
    }
    rs.Close();
    passaggi = std::move(letti);
}

// Collects the positions taken by entries and by both kinds of pass, then counts up to the first
// gap. With entries at 1, 2 and 4 and a pass into 3 the answer is 5; without that pass it is 3.
// Nothing is reserved: a second call before a row is added gives the same number.
qint16 LegaTemp::PrimaPosizioneLiberaGironeTemp(qint32 idGirone)
{
    QList<cIscritta> iscritte;
    QList<cPassaGirone> passaGirone;
    QList<cPassaGruppo> passaGruppo;
    ListaIscritteGironeTemp(idGirone, iscritte);
    ListaPassaGironeTemp(passaGirone);
    ListaPassaGruppoTemp(passaGruppo);
    // A set, because an entry and a pass may hold the same position, and it must count once.
    QSet<qint16> occupate;
    for (int i = 1; i < iscritte.size(); ++i)
        occupate.insert(iscritte[i].InPosizione);
    // A pass counts only when its IDLegaDest is 0. One that names a destination league is skipped
    // even if its IDGirDest equals this group's ID.
    for (int i = 1; i < passaGirone.size(); ++i)
        if (passaGirone[i].IDGirDest == idGirone && passaGirone[i].IDLegaDest == 0)
            occupate.insert(passaGirone[i].InPosizione);
    for (int i = 1; i < passaGruppo.size(); ++i)
        if (passaGruppo[i].IDGirDest == idGirone && passaGruppo[i].IDLegaDest == 0)
            occupate.insert(passaGruppo[i].InPosizione);
    // Starting at 1 makes an empty group answer 1, and a stored position of 0 or below has no
    // effect.
    qint16 posizione = 1;
    while (occupate.contains(posizione))
        ++posizione;
    return posizione;
}

// A pass is recognised by its two leagues, its two groups and Xesimo. InPosizione is left out, so
// the same pass stored at a different position still counts as present.
bool LegaTemp::EsistePassaGironeTemp(const cPassaGirone &p)
{
    return THIS_FILE::haRighe(database(), QStringLiteral("SELECT * FROM PassaGirone WHERE IDLegaPart=%1 AND IDLegaDest=%2 AND "
                                              "IDGirPart=%3 AND IDGirDest=%4 And Xesimo=%5;")
                                   .arg(p.IDLegaPart)
                                   .arg(p.IDLegaDest)
                                   .arg(p.IDGirPart)
                                   .arg(p.IDGirDest)
                                   .arg(p.Xesimo));
}

// PosYesima joins the key here, so two passes from one group set that differ only in it are
// distinct. InPosizione is again not compared.
bool LegaTemp::EsistePassaGruppoTemp(const cPassaGruppo &p)
{
    return THIS_FILE::haRighe(database(), QStringLiteral("SELECT * FROM PassaGruppo WHERE IDLegaPart=%1 AND IDLegaDest=%2 AND "
                                              "IDGruppoPart=%3 AND IDGirDest=%4 And Xesimo=%5 AND PosYesima=%6;")
                                   .arg(p.IDLegaPart)
                                   .arg(p.IDLegaDest)
                                   .arg(p.IDGruppoPart)
                                   .arg(p.IDGirDest)
                                   .arg(p.Xesimo)
                                   .arg(p.PosYesima));
}

// Adds without looking for an equal row; a caller that must not store a pass twice asks
// EsistePassaGironeTemp first. False means the failure has already gone to GestisciErroreDB.
bool LegaTemp::AggiungiPassaGironeTemp(const cPassaGirone &p)
{
    return THIS_FILE::aggiungiTemp(m_db, database(), QStringLiteral("PassaGirone"), QStringLiteral("AggiungiPassaGironeTemp"), [&](dao::Recordset &rs) {
        rs["IDGirPart"].SetValue(p.IDGirPart);
        rs["IDGirDest"].SetValue(p.IDGirDest);
        rs["Xesimo"].SetValue(int(p.Xesimo));
        rs["InPosizione"].SetValue(int(p.InPosizione));
        rs["IDLegaPart"].SetValue(p.IDLegaPart);
        rs["IDLegaDest"].SetValue(p.IDLegaDest);
    });
}

// Like the group pass, this does not check for an equal row; EsistePassaGruppoTemp is the test to
// make before it.
bool LegaTemp::AggiungiPassaGruppoTemp(const cPassaGruppo &p)
{
    return THIS_FILE::aggiungiTemp(m_db, database(), QStringLiteral("PassaGruppo"), QStringLiteral("AggiungiPassaGruppoTemp"), [&](dao::Recordset &rs) {
        rs["IDGruppoPart"].SetValue(p.IDGruppoPart);
        rs["IDGirDest"].SetValue(p.IDGirDest);
        rs["Xesimo"].SetValue(int(p.Xesimo));
        rs["PosYesima"].SetValue(int(p.PosYesima));
        rs["InPosizione"].SetValue(int(p.InPosizione));
        rs["IDLegaPart"].SetValue(p.IDLegaPart);
        rs["IDLegaDest"].SetValue(p.IDLegaDest);
    });
}

// Adds a row even if the league already has one; AggiungiCacheNomeLegaTempSeAssente is the variant
// that looks first.
bool LegaTemp::AggiungiCacheNomeLegaTemp(const cCacheNomelega &lega)
{
    return THIS_FILE::aggiungiTemp(m_db, database(), QStringLiteral("CacheNomelega"), QStringLiteral("AggiungiCacheNomeLegaTemp"),
                        [&](dao::Recordset &rs) {
                            rs["IDLega"].SetValue(lega.IDLega);
                            rs["Nome"].SetValue(lega.Nome);
                            rs["Filename"].SetValue(lega.Filename);
                        });
}

// True means that the league has a row, whether old or new. An existing row is left alone, even
// when its Nome or Filename differs from the record's. An error in the lookup reaches the caller,
// while one in the adding is reported and gives false.
bool LegaTemp::AggiungiCacheNomeLegaTempSeAssente(const cCacheNomelega &lega)
{
    if (THIS_FILE::haRighe(database(), QStringLiteral("SELECT * FROM CacheNomelega WHERE IDLega=%1;").arg(lega.IDLega)))
        return true;
    return AggiungiCacheNomeLegaTemp(lega);
}

} // namespace qvr
