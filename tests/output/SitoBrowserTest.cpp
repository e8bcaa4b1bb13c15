// The generated site of the season opened in a real browser (the headless Chromium of the
// packages): the page renders, its scripts raise no error, a team name made of markup
// characters shows as text, and numbers and cup rounds read as the program writes them.
#include "common/Compression.h"
#include "common/Folders.h"
#include "db/fixtures/Groups.h"
#include "db/records/CompetitionRecords.h"
#include "db/records/cFantasquadra.h"
#include "db/records/cTesserato.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/Rosters.h"
#include "db/teams/TeamLists.h"
#include "output/gui/MaglieSito.h"
#include "output/site/GeneraSito.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/Season.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <iostream>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::sito;
using namespace qvr::test;

TEST(SitoNelBrowser, TheSeasonSiteRendersWithoutErrorsAndNamesAsText)
{
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium-headless-shell"));
    if (browser.isEmpty())
        GTEST_SKIP() << "chromium-headless-shell is not installed";

    Season stagione;
    QList<cFantasquadra> squadre;
    ListaFantasquadre(stagione.db(), squadre);
    cFantasquadra prima = squadre.at(1);
    prima.Nome = QStringLiteral("Real <b>&\"Amici'");
    ASSERT_TRUE(AggiornaFantasquadra(stagione.db(), prima));
    // A cup group left without a name, as the wizard leaves its rounds.
    cGirone terzo;
    terzo.ID = stagione.competizioni.gironiCoppa.at(2);
    ASSERT_TRUE(LeggiGirone(stagione.db(), terzo));
    terzo.Nome.clear();
    ASSERT_TRUE(AggiornaGirone(stagione.db(), terzo));

    TempDir sito;
    const QString programma = QCoreApplication::applicationDirPath();
    Compressione compressione(stagione.f.cartellaDati.percorso(), programma, stagione.f.opzioni);
    GeneratoreSito generatore(stagione.db(), stagione.f.ui, &compressione);
    // The shirts as the site window has them drawn.
    generatore.ScriviMaglie = [&programma](ContestoSito &c) { ScriviMaglieSito(c, programma); };
    ParametriGenerazione p;
    p.skin = QStringLiteral("Semplice");
    p.cartellaSito = sito.path();
    p.cartellaProgramma = programma;
    p.cartellaDati = stagione.f.cartellaDati.percorso();
    AvanzamentoSito fase;
    AvanzamentoSito avanzamento;
    ASSERT_TRUE(generatore.GeneraSito(p, fase, avanzamento).ok);

    const QString pagina = QStringLiteral("file://") + sito.file(QStringLiteral("index.htm"));
    const QString immagine = sito.file(QStringLiteral("schermata.png"));
    const QStringList comuni{QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                             QStringLiteral("--allow-file-access-from-files"), QStringLiteral("--enable-logging=stderr"),
                             QStringLiteral("--v=0")};
    QProcess dom;
    dom.start(browser, comuni + QStringList{QStringLiteral("--dump-dom"), pagina});
    ASSERT_TRUE(dom.waitForFinished(60000));
    const QString html = QString::fromUtf8(dom.readAllStandardOutput());
    const QString registro = QString::fromUtf8(dom.readAllStandardError());
    QStringList console;
    for (const QString &riga : registro.split(QLatin1Char('\n'))) {
        if (riga.contains(QStringLiteral(":CONSOLE")))
            console << riga;
    }
    EXPECT_TRUE(console.isEmpty()) << console.join(QLatin1Char('\n')).toStdString();
    // The name is text of a heading: its "<b>" was never taken for markup.
    EXPECT_TRUE(html.contains(QStringLiteral("<h3>Real &lt;b&gt;&amp;\"Amici'</h3>"))) << html.left(2000).toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<b>&amp;")));
    EXPECT_FALSE(html.contains(QStringLiteral("[object"))) << "a value the page could not find";
    EXPECT_TRUE(html.contains(QStringLiteral("<table>")));
    // Each roster row shows its player's role letter: a goalkeeper "P", a forward "A".
    QList<RigaRosa> rosa;
    CaricaRosa(stagione.db(), prima.ID, rosa);
    ASSERT_GT(rosa.size(), 1);
    for (const auto &[ruolo, lettera] : {std::pair{1, "P"}, {2, "D"}, {3, "C"}, {4, "A"}}) {
        const auto riga = std::find_if(rosa.cbegin() + 1, rosa.cend(), [r = ruolo](const RigaRosa &x) { return x.Ruolo == r; });
        ASSERT_NE(riga, rosa.cend()) << ruolo;
        const QString attesa = QStringLiteral("<tr><td>%1</td><td>%2</td>").arg(QLatin1String(lettera), riga->NomeGiocatore.trimmed());
        EXPECT_TRUE(html.contains(attesa)) << attesa.toStdString();
    }

    // The cup's standings are told apart: a group without a name by the number the calendar
    // gives it where its first goes on to the semi-finals, one group under one name.
    EXPECT_TRUE(html.contains(QStringLiteral("<h3>Coppa - Girone A</h3>")));
    const QString numero = QString::number(terzo.ID);
    EXPECT_TRUE(html.contains(QStringLiteral("<h3>Coppa - Girone %1</h3>").arg(numero))) << "the nameless third group";
    static const QRegularExpression promossa(QStringLiteral("<td>1a Girone (\\d+)( - |</td>)"));
    QSet<QString> nominati;
    for (const QRegularExpressionMatch &m : promossa.globalMatch(html))
        nominati.insert(m.captured(1));
    EXPECT_EQ(nominati, QSet<QString>{numero}) << "the semi-finals' sides";
    EXPECT_TRUE(html.contains(QStringLiteral("<h3>Campionato - Serie A fantasy</h3>")));
    // Each cup match under its round, as the program's calendar heads it.
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Coppa: Semifinali andata - Semifinali</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Coppa: Coppa girone B 1 - Girone B</td>")));
    // Numbers as the program writes them: a partial with the decimal comma, the sums of the
    // partials with three decimals, and no decimal point anywhere in the tables.
    static const QRegularExpression parziale(QStringLiteral("<td>\\d+ - \\d+ \\(\\d+,5 - \\d+(,\\d+)?\\)</td>"));
    EXPECT_TRUE(parziale.match(html).hasMatch()) << "no partial with a comma";
    static const QRegularExpression somma(QStringLiteral("<td class=\"num\">\\d+,\\d{3}</td></tr>"));
    EXPECT_TRUE(somma.match(html).hasMatch()) << "no sum of the partials with three decimals";
    static const QRegularExpression punto(QStringLiteral("<td[^>]*>[^<]*\\d\\.\\d[^<]*</td>"));
    const QRegularExpressionMatch conPunto = punto.match(html);
    EXPECT_FALSE(conPunto.hasMatch()) << conPunto.captured(0).toStdString();

    // A page of the site as the browser shows it in a window of that size.
    const auto schermata = [&](const QString &indirizzo, const QString &file, const char *dimensioni) {
        QProcess schermo;
        schermo.start(browser, comuni + QStringList{QStringLiteral("--screenshot=") + file,
                                                    QStringLiteral("--window-size=") + QLatin1String(dimensioni),
                                                    indirizzo});
        return schermo.waitForFinished(60000) ? QImage(file) : QImage();
    };
    const QImage shot = schermata(pagina, immagine, "1200,900");
    ASSERT_FALSE(shot.isNull());
    QSet<QRgb> colori;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            colori.insert(shot.pixel(x, y));
    EXPECT_GT(colori.size(), 4) << "a blank page";
    if (!qEnvironmentVariableIsEmpty("QVR_SCHERMATA_SITO"))
        QFile::copy(immagine, qEnvironmentVariable("QVR_SCHERMATA_SITO"));

    // Ascoli's plain white shirt, as the site's picture holds it and as the browser shows it
    // on a page's white (kept for a person to look at): its shape is outlined from one sleeve
    // to the other and from the collar to the hem, not a white square with a collar.
    const QImage bianca(sito.file(QStringLiteral("img/sq/Ascoli.jpg")));
    ASSERT_EQ(bianca.size(), QSize(32, 32));
    QRect scura;
    for (int y = 0; y < bianca.height(); ++y)
        for (int x = 0; x < bianca.width(); ++x)
            if (qGray(bianca.pixel(x, y)) < 200)
                scura |= QRect(x, y, 1, 1);
    EXPECT_GE(scura.width(), 28) << "the drawn parts span " << scura.width() << " pixels across";
    EXPECT_GE(scura.height(), 26) << "the drawn parts span " << scura.height() << " pixels down";
    QFile paginaMaglia(sito.file(QStringLiteral("maglia.htm")));
    ASSERT_TRUE(paginaMaglia.open(QIODevice::WriteOnly));
    paginaMaglia.write("<html><body style=\"margin:8px;background:#fff\">"
                       "<img src=\"img/sq/Ascoli.jpg\" width=\"96\" height=\"96\"></body></html>");
    paginaMaglia.close();
    const QString schermataMaglia = sito.file(QStringLiteral("maglia.png"));
    ASSERT_FALSE(schermata(QStringLiteral("file://") + paginaMaglia.fileName(), schermataMaglia, "200,200").isNull());
    const QDir uscita(QCoreApplication::applicationDirPath() + QStringLiteral("/../test-output"));
    QDir().mkpath(uscita.path());
    QFile::remove(uscita.filePath(QStringLiteral("sito_maglia_bianca.png")));
    QFile::copy(schermataMaglia, uscita.filePath(QStringLiteral("sito_maglia_bianca.png")));
}

// For looking at the site windows by hand: with QVR_COPIA_STAGIONE_SITO set to a folder, the
// season's data folder is copied there (league file in DATA), to start the program on it.
TEST(SitoNelBrowser, CopyOfTheSeasonForTheProgram)
{
    const QString destinazione = qEnvironmentVariable("QVR_COPIA_STAGIONE_SITO");
    if (destinazione.isEmpty())
        GTEST_SKIP() << "QVR_COPIA_STAGIONE_SITO not set";
    Season stagione;
    stagione.db().ChiudiLegaCorrente();
    Cartelle(stagione.f.ui).CopiaCartella(stagione.f.cartellaDati.percorso(), destinazione);
    std::cout << Season::lega().fileLega().toStdString() << std::endl;
}
