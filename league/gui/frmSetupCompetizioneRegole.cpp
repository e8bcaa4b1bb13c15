// The competition rules window: loading a competition, the dependencies between its controls,
// and OK's checks and saving.
#include "league/gui/frmSetupCompetizione.h"

#include "common/MouseInAttesa.h"
#include "common/NumeroCella.h"
#include "common/Numbers.h"
#include "common/OutsidePrograms.h"
#include "db/archive/ArchiveHeader.h"
#include "db/records/ArchiveRecords.h"
#include "db/core/LeagueDb.h"
#include "db/settings/CompetitionLists.h"
#include "db/settings/CompetitionRules.h"
#include "db/settings/Formations.h"
#include "league/CompetitionBands.h"
#include "league/DefaultRecords.h"
#include "output/gui/UpDown.h"
#include "platform/dao/DaoError.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

// A decimal value in a text box or counter: the shortest form, with the decimal comma.
QString testoDecimale(double v)
{
    // Fifteen significant digits hide the binary residue of sums: 0.1 + 0.2 is shown as 0,3, and
    // 6.5 as 6,5. No thousands separator is ever written, so the replace touches the decimal point
    // alone.
    return QString::number(v, 'g', 15).replace(u'.', u',');
}

// A text box read as a decimal number written with the comma (or a point).
std::optional<double> numeroDa(const QString &testo)
{
    // Every comma becomes a point, so 2,5 and 2.5 both give 2.5, while a number with a thousands
    // separator such as 1.234,5 turns into 1.234.5 and is refused. Blanks at the ends are
    // tolerated; an empty text is refused.
    QString t = testo.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    // An empty optional keeps text that is no number distinct from a typed 0, which is a valid
    // value for the caller.
    if (!ok)
        return std::nullopt;
    return v;
}

// Pairs each role's no-limit box with its list. The wiring, onBenchRuolo and onBenchCombo all loop
// over it. The total's own pair is left out on purpose: the total is computed from these four, and
// adding it here would make it count itself.
const char *const kRuoliPanchina[4][2] = {
    {"chkNoLimitP", "cmbPanchinaP"}, {"chkNoLimitD", "cmbPanchinaD"}, {"chkNoLimitC", "cmbPanchinaC"}, {"chkNoLimitA", "cmbPanchinaA"}};

} // namespace THIS_FILE
} // namespace

// The handlers wired in collegaDipendenze run only when a box changes state, so what an unticked
// box implies (hidden grids, disabled fields) has to be set by hand here. A control made dependent
// on a box there needs its starting state here as well.
void frmSetupCompetizione::statoIniziale()
{
    // The lookups go by name and the result is used at once, so the controls must already be
    // registered in m_controlli under exactly these names when this runs.
    for (const char *nascosto : {"fra2Quot", "fra3quot", "chkNoLimitSost", "chkDifeVotoDufficio", "Label30", "txtVUdife",
                                 "UpDown4", "chkCentVotoDufficio", "Label31", "txtVUCent2", "UpDown5"})
        m_controlli.value(QLatin1String(nascosto))->hide();
    for (Griglia *g : m_griglie)
        mostra(g->controlli, false);
    for (const char *spento : {"chkPortiereNoRigori", "cmbModPortApplica", "chkUsaAttaccoArrotonda", "chkDiff4Dirette",
                               "txtDiff4Valore", "txtDiff10Valore", "txtMin60Valore", "txtMin60Delta", "chkDelta3Dirette",
                               "chkDelta3Drevani", "txtDelta3Valore", "txtMin59Valore", "txtMin59Delta", "txtMin59Almeno"})
        m_controlli.value(QLatin1String(spento))->setEnabled(false);
    // Starting texts, shown until carica replaces them. The decimal point in 0.5 does no harm:
    // numeroDa reads both a point and a comma.
    const std::pair<const char *, const char *> testi[] = {
        {"txtNomeComp", "Campionato"}, {"txtFC", "2"}, {"txtFCSup", "0.5"}, {"txtVU", "4"}, {"txtVUPort", "3"},
        {"txtVuTS", "4"}, {"txtDiff4Valore", "4"}, {"txtDiff10Valore", "10"}, {"txtMin60Valore", "60"},
        {"txtMin60Delta", "6"}, {"txtDelta3Valore", "3"}, {"txtMin59Valore", "59"}, {"txtMin59Delta", "3"},
        {"txtMin59Almeno", "49"}};
    for (const auto &[nome, t] : testi)
        c<QLineEdit>(nome)->setText(QString::fromUtf8(t));
}

void frmSetupCompetizione::riempiCombo()
{
    // The archive header supplies the names of the three vote sources, which label both the series
    // boxes and the first three entries of cmbTabellinoGol.
    cArchivioA archivio;
    LeggiArchivio(m_db, archivio);
    const QString fonti[3] = {archivio.NomeQuot1.trimmed(), archivio.NomeQuot2.trimmed(), archivio.NomeQuot3.trimmed()};
    // The ampersand makes the digit the keyboard shortcut of the box: for the first series the
    // caption reads "Usa serie di voti 1" with the 1 underlined, followed by the source's name in
    // brackets.
    for (int i = 1; i <= 3; ++i)
        m_controlli.value(QStringLiteral("chkUsaQuot_") + QString::number(i))
            ->setProperty("text", QStringLiteral("Usa serie di voti &%1 (%2)").arg(i).arg(fonti[i - 1]));
    // A choice of -1 leaves the combo with nothing selected, until carica selects the entry for
    // the loaded record.
    const auto riempi = [this](const char *nome, const QStringList &voci, int scelta) {
        QComboBox *combo = c<QComboBox>(nome);
        combo->addItems(voci);
        combo->setCurrentIndex(scelta);
    };
    // The order of the entries is part of the stored data, because carica and onOk translate
    // between position and value. cmbTabellinoGol stores position + 1, the three cmbRisVoti lists
    // store the position itself. Reordering or inserting entries would change the meaning of
    // competitions already saved.
    riempi("cmbTabellinoGol", {fonti[0], fonti[1], fonti[2], QStringLiteral("[Maggioranza dei tre]")}, 0);
    riempi("cmbRisVoti2VSV", {QStringLiteral("Valore Voto 1"), QStringLiteral("Media (Voto1 + 6)"), QStringLiteral("Senza voto")}, 0);
    riempi("cmbRisVoti3VVSV",
           {QStringLiteral("Media (Voto1 + Voto2)"), QStringLiteral("Media (Voto1 + Voto2 + 6)"), QStringLiteral("Senza voto")}, 0);
    riempi("cmbRisVoti3VSVSV", {QStringLiteral("Valore Voto 1"), QStringLiteral("Media (Voto1 + 6 + 6)"), QStringLiteral("Senza voto")}, 2);
    riempi("cmbPuntiPerVittoria", {QStringLiteral("2"), QStringLiteral("3")}, 0);
    riempi("cmbMediaInglese", {QStringLiteral("Nuova (-3)"), QStringLiteral("Vecchia (-2)")}, -1);
    // The list starts at 0, so an entry's position equals the number it shows: numeri(5) gives six
    // entries, and position 3 reads 3. The bench code relies on this when it adds up positions and
    // saves them as player counts.
    const auto numeri = [](int fino) {
        QStringList l;
        for (int i = 0; i <= fino; ++i)
            l << QString::number(i);
        return l;
    };
    // The four role lists can add up to 5 + 6 + 6 + 6 = 23, more than the 15 the total list
    // reaches, which is why the sums are capped before they are used as a position.
    riempi("cmbPanchinaP", numeri(5), -1);
    for (const char *ruolo : {"cmbPanchinaD", "cmbPanchinaC", "cmbPanchinaA"})
        riempi(ruolo, numeri(6), -1);
    riempi("cmbPanchinaTotale", numeri(15), -1);
}

