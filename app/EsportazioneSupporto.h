#pragma once
// The league as the support e-mail carries it: a copy of the open league's file and of its
// player archive, from which the stored secrets are left out (the site's FTP password, the
// teams' codes and passwords), so that what leaves by mail can open no site and no team.
#include <QString>
#include <QStringList>

namespace qvr {

class LeagueDb;

// Writes both copies into `cartella` under the files' own names and returns their full paths.
// The copy of the league file holds no trace of the secrets, not even in its free space. A
// failure throws (DaoError or RuntimeError) and leaves nothing of either copy behind; the
// open league is never changed.
QStringList EsportaLegaPerSupporto(LeagueDb &lega, const QString &cartella);

} // namespace qvr
