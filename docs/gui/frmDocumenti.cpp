/*
 * Builds the documents window and turns its buttons, menus and grid clicks into calls on
 * m_libreria, which does the storing. The constructor opens a transaction level and keeps its
 * depth in m_livello; ok() commits that level, annulla() rolls it back, and both then set
 * m_livello to 0 so that the destructor has nothing left to undo. A command finds its document
 * through the grid's current row, and when the library reports a change the grid is loaded again
 * by CaricaGrigliaDocumenti(). That reload takes the row to highlight from m_rigaSelezionata, so a
 * command must set it before reloading.
 */
#include "docs/gui/frmDocumenti.h"

#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"
#include "common/OutsidePrograms.h"
#include "common/TextHelpers.h"
#include "common/WindowPlacement.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "common/settings/Opzioni.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentLists.h"
#include "docs/ModelloDocumenti.h"
#include "docs/gui/frmDocCategorie.h"
#include "docs/gui/frmDocProperties.h"
#include "platform/dao/Dao.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/Ui.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

// Sizes written below in twips are divided by this to get pixels.
constexpr double kTwip = WidgetPlacement::kTwipsPerPixel;

// Row colours, navy texts, the bold description and the small icons of the grid.
class DelegatoDocumenti : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call must come first: it fills the option from the model's standard roles, and the
    // settings after it replace the background, text colour, font and icon it chose. Called
    // earlier, they would be overwritten.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = index.data(documenti::ModelloDocumenti::RuoloRigaPari).toBool()
                                      ? QColor(230, 230, 230)
                                      : QColor(255, 255, 255);
        if (index.data(documenti::ModelloDocumenti::RuoloBlu).toBool()) {
            // Selected rows keep the highlight's own text colour, readable on it.
            option->palette.setColor(QPalette::Text, QColor(0, 0, 128));
        }
        if (index.column() == documenti::ModelloDocumenti::ColDescrizione)
            option->font.setBold(true);
        const QByteArray icona = index.data(documenti::ModelloDocumenti::RuoloIcona).toByteArray();
        // Cells without icon bytes, or whose bytes do not decode as a picture, keep what the base
        // class set. HasDecoration has to be switched on by hand, since the style draws no icon
        // without that flag.
        if (!icona.isEmpty()) {
            QPixmap p;
            if (p.loadFromData(icona)) {
                option->features |= QStyleOptionViewItem::HasDecoration;
                option->icon = QIcon(p);
                option->decorationSize = QSize(16, 16);
                option->decorationAlignment = Qt::AlignCenter;
            }
        }
    }
};

QPushButton *pulsante(QWidget *padre, const char *nome, const char *testo, const char *suggerimento)
{
    auto *b = named(new QPushButton(QString::fromUtf8(testo), padre), nome);
    if (suggerimento)
        b->setToolTip(QString::fromUtf8(suggerimento));
    return b;
}

// What the properties dialog was given back.
documenti::ProprietaDocumento proprietaDa(const frmDocProperties &dialogo)
{
    documenti::ProprietaDocumento p;
    // With no category in the list currentData() is invalid and the id becomes 0. The description
    // is handed over with its real line breaks, while proprieta() has to decode the stored text
    // before showing it.
    p.IDCategoria = dialogo.cmbCategorie()->currentData().toInt();
    p.Descrizione = dialogo.txtDesc()->toPlainText();
    p.InseritoDa = dialogo.txtInserito()->text();
    p.Comprimi = dialogo.chkComprimi()->isChecked();
    p.Sincronizza = dialogo.chkSync()->isChecked();
    p.Esporta = dialogo.chkEsporta()->isChecked();
    p.PubblicaSito = dialogo.chkPubblica()->isChecked();
    return p;
}

QAction *voce(QMenu *menu, const char *id, const char *testo)
{
    // The object name is what strumento() compares to choose the command, so an id changed here
    // must be changed there too.
    QAction *a = menu->addAction(QString::fromUtf8(testo));
    a->setObjectName(QLatin1String(id));
    return a;
}

} // namespace THIS_FILE
} // namespace

