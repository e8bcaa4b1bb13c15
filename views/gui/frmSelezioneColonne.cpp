/*
 * Lets the user choose the visible standings columns, box by box or through a preset, and returns
 * the result as flags. The check boxes hold the choice: scelta reads them, imposta writes them,
 * and the preset combo just reflects them after each toggle. Picking a preset goes the other way,
 * through preimpostazione into imposta. On OK the flags are saved for the group given to the
 * constructor.
 */
#include "views/gui/frmSelezioneColonne.h"

#include "common/GuidaInLinea.h"
#include "common/MouseInAttesa.h"
#include "common/settings/CartellaDati.h"
#include "db/core/LeagueDb.h"
#include "platform/ui/Ui.h"
#include "views/standings/GrigliaClassifica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qvr {

frmSelezioneColonne::frmSelezioneColonne(LeagueDb &lega, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent,
                                         qint32 idGirone, const FlagColonneClassifica &visibili)
    : GenericDialog(QStringLiteral("frmSelezioneColonne"), posizioni, ui, parent)
    , m_lega(lega)
    , m_idGirone(idGirone)
{
    setWindowTitle(QStringLiteral("Selezione colonne"));
    auto *layout = new QVBoxLayout(this);

    m_schede = named(new QTabWidget(this), "SSActiveTabs1");
    const auto &colonne = ColonneClassificaGovernate();
    for (int s = 0; s < 5; ++s) {
        auto *pagina = new QWidget(m_schede);
        auto *caselle = new QVBoxLayout(pagina);
        for (int indice : ColonneDellaScheda(s)) {
            // A tab may list just indices found among the governed columns, since the caption is
            // read from the entry this search returns.
            const auto it = std::find_if(colonne.begin(), colonne.end(),
                                         [indice](const ColonnaClassifica &c) { return c.indice == indice; });
            auto *casella = new QCheckBox(QString::fromUtf8(it->didascalia), pagina);
            casella->setObjectName(QStringLiteral("chkC%1").arg(indice));
            caselle->addWidget(casella);
            // Keyed by column index, the same key the flags use, so scelta and imposta need not
            // know which tab a box is on.
            m_caselle.insert(indice, casella);
            // toggled also answers changes made in code. The combo does not exist yet at this
            // point, but no box changes state before imposta runs at the end of the constructor.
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
    // Adding items to an empty combo selects the first one, so the selection is cleared until the
    // boxes have been compared with the presets.
    m_cmbImp->setCurrentIndex(-1);
    etichetta->setBuddy(m_cmbImp);
    riga->addWidget(etichetta);
    riga->addWidget(m_cmbImp, 1);
    layout->addLayout(riga);

    layout->addLayout(rigaPulsanti(contesto_guida::SelezioneColonne, LatoGuida::Destra));

    // activated answers the user's pick alone. With currentIndexChanged, mostraPreimpostazione
    // would set off preimpostazione and rewrite the boxes.
    connect(m_cmbImp, &QComboBox::activated, this, &frmSelezioneColonne::preimpostazione);
    restorePlacement();
    // Comes last because it needs the boxes and the combo in place.
    imposta(visibili);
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
    // Needed when no box changes state, because toggled is then not emitted and the combo would
    // keep its old entry.
    mostraPreimpostazione();
}

void frmSelezioneColonne::mostraPreimpostazione()
{
    // The boxes as they stand name their preset, whoever ticked them; none for a mix.
    m_cmbImp->setCurrentIndex(PreimpostazioneCorrispondente(scelta()));
}

void frmSelezioneColonne::preimpostazione(int indice)
{
    // An index without a preset leaves the boxes as they are.
    if (const std::optional<FlagColonneClassifica> flag = PreimpostazioneColonne(indice))
        imposta(*flag);
}

bool frmSelezioneColonne::confermabile()
{
    // A failed save is not a reason to keep the dialog open: the user sees the message, and the
    // result is true either way.
    if (!SalvaColonneClassifica(m_lega, m_idGirone, scelta())) {
        ui::Box box;
        box.text = MessaggioColonneNonSalvate(FileColonneClassifica(m_lega.cartellaDati()));
        box.title = QStringLiteral("Selezione colonne");
        box.icon = ui::Icon::Exclamation;
        m_ui.message(box);
    }
    return true;
}

std::optional<FlagColonneClassifica> ScegliColonneClassifica(LeagueDb &lega, SmartDialogs &posizioni, QWidget *parent,
                                                             qint32 idGirone, const FlagColonneClassifica &visibili,
                                                             const MostraDialogo &mostra)
{
    // The arguments after the member pointer are those of the dialog's constructor, in its order.
    return Chiedi<frmSelezioneColonne>(lega.ui(), mostra, &frmSelezioneColonne::scelta, lega, posizioni, lega.ui(), parent,
                                       idGirone, visibili);
}

} // namespace qvr
