// A team's line-up in a match under review, driven through the window's controls on the
// season fixture (a 4-4-2 eleven, seven on the bench, the rest in the stand): the layout, the
// manual substitutions counted, checked, stored and shown again, the official reserve, a
// line-up of ten, and Annulla undoing a grade correction; then the results window's line-up
// button computing the match again with the stored choices.
#include "common/WindowPlacement.h"
#include "db/core/LeagueDb.h"
#include "db/records/cFormazione.h"
#include "db/records/cModulo.h"
#include "db/settings/Formations.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/LineupRows.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "matchday/gui/frmRisForm.h"
#include "matchday/gui/frmRisultati.h"
#include "platform/dao/Dao.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qvr;
using namespace qvr::test;

namespace {

// Each test opens the line-up window for the home team of the matchday's first match, works its
// controls and then reads the league back through the database. The fixture owns the league, the
// shared grade context and the dialogs, and it admits three formations before any window exists,
// because the formation checks depend on them. Grid rows are counted from 1 as in the window: 1 to
// 11 the eleven, 12 to 18 the bench, 19 to 25 the stand. Choices go in through the combo boxes, OK
// stores them, and the tests compare the stored Manuale values and the transaction depth left
// behind.
constexpr qint16 kGiornata = 13;
const QColor kVerde(0, 128, 0);
const QColor kMarrone(128, 0, 0);

class frmRisFormTest : public ::testing::Test
{
protected:
    // The members are built in the order of their declaration, so stagione and db are ready when
    // posizioni and contesto are made from them.
    frmRisFormTest()
        : posizioni(stagione.f.folder.path(), [] { return QString(); })
        , contesto(ContestoDaLega(db, stagione.f.competizioni, false))
    {
        // The tuple holds the match, its home team and its away team; the windows opened by apri
        // show the home team.
        const auto incontro = stagione.incontriGiornata(kGiornata).first();
        idIncontro = std::get<0>(incontro);
        idSquadra = std::get<1>(incontro);
        idFuori = std::get<2>(incontro);
        // The championship allows 3-5-2, 4-4-2 and 4-5-1, not 3-4-3.
        for (const auto &[d, c, a] : {std::tuple{3, 5, 2}, std::tuple{4, 4, 2}, std::tuple{4, 5, 1}}) {
            cModulo modulo;
            // CercaModulo supplies the ID of the formation with these three numbers, and that ID
            // is then admitted for the championship alone.
            CercaModulo(db, modulo, qint16(d), qint16(c), qint16(a));
            AggiungiModuloAmmesso(db, cModuloAmmesso{stagione.competizioni.campionato, modulo.ID, 0, 0});
        }
    }

    std::unique_ptr<frmRisForm> apri()
    {
        auto f = std::make_unique<frmRisForm>(db, contesto, posizioni, stagione.f.ui);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns the window.
        EXPECT_TRUE(f->carica(0, kGiornata, idIncontro, stagione.competizioni.campionato, idSquadra));
        f->show();
        return f;
    }

    // Takes the row counted from 1, while the table counts from 0: row 12, the first of the bench,
    // is item row 11. The cell must hold an item.
    QString testo(frmRisForm &f, int r, int colonna) { return f.grdForm->item(r - 1, colonna)->text(); }

    // Gives null when the cell holds no combo box, since qobject_cast passes a null widget
    // through. Tests rely on this to tell that a row offers no choice.
    QComboBox *lista(frmRisForm &f, int r) { return qobject_cast<QComboBox *>(f.grdForm->cellWidget(r - 1, frmRisForm::ColSost)); }

    // The first bench row (12 to 18) whose role letter is `ruolo`.
    int panchina(frmRisForm &f, const QString &ruolo)
    {
        for (int r = 12; r <= 18; ++r)
            if (testo(f, r, frmRisForm::ColRuolo) == ruolo)
                return r;
        // The failure is recorded and a valid row is still returned, so the calling test can run
        // on without reading outside the grid.
        ADD_FAILURE() << "no bench player of role " << ruolo.toStdString();
        return 12;
    }

    // Manuale of every line-up row of the home team, by player.
    QMap<qint32, qint32> manuali()
    {
        QList<RigaFormazioneConPunteggio> righe;
        CaricaFormazioneConPunteggio(db, idIncontro, idSquadra, 0, righe);
        QMap<qint32, qint32> m;
        // Starts at 1 because element 0 of the loaded list is not a player's row; the searches
        // below skip it too with begin() + 1.
        for (int i = 1; i < righe.size(); ++i)
            m[righe[i].IDGiocatore] = righe[i].Manuale;
        return m;
    }

