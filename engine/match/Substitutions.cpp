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
        marche[i] = righe[i].Manuale;
        origini[i] = i;
    }
    for (int i = 0; i < n; ++i) {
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

void SvuotaTabellePosti(TabellePosti &t)
{
    t = TabellePosti{};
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
    FormazioneCalcolo copia = righe;
    QList<qint32> marche;
    QList<int> origini;
    ApplicaSostituzioniManuali(copia, marche, origini);
    int posto = 0;
    for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
        qint16 titolari = 0;
        for (const GiocatoreCalcolo &g : copia)
            titolari += (g.Ruolo == ruolo && g.Pos == 0);
        t.TitolariPerRuolo[lato][ruolo] = titolari;
        for (int i = 0; i < copia.size(); ++i) {
            const GiocatoreCalcolo &g = copia[i];
            if (g.Ruolo != ruolo || g.Pos != 0)
                continue;
            ++posto;
            // The slots name the caller's rows, which the totals read.
            const auto riga = static_cast<qint16>(origini[i] + 1);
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

// The state of one side's automatic filling.
struct StatoAutomatico
{
    int sostituzioniFatte = 0;
    int riserveUsate = 0;
    QVarLengthArray<int, 12> scelti;   // positions chosen in the list; empty restricts nothing
};

// The default choice: the goalkeeper row when there is one, then the highest Tot in turn,
// never a role's second candidate before its first.
void SceltaPredefinita(ProposteLato &lista, int daScegliere)
{
    const int n = int(lista.size());
    for (auto &p : lista)
        p.Sel = false;
    int selezionate = 0;
    if (n > 0 && lista[0].Ruolo == u"P") {
        lista[0].Sel = true;
        selezionate = 1;
    }
    QVarLengthArray<bool, 32> accantonate(n, false);
    while (selezionate < daScegliere) {
        double migliore = -100;
        int scelta = -1;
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
        if (scelta == 0 || lista[scelta - 1].Ruolo != lista[scelta].Ruolo || lista[scelta - 1].Sel) {
            lista[scelta].Sel = true;
            ++selezionate;
            std::fill(accantonate.begin(), accantonate.end(), false);
        } else {
            accantonate[scelta] = true;
        }
    }
}

// Pairs of one role's candidates: a pair worth more than the best chosen pair replaces it.
void MigliaCoppie(ProposteLato &lista)
{
    const int n = int(lista.size());
    double miglioreSomma = 0;
    int kb = -1;
    for (int k = 0; k + 1 < n; ++k) {
        if (lista[k].Ruolo != u"P" && lista[k].Ruolo == lista[k + 1].Ruolo && lista[k].Sel && lista[k + 1].Sel) {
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
        if (lista[k].Ruolo == u"P" || lista[k + 1].Ruolo != lista[k].Ruolo)
            continue;
        double v = lista[k].Tot;
        if (lista[k + 1].Tot > lista[k].Tot)
            v = lista[k].Tot + lista[k + 1].Tot;
        if (v > miglioreSomma && (lista[k].Sel != lista[k + 1].Sel)) {
            lista[k].Sel = true;
            lista[k + 1].Sel = true;
            lista[kb].Sel = true;
            lista[kb + 1].Sel = false;
        }
    }
}

} // namespace

int UltimaPanchina(const FormazioneCalcolo &righe)
{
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
            if (g.Ruolo == ruolo && g.Pos == b && g.conVoto && ++contati == n)
                return i + 1;
        }
    }
    return 0;
}

namespace {

// Stable insertion sort of a few rows by a key: rows mostly come in order already, so each
// costs one comparison.
template <typename Chiave>
void OrdinaRighe(qint16 *righe, qsizetype quante, Chiave chiave)
{
    for (qsizetype j = 1; j < quante; ++j) {
        const qint16 riga = righe[j];
        const auto k = chiave(riga);
        qsizetype m = j;
        while (m > 0 && chiave(righe[m - 1]) > k) {
            righe[m] = righe[m - 1];
            --m;
        }
        righe[m] = riga;
    }
}

} // namespace

IndiceRighe::IndiceRighe(const FormazioneCalcolo &squadra)
    // Slots name rows with 16 bits: a line-up never comes near that many rows.
    : m_righeTotali(std::min<qsizetype>(squadra.size(), 32767)), posizioni(m_righeTotali),
      m_graduati(m_righeTotali), m_ruoli(m_righeTotali), m_titolari(m_righeTotali + 1),
      m_panchina(m_righeTotali + 1)
{
    // The walk lists the starters and the graded bench players numbered 1 and up in row order,
    // without a branch on the rows' values (they follow no pattern a processor could guess):
    // every row is written at the end of both lists, which grow only by the rows that belong.
    const qsizetype n = m_righeTotali;
    const GiocatoreCalcolo *const righe = squadra.constData();
    qint16 *const pos16 = posizioni.data();
    bool *const graduati = m_graduati.data();
    quint8 *const ruoli = m_ruoli.data();
    qint16 *const titolari = m_titolari.data();
    qint16 *const panchina = m_panchina.data();
    qsizetype quantiTitolari = 0;
    qsizetype quantiPanchina = 0;
    bool conManuale = false;
    bool sottoMenoUno = false;
    for (qsizetype i = 0; i < n; ++i) {
        const GiocatoreCalcolo &x = righe[i];
        const int pos = x.Pos;
        const bool voto = x.conVoto;
        const quint8 ruolo = x.Ruolo;
        const bool valido = unsigned(ruolo - RuoloP) < 4;
        titolari[quantiTitolari] = qint16(i);
        quantiTitolari += valido & (pos == 0);
        panchina[quantiPanchina] = qint16(i);
        quantiPanchina += valido & (pos >= 1) & voto;
        graduati[i] = voto;
        pos16[i] = qint16(pos);
        ruoli[i] = ruolo;
        sottoMenoUno |= pos < -1;
        conManuale |= x.Manuale != 0;
    }
    manuale = conManuale;
    // By role, keeping row order among the starters and bench order (then row order) among
    // the bench players.
    OrdinaRighe(titolari, quantiTitolari, [ruoli](qint16 r) { return ruoli[r]; });
    OrdinaRighe(panchina, quantiPanchina, [ruoli, pos16](qint16 r) { return ruoli[r] << 16 | pos16[r]; });
    for (qsizetype k = 0; k < quantiTitolari; ++k) {
        ++m_fineTitolari[ruoli[titolari[k]]];
        mancanti[ruoli[titolari[k]]] += !graduati[titolari[k]];
    }
    for (qsizetype k = 0; k < quantiPanchina; ++k)
        ++m_finePanchina[ruoli[panchina[k]]];
    for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
        graduatiInPanchina[ruolo] = m_finePanchina[ruolo];
        m_fineTitolari[ruolo] += m_fineTitolari[ruolo - 1];
        m_finePanchina[ruolo] += m_finePanchina[ruolo - 1];
    }
    // A row placed below -1 is neither a starter nor out of the line-up: graded, it counts with
    // the bench, though no bench number calls it.
    if (sottoMenoUno) {
        for (qsizetype i = 0; i < n; ++i) {
            if (pos16[i] < -1 && graduati[i] && unsigned(ruoli[i] - RuoloP) < 4)
                ++graduatiInPanchina[ruoli[i]];
        }
    }
}

