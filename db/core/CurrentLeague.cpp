// The league list and the current league: opening a league of the list by file or position,
// and closing it again.
#include "db/core/LeagueDb.h"

#include "common/Paths.h"
#include "common/RuntimeError.h"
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

namespace {
namespace THIS_FILE {

// The last position whose league file equals the text, both trimmed and ignoring case; 0
// (the empty entry) when none does.
qint16 posizioneDelFile(const QList<InfoLega> &elenco, const QString &fileLega)
{
    const QString cercato = fileLega.trimmed().toUpper();
    qint16 trovata = 0;
    for (int i = 1; i < elenco.size(); ++i)
        if (elenco[i].FileLega.trimmed().toUpper() == cercato)
            trovata = qint16(i);
    return trovata;
}

void chiama(const std::function<void()> &servizio)
{
    if (servizio)
        servizio();
}

} // namespace THIS_FILE
} // namespace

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

bool LeagueDb::apriVoce(qint16 posizione, bool ripristinaViste)
{
    const InfoLega voce = m_elencoLeghe[posizione];
    if (!CaricaLega(voce.FileArchivio, voce.FileLega))
        return false;
    if (m_servizi.ScriviFileAvviato)
        m_servizi.ScriviFileAvviato(posizione);
    m_fileLegaCorrente = voce.FileLega;
    m_nomeLegaCorrente = voce.Nome;
    m_indiceLegaCorrente = posizione;
    m_stagioneLegaCorrente = voce.Stagione;
    PreparaCartellaDownload(voce.AnnoArchivio);
    THIS_FILE::chiama(m_servizi.MostraLegaCorrente);

    m_ripristinoFinestre = true;
    if (ripristinaViste && m_opzioni.RecuperaStatoFinestre)
        THIS_FILE::chiama(m_servizi.CaricaStatoFinestre);
    m_ripristinoFinestre = false;
    return true;
}

void LeagueDb::ApriLegaPerNome(const QString &fileLega, bool saltaViste)
{
    const qint16 posizione = THIS_FILE::posizioneDelFile(m_elencoLeghe, fileLega);
    // The list leaves out a league file it cannot read: asked for by name, it is named as
    // damaged, as the opening names one, rather than falling to the empty entry's "not found".
    if (posizione == 0 && LegaIlleggibile(m_cartellaDati, fileLega)) {
        avvisaFileDanneggiato(fileLega);
        return;
    }
    if (apriVoce(posizione, !saltaViste))
        THIS_FILE::chiama(m_servizi.CostruisciMenuFinestre);
}

bool LeagueDb::ApriLegaPerIndice(qint16 indice)
{
    if (indice < 0 || indice >= m_elencoLeghe.size())
        throw RuntimeError::of(RuntimeError::SubscriptOutOfRange);
    if (!apriVoce(indice, true))
        return false;

    // The league is open whatever these two window steps do.
    try {
        THIS_FILE::chiama(m_servizi.AttivaFinestraPrincipale);
        THIS_FILE::chiama(m_servizi.CostruisciMenuFinestre);
    } catch (const std::exception &) {
    }
    return true;
}

bool LeagueDb::VerificaFileLega(const QString &fileLega)
{
    const InfoLega &voce = m_elencoLeghe[THIS_FILE::posizioneDelFile(m_elencoLeghe, fileLega)];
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

void LeagueDb::ChiudiLegaCorrente()
{
    if (m_opzioni.RecuperaStatoFinestre && !m_nomeLegaCorrente.isEmpty())
        THIS_FILE::chiama(m_servizi.SalvaStatoFinestre);
    ChiudiLega();
    THIS_FILE::chiama(m_servizi.ChiudiTutteLeFinestre);
    m_nomeLegaCorrente.clear();
    m_stagioneLegaCorrente = 0;
    m_indiceLegaCorrente = -1;
    THIS_FILE::chiama(m_servizi.DisabilitaComandiLega);
    THIS_FILE::chiama(m_servizi.MostraLegaCorrente);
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
