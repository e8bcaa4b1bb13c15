/*
 * Turns the values of one comparison row into one mark per column, in column order. SegniRiga
 * reads each text through ValoreCellaConfronto, finds the row's extremes in a first pass and marks
 * the cells equal to them in a second. SegniPartitaEstrema works on numbers, gathers the columns
 * tied on the first key and lets the second key choose one of them at each end. The functions
 * share no state.
 */
#include "views/team/ConfrontoSquadre.h"

#include "platform/locale/UserLocale.h"

namespace qvr {

double ValoreCellaConfronto(const QString &testo, ValoreCella modo)
{
    QString parte = testo;
    const QChar separatore = modo == ValoreCella::PrimaDeiDuePunti ? u':' : u'(';
    if (modo != ValoreCella::Intero) {
        const qsizetype k = parte.indexOf(separatore);
        // A cell without the separator is read whole, so a plain "0" still counts as 0 in the rows
        // that normally carry a detail.
        if (k >= 0)
            parte = parte.left(k);
    }
    parte = parte.trimmed();
    if (parte.isEmpty())
        return 0;
    const QString decimale = locale::decimalSymbol();
    if (decimale != QStringLiteral(".")) {
        if (parte.contains(u'.'))
            return 0;
        parte.replace(decimale, QStringLiteral("."));
    }
    bool ok = false;
    const double valore = parte.toDouble(&ok);
    return ok ? valore : 0;
}

QList<SegnoEstremo> SegniRiga(const QStringList &celle, ValoreCella modo)
{
    QList<double> valori;
    double massimo = modo == ValoreCella::Intero ? -100000000.0 : 0.0;
    double minimo = 1000000.0;
    for (const QString &cella : celle) {
        const double v = ValoreCellaConfronto(cella, modo);
        valori.append(v);
        if (v >= massimo)
            massimo = v;
        if (v <= minimo)
            minimo = v;
    }
    QList<SegnoEstremo> segni;
    for (double v : valori) {
        // Exact comparison works because both extremes are copies of values in this list. The
        // highest is tested first, which settles a row where the two coincide.
        if (v == massimo)
            segni.append(SegnoEstremo::Massimo);
        else if (v == minimo)
            segni.append(SegnoEstremo::Minimo);
        else
            segni.append(SegnoEstremo::Nessuno);
    }
    return segni;
}

QList<SegnoEstremo> SegniPartitaEstrema(const QList<std::optional<int>> &primaChiave, const QList<int> &secondaChiave)
{
    int massimo = 0;
    int minimo = 10000;
    for (const auto &v : primaChiave) {
        if (!v)
            continue;
        if (*v >= massimo)
            massimo = *v;
        if (*v <= minimo)
            minimo = *v;
    }
    QList<qsizetype> alti, bassi;
    for (qsizetype c = 0; c < primaChiave.size(); ++c) {
        if (!primaChiave.at(c))
            continue;
        if (*primaChiave.at(c) == massimo)
            alti.append(c);
        if (*primaChiave.at(c) == minimo)
            bassi.append(c);
    }
    // A second list shorter than the first counts as 0 for the columns it lacks.
    auto seconda = [&](qsizetype c) { return secondaChiave.value(c, 0); };

    qsizetype primo = -1;
    if (alti.size() == 1) {
        primo = alti.first();
    } else {
        // With first keys 3, 5, 5 and second keys 0, 2, 1, columns 1 and 2 tie at 5 and column 2
        // wins with 1. If no column has a first key the loop does not run and `primo` stays -1.
        int meno = 10000;
        for (qsizetype c : alti)
            if (seconda(c) <= meno) {
                meno = seconda(c);
                primo = c;
            }
    }
    qsizetype ultimo = -1;
    if (bassi.size() == 1) {
        ultimo = bassi.first();
    } else {
        int piu = 0;
        for (qsizetype c : bassi)
            if (seconda(c) >= piu) {
                piu = seconda(c);
                ultimo = c;
            }
    }

    QList<SegnoEstremo> segni(primaChiave.size(), SegnoEstremo::Nessuno);
    if (ultimo >= 0)
        segni[ultimo] = SegnoEstremo::Minimo;
    // Written after the lowest, so a column that is both, such as the only one with a match, ends
    // up marked as highest.
    if (primo >= 0)
        segni[primo] = SegnoEstremo::Massimo;
    return segni;
}

} // namespace qvr
