/*
 * Lets the user view and change the Top 11 options of a league in a modal dialog.
 * ImpostaOpzioniTop11 loads the stored options and imposta puts them into the controls; from then
 * on the controls hold the state, until confermabile reads them back through scelta and saves
 * them. Two rules link the check boxes: one of the two player boxes stays ticked, and the
 * valid-formations box is enabled just while the best-eleven box is ticked. The user's clicks run
 * those rules through signals, while code that sets a box has to call the handler itself.
 */
#include "views/gui/frmOpzioniTop11.h"

#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// Reserve counts: digits only, and few enough to stay a 16-bit count.
constexpr int kCifreRiserve = 4;

} // namespace THIS_FILE
} // namespace

frmOpzioniTop11::frmOpzioniTop11(LeagueDb &lega, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmOpzioniTop11"), posizioni, ui, parent)
    , m_lega(lega)
{
    setWindowTitle(QStringLiteral("Opzioni Top11"));
    auto *layout = new QVBoxLayout(this);
    auto *modulo = new QFormLayout;

    cmbModulo = named(new QComboBox(this), "cmbModulo");
    // The position in this list is the option's value: imposta selects by index and scelta returns
    // currentIndex, so the order of the entries matters.
    cmbModulo->addItems(ListaModuli(lega));
    modulo->addRow(QStringLiteral("&Modulo:"), cmbModulo);

    cmbAff = named(new QComboBox(this), "cmbAff");
    // Here the value travels as item data, not as the position, so scelta reads currentData and
    // imposta searches with findData.
    for (const VoceAffidabilita &v : VociAffidabilita())
        cmbAff->addItem(v.testo, int(v.valore));
    modulo->addRow(QStringLiteral("&Affidabilità minima:"), cmbAff);

    cmbOrdine = named(new QComboBox(this), "cmbOrdine");
    // The index is what gets stored, 0 for the first entry and 1 for the second; swapping the
    // entries would change what saved options mean.
    cmbOrdine->addItems({QStringLiteral("Fantamedia, Media voto"), QStringLiteral("Media voto, Fantamedia")});
    modulo->addRow(QStringLiteral("&Ordine:"), cmbOrdine);

    auto *caselle = new QHBoxLayout;
    chkTesserati = named(new QCheckBox(QStringLiteral("&Tesserati"), this), "chkTesserati");
    chkLiberi = named(new QCheckBox(QStringLiteral("&Liberi"), this), "chkLiberi");
    caselle->addWidget(chkTesserati);
    caselle->addWidget(chkLiberi);
    caselle->addStretch();
    modulo->addRow(QStringLiteral("Giocatori:"), caselle);

    cmbMaglia = named(new QComboBox(this), "cmbMaglia");
    cmbMaglia->addItems({QStringLiteral("Squadra reale"), QStringLiteral("Fantasquadra")});
    modulo->addRow(QStringLiteral("Ma&glia:"), cmbMaglia);

    // These arrays run in parallel with Riserve and with the defaults in scelta: goalkeepers,
    // defenders, midfielders, forwards, in that order.
    const char *nomi[4] = {"txtRisP", "txtRisD", "txtRisC", "txtRisA"};
    const QString etichette[4] = {QStringLiteral("Riserve Portieri:"), QStringLiteral("Riserve Difensori:"),
                                  QStringLiteral("Riserve Centroc.:"), QStringLiteral("Riserve Attaccanti:")};
    const QString iniziali[4] = {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("4")};
    for (std::size_t r = 0; r < 4; ++r) {
        txtRis[r] = named(new QLineEdit(iniziali[r], this), nomi[r]);
        txtRis[r]->setMaxLength(THIS_FILE::kCifreRiserve);
        // The pattern also accepts an empty field, which scelta replaces with the role's default.
        // The field is the validator's parent and deletes it.
        txtRis[r]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtRis[r]));
        modulo->addRow(etichette[r], txtRis[r]);
    }
    layout->addLayout(modulo);

    chkSq = named(new QCheckBox(QStringLiteral("Mostra &nome squadra"), this), "chkSq");
    chkMigliore = named(new QCheckBox(QStringLiteral("Migliore &possibile (Top)"), this), "chkMigliore");
    chkMiglioreSolo = named(new QCheckBox(QStringLiteral("&Solo moduli validi"), this), "chkMiglioreSolo");
    for (QCheckBox *c : {chkSq, chkMigliore, chkMiglioreSolo})
        layout->addWidget(c);

    layout->addLayout(rigaPulsanti());

    // Choosing a formation, also in code, turns the search for the best one off.
    connect(cmbModulo, &QComboBox::currentIndexChanged, this, [this] {
        chkMigliore->setChecked(false);
        migliore();
    });
    // clicked answers the user and not setChecked, so code that changes these boxes calls migliore
    // or giocatori itself.
    connect(chkMigliore, &QCheckBox::clicked, this, &frmOpzioniTop11::migliore);
    connect(chkTesserati, &QCheckBox::clicked, this, [this] { giocatori(chkTesserati); });
    connect(chkLiberi, &QCheckBox::clicked, this, [this] { giocatori(chkLiberi); });
    restorePlacement();
}

