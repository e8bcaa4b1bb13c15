#include "exchange/gui/frmImportaTesto.h"

#include "common/MouseInAttesa.h"
#include "db/core/LeagueDb.h"
#include "exchange/gui/DelegatiImportaTesto.h"
#include "platform/ui/Ui.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QLineEdit *casellaCentrata(QWidget *padre, const char *nome, const QString &testo)
{
    auto *e = named(new QLineEdit(testo, padre), nome);
    e->setMaxLength(1);
    e->setAlignment(Qt::AlignCenter);
    e->setFixedWidth(32);
    return e;
}

} // namespace THIS_FILE
} // namespace

frmImportaTesto::frmImportaTesto(const QString &nome, const QString &titolo, testo::Finestra finestra,
                                 const QStringList &voci, const QString &risultato, LeagueDb &db, SmartDialogs &posizioni,
                                 ui::Ui &ui, QWidget *parent)
    : GenericDialog(nome, posizioni, ui, parent)
    , m_db(db)
    , m_finestra(finestra)
{
    setWindowTitle(titolo);
    auto *layout = new QVBoxLayout(this);
    SSActiveTabs1 = named(new QTabWidget(this), "SSActiveTabs1");
    SSActiveTabs1->tabBar()->setEnabled(false);
    layout->addWidget(SSActiveTabs1);

    // Page 1: the text and how to read it.
    auto *primaPagina = new QWidget;
    auto *p1 = new QGridLayout(primaPagina);
    auto *spiegazione = new QLabel(QStringLiteral("Il testo importato è qui visualizzato: puoi modificarlo per correggerlo. I campi "
                                                  "sono separati dal carattere \"separatore\" e le parole di un nome sono unite dal "
                                                  "carattere \"collegatore\"."),
                                   primaPagina);
    spiegazione->setWordWrap(true);
    p1->addWidget(spiegazione, 0, 0, 1, 2);
    rtf = named(new QTextEdit(primaPagina), "rtf");
    rtf->setAcceptRichText(false);
    rtf->setMinimumSize(520, 220);
    p1->addWidget(rtf, 1, 0, 1, 2);
    auto *separatori = new QHBoxLayout;
    separatori->addWidget(new QLabel(QStringLiteral("Separatore:"), primaPagina));
    optSSpazio = named(new QRadioButton(QStringLiteral("Spazio"), primaPagina), "optSSpazio");
    optSTab = named(new QRadioButton(QStringLiteral("Tabulazione"), primaPagina), "optSTab");
    optSAltro = named(new QRadioButton(QStringLiteral("Altro:"), primaPagina), "optSAltro");
    optSSpazio->setChecked(true);
    txtSep = THIS_FILE::casellaCentrata(primaPagina, "txtSep", QString());
    for (QWidget *w : std::initializer_list<QWidget *>{optSSpazio, optSTab, optSAltro, txtSep})
        separatori->addWidget(w);
    separatori->addSpacing(24);
    separatori->addWidget(new QLabel(QStringLiteral("Collegatore:"), primaPagina));
    txtCol = THIS_FILE::casellaCentrata(primaPagina, "txtCol", QStringLiteral("_"));
    separatori->addWidget(txtCol);
    separatori->addStretch();
    p1->addLayout(separatori, 2, 0, 1, 2);
    p1->addWidget(new QLabel(QStringLiteral("Scegli i campi presenti nel testo e l'ordine degli stessi:"), primaPagina), 3, 0, 1, 2);
    auto *campi = new QHBoxLayout;
    campi->addWidget(new QLabel(QStringLiteral("Campi:"), primaPagina));
    for (int i = 0; i < 4; ++i) {
        cmbCampo[size_t(i)] = new QComboBox(primaPagina);
        cmbCampo[size_t(i)]->setObjectName(QStringLiteral("cmbCampo_%1").arg(i));
        cmbCampo[size_t(i)]->addItems(voci + QStringList{QStringLiteral("- nessuno -")});
        campi->addWidget(cmbCampo[size_t(i)]);
        connect(cmbCampo[size_t(i)], &QComboBox::currentIndexChanged, this, [this, i] { campoScelto(i); });
    }
    campi->addStretch();
    p1->addLayout(campi, 4, 0, 1, 2);
    SSActiveTabs1->addTab(primaPagina, QStringLiteral("Testo"));

    // Page 2: the rows.
    m_pagina2 = new QWidget;
    auto *p2 = new QVBoxLayout(m_pagina2);
    lblRisultato = new QLabel(risultato, m_pagina2);
    lblRisultato->setWordWrap(true);
    p2->addWidget(lblRisultato);
    grdRosa = named(new QTableWidget(0, 5, m_pagina2), "grdRosa");
    grdRosa->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grdRosa->verticalHeader()->setVisible(false);
    grdRosa->horizontalHeader()->setStretchLastSection(true);
    // The five columns side by side without a horizontal scroll bar.
    grdRosa->setMinimumWidth(590);
    p2->addWidget(grdRosa);
    SSActiveTabs1->addTab(m_pagina2, QStringLiteral("Risultato"));

    btnIndietro = named(new QPushButton(QStringLiteral("&Indietro"), this), "btnIndietro");
    btnAvanti = named(new QPushButton(QStringLiteral("A&vanti"), this), "btnAvanti");
    QHBoxLayout *pulsanti = rigaPulsanti();
    // The pages' buttons come before the answers'.
    pulsanti->insertWidget(1, btnIndietro);
    pulsanti->insertWidget(2, btnAvanti);
    layout->addLayout(pulsanti);
    connect(btnAvanti, &QPushButton::clicked, this, [this] { avanti(); });
    connect(btnIndietro, &QPushButton::clicked, this, [this] { pagina1(); });

    m_giocatori = testo::ListaGiocatori::carica(db);
    for (int i = 3; i >= 0; --i)
        cmbCampo[size_t(i)]->setCurrentIndex(i);
    pagina1();
    restorePlacement();
}

