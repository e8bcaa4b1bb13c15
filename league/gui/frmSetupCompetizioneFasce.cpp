// The competition rules window: the band grids and their commands, the presets and the copies.
#include "league/gui/frmSetupCompetizione.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "common/NumeroCella.h"
#include "common/OutsidePrograms.h"
#include "common/gui/EditorNumeroCella.h"
#include "db/core/LeagueDb.h"
#include "db/settings/Formations.h"
#include "league/CompetitionBands.h"
#include "league/OtherLeagueCopy.h"
#include "league/gui/ApplicaPreset.h"
#include "league/gui/FiltroTasti.h"
#include "league/gui/frmRU.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

// The names of the special events: at most 40 characters, no double quote or "&".
class CellaNome : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The view asks for a fresh editor each time a cell is opened, so the limits are set on every
    // call. The editor is a child of the widget the view passes, which the view needs to place it
    // and to dispose of it.
    QWidget *createEditor(QWidget *padre, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(padre);
        editor->setMaxLength(40);
        ApplicaFiltroTasti(editor, FiltraTastoTesto);
        return editor;
    }
};

// The new item belongs to nobody until setItem hands it to a table, which then deletes it when the
// cell is replaced or its row removed.
QTableWidgetItem *cellaFascia(const QString &testo)
{
    auto *i = new QTableWidgetItem(testo);
    i->setTextAlignment(Qt::AlignCenter);
    return i;
}

// Sets a column's input rule once: a reload finds it there.
void regola(QTableWidget *g, int col, QStyledItemDelegate *nuova)
{
    // Callers build the delegate before knowing whether it is needed, so on a second load it is
    // deleted here and the column keeps its first one. A range changed in a later call for the
    // same column would therefore have no effect.
    if (g->itemDelegateForColumn(col))
        delete nuova;
    else
        g->setItemDelegateForColumn(col, nuova);
}

QString tre(double v)
{
    return TestoNumeroCella(v, 3);
}

// What a cell of the window's tables holds; an empty or foreign text counts 0.
double numeroCella(const QTableWidgetItem *cellaFascia)
{
    // Covers both a cell that was never created and a text that does not read as a number, so
    // callers need no check of their own.
    return cellaFascia ? LeggiNumeroCella(cellaFascia->text()).value_or(0.0) : 0.0;
}

} // namespace THIS_FILE
} // namespace

bool frmSetupCompetizione::riempiGriglia(Griglia &g)
{
    QList<cFascia> fasce;
    ListaFasce(m_db.leagueHandle(), g.tabella, idCompetizione(), fasce);
    // While this is set, cellaModificata returns at once. Without it, writing the cells below
    // would be taken for edits and sent back to the database.
    m_riempimento = true;
    g.grd->setRowCount(int(fasce.size()));
    if (!fasce.isEmpty()) {
        // The input rules of the filled cells.
        switch (g.tipo) {
        // The first column is a threshold with up to three decimals, the second a whole number of
        // goals from 0 to 99.
        case Griglia::Gol:
            THIS_FILE::regola(g.grd, 0, new EditorNumeroCella(g.grd, 0, 999.999, 3));
            THIS_FILE::regola(g.grd, 1, new EditorNumeroCella(g.grd, 0, 99, 0));
            break;
        case Griglia::Numero:
            THIS_FILE::regola(g.grd, 0, new EditorNumeroCella(g.grd, 0, 7, 0));
            THIS_FILE::regola(g.grd, 1, new EditorNumeroCella(g.grd, -999, 999.999, 3));
            break;
        case Griglia::Intervallo:
            for (int col = 0; col < 3; ++col)
                THIS_FILE::regola(g.grd, col, new EditorNumeroCella(g.grd, -999, 999.999, 3));
            break;
        }
    }
    for (int i = 0; i < fasce.size(); ++i) {
        const cFascia &f = fasce[i];
        QStringList celle;
        switch (g.tipo) {
        case Griglia::Gol:
            // Only Min is shown, because a goal band has a single threshold: cellaModificata
            // stores the one number as both Min and Max.
            celle = {THIS_FILE::tre(f.Min), QString::number(ValoreIntero(f.Valore))};
            break;
        case Griglia::Numero:
            celle = {QString::number(ValoreIntero(f.Min)), THIS_FILE::tre(f.Valore)};
            break;
        case Griglia::Intervallo:
            celle = {THIS_FILE::tre(f.Min), THIS_FILE::tre(f.Max), THIS_FILE::tre(f.Valore)};
            break;
        }
        for (int col = 0; col < celle.size(); ++col)
            g.grd->setItem(i, col, THIS_FILE::cellaFascia(celle[col]));
        // The band's ID travels in the first cell of its row; editing and removing find the record
        // through it. setItem has just put a new item there, so the ID must be set again on each
        // load.
        g.grd->item(i, 0)->setData(Qt::UserRole, f.ID);
    }
    m_riempimento = false;
    return !fasce.isEmpty();
}

