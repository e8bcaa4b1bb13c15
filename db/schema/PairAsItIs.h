#pragma once
// A league's two files judged as they are, before an opening that rewrites either of them
// (dao::RewrittenAtOpening: another text encoding, indexes of text in another order) writes
// anything: the league's own opening judges them so, and so does a writer of another
// league's file, which opens it as that league's own opening would. A league refused keeps
// both files byte for byte.
#include "platform/dao/DaoError.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qvr {

struct GiudizioCoppia
{
    // Of the two files, those their opening rewrites (their paths as given).
    QStringList riscritti;
    // The file the opening refuses (its path as given), and what it lacks in the words of the
    // opening's message (DescriviMancanze); empty for other damage. Empty when none is.
    QString rifiutato;
    QString mancanze;
    // A read of either file that a lock, the disk or memory refused: the pair could not be
    // judged, and nothing is known of its damage.
    std::optional<dao::DaoError> letturaRifiutata;
};

// The archive and the league file at `archivio` and `lega`, judged only when the opening of
// either rewrites it: otherwise their opening judges them itself, and nothing is read here.
// SQLite's quick check of each, then the tables and fields its definitions describe that
// SQLite lacks (and, at the version of a new file, those a new file has), then rows that break
// a unique index, which the opening builds again. A missing file is said by its opening, and a
// file with a commit cut short is judged by the engine once it is rolled back: both are passed
// over. `conversioneForzata`: an opening that forces every upgrade step, after which a file
// of a new file's version may lack what those steps add.
GiudizioCoppia GiudicaCoppiaComEra(const QString &archivio, const QString &lega, bool conversioneForzata = false);

} // namespace qvr