// m_libreria is built from m_amb, not from the parameter, which has been moved from by then; this
// relies on m_amb being declared first in the class. Ambiente holds references, so the objects
// behind them must outlive the window: even the destructor uses two of them.
frmDocumenti::frmDocumenti(Ambiente ambiente, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMaximizeButtonHint)
    , m_amb(std::move(ambiente))
    , m_libreria(m_amb.db, m_amb.opzioni, m_amb.cartellaProgramma, m_amb.temporanea, m_amb.servizi)
{
    ui::Ui &ui = m_amb.db.ui();
    MouseInAttesa attesa(ui);
    setObjectName(QStringLiteral("frmDocumenti"));
    setWindowTitle(QStringLiteral("Gestione Documenti"));
    setModal(true);

    auto *label0 = named(new QLabel(QStringLiteral("Documenti della Lega:"), this), "Label1(0)");
    auto *label1 = named(new QLabel(QStringLiteral("&Filtra:"), this), "Label1(1)");
    m_cmbCategorie = named(new QComboBox(this), "cmbCategorie");
    label1->setBuddy(m_cmbCategorie);
    m_btnCategorie = named(new QPushButton(this), "btnCategorie");
    m_btnCategorie->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    m_btnCategorie->setToolTip(QStringLiteral("Categorie documenti"));
    m_btnCategorie->setFixedSize(int(432 / THIS_FILE::kTwip), int(312 / THIS_FILE::kTwip) + 4);

    // The callback carries a flag change from the model to the library and returns the library's
    // answer. It writes to the same database, so a tick set in the grid falls inside the window's
    // transaction level and Annulla undoes it.
    m_modello = new documenti::ModelloDocumenti(
        m_amb.db, [this](qint32 id, documenti::Flag f, bool v) { return m_libreria.ImpostaFlag(id, f, v); }, this);
    m_grdDoc = named(new QTableView(this), "grdDoc");
    m_grdDoc->setModel(m_modello);
    m_grdDoc->setItemDelegate(new THIS_FILE::DelegatoDocumenti(m_grdDoc));
    m_grdDoc->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdDoc->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdDoc->verticalHeader()->setDefaultSectionSize(20);
    // The columns can be hidden once the model has been set, as the header has no sections before
    // that. The id stays readable through the model, and idAttivo() depends on it.
    m_grdDoc->setColumnHidden(documenti::ModelloDocumenti::ColId, true);
    m_grdDoc->setColumnHidden(documenti::ModelloDocumenti::ColIdCategoria, true);
    // The initial widths, in the grid's character units (about one and a half average
    // characters), never narrower than the header or, for the date, a date and time.
    const QFontMetrics metriche = m_grdDoc->fontMetrics();
    const double unita = metriche.averageCharWidth() * 1.5;
    const double larghezze[] = {3.0, 9.08, 8.8, 19.8, 6.2, 8.9, 8.3, 12.8, 6.7, 6.4, 0, 0, 5.5, 6.12};
    for (int c = 0; c < documenti::ModelloDocumenti::NumeroColonne; ++c) {
        // A 0 in the table leaves the column's width alone. The table needs an entry for each of
        // the model's columns, in the model's order.
        if (larghezze[c] <= 0)
            continue;
        // With an average character 6 pixels wide the unit is 9, so 19.8 gives 178 pixels; 3.0
        // gives 27, and a header whose text measures 30 raises that to 46.
        int larghezza = qMax(int(larghezze[c] * unita),
                             metriche.horizontalAdvance(m_modello->headerData(c, Qt::Horizontal).toString()) + 16);
        if (c == documenti::ModelloDocumenti::ColData)
            larghezza = qMax(larghezza, metriche.horizontalAdvance(QStringLiteral("00/00/00, 00:00")) + 12);
        m_grdDoc->setColumnWidth(c, larghezza);
    }

    auto *btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    auto *btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    auto *btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    for (QPushButton *b : {btnOk, btnAnnulla, btnHelp})
        b->setFixedSize(int(1452 / THIS_FILE::kTwip), int(432 / THIS_FILE::kTwip));
    auto *lbl9 = named(new QLabel(QStringLiteral("Dim. DB (MB)"), this), "lbl(9)");
    m_lblDim = named(new QLabel(QStringLiteral("0 MB"), this), "lblDim");
    m_chkCompatta = named(new QCheckBox(QStringLiteral("Compatta &DB all'uscita"), this), "chkCompatta");
    m_label11 = named(new QLabel(QStringLiteral("Compattazione database..."), this), "Label11");
    m_label11->hide();

    m_btnAdd = THIS_FILE::pulsante(this, "btnAdd", "Aggi&ungi", "Aggiunge un documento");
    m_btnProprieta = THIS_FILE::pulsante(this, "btnProprieta", "P&roprietà", "Modifica i parametri del doc. selezionato");
    m_btnApri = THIS_FILE::pulsante(this, "btnApri", "A&pri", "Apre il documento (in lettura)");
    m_btnSend = THIS_FILE::pulsante(this, "btnSend", "I&nvia", "Invia il documento per email");
    m_btnSu = THIS_FILE::pulsante(this, "btnSu", "S&posta su", "Porta in alto il documento");
    m_btnRim = THIS_FILE::pulsante(this, "btnRim", "Rimuo&vi", "Rimuove il documento selezionato");
    m_btnSync = THIS_FILE::pulsante(this, "btnSync", "Sincroni&zza", "Sincronizza la copia locale e quella esterna");
    m_btnModifica = THIS_FILE::pulsante(this, "btnModifica", "&Modifica", "Modifica il documento");
    m_btnStampa = THIS_FILE::pulsante(this, "btnStampa", "S&tampa", "Stampa il documento");
    m_btnGiu = THIS_FILE::pulsante(this, "btnGiu", "&Sposta giù", "Porta in basso il documento");

    // The drop-down menus of the open and synchronise buttons.
    m_menuOpzioni = named(new QMenu(QStringLiteral("Opzioni"), this), "ID_Opzioni");
    THIS_FILE::voce(m_menuOpzioni, "ID_Temporanea", "...in cartella temporanea");
    THIS_FILE::voce(m_menuOpzioni, "ID_Originale", "...in cartella originale");
    m_menuOpzioni->addSeparator();
    THIS_FILE::voce(m_menuOpzioni, "ID_Altra", "...in cartella...(salva solamente)");
    m_menuSync = named(new QMenu(QStringLiteral("Sync"), this), "ID_Sync");
    THIS_FILE::voce(m_menuSync, "ID_Selezionato", "...solo selezionato");
    m_menuSync->addSeparator();
    THIS_FILE::voce(m_menuSync, "ID_Tutti", "...tutti con \"sincronizza\"");
    for (QMenu *m : {m_menuOpzioni, m_menuSync}) {
        // Both menus end in the same slot, told apart by the action's object name alone.
        connect(m, &QMenu::triggered, this, [this](QAction *a) { strumento(a->objectName()); });
    }

    // Layout: the filter row, the grid with the right column, two rows of five buttons that
    // share the full width.
    auto *filtro = new QHBoxLayout;
    filtro->addWidget(label0);
    filtro->addStretch();
    filtro->addWidget(label1);
    filtro->addWidget(m_cmbCategorie, 1);
    filtro->addWidget(m_btnCategorie);
    auto *destra = new QVBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{btnOk, btnAnnulla, btnHelp})
        destra->addWidget(w);
    destra->addSpacing(int((2460 - 1380 - 432) / THIS_FILE::kTwip));
    destra->addWidget(lbl9);
    destra->addWidget(m_lblDim);
    destra->addWidget(m_chkCompatta);
    destra->addWidget(m_label11);
    destra->addStretch();
    auto *pulsanti = new QGridLayout;
    const QList<QPushButton *> righe[] = {{m_btnAdd, m_btnProprieta, m_btnApri, m_btnSend, m_btnSu},
                                          {m_btnRim, m_btnSync, m_btnModifica, m_btnStampa, m_btnGiu}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 5; ++c) {
            righe[r][c]->setMinimumHeight(int(312 / THIS_FILE::kTwip) + 4);
            pulsanti->addWidget(righe[r][c], r, c);
        }
    }
    for (int c = 0; c < 5; ++c)
        pulsanti->setColumnStretch(c, 1);
    auto *sinistra = new QVBoxLayout;
    sinistra->addWidget(m_grdDoc, 1);
    sinistra->addLayout(pulsanti);
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(sinistra, 1);
    corpo->addLayout(destra);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtro);
    layout->addLayout(corpo, 1);
    setMinimumSize(int(9024 / THIS_FILE::kTwip), int(4896 / THIS_FILE::kTwip));
    // Wider than the design size at first, as wide as every column with the flags at the end
    // needs (the screen permitting); the user's size is remembered.
    resize(900, 480);
    // Without this the grid would not yet have its laid out width, because the window has not been
    // shown, and the sum below would start from a wrong number.
    layout->activate();
    int colonne = 2 * m_grdDoc->frameWidth() + m_grdDoc->verticalScrollBar()->sizeHint().width()
                  + (m_grdDoc->verticalHeader()->isHidden() ? 0 : m_grdDoc->verticalHeader()->sizeHint().width());
    for (int c = 0; c < documenti::ModelloDocumenti::NumeroColonne; ++c)
        if (!m_grdDoc->isColumnHidden(c))
            colonne += m_grdDoc->columnWidth(c);
    // The window's width less the grid's is the room taken by everything else. With a window of
    // 900, a grid of 700 and columns needing 820 the result is 1020; with columns needing 600 it
    // would be 800, so the window stays at 900.
    resize(std::max(width(), width() - m_grdDoc->width() + colonne), height());

    connect(m_cmbCategorie, &QComboBox::currentIndexChanged, this, [this] {
        MouseInAttesa attesa(m_amb.db.ui());
        CaricaGrigliaDocumenti();
    });
    connect(m_btnCategorie, &QPushButton::clicked, this, &frmDocumenti::categorie);
    connect(btnOk, &QPushButton::clicked, this, &frmDocumenti::ok);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmDocumenti::annulla);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ApriGuidaContesto(14900, m_amb.db.ui()); });
    connect(m_btnAdd, &QPushButton::clicked, this, &frmDocumenti::aggiungi);
    connect(m_btnProprieta, &QPushButton::clicked, this, &frmDocumenti::proprieta);
    // A double click on a checkable cell is left to the check box and does not open the
    // properties.
    connect(m_grdDoc, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!(m_modello->flags(i) & Qt::ItemIsUserCheckable))
            proprieta();
    });
    connect(m_grdDoc, &QTableView::clicked, this, [this](const QModelIndex &i) { impostaSuGiu(i.row() + 1); });
    connect(m_btnApri, &QPushButton::clicked, this, [this] { apriMenu(false); });
    connect(m_btnSync, &QPushButton::clicked, this, [this] { apriMenu(true); });
    connect(m_btnModifica, &QPushButton::clicked, this, &frmDocumenti::modifica);
    connect(m_btnStampa, &QPushButton::clicked, this, &frmDocumenti::stampa);
    connect(m_btnSend, &QPushButton::clicked, this, &frmDocumenti::invia);
    connect(m_btnSu, &QPushButton::clicked, this, [this] { sposta(true); });
    connect(m_btnGiu, &QPushButton::clicked, this, [this] { sposta(false); });
    connect(m_btnRim, &QPushButton::clicked, this, &frmDocumenti::rimuovi);

    // The depth is compared before and after because the request can be refused. From depth 1 a
    // granted level gives 2, and m_livello becomes 2; a refused one leaves the depth at 1 and
    // m_livello at 0, which aperta() reports as false.
    const int prima = m_amb.db.ProfonditaTransazioni();
    m_amb.db.IniziaTransazione();
    if (m_amb.db.ProfonditaTransazioni() > prima)
        m_livello = m_amb.db.ProfonditaTransazioni();
    CaricaCategorie();
    // Comes after the sizing above, so that a remembered size wins over the computed one.
    RipristinaPosizioneSulloSchermo(m_amb.posizioni, this);
}