    qint32 idRiga(frmRisForm &f, int r) { return testo(f, r, frmRisForm::ColID).toInt(); }

    // The order of these members matters: db refers into stagione, and posizioni and contesto are
    // built from both. Being destroyed in reverse, stagione outlives what uses it.
    Season stagione;
    LeagueDb &db = stagione.db();
    SmartDialogs posizioni;
    ContestoVoti contesto;
    qint32 idIncontro = 0, idSquadra = 0, idFuori = 0;
};

TEST_F(frmRisFormTest, TheElevenByRoleThenTheBenchThenTheStand)
{
    auto f = apri();
    // Eleven starters, seven on the bench and seven in the stand make 25.
    ASSERT_EQ(f->grdForm->rowCount(), 25);
    const QStringList ruoli{"P", "D", "D", "D", "D", "C", "C", "C", "C", "A", "A"};
    for (int r = 1; r <= 25; ++r) {
        const QString nome = testo(*f, r, frmRisForm::ColGiocatore);
        const QFont carattere = f->grdForm->item(r - 1, frmRisForm::ColGiocatore)->font();
        if (r <= 11) {
            EXPECT_EQ(testo(*f, r, frmRisForm::ColRuolo), ruoli[r - 1]) << r;
            EXPECT_FALSE(nome.contains(u'(')) << r;
            EXPECT_TRUE(carattere.bold()) << r;
        } else {
            EXPECT_TRUE(nome.endsWith(u')') && nome.contains(QStringLiteral(" ("))) << r << nome.toStdString();
            // Italics tell the stand from the bench: row 18 is upright, row 19 is italic.
            EXPECT_EQ(carattere.italic(), r > 18) << r;
        }
        EXPECT_NE(f->grdForm->cellWidget(r - 1, frmRisForm::ColPulsante), nullptr) << r;
        // No grade: "S.V.", "-", "S.V." in black; else grade and total green from 6.
        const QString voto = testo(*f, r, frmRisForm::ColVoto);
        const QColor coloreTot = f->grdForm->item(r - 1, frmRisForm::ColTot)->foreground().color();
        if (voto == QStringLiteral("S.V.")) {
            EXPECT_EQ(testo(*f, r, frmRisForm::ColMod), QStringLiteral("-"));
            EXPECT_EQ(coloreTot, QColor(Qt::black));
        } else {
            const double tot = testo(*f, r, frmRisForm::ColTot).replace(u',', u'.').toDouble();
            EXPECT_EQ(coloreTot, tot >= 6 ? kVerde : kMarrone) << r;
        }
    }
    EXPECT_FALSE(f->chkSostMan->isChecked());
    EXPECT_TRUE(f->grdForm->isColumnHidden(frmRisForm::ColSost));
    EXPECT_TRUE(f->fraSost->isHidden());
    // With the box unticked the rows have no combo box at all, so hiding the column is not the
    // whole of it.
    EXPECT_EQ(lista(*f, 2), nullptr);
}

TEST_F(frmRisFormTest, ManualSubstitutionsAreCountedStoredAndShownAgain)
{
    qint32 sostituito = 0, riserva = 0, entrato = 0;
    {
        auto f = apri();
        // click() goes through the same signals as the user's click, which setChecked would not
        // all send.
        f->chkSostMan->click();
        EXPECT_FALSE(f->grdForm->isColumnHidden(frmRisForm::ColSost));
        EXPECT_TRUE(f->fraSost->isVisible());
        QComboBox *secondo = lista(*f, 2);
        ASSERT_NE(secondo, nullptr);
        // One entry to keep the starter, fourteen for rows 12 to 25, and the official reserve last
        // at 15. The player of row r is therefore entry r - 11: row 12 is entry 1, row 25 is entry
        // 14.
        ASSERT_EQ(secondo->count(), 16);
        EXPECT_EQ(secondo->itemText(0), QStringLiteral("Non sostituire"));
        EXPECT_EQ(secondo->itemText(1), testo(*f, 12, frmRisForm::ColGiocatore));
        EXPECT_EQ(secondo->itemText(15), QStringLiteral("Riserva d'Ufficio"));

        // An official reserve is no substitution and keeps the defender in the formation.
        secondo->setCurrentIndex(15);
        EXPECT_EQ(f->lblSost->text(), QStringLiteral("0"));
        EXPECT_EQ(f->lblMod->text(), QStringLiteral("1-4-4-2"));
        EXPECT_EQ(testo(*f, 2, frmRisForm::ColScelta), QStringLiteral("-1"));

        // A forward from the bench for a defender: one substitution, 1-3-4-3.
        const int attaccante = panchina(*f, QStringLiteral("A"));
        // If the forward sits in row 17, this picks entry 6. One defender fewer and one forward
        // more turn 4-4-2 into 3-4-3, which the fixture did not admit, so the formation turns
        // brown while the count stays green.
        lista(*f, 3)->setCurrentIndex(attaccante - 11);
        EXPECT_EQ(f->lblSost->text(), QStringLiteral("1"));
        EXPECT_EQ(f->lblMod->text(), QStringLiteral("1-3-4-3"));
        EXPECT_EQ(f->lblMod->palette().color(QPalette::WindowText), kMarrone);
        EXPECT_EQ(f->lblSost->palette().color(QPalette::WindowText), kVerde);

        // A defender from the bench instead: 1-4-4-2 again, then OK.
        const int difensore = panchina(*f, QStringLiteral("D"));
        // The new choice replaces the forward in the same row, so the count does not grow and the
        // formation is worked out again from the eleven.
        lista(*f, 3)->setCurrentIndex(difensore - 11);
        EXPECT_EQ(f->lblMod->text(), QStringLiteral("1-4-4-2"));
        EXPECT_EQ(f->lblMod->palette().color(QPalette::WindowText), kVerde);
        // The player IDs are taken from the grid while the window is open, because the stored
        // choices are looked up by player and not by row.
        riserva = idRiga(*f, 2);
        sostituito = idRiga(*f, 3);
        entrato = idRiga(*f, difensore);
        f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        EXPECT_TRUE(f->isHidden());
        EXPECT_TRUE(stagione.f.ui.texts().isEmpty()) << stagione.f.ui.texts().join(u'|').toStdString();
    }
    // OK must leave no transaction level open behind it.
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    QMap<qint32, qint32> m = manuali();
    // A player missing from the map would give 0, so -1 also proves that his row was loaded.
    EXPECT_EQ(m.value(riserva), -1);
    EXPECT_EQ(m.value(sostituito), entrato);
    // Exactly two rows carry a choice, the official reserve and the substitution; the other
    // players keep 0.
    EXPECT_EQ(std::count_if(m.begin(), m.end(), [](qint32 v) { return v != 0; }), 2);

    {
        // Opened again: ticked, the two choices restored.
        auto f = apri();
        // ASSERT, because the combo boxes read next exist only while the box is ticked.
        ASSERT_TRUE(f->chkSostMan->isChecked());
        ASSERT_NE(lista(*f, 2), nullptr);
        EXPECT_EQ(lista(*f, 2)->currentIndex(), 15);
        // The choice column shows the ID of the player coming on, the same value stored in
        // Manuale, whereas the official reserve shows -1.
        EXPECT_EQ(testo(*f, 3 + 0, frmRisForm::ColScelta), QString::number(entrato));
        EXPECT_EQ(lista(*f, 4)->currentIndex(), 0);
        // Two choices are restored but the count is 1, as the official reserve is left out of it
        // here too.
        EXPECT_EQ(f->lblSost->text(), QStringLiteral("1"));
        // Ticking again starts from "Non sostituire"; cleared, OK stores no choice at all.
        f->chkSostMan->click();
        f->chkSostMan->click();
        EXPECT_EQ(lista(*f, 2)->currentIndex(), 0);
        EXPECT_EQ(f->lblSost->text(), QStringLiteral("0"));
        // Reopened ticked, the box has now gone off, on and off again, so OK is pressed with
        // manual substitutions switched off.
        f->chkSostMan->click();
        f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    }
    m = manuali();
    EXPECT_TRUE(std::all_of(m.begin(), m.end(), [](qint32 v) { return v == 0; }));
}

TEST_F(frmRisFormTest, OkRefusesWhatTheRulesDoNotAllow)
{
    // The limit is set before any window opens. With 3 allowed, the four choices of the first case
    // are just one too many.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Competizione SET NumeroSostituzioni=3 WHERE ID=%1;")
                                  .arg(stagione.competizioni.campionato));
    // Each case expects a single message. The first also gives a formation that is not admitted,
    // yet only the count is reported. The second makes 2-4-4 with two changes, inside the limit.
    // The third keeps 4-4-2 with two changes, so nothing but the repeated player can stop it.
    const struct
    {
        const char *caso;
        QList<std::pair<int, QString>> scelte; // starter row, role of the bench player
        // When true, the search for a bench player does not skip rows already used, so both
        // starters get the same man.
        bool stessoGiocatore;
        const char *messaggio;
    } casi[] = {
        {"four substitutions", {{2, "D"}, {3, "C"}, {4, "A"}, {5, "P"}}, false,
         "Sono state fatte più sostituzioni di quelle ammesse. Correggere prima di premere Ok."},
        {"two forwards for two defenders", {{2, "A"}, {3, "A"}}, false,
         "Il modulo risultante dalle sostituzioni effettuate non è ammesso. Correggere prima di premere Ok."},
        {"one defender twice", {{2, "D"}, {3, "D"}}, true,
         "Uno o più giocatori sono stati inseriti più di una volta. Verificare prima di premere Ok."},
    };
    for (const auto &c : casi) {
        auto f = apri();
        f->chkSostMan->click();
        QList<int> usati;
        for (const auto &[riga, ruolo] : c.scelte) {
            int r = 12;
            // The search runs on into the stand, as the bench may not hold two players of a role.
            // The bound is tested first: r = 26 has no item to read, and the ASSERT below catches
            // it.
            while (r <= 25 && (testo(*f, r, frmRisForm::ColRuolo) != ruolo || (!c.stessoGiocatore && usati.contains(r))))
                ++r;
            ASSERT_LE(r, 25) << c.caso;
            usati << r;
            lista(*f, riga)->setCurrentIndex(r - 11);
        }
        // Emptied just before OK, so that the texts compared are those of this press.
        stagione.f.ui.clear();
        f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        EXPECT_TRUE(f->isVisible()) << c.caso;
        EXPECT_EQ(stagione.f.ui.texts(), QStringList{QString::fromUtf8(c.messaggio)}) << c.caso;
        // A refused OK leaves the window open with its work pending; Annulla ends it before the
        // next case opens another window.
        f->findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
        EXPECT_EQ(db.ProfonditaTransazioni(), 0) << c.caso;
    }
    // Three refusals, each followed by Annulla, must leave every Manuale at 0.
    const QMap<qint32, qint32> m = manuali();
    EXPECT_TRUE(std::all_of(m.begin(), m.end(), [](qint32 v) { return v == 0; }));
}

