// The partials, modifiers, totals and goals of a head-to-head match, with the knock-out step.
#include "engine/match/HeadToHead.h"

#include "db/records/cCompetizione.h"
#include "engine/match/GoalRules.h"
#include "engine/match/ModifierBands.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// The formation a side fields, when it fills ten outfield positions and the competition allows
// it; nullptr otherwise.
const cModuloAmmesso *moduloDelLato(const TabelleCompetizione &tab, const std::array<qint16, 5> &titolari)
{
    if (titolari[RuoloD] + titolari[RuoloC] + titolari[RuoloA] <= 9)
        return nullptr;
    for (int i = 0; i < tab.moduli.size() && i < tab.moduliAmmessi.size(); ++i) {
        const cModulo &m = tab.moduli[i];
        if (m.NumDife == titolari[RuoloD] && m.NumCent == titolari[RuoloC] && m.NumAtta == titolari[RuoloA])
            return &tab.moduliAmmessi[i];
    }
    return nullptr;
}

// What the totals read from one side's pitch, gathered in one walk over its slots in slot
// order: the partial, the attack bonus, and the graded count and sum of the defence's and the
// midfield's lines. A line is the slots after the roles before it, as many as the role's
// starters but at most six, as CalcolaSommaLinea counts the places of a line of grades.
struct CampoLato
{
    double parziale = 0;
    double bonusAttacco = 0;
    SommaLinea difesa;
    SommaLinea centrocampo;
};

// The slots after `dopo` up to `fine` (both clamped to the pitch), one bit each.
quint32 PostiTra(int dopo, int fine)
{
    const auto finoA = [](int posto) { return (quint32(1) << (std::clamp(posto, 0, kPostiInCampo) + 1)) - 1; };
    return finoA(fine) & ~finoA(dopo);
}

template <bool Preciso, class Riga>
CampoLato LeggiCampoLato(const cCompetizione &c, std::span<const Riga> righe, const PostiLato &posti,
                         const std::array<qint16, 5> &titolari, const Arrotondamento &r)
{
    const int dopoPortieri = titolari[RuoloP];
    const int dopoDifensori = dopoPortieri + titolari[RuoloD];
    const quint32 postiDifesa = PostiTra(dopoPortieri, dopoPortieri + std::min<int>(titolari[RuoloD], 6));
    const quint32 postiCentrocampo = PostiTra(dopoDifensori, dopoDifensori + std::min<int>(titolari[RuoloC], 6));
    constexpr double unita = Preciso ? 6 : 1;
    const Riga *const dati = righe.data();
    // Sums kept in locals, not in the result: the rounding calls in between would make the
    // compiler keep a returned object's members in memory.
    double parziale = 0;
    double bonusAttacco = 0;
    SommaLinea difesa;
    SommaLinea centrocampo;
    for (int k = 1; k <= kPostiInCampo; ++k) {
        const PostoInCampo &posto = posti[k];
        switch (posto.Stato) {
        case PostoTitolare:
        case PostoRiserva: {
            const Riga &g = dati[posto.Riga - 1];
            const VotoFonti punti = PuntiRiga(g);
            parziale += Preciso ? InSesti(punti) : r(punti.valore);
            bonusAttacco += BonusAttaccoRiga(g);
            if (postiDifesa >> k & 1)
                difesa.aggiungi(VotoRiga(g), Preciso, r);
            else if (postiCentrocampo >> k & 1)
                centrocampo.aggiungi(VotoRiga(g), Preciso, r);
            break;
        }
        case PostoUfficioP:
            parziale += unita * c.VotoDUfficioPort;
            break;
        case PostoUfficioD:
        case PostoUfficioC:
        case PostoUfficioA:
            parziale += unita * c.VotoDUfficio;
            break;
        default:
            break;
        }
    }
    difesa.chiudi(Preciso, r);
    centrocampo.chiudi(Preciso, r);
    return CampoLato{Preciso ? r(parziale / 6) : parziale, bonusAttacco, difesa, centrocampo};
}

