/*
 * Builds a complete WAV file in memory from raw PCM samples, writing the header fields in
 * little-endian order on any machine.
 */
#include "messaging/Registratore.h"

#include <QtEndian>

namespace qvr {

namespace {
namespace THIS_FILE {

void le32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void le16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

} // namespace THIS_FILE
} // namespace

QByteArray WavPcm16(const QByteArray &campioni, int frequenza, int canali)
{
    // Whole frames only.
    const qsizetype blocco = qsizetype(canali) * 2;
    // Stereo has 4-byte frames, so 10 bytes of samples give 8 here and the last 2 are left out.
    // canali must be at least 1, or this divides by zero.
    const quint32 dati = quint32(campioni.size() - campioni.size() % blocco);
    QByteArray out;
    out.reserve(44 + qsizetype(dati));
    out += "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
    // header, then the samples.
    THIS_FILE::le32(out, 36 + dati);
    out += "WAVEfmt ";
    THIS_FILE::le32(out, 16);
    THIS_FILE::le16(out, 1); // PCM
    THIS_FILE::le16(out, quint16(canali));
    THIS_FILE::le32(out, quint32(frequenza));
    THIS_FILE::le32(out, quint32(frequenza) * quint32(blocco));
    THIS_FILE::le16(out, quint16(blocco));
    THIS_FILE::le16(out, 16);
    out += "data";
    THIS_FILE::le32(out, dati);
    out.append(campioni.constData(), qsizetype(dati));
    return out;
}

} // namespace qvr