TEST_F(frmRisFormTest, TenStartersLeaveAnEmptySlotThatIsNotTested)
{
    // The second forward goes to the stand.
    QList<RigaFormazioneConPunteggio> righe;
    CaricaFormazioneConPunteggio(db, idIncontro, idSquadra, 0, righe);
    // Pos 0 marks a starter and Ruolo 4 a forward; -1, set below, puts the player in the stand.
    const auto it = std::find_if(righe.begin() + 1, righe.end(),
                                 [](const RigaFormazioneConPunteggio &g) { return g.Pos == 0 && g.Ruolo == 4; });
    ASSERT_NE(it, righe.end());
    // The player, match and team identify the record. It is read before pos is changed, so the
    // update starts from its stored values.
    cFormazione riga;
    riga.IDGIoc = it->IDGiocatore;
    riga.IDIncontro = idIncontro;
    riga.IDSquadra = idSquadra;
    ASSERT_TRUE(LeggiFormazione(db, riga));
    riga.pos = -1;
    ASSERT_TRUE(AggiornaFormazione(db, riga));

    auto f = apri();
    // The gap stays in place as an empty row 11 with neither button nor combo box; the grid does
    // not close up.
    EXPECT_TRUE(testo(*f, 11, frmRisForm::ColGiocatore).isEmpty());
    EXPECT_EQ(f->grdForm->cellWidget(10, frmRisForm::ColPulsante), nullptr);
    f->chkSostMan->click();
    EXPECT_EQ(lista(*f, 11), nullptr);
    EXPECT_EQ(f->lblMod->text(), QStringLiteral("1-4-4-1 (I)"));
    // A midfielder for a defender makes 1-3-5-1, which is not checked with a slot empty.
    lista(*f, 2)->setCurrentIndex(panchina(*f, QStringLiteral("C")) - 11);
    // The three numbers add up to 9, whereas each admitted formation adds up to 10, so a check
    // against the list would have refused this line-up.
    EXPECT_EQ(f->lblMod->text(), QStringLiteral("1-3-5-1 (I)"));
    f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(stagione.f.ui.texts().isEmpty());
}

