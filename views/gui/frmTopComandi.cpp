// The working commands of the statistics query window: the saved queries, the generation,
// the run and the result and comparison files.
#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/gui/AscoltoEsc.h"
#include "db/archive/ArchiveProgress.h"
#include "db/archive/StatisticsTables.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/grades/StatisticsGeneration.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/StatementBounds.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"
#include "views/gui/frmTop.h"
#include "views/queries/ComponiSQL.h"
#include "views/queries/ConversioneInterrogazione.h"
#include "views/queries/EsecuzioneInterrogazione.h"
#include "views/queries/FileInterrogazione.h"
#include "views/queries/RisultatiInterrogazione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

// Shown by CaricaInterrogazione when one of the four query files is missing, and also when loading
// fails without a reason, as it does for a refused name.
const QString kFileMancanti = QStringLiteral("Uno o tutti i file di questa interrogazione non sono stati trovati. La query "
                                             "può non essere presente su disco o possono mancare uno o più file.");

// Gives the number that stands for the box in DatiInterrogazione: 0 clear, 1 checked, 2 partially
// checked. imposta turns it back, so the two must agree on these values.
int spunta(const QCheckBox *c)
{
    switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

// Reverse of spunta; a value other than 1 or 2 clears the box. The third state is switched on only
// for 2, so a box restored as 0 or 1 goes between two states when clicked.
void imposta(QCheckBox *c, int valore)
{
    c->setTristate(valore == 2);
    c->setCheckState(valore == 1 ? Qt::Checked : valore == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// The list entry whose number is `giornata`; none: the list keeps its choice.
void scegliGiornata(QComboBox *c, int giornata)
{
    // Compares the text of the entry, not its index, and stops at the first match. Selecting an
    // entry makes the combo box emit its change signal, which is why CaricaInterrogazione sets
    // m_caricamento around these calls.
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).toInt() == giornata) {
            c->setCurrentIndex(i);
            return;
        }
}

} // namespace THIS_FILE
} // namespace

QString frmTop::cartellaDati() const { return m_ambienteTop.lega.cartellaDati().percorso(); }
QString frmTop::cartellaQuery() const
{
    return interrogazioni::CartellaInterrogazioni(cartellaDati());
}

void frmTop::CaricaListaInterrogazioni()
{
    cmbQuery->clear();
    cmbQuery->addItems(interrogazioni::ElencoInterrogazioni(cartellaQuery()));
    // Filling an empty combo box makes Qt select its first entry. Going back to -1 leaves no query
    // chosen, the state in which Esegui skips the check on the saved file.
    cmbQuery->setCurrentIndex(-1);
    nascondiAvanzamento();
}

