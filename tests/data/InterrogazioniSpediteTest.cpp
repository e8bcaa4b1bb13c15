// The statistics queries the program folder ships, as the query window meets them after the
// first start's renaming: a query loads, runs and saves under its title.
#include "common/settings/RinominaQuery.h"
#include "db/core/LeagueDb.h"
#include "platform/grid/gui/GridView.h"
#include "tests/support/Season.h"
#include "tests/views/FinestraClassificaSupport.h"
#include "views/gui/frmTop.h"
#include "views/queries/FileInterrogazione.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qvr::test {

TEST(InterrogazioniSpedite, AShippedQueryLoadsRunsAndSavesUnderItsTitle)
{
    Season stagione;
    LeagueDb &db = stagione.db();
    // The first run copies the program folder's queries with their marker; the start renames.
    const QDir spedite(QCoreApplication::applicationDirPath() + QStringLiteral("/query"));
    const QString query = interrogazioni::CartellaInterrogazioni(db.cartellaDati().percorso());
    ASSERT_TRUE(QDir().mkpath(query));
    for (const QString &file : spedite.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(spedite.filePath(file), query + file)) << file.toStdString();
    ASSERT_TRUE(RinominaQueryStatistiche(db.cartellaDati()).ok);

    ServiziDiProva servizi;
    frmTop f(servizi, AmbienteTop{db, stagione.f.competizioni});
    f.show();
    f.txtStart()->setText(QStringLiteral("1"));
    f.btnAggiornaLista->click();
    const int indice = f.cmbQuery->findText(QStringLiteral("Classifica Cannonieri"));
    ASSERT_GE(indice, 0);
    f.cmbQuery->setCurrentIndex(indice);
    emit f.cmbQuery->activated(indice);
    EXPECT_EQ(f.cmbQuery->currentText(), QStringLiteral("Classifica Cannonieri"));

    f.btnGenera->click();
    f.btnEsegui->click();
    EXPECT_GT(f.grdDati->grid().MaxRows(), 0);
    ASSERT_FALSE(servizi.voci.isEmpty());
    EXPECT_EQ(servizi.voci.last(), QStringLiteral("Top: Classifica Cannonieri"));

    f.btnSalva->click();
    const QStringList salvate = QDir(query).entryList({QStringLiteral("*.qry")}, QDir::Files);
    EXPECT_EQ(salvate.size(), kQueryStatistiche) << salvate.join(u',').toStdString();
    EXPECT_FALSE(salvate.contains(QStringLiteral("2.qry")));
}

} // namespace qvr::test