void frmOpzioniTop11::imposta(const OpzioniTop11 &o, bool primaAffidabilita)
{
    QStringList moduli;
    for (int k = 0; k < cmbModulo->count(); ++k)
        moduli << cmbModulo->itemText(k);
    // This comes before chkMigliore is set: a changed index runs the handler that unticks that
    // box, and would wipe out a stored Migliore applied earlier.
    cmbModulo->setCurrentIndex(IndiceModuloValido(moduli, o.Modulo));
    // Sets the fallback first; a stored value found in the list then replaces it.
    cmbAff->setCurrentIndex(primaAffidabilita ? 0 : -1);
    const int aff = cmbAff->findData(int(o.MinAff));
    if (aff >= 0)
        cmbAff->setCurrentIndex(aff);
    // The rule runs after each box, so stored options with both flags false still end up valid:
    // unticking Tesserati ticks Liberi, then unticking Liberi ticks Tesserati, and the dialog
    // shows Tesserati alone.
    chkTesserati->setChecked(o.GiocT);
    giocatori(chkTesserati);
    chkLiberi->setChecked(o.GiocL);
    giocatori(chkLiberi);
    // A stored index outside the list selects nothing, and scelta then returns -1 for it.
    cmbOrdine->setCurrentIndex(o.Ordine >= 0 && o.Ordine < cmbOrdine->count() ? o.Ordine : -1);
    cmbMaglia->setCurrentIndex(o.Maglia >= 0 && o.Maglia < cmbMaglia->count() ? o.Maglia : -1);
    chkSq->setChecked(o.NomeSquadra);
    chkMigliore->setChecked(o.Migliore);
    chkMiglioreSolo->setChecked(o.MiglioreSolo);
    // setChecked emits no clicked signal, so the enabled state of the dependent box is brought
    // into line here.
    migliore();
    for (std::size_t r = 0; r < 4; ++r)
        txtRis[r]->setText(QString::number(o.Riserve[r]));
}

OpzioniTop11 frmOpzioniTop11::scelta() const
{
    OpzioniTop11 o;
    o.Modulo = qint16(cmbModulo->currentIndex());
    // No reliability chosen (a stored value the list does not offer) excludes nobody.
    o.MinAff = qint16(cmbAff->currentIndex() >= 0 ? cmbAff->currentData().toInt() : 0);
    o.Ordine = qint16(cmbOrdine->currentIndex());
    o.GiocT = chkTesserati->isChecked();
    o.GiocL = chkLiberi->isChecked();
    o.Maglia = qint16(cmbMaglia->currentIndex());
    const qint16 predefinite[4] = {1, 4, 4, 4};
    for (std::size_t r = 0; r < 4; ++r) {
        bool numero = false;
        const int n = txtRis[r]->text().trimmed().toInt(&numero);
        // A typed 0 is a number and is kept; just text that does not convert takes the default.
        // Four digits give at most 9999, which fits the cast to 16 bits.
        o.Riserve[r] = numero ? qint16(n) : predefinite[r];
    }
    o.NomeSquadra = chkSq->isChecked();
    o.Migliore = chkMigliore->isChecked();
    o.MiglioreSolo = chkMiglioreSolo->isChecked();
    return o;
}

bool frmOpzioniTop11::confermabile()
{
    SalvaOpzioniTop11(m_lega, scelta());
    return true;
}

void frmOpzioniTop11::migliore()
{
    // Disabling the box leaves its tick alone, so scelta still returns it and it comes back when
    // the search is turned on again.
    chkMiglioreSolo->setEnabled(chkMigliore->isChecked());
}

// Called after a box has changed, with that box as the argument, so that the other one takes the
// tick: unticking Liberi while Tesserati is off ticks Tesserati.
void frmOpzioniTop11::giocatori(QCheckBox *cliccata)
{
    // One of the two always stays ticked.
    if (!chkTesserati->isChecked() && !chkLiberi->isChecked())
        (cliccata == chkTesserati ? chkLiberi : chkTesserati)->setChecked(true);
}

bool ImpostaOpzioniTop11(LeagueDb &lega, SmartDialogs &posizioni, QWidget *parent, bool primaAffidabilita,
                         const MostraDialogo &mostra)
{
    MouseInAttesa attesa(lega.ui());
    frmOpzioniTop11 dialogo(lega, posizioni, lega.ui(), parent);
    dialogo.imposta(CaricaOpzioniTop11(lega), primaAffidabilita);
    MostraModale(dialogo, mostra);
    // The dialog is a local object, so its answer is read before the return destroys it.
    return dialogo.confermato();
}

} // namespace qvr
