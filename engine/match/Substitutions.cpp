/*
 * Turns a side's rows into the slot tables, role by role from goalkeeper to attack, with one slot
 * counter running through the four roles. Manual mode applies the entered exchanges to a copy and
 * fills the slots from it. Automatic mode first decides whether the limit forces a choice; if so,
 * it builds the candidate list, settles the ticks and passes the ticked positions on in
 * StatoAutomatico. The filling loop then places graded starters and asks for a replacement for the
 * others. The counters in that state span the roles, so earlier roles use up the limit first.
 */
#include "engine/match/Substitutions.h"

#include "db/records/cCompetizione.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace qvr {

bool VerificaFormazioneManuale(const FormazioneCalcolo &righe)
{
    return std::any_of(righe.begin(), righe.end(), [](const GiocatoreCalcolo &g) { return g.Manuale != 0; });
}

void ApplicaSostituzioniManuali(FormazioneCalcolo &righe, QList<qint32> &marche, QList<int> &origini)
{
    const int n = int(righe.size());
    marche.resize(n);
    origini.resize(n);
    for (int i = 0; i < n; ++i) {
        // Saved before the exchanges below, which set Manuale to 0 on the row that leaves.
        marche[i] = righe[i].Manuale;
        origini[i] = i;
    }
    for (int i = 0; i < n; ++i) {
        // A negative value names no row. It stays in place, and SostituzioniManuali reads -1 as a
        // request for the official reserve.
        if (righe[i].Manuale <= 0)
            continue;
        for (int j = 0; j < n; ++j) {
            if (righe[j].ID == righe[i].Manuale) {
                righe[i].Manuale = 0;
                righe[i].Pos = -1;
                righe[j].Pos = 0;
                marche[j] = 1;
                break;
            }
        }
    }
    // The three lists are swapped together, so a mark and an origin keep describing their row.
    // Rows of one role can change their relative order: with roles D, D, P the goalkeeper trades
    // places with the first defender, who ends up behind the second.
    for (int o = 0; o + 1 < n; ++o) {
        for (int i = o + 1; i < n; ++i) {
            if (righe[i].Ruolo < righe[o].Ruolo) {
                std::swap(righe[i], righe[o]);
                std::swap(marche[i], marche[o]);
                std::swap(origini[i], origini[o]);
            }
        }
    }
}

void AssegnaRiservaUfficio(TabellePosti &t, int posto, int lato, int ruolo)
{
    if (posto < 1 || posto > kPostiInCampo)
        return;
    // The state stored is the role plus one, which tells later readers which role's reserve plays.
    // The row tables differ too: 0 here in PostiInCampo, but -1 in RigheInCampo, where 0 marks an
    // empty slot.
    t.PostiInCampo[lato][posto] = PostoInCampo{0, static_cast<qint16>(ruolo + 1)};
    t.RigheInCampo[lato][posto] = -1;
}

void LiberaPosto(TabellePosti &t, int posto, int lato)
{
    if (posto < 1 || posto > kPostiInCampo)
        return;
    t.PostiInCampo[lato][posto] = PostoInCampo{0, PostoVuoto};
    t.RigheInCampo[lato][posto] = 0;
}

QString LetteraRuoloCalcolo(int ruolo)
{
    switch (ruolo) {
    case RuoloP: return QStringLiteral("P");
    case RuoloD: return QStringLiteral("D");
    case RuoloC: return QStringLiteral("C");
    case RuoloA: return QStringLiteral("A");
    default: return QString();
    }
}

void SostituzioniManuali(const FormazioneCalcolo &righe, int lato, TabellePosti &t)
{
    // The exchanges change Pos and Manuale and reorder rows, so they run on a copy and the
    // caller's rows keep their order and values.
    FormazioneCalcolo copia = righe;
    QList<qint32> marche;
    QList<int> origini;
    ApplicaSostituzioniManuali(copia, marche, origini);
    int posto = 0;
    for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
        qint16 titolari = 0;
        for (const GiocatoreCalcolo &g : copia)
            titolari += (g.Ruolo == ruolo && g.Pos == 0);
        // Counted after the exchanges, and includes starters without a grade and those replaced by
        // an official reserve.
        t.TitolariPerRuolo[lato][ruolo] = titolari;
        for (int i = 0; i < copia.size(); ++i) {
            const GiocatoreCalcolo &g = copia[i];
            if (g.Ruolo != ruolo || g.Pos != 0)
                continue;
            ++posto;
            // The slots name the caller's rows, which the totals read.
            const auto riga = static_cast<qint16>(origini[i] + 1);
            // Tested before the grade, so a starter marked -1 gives way to the official reserve
            // even when he has one. An ungraded starter without that mark still uses up a slot,
            // which stays empty.
            if (g.Manuale == -1)
                AssegnaRiservaUfficio(t, posto, lato, ruolo);
            else if (g.conVoto)
                OccupaPosto(t, posto, lato, riga, marche[i] > 0 ? PostoRiserva : PostoTitolare);
            else
                LiberaPosto(t, posto, lato);
        }
    }
}

