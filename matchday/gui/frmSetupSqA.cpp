/*
 * Edits the header of the open player archive. The constructor builds the widgets, fills them from
 * the database and only then opens a transaction level that stays open while the window is in use.
 * OK checks the series and the names, reads the header again, puts the edited fields into it,
 * writes it and commits the level; Annulla rolls the level back. m_livello is shared by both
 * outcomes, and m_salvato records which one was reached. Database errors go to the LeagueDb, which
 * OK then asks whether the level has failed.
 */
#include "matchday/gui/frmSetupSqA.h"

#include "common/MouseInAttesa.h"
#include "common/TextConversions.h"
#include "db/archive/ArchiveHeader.h"
#include "db/core/LeagueDb.h"
#include "db/core/LivelloComando.h"
#include "db/records/ArchiveRecords.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

namespace {
namespace THIS_FILE {

constexpr int kGuidaSetupSqA = 14000;
// Longest name in characters. It limits the special name while it is typed and the three source
// names when OK is pressed.
constexpr int kLunghezzaNome = 40;

} // namespace THIS_FILE
} // namespace

frmSetupSqA::frmSetupSqA(LeagueDb &db, SmartDialogs &posizioni, ui::Ui &ui, QWidget *parent)
    : FinestraArchivio(QStringLiteral("frmSetupSqA"), posizioni, ui, parent)
    , m_db(db)
{
    setWindowTitle(QStringLiteral("Impostazioni Archivio Giocatori"));
    lblAnno = named(new QLabel(this), "lblAnno");
    lblNomeArchivio = named(new QLabel(this), "lblNomeArchivio");
    // The archive name is data: as plain text a name such as "<b>A</b>" is shown literally, where
    // QLabel's automatic format could take it for markup.
    lblNomeArchivio->setTextFormat(Qt::PlainText);
    auto *archivio = new QFormLayout;
    archivio->addRow(QStringLiteral("Anno Calcistico:"), lblAnno);
    archivio->addRow(QStringLiteral("Nome Archivio:"), lblNomeArchivio);

    auto *serie = named(new QGroupBox(QStringLiteral("Importazione Serie di Voti  "), this), "fraSerie");
    chkSerieA = named(new QCheckBox(QStringLiteral("Serie A"), serie), "chkSerieA");
    chkSerieB = named(new QCheckBox(QStringLiteral("Serie B"), serie), "chkSerieB");
    chkSerieC = named(new QCheckBox(QStringLiteral("Champions League"), serie), "chkSerieC");
    auto *nota = new QLabel(QStringLiteral("Selezionare in queste caselle quali dei file dei voti disponibili è "
                                           "necessario importare in questo Archivio."),
                            serie);
    nota->setWordWrap(true);
    auto *serieLayout = new QVBoxLayout(serie);
    auto *caselle = new QHBoxLayout;
    caselle->addWidget(chkSerieA);
    caselle->addWidget(chkSerieB);
    caselle->addWidget(chkSerieC);
    serieLayout->addLayout(caselle);
    serieLayout->addWidget(nota);

    auto *nomi = named(new QGroupBox(QStringLiteral("Nomi quotidiani"), this), "fraNomi");
    auto *nomiLayout = new QFormLayout(nomi);
    for (int i = 0; i < 3; ++i) {
        // The array counts from 0 and the names from 1: element 0 is "txtQ1", and its label's
        // mnemonic Alt+1 moves the focus to it through the buddy.
        txtQ[size_t(i)] = new QLineEdit(nomi);
        txtQ[size_t(i)]->setObjectName(QStringLiteral("txtQ%1").arg(i + 1));
        auto *etichetta = new QLabel(QStringLiteral("Quotidiano &%1:").arg(i + 1), nomi);
        etichetta->setBuddy(txtQ[size_t(i)]);
        nomiLayout->addRow(etichetta, txtQ[size_t(i)]);
    }
    txtNomeSpeciale = named(new QLineEdit(this), "txtNomeSpeciale");
    txtNomeSpeciale->setMaxLength(THIS_FILE::kLunghezzaNome);
    auto *speciale = new QFormLayout;
    auto *etichettaSpeciale = new QLabel(QStringLiteral("Nome Punto &Speciale:"), this);
    etichettaSpeciale->setBuddy(txtNomeSpeciale);
    speciale->addRow(etichettaSpeciale, txtNomeSpeciale);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(archivio);
    layout->addWidget(serie);
    layout->addWidget(nomi);
    layout->addLayout(speciale);
    layout->addLayout(rigaPulsanti(THIS_FILE::kGuidaSetupSqA));
    setMinimumWidth(420);

    ripristinaPosizione();
    // The reading comes before the level, so the level covers only the work of OK. m_livello must
    // exist before the window is shown, since both OK and Annulla go through it.
    CaricaNomiQuotidiani();
    m_livello = std::make_unique<LivelloComando>(m_db);
}

