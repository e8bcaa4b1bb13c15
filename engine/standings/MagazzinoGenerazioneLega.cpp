/*
 * Serves the fixture generation's reads and writes from one open league, mostly by handing each
 * call to the storage function of the same name. Passes and pairing templates are kept after the
 * first request, while competitions, groups, entries and placings are read again at each call.
 * Matches go through a single regeneration object that lives as long as this one, so what was
 * parked or kept during the run is still known when the run is concluded. The roll of honour is
 * first compared with what is stored, and its rows are deleted and written again only when they
 * differ.
 */
#include "engine/standings/MagazzinoGenerazioneLega.h"

#include "db/core/LeagueDb.h"
#include "db/fixtures/Entries.h"
#include "db/fixtures/GroupEnded.h"
#include "db/fixtures/GroupQueries.h"
#include "db/fixtures/Matchdays.h"
#include "db/fixtures/PairingsByGroup.h"
#include "db/fixtures/PassEntries.h"
#include "db/fixtures/Passes.h"
#include "db/fixtures/Placings.h"
#include "db/fixtures/Regeneration.h"
#include "db/honours/RollOfHonour.h"
#include "db/records/cCompetizione.h"
#include "db/records/cFantasquadra.h"
#include "db/settings/CompetitionLists.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "db/teams/FantasyTeams.h"
#include "platform/dao/Dao.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace qvr {

// The regeneration is created at once because its three calls must share one object; the pairing
// templates wait for their first request, so a run that asks for none never builds them.
MagazzinoGenerazioneLega::MagazzinoGenerazioneLega(LeagueDb &db)
    : m_db(db)
    , m_rigenerazione(std::make_unique<RigenerazioneIncontri>(db))
    , m_interlega(db)
{
}

// Defined here because the header only forward-declares the types held by the unique_ptrs, and
// destroying them needs the complete types.
MagazzinoGenerazioneLega::~MagazzinoGenerazioneLega() = default;

QList<cCompetizione> MagazzinoGenerazioneLega::ListaCompetizioni()
{
    QList<cCompetizione> out;
    // The qvr:: prefix is required: inside the class the member of the same name hides the free
    // function, and the call would not compile. The other forwarding methods use it for the same
    // reason.
    qvr::ListaCompetizioni(m_db, out);
    return out;
}

QList<cGirone> MagazzinoGenerazioneLega::ListaGironiCompetizione(qint32 idCompetizione)
{
    QList<cGirone> out;
    qvr::ListaGironiCompetizione(m_db, idCompetizione, out);
    return out;
}

QList<cGirone> MagazzinoGenerazioneLega::ListaGironi()
{
    QList<cGirone> out;
    qvr::ListaGironi(m_db, out);
    return out;
}

QList<cIscritta> MagazzinoGenerazioneLega::ListaIscritteGirone(qint32 idGirone)
{
    QList<cIscritta> out;
    qvr::ListaIscritteGirone(m_db, idGirone, out);
    return out;
}

QList<cPassaGirone> MagazzinoGenerazioneLega::ListaPassaGirone()
{
    // The optional tells "not read yet" from "read and empty", so a league without passes is not
    // queried again at every call. Passes changed after the first read are not seen by this
    // object.
    if (!m_passaGirone) {
        QList<cPassaGirone> out;
        qvr::ListaPassaGirone(m_db, out);
        // Filled through a local list: if the read throws, the member stays unset and the next
        // call reads again.
        m_passaGirone = std::move(out);
    }
    return *m_passaGirone;
}

QList<cPassaGruppo> MagazzinoGenerazioneLega::ListaPassaGruppo()
{
    if (!m_passaGruppo) {
        QList<cPassaGruppo> out;
        qvr::ListaPassaGruppo(m_db, out);
        m_passaGruppo = std::move(out);
    }
    return *m_passaGruppo;
}