int IndiceRighe::riserva(int ruolo, int n) const
{
    const auto p = panchina(ruolo);
    return n >= 1 && size_t(n) <= p.size() ? p[size_t(n) - 1] + 1 : 0;
}

int IndiceRighe::primaRiserva(int ruolo) const
{
    const auto p = panchina(ruolo);
    if (p.empty())
        return 0;
    size_t k = 0;
    while (k + 1 < p.size() && posizioni[p[k + 1]] == posizioni[p[0]])
        ++k;
    return p[k] + 1;
}

int IndiceRighe::mancante(int ruolo, int k) const
{
    for (const qint16 riga : titolari(ruolo))
        if (!graduato(riga) && k-- == 0)
            return riga + 1;
    return 0;
}

namespace {

// The bench player who comes in for a missing starter of the role: a position, -1 the role's
// official reserve, -2 nobody. Moves the cursor past bench players the choice leaves out.
int CercaSostitutoIndicizzato(const IndiceRighe &indice, int &cursore, int ruolo, const StatoAutomatico &s,
                              int numeroSostituzioni, int numeroRisUfficio)
{
    for (;;) {
        if (s.sostituzioniFatte >= numeroSostituzioni)
            return -2;
        int trovato = 0;
        for (const qint16 riga : indice.panchina(ruolo)) {
            if (indice.posizioni[riga] > cursore) {
                trovato = riga + 1;
                break;
            }
        }
        if (trovato == 0)
            return s.riserveUsate < numeroRisUfficio ? -1 : -2;
        if (s.scelti.isEmpty() || s.scelti.contains(trovato))
            return trovato;
        cursore = indice.posizioni[trovato - 1];
    }
}

} // namespace

void SostituzioniAutomatiche(const cCompetizione &c, const FormazioneCalcolo &righe, int lato, TabellePosti &t,
                             ProposteLato &memorizzate, SceltaLato &scelta, const Arrotondamento &r)
{
    ProposteLato nuove;
    if (SostituzioniAutomatiche(c, righe, IndiceRighe(righe), lato, t, memorizzate, nuove, scelta, r))
        memorizzate = std::move(nuove);
}

