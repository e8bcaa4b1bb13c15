/*
 * Lets the user move saved queries from a combo, filled from the .qry files on disk, to the list
 * of published ones kept in the league database. Every add or remove writes to the database at
 * once and then reads `m_pubblicate` back, and that copy serves to pick the next free ID. List
 * rows carry their record's ID, by which a removal finds it. The constructor only lays out the
 * widgets: the two Carica methods fill them, and loading the published queries also deletes the
 * records whose file is gone.
 */
#include "output/gui/PaginaInterrogazioniSito.h"

#include "common/IniValori.h"
#include "common/MouseInAttesa.h"
#include "common/gui/Named.h"
#include "db/site/SiteSettings.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

// A null `suggerimento` leaves the button without a tooltip, as for the two buttons that act on
// all queries. The button has no parent yet; it gets one from the layout it is put in.
QPushButton *pulsanteQuery(const char *testo, const char *n, const char *suggerimento)
{
    auto *b = named(new QPushButton(QString::fromUtf8(testo)), n);
    if (suggerimento)
        b->setToolTip(QString::fromUtf8(suggerimento));
    b->setFixedWidth(40);
    return b;
}

} // namespace THIS_FILE
} // namespace

PaginaInterrogazioniSito::PaginaInterrogazioniSito(LeagueDb &lega, ui::Ui &ui, QString cartellaDati, QWidget *parent)
    : QWidget(parent), m_lega(lega), m_ui(ui), m_cartellaDati(std::move(cartellaDati))
{
    setObjectName(QStringLiteral("sstbpint"));
    auto *l = new QVBoxLayout(this);
    auto *titolo = new QLabel(QStringLiteral("Scegli quali interrogazioni pubblicare:"));
    l->addWidget(titolo);
    // Two rows by three columns: combo above description on the left, then the buttons and the
    // list, each spanning both rows. Only the outer columns stretch, so extra width goes to the
    // description and the list.
    auto *griglia = new QGridLayout;
    cmbQuery = named(new QComboBox, "cmbQuery");
    cmbQuery->setToolTip(QStringLiteral("Interrogazioni su disco"));
    griglia->addWidget(cmbQuery, 0, 0);
    txtDescQuery = named(new QPlainTextEdit(QStringLiteral("Descrizione interrogazione\n")), "txtDescQuery");
    txtDescQuery->setToolTip(QStringLiteral("Descrizione dell'interrogazione"));
    txtDescQuery->setReadOnly(true);
    griglia->addWidget(txtDescQuery, 1, 0);
    auto *pulsanti = new QVBoxLayout;
    btnAddSquadra = THIS_FILE::pulsanteQuery(">", "btnAddSquadra", "Aggiunge l'interrogazione selezionata alle query del sito");
    btnAddTutte = THIS_FILE::pulsanteQuery(">>", "btnAddTutte", nullptr);
    btnRimSquadra = THIS_FILE::pulsanteQuery("<", "btnRimSquadra", "Rimuove l'interrogazione selezionata");
    btnRimTutti = THIS_FILE::pulsanteQuery("<<", "btnRimTutti", nullptr);
    for (QPushButton *b : {btnAddSquadra, btnAddTutte, btnRimSquadra, btnRimTutti})
        pulsanti->addWidget(b);
    pulsanti->addStretch(1);
    griglia->addLayout(pulsanti, 0, 1, 2, 1);
    lstQuery = named(new QListWidget, "lstQuery");
    griglia->addWidget(lstQuery, 0, 2, 2, 1);
    griglia->setColumnStretch(0, 1);
    griglia->setColumnStretch(2, 1);
    griglia->setRowStretch(1, 1);
    l->addLayout(griglia, 1);
    chkRigeneraStats =
        named(new QCheckBox(QStringLiteral("Rigenera dati statistici prima di estrarre i dati")),
                 "chkRigeneraStats");
    l->addWidget(chkRigeneraStats);
    auto *suggerimento = named(new QGroupBox(QStringLiteral("Suggerimento")), "FrameDiv3");
    auto *ls = new QVBoxLayout(suggerimento);
    auto *testo = new QLabel(QStringLiteral(
        "Questa funzione ti premette di pubblicare uno o più risultati delle interrogazioni generate con la funzione "
        "Top. Per esempio potresti voler pubblicare la lista dei giocatori liberi da contratto, oppure i migliori "
        "giocatori per Fantamedia... L'importante è che l'interrogazione sia stata salvata."));
    testo->setWordWrap(true);
    ls->addWidget(testo);
    l->addWidget(suggerimento);

    // `activated` fires only when the user picks an entry, not when code changes the index, so
    // CaricaQueryDisponibili has to show the first description itself.
    connect(cmbQuery, &QComboBox::activated, this, [this] { MostraDescrizioneQuery(cmbQuery->currentText()); });
    connect(btnAddSquadra, &QPushButton::clicked, this, [this] { aggiungiScelta(); });
    connect(btnAddTutte, &QPushButton::clicked, this, [this] { aggiungiTutte(); });
    connect(btnRimSquadra, &QPushButton::clicked, this, [this] { rimuoviScelta(); });
    connect(btnRimTutti, &QPushButton::clicked, this, [this] { rimuoviTutte(); });
}

