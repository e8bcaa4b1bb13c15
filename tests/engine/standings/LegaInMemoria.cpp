/*
 * Holds a league in plain lists and answers from them both the standings' reads and the
 * generation's storage calls. Small builders add competitions, groups and templates, and the
 * readers return filtered copies. During a generation the sign of GiornataDiA is the shared state:
 * a match to keep is parked by making it negative, and Concludi deletes what is still positive and
 * turns the rest back. Concludi must therefore come after the parking, or the stored matches are
 * lost.
 */
#include "LegaInMemoria.h"

#include <QList>

#include <algorithm>

namespace qvr::test {

void LegaInMemoria::competizione(qint32 id, const QString &nome)
{
    cCompetizione c;
    c.ID = id;
    c.Nome = nome;
    competizioni.append(c);
}

// The group gets the criteria 1, 3 and 10 in that order. The returned reference points into
// gironi, so use it before adding another group: a later append may move the elements.
cGirone &LegaInMemoria::girone(qint32 id, qint32 idCompetizione, qint32 idGruppo)
{
    cGirone g;
    g.ID = id;
    g.IDCompetizione = idCompetizione;
    g.IDGruppo = idGruppo;
    gironi.append(g);
    criteriGirone[id] = {1, 3, 10};
    return gironi.last();
}

void LegaInMemoria::modello(qint32 g, qint32 giornata, qint16 giornataDiA, qint16 casa, qint16 fuori, qint32 tipo)
{
    cAccoppiamento a;
    // Numbers start at 1 and stay unique as long as templates are only appended.
    a.ID = qint32(accoppiamenti.size()) + 1;
    a.IDGirone = g;
    a.IDGiornata = giornata;
    a.GiornataDiA = giornataDiA;
    a.PosCasa = casa;
    a.PosFuori = fuori;
    a.IDTipo = tipo;
    accoppiamenti.append(a);
}

// Only GiornataDiA is shifted by prima; the matchday's own number stays r + 1. With prima = 5,
// round r = 4 gets matchday 5, GiornataDiA 9 and the pairs 3-1 and 2-4.
void LegaInMemoria::andataRitornoQuattro(qint32 g, qint16 prima)
{
    const int coppie[3][2][2] = {{{1, 2}, {3, 4}}, {{1, 3}, {4, 2}}, {{1, 4}, {2, 3}}};
    for (int r = 0; r < 6; ++r)
        for (const auto &c : coppie[r % 3]) {
            const qint16 casa = qint16(r < 3 ? c[0] : c[1]);
            const qint16 fuori = qint16(r < 3 ? c[1] : c[0]);
            modello(g, r + 1, qint16(prima + r), casa, fuori);
        }
}

// The larger team number wins by one goal, at home or away: 7 against 4 ends 1-0, 4 against 7 ends
// 0-1.
void LegaInMemoria::giocaTutto(qint32 g)
{
    for (cIncontro &m : incontri) {
        // A match with no home team yet stays unplayed.
        if (m.IDGirone != g || m.IDCasa == 0)
            continue;
        m.Giocato = true;
        m.GolCasa = quint8(m.IDCasa > m.IDFuori ? 1 : 0);
        m.GolFuori = quint8(m.IDCasa > m.IDFuori ? 0 : 1);
    }
}

QList<cIncontro> LegaInMemoria::incontriDi(qint32 g) const
{
    QList<cIncontro> out;
    for (const cIncontro &m : incontri)
        if (m.IDGirone == g)
            out.append(m);
    return out;
}

QList<cGirone> LegaInMemoria::ListaGironiCompetizione(qint32 c)
{
    QList<cGirone> out;
    for (const cGirone &g : gironi)
        if (g.IDCompetizione == c)
            out.append(g);
    return out;
}

QList<cAccoppiamento> LegaInMemoria::ListaAccoppiamentiGirone(qint32 g)
{
    QList<cAccoppiamento> out;
    for (const cAccoppiamento &a : accoppiamenti)
        if (a.IDGirone == g)
            out.append(a);
    // The sort is stable, so templates of the same matchday keep the order they were added in.
    std::stable_sort(out.begin(), out.end(),
                     [](const cAccoppiamento &a, const cAccoppiamento &b) { return a.GiornataDiA < b.GiornataDiA; });
    return out;
}

QList<cPiazzamento> LegaInMemoria::ListaPiazzamentiGirone(qint32 g)
{
    QList<cPiazzamento> out;
    for (const cPiazzamento &p : piazzamenti)
        if (p.IDGirone == g)
            out.append(p);
    return out;
}

// Ended means that the templates with a match, the templates and the played matches are equal in
// number. With 12 templates, 12 matches and 11 results the answer is false; a group without
// templates has never ended. The second argument is ignored.
bool LegaInMemoria::GironeTerminato(qint32 g, bool)
{
    const auto modelli = ListaAccoppiamentiGirone(g);
    if (modelli.isEmpty())
        return false;
    int conIncontro = 0;
    // The absolute value lets a match count while it is parked with a negative GiornataDiA.
    for (const cAccoppiamento &a : modelli) {
        const bool trovato = std::any_of(incontri.begin(), incontri.end(), [&](const cIncontro &m) {
            return m.IDTipo == a.IDTipo && m.IDGirone == g && m.IDGiornata == a.IDGiornata
                && std::abs(m.GiornataDiA) == a.GiornataDiA;
        });
        conIncontro += trovato ? 1 : 0;
    }
    const auto giocati = std::count_if(incontri.begin(), incontri.end(),
                                       [&](const cIncontro &m) { return m.IDGirone == g && m.Giocato; });
    return conIncontro == modelli.size() && conIncontro == giocati;
}

// A stored match with the same type, teams, leagues, group and matchday is parked as it is, so its
// result survives, and r receives its ID. Otherwise r itself is stored as a new match, already
// negative. A match parked earlier no longer equals a positive r.
void LegaInMemoria::ParcheggiaIncontro(cIncontro &r)
{
    for (cIncontro &m : incontri) {
        if (m.IDTipo == r.IDTipo && m.IDCasa == r.IDCasa && m.IDFuori == r.IDFuori && m.IDGirone == r.IDGirone
            && m.IDGiornata == r.IDGiornata && m.GiornataDiA == r.GiornataDiA && m.IDLegaCasa == r.IDLegaCasa
            && m.IDLegaFuori == r.IDLegaFuori) {
            // For type 2 the played flag follows the newly generated match; for other types the
            // stored flag stays.
            m.GiornataDiA = qint16(-m.GiornataDiA);
            if (m.IDTipo == 2)
                m.Giocato = r.Giocato;
            r.ID = m.ID;
            return;
        }
    }
    r.ID = ++prossimoID;
    r.GiornataDiA = qint16(-r.GiornataDiA);
    incontri.append(r);
}

void LegaInMemoria::ConservaGironeIncompleto(qint32 g)
{
    // Unplayed matches stay positive and Concludi deletes them. Without the test for > 0, a match
    // already parked would turn positive again and be deleted too.
    for (cIncontro &m : incontri)
        if (m.IDGirone == g && m.Giocato && m.GiornataDiA > 0)
            m.GiornataDiA = qint16(-m.GiornataDiA);
}

void LegaInMemoria::Concludi()
{
    incontri.removeIf([](const cIncontro &m) { return m.GiornataDiA > 0; });
    for (cIncontro &m : incontri)
        m.GiornataDiA = qint16(std::abs(m.GiornataDiA));
    // This must follow the change of sign: a parked -39 passes the first removal, becomes 39 and
    // only now exceeds a limit of 38.
    incontri.removeIf([this](const cIncontro &m) { return m.GiornataDiA > ultimaGiornataArchivio; });
}

void LegaInMemoria::EliminaIscrittaPassaggio(const cIscrittaPassaggio &e)
{
    iscrittePassaggio.removeIf([&](const cIscrittaPassaggio &x) {
        return x.IDGirone == e.IDGirone && x.IDSquadra == e.IDSquadra && x.IDLega == e.IDLega
            && x.InPosizione == e.InPosizione;
    });
}

SquadraLega LegaInMemoria::CalcolaPassaggioInterlega(qint32 c, qint32 g, qint16 x, qint32 lega)
{
    // The call is recorded even when no answer was prepared; the answer is then team -1. The
    // competition is recorded but plays no part in the lookup.
    chiamateInterlega.append({c, g, x, lega});
    return risposteInterlega.value({g, x, lega}, SquadraLega{-1, 0});
}

// Finds the pass that brought the team in by destination group and position, among the group
// passes when GironeGruppo is 1 and among the passes from groups of groups otherwise. The first
// match decides; with none the bonus is 0.
double LegaInMemoria::BonusMalusPassaggio(qint32 g, SquadraLega s)
{
    for (const cIscrittaPassaggio &e : iscrittePassaggio) {
        if (e.IDGirone != g || e.IDSquadra != s.ID || e.IDLega != s.IDLega)
            continue;
        for (const cPassaGirone &p : passaGirone)
            if (e.GironeGruppo == 1 && p.IDGirDest == g && p.InPosizione == e.InPosizione)
                return p.PuntiBonusMalus;
        for (const cPassaGruppo &p : passaGruppo)
            if (e.GironeGruppo != 1 && p.IDGirDest == g && p.InPosizione == e.InPosizione)
                return p.PuntiBonusMalus;
    }
    return 0;
}

} // namespace qvr::test
