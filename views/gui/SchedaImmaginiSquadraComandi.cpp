// The commands of the team pictures page: adding a picture from a file, changing a caption,
// moving a picture one place and removing it.
#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/TextHelpers.h"
#include "common/gui/frmNome.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "platform/fs/Md5File.h"
#include "platform/ui/Ui.h"
#include "views/gui/SchedaImmaginiSquadra.h"
#include "views/team/StrisciaImmagini.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>

#include <optional>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kMessaggioNonAperto = QStringLiteral("Non è stato possibile aprire il file.");
// EMF and WMF pictures cannot be read here, so they are not offered.
const QString kFiltroImmagini =
    QStringLiteral("Tutti i file immagine (*.bmp *.gif *.jpg *.jpeg);;File bitmap (*.bmp);;File GIF (*.gif);;"
                   "File JPEG (*.jpg *.jpeg)");
constexpr int kLunghezzaTestoImmagini = 250; // Descrizione and Squadra_Nome

// Asks a caption in the name box: trimmed, double quotes turned into single ones; nullopt when
// the user cancels.
std::optional<QString> chiediDidascalia(SmartDialogs &posizioni, ui::Ui &ui, QWidget *padre, const QString &testo,
                                        bool annullabile)
{
    DomandaNome domanda;
    domanda.titolo = QStringLiteral("Immagine");
    domanda.richiesta = QStringLiteral("Descrizione immagine:");
    domanda.lunghezzaMassima = kLunghezzaTestoImmagini;
    domanda.testo = testo;
    domanda.testoSelezionato = true;
    domanda.annullabile = annullabile;
    const std::optional<QString> scritta = ChiediNome(posizioni, ui, padre, domanda);
    if (!scritta)
        return std::nullopt;
    return SostituisciVirgolette(scritta->trimmed());
}

// Why a chosen file cannot become a team picture; nullopt when it can.
std::optional<QString> fileNonUtilizzabile(const QString &percorso, QString &md5)
{
    const QFileInfo info(percorso);
    if (!info.isFile() || (md5 = fs::Md5File(percorso)).isEmpty())
        return QStringLiteral("Il file %1 non si può leggere.").arg(info.fileName());
    QImageReader lettore(percorso);
    if (lettore.read().isNull())
        return QStringLiteral("Il file %1 non contiene un'immagine leggibile (BMP, GIF o JPEG).").arg(info.fileName());
    return std::nullopt;
}

} // namespace THIS_FILE
} // namespace

void SchedaImmaginiSquadra::aggiungiImmagine()
{
    if (m_idSquadra == 0)
        return;
    ui::Ui &ui = m_lega.ui();
    std::optional<qint32> categoria;
    try {
        categoria = GetIDCategoriaImmagini(m_lega);
    } catch (const std::exception &) {
        // Outside the report: as when adding any document, the picture then goes without a category.
    }
    QString cartella = m_ultimaCartella;
    if (cartella.isEmpty())
        cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (cartella.isEmpty())
        cartella = QDir::homePath();
    const QString file = ui.chooseOpenFile(QStringLiteral("Carica immagine"), cartella, THIS_FILE::kFiltroImmagini);
    if (file.trimmed().isEmpty())
        return;
    const QString percorso = QFileInfo(file.trimmed()).absoluteFilePath();
    m_ultimaCartella = QFileInfo(percorso).absolutePath();

    QString md5;
    if (const std::optional<QString> perche = THIS_FILE::fileNonUtilizzabile(percorso, md5)) {
        ui.exclamation(THIS_FILE::kMessaggioNonAperto + QStringLiteral("\n\n") + *perche);
        return;
    }
    // The name box's buttons leave the hourglass on when they close it: it goes when this ends.
    MouseInAttesa attesa(ui);
    const std::optional<QString> testo = THIS_FILE::chiediDidascalia(m_posizioni, ui, this, {}, false);
    // Closed by its window button: nothing is stored.
    if (!testo)
        return;
    const QFileInfo info(percorso);
    cDocumento d;
    d.IDCategoria = categoria.value_or(0);
    d.Descrizione = DescrizioneImmagine(m_nomeSquadra, *testo).left(THIS_FILE::kLunghezzaTestoImmagini);
    d.Squadra_ID = m_idSquadra;
    d.Squadra_Nome = *testo;
    d.Squadra_Ordine = 0; // the next rebuild puts it first
    d.MD5 = md5;
    d.UltimoAggiornamento = info.lastModified().isValid() ? info.lastModified() : QDateTime::currentDateTime();
    d.Compressione = quint8(m_lega.opzioni().CompDoc);
    AggiungiDocumento(m_lega, m_compressione, d, percorso);
    CaricaImmaginiSquadra();
    // The new picture is the first: the strip shows it.
    m_hsc->setValue(0);
}

void SchedaImmaginiSquadra::modificaDescrizione(int k)
{
    const qint32 id = documentoSlot(k);
    if (id == 0)
        return;
    ui::Ui &ui = m_lega.ui();
    const std::optional<QString> testo = THIS_FILE::chiediDidascalia(m_posizioni, ui, this, m_slot[k - 1].lblImg->text(), true);
    if (testo) {
        cDocumento d;
        if (leggiDocumento(id, d)) {
            d.Squadra_Nome = *testo;
            if (AggiornaDocumento(m_lega, m_compressione, d)) {
                m_slot[k - 1].lblImg->setText(d.Squadra_Nome);
                m_slot[k - 1].lblImg->setToolTip(d.Squadra_Nome);
            }
        }
    }
    // The name box's buttons leave the hourglass on for the change above.
    MouseNormale(ui);
}

void SchedaImmaginiSquadra::sposta(int k, int verso)
{
    const qint32 questo = documentoSlot(k);
    const qint32 vicino = documentoSlot(k + verso);
    if (questo == 0 || vicino == 0)
        return;
    ui::Ui &ui = m_lega.ui();
    MouseInAttesa attesa(ui);
    // The orders are 1..n after every rebuild, so the two neighbours swap places.
    cDocumento d;
    if (leggiDocumento(questo, d)) {
        d.Squadra_Ordine = qint16(d.Squadra_Ordine + verso);
        AggiornaDocumento(m_lega, m_compressione, d);
    }
    if (leggiDocumento(vicino, d)) {
        d.Squadra_Ordine = qint16(d.Squadra_Ordine - verso);
        AggiornaDocumento(m_lega, m_compressione, d);
    }
    CaricaImmaginiSquadra();
}

void SchedaImmaginiSquadra::rimuovi(int k)
{
    const qint32 id = documentoSlot(k);
    if (id == 0)
        return;
    ui::Ui &ui = m_lega.ui();
    ui::Box domanda;
    domanda.text = QStringLiteral("Sei sicuro di voler rimuovere questa immagine?");
    domanda.buttons = ui::Buttons::YesNo;
    domanda.icon = ui::Icon::Question;
    if (ui.message(domanda) != ui::Answer::Yes)
        return;
    MouseInAttesa attesa(ui);
    cDocumento d;
    d.ID = id;
    EliminaDocumento(m_lega, d);
    CaricaImmaginiSquadra();
}

} // namespace qvr