void frmImportaTesto::campoScelto(int indice)
{
    const bool nessuno = cmbCampo[size_t(indice)]->currentIndex() == 4;
    for (int k = indice + 1; k < 4; ++k) {
        if (nessuno)
            cmbCampo[size_t(k)]->setCurrentIndex(4);
        cmbCampo[size_t(k)]->setEnabled(!nessuno);
    }
}

void frmImportaTesto::pagina1()
{
    btnIndietro->setEnabled(false);
    btnAvanti->setEnabled(true);
    m_btnOk->setEnabled(false);
    SSActiveTabs1->setCurrentIndex(0);
}

void frmImportaTesto::avanti()
{
    MouseInAttesa attesa(m_ui);
    testo::SceltaCampi scelta;
    scelta.altro = optSAltro->isChecked();
    scelta.separatore = optSSpazio->isChecked() ? QStringLiteral(" ") : optSTab->isChecked() ? QStringLiteral("\t") : txtSep->text();
    scelta.collegatore = txtCol->text();
    scelta.sostituto = txtSep->text();
    for (int i = 0; i < 4; ++i)
        scelta.voci[size_t(i)] = cmbCampo[size_t(i)]->currentIndex();
    // The text box gives its line breaks as CR LF.
    QString testo = rtf->toPlainText();
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    const testo::LetturaTesto lettura = testo::LeggiTesto(testo, scelta, m_finestra);
    QString errore = lettura.messaggio;
    ui::Icon icona = lettura.icona;
    if (errore.isEmpty()) {
        errore = riempiGriglia(lettura, scelta);
        icona = ui::Icon::Exclamation;
    }
    if (!errore.isEmpty()) {
        m_ui.message({errore, ui::appTitle(), ui::Buttons::Ok, icona});
        return;
    }
    btnAvanti->setEnabled(false);
    SSActiveTabs1->setCurrentIndex(1);
    m_btnOk->setEnabled(true);
    btnIndietro->setEnabled(true);
}

bool frmImportaTesto::confermabile()
{
    return !righeSenzaGiocatore()
           || m_ui.message({QStringLiteral("Alcuni giocatori non sono stati riconosciuti con certezza. Proseguire?"),
                            ui::appTitle(), ui::Buttons::YesNo, ui::Icon::Question})
                  == ui::Answer::Yes;
}

bool frmImportaTesto::esegui(const QString &testo)
{
    MouseInAttesa attesa(m_ui);
    rtf->setPlainText(testo);
    exec();
    const bool ok = confermato();
    pagina1();
    rtf->clear();
    return ok;
}

QTableWidgetItem *frmImportaTesto::cellaElenco(int riga, int colonna, int scelta)
{
    auto *cella = new QTableWidgetItem;
    static_cast<const DelegatoElenco *>(grdRosa->itemDelegateForColumn(colonna))->scegli(*cella, scelta);
    grdRosa->setItem(riga, colonna, cella);
    return cella;
}

void frmImportaTesto::cellaNumero(int riga, int colonna, qint64 valore)
{
    auto *cella = new QTableWidgetItem;
    cella->setData(Qt::EditRole, valore);
    cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grdRosa->setItem(riga, colonna, cella);
}

void frmImportaTesto::cellaTesto(int riga, int colonna, const QString &testo)
{
    auto *cella = new QTableWidgetItem(testo);
    cella->setFlags(cella->flags() & ~Qt::ItemIsEditable);
    grdRosa->setItem(riga, colonna, cella);
}

int frmImportaTesto::scelta(int riga, int colonna) const
{
    return DelegatoElenco::scelta(grdRosa->item(riga, colonna));
}

qint64 frmImportaTesto::numero(int riga, int colonna) const
{
    const QTableWidgetItem *cella = grdRosa->item(riga, colonna);
    return cella ? cella->data(Qt::EditRole).toLongLong() : 0;
}

void frmImportaTesto::riempi(int righe, const std::function<void(int riga)> &riempiRiga)
{
    grdRosa->setUpdatesEnabled(false);
    grdRosa->setRowCount(0);
    grdRosa->setRowCount(righe);
    for (int i = 0; i < righe; ++i)
        riempiRiga(i);
    grdRosa->setUpdatesEnabled(true);
}

void frmImportaTesto::segna(QTableWidgetItem *cella, testo::Abbinamento tipo)
{
    QFont f = cella->font();
    if (tipo == testo::Abbinamento::Esatto) {
        cella->setForeground(QColor(0, 0, 128));
        f.setBold(false);
    } else {
        cella->setForeground(QColor(128, 0, 0));
        f.setBold(true);
    }
    cella->setFont(f);
}

} // namespace qvr

// The window library may have been configured before this header existed.
#include "moc_frmImportaTesto.cpp"
