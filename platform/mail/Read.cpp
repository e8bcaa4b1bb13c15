// Reading a received message: headers unfolded and decoded (RFC 2047), MIME parts walked
// for the first plain-text body, transfer encodings and character sets undone.
#include "platform/mail/Mail.h"

#include "platform/codec/Cp1252.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace qvr::mail {

namespace {
namespace THIS_FILE {

struct Entity
{
    QList<std::pair<QByteArray, QByteArray>> headers; // lower-case name, raw value
    QByteArray body;

    QByteArray header(const QByteArray &name) const
    {
        for (const auto &[n, v] : headers)
            if (n == name)
                return v;
        return {};
    }
};

Entity parseEntity(const QByteArray &raw)
{
    Entity e;
    qsizetype split = -1, skip = 0;
    const qsizetype crlf = raw.indexOf("\r\n\r\n"), lf = raw.indexOf("\n\n");
    if (raw.startsWith("\r\n")) {
        split = 0;
        skip = 2;
    } else if (raw.startsWith('\n')) {
        split = 0;
        skip = 1;
    } else if (crlf >= 0 && (lf < 0 || crlf < lf)) {
        split = crlf;
        skip = 4;
    } else if (lf >= 0) {
        split = lf;
        skip = 2;
    }
    const QByteArray head = split < 0 ? raw : raw.left(split);
    e.body = split < 0 ? QByteArray() : raw.mid(split + skip);
    for (const QByteArray &rawLine : head.split('\n')) {
        QByteArray line = rawLine;
        if (line.endsWith('\r'))
            line.chop(1);
        if ((line.startsWith(' ') || line.startsWith('\t')) && !e.headers.isEmpty()) {
            e.headers.last().second += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        e.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    return e;
}

QString decodeCharset(const QByteArray &bytes, QByteArray charset)
{
    charset = charset.trimmed().toLower();
    if (charset.isEmpty() || charset == "us-ascii" || charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(bytes);
    if (charset == "windows-1252" || charset == "cp1252" || charset == "iso-8859-15")
        return codec::fromCp1252(bytes);
    if (charset == "iso-8859-1" || charset == "latin1")
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(charset.constData());
    if (decoder.isValid())
        return decoder.decode(bytes);
    return QString::fromLatin1(bytes);
}

QByteArray decodeQuotedPrintable(const QByteArray &in, bool header)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (header && c == '_') {
            out += ' ';
        } else if (c == '=') {
            if (i + 1 < in.size() && (in[i + 1] == '\n' || in[i + 1] == '\r')) {
                ++i;
                if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n')
                    ++i;
                continue;
            }
            bool ok = false;
            const int value = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok && i + 2 < in.size()) {
                out += char(value);
                i += 2;
            } else {
                out += c;
            }
        } else {
            out += c;
        }
    }
    return out;
}

QString decodeHeader(const QByteArray &raw)
{
    static const QRegularExpression word(QStringLiteral("=\\?([^?]+)\\?([bBqQ])\\?([^?]*)\\?="));
    const QString text = QString::fromUtf8(raw);
    QString out;
    qsizetype at = 0;
    bool lastWasWord = false;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString between = text.mid(at, m.capturedStart() - at);
        // Blanks between two encoded words are not part of the text.
        if (!(lastWasWord && between.trimmed().isEmpty()))
            out += between;
        QByteArray charset = m.captured(1).toLatin1();
        charset = charset.split('*').first(); // RFC 2231 language
        const QByteArray payload = m.captured(3).toLatin1();
        const QByteArray bytes = m.captured(2).compare(QStringLiteral("b"), Qt::CaseInsensitive) == 0
                                     ? QByteArray::fromBase64(payload)
                                     : decodeQuotedPrintable(payload, true);
        out += decodeCharset(bytes, charset);
        at = m.capturedEnd();
        lastWasWord = true;
    }
    out += text.mid(at);
    return out;
}

// A parameter of a structured header (boundary, charset), with or without quotes.
QByteArray parameter(const QByteArray &value, const QByteArray &name)
{
    for (const QByteArray &piece : value.split(';')) {
        const qsizetype eq = piece.indexOf('=');
        if (eq < 0 || piece.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray v = piece.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

QByteArray mediaType(const Entity &e)
{
    const QByteArray type = e.header("content-type").split(';').first().trimmed().toLower();
    return type.isEmpty() ? QByteArray("text/plain") : type;
}

QString decodedText(const Entity &e)
{
    const QByteArray encoding = e.header("content-transfer-encoding").trimmed().toLower();
    QByteArray bytes = e.body;
    if (encoding == "base64")
        bytes = QByteArray::fromBase64(bytes);
    else if (encoding == "quoted-printable")
        bytes = decodeQuotedPrintable(bytes, false);
    QString text = decodeCharset(bytes, parameter(e.header("content-type"), "charset"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString withoutTags(QString html)
{
    static const QRegularExpression breaks(QStringLiteral("<\\s*(br|/p|/div|/tr)[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression dropped(QStringLiteral("<(style|script)[^>]*>.*?</\\1\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::DotMatchesEverythingOption);
    html.remove(dropped);
    html.replace(QStringLiteral("\n"), QStringLiteral(" "));
    html.replace(breaks, QStringLiteral("\n"));
    html.remove(tags);
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    while (!html.isEmpty() && html.back().isSpace())
        html.chop(1);
    return html;
}

// The first plain-text part, depth first; failing that the first HTML part's text.
bool findBody(const Entity &e, QString &plain, QString &html, int depth)
{
    const QByteArray type = mediaType(e);
    if (type.startsWith("multipart/") && depth < 16) {
        const QByteArray boundary = parameter(e.header("content-type"), "boundary");
        if (boundary.isEmpty())
            return false;
        const QByteArray marker = "--" + boundary;
        qsizetype at = e.body.indexOf(marker);
        while (at >= 0) {
            qsizetype start = at + marker.size();
            if (e.body.mid(start, 2) == "--")
                break;
            const qsizetype eol = e.body.indexOf('\n', start);
            if (eol < 0)
                break;
            start = eol + 1;
            qsizetype next = e.body.indexOf(marker, start);
            qsizetype end = next < 0 ? e.body.size() : next;
            // The line break before the boundary belongs to it.
            if (end > start && e.body[end - 1] == '\n')
                --end;
            if (end > start && e.body[end - 1] == '\r')
                --end;
            if (findBody(parseEntity(e.body.mid(start, end - start)), plain, html, depth + 1))
                return true;
            at = next;
        }
        return false;
    }
    const bool attachment = e.header("content-disposition").trimmed().toLower().startsWith("attachment");
    if (attachment)
        return false;
    if (type == "text/plain") {
        plain = decodedText(e);
        return true;
    }
    if (type == "text/html" && html.isNull())
        html = withoutTags(decodedText(e));
    return false;
}

} // namespace THIS_FILE
} // namespace

ReceivedText readMessage(const QByteArray &raw)
{
    const THIS_FILE::Entity e = THIS_FILE::parseEntity(raw);
    ReceivedText t;
    t.from = THIS_FILE::decodeHeader(e.header("from"));
    t.subject = THIS_FILE::decodeHeader(e.header("subject"));
    QString plain, html;
    if (THIS_FILE::findBody(e, plain, html, 0))
        t.body = plain;
    else
        t.body = html;
    return t;
}

} // namespace qvr::mail
