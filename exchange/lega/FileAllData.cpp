/*
 * Translates between database values and the tab-separated text of the export file, in both
 * directions. For writing, ParolaTipo names a column's type, TestoValore turns a value into a
 * cell, and ComponiAllData joins the table blocks, the schema sections and a closing length line.
 * For reading, TipoDaParola and ValoreDaTesto reverse the first two steps; there a null Variant is
 * a valid empty cell, while nullopt means that the text does not fit the type. AllDataLetto then
 * serves tables already read, found by name without regard to case.
 */
#include "exchange/lega/FileAllData.h"

#include "platform/dao/Constants.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace qvr::esportazione {

namespace {
namespace THIS_FILE {

// Day 0 of OLE dates, so 31/12/1899 is day 1 and 01/01/1900 is day 2.
const QDate kGiornoZero(1899, 12, 30);
const QString kFineRiga = QStringLiteral("\r\n");

// Trims first, so a marker behind leading blanks counts too.
bool iniziaConMarca(const QString &testo)
{
    const QString t = testo.trimmed();
    return t.startsWith(kMarcaTabella) || t.startsWith(kMarcaSchema);
}

// An empty text needs quotes to differ from a null, which is written as nothing at all. Tabs and
// line ends would split the row, and a leading marker could pass for the start of a block. A quote
// mark in the middle of a text needs no quoting.
bool daVirgolettare(const QString &testo)
{
    return testo.isEmpty() || testo.startsWith(u'"') || testo.contains(u'\t') || testo.contains(u'\r')
           || testo.contains(u'\n') || iniziaConMarca(testo);
}

// Inner quote marks are doubled: a text of one quote mark and x becomes three quote marks, x and
// one more.
QString virgolettato(const QString &testo)
{
    QString doppio = testo;
    doppio.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + doppio + u'"';
}

// An OLE day number as "dd/MM/yyyy HH:mm:ss", with ",zzz" after the seconds only when the
// time has milliseconds (the clock's own times have them), so that it reads back equal.
QString testoData(double giorni)
{
    double intero = std::trunc(giorni);
    // In an OLE date the fraction counts forward from midnight even when the number is negative:
    // -1.25 is 29/12/1899 at 06:00. Hence the absolute value.
    qint64 millesimi = std::llround(std::fabs(giorni - intero) * 86400000.0);
    // Rounding can fill the whole day: 1.99999999999 gives 86400000 milliseconds, which become day
    // 2 at 00:00:00 instead of an hour 24.
    if (millesimi >= 86400000) {
        millesimi -= 86400000;
        intero += giorni < 0 ? -1 : 1;
    }
    const qint64 secondi = millesimi / 1000;
    const QDate data = kGiornoZero.addDays(qint64(intero));
    QString testo = data.toString(QStringLiteral("dd/MM/yyyy")) + u' '
                    + QStringLiteral("%1:%2:%3")
                          .arg(secondi / 3600, 2, 10, QLatin1Char('0'))
                          .arg(secondi / 60 % 60, 2, 10, QLatin1Char('0'))
                          .arg(secondi % 60, 2, 10, QLatin1Char('0'));
    if (millesimi % 1000)
        testo += QStringLiteral(",%1").arg(millesimi % 1000, 3, 10, QLatin1Char('0'));
    return testo;
}

// Accepts a date with an optional time or, with soloOra, also a bare time, which counts from day
// 0: 06:00 gives 0.25. Parts that are absent read as zero.
std::optional<double> giorniDaTesto(const QString &testo, bool soloOra)
{
    static const QRegularExpression data(QStringLiteral(
        "^(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2})[:.,](\\d{2})(?:[:.,](\\d{2})(?:,(\\d{3}))?)?)?$"));
    static const QRegularExpression ora(QStringLiteral("^(\\d{1,2})[:.,](\\d{2})(?:[:.,](\\d{2}))?$"));
    const QString t = testo.trimmed();
    qint64 giorno = 0;
    int h = 0, m = 0, s = 0, ms = 0;
    if (const auto o = ora.match(t); soloOra && o.hasMatch()) {
        h = o.captured(1).toInt();
        m = o.captured(2).toInt();
        s = o.captured(3).toInt();
    } else if (const auto d = data.match(t); d.hasMatch()) {
        const QDate q(d.captured(3).toInt(), d.captured(2).toInt(), d.captured(1).toInt());
        // The pattern lets impossible dates such as 31/02/2024 through; QDate refuses them here.
        if (!q.isValid())
            return std::nullopt;
        giorno = kGiornoZero.daysTo(q);
        h = d.captured(4).toInt();
        m = d.captured(5).toInt();
        s = d.captured(6).toInt();
        ms = d.captured(7).toInt();
    } else {
        return std::nullopt;
    }
    // The pattern checks only the number of digits, so 25:70 gets this far.
    if (h > 23 || m > 59 || s > 59)
        return std::nullopt;
    const double frazione = ((h * 3600 + m * 60 + s) * 1000.0 + ms) / 86400000.0;
    // Mirrors testoData: before day 0 the time is subtracted, so 29/12/1899 06:00 gives -1 - 0.25
    // = -1.25.
    return giorno < 0 ? double(giorno) - frazione : double(giorno) + frazione;
}

// Up to 19 digits, with an optional sign, within 64 bits: read digit by digit on the text as
// it is, as a data file holds hundreds of thousands of them.
template <class Vista>
std::optional<dao::Variant> numeroIntero(Vista t)
{
    // The template serves Latin-1 and UTF-16 views alike, as both give characters with unicode().
    // The text must be trimmed already, since a blank is refused like any other non-digit.
    qsizetype i = 0;
    const bool negativo = i < t.size() && t[i].unicode() == u'-';
    if (i < t.size() && (t[i].unicode() == u'-' || t[i].unicode() == u'+'))
        ++i;
    // Refuses a sign without digits. Leading zeros count towards the 19 digits.
    if (i == t.size() || t.size() - i > 19)
        return std::nullopt;
    quint64 v = 0; // 19 digits always fit
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    constexpr quint64 kMassimo = quint64(std::numeric_limits<qint64>::max());
    // The negative side reaches one further: -9223372036854775808 is accepted, the same digits
    // without the sign are not.
    if (v > kMassimo + (negativo ? 1 : 0))
        return std::nullopt;
    // The subtraction is unsigned, so even the lowest 64-bit value is negated without signed
    // overflow.
    return dao::Variant(static_cast<long long>(negativo ? qint64(0 - v) : qint64(v)));
}

// Digits with one decimal comma (or point) and an optional exponent.
std::optional<dao::Variant> numeroDecimale(const QString &testo)
{
    QString t = testo.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
        ++i;
    bool cifre = false, separatore = false;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c >= u'0' && c <= u'9') {
            cifre = true;
        } else if ((c == u',' || c == u'.') && !separatore) {
            separatore = true;
            t[i] = u'.';
        } else {
            // A second separator ends the loop and then fails the exponent test, so 1.234,5 is
            // refused and not read as a number with thousands.
            break;
        }
    }
    if (!cifre)
        return std::nullopt;
    if (i < t.size()) {
        if (t.at(i) != u'e' && t.at(i) != u'E')
            return std::nullopt;
        ++i;
        if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+'))
            ++i;
        const qsizetype inizio = i;
        while (i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9')
            ++i;
        // The exponent must have one to three digits and end the text: 1,5e3 gives 1500, while
        // 1,5e is refused.
        if (i == inizio || i != t.size() || i - inizio > 3)
            return std::nullopt;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return dao::Variant(v);
}

// Takes the English and Italian words in any case, and both -1 and 1 for true. Other numbers are
// refused, not taken as true.
std::optional<dao::Variant> booleano(const QString &testo)
{
    const QString t = testo.trimmed().toLower();
    if (t == u"true" || t == u"vero" || t == u"-1" || t == u"1")
        return dao::Variant(true);
    if (t == u"false" || t == u"falso" || t == u"0")
        return dao::Variant(false);
    return std::nullopt;
}

} // namespace THIS_FILE
} // namespace

