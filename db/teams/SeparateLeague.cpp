#include "db/teams/SeparateLeague.h"

#include "common/settings/CartellaDati.h"
#include "db/core/LeagueList.h"

namespace qvr {

LegaSeparata::LegaSeparata(const CartellaDati &cartellaDati, const QString &file)
    : m_nomeFile(NomeFileNudo(file))
    , m_lega(cartellaDati.file(nomi::CartellaLeghe + u'/' + m_nomeFile))
{
    dao::Recordset lega = m_lega.db().OpenRecordset(QStringLiteral("SELECT AnnoArchivio, NomeArchivio FROM Lega;"),
                                                    dao::dbOpenForwardOnly);
    if (lega.Eof())
        throw dao::jetError(dao::jet::kNoCurrentRecord);
    const QString archivio = NomeFileArchivio(qint16(lega[0].Value().toInt()), lega[1].Value().toString());
    lega.Close();
    m_archivio = m_lega.workspace().OpenDatabase(cartellaDati.file(nomi::CartellaLeghe + u'/' + archivio));
}

LegaSeparata::~LegaSeparata()
{
    dao::onErrorResumeNext([&] { m_archivio.Close(); });
}

} // namespace qvr
