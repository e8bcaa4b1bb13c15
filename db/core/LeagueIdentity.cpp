/*
 * Draws random league IDs until one is not among those stored in the league files of DATA, which
 * are gathered once beforehand.
 */
#include "db/core/LeagueIdentity.h"

#include "common/Paths.h"
#include "common/RandomNumbers.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueList.h"
#include "platform/dao/Dao.h"
#include "platform/dao/FirstStoredRow.h"

namespace qvr {

QSet<qint32> IDLegaInUso(const CartellaDati &cartellaDati, const QString &fileEscluso)
{
    QSet<qint32> inUso;
    const QString data = cartellaDati.file(nomi::CartellaLeghe);
    // The league named here does not count its own ID as taken; when this is empty, no file is
    // skipped.
    const QString escluso = NomeFileNudo(fileEscluso);
    for (const QString &nome : listFiles(data, QStringLiteral("*.QVR"))) {
        if (!escluso.isEmpty() && nome.compare(escluso, Qt::CaseInsensitive) == 0)
            continue;
        // Read as it is: only a league's own opening may rewrite its file (convert it, build its
        // indexes again), and that opening may refuse it.
        dao::onErrorResumeNext([&] {
            // A file whose reading raises an error adds no ID, and the loop goes on to the next.
            const std::optional<QList<dao::Variant>> riga =
                dao::ReadFirstStoredRow(cartellaDati.file(nomi::CartellaLeghe + u'/' + nome), QStringLiteral("Lega"),
                                        {QStringLiteral("IDLega")});
            if (riga && !riga->value(0).isNull())
                inUso.insert(riga->value(0).toInt());
        });
    }
    return inUso;
}

qint32 GeneraIDLegaUnico(const CartellaDati &cartellaDati, const QString &fileEscluso)
{
    const QSet<qint32> inUso = IDLegaInUso(cartellaDati, fileEscluso);
    qint32 id = GeneraIDCasuale();
    // Nothing is reserved here: the ID counts as in use only once a league file stores it.
    while (inUso.contains(id))
        id = GeneraIDCasuale();
    return id;
}

} // namespace qvr
