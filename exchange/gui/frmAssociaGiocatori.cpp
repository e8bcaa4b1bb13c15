/*
 * Pairs each old player with a new one in a grid and returns the pairs as IDs. AssociazioneQt
 * makes the window in prepara, adds rows one by one and shows it in mostra. Three things share one
 * numbering: the drop-down entries, the items of the hidden lstTutti that carry the IDs, and the
 * proposed position, with 0 meaning absent. Grid rows and m_daVerificare run in parallel from 1,
 * and removed rows are only hidden, so row numbers keep matching the order of insertion. OK turns
 * drop-down positions into IDs, which coppie then reads.
 */
#include "exchange/gui/frmAssociaGiocatori.h"

#include "common/MouseInAttesa.h"
#include "common/gui/GenericDialog.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr grid::Colour kSicura = grid::rgb(0, 0, 128);
constexpr grid::Colour kDaVerificare = grid::rgb(128, 0, 0);
const QString kAssente = QStringLiteral("-- ASSENTE --");

// Grid columns count from 1, row 0 being the header. The two ID columns are hidden: IDVecchio is
// filled when a row is added, IDNuovo only when OK is accepted.
enum Colonna { Vecchio = 1, Nuovo = 2, IDVecchio = 3, IDNuovo = 4, Spunta = 5 };

QLabel *testo(QWidget *parent, const char *nome, const QString &t)
{
    auto *l = named(new QLabel(t, parent), nome);
    l->setWordWrap(true);
    return l;
}

} // namespace THIS_FILE
} // namespace

frmAssociaGiocatori::frmAssociaGiocatori(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmAssociaGiocatori"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Associazione giocatori"));

    auto *label1 = THIS_FILE::testo(this, "Label1",
                         QStringLiteral("Questa operazione serve per poter generare i dati storici dei giocatori: Quorvane "
                                        "deve conoscere il nome del giocatore nel \"vecchio\" e nel \"nuovo\" Archivio."));
    auto *label2 = THIS_FILE::testo(this, "Label2",
                         QStringLiteral("Per ogni giocatore di sinistra (\"vecchio\" Archivio Giocatori) trova il suo "
                                        "corrispondente a destra (\"nuovo\" Archivio Giocatori). Se un giocatore non è più "
                                        "presente seleziona ASSENTE. Quorvane ha già selezionato quelli più immediati."));
    auto *blu = THIS_FILE::testo(this, "Label3_0",
                      QStringLiteral("I giocatori indicati in blu sono quelli che Quorvane è sicuro di riconoscere."));
    blu->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    auto *rossi = THIS_FILE::testo(this, "Label3_1",
                        QStringLiteral("I giocatori indicati in rosso sono quelli da verificare perché Quorvane non ha "
                                       "trovato una corrispondenza esatta. Se sono corretti clicca sopra una volta, "
                                       "altrimenti correggili o impostali ad ASSENTE: seleziona la casella e premi il "
                                       "tasto - (meno) per impostarlo velocemente."));
    rossi->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    auto *mancanti = named(new QLabel(QStringLiteral("Mancanti:"), this), "Label4");
    lblM = named(new QLabel(QStringLiteral("0"), this), "lblM");
    // Never shown: it serves as the table from a drop-down position to a new player's ID.
    lstTutti = named(new QListWidget(this), "lstTutti");
    lstTutti->hide();

    grd = named(new grid::GridView(this), "grd");
    grid::Grid &g = grd->grid();
    g.setMaxCols(5);
    g.setMaxRows(0);
    g.setDisplayRowHeaders(false);
    g.setColWidth(THIS_FILE::Vecchio, 38);
    g.setColWidth(THIS_FILE::Nuovo, 40);
    g.setColWidth(THIS_FILE::Spunta, 4);
    for (const int c : {THIS_FILE::IDVecchio, THIS_FILE::IDNuovo}) {
        g.setCol(c);
        g.setColHidden(true);
    }
    // Formats of whole columns: every row added later takes them.
    const auto colonna = [&](int c, grid::CellType tipo) {
        g.setCol(c);
        g.setRow(-1);
        g.setCellType(tipo);
    };
    colonna(THIS_FILE::Vecchio, grid::CellType::StaticText);
    colonna(THIS_FILE::Nuovo, grid::CellType::ComboBox);
    colonna(THIS_FILE::IDVecchio, grid::CellType::Integer);
    colonna(THIS_FILE::IDNuovo, grid::CellType::Integer);
    colonna(THIS_FILE::Spunta, grid::CellType::CheckBox);
    g.setCol(THIS_FILE::Spunta);
    g.setRow(-1);
    g.setTypeHAlign(grid::AlignCenter);
    g.SetText(THIS_FILE::Spunta, 0, QString(QChar(0x2713)));
    // Lets eventFilter see the keys pressed in the grid before the grid handles them.
    grd->installEventFilter(this);

    creaPulsanti();
    btnT = named(new QPushButton(QStringLiteral("Seleziona &tutti"), this), "btnT");
    btnN = named(new QPushButton(QStringLiteral("Seleziona &nessuno"), this), "btnN");
    btnRimSel = named(new QPushButton(QStringLiteral("Rimuovi selezionati"), this), "btnRimSel");
    btnRimNONSel = named(new QPushButton(QStringLiteral("Rimuovi NON selezionati"), this), "btnRimNONSel");

    auto *conteggio = new QHBoxLayout;
    conteggio->addWidget(mancanti);
    conteggio->addWidget(lblM);
    conteggio->addStretch();
    auto *selezione = new QHBoxLayout;
    for (QPushButton *b : {btnT, btnN, btnRimSel, btnRimNONSel})
        selezione->addWidget(b);
    selezione->addStretch();
    auto *fondo = new QHBoxLayout;
    fondo->addLayout(conteggio);
    fondo->addStretch();
    fondo->addWidget(m_btnOk);
    fondo->addWidget(m_btnAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(label2);
    layout->addWidget(blu);
    layout->addWidget(rossi);
    layout->addWidget(grd, 1);
    layout->addLayout(selezione);
    layout->addLayout(fondo);
    resize(620, 640);
    ripristinaPosizione();
    TieniSulloSchermo(this);

    connect(btnT, &QPushButton::clicked, this, [this] { spunta(true); });
    connect(btnN, &QPushButton::clicked, this, [this] { spunta(false); });
    connect(btnRimSel, &QPushButton::clicked, this, [this] { rimuovi(true); });
    connect(btnRimNONSel, &QPushButton::clicked, this, [this] { rimuovi(false); });
    // Both a plain click on the new player's cell and a change of its choice count as the user's
    // check of that row. A click on the header arrives as row 0, which conferma ignores.
    const auto suNuovo = [this](int col, int row) {
        if (col == THIS_FILE::Nuovo)
            conferma(row);
    };
    connect(grd, &grid::GridView::Click, this, suNuovo);
    connect(grd, &grid::GridView::ComboSelChange, this, suNuovo);
    // Placeholder for row 0, so that a grid row number indexes the list directly.
    m_daVerificare.append(false);
}

