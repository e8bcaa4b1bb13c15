#include "common/settings/CartellaDati.h"

#include "common/Folders.h"
#include "common/Paths.h"
#include "platform/fs/FileNames.h"
#include "platform/fs/ProgramFolderReaders.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/Ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace qvr {

namespace {
namespace THIS_FILE {

using O = OrigineCopiaIniziale;

// What a new data folder receives from the program folder, in this order.
const CopiaIniziale kFileIniziali[] = {
    {"colonneclassifica.ini", O::Dimostrativa},
    {fs::elenco::Opzioni, O::FileProgramma},
    {"qvr.lay", O::Installazione},
    {"inet.ini", O::Installazione},
    {"smartwindows.ini", O::Installazione},
    {"newex.ini", O::Installazione},
    {"executed.ini", O::Installazione},
    {fs::elenco::ModelloEmail, O::FileProgramma},
    {"formmsg.txt", O::Dimostrativa},
    {fs::elenco::PrimaEsecuzione, O::FileProgramma},
};
// One a line, as clang-format would not keep entries this short when it formats the whole list.
// clang-format off
const CopiaIniziale kCartelleIniziali[] = {
    {"Autobkp", O::Installazione},
    {"data", O::Dimostrativa},
    {"dispo", O::Installazione},
    {fs::elenco::Interrogazioni, O::FileProgramma},
    {"dl", O::Installazione},
    {"foto", O::Installazione},
    {"siti", O::Installazione},
    {"winsave", O::Installazione},
};
// clang-format on

// What the copy takes from the build's files, or from the others.
QStringList nomiDellaCopia(bool delProgramma)
{
    QStringList nomi;
    for (const auto &copie : {FileCopiaIniziale(), CartelleCopiaIniziale()})
        for (const CopiaIniziale &copia : copie)
            if ((copia.origine == O::FileProgramma) == delProgramma)
                nomi << QString::fromLatin1(copia.nome);
    return nomi;
}
const fs::ElencoFileDelProgramma kCopiaDelProgramma{
    "the first run's copy (its rows of OrigineCopiaIniziale::FileProgramma, common/settings/PreparaCartellaDati.cpp)",
    [] { return nomiDellaCopia(true); }};
const fs::ElencoFileDelProgramma kCopiaFuoriElenco{
    "the first run's copy (its rows the demonstration season or the installer puts there, "
    "common/settings/PreparaCartellaDati.cpp)",
    [] { return nomiDellaCopia(false); }, true};

// The declaration that reads the copy's entry in the program folder.
const fs::ElencoFileDelProgramma &lettoreDi(const CopiaIniziale &copia)
{
    return copia.origine == O::FileProgramma ? kCopiaDelProgramma : kCopiaFuoriElenco;
}

const QString kAvvisoPrimaEsecuzione = QStringLiteral(
    "Attenzione: ora Quorvane copierà tutti i dati delle tue leghe, siti e configurazioni in una "
    "sottocartella 'Quorvane' della tua cartella Documenti. Il processo può essere lungo, ti "
    "preghiamo di attendere: al termine dell'operazione il programma sarà avviato "
    "automaticamente. \rQuesta operazione verrà effettuata solo alla prima esecuzione.");

struct Modo
{
    QString nomeCartella;
    QString fileDiPrimaEsecuzione;
    bool avviso;
};

// Copies the shipped settings files and data folders into a new data folder. The first
// failing creation or file copy ends it, for the start-up to report.
QString riempiCartellaNuova(const CartellaDati &cartella, const QString &cartellaProgramma, ui::Ui &ui)
{
    Cartelle cartelle(ui);
    for (const CopiaIniziale &copia : FileCopiaIniziale()) {
        const fs::ElencoFileDelProgramma &lettore = lettoreDi(copia);
        const auto trovato = lettore.trova(cartellaProgramma, QString::fromLatin1(copia.nome));
        if (!trovato || !QFileInfo(lettore.in(cartellaProgramma, *trovato)).isFile())
            continue;
        // Windows names: a file of the same name in another case is the one replaced.
        const QString destinazione = cartella.file(*trovato);
        if (QFileInfo::exists(destinazione) && !QFile::remove(destinazione))
            return destinazione;
        if (!QFile::copy(lettore.in(cartellaProgramma, *trovato), destinazione))
            return destinazione;
    }
    for (const CopiaIniziale &copia : CartelleCopiaIniziale()) {
        const QString nomeCartella = QString::fromLatin1(copia.nome);
        const QString destinazione = cartella.file(nomeCartella);
        if (!QDir().mkpath(destinazione))
            return destinazione;
        const fs::ElencoFileDelProgramma &lettore = lettoreDi(copia);
        const auto origine = lettore.trova(cartellaProgramma, nomeCartella);
        if (!origine || !QFileInfo(lettore.in(cartellaProgramma, *origine)).isDir())
            continue;
        // The leagues and archives a data folder already holds are the user's: a shipped
        // file of the same name never replaces them.
        const bool mantieniEsistenti = nomeCartella.compare(nomi::CartellaLeghe, Qt::CaseInsensitive) == 0;
        cartelle.CopiaCartella(lettore.in(cartellaProgramma, *origine), destinazione, mantieniEsistenti);
    }
    return {};
}

EsitoPreparazione prepara(const AmbienteCartellaDati &ambiente, ui::Ui &ui, const Modo &modo)
{
    QString documenti = ambiente.cartellaDocumenti.trimmed();
    if (documenti.isEmpty())
        documenti = QDir::homePath(); // a desktop without a documents folder
    EsitoPreparazione esito;
    esito.cartella = CartellaDati(AggiungiBackslash(documenti) + modo.nomeCartella);
    if (QFileInfo::exists(esito.cartella.file(modo.fileDiPrimaEsecuzione)))
        return esito;

    const QString percorso = esito.cartella.percorso();
    if (!QDir().mkpath(percorso)) {
        esito.ok = false;
        esito.errore = percorso;
        return esito;
    }
    if (modo.avviso)
        ui.message({kAvvisoPrimaEsecuzione, ui::appTitle(), ui::Buttons::Ok, ui::Icon::Exclamation});
    const QString fallito = riempiCartellaNuova(esito.cartella, ambiente.cartellaProgramma, ui);
    if (!fallito.isEmpty()) {
        esito.ok = false;
        esito.errore = fallito;
    }
    return esito;
}

} // namespace THIS_FILE
} // namespace

