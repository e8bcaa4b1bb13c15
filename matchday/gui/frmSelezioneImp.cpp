#include "matchday/gui/frmSelezioneImp.h"

#include "common/MouseInAttesa.h"
#include "common/gui/frmSelezione.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {
constexpr int kGuidaRiconoscimento = 11510;
} // namespace THIS_FILE
}

frmSelezioneImp::frmSelezioneImp(SmartDialogs &placement, ui::Ui &ui, QWidget *parent, const QString &linea,
                                 const QStringList &giocatori)
    : GenericDialog(QStringLiteral("frmSelezioneImp"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Riconoscimento formazione"));
    auto *testa = new QLabel(QStringLiteral("Questa linea del messaggio in importazione non contiene un giocatore "
                                            "(oppure non è scritto correttamente)."),
                             this);
    testa->setWordWrap(true);
    auto *lblTxt = named(new QLabel(linea, this), "lblTxt");
    lblTxt->setTextFormat(Qt::PlainText);
    lblTxt->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto *spiega = new QLabel(QStringLiteral("Seleziona manualmente il giocatore corrispondente e premi Ok oppure "
                                             "premi Annulla se la linea non indica un giocatore."),
                              this);
    spiega->setWordWrap(true);
    m_lst = named(new QListWidget(this), "lst");
    m_lst->addItems(giocatori);
    QHBoxLayout *pulsanti = rigaPulsanti(THIS_FILE::kGuidaRiconoscimento, LatoGuida::Destra);
    m_btnOk->setEnabled(false);
    auto *btnStop = named(new QPushButton(QStringLiteral("&Stop"), this), "btnStop");
    auto *chkFerma = named(new QCheckBox(QStringLiteral("&Non leggere altre linee"), this), "chkFerma");
    chkFerma->setToolTip(QStringLiteral("Non proseguire con il resto del file in importazione"));
    pulsanti->insertWidget(0, chkFerma);
    pulsanti->insertWidget(pulsanti->indexOf(m_btnHelp), btnStop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(testa);
    layout->addWidget(lblTxt);
    layout->addWidget(spiega);
    layout->addWidget(m_lst, 1);
    layout->addLayout(pulsanti);
    resize(480, 420);

    connect(m_lst, &QListWidget::itemClicked, this, [this] { m_btnOk->setEnabled(true); });
    connect(m_lst, &QListWidget::itemDoubleClicked, this, &frmSelezioneImp::conferma);
    connect(btnStop, &QPushButton::clicked, this, [this] {
        m_stop = true;
        annulla();
    });
}

bool frmSelezioneImp::confermabile()
{
    return m_lst->currentRow() >= 0;
}

int frmSelezioneImp::scelta() const
{
    return confermato() ? m_lst->currentRow() : -1;
}

bool frmSelezioneImp::ferma() const
{
    // Stop stops the reading; OK, Annulla and the close box read on.
    return m_stop;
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
    MouseInAttesa attesa(m_ui);
    frmSelezioneImp dialogo(m_placement, m_ui, m_parent, linea, lista);
    dialogo.exec();
    ferma = dialogo.ferma();
    return dialogo.scelta();
}

} // namespace qvr