// Only visibility changes: a hidden control keeps its text and its tick, and the code can still
// read and write it.
void frmSetupCompetizione::mostra(const QList<QWidget *> &controlli, bool visibili)
{
    for (QWidget *w : controlli)
        w->setVisible(visibili);
}

void frmSetupCompetizione::collegaDipendenze()
{
    // toggled is emitted for setChecked as well as for a click, but only if the state really
    // changes. carica therefore drives these same handlers while it loads, and a box that already
    // has the right state triggers nothing.
    const auto suCambio = [this](const char *nome, std::function<void(bool)> azione) {
        connect(c<QCheckBox>(nome), &QCheckBox::toggled, this, std::move(azione));
    };
    for (int i = 1; i <= 3; ++i)
        connect(qobject_cast<QCheckBox *>(m_controlli.value(QStringLiteral("chkUsaQuot_") + QString::number(i))),
                &QCheckBox::toggled, this, [this] { onQuot(); });
    // The bands are read before the two grids are shown, so they appear already filled. Unticking
    // only hides them.
    suCambio("chkConverti", [this](bool t) {
        if (t)
            CaricaFasceGol();
        mostra(m_grdGol->controlli + m_grdGolSup->controlli, t);
    });
    suCambio("chkUsaPortiere", [this](bool t) {
        mostra(m_grdPort->controlli, t);
        c<QCheckBox>("chkPortiereNoRigori")->setEnabled(t);
        c<QComboBox>("cmbModPortApplica")->setEnabled(t);
    });
    // Caption, counter and arrows of an office grade are shown and hidden as one group. The lists
    // are captured by value below, because the handlers outlive this function.
    const QList<QWidget *> contatoreDife = {m_controlli.value(QStringLiteral("Label30")), c<QLabel>("txtVUdife"),
                                            m_controlli.value(QStringLiteral("UpDown4"))};
    const QList<QWidget *> contatoreCent = {m_controlli.value(QStringLiteral("Label31")), c<QLabel>("txtVUCent2"),
                                            m_controlli.value(QStringLiteral("UpDown5"))};
    suCambio("chkUsaDifesa", [this, contatoreDife](bool t) {
        mostra(m_grdDife->controlli + m_grdNumDife->controlli + QList<QWidget *>{c<QCheckBox>("chkDifeVotoDufficio")}, t);
        // The counter needs both conditions: the rule on and its office grade box ticked. Ticking
        // the rule again therefore brings the counter back if the inner box had stayed ticked.
        mostra(contatoreDife, t && c<QCheckBox>("chkDifeVotoDufficio")->isChecked());
    });
    // The two midfield rules exclude each other. Unticking the other box runs its handler at once,
    // which hides its grid before this one is shown. That nested call gets false and does not
    // touch this box, so it ends there. Both rules may be off together.
    suCambio("chkUsaCentMedia", [this, contatoreCent](bool t) {
        if (t)
            c<QCheckBox>("chkUsaCentDiffe")->setChecked(false);
        mostra(m_grdCentMedia->controlli + m_grdCentMediaNum->controlli + QList<QWidget *>{c<QCheckBox>("chkCentVotoDufficio")}, t);
        mostra(contatoreCent, t && c<QCheckBox>("chkCentVotoDufficio")->isChecked());
    });
    suCambio("chkUsaCentDiffe", [this](bool t) {
        if (t)
            c<QCheckBox>("chkUsaCentMedia")->setChecked(false);
        mostra(m_grdCentDiffe->controlli, t);
    });
    suCambio("chkUsaAttacco", [this](bool t) { c<QCheckBox>("chkUsaAttaccoArrotonda")->setEnabled(t); });
    // The office grade boxes of defence and midfield mirror each other, since the record holds a
    // single flag, RegolaDifesaVU, for both. While the defence rule is off a change here is
    // ignored, so neither the counter nor the other box moves.
    suCambio("chkDifeVotoDufficio", [this, contatoreDife](bool t) {
        if (!c<QCheckBox>("chkUsaDifesa")->isChecked())
            return;
        // With both rules on, the midfield handler answers by setting this box to the value it
        // already has, which emits no signal, so the exchange stops after one round. With the
        // midfield rule off, the other box takes the tick but its counter stays hidden until that
        // rule is turned on.
        c<QCheckBox>("chkCentVotoDufficio")->setChecked(t);
        mostra(contatoreDife, t);
    });
    suCambio("chkCentVotoDufficio", [this, contatoreCent](bool t) {
        if (!c<QCheckBox>("chkUsaCentMedia")->isChecked())
            return;
        c<QCheckBox>("chkDifeVotoDufficio")->setChecked(t);
        mostra(contatoreCent, t);
    });

    // Wires a rule box to its text fields, their default values and an optional dependent box.
    // suCambio is borrowed by reference only while this function runs; the connected handler keeps
    // its own copies of the pointers and defaults.
    const auto regola = [this, &suCambio](const char *nome, QList<std::pair<const char *, const char *>> testi,
                                          const char *dipendente) {
        QList<std::pair<QLineEdit *, QString>> campi;
        for (const auto &[campo, valore] : testi)
            campi << std::pair{c<QLineEdit>(campo), QString::fromUtf8(valore)};
        QCheckBox *casella = c<QCheckBox>(nome);
        QCheckBox *dip = dipendente ? c<QCheckBox>(dipendente) : nullptr;
        suCambio(nome, [this, casella, campi, dip](bool) { onRegolaSpeciale(casella, campi, dip); });
    };
    regola("chkDiff4", {{"txtDiff4Valore", "4"}}, "chkDiff4Dirette");
    regola("chkDiff10", {{"txtDiff10Valore", "10"}}, nullptr);
    regola("chkMin60", {{"txtMin60Valore", "60"}, {"txtMin60Delta", "6"}}, nullptr);
    regola("chkMin59", {{"txtMin59Valore", "59"}, {"txtMin59Delta", "3"}, {"txtMin59Almeno", "59"}}, nullptr);
    // These two lines form a chain. Unticking chkDelta3 clears chkDelta3Dirette, and that change
    // in turn clears and disables chkDelta3Drevani. If chkDelta3Dirette was already clear no
    // signal follows, but then chkDelta3Drevani is already disabled.
    regola("chkDelta3", {{"txtDelta3Valore", "3"}}, "chkDelta3Dirette");
    regola("chkDelta3Dirette", {}, "chkDelta3Drevani");

    // A ticked no-limit box greys out the counter and its arrows without erasing the number, so
    // unticking it brings back the same value.
    const std::tuple<const char *, const char *, const char *> limiti[] = {
        {"chkNoLimitSost", "txtMaxSost", "UpDown2"}, {"chkNoLimitRisUff", "txtMaxRisUff", "UpDown1"},
        {"chkNoLimitExtra", "txtMaxExtra", "UpDown3"}};
    for (const auto &[chk, cont, spinNome] : limiti) {
        QWidget *contatore = m_controlli.value(QLatin1String(cont));
        QWidget *spinW = m_controlli.value(QLatin1String(spinNome));
        suCambio(chk, [contatore, spinW](bool t) {
            contatore->setEnabled(!t);
            spinW->setEnabled(!t);
        });
    }
    suCambio("chkNoLimitTotale", [this](bool t) { c<QComboBox>("cmbPanchinaTotale")->setEnabled(!t); });
    for (const auto &ruolo : THIS_FILE::kRuoliPanchina) {
        QCheckBox *casella = c<QCheckBox>(ruolo[0]);
        QComboBox *combo = c<QComboBox>(ruolo[1]);
        connect(casella, &QCheckBox::toggled, this, [this, casella, combo] { onBenchRuolo(casella, combo); });
        // currentIndexChanged also fires when code moves the list, as carica does, hence the
        // CaricamentoInCorso test inside onBenchCombo.
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { onBenchCombo(); });
    }

    // One step size serves both arrows, negated for down. A missing bound means no limit in that
    // direction.
    const auto spinConnetti = [this](const char *nome, const char *cont, double passo, std::optional<double> minimo,
                                     std::optional<double> massimo) {
        auto *s = qobject_cast<UpDown *>(m_controlli.value(QLatin1String(nome)));
        QLabel *contatore = c<QLabel>(cont);
        connect(s, &UpDown::up, this, [=, this] { spin(contatore, passo, minimo, massimo); });
        connect(s, &UpDown::down, this, [=, this] { spin(contatore, -passo, minimo, massimo); });
    };
    // The bound of 11 also keeps these two counters clear of 99, the number that stands for no
    // limit in their record fields.
    spinConnetti("UpDown2", "txtMaxSost", 1, 0, 11);
    spinConnetti("UpDown1", "txtMaxRisUff", 1, 0, 11);
    // The field is a whole number of players in a line-up: 99 is beyond any.
    spinConnetti("UpDown3", "txtMaxExtra", 1, 0, 99);
    // The office grades move by half a point and have no bounds.
    spinConnetti("UpDown4", "txtVUdife", 0.5, std::nullopt, std::nullopt);
    spinConnetti("UpDown5", "txtVUCent2", 0.5, std::nullopt, std::nullopt);
    spinConnetti("UpDown8", "txtVUCent", 0.5, std::nullopt, std::nullopt);

    connect(c<QPushButton>("btnKRV"), &QPushButton::clicked, this, &frmSetupCompetizione::onPresetUfficiale);
    connect(c<QPushButton>("btnDudud"), &QPushButton::clicked, this, &frmSetupCompetizione::onPresetGranPremio);
    connect(c<QPushButton>("btnCopiaComp"), &QPushButton::clicked, this, &frmSetupCompetizione::onCopiaComp);
    connect(c<QPushButton>("btnCopiaAltraLega"), &QPushButton::clicked, this, &frmSetupCompetizione::onCopiaAltraLega);
    for (Griglia *g : m_griglie) {
        // cellChanged reports changes made by code as well as by typing, so filling a grid can
        // reach cellaModificata too.
        connect(g->grd, &QTableWidget::cellChanged, this, [this, g](int riga, int) { cellaModificata(*g, riga); });
    }
    // Each row ties three buttons to a grid through a pointer to member, resolved in the loop
    // below. The grids m_grdNumDife and m_grdCentMediaNum have no row here, so they get no add,
    // remove or reorder button from this table.
    const std::tuple<const char *, const char *, const char *, Griglia *frmSetupCompetizione::*> comandi[] = {
        {"btnAddFasciaG", "btnRimFasciaG", "btnRiordinaGol", &frmSetupCompetizione::m_grdGol},
        {"btnAddFasciaSupGol", "btnRimFasciaSupGol", "btnRiordinaSup", &frmSetupCompetizione::m_grdGolSup},
        {"btnAddFasciaP", "btnRimFasciaP", "btnRiordinaPort", &frmSetupCompetizione::m_grdPort},
        {"btnAddFasciaD", "btnRimFasciaD", "btnRiordinaDife", &frmSetupCompetizione::m_grdDife},
        {"btnAddFasciaCm", "btnRimFasciaCm", "btnRiordinaCm", &frmSetupCompetizione::m_grdCentMedia},
        {"btnAddFasciaCd", "btnRimFasciaCd", "btnRiordinaCd", &frmSetupCompetizione::m_grdCentDiffe},
    };
    for (const auto &[add, rim, riord, membro] : comandi) {
        Griglia *g = this->*membro;
        connect(c<QPushButton>(add), &QPushButton::clicked, this, [this, g] { aggiungiFascia(*g); });
        connect(c<QPushButton>(rim), &QPushButton::clicked, this, [this, g] { rimuoviFascia(*g); });
        connect(c<QPushButton>(riord), &QPushButton::clicked, this, [this, g] { ricaricaGriglia(*g); });
    }
    connect(c<QPushButton>("btnFasceNew"), &QPushButton::clicked, this, [this] { impostaFasce(*m_grdGol, int(InsiemeFasce::GolNuove)); });
    connect(c<QPushButton>("btnFasceOld"), &QPushButton::clicked, this, [this] { impostaFasce(*m_grdGol, int(InsiemeFasce::GolVecchie)); });
    connect(c<QPushButton>("btnFasceSupNew"), &QPushButton::clicked, this,
            [this] { impostaFasce(*m_grdGolSup, int(InsiemeFasce::SuppleNuove)); });
    connect(c<QPushButton>("btnFasceSupOld"), &QPushButton::clicked, this,
            [this] { impostaFasce(*m_grdGolSup, int(InsiemeFasce::SuppleVecchie)); });
}

