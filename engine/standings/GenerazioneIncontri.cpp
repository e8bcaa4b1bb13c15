/*
 * Walks the competitions and their groups, processing a group's sources before the group's own
 * positions are filled. GeneraIncontriGirone calls itself through the passes, directly or by way
 * of CalcolaPassaggioGruppo, so one call can process a whole chain of groups. Three members carry
 * the run's state: the groups in progress, which stop cycles, the groups done, and the ended
 * answers kept for the done ones. GeneraIncontri empties them before it starts. Teams travel as
 * SquadraLega values, where ID -1 means unresolved and ID 0 means no team.
 */
#include "engine/standings/GenerazioneIncontri.h"

#include "db/records/CompetitionRecords.h"
#include "db/records/cCompetizione.h"
#include "engine/standings/Classifiche.h"
#include "engine/standings/MagazzinoGenerazione.h"

#include <cmath>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

// Halves to the even whole number.
int arrotonda(double x)
{
    return int(std::nearbyint(x));
}

// The slot of a template position: (0, 0) for position 0 or one the group does not have.
SquadraLega squadraInPosizione(const QList<SquadraLega> &posizioni, qint16 pos)
{
    // Positions count from 1 and the list from 0, so with 4 teams position 4 reads index 3 while
    // 0, 5 and negative ones fall out here.
    if (pos < 1 || pos > posizioni.size())
        return {0, 0};
    return posizioni[pos - 1];
}

// Fills in only what the template and the positions decide; scores and the match's own ID keep
// their defaults.
cIncontro incontroDaModello(const cAccoppiamento &a, const QList<SquadraLega> &posizioni)
{
    cIncontro m;
    m.IDTipo = a.IDTipo;
    m.IDGirone = a.IDGirone;
    m.IDGiornata = a.IDGiornata;
    m.GiornataDiA = a.GiornataDiA;
    const SquadraLega casa = squadraInPosizione(posizioni, a.PosCasa);
    m.IDCasa = casa.ID;
    m.IDLegaCasa = casa.IDLega;
    // These two types have no away side, so PosFuori is ignored whatever it holds.
    const bool senzaOspite = a.IDTipo == tipoIncontro::Riposo || a.IDTipo == tipoIncontro::GranPremio;
    const SquadraLega fuori = senzaOspite ? SquadraLega{0, 0} : squadraInPosizione(posizioni, a.PosFuori);
    m.IDFuori = fuori.ID;
    m.IDLegaFuori = fuori.IDLega;
    // A rest has nothing to play and counts as played from the start.
    m.Giocato = a.IDTipo == tipoIncontro::Riposo;
    m.NGiocCasa = 11;
    m.NGiocFuori = 11;
    return m;
}

} // namespace THIS_FILE
} // namespace

GenerazioneIncontri::GenerazioneIncontri(MagazzinoGenerazione &magazzino, Classifiche &classifiche)
    : m_magazzino(magazzino)
    , m_classifiche(classifiche)
{
}

// Once a group has been processed its matches stay as the run left them, so whether it has
// ended is asked of the storage once per run; a group the run filled has a match for each of
// its pairings.
bool GenerazioneIncontri::terminato(qint32 idGirone)
{
    // A group not yet processed can still change during the run, so this answer is not kept.
    if (!GironeGiaElaborato(idGirone))
        return m_magazzino.GironeTerminato(idGirone, false);
    if (!m_terminati.contains(idGirone))
        m_terminati.insert(idGirone,
                           m_magazzino.GironeTerminato(idGirone, !m_esito.GironiIncompleti.contains(idGirone)));
    return m_terminati.value(idGirone);
}

