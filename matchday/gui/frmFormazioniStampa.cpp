// The line-up window's printout: the print dialog prepared with the matchday's matches, the
// sheet built team by team, then the printer, a file in a folder the user picks, or a mail.
#include "common/Folders.h"
#include "common/HtmlExportFixup.h"
#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/WorkFolders.h"
#include "common/settings/CartellaDati.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/records/cCompetizione.h"
#include "db/settings/CompetitionLists.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "matchday/gui/frmFormazioni.h"
#include "matchday/lineups/LineupPrint.h"
#include "messaging/Posta.h"
#include "output/reports/CorniceReport.h"
#include "output/PrintSequence.h"
#include "output/gui/StampaDaDialogo.h"
#include "output/gui/frmPreview.h"
#include "output/gui/frmStampa.h"
#include "platform/dao/DaoError.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridPicture.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

// The order is fixed: esporta picks an element by (destinazione - 1) % 3 and treats element 0 as
// HTML, 1 as Excel and the rest as a tab file.
const QStringList kEstensioni = {output::EstensioneFormato(output::FormatoHtm), output::EstensioneFormato(output::FormatoXls),
                                 output::EstensioneFormato(output::FormatoTab)};

} // namespace THIS_FILE
} // namespace

// Turns the shirt picture into the bytes the sheet builder receives through its callback.
QByteArray frmFormazioni::magliaCodificata(const RigaElencoFormazione &riga)
{
    return grid::encodePicture(maglia(riga).toImage());
}

