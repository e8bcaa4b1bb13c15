// The ten pages of the options window: controls, captions and the rules between them.
#include "app/ElenchiOpzioni.h"
#include "app/gui/frmOpzioni.h"
#include "common/gui/EditorNumeroCella.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStringList>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// Puts the caller's arguments first and the parent last, the order Qt widget constructors take:
// crea<QTableWidget>(g, nome, 3, 4) becomes QTableWidget(3, 4, g). The parent owns the result, so
// nothing here is deleted by hand.
template <typename W, typename... A>
W *crea(QWidget *genitore, const char *nome, A &&...argomenti)
{
    auto *w = new W(std::forward<A>(argomenti)..., genitore);
    // The object name is the key that frmOpzioni::c() looks up with findChild, and most widgets of
    // these pages are kept in no member. A renamed control makes that lookup return null without a
    // compile error. Names are read as Latin-1, so keep them plain ASCII.
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// An empty suggerimento, the default, leaves the box without a tooltip.
QCheckBox *casella(QWidget *g, const char *nome, const QString &testo, const QString &suggerimento = {})
{
    auto *c = crea<QCheckBox>(g, nome, testo);
    c->setToolTip(suggerimento);
    return c;
}

// Radio buttons exclude each other only among siblings with the same parent, so the g passed here
// decides which choices form one group.
QRadioButton *scelta(QWidget *g, const char *nome, const QString &testo, const QString &suggerimento = {})
{
    auto *r = crea<QRadioButton>(g, nome, testo);
    r->setToolTip(suggerimento);
    return r;
}

// A swatch: a small box whose background is the option's colour.
QLabel *campione(QWidget *g, const char *nome)
{
    auto *l = crea<QLabel>(g, nome);
    l->setFixedSize(40, 20);
    // A label normally lets its parent show through. With this on it fills itself with its own
    // palette background, which is what makes the colour visible.
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    return l;
}

// Builds one grid of thresholds: a row for each colour rule and a column for each role. The cells
// start without items, so item(row, column) is null until a value is put there.
QTableWidget *grigliaSoglie(QWidget *g, const char *nome)
{
    auto *t = crea<QTableWidget>(g, nome, 3, 4);
    t->setHorizontalHeaderLabels({QStringLiteral("Port"), QStringLiteral("Dife"), QStringLiteral("Cent"),
                                  QStringLiteral("Atta")});
    // Rows are told apart by position alone: row 0 is green, row 1 light blue, row 2 red. The
    // first two are lower limits and the third is an upper limit, so the comparison turns round at
    // row 2.
    t->setVerticalHeaderLabels({QStringLiteral("Verde se >= a"), QStringLiteral("Azzurro se >= a"),
                                QStringLiteral("Rosso se <= a")});
    // Clicking the corner would otherwise select the whole grid.
    t->setCornerButtonEnabled(false);
    // Numbers from -99.99 to 99.99 with two decimals.
    t->setItemDelegate(new EditorNumeroCella(t, -99.99, 99.99, 2));
    // The four columns share the available width equally and follow the window when it is resized.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Fixes the height at the header plus the three rows, with 4 pixels over. With a header of 25
    // and rows of 30 pixels that is 25 + 3 * 30 + 4 = 119. The 3 must follow the row count given
    // to the constructor above.
    t->setFixedHeight(t->horizontalHeader()->sizeHint().height() + 3 * t->verticalHeader()->defaultSectionSize() + 4);
    return t;
}

// Lays the widgets out from left to right in the order given. The layout returned has no parent
// yet: the caller must hand it to addLayout, addRow or setLayout, which then takes ownership.
QHBoxLayout *riga(std::initializer_list<QWidget *> widget)
{
    auto *l = new QHBoxLayout;
    for (QWidget *w : widget)
        l->addWidget(w);
    // The stretch takes up the spare width, so the widgets stay together on the left instead of
    // spreading over the line.
    l->addStretch();
    return l;
}

} // namespace THIS_FILE
} // namespace

// Builds the pages in tab order; the order of these calls fixes each page's index. Every page is
// created without a parent and becomes part of the window only when addTab takes it. Until then
// findChild on the window, and so c(), can't find the controls of that page, which is why the page
// functions use their local pointers in the connections.
void frmOpzioni::creaPagine()
{
    m_schede = THIS_FILE::crea<QTabWidget>(this, "SSActiveTabs1");
    m_schede->addTab(paginaGenerale(), QStringLiteral("Gene&rale"));
    m_schede->addTab(paginaEsportazioni(), QStringLiteral("Es&portazioni"));
    m_schede->addTab(paginaColori(), QStringLiteral("&Colori"));
    m_schede->addTab(paginaMP3(), QStringLiteral("MP&3"));
    m_schede->addTab(paginaCalendario(), QStringLiteral("Ca&lendario"));
    m_schede->addTab(paginaSfondo(), QStringLiteral("S&fondo"));
    m_schede->addTab(paginaRegistroVoti(), QStringLiteral("R&egistro voti"));
    m_schede->addTab(paginaInternet(), QStringLiteral("&Internet"));
    m_schede->addTab(paginaCompressione(), QStringLiteral("Compre&ssione"));
    m_schede->addTab(paginaHTML(), QStringLiteral("&HTML"));
}

