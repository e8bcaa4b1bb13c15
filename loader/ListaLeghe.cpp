#include "loader/ListaLeghe.h"

#include "common/Paths.h"
#include "common/SostituzioneFile.h"
#include "common/TextConversions.h"
#include "common/ValoriElencoLeghe.h"
#include "common/settings/CartellaDati.h"
#include "platform/dao/Dao.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/shell/Shell.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace qvr::loader {

namespace {
namespace THIS_FILE {

const fs::FileFuoriElenco kProgramma{NomeProgramma, "the main program the quick loader starts (ComandoQvr, "
                                                    "loader/ListaLeghe.cpp), a program of the build the installation "
                                                    "puts beside it"};

} // namespace THIS_FILE
} // namespace

QString CartellaDatiLoader(const QString &cartellaDocumenti)
{
    return QDir(cartellaDocumenti).filePath(QStringLiteral("Quorvane")) + u'/';
}

QString CartellaLegheLoader(const QString &cartellaDocumenti)
{
    const QString data = CartellaDati(CartellaDatiLoader(cartellaDocumenti)).file(nomi::CartellaLeghe);
    return QFileInfo(data).isDir() ? data : QString();
}

void LeggiDatiLega(const QString &percorso, VoceLega &voce)
{
    static const char *const kCampi[] = {"AnnoArchivio", "Stagione", "NomeArchivio", "Nome"};
    QStringList campi;
    for (const char *campo : kCampi)
        campi << QString::fromLatin1(campo);
    // The first row of the settings table, read without opening the file on an engine: at a
    // login the fill reads every league file of DATA, and an opening compiles the file's
    // whole schema.
    const std::optional<QList<dao::Variant>> riga = dao::ReadFirstStoredRow(percorso, QStringLiteral("Lega"), campi);
    if (!riga)
        throw dao::jetError(dao::jet::kNoCurrentRecord);
    const auto richiesto = [&](int colonna) {
        if ((*riga)[colonna].isNull())
            throw dao::jetError(dao::jet::kConversionError, QString::fromLatin1(kCampi[colonna]));
        return (*riga)[colonna];
    };
    voce.AnnoArchivio = NumeroVoceLega(richiesto(0));
    voce.Stagione = NumeroVoceLega(richiesto(1));
    voce.NomeArchivio = richiesto(2).toString();
    voce.Nome = TestoDaMostrare(richiesto(3).toString(), kLunghezzaNomeLega);
    // The archive name comes from the file: only its bare name is kept, inside DATA.
    const QString archivio = QStringLiteral("ArchivioA") + IntToStr(voce.AnnoArchivio) + voce.NomeArchivio.trimmed()
        + QStringLiteral(".qva");
    voce.FileArchivio = QDir(QFileInfo(percorso).path()).filePath(QFileInfo(archivio).fileName());
}

QList<VoceLega> CaricaListaLeghe(const QString &cartellaDocumenti, LettureLeghe *letture)
{
    QList<VoceLega> lista{VoceLega{}};
    LettureLeghe nuove;
    const QString data = CartellaLegheLoader(cartellaDocumenti);
    if (!data.isEmpty()) {
        const QDir cartella(data);
        // listFiles gives files only, in name order with case ignored.
        for (const QString &nome : listFiles(data, QStringLiteral("*.QVR"))) {
            const QString percorso = cartella.filePath(nome);
            const QFileInfo info(percorso);
            const QFileInfo wal(percorso + QStringLiteral("-wal"));
            LetturaLega lettura{info.lastModified(), info.size(), wal.lastModified(), wal.exists() ? wal.size() : -1,
                                std::nullopt};
            const auto vecchia = letture ? letture->constFind(percorso) : LettureLeghe::const_iterator{};
            if (letture && vecchia != letture->cend() && vecchia->stessoStato(lettura)) {
                lettura.voce = vecchia->voce;
            } else {
                VoceLega voce;
                voce.FileLega = percorso;
                try {
                    LeggiDatiLega(percorso, voce);
                    lettura.voce = voce;
                } catch (const std::exception &) {
                    // not a league: left out, the others are still listed
                }
            }
            if (lettura.voce)
                lista.append(*lettura.voce);
            nuove.insert(percorso, lettura);
        }
    }
    if (letture)
        *letture = std::move(nuove);
    return lista;
}

QStringList CostruisciMenuLeghe(const QList<VoceLega> &lista)
{
    QStringList didascalie;
    for (qsizetype i = 1; i < lista.size(); ++i)
        didascalie.append(lista[i].Nome.trimmed() + QStringLiteral(" / ") + IntToStr(lista[i].AnnoArchivio));
    return didascalie;
}

bool ForceInt(const QStringList &argomenti)
{
    return argomenti.join(u' ').contains(QStringLiteral("-forceint"), Qt::CaseInsensitive);
}

ComandoAvvio ComandoQvr(const QString &cartellaProgramma, const QString &cartellaLeghe, bool forceint,
                        const VoceLega *voce)
{
    ComandoAvvio comando;
    comando.programma = THIS_FILE::kProgramma.in(QDir(cartellaProgramma).absolutePath());
    if (forceint)
        comando.argomenti.append(QStringLiteral("-forceint"));
    if (voce)
        comando.argomenti.append(voce->FileLega);
    comando.cartellaLavoro = cartellaLeghe.isEmpty() ? QDir(cartellaProgramma).absolutePath() : cartellaLeghe;
    return comando;
}

Avviatore AvviatoreDiSistema()
{
    return [](const ComandoAvvio &comando) {
        return shell::startDetached(comando.programma, comando.argomenti, comando.cartellaLavoro);
    };
}

QuickLoader::QuickLoader(QString cartellaProgramma, QString cartellaDocumenti, bool forceint, Avviatore avvia)
    : m_cartellaProgramma(std::move(cartellaProgramma))
    , m_cartellaDocumenti(std::move(cartellaDocumenti))
    , m_forceint(forceint)
    , m_avvia(std::move(avvia))
{
}

void QuickLoader::Aggiorna()
{
    if (const auto esito = backup::RecuperaLavoriSenzaProgramma(CartellaDati(CartellaDatiLoader(m_cartellaDocumenti))))
        for (const ui::Box &avviso : backup::AvvisiRecupero(*esito))
            m_avvisi.append(avviso.text);
    m_lista = CaricaListaLeghe(m_cartellaDocumenti, &m_letture);
}

QString QuickLoader::AvviaSenzaLeghe()
{
    return avvia(nullptr);
}

QString QuickLoader::AvviaLega(int indice)
{
    if (indice < 1 || indice >= m_lista.size())
        return {};
    return avvia(&m_lista[indice]);
}

QString QuickLoader::avvia(const VoceLega *voce)
{
    const ComandoAvvio comando =
        ComandoQvr(m_cartellaProgramma, CartellaLegheLoader(m_cartellaDocumenti), m_forceint, voce);
    const QFileInfo programma(comando.programma);
    if (!programma.isFile() || !programma.isExecutable())
        return MessaggioQvrMancante;
    return m_avvia(comando) ? QString() : MessaggioAvvioFallito;
}

} // namespace qvr::loader
