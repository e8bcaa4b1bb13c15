// The statistics query window on the season, driven through its controls offscreen:
// generation with its progress and Esc, a query composed in the grids' cells and run by F5,
// the player card from a row header, the saved query's life, the result files and the
// comparison, the pack.
#include "db/archive/StatisticsTables.h"
#include "db/records/cDivisione.h"
#include "db/settings/Divisions.h"
#include "common/IniValori.h"
#include "db/core/LeagueDb.h"
#include "db/records/StatisticsRecords.h"
#include "db/statistics/StatisticsMarks.h"
#include "platform/dao/Dao.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/Season.h"
#include "views/gui/frmCab.h"
#include "views/gui/frmTop.h"
#include "views/queries/CatalogoStatistiche.h"
#include "views/queries/EditorInterrogazione.h"
#include "views/queries/FileInterrogazione.h"
#include "views/queries/RisultatiInterrogazione.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace qvr::test {

using namespace interrogazioni;

namespace {

class ServiziTop : public ServiziViste
{
public:
    VistaFinestra *ApriFinestraGiocatore(const std::optional<QString> &testo, std::optional<qint32> id,
                                         std::optional<qint32>) override
    {
        schede << qMakePair(testo.value_or(QString()), id.value_or(-1));
        return nullptr;
    }
    void AggiornaTutteLeFinestre() override {}
    void AggiornaVoceElenco(const VistaFinestra &, const QString &testo) override { voci << testo; }
    frmTemp *ImmaginiCondivise() override { return nullptr; }

    QList<QPair<QString, qint32>> schede;
    QStringList voci;
};

class frmTopTest : public ::testing::Test
{
protected:
    frmTopTest()
    {
        f = std::make_unique<frmTop>(servizi, AmbienteTop{db, stagione.f.competizioni});
        f->resize(760, 520);
        f->show();
        f->txtStart()->setText(QStringLiteral("1"));
    }

    int statistiche()
    {
        dao::Recordset rs = db.archiveHandle().OpenRecordset(QStringLiteral("SELECT Count(*) FROM Statistiche;"), dao::dbOpenSnapshot);
        return rs[0].Value().toInt();
    }
    // A click on a cell of a grid, as the mouse gives it.
    void clic(grid::GridView *g, int col, int riga)
    {
        g->refresh();
        const QModelIndex i = g->model()->index(riga - 1, col - 1);
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    }
    // An entry chosen or a value typed into a cell, through the grid's editing.
    void scrivi(grid::GridView *g, int col, int riga, const QVariant &valore)
    {
        g->refresh();
        ASSERT_TRUE(g->model()->setData(g->model()->index(riga - 1, col - 1), valore, Qt::EditRole)) << col << "," << riga;
    }
    void genera(int da, int a)
    {
        f->chkFiltraGiornate->setChecked(true);
        f->cmbGA->setCurrentIndex(a - 1);
        f->cmbGDa->setCurrentIndex(da - 1);
        f->btnGenera->click();
    }
    // Mediavoto Totale and the role shown; "Ruolo" "=" "DIFE"; ordered by MVT descending.
    void componi()
    {
        clic(f->grdVis, vVisibile, 21);
        clic(f->grdVis, vVisibile, kDatoRuolo);
        clic(f->grdInt, cPiu, 1);
        scrivi(f->grdInt, cDato, 1, kDatoRuolo - 1);
        scrivi(f->grdInt, cOp1, 1, kOperatoreUguale);
        scrivi(f->grdInt, cValore1, 1, 1);
        scrivi(f->grdInt, cLogInt, 1, kLogIntNessuno);
        clic(f->grdOrd, oPiu, 1);
        scrivi(f->grdOrd, oDato, 1, 21 - 1);
        scrivi(f->grdOrd, oOrdine, 1, 1);
    }
    QString cartellaQuery() { return CartellaInterrogazioni(db.cartellaDati().percorso()); }

