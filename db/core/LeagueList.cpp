#include "db/core/LeagueList.h"

#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "common/TextConversions.h"
#include "common/ValoriElencoLeghe.h"
#include "common/settings/CartellaDati.h"
#include "platform/dao/Dao.h"
#include "platform/dao/FirstStoredRow.h"
#include "platform/fs/FileNames.h"
#include "platform/ui/Ui.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kPrefissoData = QStringLiteral("data\\");

// The DATA folder of the data folder, made when it is missing.
QString cartellaData(const CartellaDati &cartellaDati)
{
    const QString data = cartellaDati.file(nomi::CartellaLeghe);
    QDir().mkpath(data);
    return data;
}

QString percorsoInData(const CartellaDati &cartellaDati, const QString &file)
{
    return fs::resolvePath(cartellaData(cartellaDati), NomeFileNudo(file));
}

// The first row of Lega of a league file, `campi` read as they are, as the quick loader reads
// every league: only a league's own opening may rewrite its file (convert its text encoding,
// build its indexes of text in another order again, write a WAL another tool left into it),
// and that opening judges both files of the league before it writes either, so the list must
// not write a file that opening would refuse. Throws when the table holds no row, as the
// engine's reading does.
QList<dao::Variant> primaRigaComEra(const QString &file, const QStringList &campi)
{
    std::optional<QList<dao::Variant>> riga;
    try {
        riga = dao::ReadFirstStoredRow(file, QStringLiteral("Lega"), campi);
    } catch (const dao::DaoError &e) {
        // A file out of order where the reading passes is read through the engine, read-only,
        // which refuses a file of another encoding for the conversion it cannot make: none
        // was asked for here, and the file is the damaged file it is.
        if (e.detail() == dao::JetDetail::OtherTextEncoding)
            throw dao::jetError(dao::jet::kCannotOpen, QDir::toNativeSeparators(file));
        throw;
    }
    if (!riga)
        throw dao::jetError(dao::jet::kNoCurrentRecord);
    return *riga;
}

QString chiaveOrdinamento(const InfoLega &info)
{
    return info.Nome + (info.Stagione <= 9 ? QStringLiteral("0") : QString()) + QString::number(info.Stagione);
}

} // namespace THIS_FILE
} // namespace