// The progress has a share of `passo` points for each competition, spread over its groups, and is
// set afresh from k at each competition's end so that rounding does not pile up. With 3
// competitions the share is 33 and the ends fall on 33, 67 and 100.
EsitoGenerazioneIncontri GenerazioneIncontri::GeneraIncontri(const Progresso *progresso)
{
    m_esito = {};
    m_terminati.clear();
    m_gironiElaborati.clear();
    m_gironiInCorso.clear();
    // The pass entries are rebuilt by registraPassaggio as this run resolves the passes, so those
    // of the previous run go first.
    m_magazzino.SvuotaIscrittaPassaggio();
    const QList<cCompetizione> competizioni = m_magazzino.ListaCompetizioni();
    if (progresso)
        (*progresso)(0);

    const int n = int(competizioni.size());
    if (n > 0) {
        const int passo = THIS_FILE::arrotonda(100.0 / n);
        int ultimo = 0;
        for (int k = 1; k <= n; ++k) {
            const cCompetizione &c = competizioni[k - 1];
            const QList<cGirone> gironi = m_magazzino.ListaGironiCompetizione(c.ID);
            const int m = int(gironi.size());
            const int base = ultimo;
            // Stays true for a competition without groups, whose roll of honour is then written
            // with no placings.
            bool terminata = true;
            for (int i = 1; i <= m; ++i) {
                const qint32 g = gironi[i - 1].ID;
                // The group may already be done, as the source of a pass into a group met earlier.
                if (!GironeGiaElaborato(g))
                    GeneraIncontriGirone(c.ID, g, -1);
                // With a share of 33 and 4 groups the steps are 8, 16, 25 and 33: 16.5 goes to the
                // even 16.
                ultimo = base + THIS_FILE::arrotonda(double(passo * i) / m);
                if (progresso)
                    (*progresso)(ultimo);
                if (!terminato(g))
                    terminata = false;
            }
            ultimo = THIS_FILE::arrotonda(k * 100.0 / n);
            if (progresso)
                (*progresso)(ultimo);
            if (terminata)
                scriviAlbo(c, gironi);
        }
    }
    m_magazzino.Concludi();
    return m_esito;
}

SquadraLega GenerazioneIncontri::squadraDelGirone(qint32 idCompetizione, qint32 idGirone, qint16 posizione)
{
    // Position -1 is tested first, so a caller that wants no team back costs no question to the
    // storage.
    if (posizione == -1 || !terminato(idGirone))
        return SquadraNonRisolta;
    return m_classifiche.SquadraInPosizione(idCompetizione, idGirone, posizione);
}

SquadraLega GenerazioneIncontri::GeneraIncontriGirone(qint32 idCompetizione, qint32 idGirone, qint16 posizione)
{
    if (GironeGiaElaborato(idGirone))
        return squadraDelGirone(idCompetizione, idGirone, posizione);
    // A group reached again while its own passes are being resolved: the pass that closes the
    // cycle stays unresolved instead of being followed for ever.
    if (m_gironiInCorso.contains(idGirone)) {
        // Several passes can close a cycle on the same group, which is reported once.
        if (!m_esito.GironiInCiclo.contains(idGirone))
            m_esito.GironiInCiclo.append(idGirone);
        return SquadraNonRisolta;
    }
    // Must come before the passes are followed: this mark is what ends the recursion when they
    // lead back here.
    m_gironiInCorso.insert(idGirone);

    const QList<cIscritta> iscritte = m_magazzino.ListaIscritteGirone(idGirone);
    const QList<cPassaGirone> passaGirone = m_magazzino.ListaPassaGirone();
    const QList<cPassaGruppo> passaGruppo = m_magazzino.ListaPassaGruppo();

    // The highest position named by an entry or a pass sets the size. Entries at 1 and 2 and a
    // pass into 4 give 4 places; the third stays unresolved and makes the group incomplete. With
    // no entry and no pass the list is empty, and the group counts as complete.
    int p = 0;
    for (const cIscritta &e : iscritte)
        p = qMax(p, int(e.InPosizione));
    for (const cPassaGirone &r : passaGirone)
        if (r.IDGirDest == idGirone && r.IDLegaDest == 0)
            p = qMax(p, int(r.InPosizione));
    for (const cPassaGruppo &r : passaGruppo)
        if (r.IDGirDest == idGirone && r.IDLegaDest == 0)
            p = qMax(p, int(r.InPosizione));
    QList<SquadraLega> posizioni(p, SquadraNonRisolta);

    // Puts a pass's team in its place and records the pass entry. An unresolved team leaves its
    // place at -1 and records nothing.
    auto registraPassaggio = [&](qint16 inPosizione, SquadraLega r, quint8 gironeGruppo) {
        if (inPosizione >= 1 && inPosizione <= p)
            posizioni[inPosizione - 1] = r;
        if (r.ID == -1)
            return;
        cIscrittaPassaggio e;
        e.IDGirone = idGirone;
        e.IDSquadra = r.ID;
        e.IDLega = r.IDLega;
        e.InPosizione = inPosizione;
        e.GironeGruppo = gironeGruppo;
        m_magazzino.EliminaIscrittaPassaggio(e);
        m_magazzino.AggiungiIscrittaPassaggio(e);
    };
    for (const cPassaGirone &r : passaGirone) {
        if (r.IDGirDest != idGirone || r.IDLegaDest != 0)
            continue;
        // League 0 is the open one: its source group is processed by this call before its team is
        // known. Other leagues are asked through the storage.
        const SquadraLega s = r.IDLegaPart == 0
                                  ? GeneraIncontriGirone(idCompetizione, r.IDGirPart, r.Xesimo)
                                  : m_magazzino.CalcolaPassaggioInterlega(idCompetizione, r.IDGirPart, r.Xesimo,
                                                                          r.IDLegaPart);
        registraPassaggio(r.InPosizione, s, 1);
    }
    for (const cPassaGruppo &r : passaGruppo) {
        if (r.IDGirDest != idGirone || r.IDLegaDest != 0)
            continue;
        const SquadraLega s =
            r.IDLegaPart == 0
                ? CalcolaPassaggioGruppo(idCompetizione, r.IDGruppoPart, r.Xesimo, r.PosYesima)
                : m_magazzino.CalcolaPassaggioGruppoInterlega(idCompetizione, r.IDGruppoPart, r.Xesimo, r.PosYesima,
                                                             r.IDLegaPart);
        registraPassaggio(r.InPosizione, s, 2);
    }
    // An entry overrides a pass at the same position.
    for (const cIscritta &e : iscritte)
        if (e.InPosizione >= 1)
            posizioni[e.InPosizione - 1] = {e.IDSquadra, e.IDLega};

    // One place left at -1 is enough to stop the whole group's templates from becoming matches.
    bool completo = true;
    for (const SquadraLega &s : posizioni)
        completo = completo && s.ID != -1;
    if (completo) {
        for (const cAccoppiamento &a : m_magazzino.ListaAccoppiamentiGirone(idGirone)) {
            cIncontro m = THIS_FILE::incontroDaModello(a, posizioni);
            m_magazzino.ParcheggiaIncontro(m);
        }
    } else {
        // A position that cannot be filled now never costs the group its played matches.
        m_magazzino.ConservaGironeIncompleto(idGirone);
        m_esito.GironiIncompleti.append(idGirone);
    }

    // The group is not yet marked as done, so terminato asks the storage afresh here and keeps
    // nothing; the kept answer begins with the next request.
    const SquadraLega risultato = squadraDelGirone(idCompetizione, idGirone, posizione);
    m_gironiInCorso.remove(idGirone);
    m_gironiElaborati.insert(idGirone);
    return risultato;
}