QList<cAccoppiamento> MagazzinoGenerazioneLega::ListaAccoppiamentiGirone(qint32 idGirone)
{
    // One object serves every group of the run; only the first request builds it.
    if (!m_accoppiamenti)
        m_accoppiamenti = std::make_unique<AccoppiamentiPerGirone>(m_db);
    return m_accoppiamenti->Girone(idGirone);
}

QList<cPiazzamento> MagazzinoGenerazioneLega::ListaPiazzamentiGirone(qint32 idGirone)
{
    QList<cPiazzamento> out;
    qvr::ListaPiazzamentiGirone(m_db, idGirone, out);
    return out;
}

bool MagazzinoGenerazioneLega::GironeTerminato(qint32 idGirone, bool incontriGenerati)
{
    return GironeTerminatoRapido(m_db, idGirone, incontriGenerati);
}

void MagazzinoGenerazioneLega::ParcheggiaIncontro(cIncontro &incontro)
{
    m_rigenerazione->ParcheggiaIncontro(incontro);
}

void MagazzinoGenerazioneLega::ConservaGironeIncompleto(qint32 idGirone)
{
    m_rigenerazione->ConservaGironeIncompleto(idGirone);
}

void MagazzinoGenerazioneLega::Concludi()
{
    // Must come after the last match is parked and the last incomplete group kept, since whatever
    // this object has not been told about by then is deleted.
    m_rigenerazione->Concludi();
}

void MagazzinoGenerazioneLega::SvuotaIscrittaPassaggio()
{
    qvr::SvuotaIscrittaPassaggio(m_db);
}

void MagazzinoGenerazioneLega::EliminaIscrittaPassaggio(const cIscrittaPassaggio &iscritta)
{
    qvr::EliminaIscrittaPassaggio(m_db, iscritta);
}

void MagazzinoGenerazioneLega::AggiungiIscrittaPassaggio(const cIscrittaPassaggio &iscritta)
{
    qvr::AggiungiIscrittaPassaggio(m_db, iscritta);
}

SquadraLega MagazzinoGenerazioneLega::CalcolaPassaggioInterlega(qint32 idCompetizione, qint32 idGirone,
                                                                qint16 xesimo, qint32 idLega)
{
    // The helper keeps each league file open once it has found it, so several passes from one
    // league share the same connection. A pass it cannot settle comes back as SquadraNonRisolta.
    return m_interlega.PassaGironeInterlega(idCompetizione, idGirone, xesimo, idLega);
}

SquadraLega MagazzinoGenerazioneLega::CalcolaPassaggioGruppoInterlega(qint32 idCompetizione, qint32 idGruppo,
                                                                      qint16 xesimo, qint16 posYesima, qint32 idLega)
{
    return m_interlega.PassaGruppoInterlega(idCompetizione, idGruppo, xesimo, posYesima, idLega);
}

