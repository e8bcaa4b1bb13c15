// The team data dialog on the season, driven through its controls: its own transaction
// level (committed by OK, rolled back by Annulla, refused at five levels, ended alone when a
// write fails), the credits typed, the kit, the custom-fields grid with its value editors,
// and the definitions editor; the market opening it for its team. Nested dialogs are
// answered by a script through the dialogs' show hook.
#include "common/Compression.h"
#include "common/WindowPlacement.h"
#include "common/gui/frmNome.h"
#include "common/gui/frmSelezione.h"
#include "db/core/LeagueDb.h"
#include "db/documents/Documents.h"
#include "db/records/cDocumento.h"
#include "db/records/cCampo.h"
#include "db/records/cFantasquadra.h"
#include "db/site/CustomFields.h"
#include "db/teams/FantasyTeams.h"
#include "league/gui/frmCalciomercato.h"
#include "platform/fs/Md5File.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/Season.h"
#include "tests/support/SeasonCampi.h"
#include "tests/support/TempDir.h"
#include "tests/views/FinestraClassificaSupport.h"
#include "views/gui/EditorDivisa.h"
#include "views/gui/GrigliaCampiPersonali.h"
#include "views/gui/frmCampo.h"
#include "views/gui/frmCampoMemo.h"
#include "views/gui/frmDatiSquadra.h"
#include "views/gui/frmSquadra.h"
#include "views/team/CampiPersonali.h"
#include "views/team/DatiSquadra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <deque>

namespace qvr::test {

namespace {

using Passo = std::function<void(QDialog &)>;

template <typename D>
Passo come(std::function<void(D &)> azione)
{
    return [azione](QDialog &d) {
        auto *dialogo = qobject_cast<D *>(&d);
        ASSERT_NE(dialogo, nullptr) << d.objectName().toStdString();
        azione(*dialogo);
    };
}

void clic(QWidget &w, const char *nome)
{
    auto *b = w.findChild<QAbstractButton *>(QLatin1String(nome));
    ASSERT_NE(b, nullptr) << nome;
    QTest::mouseClick(b, Qt::LeftButton);
}

// A click in the middle of a grid cell, the way the user presses its button or box.
void clicCella(grid::GridView *vista, int colonna, int riga)
{
    vista->window()->show();
    vista->refresh();
    const QRect cella = vista->visualRect(vista->model()->index(riga - 1, colonna - 1));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, cella.center());
}

class FinestraDatiSquadra : public ::testing::Test
{
protected:
    FinestraDatiSquadra()
        : posizioni(stagione.f.cartellaDati.percorso(), [] { return QString(); })
        , squadra1(stagione.squadre.squadre[0])
        , squadra2(stagione.squadre.squadre[1])
    {
        ListaCampi(db(), campi);
        ui().clear();
    }

    LeagueDb &db() { return stagione.db(); }
    ui::ScriptedUi &ui() { return stagione.f.ui; }

    AmbienteDatiSquadra ambiente()
    {
        return {db(), posizioni, QString(), [this](QDialog &d) {
                    ASSERT_FALSE(copione.empty()) << "unscripted " << d.objectName().toStdString();
                    Passo p = copione.front();
                    copione.pop_front();
                    p(d);
                    // A step that left the dialog open would leave its caller waiting.
                    if (d.isVisible()) {
                        ADD_FAILURE() << d.objectName().toStdString() << " left open";
                        d.hide();
                    }
                }};
    }
    // Opens the data dialog of the team as a caller does; `passi` drive it.
    void apri(qint32 squadra, std::function<void(frmDatiSquadra &)> passi)
    {
        copione.push_front(come<frmDatiSquadra>(std::move(passi)));
        ApriDatiSquadra(ambiente(), squadra);
    }
    void TearDown() override { EXPECT_TRUE(copione.empty()) << copione.size() << " steps left"; }

    cFantasquadra squadra(qint32 id)
    {
        cFantasquadra s;
        s.ID = id;
        EXPECT_TRUE(LeggiFantasquadra(db(), s));
        return s;
    }
    QList<cCampoValore> valori(qint32 id)
    {
        QList<cCampoValore> v;
        CercaValoreCampo(db(), id, v);
        return v;
    }
    QStringList nomiCampi()
    {
        QList<cCampo> c;
        ListaCampi(db(), c);
        QStringList nomi;
        for (const cCampo &x : c)
            nomi << x.Nome;
        return nomi;
    }
    int conta(const QString &sql)
    {
        dao::Recordset rs = db().leagueHandle().OpenRecordset(sql, dao::dbOpenSnapshot);
        const int n = rs[0].Value().toInt();
        rs.Close();
        return n;
    }
    // A trigger that makes the engine refuse a statement, as it would a broken file.
    void rifiuta(const QString &trigger)
    {
        sqlite3 *file = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(stagione.f.dataFile(Season::lega().fileLega())).constData(), &file),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(file, trigger.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
    }
    static grid::Grid &griglia(frmDatiSquadra &d) { return d.campi->grdPers->grid(); }
    // A small document kept in the league file; with a team, linked to its document field.
    qint32 documento(qint32 squadra = 0)
    {
        TempDir origine;
        const QString percorso = origine.file(QStringLiteral("regolamento.txt"));
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Art. 1: si gioca per divertirsi.\n");
        file.close();
        Compressione compressione(stagione.f.cartellaDati.percorso(), origine.path(), stagione.f.opzioni);
        cDocumento d;
        d.IDCategoria = 1;
        d.Descrizione = QStringLiteral(" Regolamento//**CRLF**//della lega ");
        d.MD5 = fs::Md5File(percorso);
        d.Dimensione = qint32(file.size());
        EXPECT_TRUE(AggiungiDocumento(db(), compressione, d, percorso));
        if (squadra != 0) {
            EXPECT_TRUE(CollegaDocumentoCampo(db(), 0, campi[2].ID, squadra, d.ID));
        }
        return d.ID;
    }
    static inline const QString kDocumento = QStringLiteral("Regolamento\r\ndella lega");

