// The league list and the current league: the entry made current, and closed again. The
// openers of the list call the opening, which lies above: db/opening/CurrentLeagueOpening.cpp.
#include "db/core/LeagueDb.h"

#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueList.h"
#include "platform/dao/FileStamp.h"

#include <QDir>

namespace qvr {

void LeagueDb::CaricaElencoLeghe()
{
    m_elencoLeghe = qvr::CaricaElencoLeghe(m_cartellaDati, m_ui);
}

qint16 LeagueDb::posizioneDelFile(const QString &fileLega) const
{
    const QString cercato = fileLega.trimmed().toUpper();
    qint16 trovata = 0;
    for (int i = 1; i < m_elencoLeghe.size(); ++i)
        if (m_elencoLeghe[i].FileLega.trimmed().toUpper() == cercato)
            trovata = qint16(i);
    return trovata;
}

QByteArray LeagueDb::statoFile(const InfoLega &voce) const
{
    if (voce.FileLega.trimmed().isEmpty())
        return {};
    // Either file that cannot be told apart from another state leaves the pair unknown.
    const QByteArray lega = dao::FileStamp(m_cartellaDati.file(voce.FileLega.trimmed()));
    const QByteArray archivio = dao::FileStamp(m_cartellaDati.file(voce.FileArchivio.trimmed()));
    if (lega.isEmpty() || archivio.isEmpty())
        return {};
    return lega + '|' + archivio;
}

bool LeagueDb::VerificaFileLega(const QString &fileLega)
{
    const InfoLega &voce = m_elencoLeghe[posizioneDelFile(fileLega)];
    // The empty entry names no file: it is never "there".
    const auto inData = [&](const QString &file) {
        const QString nome = file.trimmed().isEmpty() ? QString() : EstraiNomeFile(file);
        return !nome.isEmpty() && EsisteFileInData(m_cartellaDati.percorso(), nome);
    };
    const bool archivio = inData(voce.FileArchivio);
    const bool lega = inData(voce.FileLega);
    return archivio && lega;
}

void LeagueDb::PreparaCartellaDownload(qint16 annoArchivio) const
{
    // A folder that cannot be made is said by the download or the grade import that needs it.
    QDir().mkpath(m_cartellaDati.cartellaDownload(annoArchivio));
}

void LeagueDb::rendiCorrente(qint16 posizione)
{
    const InfoLega &voce = m_elencoLeghe[posizione];
    m_fileLegaCorrente = voce.FileLega;
    m_nomeLegaCorrente = voce.Nome;
    m_indiceLegaCorrente = posizione;
    m_stagioneLegaCorrente = voce.Stagione;
}

void LeagueDb::ripristinaFinestre()
{
    m_ripristinoFinestre = true;
    chiamaServizio(m_servizi.CaricaStatoFinestre);
    m_ripristinoFinestre = false;
}

void LeagueDb::ChiudiLegaCorrente()
{
    if (m_opzioni.RecuperaStatoFinestre && !m_nomeLegaCorrente.isEmpty())
        chiamaServizio(m_servizi.SalvaStatoFinestre);
    ChiudiLega();
    chiamaServizio(m_servizi.ChiudiTutteLeFinestre);
    m_nomeLegaCorrente.clear();
    m_stagioneLegaCorrente = 0;
    m_indiceLegaCorrente = -1;
    chiamaServizio(m_servizi.DisabilitaComandiLega);
    chiamaServizio(m_servizi.MostraLegaCorrente);
}

void LeagueDb::ChiudiLega()
{
    // Work still pending in open levels is not kept: a league closes as it was last
    // committed, and what was to outlast the levels is written then.
    annullaTuttiILivelli();
    eseguiLavoriDopoLeTransazioni();
    if (!m_dbArchivio.isNothing())
        dao::onErrorResumeNext([&] { m_dbArchivio.Close(); });
    if (!m_dbLega.isNothing())
        dao::onErrorResumeNext([&] { m_dbLega.Close(); });
    ChiudiDBArchivio();
    ChiudiDBLega();
    m_dbArchivio = dao::Database();
    m_dbLega = dao::Database();
}

} // namespace qvr
