#include "messaging/gui/frmAudioMsg.h"

#include "common/GuidaInLinea.h"
#include "common/WindowPlacement.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "messaging/Registratore.h"
#include "platform/shell/ShellLink.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QLabel *spia(QWidget *parent, const char *nome, const QString &testo, const QColor &sfondo)
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, sfondo);
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setMinimumWidth(48);
    l->setProperty("testo", testo);
    l->hide();
    return l;
}

QPushButton *pulsante(QWidget *parent, const char *nome, const QString &testo, const QString &suggerimento = {})
{
    auto *b = new QPushButton(testo, parent);
    b->setObjectName(QString::fromLatin1(nome));
    if (!suggerimento.isEmpty())
        b->setToolTip(suggerimento);
    return b;
}

} // namespace THIS_FILE
} // namespace

frmAudioMsg::frmAudioMsg(Registratore &registratore, ui::Ui &ui, SmartDialogs *posizioni, QWidget *parent)
    : QDialog(parent)
    , cartellaTemporanea(QDir::tempPath())
    , m_registratore(registratore)
    , m_ui(ui)
    , m_posizioni(posizioni)
{
    setObjectName(QStringLiteral("frmAudioMsg"));
    setWindowTitle(QStringLiteral("Registrazione messaggio audio"));

    txtMsg = new QLineEdit(QStringLiteral("Messaggio Audio"), this);
    txtMsg->setObjectName(QStringLiteral("txtMsg"));
    txtMsg->setMaxLength(100);
    txtMsg->setToolTip(QStringLiteral("Nome del file del messaggio"));
    txtMsg->installEventFilter(this);
    txtFilename = new QLineEdit(this);
    txtFilename->setObjectName(QStringLiteral("txtFilename"));
    txtFilename->hide();
    chkMsg = new QCheckBox(QStringLiteral("C'e' un messaggio"), this);
    chkMsg->setObjectName(QStringLiteral("chkMsg"));
    chkMsg->hide();

    auto *registratoreBox = new QGroupBox(QStringLiteral("Registratore"), this);
    btnRec = THIS_FILE::pulsante(registratoreBox, "btnRec", QStringLiteral("Rec"), QStringLiteral("Avvia la registrazione"));
    btnStop = THIS_FILE::pulsante(registratoreBox, "btnStop", QStringLiteral("Stop"),
                       QStringLiteral("Ferma la riproduzione/registrazione"));
    btnPlay = THIS_FILE::pulsante(registratoreBox, "btnPlay", QStringLiteral("Play"), QStringLiteral("Avvia la riproduzione"));
    lblRec = THIS_FILE::spia(registratoreBox, "lblRec", QStringLiteral("REC"), QColor(192, 0, 0));
    lblplay = THIS_FILE::spia(registratoreBox, "lblplay", QStringLiteral("PLAY"), QColor(0, 192, 0));
    auto *lr = new QHBoxLayout(registratoreBox);
    for (QWidget *w : {static_cast<QWidget *>(btnRec), static_cast<QWidget *>(btnStop),
                       static_cast<QWidget *>(btnPlay), static_cast<QWidget *>(lblRec), static_cast<QWidget *>(lblplay)})
        lr->addWidget(w);

    btnOk = THIS_FILE::pulsante(this, "btnOk", QStringLiteral("&OK"));
    btnAnnulla = THIS_FILE::pulsante(this, "btnAnnulla", QStringLiteral("&Annulla"));
    btnHelp = THIS_FILE::pulsante(this, "btnHelp", QStringLiteral("&Guida"));
    btnSetAudio = THIS_FILE::pulsante(this, "btnSetAudio", QStringLiteral("Impostazioni"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);

    auto *nome = new QFormLayout;
    auto *etichetta = new QLabel(QStringLiteral("&Nome messaggio:"), this);
    etichetta->setBuddy(txtMsg);
    nome->addRow(etichetta, txtMsg);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(btnSetAudio);
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    pulsanti->addWidget(btnHelp);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nome);
    layout->addWidget(registratoreBox);
    layout->addLayout(pulsanti);
    setFixedWidth(420);

    connect(btnRec, &QPushButton::clicked, this, &frmAudioMsg::rec);
    connect(btnStop, &QPushButton::clicked, this, &frmAudioMsg::stop);
    connect(btnPlay, &QPushButton::clicked, this, &frmAudioMsg::play);
    connect(btnOk, &QPushButton::clicked, this, &frmAudioMsg::ok);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmAudioMsg::annulla);
    connect(txtMsg, &QLineEdit::textChanged, this, &frmAudioMsg::nomeCambiato);
    connect(chkMsg, &QCheckBox::toggled, this, [this](bool acceso) {
        if (acceso && !btnStop->isEnabled())
            AbilitaPulsante(btnOk, true);
    });
    // Both open the window's help topic: the recording device is the desktop's to set up.
    for (QPushButton *guida : {btnHelp, btnSetAudio})
        connect(guida, &QPushButton::clicked, this, [this] { ApriGuidaContesto(contesto_guida::MessaggioVocale, m_ui); });
    connect(Timer1, &QTimer::timeout, this, &frmAudioMsg::lampeggia);
    m_registratore.fermato = [this] { dispositivoFermo(); };

    if (m_posizioni)
        RipristinaPosizioneSulloSchermo(*m_posizioni, this);
    m_aperto = m_registratore.apri();
    AbilitaPulsante(btnStop, false);
    AbilitaPulsante(btnPlay, false);
    AbilitaPulsante(btnOk, false);
    if (!m_aperto) {
        ui::Box box;
        box.text = ui::appTitle().trimmed()
                   + QStringLiteral(" non è stato in grado di aprire la periferica multimediale per la registrazione. ");
        box.icon = ui::Icon::Critical;
        m_ui.message(box);
        txtFilename->clear();
        AbilitaPulsante(btnRec, false);
    }
    Timer1->start();
}

