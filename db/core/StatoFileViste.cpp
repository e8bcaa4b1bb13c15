/*
 * Keeps, in a league's folder of saved views, an ini record of the file state behind each view,
 * one hexadecimal value per window number. The record is written whole, read back into bytes, or
 * forgotten by deleting its file. Writing and reading must agree on file name, section and
 * encoding, or restored views find no state and are computed again.
 */
#include "db/core/StatoFileViste.h"

#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "platform/fs/FileNames.h"
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFile>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kFileStato = QStringLiteral("StatoViste.ini");
const QString kSezione = QStringLiteral("StatoViste");

} // namespace THIS_FILE
} // namespace

QString CartellaVisteLega(const QString &cartellaDati, const QString &fileLega)
{
    const QString nome = NomeFileNudo(fileLega);
    if (nome.isEmpty())
        return {};
    const QString winsave = fs::findEntry(cartellaDati, QStringLiteral("Winsave")).value_or(QStringLiteral("Winsave"));
    return QDir(QDir(cartellaDati).filePath(winsave)).filePath(nome);
}

QByteArray StatoFileCalcoloViste(const LeagueDb &lega)
{
    // A closed league gives the same empty answer as a pending transaction; RegistraStatoFileViste
    // skips empty states, so such a view has no entry.
    if (!lega.legaAperta() || lega.ProfonditaTransazioni() > 0)
        return {};
    return lega.statoFileLegaCorrente();
}

void RegistraStatoFileViste(const QString &cartellaVisteLega, const StatoFileViste &stati)
{
    const QString percorso = QDir(cartellaVisteLega).filePath(THIS_FILE::kFileStato);
    // Removed first because writeString sets one key at a time: entries of views absent from
    // `stati` would otherwise survive.
    QFile::remove(percorso);
    ini::IniFile file(percorso);
    ini::IniHold tenuto(file);
    for (auto it = stati.cbegin(); it != stati.cend(); ++it)
        if (!it.value().isEmpty())
            file.writeString(THIS_FILE::kSezione, it.key(), QString::fromLatin1(it.value().toHex()));
}

StatoFileViste LeggiStatoFileViste(const QString &cartellaVisteLega)
{
    StatoFileViste stati;
    const ini::IniFile file(QDir(cartellaVisteLega).filePath(THIS_FILE::kFileStato));
    for (const auto &[numero, stato] : file.entries(THIS_FILE::kSezione))
        stati.insert(numero.trimmed(), QByteArray::fromHex(stato.toLatin1()));
    return stati;
}

void DimenticaStatoFileViste(const QString &cartellaDati, const QString &fileLega)
{
    const QString cartella = CartellaVisteLega(cartellaDati, fileLega);
    if (!cartella.isEmpty())
        QFile::remove(QDir(cartella).filePath(THIS_FILE::kFileStato));
}

} // namespace qvr
