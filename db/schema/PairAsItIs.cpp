/*
 * Judges an archive and a league file from what is stored in them, before an opening rewrites
 * either. When neither would be rewritten the verdict is empty; otherwise the archive and then the
 * league are checked, and the first refused read, damage, missing part or broken unique index ends
 * the work.
 */
#include "db/schema/PairAsItIs.h"

#include "db/schema/ExpectedTables.h"
#include "db/schema/MissingSchema.h"
#include "platform/dao/FileCheck.h"
#include "platform/dao/FirstStoredRow.h"

#include <QFileInfo>

#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

// The stored version of a file as it is, read from its pages; nothing when it cannot be read.
std::optional<double> versioneComEra(const QString &file, bool lega)
{
    try {
        const std::optional<QList<dao::Variant>> riga = dao::ReadFirstStoredRow(
            file, lega ? QStringLiteral("Lega") : QStringLiteral("Archivio"), {QStringLiteral("Versione")});
        if (riga && !riga->isEmpty() && !riga->first().isNull())
            return riga->first().toDouble();
    } catch (const dao::DaoError &) {
    }
    // A missing row, a null version and a failed read all end here, and the caller then treats the
    // file as not being at the new version.
    return std::nullopt;
}

} // namespace THIS_FILE
} // namespace

GiudizioCoppia GiudicaCoppiaComEra(const QString &archivio, const QString &lega, bool conversioneForzata)
{
    GiudizioCoppia giudizio;
    const auto riscritto = [](const QString &file) {
        return QFileInfo(file).isFile() && dao::RewrittenAtOpening(file);
    };
    const bool archivioRiscritto = riscritto(archivio);
    const bool legaRiscritta = riscritto(lega);
    if (!archivioRiscritto && !legaRiscritta)
        return giudizio;
    // Both files are judged even if only one would be rewritten, since a refusal concerns the
    // pair.
    for (const QString *file : {&archivio, &lega}) {
        if (!QFileInfo(*file).isFile() || QFileInfo::exists(*file + QStringLiteral("-journal")))
            continue;
        // Compares addresses, not paths: the loop holds pointers to the two parameters.
        const bool diLega = file == &lega;
        const dao::FileAsItIs comEra = dao::CheckAsItIs(*file);
        // Tested before the damage, because `damage` is filled in this case too and a locked file
        // would otherwise be refused as a damaged one.
        if (comEra.readRefused) {
            qWarning("%s: not judged: %s", qPrintable(*file), qPrintable(comEra.damage));
            giudizio.letturaRifiutata = comEra.readRefused;
            return giudizio;
        }
        if (!comEra.damage.isEmpty()) {
            qWarning("%s: %s", qPrintable(*file), qPrintable(comEra.damage));
            giudizio.rifiutato = *file;
            return giudizio;
        }
        const std::optional<double> versione = THIS_FILE::versioneComEra(*file, diLega);
        const bool versioneNuova = versione && *versione == schema::kVersioneNuoviFile && !conversioneForzata;
        const QStringList mancanti = TabelleECampiMancanti(comEra.defined, comEra.stored, diLega, versioneNuova);
        if (!mancanti.isEmpty()) {
            giudizio.rifiutato = *file;
            giudizio.mancanze = DescriviMancanze(mancanti);
            return giudizio;
        }
        // Rows that break a unique index would be found only once the file is written, when
        // the opening builds its indexes again.
        if (!comEra.brokenIndex.isEmpty()) {
            qWarning("%s: %s", qPrintable(*file), qPrintable(comEra.brokenIndex));
            giudizio.rifiutato = *file;
            return giudizio;
        }
        // The archive may already be listed when the league is refused, so `riscritti` counts only
        // if `rifiutato` and `letturaRifiutata` are empty.
        if (diLega ? legaRiscritta : archivioRiscritto)
            giudizio.riscritti << *file;
    }
    return giudizio;
}

} // namespace qvr