bool SostituzioniAutomatiche(const cCompetizione &c, const FormazioneCalcolo &righe, const IndiceRighe &indice,
                             int lato, TabellePosti &t, const ProposteLato &memorizzate, ProposteLato &nuove,
                             SceltaLato &scelta, const Arrotondamento &r)
{
    const int numeroSostituzioni = c.NumeroSostituzioni;
    const int numeroRisUfficio = c.NumeroRisUfficio;

    const std::array<int, 5> &mancanti = indice.mancanti;   // starters without a grade, per role
    std::array<int, 5> g{};                             // graded bench players, then candidates
    std::array<QVarLengthArray<int, 8>, 5> candidati;
    int sommaM = 0;
    for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo)
        sommaM += mancanti[ruolo];
    if (numeroSostituzioni < sommaM) {
        int sommaG = 0;
        for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
            g[ruolo] = indice.graduatiInPanchina[ruolo];
            sommaG += g[ruolo];
        }
        if (sommaG >= numeroSostituzioni) {
            for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
                const int m = mancanti[ruolo];
                if (m > 7)
                    continue;
                if (m == 0) {
                    g[ruolo] = 0;
                } else if (g[ruolo] >= 1) {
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

    StatoAutomatico s;
    const bool conLista = numeroSostituzioni > 0 && numeroSostituzioni < sommaG + (ruoloScoperto ? 1 : 0);
    if (conLista) {
        ProposteLato lista;
        lista.reserve(candidati[RuoloP].size() + candidati[RuoloD].size() + candidati[RuoloC].size()
                      + candidati[RuoloA].size());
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
                if (k < mancanti[ruolo])
                    p.Esce = righe[indice.mancante(ruolo, k) - 1].Nome.trimmed();
                p.Voto = r(entra.voto.valore / std::max<qint16>(entra.voto.fonti, 1));
                p.Tot = r(entra.puntiProposta.valore / std::max<qint16>(entra.puntiProposta.fonti, 1));
                p.Sel = entra.EntratoRiserva;
                sceltaMemorizzata = sceltaMemorizzata || entra.EntratoRiserva;
                p.RigaEntra = static_cast<qint16>(pos);
                lista.append(p);
            }
        }
        int daScegliere = numeroSostituzioni;
        if (g[RuoloP] == 0 && mancanti[RuoloP] > 0) {
            scelta.RiservaUfficioPortiere = true;
            s.riserveUsate = 0;
            daScegliere = numeroSostituzioni - 1;
        } else {
            scelta.RiservaUfficioPortiere = false;
            // No official reserve comes in for this side: the choice decides every slot.
            s.riserveUsate = numeroRisUfficio;
        }
        for (int k = 0; k < lista.size() && k < memorizzate.size(); ++k)
            lista[k].Sel = memorizzate[k].Sel;
        const auto selezionate = std::count_if(lista.begin(), lista.end(), [](const auto &p) { return p.Sel; });
        if (selezionate < daScegliere)
            SceltaPredefinita(lista, daScegliere);
        scelta.SceltaSostituzioni = true;
        if (!sceltaMemorizzata)
            MigliaCoppie(lista);
        scelta.idEntratoRiserva.clear();
        scelta.idEntratoRiserva.reserve(std::count_if(lista.begin(), lista.end(), [](const auto &p) { return p.Sel; }));
        for (const SostituzioneProposta &p : lista) {
            if (p.Sel) {
                s.scelti.append(p.RigaEntra);
                scelta.idEntratoRiserva.append(righe[p.RigaEntra - 1].ID);
            }
        }
        nuove = lista.size() > kMaxProposteMemorizzate ? lista.mid(0, kMaxProposteMemorizzate) : std::move(lista);
    }

    int posto = 0;
    for (int ruolo = RuoloP; ruolo <= RuoloA; ++ruolo) {
        const auto titolari = indice.titolari(ruolo);
        // Each starter is written to the next slot, which only a graded one keeps: the slot
        // after the graded starters is written again below, once per starter without a grade.
        int graduati = 0;
        for (const qint16 riga : titolari) {
            OccupaPosto(t, posto + 1, lato, static_cast<qint16>(riga + 1), PostoTitolare);
            const bool conVoto = indice.graduato(riga);
            graduati += conVoto;
            posto += conVoto;
        }
        t.TitolariPerRuolo[lato][ruolo] = static_cast<qint16>(titolari.size());
        int cursore = 0;
        for (int m = graduati; m < int(titolari.size()); ++m) {
            const int esito = CercaSostitutoIndicizzato(indice, cursore, ruolo, s, numeroSostituzioni, numeroRisUfficio);
            ++posto;
            if (esito > 0) {
                OccupaPosto(t, posto, lato, static_cast<qint16>(esito), PostoRiserva);
                cursore = indice.posizioni[esito - 1];
                ++s.sostituzioniFatte;
            } else if (esito == -1) {
                AssegnaRiservaUfficio(t, posto, lato, ruolo);
                ++s.riserveUsate;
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