// Adapts the window to the number of vote series in use: one forces the precise calculation off
// and locks it, two leave the choice open, three tick it but still let the user clear it.
void frmSetupCompetizione::onQuot()
{
    int n = 0;
    for (int i = 1; i <= 3; ++i)
        n += qobject_cast<QCheckBox *>(m_controlli.value(QStringLiteral("chkUsaQuot_") + QString::number(i)))->isChecked();
    QWidget *fra2 = m_controlli.value(QStringLiteral("fra2Quot"));
    QWidget *fra3 = m_controlli.value(QStringLiteral("fra3quot"));
    QCheckBox *preciso = c<QCheckBox>("chkCalcoloPreciso");
    // No series at all is a passing state, for instance while the user swaps the only one ticked
    // for another. The window then stays as it was; onOk refuses to save in that state.
    if (n == 0)
        return;
    fra2->setVisible(n == 2);
    fra3->setVisible(n == 3);
    if (n == 1)
        preciso->setChecked(false);
    if (n == 3)
        preciso->setChecked(true);
    preciso->setEnabled(n > 1);
}

// Runs when a role's no-limit box changes, and decides whether the bench total is computed or
// chosen by the user.
void frmSetupCompetizione::onBenchRuolo(QCheckBox *casella, QComboBox *combo)
{
    combo->setEnabled(!casella->isChecked());
    // While a record loads only the list's enabled state follows the box. The rest would replace
    // the stored total and its no-limit tick.
    if (CaricamentoInCorso)
        return;
    QCheckBox *senzaLimite = c<QCheckBox>("chkNoLimitTotale");
    QComboBox *totale = c<QComboBox>("cmbPanchinaTotale");
    bool qualcuna = false;
    for (const auto &ruolo : THIS_FILE::kRuoliPanchina)
        qualcuna = qualcuna || c<QCheckBox>(ruolo[0])->isChecked();
    // With a number set for every role the total is no longer a choice: it is their sum, shown and
    // locked. Roles 1, 2, 2 and 2 give 7; roles 2, 6, 6 and 6 give 20, shown as 15.
    if (!qualcuna) {
        senzaLimite->setEnabled(false);
        int somma = 0;
        // A list with nothing selected is at position -1, and counts as 0 instead of lowering the
        // sum.
        for (const auto &ruolo : THIS_FILE::kRuoliPanchina)
            somma += std::max(0, c<QComboBox>(ruolo[1])->currentIndex());
        // The total list ends at 15: more roles than that lock it there.
        totale->setCurrentIndex(std::min(somma, 15));
        totale->setEnabled(false);
    } else {
        // At least one role is unlimited, so no sum exists and the total becomes the user's choice
        // again, starting from a numeric limit.
        totale->setEnabled(true);
        senzaLimite->setEnabled(true);
        senzaLimite->setChecked(false);
    }
}

