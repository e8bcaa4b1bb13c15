// A name changed the way a user changes it (a newspaper in the archive settings, a team in the
// market or in the team window, a player in the archive editor, a competition in its settings)
// with the views that show it open: each view shows the new name, whole, and no longer the old
// one, as soon as the window that changed it closes, once refreshed (F5, then every view), at
// the next start with the views restored, and at the start after; the entry each list had
// selected stays selected.
#include "app/gui/BarraComandi.h"
#include "app/gui/WindowManager.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/VistaFinestra.h"
#include "league/CompetitionBands.h"
#include "platform/grid/gui/GridView.h"
#include "tests/app/ControlliLeggibili.h"
#include "tests/app/SessioniStagione.h"
#include "tests/support/ModuliAmmessi.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace qvr;

namespace {

class VisteDopoRinomine;

struct Rinomina
{
    const char *nome;
    // The views opened, each with its command, and set to show the name.
    QList<std::pair<QString, const char *>> viste;
    std::function<void(VisteDopoRinomine &)> prepara;
    QString vecchio;
    QString nuovo;
    // The command that opens the window the name is changed in, and its steps.
    const char *comando;
    std::function<QList<test::PassiModali::Passo>(const Rinomina &)> passi;
    // Texts that hold the old name without being it, which no rename changes.
    QRegularExpression altro{};
    // What opens that window when no command does: a button of one of the views.
    std::function<void(VisteDopoRinomine &)> avvia{};
};

void PrintTo(const Rinomina &r, std::ostream *os)
{
    *os << r.nome;
}

class VisteDopoRinomine
    : public ::testing::TestWithParam<Rinomina>
    , public test::SessioniStagione
{
public:
    // The entry each combo of each view has selected: a list of keyed entries by its key (a
    // list filled anew in the new names' order holds it elsewhere), the others by position.
    QStringList scelte() const
    {
        QStringList s;
        for (const auto &[tipo, comando] : GetParam().viste)
            if (VistaFinestra *v = vista(tipo))
                for (const QComboBox *combo : v->findChildren<QComboBox *>()) {
                    const int i = combo->currentIndex();
                    QString voce = QString::number(i);
                    if (const auto *immagini = qobject_cast<const ImageCombo *>(combo); immagini && i >= 0)
                        voce = immagini->chiave(i);
                    s << tipo + u'.' + combo->objectName() + u'=' + voce;
                }
        return s;
    }
};

// Top & Flop takes no F5: it is refreshed with every view, after a command that changes data.
bool ricaricaConF5(const QString &tipo)
{
    return tipo != tipo_vista::TopFlop;
}

TEST_P(VisteDopoRinomine, EveryViewShowsTheNewNameRefreshedAndRestoredAtEveryStart)
{
    const Rinomina &r = GetParam();
    apri();
    for (const auto &[tipo, comando] : r.viste)
        ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(comando))) << comando;
    QApplication::processEvents();
    if (r.prepara)
        r.prepara(*this);
    QApplication::processEvents();
    for (const auto &[tipo, comando] : r.viste)
        ASSERT_TRUE(test::MostraNome(*this, vista(tipo), r.vecchio, r.altro)) << qPrintable(tipo);
    const QStringList scelto = scelte();

    test::PassiModali passi(r.passi(r));
    if (r.avvia)
        r.avvia(*this);
    else
        ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(r.comando)));
    QApplication::processEvents();
    ASSERT_EQ(passi.fatti(), r.passi(r).size());

    const auto controlla = [&](const char *quando, const std::function<bool(const QString &)> &quali) {
        SCOPED_TRACE(quando);
        for (const auto &[tipo, comando] : r.viste) {
            if (!quali(tipo))
                continue;
            EXPECT_TRUE(test::MostraNome(*this, vista(tipo), r.nuovo)) << qPrintable(tipo);
            EXPECT_FALSE(test::MostraNome(*this, vista(tipo), r.vecchio, r.altro))
                << qPrintable(tipo + u':' + test::TestiVista(*this, vista(tipo)).filter(r.vecchio).join(u'|'));
            const QStringList difetti = test::TestiNonLeggibili(vista(tipo));
            EXPECT_TRUE(difetti.isEmpty()) << qPrintable(tipo + u'\n' + difetti.join(u'\n'));
        }
        EXPECT_EQ(scelte().join(u' ').toStdString(), scelto.join(u' ').toStdString());
    };
    const auto tutte = [](const QString &) { return true; };
    controlla("the window closed", tutte);
    for (const auto &[tipo, comando] : r.viste) {
        VistaFinestra *v = vista(tipo);
        ASSERT_TRUE(v) << qPrintable(tipo);
        if (ricaricaConF5(tipo))
            QTest::keyClick(v, Qt::Key_F5);
    }
    QApplication::processEvents();
    controlla("each view refreshed by F5", ricaricaConF5);
    finestra->finestre().AggiornaTutteLeFinestre();
    QApplication::processEvents();
    controlla("every view refreshed", tutte);
    esci();
    apri();
    controlla("the next start", tutte);
    esci();
    apri();
    controlla("the start after", tutte);
}