    Season stagione;
    SmartDialogs posizioni;
    qint32 squadra1;
    qint32 squadra2;
    QList<cCampo> campi;  // the season's: Stadio, Motto, Regolamento interno
    std::deque<Passo> copione;
};

} // namespace

// The team as loaded, OK with every field changed, and the stored team read back: trimmed
// texts, the credits typed, the flag, the masked codes; the level is committed.
TEST_F(FinestraDatiSquadra, LoadsTheTeamAndOkStoresWhatWasTyped)
{
    cFantasquadra prima = squadra(squadra1);
    prima.Presidente = QStringLiteral("  Mario Rossi ");
    prima.Codice = QStringLiteral("AB12");
    prima.Password = QStringLiteral("9876");
    prima.PresGioc = true;
    prima.CreditiBonus = -7;
    ASSERT_TRUE(AggiornaFantasquadra(db(), prima));
    const int livelli = db().ProfonditaTransazioni();

    apri(squadra1, [&](frmDatiSquadra &d) {
        EXPECT_EQ(db().ProfonditaTransazioni(), livelli + 1);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Dati fantasquadra"));
        EXPECT_EQ(d.txtIDSquadra->text(), QString::number(squadra1));
        EXPECT_FALSE(d.txtIDSquadra->isVisibleTo(&d));
        EXPECT_EQ(d.txtNome->text(), prima.Nome.trimmed());
        EXPECT_EQ(d.txtPresidente->text(), QStringLiteral("Mario Rossi"));
        EXPECT_TRUE(d.chkPresidente->isChecked());
        EXPECT_EQ(d.txtCred->text(), QStringLiteral("-7"));
        EXPECT_EQ(d.txtCod->text(), QStringLiteral("AB12"));
        EXPECT_EQ(d.txtCod->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d.txtPwd->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d.txtCod->maxLength(), 6);
        EXPECT_EQ(d.txtPwd->maxLength(), 4);

        d.txtNome->setText(QStringLiteral("  I Nuovi  "));
        d.txtPresidente->setText(QStringLiteral(" Luigi "));
        d.chkPresidente->setChecked(false);
        d.txtEMail->setText(QStringLiteral("lega@example.org "));
        d.txtTel1->setText(QStringLiteral("011"));
        d.txtTel2->setText(QStringLiteral("012"));
        d.txtTel3->setText(QStringLiteral("333"));
        d.txtCred->setText(QStringLiteral("-15"));
        d.txtPwd->setText(QStringLiteral("1234"));
        clic(d, "btnOk");
    });
    EXPECT_EQ(db().ProfonditaTransazioni(), livelli);
    const cFantasquadra dopo = squadra(squadra1);
    EXPECT_EQ(dopo.Nome, QStringLiteral("I Nuovi"));
    EXPECT_EQ(dopo.Presidente, QStringLiteral("Luigi"));
    EXPECT_FALSE(dopo.PresGioc);
    EXPECT_EQ(dopo.Email, QStringLiteral("lega@example.org"));
    EXPECT_EQ(dopo.Telef1, QStringLiteral("011"));
    EXPECT_EQ(dopo.Telef3, QStringLiteral("333"));
    EXPECT_EQ(dopo.CreditiBonus, -15);
    EXPECT_EQ(dopo.Codice, QStringLiteral("AB12"));
    EXPECT_EQ(dopo.Password, QStringLiteral("1234"));
    EXPECT_TRUE(ui().boxes().isEmpty());
}

