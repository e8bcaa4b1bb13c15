// A league closed with its standings open and opened again: the standings come back as they
// were left while the league's files are those they were saved with, and are computed again
// from the files whenever these changed in between, whoever changed them.
#include "app/ContestoApplicazione.h"
#include "app/gui/WindowManager.h"
#include "app/gui/frmQVR2000.h"
#include "common/gui/VistaFinestra.h"
#include "platform/grid/Grid.h"
#include "platform/ui/ScriptedUi.h"
#include "views/gui/frmClassifica.h"
#include "tests/app/ContestoStagione.h"
#include "tests/support/FileAlterati.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qvr;

namespace {

const QString kNuovoNome = QStringLiteral("Rinominata Calcio");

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

class VisteDopoModifiche : public ::testing::TestWithParam<Caso>
{
public:
    VisteDopoModifiche()
    {
        contesto = test::ContestoStagione(dir, ui);
        contesto->opzioni.RecuperaStatoFinestre = true;
    }
    ~VisteDopoModifiche() override
    {
        finestra.reset();
        if (contesto->lega.legaAperta())
            contesto->lega.ChiudiLegaCorrente();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void apri()
    {
        finestra = std::make_unique<frmQVR2000>(*contesto);
        finestra->show();
        finestra->selezionaLega(0);
        ASSERT_TRUE(contesto->lega.legaAperta());
        QApplication::processEvents();
    }
    // File > Esci: the league closes, saving its views.
    void esci()
    {
        ASSERT_TRUE(finestra->EseguiComando(QStringLiteral("id_FileEsci")));
        finestra.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(contesto->lega.legaAperta());
    }

    // The names in the standings' name column, top to bottom, as the open standings show them.
    QStringList nomiInClassifica()
    {
        const QList<VistaFinestra *> classifiche = finestra->finestre().finestre(tipo_vista::Classifica);
        if (classifiche.size() != 1)
            return {QStringLiteral("%1 standings open").arg(classifiche.size())};
        grid::Grid &g = qobject_cast<frmClassifica *>(classifiche.first())->grid();
        QStringList nomi;
        for (int riga = 1; riga <= g.MaxRows(); ++riga)
            nomi << g.GetText(1, riga);
        return nomi;
    }

    QString fileLega() const
    {
        return contesto->cartellaDati.percorso() + QStringLiteral("/DATA/") + test::Season::lega().fileLega();
    }
    // The team's new name written by another program: the stock shell or a second connection.
    void rinominaDaFuori() const
    {
        test::EseguiSenzaRegole(fileLega(), QStringLiteral("UPDATE Fantasquadra SET Nome='%1' WHERE Nome='%2';")
                                                .arg(kNuovoNome, rinominata)
                                                .toUtf8()
                                                .constData());
    }

    test::TempDir dir;
    ui::ScriptedUi ui;
    std::unique_ptr<ContestoApplicazione> contesto;
    std::unique_ptr<frmQVR2000> finestra;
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

} // namespace