// Rolls back just when this window's level is still open and is the innermost one. After ok() or
// annulla() m_livello is 0 and the test fails, so a level belonging to a caller is not touched.
frmDocumenti::~frmDocumenti()
{
    WidgetPlacement w(this);
    m_amb.posizioni.SalvaPosizioneForm(w);
    // A window destroyed without OK or Annulla keeps nothing.
    if (m_livello > 0 && m_amb.db.ProfonditaTransazioni() == m_livello)
        m_amb.db.AnnullaTransazione();
}

void frmDocumenti::mostra(Ambiente ambiente, QWidget *parent)
{
    frmDocumenti finestra(std::move(ambiente), parent);
    if (!finestra.aperta()) {
        // Five levels are open already: nothing here could be kept or undone as one.
        return;
    }
    finestra.exec();
}

// ------------------------------------------------------------------------ grid

void frmDocumenti::CaricaCategorie()
{
    QList<cDocCategoria> categorie;
    // A database error is reported and the filter is still built, with whatever categories were
    // read; at the least it offers the entry for all of them.
    try {
        ListaCategorieDocumenti(m_amb.db, categorie);
    } catch (const dao::DaoError &e) {
        m_amb.db.GestisciErroreDB(e, QStringLiteral("CaricaCategorie"));
    }
    // Clearing and refilling the box would emit currentIndexChanged and load the grid along the
    // way. With its signals blocked the grid is loaded once, by the call at the end. The filter
    // goes back to all categories each time.
    const QSignalBlocker blocco(m_cmbCategorie);
    m_cmbCategorie->clear();
    m_cmbCategorie->addItem(QStringLiteral("Tutte le categorie"), -1);
    for (const cDocCategoria &c : categorie)
        m_cmbCategorie->addItem(c.Categoria, c.ID);
    m_cmbCategorie->setCurrentIndex(0);
    CaricaGrigliaDocumenti();
}

