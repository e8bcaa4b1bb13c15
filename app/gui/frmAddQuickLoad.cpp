#include "app/gui/frmAddQuickLoad.h"

#include "app/CollegamentoDesktop.h"
#include "app/ContestoApplicazione.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qvr {

frmAddQuickLoad::frmAddQuickLoad(ContestoApplicazione &contesto, QWidget *parent)
    : QDialog(parent)
    , m_contesto(contesto)
{
    setObjectName(QStringLiteral("frmAddQuickLoad"));
    setWindowTitle(QStringLiteral("Quick Loader"));
    setModal(true);
    cartellaAvvioAutomatico = [] { return CartellaAvvioAutomatico(); };
    avviaLoader = [](const QString &programma) { return shell::startDetached(programma, {}); };

    const QString titolo = ui::appTitle().trimmed();
    auto *layout = new QVBoxLayout(this);
    auto *riga = new QHBoxLayout;
    auto *testo = new QLabel(QStringLiteral(
        "Il Quick Loader è un programma che viene avviato con Windows e posiziona una piccola icona nella Traybar del "
        "Sistema Operativo (mostrata qui a fianco)."), this);
    testo->setWordWrap(true);
    riga->addWidget(testo, 1);
    auto *image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    riga->addWidget(image2);
    layout->addLayout(riga);
    layout->addWidget(new QLabel(QStringLiteral("Ha una duplice funzione:"), this));
    const QString voci[] = {
        QStringLiteral("1) Aumenta la velocità di caricamento di ") + titolo
            + QStringLiteral(" (caricando all'avvio del sistema le librerie necessarie al funzionamento)."),
        QStringLiteral("2) Permette di avviare ") + titolo
            + QStringLiteral(" selezionando direttamente la Lega e caricandola nel programma (basta cliccare sull'icona).")};
    for (int i = 0; i < 2; ++i) {
        auto *label2 = new QLabel(voci[i], this);
        label2->setObjectName(QStringLiteral("Label2_") + QString::number(i));
        label2->setWordWrap(true);
        layout->addWidget(label2);
    }
    layout->addWidget(new QLabel(QStringLiteral("Desideri attivare il Quick Loader?"), this));
    auto *label5 = new QLabel(QStringLiteral("Nota: se rispondi No a questa domanda puoi in ogni caso attivarlo "
                                             "manualmente trascinando l'icona \"Quick Loader\" che trovi in Programmi->")
                                  + titolo + QStringLiteral(" nella cartella di Esecuzione Automatica del tuo Sistema."),
                              this);
    label5->setObjectName(QStringLiteral("Label5"));
    label5->setWordWrap(true);
    layout->addWidget(label5);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    auto *btnOk = new QPushButton(QStringLiteral("&Sì"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    auto *btnAnnulla = new QPushButton(QStringLiteral("&No"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    layout->addLayout(pulsanti);
    connect(btnOk, &QPushButton::clicked, this, &frmAddQuickLoad::accetta);
    connect(btnAnnulla, &QPushButton::clicked, this, [this] {
        // Left on for the start-up, which puts the normal pointer back.
        m_contesto.ui.setBusy(true);
        reject();
    });

    if (m_contesto.posizioni)
        RipristinaPosizioneSulloSchermo(*m_contesto.posizioni, this);
}

frmAddQuickLoad::~frmAddQuickLoad()
{
    if (m_contesto.posizioni) {
        WidgetPlacement posizione(this);
        m_contesto.posizioni->SalvaPosizioneForm(posizione);
    }
}

void frmAddQuickLoad::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window waits for the user under the normal pointer: the command that opened it
    // prepared it under the hourglass.
    m_contesto.ui.setBusy(false);
}

void frmAddQuickLoad::accetta()
{
    m_contesto.ui.setBusy(true);
    const CollegamentoDesktop collegamento =
        CollegamentoQuickLoader(cartellaAvvioAutomatico ? cartellaAvvioAutomatico() : QString(),
                                m_contesto.cartellaProgramma);
    // Without the autostart folder no entry is made; the loader still starts, its path
    // being known from the program folder alone.
    if (cartellaAvvioAutomatico && !cartellaAvvioAutomatico().isEmpty())
        CreaCollegamento(collegamento);
    if (avviaLoader)
        avviaLoader(collegamento.destinazione);
    // Left on for the start-up, which puts the normal pointer back.
    m_contesto.ui.setBusy(true);
    accept();
}

} // namespace qvr
