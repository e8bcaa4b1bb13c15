/*
 * Answers the standings engine's queries from lists that a test fills by hand. Teams go in with
 * iscrivi and results with gioca, or the test writes to the public lists directly. The queries
 * filter those lists afresh at each call and return copies, so a change made between two calls
 * shows in the second.
 */
#include "tests/support/FonteClassificaInMemoria.h"

#include <algorithm>

namespace qvr::test {

QList<cTipoClassifica> criteri(const QList<qint32> &codici)
{
    QList<cTipoClassifica> out;
    for (qint32 c : codici)
        out.append(cTipoClassifica{c, QString()});
    return out;
}

QList<cIncontro> FonteClassificaInMemoria::ListaIncontriGirone(qint32 g)
{
    QList<cIncontro> out;
    for (const cIncontro &m : incontri)
        if (m.IDGirone == g)
            out.append(m);
    // Stable, so matches of the same matchday stay in the order they were added. The interval and
    // team queries inherit this order.
    std::stable_sort(out.begin(), out.end(),
                     [](const cIncontro &a, const cIncontro &b) { return a.GiornataDiA < b.GiornataDiA; });
    return out;
}

QList<cIncontro> FonteClassificaInMemoria::ListaIncontriGironeIntervallo(qint32 g, qint16 prima, qint16 ultima)
{
    QList<cIncontro> out;
    for (const cIncontro &m : ListaIncontriGirone(g))
        if (m.GiornataDiA >= prima && m.GiornataDiA <= ultima)
            out.append(m);
    return out;
}

bool FonteClassificaInMemoria::ListaSquadreIncontriGirone(qint32 g, QList<SquadraLega> &out)
{
    // Home teams come first, then those seen only away, without repeats. If 1 hosts 2 and then 3
    // hosts 1, the result is 1, 3, 2. ID 0 is skipped, and a group without matches gives an empty
    // list and still true.
    out.clear();
    const auto lista = ListaIncontriGirone(g);
    for (const cIncontro &m : lista)
        if (m.IDCasa != 0 && !out.contains(SquadraLega{m.IDCasa, m.IDLegaCasa}))
            out.append({m.IDCasa, m.IDLegaCasa});
    for (const cIncontro &m : lista)
        if (m.IDFuori != 0 && !out.contains(SquadraLega{m.IDFuori, m.IDLegaFuori}))
            out.append({m.IDFuori, m.IDLegaFuori});
    return true;
}

QList<cTipoClassifica> FonteClassificaInMemoria::ListaClassificheGirone(qint32 g)
{
    return criteri(criteriGirone.value(g));
}

QList<cTipoClassifica> FonteClassificaInMemoria::ListaClassificheGruppo(qint32 y)
{
    return criteri(criteriGruppo.value(y));
}

QList<cIscritta> FonteClassificaInMemoria::ListaIscritteGirone(qint32 g)
{
    QList<cIscritta> out;
    for (const cIscritta &e : iscritte)
        if (e.IDGirone == g)
            out.append(e);
    return out;
}

QList<cGirone> FonteClassificaInMemoria::GironiDelGruppo(qint32, qint32 y)
{
    QList<cGirone> out;
    for (const cGirone &g : gironi)
        if (g.IDGruppo == y)
            out.append(g);
    return out;
}

void FonteClassificaInMemoria::iscrivi(qint32 g, qint32 squadra, double bonusMalus, quint8 giornataDiIscrizione,
                                       qint16 pos, qint32 lega)
{
    cIscritta e;
    e.IDGirone = g;
    e.IDSquadra = squadra;
    e.IDLega = lega;
    e.InPosizione = pos;
    e.PuntiBonusMalus = bonusMalus;
    e.GiornataDiIscrizione = giornataDiIscrizione;
    iscritte.append(e);
}

cIncontro &FonteClassificaInMemoria::gioca(qint32 g, qint32 casa, qint32 fuori, int golCasa, int golFuori, qint16 giornata,
                                 qint32 tipo, bool giocato)
{
    cIncontro m;
    // Numbered from 1 by list length, so IDs stay unique only while the test removes no match.
    m.ID = qint32(incontri.size()) + 1;
    m.IDGirone = g;
    m.IDTipo = tipo;
    m.GiornataDiA = giornata;
    m.IDCasa = casa;
    m.IDFuori = fuori;
    // Cut to 8 bits: 255 fits, 256 would be stored as 0.
    m.GolCasa = quint8(golCasa);
    m.GolFuori = quint8(golFuori);
    m.Giocato = giocato;
    incontri.append(m);
    // Lets the test set further fields, but the next append may move the list and invalidate the
    // reference.
    return incontri.last();
}

} // namespace qvr::test
