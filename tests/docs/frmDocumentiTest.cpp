// The documents window with its properties and categories dialogs, driven through their
// controls offscreen on the season league: the grid, the button states, the remembered row,
// the level that OK commits and Annulla undoes, adding, properties, the menus and the
// categories.
#include "common/Compression.h"
#include "common/WindowPlacement.h"
#include "common/gui/frmNome.h"
#include "common/settings/CartellaDati.h"
#include "db/documents/DocumentLists.h"
#include "db/documents/Documents.h"
#include "docs/ModelloDocumenti.h"
#include "docs/gui/frmDocCategorie.h"
#include "docs/gui/frmDocProperties.h"
#include "docs/gui/frmDocumenti.h"
#include "tests/support/OlderLeagueFiles.h"
#include "tests/support/Season.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace qvr::test {
namespace {

using documenti::ModelloDocumenti;

class frmDocumentiTest : public ::testing::Test
{
protected:
    frmDocumentiTest()
        : posizioni(stagione.f.folder.path(), [] { return QString(); })
        , temporanea(cartella.path())
    {
        stagione.f.opzioni.CompDoc = 0;
        QList<cDocCategoria> categorie;
        ListaCategorieDocumenti(db, categorie);
        for (const cDocCategoria &c : categorie) {
            if (c.Categoria == QStringLiteral("Personale"))
                personale = c.ID;
            if (c.Categoria == QStringLiteral("Regolamenti"))
                regolamenti = c.ID;
            if (c.Categoria == QStringLiteral("[Nessuna]"))
                nessuna = c.ID;
        }
    }

    // A document stored straight into the league, before the window opens.
    qint32 documento(int n, qint32 categoria, quint8 codice = 0, qint64 dimensione = 100)
    {
        QByteArray bytes(dimensione, char('a' + n % 26));
        bytes.prepend(QByteArray::number(n));
        const QString file = cartella.write(QStringLiteral("orig/d%1.txt").arg(n), bytes);
        cDocumento d;
        d.IDCategoria = categoria;
        d.Descrizione = QStringLiteral("Documento %1").arg(n, 2, 10, QLatin1Char('0'));
        d.MD5 = QString::fromLatin1(QByteArray::number(n).rightJustified(32, '0'));
        d.Esporta = true;
        d.Compressione = 0;
        Compressione c(db.cartellaDati().percorso(), QCoreApplication::applicationDirPath(), stagione.f.opzioni);
        EXPECT_TRUE(AggiungiDocumento(db, c, d, file));
        if (codice != 0) {
            d.Compressione = codice;  // the label only
            EXPECT_TRUE(AggiornaDocumento(db, c, d));
        }
        return d.ID;
    }

    std::unique_ptr<frmDocumenti> apri()
    {
        documenti::ServiziDocumenti servizi;
        servizi.apri = [this](const QString &f) {
            aperti << f;
            return true;
        };
        servizi.stampa = [](const QString &) { return true; };
        frmDocumenti::Ambiente amb{db, stagione.f.opzioni, posizioni, QCoreApplication::applicationDirPath(),
                                   temporanea, servizi, [this](frmDocProperties &d) { mostraProprieta(d); },
                                   [this](frmDocCategorie &d) { mostraCategorie(d); }};
        auto w = std::make_unique<frmDocumenti>(std::move(amb));
        w->show();
        return w;
    }
    template <typename T>
    static T *figlio(QWidget &w, const char *nome)
    {
        T *c = w.findChild<T *>(QString::fromLatin1(nome));
        EXPECT_TRUE(c) << nome;
        return c;
    }
    static void clic(QWidget &w, const char *nome) { figlio<QPushButton>(w, nome)->click(); }
    static QString cella(frmDocumenti &w, int riga, int colonna)
    {
        return w.modello().index(riga, colonna).data().toString();
    }
    static QList<bool> abilitati(frmDocumenti &w)
    {
        QList<bool> stati;
        for (const char *nome : {"btnRim", "btnProprieta", "btnSync", "btnApri", "btnModifica", "btnSend",
                                 "btnStampa", "btnSu", "btnGiu"})
            stati << figlio<QPushButton>(w, nome)->isEnabled();
        return stati;
    }
    static void scegliRiga(frmDocumenti &w, int riga)
    {
        QTableView *g = figlio<QTableView>(w, "grdDoc");
        g->setCurrentIndex(w.modello().index(riga - 1, 1));
        emit g->clicked(g->currentIndex());
    }
    int righe()
    {
        QList<cDocumento> documenti;
        QStringList nomi;
        ListaDocumenti(db, documenti, nomi, -1);
        return int(documenti.size());
    }
    cDocumento leggi(qint32 id)
    {
        cDocumento d;
        d.ID = id;
        Compressione c(db.cartellaDati().percorso(), {}, stagione.f.opzioni);
        LeggiDocumento(db, c, d);
        return d;
    }

