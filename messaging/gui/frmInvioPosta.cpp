#include "messaging/gui/frmInvioPosta.h"

#include "platform/mail/Mail.h"
#include "platform/ui/Ui.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace qvr {

frmInvioPosta::frmInvioPosta(mail::Progress &avanzamento, QWidget *parent)
    : QDialog(parent)
    , m_avanzamento(avanzamento)
{
    setObjectName(QStringLiteral("frmInvioPosta"));
    setWindowTitle(ui::appTitle());
    setModal(true);
    lblStato = new QLabel(QStringLiteral("Invio del messaggio in corso..."), this);
    lblStato->setObjectName(QStringLiteral("lblStato"));
    prcInvio = new QProgressBar(this);
    prcInvio->setObjectName(QStringLiteral("prcInvio"));
    prcInvio->setRange(0, 0); // busy until the size of the message is known
    prcInvio->setTextVisible(false);
    btnStop = new QPushButton(QStringLiteral("&Stop"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    btnStop->setToolTip(QStringLiteral("Interrompe l'invio del messaggio"));

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnStop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblStato);
    layout->addWidget(prcInvio);
    layout->addLayout(pulsanti);
    setMinimumWidth(360);

    m_orologio = new QTimer(this);
    m_orologio->setInterval(100);
    connect(m_orologio, &QTimer::timeout, this, &frmInvioPosta::aggiorna);
    connect(btnStop, &QPushButton::clicked, this, &frmInvioPosta::ferma);
}

bool frmInvioPosta::esegui(const std::function<bool()> &invio)
{
    bool inviata = false;
    const std::unique_ptr<QThread> filo(QThread::create([&] { inviata = invio(); }));
    connect(filo.get(), &QThread::finished, this, [this] {
        m_finito = true;
        m_orologio->stop();
        accept();
    });
    m_orologio->start();
    filo->start();
    exec();
    filo->wait();
    return inviata;
}

void frmInvioPosta::aggiorna()
{
    const qint64 totale = m_avanzamento.total;
    if (totale <= 0)
        return;
    // The bar counts kilobytes, so a message of any size fits its range.
    prcInvio->setRange(0, int(qMax<qint64>(1, totale / 1024)));
    prcInvio->setValue(int(qMin<qint64>(m_avanzamento.sent, totale) / 1024));
}

void frmInvioPosta::ferma()
{
    m_avanzamento.stop = true;
    lblStato->setText(QStringLiteral("Interruzione dell'invio in corso..."));
    btnStop->setEnabled(false);
}

void frmInvioPosta::reject()
{
    // Esc stops the send; the window goes once the send has ended.
    if (m_finito)
        QDialog::reject();
    else
        ferma();
}

void frmInvioPosta::closeEvent(QCloseEvent *event)
{
    if (m_finito) {
        event->accept();
        return;
    }
    ferma();
    event->ignore();
}

} // namespace qvr
