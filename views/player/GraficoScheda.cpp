/*
 * Turns a player's season into the plain values a chart draws. PuntiGrafico grades the matchdays
 * of the range and makes the rows, PuntiSerie takes one series out of those rows as positioned
 * points, and CalcolaLinee reduces such points to mean, extremes, deviation and trend. The
 * functions share no state and work from their arguments, so the chain can be run again whenever
 * an option changes.
 */
#include "views/player/GraficoScheda.h"

#include "common/Numbers.h"
#include "db/records/SerieARecords.h"
#include "engine/grades/FantasyPoints.h"
#include "engine/grades/GradeCombination.h"
#include "platform/grid/Cell.h"

#include <cmath>

namespace qvr::scheda {

DatiGraficoScheda PuntiGrafico(const ContestoVoti &contesto, const ListaStagione &punteggi, qint16 ruolo,
                               const OpzioniGrafico &opzioni)
{
    DatiGraficoScheda dati;
    dati.tipo = opzioni.tipo;
    dati.serie = opzioni.tipo == TipoGrafico::Entrambe ? 2 : 1;
    dati.linee = opzioni.linee;
    const bool voto = opzioni.tipo != TipoGrafico::Fantamedia;
    int n = 0;
    for (int i = opzioni.da; i <= opzioni.a; ++i) {
        const cPunteggio p = i >= 0 && i < punteggi.size() && punteggi[i] ? *punteggi[i] : cPunteggio{};
        const double g = opzioni.codice == 0 ? CalcolaVotoCombinato(contesto, p, 0)
                                             : CalcolaVotoPerFonti(contesto, p, opzioni.codice);
        const bool senzaVoto = g == -1.0 || g == 0.0;
        if (opzioni.noSenzaVoto && senzaVoto)
            continue;
        ++n;
        // The data starts with one empty row, so the first matchday kept fills that row and later
        // ones append. If no matchday is kept, the empty row remains.
        if (dati.righe.size() < n)
            dati.righe.append(RigaGrafico{});
        RigaGrafico &riga = dati.righe[n - 1];
        riga.etichetta = QString::number(i);
        if (senzaVoto)
            continue;
        const double f = opzioni.codice == 0 ? CalcolaFantapunti(contesto, p, ruolo, 0, g)
                                             : CalcolaFantapuntiFonti(contesto, p, ruolo, opzioni.codice, g);
        if (voto) {
            riga.serie1 = g;
            if (opzioni.tipo == TipoGrafico::Entrambe)
                riga.serie2 = f;
        } else {
            riga.serie1 = f;
        }
    }
    return dati;
}

QList<PuntoSerie> PuntiSerie(const DatiGraficoScheda &dati, int serie)
{
    QList<PuntoSerie> punti;
    for (qsizetype i = 0; i < dati.righe.size(); ++i) {
        const std::optional<double> &v = serie == 1 ? dati.righe[i].serie1 : dati.righe[i].serie2;
        // The position counts rows, not matchdays: for matchdays 5 to 7 with 6 left out, 7 stands
        // at position 2. A row kept without a value still uses up its position.
        if (v)
            punti.append({int(i + 1), *v});
    }
    return punti;
}

std::optional<LineeSerie> CalcolaLinee(const QList<PuntoSerie> &punti)
{
    if (punti.isEmpty())
        return std::nullopt;
    const double n = double(punti.size());
    LineeSerie l;
    l.minimo = punti.front().valore;
    l.massimo = punti.front().valore;
    double somma = 0, sommaX = 0;
    for (const PuntoSerie &p : punti) {
        somma += p.valore;
        sommaX += p.posizione;
        l.minimo = std::min(l.minimo, p.valore);
        l.massimo = std::max(l.massimo, p.valore);
    }
    l.media = somma / n;
    double scarti = 0, sxy = 0, sxx = 0;
    const double mediaX = sommaX / n;
    for (const PuntoSerie &p : punti) {
        const double d = p.valore - l.media;
        scarti += d * d;
        const double dx = p.posizione - mediaX;
        sxy += dx * d;
        sxx += dx * dx;
    }
    l.devSt = std::sqrt(scarti / n);
    // A single point has no horizontal spread, so the slope is set to 0 instead of dividing by
    // zero. For the points (1, 6) and (3, 7), sxy is 1 and sxx is 2: slope 0.5, intercept 6.5 -
    // 0.5 * 2 = 5.5.
    l.pendenza = sxx > 0 ? sxy / sxx : 0;
    l.intercetta = l.media - l.pendenza * mediaX;
    return l;
}

AsseValori AsseFisso(int minimo, int massimo)
{
    // The 1 is added after the conversion to double, so even the largest int can't overflow.
    if (minimo >= massimo)
        return {double(minimo), double(minimo) + 1};
    return {double(minimo), double(massimo)};
}

int LimiteArrotondato(double valore)
{
    return int(std::nearbyint(valore));
}

QString TestoPunto(double valore, bool approssima)
{
    return grid::numberText(Arrotonda3Decimali(valore, approssima));
}

} // namespace qvr::scheda
