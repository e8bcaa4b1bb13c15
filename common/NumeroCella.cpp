#include "common/NumeroCella.h"

#include "common/LocaleSeparators.h"

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// The text in the "C" form that QString::toDouble reads ("-12.5"), or nothing when `testo`
// is no number nor the start of one.
struct Lettura
{
    FormaNumeroCella forma;
    QString comeC;
};

Lettura leggi(const QString &testo)
{
    Lettura l;
    const QString t = testo.trimmed();
    const QString simbolo = GetSeparatoreDecimale();
    bool virgola = false;
    int cifre = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (i == 0 && (c == u'-' || c == u'+')) {
            l.forma.negativa = c == u'-';
            l.comeC += c;
        } else if (c >= u'0' && c <= u'9') {
            l.comeC += c;
            ++cifre;
            if (virgola)
                ++l.forma.decimali;
        } else if (!virgola && !simbolo.isEmpty() && QStringView(t).mid(i).startsWith(simbolo)) {
            virgola = true;
            l.comeC += u'.';
            i += simbolo.size() - 1;
        } else if (!virgola && c == u'.') {
            virgola = true;
            l.comeC += u'.';
        } else {
            return {};
        }
    }
    l.forma.valida = true;
    l.forma.completa = cifre > 0;
    l.forma.segnoDecimale = virgola;
    return l;
}

} // namespace THIS_FILE
} // namespace

QString TestoNumeroCella(double valore, int decimali)
{
    QString testo = QString::number(valore, 'f', std::clamp(decimali, 0, 14));
    // "-0,000" is zero.
    if (testo.startsWith(u'-') && testo.mid(1).remove(u'0').remove(u'.').isEmpty())
        testo.remove(0, 1);
    return testo.replace(u'.', GetSeparatoreDecimale());
}

std::optional<double> LeggiNumeroCella(const QString &testo)
{
    const THIS_FILE::Lettura l = THIS_FILE::leggi(testo);
    if (!l.forma.completa)
        return std::nullopt;
    bool ok = false;
    const double valore = l.comeC.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return valore == 0 ? 0.0 : valore;
}

FormaNumeroCella EsaminaNumeroCella(const QString &testo)
{
    return THIS_FILE::leggi(testo).forma;
}

} // namespace qvr
