/*
 * Compresses a file into a zlib stream and expands such a stream again, in chunks of 64 KB, so
 * memory use does not grow with the file. The expansion proper hands its pieces to a callback; the
 * file version supplies one that writes to disk. Output goes through a QSaveFile that is committed
 * as the last step, so an exception on the way leaves the target's content unreplaced. Failures of
 * zlib, reading or writing all surface as RuntimeError.
 */
#include "common/ZlibFile.h"

#include "common/RuntimeError.h"
#include "platform/fs/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <array>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kChunk = 64 * 1024;

RuntimeError damaged()
{
    return RuntimeError(RuntimeError::PathFileAccess,
                        QStringLiteral("Il file compresso è danneggiato o incompleto."));
}

void openInput(QFile &in)
{
    // Tells a file that is there but cannot be opened from one that does not exist.
    if (!in.open(QIODevice::ReadOnly))
        throw RuntimeError::of(in.exists() ? RuntimeError::PathFileAccess : RuntimeError::FileNotFound);
}

void openOutput(QSaveFile &out)
{
    if (!out.open(QIODevice::WriteOnly))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
}

void writeAll(QSaveFile &out, const char *data, qint64 size)
{
    // An empty piece is skipped; a short write counts as a failure.
    if (size > 0 && out.write(data, size) != size)
        throw RuntimeError::of(RuntimeError::PathFileAccess);
}

void commit(QSaveFile &out)
{
    if (!fs::commitSaved(out))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
}

// Owns a zlib stream for the span of one call.
struct Stream
{
    // Zeroed, so that the end call in the destructor finds no state to free when the init call
    // failed.
    z_stream z{};
    // Chooses the end call in the destructor, so it has to be set before deflateInit can throw.
    bool deflating = false;
    ~Stream() { deflating ? deflateEnd(&z) : inflateEnd(&z); }
};

} // namespace THIS_FILE
} // namespace

void compressFileZlib(const QString &input, const QString &output, int level)
{
    QFile in(input);
    THIS_FILE::openInput(in);
    QSaveFile out(output);
    THIS_FILE::openOutput(out);

    THIS_FILE::Stream s;
    s.deflating = true;
    // A level outside 0 to 9 falls back to zlib's default: 12 is treated like -1.
    if (deflateInit(&s.z, level < 0 || level > 9 ? Z_DEFAULT_COMPRESSION : level) != Z_OK)
        throw RuntimeError::of(RuntimeError::PathFileAccess);
    std::array<char, THIS_FILE::kChunk> inBuf{};
    std::array<char, THIS_FILE::kChunk> outBuf{};
    int flush = Z_NO_FLUSH;
    do {
        const qint64 got = in.read(inBuf.data(), THIS_FILE::kChunk);
        if (got < 0)
            throw RuntimeError::of(RuntimeError::PathFileAccess);
        // The last chunk must carry Z_FINISH, which writes the end of the stream. A file of 100000
        // bytes gives 65536 with Z_NO_FLUSH, then 34464 with Z_FINISH. An empty file goes straight
        // to Z_FINISH and still yields a valid stream.
        flush = in.atEnd() || got == 0 ? Z_FINISH : Z_NO_FLUSH;
        s.z.next_in = reinterpret_cast<Bytef *>(inBuf.data());
        s.z.avail_in = uInt(got);
        // A full output buffer means deflate may hold more, so it is called again before new input
        // replaces the old.
        do {
            s.z.next_out = reinterpret_cast<Bytef *>(outBuf.data());
            s.z.avail_out = THIS_FILE::kChunk;
            deflate(&s.z, flush);
            THIS_FILE::writeAll(out, outBuf.data(), THIS_FILE::kChunk - s.z.avail_out);
        } while (s.z.avail_out == 0);
    } while (flush != Z_FINISH);
    THIS_FILE::commit(out);
}

void expandZlib(const QString &input, const std::function<void(QByteArrayView piece)> &write, qint64 maxBytes)
{
    QFile in(input);
    THIS_FILE::openInput(in);
    THIS_FILE::Stream s;
    if (inflateInit(&s.z) != Z_OK)
        throw RuntimeError::of(RuntimeError::PathFileAccess);
    std::array<char, THIS_FILE::kChunk> inBuf{};
    std::array<char, THIS_FILE::kChunk> outBuf{};
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const qint64 got = in.read(inBuf.data(), THIS_FILE::kChunk);
        if (got < 0)
            throw RuntimeError::of(RuntimeError::PathFileAccess);
        if (got == 0)
            throw THIS_FILE::damaged(); // the stream ended before its end mark
        s.z.next_in = reinterpret_cast<Bytef *>(inBuf.data());
        s.z.avail_in = uInt(got);
        do {
            s.z.next_out = reinterpret_cast<Bytef *>(outBuf.data());
            s.z.avail_out = THIS_FILE::kChunk;
            status = inflate(&s.z, Z_NO_FLUSH);
            // Z_BUF_ERROR is left out on purpose: it only says that no progress was possible, as
            // when the input ran out just as the output buffer filled. The outer loop then reads
            // on.
            if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR || status == Z_STREAM_ERROR)
                throw THIS_FILE::damaged();
            // total_out already counts the piece just expanded, so the check has to precede the
            // write. With a limit of 100000, the first 65536 bytes pass; the second full piece
            // makes 131072 and is never handed on.
            if (maxBytes >= 0 && qint64(s.z.total_out) > maxBytes)
                throw RuntimeError::of(RuntimeError::Overflow);
            write(QByteArrayView(outBuf.data(), THIS_FILE::kChunk - s.z.avail_out));
        } while (s.z.avail_out == 0 && status != Z_STREAM_END);
    }
}

void expandFileZlib(const QString &input, const QString &output, qint64 maxBytes)
{
    // Checked before the output is touched, so a missing input does not cost the user a link of
    // the output's name.
    if (!QFileInfo::exists(input))
        throw RuntimeError::of(RuntimeError::FileNotFound);
    // A link of the output's name is replaced, not written through.
    if (QFileInfo(output).isSymLink() && !QFile::remove(output))
        throw RuntimeError::of(RuntimeError::PathFileAccess);
    QSaveFile out(output);
    THIS_FILE::openOutput(out);
    expandZlib(
        input, [&out](QByteArrayView piece) { THIS_FILE::writeAll(out, piece.data(), piece.size()); }, maxBytes);
    THIS_FILE::commit(out);
}

} // namespace qvr