QWidget *frmOpzioni::paginaGenerale()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    l->addWidget(THIS_FILE::casella(p, "chkLowPriority", QStringLiteral("Esegui i processi intensivi a bassa priorità"),
                         QStringLiteral("I processi intensivi (come ricalcolo, generazione sito, backup...) vengono "
                                        "eseguiti a bassa priorità: questo rende il sistema operativo più \"reattivo\" "
                                        "e non \"rallentato\"")));
    l->addWidget(THIS_FILE::casella(p, "chkAutoHide",
                         QStringLiteral("Nascondi automaticamente la finestra principale quando apri la finestra "
                                        "dell'inserimento formazioni"),
                         QStringLiteral("Riduce a icona QVR all'apertura della finestra di inserimento formazioni")));
    l->addWidget(THIS_FILE::casella(p, "chkStatoFinestre",
                         QStringLiteral("Salva e ricarica le finestre attive con le leghe (richiede più tempo per il "
                                        "caricamento/scaricamento delle leghe)"),
                         QStringLiteral("Mantiene lo sato delle finestre tra un'esecuzione e l'altra")));

    auto *backup = new QGroupBox(QStringLiteral("Backup"), p);
    auto *lb = new QVBoxLayout(backup);
    auto *autobackup = THIS_FILE::casella(backup, "chkAutobackup",
                               QStringLiteral("Auto&backup (si consiglia vivamente di NON disabilitare!)"),
                               QStringLiteral("Effettua il backup automaticamente"));
    lb->addWidget(autobackup);
    // The five triggers sit in a widget of their own so that one call can show or hide them
    // together.
    auto *gruppo = THIS_FILE::crea<QWidget>(backup, "grpBkpTrigger");
    auto *lg = new QVBoxLayout(gruppo);
    lg->addWidget(THIS_FILE::casella(gruppo, "chkBkpAvvio", QStringLiteral("All'a&vvio"), QStringLiteral("Effettua il backup all'avvio di QVR")));
    lg->addWidget(THIS_FILE::casella(gruppo, "chkBkpChiusura", QStringLiteral("Alla c&hiusura"), QStringLiteral("Effettua il backup alla chiusura di QVR")));
    lg->addWidget(THIS_FILE::casella(gruppo, "chkBkpCalcolo", QStringLiteral("Al &termine del calcolo di una giornata"),
                          QStringLiteral("Effettua il backup al termine del calcolo dei risultati")));
    lg->addWidget(THIS_FILE::casella(gruppo, "chkBkpCM", QStringLiteral("&Dopo il Calciomercato e Mercato Libero"),
                          QStringLiteral("Effettua il backup dopo le variazioni delle rose")));
    lg->addWidget(THIS_FILE::casella(gruppo, "chkBkpNuovalega", QStringLiteral("Dopo &la creazione di una nuova Lega"),
                          QStringLiteral("Effettua il backup alla creazione di una nuova lega")));
    lb->addWidget(gruppo);
    // Hiding the group leaves the ticks inside it as they are. The signal is sent only when the
    // state changes, so setting the box to the state it already has does not touch the group.
    connect(autobackup, &QCheckBox::toggled, gruppo, &QWidget::setVisible);

    auto *livelli = THIS_FILE::crea<QComboBox>(backup, "cmbBackupLivelli");
    // The list offers 1 to 20, but another number can be typed. This must come before
    // setValidator, which acts on the line edit that only an editable combo box has.
    livelli->setEditable(true);
    for (int i = 1; i <= 20; ++i)
        livelli->addItem(QString::number(i));
    // Lets through digits only, with no range: 50 is accepted although the list ends at 20, and so
    // are 0 and an empty text. Code that reads the number has to allow for these.
    livelli->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), livelli));
    livelli->setToolTip(QStringLiteral("Numero di copie sequenziali di backup"));
    auto *cartella = THIS_FILE::crea<QLabel>(backup, "lblBackupCartella");
    // The label holds a folder path, which must appear exactly as it is. With automatic detection,
    // a path containing something like <b> could be drawn as rich text.
    cartella->setTextFormat(Qt::PlainText);
    auto *sfoglia = THIS_FILE::crea<QPushButton>(backup, "btnCart", QStringLiteral("&Sfoglia..."));
    sfoglia->setToolTip(QStringLiteral("Cambia la cartella di backup"));
    // The lambda keeps the label's pointer, so scegliCartella can serve several folders: the label
    // says which one is being changed, and the title only words the dialog.
    connect(sfoglia, &QPushButton::clicked, this,
            [this, cartella] { scegliCartella(cartella, QStringLiteral("Seleziona la cartella di Backup")); });
    auto *copie = new QLabel(QStringLiteral("Copi&e:"), backup);
    // The buddy makes the mnemonic work: Alt+E on the caption moves the focus to the combo box.
    copie->setBuddy(livelli);
    lb->addLayout(THIS_FILE::riga({copie, livelli}));
    lb->addLayout(THIS_FILE::riga({new QLabel(QStringLiteral("Cartella:"), backup), cartella, sfoglia}));
    l->addWidget(backup);

    auto *piatti = THIS_FILE::casella(p, "chkFlatButtons", QStringLiteral("&Pulsanti \"Flat\""), QStringLiteral("Stile dei pulsanti"));
    auto *normale = THIS_FILE::crea<QPushButton>(p, "grpN", QStringLiteral("Esempio Normale"));
    auto *piatto = THIS_FILE::crea<QPushButton>(p, "grpF", QStringLiteral("Esempio Flat"));
    // A flat button is drawn without its raised frame, so the two samples show the difference next
    // to the check box.
    piatto->setFlat(true);
    l->addLayout(THIS_FILE::riga({piatti, normale, piatto}));
    l->addStretch();
    return p;
}

