// The roll-of-honour window on the season with five seasons of roll, driven through its
// controls; its dialogs are answered by a script.
#include "common/WindowPlacement.h"
#include "messaging/ComposizioneRegistrata.h"
#include "output/gui/frmStampa.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/shell/Shell.h"
#include "views/honours/OutputAlbo.h"
#include "common/gui/frmSelezione.h"
#include "db/core/LeagueDb.h"
#include "db/core/LeagueList.h"
#include "db/honours/RollOfHonour.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/AlboStagioni.h"
#include "tests/support/Season.h"
#include "views/gui/DialoghiAlbo.h"
#include "views/gui/frmAlbodoro.h"
#include "views/honours/ImportaAlbo.h"
#include "views/honours/ModificaAlbo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>

#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace qvr::test {

namespace {

using Passo = std::function<void(QDialog &)>;

// Finds a control by its object name at any depth below w. The name and the type must both match:
// a miss is recorded as a failure, but the null pointer still goes back to the caller.
template <typename W>
W *in(QWidget &w, const char *nome)
{
    W *x = w.findChild<W *>(QLatin1String(nome));
    EXPECT_NE(x, nullptr) << nome;
    return x;
}

// Sends a real mouse click, so a disabled button does not react, as it would not for a user.
void clic(QWidget &w, const char *nome) { QTest::mouseClick(in<QPushButton>(w, nome), Qt::LeftButton); }

// Chooses the entry of frmSelezione whose text starts with `testo` and presses OK.
Passo scegli(const QString &testo)
{
    // The text is captured by value because the step runs later, when the window opens its dialog.
    // If several entries start with it the last one is chosen; if none does, the list's own choice
    // stays.
    return [testo](QDialog &d) {
        QListWidget *lista = in<QListWidget>(d, "lst");
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text().startsWith(testo))
                lista->setCurrentRow(i);
        clic(d, "btnOk");
    };
}

class FinestraAlbo : public ::testing::Test
{
protected:
    FinestraAlbo()
        : posizioni(stagione.f.cartellaDati.percorso(), [] { return QString(); })
        , albo(AlboStagioni::riempi(stagione.db()))
    {
    }
    frmAlbodoro &apri()
    {
        // The window hands its dialogs to this function instead of showing them and waiting. Each
        // dialog takes the next step of the script, so the steps must be queued in the order in
        // which the dialogs will open. A dialog without a step fails the test and is named by its
        // object name.
        AmbienteAlbo a{db(), posizioni, [this](QDialog &d) {
                           ASSERT_FALSE(copione.empty()) << d.objectName().toStdString();
                           // The step is taken out of the queue before it runs, so a dialog opened
                           // from within a step would get the following one and not the same
                           // again.
                           Passo p = copione.front();
                           copione.pop_front();
                           p(d);
                       }};
        a.stampante = &stampante;
        a.posta = &posta;
        a.opzioni = &opzioni;
        // A second call builds the new window before the old one is destroyed, and the reference
        // returned by the first call must not be used after that.
        finestra = std::make_unique<frmAlbodoro>(a);
        finestra->show();
        return *finestra;
    }
    LeagueDb &db() { return stagione.db(); }
    int conta(const QString &tabella)
    {
        // The text is appended as it is after FROM, so a condition can follow the table name, as
        // in "AlboFantasquadra WHERE IDAttuale=0".
        dao::Recordset rs = db().leagueHandle().OpenRecordset(QStringLiteral("SELECT Count(*) FROM ") + tabella + ";",
                                                             dao::dbOpenSnapshot);
        const int n = rs[0].Value().toInt();
        rs.Close();
        return n;
    }
    // Needs an open window: apri() must have run, as for scheda().
    QComboBox *lista(const char *nome) { return in<QComboBox>(*finestra, nome); }
    // Views are numbered from 1, as in griglia(n) and daRicaricare(n), while the tab index starts
    // at 0: scheda(3) opens index 2.
    void scheda(int n) { in<QTabWidget>(*finestra, "SSActiveTabs1")->setCurrentIndex(n - 1); }

    // The order of the members matters. The season comes first because the positions and the roll
    // are built from it, and the window comes last, so that it is destroyed before the script, the
    // printer, the mail recorder and the options it points to.
    Season stagione;
    SmartDialogs posizioni;
    AlboStagioni albo;
    std::deque<Passo> copione;
    grid::QtPrintEngine stampante;
    ComposizioneRegistrata posta;
    Opzioni opzioni;
    std::unique_ptr<frmAlbodoro> finestra;
};

} // namespace

