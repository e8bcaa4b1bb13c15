#include "common/Scrambler.h"

#include "common/RuntimeError.h"
#include "platform/codec/Cp1252.h"

#include <QStringList>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// The code of the key character that scrambles data character `i` (1-based).
unsigned char keyCode(const QString &key, qsizetype i)
{
    const qsizetype cycle = key.size() - 1;
    return codec::charToCp1252(key.at(i % cycle));
}

} // namespace THIS_FILE
} // namespace

QString CifraXor(const QString &key, const QString &data)
{
    return codec::fromCp1252(CifraXorByte(key, codec::toCp1252(data)));
}

QByteArray CifraXorByte(const QString &key, const QByteArray &data)
{
    const QString k = key.trimmed();
    if (k.size() < 2)
        throw RuntimeError::of(RuntimeError::InvalidArgument);
    // The key's codes in the order they are taken: a file of grades is some ten thousand codes.
    const qsizetype cycle = k.size() - 1;
    QByteArray codici(cycle, Qt::Uninitialized);
    for (qsizetype i = 0; i < cycle; ++i)
        codici[i] = char(THIS_FILE::keyCode(k, i));
    QByteArray result = data;
    for (qsizetype i = 1; i <= result.size(); ++i)
        result[i - 1] = char(uchar(codici[i % cycle]) ^ uchar(result[i - 1]));
    return result;
}

QString CifraXorNumerico(const QString &key, const QString &data, bool scramble)
{
    const QString k = key.trimmed();
    const bool usableKey = k.size() >= 2;
    if (scramble) {
        QString result;
        if (usableKey) {
            for (qsizetype i = 1; i <= data.size(); ++i) {
                const unsigned char d = codec::charToCp1252(data.at(i - 1));
                result += QString::number(THIS_FILE::keyCode(k, i) ^ d) + u'-';
            }
        }
        return result + u'\\';
    }

    QString result;
    if (data.isEmpty() || !usableKey)
        return result;
    const qsizetype end = data.indexOf(u'\\');
    const QString numbers = end < 0 ? data : data.left(end);
    // Only fields closed by "-" count.
    QStringList fields = numbers.split(u'-');
    fields.removeLast();
    int code = 0;
    for (qsizetype j = 1; j <= fields.size(); ++j) {
        const QString &field = fields.at(j - 1);
        bool ok = false;
        const int value = field.toInt(&ok);
        const bool digitsOnly = !field.isEmpty()
            && std::all_of(field.begin(), field.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (ok && digitsOnly && value <= 255)
            code = value;
        result += codec::cp1252ToChar(THIS_FILE::keyCode(k, j) ^ static_cast<unsigned char>(code));
    }
    return result;
}

qint32 CercaCarattere(qint32 start, const QString &character, const QString &text)
{
    if (character.isEmpty())
        return 0;
    const qsizetype from = std::max<qint32>(start, 1) - 1;
    if (from >= text.size())
        return 0;
    const qsizetype at = text.indexOf(character.at(0), from);
    return at < 0 ? 0 : static_cast<qint32>(at + 1);
}

QString LeggiRiga(const QString &text, qint32 after, qint32 &found)
{
    found = CercaCarattere(after + 1, QStringLiteral("\r"), text);
    if (found == 0)
        return {};
    return text.mid(after, found + 1 - after);
}

} // namespace qvr