frmAudioMsg::~frmAudioMsg()
{
    m_registratore.fermato = nullptr;
    if (!m_chiuso)
        m_registratore.chiudi();
    if (m_posizioni) {
        WidgetPlacement posizione(this);
        m_posizioni->SalvaPosizioneForm(posizione);
    }
}

bool frmAudioMsg::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == txtMsg) {
        if (evento->type() == QEvent::KeyPress) {
            const QString testo = static_cast<QKeyEvent *>(evento)->text();
            if (testo.size() == 1 && QStringLiteral("?|:/\\'><\"*").contains(testo.front()))
                return true;
        } else if (evento->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, txtMsg, &QLineEdit::selectAll);
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmAudioMsg::rec()
{
    lblRec->show();
    AbilitaPulsante(btnRec, false);
    AbilitaPulsante(btnPlay, false);
    AbilitaPulsante(btnOk, false);
    AbilitaPulsante(btnAnnulla, false);
    AbilitaPulsante(btnStop, true);
    m_registratore.registra();
    chkMsg->setChecked(true);
}

void frmAudioMsg::stop()
{
    lblRec->hide();
    lblplay->hide();
    m_registratore.ferma();
    AbilitaPulsante(btnRec, true);
    AbilitaPulsante(btnAnnulla, true);
    AbilitaPulsante(btnStop, false);
    AbilitaPulsante(btnOk, false);
    if (chkMsg->isChecked()) {
        AbilitaPulsante(btnPlay, true);
        AbilitaPulsante(btnOk, !txtMsg->text().trimmed().isEmpty());
    }
}

void frmAudioMsg::play()
{
    if (!chkMsg->isChecked())
        return;
    lblplay->show();
    AbilitaPulsante(btnStop, true);
    AbilitaPulsante(btnPlay, false);
    AbilitaPulsante(btnRec, false);
    AbilitaPulsante(btnOk, false);
    AbilitaPulsante(btnAnnulla, false);
    m_registratore.riproduci();
}

void frmAudioMsg::dispositivoFermo()
{
    lblRec->hide();
    lblplay->hide();
    m_registratore.ferma();
    AbilitaPulsante(btnRec, true);
    AbilitaPulsante(btnStop, false);
    AbilitaPulsante(btnOk, false);
    if (chkMsg->isChecked()) {
        AbilitaPulsante(btnPlay, true);
        AbilitaPulsante(btnAnnulla, true);
        AbilitaPulsante(btnOk, !txtMsg->text().trimmed().isEmpty());
    }
}

void frmAudioMsg::nomeCambiato()
{
    AbilitaPulsante(btnOk, !txtMsg->text().trimmed().isEmpty() && chkMsg->isChecked());
}

void frmAudioMsg::lampeggia()
{
    for (QLabel *spia : {lblRec, lblplay})
        spia->setText(spia->text().isEmpty() ? spia->property("testo").toString() : QString());
}

void frmAudioMsg::ok()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    m_ui.setBusy(true);
    // The name becomes a bare file name of the temporary folder, whatever was typed or set.
    const QString percorso =
        QDir(cartellaTemporanea).filePath(NomeFileSicuro(txtMsg->text().trimmed()) + QStringLiteral(".wav"));
    QFile::remove(percorso);
    const bool salvato = m_registratore.salva(percorso);
    m_registratore.chiudi();
    m_chiuso = true;
    if (salvato) {
        txtFilename->setText(percorso);
    } else {
        txtFilename->clear();
        m_ui.setBusy(false);
        m_ui.exclamation(QStringLiteral("Non è stato possibile salvare il messaggio audio in ") + percorso + u'.');
    }
    hide();
    done(salvato ? QDialog::Accepted : QDialog::Rejected);
}

void frmAudioMsg::annulla()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    m_ui.setBusy(true);
    m_registratore.chiudi();
    m_chiuso = true;
    txtFilename->clear();
    hide();
    done(QDialog::Rejected);
}

void frmAudioMsg::reject()
{
    annulla();
}

void frmAudioMsg::closeEvent(QCloseEvent *event)
{
    if (!m_chiuso)
        annulla();
    event->accept();
}

} // namespace qvr
