/*
 * Edits the user's document categories inside a transaction level opened by the constructor and
 * closed by terminaLivello. Each button's method calls the database first and changes the list
 * only when that call succeeds, so the list follows what is stored in the open level. The rows
 * carry the category ID, which links a list item back to its record. Confirming, cancelling and
 * destroying the dialog all go through terminaLivello, and whichever comes first settles the
 * level.
 */
#include "docs/gui/frmDocCategorie.h"

#include "common/MouseInAttesa.h"
#include "common/TextHelpers.h"
#include "common/gui/frmNome.h"
#include "db/core/LeagueDb.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "platform/dao/Dao.h"
#include "platform/ui/Ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {
constexpr int kGuida = 14940;
} // namespace THIS_FILE
} // namespace

// The widgets and layout are built first, then the level is opened, then the list is read, so the
// reading already belongs to the dialog's own level.
frmDocCategorie::frmDocCategorie(LeagueDb &db, SmartDialogs &placement, QWidget *parent)
    : GenericDialog(QStringLiteral("frmDocCategorie"), placement, db.ui(), parent)
    , m_db(db)
    , m_placement(placement)
{
    setWindowTitle(QStringLiteral("Categorie documenti"));
    auto *label1 = named(new QLabel(QStringLiteral("Le categorie permettono di organizzare i documenti della Lega "
                                                   "per tipologia"),
                                    this),
                         "Label1");
    label1->setWordWrap(true);
    auto *label2 = named(new QLabel(QStringLiteral("N.B.: alcune categorie predefinite non possono essere modificate."),
                                    this),
                         "Label2");
    label2->setWordWrap(true);
    m_lstCat = named(new QListWidget(this), "lstCat");
    // With sorting on, a row's position changes as names are added or edited, so code must
    // identify a category by the ID in its item and not by row.
    m_lstCat->setSortingEnabled(true);
    m_lstCat->setMinimumHeight(160);
    m_btnAdd = named(new QPushButton(QStringLiteral("Aggiungi"), this), "btnAdd");
    m_btnMod = named(new QPushButton(QStringLiteral("Modifica"), this), "btnMod");
    m_btnRim = named(new QPushButton(QStringLiteral("Rimuovi"), this), "btnRim");
    creaPulsanti(THIS_FILE::kGuida);

    auto *comandi = new QVBoxLayout;
    for (QPushButton *b : {m_btnAdd, m_btnMod, m_btnRim})
        comandi->addWidget(b);
    comandi->addStretch();
    for (QPushButton *b : {m_btnOk, m_btnAnnulla, m_btnHelp})
        comandi->addWidget(b);
    auto *centro = new QHBoxLayout;
    centro->addWidget(m_lstCat, 1);
    centro->addLayout(comandi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addLayout(centro);
    layout->addWidget(label2);
    setMinimumWidth(380);

    connect(m_btnAdd, &QPushButton::clicked, this, &frmDocCategorie::aggiungi);
    connect(m_btnMod, &QPushButton::clicked, this, &frmDocCategorie::modifica);
    connect(m_btnRim, &QPushButton::clicked, this, &frmDocCategorie::rimuovi);
    restorePlacement();

    // The depth is compared before and after because the start may not add a level. Going from 1
    // to 2 records 2; staying at 1 leaves m_livello at 0, and terminaLivello then touches nothing
    // that belongs to the caller.
    const int prima = m_db.ProfonditaTransazioni();
    m_db.IniziaTransazione();
    if (m_db.ProfonditaTransazioni() > prima)
        m_livello = m_db.ProfonditaTransazioni();
    QList<cDocCategoria> categorie;
    // An error is reported and the dialog still opens, with whatever categories were read before
    // it.
    try {
        ListaCategorieDocumenti(m_db, categorie);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("frmDocCategorie"));
    }
    for (const cDocCategoria &c : categorie) {
        // Built-in categories are left out here, which is what keeps Modifica and Rimuovi from
        // reaching them.
        if (c.Default)
            continue;
        auto *voce = new QListWidgetItem(c.Categoria, m_lstCat);
        voce->setData(Qt::UserRole, c.ID);
    }
    aggiornaPulsanti();
}