// Works in two stages: everything is read into d and three local grids, then the window is filled
// in one go. A new check that can fail belongs in the first stage, before the window is touched.
void frmTop::CaricaInterrogazione(QString nome)
{
    nome = nome.trimmed();
    const QString cartella = cartellaQuery();
    interrogazioni::DatiInterrogazione d;
    QString errore;
    // The settings file is read and checked, an older query converted and its three grids
    // read, before the window changes: a damaged or incomplete query changes nothing.
    grid::Grid ord, vis, cond;
    QString versione = d.Versione;
    // The name is checked first, so LeggiDatiInterrogazione never runs on a refused one. In that
    // case errore stays empty and the user gets the general warning.
    bool letta = !interrogazioni::NomeNonValido(nome)
                 && interrogazioni::LeggiDatiInterrogazione(
                     interrogazioni::FileInterrogazione(cartella, nome, QStringLiteral(".qry")), nome, d, &errore);
    if (letta) {
        // A blank version counts as 3. A text that yields no number counts as the current version,
        // so it is not converted; the same goes for a number equal to or above the current one.
        versione = d.Versione.trimmed().isEmpty() ? QStringLiteral("3") : d.Versione;
        const int numero = interrogazioni::NumeroVersione(versione).value_or(interrogazioni::kVersioneCorrente.toInt());
        if (numero < interrogazioni::kVersioneCorrente.toInt()) {
            // Must come before the three grid files are read, so that they are read as the
            // conversion left them. The settings in d are not read again, hence the version to
            // show is updated by hand.
            letta = interrogazioni::ConvertiInterrogazione(cartella, nome, numero, grdVis->grid(), &errore);
            versione = interrogazioni::kVersioneCorrente;
        }
    }
    // The chain stops at the first failure, so errore holds the reason of the step that failed and
    // no later step can overwrite it.
    letta = letta
            && interrogazioni::CaricaGrigliaInterrogazione(
                ord, interrogazioni::FileInterrogazione(cartella, nome, QStringLiteral(".ord")), &errore)
            && interrogazioni::CaricaGrigliaInterrogazione(
                vis, interrogazioni::FileInterrogazione(cartella, nome, QStringLiteral(".vis")), &errore)
            && interrogazioni::CaricaGrigliaInterrogazione(
                cond, interrogazioni::FileInterrogazione(cartella, nome, QStringLiteral(".int")), &errore);
    if (!letta) {
        // A file that is there but cannot be read (damaged, or not made by the editor) is
        // named with the reason; a missing one gets the usual warning.
        bool tutti = true;
        for (const char *estensione : {".qry", ".ord", ".vis", ".int"})
            tutti = tutti
                    && QFileInfo::exists(
                        interrogazioni::FileInterrogazione(cartella, nome, QString::fromLatin1(estensione)));
        avviso(tutti && !errore.isEmpty() ? QStringLiteral("L'interrogazione non è stata caricata: ") + errore : THIS_FILE::kFileMancanti);
        // No MouseInAttesa is held in this method, so both ways out set the normal pointer
        // themselves.
        MouseNormale(m_ambienteTop.lega.ui());
        return;
    }

    cmbQuery->setEditText(d.Nome);
    txtDesc->setPlainText(d.Descrizione);
    txtCreataDa->setText(d.CreataDa);
    txtVersione->setText(versione);
    chkSqlMode->setChecked(d.SQLMode == 1);
    THIS_FILE::imposta(chkLimita, d.Limita);
    txtNumRis->setText(d.NumeroRisultati);
    THIS_FILE::imposta(chkSalvaDatiInt, d.DatiGenerazione);
    // Only a query saved with this box fully checked brings its own generation settings. For the
    // others the delta, matchday and division choices on screen stay as they are, even though the
    // file carries values for them.
    if (d.DatiGenerazione == 1) {
        THIS_FILE::imposta(chkAncheDelta, d.Delta);
        THIS_FILE::imposta(chkFiltraGiornate, d.FiltraGiornate);
        if (d.FiltraGiornate == 1) {
            m_caricamento = true; // the pair is restored as it was stored
            THIS_FILE::scegliGiornata(cmbGDa, d.GiornataDa);
            THIS_FILE::scegliGiornata(cmbGA, d.GiornataA);
            m_caricamento = false;
        }
        // The ids are separated by a percent sign, with one after the last too: "3%7%" splits into
        // "3", "7" and an empty piece, which fails the conversion and is skipped. An empty string
        // means no division filter.
        if (!d.Divisioni.isEmpty()) {
            QList<qint32> ids;
            for (const QString &pezzo : d.Divisioni.split(QLatin1Char('%'))) {
                bool numero = false;
                const qint32 id = pezzo.trimmed().toInt(&numero);
                if (numero)
                    ids << id;
            }
            chkFiltraDivisioni->setChecked(true);
            grid::Grid &g = grdDivisioni->grid();
            // Column 2 holds the tick and column 3 the division id. Every row is written, with "1"
            // or "0", so ticks left from the previous query disappear; an id that is not in the
            // grid is ignored.
            for (int r = 1; r <= g.MaxRows(); ++r) {
                g.setBlockMode(false);
                g.setCol(2);
                g.setRow(r);
                g.setValue(ids.contains(g.GetText(3, r).trimmed().toInt()) ? QStringLiteral("1") : QStringLiteral("0"));
            }
        } else {
            chkFiltraDivisioni->setChecked(false);
        }
    }
    abilitaGenerazione();
    // The local grids reach the window through their saved form: each is written to memory and
    // loaded into the visible grid. They have already been read successfully, so no error text is
    // asked for.
    grid::GridFile::load(grdOrd->grid(), grid::GridFile::save(ord, false), nullptr);
    grid::GridFile::load(grdVis->grid(), grid::GridFile::save(vis, false), nullptr);
    grid::GridFile::load(grdInt->grid(), grid::GridFile::save(cond, false), nullptr);
    MouseNormale(m_ambienteTop.lega.ui());
}