// Keeps a locked total in step with the role lists. The total's disabled state is the sign that it
// is not being chosen by hand; an enabled one holds the user's number and is left alone.
void frmSetupCompetizione::onBenchCombo()
{
    QComboBox *totale = c<QComboBox>("cmbPanchinaTotale");
    if (CaricamentoInCorso || totale->isEnabled())
        return;
    int somma = 0;
    for (const auto &ruolo : THIS_FILE::kRuoliPanchina)
        somma += std::max(0, c<QComboBox>(ruolo[1])->currentIndex());
    totale->setCurrentIndex(std::min(somma, 15));
}

// Runs on both ticking and unticking, and each time puts the defaults back: clearing chkMin60
// after typing 62 and ticking it again shows 60. Code that wants other values must therefore tick
// the box first and write the fields afterwards.
void frmSetupCompetizione::onRegolaSpeciale(QCheckBox *casella, const QList<std::pair<QLineEdit *, QString>> &testi,
                                            QCheckBox *dipendente)
{
    const bool t = casella->isChecked();
    for (const auto &[campo, valore] : testi) {
        campo->setEnabled(t);
        campo->setText(valore);
    }
    if (dipendente) {
        dipendente->setEnabled(t);
        // The dependent box is cleared even when its parent is being ticked, so it starts off and
        // has to be set after the parent.
        dipendente->setChecked(false);
    }
}

void frmSetupCompetizione::impostaContatore(QLabel *contatore, const QString &testo)
{
    // This test is also what ends the mirroring below. Writing 5,5 to txtVUCent calls for
    // txtVUCent2, which calls back for txtVUCent; that text is already 5,5 and the call returns.
    // The text must for that reason be set before the twin is called.
    if (contatore->text() == testo)
        return;
    contatore->setText(testo);
    // The two midfield office grades are one value under two captions.
    if (contatore->objectName() == u"txtVUCent")
        impostaContatore(c<QLabel>("txtVUCent2"), testo);
    else if (contatore->objectName() == u"txtVUCent2")
        impostaContatore(c<QLabel>("txtVUCent"), testo);
}

void frmSetupCompetizione::spin(QLabel *contatore, double passo, std::optional<double> minimo, std::optional<double> massimo)
{
    // The label's text is the value itself; no separate number is kept. A step past a bound is
    // refused, not cut to fit: from 11 with a maximum of 11, up gives 12 and nothing changes.
    const double nuovo = StrToDbl(contatore->text()) + passo;
    if ((minimo && nuovo < *minimo) || (massimo && nuovo > *massimo))
        return;
    impostaContatore(contatore, THIS_FILE::testoDecimale(nuovo));
}

