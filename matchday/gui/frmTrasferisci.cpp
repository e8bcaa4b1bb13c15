/*
 * Two small modal windows used when a player changes team. frmTrasferisci copies the caller's team
 * list, builds the matchday list from the last Serie A matchday in the database, and on OK has
 * SpostaGiocatore write the move, keeping the result in m_fallito. frmScegliTrasferimento touches
 * no database: it turns three radio buttons into a code from 1 to 3, with 0 for a cancelled
 * window. ScegliTrasferimento wraps it in a single call.
 */
#include "db/core/LeagueDb.h"
#include "matchday/gui/frmTrasferisci.h"

#include "common/MouseInAttesa.h"
#include "db/archive/SerieAMatchdays.h"
#include "matchday/archive/GiocatoriDaFile.h"
#include "platform/dao/DaoError.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaTrasferisci = 11320;

} // namespace THIS_FILE
} // namespace

frmTrasferisci::frmTrasferisci(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, const QComboBox &squadre,
                               int giornataEditor, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmTrasferisci"), posizioni, ui, parent)
    , m_db(db)
{
    setWindowTitle(QStringLiteral("Trasferisci giocatore"));
    cmbSq = named(new QComboBox(this), "cmbSq");
    cmbGior = named(new QComboBox(this), "cmbGior");
    // Hidden field that carries the player's ID. The constructor leaves it empty, so the caller
    // must fill it before OK; text that is not a number reads as 0.
    txtIDGioc = named(new QLineEdit(this), "txtIDGioc");
    txtIDGioc->hide();
    auto *istruzioni = named(new QLabel(QStringLiteral("Seleziona la squadra di destinazione e la giornata (ovvero la "
                                                       "prima giornata in cui il giocatore risulta tesserato per "
                                                       "l'altra squadra)."),
                                        this),
                             "Label1");
    istruzioni->setWordWrap(true);
    auto *campi = new QFormLayout;
    campi->addRow(QStringLiteral("S&quadra:"), cmbSq);
    campi->addRow(QStringLiteral("Gio&rnata:"), cmbGior);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(istruzioni);
    layout->addLayout(campi);
    layout->addLayout(rigaPulsanti(THIS_FILE::kGuidaTrasferisci));
    setMinimumWidth(340);

    // Stays 0 when the reading fails. The matchday list is then empty, nothing can be preselected,
    // and OK moves nobody.
    int ultima = 0;
    try {
        ultima = UltimaGiornataDiA(m_db);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmTrasferisci"));
    }
    for (int g = 1; g <= ultima; ++g)
        cmbGior->addItem(QString::number(g));
    for (int i = 0; i < squadre.count(); ++i)
        cmbSq->addItem(squadre.itemText(i), squadre.itemData(i));
    if (cmbSq->count() > 0)
        cmbSq->setCurrentIndex(0);
    // The list counts from 0, so item 5 is matchday 6. With 38 matchdays, editor position 4
    // preselects item 5, while position 37 would give 38 and is held at 37, the last item.
    if (cmbGior->count() > 0)
        cmbGior->setCurrentIndex(std::min(giornataEditor + 1, cmbGior->count() - 1));

    ripristinaPosizione();
}

// Moves the player only when both lists have a selection. The range runs from the chosen matchday
// to the last one: item 5 of 38 gives matchdays 6 to 38. The window closes even if the writing
// fails, so the caller must look at fallito().
bool frmTrasferisci::confermabile()
{
    if (cmbSq->currentIndex() >= 0 && cmbGior->currentIndex() >= 0)
        m_fallito = !SpostaGiocatore(m_db, txtIDGioc->text().toInt(), cmbGior->currentIndex() + 1, cmbGior->count(),
                                     cmbSq->currentData().toInt());
    return true;
}

frmScegliTrasferimento::frmScegliTrasferimento(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmScegliTrasferimento"), posizioni, ui, parent)
{
    setWindowTitle(QStringLiteral("Giocatore trovato"));
    auto *testo = new QLabel(QStringLiteral("Il giocatore non può essere rimosso dagli archivi perché una fantasquadra "
                                            "di questa lega o di un'altra lega su disco lo possiede. Se lo vuoi "
                                            "togliere in ogni caso da questa squadra di A, trasferiscilo alla squadra "
                                            "{SERIE MINORE}, alla squadra {SERIE ESTERA} o alla {ELIMINATA]."),
                             this);
    testo->setWordWrap(true);
    auto *cornice = named(new QGroupBox(QStringLiteral("Trasferire?"), this), "Frame1");
    optMinore = named(new QRadioButton(QStringLiteral("Trasferire a {SERIE &MINORE}"), cornice), "optMinore");
    optEstera = named(new QRadioButton(QStringLiteral("Trasferire a {SERIE &ESTERA}"), cornice), "optEstera");
    optEliminata = named(new QRadioButton(QStringLiteral("Trasferire a {E&LIMINATA}"), cornice), "optEliminata");
    // One button is ticked from the start. Buttons with the same parent exclude each other, so
    // exactly one stays ticked and scelta() can infer the third.
    optMinore->setChecked(true);
    auto *opzioni = new QVBoxLayout(cornice);
    for (QRadioButton *o : {optMinore, optEstera, optEliminata})
        opzioni->addWidget(o);
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(testo, 1);
    corpo->addWidget(cornice);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addLayout(rigaPulsanti());
    setMinimumWidth(480);
    ripristinaPosizione();
}

// The confirmation is tested first because a button is ticked even in a cancelled window; without
// the test, Annulla would return 1, 2 or 3.
int frmScegliTrasferimento::scelta() const
{
    if (!confermato())
        return 0;
    return optMinore->isChecked() ? 1 : optEstera->isChecked() ? 2 : 3;
}

int ScegliTrasferimento(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
{
    // When the dialog gives no answer, value_or turns that into 0, the same code as a cancelled
    // window.
    return Chiedi<frmScegliTrasferimento>(ui, {}, &frmScegliTrasferimento::scelta, posizioni, ui, parent).value_or(0);
}

} // namespace qvr
