/*
 * Turns lists of matches into chart series without touching the database. Each chart function lays
 * out a Tela with one column per team, walks the matches while ContaRighe turns their matchdays
 * into rows, writes the points and then sets the value axis. The matches must come sorted by
 * matchday, because rows only move forward. Averages and progression also keep a sum per team,
 * which has to include the earlier matches before the first point is written.
 */
#include "views/standings/GraficiClassifica.h"

#include <cmath>

namespace qvr {

namespace {
namespace THIS_FILE {

// Types 1 and 4 to 8 have two scoring sides. Types 2 and 3 use the home side alone, and any other
// type draws nothing, though it can still open a row.
bool partitaTraDue(qint32 tipo)
{
    return tipo == 1 || (tipo >= 4 && tipo <= 8);
}
constexpr qint32 kRiposo = 2;
constexpr qint32 kGranPremio = 3;

double punteggioCasa(const cIncontro &i, Punteggio p)
{
    return p == Punteggio::Parziale ? i.ParzCasa : i.TotCasa;
}

double punteggioFuori(const cIncontro &i, Punteggio p)
{
    return p == Punteggio::Parziale ? i.ParzFuori : i.TotFuori;
}

// The chart being built: N columns and the rows the matches open, with the highest and
// lowest value written.
class Tela
{
public:
    explicit Tela(const QList<SquadraGrafico> &squadre)
    {
        // Columns follow the order of the teams and count from 1, so a series sits at index column
        // - 1 and 0 stays free to mean "not found".
        qint16 colonna = 0;
        for (const SquadraGrafico &s : squadre) {
            mappa.append({s.id, s.idLega, ++colonna});
            dati.serie.append({EtichettaColonna(s), {}});
        }
        // One row exists from the start, matching ContaRighe, which begins at row 1.
        aggiungiRighe(1);
    }

    int righe() const { return dati.righe(); }
    void aggiungiRighe(int n)
    {
        // Labels and points grow together, so each series has one point per label. A smaller n
        // changes nothing: rows are never removed.
        while (dati.righe() < n) {
            dati.etichetteRighe.append(QString());
            for (SerieGrafico &s : dati.serie)
                s.punti.append(std::nullopt);
        }
    }
    qint16 colonna(qint32 id, qint32 idLega) const { return CercaColonnaSquadra(mappa, id, idLega); }
    // Column and row from 1; a column 0 (a team outside the map) takes nothing.
    bool scrivi(qint16 colonna, int riga, double valore, bool estremi = true)
    {
        if (colonna < 1 || colonna > dati.serie.size() || riga < 1 || riga > righe())
            return false;
        dati.serie[colonna - 1].punti[riga - 1] = valore;
        // With estremi false the value is drawn but does not stretch the axis. A bye's 0 beside
        // scores of 66 and 72 leaves the axis at 65 to 73 instead of starting it at -1.
        if (estremi) {
            massimo = std::max(massimo, valore);
            minimo = std::min(minimo, valore);
            scritto = true;
        }
        return true;
    }
    void etichetta(int riga, qint16 giornata)
    {
        if (riga >= 1 && riga <= righe())
            dati.etichetteRighe[riga - 1] = QString::number(giornata);
    }
    // floor(H + 1) and floor(W − 1); 0 to 1 when nothing was written.
    void asseValori()
    {
        // Without this exit the starting extremes, -1000 and 9999, would give an axis from 9998
        // down to -999.
        if (!scritto)
            return;
        dati.massimo = std::floor(massimo + 1);
        dati.minimo = std::floor(minimo - 1);
    }

