/*
 * Turns stored values into JavaScript source text and saves that text as Windows-1252 files. A
 * value first passes through a converter that returns a literal, then TestoDati gathers lines and
 * array entries in memory, and ScriviFileDati encodes the whole text and writes it in one go.
 * TestoDati does no escaping, so a value must be converted before it is handed over. Its entries
 * go to the array opened last, which makes apriArray a required first call.
 */
#include "output/site/FileDatiSito.h"

#include "platform/codec/Cp1252.h"

#include <QFile>
#include <QStringList>

#include <charconv>

namespace qvr::sito {

// m_what is built from m_descrizione because the parameter has been moved from by then. This
// relies on m_descrizione being declared before m_what in the class.
ErroreSito::ErroreSito(int numero, QString descrizione)
    : m_numero(numero), m_descrizione(std::move(descrizione)), m_what(m_descrizione.toUtf8())
{
}

QString ConvertiVirgole(const QString &testo)
{
    QString s = testo;
    return s.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString ProteggiVirgolette(const QString &testo)
{
    QString s = testo;
    return s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
}

namespace {
namespace THIS_FILE {

bool InCp1252(QChar c)
{
    // charToCp1252 answers '?' for what the code page lacks; a real '?' maps to itself.
    return c == QLatin1Char('?') || codec::charToCp1252(c) != '?';
}

QString RiferimentoCarattere(char32_t codice)
{
    return QStringLiteral("&#%1;").arg(quint32(codice));
}

} // namespace THIS_FILE
} // namespace

// Works in one pass over the source, so the "&" of a reference it has just added is not escaped
// again.
QString EscapeHtml(const QString &testo)
{
    QString out;
    out.reserve(testo.size() + 8);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default:
            // A character beyond U+FFFF takes two QChars and must become one reference, number
            // 128512 for U+1F600. The index then skips the second half.
            if (c.isHighSurrogate() && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate()) {
                out += THIS_FILE::RiferimentoCarattere(QChar::surrogateToUcs4(c, testo.at(i + 1)));
                ++i;
            } else if (!THIS_FILE::InCp1252(c)) {
                out += THIS_FILE::RiferimentoCarattere(c.unicode());
            } else {
                out += c;
            }
        }
    }
    return out;
}

QString StringaJs(const QString &html)
{
    QString out;
    out.reserve(html.size() + 2);
    out += QLatin1Char('"');
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        // U+2028 and U+2029 count as line ends in older JavaScript, where a raw one would break
        // the literal.
        case 0x2028: out += QStringLiteral("\\u2028"); break;
        case 0x2029: out += QStringLiteral("\\u2029"); break;
        case '/':
            // Looks at the source character before the slash, so "a/b" keeps its slash. JavaScript
            // reads "\/" back as "/", so the string's value does not change.
            out += (i > 0 && html.at(i - 1) == QLatin1Char('<')) ? QStringLiteral("\\/") : QStringLiteral("/");
            break;
        default: out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

namespace {
namespace THIS_FILE {

// A text of printable ASCII without the characters either escape rewrites: both leave it as
// it is (numbers and the sheets' lists, mostly).
bool SenzaEscape(const QString &testo)
{
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        // "/" may pass, because StringaJs rewrites it only after "<", which is refused here. An
        // empty text passes too and becomes a pair of quotes.
        if (u < 0x20 || u > 0x7e || u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\'' || u == u'\\')
            return false;
    }
    return true;
}

} // namespace THIS_FILE
} // namespace

QString TestoJs(const QString &testo)
{
    if (THIS_FILE::SenzaEscape(testo))
        return QLatin1Char('"') + testo + QLatin1Char('"');
    // HTML first, then JavaScript: the other way round, the literal's own quotes would be turned
    // into HTML references.
    return StringaJs(EscapeHtml(testo));
}

void AccodaIntero(QString &testo, qint64 valore)
{
    // The longest qint64, -9223372036854775808, takes 20 characters. to_chars adds no terminating
    // null, so the length comes from the returned end pointer.
    char cifre[24];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, valore).ptr;
    testo.append(QLatin1StringView(cifre, fine - cifre));
}