std::span<const CopiaIniziale> FileCopiaIniziale()
{
    return THIS_FILE::kFileIniziali;
}

std::span<const CopiaIniziale> CartelleCopiaIniziale()
{
    return THIS_FILE::kCartelleIniziali;
}

AmbienteCartellaDati AmbienteCartellaDati::delProcesso(bool modoNoDocFolder)
{
    QString documenti;
    cShellLink().GetSystemFolderPath(0, cShellLink::Documenti, documenti);
    return {QCoreApplication::applicationDirPath(), documenti, modoNoDocFolder};
}

EsitoPreparazione PreparaCartellaDati(const AmbienteCartellaDati &ambiente, ui::Ui &ui)
{
    if (ambiente.modoNoDocFolder) {
        EsitoPreparazione esito;
        esito.cartella = CartellaDati(ambiente.cartellaProgramma);
        return esito;
    }
    return THIS_FILE::prepara(ambiente, ui, {QStringLiteral("Quorvane"), nomi::FileOpzioni, true});
}

EsitoPreparazione PreparaCartellaDatiSviluppo(const AmbienteCartellaDati &ambiente, ui::Ui &ui)
{
    return THIS_FILE::prepara(ambiente, ui, {QStringLiteral("Dev_Quorvane"), nomi::FileOpzioniSviluppo, false});
}

} // namespace qvr
