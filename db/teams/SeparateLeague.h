#pragma once
// A league file of DATA opened with its own player archive on a connection of their own, so
// that its stored queries reach the archive's tables by name without any link being written
// into either file. Neither the open league nor a pending transaction of the default
// workspace sees it; both files close when the object ends.
//
// Only a league's own opening may rewrite its files (convert them, build their indexes of text
// again), and it judges both before it writes either: another league's pair is opened either
// to be read as it is, read-only, or to be written as its own opening would open it, both
// files judged first.
#include "db/core/SeparateFile.h"

#include <QString>

namespace qvr {

class CartellaDati;

enum class AccessoAltraLega {
    // Read-only, as it is (ApriFileComEra).
    Lettura,
    // For writing: when either file would be rewritten at its opening, both are judged as they
    // are first (GiudicaCoppiaComEra), and a pair its opening would refuse is refused with
    // DaoError 3049 naming the damaged file, before a byte of either is written.
    Scrittura,
};

class LegaSeparata
{
public:
    // `file` is a bare name of DATA (any folder part is dropped). The archive is the one the
    // league's settings name, also in DATA. Throws DaoError when either cannot be opened.
    LegaSeparata(const CartellaDati &cartellaDati, const QString &file, AccessoAltraLega accesso);
    ~LegaSeparata();
    LegaSeparata(const LegaSeparata &) = delete;
    LegaSeparata &operator=(const LegaSeparata &) = delete;

    dao::Database &db() { return m_lega.db(); }
    dao::Workspace &workspace() { return m_lega.workspace(); }
    const QString &nomeFile() const { return m_nomeFile; }

private:
    QString m_nomeFile;
    QString m_percorsoArchivio;
    FileSeparato m_lega;
    dao::Database m_archivio;
};

// Another league's file, alone, opened for writing as LegaSeparata opens it for writing: its
// pair (the file and the archive its settings name) judged first when either would be
// rewritten at its opening.
FileSeparato ApriAltraLegaPerScrivere(const CartellaDati &cartellaDati, const QString &file);

} // namespace qvr