namespace {
namespace THIS_FILE {

// The state of one side's automatic filling.
struct StatoAutomatico
{
    // Both counters run across the roles of one side. The choice step can also preset riserveUsate
    // to its limit, which bars official reserves from then on.
    int sostituzioniFatte = 0;
    int riserveUsate = 0;
    QVarLengthArray<int, 12> scelti;   // positions chosen in the list; empty restricts nothing
};

// The two steps below read a list as built here: `ruoli` holds each row's role, of which its
// Ruolo is the letter.

// The default choice: the goalkeeper row when there is one, then the highest Tot in turn,
// never a role's second candidate before its first.
void SceltaPredefinita(std::span<SostituzioneProposta> lista, std::span<const quint8> ruoli, int daScegliere)
{
    const int n = int(lista.size());
    for (auto &p : lista)
        p.Sel = false;
    int selezionate = 0;
    if (n > 0 && ruoli[0] == RuoloP) {
        lista[0].Sel = true;
        selezionate = 1;
    }
    // Candidates whose predecessor in the role is not yet ticked. They are set aside for this pick
    // alone, since the next tick may make them eligible. With D 5, D 8, C 6 and two to choose, D 8
    // is set aside and C 6 taken; then D 8 is set aside again and D 5 taken.
    QVarLengthArray<bool, 32> accantonate(n, false);
    while (selezionate < daScegliere) {
        double migliore = -100;
        int scelta = -1;
        // Going backwards with "at least as high" gives equal points to the earliest row in the
        // list.
        for (int k = n - 1; k >= 0; --k) {
            if (!lista[k].Sel && !accantonate[k] && lista[k].Tot >= migliore) {
                migliore = lista[k].Tot;
                scelta = k;
            }
        }
        // Nothing left to take (every row chosen or set aside, or points below -100): stop
        // rather than loop for ever.
        if (scelta < 0)
            break;
        if (scelta == 0 || ruoli[scelta - 1] != ruoli[scelta] || lista[scelta - 1].Sel) {
            lista[scelta].Sel = true;
            ++selezionate;
            std::fill(accantonate.begin(), accantonate.end(), false);
        } else {
            accantonate[scelta] = true;
        }
    }
}

// Pairs of one role's candidates: a pair worth more than the best chosen pair replaces it.
void MigliaCoppie(std::span<SostituzioneProposta> lista, std::span<const quint8> ruoli)
{
    const int n = int(lista.size());
    // Starting from 0 means a chosen pair counts only with a positive sum; on equal sums the first
    // pair stays.
    double miglioreSomma = 0;
    int kb = -1;
    for (int k = 0; k + 1 < n; ++k) {
        if (ruoli[k] != RuoloP && ruoli[k] == ruoli[k + 1] && lista[k].Sel && lista[k + 1].Sel) {
            const double somma = lista[k].Tot + lista[k + 1].Tot;
            if (somma > miglioreSomma) {
                miglioreSomma = somma;
                kb = k;
            }
        }
    }
    if (!(miglioreSomma > 0) || kb < 0)
        return;
    for (int k = 0; k + 1 < n; ++k) {
        if (ruoli[k] == RuoloP || ruoli[k + 1] != ruoli[k])
            continue;
        // The second candidate adds to the value only when he scores more than the first;
        // otherwise the pair is worth its first candidate alone.
        double v = lista[k].Tot;
        if (lista[k + 1].Tot > lista[k].Tot)
            v = lista[k].Tot + lista[k + 1].Tot;
        // Exactly one of the two must be ticked, so one tick is gained here and one given up in
        // the best chosen pair. With D 6, D 5 and C 5 ticked and C 7 not, 12 beats 11: C 7
        // replaces D 5 and the total rises from 16 to 18.
        if (v > miglioreSomma && (lista[k].Sel != lista[k + 1].Sel)) {
            lista[k].Sel = true;
            lista[k + 1].Sel = true;
            lista[kb].Sel = true;
            lista[kb + 1].Sel = false;
        }
    }
}

} // namespace THIS_FILE
} // namespace