    Season stagione;
    LeagueDb &db = stagione.db();
    ui::ScriptedUi &ui = stagione.f.ui;
    SmartDialogs posizioni;
    TempDir cartella;
    documenti::CartellaTemporanea temporanea;
    QStringList aperti;
    std::function<void(frmDocProperties &)> mostraProprieta;
    std::function<void(frmDocCategorie &)> mostraCategorie;
    qint32 personale = -1, regolamenti = -1, nessuna = -1;
};

TEST_F(frmDocumentiTest, TheButtonsFollowTheNumberOfRows)
{
    const QList<bool> nessuno(9, false);
    QList<bool> uno(9, true);
    uno[7] = uno[8] = false;
    const QList<bool> tutti(9, true);
    {
        auto w = apri();
        EXPECT_EQ(w->modello().rowCount(), 0);
        EXPECT_EQ(abilitati(*w), nessuno);
        EXPECT_TRUE(figlio<QLabel>(*w, "lblDim")->text().endsWith(QStringLiteral(" MB")));
        EXPECT_NE(figlio<QLabel>(*w, "lblDim")->text(), QStringLiteral("0 MB"));
        // The caption keeps its own text: the size below it says its unit as well.
        EXPECT_EQ(figlio<QLabel>(*w, "lbl(9)")->text(), QStringLiteral("Dim. DB (MB)"));
        clic(*w, "btnAnnulla");
    }
    documento(1, personale);
    {
        auto w = apri();
        EXPECT_EQ(abilitati(*w), uno);
        clic(*w, "btnAnnulla");
    }
    documento(2, personale);
    documento(3, personale);
    auto w = apri();
    EXPECT_EQ(abilitati(*w), tutti);
    // A click on the first row disables moving up; on the last, moving down.
    scegliRiga(*w, 1);
    EXPECT_FALSE(figlio<QPushButton>(*w, "btnSu")->isEnabled());
    EXPECT_TRUE(figlio<QPushButton>(*w, "btnGiu")->isEnabled());
    scegliRiga(*w, 3);
    EXPECT_TRUE(figlio<QPushButton>(*w, "btnSu")->isEnabled());
    EXPECT_FALSE(figlio<QPushButton>(*w, "btnGiu")->isEnabled());
    EXPECT_EQ(w->minimumSize(), QSize(601, 326));
    w->resize(100, 100);
    EXPECT_GE(w->width(), 601);
    EXPECT_GE(w->height(), 326);
}

TEST_F(frmDocumentiTest, TheGridShowsThirtyDocumentsWithLabelsColoursAndHiddenKeys)
{
    const quint8 codici[] = {0, 15, 25, 35};
    for (int n = 0; n < 30; ++n)
        documento(n, personale, codici[n % 4], n == 0 ? 1536 - 1 : 100);
    auto w = apri();
    ASSERT_EQ(w->modello().rowCount(), 30);
    const char *etichette[] = {"No", "Zlib", "LZMA", "Zip"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(cella(*w, r, ModelloDocumenti::ColCompr), QString::fromLatin1(etichette[r]));
        EXPECT_EQ(w->modello().index(r, ModelloDocumenti::ColCompr).data(ModelloDocumenti::RuoloBlu).toBool(), r > 0);
        EXPECT_EQ(w->modello().index(r, 0).data(ModelloDocumenti::RuoloRigaPari).toBool(), r % 2 == 1);
    }
    EXPECT_EQ(cella(*w, 0, ModelloDocumenti::ColDimensione), QStringLiteral("1,5"));
    QTableView *g = figlio<QTableView>(*w, "grdDoc");
    EXPECT_TRUE(g->isColumnHidden(ModelloDocumenti::ColId));
    EXPECT_TRUE(g->isColumnHidden(ModelloDocumenti::ColIdCategoria));
    EXPECT_EQ(g->model()->columnCount(), 14);
    clic(*w, "btnAnnulla");
}

TEST_F(frmDocumentiTest, TheRememberedRowComesBackOrFallsToTheFirst)
{
    for (int n = 1; n <= 5; ++n)
        documento(n, n <= 2 ? regolamenti : personale);
    auto w = apri();
    scegliRiga(*w, 4);
    clic(*w, "btnStampa");
    EXPECT_EQ(w->RigaSelezionata(), 4);
    QComboBox *filtro = figlio<QComboBox>(*w, "cmbCategorie");
    EXPECT_EQ(filtro->itemText(0), QStringLiteral("Tutte le categorie"));
    filtro->setCurrentIndex(filtro->findData(regolamenti));
    EXPECT_EQ(w->modello().rowCount(), 2);
    EXPECT_EQ(figlio<QTableView>(*w, "grdDoc")->currentIndex().row(), 0);
    EXPECT_FALSE(figlio<QPushButton>(*w, "btnSu")->isEnabled());
    clic(*w, "btnAnnulla");
}

TEST_F(frmDocumentiTest, AnnullaUndoesATickAndOkCompactsAfterCommitting)
{
    const qint32 id = documento(1, personale);
    const int livelli = db.ProfonditaTransazioni();
    {
        auto w = apri();
        EXPECT_EQ(db.ProfonditaTransazioni(), livelli + 1);
        QAbstractItemModel *m = figlio<QTableView>(*w, "grdDoc")->model();
        ASSERT_TRUE(m->setData(m->index(0, ModelloDocumenti::ColEsp), Qt::Unchecked, Qt::CheckStateRole));
        EXPECT_FALSE(leggi(id).Esporta);
        // Closing the frame is Annulla.
        w->close();
        EXPECT_EQ(db.ProfonditaTransazioni(), livelli);
    }
    EXPECT_TRUE(leggi(id).Esporta);

    auto w = apri();
    ui.queueAnswer(ui::Answer::Yes);
    scegliRiga(*w, 1);
    clic(*w, "btnRim");
    EXPECT_TRUE(figlio<QCheckBox>(*w, "chkCompatta")->isChecked());
    EXPECT_EQ(w->modello().rowCount(), 0);
    clic(*w, "btnOk");
    EXPECT_EQ(db.ProfonditaTransazioni(), livelli);
    EXPECT_TRUE(figlio<QCheckBox>(*w, "chkCompatta")->isHidden());
    EXPECT_FALSE(figlio<QLabel>(*w, "Label11")->isHidden());
    EXPECT_EQ(leggi(id).nomefile, QString());
}

// A league of version 6 with an archive of version 7, upgraded by its opening: "Rimuovi" ticks
// the compaction, OK compacts, and the league takes writes afterwards.
TEST_F(frmDocumentiTest, TheCompactionOnOkAfterAnUpgradingOpeningLeavesTheLeagueWritable)
{
    apriDopoAggiornamento(stagione.f, Season::lega());
    QList<cDocCategoria> categorie;
    ListaCategorieDocumenti(db, categorie);
    ASSERT_FALSE(categorie.isEmpty());
    documento(1, categorie.first().ID);
    auto w = apri();
    ui.queueAnswer(ui::Answer::Yes);
    scegliRiga(*w, 1);
    clic(*w, "btnRim");
    ASSERT_TRUE(figlio<QCheckBox>(*w, "chkCompatta")->isChecked());
    clic(*w, "btnOk");
    EXPECT_EQ(righe(), 0);
    expectWritesReachTheFiles(stagione.f, Season::lega());
}

TEST_F(frmDocumentiTest, AddingAndPropertiesGoThroughTheDialog)
{
    stagione.f.opzioni.CompDoc = 25;
    auto w = apri();
    // Cancelled file choice: nothing.
    ui.queueFile(QString());
    clic(*w, "btnAdd");
    EXPECT_EQ(w->modello().rowCount(), 0);

    const QString file = cartella.write(QStringLiteral("orig/regolamento.txt"), "articolo 1\narticolo 2\n");
    mostraProprieta = [](frmDocProperties &d) {
        EXPECT_TRUE(d.chkComprimi()->isChecked());
        EXPECT_TRUE(d.chkEsporta()->isChecked());
        EXPECT_FALSE(d.chkSync()->isChecked());
        EXPECT_EQ(d.lblDoc()->text(), QStringLiteral("regolamento.txt"));
        EXPECT_TRUE(QFileInfo(d.lblPicBig()->text()).size() > 0);
        EXPECT_TRUE(QFileInfo(d.lblPicSmall()->text()).size() > 0);
        d.txtDesc()->setPlainText(QStringLiteral("Riga uno\nRiga due\nRiga tre"));
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    };
    w.reset();
    w = apri();
    ui.queueFile(file);
    clic(*w, "btnAdd");
    ASSERT_EQ(w->modello().rowCount(), 1);
    EXPECT_EQ(cella(*w, 0, ModelloDocumenti::ColCompr), QStringLiteral("LZMA"));
    EXPECT_EQ(cella(*w, 0, ModelloDocumenti::ColDescrizione), QStringLiteral("Riga uno Riga due Riga tre"));
    EXPECT_FALSE(w->modello().index(0, 0).data(ModelloDocumenti::RuoloIcona).toByteArray().isEmpty());

    // The same bytes again are refused.
    ui.clear();
    ui.queueFile(cartella.write(QStringLiteral("orig/copia.txt"), "articolo 1\narticolo 2\n"));
    clic(*w, "btnAdd");
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Il documento è già presente, identico, nella Lega.")});
    EXPECT_EQ(w->modello().rowCount(), 1);

    // Properties: the three lines come back; compression turned off shows "No".
    mostraProprieta = [](frmDocProperties &d) {
        EXPECT_EQ(d.txtDesc()->toPlainText(), QStringLiteral("Riga uno\nRiga due\nRiga tre"));
        EXPECT_TRUE(d.chkDoNotLoadPics()->isChecked());
        d.chkComprimi()->setChecked(false);
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    };
    scegliRiga(*w, 1);
    clic(*w, "btnProprieta");
    EXPECT_EQ(cella(*w, 0, ModelloDocumenti::ColCompr), QStringLiteral("No"));
    clic(*w, "btnAnnulla");
    EXPECT_EQ(righe(), 0);
}

TEST_F(frmDocumentiTest, TheMenusRunTheirCommandsOnTheSelectedRow)
{
    const qint32 id = documento(1, personale);
    auto w = apri();
    scegliRiga(*w, 1);
    clic(*w, "btnApri");
    w->findChild<QAction *>(QStringLiteral("ID_Temporanea"))->trigger();
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(QFileInfo(aperti[0]).fileName(), QStringLiteral("d1.txt"));

    ui.clear();
    clic(*w, "btnSync");
    w->findChild<QAction *>(QStringLiteral("ID_Selezionato"))->trigger();
    // The stored digest is not the file's: the dates decide, and nothing is opened.
    EXPECT_EQ(ui.boxes().size(), 1);
    EXPECT_EQ(aperti.size(), 1);
    Q_UNUSED(id);
    clic(*w, "btnAnnulla");
}

TEST_F(frmDocumentiTest, CategoriesAreAddedRenamedAndRemovedInsideTheirOwnLevel)
{
    const qint32 id = documento(1, personale);
    QStringList nomi{QStringLiteral(" a\"b "), QStringLiteral("Rinominata")};
    mostraCategorie = [&](frmDocCategorie &d) {
        QListWidget *lista = d.lstCat();
        EXPECT_EQ(lista->count(), 1);
        EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Personale"));
        d.mostraNome = [&](QDialog &nome) {
            auto &n = static_cast<frmNome &>(nome);
            n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(nomi.takeFirst());
            n.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        };
        d.findChild<QPushButton *>(QStringLiteral("btnAdd"))->click();
        EXPECT_EQ(lista->count(), 2);
        EXPECT_TRUE(lista->findItems(QStringLiteral("a'b"), Qt::MatchExactly).size() == 1);
        // "Personale" (first by name after "a'b") is removed: its document goes to "[Nessuna]".
        lista->setCurrentItem(lista->findItems(QStringLiteral("Personale"), Qt::MatchExactly).first());
        ui.queueAnswer(ui::Answer::Yes);
        d.findChild<QPushButton *>(QStringLiteral("btnRim"))->click();
        lista->setCurrentItem(lista->item(0));
        d.findChild<QPushButton *>(QStringLiteral("btnMod"))->click();
        EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Rinominata"));
        d.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    };
    const int livelli = db.ProfonditaTransazioni();
    auto w = apri();
    clic(*w, "btnCategorie");
    EXPECT_EQ(db.ProfonditaTransazioni(), livelli + 1);
    QComboBox *filtro = figlio<QComboBox>(*w, "cmbCategorie");
    EXPECT_GE(filtro->findText(QStringLiteral("Rinominata")), 0);
    EXPECT_LT(filtro->findText(QStringLiteral("Personale")), 0);
    EXPECT_EQ(cella(*w, 0, ModelloDocumenti::ColCategoria), QStringLiteral("[Nessuna]"));
    EXPECT_EQ(leggi(id).IDCategoria, nessuna);

    // Annulla in the dialog undoes its own work only; closing its frame is Annulla too.
    mostraCategorie = [&](frmDocCategorie &d) {
        d.mostraNome = [](QDialog &nome) {
            auto &n = static_cast<frmNome &>(nome);
            n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Effimera"));
            n.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        };
        d.findChild<QPushButton *>(QStringLiteral("btnAdd"))->click();
        d.close();
        EXPECT_FALSE(d.confermato());
    };
    clic(*w, "btnCategorie");
    EXPECT_EQ(db.ProfonditaTransazioni(), livelli + 1);
    QList<cDocCategoria> categorie;
    ListaCategorieDocumenti(db, categorie);
    for (const cDocCategoria &c : categorie)
        EXPECT_NE(c.Categoria, QStringLiteral("Effimera"));
    clic(*w, "btnAnnulla");
    EXPECT_EQ(leggi(id).IDCategoria, personale);
}

TEST_F(frmDocumentiTest, TheWindowDoesNotOpenWhenNoLevelCanBegin)
{
    while (db.ProfonditaTransazioni() < 5)
        db.IniziaTransazione();
    auto w = apri();
    EXPECT_FALSE(w->aperta());
    w->close();
    EXPECT_EQ(db.ProfonditaTransazioni(), 5);
    while (db.ProfonditaTransazioni() > 0)
        db.AnnullaTransazione();
}

TEST_F(frmDocumentiTest, AnErrorInsideTheCategoriesLeavesTheWindowsLevelWhole)
{
    const qint32 id = documento(1, personale);
    const int livelli = db.ProfonditaTransazioni();
    auto w = apri();
    QAbstractItemModel *m = figlio<QTableView>(*w, "grdDoc")->model();
    ASSERT_TRUE(m->setData(m->index(0, ModelloDocumenti::ColEsp), Qt::Unchecked, Qt::CheckStateRole));
    for (const char *fine : {"btnOk", "btnAnnulla"}) {
        SCOPED_TRACE(fine);
        mostraCategorie = [&](frmDocCategorie &d) {
            d.mostraNome = [](QDialog &nome) {
                auto &n = static_cast<frmNome &>(nome);
                // Longer than the stored field: the store fails and undoes the dialog's level.
                n.findChild<QLineEdit *>(QStringLiteral("txt"))->setMaxLength(100);
                n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QString(60, u'x'));
                n.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
            };
            ui.clear();
            d.findChild<QPushButton *>(QStringLiteral("btnAdd"))->click();
            EXPECT_FALSE(ui.boxes().isEmpty());
            d.findChild<QPushButton *>(QString::fromLatin1(fine))->click();
        };
        clic(*w, "btnCategorie");
        EXPECT_EQ(db.ProfonditaTransazioni(), livelli + 1);
        EXPECT_FALSE(db.LivelloInternoFallito());
    }
    clic(*w, "btnOk");
    EXPECT_EQ(db.ProfonditaTransazioni(), livelli);
    EXPECT_FALSE(leggi(id).Esporta);
}

} // namespace
} // namespace qvr::test