TEST_F(FinestraAlbo, OpensWithWarningsAndFourViews)
{
    // The window works inside a transaction level of its own, opened with it. That level is what
    // Annulla undoes and OK keeps, so the depth must grow by exactly one.
    const int livelli = db().ProfonditaTransazioni();
    frmAlbodoro &f = apri();
    EXPECT_EQ(db().ProfonditaTransazioni(), livelli + 1);
    // The warnings come in a fixed order, competitions first and teams second.
    ASSERT_EQ(stagione.f.ui.texts().size(), 2);
    EXPECT_EQ(stagione.f.ui.texts()[0], AvvisoCompetizioniNonAssociate(true));
    EXPECT_EQ(stagione.f.ui.texts()[1], AvvisoFantasquadreNonAssociate(true));
    for (const ui::Box &avviso : stagione.f.ui.boxes())
        EXPECT_EQ(avviso.icon, ui::Icon::Exclamation) << qPrintable(avviso.text);

    const grid::Grid &vittorie = f.griglia(1)->grid();
    // One row for each of the six teams of the roll; one column for the name and one for each of
    // the three competitions. Row 0 holds the headings.
    ASSERT_EQ(vittorie.MaxRows(), 6);
    ASSERT_EQ(vittorie.MaxCols(), 4);
    EXPECT_EQ(vittorie.GetText(1, 0), QStringLiteral("Squadra"));
    EXPECT_EQ(vittorie.GetText(2, 0), QStringLiteral("Campionato"));
    // Ordered by the championship, the cup, the super cup; ties in name order; zero counts
    // blank.
    EXPECT_EQ(vittorie.GetText(1, 1), QStringLiteral("Beta"));
    EXPECT_EQ(vittorie.GetText(1, 5), QStringLiteral("Alfa"));
    EXPECT_EQ(vittorie.GetText(1, 6), QStringLiteral("Zeta"));
    EXPECT_EQ(vittorie.GetText(2, 6), QString());
    // Ordering by the super cup first keeps the counts.
    lista("cmbOrd0")->setCurrentIndex(2);
    // Setting the index from code does not emit activated, which Qt sends for a user's choice, so
    // the test emits it for the window to reorder the grid.
    emit lista("cmbOrd0")->activated(2);
    EXPECT_EQ(vittorie.GetText(1, 1), QStringLiteral("Alfa"));
    // The super cup stays in column 4: a new order moves the rows, not the columns.
    EXPECT_EQ(vittorie.GetText(4, 1), QStringLiteral("2"));

    EXPECT_EQ(f.griglia(2)->grid().GetText(2, 1), QStringLiteral("1°, 3°, 4°, 5°, 6°"));
    // Each competition takes seven rows, so the second block starts at row 8, where the check
    // below finds Coppa.
    EXPECT_EQ(f.griglia(3)->grid().MaxRows(), 3 * 7);
    EXPECT_EQ(f.griglia(3)->grid().GetText(1, 8), QStringLiteral("Coppa"));
    const grid::Grid &dettagliato = f.griglia(4)->grid();
    // The grid has 12 rows more than there are placings. Row 1 is a heading with season and year,
    // and the first placing stands in row 2.
    EXPECT_EQ(dettagliato.MaxRows(), 12 + albo.posizioni);
    EXPECT_EQ(dettagliato.GetText(1, 1), QStringLiteral("Campionato (5/2006)"));
    EXPECT_EQ(dettagliato.GetText(2, 2), QStringLiteral("1"));
    EXPECT_TRUE(dettagliato.isColHidden(7));

    EXPECT_EQ(lista("cmbComp")->count(), 3);
    EXPECT_EQ(lista("cmbComp")->itemText(0), QStringLiteral("Campionato [2002] {Attuale}"));
    // The second order list starts on the second competition, so the lists begin with different
    // choices.
    EXPECT_EQ(lista("cmbOrd1")->currentIndex(), 1);
    EXPECT_EQ(lista("cmbPia")->count(), albo.posizioni);
}

// The order lists name a competition with its year and "{Attuale}" ("Campionato [2002]
// {Attuale}"): each entry shows whole in its list.
TEST_F(FinestraAlbo, TheOrderListsShowTheirEntriesWhole)
{
    frmAlbodoro &f = apri();
    // Sizes are final only once the window is really on screen and its pending events are handled;
    // measured earlier, the lists could still have their provisional width.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QApplication::processEvents();
    // Makes sure that at least one entry with "{Attuale}", the long form, was measured. Without it
    // the test could pass on short names alone.
    bool attuale = false;
    for (const char *nome : {"cmbOrd0", "cmbOrd1", "cmbOrd2"}) {
        QComboBox *c = lista(nome);
        ASSERT_GE(c->count(), 3) << nome;
        // Remembered because the loop selects each entry in turn to measure it; the list gets its
        // choice back afterwards.
        const int scelta = c->currentIndex();
        for (int i = 0; i < c->count(); ++i) {
            c->setCurrentIndex(i);
            attuale = attuale || c->currentText().contains(QStringLiteral("{Attuale}"));
            // The style option is filled by hand because QComboBox keeps its own method for this
            // protected. The edit field it yields is the space left for the text, without the
            // arrow, and that is what the text must fit into.
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.frame = c->hasFrame();
            o.currentText = c->currentText();
            const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            EXPECT_GE(campo.width(), c->fontMetrics().horizontalAdvance(c->currentText()))
                << nome << ": " << qPrintable(c->currentText());
        }
        c->setCurrentIndex(scelta);
    }
    EXPECT_TRUE(attuale);
}