// Collects the window into a DatiInterrogazione and writes it with the three grids. The fields
// must match those CaricaInterrogazione puts back. d.Versione is not taken from the window and
// keeps its default.
void frmTop::SalvaInterrogazione()
{
    ui::Ui &ui = m_ambienteTop.lega.ui();
    const QString nome = cmbQuery->currentText().trimmed();
    if (nome.isEmpty()) {
        ui.information(QStringLiteral("Devi dare un nome all'interrogazione per poterla salvare."));
        CaricaListaInterrogazioni();
        cmbQuery->setEditText(QString());
        return;
    }
    if (const auto perche = interrogazioni::NomeNonValido(nome)) {
        avviso(*perche);
        return;
    }
    MouseInAttesa attesa(ui);
    interrogazioni::DatiInterrogazione d;
    d.Nome = nome;
    d.Descrizione = txtDesc->toPlainText();
    d.CreataDa = txtCreataDa->text();
    d.Limita = THIS_FILE::spunta(chkLimita);
    d.NumeroRisultati = txtNumRis->text();
    // The composed statement is stored beside the grids, but CaricaInterrogazione does not read it
    // back: a loaded query is rebuilt from its grids.
    d.SQL = ComponiSQL();
    d.SQLMode = THIS_FILE::spunta(chkSqlMode);
    d.DatiGenerazione = THIS_FILE::spunta(chkSalvaDatiInt);
    d.Delta = THIS_FILE::spunta(chkAncheDelta);
    d.FiltraGiornate = THIS_FILE::spunta(chkFiltraGiornate);
    // An empty list gives 0 here, since the text does not convert to a number.
    d.GiornataDa = qint16(cmbGDa->currentText().toInt());
    d.GiornataA = qint16(cmbGA->currentText().toInt());
    // Writes the ids of the ticked rows, each followed by a percent sign: ticks on divisions 3 and
    // 7 give "3%7%".
    if (chkFiltraDivisioni->isChecked()) {
        const grid::Grid &g = grdDivisioni->grid();
        for (int r = 1; r <= g.MaxRows(); ++r)
            if (g.GetText(2, r) == QStringLiteral("1"))
                d.Divisioni += g.GetText(3, r).trimmed() + QLatin1Char('%');
    }
    QString errore;
    const bool ok = interrogazioni::SalvaFileInterrogazione(cartellaQuery(), d, grdOrd->grid(), grdVis->grid(),
                                                            grdInt->grid(), &errore);
    if (!ok)
        avviso(QStringLiteral("Non è stato possibile salvare l'interrogazione: ") + errore);
    // Refilling the list clears the name, so it is put back afterwards, also when saving failed.
    // setEditText writes only the text and selects no entry.
    CaricaListaInterrogazioni();
    cmbQuery->setEditText(nome);
}

void frmTop::EliminaInterrogazione(QString nome)
{
    ui::Ui &ui = m_ambienteTop.lega.ui();
    nome = nome.trimmed();
    if (!ui.askYesNo(QStringLiteral("Vuoi davvero eliminare l'interrogazione ") + nome + QStringLiteral("?")))
        return;
    if (const auto perche = interrogazioni::NomeNonValido(nome)) {
        // An empty name is refused by the same check, but gets a message that asks for a choice
        // instead of the reason.
        avviso(nome.isEmpty() ? QStringLiteral("Scegli l'interrogazione da eliminare.") : *perche);
        return;
    }
    MouseInAttesa attesa(ui);
    QString errore;
    const bool ok = interrogazioni::EliminaFileInterrogazione(cartellaQuery(), nome, &errore);
    if (!ok)
        avviso(QStringLiteral("Non è stato possibile eliminare l'interrogazione: ") + errore);
    // Read again from disk after a failure too, so the list shows the queries that are really
    // there.
    CaricaListaInterrogazioni();
}

