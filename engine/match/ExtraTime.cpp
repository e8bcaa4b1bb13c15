/*
 * Chooses up to three bench players for each side, adds up their grades and turns the two totals
 * into extra-time goals. CalcolaSupplementari asks CercaRiservaSupplementari for one player of
 * each role from RuoloD upward and puts the official grade where none is found. It fills the
 * result and its display sheet as it goes, then passes both totals through the goal bands and the
 * low-score rule. The match's goals are raised last, after the sheet has been shown.
 */
#include "engine/match/ExtraTime.h"

#include "db/records/cCompetizione.h"
#include "engine/match/GoalRules.h"
#include "engine/match/Substitutions.h"

#include <algorithm>

namespace qvr {

// The outer loop climbs the bench numbers and stops at the first that yields a player. The inner
// loop runs to its end and overwrites risposta, which is what makes the later row win at a shared
// number.
qint16 CercaRiservaSupplementari(const FormazioneCalcolo &righe, const PostiLato &posti, int ruolo)
{
    const int ultima = UltimaPanchina(righe);
    // Slots name rows counted from 1, hence the i + 1 passed in below. The row number of an empty
    // slot is ignored.
    const auto inCampo = [&](int riga) {
        for (int k = 1; k <= kPostiInCampo; ++k) {
            if (posti[k].Stato != PostoVuoto && posti[k].Riga == riga)
                return true;
        }
        return false;
    };
    for (int p = 1; p <= ultima; ++p) {
        qint16 risposta = 0;
        for (int i = 0; i < righe.size(); ++i) {
            const GiocatoreCalcolo &g = righe[i];
            if (g.Ruolo == ruolo && g.Pos == p && g.conVoto && !inCampo(i + 1))
                risposta = static_cast<qint16>(i + 1);
        }
        if (risposta)
            return risposta;
    }
    return 0;
}

namespace {
namespace THIS_FILE {

quint32 coloreEtichettaRiga(int numero)
{
    return numero == 1 ? kVerde : numero == 2 ? kMarrone : kBlu;
}

// The label's colour comes from the position the row is about to take, so it must be worked out
// before the append: the first row is green, the second brown, later ones blue.
void aggiungiRiga(QList<RigaFoglio> &righe, const QString &etichetta, double valore)
{
    RigaFoglio riga;
    riga.etichetta = etichetta;
    riga.valore = valore;
    riga.testoValore = TestoNumero(valore);
    riga.coloreEtichetta = coloreEtichettaRiga(int(righe.size()) + 1);
    riga.coloreValore = FormaNormale(valore) >= 6 ? kVerde : kMarrone;
    righe.append(riga);
}

} // namespace THIS_FILE
} // namespace

void CalcolaSupplementari(const cCompetizione &c, double votoDufficioTS, const QList<cFascia> &fasceSupple,
                          qint32 tipo, const QString &nomeCasa, const QString &nomeFuori,
                          const FormazioneCalcolo &casa, const FormazioneCalcolo &fuori, const TabellePosti &t,
                          std::array<qint16, 2> &gol, EsitoSupplementari &esito, AvvisiIncontro *avvisi,
                          const Arrotondamento &r)
{
    const bool preciso = c.CalcoloPreciso;
    // In precise mode the totals are kept in sixths, so that grades averaged over 1, 2 or 3
    // sources add up without a rounding each. Three players with 19 points from 3 sources give 3 x
    // 38 = 114, and 114 / 6 = 19; rounding each to 6.333 first would give 18.999.
    const double unita = preciso ? 6 : 1;
    esito = EsitoSupplementari{};
    const std::array<const FormazioneCalcolo *, 2> lati{&casa, &fuori};

    std::array<double, 2> totale{};
    for (int lato = 0; lato < 2; ++lato) {
        const FormazioneCalcolo &righe = *lati[lato];
        for (int slot = 0; slot < 3; ++slot) {
            const qint16 riga = CercaRiservaSupplementari(righe, t.PostiInCampo[lato], RuoloD + slot);
            QList<RigaFoglio> &foglio = esito.foglio.righe[lato];
            // A missing player is stored as row -1 and stays out of giocatori. His official grade
            // still counts, weighted by unita like a real one.
            if (riga < 1) {
                totale[lato] += unita * votoDufficioTS;
                if (votoDufficioTS != 0)
                    THIS_FILE::aggiungiRiga(foglio, QStringLiteral("Ris. Uff. T.S."), votoDufficioTS);
                else
                    THIS_FILE::aggiungiRiga(foglio, QStringLiteral("------------"), 0);
                esito.posti[lato][slot] = PostoSupplementari{-1, votoDufficioTS};
                continue;
            }
            const GiocatoreCalcolo &g = righe[riga - 1];
            // A grade routine that reports no source would divide by zero: count one.
            const qint16 fonti = std::max<qint16>(g.punti.fonti, 1);
            const double v = r(g.punti.valore / fonti);
            totale[lato] += preciso ? 6.0 / fonti * g.punti.valore : v;
            esito.giocatori[lato].append(riga);
            THIS_FILE::aggiungiRiga(foglio, g.Nome, v);
            esito.posti[lato][slot] = PostoSupplementari{riga, v};
        }
        if (preciso)
            totale[lato] = r(totale[lato] / 6);
    }

    const bool senzaFattore = tipo == GiornataGranPremio || tipo == IncontroCampoNeutro || tipo == PartitaSecca;
    const double fattore = senzaFattore ? 0 : c.FattoreCampoSupple;
    const double h = totale[Casa] + fattore;
    const double a = totale[Fuori];
    FoglioSupplementari &f = esito.foglio;
    f.nomeCasa = nomeCasa.trimmed();
    f.nomeFuori = nomeFuori.trimmed();
    f.fattoreCampo = senzaFattore ? QStringLiteral("0") : TestoNumero(fattore);
    f.totaleCasa = TestoNumero(r(h));
    f.totaleFuori = TestoNumero(r(a));

    qint16 golCasa = CalcolaGolDaFasce(fasceSupple, h, r).gol;
    qint16 golFuori = CalcolaGolDaFasce(fasceSupple, a, r).gol;
    // Here the goals from the bands are replaced, not added to. Totals of 17.5 and 7 differ by
    // 10.5 and give 1-0; with a gap under ten the band goals stand.
    if (!c.NonApplicareRegoleSupple && FormaNormale(r(h)) < 18 && FormaNormale(r(a)) < 18) {
        const double d = FormaNormale(r(h - a));
        if (d >= 10) {
            golCasa = 1;
            golFuori = 0;
        } else if (d <= -10) {
            golCasa = 0;
            golFuori = 1;
        }
    }
    f.golCasa = QStringLiteral("+") + QString::number(golCasa);
    f.golFuori = QStringLiteral("+") + QString::number(golFuori);
    esito.gol = {golCasa, golFuori};

    if (avvisi)
        avvisi->mostraSupplementari(f);
    // gol already holds the match's goals, so these go on top: 1-1 with extra time at 1-0 becomes
    // 2-1, while esito.gol keeps the 1-0.
    gol[Casa] += golCasa;
    gol[Fuori] += golFuori;
}

} // namespace qvr