void frmDocumenti::CaricaGrigliaDocumenti()
{
    m_grdDoc->setUpdatesEnabled(false);
    // The value -1 stands for no filter, both as the first entry's data and when the box has no
    // current entry.
    m_modello->Carica(m_cmbCategorie->currentData().isValid() ? m_cmbCategorie->currentData().toInt() : -1);
    const int righe = m_modello->rowCount();
    for (QPushButton *b : {m_btnRim, m_btnProprieta, m_btnSync, m_btnApri, m_btnModifica, m_btnSend, m_btnStampa})
        AbilitaPulsante(b, righe >= 1);
    // Both move buttons are enabled here from two rows up; rendiAttiva() then switches off the one
    // that makes no sense on the first or last row.
    AbilitaPulsante(m_btnSu, righe >= 2);
    AbilitaPulsante(m_btnGiu, righe >= 2);
    // At -1 no row has been remembered yet, and none is highlighted. A remembered row that no
    // longer fits falls back to the first: 7 with three rows left gives 1, and so does 0, noted
    // when a command ran with no active row.
    if (m_rigaSelezionata != -1 && righe > 0)
        rendiAttiva(m_rigaSelezionata <= righe && m_rigaSelezionata >= 1 ? m_rigaSelezionata : 1);
    m_grdDoc->setUpdatesEnabled(true);
    m_lblDim->setText(documenti::TestoDimensioneLega(m_amb.db));
}

