/*
 * Reads, finds and adds grade records, which appearances share: records with equal values are
 * looked up and reused before a new row is added. The find-or-add packs the values into two keys
 * and seeks them on an index, or searches by all the values when they can't be packed, and adds a
 * row when nothing matches. That sequence is written once and takes its seek, search and add steps
 * as functions. The open archive, another database and the table kept open each supply their own.
 * Starting a new matchday uses it to get the one empty record that the copied appearances point
 * to.
 */
#include "db/archive/GradeRecords.h"
#include "db/archive/GradeTable.h"

#include "db/archive/GradeRecordColumns.h"

#include "common/GradeKey.h"
#include "db/archive/ArchiveSql.h"
#include "db/archive/SerieAMatchdays.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "db/settings/CampiRecord.h"
#include "db/settings/RecordLayer.h"

#include <functional>
#include <tuple>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kPunteggio = QStringLiteral("Punteggio");

// The arguments follow CalcolaFinder's order, which is not the table's: grades come first and
// GolVittoria after Assist. Many neighbours look alike, so a swapped pair could compile and give
// wrong keys. False means these values have no keys, and the caller must search by value.
bool calcolaChiavi(const cPunteggio &p, qint32 &finder1, qint32 &finder2)
{
    return CalcolaFinder(p.Voto1, p.Voto2, p.Voto3, p.ValoreSpeciale, p.GolFatti1, p.GolFatti2, p.GolFatti3,
                         p.GolFattiSuRigore1, p.GolFattiSuRigore2, p.GolFattiSuRigore3, p.Autogol1, p.Autogol2,
                         p.Autogol3, p.GolSubiti, p.GolSubitiSuRigore, p.Assist, p.GolVittoria, p.GolPareggio, p.Def1,
                         p.Def2, p.Def3, p.RigSba, p.RigPar, p.Amm, p.Esp, finder1, finder2);
}

// Adds the row; the new ID goes into the record only once the row is stored.
void aggiungiRiga(dao::Database &archivio, cPunteggio &p)
{
    dao::Recordset rs = archivio.OpenRecordset(kPunteggio, dao::dbOpenTable);
    try {
        rs.AddNew();
        // The new ID is already available after AddNew. It is read before Update because
        // afterwards the recordset does not stand on the new row.
        const qint32 nuovoID = rs[QStringLiteral("ID")].Value().toInt();
        // The visitor's names serve as column names here and as parameter names in cercaPerValori,
        // so a renamed column must change in the table and in the stored query together.
        perOgniValore(p, [&](const QString &colonna, const dao::Variant &valore) { rs[colonna].SetValue(valore); });
        rs[QStringLiteral("Finder1")].SetValue(int(p.Finder1));
        rs[QStringLiteral("Finder2")].SetValue(int(p.Finder2));
        rs.Update();
        rs.Close();
        p.ID = nuovoID;
    } catch (const dao::DaoError &) {
        // Close may itself fail after an error. Ignoring that failure lets the original error be
        // the one rethrown.
        dao::onErrorResumeNext([&] { rs.Close(); });
        throw;
    }
}

std::optional<qint32> cercaPerValori(dao::Database &archivio, const cPunteggio &p)
{
    // The result is -1 when no record has these values. An empty optional is left for a search
    // that failed, which the caller catching the DaoError returns.
    dao::QueryDef query = archivio.QueryDefs()[QStringLiteral("CercaIDPunteggio")];
    perOgniValore(p, [&](const QString &nome, const dao::Variant &valore) { query.SetParameter(nome, valore); });
    dao::Recordset rs = query.OpenRecordset(dao::dbOpenForwardOnly);
    const qint32 id = rs.Eof() ? -1 : rs[0].Value().toInt();
    rs.Close();
    query.Close();
    return id;
}

using Cerca = std::function<std::optional<qint32>(const cPunteggio &)>;
using Aggiungi = std::function<bool(cPunteggio &)>;

// The ID of the record with the keys, seeking a recordset on the index FinderKey.
std::optional<qint32> cercaPerChiavi(dao::Recordset &perChiavi, const cPunteggio &p)
{
    // The recordset must already be set to the index FinderKey, whose two fields are matched in
    // this order. Here an empty optional means that no record has the keys, unlike the -1 of the
    // search by values.
    perChiavi.Seek(QStringLiteral("="), {int(p.Finder1), int(p.Finder2)});
    return perChiavi.NoMatch() ? std::nullopt : std::optional<qint32>(perChiavi[QStringLiteral("ID")].Value().toInt());
}