int UltimaPanchina(const FormazioneCalcolo &righe)
{
    // Starting from 0 ignores starters (Pos 0) and players taken out (Pos -1).
    int massimo = 0;
    for (const GiocatoreCalcolo &g : righe)
        massimo = std::max<int>(massimo, g.Pos);
    return massimo;
}

int CercaPrimaRiserva(const FormazioneCalcolo &righe, int ruolo, bool GiocatoreCalcolo::*graduato)
{
    const int ultima = UltimaPanchina(righe);
    for (int b = 1; b <= ultima; ++b) {
        int trovato = 0;
        for (int i = 0; i < righe.size(); ++i) {
            const GiocatoreCalcolo &g = righe[i];
            if (g.Ruolo == ruolo && g.Pos == b && g.*graduato)
                trovato = i + 1;
        }
        if (trovato)
            return trovato;
    }
    return 0;
}

int CercaPrimaRiservaConVoto(const FormazioneCalcolo &righe, int ruolo)
{
    return CercaPrimaRiserva(righe, ruolo, &GiocatoreCalcolo::conVoto);
}

int CercaRiservaConVoto(const FormazioneCalcolo &righe, int ruolo, int n)
{
    const int ultima = UltimaPanchina(righe);
    int contati = 0;
    for (int b = 1; b <= ultima; ++b) {
        for (int i = 0; i < righe.size(); ++i) {
            const GiocatoreCalcolo &g = righe[i];
            // The increment comes last in the condition, so rows failing an earlier test are not
            // counted. Counting starts at 1, so an n below 1 finds nobody.
            if (g.Ruolo == ruolo && g.Pos == b && g.conVoto && ++contati == n)
                return i + 1;
        }
    }
    return 0;
}