QString PaginaInterrogazioniSito::cartellaQuery() const
{
    // Spelt in any case on disk, as the query window finds it.
    QString nome = QStringLiteral("Query");
    // A folder that differs from "Query" only in case replaces the name, so an existing "QUERY" is
    // reused; with no match, mkpath creates "Query".
    for (const QString &v : QDir(m_cartellaDati).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (v.compare(nome, Qt::CaseInsensitive) == 0)
            nome = v;
    const QString cartella = m_cartellaDati + QLatin1Char('/') + nome;
    QDir().mkpath(cartella);
    return cartella;
}

QString PaginaInterrogazioniSito::fileQuery(const QString &nome) const
{
    // The checks keep the path directly in the query folder: " Liberi " becomes "Liberi.qry"
    // there, while "../x" and "a/b" give an empty string, which the callers test before looking on
    // disk.
    const QString n = nome.trimmed();
    if (n.isEmpty() || n.startsWith(QLatin1Char('.')) || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')))
        return {};
    return cartellaQuery() + QLatin1Char('/') + n + QStringLiteral(".qry");
}

void PaginaInterrogazioniSito::CaricaQueryDisponibili()
{
    cmbQuery->clear();
    // completeBaseName drops only the last suffix, so "a.b.qry" is listed as "a.b" and fileQuery
    // can rebuild the same file name from it.
    for (const QFileInfo &f : QDir(cartellaQuery()).entryInfoList({QStringLiteral("*.qry")}, QDir::Files, QDir::Name))
        cmbQuery->addItem(f.completeBaseName());
    if (cmbQuery->count() > 0) {
        cmbQuery->setCurrentIndex(0);
        MostraDescrizioneQuery(cmbQuery->currentText());
    }
}

void PaginaInterrogazioniSito::CaricaQueryPubblicate()
{
    ListaQuerySito(m_lega, m_pubblicate);
    bool eliminate = false;
    // A record whose query file is missing, or whose name gives no path, is deleted. The loop
    // walks `m_pubblicate`, so the list is read again only after it, and only when something was
    // deleted.
    for (const cSitoQuery &q : m_pubblicate) {
        const QString file = fileQuery(q.Nome);
        if (file.isEmpty() || !QFileInfo(file).isFile()) {
            EliminaSitoQuery(m_lega, q);
            eliminate = true;
        }
    }
    if (eliminate)
        ListaQuerySito(m_lega, m_pubblicate);
    lstQuery->clear();
    for (const cSitoQuery &q : m_pubblicate) {
        auto *voce = new QListWidgetItem(q.Nome, lstQuery);
        voce->setData(Qt::UserRole, int(q.ID));
    }
}

void PaginaInterrogazioniSito::MostraDescrizioneQuery(QString nome)
{
    MouseInAttesa attesa(m_ui);
    nome = nome.trimmed();
    const QString file = fileQuery(nome);
    if (!file.isEmpty() && QFileInfo(file).isFile())
        txtDescQuery->setPlainText(LeggiValoreIni(file, QStringLiteral("QueryDef"), QStringLiteral("Descrizione"), QString()));
}

void PaginaInterrogazioniSito::aggiungi(const QString &nome)
{
    cSitoQuery q;
    q.Nome = nome.trimmed();
    // Takes the lowest free ID from 1 up: with 1, 2 and 4 in use the new record gets 3. The search
    // looks only at `m_pubblicate`, which must therefore match the table before each call.
    q.ID = 1;
    const auto usato = [this](qint16 id) {
        return std::any_of(m_pubblicate.begin(), m_pubblicate.end(), [id](const cSitoQuery &p) { return p.ID == id; });
    };
    while (usato(q.ID))
        ++q.ID;
    // The row appears only when the insert succeeded, so the list shows no entry without a record.
    if (AggiungiSitoQuery(m_lega, q)) {
        auto *voce = new QListWidgetItem(q.Nome, lstQuery);
        voce->setData(Qt::UserRole, int(q.ID));
    }
    ListaQuerySito(m_lega, m_pubblicate);
}

void PaginaInterrogazioniSito::aggiungiScelta()
{
    MouseInAttesa attesa(m_ui);
    if (cmbQuery->currentIndex() >= 0)
        aggiungi(cmbQuery->currentText());
}

void PaginaInterrogazioniSito::aggiungiTutte()
{
    MouseInAttesa attesa(m_ui);
    // Each `aggiungi` ends by reading `m_pubblicate` again, and that is what gives the next pass a
    // different ID.
    for (int i = 0; i < cmbQuery->count(); ++i)
        aggiungi(cmbQuery->itemText(i));
}

void PaginaInterrogazioniSito::rimuoviScelta()
{
    MouseInAttesa attesa(m_ui);
    QListWidgetItem *voce = lstQuery->currentItem();
    // A list widget can have a current item that is not selected; that one is not removed, and the
    // user is asked to select.
    if (!voce || !voce->isSelected()) {
        m_ui.information(QStringLiteral("Selezionare un'interrogazione da rimuovere."));
        return;
    }
    cSitoQuery q;
    q.ID = qint16(voce->data(Qt::UserRole).toInt());
    EliminaSitoQuery(m_lega, q);
    // Deleting the item also takes it out of the list widget, so its ID has to be read before
    // this.
    delete voce;
    ListaQuerySito(m_lega, m_pubblicate);
}

void PaginaInterrogazioniSito::rimuoviTutte()
{
    MouseInAttesa attesa(m_ui);
    lstQuery->clear();
    // Read back first, so that the deletions follow the records now in the table.
    ListaQuerySito(m_lega, m_pubblicate);
    for (const cSitoQuery &q : m_pubblicate)
        EliminaSitoQuery(m_lega, q);
    ListaQuerySito(m_lega, m_pubblicate);
}

} // namespace qvr