QString NumeroJs(double valore)
{
    if (valore == 0)
        return QStringLiteral("0"); // no "-0"
    // Fifteen digits hide binary rounding: 0.1 + 0.2 comes out as 0.3. QString::number ignores the
    // system locale, so the separator stays a point.
    return QString::number(valore, 'g', 15);
}

QString DataOraJs(const QDateTime &quando)
{
    // The zero date (30/12/1899) stands for a time alone.
    if (quando.date() == QDate(1899, 12, 30))
        return quando.time().toString(QStringLiteral("HH:mm:ss"));
    // Tested after the zero date, so that date at midnight still shows 00:00:00 and not
    // 30/12/1899.
    if (quando.time() == QTime(0, 0))
        return quando.date().toString(QStringLiteral("dd/MM/yyyy"));
    return quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QByteArray CodificaFileDati(const QString &testo)
{
    // The ASCII head of the text (usually all of it) is copied as it is.
    qsizetype ascii = 0;
    while (ascii < testo.size() && testo.at(ascii).unicode() < 0x80)
        ++ascii;
    QByteArray out(ascii, Qt::Uninitialized);
    char *const byte = out.data();
    for (qsizetype i = 0; i < ascii; ++i)
        byte[i] = char(testo.at(i).unicode());
    if (ascii == testo.size())
        return out;
    out.reserve(testo.size());
    for (qsizetype i = ascii; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c.unicode() < 0x80) {
            out += char(c.unicode());
        } else if (c.isHighSurrogate() && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate()) {
            out += THIS_FILE::RiferimentoCarattere(QChar::surrogateToUcs4(c, testo.at(i + 1))).toLatin1();
            ++i;
        } else if (THIS_FILE::InCp1252(c)) {
            out += char(codec::charToCp1252(c));
        } else {
            out += THIS_FILE::RiferimentoCarattere(c.unicode()).toLatin1();
        }
    }
    return out;
}

void ScriviFileDati(const QString &percorso, const QString &testo)
{
    if (QFile::exists(percorso) && !QFile::remove(percorso))
        throw ErroreSito(kErroreFileSito, QStringLiteral("Impossibile eliminare il file '%1'.").arg(percorso));
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        throw ErroreSito(kErroreFileSito,
                         QStringLiteral("Impossibile creare il file '%1': %2").arg(percorso, file.errorString()));
    const QByteArray byte = CodificaFileDati(testo);
    // write may only fill QFile's buffer, so flush is needed for a full disk to show up here.
    if (file.write(byte) != byte.size() || !file.flush())
        throw ErroreSito(kErroreFileSito,
                         QStringLiteral("Impossibile scrivere il file '%1': %2").arg(percorso, file.errorString()));
}

void TestoDati::riga(const QString &riga)
{
    m_testo += riga;
    m_testo += QStringLiteral("\r\n");
}

void TestoDati::apriArray(const QString &nome, bool alias)
{
    m_array = nome;
    m_alias = alias;
    // apriVoce raises the index before using it, so the first entry is [1].
    m_indice = 0;
    riga(QStringLiteral("var ") + nome + QStringLiteral("=new Array()"));
    if (alias)
        riga(QStringLiteral("a=") + nome);
}

// After apriArray("x"), voce("C", {"1", "2"}) gives a[1]=new C(1,2); an empty list gives new C().
void TestoDati::voce(const QString &costruttore, const QStringList &valori)
{
    apriVoce(costruttore);
    for (qsizetype i = 0; i < valori.size(); ++i) {
        if (i > 0)
            m_testo += QLatin1Char(',');
        m_testo += valori[i];
    }
    m_testo += QStringLiteral(")\r\n");
}

void TestoDati::voceUnita(const QString &costruttore, const QString &valori)
{
    apriVoce(costruttore);
    m_testo += valori;
    m_testo += QStringLiteral(")\r\n");
}

// Leaves the parenthesis open: voce and voceUnita append the values and close it.
void TestoDati::apriVoce(const QString &costruttore)
{
    ++m_indice;
    if (m_alias)
        m_testo += u'a';
    else
        m_testo += m_array;
    m_testo += u'[';
    AccodaIntero(m_testo, m_indice);
    m_testo += QLatin1StringView("]=new ");
    m_testo += costruttore;
    m_testo += u'(';
}

} // namespace qvr::sito