std::optional<qint32> cercaPerChiavi(dao::Database &archivio, const cPunteggio &p)
{
    // Seek works only on a table-type recordset with a current index, hence dbOpenTable and
    // SetIndex before the search. A DaoError is not caught here.
    dao::Recordset rs = archivio.OpenRecordset(kPunteggio, dao::dbOpenTable);
    rs.SetIndex(QStringLiteral("FinderKey"));
    const std::optional<qint32> trovato = cercaPerChiavi(rs, p);
    rs.Close();
    return trovato;
}

// The find-or-add with its ways of seeking by keys, of searching by values and of adding.
std::optional<qint32> trovaOAggiungi(cPunteggio &punteggio, const Cerca &perChiavi, const Cerca &cerca,
                                     const Aggiungi &aggiungi)
{
    // Work goes on in a copy, so the caller's record changes only after a successful add. When an
    // existing record is found, `punteggio` keeps its old ID and keys, and the returned value is
    // the one to use.
    cPunteggio nuovo = punteggio;
    // A match on the keys is accepted without comparing the values, so the packing has to give
    // different values different keys.
    if (calcolaChiavi(punteggio, nuovo.Finder1, nuovo.Finder2)) {
        if (const std::optional<qint32> trovato = perChiavi(nuovo))
            return trovato;
    } else {
        // An empty result means the search failed, and stopping here avoids adding a row that may
        // already exist. A result of -1 means the search worked and found nothing, so the add goes
        // ahead.
        const std::optional<qint32> trovato = cerca(punteggio);
        if (!trovato)
            return std::nullopt;
        if (*trovato != -1)
            return trovato;
        // Keys no packing gives, so that no seek for other values lands on this record.
        nuovo.Finder1 = kFinderNonCalcolabile;
        nuovo.Finder2 = kFinderNonCalcolabile;
    }
    if (!aggiungi(nuovo))
        return std::nullopt;
    // The copy now holds the stored ID and the keys, and all of them reach the caller together.
    punteggio = nuovo;
    return punteggio.ID;
}

} // namespace THIS_FILE
} // namespace

void leggiValoriPunteggio(dao::Recordset &rs, cPunteggio &p)
{
    // Columns are found by name, so they may stand anywhere in a joined row. An error partway
    // leaves the fields before it already overwritten.
    campi::leggi(rs, QStringLiteral("GolFatti1"), p.GolFatti1);
    campi::leggi(rs, QStringLiteral("GolFatti2"), p.GolFatti2);
    campi::leggi(rs, QStringLiteral("GolFatti3"), p.GolFatti3);
    campi::leggi(rs, QStringLiteral("GolFattiSuRigore1"), p.GolFattiSuRigore1);
    campi::leggi(rs, QStringLiteral("GolFattiSuRigore2"), p.GolFattiSuRigore2);
    campi::leggi(rs, QStringLiteral("GolFattiSuRigore3"), p.GolFattiSuRigore3);
    campi::leggi(rs, QStringLiteral("GolVittoria"), p.GolVittoria);
    campi::leggi(rs, QStringLiteral("GolPareggio"), p.GolPareggio);
    campi::leggi(rs, QStringLiteral("Voto1"), p.Voto1);
    campi::leggi(rs, QStringLiteral("Voto2"), p.Voto2);
    campi::leggi(rs, QStringLiteral("Voto3"), p.Voto3);
    campi::leggi(rs, QStringLiteral("ValoreSpeciale"), p.ValoreSpeciale);
    campi::leggi(rs, QStringLiteral("Def1"), p.Def1);
    campi::leggi(rs, QStringLiteral("Def2"), p.Def2);
    campi::leggi(rs, QStringLiteral("Def3"), p.Def3);
    campi::leggi(rs, QStringLiteral("RigSba"), p.RigSba);
    campi::leggi(rs, QStringLiteral("RigPar"), p.RigPar);
    campi::leggi(rs, QStringLiteral("Autogol1"), p.Autogol1);
    campi::leggi(rs, QStringLiteral("Autogol2"), p.Autogol2);
    campi::leggi(rs, QStringLiteral("Autogol3"), p.Autogol3);
    campi::leggi(rs, QStringLiteral("GolSubiti"), p.GolSubiti);
    campi::leggi(rs, QStringLiteral("GolSubitiSuRigore"), p.GolSubitiSuRigore);
    campi::leggi(rs, QStringLiteral("Assist"), p.Assist);
    campi::leggi(rs, QStringLiteral("Amm"), p.Amm);
    campi::leggi(rs, QStringLiteral("Esp"), p.Esp);
}

