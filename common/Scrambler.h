#pragma once
// The program's reversible scrambler for short values and whole files, and the two text
// scanners its file readers use.
//
// Every character stands for its Windows-1252 code (0 to 255) and is combined by exclusive-or
// with a character of the key. The key is trimmed; with a key of L characters, character i of
// the data (from 1) takes key character (i mod (L - 1)) + 1: positions 2, 3, ..., L - 1, then
// 1, then 2 again. The last key character never takes part. Stored values depend on this
// cycle, so it must not change.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace qvr {

// The data with every character combined with its key character; the same length. Applying
// it twice with the same key gives the data back. Throws InvalidArgument for a key shorter
// than two characters.
QString CifraXor(const QString &key, const QString &data);
// The same on the codes themselves: each byte of `data` is a Windows-1252 code. For whole
// files, read and scrambled as they are stored.
QByteArray CifraXorByte(const QString &key, const QByteArray &data);

// With `scramble` true: the scrambled codes as decimal numbers, each followed by "-", closed
// by "\" ("" gives "\"), printable text that fits an ini file. With `scramble` false: such a
// text turned back. Only the part before the first "\" is read; text after the last "-" is
// ignored; a field that is not a number from 0 to 255 repeats the number of the field before
// it (0 for the first). A key shorter than two characters scrambles nothing: "\" one way,
// "" the other.
QString CifraXorNumerico(const QString &key, const QString &data, bool scramble);

// The 1-based position of the first character of `text`, at or after `start`, equal to the
// first character of `character`; 0 when there is none or `start` lies beyond the text.
qint32 CercaCarattere(qint32 start, const QString &character, const QString &text);

// The line of `text` that begins at position `after` + 1 (1-based), with its carriage
// return and the character after it (the line feed of a CR LF pair); `found` becomes the
// position of that carriage return. A last line without carriage return is not returned:
// the result is then "" and `found` 0. Readers walk a text with after = 0, then
// after = found + 1, until the result is empty.
QString LeggiRiga(const QString &text, qint32 after, qint32 &found);

} // namespace qvr