template <class Riga>
CampoLato LeggiCampoLato(const cCompetizione &c, std::span<const Riga> righe, const PostiLato &posti,
                         const std::array<qint16, 5> &titolari, bool preciso, const Arrotondamento &r)
{
    return preciso ? LeggiCampoLato<true>(c, righe, posti, titolari, r)
                   : LeggiCampoLato<false>(c, righe, posti, titolari, r);
}

bool pari(const std::array<qint16, 2> &andata, qint16 g0, qint16 g1)
{
    const int c0 = andata[Casa];
    const int c1 = andata[Fuori];
    return c0 + g0 == c1 + g1 && 2 * c0 + g0 == 2 * g1 + c1;
}

QString erroreSenzaFasceSupplementari(const cCompetizione &c, const DatiIncontroCalcolo &incontro)
{
    return QStringLiteral("Impossibile calcolare l'incontro %1 - %2: si giocano i tempi supplementari, ma la "
                          "competizione \"%3\" non ha fasce di gol dei Tempi Supplementari. Definirne almeno una "
                          "nelle impostazioni della competizione.")
        .arg(incontro.NomeCasa.trimmed(), incontro.NomeFuori.trimmed(), c.Nome.trimmed());
}

// The totals of both sides, each side's pitch read from `lette`: its packed rows, or its rows.
template <class Riga>
void TotaliEGol(const cCompetizione &c, const DatiIncontroCalcolo &incontro, const FormazioneCalcolo &casa,
                const FormazioneCalcolo &fuori, const std::array<std::span<const Riga>, 2> &lette,
                const ParametriScontroDiretto &parametri, EsitoScontroDiretto &esito, AvvisiIncontro *avvisi)
{
    static const TabelleCompetizione kNessunaTabella;
    const TabelleCompetizione &tab = parametri.tabelle ? *parametri.tabelle : kNessunaTabella;
    // The band tables in the form the lookups compare: prepared once for the competition, or
    // else here, for this match only, which is then computed with them. Apart, so that a match
    // on tables prepared once holds no tables of its own to look after.
    if (!parametri.pronte || parametri.pronte->approssima != parametri.approssima) {
        const TabellePronte preparate = PreparaTabelle(c, tab, parametri.approssima);
        ParametriScontroDiretto conPreparate = parametri;
        conPreparate.pronte = &preparate;
        TotaliEGol(c, incontro, casa, fuori, lette, conPreparate, esito, avvisi);
        return;
    }
    const TabellePronte &tp = *parametri.pronte;
    const Arrotondamento r(parametri.approssima);
    const bool preciso = c.CalcoloPreciso;
    const TabellePosti &t = esito.posti;
    auto &ris = esito.lati;
    for (auto &l : ris)
        l = RisultatoLato{};

    const std::array<CampoLato, 2> campi{
        LeggiCampoLato(c, lette[Casa], t.PostiInCampo[Casa], t.TitolariPerRuolo[Casa], preciso, r),
        LeggiCampoLato(c, lette[Fuori], t.PostiInCampo[Fuori], t.TitolariPerRuolo[Fuori], preciso, r)};

    // Formation modifier.
    if (tp.moduliModificati) {
        if (const cModuloAmmesso *m = moduloDelLato(tab, t.TitolariPerRuolo[Casa])) {
            ris[Casa].ModModulo = m->Modif;
            ris[Fuori].ModModulo = m->ModifAvv;
        }
        if (const cModuloAmmesso *m = moduloDelLato(tab, t.TitolariPerRuolo[Fuori])) {
            ris[Fuori].ModModulo += m->Modif;
            ris[Casa].ModModulo += m->ModifAvv;
        }
    }

    // Goalkeeper modifier: always slot 1, whoever the line-up put there.
    if (c.RegolaPortiere) {
        std::array<double, 2> valore{};
        for (int lato = 0; lato < 2; ++lato) {
            const PostoInCampo &posto = t.PostiInCampo[lato][1];
            double voto = -99;
            // Only whether he saved a penalty counts, as the packed row keeps it.
            int parati = 0;
            if (posto.Riga > 0 && (posto.Stato == PostoTitolare || posto.Stato == PostoRiserva)) {
                const Riga &g = lette[lato][posto.Riga - 1];
                const VotoFonti v = VotoRiga(g);
                voto = r(v.valore / std::max<qint16>(v.fonti, 1));
                parati = RigoriParatiRiga(g);
            }
            valore[lato] =
                fascepronte::CalcolaModPortiere(tp.portiere, parametri.regolaPortiereNoRigori, voto, parati, r);
        }
        ris[Casa].ModPortiere = c.RegolaPortiereAvversario ? valore[Fuori] : valore[Casa];
        ris[Fuori].ModPortiere = c.RegolaPortiereAvversario ? valore[Casa] : valore[Fuori];
    }

    // Defence modifier: what a defence earns goes to the opponent's total.
    if (c.RegolaDifesa) {
        const SommaLinea &difesaCasa = campi[Casa].difesa;
        const SommaLinea &difesaFuori = campi[Fuori].difesa;
        if (c.RegolaDifesaVU) {
            double valoreFuori = 0;
            double valoreCasa = 0;
            fascepronte::CalcolaModDifesaVU(c, t.TitolariPerRuolo[Casa][RuoloD], t.TitolariPerRuolo[Fuori][RuoloD],
                                            tp.difesa, tp.numDifensori, difesaCasa, difesaFuori, valoreFuori,
                                            valoreCasa, r);
            ris[Casa].ModDifesa = valoreFuori;
            ris[Fuori].ModDifesa = valoreCasa;
        } else {
            ris[Fuori].ModDifesa = fascepronte::CalcolaModDifesa(tp.difesa, tp.numDifensori, difesaCasa, r);
            ris[Casa].ModDifesa = fascepronte::CalcolaModDifesa(tp.difesa, tp.numDifensori, difesaFuori, r);
        }
    }

    // Midfield modifier.
    if (c.RegolaCentMedia || c.RegolaCentDiffe) {
        const SommaLinea &centrocampoCasa = campi[Casa].centrocampo;
        const SommaLinea &centrocampoFuori = campi[Fuori].centrocampo;
        if (c.RegolaDifesaVU && c.RegolaCentMedia) {
            double valoreFuori = 0;
            double valoreCasa = 0;
            fascepronte::CalcolaModCentrocampoVU(c, t.TitolariPerRuolo[Casa][RuoloC],
                                                 t.TitolariPerRuolo[Fuori][RuoloC], tp.centrocampoMedia,
                                                 tp.numCentrocampisti, centrocampoCasa, centrocampoFuori, valoreFuori,
                                                 valoreCasa, r);
            ris[Casa].ModCentrocampo = valoreFuori;
            ris[Fuori].ModCentrocampo = valoreCasa;
        } else {
            fascepronte::CalcolaModCentrocampo(c, tp, centrocampoCasa, centrocampoFuori, ris[Casa].ModCentrocampo,
                                               ris[Fuori].ModCentrocampo, r);
        }
    }

    // Home factor.
    const qint32 tipo = incontro.IDTipo;
    if (tipo != GiornataGranPremio && tipo != IncontroCampoNeutro && tipo != PartitaSecca)
        ris[Casa].FattoreCampo = c.FattoreCampo;

    // Partials and the attack modifier.
    for (int lato = 0; lato < 2; ++lato) {
        ris[lato].ParzialeSquadra = campi[lato].parziale;
        ris[lato].ModAttacco = campi[lato].bonusAttacco;
    }

    // Totals, added in this order.
    for (int lato = 0; lato < 2; ++lato) {
        RisultatoLato &l = ris[lato];
        l.TotaleSquadra = l.ParzialeSquadra + l.FattoreCampo + l.ModPortiere + l.ModDifesa + l.ModCentrocampo
            + l.ModAttacco + l.ModModulo + parametri.M1[lato] + parametri.M2[lato] + parametri.M3[lato];
        esito.totaliMedi[lato] = r((parametri.totaliAndata[lato] + l.TotaleSquadra) / 2);
    }

    // Goals from the bands, then the special rules.
    std::array<qint16, 2> gol{};
    for (int lato = 0; lato < 2; ++lato) {
        const GolFascia g = fascepronte::CalcolaGolDaFasce(tp.gol, ris[lato].TotaleSquadra, r);
        gol[lato] = g.gol;
        esito.fasceGol[lato] = g.fascia;
    }
    fascepronte::ApplicaRegoleSpecialiGol(c, tipo, tp.gol, tp.soglieGol, ris[Casa].TotaleSquadra,
                                          ris[Fuori].TotaleSquadra, esito.fasceGol[Casa], esito.fasceGol[Fuori],
                                          gol[Casa], gol[Fuori], r);

    // Knock-out step.
    const OpzioniEliminazione &girone = parametri.girone;
    const bool eliminazione = tipo == RitornoEliminazione || tipo == PartitaSecca || tipo == PartitaSeccaFattoreCampo;
    const bool ritorno = tipo == RitornoEliminazione;
    if (eliminazione && (pari(parametri.golAndata, gol[Casa], gol[Fuori]) || gol[Casa] == gol[Fuori])) {
        const bool inParita = ritorno ? pari(parametri.golAndata, gol[Casa], gol[Fuori]) : true;
        if (inParita) {
            if (girone.Supplementari) {
                if (tab.golSupple.isEmpty()) {
                    esito.errore = erroreSenzaFasceSupplementari(c, incontro);
                    return;
                }
                CalcolaSupplementari(c, parametri.votoDufficioTS, tab.golSupple, tipo, incontro.NomeCasa,
                                     incontro.NomeFuori, casa, fuori, t, gol, esito.supplementari, avvisi, r);
                esito.Supplementari = true;
            }
            const bool ancoraPari =
                ritorno ? pari(parametri.golAndata, gol[Casa], gol[Fuori]) : gol[Casa] == gol[Fuori];
            if (ancoraPari && girone.Rigori) {
                DatiRigori dati;
                dati.idLega = parametri.idLega;
                dati.idIncontro = incontro.ID;
                dati.nomeCasa = incontro.NomeCasa;
                dati.nomeFuori = incontro.NomeFuori;
                dati.tuttiRigoristi = parametri.tuttiRigoristi;
                dati.votoDUfficio = c.VotoDUfficio;
                dati.totaleSquadraED = girone.TotaleSquadraED;
                dati.sorteggia = girone.Sorteggia;
                dati.totaliMedi = esito.totaliMedi;
                esito.errore = CalcolaRigori(dati, casa, fuori, t, esito.supplementari.giocatori, gol, esito.rigori,
                                             avvisi, r);
                if (esito.errore)
                    return;
                esito.Rigori = true;
            }
        }
    }

    for (int lato = 0; lato < 2; ++lato)
        ris[lato].Gol = std::max<qint16>(gol[lato], 0);
}

} // namespace THIS_FILE
} // namespace

void CalcolaTotaliEGol(const cCompetizione &c, const DatiIncontroCalcolo &incontro, const FormazioneCalcolo &casa,
                       const FormazioneCalcolo &fuori, const ParametriScontroDiretto &parametri,
                       EsitoScontroDiretto &esito, AvvisiIncontro *avvisi)
{
    THIS_FILE::TotaliEGol(c, incontro, casa, fuori, std::array{RigheDi(casa), RigheDi(fuori)}, parametri, esito, avvisi);
}

void CalcolaTotaliEGol(const cCompetizione &c, const DatiIncontroCalcolo &incontro, const FormazioneCalcolo &casa,
                       const FormazioneCalcolo &fuori, const std::array<std::span<const RigaCompatta>, 2> &compatte,
                       const ParametriScontroDiretto &parametri, EsitoScontroDiretto &esito, AvvisiIncontro *avvisi)
{
    THIS_FILE::TotaliEGol(c, incontro, casa, fuori, compatte, parametri, esito, avvisi);
}

} // namespace qvr
