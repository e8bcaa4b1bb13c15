/*
 * Builds the print, export and send dialog, and checks the choices before the caller does the
 * actual work. The caller writes a kind number from 0 to 11 into a hidden field; it decides which
 * option frame shows, which match list is checked, and which document name the printer set-up
 * gets. The destination box works independently of the kind: index 0 prints and needs a printer,
 * the others export or send. OK and Annulla leave "True" or "False" in a second hidden field and
 * hide the dialog, so its widgets can still be read afterwards. The printer label must be
 * refreshed before the destination is evaluated, because the OK button depends on its text.
 */
#include "output/gui/frmStampa.h"

#include "common/GuidaInLinea.h"
#include "common/KeyFilters.h"
#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/gui/EtichettaAccorciata.h"
#include "output/gui/UpDown.h"
#include "platform/grid/gui/PrinterSetup.h"
#include "platform/ui/Ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// The position is the meaning: 0 prints, and from 1 on each group of three runs HTML, Excel, text.
// sceltaDestinazione tests indexes 0, 1, 4 and 7 directly, so inserting or moving an entry means
// changing those tests too.
const char *const kDestinazioni[] = {
    "Stampa",
    "Esporta come file HTML",
    "Esporta come file Microsoft Excel(R)",
    "Esporta come testo separato da tabulazione",
    "Invia come file HTML",
    "Invia come file Microsoft Excel(R)",
    "Invia come testo separato da tabulazione",
    "Esporta e invia come file HTML",
    "Esporta e invia come file Microsoft Excel(R)",
    "Esporta e invia come testo separato da tabulazione",
};

// Frame captions by kind; a doubled ampersand shows as one.
const char *const kTitoliFrame[] = {
    "Archivio di A", "Rose", "Calendario", "Formazioni", "Risultati", "Classifica", "Registro Voti",
    "Top (Risultati o Comparazioni)", "Classifica di A", "Calendario di A", "Top && Flop", "Albo d'Oro",
};

// The name of each kind's printout, the view's: a PDF file it is printed into is named so.
const char *const kNomiStampa[] = {
    "Archivio di A", "Rose", "Calendario", "Formazioni", "Risultati", "Classifica", "Registro Voti",
    "Top", "Classifica di A", "Calendario di A", "Top & Flop", "Albo d'Oro",
};
// Both tables are indexed by the same kind number, so an entry added to just one stops the build.
// An order that differs between them is not caught here.
static_assert(std::size(kNomiStampa) == std::size(kTitoliFrame));

// Creates a child widget with its object name, and its text where the type can take one. The
// parent owns the result, so the raw pointer needs no delete.
template <typename W> W *make(QWidget *parent, const char *name, const QString &text = {})
{
    auto *w = new W(parent);
    w->setObjectName(QLatin1String(name));
    // QComboBox and QListWidget have no setText, so the call has to be discarded at compile time
    // for them; a text passed for such a type would be dropped silently.
    if constexpr (requires { w->setText(text); })
        if (!text.isEmpty())
            w->setText(text);
    return w;
}

} // namespace THIS_FILE
} // namespace