TEST_F(frmRisFormTest, AnnullaUndoesAGradeCorrection)
{
    QList<RigaFormazioneConPunteggio> righe;
    CaricaFormazioneConPunteggio(db, idIncontro, idSquadra, 0, righe);
    const auto portiere = std::find_if(righe.begin() + 1, righe.end(),
                                       [](const RigaFormazioneConPunteggio &g) { return g.Pos == 0 && g.Ruolo == 1; });
    ASSERT_NE(portiere, righe.end());
    ASSERT_NE(portiere->IDPunteggio, 0);
    // Queries the archive anew at each call, so it gives the stored grade both before the window
    // opens and after Annulla. The ID is captured by value.
    const auto voto = [this, id = portiere->IDPunteggio] {
        dao::Recordset rs = db.archiveHandle().OpenRecordset(
            QStringLiteral("SELECT Voto1 FROM Punteggio WHERE ID=%1;").arg(id), dao::dbOpenForwardOnly);
        const double v = rs[0].Value().toDouble();
        rs.Close();
        return v;
    };
    const double prima = voto();

    auto f = apri();
    QList<qint32> aperti;
    // Stands in for the player's grade window. Returning true reports a confirmed correction,
    // which makes the grid show the new grade.
    f->ModificaGiocatore = [&](qint32 id, qint16 giornata, bool) {
        aperti << id;
        EXPECT_EQ(giornata, kGiornata);
        // Written through the league's own archive handle while the line-up window is open, so
        // Annulla must take it back. All three grades are set, so 9 appears whichever of them is
        // shown.
        db.archiveHandle().Execute(
            QStringLiteral("UPDATE Punteggio SET Voto1=9, Voto2=9, Voto3=9 WHERE ID=%1;").arg(portiere->IDPunteggio));
        return true;
    };
    ASSERT_EQ(idRiga(*f, 1), portiere->IDGiocatore);
    qobject_cast<QPushButton *>(f->grdForm->cellWidget(0, frmRisForm::ColPulsante))->click();
    EXPECT_EQ(aperti, QList<qint32>{portiere->IDGiocatore});
    EXPECT_EQ(testo(*f, 1, frmRisForm::ColVoto), QStringLiteral("9"));
    EXPECT_EQ(f->grdForm->item(0, frmRisForm::ColVoto)->foreground().color(), kVerde);
    f->findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
    // An exact comparison is right here: the same stored value is read twice, with no arithmetic
    // between.
    EXPECT_EQ(voto(), prima);
}