// Refused values keep the dialog open with nothing written; Annulla then rolls back.
TEST_F(FinestraDatiSquadra, ABlankNameAndCreditsThatAreNoWholeNumberAreRefused)
{
    const cFantasquadra prima = squadra(squadra1);
    struct Caso
    {
        QString nome, crediti, messaggio;
    };
    const Caso casi[] = {
        {QStringLiteral("   "), QStringLiteral("5"), QStringLiteral("Il nome deve essere definito.")},
        {QStringLiteral("Nuovo"), QStringLiteral("-"), MessaggioCreditiNonValidi()},
        {QStringLiteral("Nuovo"), QStringLiteral("1-2"), MessaggioCreditiNonValidi()},
        {QStringLiteral("Nuovo"), QStringLiteral("99999999999"), MessaggioCreditiNonValidi()},
        {QStringLiteral("Nuovo"), QStringLiteral("2147483648"), MessaggioCreditiNonValidi()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.crediti.toStdString());
        ui().clear();
        apri(squadra1, [&](frmDatiSquadra &d) {
            d.txtNome->setText(c.nome);
            d.txtCred->setText(c.crediti);
            d.show();
            clic(d, "btnOk");
            EXPECT_TRUE(d.isVisible());
            ASSERT_EQ(ui().texts().size(), 1);
            EXPECT_EQ(ui().texts().first(), c.messaggio);
            EXPECT_EQ(ui().boxes().first().icon, ui::Icon::Exclamation);
            EXPECT_EQ(squadra(squadra1).Nome, prima.Nome);
            clic(d, "btnAnnulla");
        });
        EXPECT_EQ(squadra(squadra1).CreditiBonus, prima.CreditiBonus);
    }
    // The edges of the range and an empty text pass.
    for (const auto &[testo, valore] : {std::pair{QStringLiteral(""), 0},
                                        std::pair{QStringLiteral("-2147483648"), std::numeric_limits<qint32>::min()},
                                        std::pair{QStringLiteral("2147483647"), std::numeric_limits<qint32>::max()}}) {
        apri(squadra1, [&, testo = testo](frmDatiSquadra &d) {
            d.txtCred->setText(testo);
            clic(d, "btnOk");
        });
        EXPECT_EQ(squadra(squadra1).CreditiBonus, valore);
    }
}

