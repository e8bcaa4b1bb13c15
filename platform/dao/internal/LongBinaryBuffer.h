#pragma once
// A long binary value built piece by piece with AppendChunk, held until Update writes it. A
// small value stays in memory; past a threshold the pieces go to a temporary file, so a
// document of any size costs the same memory: each piece is copied once, on its way in.
#include <QByteArray>
#include <QTemporaryFile>

#include <memory>

namespace qvr::dao::internal {

class LongBinaryBuffer
{
public:
    static constexpr qint64 kInMemory = 1024 * 1024;

    void append(const QByteArray &bytes);     // 3026 when the temporary file cannot take it
    qint64 size() const { return m_size; }
    QByteArray read(qint64 offset, qint64 bytes) const;   // a piece; empty past the end
    QByteArray readAll() const;

private:
    qint64 m_size = 0;
    QByteArray m_memory;                      // the value while it is small
    std::unique_ptr<QTemporaryFile> m_file;   // the value once it is not
};

} // namespace qvr::dao::internal