QWidget *frmOpzioni::paginaEsportazioni()
{
    auto *p = new QWidget;
    auto *l = new QFormLayout(p);
    // Both combo boxes of this page take this list, so an index means the same format in each: 0
    // HTML, 1 Excel, 2 tabbed text. The items carry no data, so changing the order changes what an
    // index stands for.
    const QStringList formati{QStringLiteral("HTML (.htm)"), QStringLiteral("Excel (.xlsx)"), QStringLiteral("Testo Tab (.tab)")};
    auto *formato = THIS_FILE::crea<QComboBox>(p, "cmbEsportazioniFormato");
    formato->addItems(formati);
    // Given a widget, addRow makes it the buddy of the caption, so the mnemonic reaches the combo
    // box. The folder rows below pass a layout, which gets no buddy, and their captions have no
    // mnemonic.
    l->addRow(QStringLiteral("&Formato predefinito esportazioni:"), formato);
    auto *esportazioni = THIS_FILE::crea<QLabel>(p, "lblEsportazioniCartella");
    esportazioni->setTextFormat(Qt::PlainText);
    auto *btnEsp = THIS_FILE::crea<QPushButton>(p, "btnCartEsp", QStringLiteral("Sfoglia..."));
    btnEsp->setToolTip(QStringLiteral("Cambia la cartella predefinita delle esportazioni"));
    connect(btnEsp, &QPushButton::clicked, this, [this, esportazioni] {
        scegliCartella(esportazioni, QStringLiteral("Seleziona la cartella predefinita delle esportazioni"));
    });
    l->addRow(QStringLiteral("Cartella predefinita esportazioni xlsx, html, tab:"), THIS_FILE::riga({esportazioni, btnEsp}));
    auto *leghe = THIS_FILE::crea<QLabel>(p, "lblEsportazioniLega");
    leghe->setTextFormat(Qt::PlainText);
    auto *btnLeg = THIS_FILE::crea<QPushButton>(p, "btnCartLeg", QStringLiteral("Sfoglia..."));
    btnLeg->setToolTip(QStringLiteral("Cambia la cartella predefinita delle esportazioni lega"));
    connect(btnLeg, &QPushButton::clicked, this, [this, leghe] {
        scegliCartella(leghe, QStringLiteral("Seleziona la cartella predefinita delle esportazioni lega"));
    });
    l->addRow(QStringLiteral("Cartella predefinita esportazioni lega:"), THIS_FILE::riga({leghe, btnLeg}));
    auto *invii = THIS_FILE::crea<QComboBox>(p, "cmbInviiFormato");
    invii->addItems(formati);
    l->addRow(QStringLiteral("F&ormato predefinito invio email:"), invii);
    return p;
}

QWidget *frmOpzioni::paginaColori()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    // Each entry is a frame's title, its tooltip and the object name of its grid. The three grids
    // have the same shape, so another one needs only a new entry here, plus the code that fills
    // and reads it.
    const struct
    {
        const char *titolo, *suggerimento, *griglia;
    } cornici[] = {{"&Fantatotale di giornata",
                    "Codice colore per i fantatotali di giornata (caselle centrali del Registro Voti)", "grdColTot"},
                   {"&Media Voto", "Codice colore per le Medie voto", "grdColMV"},
                   {"Fa&ntamedia", "Codice colore per le fantamedie", "grdColFm"}};
    for (const auto &c : cornici) {
        auto *cornice = new QGroupBox(QString::fromUtf8(c.titolo), p);
        cornice->setToolTip(QString::fromUtf8(c.suggerimento));
        auto *lc = new QVBoxLayout(cornice);
        lc->addWidget(THIS_FILE::grigliaSoglie(cornice, c.griglia));
        l->addWidget(cornice);
    }
    l->addStretch();
    return p;
}

