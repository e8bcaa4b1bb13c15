/*
 * Edits the settings by which the best eleven is computed, as one set that is read and written
 * whole. esegui() changes the hidden txtInit, whose signal runs carica(), and then shows the
 * dialog; OK reaches confermabile(), which collects the controls into one structure and stores it.
 * The two groups of four sliders can be locked together by their "equal" boxes through
 * sliderMosso(). m_caricamento suspends that locking while carica() sets the controls.
 */
#include "matchday/gui/frmImpostazioniBest11.h"

#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "common/Numbers.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaImpostazioniBest11 = 11520;

// Made without a parent; the layout of the page it is put on adopts it. The range 0 to 100 is what
// testoQuote() relies on for its two shares.
QSlider *cursore(const QString &nome)
{
    auto *s = new QSlider(Qt::Horizontal);
    s->setObjectName(nome);
    s->setRange(0, 100);
    s->setSingleStep(1);
    s->setPageStep(10);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(10);
    return s;
}

// The position is the share of the right-hand term and the rest goes to the left: 75 gives "25 /
// 75", and 0 gives "100 / 0".
QString testoQuote(int posizione)
{
    return QString::number(100 - posizione) + QStringLiteral(" / ") + QString::number(posizione);
}

// Fifteen significant digits hide the binary rounding of a double, so 0.3 does not show as
// 0.29999999999999999. QString::number() writes a point in any locale, which is turned into a
// comma: 0.5 gives "0,5".
QString testoMargine(double valore)
{
    return QString::number(valore, 'g', 15).replace(u'.', u',');
}

QWidget *paginaImpostazioni(QLayout *layout)
{
    auto *w = new QWidget;
    auto *esterno = new QVBoxLayout(w);
    esterno->addLayout(layout);
    // The stretch keeps the controls at the top of the page when the dialog is taller than they
    // need.
    esterno->addStretch();
    return w;
}

} // namespace THIS_FILE
} // namespace