// Esc (as the close box) is Annulla: the level is rolled back.
TEST_F(FinestraDatiSquadra, EscUndoesLikeAnnulla)
{
    const int livelli = db().ProfonditaTransazioni();
    const QString nome = squadra(squadra1).Nome;
    copione.push_back(come<frmCampoMemo>([](frmCampoMemo &m) {
        m.findChild<QTextEdit *>(QStringLiteral("rtf"))->setPlainText(QStringLiteral("mai scritto"));
        clic(m, "btnOk");
    }));
    apri(squadra1, [&](frmDatiSquadra &d) {
        clicCella(d.campi->grdPers, 3, 1);
        d.txtNome->setText(QStringLiteral("Mai scritto"));
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(db().ProfonditaTransazioni(), livelli);
    EXPECT_EQ(squadra(squadra1).Nome, nome);
    EXPECT_EQ(valori(squadra1)[0].Valore, QStringLiteral("Stadio Comunale"));
}

// Five levels open: the layer says so, the dialog is not shown, and the callers' levels and
// their work stay.
TEST_F(FinestraDatiSquadra, ARefusedLevelIsSaidAndTheDialogDoesNotOpen)
{
    db().IniziaTransazione();
    cFantasquadra s = squadra(squadra1);
    s.Presidente = QStringLiteral("Lavoro del chiamante");
    ASSERT_TRUE(AggiornaFantasquadra(db(), s));
    while (db().ProfonditaTransazioni() < 5)
        db().IniziaTransazione();
    ui().clear();

    ApriDatiSquadra(ambiente(), squadra1);  // no step scripted: the hook must not be called
    EXPECT_EQ(db().ProfonditaTransazioni(), 5);
    ASSERT_EQ(ui().boxes().size(), 1);
    EXPECT_EQ(ui().boxes().first().icon, ui::Icon::Critical);
    EXPECT_FALSE(ui().busy());
    while (db().ProfonditaTransazioni() > 1)
        db().ConfermaTransazione();
    EXPECT_EQ(squadra(squadra1).Presidente, QStringLiteral("Lavoro del chiamante"));
    db().AnnullaTransazione();
}

// The engine refuses the team's update: the error is reported, the dialog's level is rolled
// back (the custom value edited in it too) and closed, and the caller's level with its own
// work stays open.
TEST_F(FinestraDatiSquadra, AFailedWriteRollsBackTheDialogsLevelOnly)
{
    rifiuta(QStringLiteral("CREATE TRIGGER prova BEFORE UPDATE ON Fantasquadra "
                           "BEGIN SELECT RAISE(ABORT, 'qvr:3201:Fantasquadra'); END;"));
    db().IniziaTransazione();
    const int livelli = db().ProfonditaTransazioni();
    ASSERT_TRUE(AggiungiCampoPersonale(db(), QStringLiteral("Del chiamante"), 3));
    copione.push_back(come<frmCampoMemo>([](frmCampoMemo &m) {
        m.findChild<QTextEdit *>(QStringLiteral("rtf"))->setPlainText(QStringLiteral("Nuovo stadio"));
        clic(m, "btnOk");
    }));
    apri(squadra2, [&](frmDatiSquadra &d) {
        clicCella(d.campi->grdPers, 3, 1);
        EXPECT_EQ(griglia(d).GetText(2, 1), QStringLiteral("Nuovo stadio"));
        d.txtNome->setText(QStringLiteral("Mai scritto"));
        clic(d, "btnOk");
    });
    EXPECT_EQ(db().ProfonditaTransazioni(), livelli);
    ASSERT_FALSE(ui().boxes().isEmpty());
    EXPECT_EQ(ui().boxes().last().title, QStringLiteral("Errore rilevato"));
    EXPECT_NE(squadra(squadra2).Nome, QStringLiteral("Mai scritto"));
    EXPECT_EQ(valori(squadra2).first().Valore, QStringLiteral("Campo di periferia"));
    EXPECT_TRUE(nomiCampi().contains(QStringLiteral("Del chiamante")));
    db().AnnullaTransazione();
}

// The grid of the dialog: one row per field with the team's value, the button column shown
// and the key columns hidden; the document field underlined with its document's description.
TEST_F(FinestraDatiSquadra, TheGridListsTheTeamsValues)
{
    documento(squadra1);
    apri(squadra1, [&](frmDatiSquadra &d) {
        const grid::Grid &g = griglia(d);
        ASSERT_EQ(g.MaxRows(), 3);
        EXPECT_EQ(g.GetText(1, 0), QStringLiteral("Campo"));
        EXPECT_EQ(g.GetText(2, 0), QStringLiteral("Valore"));
        EXPECT_EQ(g.GetText(1, 1), CampiStagione::kStadio);
        EXPECT_EQ(g.GetText(2, 1), QStringLiteral("Stadio Comunale"));
        EXPECT_EQ(g.GetText(2, 2), QStringLiteral("Mai mollare fino alla fine"));
        EXPECT_EQ(g.GetText(2, 3), kDocumento);
        EXPECT_EQ(g.GetText(5, 3), QString::number(campi[2].ID));
        EXPECT_EQ(g.GetText(7, 3), QStringLiteral("1"));
        EXPECT_FALSE(g.isColHidden(3));
        for (int c = 4; c <= 7; ++c)
            EXPECT_TRUE(g.isColHidden(c)) << c;
        EXPECT_EQ(d.campi->btnModCampi->text(), QStringLiteral("Modifica campi"));
        clic(d, "btnAnnulla");
    });
    // Team 2 has no motto and no document: empty cells, value ID 0.
    apri(squadra2, [&](frmDatiSquadra &d) {
        const grid::Grid &g = griglia(d);
        EXPECT_EQ(g.GetText(2, 2), QString());
        EXPECT_EQ(g.GetText(4, 2), QStringLiteral("0"));
        EXPECT_EQ(g.GetText(2, 3), QString());
        clic(d, "btnAnnulla");
    });
}

// Through "...": the text editor shows the stored lines and stores the new ones; a team
// without a value gets one, through the editor and through the document chooser; OK of the
// dialog keeps them and the chooser's Annulla writes nothing.
TEST_F(FinestraDatiSquadra, TheValueEditorsStoreTextsAndLinks)
{
    const qint32 regolamento = documento();
    copione.push_back(come<frmCampoMemo>([](frmCampoMemo &m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Modifica campo testuale"));
        EXPECT_EQ(m.findChild<QTextEdit *>(QStringLiteral("rtf"))->toPlainText(), QStringLiteral("Mai mollare\nfino alla fine"));
        m.findChild<QTextEdit *>(QStringLiteral("rtf"))->setPlainText(QStringLiteral("uno\ndue\ntre"));
        clic(m, "btnOk");
        EXPECT_TRUE(m.confermato());
    }));
    copione.push_back(come<frmCampoMemo>([](frmCampoMemo &m) {
        EXPECT_EQ(m.findChild<QTextEdit *>(QStringLiteral("rtf"))->toPlainText(), QString());
        clic(m, "btnOk");
    }));
    copione.push_back(come<frmSelezione>([](frmSelezione &s) { clic(s, "btnAnnulla"); }));
    copione.push_back(come<frmSelezione>([regolamento](frmSelezione &s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Collega documento"));
        EXPECT_EQ(s.findChild<QLabel *>(QStringLiteral("lbl"))->text(), QStringLiteral("Associa un documento alla fantasquadra:"));
        EXPECT_FALSE(s.findChild<QPushButton *>(QStringLiteral("btnNoAssoc"))->isVisibleTo(&s));
        EXPECT_EQ(s.findChild<QListWidget *>(QStringLiteral("lst"))->currentRow(), -1);
        ASSERT_GE(s.findChild<QListWidget *>(QStringLiteral("lst"))->count(), 1);
        for (int i = 0; i < s.findChild<QListWidget *>(QStringLiteral("lst"))->count(); ++i)
            if (s.findChild<QListWidget *>(QStringLiteral("lst"))->item(i)->data(Qt::UserRole).toInt() == regolamento)
                s.findChild<QListWidget *>(QStringLiteral("lst"))->setCurrentRow(i);
        clic(s, "btnOk");
    }));
    apri(squadra1, [&](frmDatiSquadra &d) {
        clicCella(d.campi->grdPers, 3, 2);
        EXPECT_EQ(griglia(d).GetText(2, 2), QStringLiteral("uno due tre"));
        clic(d, "btnOk");
    });
    EXPECT_EQ(valori(squadra1)[1].Valore, QStringLiteral("uno//**CRLF**//due//**CRLF**//tre"));

    apri(squadra2, [&](frmDatiSquadra &d) {
        clicCella(d.campi->grdPers, 3, 2);  // the motto team 2 never had: stored empty
        EXPECT_NE(griglia(d).GetText(4, 2), QStringLiteral("0"));
        clicCella(d.campi->grdPers, 3, 3);  // the chooser cancelled
        EXPECT_EQ(griglia(d).GetText(4, 3), QStringLiteral("0"));
        clicCella(d.campi->grdPers, 3, 3);
        EXPECT_EQ(griglia(d).GetText(2, 3), kDocumento);
        clic(d, "btnOk");
    });
    const QList<cCampoValore> v = valori(squadra2);
    EXPECT_NE(v[1].ID, 0);
    EXPECT_EQ(v[1].Valore, QString());
    EXPECT_EQ(v[2].IDDocumento, regolamento);
}

// Annulla after values, links and definitions were changed leaves everything as it was at
// the opening: the value records added are gone, the texts and definitions back.
TEST_F(FinestraDatiSquadra, AnnullaUndoesFieldsValuesAndDefinitions)
{
    documento();
    const int valoriPrima = conta(QStringLiteral("SELECT Count(*) FROM CampoValore;"));
    const QStringList nomiPrima = nomiCampi();
    copione.push_back(come<frmCampoMemo>([](frmCampoMemo &m) {
        m.findChild<QTextEdit *>(QStringLiteral("rtf"))->setPlainText(QStringLiteral("cambiato"));
        clic(m, "btnOk");
    }));
    copione.push_back(come<frmSelezione>([](frmSelezione &s) {
        s.findChild<QListWidget *>(QStringLiteral("lst"))->setCurrentRow(0);
        clic(s, "btnOk");
    }));
    copione.push_back(come<frmCampo>([](frmCampo &c) {
        c.grdPers->grid().setActiveCell(1, 1);
        clic(c, "btnRim");  // answered Yes by the script
        clic(c, "btnAdd");
        clic(c, "btnOk");
    }));
    copione.push_back(come<frmNome>([](frmNome &n) {
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Colori sociali"));
        clic(n, "btnOk");
    }));
    ui().queueAnswer(ui::Answer::Yes);
    apri(squadra2, [&](frmDatiSquadra &d) {
        clicCella(d.campi->grdPers, 3, 1);
        clicCella(d.campi->grdPers, 3, 3);
        clic(d, "btnModCampi");
        EXPECT_EQ(griglia(d).GetText(1, 3), QStringLiteral("Colori sociali"));
        EXPECT_EQ(griglia(d).MaxRows(), 3);
        clic(d, "btnAnnulla");
    });
    EXPECT_EQ(nomiCampi(), nomiPrima);
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM CampoValore;")), valoriPrima);
    EXPECT_EQ(valori(squadra2)[0].Valore, QStringLiteral("Campo di periferia"));
    EXPECT_EQ(valori(squadra1)[0].Valore, QStringLiteral("Stadio Comunale"));
}

// The kit: the stored shapes selected and drawn, the browse buttons at either end, a colour
// redrawing only its part, and OK storing shapes and colours; a stored shape the catalogue
// does not hold selects nothing and OK keeps it.
TEST_F(FinestraDatiSquadra, TheKitShapesAndColours)
{
    cFantasquadra s = squadra(squadra1);
    s.TipoMaglia = 1;
    s.TipoPantaloncino = 3;
    s.TipoCalzettone = 77;  // not in the catalogue
    s.ColoreMaglia1 = 0x0000FF;
    ASSERT_TRUE(AggiornaFantasquadra(db(), s));
    apri(squadra1, [&](frmDatiSquadra &d) {
        EditorDivisa &e = *d.divisa;
        d.sstDati->setCurrentIndex(1);
        EXPECT_EQ(d.sstDati->tabText(1), QStringLiteral("Divi&sa"));
        EXPECT_EQ(e.lstM->currentRow(), 0);
        EXPECT_FALSE(e.picMaglietta->pixmap().isNull());
        EXPECT_FALSE(e.btnPrevMaglietta->isEnabled());
        EXPECT_TRUE(e.btnSuccMaglietta->isEnabled());
        EXPECT_EQ(e.lstP->currentRow(), e.lstP->count() - 1);
        EXPECT_TRUE(e.btnPrevPantaloncini->isEnabled());
        EXPECT_FALSE(e.btnSuccPantaloncini->isEnabled());
        EXPECT_EQ(e.lstC->currentRow(), -1);
        EXPECT_TRUE(e.picCalzettoni->pixmap().isNull());

        const qint64 pantaloncini = e.picPantaloncini->pixmap().cacheKey();
        const qint64 maglia = e.picMaglietta->pixmap().cacheKey();
        e.impostaColore(2, 0x00FF00);
        EXPECT_NE(e.picMaglietta->pixmap().cacheKey(), maglia);
        EXPECT_EQ(e.picPantaloncini->pixmap().cacheKey(), pantaloncini);

        clic(e, "btnSuccMaglietta");
        EXPECT_EQ(e.lstM->currentRow(), 1);
        EXPECT_TRUE(e.btnPrevMaglietta->isEnabled());
        clic(d, "btnOk");
    });
    cFantasquadra dopo = squadra(squadra1);
    EXPECT_EQ(dopo.TipoMaglia, 2);
    EXPECT_EQ(dopo.TipoPantaloncino, 3);
    EXPECT_EQ(dopo.TipoCalzettone, 77);
    EXPECT_EQ(dopo.ColoreMaglia1, 0x0000FF);
    EXPECT_EQ(dopo.ColoreMaglia2, 0x00FF00);
    EXPECT_EQ(dopo.ColoreCalzettone1, s.ColoreCalzettone1);

    // Browsing the part with no shape picks the first of the catalogue.
    apri(squadra1, [&](frmDatiSquadra &d) {
        clic(*d.divisa, "btnSuccCalzettoni");
        EXPECT_EQ(d.divisa->lstC->currentRow(), 0);
        EXPECT_FALSE(d.divisa->picCalzettoni->pixmap().isNull());
        clic(d, "btnOk");
    });
    EXPECT_EQ(squadra(squadra1).TipoCalzettone, 1);
}

// The definitions editor: renumbering 1, 3, 3, 7; adding with quotes; the flags written only
// by OK and reread by every refill; removing a field with its values in every team.
TEST_F(FinestraDatiSquadra, TheDefinitionsEditor)
{
    db().IniziaTransazione();
    cCampo quarto;
    quarto.Nome = QStringLiteral("Sponsor");
    quarto.Ordine = 7;
    ASSERT_TRUE(AggiungiCampo(db(), quarto));
    for (const auto &[indice, ordine] : {std::pair{1, 3}, std::pair{2, 3}}) {
        cCampo c = campi[indice];
        c.Ordine = qint16(ordine);
        ASSERT_TRUE(AggiornaCampo(db(), c));
    }
    frmCampo f(ambiente());
    const grid::Grid &g = f.grdPers->grid();
    ASSERT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(g.GetText(1, 0), QStringLiteral("Nome"));
    EXPECT_EQ(g.GetText(3, 0), QStringLiteral("Pubblica? "));
    EXPECT_EQ(g.GetText(1, 4), QStringLiteral("Sponsor"));
    QList<cCampo> dopo;
    ListaCampi(db(), dopo);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dopo[i].Ordine, i + 1);
    EXPECT_EQ(g.GetText(2, 3), QStringLiteral("1"));  // the document field
    EXPECT_EQ(g.GetText(3, 1), QStringLiteral("1"));  // Stadio is published

    // "Doc?" ticked, then a move: the refill reads the stored flag again, and OK keeps it.
    clicCella(f.grdPers, 2, 2);
    EXPECT_EQ(g.GetText(2, 2), QStringLiteral("1"));
    f.grdPers->grid().setActiveCell(1, 2);
    clic(f, "btnSu");
    EXPECT_EQ(g.GetText(1, 1), CampiStagione::kMotto);
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_FALSE(f.btnSu->isEnabled());
    EXPECT_EQ(g.GetText(2, 1), QStringLiteral("0"));
    clicCella(f.grdPers, 3, 4);  // Sponsor published
    copione.push_back(come<frmNome>([](frmNome &n) {
        EXPECT_EQ(n.windowTitle(), QStringLiteral("Campo personale"));
        EXPECT_EQ(n.findChild<QLabel *>(QStringLiteral("lbl"))->text(), QStringLiteral("Nome del campo:"));
        EXPECT_EQ(n.findChild<QLineEdit *>(QStringLiteral("txt"))->maxLength(), 250);
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral(" Il \"bomber\" "));
        clic(n, "btnOk");
    }));
    clic(f, "btnAdd");
    ASSERT_EQ(g.MaxRows(), 5);
    EXPECT_EQ(g.GetText(1, 5), QStringLiteral("Il 'bomber'"));
    EXPECT_EQ(g.GetText(3, 4), QStringLiteral("0"));  // the tick before the refill is lost
    clicCella(f.grdPers, 3, 4);
    clic(f, "btnOk");
    EXPECT_TRUE(f.confermato());
    ListaCampi(db(), dopo);
    EXPECT_EQ(dopo[0].Nome, CampiStagione::kMotto);
    EXPECT_EQ(dopo[0].Tipo, 0);
    EXPECT_TRUE(dopo[3].Pubblica);
    EXPECT_EQ(dopo[4].Ordine, 5);

    // Removing the second of five: its values go in every team, the orders close up.
    ui().queueAnswer(ui::Answer::Yes);
    f.CaricaElencoCampi();
    f.grdPers->grid().setActiveCell(1, 2);
    clic(f, "btnRim");
    EXPECT_EQ(ui().texts().last(), QStringLiteral("Vuoi davvero rimuovere il campo Stadio? Saranno cancellati anche i "
                                                  "relativi dati salvati nelle squadre."));
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM CampoValore WHERE IDCampo=%1;").arg(campi[0].ID)), 0);
    ListaCampi(db(), dopo);
    ASSERT_EQ(dopo.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dopo[i].Ordine, i + 1);
    db().AnnullaTransazione();
}

