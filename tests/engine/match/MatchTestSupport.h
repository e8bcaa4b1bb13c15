#pragma once
// Small builders for the match calculation's tests: players with hand-set grades and points,
// line-ups in role order, and competitions with the rules a case needs.
#include "db/records/cCompetizione.h"
#include "db/records/cFascia.h"
#include "engine/match/MatchTypes.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <initializer_list>

namespace qvr::test {

// A player graded `voto` (no grade when -1) whose fantasy points are `punti` (the grade when
// left out). Names sort by role and then by id, as the loader gives them.
inline GiocatoreCalcolo Gioc(qint32 id, int ruolo, int pos, double voto, double punti = -1000)
{
    GiocatoreCalcolo g;
    g.ID = id;
    g.Nome = QStringLiteral("Giocatore %1").arg(id, 3, 10, QLatin1Char('0'));
    g.Ruolo = static_cast<quint8>(ruolo);
    g.Pos = static_cast<qint16>(pos);
    g.IDSquadraDiA = 1;
    g.conVoto = voto != -1;
    g.conVotoGP = g.conVoto;
    g.voto = VotoFonti{voto, 1};
    g.votoMedio = voto;
    const double p = punti == -1000 ? (voto == -1 ? 0 : voto) : punti;
    g.punti = VotoFonti{p, 1};
    g.puntiProposta = g.punti;
    return g;
}

// Eleven starters 1-4-4-2 with ids from `primo`, all graded `voto`, then a bench.
inline FormazioneCalcolo Undici(qint32 primo, double voto, std::initializer_list<GiocatoreCalcolo> panchina = {})
{
    FormazioneCalcolo f;
    f.append(Gioc(primo, 1, 0, voto));
    for (int i = 1; i <= 4; ++i)
        f.append(Gioc(primo + i, 2, 0, voto));
    for (int i = 5; i <= 8; ++i)
        f.append(Gioc(primo + i, 3, 0, voto));
    for (int i = 9; i <= 10; ++i)
        f.append(Gioc(primo + i, 4, 0, voto));
    for (const auto &g : panchina)
        f.append(g);
    // Role order, as the loader guarantees; the starters take penalties in that order.
    std::stable_sort(f.begin(), f.end(), [](const auto &a, const auto &b) { return a.Ruolo < b.Ruolo; });
    qint16 rigore = 0;
    for (auto &g : f) {
        if (g.Pos == 0)
            g.Rig = ++rigore;
    }
    return f;
}

inline GiocatoreCalcolo &Per(FormazioneCalcolo &f, qint32 id)
{
    return *std::find_if(f.begin(), f.end(), [id](const GiocatoreCalcolo &g) { return g.ID == id; });
}

// The 1-based position of a player's row.
inline qint16 RigaDi(const FormazioneCalcolo &f, qint32 id)
{
    for (int i = 0; i < f.size(); ++i) {
        if (f[i].ID == id)
            return static_cast<qint16>(i + 1);
    }
    return 0;
}

// The same players, with no grade for the listed ones.
inline FormazioneCalcolo Senza(FormazioneCalcolo f, std::initializer_list<qint32> senzaVoto)
{
    for (auto &g : f) {
        for (qint32 id : senzaVoto) {
            if (g.ID == id) {
                g.conVoto = g.conVotoGP = false;
                g.voto = VotoFonti{-1, 1};
            }
        }
    }
    return f;
}

inline cCompetizione Competizione()
{
    cCompetizione c;
    c.Nome = QStringLiteral("Campionato");
    c.UsaQuot1 = true;
    c.NumeroSostituzioni = 3;
    c.NumeroRisUfficio = 99;
    c.VotoDUfficio = 5;
    c.VotoDUfficioPort = 4;
    return c;
}

inline cFascia Fascia(double min, double max, double valore)
{
    cFascia f;
    f.Min = min;
    f.Max = max;
    f.Valore = valore;
    return f;
}

// Goal bands from 66 in steps of 6: 66 -> 1, 72 -> 2, 78 -> 3 ... closed by a last band.
inline QList<cFascia> FasceGolStandard()
{
    QList<cFascia> f;
    for (int i = 0; i < 8; ++i)
        f.append(Fascia(66 + 6 * i, 71.5 + 6 * i, i + 1));
    return f;
}

} // namespace qvr::test
