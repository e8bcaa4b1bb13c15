// A name changed the way a user changes it (a newspaper in the archive settings, a team in the
// market, a competition in its settings) with the views that show it open: each view shows
// the new name, and no longer the old one, once refreshed (F5), at the next start with the
// views restored, and at the start after; the entry each list had selected stays selected.
#include "app/gui/WindowManager.h"
#include "common/gui/VistaFinestra.h"
#include "league/gui/frmCalciomercato.h"
#include "tests/app/SessioniStagione.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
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
    // The entry each combo of each view has selected.
    QStringList scelte() const
    {
        QStringList s;
        for (const auto &[tipo, comando] : GetParam().viste)
            if (VistaFinestra *v = vista(tipo))
                for (const QComboBox *combo : v->findChildren<QComboBox *>())
                    s << tipo + u'.' + combo->objectName() + u'=' + QString::number(combo->currentIndex());
        return s;
    }
};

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
        ASSERT_TRUE(test::MostraNome(*this, vista(tipo), r.vecchio))
            << qPrintable(tipo + u':' + test::TestiVista(*this, vista(tipo)).join(u'|'));
    const QStringList scelto = scelte();

    test::PassiModali passi(r.passi(r));
    ASSERT_TRUE(finestra->EseguiComando(QString::fromLatin1(r.comando)));
    QApplication::processEvents();
    ASSERT_EQ(passi.fatti(), r.passi(r).size());

    const auto controlla = [&](const char *quando) {
        SCOPED_TRACE(quando);
        for (const auto &[tipo, comando] : r.viste) {
            EXPECT_TRUE(test::MostraNome(*this, vista(tipo), r.nuovo))
                << qPrintable(tipo + u':' + test::TestiVista(*this, vista(tipo)).join(u'|'));
            EXPECT_FALSE(test::MostraNome(*this, vista(tipo), r.vecchio))
                << qPrintable(tipo + u':' + test::TestiVista(*this, vista(tipo)).filter(r.vecchio).join(u'|'));
        }
        EXPECT_EQ(scelte().join(u' ').toStdString(), scelto.join(u' ').toStdString());
    };
    for (const auto &[tipo, comando] : r.viste) {
        VistaFinestra *v = vista(tipo);
        ASSERT_TRUE(v) << qPrintable(tipo);
        QTest::keyClick(v, Qt::Key_F5);
    }
    QApplication::processEvents();
    controlla("each view refreshed by F5");
    esci();
    apri();
    controlla("the next start");
    esci();
    apri();
    controlla("the start after");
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
                 nomeQuotidiano}),
    [](const ::testing::TestParamInfo<Rinomina> &info) { return std::string(info.param.nome); });

} // namespace