TEST_F(FinestraAlbo, CopiedTeamsAreTheLeaguesOwnAndOnceLinkedNoLongerWarn)
{
    const int squadreLega = conta("Fantasquadra");
    ASSERT_GT(squadreLega, 3);
    frmAlbodoro &f = apri();
    ASSERT_EQ(stagione.f.ui.texts().size(), 2);

    // "Associa" offers the league's teams, every entry a name.
    copione.push_back([squadreLega](QDialog &d) {
        // The step is queued before the click, because the dialog is answered while the click is
        // being handled. It leaves through btnAnnulla, so nothing is linked here.
        QListWidget *l = in<QListWidget>(d, "lst");
        EXPECT_EQ(l->count(), squadreLega);
        for (int i = 0; i < l->count(); ++i)
            EXPECT_FALSE(l->item(i)->text().trimmed().isEmpty()) << i;
        clic(d, "btnAnnulla");
    });
    clic(f, "btnSqAssocia");

    // "Copia": one entry per team of the league, none unnamed.
    clic(f, "btnSqCopia");
    QComboBox *sq = lista("cmbSq");
    // The six teams of the roll stay and the copies are added to them, even though some names may
    // belong to the same team.
    EXPECT_EQ(sq->count(), 6 + squadreLega);
    for (int i = 0; i < sq->count(); ++i)
        EXPECT_FALSE(sq->itemText(i).startsWith(QStringLiteral("Senza Nome"))) << sq->itemText(i).toStdString();
    clic(f, "btnCompCopia");
    // OK closes the window's transaction level and keeps the copies; the counts that follow read
    // what was kept.
    clic(f, "btnOk");
    EXPECT_EQ(conta("AlboFantasquadra"), 6 + squadreLega);
    EXPECT_EQ(conta("AlboFantasquadra WHERE IDAttuale=0"), 3); // Delta, Epsilon, Zeta

    // Every team and competition linked: the window opens without a warning.
    stagione.f.ui.clear();
    apri();
    // Three old teams still have no link, as counted above, and yet no warning appears: it
    // concerns the league's teams missing from the roll, not the roll's teams missing from the
    // league.
    EXPECT_TRUE(stagione.f.ui.texts().isEmpty()) << stagione.f.ui.texts().join(u'\n').toStdString();
}

