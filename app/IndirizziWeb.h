#pragma once
// The forum addresses the online toolbar opens.
#include "common/settings/ImpostazioniInternet.h"

#include <QString>

namespace qvr {

// The chosen forum (-1: all of them, the forums' home).
QString IndirizzoForumScelto(const IndirizziForum &indirizzi, qint32 numeroForum);
// The search of the typed words, trimmed and encoded so that they stay one query value
// whatever they hold.
QString IndirizzoRicercaForum(const IndirizziForum &indirizzi, qint32 numeroForum, const QString &parole);

} // namespace qvr
