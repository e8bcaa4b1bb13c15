// A league closed with its views open and opened again: each view comes back as it was left
// while it shows the league's files as they are, and is computed again from them whenever
// they changed after its last refresh, whoever changed them, in the session or in between.
#include "app/gui/WindowManager.h"
#include "common/gui/VistaFinestra.h"
#include "db/core/StatoFileViste.h"
#include "league/gui/frmCalciomercato.h"
#include "platform/dao/FileStamp.h"
#include "platform/grid/Grid.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/ControlliLeggibili.h"
#include "tests/app/SessioniStagione.h"
#include "tests/support/FileAlterati.h"
#include "tests/support/Season.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <memory>

using namespace qvr;

namespace {

const QString kNuovoNome = QStringLiteral("Associazione Calcio Rinominata");

class VisteDopoModifiche;

struct Caso
{
    const char *nome;
    // What happens between the closing that saved the views and the next opening.
    std::function<void(VisteDopoModifiche &)> intanto;
    bool rinominata; // the standings then name the team by its new name
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

class VisteDopoModifiche
    : public ::testing::TestWithParam<Caso>
    , public test::SessioniStagione
{
public:
    // The team's new name written by another program: the stock shell or a second connection.
    void rinominaDaFuori() const
    {
        test::EseguiSenzaRegole(fileLega(), QStringLiteral("UPDATE Fantasquadra SET Nome='%1' WHERE Nome='%2';")
                                                .arg(kNuovoNome, rinominata)
                                                .toUtf8()
                                                .constData());
    }

    QString rinominata; // the team the cases rename: the leader of the standings
};

TEST_P(VisteDopoModifiche, RestoredStandingsShowTheLeagueAsItIs)
{
    apri();
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_ClassificaTestuale")));
    QApplication::processEvents();
    const QStringList prima = nomiInClassifica();
    ASSERT_EQ(prima.size(), test::Season::kSquadre) << prima.join(u',').toStdString();
    rinominata = prima.first();
    esci();

    GetParam().intanto(*this);

    apri();
    QStringList attesi = prima;
    if (GetParam().rinominata)
        attesi.replace(attesi.indexOf(rinominata), kNuovoNome);
    EXPECT_EQ(nomiInClassifica().join(u',').toStdString(), attesi.join(u',').toStdString());
    // The new name, longer than the old ones, shows whole.
    if (VistaFinestra *classifica = vista(tipo_vista::Classifica)) {
        const QStringList difetti = test::TestiNonLeggibili(classifica);
        EXPECT_TRUE(difetti.isEmpty()) << qPrintable(difetti.join(u'\n'));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Season, VisteDopoModifiche,
    ::testing::Values(
        Caso{"Untouched", [](VisteDopoModifiche &) {}, false},
        Caso{"RenamedByAnotherProgram", [](VisteDopoModifiche &t) { t.rinominaDaFuori(); }, true},
        // Renamed by this program in a session that kept no views: the option off at its close.
        Caso{"RenamedInASessionThatSavedNoViews",
             [](VisteDopoModifiche &t) {
                 t.contesto->opzioni.RecuperaStatoFinestre = false;
                 t.apri();
                 t.contesto->lega.leagueHandle().Execute(
                     QStringLiteral("UPDATE Fantasquadra SET Nome='%1' WHERE Nome='%2';").arg(kNuovoNome, t.rinominata));
                 t.esci();
                 t.contesto->opzioni.RecuperaStatoFinestre = true;
             },
             true},
        // Renamed by this program in a session that kept its views, none of them refreshed
        // since: they were saved showing the old name of a file that no longer holds it.
        Caso{
            "RenamedInASessionWhoseViewsWereNotRefreshed",
            [](VisteDopoModifiche &t) {
                t.apri();
                ASSERT_TRUE(t.nomiInClassifica().contains(t.rinominata));
                t.contesto->lega.leagueHandle().Execute(
                    QStringLiteral("UPDATE Fantasquadra SET Nome='%1' WHERE Nome='%2';").arg(kNuovoNome, t.rinominata));
                t.esci();
            },
            true},
        // A change the files' state cannot tell (as a damage found later is), the record of
        // the views forgotten, as whoever finds the damage forgets it: every view is computed
        // again.
        Caso{"AChangeTheStateCannotTellAndTheRecordForgotten",
             [](VisteDopoModifiche &t) {
                 const QByteArray stato = dao::FileStamp(t.fileLega());
                 const QByteArray percorso = QFile::encodeName(t.fileLega());
                 struct stat prima;
                 ASSERT_EQ(::stat(percorso.constData(), &prima), 0);
                 QFile file(t.fileLega());
                 ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                 const QByteArray contatore = file.read(28).mid(24, 4);
                 file.close();
                 t.rinominaDaFuori();
                 // The change counter and the time put back as they were.
                 ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                 ASSERT_TRUE(file.seek(24));
                 ASSERT_EQ(file.write(contatore), 4);
                 file.close();
                 const struct timespec tempi[2] = {prima.st_atim, prima.st_mtim};
                 ASSERT_EQ(::utimensat(AT_FDCWD, percorso.constData(), tempi, 0), 0);
                 ASSERT_EQ(dao::FileStamp(t.fileLega()), stato);
                 DimenticaStatoFileViste(t.contesto->cartellaDati.percorso(), test::Season::lega().fileLega());
             },
             true},
        // An older copy put back, as a backup tool that keeps the times would put it: the views
        // were saved since with the new name, the file has the old one again.
        Caso{"AnOlderCopyPutBack",
             [](VisteDopoModifiche &t) {
                 const QString copia = t.dir.file(QStringLiteral("copia.qvr"));
                 ASSERT_TRUE(QFile::copy(t.fileLega(), copia));
                 const QDateTime ora = QFileInfo(t.fileLega()).lastModified();
                 t.rinominaDaFuori();
                 t.apri();
                 ASSERT_TRUE(t.nomiInClassifica().contains(kNuovoNome));
                 t.esci();
                 ASSERT_TRUE(QFile::remove(t.fileLega()));
                 ASSERT_TRUE(QFile::copy(copia, t.fileLega()));
                 QFile rimesso(t.fileLega());
                 ASSERT_TRUE(rimesso.open(QIODevice::ReadWrite));
                 ASSERT_TRUE(rimesso.setFileTime(ora, QFileDevice::FileModificationTime));
             },
             false}),
    [](const ::testing::TestParamInfo<Caso> &info) { return std::string(info.param.nome); });

class VisteDopoMercato
    : public ::testing::Test
    , public test::SessioniStagione
{
};

// Whether the player card's list holds an entry of that text.
bool NellElencoDellaScheda(VistaFinestra *scheda, const QString &testo)
{
    const auto *elenco = scheda->findChild<QComboBox *>(QStringLiteral("cmbI"));
    for (int i = 0; i < elenco->count(); ++i)
        if (elenco->itemText(i).trimmed() == testo)
            return true;
    return false;
}

// Standings, calendar, team, the team's grades register and a player card on the league's
// rosters open; in the free market the team releases a player and takes a new name (Mercato
// libero > Gestione > Dati squadra). Once the market closes, the open views show both, their
// side bars included, and the card's list no longer holds the player; so do the views
// restored at the next start, and at the one after.
TEST_F(VisteDopoMercato, WhatTheMarketChangedShowsInTheOpenViewsAndInTheRestoredOnesAtEveryStart)
{
    apri();
    for (const char *comando :
         {"id_ClassificaTestuale", "ID_CalendarioFast", "ID_Squadra", "id_StatisticheRegistrovoti", "ID_SchedaFast"})
        ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(comando))) << comando;
    QApplication::processEvents();
    ASSERT_TRUE(vista(tipo_vista::Giocatore));
    vista(tipo_vista::Giocatore)->findChild<QRadioButton *>(QStringLiteral("optL"))->click();
    VistaFinestra *squadra = vista(tipo_vista::Squadra);
    ASSERT_TRUE(squadra);
    const QString vecchioNome = squadra->findChild<QComboBox *>(QStringLiteral("cmbI"))->currentText().trimmed();
    ASSERT_TRUE(vecchioNome.startsWith(QStringLiteral("Fantasquadra "))) << qPrintable(vecchioNome);
    VistaFinestra *registro = vista(tipo_vista::RegVoti);
    ASSERT_TRUE(registro);
    registro->findChild<QRadioButton *>(QStringLiteral("optL"))->click();
    auto *squadreRegistro = registro->findChild<QComboBox *>(QStringLiteral("cmbI"));
    squadreRegistro->setCurrentIndex(squadreRegistro->findText(vecchioNome));
    ASSERT_EQ(squadreRegistro->currentText(), vecchioNome);
    const QString nuovoNome = QStringLiteral("Brontolo Football Club Valdarno");
    const QList<QString> viste{tipo_vista::Classifica, tipo_vista::Calendario, tipo_vista::Squadra,
                               tipo_vista::RegVoti};
    for (const QString &tipo : viste)
        ASSERT_TRUE(test::MostraNome(*this, vista(tipo), vecchioNome)) << qPrintable(tipo);