// The order matters: widgets first, then the frames, the layouts that take them in, and the
// connections. Signals are connected late so that filling cmbSel cannot run sceltaDestinazione
// while the widgets it touches do not exist yet.
frmStampa::frmStampa(grid::PrinterSetup &printer, SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmStampa"), placement, ui, parent), m_printer(printer)
{
    setWindowTitle(QStringLiteral("Stampa / Esporta"));

    // Serves as an input rather than a visible field: the caller sets the kind as text, and
    // textChanged switches the frames even though the field is hidden.
    txtTipo = THIS_FILE::make<QLineEdit>(this, "txtTipo");
    txtTipo->hide();
    // Carries the answer back as the text "True" or "False"; it stays empty until the dialog is
    // first confirmed or cancelled.
    txtRetval = THIS_FILE::make<QLineEdit>(this, "txtRetval");
    txtRetval->hide();

    cmbSel = THIS_FILE::make<QComboBox>(this, "cmbSel");
    for (const char *entry : THIS_FILE::kDestinazioni)
        cmbSel->addItem(QString::fromUtf8(entry));
    auto *lblSel = new QLabel(QStringLiteral("&Destinazione:"), this);
    lblSel->setBuddy(cmbSel);
    lblStampante = THIS_FILE::make<QLabel>(this, "lblStampante", QStringLiteral("Stampante:"));
    lblStamp = new EtichettaAccorciata(260, this);
    lblStamp->setObjectName(QStringLiteral("lblStamp"));
    btnImposta = THIS_FILE::make<QPushButton>(this, "btnImposta", QStringLiteral("&Imposta..."));
    // Return confirms the dialog even right after the printer set-up.
    btnImposta->setAutoDefault(false);
    chkColore = THIS_FILE::make<QCheckBox>(this, "chkColore", QStringLiteral("&Stampa a colori"));
    chkPag = THIS_FILE::make<QCheckBox>(this, "chkPag", QStringLiteral("Stam&pa solo le prime "));
    txtNumPag = THIS_FILE::make<QLineEdit>(this, "txtNumPag", QStringLiteral("1"));
    txtNumPag->setMaximumWidth(40);
    // Matches the unticked chkPag; from here on its toggled signal and sceltaDestinazione keep the
    // two in step.
    txtNumPag->setEnabled(false);
    txtNumPag->installEventFilter(this);
    lblPagine = THIS_FILE::make<QLabel>(this, "lblPagine", QStringLiteral("pagine"));
    chkAnte = THIS_FILE::make<QCheckBox>(this, "chkAnte", QStringLiteral("Mostra ant&eprima di stampa"));
    auto *lblCopie = new QLabel(QStringLiteral("Copie:"), this);
    txtCopie = THIS_FILE::make<QLabel>(this, "txtCopie", QStringLiteral("1"));
    UpDown4 = new UpDown(this);
    UpDown4->setObjectName(QStringLiteral("UpDown4"));
    chkOptimizeHTML = THIS_FILE::make<QCheckBox>(this, "chkOptimizeHTML", QStringLiteral("Ottimizza il codice HTML"));
    chkOptimizeHTML->setToolTip(QStringLiteral("Esegue una riduzione delle dimensioni del file HTML"));
    // Stays out of sight until OffriOttimizzazioneHtml finds the optimizer.
    chkOptimizeHTML->hide();
    btnOk = THIS_FILE::make<QPushButton>(this, "btnOk", QStringLiteral("&OK"));
    btnOk->setDefault(true);
    btnAnnulla = THIS_FILE::make<QPushButton>(this, "btnAnnulla", QStringLiteral("&Annulla"));
    btnHelp = THIS_FILE::make<QPushButton>(this, "btnHelp", QStringLiteral("&Guida"));
    btnHelp->setAutoDefault(false);

    buildFrames();

    auto *printerBox = new QGridLayout;
    printerBox->addWidget(lblStampante, 0, 0);
    printerBox->addWidget(lblStamp, 0, 1, 1, 3);
    printerBox->addWidget(btnImposta, 0, 4);
    printerBox->addWidget(chkColore, 1, 0, 1, 5);
    auto *pages = new QHBoxLayout;
    pages->addWidget(chkPag);
    pages->addWidget(txtNumPag);
    pages->addWidget(lblPagine);
    pages->addStretch();
    printerBox->addLayout(pages, 2, 0, 1, 5);
    printerBox->addWidget(chkAnte, 3, 0, 1, 5);
    auto *copies = new QHBoxLayout;
    copies->addWidget(lblCopie);
    copies->addWidget(txtCopie);
    copies->addWidget(UpDown4);
    copies->addStretch();
    printerBox->addLayout(copies, 4, 0, 1, 5);
    printerBox->addWidget(chkOptimizeHTML, 5, 0, 1, 5);

    auto *left = new QVBoxLayout;
    auto *destination = new QHBoxLayout;
    destination->addWidget(lblSel);
    destination->addWidget(cmbSel, 1);
    left->addLayout(destination);
    left->addLayout(printerBox);
    left->addStretch();

    auto *frames = new QVBoxLayout;
    // All the frames share one column. Hidden widgets take no room in a Qt layout, so the one left
    // visible moves to the top.
    for (QGroupBox *f : frame)
        frames->addWidget(f);
    frames->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAnnulla);

    auto *top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(frames);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(txtTipo, &QLineEdit::textChanged, this, &frmStampa::mostraTipo);
    connect(cmbSel, &QComboBox::currentIndexChanged, this, &frmStampa::sceltaDestinazione);
    connect(chkPag, &QCheckBox::toggled, txtNumPag, &QWidget::setEnabled);
    // The number of copies lives in the label text itself and is kept between 1 and 99: at 99 a
    // further step up changes nothing, as does a step down at 1.
    connect(UpDown4, &UpDown::up, this, [this] {
        const int n = txtCopie->text().toInt();
        if (n < 99)
            txtCopie->setText(QString::number(n + 1));
    });
    connect(UpDown4, &UpDown::down, this, [this] {
        const int n = txtCopie->text().toInt();
        if (n > 1)
            txtCopie->setText(QString::number(n - 1));
    });
    connect(btnOk, &QPushButton::clicked, this, &frmStampa::onOk);
    // Hides instead of closing through reject, so the answer has to be written here, before the
    // dialog disappears.
    connect(btnAnnulla, &QPushButton::clicked, this, [this] {
        // Left on for the caller's work; the caller puts the normal pointer back.
        MouseAttesa(m_ui);
        txtRetval->setText(QStringLiteral("False"));
        hide();
    });
    // The help action is held in a replaceable function, and the button looks it up at each click,
    // so assigning another one later takes effect without reconnecting. An empty function makes
    // the button do nothing.
    apriGuida = [this] { ApriGuidaContesto(contesto_guida::StampaEsporta, m_ui); };
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (apriGuida)
            apriGuida();
    });
    connect(btnImposta, &QPushButton::clicked, this, &frmStampa::onImposta);

    // With no kind set yet tipo() gives -1, so this hides every frame until the caller fills
    // txtTipo.
    mostraTipo();
    aggiornaStampante();
    restorePlacement();
    cmbSel->setCurrentIndex(0);
    // Called explicitly because a combo box that already stands at index 0 emits no
    // currentIndexChanged, and the initial enabled states would then never be computed.
    sceltaDestinazione();
}