frmAssociaGiocatori::~frmAssociaGiocatori() = default;

void frmAssociaGiocatori::prepara(const CandidatiAssociazione &candidati)
{
    // The absent entry must come first and the candidates must keep the order of elenco(), because
    // confermabile looks up the ID here by the position chosen in the drop-down.
    lstTutti->clear();
    auto *assente = new QListWidgetItem(THIS_FILE::kAssente, lstTutti);
    assente->setData(Qt::UserRole, -1);
    for (const CandidatoAssociazione &c : candidati.elenco()) {
        auto *voce = new QListWidgetItem(c.Nome.trimmed(), lstTutti);
        voce->setData(Qt::UserRole, c.ID);
    }
    grid::Grid &g = grd->grid();
    // Drawing stays off while the rows are added; mostra turns it on again.
    g.setReDraw(false);
    g.SetText(THIS_FILE::Vecchio, 0, QStringLiteral("Vecchio giocatore"));
    g.SetText(THIS_FILE::Nuovo, 0, QStringLiteral("Nuovo giocatore"));
    g.setMaxRows(0);
    m_daVerificare = {false};
    // An empty m_voci tells the next AggiungiRigaAssociazione that the drop-down list has yet to
    // be set.
    m_voci.clear();
}

// Returns whether the proposal is sure, so that the caller can count the rows left to check and
// pass that number to mostra.
bool frmAssociaGiocatori::AggiungiRigaAssociazione(qint32 idVecchio, const QString &nomeVecchio,
                                                   const QString &testoLista, const CandidatiAssociazione &candidati)
{
    grid::Grid &g = grd->grid();
    // True only for the first row after prepara; the testoLista of later rows is not read. Its
    // names are expected in the order of the candidates, since positions in this list are later
    // looked up in lstTutti.
    if (m_voci.isEmpty()) {
        // One list shared by every drop-down of the grid.
        m_voci << THIS_FILE::kAssente;
        // Splitting an empty string would give one empty name, an entry with no counterpart in
        // lstTutti.
        if (!testoLista.isEmpty())
            m_voci << testoLista.split(QLatin1Char('\t'));
        g.setCol(THIS_FILE::Nuovo);
        g.setRow(-1);
        g.setTypeComboBoxList(m_voci);
    }
    const int riga = g.MaxRows() + 1;
    g.setMaxRows(riga);
    g.SetText(THIS_FILE::Vecchio, riga, nomeVecchio);
    g.SetText(THIS_FILE::IDVecchio, riga, int(idVecchio));
    const PropostaAssociazione proposta = PropostaAssociazione::per(nomeVecchio, candidati);
    g.setCol(THIS_FILE::Nuovo);
    g.setRow(riga);
    // The position counts "-- ASSENTE --" as 0, so the first candidate is 1.
    g.setTypeComboBoxCurSel(proposta.posizione);
    if (!proposta.sicura) {
        g.setForeColor(THIS_FILE::kDaVerificare);
        g.setFontBold(true);
    } else {
        g.setForeColor(THIS_FILE::kSicura);
    }
    // Exactly one flag for each added row keeps the list one longer than MaxRows(): after three
    // rows it holds four flags, the first unused.
    m_daVerificare.append(!proposta.sicura);
    return proposta.sicura;
}