// A deletion of the values that the engine refuses leaves the field with its values: both go
// in one nested level, and the caller's level stays.
TEST_F(FinestraDatiSquadra, AFieldAndItsValuesGoTogetherOrNotAtAll)
{
    rifiuta(QStringLiteral("CREATE TRIGGER prova BEFORE DELETE ON CampoValore "
                           "BEGIN SELECT RAISE(ABORT, 'qvr:3201:CampoValore'); END;"));
    db().IniziaTransazione();
    cFantasquadra s = squadra(squadra1);
    s.Presidente = QStringLiteral("Lavoro del chiamante");
    ASSERT_TRUE(AggiornaFantasquadra(db(), s));
    frmCampo f(ambiente());
    f.grdPers->grid().setActiveCell(1, 1);
    ui().queueAnswer(ui::Answer::Yes);
    clic(f, "btnRim");
    EXPECT_EQ(db().ProfonditaTransazioni(), 1);
    EXPECT_EQ(ui().boxes().last().title, QStringLiteral("Errore rilevato"));
    EXPECT_EQ(nomiCampi().first(), CampiStagione::kStadio);
    EXPECT_EQ(valori(squadra1)[0].Valore, QStringLiteral("Stadio Comunale"));
    EXPECT_EQ(f.grdPers->grid().MaxRows(), 3);
    EXPECT_EQ(squadra(squadra1).Presidente, QStringLiteral("Lavoro del chiamante"));
    db().AnnullaTransazione();

    // Nothing listed: the row commands are off; the first field added takes order 1.
    LeagueDb &d = db();
    for (const cCampo &c : campi) {
        ASSERT_TRUE(EliminaCampo(d, c));
    }
    frmCampo vuoto(ambiente());
    for (QPushButton *b : {vuoto.btnRim, vuoto.btnMod, vuoto.btnSu, vuoto.btnGiu})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    copione.push_back(come<frmNome>([](frmNome &n) {
        n.findChild<QLineEdit *>(QStringLiteral("txt"))->setText(QStringLiteral("Primo"));
        clic(n, "btnOk");
    }));
    clic(vuoto, "btnAdd");
    QList<cCampo> dopo;
    ListaCampi(d, dopo);
    ASSERT_EQ(dopo.size(), 1);
    EXPECT_EQ(dopo[0].Ordine, 1);
    EXPECT_FALSE(dopo[0].Pubblica);
    clic(vuoto, "btnAnnulla");
    EXPECT_FALSE(vuoto.confermato());
}