// Makes one group box per kind, with the array index equal to the kind, then fills each with its
// options. The blocks below use fixed indexes up to 11, so all the boxes must exist before the
// first block runs.
void frmStampa::buildFrames()
{
    for (int k = 0; k < kTipi; ++k) {
        frame[size_t(k)] = new QGroupBox(QString::fromUtf8(THIS_FILE::kTitoliFrame[k]), this);
        frame[size_t(k)]->setObjectName(QStringLiteral("frame%1").arg(k));
    }
    auto vbox = [](QGroupBox *box) { return new QVBoxLayout(box); };
    // Option buttons of one frame exclude one another; each frame is its own group.
    auto group = [this](std::initializer_list<QRadioButton *> buttons) {
        auto *g = new QButtonGroup(this);
        for (QRadioButton *b : buttons)
            g->addButton(b);
    };

    // 0 "Archivio di A"
    {
        QGroupBox *f = frame[0];
        auto *grid = new QGridLayout(f);
        grid->addWidget(new QLabel(QStringLiteral("Ordinamento:"), f), 0, 0, 1, 2);
        // Indexes into the items added below: 4, 2, 0 sorts by "Ruolo", then "Nome", then "Cod.
        // Giocatore". Reordering the items changes these defaults.
        const int defaults[] = {4, 2, 0};
        for (int i = 0; i < 3; ++i) {
            cmbOrdA[size_t(i)] = THIS_FILE::make<QComboBox>(f, "cmbOrdA");
            // Replaces the common name given by make, so the three rows are told apart as
            // cmbOrdA0, cmbOrdA1 and cmbOrdA2.
            cmbOrdA[size_t(i)]->setObjectName(QStringLiteral("cmbOrdA%1").arg(i));
            cmbOrdA[size_t(i)]->addItems({QStringLiteral("Cod. Giocatore"), QStringLiteral("Fantamiliardi"),
                                          QStringLiteral("Nome"), QStringLiteral("Squadra"), QStringLiteral("Ruolo")});
            cmbOrdA[size_t(i)]->setCurrentIndex(defaults[i]);
            chkOrdA[size_t(i)] = THIS_FILE::make<QCheckBox>(f, "chkOrdA", QStringLiteral("Discendente"));
            chkOrdA[size_t(i)]->setObjectName(QStringLiteral("chkOrdA%1").arg(i));
            grid->addWidget(cmbOrdA[size_t(i)], i + 1, 0);
            grid->addWidget(chkOrdA[size_t(i)], i + 1, 1);
        }
        optSquadra = THIS_FILE::make<QRadioButton>(f, "optSquadra", QStringLiteral("Solo la squadra selezionata"));
        optTutte = THIS_FILE::make<QRadioButton>(f, "optTutte", QStringLiteral("Tutte le squadre"));
        optSquadra->setChecked(true);
        group({optSquadra, optTutte});
        grid->addWidget(optSquadra, 4, 0, 1, 2);
        grid->addWidget(optTutte, 5, 0, 1, 2);
    }
    // 1 "Rose"
    {
        QGroupBox *f = frame[1];
        auto *box = vbox(f);
        optSelezRose = THIS_FILE::make<QRadioButton>(f, "optSelezRose", QStringLiteral("Solo la squadra selezionata"));
        optTutteRose = THIS_FILE::make<QRadioButton>(f, "optTutteRose", QStringLiteral("Tutte le squadre"));
        optDivRose = THIS_FILE::make<QRadioButton>(f, "optDivRose", QStringLiteral("Solo questa divisione:"));
        cmbDivRose = THIS_FILE::make<QComboBox>(f, "cmbDivRose");
        chkRoseBilancio = THIS_FILE::make<QCheckBox>(f, "chkRoseBilancio", QStringLiteral("Stampa anche bilancio"));
        chkRoseSvinc = THIS_FILE::make<QCheckBox>(f, "chkRoseSvinc",
                                       QStringLiteral("Stampa anche giocatori svincolati e infortunati"));
        optSelezRose->setChecked(true);
        optDivRose->setEnabled(false); // the caller enables it for a league with divisions
        cmbDivRose->setEnabled(false);
        group({optSelezRose, optTutteRose, optDivRose});
        for (QWidget *w : std::initializer_list<QWidget *>{optSelezRose, optTutteRose, optDivRose, cmbDivRose,
                                                           chkRoseBilancio, chkRoseSvinc})
            box->addWidget(w);
        // Picking a division also selects its option, unless that option is disabled or hidden.
        // The activated signal comes from the user's choice alone, so a caller filling or
        // presetting the box does not move the selection.
        connect(cmbDivRose, &QComboBox::activated, this, [this] {
            if (optDivRose->isEnabled() && !optDivRose->isHidden())
                optDivRose->setChecked(true);
        });
    }
    // 2 "Calendario"
    chkGrigliaCal = THIS_FILE::make<QCheckBox>(frame[2], "chkGrigliaCal", QStringLiteral("Stampa griglia"));
    vbox(frame[2])->addWidget(chkGrigliaCal);
    // 3 "Formazioni"
    {
        QGroupBox *f = frame[3];
        auto *box = vbox(f);
        optTuttiInc = THIS_FILE::make<QRadioButton>(f, "optTuttiInc", QStringLiteral("Tutte le squadre / incontri"));
        optSoloIncontri = THIS_FILE::make<QRadioButton>(f, "optSoloIncontri", QStringLiteral("Solo queste squadre / incontri"));
        optSoloCompF = THIS_FILE::make<QRadioButton>(f, "optSoloCompF", QStringLiteral("Solo questa competizione:"));
        cmbCompF = THIS_FILE::make<QComboBox>(f, "cmbCompF");
        lstInc = THIS_FILE::make<QListWidget>(f, "lstInc");
        lstInc->setSelectionMode(QAbstractItemView::MultiSelection);
        // A hidden companion of lstInc: the text of row n is the competition number of match n.
        // Whoever fills one list must fill the other in the same order, or choosing a competition
        // selects the wrong matches.
        lstF1 = THIS_FILE::make<QListWidget>(f, "lstF1");
        lstF1->hide();
        chkAncheTribuna = THIS_FILE::make<QCheckBox>(
            f, "chkAncheTribuna",
            QStringLiteral("Anche giocatori non in formazione (max un incontro/due squadre per foglio se stampa)"));
        group({optTuttiInc, optSoloIncontri, optSoloCompF});
        for (QWidget *w : std::initializer_list<QWidget *>{optTuttiInc, optSoloIncontri, optSoloCompF, cmbCompF,
                                                           lstInc, chkAncheTribuna})
            box->addWidget(w);
        // Reselects the rows first and checks the option afterwards; checking it unlocks the list
        // and leaves the selection as it is.
        connect(cmbCompF, &QComboBox::activated, this, [this](int index) {
            const qint64 competition = cmbCompF->itemData(index, kItemData).toLongLong();
            selezionaPerCompetizione(lstInc, [this](int row) {
                const QListWidgetItem *item = lstF1->item(row);
                // A row without a companion gives -1, so it stays unselected for any competition
                // number from 0 up. The text is read as a decimal number and cut to a whole one:
                // "12.0" gives 12, and text that is not a number gives 0.
                return item ? qint64(item->text().trimmed().toDouble()) : qint64(-1);
            }, competition);
            optSoloCompF->setChecked(true);
        });
        // Connected before any option of this frame is checked, so the caller's first choice
        // already locks or unlocks the list.
        collegaElencoIncontri(lstInc, optTuttiInc, {optSoloIncontri, optSoloCompF});
    }
    // 4 "Risultati"
    {
        QGroupBox *f = frame[4];
        auto *box = vbox(f);
        optTuttiRis = THIS_FILE::make<QRadioButton>(f, "optTuttiRis", QStringLiteral("Tutte le squadre / incontri"));
        optSoloRis = THIS_FILE::make<QRadioButton>(f, "optSoloRis", QStringLiteral("Solo queste squadre / incontri"));
        optSoloComp = THIS_FILE::make<QRadioButton>(f, "optSoloComp", QStringLiteral("Solo questa competizione:"));
        cmbComp = THIS_FILE::make<QComboBox>(f, "cmbComp");
        lstIncR = THIS_FILE::make<QListWidget>(f, "lstIncR");
        lstIncR->setSelectionMode(QAbstractItemView::MultiSelection);
        cmbTipoStampaRis = THIS_FILE::make<QComboBox>(f, "cmbTipoStampaRis");
        cmbTipoStampaRis->addItems({QStringLiteral("Solo scesi in campo"), QStringLiteral("In campo e in panchina"),
                                    QStringLiteral("In campo, in panchina e in tribuna")});
        cmbTipoStampaRis->setCurrentIndex(-1); // the results window picks the first model
        auto *lblModello = new QLabel(QStringLiteral("Modello:"), f);
        lblModello->setBuddy(cmbTipoStampaRis);
        group({optTuttiRis, optSoloRis, optSoloComp});
        for (QWidget *w : std::initializer_list<QWidget *>{optTuttiRis, optSoloRis, optSoloComp, cmbComp, lstIncR,
                                                           lblModello, cmbTipoStampaRis})
            box->addWidget(w);
        connect(cmbComp, &QComboBox::activated, this, [this](int index) {
            const qint64 competition = cmbComp->itemData(index, kItemData).toLongLong();
            // Unlike lstInc, each row here carries its competition number in its own item data, so
            // no companion list has to be kept in step.
            selezionaPerCompetizione(lstIncR, [this](int row) {
                return lstIncR->item(row)->data(kItemData).toLongLong();
            }, competition);
            optSoloComp->setChecked(true);
        });
        collegaElencoIncontri(lstIncR, optTuttiRis, {optSoloRis, optSoloComp});
    }
    // 5, 8, 10: no options
    vbox(frame[5])->addWidget(new QLabel(QStringLiteral("Nessuna opzione di stampa disponibile per la classifica"), frame[5]));
    vbox(frame[8])->addWidget(
        new QLabel(QStringLiteral("Nessuna opzione di stampa disponibile per la classifica di A"), frame[8]));
    lbl3434 = THIS_FILE::make<QLabel>(frame[10], "lbl3434", QStringLiteral("Nessuna opzione di stampa per la Top & Flop"));
    vbox(frame[10])->addWidget(lbl3434);
    // 6, 7, 9 "Stampa griglia"
    chkGrigliaReg = THIS_FILE::make<QCheckBox>(frame[6], "chkGrigliaReg", QStringLiteral("Stampa griglia"));
    vbox(frame[6])->addWidget(chkGrigliaReg);
    chkGrigliaTop = THIS_FILE::make<QCheckBox>(frame[7], "chkGrigliaTop", QStringLiteral("Stampa griglia"));
    vbox(frame[7])->addWidget(chkGrigliaTop);
    chkSerieAGriglia = THIS_FILE::make<QCheckBox>(frame[9], "chkSerieAGriglia", QStringLiteral("Stampa griglia"));
    vbox(frame[9])->addWidget(chkSerieAGriglia);
    // 11 "Albo d'Oro"
    {
        QGroupBox *f = frame[11];
        auto *box = vbox(f);
        optVittorie = THIS_FILE::make<QRadioButton>(f, "optVittorie", QStringLiteral("Vittorie"));
        optPiazzamenti = THIS_FILE::make<QRadioButton>(f, "optPiazzamenti", QStringLiteral("Piazzamenti"));
        optStorico = THIS_FILE::make<QRadioButton>(f, "optStorico", QStringLiteral("Storico"));
        optDettagliato = THIS_FILE::make<QRadioButton>(f, "optDettagliato", QStringLiteral("Dettagliato"));
        chkGrigliaAlbo = THIS_FILE::make<QCheckBox>(f, "chkGrigliaAlbo", QStringLiteral("Stampa Griglia"));
        optVittorie->setChecked(true);
        group({optVittorie, optPiazzamenti, optStorico, optDettagliato});
        for (QWidget *w : std::initializer_list<QWidget *>{optVittorie, optPiazzamenti, optStorico, optDettagliato,
                                                           chkGrigliaAlbo})
            box->addWidget(w);
    }
}

