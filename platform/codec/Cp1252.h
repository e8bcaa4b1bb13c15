#pragma once
// Windows-1252 is the encoding of every file exchanged with other programs or users
// (league exports, grade and roster files, availability lists, ini files).
#include <QByteArray>
#include <QString>

namespace qvr::codec {

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value,
// so any byte sequence survives a decode/encode round trip.
QString fromCp1252(const QByteArray &bytes);

// Text received from another program or user (a grade or roster file, a dropped list): files
// were Windows-1252, but newer tools write UTF-8. The bytes are read as UTF-8 when they begin
// with its byte-order mark (dropped), or when they are valid UTF-8 holding a byte above 127:
// Windows-1252 letters almost never form valid UTF-8 sequences. Anything else is Windows-1252.
QString fromUtf8OrCp1252(const QByteArray &bytes);

// Characters that Windows-1252 cannot represent become '?'.
QByteArray toCp1252(const QString &text);

// One character each way, for code that works byte by byte (scramblers, keys).
QChar cp1252ToChar(unsigned char byte);
// Returns '?' for a character with no Windows-1252 byte.
unsigned char charToCp1252(QChar ch);

} // namespace qvr::codec