// The text editor alone: a value deleted meanwhile is added again; a field deleted meanwhile
// stores nothing and closes as cancelled; Annulla creates nothing.
TEST_F(FinestraDatiSquadra, TheTextEditorAnswersTrueOnlyWhenStored)
{
    const qint32 stadio1 = valori(squadra1)[0].ID;
    const auto memo = [&](qint32 idCampo, qint32 idValore, const QString &testo, const char *pulsante) {
        frmCampoMemo m(ambiente(), nullptr, idCampo, squadra1, idValore);
        m.show();
        m.findChild<QTextEdit *>(QStringLiteral("rtf"))->setPlainText(testo);
        clic(m, pulsante);
        EXPECT_FALSE(m.isVisible()) << pulsante;
        return m.confermato();
    };
    EXPECT_FALSE(memo(campi[0].ID, stadio1, QStringLiteral("mai"), "btnAnnulla"));
    EXPECT_EQ(valori(squadra1)[0].Valore, QStringLiteral("Stadio Comunale"));

    db().leagueHandle().Execute(QStringLiteral("DELETE FROM CampoValore WHERE ID=%1;").arg(stadio1));
    EXPECT_TRUE(memo(campi[0].ID, stadio1, QStringLiteral("di nuovo"), "btnOk"));
    EXPECT_EQ(valori(squadra1)[0].Valore, QStringLiteral("di nuovo"));

    const int prima = conta(QStringLiteral("SELECT Count(*) FROM CampoValore;"));
    cCampo motto = campi[1];
    ASSERT_TRUE(EliminaCampo(db(), motto));
    EXPECT_FALSE(memo(motto.ID, 0, QStringLiteral("orfano"), "btnOk"));
    EXPECT_EQ(conta(QStringLiteral("SELECT Count(*) FROM CampoValore;")), prima);
}

