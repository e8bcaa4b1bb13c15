#include "db/core/LeagueIdentity.h"

#include "common/Paths.h"
#include "common/RandomNumbers.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueList.h"
#include "db/core/SeparateFile.h"
#include "platform/dao/Dao.h"

namespace qvr {

QSet<qint32> IDLegaInUso(const CartellaDati &cartellaDati, const QString &fileEscluso)
{
    QSet<qint32> inUso;
    const QString data = cartellaDati.file(nomi::CartellaLeghe);
    const QString escluso = NomeFileNudo(fileEscluso);
    for (const QString &nome : listFiles(data, QStringLiteral("*.QVR"))) {
        if (!escluso.isEmpty() && nome.compare(escluso, Qt::CaseInsensitive) == 0)
            continue;
        dao::onErrorResumeNext([&] {
            FileSeparato file(cartellaDati.file(nomi::CartellaLeghe + u'/' + nome));
            dao::Recordset rs = file.db().OpenRecordset(QStringLiteral("SELECT IDLega FROM Lega;"), dao::dbOpenForwardOnly);
            if (!rs.Eof() && !rs[QStringLiteral("IDLega")].Value().isNull())
                inUso.insert(rs[QStringLiteral("IDLega")].Value().toInt());
            rs.Close();
        });
    }
    return inUso;
}

qint32 GeneraIDLegaUnico(const CartellaDati &cartellaDati, const QString &fileEscluso)
{
    const QSet<qint32> inUso = IDLegaInUso(cartellaDati, fileEscluso);
    qint32 id = GeneraIDCasuale();
    while (inUso.contains(id))
        id = GeneraIDCasuale();
    return id;
}

} // namespace qvr