// Works from the number in m_txtIDCompetizione: -2 asks for a new competition, -1 for nothing, and
// other numbers name the competition to load. For a load, the order in which controls are set
// matters, because ticking boxes runs the handlers wired in collegaDipendenze.
void frmSetupCompetizione::carica()
{
    MouseInAttesa attesa(m_ui);
    const qint32 id = m_txtIDCompetizione->text().trimmed().toInt();
    if (id == -2) {
        cCompetizione nuova;
        // If the new competition cannot be created there is nothing to edit, so the window closes
        // as if cancelled.
        if (!CreaCompetizioneDefault(m_db, nuova, false, true, true, true, true)) {
            chiudiComeAnnulla();
            return;
        }
        // This call ends once the new number is in the box. The controls are filled by a run of
        // carica that reads that number.
        m_txtIDCompetizione->setText(QString::number(nuova.ID));
        return;
    }
    if (id == -1)
        return;

    QList<cCompetizione> tutte;
    try {
        ListaCompetizioni(m_db, tutte);
    } catch (const dao::DaoError &e) {
        m_db.GestisciErroreDB(e, QStringLiteral("frmSetupCompetizione"));
    }
    QComboBox *altre = c<QComboBox>("cmbCompetizione");
    // The list is rebuilt at each load. It leaves out the competition being edited, which cannot
    // be its own source for a copy, and carries the ID as item data beside the name.
    altre->clear();
    for (const cCompetizione &comp : std::as_const(tutte))
        if (comp.ID != id)
            altre->addItem(comp.Nome.trimmed(), comp.ID);
    altre->setEnabled(altre->count() > 0);
    c<QPushButton>("btnCopiaComp")->setEnabled(altre->count() > 0);
    altre->setCurrentIndex(altre->count() > 0 ? 0 : -1);

    // Starting from an empty record keeps values of an earlier load out. The record then stays in
    // m_competizione, and onOk writes over it field by field, so what no control changes is saved
    // back as it was read.
    m_competizione = cCompetizione{};
    m_competizione.ID = id;
    LeggiCompetizione(m_db, m_competizione);
    const cCompetizione &r = m_competizione;
    const auto chk = [this](const char *nome) { return c<QCheckBox>(nome); };
    const auto numero = [](double v) { return QString::number(v, 'g', 15); };

    c<QLineEdit>("txtNomeComp")->setText(r.Nome.trimmed());
    // Each of these ticks may run onQuot, and the third one sets the precise calculation on. The
    // stored CalcoloPreciso must for that reason be applied after all three; before them it would
    // be overwritten.
    qobject_cast<QCheckBox *>(m_controlli.value(QStringLiteral("chkUsaQuot_1")))->setChecked(r.UsaQuot1);
    qobject_cast<QCheckBox *>(m_controlli.value(QStringLiteral("chkUsaQuot_2")))->setChecked(r.UsaQuot2);
    qobject_cast<QCheckBox *>(m_controlli.value(QStringLiteral("chkUsaQuot_3")))->setChecked(r.UsaQuot3);
    if (chk("chkCalcoloPreciso")->isEnabled())
        chk("chkCalcoloPreciso")->setChecked(r.CalcoloPreciso);
    // A stored value no list holds leaves its combo empty; OK then keeps it.
    c<QComboBox>("cmbTabellinoGol")->setCurrentIndex(r.UsaTabellino >= 1 && r.UsaTabellino <= 4 ? r.UsaTabellino - 1 : -1);
    c<QComboBox>("cmbRisVoti2VSV")->setCurrentIndex(r.RisVoti2vsv <= 2 ? r.RisVoti2vsv : -1);
    c<QComboBox>("cmbRisVoti3VVSV")->setCurrentIndex(r.RisVoti3vvsv <= 2 ? r.RisVoti3vvsv : -1);
    c<QComboBox>("cmbRisVoti3VSVSV")->setCurrentIndex(r.risvoti3vsvsv <= 2 ? r.risvoti3vsvsv : -1);
    chk("chkPredef")->setChecked(r.Predefinita);
    chk("chkAutoIscr")->setChecked(r.AutoIscrizione);
    // A stored value other than 2 is shown as the second entry, 3 points.
    c<QComboBox>("cmbPuntiPerVittoria")->setCurrentIndex(r.PuntiPerVittoria == 2 ? 0 : 1);
    c<QComboBox>("cmbMediaInglese")->setCurrentIndex(r.NuovaMediaInglese ? 0 : 1);
    chk("chkConverti")->setChecked(r.ConvertiPuntiInGol);
    // The box's handler reads the bands only if the tick changes. This call covers the case where
    // the box was already ticked, such as a second load into the same window.
    if (r.ConvertiPuntiInGol)
        CaricaFasceGol();
    // For an unlimited value the counter gets an ordinary number instead of the marker: 99
    // substitutions tick the box and show 3, so that unticking it starts from a usable figure.
    const auto limite = [&](const char *casella, const char *cont, bool senza, const QString &seSenza, int valore) {
        chk(casella)->setChecked(senza);
        impostaContatore(c<QLabel>(cont), senza ? seSenza : QString::number(valore));
    };
    limite("chkNoLimitSost", "txtMaxSost", r.NumeroSostituzioni == 99, QStringLiteral("3"), r.NumeroSostituzioni);
    limite("chkNoLimitRisUff", "txtMaxRisUff", r.NumeroRisUfficio == 99, QStringLiteral("0"), r.NumeroRisUfficio);
    // Here the marker for no limit is -1, not 99, because 99 is a value this counter can really
    // reach.
    limite("chkNoLimitExtra", "txtMaxExtra", r.MaxExtracomunitariInFormazione == -1, QStringLiteral("1"),
           r.MaxExtracomunitariInFormazione);

    // The stored bench numbers are taken as they are. Without the flag, ticking a role's box would
    // clear the total's no-limit tick, and moving a role list while the total is disabled would
    // replace the total with the sum.
    CaricamentoInCorso = true;
    const auto panchina = [&](const char *casella, const char *combo, qint16 valore) {
        QComboBox *cmb = c<QComboBox>(combo);
        if (valore == -1) {
            cmb->setCurrentIndex(0);
            chk(casella)->setChecked(true);
        } else {
            chk(casella)->setChecked(false);
            // A number the list does not reach leaves it empty, and onOk then does not touch the
            // field.
            cmb->setCurrentIndex(valore >= 0 && valore < cmb->count() ? valore : -1);
        }
    };
    panchina("chkNoLimitTotale", "cmbPanchinaTotale", r.GiocInPanchinaTotale);
    panchina("chkNoLimitP", "cmbPanchinaP", r.GiocInPanchinaP);
    panchina("chkNoLimitD", "cmbPanchinaD", r.GiocInPanchinaD);
    panchina("chkNoLimitC", "cmbPanchinaC", r.GiocInPanchinaC);
    panchina("chkNoLimitA", "cmbPanchinaA", r.GiocInPanchinaA);
    CaricamentoInCorso = false;

    CaricaFascePortiere();
    chk("chkUsaPortiere")->setChecked(r.RegolaPortiere);
    chk("chkPortiereNoRigori")->setChecked(r.RegolaPortiereNoRigori);
    c<QComboBox>("cmbModPortApplica")->setCurrentIndex(r.RegolaPortiereAvversario ? 1 : 0);
    CaricaFasceDifesa();
    chk("chkUsaDifesa")->setChecked(r.RegolaDifesa);
    // RegolaDifesaVU is shared with the midfield rule, so on its own it does not prove that the
    // defence grade is in use; both flags are needed here.
    chk("chkDifeVotoDufficio")->setChecked(r.RegolaDifesa && r.RegolaDifesaVU);
    if (r.RegolaDifesa)
        impostaContatore(c<QLabel>("txtVUdife"), r.RegolaDifesaVU ? THIS_FILE::testoDecimale(r.VUDifensore) : QStringLiteral("5"));
    CaricaFasceCentrocampoDiffe();
    chk("chkUsaCentDiffe")->setChecked(r.RegolaCentDiffe);
    CaricaFasceCentrocampoMedia();
    // Ticking this box clears chkUsaCentDiffe through its handler, so for a record with both
    // midfield rules on, the media rule is the one left ticked.
    chk("chkUsaCentMedia")->setChecked(r.RegolaCentMedia);
    if (r.RegolaCentMedia) {
        chk("chkCentVotoDufficio")->setChecked(r.RegolaDifesaVU);
        impostaContatore(c<QLabel>("txtVUCent2"), r.RegolaDifesaVU ? THIS_FILE::testoDecimale(r.VUCentrocampista) : QStringLiteral("5"));
    }
    chk("chkUsaAttacco")->setChecked(r.RegolaAttacco);
    chk("chkUsaAttaccoArrotonda")->setChecked(r.RegolaAttaccoArrotonda);
    // The tick comes first because onRegolaSpeciale answers it by writing the defaults. With a
    // stored 62 for chkMin60 the handler puts 60 in the field and the loop then replaces it with
    // 62. For a rule that is off the fields are not written here.
    const auto regola = [&](const char *casella, bool attiva, QList<std::pair<const char *, double>> valori) {
        chk(casella)->setChecked(attiva);
        if (attiva)
            for (const auto &[campo, v] : valori)
                c<QLineEdit>(campo)->setText(numero(v));
    };
    regola("chkDiff4", r.RegolaDiff4, {{"txtDiff4Valore", r.RegolaDiff4Valore}});
    // Set after chkDiff4, whose handler clears this box. The same holds further down: chkDelta3,
    // then chkDelta3Dirette, then chkDelta3Drevani.
    chk("chkDiff4Dirette")->setChecked(r.RegolaDiff4Dirette);
    regola("chkDiff10", r.RegolaDiff10, {{"txtDiff10Valore", r.RegolaDiff10Valore}});
    regola("chkMin60", r.RegolaMin60, {{"txtMin60Valore", r.RegolaMin60Valore}, {"txtMin60Delta", r.RegolaMin60Delta}});
    regola("chkDelta3", r.RegolaDelta3, {{"txtDelta3Valore", r.RegolaDelta3Valore}});
    chk("chkDelta3Dirette")->setChecked(r.RegolaDelta3Dirette);
    chk("chkDelta3Drevani")->setChecked(r.RegolaDelta3Drevani);
    regola("chkMin59", r.RegolaMin59,
           {{"txtMin59Valore", r.RegolaMin59Valore}, {"txtMin59Delta", r.RegolaMin59Delta}, {"txtMin59Almeno", r.RegolaMin59Almeno}});
    chk("chkNonApplicareRegoleSupple")->setChecked(r.NonApplicareRegoleSupple);
    chk("chkTuttiRigoristi")->setChecked(r.TuttiRigoristi);

    // The position in this array is the row in m_grdPaz. onOk has a matching array of pointers;
    // the two orders and the grid's rows must change together, or points would be saved under the
    // wrong event.
    const double punti[19] = {r.PAzAmm, r.PAzEsp, r.PAzGolFattoP, r.PAzGolFattoD, r.PAzGolFattoC, r.PAzGolFattoA,
                              r.PAzGolFattoRigP, r.PAzGolFattoRigD, r.PAzGolFattoRigC, r.PAzGolFattoRigA,
                              r.PAzGolPareggio, r.PAzGolVittoria, r.PAzGolSubito, r.PAzGolSubitoRigore, r.PAzAutogol,
                              r.PAzAssist, r.PAzRigSba, r.PAzRigPar, r.PAzPort0Gol};
    for (int i = 0; i < 19; ++i)
        m_grdPaz->item(i, 1)->setText(TestoNumeroCella(punti[i], 2));
    const std::pair<bool, QString> speciali[3] = {
        {r.UsaSpeciale1, r.NomeSpeciale1}, {r.UsaSpeciale2, r.NomeSpeciale2}, {r.UsaSpeciale3, r.NomeSpeciale3}};
    // An unused special modifier shows a placeholder name. It does not reach the record, because
    // onOk stores an empty name for an unticked row.
    for (int i = 0; i < 3; ++i) {
        m_grdSpeciali->item(i, 0)->setText(speciali[i].first ? speciali[i].second.trimmed()
                                                             : QStringLiteral("Nome speciale ") + QString::number(i + 1));
        m_grdSpeciali->item(i, 1)->setCheckState(speciali[i].first ? Qt::Checked : Qt::Unchecked);
    }
    c<QLineEdit>("txtFC")->setText(THIS_FILE::testoDecimale(r.FattoreCampo));
    c<QLineEdit>("txtFCSup")->setText(THIS_FILE::testoDecimale(r.FattoreCampoSupple));
    c<QLineEdit>("txtVU")->setText(THIS_FILE::testoDecimale(r.VotoDUfficio));
    c<QLineEdit>("txtVuTS")->setText(THIS_FILE::testoDecimale(r.VotoDufficioTS));
    c<QLineEdit>("txtVUPort")->setText(THIS_FILE::testoDecimale(r.VotoDUfficioPort));
    // impostaContatore copies this to txtVUCent2 as well, so after a load both midfield counters
    // show the record's grade.
    impostaContatore(c<QLabel>("txtVUCent"), THIS_FILE::testoDecimale(r.VUCentrocampista));
    CaricaModuliAmmessi();
}