// Runs the whole command: fills the dialog, waits for its OK, builds m_foglio from the model, then
// prints it or passes it to esporta.
void frmFormazioni::StampaEsportaFormazioni(int modo)
{
    if (!m_modello->voce())
        return;
    // The dialog is made on first use and kept with the window, which is why its lists are cleared
    // and filled again on each run.
    if (!m_frmStampa) {
        m_frmStampa = std::make_unique<frmStampa>(*m_stampante, m_posizioni, m_ui, this);
        m_frmStampa->OffriOttimizzazioneHtml(m_cartellaProgramma);
    }
    frmStampa &d = *m_frmStampa;
    // One scope for the whole command: the dialog's OK leaves the hourglass on for the output,
    // and it goes when the output is done.
    MouseInAttesa attesa(m_ui);
    try {
        QList<cCompetizione> competizioni;
        ListaCompetizioni(m_db, competizioni);
        d.cmbCompF->clear();
        // The competition with ID 0 is left out of the list.
        for (const cCompetizione &c : std::as_const(competizioni))
            if (c.ID != 0)
                d.cmbCompF->addItem(c.Nome, c.ID);
        d.cmbCompF->setCurrentIndex(d.cmbCompF->count() > 0 ? 0 : -1);
        d.lstInc->clear();
        d.lstF1->clear();
        QList<qint32> idCompetizioni;
        // Labels and competition ids are parallel lists: row k of lstF1 holds the competition of
        // the match in row k of lstInc.
        const QStringList etichette = EtichetteIncontriGiornata(m_db, m_modello->giornataDiA(), &idCompetizioni);
        for (int k = 0; k < etichette.size(); ++k) {
            auto *voce = new QListWidgetItem(etichette.at(k), d.lstInc);
            voce->setData(frmStampa::kItemData, k);
            d.lstF1->addItem(QString::number(idCompetizioni.at(k)));
        }
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmFormazioni"));
        return;
    }
    d.optTuttiInc->setChecked(true);
    d.txtTipo->setText(QStringLiteral("3"));
    // Without options, print starts on 0, export on 1 and send on 4, the first mail choice in
    // esporta. With options, output::destinazioneIniziale decides instead.
    int destinazione = modo == 1 ? 0 : modo == 2 ? 1 : 4;
    if (m_opzioni)
        destinazione = output::destinazioneIniziale(output::Operazione(modo), *m_opzioni);
    d.cmbSel->setCurrentIndex(destinazione);
    d.exec();
    if (d.txtRetval->text() != QLatin1String("True"))
        return;

    OpzioniFoglioFormazioni opzioni;
    // Flags are filled only when the user picks single matches: rows 0 and 2 selected out of three
    // give true, false, true.
    if (!d.optTuttiInc->isChecked()) {
        opzioni.scelti = QList<bool>(d.lstInc->count(), false);
        for (int k = 0; k < d.lstInc->count(); ++k)
            opzioni.scelti[k] = d.lstInc->item(k)->isSelected();
    }
    opzioni.conTribuna = d.chkAncheTribuna->isChecked();
    // The sheet is built from the window's live model, so these grids stop repainting meanwhile.
    // The catch below does not return, so updates come back on and mostra() redraws even after a
    // database error.
    for (QWidget *w : std::initializer_list<QWidget *>{grdForm, grdPanc, grdRosa})
        w->setUpdatesEnabled(false);
    try {
        CostruisciFoglioFormazioni(*m_modello, *m_foglio, opzioni,
                                   [this](const RigaElencoFormazione &r) { return magliaCodificata(r); });
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmFormazioni"));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{grdForm, grdPanc, grdRosa})
        w->setUpdatesEnabled(true);
    mostra();
    const int scelta = d.cmbSel->currentIndex();
    if (scelta == 0) {
        output::StampaDaDialogo(
            *m_foglio, d, *m_stampante,
            {IntestazioneStampaFormazioni(m_db).section(QStringLiteral("Quorvane 2006 - Vantor Edition"), 1),
             QStringLiteral(" - Formazioni")},
            [this](grid::Grid &foglio) {
                // The preview lives only for this call, and its result goes back to the print
                // routine.
                frmPreview anteprima(m_posizioni, m_ui, this);
                return anteprima.mostra(foglio);
            },
            m_ui);
    } else {
        esporta(scelta);
    }
}

// Writes the sheet to a folder (1 to 3), to a mail (4 to 6) or to both (7 and up). The format
// repeats every three: 5 gives (5 - 1) % 3 = 1, Excel. It needs 1 or more, since 0 would give
// index -1; the caller keeps 0 for the printer.
void frmFormazioni::esporta(int destinazione)
{
    const QString lega = GetParametroLega(m_db, ParametroLega::Nome).toString();
    const QString estensione = THIS_FILE::kEstensioni.at((destinazione - 1) % 3);
    const QString nome = NomeFileFormazioni(lega, m_modello->giornataDiA(), estensione);
    const bool salva = destinazione <= 3 || destinazione >= 7;
    const bool invia = destinazione >= 4;
    const QString dati = m_db.cartellaDati().percorso();
    // Reads the dialog's check box, so m_frmStampa must exist already. The choice counts for HTML
    // alone.
    const bool ottimizza = m_frmStampa->chkOptimizeHTML->isChecked() && estensione == THIS_FILE::kEstensioni.at(0);

    MouseInAttesa attesa(m_ui);
    QString cartella, destinatario;
    if (salva) {
        // The options supply the starting folder only until the user has picked one; after that
        // the last pick is offered for as long as the window lives.
        if (m_cartellaEsportazione.isEmpty() && m_opzioni)
            m_cartellaEsportazione = m_opzioni->EsportazioniCartella;
        cartella = m_ui.chooseFolder(QStringLiteral("Seleziona la cartella di destinazione del file ") + nome,
                                     m_cartellaEsportazione);
        if (cartella.isEmpty())
            return;
        m_cartellaEsportazione = cartella;
        destinatario = QDir(cartella).filePath(nome);
        if (QFile::exists(destinatario)) {
            ui::Box domanda{QStringLiteral("Esiste già un file con questo nome. Desideri sovrascriverlo?"),
                            ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Question};
            if (m_ui.message(domanda) != ui::Answer::Yes)
                return;
            // The old file is removed before writing, so the existence check in scrivi can only
            // find the new one. Each failed removal asks again, and anything but Yes gives up the
            // export with the file still in place.
            while (!QFile::remove(destinatario)) {
                ui::Box riprova{QStringLiteral("Non è stato possibile cancellare il file per la sovrascrittura. E' "
                                               "possibile che sia attualmente aperto. Riprovare?"),
                                ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Information};
                if (m_ui.message(riprova) != ui::Answer::Yes)
                    return;
            }
        }
    }
    // Writes the file in the chosen format and tells whether it is there. With attendi the HTML
    // rewriter runs through EseguiComando, for the mail route, where the page is listed, copied
    // and attached right afterwards.
    const auto scrivi = [&](const QString &percorso, bool attendi) {
        bool riuscito = false;
        if (estensione == THIS_FILE::kEstensioni.at(0)) {
            riuscito = m_foglio->ExportToHTML(percorso);
            if (riuscito) {
                CorreggiFileHtml(percorso);
                const QString riscrittore = RiscrittoreHtml(m_cartellaProgramma);
                // The rewriter gets the page as one argument, never through a shell.
                if (ottimizza && attendi)
                    EseguiComando(riscrittore, {percorso}, FinestraSenzaFuoco);
                else if (ottimizza)
                    OttimizzaFileHtml({percorso}, m_cartellaProgramma);
            }
        } else if (estensione == THIS_FILE::kEstensioni.at(1)) {
            // The workbook's sheet is named after the matchday, "Formazioni12" for matchday 12.
            riuscito = m_foglio->ExportToExcel(percorso, QStringLiteral("Formazioni%1").arg(m_modello->giornataDiA()));
        } else {
            riuscito = m_foglio->SaveTabFile(percorso);
        }
        // A writer that reports success but leaves no file counts as failed too.
        return riuscito && QFile::exists(percorso);
    };
    const auto fallita = [&] {
        m_ui.exclamation(QStringLiteral("Non è stato possibile scrivere il file \"%1\": le formazioni non sono state "
                                        "esportate.")
                             .arg(nome));
    };
    // Saving alone writes straight into the chosen folder and needs no temporary one.
    if (!invia) {
        if (!scrivi(destinatario, false))
            fallita();
        return;
    }
    try {
        PreparaExpTemp(dati);
    } catch (const std::exception &) {
        // Outside the report: the temporary folder of the data folder alone, no league.
        return fallita();
    }
    // The mail route writes once, into ExpTemp, even when a copy is also to be saved.
    if (!scrivi(QDir(dati + QStringLiteral("ExpTemp")).filePath(nome), true)) {
        RimuoviExpTemp(dati);
        return fallita();
    }
    QStringList elenco; // element 0 unused
    try {
        ElencaFileExpTemp(dati, elenco);
        // For destinations from 7 up, the saved copy is taken from the temporary file, so folder
        // and mail get the same output.
        if (salva)
            CopiaFilesInCartella(elenco, cartella);
    } catch (const std::exception &) {
        // Outside the report: the exported files alone, no league.
        RimuoviExpTemp(dati);
        return fallita();
    }
    // Drops the unused element 0, leaving real files as attachments.
    QStringList allegati = elenco.mid(1);
    // Without a mail composer nothing is sent, but a copy already saved to the folder stays.
    if (m_posta) {
        QString oggetto = OggettoMailFormazioni(lega, m_modello->giornataDiA());
        QString testo = kTestoMailFormazioni;
        m_posta->InviaEmailConAllegati(allegati, oggetto, testo);
    }
    // The attachments are files inside ExpTemp, so the folder may go only after the mail call has
    // returned.
    RimuoviExpTemp(dati);
}

} // namespace qvr
