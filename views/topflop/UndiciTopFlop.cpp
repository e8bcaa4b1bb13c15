/*
 * Builds one eleven with its reserves from the ranked lists of each role and turns the result into
 * grid rows. CalcolaUndici settles the counts first, if asked by totalling each candidate
 * formation and letting ModuloScelto pick one, then reads the players, pads the empty slots and
 * reads the reserves. RigheUndici and RigheRiserve work on that finished value without the
 * database. Grids are indexed by role 1 to 4 and rank from 1, so index 0 is skipped in both
 * dimensions, while counts are indexed from 0. The same ordine must be used for filter and rows,
 * or the values shown will not match the total.
 */
#include "views/topflop/UndiciTopFlop.h"

#include "db/records/StatisticsRecords.h"
#include "db/records/cModulo.h"
#include "db/settings/DefaultCompetition.h"
#include "db/settings/Formations.h"
#include "db/teams/Rosters.h"
#include "platform/locale/UserLocale.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr double kPeggioreIniziale = 99999.0;

// Bridges the two numberings: role 1 reads element 0, role 4 element 3.
qint16 conta(const ConteggiRuoli &c, int ruolo) { return c[std::size_t(ruolo - 1)]; }

// The players of one role at rank 1..n, ID -1 past the grid's end.
const cStatisticheTopFlop *statisticaInCella(const GrigliaTopFlop &g, int ruolo, int rango)
{
    if (ruolo >= g.size() || rango >= g[ruolo].size())
        return nullptr;
    // Points into the grid itself, so it is valid only until the grid is resized or destroyed.
    return &g[ruolo][rango];
}

double totale(const GrigliaTopFlop &g, const ConteggiRuoli &c, qint16 ordine)
{
    double t = 0;
    // A slot that is absent or has ID -1 adds nothing, so the grid may be shorter than the counts
    // or already padded.
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        for (int j = 1; j <= conta(c, ruolo); ++j)
            if (const cStatisticheTopFlop *p = statisticaInCella(g, ruolo, j); p && p->ID != -1)
                t += ValoreMostrato(*p, ordine);
    return t;
}

RigaUndici riga(const cStatisticheTopFlop &p, int ruolo, qint16 ordine, bool titolare)
{
    RigaUndici r;
    r.ruolo = ruolo;
    r.lettera = LetteraRuolo(ruolo);
    if (!p.Nome.trimmed().isEmpty())
        r.nome = p.Nome + QStringLiteral(" (") + p.Squadra + QStringLiteral(")");
    r.valore = ValoreMostrato(p, ordine);
    r.proprietari = TestoFantasquadre(p.Fantasquadre);
    if (titolare)
        r.fantasquadre = p.Fantasquadre;
    r.id = p.ID;
    return r;
}

cStatisticheTopFlop vuoto()
{
    cStatisticheTopFlop p;
    p.ID = -1;
    return p;
}

} // namespace THIS_FILE
} // namespace

double ValoreMostrato(const cStatisticheTopFlop &giocatore, qint16 ordine)
{
    return ordine != 0 ? giocatore.MVT : giocatore.FMT;
}

QString TestoValore(double valore)
{
    // Fifteen significant digits hide binary rounding in sums: 0.1 + 0.2 shows as 0.3, and
    // trailing zeros are dropped.
    QString t = QString::number(valore, 'g', 15);
    t.replace(QLatin1Char('.'), locale::decimalSymbol());
    return t;
}

ConteggiRuoli ConteggiConPredefiniti(ConteggiRuoli c)
{
    // Each role is filled by itself: 0, 3, 5, 0 becomes 1, 3, 5, 3, which need not be a listed
    // formation.
    const ConteggiRuoli predefiniti{1, 4, 3, 3};
    for (std::size_t k = 0; k < 4; ++k)
        if (c[k] == 0)
            c[k] = predefiniti[k];
    return c;
}

ConteggiRuoli RiserveConPredefinite(ConteggiRuoli c)
{
    // Since zero means the default here, a count of 0 cannot ask for a role without reserves.
    const ConteggiRuoli predefiniti{1, 4, 4, 4};
    for (std::size_t k = 0; k < 4; ++k)
        if (c[k] == 0)
            c[k] = predefiniti[k];
    return c;
}

std::optional<int> ModuloScelto(LatoTopFlop lato, const QList<double> &totali)
{
    if (totali.isEmpty())
        return std::nullopt;
    // The starting bound is also the limit a total must beat. For 70.5, 72, 72 Top takes index 1
    // and Flop index 0; if all totals are 0, Top beats nothing and keeps index 0.
    double migliore = lato == LatoTopFlop::Top ? 0.0 : THIS_FILE::kPeggioreIniziale;
    int scelto = 0;
    for (int k = 0; k < totali.size(); ++k) {
        const bool meglio = lato == LatoTopFlop::Top ? totali[k] > migliore : totali[k] < migliore;
        if (meglio) {
            migliore = totali[k];
            scelto = k;
        }
    }
    return scelto;
}

QList<cModulo> ModuliCandidati(LeagueDb &db, bool soloModuliValidi)
{
    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    // Passing -1 in place of a competition's ID lifts the restriction to the default one. The
    // second list is required by the call but not used here.
    ListaModuliCompetizione(db, soloModuliValidi ? GetIDCompetizionePredefinita(db) : -1, moduli, ammessi);
    return moduli;
}

