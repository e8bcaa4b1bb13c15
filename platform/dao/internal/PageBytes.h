#pragma once
// Numbers as a database file's pages hold them: big-endian, and SQLite's variable-length
// integers. Shared by the readers of a file's own bytes (its structural check, the first-row
// reader).
#include <QtGlobal>

namespace qvr::dao::internal {

inline quint32 be16(const uchar *p)
{
    return (quint32(p[0]) << 8) | p[1];
}

inline quint32 be32(const uchar *p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

// The variable-length integer at `at`, which moves past it; false when it would run past `end`.
inline bool readVarint(const uchar *p, quint32 &at, quint32 end, quint64 &value)
{
    value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end)
            return false;
        const uchar byte = p[at++];
        if (i == 8) {
            value = (value << 8) | byte;
            return true;
        }
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return true;
    }
    return true;
}

} // namespace qvr::dao::internal