namespace {
namespace THIS_FILE {

// The 25 values in the table's order from column `prima`, each taken by `valore(k)` (a
// Variant, or a row's value) and converted as the record's field is.
template <class Valore>
void leggiValoriDaPosizione(Valore &&valore, cPunteggio &p, int prima)
{
    // The counter moves on with each call below, so the order of the calls decides which column a
    // field gets; the name does not select it. With `prima` 2, GolFatti1 comes from column 2,
    // GolVittoria from 8 and Esp from 26. The order must stay that of perOgniValore.
    int k = prima;
    const auto leggi = [&valore, &k](const QString &colonna, auto &campo) {
        // decltype of an `auto &` parameter is a reference type, so the reference is removed to
        // get the field's own type for the conversion.
        campo = campi::converti<std::remove_reference_t<decltype(campo)>>(valore(k++), colonna);
    };
    leggi(QStringLiteral("GolFatti1"), p.GolFatti1);
    leggi(QStringLiteral("GolFatti2"), p.GolFatti2);
    leggi(QStringLiteral("GolFatti3"), p.GolFatti3);
    leggi(QStringLiteral("GolFattiSuRigore1"), p.GolFattiSuRigore1);
    leggi(QStringLiteral("GolFattiSuRigore2"), p.GolFattiSuRigore2);
    leggi(QStringLiteral("GolFattiSuRigore3"), p.GolFattiSuRigore3);
    leggi(QStringLiteral("GolVittoria"), p.GolVittoria);
    leggi(QStringLiteral("GolPareggio"), p.GolPareggio);
    leggi(QStringLiteral("Voto1"), p.Voto1);
    leggi(QStringLiteral("Voto2"), p.Voto2);
    leggi(QStringLiteral("Voto3"), p.Voto3);
    leggi(QStringLiteral("ValoreSpeciale"), p.ValoreSpeciale);
    leggi(QStringLiteral("Def1"), p.Def1);
    leggi(QStringLiteral("Def2"), p.Def2);
    leggi(QStringLiteral("Def3"), p.Def3);
    leggi(QStringLiteral("RigSba"), p.RigSba);
    leggi(QStringLiteral("RigPar"), p.RigPar);
    leggi(QStringLiteral("Autogol1"), p.Autogol1);
    leggi(QStringLiteral("Autogol2"), p.Autogol2);
    leggi(QStringLiteral("Autogol3"), p.Autogol3);
    leggi(QStringLiteral("GolSubiti"), p.GolSubiti);
    leggi(QStringLiteral("GolSubitiSuRigore"), p.GolSubitiSuRigore);
    leggi(QStringLiteral("Assist"), p.Assist);
    leggi(QStringLiteral("Amm"), p.Amm);
    leggi(QStringLiteral("Esp"), p.Esp);
}

} // namespace THIS_FILE
} // namespace

void leggiValoriPunteggio(const dao::Row &riga, cPunteggio &p, int prima)
{
    THIS_FILE::leggiValoriDaPosizione([&riga](int k) { return riga[k]; }, p, prima);
}

bool stessiValori(const cPunteggio &a, const cPunteggio &b)
{
    // std::tie compares through references without copying the fields. ID, Finder1 and Finder2 are
    // left out, so a stored record equals a fresh one with the same values. A new grade value must
    // be added here too, or records differing only in it would count as equal.
    const auto valori = [](const cPunteggio &p) {
        return std::tie(p.GolFatti1, p.GolFatti2, p.GolFatti3, p.GolFattiSuRigore1, p.GolFattiSuRigore2,
                        p.GolFattiSuRigore3, p.GolVittoria, p.GolPareggio, p.Voto1, p.Voto2, p.Voto3, p.ValoreSpeciale,
                        p.Def1, p.Def2, p.Def3, p.RigSba, p.RigPar, p.Autogol1, p.Autogol2, p.Autogol3, p.GolSubiti,
                        p.GolSubitiSuRigore, p.Assist, p.Amm, p.Esp);
    };
    return valori(a) == valori(b);
}

cPunteggio punteggioVuoto()
{
    // InizializzaGiornataDiA gives these defaults to the players of a new matchday, so changing a
    // default in cPunteggio changes the record they share.
    return cPunteggio{};
}