// A level still open (the window destroyed without OK or Annulla) is rolled back.
frmSetupSqA::~frmSetupSqA() = default;

void frmSetupSqA::CaricaNomiQuotidiani()
{
    // Declared outside the try because the fields below are filled from it in either case; after a
    // reported error they show whatever it holds at that point.
    cArchivioA a;
    try {
        LeggiArchivio(m_db, a);
        lblAnno->setText(FormatStagione(qint16(GetParametroLega(m_db, ParametroLega::AnnoArchivio).toInt())));
        lblNomeArchivio->setText(GetParametroLega(m_db, ParametroLega::NomeArchivio).toString().trimmed());
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmSetupSqA"));
    }
    txtQ[0]->setText(a.NomeQuot1);
    txtQ[1]->setText(a.NomeQuot2);
    txtQ[2]->setText(a.NomeQuot3);
    chkSerieA->setChecked(a.ImportaA);
    chkSerieB->setChecked(a.ImportaB);
    chkSerieC->setChecked(a.ImportaC);
    txtNomeSpeciale->setText(a.NomeSpeciale.trimmed());
}

bool frmSetupSqA::confermabile()
{
    MouseInAttesa attesa(m_ui);
    // Counts the ticked series: Serie A with Champions League gives 2. Zero refuses OK, one passes
    // silently, and two or three bring the warning below.
    const int serie = int(chkSerieA->isChecked()) + int(chkSerieB->isChecked()) + int(chkSerieC->isChecked());
    if (serie == 0) {
        m_ui.exclamation(QStringLiteral("Almeno una serie di importazione deve essere specificata."));
        return false;
    }
    // The header holds 40 characters per name: a longer one is refused here, with the
    // window still open, rather than by a failed write.
    for (QLineEdit *nome : txtQ)
        if (nome->text().trimmed().size() > THIS_FILE::kLunghezzaNome) {
            m_ui.exclamation(QStringLiteral("Il nome di un quotidiano non può superare i 40 caratteri."));
            nome->setFocus();
            return false;
        }
    // Only a warning: the user cannot refuse here, and the header is still written after the box
    // is closed.
    if (serie > 1)
        m_ui.critical(QStringLiteral("Attenzione: sono state selezionate più Serie da importare in questo Archivio. "
                                     "Effettuare questa operazione SOLO se questo è l'unione di due Archivi delle "
                                     "Serie corrispondenti! Consultare le istruzioni in caso di dubbi."));
    cArchivioA a;
    try {
        // The header is read again and only the fields edited here are replaced. Writing a fresh
        // cArchivioA instead would overwrite the header's other fields with defaults.
        LeggiArchivio(m_db, a);
        a.NomeQuot1 = txtQ[0]->text().trimmed();
        a.NomeQuot2 = txtQ[1]->text().trimmed();
        a.NomeQuot3 = txtQ[2]->text().trimmed();
        a.NomeSpeciale = txtNomeSpeciale->text().trimmed();
        a.ImportaA = chkSerieA->isChecked();
        a.ImportaB = chkSerieB->isChecked();
        a.ImportaC = chkSerieC->isChecked();
        AggiornaArchivio(m_db, a);
    } catch (const dao::DaoError &errore) {
        m_db.GestisciErroreDB(errore, QStringLiteral("frmSetupSqA"));
    }
    // A failed write was reported and undid the window's level: the window ends as Annulla.
    if (m_db.LivelloInternoFallito()) {
        annulla();
        return false;
    }
    // The flag takes the result of the commit itself, so salvato() can be false after OK. The
    // window closes in both cases.
    m_salvato = m_livello->Conferma();
    return true;
}

void frmSetupSqA::annullamento()
{
    // Undoes what was written since the constructor opened the level, and clears the flag so that
    // salvato() reports nothing stored.
    m_livello->Annulla();
    m_salvato = false;
}

} // namespace qvr