TEST_F(FinestraAlbo, EveryCommandAndAnnullaRestoringAll)
{
    // Taken before the window opens, to be compared after Annulla. In this test the local
    // posizioni hides the fixture member of the same name.
    const int competizioni = conta("AlboCompetizione"), squadre = conta("AlboFantasquadra"),
              posizioni = conta("AlboPosizione");
    frmAlbodoro &f = apri();

    // A new competition, then renamed; a blank name is refused first.
    copione.push_back([this](QDialog &d) {
        EXPECT_EQ(in<QLineEdit>(d, "txtNome")->text(), QStringLiteral("Nome della Competizione"));
        EXPECT_EQ(in<QLineEdit>(d, "txtIniziata")->text(), QStringLiteral("2006"));
        in<QLineEdit>(d, "txtNome")->setText(QStringLiteral("   "));
        // The refused name leaves the dialog usable: the message is shown and the same step goes
        // on to enter a good name and press OK again.
        clic(d, "btnOk");
        EXPECT_EQ(stagione.f.ui.texts().last(), QStringLiteral("Inserire il nome."));
        in<QLineEdit>(d, "txtNome")->setText(QStringLiteral(" Coppa Italia "));
        clic(d, "btnOk");
    });
    clic(f, "btnCompAdd");
    EXPECT_EQ(lista("cmbComp")->currentText(), QStringLiteral("Coppa Italia [2006]"));
    // A change marks the views that show it as out of date, and each is reloaded when its tab is
    // opened. The mark is set here and gone after scheda(3); the fourth competition brings the
    // grid to 4 * 7 = 28 rows.
    EXPECT_TRUE(f.daRicaricare(3));
    scheda(3);
    EXPECT_FALSE(f.daRicaricare(3));
    EXPECT_EQ(f.griglia(3)->grid().MaxRows(), 4 * 7);
    copione.push_back([](QDialog &d) {
        in<QLineEdit>(d, "txtNome")->setText(QStringLiteral("Coppa Nazionale"));
        clic(d, "btnOk");
    });
    clic(f, "btnCompMod");
    EXPECT_EQ(lista("cmbComp")->currentText(), QStringLiteral("Coppa Nazionale [2006]"));

    // Linked to the league's first competition, then the link cleared.
    copione.push_back([](QDialog &d) {
        // Any competition would do: the test looks at the "{Attuale}" mark that a link adds to the
        // text, not at which one was linked.
        in<QListWidget>(d, "lst")->setCurrentRow(0);
        clic(d, "btnOk");
    });
    clic(f, "btnCompAssocia");
    EXPECT_TRUE(lista("cmbComp")->currentText().endsWith(QStringLiteral("{Attuale}")));
    copione.push_back([](QDialog &d) { clic(d, "btnNoAssoc"); });
    clic(f, "btnCompAssocia");
    EXPECT_FALSE(lista("cmbComp")->currentText().endsWith(QStringLiteral("{Attuale}")));

    // A team, its removal after the question quoting the list's text.
    copione.push_back([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Fantasquadra"));
        in<QLineEdit>(d, "txtNome")->setText(QStringLiteral("Omega"));
        clic(d, "btnOk");
    });
    clic(f, "btnSqAdd");
    // The answer must be waiting before the click, because the question is asked while the click
    // is handled.
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    clic(f, "btnSqRim");
    EXPECT_TRUE(stagione.f.ui.texts().last().startsWith(QStringLiteral("Sei sicuro di voler eliminare la Fantasquadra Omega [2006]?")));
    // Omega brought the list to seven and its removal takes it back to six.
    EXPECT_EQ(lista("cmbSq")->count(), 6);

    // A placing added; the dialog checks its fields.
    copione.push_back([this](QDialog &d) {
        // Pressing OK on the untouched dialog must report the missing year and keep the dialog
        // open, so that the step can fill in the fields.
        clic(d, "btnOk");
        EXPECT_EQ(stagione.f.ui.texts().last(), QStringLiteral("Inserire l'anno."));
        in<QLineEdit>(d, "txtAnno")->setText(QStringLiteral("2007"));
        in<QLineEdit>(d, "txtStagione")->setText(QStringLiteral("6"));
        in<QLineEdit>(d, "txtPia")->setText(QStringLiteral("1"));
        in<QLineEdit>(d, "txtPunti")->setText(QStringLiteral("71,5"));
        clic(d, "btnOk");
    });
    clic(f, "btnPiaAdd");
    EXPECT_EQ(lista("cmbPia")->count(), albo.posizioni + 1);
    // The entry ends with season, year and placing: season 6 of 2007, first place, reads "[6:2007]
    // -> 1".
    EXPECT_TRUE(lista("cmbPia")->currentText().endsWith(QStringLiteral("[6:2007] -> 1")));
    // Modified to second; removed.
    copione.push_back([](QDialog &d) {
        // The points come back as they were typed, with the decimal comma, when the placing is
        // opened again.
        EXPECT_EQ(in<QLineEdit>(d, "txtPunti")->text(), QStringLiteral("71,5"));
        in<QLineEdit>(d, "txtPia")->setText(QStringLiteral("2"));
        clic(d, "btnOk");
    });
    clic(f, "btnPiaMod");
    EXPECT_TRUE(lista("cmbPia")->currentText().endsWith(QStringLiteral("[6:2007] -> 2")));
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    clic(f, "btnPiaRim");
    EXPECT_EQ(lista("cmbPia")->count(), albo.posizioni);

    // The championship copied from the league; the detailed view's "+" moves a placing.
    clic(f, "btnCompCopia");
    // The list held four competitions, the three of the roll and the one added above, so more than
    // four shows that the copy brought something in.
    EXPECT_GT(lista("cmbComp")->count(), 4);
    scheda(4);
    grid::Grid &dettagliato = f.griglia(4)->grid();
    copione.push_back([](QDialog &d) {
        in<QLineEdit>(d, "txtNote")->setText(QStringLiteral("ritoccato"));
        clic(d, "btnOk");
    });
    // The grid's signal is emitted directly, with the column first and the row second: column 6
    // holds the edit buttons and row 2 is the first placing under the heading.
    emit f.griglia(4)->ButtonClicked(6, 2);
    // The view in sight is reloaded at once, while the others are only marked and wait for their
    // tab.
    EXPECT_FALSE(f.daRicaricare(4));
    EXPECT_TRUE(f.daRicaricare(1));
    EXPECT_EQ(dettagliato.GetText(5, 2), QStringLiteral("ritoccato"));

    // Proves that the table really had changed, so that finding the old counts after Annulla means
    // something.
    EXPECT_NE(conta("AlboCompetizione"), competizioni);
    clic(f, "btnAnnulla");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(conta("AlboCompetizione"), competizioni);
    EXPECT_EQ(conta("AlboFantasquadra"), squadre);
    EXPECT_EQ(conta("AlboPosizione"), posizioni);
    // The counts cannot show an edited note, so the placings are read one by one: the change made
    // through the detailed view must be undone as well.
    QList<cAlboPosizione> tutte;
    ListaAlboPosizioni(db(), tutte);
    for (const cAlboPosizione &p : tutte)
        EXPECT_NE(p.Note, QStringLiteral("ritoccato"));
}

