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
        if (opzioni.noSenzaVoto && (g == -1.0 || g == 0.0))
            continue;
        ++n;
        if (dati.righe.size() < n)
            dati.righe.append(RigaGrafico{});
        RigaGrafico &riga = dati.righe[n - 1];
        riga.etichetta = QString::number(i);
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

QList<double> ValoriSerie(const DatiGraficoScheda &dati, int serie)
{
    QList<double> valori;
    for (const RigaGrafico &r : dati.righe) {
        const std::optional<double> &v = serie == 1 ? r.serie1 : r.serie2;
        if (v)
            valori.append(*v);
    }
    return valori;
}

std::optional<LineeSerie> CalcolaLinee(const QList<double> &valori)
{
    if (valori.isEmpty())
        return std::nullopt;
    const double n = double(valori.size());
    LineeSerie l;
    l.minimo = valori.front();
    l.massimo = valori.front();
    double somma = 0;
    for (double v : valori) {
        somma += v;
        l.minimo = std::min(l.minimo, v);
        l.massimo = std::max(l.massimo, v);
    }
    l.media = somma / n;
    double scarti = 0, sxy = 0, sxx = 0;
    const double mediaX = (n + 1) / 2;
    for (qsizetype i = 0; i < valori.size(); ++i) {
        const double d = valori[i] - l.media;
        scarti += d * d;
        const double dx = double(i + 1) - mediaX;
        sxy += dx * d;
        sxx += dx * dx;
    }
    l.devSt = std::sqrt(scarti / n);
    l.pendenza = sxx > 0 ? sxy / sxx : 0;
    l.intercetta = l.media - l.pendenza * mediaX;
    return l;
}

AsseValori AsseFisso(int minimo, int massimo)
{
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