QWidget *frmOpzioni::paginaMP3()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    auto *mp3 = THIS_FILE::casella(p, "chkMP3", QStringLiteral("Codifica i file audio in formato MP3 utilizzando LAME"));
    l->addWidget(mp3);
    // The combo box and the switch field work as a pair: choosing a preset writes its switches
    // into the field, and any change of the field selects the matching preset again. The field
    // holds the actual switches; the combo box is only a way to fill it.
    auto *preset = THIS_FILE::crea<QComboBox>(p, "cmbPreset");
    preset->setToolTip(QStringLiteral("Impostazioni predefinite"));
    for (const auto &voce : PresetMP3())
        preset->addItem(voce.first, voce.second);
    // Adding the first item to an empty combo box selects it. Clearing the choice avoids showing a
    // preset that the still empty switch field does not contain.
    preset->setCurrentIndex(-1);
    auto *parametri = THIS_FILE::crea<QLineEdit>(p, "txtSwitch");
    parametri->setToolTip(QStringLiteral("Parametri della linea di comando di LAME "));
    // Uses activated, which only a choice by the user sends. The setCurrentIndex call in the next
    // connection does not send it, so typing can't overwrite the field with a preset's switches
    // and the two connections can't chase each other. With currentIndexChanged they could.
    connect(preset, &QComboBox::activated, this,
            [preset, parametri](int i) { parametri->setText(preset->itemData(i).toString()); });
    // The preset shown is the one the switches are, as loaded or as typed; none for others.
    connect(parametri, &QLineEdit::textChanged, preset,
            [preset](const QString &testo) { preset->setCurrentIndex(PresetMP3Corrispondente(testo)); });
    auto *modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("Preset:"), preset);
    modulo->addRow(QStringLiteral("Parametri:"), parametri);
    l->addLayout(modulo);
    // The preset and the switches can be edited only while MP3 encoding is on. Disabling them
    // keeps their contents, so switching MP3 off and on again loses nothing.
    connect(mp3, &QCheckBox::toggled, preset, &QWidget::setEnabled);
    connect(mp3, &QCheckBox::toggled, parametri, &QWidget::setEnabled);

    auto *info = new QGroupBox(QStringLiteral("Informazioni su LAME"), p);
    auto *li = new QVBoxLayout(info);
    const QString sito = QStringLiteral("https://lame.sourceforge.io");
    auto *testo = new QLabel(QStringLiteral("Questo programma utilizza l'encoder MP3 LAME, versione 3.94, un programma "
                                            "distribuito secondo la licenza GNU Lesser General Public License (LGPL). I "
                                            "sorgenti di LAME possono essere trovati all'indirizzo ")
                                 + sito,
                             info);
    testo->setWordWrap(true);
    li->addWidget(testo);
    li->addWidget(THIS_FILE::crea<QPushButton>(info, "btnLAME", QStringLiteral("Visita il sito di LAME, ") + sito));
    li->addWidget(THIS_FILE::crea<QPushButton>(info, "btnLGPL", QStringLiteral("Visualizza la licenza GNU LGPL (in inglese)")));
    li->addWidget(THIS_FILE::crea<QPushButton>(info, "btnSwitchLame",
                                    QStringLiteral("Visualizza le impostazioni della linea di comando di LAME")));
    l->addWidget(info);
    l->addStretch();
    return p;
}

QWidget *frmOpzioni::paginaCalendario()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    // Both buttons have the page as parent, so checking one unchecks the other.
    l->addWidget(THIS_FILE::scelta(p, "optCalHoriz", QStringLiteral("Visualizza in orizzontale e poi in verticale"),
                        QStringLiteral("La giornata 2 è a destra della giornata 1...")));
    l->addWidget(THIS_FILE::scelta(p, "optCalVert", QStringLiteral("Visualizza in verticale e poi in orizzontale"),
                        QStringLiteral("La giornata 2 è sotto la giornata 1...")));
    l->addStretch();
    return p;
}