TEST_F(FinestraAlbo, OkKeepsAndAFailedWriteBeginsAgain)
{
    frmAlbodoro &f = apri();
    // Measured with the window open, so it includes the window's own level. It must be the same
    // after the failure, and one less after OK.
    const int livelli = db().ProfonditaTransazioni();
    clic(f, "btnSqCopia");
    // A write refused by the file undoes the level: the window begins a new one and says so.
    cAlboPosizione doppia = PosizioneAlbo(albo.competizioni[0].ID, albo.squadre[0].ID, 1, 2002, 1);
    // Written straight to the database, behind the window's back but inside its open level. The
    // window can learn of the failure only at its next command.
    AggiungiAlboPosizione(db(), doppia);
    ASSERT_TRUE(db().LivelloInternoFallito());
    stagione.f.ui.clear();
    // This click finds the failed level. The level is replaced, the user is told, and the depth
    // stays the same, so the window can go on working.
    clic(f, "btnCompCopia");
    EXPECT_EQ(db().ProfonditaTransazioni(), livelli);
    EXPECT_FALSE(db().LivelloInternoFallito());
    EXPECT_TRUE(stagione.f.ui.texts().last().contains(QStringLiteral("sono state annullate")));
    EXPECT_EQ(conta("AlboFantasquadra"), 6); // the team copies were undone
    // The same command again, now on the new level. Its result must survive OK, which the count
    // after closing confirms.
    clic(f, "btnCompCopia");
    const int competizioni = conta("AlboCompetizione");
    clic(f, "btnOk");
    EXPECT_EQ(db().ProfonditaTransazioni(), livelli - 1);
    EXPECT_EQ(conta("AlboCompetizione"), competizioni);
}