// Gives -1 for an empty or non-numeric field, and ignores surrounding blanks: " 3 " gives 3. The
// range is not checked, so a caller that uses the result as an index must test it against kTipi
// first.
int frmStampa::tipo() const
{
    bool ok = false;
    const int kind = txtTipo->text().trimmed().toInt(&ok);
    return ok ? kind : -1;
}

// Compares instead of indexing, so -1 or a number past the last kind simply hides all the frames.
void frmStampa::mostraTipo()
{
    const int kind = tipo();
    for (int k = 0; k < kTipi; ++k)
        frame[size_t(k)]->setVisible(k == kind);
}

// Passes the kind's document name to the printer set-up and shows the current printer as device, "
// su " and port. A change of txtTipo runs mostraTipo and not this, so the new name is set when the
// dialog is next shown or Imposta is pressed.
void frmStampa::aggiornaStampante()
{
    const int k = tipo();
    m_printer.setDocumentName(k >= 0 && k < kTipi ? QString::fromUtf8(THIS_FILE::kNomiStampa[k])
                                                  : QStringLiteral("Stampa"));
    const auto printer = m_printer.currentPrinter();
    // Without a printer the label takes the fixed text kNessunaStampante, which sceltaDestinazione
    // compares to decide on OK; the two must go on using the same constant.
    lblStamp->setText(printer ? printer->device + QStringLiteral(" su ") + printer->port.trimmed()
                              : kNessunaStampante);
}

