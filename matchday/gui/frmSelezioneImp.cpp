#include "matchday/gui/frmSelezioneImp.h"

#include "common/gui/frmSelezione.h"
#include "matchday/gui/FinestraArchivio.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {
constexpr int kGuidaRiconoscimento = 11510;
} // namespace THIS_FILE
}

frmSelezioneImp::frmSelezioneImp(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmSelezioneImp"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Riconoscimento formazione"));
    auto *testa = new QLabel(QStringLiteral("Questa linea del messaggio in importazione non contiene un giocatore "
                                            "(oppure non è scritto correttamente)."),
                             this);
    testa->setWordWrap(true);
    lblTxt = new QLabel(this);
    lblTxt->setObjectName(QStringLiteral("lblTxt"));
    lblTxt->setTextFormat(Qt::PlainText);
    lblTxt->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto *spiega = new QLabel(QStringLiteral("Seleziona manualmente il giocatore corrispondente e premi Ok oppure "
                                             "premi Annulla se la linea non indica un giocatore."),
                              this);
    spiega->setWordWrap(true);
    lst = new QListWidget(this);
    lst->setObjectName(QStringLiteral("lst"));
    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnAnnulla = new QPushButton(QStringLiteral("&Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnStop = new QPushButton(QStringLiteral("&Stop"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnHelp = new QPushButton(QStringLiteral("&Guida"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    chkFerma = new QCheckBox(QStringLiteral("&Non leggere altre linee"), this);
    chkFerma->setObjectName(QStringLiteral("chkFerma"));
    chkFerma->setToolTip(QStringLiteral("Non proseguire con il resto del file in importazione"));
    txtSelected = new QLineEdit(this);
    txtSelected->setObjectName(QStringLiteral("txtSelected"));
    txtSelected->hide();
    txtItemData = new QLineEdit(this);
    txtItemData->setObjectName(QStringLiteral("txtItemData"));
    txtItemData->hide();

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(chkFerma);
    pulsanti->addStretch();
    for (QPushButton *b : {btnOk, btnAnnulla, btnStop, btnHelp})
        pulsanti->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(testa);
    layout->addWidget(lblTxt);
    layout->addWidget(spiega);
    layout->addWidget(lst, 1);
    layout->addLayout(pulsanti);
    resize(480, 420);

    connect(lst, &QListWidget::itemClicked, this, [this] { btnOk->setEnabled(true); });
    connect(lst, &QListWidget::itemDoubleClicked, this, [this] { rispondi(lst->currentRow(), false); });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (lst->currentRow() >= 0)
            rispondi(lst->currentRow(), false);
    });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { rispondi(-1, false); });
    connect(btnStop, &QPushButton::clicked, this, [this] { rispondi(-1, true); });
    connect(btnHelp, &QPushButton::clicked, this, [] { ApriGuidaArchivio(THIS_FILE::kGuidaRiconoscimento); });
}

void frmSelezioneImp::rispondi(int selezionata, bool ferma)
{
    chkFerma->setChecked(ferma);
    txtSelected->setText(QString::number(selezionata));
    if (selezionata >= 0)
        txtItemData->setText(QString::number(selezionata));
    hide();
}

void frmSelezioneImp::setCancelledAnswer()
{
    chkFerma->setChecked(false);
    txtSelected->setText(QStringLiteral("-1"));
}

int DialoghiRiconoscimentoQt::scegliTraPiu(const QString &linea, const QStringList &candidati)
{
    DomandaSelezione domanda;
    domanda.titolo = QStringLiteral("Selezione giocatore");
    domanda.richiesta = QStringLiteral("Piu' di un giocatore è stato trovato nella ricerca di '") + linea +
                        QStringLiteral("'. Selezionare quello effettivo:");
    for (int k = 0; k < candidati.size(); ++k)
        domanda.voci.append({candidati.at(k), k});
    return ScegliVoce(m_placement, m_ui, m_parent, domanda).value_or(-1);
}

int DialoghiRiconoscimentoQt::scegliNonRiconosciuto(const QString &linea, const QStringList &lista, bool &ferma)
{
    frmSelezioneImp dialogo(m_placement, m_ui, m_parent);
    dialogo.lst->addItems(lista);
    dialogo.lblTxt->setText(linea);
    dialogo.btnOk->setEnabled(false);
    dialogo.txtSelected->setText(QStringLiteral("-1"));
    dialogo.exec();
    ferma = dialogo.chkFerma->isChecked();
    return dialogo.txtSelected->text().toInt();
}

} // namespace qvr