TEST_F(FinestraAlbo, ImportsFromOtherLeagueFiles)
{
    const QString vecchia = CreaLegaConAlbo(stagione.f);
    CreaLegaSenzaAlbo(stagione.f);
    // The two league files were created after the season was opened, so the list of leagues is
    // loaded again before the window can offer them.
    db().CaricaElencoLeghe();
    frmAlbodoro &f = apri();

    copione.push_back(scegli(QStringLiteral("Lega 2005")));
    clic(f, "btnCompImporta");
    // Three competitions of the roll and two imported ones.
    EXPECT_EQ(lista("cmbComp")->count(), 5);

    copione.push_back([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Selezione Lega"));
        scegli(QStringLiteral("Lega 2005"))(d);
    });
    clic(f, "btnSqImporta");
    // Six teams of the roll and four imported ones.
    EXPECT_EQ(lista("cmbSq")->count(), 10);

    // Placings: five competitions here, so the two rows start on the first two; teams on
    // the first three. Annulla in the second pass changes nothing.
    const int prima = lista("cmbPia")->count();
    copione.push_back(scegli(QStringLiteral("Lega 2005")));
    copione.push_back([](QDialog &d) {
        // Importing placings opens three dialogs in turn: the league, the pairing of competitions
        // and the pairing of teams. The cast relies on that order, as this step must receive the
        // pairing dialog.
        auto &a = static_cast<frmAlboAssocia &>(d);
        EXPECT_EQ(a.scelte(), (QList<int>{0, 1}));
        clic(d, "btnOk");
    });
    copione.push_back([](QDialog &d) { clic(d, "btnAnnulla"); });
    clic(f, "btnPiaImporta");
    // The competitions were confirmed, but leaving the teams dialog gives up the whole import:
    // nothing may be written before both pairings are complete.
    EXPECT_EQ(lista("cmbPia")->count(), prima);

    copione.push_back(scegli(QStringLiteral("Lega 2005")));
    copione.push_back([](QDialog &d) {
        grid::Grid &g = in<grid::GridView>(d, "grd")->grid();
        EXPECT_EQ(g.GetText(1, 1), QStringLiteral("Campionato"));
        g.setCol(2);
        g.setRow(2);
        // The five competitions here take entries 0 to 4, so 6 lies beyond them.
        g.setTypeComboBoxCurSel(6); // "- NON importare -"
        clic(d, "btnOk");
    });
    copione.push_back([](QDialog &d) {
        grid::Grid &g = in<grid::GridView>(d, "grd")->grid();
        for (int r = 1; r <= 3; ++r) {
            g.setCol(2);
            g.setRow(r);
            // The ten teams take entries 0 to 9; 10 is the first entry after them, the one that
            // adds the team.
            g.setTypeComboBoxCurSel(r == 1 ? 0 : 10); // Alfa here; the others added
        }
        clic(d, "btnOk");
    });
    stagione.f.ui.clear();
    clic(f, "btnPiaImporta");
    EXPECT_EQ(lista("cmbPia")->count(), prima + 3);
    // Of the placings read, three are written and one is left out for want of a team. The single
    // message reports that count; clearing the texts before the click makes the comparison exact.
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{MessaggioPiazzamentiSenzaSquadra(1)});

    // A file without the roll's tables: the warning, nothing written.
    QStringList leghe;
    for (const InfoLega &l : db().ElencoLeghe())
        leghe << l.Nome;
    // Stops here if the league without a roll was not found in the list, since the next step could
    // not choose it.
    ASSERT_TRUE(leghe.contains(QStringLiteral("Lega 2004"))) << leghe.join(',').toStdString();
    copione.push_back([](QDialog &d) {
        // The open league is never offered.
        QListWidget *l = in<QListWidget>(d, "lst");
        EXPECT_EQ(l->count(), 2);
        for (int i = 0; i < l->count(); ++i)
            EXPECT_FALSE(l->item(i)->text().startsWith(QStringLiteral("Lega della stagione")));
        scegli(QStringLiteral("Lega 2004"))(d);
    });
    stagione.f.ui.clear();
    clic(f, "btnPiaImporta");
    // After the league is chosen the warning ends the command. The script holds no further step,
    // so opening a pairing dialog would fail the test.
    ASSERT_EQ(stagione.f.ui.texts().size(), 1);
    EXPECT_TRUE(stagione.f.ui.texts()[0].contains(QStringLiteral("non contiene informazioni sui piazzamenti")));
    EXPECT_EQ(lista("cmbPia")->count(), prima + 3);
    (void)vecchia;
}

TEST(OutputAlboTest, HeaderSubjectAndFileNames)
{
    // The prefix switches italics on, and the text returned by IntestazioneAlbo must begin by
    // switching them off. The league's name is trimmed, as it is in the mail subject, and the /fb1
    // and /fb0 around each value make it bold.
    EXPECT_EQ(QStringLiteral("/fz\"7\"/fn\"Verdana\" /fi1Quorvane 2006 - Vantor Edition") +
                  IntestazioneAlbo(" Amici ", "2006", "1"),
              QStringLiteral("/fz\"7\"/fn\"Verdana\" /fi1Quorvane 2006 - Vantor Edition/fi0 - Albo d'Oro /fb1Amici/fb0 anno "
                             "/fb12006/fb0, Stagione /fb11/fb0"));
    EXPECT_EQ(OggettoMailAlbo(" Amici "), QStringLiteral("Albo d'Oro [Amici]"));
    EXPECT_EQ(NomeFileAlbo(1), QStringLiteral("Albo d'Oro.htm"));
    EXPECT_EQ(NomeFileAlbo(5), QStringLiteral("Albo d'Oro.xlsx"));
    EXPECT_EQ(NomeFileAlbo(9), QStringLiteral("Albo d'Oro.tab"));
    EXPECT_EQ(TitoloVistaAlbo(3), QStringLiteral("Albo d'Oro - Storico"));
}