void frmSetupCompetizione::CaricaFasceGol()
{
    // Both goal tables are read whatever the first one holds, unlike the defence and midfield
    // pairs.
    riempiGriglia(*m_grdGol);
    riempiGriglia(*m_grdGolSup);
}

void frmSetupCompetizione::CaricaFascePortiere()
{
    riempiGriglia(*m_grdPort);
    MouseNormale(m_ui);
}

void frmSetupCompetizione::CaricaFasceDifesa()
{
    // The number table follows only a non-empty defence table.
    if (riempiGriglia(*m_grdDife))
        riempiGriglia(*m_grdNumDife);
    MouseNormale(m_ui);
}

void frmSetupCompetizione::CaricaFasceCentrocampoDiffe()
{
    riempiGriglia(*m_grdCentDiffe);
    MouseNormale(m_ui);
}

void frmSetupCompetizione::CaricaFasceCentrocampoMedia()
{
    // As for the defence, the number table is read only when the average table gave at least one
    // band.
    if (riempiGriglia(*m_grdCentMedia))
        riempiGriglia(*m_grdCentMediaNum);
    MouseNormale(m_ui);
}

void frmSetupCompetizione::CaricaModuliAmmessi()
{
    QList<cModulo> moduli;
    QList<cModuloAmmesso> ammessi;
    // The two lists run in parallel: the entry at index i of the second holds the modifiers of the
    // formation at index i of the first.
    ListaModuliCompetizione(m_db, idCompetizione(), moduli, ammessi);
    // All 16 rows are cleared first, since the list names only the allowed formations and a row
    // left from an earlier load would stay ticked. The items must already exist, as they are
    // changed here and not created.
    for (int r = 0; r < 16; ++r) {
        m_grdModuli->item(r, 2)->setCheckState(Qt::Unchecked);
        m_grdModuli->item(r, 3)->setText(TestoNumeroCella(0, 2));
        m_grdModuli->item(r, 4)->setText(TestoNumeroCella(0, 2));
    }
    for (int i = 0; i < moduli.size(); ++i) {
        // Defenders and midfielders are enough to find the row; the forwards column of kModuli is
        // not compared.
        for (int r = 0; r < 16; ++r) {
            // A formation of no row of the table has no place in the grid and is left alone.
            if (kModuli[r][0] != moduli[i].NumDife || kModuli[r][1] != moduli[i].NumCent)
                continue;
            m_grdModuli->item(r, 2)->setCheckState(Qt::Checked);
            m_grdModuli->item(r, 3)->setText(TestoNumeroCella(ammessi[i].Modif, 2));
            m_grdModuli->item(r, 4)->setText(TestoNumeroCella(ammessi[i].ModifAvv, 2));
        }
    }
    for (int col : {3, 4})
        THIS_FILE::regola(m_grdModuli, col, new EditorNumeroCella(m_grdModuli, -99.99, 99.99, 2));
    // The action points and the special events are not filled here, but their columns get their
    // input rules along with the formations.
    THIS_FILE::regola(m_grdPaz, 1, new EditorNumeroCella(m_grdPaz, -99.99, 99.99, 2));
    THIS_FILE::regola(m_grdSpeciali, 0, new THIS_FILE::CellaNome(m_grdSpeciali));
    MouseNormale(m_ui);
}

void frmSetupCompetizione::ricaricaGriglia(Griglia &g)
{
    MouseInAttesa attesa(m_ui);
    // Grids are told apart by address. A number table is reloaded through its main table, so both
    // of a pair are refreshed together; the last branch is left for the midfield difference table.
    if (&g == m_grdGol || &g == m_grdGolSup)
        CaricaFasceGol();
    else if (&g == m_grdPort)
        CaricaFascePortiere();
    else if (&g == m_grdDife || &g == m_grdNumDife)
        CaricaFasceDifesa();
    else if (&g == m_grdCentMedia || &g == m_grdCentMediaNum)
        CaricaFasceCentrocampoMedia();
    else
        CaricaFasceCentrocampoDiffe();
}