namespace {
namespace THIS_FILE {

// The bench player who comes in for a missing starter of the role, from the role's graded bench
// players in bench order: a position, -1 the role's official reserve, -2 nobody. The cursor is
// the bench number last passed: it moves past bench players the choice leaves out, and to the
// one who comes in.
int CercaSostitutoIndicizzato(std::span<const VoceIndice> panchina, int &cursore, const StatoAutomatico &s,
                              int numeroSostituzioni, int numeroRisUfficio)
{
    for (;;) {
        // Checked before the bench and the official reserve, so once the limit is reached neither
        // can fill a slot.
        if (s.sostituzioniFatte >= numeroSostituzioni)
            return -2;
        const VoceIndice *trovata = nullptr;
        for (const VoceIndice &v : panchina) {
            // Takes the first entry past the cursor, so the span must be in bench order. Entries
            // sharing the number last passed are skipped.
            if (v.posizione() > cursore) {
                trovata = &v;
                break;
            }
        }
        // The official reserve is considered only once the role's bench is exhausted, and while
        // the side's allowance lasts.
        if (!trovata)
            return s.riserveUsate < numeroRisUfficio ? -1 : -2;
        cursore = trovata->posizione();
        const int riga = trovata->riga() + 1;
        if (s.scelti.isEmpty() || s.scelti.contains(riga))
            return riga;
    }
}

// With more starters without a grade than substitutions: whether the bench leaves a real choice,
// and then the side's choice list, its default or remembered ticks, and the players it lets in
// (into `s`). A list built goes to `nuove` (true returned).
bool SceltaDelleSostituzioni(const cCompetizione &c, const FormazioneCalcolo &righe, const IndiceRighe &indice,
                             const ProposteLato &memorizzate, ProposteLato &nuove, SceltaLato &scelta,
                             StatoAutomatico &s, const Arrotondamento &r)
{
    const int numeroSostituzioni = c.NumeroSostituzioni;
    const int numeroRisUfficio = c.NumeroRisUfficio;

    const std::array<int, 5> &mancanti = indice.mancanti;   // starters without a grade, per role
    std::array<int, 5> g{};                             // graded bench players, then candidates
    std::array<QVarLengthArray<int, 8>, 5> candidati;
    {
        int sommaG = 0;
        for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
            g[ruolo] = indice.graduatiInPanchina[ruolo];
            sommaG += g[ruolo];
        }
        // With fewer graded bench players than the limit no candidates are needed: their sum plus
        // one cannot exceed the limit, so the test further down returns false.
        if (sommaG >= numeroSostituzioni) {
            for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
                const int m = mancanti[ruolo];
                if (m > 7)
                    continue;
                if (m == 0) {
                    g[ruolo] = 0;
                } else if (g[ruolo] >= 1) {
                    // A role offers no more candidates than it has starters to replace: two
                    // missing and three graded on the bench give two.
                    const int k = std::min(m, g[ruolo]);
                    if (k == 1) {
                        candidati[ruolo].append(indice.primaRiserva(ruolo));
                    } else {
                        for (int n = 1; n <= k; ++n)
                            candidati[ruolo].append(indice.riserva(ruolo, n));
                    }
                    g[ruolo] = k;
                }
            }
        }
    }
    int sommaG = 0;
    bool ruoloScoperto = false;
    for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
        sommaG += g[ruolo];
        ruoloScoperto = ruoloScoperto || g[ruolo] < mancanti[ruolo];
    }
    // An uncovered role adds one to the candidates. With a limit of 3, two missing in each of two
    // roles, and 2 and 1 candidates, 3 + 1 exceeds 3 and a list is built. With 2 candidates in
    // all, 2 + 1 does not, and the bench fills the slots without one.
    if (!(numeroSostituzioni > 0 && numeroSostituzioni < sommaG + (ruoloScoperto ? 1 : 0)))
        return false;

    ProposteLato lista;
    lista.reserve(candidati[RuoloP].size() + candidati[RuoloD].size() + candidati[RuoloC].size()
                  + candidati[RuoloA].size());
    QVarLengthArray<quint8, 32> ruoli;
    bool sceltaMemorizzata = false;
    for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
        for (int k = 0; k < candidati[ruolo].size(); ++k) {
            const int pos = candidati[ruolo][k];
            if (pos < 1)
                continue;
            const GiocatoreCalcolo &entra = righe[pos - 1];
            SostituzioneProposta p;
            p.Ruolo = LetteraRuoloCalcolo(ruolo);
            p.Entra = entra.Nome.trimmed();
            // The k-th candidate is shown against the k-th missing starter of the role. The name
            // is informative here: the players let in are taken from RigaEntra.
            if (k < mancanti[ruolo])
                p.Esce = righe[indice.mancante(ruolo, k) - 1].Nome.trimmed();
            // The value is a sum over its sources, averaged before rounding: 13 from 2 sources
            // gives 6.5. The minimum of 1 avoids dividing by zero when there is no source.
            p.Voto = r(entra.voto.valore / std::max<qint16>(entra.voto.fonti, 1));
            p.Tot = r(entra.puntiProposta.valore / std::max<qint16>(entra.puntiProposta.fonti, 1));
            p.Sel = entra.EntratoRiserva;
            sceltaMemorizzata = sceltaMemorizzata || entra.EntratoRiserva;
            p.RigaEntra = static_cast<qint16>(pos);
            lista.append(std::move(p));
            ruoli.append(quint8(ruolo));
        }
    }
    int daScegliere = numeroSostituzioni;
    // No graded goalkeeper is on the bench, so his official reserve takes one substitution off
    // those to choose: a limit of 3 leaves 2 ticks.
    if (g[RuoloP] == 0 && mancanti[RuoloP] > 0) {
        scelta.RiservaUfficioPortiere = true;
        s.riserveUsate = 0;
        daScegliere = numeroSostituzioni - 1;
    } else {
        scelta.RiservaUfficioPortiere = false;
        // No official reserve comes in for this side: the choice decides every slot.
        s.riserveUsate = numeroRisUfficio;
    }
    // Taken once the list is complete, because a further append could move its storage and leave
    // the span dangling.
    const std::span<SostituzioneProposta> voci(lista.data(), size_t(lista.size()));
    // Remembered ticks are matched by position, not by player, and overwrite the stored flags as
    // far as the shorter list reaches.
    for (size_t k = 0; k < voci.size() && k < size_t(memorizzate.size()); ++k)
        voci[k].Sel = memorizzate[qsizetype(k)].Sel;
    const auto selezionate = std::count_if(voci.begin(), voci.end(), [](const auto &p) { return p.Sel; });
    // Too few ticks discard the partial choice and the default is built from scratch; a surplus is
    // left as it is.
    if (selezionate < daScegliere)
        SceltaPredefinita(voci, ruoli, daScegliere);
    scelta.SceltaSostituzioni = true;
    // A stored flag on any candidate skips the pair exchange.
    if (!sceltaMemorizzata)
        MigliaCoppie(voci, ruoli);
    scelta.idEntratoRiserva.clear();
    scelta.idEntratoRiserva.reserve(std::count_if(voci.begin(), voci.end(), [](const auto &p) { return p.Sel; }));
    // Runs after the last change to the ticks, so the positions used for filling and the IDs to be
    // flagged agree.
    for (const SostituzioneProposta &p : voci) {
        if (p.Sel) {
            s.scelti.append(p.RigaEntra);
            scelta.idEntratoRiserva.append(righe[p.RigaEntra - 1].ID);
        }
    }
    // Cut after the ticks were gathered, so a ticked row beyond the maximum still comes in; only
    // the list handed back is shortened. The span is not used after the move.
    nuove = lista.size() > kMaxProposteMemorizzate ? lista.mid(0, kMaxProposteMemorizzate) : std::move(lista);
    return true;
}

} // namespace THIS_FILE
} // namespace