// The groups of the group of groups are processed first (each once per run), so that the
// teams that came into them through a pass carry that pass's bonus when they are ranked.
SquadraLega GenerazioneIncontri::CalcolaPassaggioGruppo(qint32 idCompetizione, qint32 idGruppo, qint16 x, qint16 y)
{
    // The list is completed before any group is processed, and all of them are processed before
    // the first is tested for its end. A group still in progress is not processed again: terminato
    // then judges it by what the storage holds.
    QList<qint32> gironi;
    for (const cGirone &g : m_magazzino.ListaGironi())
        if (g.IDGruppo == idGruppo)
            gironi.append(g.ID);
    for (qint32 g : gironi)
        if (!GironeGiaElaborato(g))
            GeneraIncontriGirone(idCompetizione, g, -1);
    for (qint32 g : gironi)
        if (!terminato(g))
            return SquadraNonRisolta;
    return m_classifiche.SquadraInPosizioneGruppo(idCompetizione, idGruppo, x, y);
}

// The placings are gathered over all the groups and written in one call, which is made even when
// the list is empty.
void GenerazioneIncontri::scriviAlbo(const cCompetizione &competizione, const QList<cGirone> &gironi)
{
    QList<PiazzamentoAlbo> piazzamenti;
    for (const cGirone &g : gironi) {
        // One computation of the group's standings serves all its placings.
        std::optional<bool> calcolata;
        for (const cPiazzamento &p : m_magazzino.ListaPiazzamentiGirone(g.ID)) {
            // Skipped before the standings are asked for, so a group with no valid placing costs
            // no computation.
            if (p.Piazzamento <= 0)
                continue;
            // An empty optional means not computed yet, which a plain bool could not tell from a
            // computation that returned false.
            if (!calcolata)
                calcolata = m_classifiche.CalcolaClassificaGirone(competizione.ID, g.ID, -1);
            qint16 punti = 0;
            const SquadraLega t = m_classifiche.SquadraInPosizioneCalcolata(*calcolata, p.Classificata, &punti);
            // Another league's team, or a rank nobody holds, enters nothing.
            if (t.IDLega != 0 || t.ID == -1)
                continue;
            piazzamenti.append({t.ID, p.Piazzamento, double(punti)});
        }
    }
    m_magazzino.ScriviAlboCompetizione(competizione, piazzamenti);
}

} // namespace qvr
