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

// Characters that Windows-1252 cannot represent become '?'.
QByteArray toCp1252(const QString &text);

// One character each way, for code that works byte by byte (scramblers, keys).
QChar cp1252ToChar(unsigned char byte);
// Returns '?' for a character with no Windows-1252 byte.
unsigned char charToCp1252(QChar ch);

} // namespace qvr::codec