void SostituzioniAutomatiche(const cCompetizione &c, const FormazioneCalcolo &righe, int lato, TabellePosti &t,
                             ProposteLato &memorizzate, SceltaLato &scelta, const Arrotondamento &r)
{
    ProposteLato nuove;
    // The new list goes to a separate object because the old ticks are read while it is built.
    // Without a new list the remembered one stays untouched.
    if (SostituzioniAutomatiche(c, righe, IndiceRighe(righe), lato, t, memorizzate, nuove, scelta, r))
        memorizzate = std::move(nuove);
}

bool SostituzioniAutomatiche(const cCompetizione &c, const FormazioneCalcolo &righe, const IndiceRighe &indice,
                             int lato, TabellePosti &t, const ProposteLato &memorizzate, ProposteLato &nuove,
                             SceltaLato &scelta, const Arrotondamento &r)
{
    const int numeroSostituzioni = c.NumeroSostituzioni;
    const int numeroRisUfficio = c.NumeroRisUfficio;
    int senzaVoto = 0;
    for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo)
        senzaVoto += indice.mancanti[ruolo];
    THIS_FILE::StatoAutomatico s;
    // As many substitutions as starters without a grade leave nothing to choose.
    const bool conLista = numeroSostituzioni < senzaVoto
        && THIS_FILE::SceltaDelleSostituzioni(c, righe, indice, memorizzate, nuove, scelta, s, r);

    int posto = 0;
    for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
        const auto titolari = indice.titolari(ruolo);
        // Each starter is written to the next slot, which only a graded one keeps: the slot
        // after the graded starters is written again below, once per starter without a grade.
        int graduati = 0;
        for (const VoceIndice &v : titolari) {
            // With starters graded, ungraded, graded from slot 1, the third overwrites the second
            // in slot 2, and the replacement loop then fills slot 3.
            OccupaPosto(t, posto + 1, lato, static_cast<qint16>(v.riga() + 1), PostoTitolare);
            const bool conVoto = v.graduato();
            graduati += conVoto;
            posto += conVoto;
        }
        t.TitolariPerRuolo[lato][ruolo] = static_cast<qint16>(titolari.size());
        // Restarts with each role because the cursor is a position on that role's bench, while the
        // counters in the state carry on.
        int cursore = 0;
        for (int m = graduati; m < int(titolari.size()); ++m) {
            const int esito = THIS_FILE::CercaSostitutoIndicizzato(indice.panchina(ruolo), cursore, s, numeroSostituzioni,
                                                        numeroRisUfficio);
            ++posto;
            if (esito > 0) {
                OccupaPosto(t, posto, lato, static_cast<qint16>(esito), PostoRiserva);
                ++s.sostituzioniFatte;
            } else if (esito == -1) {
                AssegnaRiservaUfficio(t, posto, lato, ruolo);
                ++s.riserveUsate;
                // A single permitted official reserve is free of charge; with two or more
                // permitted, each one that comes in also uses a substitution.
                if (numeroRisUfficio > 1)
                    ++s.sostituzioniFatte;
            } else {
                LiberaPosto(t, posto, lato);
            }
        }
    }
    return conLista;
}

} // namespace qvr
