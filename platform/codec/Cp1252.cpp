/*
 * Converts between Windows-1252 bytes and QString text, one byte to one UTF-16 unit, by table for
 * 0x80..0x9F and by plain value elsewhere. The whole-text functions loop over the single-character
 * pair, so both directions share the table. Text of uncertain encoding is tried as UTF-8 before it
 * falls back to this code page.
 */
#include "platform/codec/Cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace qvr::codec {

namespace {
namespace THIS_FILE {

// Unicode code points of the bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace THIS_FILE
} // namespace

QChar cp1252ToChar(unsigned char byte)
{
    // Byte 0x80 takes entry 0 (U+20AC), 0x9F entry 31 (U+0178).
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(THIS_FILE::kHighControls[byte - 0x80]);
    return QChar(byte);
}

unsigned char charToCp1252(QChar ch)
{
    const char16_t u = ch.unicode();
    // U+0080..U+009F must go through the table: U+0081 is found at index 1 and gives 0x81, but
    // U+0080 is not in it and gives '?'.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (int i = 0; i < int(THIS_FILE::kHighControls.size()); ++i) {
        if (THIS_FILE::kHighControls[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return '?';
}

QString fromCp1252(const QByteArray &bytes)
{
    // Written in place: a whole exported page goes through here.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes)
        *out++ = cp1252ToChar(static_cast<unsigned char>(b));
    return text;
}

QString fromUtf8OrCp1252(const QByteArray &bytes)
{
    static const QByteArray kByteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(kByteOrderMark))
        return QString::fromUtf8(bytes.mid(kByteOrderMark.size()));
    // Empty input ends here too: all_of is true for no bytes.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    if (ascii)
        return QString::fromLatin1(bytes);
    // Stateless makes a sequence cut off at the end count as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() works lazily: storing into a QString runs it, which hasError() needs.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? fromCp1252(bytes) : text;
}

QByteArray toCp1252(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (QChar ch : text)
        *out++ = static_cast<char>(charToCp1252(ch));
    return bytes;
}

} // namespace qvr::codec
