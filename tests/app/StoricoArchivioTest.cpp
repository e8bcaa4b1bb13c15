// The history import through the dispatcher with the program's own windows: the history of a
// league of another year computed in its window and copied, through the association window,
// into the open league's archive.
#include "app/gui/CollegaContinuazione.h"
#include "app/gui/ComandiArchivio.h"
#include "db/archive/ArchiveSql.h"
#include "db/core/SeparateFile.h"
#include "exchange/gui/frmAssociaGiocatori.h"
#include "league/gui/frmSetupLega.h"
#include "tests/app/FinestraPrincipaleDiProva.h"
#include "tests/support/Season.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using namespace qvr;

namespace {

class StoricoArchivioTest : public test::FinestraPrincipaleDiProva
{
protected:
    // The season's league of 2006, closed, with its files copied into DATA.
    void copiaStagione()
    {
        stagione.db().ChiudiLegaCorrente();
        for (const QString &file : {test::Season::lega().fileLega(), test::Season::lega().fileArchivio()})
            ASSERT_TRUE(QFile::copy(stagione.f.dataFile(file), fileDati(file)));
    }
    void apriLega(const QString &nome)
    {
        QComboBox *leghe = finestra->findChild<QComboBox *>(QStringLiteral("id_Leghe"));
        finestra->selezionaLega(leghe->findText(nome, Qt::MatchStartsWith));
        ASSERT_EQ(contesto->lega.NomeLegaCorrente(), nome);
    }

    test::Season stagione;
};

} // namespace

TEST_F(StoricoArchivioTest, TheImportCopiesAnotherLeaguesHistoryThroughTheAssociationWindow)
{
    // The season's league of 2006, and a league of 2008 whose archive holds the same players
    // and no history.
    copiaStagione();
    const test::TestLeague passata = test::Season::lega();
    test::TestLeague aperta;
    aperta.nome = QStringLiteral("Aperta");
    aperta.annoArchivio = 2008;
    aggiungiLega(aperta);
    QFile::remove(fileDati(aperta.fileArchivio()));
    ASSERT_TRUE(QFile::copy(fileDati(passata.fileArchivio()), fileDati(aperta.fileArchivio())));
    {
        FileSeparato archivio(fileDati(aperta.fileArchivio()));
        archivio.db().Execute(QStringLiteral("DELETE FROM Storico;"));
    }
    apri(true);
    apriLega(aperta.nome);

    ComandiArchivio &comandi = *ComandiArchivio::di(*finestra);
    comandi.storico.ScegliLega = [](const QList<VoceSceltaLega> &voci) -> std::optional<qint16> {
        return voci.value(0).posizione;
    };
    // Every name is exact: the association window can be confirmed at once.
    int righe = -1;
    QTimer conferma;
    QObject::connect(&conferma, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *associa = qobject_cast<frmAssociaGiocatori *>(w); associa && associa->isVisible()) {
                righe = associa->grd->grid().MaxRows();
                EXPECT_EQ(associa->lblM->text(), QStringLiteral("0"));
                associa->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
            }
    });
    conferma.start(20);
    ASSERT_TRUE(finestra->dispatcher().disponibile(QStringLiteral("ID_FileArchivioGiocatoriImportaStorico")));
    finestra->EseguiComando(QStringLiteral("ID_FileArchivioGiocatoriImportaStorico"));
    conferma.stop();

    EXPECT_EQ(righe, int(stagione.archivio.giocatori.size()));
    EXPECT_EQ(contesto->lega.NomeLegaCorrente(), aperta.nome);
    EXPECT_EQ(contesto->lega.ProfonditaTransazioni(), 0);
    EXPECT_EQ(archivio::primoValore(contesto->lega.archiveHandle(),
                                    QStringLiteral("SELECT Count(*) FROM Storico WHERE Anno=2006;"))
                  .toInt(),
              int(stagione.archivio.giocatori.size()));
    EXPECT_FALSE(finestra->prcLoad()->isVisible());
    EXPECT_FALSE(ui.busy());
}

TEST_F(StoricoArchivioTest, TheSettingsWindowsContinuationComputesTheHistoryThenRunsTheJob)
{
    copiaStagione();
    const test::TestLeague vecchia = test::Season::lega();
    apri(true);
    apriLega(vecchia.nome);

    ContinuazioneLega dati;
    dati.fileLega = QStringLiteral("data\\") + vecchia.fileLega();
    dati.fileArchivio = QStringLiteral("data\\") + vecchia.fileArchivio();
    dati.nuovoFileLega = QStringLiteral("Lega della stagione-2-2007.qvr");
    dati.nuovoFileArchivio = QStringLiteral("ArchivioA2007Standard.qva");
    dati.nome = vecchia.nome;
    dati.nomeArchivio = QStringLiteral("Standard");
    dati.stagione = 2;
    dati.anno = 2007;
    EXPECT_TRUE(ContinuazioneStagione(*finestra)(dati));
    EXPECT_FALSE(contesto->lega.legaAperta());
    EXPECT_FALSE(ui.busy());
    // The old archive got the history of its season first; the new one was made from it.
    for (const QString &file : {vecchia.fileArchivio(), dati.nuovoFileArchivio}) {
        FileSeparato archivio(fileDati(file));
        EXPECT_EQ(archivio::primoValore(archivio.db(), QStringLiteral("SELECT Count(*) FROM Storico WHERE Anno=2006;"))
                      .toInt(),
                  int(stagione.archivio.giocatori.size()))
            << file.toStdString();
    }
    EXPECT_TRUE(QFile::exists(fileDati(dati.nuovoFileLega)));
}
