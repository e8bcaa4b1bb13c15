#include "common/settings/ImportaVecchiaInstallazione.h"

#include "common/Folders.h"
#include "common/Paths.h"
#include "common/RuntimeError.h"
#include "common/settings/CartellaDati.h"
#include "platform/fs/FileNames.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kChiaveVecchiaInstallazione = QStringLiteral("SOFTWARE\\Kelvorn\\QVR2000");
const QString kValoreVecchiaInstallazione = QStringLiteral("InstallDir1");

// The files of `cartella` matching `modello`, in name order; none when it does not exist.
QStringList fileCorrispondenti(const QString &cartella, const QString &modello)
{
    QStringList trovati;
    for (const QString &nome : QDir(cartella).entryList(QDir::Files, QDir::Name)) {
        if (matchesWildcard(nome, modello))
            trovati << nome;
    }
    return trovati;
}

} // namespace THIS_FILE
} // namespace

qint32 LeggiValoreChiave(const registry::Key *chiave, const QString &nome, ValoreOpzione &valore)
{
    if (!chiave)
        return kRegistroChiaveNonValida;
    const auto letto = chiave->query(nome);
    if (!letto)
        return kRegistroNonTrovato;
    switch (letto->type) {
    case registry::Type::String:
        valore = ValoreOpzione::testo(letto->text);
        return kRegistroOk;
    case registry::Type::DWord:
        valore = ValoreOpzione::intero(letto->number);
        return kRegistroOk;
    case registry::Type::Other:
        break;
    }
    return kRegistroTipoNonGestito;
}

ValoreOpzione LeggiValoreRegistro(const registry::Registry &registro, registry::Root radice,
                                  const QString &percorsoChiave, const QString &nome)
{
    const auto chiave = registro.openKey(radice, percorsoChiave);
    ValoreOpzione valore;
    LeggiValoreChiave(chiave ? &*chiave : nullptr, nome, valore);
    return valore;
}

EsitoImportazione ImportaLegheVecchiaInstallazione(const registry::Registry &registro,
                                                   const CartellaDati &cartella, ui::Ui &ui)
{
    EsitoImportazione esito;
    const QString installazione = LeggiValoreRegistro(registro, registry::Root::LocalMachine,
                                                      THIS_FILE::kChiaveVecchiaInstallazione,
                                                      THIS_FILE::kValoreVecchiaInstallazione)
                                      .comeTesto();
    if (installazione.isEmpty())
        return esito;
    esito.trovata = true;
    ui.information(QStringLiteral("E' stata rilevata un'installazione della versione 2000: "
                                  "verranno ora importate le Leghe nella versione 2003."));

    const QString origine = fs::resolvePath(installazione, nomi::CartellaLeghe);
    const QString destinazione = cartella.file(nomi::CartellaLeghe);
    QDir().mkpath(destinazione);
    const QStringList daCopiare = THIS_FILE::fileCorrispondenti(origine, QStringLiteral("*.qva"))
                                  + THIS_FILE::fileCorrispondenti(origine, QStringLiteral("*.qvr"));
    for (const QString &nome : daCopiare) {
        // A league or archive already in DATA may be in use: the older copy never replaces it.
        if (fs::findEntry(destinazione, nome)) {
            esito.giaPresenti << nome;
            continue;
        }
        try {
            CopiaFilesInCartella({QString(), origine + u'/' + nome}, destinazione);
            esito.copiati << nome;
        } catch (const RuntimeError &) {
            esito.falliti << nome;
        }
    }
    return esito;
}

} // namespace qvr