// Recomputes every state that depends on the destination, reading the printer from lblStamp, so it
// must run after aggiornaStampante whenever the printer may have changed. btnImposta is left out
// on purpose of the list and keeps its state for all destinations.
void frmStampa::sceltaDestinazione()
{
    const int destination = cmbSel->currentIndex();
    const bool print = destination == 0;
    for (QWidget *w : std::initializer_list<QWidget *>{lblStampante, lblStamp, chkColore, chkPag, lblPagine, chkAnte,
                                                       UpDown4})
        w->setEnabled(print);
    // The page number needs both conditions: coming back from an export to "Stampa" with chkPag
    // unticked must leave it disabled.
    txtNumPag->setEnabled(print && chkPag->isChecked());
    // A missing printer blocks printing but not exporting or sending.
    btnOk->setEnabled(!print || lblStamp->text() != kNessunaStampante);
    // The HTML entries of kDestinazioni: export, send, and export with send. The tick itself is
    // kept when another format is chosen, so a disabled box may still be checked.
    chkOptimizeHTML->setEnabled(destination == 1 || destination == 4 || destination == 7);
}

// Refuses a restricted choice of matches with nothing selected, for kinds 3 and 4.
bool frmStampa::verifica()
{
    const int kind = tipo();
    // -1 stands for "nothing to count" and passes. Kind 3 with optSoloIncontri and no row selected
    // counts 0 and fails; kind 4 with optTuttiRis stays at -1 and passes even when the list is
    // empty.
    int count = -1;
    if (kind == 3 && (optSoloIncontri->isChecked() || optSoloCompF->isChecked()))
        count = int(lstInc->selectedItems().size());
    else if (kind == 4 && (optSoloRis->isChecked() || optSoloComp->isChecked()))
        count = int(lstIncR->selectedItems().size());
    return count != 0;
}

