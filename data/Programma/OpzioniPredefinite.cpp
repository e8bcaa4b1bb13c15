#include "data/Programma/FileProgramma.h"

#include "common/settings/ArchivioOpzioni.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/ImpostazioniInternet.h"
#include "common/settings/Opzioni.h"
#include "platform/ini/IniFile.h"
#include "platform/secret/UserSecret.h"
#include "platform/ui/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qvr::programma {

namespace {

// The grey of a desktop without a workspace colour: it stands in for the desktop's own
// while the defaults are taken, and its keys are left out.
constexpr qint32 kGrigio = 0xABABAB;

} // namespace

const QStringList &OpzioniNonSpedite()
{
    static const QStringList chiavi{
        QStringLiteral("BackupCartella"),     QStringLiteral("EsportazioniCartella"),
        QStringLiteral("EsportazioniLegaCartella"), QStringLiteral("SfondoGruppoCartella"),
        QStringLiteral("SfondoColoreColore"), QStringLiteral("SfondoImgColore"),
        QStringLiteral("SfondoGruppoColore")};
    return chiavi;
}

QString ScriviOpzioniPredefinite(const QString &destinazione)
{
    // The options store loads the defaults from a data folder of its own, which lacks the
    // file, and saves them there as a new file takes them.
    QTemporaryDir lavoro;
    if (!lavoro.isValid())
        return QStringLiteral("a temporary folder");
    const CartellaDati cartella(lavoro.path());
    secret::UserSecret segreto(lavoro.filePath(QStringLiteral("chiave")));
    ui::ScriptedUi ui;
    ImpostazioniInternet internet(cartella, segreto, &ui);
    ArchivioOpzioni archivio(cartella, internet, ui, [] { return kGrigio; });
    Opzioni opzioni;
    archivio.CaricaOpzioni(opzioni);
    archivio.SalvaOpzioni(opzioni);
    if (!ui.boxes().isEmpty())
        return ui.texts().join(u'\n');

    ini::IniFile salvato(archivio.percorsoFile());
    for (const QString &chiave : OpzioniNonSpedite())
        salvato.deleteKey(nomi::SezioneOpzioni, chiave);
    QFile::remove(destinazione);
    if (!QFile::copy(salvato.path(), destinazione))
        return destinazione;
    return {};
}

} // namespace qvr::programma