    Season stagione;
    LeagueDb &db = stagione.db();
    ui::ScriptedUi &ui = stagione.f.ui;
    ServiziTop servizi;
    std::unique_ptr<frmTop> f;
};

} // namespace

TEST_F(frmTopTest, GenerationShowsItsProgressAndEscKeepsTheEarlierStatistics)
{
    EXPECT_EQ(f->lblData->text(), QStringLiteral("-- Dati non presenti --"));
    EXPECT_FALSE(f->btnEsegui->isEnabled());
    EXPECT_EQ(f->cmbGDa->count(), 38);

    // Esc before anything was generated: nothing stands, the run buttons are enabled.
    QCoreApplication::postEvent(f.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    genera(1, 5);
    EXPECT_EQ(f->lblData->text(), QStringLiteral("-- Dati non presenti --"));
    EXPECT_TRUE(f->btnEsegui4->isEnabled());
    EXPECT_EQ(statistiche(), 0);

    genera(1, 5);
    EXPECT_TRUE(f->lblData->text().endsWith(QStringLiteral(" (Da 1 a 5)"))) << f->lblData->text().toStdString();
    EXPECT_EQ(statistiche(), 600);
    EXPECT_GT(f->findChild<QProgressBar *>(QStringLiteral("prcLoad"))->maximum(), 1);
    EXPECT_TRUE(f->tabctrl->isEnabled());
    EXPECT_EQ(f->btnGenera->text(), QStringLiteral("&Genera dati statistici"));

    const QString prima = f->lblData->text();
    QCoreApplication::postEvent(f->btnGenera, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    genera(2, 9);
    EXPECT_EQ(f->lblData->text(), prima) << "the stopped generation rolled back";
    EXPECT_EQ(statistiche(), 600);
}

// A generation the engine stops (the archive refusing to empty the earlier rows) is said by the
// shared error report, as every window says a failure of the engine, and the earlier statistics
// stand.
TEST_F(frmTopTest, AGenerationTheEngineStopsIsSaidByTheSharedReportAndKeepsTheEarlierStatistics)
{
    genera(1, 5);
    ASSERT_EQ(statistiche(), 600);
    const QString prima = f->lblData->text();
    sqlite3 *archivio = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db.archiveHandle().Name()).constData(), &archivio), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(archivio,
                           "CREATE TRIGGER guasto BEFORE DELETE ON Statistiche "
                           "BEGIN SELECT RAISE(ABORT, 'qvr:3201:Statistiche'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(archivio);
    ui.clear();
    genera(2, 9);
    ASSERT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(ui.boxes()[0].title, QStringLiteral("Errore rilevato"));
    EXPECT_TRUE(ui.boxes()[0].text.startsWith(QStringLiteral("Errore numero 3201 ")));
    EXPECT_TRUE(ui.boxes()[0].text.contains(QStringLiteral(" nel modulo frmTopComandi alla linea 0.")))
        << ui.boxes()[0].text.toStdString();
    EXPECT_EQ(f->lblData->text(), prima);
    EXPECT_EQ(statistiche(), 600);
    EXPECT_TRUE(f->tabctrl->isEnabled());
    EXPECT_EQ(db.ProfonditaTransazioni(), 0);
}

TEST_F(frmTopTest, AQueryComposedInTheCellsRunsSavesLoadsAndOpensACard)
{
    genera(1, 38);
    componi();
    f->tabctrl->setCurrentIndex(2);
    QTest::keyClick(f->grdInt, Qt::Key_F5);
    const grid::Grid &dati = f->grdDati->grid();
    ASSERT_GT(dati.MaxRows(), 0);
    EXPECT_EQ(f->tabctrl->currentIndex(), 5) << "the results tab comes forward";
    for (int r = 1; r <= dati.MaxRows(); ++r)
        EXPECT_EQ(dati.GetText(3, r), QStringLiteral("D")) << r;
    for (int r = 2; r <= dati.MaxRows(); ++r)
        EXPECT_GE(dati.GetNumber(11, r - 1).value_or(0), dati.GetNumber(11, r).value_or(0)) << r;
    EXPECT_FALSE(f->grdDati->isColumnHidden(10)) << "MVT shown";
    EXPECT_EQ(servizi.voci.last(), QStringLiteral("Top: "));

    // A double-click on a row's header opens the card of its player; on a cell nothing.
    emit f->grdDati->DblClick(0, 2);
    ASSERT_EQ(servizi.schede.size(), 1);
    EXPECT_EQ(servizi.schede.at(0).second, qint32(dati.GetNumber(kColonnaID, 2).value()));
    EXPECT_EQ(servizi.schede.at(0).first, dati.GetText(2, 2));
    emit f->grdDati->DblClick(1, 2);
    EXPECT_EQ(servizi.schede.size(), 1);

    // Saved, listed, reloaded into a cleared editor, deleted.
    f->cmbQuery->setEditText(QStringLiteral("  Difensori  "));
    f->txtDesc->setPlainText(QStringLiteral("I difensori migliori"));
    f->chkLimita->setChecked(true);
    f->txtNumRis->setText(QStringLiteral("5"));
    f->btnSalva->click();
    EXPECT_EQ(f->cmbQuery->currentText(), QStringLiteral("Difensori"));
    ASSERT_EQ(f->cmbQuery->findText(QStringLiteral("Difensori")), 0);
    const QByteArray condizioni = grid::GridFile::save(f->grdInt->grid(), false);
    clic(f->grdInt, cPiu, 1); // clears the condition
    f->btnNessuno->click();
    f->txtDesc->setPlainText(QString());
    f->cmbQuery->activated(0);
    EXPECT_EQ(f->txtDesc->toPlainText(), QStringLiteral("I difensori migliori"));
    EXPECT_EQ(grid::GridFile::save(f->grdInt->grid(), false), condizioni);
    EXPECT_EQ(f->grdVis->grid().GetText(vVisibile, 21), QStringLiteral("1"));
    EXPECT_EQ(f->txtNumRis->text(), QStringLiteral("5"));
    f->btnEsegui2->click();
    EXPECT_EQ(dati.MaxRows(), 5);

    ui.queueAnswer(ui::Answer::Yes);
    f->btnElimina->click();
    EXPECT_EQ(f->cmbQuery->count(), 0);
    EXPECT_FALSE(QFile::exists(cartellaQuery() + QStringLiteral("Difensori.qry")));
}

TEST_F(frmTopTest, ResultFilesLoadBackAndCompare)
{
    genera(1, 38);
    componi();
    f->btnEsegui1->click();
    const QByteArray risultato = grid::GridFile::save(f->grdDati->grid(), false);
    const QString top = db.cartellaDati().percorso() + QStringLiteral("difensori.top");
    ui.queueFile(top);
    f->btnSalvaRis->click();
    ASSERT_TRUE(QFile::exists(top));

    f->btnNessuno->click();
    clic(f->grdVis, vVisibile, 27);
    f->btnEsegui1->click();
    ASSERT_NE(grid::GridFile::save(f->grdDati->grid(), false), risultato);
    ui.queueFile(top);
    f->btnCaricaRis->click();
    EXPECT_EQ(grid::GridFile::save(f->grdDati->grid(), false), risultato) << "equal cell by cell";

    ui.queueFile(top);
    f->btnComparaCon->click();
    const grid::Grid &comp = f->grdComp->grid();
    ASSERT_EQ(comp.MaxRows(), f->grdDati->grid().MaxRows());
    for (int r = 1; r <= comp.MaxRows(); ++r) {
        EXPECT_EQ(comp.GetText(3, r), QStringLiteral("=")) << r;
        EXPECT_EQ(comp.GetText(2, r), QString::number(r));
    }
    EXPECT_EQ(f->grdAltri->grid().MaxRows(), 0);
    const QByteArray comparazione = grid::GridFile::save(comp, false);
    const QString cmp = db.cartellaDati().percorso() + QStringLiteral("difensori.cmp");
    ui.queueFile(cmp);
    f->btnSalvaComp->click();
    ui.queueFile(cmp);
    f->btnCaricaComp->click();
    EXPECT_EQ(grid::GridFile::save(comp, false), comparazione);

    // A damaged result says so and keeps the grid.
    QFile rotto(db.cartellaDati().percorso() + QStringLiteral("rotto.top"));
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
    rotto.write("non un risultato");
    rotto.close();
    ui.clear();
    ui.queueFile(rotto.fileName());
    f->btnCaricaRis->click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Il file non è un risultato valido.")});
    EXPECT_EQ(grid::GridFile::save(f->grdDati->grid(), false), risultato);
}

TEST_F(frmTopTest, WindowRulesOfTheGenerationOptionsAndModes)
{
    // "Alla:" 3 while "Dalla:" is 5 goes back to 5; "Dalla:" 9 while "Alla:" is 7 goes back to 7.
    f->cmbGA->setCurrentIndex(9);
    f->cmbGDa->setCurrentIndex(4);
    f->cmbGA->setCurrentIndex(2);
    EXPECT_EQ(f->cmbGA->currentText(), QStringLiteral("5"));
    f->cmbGA->setCurrentIndex(6);
    f->cmbGDa->setCurrentIndex(8);
    EXPECT_EQ(f->cmbGDa->currentText(), QStringLiteral("7"));

    f->chkFiltraGiornate->setChecked(false);
    f->chkSalvaDatiInt->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{f->chkAncheDelta, f->chkFiltraGiornate, f->cmbGDa, f->cmbGA})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    f->chkSalvaDatiInt->setChecked(false);
    EXPECT_TRUE(f->chkAncheDelta->isEnabled());
    EXPECT_FALSE(f->cmbGDa->isEnabled()) << "the matchdays follow their filter";

    // No column shown: only the information box.
    genera(1, 3);
    f->grdVis->grid().setCol(vVisibile);
    f->grdVis->grid().setRow(kDatoNome);
    f->grdVis->grid().setValue(QStringLiteral("0"));
    ui.clear();
    f->btnEsegui->click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Devi selezionare almeno un dato nella tabella Visualizza.")});
    EXPECT_EQ(f->grdDati->grid().MaxRows(), 0);

    // SQL mode: after the question, the conditions tab shown, the ordering and columns tabs
    // hidden; the results keep their tab, which a run brings forward and which the user
    // finds again from another tab.
    ui.queueAnswer(ui::Answer::No);
    f->btnSQL->click();
    EXPECT_FALSE(f->chkSqlMode->isChecked());
    ui.queueAnswer(ui::Answer::Yes);
    f->btnSQL->click();
    EXPECT_TRUE(f->chkSqlMode->isChecked());
    for (int i = 0; i < f->tabctrl->count(); ++i)
        EXPECT_EQ(f->tabctrl->isTabVisible(i), i != 3 && i != 4) << i;
    f->btnTutte->click();
    f->btnEsegui4->click();
    const int risultati = f->grdDati->grid().MaxRows();
    ASSERT_GT(risultati, 0);
    EXPECT_EQ(f->tabctrl->currentIndex(), 5);
    f->tabctrl->setCurrentIndex(0);
    const QTabBar *schede = f->tabctrl->tabBar();
    QTest::mouseClick(const_cast<QTabBar *>(schede), Qt::LeftButton, {}, schede->tabRect(5).center());
    EXPECT_EQ(f->tabctrl->currentIndex(), 5);
    EXPECT_EQ(f->grdDati->grid().MaxRows(), risultati);

    // The lock silences the reload; unlocking names the window's entry after its query.
    f->chkLockEvents()->setChecked(true);
    const QString data = f->lblData->text();
    SvuotaStatistiche(db);
    f->txtStart()->setText(QStringLiteral("2"));
    EXPECT_EQ(f->lblData->text(), data);
    f->cmbQuery->setEditText(QStringLiteral("Prova"));
    f->chkLockEvents()->setChecked(false);
    EXPECT_EQ(servizi.voci.last(), QStringLiteral("Top: Prova"));
    f->txtStart()->setText(QStringLiteral("3"));
    EXPECT_EQ(f->lblData->text(), QStringLiteral("-- Dati non presenti --"));

    // Typed file-name characters the name cannot hold are refused.
    f->cmbQuery->setEditText(QString());
    QTest::keyClicks(f->cmbQuery->lineEdit(), QStringLiteral("a*b?c"));
    EXPECT_EQ(f->cmbQuery->currentText(), QStringLiteral("abc"));
}