// Runs the two checks and, if either stops it, returns with the dialog still open and txtRetval
// untouched.
void frmStampa::onOk()
{
    MouseInAttesa attesa(m_ui);
    if (!verifica()) {
        m_ui.exclamation(QStringLiteral("Seleziona almeno un incontro da stampare."));
        return;
    }
    // Comes after verifica, so the user is not asked about overwriting a file for a print that
    // could not start anyway.
    if (!fileSostituibile())
        return;
    // The hourglass stays for the caller's work.
    attesa.lasciaAlChiamante();
    txtRetval->setText(QStringLiteral("True"));
    hide();
}

// Asks before a print replaces an existing file, and returns true when there is nothing to ask: an
// export or send, no printer, no output file, a file not there yet, or one just chosen with
// Imposta. Answering No makes onOk return, and the dialog stays open for another file.
bool frmStampa::fileSostituibile()
{
    const auto printer = m_printer.currentPrinter();
    // The order of the tests matters: the printer may be absent, so it is checked before its file
    // is read. The last test compares with the file recorded by onImposta during this showing, so
    // that file raises no question here.
    if (cmbSel->currentIndex() != 0 || !printer || printer->file.isEmpty() || !QFileInfo::exists(printer->file)
        || printer->file == m_fileImpostato)
        return true;
    return m_ui.askYesNo(QStringLiteral("Esiste già il file \"%1\". Desideri sovrascriverlo con questa stampa?\n\n"
                                        "Per conservarlo rispondi No e scegli un altro file con \"Imposta...\".")
                             .arg(QDir::toNativeSeparators(printer->file)));
}