namespace {
namespace THIS_FILE {

// What a placing's row holds besides its keys of team and year, as the placings write it.
auto valoriPosizione(const cAlboPosizione &p)
{
    // A tuple of references, to be compared while both records still exist. Points are compared
    // exactly, without a tolerance. The expected rows never set Note, so a stored row whose note
    // differs from the default counts as changed.
    return std::tie(p.IDCompetizione, p.Stagione, p.Posizione, p.Punti, p.Note, p.Presidente);
}

// True when the roll already holds, for the year, exactly the rows the placings would write:
// every regeneration after a competition ended would otherwise delete and write its placings
// again, the same rows. Whatever the check cannot tell (an entry still to add, a read that
// fails) leaves the rows to be written.
bool alboGiaScritto(LeagueDb &db, const QList<cAlboCompetizione> &competizioni,
                    const QList<cAlboFantasquadra> &squadre, const cCompetizione &competizione,
                    const QList<PiazzamentoAlbo> &piazzamenti, qint16 anno, qint16 stagione)
{
    // Several roll entries may stand for the same competition. All their IDs are collected,
    // because the rewrite clears all of them, but the first one is the entry new placings are
    // written under; rows found under another entry therefore count as different.
    QStringList voci;
    qint32 voceCompetizione = 0;
    for (const cAlboCompetizione &c : competizioni) {
        if (c.IDAttuale != competizione.ID)
            continue;
        voci << QString::number(c.ID);
        if (voceCompetizione == 0)
            voceCompetizione = c.ID;
    }
    // Without an entry there can be no rows to clear: no placings means nothing to do, while any
    // placing still needs the entry to be made.
    if (voci.isEmpty())
        return piazzamenti.isEmpty();
    try {
        // Presidents are read in one query for all teams rather than team by team, and not at all
        // when there are no placings.
        QHash<qint32, QString> presidenti;
        if (!piazzamenti.isEmpty())
            db.leagueHandle()
                .CreateQueryDef(QString(), QStringLiteral("SELECT ID, Presidente FROM Fantasquadra;"))
                .ReadRows([&](const dao::Row &r) { presidenti.insert(r[0].toInt(), r[1].toString()); });
        QHash<qint32, cAlboPosizione> attese;
        for (const PiazzamentoAlbo &p : piazzamenti) {
            const auto voceSquadra = std::find_if(squadre.cbegin(), squadre.cend(), [&](const cAlboFantasquadra &s) {
                return s.IDAttuale == p.IDSquadra;
            });
            if (voceSquadra == squadre.cend())
                return false;
            // Keyed by the team's roll entry, not by its ID in the league, to match IDFantasquadra
            // in the stored rows. A team listed twice keeps its last placing.
            cAlboPosizione &attesa = attese[voceSquadra->ID];
            attesa.IDCompetizione = voceCompetizione;
            attesa.Stagione = stagione;
            attesa.Posizione = p.Posizione;
            attesa.Punti = p.Punti;
            attesa.Presidente = presidenti.value(p.IDSquadra).trimmed();
        }
        QHash<qint32, cAlboPosizione> scritte;
        // Two stored rows for one team would fold into a single hash element and pass the size
        // check. With entries 4 and 9 both holding a row for team 3, scritte has one element, just
        // like attese; only this flag reveals the surplus row.
        bool doppie = false;
        // Entries 4 and 9 give "IDCompetizione IN (4,9)"; the list is never empty here, which
        // would be invalid SQL.
        db.leagueHandle()
            .CreateQueryDef(QString(),
                            QStringLiteral("SELECT IDFantasquadra, IDCompetizione, Stagione, Posizione, Punti, Note, "
                                           "Presidente FROM AlboPosizione WHERE Anno=")
                                + QString::number(anno) + QStringLiteral(" AND IDCompetizione IN (")
                                + voci.join(u',') + QStringLiteral(");"))
            .ReadRows([&](const dao::Row &r) {
                const qint32 squadra = r[0].toInt();
                doppie = doppie || scritte.contains(squadra);
                cAlboPosizione &scritta = scritte[squadra];
                scritta.IDCompetizione = r[1].toInt();
                scritta.Stagione = qint16(r[2].toInt());
                scritta.Posizione = qint16(r[3].toInt());
                scritta.Punti = r[4].toDouble();
                scritta.Note = r[5].toString();
                scritta.Presidente = r[6].toString();
            });
        // Equal sizes plus every expected row found below prove the two sets are the same. Without
        // the size check, a stored row of a team that no longer has a placing would go unnoticed.
        if (doppie || scritte.size() != attese.size())
            return false;
        for (auto attesa = attese.cbegin(); attesa != attese.cend(); ++attesa) {
            const auto scritta = scritte.constFind(attesa.key());
            if (scritta == scritte.cend() || valoriPosizione(*scritta) != valoriPosizione(*attesa))
                return false;
        }
        return true;
    } catch (const dao::DaoError &) {
        return false;
    }
}

} // namespace THIS_FILE
} // namespace