int frmDocumenti::rigaAttiva() const
{
    const QModelIndex i = m_grdDoc->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

std::optional<qint32> frmDocumenti::idAttivo() const
{
    const int riga = rigaAttiva();
    if (riga < 1 || riga > m_modello->rowCount())
        return std::nullopt;
    // Rows count from 1 in this class and from 0 in the model, hence the subtraction. An empty
    // result means no active row, and several commands pass it on to the library unchecked.
    return m_modello->index(riga - 1, documenti::ModelloDocumenti::ColId).data().toString().toInt();
}

void frmDocumenti::rendiAttiva(int riga)
{
    // Looks for the first visible column to hold the current cell, stopping at the last column at
    // the latest. Since the grid selects whole rows, making that cell current highlights the row.
    int colonna = 0;
    while (colonna < documenti::ModelloDocumenti::NumeroColonne - 1 && m_grdDoc->isColumnHidden(colonna))
        ++colonna;
    m_grdDoc->setCurrentIndex(m_modello->index(riga - 1, colonna));
    impostaSuGiu(riga);
}

void frmDocumenti::impostaSuGiu(int riga)
{
    const int righe = m_modello->rowCount();
    // Below two rows CaricaGrigliaDocumenti() has already disabled both buttons. With four rows,
    // row 1 disables moving up, row 4 moving down, and rows 2 and 3 leave both enabled.
    if (righe < 2)
        return;
    AbilitaPulsante(m_btnSu, riga != 1);
    AbilitaPulsante(m_btnGiu, riga != righe);
}

// ------------------------------------------------------------------------ add, properties

void frmDocumenti::riempiCategorie(frmDocProperties &dialogo, qint32 selezionata)
{
    // Starts from 1 to leave out the entry for all categories, whose -1 is a filter value and not
    // a category a document can have. An id not found selects the first category.
    for (int i = 1; i < m_cmbCategorie->count(); ++i)
        dialogo.cmbCategorie()->addItem(m_cmbCategorie->itemText(i), m_cmbCategorie->itemData(i));
    const int trovata = dialogo.cmbCategorie()->findData(selezionata);
    dialogo.cmbCategorie()->setCurrentIndex(trovata >= 0 ? trovata : 0);
}

void frmDocumenti::mostraDialogo(frmDocProperties &dialogo)
{
    // The hook stands in for exec(), so it must return after the dialog has been answered: the
    // callers read confermato() and the fields right afterwards.
    if (m_amb.mostraProprieta)
        m_amb.mostraProprieta(dialogo);
    else
        dialogo.exec();
}

void frmDocumenti::aggiungi()
{
    ui::Ui &ui = m_amb.db.ui();
    MouseInAttesa attesa(ui);
    QString documenti;
    if (!cShellLink().GetSystemFolderPath(0, cShellLink::Documenti, documenti))
        documenti = QDir::homePath();
    const QString file = ui.chooseOpenFile(QStringLiteral("Aggiungi documento"), documenti, QStringLiteral("Tutti i file (*)"));
    if (file.trimmed().isEmpty())
        return;
    // Without a digest the command ends before any dialog appears. The value is kept and given to
    // Aggiungi() with the file once the user confirms.
    const std::optional<QString> digest = m_libreria.DigestNuovo(file);
    if (!digest)
        return;
    frmDocProperties dialogo(m_amb.posizioni, ui, m_amb.opzioni.CompDoc, m_amb.temporanea.percorso(), this);
    const QFileInfo info(file.trimmed());
    dialogo.lblDoc()->setText(info.fileName());
    // The name goes in before the folder, because setting the folder starts the icon work.
    // chkDoNotLoadPics is not set here, unlike in proprieta(), so the icons are made afresh for
    // the new file.
    dialogo.ImpostaCartella(QDir::toNativeSeparators(info.absolutePath()));
    // Proposes the first real category, which is entry 1 of the filter, or 0 when there are none.
    riempiCategorie(dialogo, m_cmbCategorie->count() > 1 ? m_cmbCategorie->itemData(1).toInt() : 0);
    dialogo.txtDesc()->clear();
    dialogo.chkEsporta()->setChecked(true);
    mostraDialogo(dialogo);
    if (dialogo.confermato()) {
        // The icon files named by the two labels are deleted with the dialog, so the library has
        // to be called while dialogo is still in scope.
        m_libreria.Aggiungi(file, *digest, THIS_FILE::proprietaDa(dialogo), dialogo.lblPicBig()->text(), dialogo.lblPicSmall()->text());
        CaricaGrigliaDocumenti();
    }
}

void frmDocumenti::proprieta()
{
    ui::Ui &ui = m_amb.db.ui();
    MouseInAttesa attesa(ui);
    const std::optional<qint32> id = idAttivo();
    if (!id)
        return;
    // Noted before the dialog opens, so that the reload after a confirmed change returns to the
    // same row.
    m_rigaSelezionata = rigaAttiva();
    const std::optional<cDocumento> d = m_libreria.Leggi(*id);
    if (!d)
        return;
    frmDocProperties dialogo(m_amb.posizioni, ui, m_amb.opzioni.CompDoc, m_amb.temporanea.percorso(), this);
    dialogo.chkDoNotLoadPics()->setChecked(true);
    QString grande, piccola;
    try {
        LeggiIconeDocumento(m_amb.db, *id, grande, piccola);
    } catch (const std::exception &) {
        // Outside the report: the icons are a courtesy, and the dialog then shows none.
    }
    // The dialog is told about the big icon alone and will delete that one; the small file would
    // be left behind if it were not removed here.
    QFile::remove(piccola);
    dialogo.lblPicBig()->setText(grande);
    dialogo.lblDoc()->setText(d->nomefile);
    dialogo.ImpostaCartella(d->PercorsoOriginale);
    riempiCategorie(dialogo, d->IDCategoria);
    dialogo.txtDesc()->setPlainText(DecodificaACapo(d->Descrizione));
    dialogo.txtInserito()->setText(d->InseritoDa);
    dialogo.chkSync()->setChecked(d->Sincronizza);
    // Stored compression is a number and the dialog has a check box: anything above 0 ticks it.
    // This replaces the default the dialog took from CompDoc.
    dialogo.chkComprimi()->setChecked(d->Compressione > 0);
    dialogo.chkEsporta()->setChecked(d->Esporta);
    dialogo.chkPubblica()->setChecked(d->PubblicaSito);
    mostraDialogo(dialogo);
    if (dialogo.confermato()) {
        m_libreria.AggiornaProprieta(*id, THIS_FILE::proprietaDa(dialogo));
        CaricaGrigliaDocumenti();
    }
}

// ------------------------------------------------------------------------ open, sync

void frmDocumenti::apriMenu(bool sincronizza)
{
    // Set before the menu appears, because popup() returns at once and strumento() reads the flag
    // later, when an entry is chosen. The open commands therefore run with false and
    // ID_Selezionato with true.
    m_soloEstrai = sincronizza;
    m_rigaSelezionata = rigaAttiva();
    QPushButton *b = sincronizza ? m_btnSync : m_btnApri;
    (sincronizza ? m_menuSync : m_menuOpzioni)->popup(b->mapToGlobal(QPoint(0, b->height())));
}

void frmDocumenti::strumento(const QString &id)
{
    ui::Ui &ui = m_amb.db.ui();
    const std::optional<qint32> documento = idAttivo();
    if (id == QStringLiteral("ID_Selezionato")) {
        if (m_libreria.SincronizzaSelezionato(documento, m_soloEstrai))
            CaricaGrigliaDocumenti();
    } else if (id == QStringLiteral("ID_Tutti")) {
        // The ids come from the model, which was loaded through the current filter, and not from
        // the selected row.
        if (m_libreria.SincronizzaTutti(m_modello->ids()))
            CaricaGrigliaDocumenti();
    } else if (id == QStringLiteral("ID_Altra")) {
        m_libreria.SalvaAltrove(documento);
    } else if (id == QStringLiteral("ID_Temporanea")) {
        m_libreria.ApriTemporanea(documento, m_soloEstrai);
    } else if (id == QStringLiteral("ID_Originale")) {
        m_libreria.ApriOriginale(documento, m_soloEstrai);
    }
    // Reached after each branch, and also when the id matches none of them.
    MouseNormale(ui);
}

// ------------------------------------------------------------------------ other commands

void frmDocumenti::modifica()
{
    // Has to precede the call, since the reload that may follow highlights this row.
    m_rigaSelezionata = rigaAttiva();
    if (m_libreria.Modifica(idAttivo()))
        CaricaGrigliaDocumenti();
}

void frmDocumenti::stampa()
{
    m_rigaSelezionata = rigaAttiva();
    m_libreria.Stampa(idAttivo());
}

void frmDocumenti::invia()
{
    m_rigaSelezionata = rigaAttiva();
    m_libreria.Invia(idAttivo());
}

void frmDocumenti::sposta(bool su)
{
    if (const std::optional<int> riga = m_libreria.Sposta(m_modello->ids(), rigaAttiva(), su)) {
        // The library answers with the row where the document now stands, or with nothing if it
        // did not move. Remembering the new row before the reload makes the highlight follow the
        // document instead of staying on the old position.
        m_rigaSelezionata = *riga;
        CaricaGrigliaDocumenti();
        rendiAttiva(*riga);
    }
}

void frmDocumenti::rimuovi()
{
    if (m_libreria.Rimuovi(idAttivo())) {
        // A removal asks for compaction at OK, though the user can still clear the box. The
        // highlight goes to the first row; if the list is now empty, the reload highlights none.
        m_chkCompatta->setChecked(true);
        m_rigaSelezionata = 1;
        CaricaGrigliaDocumenti();
    }
}

void frmDocumenti::categorie()
{
    ui::Ui &ui = m_amb.db.ui();
    MouseInAttesa attesa(ui);
    {
        frmDocCategorie dialogo(m_amb.db, m_amb.posizioni, this);
        if (m_amb.mostraCategorie)
            m_amb.mostraCategorie(dialogo);
        else
            dialogo.exec();
        // Confirmed changes rebuild the filter, which also reloads the grid with all categories
        // shown. A cancelled dialog leaves both as they were.
        if (dialogo.confermato())
            CaricaCategorie();
    }
}

// ------------------------------------------------------------------------ ending

void frmDocumenti::ok()
{
    {
        MouseInAttesa attesa(m_amb.db.ui());
        // Commits when the innermost level is this window's own; at any other depth the commit
        // would close a level opened elsewhere.
        if (m_livello > 0 && m_amb.db.ProfonditaTransazioni() == m_livello)
            m_amb.db.ConfermaTransazione();
        m_livello = 0;
        // Compaction waits until no transaction is open at all. A window opened at depth 1 holds
        // level 2, and after its commit the depth is 1 again, so the box is then ignored even if
        // ticked.
        if (m_chkCompatta->isChecked() && m_amb.db.ProfonditaTransazioni() == 0) {
            m_chkCompatta->hide();
            m_label11->show();
            // Paints the notice at once, as a normal update would wait for the event loop, which
            // does not run again until this function has returned.
            m_label11->repaint();
            m_amb.db.CompattaLega();
        }
    }
    hide();
    done(QDialog::Accepted);
}

void frmDocumenti::annulla()
{
    {
        MouseInAttesa attesa(m_amb.db.ui());
        if (m_livello > 0 && m_amb.db.ProfonditaTransazioni() == m_livello)
            m_amb.db.AnnullaTransazione();
        // A second call finds 0 here and rolls nothing back.
        m_livello = 0;
    }
    hide();
    // Must be done() and not reject(): reject() is overridden below to call this function, and the
    // two would call each other without end.
    done(QDialog::Rejected);
}

void frmDocumenti::closeEvent(QCloseEvent *event)
{
    // The event is refused because annulla() itself hides the window and ends exec(), after the
    // rollback.
    event->ignore();
    annulla();
}

void frmDocumenti::reject()
{
    annulla();
}

} // namespace qvr
