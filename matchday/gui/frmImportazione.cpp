/*
 * Asks the user what to do with one player that an import could not match, and hands the answer
 * back as a code. prepara() fills the list once, then each chiedi() writes the player into the
 * labels, runs the window modally and reads txtRetval. While the window appears, showEvent() puts
 * the name into the list's text field. A button ends in rispondi(), which stores the code and
 * hides the window, and that ends exec(). SceltaImportazioneQt keeps one such window alive between
 * prepara() and chiudi(), so the list is built once for many questions.
 */
#include "matchday/gui/frmImportazione.h"

#include "common/OutsidePrograms.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaImportazione = 15510;

QLabel *testo(QWidget *padre, const char *nome, const QString &t)
{
    auto *l = named(new QLabel(t, padre), nome);
    l->setWordWrap(true);
    return l;
}

} // namespace THIS_FILE
} // namespace

frmImportazione::frmImportazione(SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmImportazione"), posizioni, ui, parent)
{
    setWindowTitle(QStringLiteral("Importazione giocatore"));
    lblCod = named(new QLabel(this), "lblCod");
    lblNome = named(new QLabel(this), "lblNome");
    // The code and the name as the grade file gives them.
    lblCod->setTextFormat(Qt::PlainText);
    // Plain text shows a value such as "<b>" literally; by default a QLabel guesses from the
    // content whether to render it as rich text.
    lblNome->setTextFormat(Qt::PlainText);
    QFont grassetto = lblNome->font();
    grassetto.setBold(true);
    lblCod->setFont(grassetto);
    lblNome->setFont(grassetto);
    // Hidden carrier of the answer: rispondi() writes the code here as text and chiedi() reads it
    // back after exec().
    txtRetval = named(new QLineEdit(this), "txtRetval");
    txtRetval->hide();

    auto *dati = new QGridLayout;
    dati->addWidget(THIS_FILE::testo(this, "Label1", QStringLiteral("Un giocatore non è stato trovato negli archivi.")), 0, 0, 1, 2);
    dati->addWidget(named(new QLabel(QStringLiteral("Codice:"), this), "Label2_0"), 1, 0);
    dati->addWidget(lblCod, 1, 1);
    dati->addWidget(named(new QLabel(QStringLiteral("Nome:"), this), "Label2_1"), 2, 0);
    dati->addWidget(lblNome, 2, 1);
    dati->addWidget(THIS_FILE::testo(this, "Label4", QStringLiteral("Come devi comportarti?")), 3, 0, 1, 2);
    dati->setColumnStretch(1, 1);

    auto *frame3 = named(new QGroupBox(this), "Frame3");
    cmbGioc = named(new QComboBox(frame3), "cmbGioc");
    // This must come before the completer() calls, because a combo box has a completer only while
    // it is editable.
    cmbGioc->setEditable(true);
    // A typed name that is not in the list must not become an entry when Enter is pressed: it
    // would carry no player ID.
    cmbGioc->setInsertPolicy(QComboBox::NoInsert);
    cmbGioc->completer()->setCompletionMode(QCompleter::InlineCompletion);
    cmbGioc->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    btnCome = named(new QPushButton(QStringLiteral("&Importa come..."), frame3), "btnCome");
    auto *f3 = new QGridLayout(frame3);
    f3->addWidget(THIS_FILE::testo(frame3, "Label3_2",
                        QStringLiteral("Il giocatore è presente nella lista sottostante (è già visualizzato oppure lo "
                                       "trovi ricercandolo)? Allora significa che il giocatore è già presente negli "
                                       "archivi con un nome o un codice diverso. In questo caso assicurati che sia "
                                       "selezionato nella lista e premi il tasto \"Importa Come...\".")),
                  0, 0, 1, 2);
    f3->addWidget(cmbGioc, 1, 0);
    f3->addWidget(btnCome, 1, 1);
    f3->setColumnStretch(0, 1);

    auto *frame2 = named(new QGroupBox(this), "Frame2");
    btnNuovo = named(new QPushButton(QStringLiteral("Aggi&ungi"), frame2), "btnNuovo");
    auto *f2 = new QHBoxLayout(frame2);
    f2->addWidget(THIS_FILE::testo(frame2, "Label3_1",
                        QStringLiteral("Il giocatore non è presente nella lista. Questo significa che va aggiunto "
                                       "all'archivio e quindi premi il tasto \"Nuovo\".")),
                  1);
    f2->addWidget(btnNuovo);

    auto *frame1 = named(new QGroupBox(this), "Frame1");
    btnNon = named(new QPushButton(QStringLiteral("&Non importare"), frame1), "btnNon");
    auto *f1 = new QHBoxLayout(frame1);
    f1->addWidget(THIS_FILE::testo(frame1, "Label3_0",
                        QStringLiteral("Premi questo pulsante per non inserire questo giocatore negli archivi.")),
                  1);
    f1->addWidget(btnNon);

    btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    Label3_3 = THIS_FILE::testo(this, "Label3_3",
                     QStringLiteral("Premi Annulla per interrompere il processo di importazione, annullando tutte le "
                                    "modifiche effettuate all'archivio."));
    auto *annulla = new QHBoxLayout;
    annulla->addWidget(Label3_3, 1);
    annulla->addWidget(btnAnnulla);

    for (QPushButton *b : {btnCome, btnNuovo, btnNon, btnAnnulla})
        b->setMinimumWidth(120);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(dati);
    layout->addWidget(frame3);
    layout->addWidget(frame2);
    layout->addWidget(frame1);
    layout->addLayout(annulla);
    setMinimumWidth(480);

    connect(btnCome, &QPushButton::clicked, this, &frmImportazione::onCome);
    connect(btnNuovo, &QPushButton::clicked, this, [this] { rispondi(SceltaGiocatore::Aggiungi); });
    connect(btnNon, &QPushButton::clicked, this, [this] { rispondi(SceltaGiocatore::NonImportare); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { rispondi(SceltaGiocatore::Annulla); });
    ripristinaPosizione();
}

void frmImportazione::prepara(const QList<GiocatoreRuolo> &giocatori)
{
    QList<GiocatoreRuolo> ordinati = giocatori;
    // Sorts a copy, as the caller's list is const. The stable sort keeps players whose names
    // differ only in case in the order they came in.
    std::stable_sort(ordinati.begin(), ordinati.end(), [](const GiocatoreRuolo &a, const GiocatoreRuolo &b) {
        return a.Nome.compare(b.Nome, Qt::CaseInsensitive) < 0;
    });
    cmbGioc->clear();
    for (const GiocatoreRuolo &g : std::as_const(ordinati))
        cmbGioc->addItem(g.Nome, g.ID);
    // With no players the list stays without a current entry, and onCome() then refuses to answer.
    if (cmbGioc->count() > 0)
        cmbGioc->setCurrentIndex(0);
}

// One-way switch, to be called before chiedi(). Besides disabling two buttons, the flag changes
// the preset answer in chiedi() and makes chiusura() do nothing.
void frmImportazione::riduci()
{
    m_ridotta = true;
    Label3_3->hide();
    btnNon->setEnabled(false);
    btnAnnulla->setEnabled(false);
}

QString frmImportazione::NomeDaDigitare(const QString &nome)
{
    QString testo = nome.trimmed();
    static const QString esclusi = QStringLiteral("[]%^~+()");
    // Drops the characters themselves and keeps what they enclose: "Rossi (M.)" becomes "Rossi
    // M.".
    testo.removeIf([](QChar c) { return esclusi.contains(c); });
    return testo;
}

SceltaGiocatore frmImportazione::chiedi(const QString &codice, const QString &nome)
{
    lblCod->setText(codice.trimmed());
    lblNome->setText(nome.trimmed());
    // Replaces the previous player's answer, so a window that goes away without rispondi() yields
    // a defined result: 0 (leave the player out) in the reduced form, Annulla otherwise.
    txtRetval->setText(m_ridotta ? QStringLiteral("0") : QString::number(SceltaGiocatore::Annulla));
    exec();
    SceltaGiocatore scelta;
    scelta.codice = txtRetval->text().toInt();
    if (scelta.codice == SceltaGiocatore::ImportaCome) {
        // The list is still intact here, since the window is hidden and not destroyed. Only
        // ImportaCome fills idGiocatore at this point; 0 stands for no entry.
        const int voce = voceScelta();
        scelta.idGiocatore = voce < 0 ? 0 : cmbGioc->itemData(voce, kIdGiocatore).toInt();
    }
    return scelta;
}

void frmImportazione::showEvent(QShowEvent *event)
{
    FinestraArchivio::showEvent(event);
    // The name is typed into the list's text field, which takes the first entry it begins.
    cmbGioc->setFocus();
    const QString digitato = NomeDaDigitare(lblNome->text());
    // The match ignores case and takes the first entry that begins with the text, so "ros" would
    // select "Rossi" if no earlier entry begins that way. An empty name matches the first entry.
    const int voce = cmbGioc->findText(digitato, Qt::MatchStartsWith);
    if (voce >= 0)
        cmbGioc->setCurrentIndex(voce);
    else
        cmbGioc->setEditText(digitato);
}

// Goes by the text, not by the current index. setEditText() leaves the index alone: with "Bianchi"
// current and "Verdi" typed but not listed, the index still points to "Bianchi", and the result
// must be -1.
int frmImportazione::voceScelta() const
{
    // MatchFixedString compares the whole text without regard to case, so "rossi" finds "Rossi"
    // but "ross" does not.
    const int esatta = cmbGioc->findText(cmbGioc->currentText(), Qt::MatchFixedString);
    if (esatta >= 0)
        return esatta;
    return cmbGioc->currentIndex() >= 0 && cmbGioc->itemText(cmbGioc->currentIndex()) == cmbGioc->currentText()
        ? cmbGioc->currentIndex()
        : -1;
}

void frmImportazione::onCome()
{
    // Without an entry of the list there is nobody to import as.
    if (voceScelta() < 0) {
        // The window stays open after the message, so the user can pick an entry or press another
        // button.
        m_ui.exclamation(QStringLiteral("Seleziona nella lista il giocatore dell'archivio."));
        cmbGioc->setFocus();
        return;
    }
    rispondi(SceltaGiocatore::ImportaCome);
}

void frmImportazione::rispondi(int codice)
{
    txtRetval->setText(QString::number(codice));
    // Hiding ends the event loop of exec(), and chiedi() goes on to read the code; the window and
    // its list survive for the next player.
    hide();
}

void frmImportazione::chiusura()
{
    // The close box is Annulla; in the reduced form, where Annulla cannot be chosen, it does
    // nothing.
    if (!m_ridotta)
        rispondi(SceltaGiocatore::Annulla);
}

SceltaImportazioneQt::SceltaImportazioneQt(SmartDialogs &posizioni, ui::Ui &ui, QWidget *padre)
    : m_posizioni(posizioni)
    , m_ui(ui)
    , m_padre(padre)
{
}

SceltaImportazioneQt::~SceltaImportazioneQt() = default;

void SceltaImportazioneQt::prepara(const QList<GiocatoreRuolo> &giocatori)
{
    // Each import gets a new window in its full form, so riduci() has to be called on finestra()
    // after this. The unique_ptr owns the window, which is also given m_padre as parent, so it
    // must be released before that parent is destroyed.
    m_finestra = std::make_unique<frmImportazione>(m_posizioni, m_ui, m_padre);
    m_finestra->prepara(giocatori);
}

SceltaGiocatore SceltaImportazioneQt::chiedi(const QString &codice, const QString &nome)
{
    // Asking without prepara() works with an empty list: the player can be added, left out or the
    // import cancelled, but not imported as somebody else.
    if (!m_finestra)
        prepara({});
    return m_finestra->chiedi(codice, nome);
}

void SceltaImportazioneQt::chiudi()
{
    // From here finestra() returns null, until another prepara() or chiedi() makes a new window.
    m_finestra.reset();
}

} // namespace qvr