    QString svincolato;
    test::PassiModali passi({
        {QStringLiteral("frmCalciomercato"),
         [&](QWidget &mercato) {
             auto *squadre = mercato.findChild<QComboBox *>(QStringLiteral("cmbSq"));
             squadre->setCurrentIndex(squadre->findText(vecchioNome));
             auto *rosa = mercato.findChild<QTableWidget *>(QStringLiteral("grdSq"));
             rosa->setCurrentCell(0, frmCalciomercato::RNome);
             svincolato = rosa->item(0, frmCalciomercato::RNome)->text().trimmed();
             EXPECT_TRUE(NellElencoDellaScheda(vista(tipo_vista::Giocatore), svincolato)) << qPrintable(svincolato);
             mercato.findChild<QPushButton *>(QStringLiteral("btnSvinc"))->click();
             auto *schede = mercato.findChild<QTabWidget *>(QStringLiteral("tab"));
             for (int i = 0; i < schede->count(); ++i)
                 if (schede->tabText(i) == QStringLiteral("G&estione"))
                     schede->setCurrentIndex(i);
             mercato.findChild<QPushButton *>(QStringLiteral("btnDati"))->click();
         }},
        {QStringLiteral("frmDatiSquadra"),
         [&](QWidget &dati) {
             auto *nome = dati.findChild<QLineEdit *>(QStringLiteral("txtNome"));
             nome->selectAll();
             QTest::keyClicks(nome, nuovoNome);
             dati.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
         }},
        {QStringLiteral("frmCalciomercato"),
         [](QWidget &mercato) { mercato.findChild<QPushButton *>(QStringLiteral("btnOk"))->click(); }},
    });
    ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_SquadreMercatolibero")));
    QApplication::processEvents();
    ASSERT_EQ(passi.fatti(), 3);
    ASSERT_FALSE(svincolato.isEmpty());