// File > Archivio giocatori > Impostazioni: the first newspaper's name.
QList<test::PassiModali::Passo> nomeQuotidiano(const Rinomina &r)
{
    return {{QStringLiteral("frmSetupSqA"), [nuovo = r.nuovo](QWidget &impostazioni) {
                 auto *nome = impostazioni.findChild<QLineEdit *>(QStringLiteral("txtQ1"));
                 nome->selectAll();
                 QTest::keyClicks(nome, nuovo);
                 impostazioni.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
             }}};
}

// The team data dialog, however it was opened: the team's name.
test::PassiModali::Passo nomeNeiDatiSquadra(const Rinomina &r)
{
    return {QStringLiteral("frmDatiSquadra"), [nuovo = r.nuovo](QWidget &dati) {
                auto *nome = dati.findChild<QLineEdit *>(QStringLiteral("txtNome"));
                nome->selectAll();
                QTest::keyClicks(nome, nuovo);
                dati.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
            }};
}

// Mercato libero > Gestione > Dati squadra: a team's name.
QList<test::PassiModali::Passo> nomeSquadra(const Rinomina &r)
{
    return {{QStringLiteral("frmCalciomercato"),
             [vecchio = r.vecchio](QWidget &mercato) {
                 auto *squadre = mercato.findChild<QComboBox *>(QStringLiteral("cmbSq"));
                 squadre->setCurrentIndex(squadre->findText(vecchio));
                 auto *schede = mercato.findChild<QTabWidget *>(QStringLiteral("tab"));
                 for (int i = 0; i < schede->count(); ++i)
                     if (schede->tabText(i) == QStringLiteral("G&estione"))
                         schede->setCurrentIndex(i);
                 mercato.findChild<QPushButton *>(QStringLiteral("btnDati"))->click();
             }},
            nomeNeiDatiSquadra(r),
            {QStringLiteral("frmCalciomercato"),
             [](QWidget &mercato) { mercato.findChild<QPushButton *>(QStringLiteral("btnOk"))->click(); }}};
}

// Squadra > Modifica dati, in the team window: its team's name.
QList<test::PassiModali::Passo> nomeNellaFinestraSquadra(const Rinomina &r)
{
    return {nomeNeiDatiSquadra(r)};
}

// The views that show a team's name: the card, the team window, the register, the standings
// and the calendar.
const QList<std::pair<QString, const char *>> kVisteDelleSquadre{{tipo_vista::Giocatore, "ID_SchedaFast"},
                                                                 {tipo_vista::Squadra, "ID_Squadra"},
                                                                 {tipo_vista::RegVoti, "id_StatisticheRegistrovoti"},
                                                                 {tipo_vista::Classifica, "id_ClassificaTestuale"},
                                                                 {tipo_vista::Calendario, "ID_CalendarioFast"}};

// Competizione > Impostazioni on the competition chosen in the main window: its name.
QList<test::PassiModali::Passo> nomeCompetizione(const Rinomina &r)
{
    return {{QStringLiteral("frmSetupCompetizione"), [nuovo = r.nuovo](QWidget &impostazioni) {
                 auto *nome = impostazioni.findChild<QLineEdit *>(QStringLiteral("txtNomeComp"));
                 nome->selectAll();
                 QTest::keyClicks(nome, nuovo);
                 impostazioni.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
             }}};
}

// File > Archivio giocatori > Modifica, on the first player of the first team: his name.
QList<test::PassiModali::Passo> nomeGiocatore(const Rinomina &r)
{
    return {{QStringLiteral("frmEdSqA"), [r](QWidget &archivio) {
                 auto *nome = archivio.findChild<QLineEdit *>(QStringLiteral("txtNome"));
                 EXPECT_EQ(nome->text(), r.vecchio);
                 nome->selectAll();
                 QTest::keyClicks(nome, r.nuovo);
                 archivio.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
             }}};
}