// Runs the generation on the calling thread, with the tabs disabled so the settings cannot change
// meanwhile. A database error is caught here, so the steps that give the window back still run
// after it.
void frmTop::Genera()
{
    LeagueDb &db = m_ambienteTop.lega;
    MouseInAttesa attesa(db.ui());
    mostraAvanzamento();
    tabctrl->setEnabled(false);
    btnGenera->setText(QStringLiteral("Generazione...premere ESC per interrompere"));
    // Draws the new caption at once; otherwise it would wait for the next pass of the event loop,
    // which the generation holds up.
    btnGenera->repaint();
    const ContestoVoti contesto = ContestoDaLega(db, m_ambienteTop.competizioni, m_ambienteTop.scartaVotoLontano);
    GenerazioneStatistiche generazione(db, contesto);
    AscoltoEsc esc;
    // The generation calls this while it works. ESC only asks it to stop through
    // InterrompiCalcolo; CalcolaStatisticheTop then returns in its own time. The lambda refers to
    // two locals, so both must outlive the run.
    generazione.lasciaPassareEventi = [&] {
        if (esc.premuto())
            generazione.InterrompiCalcolo();
    };
    // Points to a local object, so it is valid only during the run and must go back to null before
    // this method ends.
    m_generazione = &generazione;
    BarraVista barra(prcLoad);
    // Lists without matchdays generate the whole season.
    const bool intervallo = chkFiltraGiornate->isChecked() && cmbGDa->currentIndex() >= 0 && cmbGA->currentIndex() >= 0;
    try {
        // The two matchdays are passed even without a range, as 0 when a list is empty; intervallo
        // says whether they count.
        generazione.CalcolaStatisticheTop(barra, chkAncheDelta->isChecked(), intervallo,
                                          qint16(cmbGDa->currentText().toInt()), qint16(cmbGA->currentText().toInt()));
    } catch (const dao::DaoError &e) {
        // The generation rolled its own level back: the report's box alone.
        db.MostraErroreDB(e, QStringLiteral("frmTopComandi"));
    }
    m_generazione = nullptr;
    btnGenera->setText(QStringLiteral("&Genera dati statistici"));
    // The description is read back from the database rather than assumed, so after an error or an
    // interruption the label tells what is really stored.
    cStatisticheInfo info;
    LeggiStatisticheInfo(db, info);
    lblData->setText(interrogazioni::GenerazionePresente(info) ? interrogazioni::DescriviGenerazione(db, info)
                                                               : interrogazioni::kDatiNonPresenti);
    tabctrl->setEnabled(true);
    nascondiAvanzamento();
    abilitaEsegui(true);
}

// Checks that the statistics fit before running the query. Genera runs at most once: when the
// saved query calls for it, or else when the user accepts the question on old data. The query then
// runs whatever the outcome of the generation.
void frmTop::Esegui()
{
    LeagueDb &db = m_ambienteTop.lega;
    const ColonneStatistiche colonne = interrogazioni::ColonneVisibili(grdVis->grid());
    if (std::none_of(colonne.begin(), colonne.end(), [](bool b) { return b; })) {
        db.ui().information(QStringLiteral("Devi selezionare almeno un dato nella tabella Visualizza."));
        return;
    }
    MouseInAttesa attesa(db.ui());
    // Text in the field with no list entry selected leaves this empty, and the check below is
    // skipped.
    const QString scelta = cmbQuery->currentIndex() >= 0 ? cmbQuery->currentText().trimmed() : QString();
    cStatisticheInfo info;
    LeggiStatisticheInfo(db, info);
    bool generati = false;
    // The needs of the query are read from its saved .qry file, not from the boxes on screen.
    if (!scelta.isEmpty() && !interrogazioni::NomeNonValido(scelta)
        && interrogazioni::RichiedeRigenerazione(
            interrogazioni::FileInterrogazione(cartellaQuery(), scelta, QStringLiteral(".qry")), info)) {
        Genera();
        generati = true;
    }
    if (!generati) {
        LeggiStatisticheInfo(db, info);
        // Without a known age no question is asked. Data 6 days old is used silently; from 7 days
        // on the user is asked.
        const auto giorni = interrogazioni::GiorniDallaGenerazione(info, QDate::currentDate());
        if (giorni && *giorni >= 7 && db.ui().askYesNo(interrogazioni::DomandaEta(*giorni)))
            Genera();
    }
    EseguiInterrogazione();
    m_servizi.AggiornaVoceElenco(*this, QStringLiteral("Top: ") + cmbQuery->currentText().trimmed());
}