    const auto controlla = [&](const char *quando) {
        SCOPED_TRACE(quando);
        ASSERT_TRUE(vista(tipo_vista::Giocatore));
        EXPECT_FALSE(NellElencoDellaScheda(vista(tipo_vista::Giocatore), svincolato)) << qPrintable(svincolato);
        for (const QString &tipo : viste) {
            EXPECT_TRUE(test::MostraNome(*this, vista(tipo), nuovoNome)) << qPrintable(tipo);
            EXPECT_FALSE(test::MostraNome(*this, vista(tipo), vecchioNome))
                << qPrintable(tipo + u':' + test::TestiVista(*this, vista(tipo)).filter(vecchioNome).join(u'|'));
        }
        VistaFinestra *s = vista(tipo_vista::Squadra);
        ASSERT_TRUE(s);
        const grid::Grid &rosa = s->findChild<grid::GridView *>(QStringLiteral("grdSq"))->grid();
        for (int r = 1; r <= rosa.MaxRows(); ++r)
            for (int c = 1; c <= rosa.MaxCols(); ++c)
                EXPECT_NE(rosa.GetText(c, r).trimmed(), svincolato) << r << ',' << c;
        const grid::Grid &ceduti = s->findChild<grid::GridView *>(QStringLiteral("grdCed"))->grid();
        bool tra = false;
        for (int r = 1; r <= ceduti.MaxRows(); ++r)
            for (int c = 1; c <= ceduti.MaxCols(); ++c)
                tra = tra || ceduti.GetText(c, r).trimmed() == svincolato;
        EXPECT_TRUE(tra) << qPrintable(svincolato);
    };
    controlla("the market closed");
    // The side bars name the team on show: the market's refresh drew them as a second
    // refresh draws them, with the new name.
    for (const QString &tipo : viste) {
        VistaFinestra *v = vista(tipo);
        ASSERT_TRUE(v);
        const auto barra = [v] { return v->findChild<QLabel *>(QStringLiteral("picLogo"))->pixmap().toImage(); };
        const QImage dopoIlMercato = barra();
        QTest::keyClick(v, Qt::Key_F5);
        QApplication::processEvents();
        EXPECT_TRUE(barra() == dopoIlMercato) << qPrintable(tipo);
    }
    esci();
    apri();
    controlla("the next start");
    esci();
    apri();
    controlla("the start after");
}

} // namespace