// After OK or Annulla m_livello is already 0 and this does nothing. The database is used here, so
// it must outlive the dialog.
frmDocCategorie::~frmDocCategorie()
{
    // Never left open by a dialog destroyed without an answer.
    terminaLivello(false);
}

// The buttons depend on the list having rows, not on a selection; modifica and rimuovi therefore
// check the current item themselves.
void frmDocCategorie::aggiornaPulsanti()
{
    const bool voci = m_lstCat->count() > 0;
    m_btnMod->setEnabled(voci);
    m_btnRim->setEnabled(voci);
}

// The answer is trimmed and passed through SostituisciVirgolette here, so adding and renaming
// store names treated the same way. nullopt means cancelled and must stay distinct from a string.
std::optional<QString> frmDocCategorie::chiediNome(const QString &titolo, const QString &testo)
{
    DomandaNome domanda;
    domanda.titolo = titolo;
    domanda.richiesta = QStringLiteral("Nome categoria");
    domanda.testo = testo;
    const std::optional<QString> nome = ChiediNome(m_placement, m_ui, this, domanda, mostraNome);
    if (!nome)
        return std::nullopt;
    return SostituisciVirgolette(nome->trimmed());
}

void frmDocCategorie::aggiungi()
{
    MouseInAttesa attesa(m_ui);
    if (const std::optional<QString> nome = chiediNome(QStringLiteral("Nuova categoria"), {})) {
        cDocCategoria c;
        c.Categoria = *nome;
        // The item is made from the record after the call, so that it carries the ID the record
        // has by then.
        if (AggiungiDocCategoria(m_db, c)) {
            auto *voce = new QListWidgetItem(c.Categoria, m_lstCat);
            voce->setData(Qt::UserRole, c.ID);
        }
    }
    aggiornaPulsanti();
}

void frmDocCategorie::modifica()
{
    MouseInAttesa attesa(m_ui);
    QListWidgetItem *voce = m_lstCat->currentItem();
    if (!voce) {
        m_ui.information(QStringLiteral("Selezionare una categoria."));
        return;
    }
    if (const std::optional<QString> nome = chiediNome(QStringLiteral("Modifica categoria"), voce->text())) {
        cDocCategoria c;
        c.ID = voce->data(Qt::UserRole).toInt();
        c.Categoria = *nome;
        // When the update fails the row keeps its old name, matching the stored one.
        if (AggiornaDocCategoria(m_db, c))
            voce->setText(c.Categoria);
    }
}

void frmDocCategorie::rimuovi()
{
    MouseInAttesa attesa(m_ui);
    QListWidgetItem *voce = m_lstCat->currentItem();
    if (!voce) {
        m_ui.information(QStringLiteral("Selezionare una categoria."));
    } else if (m_ui.askYesNo(QStringLiteral("Rimuovere la categoria ") + voce->text() + QStringLiteral("?"))) {
        cDocCategoria c;
        c.ID = voce->data(Qt::UserRole).toInt();
        // The removal moves the category's documents to "[Nessuna]" first.
        if (EliminaDocCategoria(m_db, c))
            delete voce;
    }
    aggiornaPulsanti();
}

// The one place where the level ends, at most once. Example: with m_livello 2, a depth of 2 is
// committed or rolled back, while a depth of 1 means the level is already gone, and ending another
// would hit the caller's.
void frmDocCategorie::terminaLivello(bool conferma)
{
    if (m_livello == 0 || m_db.ProfonditaTransazioni() != m_livello)
        return;
    // A level an error has undone is ended as undone: its commit would only roll it back.
    if (conferma && !m_db.LivelloInternoFallito())
        m_db.ConfermaTransazione();
    else
        m_db.AnnullaTransazione();
    // Marks the level as settled, so the destructor's later call returns at once.
    m_livello = 0;
}

// Returns true even when terminaLivello had to roll back a failed level or found none to end: the
// confirmation is not held back.
bool frmDocCategorie::confermabile()
{
    terminaLivello(true);
    return true;
}

void frmDocCategorie::annullamento()
{
    terminaLivello(false);
}

} // namespace qvr