void frmSetupCompetizione::aggiungiFascia(Griglia &g)
{
    MouseAttesa(m_ui);
    // Only goal tables start from a computed value, picked from the goals already in the grid; a
    // new band of another table starts from 0.
    double valore = 0;
    if (g.tipo == Griglia::Gol) {
        QList<int> gol;
        for (int r = 0; r < g.grd->rowCount(); ++r)
            gol << g.grd->item(r, 1)->text().toInt();
        valore = PrimoGolLibero(gol);
        (&g == m_grdGol ? m_golScritti : m_golSupScritti) = true;
    }
    // On failure the window is closing, so the grid must not be reloaded.
    if (!AggiungiFasciaCompetizione(m_db, g.tabella, idCompetizione(), valore))
        return chiudiComeAnnulla();
    ricaricaGriglia(g);
}

void frmSetupCompetizione::rimuoviFascia(Griglia &g)
{
    MouseInAttesa attesa(m_ui);
    // With no current row this is -1: the command ends before the edited flag is set or anything
    // is written.
    const int riga = g.grd->currentRow();
    if (riga < 0 || !g.grd->item(riga, 0))
        return;
    if (g.tipo == Griglia::Gol)
        (&g == m_grdGol ? m_golScritti : m_golSupScritti) = true;
    // The band is removed by its ID, so two rows with equal numbers are not confused.
    if (!RimuoviFasciaCompetizione(m_db, g.tabella, idCompetizione(), g.grd->item(riga, 0)->data(Qt::UserRole).toInt()))
        return chiudiComeAnnulla();
    ricaricaGriglia(g);
}

void frmSetupCompetizione::cellaModificata(Griglia &g, int riga)
{
    // Cells filled by a load are not edits, and without an open level there is no transaction to
    // write in.
    if (m_riempimento || !m_livello)
        return;
    QTableWidgetItem *prima = g.grd->item(riga, 0);
    // A row whose first cell is missing or carries no ID gives 0 and is not stored.
    const qint32 id = prima ? prima->data(Qt::UserRole).toInt() : 0;
    if (id == 0)
        return;
    const auto valore = [&](int col) { return THIS_FILE::numeroCella(g.grd->item(riga, col)); };
    cFascia fascia;
    fascia.ID = id;
    switch (g.tipo) {
    case Griglia::Gol:
        // A row showing 72 and 2 is stored with Min 72, Max 72 and Valore 2.
        fascia.Min = fascia.Max = valore(0);
        fascia.Valore = valore(1);
        // Default sets and presets also arrive here through setText, and must not count as the
        // user's edits.
        if (!m_scritturaProgramma)
            (&g == m_grdGol ? m_golScritti : m_golSupScritti) = true;
        break;
    case Griglia::Numero:
        fascia.Min = fascia.Max = valore(0);
        fascia.Valore = valore(1);
        break;
    case Griglia::Intervallo:
        fascia.Min = valore(0);
        fascia.Max = valore(1);
        fascia.Valore = valore(2);
        break;
    }
    if (!AggiornaFasciaCompetizione(m_db, fascia))
        chiudiComeAnnulla();
}

void frmSetupCompetizione::impostaFasce(Griglia &g, int insieme)
{
    const auto tipo = InsiemeFasce(insieme);
    const int righe = RigheInsieme(tipo, g.grd->rowCount());
    m_scritturaProgramma = true;
    // Storing happens inside setText, so a failed write can close the window in mid-loop; the
    // level is tested before each further cell.
    for (int r = 0; r < righe && m_livello; ++r) {
        // Each cell is stored as it is written, as if typed.
        g.grd->item(r, 0)->setText(THIS_FILE::tre(SogliaInsieme(tipo, r + 1)));
        // Goals count from 1 while rows count from 0: row 0 gets goal 1, row 3 gets goal 4, each
        // beside the threshold asked for the same number.
        if (m_livello)
            g.grd->item(r, 1)->setText(QString::number(r + 1));
    }
    m_scritturaProgramma = false;
    // The table is now the program's own set.
    (&g == m_grdGol ? m_golScritti : m_golSupScritti) = false;
}

// Returns the first two columns of each row, which are Min and Max only in an Intervallo grid.
QList<std::pair<double, double>> frmSetupCompetizione::righeIntervallo(const Griglia &g) const
{
    QList<std::pair<double, double>> righe;
    for (int r = 0; r < g.grd->rowCount(); ++r) {
        righe << std::pair{THIS_FILE::numeroCella(g.grd->item(r, 0)), THIS_FILE::numeroCella(g.grd->item(r, 1))};
    }
    return righe;
}