UndiciTopFlop CalcolaUndici(LeagueDb &db, LatoTopFlop lato, const ParametriUndici &par)
{
    UndiciTopFlop u;
    u.modulo = ConteggiConPredefiniti(par.modulo);
    const auto lista = lato == LatoTopFlop::Top ? ListaTopRuoli : ListaFlopRuoli;
    const auto listaRiserve = lato == LatoTopFlop::Top ? ListaTopRuoliRiserve : ListaFlopRuoliRiserve;

    if (par.moduloMigliore) {
        const QList<cModulo> candidati = ModuliCandidati(db, par.soloModuliValidi);
        if (!candidati.isEmpty()) {
            // Every candidate's eleven is a prefix of the same ordered lists: read them once,
            // as long as the longest candidate needs, and total the prefixes.
            ConteggiRuoli massimi{u.modulo[0], 0, 0, 0};
            // Takes the maximum role by role, so the result may be no real formation: 3-4-3 and
            // 5-3-2 give 5, 4, 3. The goalkeeper count comes from the caller, as candidates carry
            // none.
            for (const cModulo &m : candidati) {
                massimi[1] = std::max<qint16>(massimi[1], m.NumDife);
                massimi[2] = std::max<qint16>(massimi[2], m.NumCent);
                massimi[3] = std::max<qint16>(massimi[3], m.NumAtta);
            }
            GrigliaTopFlop tutti;
            lista(db, tutti, massimi, par.filtro);
            QList<double> totali;
            for (const cModulo &m : candidati)
                totali << THIS_FILE::totale(tutti, {u.modulo[0], qint16(m.NumDife), qint16(m.NumCent), qint16(m.NumAtta)},
                                 par.filtro.ordine);
            // The dereference holds because the candidates are not empty and there is one total
            // for each, in the same order, so the index fits both lists.
            const cModulo &scelto = candidati[*ModuloScelto(lato, totali)];
            u.modulo = {u.modulo[0], qint16(scelto.NumDife), qint16(scelto.NumCent), qint16(scelto.NumAtta)};
        }
    }

    // Reads again with the final counts, since the search grid was sized for the maxima and may
    // hold more players than the chosen formation.
    lista(db, u.giocatori, u.modulo, par.filtro);
    // Every slot of the eleven exists, also where the list gave out.
    u.giocatori.resize(std::max<qsizetype>(u.giocatori.size(), 5));
    for (int ruolo = 1; ruolo <= 4; ++ruolo) {
        const int n = std::max<int>(0, THIS_FILE::conta(u.modulo, ruolo));
        // One more than the count because rank 0 is unused: four defenders need size 5. Only the
        // added entries get ID -1.
        if (u.giocatori[ruolo].size() < n + 1)
            u.giocatori[ruolo].resize(n + 1, THIS_FILE::vuoto());
    }
    u.totale = THIS_FILE::totale(u.giocatori, u.modulo, par.filtro.ordine);
    // Must follow the formation choice, because the reserve lists are read with the eleven's final
    // counts.
    listaRiserve(db, u.riserve, u.modulo, RiserveConPredefinite(par.riserve), par.filtro);
    return u;
}

qint16 ContaRiserve(const GrigliaTopFlop &riserve)
{
    qint16 n = 0;
    for (int ruolo = 1; ruolo <= 4 && ruolo < riserve.size(); ++ruolo)
        for (int j = 1; j < riserve[ruolo].size(); ++j)
            if (riserve[ruolo][j].ID != -1)
                ++n;
    return n;
}

QString TestoFantasquadre(const QString &fantasquadre)
{
    QString t = fantasquadre;
    // Double signs go first: removing single ones before would turn "+Alfa++Beta+" into
    // "AlfaBeta".
    t.replace(QStringLiteral("++"), QStringLiteral(", "));
    t.remove(QLatin1Char('+'));
    return t;
}

QList<RigaUndici> RigheUndici(const UndiciTopFlop &u, qint16 ordine)
{
    QList<RigaUndici> righe;
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        for (int j = 1; j <= THIS_FILE::conta(u.modulo, ruolo); ++j) {
            const cStatisticheTopFlop *p = THIS_FILE::statisticaInCella(u.giocatori, ruolo, j);
            // The row is built from a copy or a temporary that lasts until the statement ends, so
            // a missing slot still yields a row with ID -1.
            righe << THIS_FILE::riga(p ? *p : THIS_FILE::vuoto(), ruolo, ordine, true);
        }
    return righe;
}

QList<RigaUndici> RigheRiserve(const UndiciTopFlop &u, qint16 ordine)
{
    QList<RigaUndici> righe;
    // Applies the same bounds and ID test as ContaRiserve, so the number of rows equals that
    // count.
    for (int ruolo = 1; ruolo <= 4 && ruolo < u.riserve.size(); ++ruolo)
        for (int j = 1; j < u.riserve[ruolo].size(); ++j)
            if (u.riserve[ruolo][j].ID != -1)
                righe << THIS_FILE::riga(u.riserve[ruolo][j], ruolo, ordine, false);
    return righe;
}

} // namespace qvr
