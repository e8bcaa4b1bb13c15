#pragma once
// What the fuzz targets of a reader of the league's files share: a data folder of the run's
// own with the program's context around it (options, a scripted ui, a database engine, the
// league core), a small league made in it by the program's own code, and the writing of an
// input and of the seeds.
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/settings/DefaultCompetition.h"
#include "platform/dao/Dao.h"
#include "platform/ui/ScriptedUi.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace qvr::fuzz {

class ContestoFuzz
{
public:
    // A data folder under the temporary folder, removed when the run ends (a forked run of the
    // fuzzer makes its own).
    ContestoFuzz();

    // Creates the league "Fuzz" of four teams, season 1, on the archive of 2006 "Standard" in
    // DATA, and leaves it closed.
    void creaLega();
    // Opens the league made by creaLega(); aborts when it does not open.
    void apriLega();

    // Absolute path of a file of DATA.
    QString fileData(const QString &nome) const;
    QString fileLega() const { return fileData(kFileLega); }
    QString fileArchivio() const { return fileData(kFileArchivio); }

    inline static const QString kFileLega = QStringLiteral("Fuzz-1-2006.qvr");
    inline static const QString kFileArchivio = QStringLiteral("ArchivioA2006Standard.qva");

    QTemporaryDir cartella;
    CartellaDati cartellaDati;
    Opzioni opzioni;
    ui::ScriptedUi ui;
    dao::DBEngine engine;
    LeagueDb db;
    CompetizionePredefinita competizioni{db};
};

// The whole of `dati` written to `percorso` (truncated first); aborts when it cannot be.
void ScriviFile(const QString &percorso, const QByteArray &dati);
QByteArray LeggiFile(const QString &percorso);
// The input as bytes.
QByteArray Ingresso(const uint8_t *dati, size_t dimensione);

// The folder of seeds that QVR_FUZZ_SEMI names, when it is given and still empty (see the
// Makefile's `fuzz`); empty otherwise: the seeds are then not to be made.
QString CartellaSemiDaFare();

} // namespace qvr::fuzz