cPunteggio punteggioSenzaVoto()
{
    cPunteggio p;
    // The -1 says there is no grade, and the Def flags say that the source has been filled in.
    // Both are needed to tell this record from the empty one.
    p.Voto1 = p.Voto2 = p.Voto3 = -1;
    p.Def1 = p.Def2 = p.Def3 = true;
    return p;
}

// ---------------------------------------------------------------- record procedures

namespace {
namespace THIS_FILE {

// A recordset on the primary index: the record with the ID read whole, when there is one.
void leggiPerID(dao::Recordset &rs, cPunteggio &p)
{
    // p.ID is the search key on entry. When no record has it, p stays as it came, so a caller that
    // must notice this has to prepare p beforehand.
    if (!cercaChiave(rs, {int(p.ID)}))
        return;
    campi::leggi(rs, QStringLiteral("ID"), p.ID);
    leggiValoriPunteggio(rs, p);
    campi::leggi(rs, QStringLiteral("Finder1"), p.Finder1);
    campi::leggi(rs, QStringLiteral("Finder2"), p.Finder2);
}

} // namespace THIS_FILE
} // namespace

bool LeggiPunteggio(LeagueDb &db, cPunteggio &p)
{
    return suTabellaDi(db, db.archiveRecordHandle(), THIS_FILE::kPunteggio, QStringLiteral("LeggiPunteggio"),
                       [&](dao::Recordset &rs) { THIS_FILE::leggiPerID(rs, p); });
}

bool AggiungiPunteggio(LeagueDb &db, cPunteggio &punteggio)
{
    try {
        // Finder1 and Finder2 are stored as they stand in the record, and no equal record is
        // looked for. A caller that wants sharing goes through the find-or-add, which sets the
        // keys first.
        THIS_FILE::aggiungiRiga(db.archiveRecordHandle(), punteggio);
        return true;
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("AggiungiPunteggio"));
        return false;
    }
}

bool AggiungiPunteggioInDatabase(dao::Database &archivio, cPunteggio &punteggio)
{
    // A failure is not reported here: the false result is the only sign of it, and the record's ID
    // is then unchanged.
    return dao::onErrorResumeNext([&] { THIS_FILE::aggiungiRiga(archivio, punteggio); });
}

// ---------------------------------------------------------------- find-or-add

std::optional<qint32> CercaIDPunteggioPerValoriInDatabase(LeagueDb &db, dao::Database &archivio,
                                                           const cPunteggio &punteggio)
{
    try {
        // Callers must keep the two negative outcomes apart: -1 is a completed search without a
        // match, nullopt a failure already reported.
        return THIS_FILE::cercaPerValori(archivio, punteggio);
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("CercaIDPunteggioPerValori"));
        return std::nullopt;
    }
}

std::optional<qint32> CercaIDPunteggioPerValori(LeagueDb &db, const cPunteggio &punteggio)
{
    return CercaIDPunteggioPerValoriInDatabase(db, db.archiveHandle(), punteggio);
}

std::optional<qint32> TrovaOAggiungiPunteggio(LeagueDb &db, cPunteggio &punteggio)
{
    // A failed search by values or a failed add is reported and gives nullopt, but an error while
    // seeking by keys reaches the caller as DaoError.
    return THIS_FILE::trovaOAggiungi(
        punteggio, [&](const cPunteggio &p) { return THIS_FILE::cercaPerChiavi(db.archiveHandle(), p); },
        [&](const cPunteggio &p) { return CercaIDPunteggioPerValori(db, p); },
        [&](cPunteggio &p) { return AggiungiPunteggio(db, p); });
}

std::optional<qint32> TrovaOAggiungiPunteggioInDatabase(LeagueDb &db, dao::Database &archivio, cPunteggio &punteggio)
{
    // All three steps must use `archivio`, since an ID is valid only in the database it came from;
    // `db` serves to report a failed search.
    return THIS_FILE::trovaOAggiungi(
        punteggio, [&](const cPunteggio &p) { return THIS_FILE::cercaPerChiavi(archivio, p); },
        [&](const cPunteggio &p) { return CercaIDPunteggioPerValoriInDatabase(db, archivio, p); },
        [&](cPunteggio &p) { return AggiungiPunteggioInDatabase(archivio, p); });
}

// ---------------------------------------------------------------- the table kept open

TabellaPunteggi::TabellaPunteggi(LeagueDb &db)
    : m_db(db)
    , m_perID(db, db.archiveRecordHandle(), THIS_FILE::kPunteggio, QStringLiteral("PrimaryKey"))
    , m_perChiavi(db, db.archiveHandle(), THIS_FILE::kPunteggio, QStringLiteral("FinderKey"))
{
}