void frmStampa::onImposta()
{
    // Errors and a cancel leave everything as it was; a printer or a file chosen makes
    // "Stampa" confirmable at once.
    aggiornaStampante();
    if (m_printer.runSetupDialog(this)) {
        aggiornaStampante();
        // Must follow the refresh above: OK is enabled from the label's text, which would
        // otherwise still name the previous printer or none.
        sceltaDestinazione();
        const auto printer = m_printer.currentPrinter();
        // Remembered so that fileSostituibile does not ask about this file; it becomes empty when
        // there is no printer.
        m_fileImpostato = printer ? printer->file : QString();
    }
}

// Replaces the whole selection: matching rows are selected and the others cleared. With rows of
// competitions 5, 7, 5 and competition 5, the first and third end up selected. If none matches,
// the selection is empty and verifica then refuses OK. The list must allow multiple selection, or
// the matches would displace one another.
void frmStampa::selezionaPerCompetizione(QListWidget *list, const std::function<qint64(int)> &competitionOf,
                                         qint64 competition)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(competitionOf(i) == competition);
}

// Ties a match list to its options through their toggled signals, so it also reacts when the
// caller checks an option from code.
void frmStampa::collegaElencoIncontri(QListWidget *list, QRadioButton *tutti,
                                      std::initializer_list<QRadioButton *> ristrette)
{
    // "All" selects every match and locks the list; a restricted choice lets the user pick.
    for (QRadioButton *opt : ristrette)
        connect(opt, &QRadioButton::toggled, this, [list](bool on) {
            if (on)
                list->setEnabled(true);
        });
    connect(tutti, &QRadioButton::toggled, this, [list](bool on) {
        // Switching off is ignored, because the restricted option being switched on unlocks the
        // list itself; the result is the same whichever signal comes first. All rows remain
        // selected at that point, and the user starts from there.
        if (!on)
            return;
        // Selects the rows present at this moment, so the list should be filled before "all" is
        // checked; rows added later stay unselected.
        list->selectAll();
        list->setEnabled(false);
    });
}