// Builds the five background types and one settings frame for each type that has settings; the
// system standard has none. There are four separate groups of radio buttons, kept apart by their
// parents: the types on the page, the arrows in the gradient frame, and one centred/tiled pair in
// each of the two picture frames. Moving a button to another parent would join or split these
// groups.
QWidget *frmOpzioni::paginaSfondo()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    auto *tipi = new QHBoxLayout;
    const struct
    {
        const char *nome, *testo, *suggerimento;
    } opzioni[] = {{"optSfStd", "Standard del &sistema", "Nessuno sfondo"},
                   {"optSfColore", "Colore &pieno", "Sfondo uniforme"},
                   {"optSfSfumatura", "Sf&umatura", "Sfondo sfumato"},
                   {"optSfImg", "&Immagine", "Immagine di sfondo"},
                   {"optSfGruppo", "Gru&ppo di immagini", "Ruota fra le immagini di sfondo"}};
    for (const auto &o : opzioni) {
        auto *r = THIS_FILE::scelta(p, o.nome, QString::fromUtf8(o.testo), QString::fromUtf8(o.suggerimento));
        tipi->addWidget(r);
        // Each change of type sends two signals, one from the button going off and one from the
        // button going on. Only the second is acted on, so mostraTipoSfondo runs once, for the new
        // type.
        connect(r, &QRadioButton::toggled, this, [this](bool acceso) {
            if (acceso)
                mostraTipoSfondo();
        });
    }
    l->addLayout(tipi);

    auto *colore = THIS_FILE::crea<QGroupBox>(p, "fraColore", QStringLiteral("Impostazioni colore"));
    auto *picColore = THIS_FILE::campione(colore, "picColore");
    auto *btnColore = THIS_FILE::crea<QPushButton>(colore, "btnModColore", QStringLiteral("Colore"));
    // Only the swatch is changed here. The plain colour has no part in the gradient preview, so
    // there is no refresh as there is for the two gradient colours below.
    connect(btnColore, &QPushButton::clicked, this, [this, picColore] { scegliColore(picColore); });
    colore->setLayout(THIS_FILE::riga({picColore, btnColore}));
    l->addWidget(colore);

    auto *sfumatura = THIS_FILE::crea<QGroupBox>(p, "fraSfumatura", QStringLiteral("Impostazioni sfumatura"));
    auto *ls = new QGridLayout(sfumatura);
    auto *sf1 = THIS_FILE::campione(sfumatura, "picColoreSf1");
    auto *btnSf1 = THIS_FILE::crea<QPushButton>(sfumatura, "btnModColoreSf1", QStringLiteral("Colore 1"));
    auto *sf2 = THIS_FILE::campione(sfumatura, "picColoreSf2");
    auto *btnSf2 = THIS_FILE::crea<QPushButton>(sfumatura, "btnModColoreSf2", QStringLiteral("Colore 2"));
    // Both gradient colours get the same handler. The capture is written sw = sw because a name
    // from a structured binding can't be captured directly before C++20.
    for (auto [sw, btn] : {std::pair{sf1, btnSf1}, std::pair{sf2, btnSf2}})
        connect(btn, &QPushButton::clicked, this, [this, sw = sw] {
            // The colour must be chosen before the preview is refreshed, or the preview would be
            // drawn with the old one. The refresh also runs when the colour dialog is cancelled.
            scegliColore(sw);
            aggiornaAnteprima();
        });
    ls->addLayout(THIS_FILE::riga({sf1, btnSf1}), 0, 0, 1, 3);
    ls->addLayout(THIS_FILE::riga({sf2, btnSf2}), 1, 0, 1, 3);
    auto *anteprima = THIS_FILE::crea<QLabel>(sfumatura, "picEs");
    anteprima->setFixedSize(120, 80);
    const char *frecce[] = {"↑", "↓", "←", "→"};
    const char *suggerimenti[] = {"Sfuma verso l'alto", "Sfuma verso il basso", "Sfuma verso sinistra",
                                  "Sfuma verso destra"};
    // The four arrays are read with the same index, so they must keep the same order: 0 up, 1
    // down, 2 left, 3 right.
    for (int i = 0; i < 4; ++i) {
        auto *freccia = THIS_FILE::scelta(sfumatura, "optSfMode", QString::fromUtf8(frecce[i]), QString::fromUtf8(suggerimenti[i]));
        // Replaces the shared name given on creation with optSfMode_0 to optSfMode_3, so each
        // arrow can be found by itself. The indice property lets code that has only the button
        // read its direction without parsing the name.
        freccia->setObjectName(QStringLiteral("optSfMode_") + QString::number(i));
        freccia->setProperty("indice", i);
        // Only a real click sends clicked; setChecked from code does not. Loading the stored
        // direction therefore doesn't redraw the preview through this connection, and neither does
        // setting the cycle count, whose activated signal works the same way.
        connect(freccia, &QRadioButton::clicked, this, [this] { aggiornaAnteprima(); });
        // Grid cells that put the arrows around the preview, which is at row 3, column 1: up at
        // (2, 1), down at (4, 1), left at (3, 0), right at (3, 2).
        const int righe[] = {2, 4, 3, 3}, colonne[] = {1, 1, 0, 2};
        ls->addWidget(freccia, righe[i], colonne[i], Qt::AlignCenter);
    }
    ls->addWidget(anteprima, 3, 1);
    // The items run from 1 to 10, so the index is one less than the number of cycles: index 0 is 1
    // cycle, index 9 is 10.
    auto *cicli = THIS_FILE::crea<QComboBox>(sfumatura, "cmbCicli");
    cicli->setToolTip(QStringLiteral("Ripeti la sfumatura"));
    for (int i = 1; i <= 10; ++i)
        cicli->addItem(QString::number(i));
    connect(cicli, &QComboBox::activated, this, [this] { aggiornaAnteprima(); });
    auto *numeroCicli = new QLabel(QStringLiteral("Nu&mero cicli"), sfumatura);
    numeroCicli->setBuddy(cicli);
    ls->addLayout(THIS_FILE::riga({numeroCicli, cicli}), 5, 0, 1, 3);
    l->addWidget(sfumatura);

    auto *immagine = THIS_FILE::crea<QGroupBox>(p, "fraImg", QStringLiteral("Impostazioni immagine"));
    auto *li = new QVBoxLayout(immagine);
    auto *nomeImg = THIS_FILE::crea<QLabel>(immagine, "lblNomeImg");
    nomeImg->setTextFormat(Qt::PlainText);
    auto *btnImg = THIS_FILE::crea<QPushButton>(immagine, "btnCartImg", QStringLiteral("&Sfoglia..."));
    connect(btnImg, &QPushButton::clicked, this, &frmOpzioni::scegliImmagine);
    li->addLayout(THIS_FILE::riga({new QLabel(QStringLiteral("Immagine"), immagine), nomeImg, btnImg}));
    auto *picImg = THIS_FILE::crea<QLabel>(immagine, "picImg");
    picImg->setFixedSize(120, 80);
    // Whatever pixmap is set gets stretched to the whole 120 x 80 label without keeping its
    // proportions: a square 400 x 400 pixmap would look wider than it is high.
    picImg->setScaledContents(true);
    li->addWidget(picImg);
    auto *cent = THIS_FILE::scelta(immagine, "optImgCent", QStringLiteral("C&entrata"), QStringLiteral("Centra l'immagine"));
    auto *aff = THIS_FILE::scelta(immagine, "optImgAff", QStringLiteral("Affia&ncata (no metafile)"), QStringLiteral("Affianca l'immagine"));
    auto *adatta = THIS_FILE::casella(immagine, "chkImgAdatta", QStringLiteral("A&datta dimensioni"), QStringLiteral("Ridimensiona alla finestra"));
    auto *prop = THIS_FILE::casella(immagine, "chkImgProp", QStringLiteral("Man&tieni proporzioni"),
                         QStringLiteral("Ridimensiona mantenendo le proporzioni"));
    auto *picColImg = THIS_FILE::campione(immagine, "picColImg");
    auto *btnColImg = THIS_FILE::crea<QPushButton>(immagine, "btnColImg", QStringLiteral("Colore di sfondo"));
    btnColImg->setToolTip(QStringLiteral("Colore della zona senza immagine"));
    connect(btnColImg, &QPushButton::clicked, this, [this, picColImg] { scegliColore(picColImg); });
    li->addLayout(THIS_FILE::riga({cent, aff, adatta, prop}));
    li->addLayout(THIS_FILE::riga({picColImg, btnColImg}));
    l->addWidget(immagine);

    auto *gruppo = THIS_FILE::crea<QGroupBox>(p, "fraGru", QStringLiteral("Impostazioni gruppo immagini"));
    auto *lg = new QVBoxLayout(gruppo);
    auto *lblCart = THIS_FILE::crea<QLabel>(gruppo, "lblCart");
    lblCart->setTextFormat(Qt::PlainText);
    auto *btnGru = THIS_FILE::crea<QPushButton>(gruppo, "btnSfogliaGruppo", QStringLiteral("&Sfoglia..."));
    connect(btnGru, &QPushButton::clicked, this, &frmOpzioni::scegliCartellaGruppo);
    lg->addLayout(THIS_FILE::riga({new QLabel(QStringLiteral("Cartella (no metafile)"), gruppo), lblCart, btnGru}));
    // Starts empty; the names come from the folder shown in lblCart.
    lg->addWidget(THIS_FILE::crea<QListWidget>(gruppo, "lstFiles"));
    auto *gcent = THIS_FILE::scelta(gruppo, "optGruCent", QStringLiteral("C&entrate"), QStringLiteral("Immagini centrate nella finestra"));
    auto *gaff = THIS_FILE::scelta(gruppo, "optGruAff", QStringLiteral("Affia&ncate"), QStringLiteral("Affianca le immagini"));
    auto *gadatta = THIS_FILE::casella(gruppo, "chkGruAdatta", QStringLiteral("A&datta dimensioni"),
                            QStringLiteral("Ridimensiona immagine alla finestra"));
    auto *gprop = THIS_FILE::casella(gruppo, "chkGruProp", QStringLiteral("Man&tieni proporzioni"),
                          QStringLiteral("Ridimensiona mantenendo le proporzioni"));
    auto *picColGru = THIS_FILE::campione(gruppo, "picColGru");
    auto *btnColGru = THIS_FILE::crea<QPushButton>(gruppo, "btnColGru", QStringLiteral("Colore di sfondo"));
    btnColGru->setToolTip(QStringLiteral("Colore della zona senza immagine"));
    connect(btnColGru, &QPushButton::clicked, this, [this, picColGru] { scegliColore(picColGru); });
    lg->addLayout(THIS_FILE::riga({gcent, gaff, gadatta, gprop}));
    lg->addLayout(THIS_FILE::riga({picColGru, btnColGru}));
    l->addWidget(gruppo);

    // Fitting applies to centred pictures only; proportions only while fitting.
    for (auto [c, a, ad, pr] : {std::tuple{cent, aff, adatta, prop}, std::tuple{gcent, gaff, gadatta, gprop}}) {
        // Tiling greys both boxes but leaves their ticks alone, so going back to centred finds
        // them as they were.
        connect(a, &QRadioButton::toggled, this, [ad = ad, pr = pr](bool acceso) {
            if (acceso) {
                ad->setEnabled(false);
                pr->setEnabled(false);
            }
        });
        // Back to centred: fitting is available again, and proportions only if fitting is already
        // ticked. For example, with fitting unticked the first box becomes active and the second
        // stays grey.
        connect(c, &QRadioButton::toggled, this, [ad = ad, pr = pr](bool acceso) {
            if (acceso) {
                ad->setEnabled(true);
                pr->setEnabled(ad->isChecked());
            }
        });
        // While centred, ticking or unticking fitting makes the proportions box follow. Setting
        // the fitting box from code sends this signal too, even when the box is grey, and would
        // enable proportions under tiling. Code that sets both should therefore set the tick first
        // and the radio button after it.
        connect(ad, &QCheckBox::toggled, pr, &QWidget::setEnabled);
    }
    return p;
}

