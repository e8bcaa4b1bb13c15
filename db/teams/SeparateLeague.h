#pragma once
// A league file of DATA opened with its own player archive on a connection of their own, so
// that its stored queries reach the archive's tables by name without any link being written
// into either file. Neither the open league nor a pending transaction of the default
// workspace sees it; both files close when the object ends.
#include "db/core/SeparateFile.h"

#include <QString>

namespace qvr {

class CartellaDati;

class LegaSeparata
{
public:
    // `file` is a bare name of DATA (any folder part is dropped). The archive is the one the
    // league's settings name, also in DATA. Throws DaoError when either cannot be opened.
    LegaSeparata(const CartellaDati &cartellaDati, const QString &file);
    ~LegaSeparata();
    LegaSeparata(const LegaSeparata &) = delete;
    LegaSeparata &operator=(const LegaSeparata &) = delete;

    dao::Database &db() { return m_lega.db(); }
    dao::Workspace &workspace() { return m_lega.workspace(); }
    const QString &nomeFile() const { return m_nomeFile; }

private:
    QString m_nomeFile;
    FileSeparato m_lega;
    dao::Database m_archivio;
};

} // namespace qvr
