/*
 * The value lives in m_memory until an append would carry it past kInMemory, then wholly in
 * m_file; whether m_file exists tells append and read which one holds it.
 */
#include "platform/dao/internal/LongBinaryBuffer.h"

#include "platform/dao/DaoError.h"

#include <QDir>

namespace qvr::dao::internal {

void LongBinaryBuffer::append(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if (!m_file && m_size + bytes.size() <= kInMemory) {
        m_memory.append(bytes);
        m_size += bytes.size();
        return;
    }
    if (!m_file) {
        m_file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/qvr-chunks-XXXXXX"));
        if (!m_file->open() || m_file->write(m_memory) != m_memory.size())
            throw jetError(jet::kDiskFull);
        m_memory = QByteArray();
    }
    // Reads move the file's position, so each append seeks to the end first. m_size grows only
    // once the whole piece is written.
    if (!m_file->seek(m_size) || m_file->write(bytes) != bytes.size())
        throw jetError(jet::kDiskFull);
    m_size += bytes.size();
}

QByteArray LongBinaryBuffer::read(qint64 offset, qint64 bytes) const
{
    if (offset >= m_size || bytes <= 0)
        return {};
    // Cut to what is held: of 10 bytes, read(8, 5) gives the last 2.
    const qint64 n = std::min(bytes, m_size - offset);
    if (!m_file)
        return m_memory.mid(offset, n);
    QByteArray out;
    if (m_file->flush() && m_file->seek(offset))
        out = m_file->read(n);
    if (out.size() != n)
        throw jetError(jet::kDiskFull);
    return out;
}

QByteArray LongBinaryBuffer::readAll() const
{
    return read(0, m_size);
}

} // namespace qvr::dao::internal
