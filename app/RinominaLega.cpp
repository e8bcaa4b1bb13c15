/*
 * Renames the file of the open league after its stored settings, in a fixed order: note the old
 * name, close the league, read the settings back from the file, work out the new name, then
 * rename. If the name is taken or the rename fails, the old name and season are written back into
 * the file. Errors are not thrown to the caller from the reading and restoring steps but come back
 * as text in the result.
 */
#include "app/RinominaLega.h"

#include "common/Paths.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/core/SeparateFile.h"
#include "platform/dao/DaoError.h"

#include <QDir>
#include <QFile>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kPrefissoData = QStringLiteral("data\\");

// Puts the name and season the file was listed under back into its settings row.
void ripristinaImpostazioni(const QString &percorso, const QString &nome, qint16 stagione)
{
    // The league is already closed here, so the file is opened on its own. The values travel as
    // query parameters, so an apostrophe in the name cannot break the SQL text.
    FileSeparato file(percorso);
    dao::QueryDef q = file.db().CreateQueryDef(
        QString(), QStringLiteral("PARAMETERS pNome Text, pStagione Long; UPDATE Lega SET Nome=[pNome], Stagione=[pStagione];"));
    q.SetParameter(QStringLiteral("pNome"), nome);
    q.SetParameter(QStringLiteral("pStagione"), qint32(stagione));
    q.Execute();
    q.Close();
}

} // namespace THIS_FILE
} // namespace

EsitoRinomina RinominaFileLega(LeagueDb &lega, const QString &nomePrima, qint16 stagionePrima)
{
    EsitoRinomina esito;
    if (!lega.legaAperta())
        return esito;
    // Copied before the league is closed, because the file name is needed afterwards.
    InfoLega info = lega.legaCorrente();
    const QString vecchio = NomeFileNudo(info.FileLega);
    // Set before the steps that can fail, so the early returns below also tell the caller which
    // file to open again.
    esito.fileLega = THIS_FILE::kPrefissoData + vecchio;
    lega.ChiudiLegaCorrente();
    if (vecchio.isEmpty()) {
        esito.errore = QStringLiteral("Il file della lega non è valido.");
        return esito;
    }

    const QDir data(lega.cartellaDati().file(nomi::CartellaLeghe));
    const QString percorsoVecchio = data.filePath(vecchio);
    QString nuovo;
    try {
        info.FileLega = vecchio;
        LeggiInfoLega(lega.cartellaDati(), info);
        nuovo = NomeFileLegaDaImpostazioni(info.Nome.trimmed(), info.Stagione, info.AnnoArchivio);
    } catch (const dao::DaoError &e) {
        esito.errore = e.description();
        return esito;
    } catch (const std::exception &e) {
        esito.errore = QString::fromUtf8(e.what());
        return esito;
    }
    // The comparison is exact: a name that differs only in letter case goes on to the rename.
    if (nuovo == vecchio) {
        esito.riuscita = true;
        return esito;
    }

    const QString percorsoNuovo = data.filePath(nuovo);
    // Another file of that name belongs to another league and is never replaced. Leagues are
    // found by file name ignoring letter case, so a name differing only in case counts too.
    bool occupato = false;
    // The file's own entry is skipped, so "Rossi" can become "ROSSI" without blocking itself.
    // Hidden and system files are listed too, since they hold a name just as well.
    for (const QString &presente : data.entryList(QDir::Files | QDir::Hidden | QDir::System))
        occupato = occupato || (presente != vecchio && presente.compare(nuovo, Qt::CaseInsensitive) == 0);
    // QFile::rename does not overwrite: it returns false when the target exists, even if the file
    // appeared after the check above.
    if (!occupato && QFile::rename(percorsoVecchio, percorsoNuovo)) {
        esito.riuscita = true;
        esito.fileLega = THIS_FILE::kPrefissoData + nuovo;
        return esito;
    }
    esito.errore = occupato ? QStringLiteral("Esiste già un file di lega di nome ") + nuovo + u'.'
                            : QStringLiteral("Non è stato possibile rinominare il file della lega in ") + nuovo + u'.';
    try {
        THIS_FILE::ripristinaImpostazioni(percorsoVecchio, nomePrima, stagionePrima);
    } catch (const dao::DaoError &e) {
        // A failed restore adds to the first error instead of replacing it.
        esito.errore += QStringLiteral(" Anche il ripristino del nome della lega non è riuscito: ") + e.description();
    } catch (const std::exception &e) {
        esito.errore += QStringLiteral(" Anche il ripristino del nome della lega non è riuscito: ") + QString::fromUtf8(e.what());
    }
    return esito;
}

} // namespace qvr
