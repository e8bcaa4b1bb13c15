#include "common/gui/frmTemp.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/TeamLists.h"
#include "output/gui/MaglieSito.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/Season.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::sito;
using namespace qvr::test;

TEST(SitoMaglie, EveryTeamGetsItsJpegAndGifOnWhite)
{
    Season stagione;
    QList<cFantasquadra> squadre;
    ListaFantasquadre(stagione.db(), squadre);
    cFantasquadra prima = squadre.at(1);
    prima.Nome = QStringLiteral("Real/Amici");
    prima.TipoMaglia = TipiMaglia().first().first;
    prima.ColoreMaglia1 = 0x0000FF; // red (Windows colour value)
    ASSERT_TRUE(AggiornaFantasquadra(stagione.db(), prima));
    cFantasquadra seconda = squadre.at(2);
    seconda.TipoMaglia = 9999; // a shape the catalogue does not have
    ASSERT_TRUE(AggiornaFantasquadra(stagione.db(), seconda));
    // A name from a league received from someone else, which no upload could ever carry.
    cFantasquadra terza = squadre.at(3);
    terza.Nome = QStringLiteral("Linea\r\nDELE index.htm");
    ASSERT_TRUE(AggiornaFantasquadra(stagione.db(), terza));

    TempDir sq;
    // What the site window's progress label shows, team after team.
    struct Etichette : AvanzamentoSito
    {
        void etichetta(const QString &testo) override { testi << testo; }
        QStringList testi;
    } av;
    bool interrotta = false;
    ContestoSito c{stagione.db(), stagione.f.ui, sq.path(), av, interrotta};
    stagione.f.ui.clear();
    ScriviMaglieSito(c, QCoreApplication::applicationDirPath());
    ASSERT_EQ(stagione.f.ui.boxes().size(), 1) << stagione.f.ui.texts().join('\n').toStdString();
    EXPECT_TRUE(stagione.f.ui.boxes()[0].text.startsWith(QStringLiteral("Si è verificato un errore [nome non valido]")));
    for (const QString &nome : QDir(sq.path()).entryList(QDir::Files))
        EXPECT_FALSE(nome.contains(QLatin1Char('\n'))) << nome.toStdString();

    const QStringList jpeg = QDir(sq.path()).entryList({QStringLiteral("*.jpg")});
    const QStringList gif = QDir(sq.path()).entryList({QStringLiteral("*.gif")});
    EXPECT_EQ(jpeg.size(), gif.size());
    EXPECT_GE(jpeg.size(), 40); // 20 Serie A teams (and the special ones), 20 fantasy teams
    // The special teams get their shirts, but the progress names only the teams a user knows.
    EXPECT_TRUE(QFileInfo::exists(sq.file(QStringLiteral("{ELIMINATA}.gif"))));
    EXPECT_TRUE(av.testi.contains(QStringLiteral("Ascoli")));
    EXPECT_TRUE(av.testi.contains(squadre.at(5).Nome.trimmed()));
    for (const QString &testo : {QStringLiteral("{ELIMINATA}"), QStringLiteral("{SERIE ESTERA}"),
                                 QStringLiteral("{SERIE MINORE}")})
        EXPECT_FALSE(av.testi.contains(testo)) << testo.toStdString();

    // The slash became "_": the files lie in the folder itself.
    const QImage maglia(sq.file(QStringLiteral("Real_Amici.gif")));
    ASSERT_FALSE(maglia.isNull());
    EXPECT_EQ(maglia.size(), QSize(32, 32));
    EXPECT_GT(QColor(maglia.pixel(0, 0)).lightness(), 240) << "the surroundings are white";
    bool colorata = false;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colorata = colorata || QColor(maglia.pixel(x, y)).lightness() < 200;
    EXPECT_TRUE(colorata) << "the shirt is drawn";
    if (!qEnvironmentVariableIsEmpty("QVR_SCHERMATE_SITO"))
        maglia.scaled(128, 128).save(QDir(qEnvironmentVariable("QVR_SCHERMATE_SITO")).filePath(QStringLiteral("maglia.png")));

    // The empty shirt for a shape the catalogue lacks.
    const QImage vuota(sq.file(seconda.Nome.trimmed() + QStringLiteral(".jpg")));
    ASSERT_FALSE(vuota.isNull());
    EXPECT_GT(QColor(vuota.pixel(16, 16)).lightness(), 240);
}