// The read-only grid of the team window: the values as shown, the button and key columns
// hidden; 300 characters shown as 250, a lone LF kept; no fields, no rows.
TEST_F(FinestraDatiSquadra, TheTeamWindowsGridShowsTheValuesReadOnly)
{
    GrigliaCampiPersonali g(db());
    EXPECT_EQ(g.btnModCampi, nullptr);
    EXPECT_EQ(g.lblPers->text(), QStringLiteral("Campi personali:"));
    g.carica(stagione.squadre.squadre[2]);
    const grid::Grid &grd = g.grdPers->grid();
    ASSERT_EQ(grd.MaxRows(), 3);
    EXPECT_EQ(grd.GetText(2, 2), CampiStagione::mottoLungo().left(250));
    for (int c = 3; c <= 7; ++c)
        EXPECT_TRUE(grd.isColHidden(c)) << c;

    documento(squadra1);
    cCampoValore v = valori(squadra1)[1];
    v.Valore = QStringLiteral("a//**LF**//b//**CRLF**//c");
    ASSERT_TRUE(AggiornaCampoValore(db(), v));
    g.carica(squadra1);
    EXPECT_EQ(grd.GetText(2, 2), QStringLiteral("a\nb c"));
    EXPECT_EQ(grd.GetText(2, 3), kDocumento);

    for (const cCampo &c : campi)
        ASSERT_TRUE(EliminaCampo(db(), c));
    g.carica(squadra1);
    EXPECT_EQ(grd.MaxRows(), 0);
}

