#include "views/gui/frmSelezioneColonne.h"

#include "common/GuidaInLinea.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "platform/ui/Ui.h"
#include "views/standings/GrigliaClassifica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

frmSelezioneColonne::frmSelezioneColonne(LeagueDb &lega, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : GenericDialog(QStringLiteral("frmSelezioneColonne"), posizioni, ui, parent)
    , m_lega(lega)
{
    setWindowTitle(QStringLiteral("Selezione colonne"));
    auto *layout = new QVBoxLayout(this);

    m_schede = named(new QTabWidget(this), "SSActiveTabs1");
    const auto &colonne = ColonneClassificaGovernate();
    for (int s = 0; s < 5; ++s) {
        auto *pagina = new QWidget(m_schede);
        auto *caselle = new QVBoxLayout(pagina);
        for (int indice : ColonneDellaScheda(s)) {
            const auto it = std::find_if(colonne.begin(), colonne.end(),
                                         [indice](const ColonnaClassifica &c) { return c.indice == indice; });
            auto *casella = new QCheckBox(QString::fromUtf8(it->didascalia), pagina);
            casella->setObjectName(QStringLiteral("chkC%1").arg(indice));
            caselle->addWidget(casella);
            m_caselle.insert(indice, casella);
            connect(casella, &QCheckBox::toggled, this, &frmSelezioneColonne::mostraPreimpostazione);
        }
        caselle->addStretch();
        m_schede->addTab(pagina, QString::fromLatin1(SchedeColonneClassifica()[size_t(s)]));
    }
    layout->addWidget(m_schede);

    auto *riga = new QHBoxLayout;
    auto *etichetta = new QLabel(QStringLiteral("Preimposta&zione:"), this);
    m_cmbImp = named(new QComboBox(this), "cmbImp");
    m_cmbImp->setToolTip(QStringLiteral("Impostazioni tipiche per le diverse competizioni"));
    m_cmbImp->addItems(VociPreimpostazioneColonne());
    m_cmbImp->setCurrentIndex(-1);
    etichetta->setBuddy(m_cmbImp);
    riga->addWidget(etichetta);
    riga->addWidget(m_cmbImp, 1);
    layout->addLayout(riga);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    auto *btnOk = named(new QPushButton(QStringLiteral("&OK"), this), "btnOk");
    auto *btnAnnulla = named(new QPushButton(QStringLiteral("&Annulla"), this), "btnAnnulla");
    auto *btnHelp = named(new QPushButton(QStringLiteral("&Guida"), this), "btnHelp");
    btnOk->setDefault(true);
    for (QPushButton *b : {btnOk, btnAnnulla, btnHelp})
        pulsanti->addWidget(b);
    layout->addLayout(pulsanti);

    m_txtIDGirone = named(new QLineEdit(this), "txtIDGirone");
    m_txtIDGirone->hide();
    m_txtRetval = named(new QLineEdit(this), "txtRetval");
    m_txtRetval->hide();

    connect(btnOk, &QPushButton::clicked, this, &frmSelezioneColonne::ok);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmSelezioneColonne::annulla);
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { ApriGuidaContesto(contesto_guida::SelezioneColonne, m_ui); });
    connect(m_cmbImp, &QComboBox::activated, this, &frmSelezioneColonne::preimpostazione);
    restorePlacement();
}

FlagColonneClassifica frmSelezioneColonne::scelta() const
{
    FlagColonneClassifica flag;
    for (auto it = m_caselle.begin(); it != m_caselle.end(); ++it)
        flag.imposta(it.key(), it.value()->isChecked());
    return flag;
}

void frmSelezioneColonne::imposta(const FlagColonneClassifica &flag)
{
    for (auto it = m_caselle.begin(); it != m_caselle.end(); ++it)
        it.value()->setChecked(flag.visibile(it.key()));
    mostraPreimpostazione();
}

void frmSelezioneColonne::mostraPreimpostazione()
{
    // The boxes as they stand name their preset, whoever ticked them; none for a mix.
    m_cmbImp->setCurrentIndex(PreimpostazioneCorrispondente(scelta()));
}

void frmSelezioneColonne::preimpostazione(int indice)
{
    if (const std::optional<FlagColonneClassifica> flag = PreimpostazioneColonne(indice))
        imposta(*flag);
}

void frmSelezioneColonne::ok()
{
    m_txtRetval->setText(QStringLiteral("True"));
    const qint32 girone = m_txtIDGirone->text().trimmed().toInt();
    if (!SalvaColonneClassifica(m_lega, girone, scelta())) {
        ui::Box box;
        box.text = MessaggioColonneNonSalvate(FileColonneClassifica(m_lega.cartellaDati()));
        box.title = QStringLiteral("Selezione colonne");
        box.icon = ui::Icon::Exclamation;
        m_ui.message(box);
    }
    hide();
}

void frmSelezioneColonne::annulla()
{
    setCancelledAnswer();
    hide();
}

void frmSelezioneColonne::setCancelledAnswer()
{
    m_txtRetval->setText(QStringLiteral("False"));
}

} // namespace qvr