// The roll of honour of an ended competition: its year's placings replaced, each under the
// roll entries that stand for the competition and the team (made when missing; an existing
// entry keeps the name it was made with).
void MagazzinoGenerazioneLega::ScriviAlboCompetizione(const cCompetizione &competizione,
                                                      const QList<PiazzamentoAlbo> &piazzamenti)
{
    const qint16 anno = qint16(GetParametroLega(m_db, ParametroLega::AnnoArchivio).toInt());
    const qint16 stagione = qint16(GetParametroLega(m_db, ParametroLega::Stagione).toInt());
    QList<cAlboCompetizione> competizioni;
    QList<cAlboFantasquadra> squadre;
    ListaAlboCompetizioni(m_db, competizioni);
    ListaAlboFantasquadre(m_db, squadre);
    // Has to run before the first deletion, as it compares against the rows still stored.
    if (THIS_FILE::alboGiaScritto(m_db, competizioni, squadre, competizione, piazzamenti, anno, stagione))
        return;
    // Clears the year under every entry of the competition, not just the first, so no old row
    // survives beside the new ones. Other years stay untouched, and an empty list of placings ends
    // with the year cleared.
    for (const cAlboCompetizione &c : std::as_const(competizioni))
        if (c.IDAttuale == competizione.ID)
            EliminaAlboPosizioniAnno(m_db, c.ID, anno);

    for (const PiazzamentoAlbo &p : piazzamenti) {
        // Looked up inside the loop so that an entry is made only when a placing needs it; the
        // second placing finds the one appended by the first.
        auto voceCompetizione = std::find_if(competizioni.cbegin(), competizioni.cend(),
                                             [&](const cAlboCompetizione &c) { return c.IDAttuale == competizione.ID; });
        if (voceCompetizione == competizioni.cend()) {
            cAlboCompetizione nuova;
            nuova.IDAttuale = competizione.ID;
            nuova.Nome = competizione.Nome;
            nuova.IniziataNel = anno;
            if (!AggiungiAlboCompetizione(m_db, nuova))
                continue;
            // The add put the new entry's ID into it: the list gains it without being read again.
            competizioni.append(nuova);
            // Taken again from the list because append may move its storage, which leaves the
            // earlier iterator invalid.
            voceCompetizione = std::prev(competizioni.cend());
        }
        // Read for each placing: the president goes into the row, the name only into a roll entry
        // that has to be made.
        cFantasquadra squadra;
        squadra.ID = p.IDSquadra;
        LeggiFantasquadra(m_db, squadra);
        auto voceSquadra = std::find_if(squadre.cbegin(), squadre.cend(),
                                        [&](const cAlboFantasquadra &s) { return s.IDAttuale == p.IDSquadra; });
        // As for the competition, a new entry joins the local list, and a failed add skips this
        // placing and goes on with the next.
        if (voceSquadra == squadre.cend()) {
            cAlboFantasquadra nuova;
            nuova.IDAttuale = p.IDSquadra;
            nuova.Nome = squadra.Nome;
            nuova.IniziataNel = anno;
            if (!AggiungiAlboFantasquadra(m_db, nuova))
                continue;
            squadre.append(nuova);
            voceSquadra = std::prev(squadre.cend());
        }
        cAlboPosizione posizione;
        posizione.IDCompetizione = voceCompetizione->ID;
        posizione.IDFantasquadra = voceSquadra->ID;
        posizione.Anno = anno;
        posizione.Stagione = stagione;
        posizione.Posizione = p.Posizione;
        posizione.Punti = p.Punti;
        // The president is stored with the placing and is part of the earlier comparison, so a
        // change of president in the league makes the next run write this year's rows again.
        posizione.Presidente = squadra.Presidente;
        // Deletion comes first; in the reverse order it would remove the row just added.
        EliminaAlboPosizione(m_db, posizione);
        AggiungiAlboPosizione(m_db, posizione);
    }
}

} // namespace qvr