void frmSetupCompetizione::applicaPuntiEModuli(bool granPremio, int anno)
{
    // The list must hold at least 19 values, one for each row written below.
    const QList<double> punti = PuntiAzionePreset(granPremio, anno);
    for (int r = 0; r < 19; ++r)
        m_grdPaz->item(r, 1)->setText(TestoNumeroCella(punti[r], 2));
    for (int r = 0; r < 3; ++r)
        m_grdSpeciali->item(r, 1)->setCheckState(Qt::Unchecked);
    for (int r = 0; r < 16; ++r) {
        m_grdModuli->item(r, 2)->setCheckState(Qt::Unchecked);
        m_grdModuli->item(r, 3)->setText(TestoNumeroCella(0, 2));
        m_grdModuli->item(r, 4)->setText(TestoNumeroCella(0, 2));
    }
    // The preset numbers its rows from 1, so 1 ticks row 0 of the grid.
    for (int riga : ModuliPreset(granPremio))
        m_grdModuli->item(riga - 1, 2)->setCheckState(Qt::Checked);
}

void frmSetupCompetizione::onPresetUfficiale()
{
    // Without a chosen regulation nothing has been changed yet, and only the cursor is restored.
    const std::optional<int> anno = ScegliRegolamentoUfficiale(m_placement, m_ui, this);
    if (!anno) {
        MouseNormale(m_ui);
        return;
    }
    MouseInAttesa attesa(m_ui);
    ApplicaPreset(this, PresetCompetizioneUfficiale(*anno));
    applicaPuntiEModuli(false, *anno);
    // Year 0 selects the old goal sets for both tables, any other year the new ones.
    const bool vecchie = *anno == 0;
    impostaFasce(*m_grdGol, int(vecchie ? InsiemeFasce::GolVecchie : InsiemeFasce::GolNuove));
    if (m_livello)
        impostaFasce(*m_grdGolSup, int(vecchie ? InsiemeFasce::SuppleVecchie : InsiemeFasce::SuppleNuove));
    // A failed band write has already closed the window, so neither the final settings nor the
    // success message may follow.
    if (!m_livello)
        return;
    ApplicaPreset(this, PresetCompetizioneUfficialeFinale(*anno));
    m_ui.information(QStringLiteral("Sono state definite tutte le impostazioni secondo il Regolamento Ufficiale da te "
                                    "scelto. Ora puoi modificare manualmente quello che preferisci."));
}

void frmSetupCompetizione::onPresetGranPremio()
{
    MouseInAttesa attesa(m_ui);
    ApplicaPreset(this, PresetCompetizioneGranPremio());
    // The year is passed as 0 here, and impostaFasce is not called as it is in the official
    // preset.
    applicaPuntiEModuli(true, 0);
    m_ui.information(QStringLiteral("Sono state definite tutte le impostazioni secondo il Zembola a Gran Premio. Ora "
                                    "puoi modificare manualmente quello che preferisci."));
}

void frmSetupCompetizione::ricarica()
{
    // The ID is read before it is overwritten: with 7 loaded the text goes from 7 to -1 and back
    // to 7, and the second change loads.
    const QString id = m_txtIDCompetizione->text();
    m_txtIDCompetizione->setText(QStringLiteral("-1"));
    m_txtIDCompetizione->setText(id);
}

void frmSetupCompetizione::onCopiaComp()
{
    QComboBox *altre = c<QComboBox>("cmbCompetizione");
    // An empty list or no selection gives -1, and there is no source to copy from.
    if (altre->currentIndex() < 0)
        return;
    MouseInAttesa attesa(m_ui);
    if (!CopiaDaCompetizione(m_db, altre->currentData().toInt(), idCompetizione()))
        return chiudiComeAnnulla();
    // The copied tables are another competition's, not edits of the user's.
    m_golScritti = m_golSupScritti = false;
    ricarica();
}

void frmSetupCompetizione::onCopiaAltraLega()
{
    MouseInAttesa attesa(m_ui);
    const EsitoCopiaAltraLega esito = CopiaDaAltraLega(m_db, idCompetizione(), scegli);
    // Only a failure closes the window and only a completed copy reloads it; any other outcome
    // leaves the controls and the edited flags as they were.
    if (esito == EsitoCopiaAltraLega::Fallita)
        return chiudiComeAnnulla();
    if (esito == EsitoCopiaAltraLega::Copiata) {
        m_golScritti = m_golSupScritti = false;
        ricarica();
    }
}

} // namespace qvr