TEST_F(frmRisFormTest, TheResultsWindowComputesTheMatchAgainWithTheStoredChoices)
{
    frmRisultati risultati(db, contesto, posizioni, stagione.f.ui);
    ASSERT_TRUE(risultati.avvia(kGiornata, {}, {}, true));
    risultati.scegliIncontro(idIncontro);
    ASSERT_TRUE(risultati.btnFormSx->isEnabled());
    ASSERT_TRUE(risultati.btnFormDx->isEnabled());
    QString titolare, entrato;
    // Queued before the click below, because that click does not return until the modal window
    // closes; the timer fires inside the window's own event loop. A failed ASSERT leaves only this
    // lambda, so entrato is checked again afterwards.
    QTimer::singleShot(0, [&] {
        auto *f = dynamic_cast<frmRisForm *>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->chkSostMan->click();
        // A defender from below the eleven who has a grade: he is shown once he came on.
        int r = 12;
        // The bound comes first so that no row past the last is read. Players without a grade are
        // passed over along with the other roles.
        while (r <= f->grdForm->rowCount()
               && (testo(*f, r, frmRisForm::ColRuolo) != QStringLiteral("D")
                   || testo(*f, r, frmRisForm::ColVoto) == QStringLiteral("S.V.")))
            ++r;
        ASSERT_LE(r, f->grdForm->rowCount());
        titolare = f->grdForm->item(1, frmRisForm::ColGiocatore)->text();
        // Players below the eleven are listed with a part in brackets, which the results window
        // does not show: "Nome (x)" is cut to "Nome" for the comparison.
        entrato = f->grdForm->item(r - 1, frmRisForm::ColGiocatore)->text().section(QStringLiteral(" ("), 0, 0);
        lista(*f, 2)->setCurrentIndex(r - 11);
        f->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    });
    risultati.btnFormSx->click();
    ASSERT_FALSE(entrato.isEmpty());
    bool trovato = false;
    for (const RigaMostrata &riga : risultati.risultati().Vista().righe[0]) {
        // The replaced starter must be gone from the home side, while one and the same row must
        // carry both the new name and the expected state.
        EXPECT_NE(riga.nome, titolare);
        trovato = trovato || (riga.nome == entrato && riga.stato == 6);
    }
    EXPECT_TRUE(trovato) << entrato.toStdString();
    EXPECT_TRUE(risultati.risultati().Calcolato(risultati.cmbIncontro->currentIndex()));
    // The results window was not closed with its own buttons, so its work is ended here by a
    // direct call.
    risultati.risultati().Annulla();
}

} // namespace