TEST_F(FinestraAlbo, PrintsToPdfAndRestoresTheGrid)
{
    // Reading the PDF back needs an external program, so the test is skipped where that is not
    // installed.
    if (!shell::programExists(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext is missing (poppler-utils, scripts/deps.sh)";
    TempDir cartella;
    const QString pdf = cartella.file(QStringLiteral("albo.pdf"));
    stampante.setPdfOutput(pdf);
    frmAlbodoro &f = apri();
    scheda(4);
    const grid::Grid &g = f.griglia(4)->grid();
    // The state before printing. The grid is changed for the printout, so its size and its print
    // blocks are compared again at the end.
    const int righe = g.MaxRows(), colonne = g.MaxCols();
    const std::vector<grid::PrintBlock> blocchi = g.printBlocks();
    ASSERT_FALSE(blocchi.empty()) << "each season's competition is a block of the printout";
    copione.push_back([](QDialog &d) {
        auto &s = static_cast<frmStampa &>(d);
        // The dialog must open on entry 0 with the detailed view chosen, because the fourth tab is
        // the one in sight.
        EXPECT_EQ(s.cmbSel->currentIndex(), 0);
        EXPECT_TRUE(s.optDettagliato->isChecked());
        s.chkAnte->setChecked(false);
        // The step presses no button: "True" in txtRetval is how the dialog tells the window that
        // the user confirmed.
        s.txtRetval->setText(QStringLiteral("True"));
    });
    clic(f, "btnStampa");
    ASSERT_TRUE(QFile::exists(pdf));
    // The -layout option keeps the words of a printed line together, so whole phrases can be
    // searched for in the text.
    const auto r = shell::runAndWait(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, pdf + ".txt"});
    ASSERT_EQ(r.exitCode, 0);
    QFile testo(pdf + ".txt");
    ASSERT_TRUE(testo.open(QIODevice::ReadOnly));
    const QString pagine = QString::fromUtf8(testo.readAll());
    EXPECT_TRUE(pagine.contains(QStringLiteral("Albo d'Oro - Dettagliato")));
    EXPECT_TRUE(pagine.contains(QStringLiteral("Campionato (5/2006)")));
    // The header as it appears on paper: the formatting codes have been applied and must not show
    // up in the text.
    EXPECT_TRUE(pagine.contains(QStringLiteral("Quorvane 2006 - Vantor Edition - Albo d'Oro Lega della stagione anno 2006, Stagione 1")))
        << pagine.left(600).toStdString();
    EXPECT_TRUE(pagine.contains(QStringLiteral("Pagina 1 di")));
    // The grid as it was, the edit buttons back.
    EXPECT_EQ(g.MaxRows(), righe);
    EXPECT_EQ(g.MaxCols(), colonne);
    EXPECT_EQ(g.printBlocks(), blocchi);
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("Campionato (5/2006)"));
    // Column 6 holds the edit buttons, which are of no use on paper; it must be visible again
    // afterwards.
    EXPECT_FALSE(g.isColHidden(6));
    EXPECT_TRUE(g.Visible());
    EXPECT_EQ(g.PrintJobName(), QStringLiteral("Quorvane 2006 - Vantor Edition - Albo d'Oro"));
}