bool TabellaPunteggi::LeggiPunteggio(cPunteggio &p)
{
    return m_perID.su(QStringLiteral("LeggiPunteggio"), [&](dao::Recordset &rs) { THIS_FILE::leggiPerID(rs, p); });
}

std::optional<qint32> TabellaPunteggi::TrovaOAggiungiPunteggio(cPunteggio &punteggio)
{
    const auto cercaPerChiaviUnaVolta = [&](const cPunteggio &p) -> std::optional<qint32> {
        const std::pair<qint32, qint32> chiavi{p.Finder1, p.Finder2};
        // A remembered ID is returned without going back to the table, so records must not be
        // deleted or given other values while this object is in use.
        if (const auto trovato = m_perChiaviTrovati.constFind(chiavi); trovato != m_perChiaviTrovati.constEnd())
            return *trovato;
        const std::optional<qint32> id =
            m_perChiavi.cerca([&](dao::Recordset &rs) { return THIS_FILE::cercaPerChiavi(rs, p); });
        // Only hits are remembered. A miss is normally followed by an add, and a stored miss would
        // hide the new record from the next call.
        if (id)
            m_perChiaviTrovati.insert(chiavi, *id);
        return id;
    };
    const auto aggiungi = [&](cPunteggio &p) {
        // The add sets p.ID once the row is stored, so the entry made below maps the keys to a
        // real row and the next equal record needs no seek.
        const bool aggiunto = AggiungiPunteggio(m_db, p);
        // Only packed keys are ever sought; the reserved ones are not remembered.
        if (aggiunto && p.Finder1 != kFinderNonCalcolabile)
            m_perChiaviTrovati.insert({p.Finder1, p.Finder2}, p.ID);
        return aggiunto;
    };
    return THIS_FILE::trovaOAggiungi(
        punteggio, cercaPerChiaviUnaVolta, [&](const cPunteggio &p) { return CercaIDPunteggioPerValori(m_db, p); },
        aggiungi);
}

// ---------------------------------------------------------------- a new matchday

bool InizializzaGiornataDiA(LeagueDb &db, qint16 giornata)
{
    // The matchday is stored in a quint8, where 256 would turn into 0. An out-of-range value
    // throws instead of returning false.
    if (giornata < 0 || giornata > 255)
        throw dao::jetError(dao::jet::kInvalidArgument);
    // An existing matchday counts as done and its appearances are not touched, so a second call
    // does not copy the players twice.
    if (archivio::esisteChiave(db.archiveHandle(), QStringLiteral("GiornataDiA"), {int(giornata)}))
        return true;

    cGiornataDiA nuova;
    nuova.Giornata = quint8(giornata);
    // The matchday row is stored before the appearances are copied. A false result from a later
    // step can leave it in place, and undoing it is up to the caller.
    if (!AggiungiGiornataDiA(db, nuova))
        return false;
    cPunteggio vuoto = punteggioVuoto();
    // One lookup serves the whole matchday, because all the copied appearances get this same ID.
    const std::optional<qint32> idVuoto = TrovaOAggiungiPunteggio(db, vuoto);
    if (!idVuoto)
        return false;

    // Every player in a team (the special ones included) at the matchday before goes into the
    // same team, in one statement: the calendar import runs this for a whole season. The
    // archive's relations keep every appearance on an existing player and team, so the
    // appearances of the matchday before are exactly the players the teams list there.
    try {
        // The selected columns must follow the order of the INSERT list. Matchday 5 copies the
        // appearances of 4, so matchdays have to be started in ascending order. Matchday 0 looks
        // for -1, and with no appearances there the statement inserts nothing and still succeeds.
        db.archiveHandle().Execute(QStringLiteral("INSERT INTO GiocaIn (IDGiocatore, IDSquadra, Giornata, IDPunteggio) "
                                                  "SELECT IDGiocatore, IDSquadra, ")
                                   + archivio::n(giornata) + QStringLiteral(", ") + archivio::n(*idVuoto)
                                   + QStringLiteral(" FROM GiocaIn WHERE Giornata=") + archivio::n(giornata - 1)
                                   + QStringLiteral(";"));
    } catch (const dao::DaoError &e) {
        db.GestisciErroreDB(e, QStringLiteral("InizializzaGiornataDiA"));
        return false;
    }
    return true;
}

} // namespace qvr
