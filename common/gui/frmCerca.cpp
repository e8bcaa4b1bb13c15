#include "common/gui/frmCerca.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

QLabel *hint(QWidget *parent, const char *name, const QString &text)
{
    auto *label = named(new QLabel(text, parent), name);
    label->setWordWrap(true);
    return label;
}

} // namespace THIS_FILE
} // namespace

frmCerca::frmCerca(SmartDialogs &placement, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmCerca"), placement, ui, parent)
{
    setWindowTitle(QStringLiteral("Ricerca"));

    m_txtNome = named(new QLineEdit(this), "txtNome");
    m_txtNome->setMaxLength(40);
    auto *label1 = named(new QLabel(QStringLiteral("&Giocatore:"), this), "Label1");
    label1->setBuddy(m_txtNome);
    auto *label3 = THIS_FILE::hint(this, "Label3",
                        QStringLiteral("E' possibile inserire il nome completo del giocatore o una parte dello "
                                       "stesso (per esempio Tarb per Tarbelli)."));

    m_Frame1 = named(new QGroupBox(QStringLiteral("Inizia ricerca"), this), "Frame1");
    m_optInizio = named(new QRadioButton(QStringLiteral("Dall'&inizio"), m_Frame1), "optInizio");
    m_optUltimo = named(new QRadioButton(QStringLiteral("Dall'&ultimo trovato"), m_Frame1), "optUltimo");
    m_optInizio->setChecked(true);
    auto *label2 = THIS_FILE::hint(m_Frame1, "Label2",
                        QStringLiteral("Suggerimento: per effettuare una seconda ricerca con lo stesso nome, tieni "
                                       "premuto il tasto Ctrl mentre clicchi sul pulsante di ricerca nella finestra "
                                       "precedente."));
    auto *frameLayout = new QVBoxLayout(m_Frame1);
    frameLayout->addWidget(m_optInizio);
    frameLayout->addWidget(m_optUltimo);
    frameLayout->addWidget(label2);

    m_Image1 = named(new QLabel(this), "Image1");
    m_btnCerca = named(new QPushButton(QStringLiteral("&Cerca"), this), "btnCerca");
    m_btnCerca->setDefault(true);
    m_btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    m_txtRetVal = named(new QLineEdit(this), "txtRetVal");
    m_txtRetVal->hide();

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(m_Image1);
    nameRow->addWidget(label1);
    nameRow->addWidget(m_txtNome, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnCerca);
    buttons->addWidget(m_btnAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(label3);
    layout->addWidget(m_Frame1);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(m_btnCerca, &QPushButton::clicked, this, [this] { answer(QStringLiteral("True")); });
    connect(m_btnAnnulla, &QPushButton::clicked, this, [this] { answer(QStringLiteral("False")); });
    m_txtNome->installEventFilter(this);

    restorePlacement();
}

void frmCerca::answer(const QString &value)
{
    m_txtRetVal->setText(value);
    hide();
}

QString frmCerca::chiedi(bool tastoCtrl)
{
    if (tastoCtrl) {
        m_optUltimo->setChecked(true);
        m_txtRetVal->setText(QStringLiteral("True"));
    } else {
        m_optInizio->setChecked(true);
        exec();
    }
    return m_txtRetVal->text();
}

void frmCerca::setCancelledAnswer()
{
    m_txtRetVal->setText(QStringLiteral("False"));
}

void frmCerca::showEvent(QShowEvent *event)
{
    GenericDialog::showEvent(event);
    m_txtNome->setFocus();
    m_txtNome->selectAll();
}

bool frmCerca::eventFilter(QObject *watched, QEvent *event)
{
    // Entering the name field selects the whole last text, so typing replaces it.
    if (watched == m_txtNome && event->type() == QEvent::FocusIn)
        m_txtNome->selectAll();
    return GenericDialog::eventFilter(watched, event);
}

} // namespace qvr
