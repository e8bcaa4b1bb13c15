#include "platform/mail/Mail.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

namespace qvr::mail {

namespace {
namespace THIS_FILE {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool isPlainHeaderText(const QString &text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return false;
    for (QChar ch : text)
        if (ch.unicode() < 32 || ch.unicode() > 126)
            return false;
    return true;
}

// A header text: as it is when plain ASCII, else as UTF-8 encoded words, each short enough
// for a folded line and cut only between characters.
QByteArray encodeHeaderText(const QString &text)
{
    if (isPlainHeaderText(text))
        return text.toLatin1();
    QByteArray out;
    QByteArray chunk;
    const auto flush = [&] {
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        QString one = text.at(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            one += text.at(++i);
        const QByteArray bytes = one.toUtf8();
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
    }
    if (!chunk.isEmpty() || out.isEmpty())
        flush();
    return out;
}

QByteArray quotedPrintable(const QString &text)
{
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    const QList<QByteArray> lines = normal.toUtf8().split('\n');
    for (int l = 0; l < lines.size(); ++l) {
        const QByteArray &line = lines[l];
        QByteArray encoded;
        int width = 0;
        for (int i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            const bool last = i == line.size() - 1;
            QByteArray piece;
            const bool literal = (c >= 33 && c <= 126 && c != '=' && !(c == '.' && width == 0))
                                 || ((c == ' ' || c == '\t') && !last);
            if (literal)
                piece = QByteArray(1, char(c));
            else
                piece = QByteArray("=") + hex[c >> 4] + hex[c & 15];
            if (width + piece.size() > 75) {
                encoded += "=\r\n";
                width = 0;
                if (piece == ".")
                    piece = "=2E";
            }
            encoded += piece;
            width += piece.size();
        }
        out += encoded;
        if (l + 1 < lines.size())
            out += kCrLf;
    }
    return out;
}

// The size base64 lines of 76 characters take for `size` bytes.
qsizetype base64LinesSize(qsizetype size)
{
    const qsizetype encoded = (size + 2) / 3 * 4;
    return encoded + (encoded + 75) / 76 * 2;
}

// Appends `data` in base64 lines of 76 characters to `out`, which the caller has made room in:
// an attachment of megabytes is then encoded once and copied once.
void appendBase64Lines(QByteArray &out, const QByteArray &data)
{
    const QByteArray all = data.toBase64();
    for (qsizetype i = 0; i < all.size(); i += 76) {
        out.append(all.constData() + i, qMin<qsizetype>(76, all.size() - i));
        out += kCrLf;
    }
}

QByteArray quotedParameter(const QString &value)
{
    QByteArray q = value.toLatin1();
    q.replace('\\', "\\\\");
    q.replace('"', "\\\"");
    return '"' + q + '"';
}

// The file name parameters of an attachment: plain when ASCII, else in the RFC 2231 form
// beside an encoded-word form for older readers.
QByteArray fileNameParameters(const QString &name, const char *parameter)
{
    if (isPlainHeaderText(name))
        return QByteArray(parameter) + '=' + quotedParameter(name);
    QByteArray pct = name.toUtf8().toPercentEncoding();
    return QByteArray(parameter) + "*=UTF-8''" + pct;
}

QByteArray rfc2822Date(const QDateTime &when)
{
    const QDateTime local = when.isValid() ? when : QDateTime::currentDateTime();
    const int offset = local.offsetFromUtc() / 60;
    const int abs = offset < 0 ? -offset : offset;
    return QLocale::c().toString(local, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1()
           + (offset < 0 ? '-' : '+') + QByteArray::number(abs / 60).rightJustified(2, '0')
           + QByteArray::number(abs % 60).rightJustified(2, '0');
}

QByteArray addressList(const QStringList &addresses)
{
    QByteArray out;
    for (const QString &a : addresses) {
        if (!out.isEmpty())
            out += ",\r\n ";
        out += a.toUtf8();
    }
    return out;
}

} // namespace THIS_FILE
} // namespace

std::optional<QByteArray> composeMessage(const OutgoingMessage &m, QString &error)
{
    struct Part
    {
        QString name;
        QByteArray data;
    };
    QList<Part> parts;
    for (const QString &path : m.attachments) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("Impossibile leggere l'allegato %1: %2").arg(path, file.errorString());
            return std::nullopt;
        }
        parts << Part{QFileInfo(path).fileName(), file.readAll()};
    }

    QByteArray out;
    qsizetype attachments = 0;
    for (const Part &p : parts)
        attachments += THIS_FILE::base64LinesSize(p.data.size()) + 512;
    out.reserve(attachments + 4096 + m.body.size() * 3);
    out += "Date: " + THIS_FILE::rfc2822Date(m.date) + THIS_FILE::kCrLf;
    out += "From: " + m.from.toUtf8() + THIS_FILE::kCrLf;
    if (!m.to.isEmpty())
        out += "To: " + THIS_FILE::addressList(m.to) + THIS_FILE::kCrLf;
    if (!m.cc.isEmpty())
        out += "Cc: " + THIS_FILE::addressList(m.cc) + THIS_FILE::kCrLf;
    if (m.to.isEmpty() && m.cc.isEmpty())
        out += "To: undisclosed-recipients:;\r\n";
    out += "Subject: " + THIS_FILE::encodeHeaderText(m.subject) + THIS_FILE::kCrLf;
    const QString domain = m.from.section(u'@', 1).trimmed();
    out += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
           + (domain.isEmpty() ? QByteArray("quorvane.invalid") : domain.toUtf8()) + '>' + THIS_FILE::kCrLf;
    out += "MIME-Version: 1.0\r\n";

    const QByteArray textHeaders = QByteArray("Content-Type: text/") + (m.html ? "html" : "plain")
                                   + "; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n";
    if (parts.isEmpty()) {
        out += textHeaders + THIS_FILE::kCrLf + THIS_FILE::quotedPrintable(m.body) + THIS_FILE::kCrLf;
        return out;
    }
    const QByteArray boundary = "=_qvr_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + THIS_FILE::kCrLf + textHeaders + THIS_FILE::kCrLf + THIS_FILE::quotedPrintable(m.body) + THIS_FILE::kCrLf;
    for (const Part &p : parts) {
        out += "--" + boundary + THIS_FILE::kCrLf;
        out += "Content-Type: application/octet-stream; " + THIS_FILE::fileNameParameters(p.name, "name") + THIS_FILE::kCrLf;
        out += "Content-Disposition: attachment; " + THIS_FILE::fileNameParameters(p.name, "filename") + THIS_FILE::kCrLf;
        out += "Content-Transfer-Encoding: base64\r\n\r\n";
        THIS_FILE::appendBase64Lines(out, p.data);
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

} // namespace qvr::mail