// The market's team-data button opens the dialog for the selected team; the market shows the
// new name afterwards, and its own level is still open.
TEST_F(FinestraDatiSquadra, TheMarketOpensItForItsTeam)
{
    ServiziCalciomercato servizi;
    servizi.DatiSquadra = [this](qint32 id) { ApriDatiSquadra(ambiente(), id); };
    frmCalciomercato mercato(db(), posizioni, stagione.f.opzioni, servizi);
    mercato.Avvia();
    mercato.show();
    const int livelli = db().ProfonditaTransazioni();
    mercato.cmbSq->setCurrentIndex(1);
    copione.push_back(come<frmDatiSquadra>([&](frmDatiSquadra &d) {
        EXPECT_EQ(d.txtIDSquadra->text(), QString::number(squadra2));
        EXPECT_EQ(db().ProfonditaTransazioni(), livelli + 1);
        d.txtNome->setText(QStringLiteral("Rinominata"));
        clic(d, "btnOk");
    }));
    ASSERT_TRUE(mercato.btnDati->isEnabled());
    clic(mercato, "btnDati");
    EXPECT_TRUE(copione.empty());
    EXPECT_EQ(db().ProfonditaTransazioni(), livelli);
    EXPECT_EQ(mercato.cmbSq->currentIndex(), 1);
    EXPECT_TRUE(mercato.cmbSq->currentText().contains(QStringLiteral("Rinominata")));
}

// The team window: its "&Dati" tab lists the team's values read-only, and its data button
// opens the dialog; the tab shows what the dialog stored once it closes.
TEST_F(FinestraDatiSquadra, TheTeamWindowShowsTheFieldsAndOpensTheDialog)
{
    ServiziDiProva servizi;
    AmbienteSquadra a{db(), stagione.f.competizioni, &posizioni};
    a.datiSquadra = [this](qint32 id, QWidget *genitore) { ApriDatiSquadra(ambiente(), id, genitore); };
    frmSquadra f(servizi, a);
    f.setTag(QStringLiteral("4"));
    f.show();
    f.txtStart()->setText(QStringLiteral("**** VAI ****"));
    clic(f, "btnPassa");
    ASSERT_EQ(f.IDSquadraCorrente(), squadra1);
    const grid::Grid &g = f.campiPersonali->grdPers->grid();
    ASSERT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(g.GetText(2, 1), QStringLiteral("Stadio Comunale"));
    EXPECT_TRUE(g.isColHidden(3));
    EXPECT_EQ(f.campiPersonali->btnModCampi, nullptr);

    copione.push_back(come<frmDatiSquadra>([&](frmDatiSquadra &d) {
        EXPECT_EQ(d.txtIDSquadra->text(), QString::number(squadra1));
        d.txtNome->setText(QStringLiteral("Nuovo nome"));
        clicCella(d.campi->grdPers, 3, 1);
        clic(d, "btnOk");
    }));
    copione.push_back(come<frmCampoMemo>([](frmCampoMemo &m) {
        m.findChild<QTextEdit *>(QStringLiteral("rtf"))->setPlainText(QStringLiteral("Stadio nuovo"));
        clic(m, "btnOk");
    }));
    ASSERT_TRUE(f.btnDati->isEnabled());
    clic(f, "btnDati");
    EXPECT_EQ(g.GetText(2, 1), QStringLiteral("Stadio nuovo"));
    EXPECT_EQ(f.txtNome->text(), QStringLiteral("Nuovo nome"));
}

} // namespace qvr::test