QString ParolaTipo(int tipoCampo)
{
    switch (tipoCampo) {
    case dao::dbDate:
        return QStringLiteral("Date");
    case dao::dbText:
    case dao::dbMemo:
        return QStringLiteral("Text");
    case dao::dbSingle:
    case dao::dbDouble:
    case dao::dbCurrency:
        return QStringLiteral("Double");
    case dao::dbByte:
    case dao::dbInteger:
    case dao::dbLong:
        return QStringLiteral("Long");
    case dao::dbBoolean:
        return QStringLiteral("Bit");
    default:
        // Any field type not listed becomes OLE, for which TestoValore gives no text: the column
        // stays in the schema, but its cells are empty.
        return QStringLiteral("OLE");
    }
}

// The result nullopt stands for a cell with nothing in it. Dates, numbers and flags never need
// quotes; only text goes through the quoting test.
std::optional<QString> TestoValore(const dao::Variant &valore, const QString &tipo)
{
    if (valore.isNull() || tipo == u"OLE")
        return std::nullopt;
    if (tipo == u"Bit")
        return valore.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (tipo == u"Long")
        return QString::number(valore.toLongLong());
    // Writes the fewest digits that still read back to the same double. The comma agrees with the
    // DecimalSymbol line of the schema; large values may take an exponent, which numeroDecimale
    // reads.
    if (tipo == u"Double")
        return QString::number(valore.toDouble(), 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
    if (tipo == u"Date" || tipo == u"Time")
        return THIS_FILE::testoData(valore.toOleDate());
    const QString testo = valore.toString();
    return THIS_FILE::daVirgolettare(testo) ? THIS_FILE::virgolettato(testo) : testo;
}

QStringList SezioneSchema(const TabellaEsportata &tabella)
{
    QStringList righe{u'[' + tabella.nome + QStringLiteral(".txt]"),
                      QStringLiteral("Format=TabDelimited"),
                      QStringLiteral("DecimalSymbol=,"),
                      QStringLiteral("ColNameHeader=false"),
                      QStringLiteral("MaxScanRows=0"),
                      QStringLiteral("NumberDigits=3"),
                      QStringLiteral("CharacterSet=ANSI")};
    // A table without rows gets the fixed lines only. With rows, a first column ID of type Long
    // gives the line Col1=ID Long.
    if (!tabella.righe.isEmpty())
        for (int i = 0; i < tabella.colonne.size(); ++i)
            righe << QStringLiteral("Col%1=%2 %3").arg(i + 1).arg(tabella.colonne[i].nome.trimmed(), tabella.colonne[i].tipo);
    righe << QString();
    return righe;
}

// The data blocks and the schema sections may follow different orders, hence two lists. Cells are
// written exactly as given, so quoting must have been done before, as TestoValore does.
QByteArray ComponiAllData(const QList<const TabellaEsportata *> &blocchi,
                          const QList<const TabellaEsportata *> &ordineSchema)
{
    QString testo;
    // Eight characters per cell is only a guess that spares reallocations; a wrong guess changes
    // nothing in the result.
    qsizetype stima = 0;
    for (const TabellaEsportata *t : blocchi)
        stima += t->righe.size() * t->colonne.size() * 8;
    testo.reserve(stima + 65536);
    for (const TabellaEsportata *t : blocchi) {
        testo += kMarcaTabella + t->nome + THIS_FILE::kFineRiga;
        for (const auto &riga : t->righe) {
            for (int i = 0; i < riga.size(); ++i) {
                // The tab stands between cells, so a null leaves two tabs side by side, or a tab
                // at the end of the line, and the column count is kept.
                if (i > 0)
                    testo += u'\t';
                if (riga[i])
                    testo += *riga[i];
            }
            testo += THIS_FILE::kFineRiga;
        }
    }
    testo += kMarcaSchema + THIS_FILE::kFineRiga;
    for (const TabellaEsportata *t : ordineSchema)
        for (const QString &riga : SezioneSchema(*t))
            testo += riga + THIS_FILE::kFineRiga;
    // The length counts the characters of the text, not its bytes.
    QByteArray file = kMarcaUtf8 + testo.toUtf8();
    // The count covers neither the UTF-8 mark nor this last line. An accented letter such as è
    // counts as 1, although it takes two bytes.
    file += QByteArray(14, ' ') + QByteArray::number(testo.size()) + " \r\n";
    return file;
}

// The comparison is exact, including case. A word outside the list gives Sconosciuto, with which
// ValoreDaTesto refuses any cell that is not blank.
TipoTesto TipoDaParola(const QString &tipo)
{
    static const QList<std::pair<QString, TipoTesto>> parole = {
        {QStringLiteral("Text"), TipoTesto::Testo},       {QStringLiteral("OLE"), TipoTesto::Binario},
        {QStringLiteral("Long"), TipoTesto::Intero},      {QStringLiteral("Double"), TipoTesto::Decimale},
        {QStringLiteral("Bit"), TipoTesto::Booleano},     {QStringLiteral("Date"), TipoTesto::Data},
        {QStringLiteral("Time"), TipoTesto::Ora},
    };
    for (const auto &[parola, t] : parole)
        if (tipo == parola)
            return t;
    return TipoTesto::Sconosciuto;
}

// Reads an integer straight from the bytes, without building a QString. A blank field gives a null
// Variant, a malformed one nullopt, as in ValoreDaTesto.
std::optional<dao::Variant> InteroDaAscii(QByteArrayView campo)
{
    const QLatin1StringView spogliato = QLatin1StringView(campo).trimmed();
    if (spogliato.isEmpty())
        return dao::Variant();
    return THIS_FILE::numeroIntero(spogliato);
}

std::optional<dao::Variant> ValoreDaTesto(const std::optional<QString> &testo, TipoTesto tipo)
{
    if (!testo)
        return dao::Variant();
    // Text leaves before the trimming below, so its blanks are kept and an empty text does not
    // become null.
    if (tipo == TipoTesto::Testo)
        return dao::Variant(*testo);
    // Binary cells always read as null, whatever they hold, matching TestoValore, which writes
    // none.
    if (tipo == TipoTesto::Binario)
        return dao::Variant();
    const QStringView spogliato = QStringView(*testo).trimmed();
    if (spogliato.isEmpty())
        return dao::Variant();
    switch (tipo) {
    case TipoTesto::Intero:
        return THIS_FILE::numeroIntero(spogliato);
    case TipoTesto::Decimale:
        return THIS_FILE::numeroDecimale(*testo);
    case TipoTesto::Booleano:
        return THIS_FILE::booleano(*testo);
    case TipoTesto::Data:
    case TipoTesto::Ora: {
        const auto giorni = THIS_FILE::giorniDaTesto(*testo, tipo == TipoTesto::Ora);
        if (!giorni)
            return std::nullopt;
        return dao::Variant::fromOleDate(*giorni);
    }
    default:
        return std::nullopt;
    }
}

// The pointer leads into the tabelle list, so it holds only while that list is unchanged. If two
// names differ only in case, the first table wins.
const TabellaLetta *AllDataLetto::tabella(const QString &nome) const
{
    for (const TabellaLetta &t : tabelle)
        if (t.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const QList<ColonnaEsportata> *AllDataLetto::colonne(const QString &nome) const
{
    const TabellaLetta *t = tabella(nome);
    return t ? &t->colonne : nullptr;
}

// A missing table and an empty one both give 0; tabella tells them apart.
qint64 AllDataLetto::numeroRighe(const QString &nome) const
{
    const TabellaLetta *t = tabella(nome);
    return t ? t->righe.size() : 0;
}

// Hands over the rows in stored order before returning. The values are already in memory, so the
// result is always true, and a missing table simply yields no rows.
bool AllDataLetto::leggiRighe(const QString &nome, const RigaLetta &riga, QString *) const
{
    if (const TabellaLetta *t = tabella(nome))
        for (const QList<dao::Variant> &valori : t->righe)
            riga(valori);
    return true;
}


} // namespace qvr::esportazione