// Composes the statement, marks the players, reads the rows and shows them. Each failing step
// reports and returns before the result grid is touched, so the earlier results stay on show.
void frmTop::EseguiInterrogazione()
{
    LeagueDb &db = m_ambienteTop.lega;
    // Kept aside and written back at the end, so the description on screen survives the display of
    // the results.
    const QString descrizione = txtDesc->toPlainText();
    const ColonneStatistiche colonne = interrogazioni::ColonneVisibili(grdVis->grid());
    const interrogazioni::SQLComposto sql = interrogazioni::ComponiSQL(grdVis->grid(), grdInt->grid(), grdOrd->grid(),
                                                                       chkLimita->isChecked(), txtNumRis->text());
    if (!sql.ok()) {
        avviso(interrogazioni::InterrogazioneNonValida(sql.errore));
        return;
    }
    mostraAvanzamento();
    prcLoad->setMaximum(1);
    QList<qint32> divisioni;
    const grid::Grid &div = grdDivisioni->grid();
    // Without the filter the loop does not run and the list stays empty. With the filter on and no
    // row ticked the list is empty as well, so filtro must be passed along to tell the two cases
    // apart.
    const bool filtro = chkFiltraDivisioni->isChecked() && div.MaxRows() > 0;
    for (int r = 1; filtro && r <= div.MaxRows(); ++r)
        if (div.GetText(2, r) == QStringLiteral("1"))
            divisioni << div.GetText(3, r).trimmed().toInt();
    if (const auto errore = interrogazioni::MarcaTesseratiInterrogazione(db, filtro, divisioni)) {
        nascondiAvanzamento();
        avviso(*errore);
        return;
    }
    // The inner block ends the listening for ESC as soon as the rows are read: the key stops the
    // reading, not the filling of the grid. limiti.stop refers to esc, so esc is declared first
    // and outlives it.
    interrogazioni::EsitoInterrogazione esito;
    {
        AscoltoEsc esc;
        dao::StatementBounds limiti;
        limiti.stop = [&esc] { return esc.premuto(); };
        esito = interrogazioni::LeggiRisultati(
            db, sql.sql, colonne, interrogazioni::LimiteRisultati(chkLimita->isChecked(), txtNumRis->text()), limiti);
    }
    if (!esito.errore.isEmpty()) {
        nascondiAvanzamento();
        avviso(esito.errore);
        return;
    }
    // At least 1, because a QProgressBar with minimum and maximum both 0 shows a busy indicator
    // instead of a share.
    prcLoad->setMaximum(std::max<int>(1, int(esito.righe.size())));
    interrogazioni::MostraRisultati(grdDati->grid(), esito.righe, colonne, [this](int r) { avanzamento(r); });
    // Tabs count from zero, so this is the sixth page.
    tabctrl->setCurrentIndex(5);
    txtDesc->setPlainText(descrizione);
    nascondiAvanzamento();
}

// Proposes the data folder and the query name as the file name. The extension is appended as it
// stands, so the caller includes the dot. An empty path means the user cancelled.
void frmTop::salvaGriglia(grid::GridView *griglia, const QString &titolo, const QString &estensione, const QString &filtro)
{
    ui::Ui &ui = m_ambienteTop.lega.ui();
    const QString file = ui.chooseSaveFile(titolo, cartellaDati() + cmbQuery->currentText().trimmed() + estensione, filtro);
    if (file.isEmpty())
        return;
    MouseInAttesa attesa(ui);
    QString errore;
    const bool ok = interrogazioni::SalvaGrigliaCompressa(griglia->grid(), file, &errore);
    if (!ok)
        avviso(QStringLiteral("Non è stato possibile completare il salvataggio. Controlla di avere spazio su disco sufficiente."));
}

// colonne is the column count handed to the loader for the chosen file. The file is loaded
// straight into the given grid.
void frmTop::caricaGriglia(grid::GridView *griglia, int colonne, const QString &titolo, const QString &filtro)
{
    ui::Ui &ui = m_ambienteTop.lega.ui();
    const QString file = ui.chooseOpenFile(titolo, cartellaDati(), filtro);
    if (file.isEmpty())
        return;
    MouseInAttesa attesa(ui);
    QString errore;
    const bool ok = interrogazioni::CaricaGrigliaCompressa(griglia->grid(), file, colonne, &errore);
    if (!ok)
        avviso(interrogazioni::MessaggioRisultatoNonValido());
}

// Loads a saved result into grdAltri, then passes it with the current result in grdDati to the
// comparison, which also receives grdComp. If the file is refused, the comparison does not run.
void frmTop::Compara()
{
    ui::Ui &ui = m_ambienteTop.lega.ui();
    const QString file = ui.chooseOpenFile(QStringLiteral("Carica Risultato per comparazione"), cartellaDati(),
                                           QStringLiteral("Risultati Interrogazione (*.top)"));
    if (file.isEmpty())
        return;
    MouseInAttesa attesa(ui);
    QString errore;
    if (!interrogazioni::CaricaGrigliaCompressa(grdAltri->grid(), file, interrogazioni::kColonneRisultati, &errore)) {
        avviso(interrogazioni::MessaggioRisultatoNonValido());
        return;
    }
    mostraAvanzamento();
    prcLoad->setMaximum(std::max(1, grdDati->grid().MaxRows()));
    interrogazioni::ComparaRisultati(grdDati->grid(), grdAltri->grid(), grdComp->grid(),
                                     [this](int r) { avanzamento(r); });
    nascondiAvanzamento();
}

} // namespace qvr