// Common exit for a cancel, a failed creation and a failed save. The database level is cancelled
// before it is released; there may be none, for example after it was already released. m_salvata
// is not touched.
void frmSetupCompetizione::chiudiComeAnnulla()
{
    if (m_livello)
        m_livello->Annulla();
    m_livello.reset();
    hide();
}

void frmSetupCompetizione::annullamento()
{
    // Esc and closing are Annulla.
    onAnnulla();
}

void frmSetupCompetizione::onAnnulla()
{
    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(m_ui);
    chiudiComeAnnulla();
}

// Works in three stages: checks, copying the controls into m_competizione, writing to the
// database. The first check that fails shows its message and returns with the window still open,
// before m_competizione has been changed.
void frmSetupCompetizione::onOk()
{
    ui::Ui &ui = m_ui;
    const auto chk = [this](const char *nome) { return c<QCheckBox>(nome)->isChecked(); };
    const auto quot = [this](int i) {
        return qobject_cast<QCheckBox *>(m_controlli.value(QStringLiteral("chkUsaQuot_") + QString::number(i)))->isChecked();
    };
    // Shared ending of the three band messages. Bands include both their ends, so neighbours are
    // 0.001 apart: one ending at 6.499 is followed by one starting at 6.5.
    const QString regole = QStringLiteral("\n - Per ogni riga, \"Da\" deve essere minore di \"A\";\n - Ogni fascia deve differire di 0.001.");

    if (c<QLineEdit>("txtNomeComp")->text().trimmed().isEmpty())
        return ui.information(QStringLiteral("La competizione deve avere un nome."));
    if (!quot(1) && !quot(2) && !quot(3))
        return ui.information(QStringLiteral("Almeno una serie di voti deve essere definita."));
    // An empty goal table matters only if points are converted into goals; with the conversion off
    // it does not block the save.
    if (chk("chkConverti") && m_grdGol->grd->rowCount() == 0)
        return ui.information(QStringLiteral("La tabella delle fasce di gol deve avere almeno una definizione."));
    if (chk("chkConverti") && m_grdGolSup->grd->rowCount() == 0)
        return ui.information(
            QStringLiteral("La tabella delle fasce di gol dei Tempi Supplementari deve avere almeno una definizione."));
    const std::tuple<const char *, Griglia *, const char *> modificatori[] = {
        {"chkUsaPortiere", m_grdPort, "I dati inseriti nella tabella della Regola Portiere non sono corretti."},
        {"chkUsaDifesa", m_grdDife, "I dati inseriti nella tabella della Regola Difesa non sono corretti."},
        {"chkUsaCentMedia", m_grdCentMedia, "I dati inseriti nella tabella della Regola Centrocampo Media non sono corretti."},
    };
    // A table is checked only if its rule is ticked, so unfinished bands of an unused rule do not
    // prevent saving.
    for (const auto &[casella, g, messaggio] : modificatori) {
        if (!chk(casella))
            continue;
        // The grid is reloaded before the check, so the rows tested are those of the reloaded
        // table.
        ricaricaGriglia(*g);
        if (!FasceContigue(righeIntervallo(*g)))
            return ui.information(QString::fromUtf8(messaggio) + regole);
    }
    if (chk("chkUsaCentDiffe")) {
        // The emptiness test below must stay ahead of first(), which may not be called on an empty
        // list.
        const QList<std::pair<double, double>> righe = righeIntervallo(*m_grdCentDiffe);
        // The counter's text can also be nothing or a lone sign, neither of which is a grade.
        const QString vu = c<QLabel>("txtVUCent")->text();
        // An empty table has no first band to start at 0: it fails too.
        if (righe.isEmpty() || Millesimi(righe.first().first) != 0 || !FasceContigue(righe) || vu == u"+" || vu == u"-"
            || vu.isEmpty())
            return ui.information(QStringLiteral("I dati inseriti nella tabella Centrocampo Differenza non sono corretti.\n"
                                                 " - La prima casella \"Da\" deve contenere 0;\n"
                                                 " - Per ogni riga, \"Da\" deve essere minore di \"A\";\n"
                                                 " - Ogni fascia deve differire di 0.001;\n"
                                                 " - Il voto d'ufficio deve essere definito."));
    }
    // The grid has a row for each of the 16 entries of kModuli, in the same order: column 1 is the
    // name, 2 the tick, 3 and 4 the two modifiers saved further down.
    bool unModulo = false;
    for (int r = 0; r < 16; ++r)
        unModulo = unModulo || m_grdModuli->item(r, 2)->checkState() == Qt::Checked;
    if (!unModulo)
        return ui.information(QStringLiteral("Almeno un modulo di gioco deve essere abilitato."));
    for (int r = 0; r < 3; ++r)
        if (m_grdSpeciali->item(r, 1)->checkState() == Qt::Checked && m_grdSpeciali->item(r, 0)->text().trimmed().isEmpty())
            return ui.information(QStringLiteral("Un modificatore speciale è abilitato e non ha un nome definito."));
    // The factors and office grades are typed freely: one that is no number is named.
    const std::pair<const char *, const char *> fattori[] = {
        {"txtFC", "Fattore Campo:"}, {"txtFCSup", "Fattore Campo Supplementari:"}, {"txtVU", "Voto d'ufficio:"},
        {"txtVUPort", "Voto d'ufficio portiere:"}, {"txtVuTS", "Voto d'ufficio panchina T.S.:"}};
    // The numbers read during the check are kept and copied into the record at the end, in the
    // order of fattori; the assignments there depend on that order.
    double valoriFattori[5] = {};
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> v = THIS_FILE::numeroDa(c<QLineEdit>(fattori[i].first)->text());
        if (!v)
            return ui.information(QStringLiteral("Il valore di \"") + QString::fromUtf8(fattori[i].second)
                                  + QStringLiteral("\" deve essere un numero."));
        valoriFattori[i] = *v;
    }
    // Every ticked formation must be one of the league file's formations.
    qint32 idModuli[16] = {};
    for (int r = 0; r < 16; ++r) {
        cModulo modulo;
        bool trovato = true;
        try {
            CercaModulo(m_db, modulo, qint16(kModuli[r][0]), qint16(kModuli[r][1]), qint16(kModuli[r][2]));
        } catch (const dao::DaoError &errore) {
            // No formation of those numbers is an answer; any other failure is the engine's, and
            // says nothing of the formation.
            if (errore.number() != dao::jet::kNoCurrentRecord)
                return m_db.GestisciErroreDB(errore, QStringLiteral("frmSetupCompetizione"));
            trovato = false;
        }
        // 0 marks a formation the league file does not have. That is an error only for a ticked
        // row; for an unticked one the 0 makes the saving loop skip it.
        idModuli[r] = trovato ? modulo.ID : 0;
        if (!trovato && m_grdModuli->item(r, 2)->checkState() == Qt::Checked)
            return ui.information(QStringLiteral("Il modulo ") + m_grdModuli->item(r, 1)->text()
                                  + QStringLiteral(" non è presente nella tabella dei moduli della lega: non può essere "
                                                   "ammesso."));
    }

    // Left on for the caller's work; the caller puts the normal pointer back.
    MouseAttesa(ui);
    // A goal table the user changed here that ends with a band worth goals gives nothing from
    // there up.
    if (chk("chkConverti")) {
        // A notice, not a check: the save goes on after it. Tables that were not changed in this
        // window are passed over, so an unaltered competition does not bring up the message at
        // each save.
        for (const auto &[scritta, g, sup] : {std::tuple{m_golScritti, m_grdGol, false}, std::tuple{m_golSupScritti, m_grdGolSup, true}}) {
            if (!scritta)
                continue;
            QList<cFascia> fasce;
            // The bands are read from the database, not from the grid: by now the user's band
            // edits are already stored there.
            ListaFasce(m_db.leagueHandle(), g->tabella, idCompetizione(), fasce);
            if (UltimaFasciaGolChiude(fasce))
                ui.information(AvvisoUltimaFasciaGol(sup, fasce.last().Min));
        }
    }

    // A reference to the record carica loaded, not a new one. The fields skipped below, such as
    // those of a combo with nothing selected, keep their loaded value.
    cCompetizione &r = m_competizione;
    r.ID = idCompetizione();
    r.Nome = c<QLineEdit>("txtNomeComp")->text().trimmed();
    r.AutoIscrizione = chk("chkAutoIscr");
    r.UsaQuot1 = quot(1);
    r.UsaQuot2 = quot(2);
    r.UsaQuot3 = quot(3);
    r.Predefinita = chk("chkPredef");
    r.ConvertiPuntiInGol = chk("chkConverti");
    r.RegolaPortiere = chk("chkUsaPortiere");
    r.RegolaPortiereNoRigori = chk("chkPortiereNoRigori");
    r.RegolaAttacco = chk("chkUsaAttacco");
    r.RegolaAttaccoArrotonda = chk("chkUsaAttaccoArrotonda");
    r.RegolaDiff4Dirette = chk("chkDiff4Dirette");
    r.RegolaDelta3Dirette = chk("chkDelta3Dirette");
    r.RegolaDelta3Drevani = chk("chkDelta3Drevani");
    r.NonApplicareRegoleSupple = chk("chkNonApplicareRegoleSupple");
    r.TuttiRigoristi = chk("chkTuttiRigoristi");
    // A disabled box counts as off. It is disabled when one series is in use, where there is
    // nothing to combine.
    r.CalcoloPreciso = c<QCheckBox>("chkCalcoloPreciso")->isEnabled() && chk("chkCalcoloPreciso");
    const auto posizione = [this](const char *combo) { return c<QComboBox>(combo)->currentIndex(); };
    // The entry's position is turned back into the stored number, counted from 1: the fourth
    // entry, position 3, is saved as 4. The lists that follow count from 0 and need no shift.
    if (posizione("cmbTabellinoGol") >= 0)
        r.UsaTabellino = quint8(posizione("cmbTabellinoGol") + 1);
    if (posizione("cmbRisVoti2VSV") >= 0)
        r.RisVoti2vsv = quint8(posizione("cmbRisVoti2VSV"));
    if (posizione("cmbRisVoti3VVSV") >= 0)
        r.RisVoti3vvsv = quint8(posizione("cmbRisVoti3VVSV"));
    if (posizione("cmbRisVoti3VSVSV") >= 0)
        r.risvoti3vsvsv = quint8(posizione("cmbRisVoti3VSVSV"));
    r.PuntiPerVittoria = posizione("cmbPuntiPerVittoria") == 0 ? 2 : 3;
    r.NuovaMediaInglese = posizione("cmbMediaInglese") == 0;
    // The same markers carica reads: 99 for no limit on office reserves and substitutions, -1 for
    // the non-EU limit.
    r.NumeroRisUfficio = chk("chkNoLimitRisUff") ? 99 : quint8(c<QLabel>("txtMaxRisUff")->text().toInt());
    r.NumeroSostituzioni = chk("chkNoLimitSost") ? 99 : quint8(c<QLabel>("txtMaxSost")->text().toInt());
    r.MaxExtracomunitariInFormazione = chk("chkNoLimitExtra") ? -1 : qint16(c<QLabel>("txtMaxExtra")->text().toInt());
    // Three outcomes: a ticked box stores -1, a selected entry stores its number, and an empty
    // list leaves the field as it was.
    const auto panchina = [&](const char *casella, const char *combo, qint16 &campo) {
        if (chk(casella))
            campo = -1;
        else if (posizione(combo) >= 0)
            campo = qint16(posizione(combo));
    };
    panchina("chkNoLimitP", "cmbPanchinaP", r.GiocInPanchinaP);
    panchina("chkNoLimitD", "cmbPanchinaD", r.GiocInPanchinaD);
    panchina("chkNoLimitC", "cmbPanchinaC", r.GiocInPanchinaC);
    panchina("chkNoLimitA", "cmbPanchinaA", r.GiocInPanchinaA);
    panchina("chkNoLimitTotale", "cmbPanchinaTotale", r.GiocInPanchinaTotale);
    r.RegolaPortiereAvversario = posizione("cmbModPortApplica") == 1;

    // The shared flag RegolaDifesaVU is settled in two steps. This branch sets it from the defence
    // box, or clears it; the midfield branch below then has the last word if its rule is on. With
    // both rules on the two boxes mirror each other, so they agree. Swapping the blocks would let
    // a defence rule that is off erase the midfield choice.
    if (chk("chkUsaDifesa")) {
        r.RegolaDifesa = true;
        r.RegolaDifesaVU = chk("chkDifeVotoDufficio");
        // The grade is replaced only if it is in use; otherwise the record keeps the earlier one.
        if (r.RegolaDifesaVU)
            r.VUDifensore = StrToDbl(c<QLabel>("txtVUdife")->text());
    } else {
        r.RegolaDifesa = false;
        r.RegolaDifesaVU = false;
    }
    // Both midfield rules write their grade to VUCentrocampista. One field is enough because the
    // window lets at most one of them be ticked.
    r.RegolaCentDiffe = chk("chkUsaCentDiffe");
    if (r.RegolaCentDiffe)
        r.VUCentrocampista = StrToDbl(c<QLabel>("txtVUCent")->text());
    r.RegolaCentMedia = chk("chkUsaCentMedia");
    if (r.RegolaCentMedia) {
        r.RegolaDifesaVU = chk("chkCentVotoDufficio");
        if (r.RegolaDifesaVU)
            r.VUCentrocampista = StrToDbl(c<QLabel>("txtVUCent2")->text());
    }

    const auto testo = [this](const char *nome) { return StrToDbl(c<QLineEdit>(nome)->text()); };
    // From here on, a rule that is off is saved with its default number and not with the text of
    // its disabled field: chkMin60 unticked stores 60 and 6.
    r.RegolaDiff4 = chk("chkDiff4");
    r.RegolaDiff4Valore = r.RegolaDiff4 ? testo("txtDiff4Valore") : 4;
    r.RegolaDiff10 = chk("chkDiff10");
    r.RegolaDiff10Valore = r.RegolaDiff10 ? testo("txtDiff10Valore") : 10;
    r.RegolaMin60 = chk("chkMin60");
    r.RegolaMin60Valore = r.RegolaMin60 ? testo("txtMin60Valore") : 60;
    r.RegolaMin60Delta = r.RegolaMin60 ? testo("txtMin60Delta") : 6;
    r.RegolaDelta3 = chk("chkDelta3");
    r.RegolaDelta3Valore = r.RegolaDelta3 ? testo("txtDelta3Valore") : 3;
    r.RegolaMin59 = chk("chkMin59");
    r.RegolaMin59Valore = r.RegolaMin59 ? testo("txtMin59Valore") : 59;
    r.RegolaMin59Delta = r.RegolaMin59 ? testo("txtMin59Delta") : 3;
    r.RegolaMin59Almeno = r.RegolaMin59 ? testo("txtMin59Almeno") : 59;

    // Pointers in the same order as the values carica puts into the grid, so that row i is read
    // back into the field it came from.
    double *punti[19] = {&r.PAzAmm, &r.PAzEsp, &r.PAzGolFattoP, &r.PAzGolFattoD, &r.PAzGolFattoC, &r.PAzGolFattoA,
                         &r.PAzGolFattoRigP, &r.PAzGolFattoRigD, &r.PAzGolFattoRigC, &r.PAzGolFattoRigA,
                         &r.PAzGolPareggio, &r.PAzGolVittoria, &r.PAzGolSubito, &r.PAzGolSubitoRigore, &r.PAzAutogol,
                         &r.PAzAssist, &r.PAzRigSba, &r.PAzRigPar, &r.PAzPort0Gol};
    // A cell that is empty or holds no number is saved as 0 points.
    for (int i = 0; i < 19; ++i)
        *punti[i] = LeggiNumeroCella(m_grdPaz->item(i, 1)->text()).value_or(0.0);
    // An unticked special modifier is saved without a name, so a name typed there is dropped.
    bool *usa[3] = {&r.UsaSpeciale1, &r.UsaSpeciale2, &r.UsaSpeciale3};
    QString *nomi[3] = {&r.NomeSpeciale1, &r.NomeSpeciale2, &r.NomeSpeciale3};
    for (int i = 0; i < 3; ++i) {
        *usa[i] = m_grdSpeciali->item(i, 1)->checkState() == Qt::Checked;
        *nomi[i] = *usa[i] ? m_grdSpeciali->item(i, 0)->text().trimmed() : QString();
    }
    r.FattoreCampo = valoriFattori[0];
    r.FattoreCampoSupple = valoriFattori[1];
    r.VotoDUfficio = valoriFattori[2];
    r.VotoDUfficioPort = valoriFattori[3];
    r.VotoDufficioTS = valoriFattori[4];

    // The allowed formations and the competition record are written together in a level of their
    // own. Returning false from the function reports a failure for the whole group.
    const bool scritto = InLivelloProprio(m_db, QStringLiteral("frmSetupCompetizione"), [&] {
        for (int riga = 0; riga < 16; ++riga) {
            if (idModuli[riga] == 0)
                continue;
            cModuloAmmesso ammesso;
            ammesso.IDCompetizione = r.ID;
            ammesso.IDModulo = idModuli[riga];
            // The old entry is removed whether or not the row is ticked. An unticked formation is
            // thus gone, and a ticked one is added again with its current modifiers instead of
            // ending up twice.
            EliminaModuloAmmesso(m_db, ammesso);
            if (m_grdModuli->item(riga, 2)->checkState() == Qt::Checked) {
                ammesso.Modif = LeggiNumeroCella(m_grdModuli->item(riga, 3)->text()).value_or(0.0);
                ammesso.ModifAvv = LeggiNumeroCella(m_grdModuli->item(riga, 4)->text()).value_or(0.0);
                AggiungiModuloAmmesso(m_db, ammesso);
            }
            // Tested after each formation, so the loop stops at the first failed write and the
            // record below is not updated.
            if (m_db.LivelloInternoFallito())
                return false;
        }
        AggiornaCompetizione(m_db, r);
        return true;
    });
    // A failed save does not return to the window: everything done at the window's own level is
    // cancelled as well, including band changes made there.
    if (!scritto) {
        chiudiComeAnnulla();
        return;
    }
    // m_salvata becomes true only if the window's level exists and its confirmation succeeds. The
    // level is released after that, and the window hidden last.
    m_salvata = m_livello && m_livello->Conferma();
    m_livello.reset();
    hide();
}

} // namespace qvr
