/*
 * Plays out a penalty shoot-out from the players' average grades, a kick scoring from 6 upwards.
 * RigoristiLato orders each side's takers; CalcolaRigori turns them into kicks and sheet rows,
 * counts five kicks each and then pairs until one side leads, and cuts both lists to the kicks
 * taken. If the sides are still level it can turn to the average team total and then to a draw by
 * lot. The goals are added to the caller's score last.
 */
#include "engine/match/PenaltyShootout.h"

#include "common/ReproducibleDraw.h"

#include <algorithm>
#include <cmath>

namespace qvr {

QList<qint16> RigoristiLato(const FormazioneCalcolo &righe, const std::array<qint16, kPostiInCampo + 1> &righeInCampo,
                            const QList<qint16> &giocatoriSupplementari, bool tuttiRigoristi)
{
    // Starter k (1-based) is the k-th row with Pos 0; a missing starter counts as 0.
    QList<qint16> titolari;
    for (int i = 0; i < righe.size(); ++i) {
        if (righe[i].Pos == 0)
            titolari.append(static_cast<qint16>(i + 1));
    }
    const auto titolare = [&](int k) -> qint16 { return k <= titolari.size() ? titolari[k - 1] : 0; };

    // Each starter who ended regular time on the pitch moves to the position of his rank.
    std::array<qint16, kPostiInCampo + 1> allineate = righeInCampo;
    // A starter who went off matches no place, so his position keeps whoever stands there. If row
    // 14 replaced row 3 at place 3, allineate[3] stays 14 and row 14 takes over the penalty rank
    // of row 3.
    for (int a = 1; a <= kPostiInCampo; ++a) {
        for (int b = 1; b <= kPostiInCampo; ++b) {
            if (allineate[b] == titolare(a) && b != a)
                std::swap(allineate[a], allineate[b]);
        }
    }

    QList<qint16> rigoristi;
    if (tuttiRigoristi) {
        for (int j = 1; j <= kPostiInCampo; ++j) {
            // Empty places (0) and official reserves (-1) are left out here because the sort reads
            // righe[riga - 1]; the extra players appended below must be row numbers from 1 up for
            // the same reason.
            if (allineate[j] > 0)
                rigoristi.append(allineate[j]);
        }
        rigoristi.append(giocatoriSupplementari);
        const auto rig = [&](qint16 riga) { return righe[riga - 1].Rig; };
        // Selection sort by penalty order; an order of 999 or more is never picked.
        for (int a = 0; a + 1 < rigoristi.size(); ++a) {
            int scelto = -1;
            for (int i = a; i < rigoristi.size(); ++i) {
                if (rig(rigoristi[i]) < 999 && (scelto < 0 || rig(rigoristi[i]) < rig(rigoristi[scelto])))
                    scelto = i;
            }
            // Orders 3, 999, 1 become 1, 999, 3 and then 1, 3, 999: rows without a usable order
            // end up last but still take kicks.
            if (scelto >= 0)
                std::swap(rigoristi[a], rigoristi[scelto]);
        }
        return rigoristi;
    }
    for (int t = 1; t <= kPostiInCampo; ++t) {
        qint16 rigorista = 0;
        for (int i = 0; i < righe.size(); ++i) {
            if (righe[i].Rig != t)
                continue;
            const auto j = titolari.indexOf(static_cast<qint16>(i + 1)) + 1;
            // The order belongs to the starter, but the kick goes to whoever now holds his
            // position, possibly an official reserve (-1). A row that was not a starter has j = 0
            // and leaves the kick to nobody.
            if (j >= 1 && j <= kPostiInCampo)
                rigorista = allineate[j];
            // Only the first row with order t counts; a second one with the same order is ignored.
            break;
        }
        rigoristi.append(rigorista);
    }
    return rigoristi;
}

namespace {
namespace THIS_FILE {

void aggiungiRigaRigori(QList<RigaFoglio> &foglio, const QString &etichetta, double voto)
{
    RigaFoglio riga;
    riga.etichetta = etichetta;
    riga.valore = voto;
    riga.testoValore = TestoNumero(voto);
    riga.coloreEtichetta = kBlu;
    riga.coloreValore = FormaNormale(voto) >= 6 ? kVerde : kMarrone;
    riga.segnato = FormaNormale(voto) >= 6;
    foglio.append(riga);
}

} // namespace THIS_FILE
} // namespace

std::optional<QString> CalcolaRigori(const DatiRigori &dati, const FormazioneCalcolo &casa,
                                     const FormazioneCalcolo &fuori, const TabellePosti &t,
                                     const std::array<QList<qint16>, 2> &giocatoriSupplementari,
                                     std::array<qint16, 2> &gol, EsitoRigori &esito, AvvisiIncontro *avvisi,
                                     const Arrotondamento &r)
{
    const std::array<const FormazioneCalcolo *, 2> lati{&casa, &fuori};
    std::array<QList<qint16>, 2> rigoristi;
    for (int lato = 0; lato < 2; ++lato)
        rigoristi[lato] = RigoristiLato(*lati[lato], t.RigheInCampo[lato], giocatoriSupplementari[lato],
                                        dati.tuttiRigoristi);
    const int n = int(std::max(rigoristi[Casa].size(), rigoristi[Fuori].size()));
    // Returns before esito and gol are touched, so a refused shoot-out leaves the caller's data as
    // it was.
    if (n < 5) {
        return QStringLiteral("Impossibile calcolare l'incontro %1 - %2: per i calci di rigore servono almeno "
                              "cinque rigoristi in una squadra (\"Usa nuova gestione dei rigoristi\"), ma la "
                              "squadra con più rigoristi ne ha %3.")
            .arg(dati.nomeCasa.trimmed(), dati.nomeFuori.trimmed())
            .arg(n);
    }

    esito = EsitoRigori{};
    for (int lato = 0; lato < 2; ++lato) {
        const FormazioneCalcolo &righe = *lati[lato];
        // Both sides get n kicks, the shorter one filled up with nobody, so the counting below can
        // use the same k for both.
        for (int k = 0; k < n; ++k) {
            const qint16 taker = k < rigoristi[lato].size() ? rigoristi[lato][k] : 0;
            CalcioDiRigore calcio;
            QString etichetta;
            if (taker >= 1) {
                calcio.IndiceRiga = taker;
                calcio.VotoRigore = r(righe[taker - 1].votoMedio);
                etichetta = righe[taker - 1].Nome.trimmed();
            } else if (taker == -1) {
                // The stored codes differ from the taker codes: an official reserve is -1 as a
                // taker but -2 here, where -1 means nobody.
                calcio.IndiceRiga = -2;
                calcio.VotoRigore = dati.votoDUfficio;
                etichetta = QStringLiteral("Voto d'ufficio");
            } else {
                calcio.IndiceRiga = -1;
                calcio.VotoRigore = 0;
                etichetta = QStringLiteral("---------------");
            }
            // Has to stay the same test as in aggiungiRigaRigori, or the sheet would mark as
            // scored a kick that is not counted.
            calcio.Esito = FormaNormale(calcio.VotoRigore) >= 6 ? 1 : 0;
            esito.calci[lato].append(calcio);
            THIS_FILE::aggiungiRigaRigori(esito.foglio.righe[lato], etichetta, calcio.VotoRigore);
        }
    }

    // Five kicks each, all taken; then sudden death in pairs.
    std::array<int, 2> segnati{};
    for (int lato = 0; lato < 2; ++lato) {
        for (int k = 0; k < 5; ++k)
            segnati[lato] += esito.calci[lato][k].Esito;
    }
    // m is the number of kicks each side took. Level after five, both scoring the sixth and only
    // one the seventh gives m = 7; if the takers run out first, m ends at n with the sides still
    // level.
    int m = 5;
    if (segnati[Casa] == segnati[Fuori]) {
        for (int k = 5; k < n; ++k) {
            segnati[Casa] += esito.calci[Casa][k].Esito;
            segnati[Fuori] += esito.calci[Fuori][k].Esito;
            m = k + 1;
            if (segnati[Casa] != segnati[Fuori])
                break;
        }
    }
    for (int lato = 0; lato < 2; ++lato) {
        esito.calci[lato].resize(m);
        esito.foglio.righe[lato].resize(m);
    }

    FoglioRigori &f = esito.foglio;
    f.nomeCasa = dati.nomeCasa.trimmed();
    f.nomeFuori = dati.nomeFuori.trimmed();
    std::array<qint16, 2> golRigori{static_cast<qint16>(segnati[Casa]), static_cast<qint16>(segnati[Fuori])};
    bool decisoDaMedia = false;
    if (dati.totaleSquadraED && segnati[Casa] == segnati[Fuori]) {
        const double mediaCasa = FormaNormale(dati.totaliMedi[Casa]);
        const double mediaFuori = FormaNormale(dati.totaliMedi[Fuori]);
        // No goal is added for a win on average: golRigori stays level, the winner is named only
        // in the text, and decisoDaMedia keeps the draw by lot from running. Equal averages leave
        // the tie to the lot.
        if (mediaCasa != mediaFuori) {
            const bool casaVince = mediaCasa > mediaFuori;
            const int vincitore = casaVince ? Casa : Fuori;
            f.spareggio = QStringLiteral("La squadra ") + (casaVince ? f.nomeCasa : f.nomeFuori)
                + QStringLiteral(" vince grazie al migliore Totale Squadra medio (")
                + TestoNumero(dati.totaliMedi[vincitore]).trimmed() + QStringLiteral(" contro ")
                + TestoNumero(dati.totaliMedi[1 - vincitore]).trimmed() + QStringLiteral(").");
            f.spareggioVisibile = true;
            decisoDaMedia = true;
        }
    }
    if (dati.sorteggia && segnati[Casa] == segnati[Fuori] && !decisoDaMedia) {
        const double estratto = Sorteggia(dati.idLega, dati.idIncontro, kScopoSorteggioRigori);
        // A draw of 0.49 gives d = 3 and the home side, 0.5 gives d = 4 and the away side. The
        // winner gets one extra goal, so 5-5 becomes 6-5.
        const int d = static_cast<int>(std::floor(6 * estratto + 1));
        const int vincitore = d >= 4 ? Fuori : Casa;
        ++golRigori[vincitore];
        f.spareggio = QStringLiteral("La squadra ") + (vincitore == Casa ? f.nomeCasa : f.nomeFuori)
            + QStringLiteral(" vince grazie al sorteggio.");
        f.spareggioVisibile = true;
    }
    f.golCasa = QString::number(golRigori[Casa]);
    f.golFuori = QString::number(golRigori[Fuori]);
    esito.gol = golRigori;

    if (avvisi)
        avvisi->mostraRigori(f);
    // Added to the score, not assigned, so a second call on the same gol counts the shoot-out
    // twice; esito.gol holds the shoot-out alone.
    gol[Casa] += golRigori[Casa];
    gol[Fuori] += golRigori[Fuori];
    // An empty result means the shoot-out was computed, not that somebody won: with both
    // tie-breaks off the sides can remain level.
    return std::nullopt;
}

} // namespace qvr
