#include "messaging/gui/frmAddCollegamento.h"

#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"
#include "common/WindowPlacement.h"
#include "common/gui/ButtonEnabling.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

frmAddCollegamento::frmAddCollegamento(const cShellLink &shell, DatiCollegamento dati, ui::Ui &ui,
                                       SmartDialogs *posizioni, QWidget *parent)
    : QDialog(parent)
    , m_shell(shell)
    , m_dati(std::move(dati))
    , m_ui(ui)
    , m_posizioni(posizioni)
{
    setObjectName(QStringLiteral("frmAddCollegamento"));
    setWindowTitle(QStringLiteral("Collegamento"));
    const QString titolo = ui::appTitle().trimmed();
    Label1 = new QLabel(QStringLiteral("Creando un collegamento puoi avviare ") + titolo
                            + QStringLiteral(" caricando automaticamente la Lega selezionata. Scegli dove ti risulta "
                                             "più comodo crearlo."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    // A place this desktop lacks, or one that would write where another does, is not offered.
    const QList<int> disponibili = LuoghiDisponibili(m_shell);
    for (int i = 0; i < 7; ++i) {
        Check1[i] = new QCheckBox(QString::fromUtf8(LuoghiCollegamento()[i].etichetta), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->setVisible(disponibili.contains(i));
        layout->addWidget(Check1[i]);
        connect(Check1[i], &QCheckBox::toggled, this, [this] {
            bool qualcuno = false;
            for (QCheckBox *c : Check1)
                qualcuno = qualcuno || c->isChecked();
            AbilitaPulsante(btnOk, qualcuno);
        });
    }
    auto *note = new QGroupBox(QStringLiteral("Note"), this);
    auto *ln = new QVBoxLayout(note);
    Label2 = new QLabel(QStringLiteral("Attenzione: creando un collegamento nella Cartella di Esecuzione Automatica ad "
                                       "ogni avvio del sistema si avvierà ")
                            + titolo + QStringLiteral(" con la Lega selezionata."),
                        note);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    ln->addWidget(Label2);
    layout->addWidget(note);
    btnOk = new QPushButton(QStringLiteral("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setEnabled(false);
    btnAnnulla = new QPushButton(QStringLiteral("&Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnHelp = new QPushButton(QStringLiteral("&Guida"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btnOk);
    pulsanti->addWidget(btnAnnulla);
    pulsanti->addWidget(btnHelp);
    layout->addLayout(pulsanti);
    // As tall as its texts wrapped at this width: the window's least height alone is reckoned
    // with the texts wrapped narrow, and left a blank band around the first.
    layout->activate();
    setFixedSize(440, heightForWidth(440));

    connect(btnOk, &QPushButton::clicked, this, &frmAddCollegamento::ok);
    connect(btnAnnulla, &QPushButton::clicked, this, [this] {
        // Left on for the caller's work; the caller puts the normal pointer back.
        m_ui.setBusy(true);
        reject();
    });
    apriGuida = [this] { ApriGuidaContesto(contesto_guida::CreaCollegamento, m_ui); };
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (apriGuida)
            apriGuida();
    });
    if (m_posizioni)
        RipristinaPosizioneSulloSchermo(*m_posizioni, this);
}

frmAddCollegamento::~frmAddCollegamento()
{
    if (m_posizioni) {
        WidgetPlacement posizione(this);
        m_posizioni->SalvaPosizioneForm(posizione);
    }
}

void frmAddCollegamento::ok()
{
    MouseInAttesa attesa(m_ui);
    QList<int> luoghi;
    for (int i = 0; i < 7; ++i) {
        if (Check1[i]->isChecked())
            luoghi << i;
    }
    const EsitoCollegamenti esito = CreaCollegamentiLega(m_shell, m_dati, luoghi);
    m_ui.information(MessaggioCollegamenti(esito));
    accept();
}

} // namespace qvr
