#include "common/settings/ValoreOpzione.h"

#include "common/RuntimeError.h"

#include <cmath>
#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

QString descrizione(int numero)
{
    return RuntimeError::of(numero).description();
}

// A stored text read as a number: blanks, an optional sign, digits with at most one decimal
// sign ("," or "."). Anything else is no number; the stored files hold plain decimals.
std::optional<double> testoComeNumero(const QString &testo)
{
    QString t = testo.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool segnoMeno = false;
    if (t.front() == u'-' || t.front() == u'+') {
        segnoMeno = t.front() == u'-';
        t.remove(0, 1);
    }
    bool cifre = false;
    bool decimale = false;
    for (QChar &c : t) {
        if (c.isDigit() && c.unicode() < 128) {
            cifre = true;
        } else if ((c == u',' || c == u'.') && !decimale) {
            decimale = true;
            c = u'.';
        } else {
            return std::nullopt;
        }
    }
    if (!cifre)
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return segnoMeno ? -v : v;
}

template <typename T>
std::optional<T> interoNelLimite(std::optional<double> v, QString *errore)
{
    if (!v)
        return std::nullopt;
    const double arrotondato = std::nearbyint(*v); // halves to even, as the default FP mode
    if (arrotondato < double(std::numeric_limits<T>::min())
        || arrotondato > double(std::numeric_limits<T>::max())) {
        if (errore)
            *errore = descrizione(RuntimeError::Overflow);
        return std::nullopt;
    }
    return static_cast<T>(arrotondato);
}

} // namespace THIS_FILE
} // namespace

ValoreOpzione ValoreOpzione::booleano(bool valore)
{
    ValoreOpzione v;
    v.m_tipo = Tipo::Booleano;
    v.m_booleano = valore;
    return v;
}

ValoreOpzione ValoreOpzione::intero(qint64 valore)
{
    ValoreOpzione v;
    v.m_tipo = Tipo::Intero;
    v.m_intero = valore;
    return v;
}

ValoreOpzione ValoreOpzione::decimale(double valore)
{
    ValoreOpzione v;
    v.m_tipo = Tipo::Decimale;
    v.m_decimale = valore;
    return v;
}

ValoreOpzione ValoreOpzione::testo(const QString &valore)
{
    ValoreOpzione v;
    v.m_tipo = Tipo::Testo;
    v.m_testo = valore;
    return v;
}

QString ValoreOpzione::comeTesto() const
{
    switch (m_tipo) {
    case Tipo::Vuoto:
        return {};
    case Tipo::Booleano:
        return m_booleano ? QStringLiteral("True") : QStringLiteral("False");
    case Tipo::Intero:
        return QString::number(m_intero);
    case Tipo::Decimale: {
        // 15 significant digits, as the fractional numbers of the settings files were written.
        QString t = QString::number(m_decimale, 'g', 15).toUpper();
        t.replace(u'.', u',');
        return t;
    }
    case Tipo::Testo:
        return m_testo;
    }
    return {};
}

std::optional<double> ValoreOpzione::numero(QString *errore) const
{
    switch (m_tipo) {
    case Tipo::Vuoto:
        return 0.0;
    case Tipo::Booleano:
        return m_booleano ? -1.0 : 0.0;
    case Tipo::Intero:
        return double(m_intero);
    case Tipo::Decimale:
        return m_decimale;
    case Tipo::Testo:
        break;
    }
    const auto v = THIS_FILE::testoComeNumero(m_testo);
    if (!v && errore)
        *errore = THIS_FILE::descrizione(RuntimeError::TypeMismatch);
    return v;
}

std::optional<bool> ValoreOpzione::aBooleano(QString *errore) const
{
    if (m_tipo == Tipo::Booleano)
        return m_booleano;
    const auto v = numero(errore);
    if (!v)
        return std::nullopt;
    return *v != 0.0;
}

std::optional<qint16> ValoreOpzione::aInteger(QString *errore) const
{
    return THIS_FILE::interoNelLimite<qint16>(numero(errore), errore);
}

std::optional<qint32> ValoreOpzione::aLong(QString *errore) const
{
    return THIS_FILE::interoNelLimite<qint32>(numero(errore), errore);
}

bool ValoreOpzione::operator==(const ValoreOpzione &altro) const
{
    if (m_tipo != altro.m_tipo)
        return false;
    switch (m_tipo) {
    case Tipo::Vuoto: return true;
    case Tipo::Booleano: return m_booleano == altro.m_booleano;
    case Tipo::Intero: return m_intero == altro.m_intero;
    case Tipo::Decimale: return m_decimale == altro.m_decimale;
    case Tipo::Testo: return m_testo == altro.m_testo;
    }
    return false;
}

ValoreOpzione InterpretaValoreLetto(const QString &letto, const ValoreOpzione &predefinito)
{
    QString testo = letto;
    const qsizetype nul = testo.indexOf(QChar(0));
    if (nul >= 0)
        testo.truncate(nul);
    testo = testo.trimmed();
    if (testo.isEmpty())
        return predefinito;
    const QString maiuscolo = testo.toUpper();
    if (maiuscolo == QLatin1String("TRUE") || maiuscolo == QLatin1String("VERO"))
        return ValoreOpzione::booleano(true);
    if (maiuscolo == QLatin1String("FALSE") || maiuscolo == QLatin1String("FALSO"))
        return ValoreOpzione::booleano(false);
    return ValoreOpzione::testo(testo);
}

} // namespace qvr
