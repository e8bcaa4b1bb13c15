#include "app/EsportazioneSupporto.h"

#include "common/RuntimeError.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/core/SeparateFile.h"

#include <QDir>
#include <QFile>

namespace qvr {

namespace {
namespace THIS_FILE {

// The secrets of a league file, emptied in the copy.
void togliSegreti(const QString &copia)
{
    FileSeparato file(copia);
    file.db().Execute(QStringLiteral("UPDATE Fantasquadra SET Codice='', [Password]='', PasswordPersonale=Null;"));
    file.db().Execute(QStringLiteral("UPDATE Sito SET FTPPassword='';"));
}

} // namespace THIS_FILE
} // namespace

QStringList EsportaLegaPerSupporto(LeagueDb &lega, const QString &cartella)
{
    const InfoLega &info = lega.legaCorrente();
    const QString fileLega = NomeFileNudo(info.FileLega);
    const QString fileArchivio = NomeFileNudo(info.FileArchivio);
    if (!lega.legaAperta() || fileLega.isEmpty() || fileArchivio.isEmpty())
        throw RuntimeError(RuntimeError::InvalidArgument, QStringLiteral("Nessuna lega aperta."));
    const CartellaDati &dati = lega.cartellaDati();
    const QDir destinazione(cartella);
    const QString lavoro = destinazione.filePath(fileLega + QStringLiteral(".tmp"));
    const QStringList copie{destinazione.filePath(fileLega), destinazione.filePath(fileArchivio)};
    const auto pulisci = [&] {
        QFile::remove(lavoro);
        for (const QString &copia : copie)
            QFile::remove(copia);
    };
    pulisci();
    try {
        // The emptied values stay in the working copy's free pages; the final copy is
        // compacted from it and holds only the rows.
        dao::CompactDatabase(dati.file(QStringLiteral("DATA/") + fileLega), lavoro);
        THIS_FILE::togliSegreti(lavoro);
        dao::CompactDatabase(lavoro, copie[0]);
        QFile::remove(lavoro);
        dao::CompactDatabase(dati.file(QStringLiteral("DATA/") + fileArchivio), copie[1]);
    } catch (...) {
        pulisci();
        throw;
    }
    return copie;
}

} // namespace qvr