// A spontaneous event comes from the window system, for instance when a minimized window is
// restored. The file chosen with Imposta is still valid then, while a new showing by the program
// forgets it, and an existing file is asked about again.
void frmStampa::showEvent(QShowEvent *event)
{
    // The printer may have been set up from elsewhere since the dialog was last shown.
    if (!event->spontaneous())
        m_fileImpostato.clear();
    aggiornaStampante();
    sceltaDestinazione();
    GenericDialog::showEvent(event);
}

// Leaves the same answer as btnAnnulla, without touching the mouse pointer or hiding the dialog.
void frmStampa::annullamento()
{
    txtRetval->setText(QStringLiteral("False"));
}

// Returning true swallows the key before the field sees it, which happens when the digit filter
// answers 0. Keys that produce no text, such as the arrows, pass through, and everything else goes
// on to the base class.
bool frmStampa::eventFilter(QObject *watched, QEvent *event)
{
    // The page number takes digits and the few control keys of the digit filter.
    if (watched == txtNumPag && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (!text.isEmpty() && FiltraTastoCifre(text.at(0).unicode()) == 0)
            return true;
    }
    return GenericDialog::eventFilter(watched, event);
}

// Shows the HTML option when the optimizer is found under the given program folder. Whether the
// box is enabled is a separate matter, decided by the destination.
void frmStampa::OffriOttimizzazioneHtml(const QString &cartellaProgramma)
{
    const bool presente = OttimizzatoreHtmlPresente(cartellaProgramma);
    chkOptimizeHTML->setVisible(presente);
    // A tick left on a hidden box would still be read by the caller as a request to optimize, and
    // the user would have no way to remove it.
    if (!presente)
        chkOptimizeHTML->setChecked(false);
}

} // namespace qvr