INSTANTIATE_TEST_SUITE_P(
    Nomi, VisteDopoRinomine,
    ::testing::Values(
        // The card names the newspapers in its matchday grid's row headings and in its chart's
        // series; the register in its list of sources.
        Rinomina{"ANewspaperInTheArchiveSettings",
                 {{tipo_vista::Giocatore, "ID_SchedaFast"}, {tipo_vista::RegVoti, "id_StatisticheRegistrovoti"}},
                 {},
                 QStringLiteral("Gazzetta dello Sport"),
                 QStringLiteral("Il Quotidiano Sportivo del Nordest"),
                 "id_FileArchivioGiocatoriImpostazioni",
                 nomeQuotidiano},
        // A team other than the one the team view and the register show: the card's league
        // list heads its roster with its name, the team view's and the register's lists name
        // it, the standings and the calendar show it.
        Rinomina{"ATeamNotOnShowInTheMarket", kVisteDelleSquadre,
                 [](VisteDopoRinomine &t) {
                     for (const QString &tipo : {tipo_vista::Giocatore, tipo_vista::RegVoti})
                         t.vista(tipo)->findChild<QRadioButton *>(QStringLiteral("optL"))->click();
                 },
                 QStringLiteral("Fantasquadra 05"), QStringLiteral("Brontolo Football Club Valdarno"),
                 "id_SquadreMercatolibero", nomeSquadra},
        // The same rename in the team window's own data dialog, on the team it shows: the
        // card's "Tesserato in:" of one of its players, the standings, the calendar and the
        // register's list show it too, as they do after the market's.
        Rinomina{"ATeamInTheTeamWindowsDataDialog",
                 kVisteDelleSquadre,
                 [](VisteDopoRinomine &t) {
                     for (const QString &tipo : {tipo_vista::Giocatore, tipo_vista::RegVoti})
                         t.vista(tipo)->findChild<QRadioButton *>(QStringLiteral("optL"))->click();
                     QApplication::processEvents();
                     // The team in the team window, and the first of its players in the card.
                     const auto carica = [&t](const QString &tipo, const QString &voce) {
                         auto *lista = t.vista(tipo)->findChild<QComboBox *>(QStringLiteral("cmbI"));
                         const int i = lista->findText(voce, Qt::MatchContains);
                         ASSERT_GE(i, 0) << qPrintable(voce);
                         lista->setCurrentIndex(tipo == tipo_vista::Giocatore ? i + 1 : i);
                         t.vista(tipo)->findChild<QPushButton *>(QStringLiteral("btnPassa"))->click();
                         QApplication::processEvents();
                     };
                     carica(tipo_vista::Squadra, QStringLiteral("Fantasquadra 05"));
                     carica(tipo_vista::Giocatore, QStringLiteral("Fantasquadra 05"));
                     auto *tesserato =
                         t.vista(tipo_vista::Giocatore)->findChild<grid::GridView *>(QStringLiteral("grdTesseramenti"));
                     ASSERT_EQ(tesserato->grid().GetText(1, 1), QStringLiteral("Fantasquadra 05"));
                 },
                 QStringLiteral("Fantasquadra 05"),
                 // A name of ordinary length, which the card's narrow list shows whole.
                 QStringLiteral("Brontolo FC Valdarno"),
                 nullptr,
                 nomeNellaFinestraSquadra,
                 {},
                 [](VisteDopoRinomine &t) {
                     t.vista(tipo_vista::Squadra)->findChild<QPushButton *>(QStringLiteral("btnDati"))->click();
                 }},
        // The player the card shows, first of the first Serie A team: the card's list names
        // him, and so do the register's rows of his team.
        Rinomina{"APlayerInTheArchiveEditor",
                 {{tipo_vista::Giocatore, "ID_SchedaFast"}, {tipo_vista::RegVoti, "id_StatisticheRegistrovoti"}},
                 [](VisteDopoRinomine &t) {
                     t.vista(tipo_vista::RegVoti)->findChild<QPushButton *>(QStringLiteral("btnPassa"))->click();
                 },
                 QStringLiteral("ASC Giocatore 1"),
                 QStringLiteral("Ascanio Brontolini"),
                 "id_FileArchivioGiocatoriModifica",
                 nomeGiocatore,
                 // His team mates 10 to 19.
                 QRegularExpression(QStringLiteral("ASC Giocatore 1\\d"))},
        // The competition the standings show: their lists of competitions, groups and
        // matchdays name it, and so do the calendar's and Top & Flop's, and the calendar's
        // headings.
        Rinomina{"ACompetitionInItsSettings",
                 {{tipo_vista::Classifica, "id_ClassificaTestuale"},
                  {tipo_vista::Calendario, "ID_CalendarioFast"},
                  {tipo_vista::TopFlop, "ID_StatisticheTopflop"}},
                 [](VisteDopoRinomine &t) {
                     auto *competizioni = t.finestra->barraComandi().combo(QStringLiteral("id_Competizione1"));
                     competizioni->setCurrentIndex(competizioni->findText(QStringLiteral("Campionato")));
                     // The season's competitions were made without the goal bands and the
                     // formations that the settings window asks for before it saves; a league
                     // run in the program has them.
                     test::AmmettiModuliNuovaLega(t.contesto->lega);
                     const qint32 id = competizioni->currentData().toInt();
                     for (double gol : {1, 2, 3})
                         ASSERT_TRUE(AggiungiFasciaCompetizione(t.contesto->lega, TabellaFasce::Gol, id, gol));
                     ASSERT_TRUE(AggiungiFasciaCompetizione(t.contesto->lega, TabellaFasce::GolSupple, id, 0));
                 },
                 QStringLiteral("Campionato"),
                 QStringLiteral("Lega dei Presidenti"),
                 "id_CompetizioneImpostazioni",
                 nomeCompetizione,
                 // The season's championship matchdays are described "Campionato 1" to
                 // "Campionato 38".
                 QRegularExpression(QStringLiteral("Campionato \\d+"))}),
    [](const ::testing::TestParamInfo<Rinomina> &info) { return std::string(info.param.nome); });

} // namespace