QWidget *frmOpzioni::paginaRegistroVoti()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    l->addLayout(THIS_FILE::riga({new QLabel(QStringLiteral("Inizia con:"), p), THIS_FILE::scelta(p, "optRVIniziaLega", QStringLiteral("Squadre di Lega")),
                       THIS_FILE::scelta(p, "optRVIniziaA", QStringLiteral("Squadre di A"))}));
    l->addWidget(THIS_FILE::casella(p, "chkAutoSempreAttivo",
                         QStringLiteral("A&uto caricamento attivo (anche per Scheda Giocatore e Squadra)")));
    l->addWidget(THIS_FILE::casella(p, "chkRVTooltip",
                         QStringLiteral("Mostra &Tooltip (premere una volta Shift per invertire il funzionamento)")));
    l->addWidget(THIS_FILE::casella(p, "chkRVMostraParz", QStringLiteral("&Mostra anche Parziali Squadra tra parentesi")));
    auto *effettive = new QGroupBox(QStringLiteral("Registro Voti e Formazioni Effettive"), p);
    auto *le = new QVBoxLayout(effettive);
    auto *formEff = THIS_FILE::casella(effettive, "chkRVFormEff", QStringLiteral("Calcola &utilizzando formazioni effettive"));
    auto *entrati = THIS_FILE::casella(effettive, "chkRVMostraEntrati",
                            QStringLiteral("Mo&stra codici di formazione e giocatori scesi in campo"));
    // The codes can be shown only when the effective line-ups are used. The box keeps its tick
    // while it is grey, so its state alone does not say that the option applies.
    connect(formEff, &QCheckBox::toggled, entrati, &QWidget::setEnabled);
    le->addWidget(formEff);
    le->addWidget(entrati);
    l->addWidget(effettive);
    l->addStretch();
    return p;
}