frmImpostazioniBest11::frmImpostazioniBest11(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmImpostazioniBest11"), posizioni, ui, parent), m_db(db)
{
    setWindowTitle(QStringLiteral("Impostazioni Best11"));
    tabs = named(new QTabWidget(this), "tabs");
    // All six tabs in view: the dialog is as wide as their captions.
    tabs->setUsesScrollButtons(false);

    // Matchdays.
    cmbGio = named(new QComboBox, "cmbGio");
    // The position of an entry is the value stored in giornateDiCalcolo, so reordering the entries
    // changes what saved settings mean.
    cmbGio->addItems(VociGiornateBest11());
    cmbGio->setToolTip(QStringLiteral("Giornate in base alle quali calcolare le medie"));
    auto *gio = new QFormLayout;
    auto *lblGio = new QLabel(QStringLiteral("&Calcola medie in base alle giornate:"));
    lblGio->setBuddy(cmbGio);
    gio->addRow(lblGio, cmbGio);
    tabs->addTab(THIS_FILE::paginaImpostazioni(gio), QStringLiteral("G&iornate"));

    // Two groups of four role sliders with their "equal" boxes.
    const QStringList ruoliMv{QStringLiteral("&Portiere"), QStringLiteral("&Difensore"),
                              QStringLiteral("C&entrocampista"), QStringLiteral("Attacca&nte")};
    const QStringList ruoliAnd{QStringLiteral("&Portiere"), QStringLiteral("&Difensore"),
                               QStringLiteral("C&entrocampista"), QStringLiteral("Atta&ccante")};
    // Builds one group box and fills the caller's two arrays by reference. Element r belongs to
    // role r + 1, whose number also ends the object name: element 0 is "sldVal1" in the first
    // group. Grid row 0 holds the headings, rows 1 to 4 the roles and row 5 the "equal" box.
    auto gruppo = [](const QString &titolo, const QStringList &ruoli, const char *nomeSld, const char *nomeLbl,
                     std::array<QSlider *, 4> &sld, std::array<QLabel *, 4> &lbl, QCheckBox *uguali) {
        auto *box = new QGroupBox(titolo);
        auto *g = new QGridLayout(box);
        g->addWidget(new QLabel(QStringLiteral("<< Media Voto - Fantamedia >>")), 0, 1, Qt::AlignCenter);
        g->addWidget(new QLabel(QStringLiteral("MV / FM")), 0, 2, Qt::AlignCenter);
        for (int r = 0; r < 4; ++r) {
            sld[std::size_t(r)] = THIS_FILE::cursore(QLatin1String(nomeSld) + QString::number(r + 1));
            // Only a starting text: the new slider stands at 0, and carica() writes the label that
            // fits the stored value.
            lbl[std::size_t(r)] = new QLabel(QStringLiteral("50 / 50"));
            lbl[std::size_t(r)]->setObjectName(QLatin1String(nomeLbl) + QString::number(r + 1));
            lbl[std::size_t(r)]->setMinimumWidth(60);
            auto *nome = new QLabel(ruoli.at(r));
            nome->setBuddy(sld[std::size_t(r)]);
            g->addWidget(nome, r + 1, 0);
            g->addWidget(sld[std::size_t(r)], r + 1, 1);
            g->addWidget(lbl[std::size_t(r)], r + 1, 2, Qt::AlignCenter);
        }
        uguali->setToolTip(QStringLiteral("Valori indipendenti dal ruolo"));
        g->addWidget(uguali, 5, 0, 1, 3);
        g->setColumnStretch(1, 1);
        return box;
    };

    chkUguali = named(new QCheckBox(QStringLiteral("Valori &uguali")), "chkUguali");
    auto *mv = new QVBoxLayout;
    mv->addWidget(gruppo(QStringLiteral("Rapporto Media Voto / Fantamedia"), ruoliMv, "sldVal", "lblVal", sldVal,
                         lblVal, chkUguali));
    tabs->addTab(THIS_FILE::paginaImpostazioni(mv), QStringLiteral("&MV/FM"));

    // Whole window against home or away.
    sldTotCF = THIS_FILE::cursore(QStringLiteral("sldTotCF"));
    lblValCF = named(new QLabel(QStringLiteral("25 / 75")), "lblValCF");
    txtDiffCasa = named(new QLineEdit, "txtDiffCasa");
    txtDiffCasa->setMaximumWidth(80);
    FiltraTasti(txtDiffCasa, FiltraTastoNumerico);
    auto *boxCF = new QGroupBox(QStringLiteral("&Rapporto Valore Totale / Valore CF"));
    auto *gCF = new QGridLayout(boxCF);
    gCF->addWidget(new QLabel(QStringLiteral("<< Valore Totale    -    Valore Casa/Fuori >>")), 0, 0, Qt::AlignCenter);
    gCF->addWidget(new QLabel(QStringLiteral("Tot / CF")), 0, 1, Qt::AlignCenter);
    gCF->addWidget(sldTotCF, 1, 0);
    gCF->addWidget(lblValCF, 1, 1, Qt::AlignCenter);
    gCF->setColumnStretch(0, 1);
    auto *cf = new QVBoxLayout;
    cf->addWidget(boxCF);
    auto *lblCasa = new QLabel(
        QStringLiteral("&Preferisci giocatori in casa se la differenza tra le &medie è minore o uguale a:"));
    lblCasa->setWordWrap(true);
    lblCasa->setBuddy(txtDiffCasa);
    auto *rigaCasa = new QHBoxLayout;
    rigaCasa->addWidget(lblCasa, 1);
    rigaCasa->addWidget(txtDiffCasa);
    cf->addLayout(rigaCasa);
    tabs->addTab(THIS_FILE::paginaImpostazioni(cf), QStringLiteral("&T/CF"));

    // Exclusions.
    cmbAff = named(new QComboBox, "cmbAff");
    // As with the matchdays, the index is what gets stored. cmbDispo below takes its entries from
    // the same function.
    cmbAff->addItems(VociEsclusioneBest11());
    auto *aff = new QFormLayout;
    auto *lblAff = new QLabel(QStringLiteral("&Escludi giocatori con affidabilità minore di:"));
    lblAff->setBuddy(cmbAff);
    aff->addRow(lblAff, cmbAff);
    tabs->addTab(THIS_FILE::paginaImpostazioni(aff), QStringLiteral("A&ffidabilità"));

    // Trends.
    chkUgualiAnd = named(new QCheckBox(QStringLiteral("Valori &uguali")), "chkUgualiAnd");
    txtDiffCresc = named(new QLineEdit, "txtDiffCresc");
    txtDiffCresc->setMaximumWidth(80);
    FiltraTasti(txtDiffCresc, FiltraTastoNumerico);
    // The trailing underscore is needed because "and" is a reserved word in C++, another spelling
    // of &&.
    auto *and_ = new QVBoxLayout;
    and_->addWidget(gruppo(QStringLiteral("Rapporto Andamento MV / Andamento FM"), ruoliAnd, "sldValAnd", "lblValAnd",
                           sldValAnd, lblValAnd, chkUgualiAnd));
    auto *lblCresc = new QLabel(
        QStringLiteral("P&referisci giocatori in crescita se la differenza tra le medie è minore o uguale a:"));
    lblCresc->setWordWrap(true);
    lblCresc->setBuddy(txtDiffCresc);
    auto *rigaCresc = new QHBoxLayout;
    rigaCresc->addWidget(lblCresc, 1);
    rigaCresc->addWidget(txtDiffCresc);
    and_->addLayout(rigaCresc);
    tabs->addTab(THIS_FILE::paginaImpostazioni(and_), QStringLiteral("An&damento"));

    cmbDispo = named(new QComboBox, "cmbDispo");
    cmbDispo->addItems(VociEsclusioneBest11());
    auto *dispo = new QFormLayout;
    auto *lblDispo = new QLabel(QStringLiteral("&Escludi giocatori con disponibilità minore di:"));
    lblDispo->setBuddy(cmbDispo);
    dispo->addRow(lblDispo, cmbDispo);
    tabs->addTab(THIS_FILE::paginaImpostazioni(dispo), QStringLiteral("Di&sponibilità"));

    // Never shown; it exists for its textChanged signal, which starts carica().
    txtInit = named(new QLineEdit(this), "txtInit");
    txtInit->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(rigaPulsanti(THIS_FILE::kGuidaImpostazioniBest11, LatoGuida::Destra));
    resize(520, 360);

    // The loop wires both groups alike. The lambdas keep a pointer to the member array, which
    // lives as long as the dialog that receives the signals.
    for (auto *gruppoSld : {&sldVal, &sldValAnd}) {
        QCheckBox *uguali = gruppoSld == &sldVal ? chkUguali : chkUgualiAnd;
        std::array<QLabel *, 4> &etichette = gruppoSld == &sldVal ? lblVal : lblValAnd;
        for (int r = 0; r < 4; ++r) {
            QSlider *s = (*gruppoSld)[std::size_t(r)];
            QLabel *l = etichette[std::size_t(r)];
            // The label follows every change, during loading too; only the coupling in
            // sliderMosso() is held back then.
            connect(s, &QSlider::valueChanged, this, [this, s, l, gruppoSld, uguali](int v) {
                l->setText(THIS_FILE::testoQuote(v));
                sliderMosso(*gruppoSld, uguali, s);
            });
        }
        // Ticking the box levels the group to its first slider: 40, 10, 20, 30 become 40 four
        // times. Unticking changes no value, and a tick made by carica() is ignored so that the
        // stored values stay as they are.
        connect(uguali, &QCheckBox::toggled, this, [this, gruppoSld](bool spuntata) {
            if (!spuntata || m_caricamento)
                return;
            for (int r = 1; r < 4; ++r)
                (*gruppoSld)[std::size_t(r)]->setValue((*gruppoSld)[0]->value());
        });
    }
    connect(sldTotCF, &QSlider::valueChanged, this, [this](int v) { lblValCF->setText(THIS_FILE::testoQuote(v)); });
    // Connected after all controls exist, because carica() touches nearly all of them.
    connect(txtInit, &QLineEdit::textChanged, this, [this] { carica(); });
    ripristinaPosizione();
}

// Carries the moved slider's value to the others while the box is ticked. Each setValue() comes
// back here through valueChanged with another slider as the moved one; the recursion ends because
// equal sliders are skipped. With four at 40 and the first moved to 60, the nested calls bring the
// rest to 60 and the outer loop then finds nothing to do.
void frmImpostazioniBest11::sliderMosso(std::array<QSlider *, 4> &gruppo, QCheckBox *uguali, QSlider *mosso)
{
    if (m_caricamento || !uguali->isChecked())
        return;
    for (QSlider *s : gruppo)
        if (s != mosso && s->value() != mosso->value())
            s->setValue(mosso->value());
}

bool frmImpostazioniBest11::esegui()
{
    MouseInAttesa attesa(m_ui);
    // setText() emits textChanged only when the text differs from the present one. A fresh random
    // number differs from the last in practice, so each showing reloads the stored values and
    // drops edits left from a cancelled one.
    txtInit->setText(QString::number(QRandomGenerator::global()->generateDouble(), 'g', 10));
    exec();
    return confermato();
}

void frmImpostazioniBest11::carica()
{
    // Each control shows its own stored value, whatever the "equal" boxes say.
    m_caricamento = true;
    // The flag matters when the box is still ticked from an earlier showing: loading 10, 20, 30,
    // 40 would otherwise drag the whole group along at each step and end with 40 in all four.
    const ImpostazioniBest11 s = LeggiImpostazioniBest11(m_db);
    // A stored index outside the list is pulled to the nearest end: with five entries, 9 selects
    // index 4 and -1 selects index 0. The list must have at least one entry for the bounds to be
    // valid.
    cmbGio->setCurrentIndex(qBound(0, s.giornateDiCalcolo, int(cmbGio->count()) - 1));
    for (std::size_t r = 0; r < 4; ++r) {
        sldVal[r]->setValue(s.mvFm[r]);
        // Written here as well because setValue() emits nothing when the value stays the same: a
        // stored 0 on a new slider would leave "50 / 50". The text comes from the slider, not from
        // the setting, so it shows the value after limiting: 130 gives "0 / 100".
        lblVal[r]->setText(THIS_FILE::testoQuote(sldVal[r]->value()));
        sldValAnd[r]->setValue(s.andamento[r]);
        lblValAnd[r]->setText(THIS_FILE::testoQuote(sldValAnd[r]->value()));
    }
    // The tick is restored without levelling the sliders, so a set stored as "equal" with
    // differing values is shown just as it was stored.
    chkUguali->setChecked(s.mvFmUguali);
    sldTotCF->setValue(s.tcf);
    lblValCF->setText(THIS_FILE::testoQuote(sldTotCF->value()));
    txtDiffCasa->setText(THIS_FILE::testoMargine(s.diffPreferisci));
    cmbAff->setCurrentIndex(qBound(0, s.escludiAffidabilita, int(cmbAff->count()) - 1));
    cmbDispo->setCurrentIndex(qBound(0, s.escludiDisponibilita, int(cmbDispo->count()) - 1));
    chkUgualiAnd->setChecked(s.andamentoUguali);
    txtDiffCresc->setText(THIS_FILE::testoMargine(s.diffAndamento));
    // From here on the user's own moves are coupled again.
    m_caricamento = false;
}

// Runs on OK and agrees in every case, as no input is rejected. What is stored is what the
// controls show, so a value that carica() had to limit is written back limited.
bool frmImpostazioniBest11::confermabile()
{
    MouseInAttesa attesa(m_ui);
    ImpostazioniBest11 s;
    s.giornateDiCalcolo = cmbGio->currentIndex();
    for (std::size_t r = 0; r < 4; ++r) {
        // All four values are stored one by one even when the box is ticked; the tick itself is a
        // separate setting.
        s.mvFm[r] = sldVal[r]->value();
        s.andamento[r] = sldValAnd[r]->value();
    }
    s.mvFmUguali = chkUguali->isChecked();
    s.tcf = sldTotCF->value();
    // The margins exist only as text in the dialog, so they are converted back to numbers here.
    s.diffPreferisci = StrToDbl(txtDiffCasa->text());
    s.escludiAffidabilita = cmbAff->currentIndex();
    s.escludiDisponibilita = cmbDispo->currentIndex();
    s.andamentoUguali = chkUgualiAnd->isChecked();
    s.diffAndamento = StrToDbl(txtDiffCresc->text());
    ScriviImpostazioniBest11(m_db, s);
    return true;
}

} // namespace qvr