// Changes only the colour: a row that was to check stays bold once confirmed, unlike one
// recognised at once.
void frmAssociaGiocatori::coloraSicura(int riga, bool sicura)
{
    grid::Grid &g = grd->grid();
    g.setCol(THIS_FILE::Nuovo);
    g.setRow(riga);
    g.setForeColor(sicura ? THIS_FILE::kSicura : THIS_FILE::kDaVerificare);
}

// Counts the flags and not the number in lblM: {false, true, false, true} gives 2, for rows 1 and
// 3.
int frmAssociaGiocatori::daVerificare() const
{
    int n = 0;
    for (int riga = 1; riga < m_daVerificare.size(); ++riga)
        n += m_daVerificare[riga] ? 1 : 0;
    return n;
}

void frmAssociaGiocatori::conferma(int riga)
{
    // Makes repeated calls harmless: a row already sure is left alone, so lblM goes down once for
    // each row however often it is clicked.
    if (riga < 1 || riga >= m_daVerificare.size() || !m_daVerificare[riga])
        return;
    m_daVerificare[riga] = false;
    coloraSicura(riga, true);
    lblM->setText(QString::number(lblM->text().toInt() - 1));
}

void frmAssociaGiocatori::spunta(bool tutte)
{
    grid::Grid &g = grd->grid();
    // Hidden rows are ticked too, which has no effect because rimuovi skips them.
    for (int riga = 1; riga <= g.MaxRows(); ++riga)
        g.SetText(THIS_FILE::Spunta, riga, tutte ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmAssociaGiocatori::rimuovi(bool spuntate)
{
    grid::Grid &g = grd->grid();
    g.setReDraw(false);
    for (int riga = 1; riga <= g.MaxRows(); ++riga) {
        // Rows removed earlier have their tick at 0 and would otherwise match "Rimuovi NON
        // selezionati" again.
        if (g.isRowHidden(riga))
            continue;
        // A cell never ticked does not read "1" and so counts as not selected.
        const bool spuntata = g.GetText(THIS_FILE::Spunta, riga) == u"1";
        if (spuntata != spuntate)
            continue;
        g.setRow(riga);
        g.setRowHidden(true);
        // A removed row must not hold up OK any longer. With 3 rows to check, removing one of them
        // brings lblM to 2.
        conferma(riga);
        coloraSicura(riga, true);
        g.SetText(THIS_FILE::Spunta, riga, QStringLiteral("0"));
    }
    g.setReDraw(true);
}

// Meaningful only after confermabile has returned true, since that is what fills IDNuovo.
QList<std::optional<CoppiaAssociata>> frmAssociaGiocatori::coppie() const
{
    const grid::Grid &g = grd->grid();
    QList<std::optional<CoppiaAssociata>> righe;
    for (int riga = 1; riga <= g.MaxRows(); ++riga) {
        if (g.isRowHidden(riga)) {
            // Removed rows keep their place in the result, so entry i always belongs to the row
            // added as number i + 1.
            righe.append(std::nullopt);
            continue;
        }
        // A new ID of -1 means absent, the same value that prepara gives to "-- ASSENTE --".
        righe.append(CoppiaAssociata{qint32(g.GetNumber(THIS_FILE::IDVecchio, riga).value_or(0)),
                                     qint32(g.GetNumber(THIS_FILE::IDNuovo, riga).value_or(-1))});
    }
    return righe;
}

bool frmAssociaGiocatori::confermabile()
{
    MouseInAttesa attesa(m_ui);
    const int mancanti = daVerificare();
    if (mancanti > 0) {
        m_ui.exclamation(QString::number(mancanti)
                         + QStringLiteral(" giocatori non sono stati associati. Verifica le caselle ancora in rosso e "
                                          "associa i giocatori."));
        return false;
    }
    grid::Grid &g = grd->grid();
    for (int riga = 1; riga <= g.MaxRows(); ++riga) {
        g.setCol(THIS_FILE::Nuovo);
        g.setRow(riga);
        // Position 0 gives -1 and position 3 the ID of the third candidate; a position outside the
        // list yields a null item and is stored as absent too.
        const QListWidgetItem *voce = lstTutti->item(g.TypeComboBoxCurSel());
        g.SetText(THIS_FILE::IDNuovo, riga, voce ? voce->data(Qt::UserRole).toInt() : -1);
    }
    return true;
}

bool frmAssociaGiocatori::annullabile()
{
    ui::Box domanda;
    domanda.text = QStringLiteral("Sei sicuro di non voler importare i dati storici ora? (Se sei in fase di 'Continua "
                                  "Lega' potrai comunque importarli in un secondo momento)");
    domanda.buttons = ui::Buttons::YesNo;
    domanda.icon = ui::Icon::Question;
    // Anything but Yes refuses the cancel.
    return m_ui.message(domanda) == ui::Answer::Yes;
}

bool frmAssociaGiocatori::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grd && event->type() == QEvent::KeyPress) {
        const auto *tasto = static_cast<QKeyEvent *>(event);
        const QModelIndex corrente = grd->currentIndex();
        // Only "-" on the new player's column is taken; other keys go on to the grid.
        if (tasto->text() == u"-" && corrente.isValid()) {
            const int riga = grd->grid().ActiveRow();
            if (grd->grid().ActiveCol() == THIS_FILE::Nuovo && riga >= 1) {
                // Entry 0 is "-- ASSENTE --". The explicit conferma does no harm if the selection
                // has already confirmed the row.
                grd->grid().userSelectListItem(THIS_FILE::Nuovo, riga, 0);
                conferma(riga);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

AssociazioneQt::AssociazioneQt(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : m_placement(placement)
    , m_ui(ui)
    , m_parent(parent)
{
}

AssociazioneQt::~AssociazioneQt() = default;

// Must come before the other two calls, which use m_finestra unchecked; mostra destroys the
// window, so each round starts here again.
void AssociazioneQt::prepara(const CandidatiAssociazione &candidati)
{
    m_finestra = std::make_unique<frmAssociaGiocatori>(m_placement, m_ui, m_parent);
    m_finestra->prepara(candidati);
}

bool AssociazioneQt::AggiungiRigaAssociazione(qint32 idVecchio, const QString &nomeVecchio, const QString &testoLista,
                                              const CandidatiAssociazione &candidati)
{
    return m_finestra->AggiungiRigaAssociazione(idVecchio, nomeVecchio, testoLista, candidati);
}

std::optional<QList<std::optional<CoppiaAssociata>>> AssociazioneQt::mostra(int daVerificare)
{
    // conferma counts down from this number. It is for display only, as OK relies on the flags.
    m_finestra->lblM->setText(QString::number(daVerificare));
    m_finestra->grd->grid().setReDraw(true);
    {
        MouseInAttesa attesa(m_ui);
        m_finestra->exec();
    }
    std::optional<QList<std::optional<CoppiaAssociata>>> esito;
    // An empty result means the window was not confirmed, which differs from an empty entry inside
    // the list, a removed row. The pairs live in the grid and have to be read before the reset
    // below.
    if (m_finestra->confermato())
        esito = m_finestra->coppie();
    m_finestra.reset();
    return esito;
}

} // namespace qvr
