#pragma once
// The zlib file compressor of compression codes 10-19: one file into one file. The
// compressed file is one zlib stream (RFC 1950: header, deflate data, Adler-32 check) of the
// whole content, so any zlib tool reads it and a damaged or cut file is recognised.
//
// Both calls throw RuntimeError on failure. The output appears only complete: a failure
// leaves an existing output file as it was.
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace qvr {

// `level` 0 (stored) to 9 (smallest); -1 is zlib's own default.
void compressFileZlib(const QString &input, const QString &output, int level = -1);
// With `maxBytes` >= 0 an expansion that would pass that size stops with RuntimeError
// Overflow, before more is written.
void expandFileZlib(const QString &input, const QString &output, qint64 maxBytes = -1);
// The same expansion handed to `write` piece by piece, in order, with nothing written to the
// disk (a reader that only checks what a file gives back). `write` sees the pieces of a
// damaged stream up to the damage.
void expandZlib(const QString &input, const std::function<void(QByteArrayView piece)> &write, qint64 maxBytes = -1);

} // namespace qvr
