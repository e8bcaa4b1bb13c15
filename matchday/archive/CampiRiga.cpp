#include "matchday/archive/CampiRiga.h"

#include "common/Numbers.h"

namespace qvr {

// The fields look into the line, without a copy of each: a grade file has 35 on each line.
// The fields are cut by hand in one pass over the line, as split() cuts them (an empty field
// between two TABs, and one after a closing TAB): split() went through its general path for
// every line of a few thousand, growing its list a field at a time.
CampiRiga::CampiRiga(const QString &riga)
    : m_riga(riga)
{
    constexpr qsizetype kCampiDiUnaRigaVoti = 48;
    m_campi.reserve(kCampiDiUnaRigaVoti);
    const QChar *const testo = m_riga.constData();
    const qsizetype lunghezza = m_riga.size();
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < lunghezza; ++i) {
        if (testo[i] == u'\t') {
            m_campi.append(QStringView(testo + inizio, i - inizio));
            inizio = i + 1;
        }
    }
    m_campi.append(QStringView(testo + inizio, lunghezza - inizio));
}

QStringView CampiRiga::campo(int n) const
{
    return n >= 1 && n <= m_campi.size() ? m_campi.at(n - 1) : QStringView();
}

namespace {
namespace THIS_FILE {

// The files' fields are checked by hand rather than by regular expressions: the grade and
// roster imports check a dozen fields on each of a few thousand lines.

bool cifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The run of ASCII digits of `t` from `da`: where it ends.
qsizetype fineCifre(QStringView t, qsizetype da)
{
    while (da < t.size() && cifra(t.at(da)))
        ++da;
    return da;
}

// The value of the digits of `t` from `da` to `a`, at most 18 of them.
qint64 valoreCifre(QStringView t, qsizetype da, qsizetype a)
{
    qint64 valore = 0;
    for (qsizetype i = da; i < a; ++i)
        valore = valore * 10 + (t.at(i).unicode() - u'0');
    return valore;
}

} // namespace THIS_FILE
} // namespace

std::optional<qint64> InteroInIntervallo(QStringView testo, qint64 minimo, qint64 massimo)
{
    const QStringView t = testo.trimmed();
    const bool segno = !t.isEmpty() && (t.at(0) == u'+' || t.at(0) == u'-');
    const qsizetype inizio = segno ? 1 : 0;
    const qsizetype cifre = t.size() - inizio;
    // Up to 18 digits: every such number fits, signed, in 64 bits.
    if (cifre < 1 || cifre > 18 || THIS_FILE::fineCifre(t, inizio) != t.size())
        return std::nullopt;
    const qint64 assoluto = THIS_FILE::valoreCifre(t, inizio, t.size());
    const qint64 valore = segno && t.at(0) == u'-' ? -assoluto : assoluto;
    if (valore < minimo || valore > massimo)
        return std::nullopt;
    return valore;
}

std::optional<double> VotoDaFile(QStringView testo)
{
    const QStringView t = testo.trimmed();
    if (!t.isEmpty()) {
        // An optional minus, up to 6 digits, and a "," or "." with up to 6 more; at least one
        // digit before the separator or after it.
        const qsizetype inizio = t.at(0) == u'-' ? 1 : 0;
        const qsizetype fineIntera = THIS_FILE::fineCifre(t, inizio);
        const qsizetype intere = fineIntera - inizio;
        qsizetype decimali = 0;
        bool separatore = false;
        qsizetype fine = fineIntera;
        if (fine < t.size() && (t.at(fine) == u',' || t.at(fine) == u'.')) {
            separatore = true;
            fine = THIS_FILE::fineCifre(t, fineIntera + 1);
            decimali = fine - fineIntera - 1;
        }
        const bool valido = fine == t.size() && intere <= 6 && decimali <= 6
                            && (intere >= 1 || (separatore && decimali >= 1));
        if (!valido)
            return std::nullopt;
    }
    const double valore = StrToDbl(t);
    if (valore == 0)
        return -1.0;
    if (valore == -1)
        return 0.0;
    return valore;
}

std::optional<quint8> RuoloDaLettera(QStringView testo)
{
    const QStringView t = testo.trimmed();
    static const QString lettere = QStringLiteral("PDCA");
    if (t.size() != 1)
        return std::nullopt;
    const qsizetype i = lettere.indexOf(t.at(0).toUpper());
    return i < 0 ? std::nullopt : std::optional<quint8>(quint8(i + 1));
}

std::optional<QDateTime> DataDaTesto(const QString &testo)
{
    const QString t = testo.trimmed();
    // Three runs of digits and the two characters between them.
    const qsizetype fine1 = THIS_FILE::fineCifre(t, 0);
    if (fine1 == 0 || fine1 >= t.size())
        return std::nullopt;
    const QChar sep1 = t.at(fine1);
    const qsizetype fine2 = THIS_FILE::fineCifre(t, fine1 + 1);
    if (fine2 == fine1 + 1 || fine2 >= t.size())
        return std::nullopt;
    const QChar sep2 = t.at(fine2);
    const qsizetype fine3 = THIS_FILE::fineCifre(t, fine2 + 1);
    if (fine3 != t.size())
        return std::nullopt;
    const qsizetype n1 = fine1, n2 = fine2 - fine1 - 1, n3 = fine3 - fine2 - 1;
    const auto separatore = [](QChar c) { return c == u'/' || c == u'.' || c == u'-'; };
    QDate data;
    if (n1 >= 1 && n1 <= 2 && n2 >= 1 && n2 <= 2 && n3 == 4 && separatore(sep1) && separatore(sep2))
        data = QDate(int(THIS_FILE::valoreCifre(t, fine2 + 1, fine3)), int(THIS_FILE::valoreCifre(t, fine1 + 1, fine2)),
                     int(THIS_FILE::valoreCifre(t, 0, fine1)));
    else if (n1 == 4 && n2 >= 1 && n2 <= 2 && n3 >= 1 && n3 <= 2 && sep1 == u'-' && sep2 == u'-')
        data = QDate(int(THIS_FILE::valoreCifre(t, 0, fine1)), int(THIS_FILE::valoreCifre(t, fine1 + 1, fine2)),
                     int(THIS_FILE::valoreCifre(t, fine2 + 1, fine3)));
    if (!data.isValid())
        return std::nullopt;
    return QDateTime(data, QTime(0, 0));
}

QDateTime DataNascitaPredefinita()
{
    static const QDateTime primoGennaio1900(QDate(1900, 1, 1), QTime(0, 0));
    return primoGennaio1900;
}

} // namespace qvr