QString NomeFileNudo(const QString &testo)
{
    QString nome = testo;
    nome.replace(u'\\', u'/');
    nome = nome.section(u'/', -1).trimmed();
    if (nome == QLatin1String(".") || nome == QLatin1String(".."))
        return {};
    // A control character cuts the name where the system reads it (a NUL) or puts a line
    // break into it: no file of DATA is named so.
    if (std::any_of(nome.cbegin(), nome.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return {};
    return nome;
}

QString NomeFileArchivio(qint16 annoArchivio, const QString &nomeArchivio)
{
    return NomeFileNudo(QStringLiteral("ArchivioA") + IntToStr(annoArchivio) + nomeArchivio.trimmed()
                        + QStringLiteral(".qva"));
}

void LeggiInfoLega(const CartellaDati &cartellaDati, InfoLega &info)
{
    const QString percorso = THIS_FILE::percorsoInData(cartellaDati, info.FileLega);
    const QStringList campi{QStringLiteral("AnnoArchivio"), QStringLiteral("Stagione"), QStringLiteral("NomeArchivio"),
                            QStringLiteral("Nome")};
    const QList<dao::Variant> riga = THIS_FILE::primaRigaComEra(percorso, campi);
    // A missing value in any of the four columns makes the file unreadable as a league.
    const auto richiesto = [&](int colonna) {
        if (riga.value(colonna).isNull())
            throw dao::jetError(dao::jet::kConversionError, campi[colonna]);
        return riga[colonna];
    };
    const qint16 anno = NumeroVoceLega(richiesto(0));
    const qint16 stagione = NumeroVoceLega(richiesto(1));
    const QString nomeArchivio = richiesto(2).toString();
    const QString nome = TestoDaMostrare(richiesto(3).toString(), kLunghezzaNomeLega);

    info.AnnoArchivio = anno;
    info.Stagione = stagione;
    info.nomearchivio = nomeArchivio;
    info.Nome = nome;
    info.FileArchivio = NomeFileArchivio(anno, nomeArchivio);
}

bool LegaIlleggibile(const CartellaDati &cartellaDati, const QString &fileLega)
{
    const QString nome = NomeFileNudo(fileLega);
    if (nome.isEmpty() || !EsisteFileInData(cartellaDati.percorso(), nome))
        return false;
    InfoLega info;
    info.FileLega = nome;
    try {
        LeggiInfoLega(cartellaDati, info);
    } catch (const std::exception &) {
        return true;
    }
    return false;
}

bool EliminaFileLega(const CartellaDati &cartellaDati, const QString &fileLega)
{
    const QString nome = NomeFileNudo(fileLega);
    if (nome.isEmpty())
        return false;
    const QString file = THIS_FILE::percorsoInData(cartellaDati, nome);
    // A journal left beside the file would be taken for the journal of the next file of
    // that name, and played back into it.
    const QString giornale = file + QStringLiteral("-journal");
    if (QFileInfo::exists(giornale) && !QFile::remove(giornale))
        return false;
    return QFile::remove(file) || !QFileInfo::exists(file);
}

void OrdinaElencoLeghe(QList<InfoLega> &elenco)
{
    const int n = int(elenco.size()) - 1;
    if (n <= 0)
        return;
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList chiavi(n + 1);
    for (int i = 1; i <= n; ++i)
        chiavi[i] = THIS_FILE::chiaveOrdinamento(elenco[i]);
    // A selection sort that replaces the smallest only by a strictly smaller key, so equal
    // keys keep the order in which the folder listed them.
    for (int i = 1; i < n; ++i) {
        int minimo = i;
        for (int j = i + 1; j <= n; ++j)
            if (collator.compare(chiavi[j], chiavi[minimo]) < 0)
                minimo = j;
        std::swap(elenco[i], elenco[minimo]);
        std::swap(chiavi[i], chiavi[minimo]);
    }
}

QList<InfoLega> CaricaElencoLeghe(const CartellaDati &cartellaDati, ui::Ui &ui)
{
    QList<InfoLega> elenco{InfoLega{}};
    const QString data = THIS_FILE::cartellaData(cartellaDati);
    for (const QString &nome : listFiles(data, QStringLiteral("*.QVR"))) {
        InfoLega info;
        info.FileLega = nome.trimmed();
        try {
            LeggiInfoLega(cartellaDati, info);
        } catch (const std::exception &) {
            ui.exclamation(QStringLiteral("Errore nel caricamento della lega ") + nome.trimmed()
                           + QStringLiteral(". Tale lega verrà ignorata e non sarà presente nella lista."));
            continue;
        }
        info.FileLega = THIS_FILE::kPrefissoData + info.FileLega;
        info.FileArchivio = THIS_FILE::kPrefissoData + info.FileArchivio;
        elenco.append(info);
    }
    OrdinaElencoLeghe(elenco);
    return elenco;
}

bool LegaUsaArchivio(const CartellaDati &cartellaDati, qint16 annoArchivio, const QString &nomeArchivio,
                     const QString &fileLega)
{
    const QString percorso = THIS_FILE::percorsoInData(cartellaDati, fileLega);
    const QList<dao::Variant> riga =
        THIS_FILE::primaRigaComEra(percorso, {QStringLiteral("AnnoArchivio"), QStringLiteral("NomeArchivio")});
    const dao::Variant anno = riga.value(0);
    const QString nome = riga.value(1).toString();
    return !anno.isNull() && anno.toInt() == annoArchivio
        && nome.trimmed().toUpper() == nomeArchivio.trimmed().toUpper();
}

namespace {
namespace THIS_FILE {

QStringList elencaLeghe(const CartellaDati &cartellaDati, ui::Ui &ui, qint16 annoArchivio,
                        const QString &nomeArchivio, const QString *fileEscluso)
{
    QStringList risultato{QString()};
    const QString escluso = fileEscluso ? fileEscluso->trimmed().toUpper() : QString();
    for (const QString &nome : listFiles(cartellaData(cartellaDati), QStringLiteral("*.QVR"))) {
        if (fileEscluso && nome.trimmed().toUpper() == escluso)
            continue;
        bool usa = true;
        try {
            usa = LegaUsaArchivio(cartellaDati, annoArchivio, nomeArchivio, nome);
        } catch (const dao::DaoError &e) {
            // Reported, then listed: a league that cannot be read might use the archive.
            ui.exclamation(e.description());
        }
        if (usa)
            risultato.append(nome.trimmed());
    }
    return risultato;
}

} // namespace THIS_FILE
} // namespace

QStringList ElencaLegheStessoArchivio(const CartellaDati &cartellaDati, ui::Ui &ui, qint16 annoArchivio,
                                      const QString &nomeArchivio)
{
    return THIS_FILE::elencaLeghe(cartellaDati, ui, annoArchivio, nomeArchivio, nullptr);
}

QStringList ElencaAltreLegheStessoArchivio(const CartellaDati &cartellaDati, ui::Ui &ui, qint16 annoArchivio,
                                           const QString &nomeArchivio, const QString &fileEscluso)
{
    return THIS_FILE::elencaLeghe(cartellaDati, ui, annoArchivio, nomeArchivio, &fileEscluso);
}

QStringList ElencaArchiviStagione(const CartellaDati &cartellaDati, ui::Ui &ui, qint16 annoArchivio)
{
    QStringList risultato{QString()};
    for (const QString &nome : listFiles(THIS_FILE::cartellaData(cartellaDati), QStringLiteral("*.QVA"))) {
        try {
            if (AnnoDaFileArchivio(nome) == annoArchivio)
                risultato.append(NomeDaFileArchivio(nome));
        } catch (const RuntimeError &e) {
            ui.exclamation(e.description());
        }
    }
    return risultato;
}

namespace {
namespace THIS_FILE {

// The file name part of an archive file that follows "ArchivioA" + year + name + extension.
QString nomeArchivioValido(const QString &fileArchivio)
{
    QString nome = fileArchivio;
    nome.replace(u'\\', u'/');
    nome = nome.section(u'/', -1).trimmed();
    if (nome.size() < 17)
        throw RuntimeError::of(RuntimeError::InvalidArgument);
    return nome;
}

} // namespace THIS_FILE
} // namespace

qint16 AnnoDaFileArchivio(const QString &fileArchivio)
{
    const QString nome = THIS_FILE::nomeArchivioValido(fileArchivio);
    bool ok = false;
    const int anno = nome.mid(9, 4).toInt(&ok);
    if (!ok)
        throw RuntimeError::of(RuntimeError::TypeMismatch);
    return qint16(anno);
}

QString NomeDaFileArchivio(const QString &fileArchivio)
{
    const QString nome = THIS_FILE::nomeArchivioValido(fileArchivio);
    return nome.mid(13, nome.size() - 17);
}

} // namespace qvr