TEST_F(frmTopTest, ThePackListsTheSavedQueries)
{
    f->cmbQuery->setEditText(QStringLiteral("Una"));
    f->btnSalva->click();
    frmCab cab(db.cartellaDati().percorso(), ui);
    ui.clear();
    cab.btnCompress->click();
    ASSERT_EQ(ui.texts().size(), 1);
    QProcess gcab;
    gcab.start(QStringLiteral("gcab"), {QStringLiteral("-t"), cartellaQuery() + QStringLiteral("QueryPack.cab")});
    ASSERT_TRUE(gcab.waitForFinished());
    QStringList nomi = QString::fromUtf8(gcab.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    nomi.sort();
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("Una.int"), QStringLiteral("Una.ord"), QStringLiteral("Una.qry"),
                                 QStringLiteral("Una.vis")}));
}

TEST_F(frmTopTest, ASavedQueryRegeneratesFirstAndOldStatisticsAskBeforeTheRun)
{
    genera(1, 5);
    // A query that carries its generation data: matchdays 1 to 10.
    f->cmbGA->setCurrentIndex(9);
    f->chkSalvaDatiInt->setChecked(true);
    f->cmbQuery->setEditText(QStringLiteral("Dieci"));
    f->btnSalva->click();
    f->cmbQuery->setCurrentIndex(f->cmbQuery->findText(QStringLiteral("Dieci")));
    auto invecchia = [&](int giorni) {
        cStatisticheInfo info;
        LeggiStatisticheInfo(db, info);
        info.Data = QDateTime::currentDateTime().addDays(-giorni);
        SalvaStatisticheInfo(db, info);
    };

    // Statistics of other matchdays: generated again first, and no age question after.
    invecchia(30);
    ui.clear();
    f->btnEsegui->click();
    EXPECT_TRUE(f->lblData->text().endsWith(QStringLiteral(" (Da 1 a 10)"))) << f->lblData->text().toStdString();
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(f->grdDati->grid().MaxRows(), 600);

    // The same matchdays, 8 days old: the question; No runs on them as they are.
    invecchia(8);
    ui.clear();
    ui.queueAnswer(ui::Answer::No);
    f->btnEsegui->click();
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().at(0).startsWith(QStringLiteral("Attenzione: i dati statistici sono stati generati 8 giorni fa.")));
    cStatisticheInfo info;
    LeggiStatisticheInfo(db, info);
    EXPECT_EQ(info.Data.date(), QDate::currentDate().addDays(-8));
    // 6 days: no question.
    invecchia(6);
    ui.clear();
    f->btnEsegui->click();
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(frmTopTest, ALoadedQueryTakesItsMatchdaysAndDivisions)
{
    cDivisione a{0, QStringLiteral("Nord")}, b{0, QStringLiteral("Sud")}, c{0, QStringLiteral("Centro")};
    for (cDivisione *d : {&a, &b, &c})
        AggiungiDivisione(db, *d);
    f->txtStart()->setText(QStringLiteral("2"));
    ASSERT_EQ(f->grdDivisioni->grid().MaxRows(), 3);
    EXPECT_TRUE(f->chkFiltraDivisioni->isEnabled());

    const QString qry = cartellaQuery() + QStringLiteral("Seconda parte.qry");
    auto chiave = [&](const char *sezione, const char *nome, const QString &valore) {
        ScriviValoreIni(qry, QString::fromLatin1(sezione), QString::fromLatin1(nome), valore);
    };
    chiave("QueryDef", "Nome", QStringLiteral("Seconda parte"));
    chiave("QueryDef", "Versione", QStringLiteral("5"));
    chiave("Generazione", "DatiGenerazione", QStringLiteral("1"));
    chiave("Generazione", "FiltraGiornate", QStringLiteral("1"));
    chiave("Generazione", "GiornataDa", QStringLiteral("20"));
    chiave("Generazione", "GiornataA", QStringLiteral("30"));
    chiave("Generazione", "Divisioni", QString::number(a.ID) + QStringLiteral("%") + QString::number(c.ID) +
                                           QStringLiteral("%999%"));
    for (const char *estensione : {".ord", ".vis", ".int"}) {
        const grid::GridView *g = QString::fromLatin1(estensione) == QStringLiteral(".ord")   ? f->grdOrd
                                  : QString::fromLatin1(estensione) == QStringLiteral(".vis") ? f->grdVis
                                                                                              : f->grdInt;
        ASSERT_TRUE(grid::GridFile::writeAtomically(cartellaQuery() + QStringLiteral("Seconda parte") +
                                                        QString::fromLatin1(estensione),
                                                    grid::GridFile::save(g->grid(), false), nullptr));
    }
    f->cmbGDa->setCurrentIndex(0);
    f->cmbGA->setCurrentIndex(9);
    f->btnAggiornaLista->click();
    f->cmbQuery->activated(f->cmbQuery->findText(QStringLiteral("Seconda parte")));
    EXPECT_EQ(f->cmbGDa->currentText(), QStringLiteral("20"));
    EXPECT_EQ(f->cmbGA->currentText(), QStringLiteral("30"));
    EXPECT_TRUE(f->chkFiltraDivisioni->isChecked());
    const grid::Grid &d = f->grdDivisioni->grid();
    QStringList spuntate;
    for (int r = 1; r <= d.MaxRows(); ++r)
        if (d.GetText(2, r) == QStringLiteral("1"))
            spuntate << d.GetText(1, r);
    EXPECT_EQ(spuntate, (QStringList{QStringLiteral("Centro"), QStringLiteral("Nord")})) << "an id with no row is ignored";
    EXPECT_FALSE(f->cmbGDa->isEnabled()) << "the query's generation data stay fixed";

    // A grid file received from someone else that declares 300,000 conditions: refused by name
    // and reason before it takes any memory, the window keeps what it showed.
    {
        QJsonObject o = QJsonDocument::fromJson(grid::GridFile::save(f->grdInt->grid(), false)).object();
        o[QStringLiteral("maxRows")] = 300000;
        QFile creato(cartellaQuery() + QStringLiteral("Seconda parte.int"));
        ASSERT_TRUE(creato.open(QIODevice::WriteOnly | QIODevice::Truncate));
        creato.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    f->cmbGDa->setCurrentIndex(2);
    ui.clear();
    f->cmbQuery->activated(f->cmbQuery->findText(QStringLiteral("Seconda parte")));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("L'interrogazione non è stata caricata: il file Seconda parte.int non è "
                                                     "una griglia dell'interrogazione (File di griglia non valido: 300000 "
                                                     "righe e 10 colonne, dimensioni non ammesse).")});
    EXPECT_EQ(f->cmbGDa->currentText(), QStringLiteral("3")) << "nothing of the query was taken";
    EXPECT_EQ(f->grdInt->grid().MaxRows(), kRigheCondizioni);

    // A missing grid file: only the warning, the window keeps what it showed.
    QFile::remove(cartellaQuery() + QStringLiteral("Seconda parte.int"));
    f->cmbGDa->setCurrentIndex(2);
    ui.clear();
    f->cmbQuery->activated(f->cmbQuery->findText(QStringLiteral("Seconda parte")));
    EXPECT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().at(0).startsWith(QStringLiteral("Uno o tutti i file di questa interrogazione")));
    EXPECT_EQ(f->cmbGDa->currentText(), QStringLiteral("3")) << "nothing of the query was taken";
}

} // namespace qvr::test