TEST_F(FinestraAlbo, ExportsAndMailsFiles)
{
    TempDir cartella;
    opzioni.EsportazioniFormato = 1;
    frmAlbodoro &f = apri();
    // Builds the step for frmStampa: choose an entry of the list and confirm. In this test entry 2
    // writes an .xlsx file, 3 a .tab file and 7 an .htm file that is also mailed.
    const auto esporta = [](int destinazione) {
        return [destinazione](QDialog &d) {
            auto &s = static_cast<frmStampa &>(d);
            s.cmbSel->setCurrentIndex(destinazione);
            s.txtRetval->setText(QStringLiteral("True"));
        };
    };
    // Excel into a folder: the button opens the dialog on it; the sheet is "Albo d'Oro".
    copione.push_back([](QDialog &d) {
        EXPECT_EQ(static_cast<frmStampa &>(d).cmbSel->currentIndex(), 2);
        static_cast<frmStampa &>(d).txtRetval->setText(QStringLiteral("True"));
    });
    // The folder is asked for after the dialog, so its answer is queued before the click like the
    // others.
    stagione.f.ui.queueFolder(cartella.file(QString()));
    clic(f, "btnEsporta");
    EXPECT_TRUE(QFile::exists(cartella.file(QStringLiteral("Albo d'Oro.xlsx"))));

    // Again: the overwrite question; No keeps the file, Yes writes it.
    stagione.f.ui.clear();
    copione.push_back(esporta(2));
    stagione.f.ui.queueFolder(cartella.file(QString()));
    // Once the file exists the export stops to ask, and this is its answer. The comparison below
    // allows that one question and nothing more.
    stagione.f.ui.queueAnswer(ui::Answer::No);
    clic(f, "btnEsporta");
    EXPECT_EQ(stagione.f.ui.texts(), QStringList{QStringLiteral("Esiste già un file con questo nome. Desideri sovrascriverlo?")});

    // A target that cannot be deleted (a folder stands under its name): the retry question,
    // and No writes nothing.
    QDir().mkpath(cartella.file(QStringLiteral("Albo d'Oro.tab/dentro")));
    stagione.f.ui.clear();
    copione.push_back(esporta(3));
    stagione.f.ui.queueFolder(cartella.file(QString()));
    // Two questions need two answers, in order: Yes to overwriting, then No to trying again after
    // the deletion has failed.
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    stagione.f.ui.queueAnswer(ui::Answer::No);
    clic(f, "btnEsporta");
    ASSERT_EQ(stagione.f.ui.texts().size(), 2);
    EXPECT_TRUE(stagione.f.ui.texts()[1].startsWith(QStringLiteral("Non è stato possibile cancellare il file per la sovrascrittura.")));
    EXPECT_TRUE(QFileInfo(cartella.file(QStringLiteral("Albo d'Oro.tab"))).isDir());

    // HTML mailed and kept (destination 7): the subject, the page attached, ExpTemp gone.
    copione.push_back(esporta(7));
    stagione.f.ui.queueFolder(cartella.file(QString()));
    clic(f, "btnInvia");
    // The recorder keeps each mail request in a list instead of opening a mail program, so the
    // subject, the text and the attachments can be checked.
    ASSERT_EQ(posta.chiamate.size(), 1);
    EXPECT_EQ(posta.chiamate[0].oggetto, QStringLiteral("Albo d'Oro [Lega della stagione]"));
    EXPECT_EQ(posta.chiamate[0].testo, kTestoMailAlbo);
    EXPECT_TRUE(posta.chiamate[0].contenuti.contains(QStringLiteral("Albo d'Oro.htm")));
    EXPECT_TRUE(QFile::exists(cartella.file(QStringLiteral("Albo d'Oro.htm"))));
    // The temporary folder is under the data folder and must be gone after a successful mailing;
    // the same is checked again after the failed one.
    EXPECT_FALSE(QDir(stagione.f.cartellaDati.percorso() + QStringLiteral("/ExpTemp")).exists());

    // A folder that cannot take the file (a plain file stands under its name): said with the
    // path, nothing mailed.
    const QString chiusa = cartella.file(QStringLiteral("chiusa"));
    QFile segnaposto(chiusa);
    // Opening for writing and closing leaves an empty plain file, on which no file can be created
    // as if it were a folder.
    ASSERT_TRUE(segnaposto.open(QIODevice::WriteOnly));
    segnaposto.close();
    stagione.f.ui.clear();
    copione.push_back(esporta(9));
    stagione.f.ui.queueFolder(chiusa);
    clic(f, "btnInvia");
    ASSERT_EQ(stagione.f.ui.texts().size(), 1);
    EXPECT_TRUE(stagione.f.ui.texts()[0].startsWith(QStringLiteral("Impossibile scrivere il file ")));
    // Still the one request recorded above: the failed export must stop before the mail step.
    EXPECT_EQ(posta.chiamate.size(), 1);
    EXPECT_FALSE(QDir(stagione.f.cartellaDati.percorso() + QStringLiteral("/ExpTemp")).exists());
    // The grid is back as it was after every output.
    EXPECT_EQ(f.griglia(1)->grid().GetText(1, 0), QStringLiteral("Squadra"));
}

// A roll with no historic entry yet: "Associa" is greyed, and the warnings send the user to
// "Copia", which is there to be clicked.
TEST_F(FinestraAlbo, WithoutHistoricEntriesTheWarningsNameTheButtonThatWorks)
{
    // The placings go first because they refer to the competitions and teams deleted after them.
    // The roll must be empty before the window opens, as the warnings and the state of the buttons
    // are checked right after that.
    db().EseguiSQL(QStringLiteral("DELETE FROM AlboPosizione;"), true);
    db().EseguiSQL(QStringLiteral("DELETE FROM AlboCompetizione;"), true);
    db().EseguiSQL(QStringLiteral("DELETE FROM AlboFantasquadra;"), true);
    frmAlbodoro &f = apri();
    const QList<ui::Box> avvisi = stagione.f.ui.boxes();
    ASSERT_EQ(avvisi.size(), 2);
    for (const ui::Box &avviso : avvisi) {
        EXPECT_EQ(avviso.icon, ui::Icon::Exclamation);
        // Both warnings must point to Copia and neither to Associa, which has nothing to link
        // while the roll is empty.
        EXPECT_TRUE(avviso.text.contains(QStringLiteral("utilizzare il pulsante Copia del riquadro"))) << qPrintable(avviso.text);
        EXPECT_FALSE(avviso.text.contains(QStringLiteral("Utilizzare il pulsante Associa"))) << qPrintable(avviso.text);
    }
    EXPECT_TRUE(avvisi[0].text.contains(QStringLiteral("riquadro Competizioni")));
    EXPECT_TRUE(avvisi[1].text.contains(QStringLiteral("riquadro Fantasquadre")));
    for (const char *pulsante : {"btnCompAssocia", "btnSqAssocia"})
        EXPECT_FALSE(in<QPushButton>(f, pulsante)->isEnabled()) << pulsante;
    for (const char *pulsante : {"btnCompCopia", "btnSqCopia"})
        EXPECT_TRUE(in<QPushButton>(f, pulsante)->isEnabled()) << pulsante;
}

} // namespace qvr::test