QWidget *frmOpzioni::paginaInternet()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    // Mail always travels through the servers below: there is no mail program to choose.
    auto *email = new QGroupBox(QStringLiteral("Email"), p);
    auto *lm = new QVBoxLayout(email);
    lm->addWidget(THIS_FILE::casella(email, "chkEmailHTML", QStringLiteral("Invia in HTML ( CR/LF --> <br /> )")));
    // The mail servers: the passwords are typed, never shown.
    auto *server = new QGridLayout;
    const QStringList intestazioni{QString(), QStringLiteral("Server"), QStringLiteral("Porta"),
                                   QStringLiteral("Sicurezza"), QStringLiteral("Utente"), QStringLiteral("Password")};
    // Starts from 1 because column 0 holds the row captions and its heading is empty. The headings
    // fill grid row 0, so the servers go in rows 1 and 2.
    for (int col = 1; col < intestazioni.size(); ++col)
        server->addWidget(new QLabel(intestazioni[col], email), 0, col);
    const struct
    {
        const char *etichetta, *suffisso;
    } righe[] = {{"In uscita (SMTP):", "SMTP"}, {"In arrivo (POP3):", "POP3"}};
    // One pass for each server, with the same controls in the same columns. The suffix completes
    // the object names: the first pass makes txtServerSMTP, txtPortaSMTP and so on, the second
    // txtServerPOP3, txtPortaPOP3. Any code looking these fields up must build the same names.
    for (int r = 0; r < 2; ++r) {
        const QByteArray s = righe[r].suffisso;
        server->addWidget(new QLabel(QString::fromUtf8(righe[r].etichetta), email), r + 1, 0);
        // The joined name is a temporary that lasts until the end of this statement. That is long
        // enough, because crea copies it into a QString; a pointer stored for later use would
        // dangle.
        server->addWidget(THIS_FILE::crea<QLineEdit>(email, QByteArray("txtServer").append(s).constData()), r + 1, 1);
        auto *porta = THIS_FILE::crea<QLineEdit>(email, QByteArray("txtPorta").append(s).constData());
        // Stops numbers such as 70000 from being typed, but the field can still be left empty.
        // Converting an empty text with toInt gives 0, the value the tooltip gives for the usual
        // port.
        porta->setValidator(new QIntValidator(0, 65535, porta));
        porta->setMaximumWidth(60);
        porta->setToolTip(QStringLiteral("0: la porta usuale"));
        server->addWidget(porta, r + 1, 2);
        auto *sicurezza = THIS_FILE::crea<QComboBox>(email, QByteArray("cmbSicurezza").append(s).constData());
        // The items carry no data, so the index stands for the choice: 0 none, 1 STARTTLS, 2
        // SSL/TLS. Keep the order the same as the code that stores it.
        sicurezza->addItems({QStringLiteral("Nessuna"), QStringLiteral("STARTTLS"), QStringLiteral("SSL/TLS")});
        server->addWidget(sicurezza, r + 1, 3);
        server->addWidget(THIS_FILE::crea<QLineEdit>(email, QByteArray("txtUtente").append(s).constData()), r + 1, 4);
        auto *password = THIS_FILE::crea<QLineEdit>(email, QByteArray("txtPassword").append(s).constData());
        // Changes only what is drawn: text() still returns the characters that were typed.
        password->setEchoMode(QLineEdit::Password);
        server->addWidget(password, r + 1, 5);
    }
    server->addWidget(new QLabel(QStringLiteral("Mittente:"), email), 3, 0);
    // A single sender serves both servers, so its field has its own row and spans columns 1 to 5.
    server->addWidget(THIS_FILE::crea<QLineEdit>(email, "txtMittente"), 3, 1, 1, 5);
    // The server, user and password columns share the width about 2 : 1 : 1. The port and security
    // columns have no stretch and stay near the size they need.
    server->setColumnStretch(1, 2);
    server->setColumnStretch(4, 1);
    server->setColumnStretch(5, 1);
    lm->addLayout(server);
    l->addWidget(email);
    // The partner portal: its server also gives the players' availability lists.
    auto *portale = new QGroupBox(QStringLiteral("Portale (aggiornamenti e disponibilità dei giocatori)"), p);
    auto *lp = new QFormLayout(portale);
    auto *serverPortale = THIS_FILE::crea<QLineEdit>(portale, "txtServerPortale");
    // Shown only while the field is empty and not part of its content: text() is still empty, so
    // the phrase can't be saved as a server name.
    serverPortale->setPlaceholderText(QStringLiteral("nessun server configurato"));
    auto *paginaDispo = THIS_FILE::crea<QLineEdit>(portale, "txtDispofile");
    paginaDispo->setToolTip(QStringLiteral("<giornata> e <database> stanno per la giornata e la serie dell'archivio"));
    lp->addRow(QStringLiteral("Server:"), serverPortale);
    lp->addRow(QStringLiteral("Pagina delle disponibilità:"), paginaDispo);
    l->addWidget(portale);
    auto *auto_ = THIS_FILE::casella(p, "chkAutoProxy", QStringLiteral("Usa i parametri di connessione del sistema"));
    auto *proxy = THIS_FILE::casella(p, "chkProxy", QStringLiteral("Usa Proxy"));
    auto *indirizzo = THIS_FILE::crea<QLineEdit>(p, "txtProxyAddress");
    auto *porta = THIS_FILE::crea<QLineEdit>(p, "txtProxyPort");
    // Address and port can be edited only while the proxy box is ticked; what was typed stays in
    // them when they are disabled.
    connect(proxy, &QCheckBox::toggled, indirizzo, &QWidget::setEnabled);
    connect(proxy, &QCheckBox::toggled, porta, &QWidget::setEnabled);
    // System settings and a manual proxy exclude each other. Switching the system settings on
    // unticks the proxy, whose own signal disables address and port, and then greys the box.
    // Switching them off only makes the box available again: a tick it had before is not restored.
    connect(auto_, &QCheckBox::toggled, this, [proxy](bool acceso) {
        if (acceso)
            proxy->setChecked(false);
        proxy->setEnabled(!acceso);
    });
    l->addWidget(auto_);
    l->addWidget(proxy);
    auto *modulo = new QFormLayout;
    modulo->addRow(QStringLiteral("Indirizzo proxy:"), indirizzo);
    modulo->addRow(QStringLiteral("Porta:"), porta);
    l->addLayout(modulo);
    auto *nota = new QLabel(QStringLiteral("Se il proxy richiede autenticazione, il programma richiederà le credenziali "
                                           "al momento della connessione."),
                            p);
    nota->setWordWrap(true);
    l->addWidget(nota);
    l->addStretch();
    return p;
}