    QList<VoceMappa> mappa;
    DatiGrafico dati;
    double massimo = -1000;
    double minimo = 9999;
    bool scritto = false;
};

// The row counter: the first played match fixes the first row's matchday, each later
// matchday opens the next row; matches other than byes make sure their row exists.
class ContaRighe
{
public:
    // Returns the row of a played match.
    int passo(const cIncontro &i, Tela &tela)
    {
        if (!m_iniziato) {
            m_ultima = i.GiornataDiA;
            m_iniziato = true;
        }
        // Matchdays 5, 5 and 7 give rows 1, 1 and 2: a matchday without played matches opens no
        // row.
        if (i.GiornataDiA > m_ultima) {
            ++m_riga;
            m_ultima = i.GiornataDiA;
        }
        // A bye moves the counter but adds no row, so the returned row can lie past the end of the
        // chart until a real match creates it.
        if (i.IDTipo != kRiposo && tela.righe() < m_riga)
            tela.aggiungiRighe(m_riga);
        return m_riga;
    }

private:
    int m_riga = 1;
    qint16 m_ultima = 0;
    bool m_iniziato = false;
};

} // namespace THIS_FILE
} // namespace

const QStringList &VociTipoGrafico()
{
    // The order must match the constants of tipo_grafico, and the size is the upper bound that
    // CostruisciGrafico checks the chart type against.
    static const QStringList voci{QStringLiteral("Parziali squadra"), QStringLiteral("Parziali squadra medi"),
                                  QStringLiteral("Totali squadra"), QStringLiteral("Totali squadra medi"),
                                  QStringLiteral("Posizione in classifica")};
    return voci;
}

QString EtichettaColonna(const SquadraGrafico &squadra)
{
    const QString nome = squadra.nome.trimmed();
    return squadra.idLega == 0 ? nome : u'{' + nome + u'}';
}

qint16 CercaColonnaSquadra(const QList<VoceMappa> &mappa, qint32 id, qint32 idLega)
{
    for (const VoceMappa &v : mappa)
        if (v.id == id && v.idLega == idLega)
            return v.colonna;
    return 0;
}

DatiGrafico GraficoPerGiornata(const QList<SquadraGrafico> &squadre, const QList<cIncontro> &incontri,
                               Punteggio punteggio)
{
    THIS_FILE::Tela tela(squadre);
    THIS_FILE::ContaRighe conta;
    for (const cIncontro &i : incontri) {
        if (!i.Giocato)
            continue;
        const int r = conta.passo(i, tela);
        const qint16 casa = tela.colonna(i.IDCasa, i.IDLegaCasa);
        if (i.IDTipo == THIS_FILE::kRiposo) {
            // Within a matchday the order counts: from row 2 on, a bye that comes before the first
            // real match finds no row and leaves its point empty.
            if (tela.righe() >= r)
                tela.scrivi(casa, r, 0, false);
        } else if (i.IDTipo == THIS_FILE::kGranPremio) {
            tela.scrivi(casa, r, THIS_FILE::punteggioCasa(i, punteggio));
            tela.etichetta(r, i.GiornataDiA);
        } else if (THIS_FILE::partitaTraDue(i.IDTipo)) {
            tela.scrivi(casa, r, THIS_FILE::punteggioCasa(i, punteggio));
            tela.scrivi(tela.colonna(i.IDFuori, i.IDLegaFuori), r, THIS_FILE::punteggioFuori(i, punteggio));
            tela.etichetta(r, i.GiornataDiA);
        }
    }
    tela.asseValori();
    tela.dati.soloVisAbilitato = false;
    return tela.dati;
}

DatiGrafico GraficoMedie(const QList<SquadraGrafico> &squadre, const QList<cIncontro> &precedenti, qint16 prima,
                         const QList<cIncontro> &incontri, Punteggio punteggio)
{
    THIS_FILE::Tela tela(squadre);
    const qsizetype n = squadre.size();
    QList<double> somma(n, 0.0);
    QList<int> riposi(n, 0);
    int giornatePrecedenti = 0;

    const auto conta = [&](qint16 colonna, double valore) {
        if (colonna >= 1)
            somma[colonna - 1] += valore;
    };
    const auto riposa = [&](qint16 colonna) {
        if (colonna >= 1)
            ++riposi[colonna - 1];
    };

    qint16 ultima = 0;
    for (const cIncontro &i : precedenti) {
        // The list of earlier matches may be the whole group's, so the cut at prima keeps the
        // matches drawn below from being summed twice.
        if (!i.Giocato || i.GiornataDiA >= prima)
            continue;
        // Counts distinct matchdays, not matches, and relies on ascending order. Matchdays with
        // only byes count too, which is why byes are subtracted per team later.
        if (i.GiornataDiA > ultima) {
            ++giornatePrecedenti;
            ultima = i.GiornataDiA;
        }
        const qint16 casa = tela.colonna(i.IDCasa, i.IDLegaCasa);
        if (i.IDTipo == THIS_FILE::kRiposo) {
            riposa(casa);
        } else if (i.IDTipo == THIS_FILE::kGranPremio) {
            conta(casa, THIS_FILE::punteggioCasa(i, punteggio));
        } else if (THIS_FILE::partitaTraDue(i.IDTipo)) {
            conta(casa, THIS_FILE::punteggioCasa(i, punteggio));
            conta(tela.colonna(i.IDFuori, i.IDLegaFuori), THIS_FILE::punteggioFuori(i, punteggio));
        }
    }

    THIS_FILE::ContaRighe righe;
    const auto media = [&](qint16 colonna, int r, double valore) {
        if (colonna < 1)
            return;
        // The sum grows before the division, so the point includes its own match. With 2 earlier
        // matchdays, row 3 and 1 bye, a sum of 280 is divided by 2 + 3 - 1 = 4 and gives 70.
        somma[colonna - 1] += valore;
        // Every counted matchday but the team's byes; a team resting on every one has no average.
        const int giornate = giornatePrecedenti + r - riposi[colonna - 1];
        if (giornate > 0)
            tela.scrivi(colonna, r, somma[colonna - 1] / giornate);
    };
    for (const cIncontro &i : incontri) {
        if (!i.Giocato)
            continue;
        const int r = righe.passo(i, tela);
        const qint16 casa = tela.colonna(i.IDCasa, i.IDLegaCasa);
        if (i.IDTipo == THIS_FILE::kRiposo) {
            riposa(casa);
        } else if (i.IDTipo == THIS_FILE::kGranPremio) {
            media(casa, r, THIS_FILE::punteggioCasa(i, punteggio));
            tela.etichetta(r, i.GiornataDiA);
        } else if (THIS_FILE::partitaTraDue(i.IDTipo)) {
            media(casa, r, THIS_FILE::punteggioCasa(i, punteggio));
            media(tela.colonna(i.IDFuori, i.IDLegaFuori), r, THIS_FILE::punteggioFuori(i, punteggio));
            tela.etichetta(r, i.GiornataDiA);
        }
    }

    // A bye, or a matchday without a match of the team, repeats the team's last average.
    for (SerieGrafico &s : tela.dati.serie)
        for (int r = 1; r < s.punti.size(); ++r)
            if (!s.punti[r])
                s.punti[r] = s.punti[r - 1];
    // The repeated averages went through scrivi when first written, so filling the gaps does not
    // change the extremes.
    tela.asseValori();
    return tela.dati;
}

DatiGrafico GraficoPosizione(const QList<SquadraGrafico> &squadre, const QList<cIncontro> &precedenti, qint16 prima,
                             const QList<cIscritta> &iscritte, const QList<cIncontro> &incontri, int puntiVittoria,
                             qint16 limite, std::optional<std::pair<qint16, qint16>> intervallo)
{
    THIS_FILE::Tela tela(squadre);
    QList<double> totale(squadre.size(), 0.0);
    const auto aggiungi = [&](qint16 colonna, double punti) {
        if (colonna >= 1)
            totale[colonna - 1] += punti;
    };
    // The points of one match; the columns of its two sides.
    const auto punti = [&](const cIncontro &i, qint16 casa, qint16 fuori) {
        // A type 3 match adds its total score itself as points, whatever the goals say.
        if (i.IDTipo == THIS_FILE::kGranPremio) {
            aggiungi(casa, i.TotCasa);
        } else if (THIS_FILE::partitaTraDue(i.IDTipo)) {
            // With 3 points for a win, 2-1 gives the home side 3 and the other side nothing, while
            // 1-1 gives 1 each. A bye matches neither branch and adds nothing.
            if (i.GolCasa == i.GolFuori) {
                aggiungi(casa, 1);
                aggiungi(fuori, 1);
            } else if (i.GolCasa > i.GolFuori) {
                aggiungi(casa, puntiVittoria);
            } else {
                aggiungi(fuori, puntiVittoria);
            }
        }
    };

    for (const cIncontro &i : precedenti)
        if (i.Giocato && i.GiornataDiA < prima)
            punti(i, tela.colonna(i.IDCasa, i.IDLegaCasa), tela.colonna(i.IDFuori, i.IDLegaFuori));
    // Bonus and malus go in before the first point is drawn, so each point of the line already
    // carries them.
    for (const cIscritta &e : iscritte)
        aggiungi(tela.colonna(e.IDSquadra, e.IDLega), e.PuntiBonusMalus);

    THIS_FILE::ContaRighe righe;
    for (const cIncontro &i : incontri) {
        // Matches past limite are dropped before the row counter sees them, so they open no rows.
        if (!i.Giocato || i.GiornataDiA > limite)
            continue;
        const int r = righe.passo(i, tela);
        // Resting teams do not raise the rows in the other charts; here every counted match
        // keeps its row.
        tela.aggiungiRighe(r);
        // Other types keep the row just opened but give it neither points nor a label.
        if (i.IDTipo < 1 || i.IDTipo > 8)
            continue;
        const qint16 casa = tela.colonna(i.IDCasa, i.IDLegaCasa);
        const qint16 fuori = tela.colonna(i.IDFuori, i.IDLegaFuori);
        // Points are added before the totals are written, so a row shows the standing after its
        // match. On a bye the total is unchanged and the line stays flat; a team with no match at
        // all on the matchday gets an empty point.
        punti(i, casa, fuori);
        if (casa >= 1)
            tela.scrivi(casa, r, totale[casa - 1]);
        if (THIS_FILE::partitaTraDue(i.IDTipo) && fuori >= 1)
            tela.scrivi(fuori, r, totale[fuori - 1]);
        tela.etichetta(r, i.GiornataDiA);
    }

    DatiGrafico &d = tela.dati;
    // This axis does not use asseValori: it starts at 0 and ends one above the truncated highest
    // total, so 41.5 gives 42. The floor of 1 keeps the range from collapsing when no total is
    // above 0.
    d.minimo = 0;
    d.massimo = tela.scritto ? std::max(1.0, std::trunc(tela.massimo) + 1) : 1;
    d.asseOrizzontale = intervallo;
    return d;
}

} // namespace qvr