QWidget *frmOpzioni::paginaCompressione()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    auto *modulo = new QFormLayout;
    // Each entry is a combo box's name, its caption and its choices. Backups and documents use the
    // same list, while exports and attachments have their own.
    const struct
    {
        const char *nome, *etichetta;
        QList<VoceCodice> voci;
    } liste[] = {{"cmbCompBackup", "Tipo Backup:", VociCompressioneBackup()},
                 {"cmbCompDoc", "Tipo Documenti:", VociCompressioneBackup()},
                 {"cmbCompExp", "Tipo Esportazione:", VociCompressioneEsportazione()},
                 {"cmbCompAllegati", "Tipo Allegati:", VociCompressioneAllegati()}};
    // Every choice keeps its numeric code as item data, stored as int. The position in the list
    // need not equal the code, so select with findData and read with currentData, not with the
    // index.
    for (const auto &lista : liste) {
        auto *c = THIS_FILE::crea<QComboBox>(p, lista.nome);
        for (const VoceCodice &v : lista.voci)
            c->addItem(v.first, int(v.second));
        modulo->addRow(QString::fromUtf8(lista.etichetta), c);
    }
    l->addLayout(modulo);
    auto *info = new QGroupBox(QStringLiteral("Informazioni su LZMA"), p);
    auto *li = new QVBoxLayout(info);
    auto *testo = new QLabel(QStringLiteral("Questo programma utilizza 7-Zip, un'implementazione dell'algoritmo LZMA, "
                                            "distribuito secondo la licenza GNU Lesser General Public License (LGPL)."),
                             info);
    testo->setWordWrap(true);
    li->addWidget(testo);
    li->addWidget(THIS_FILE::crea<QPushButton>(info, "btnLZMA", QStringLiteral("Visita il sito di 7-Zip, https://www.7-zip.org")));
    // The name differs from btnLGPL on the MP3 page although the caption is the same: findChild
    // searches the whole window and returns a single match, so a shared name would leave one of
    // the two buttons unreachable.
    li->addWidget(THIS_FILE::crea<QPushButton>(info, "btnLGPL2", QStringLiteral("Visualizza la licenza GNU LGPL (in inglese)")));
    l->addWidget(info);
    l->addStretch();
    return p;
}

QWidget *frmOpzioni::paginaHTML()
{
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    auto *editor = new QGroupBox(QStringLiteral("Editor HTML"), p);
    auto *le = new QVBoxLayout(editor);
    // The frame is the parent of both buttons, so one choice replaces the other.
    le->addWidget(THIS_FILE::scelta(editor, "optHTMLNvu", QStringLiteral("Usa editor KompoZer (se installato)")));
    le->addWidget(THIS_FILE::scelta(editor, "optHTMLStandard", QStringLiteral("Usa editor HTML predefinito del sistema")));
    l->addWidget(editor);
    l->addStretch();
    return p;
}

} // namespace qvr
