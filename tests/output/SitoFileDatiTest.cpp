/*
 * Checks the script data files of the site from the bottom up: first how single values, texts and
 * arrays are written, then the whole files produced from a season. The season tests share a
 * fixture that holds the season, an output folder and the context given to the writers; each runs
 * a writer and reads the lines back from that folder. The line-up and sheet files are compared
 * with lists built from the one-side readers, in the same order of matches and sides. A test that
 * alters the season's data does so before the writer runs.
 */
#include "db/core/LeagueDb.h"
#include "db/fixtures/MatchdayMatchLists.h"
#include "db/records/FixtureRecords.h"
#include "db/records/cFormazione.h"
#include "db/records/cSito.h"
#include "db/records/cTabellino.h"
#include "db/teams/LineupLoading.h"
#include "db/teams/MatchSheetFormat.h"
#include "db/teams/MatchSheets.h"
#include "db/site/SiteSettings.h"
#include "output/site/DatiClassifiche.h"
#include "output/site/DatiFormazioni.h"
#include "output/site/DatiLega.h"
#include "output/site/FileDatiSito.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/ArchivioDanneggiato.h"
#include "tests/support/MedieAMeta.h"
#include "tests/support/Season.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::sito;
using namespace qvr::test;

TEST(SitoValori, NumbersListsAndTexts)
{
    struct CasoNumero
    {
        double valore;
        const char *atteso;
    };
    // The first element names its type so that the type of the whole list can be deduced from it.
    // The last cases hold the edges: negative zero loses its sign, and a long number keeps all its
    // digits with no exponent.
    for (const CasoNumero &c : {CasoNumero{6.5, "6.5"}, {6, "6"}, {-0.5, "-0.5"}, {20.5, "20.5"}, {0, "0"},
                                {-0.0, "0"}, {1234567.125, "1234567.125"}})
        EXPECT_EQ(NumeroJs(c.valore), QLatin1String(c.atteso)) << c.valore;

    // Only the commas change; the percent signs that separate the values stay, so a list keeps its
    // number of values.
    EXPECT_EQ(ConvertiVirgole(QStringLiteral("6,5%7%5,5")), QStringLiteral("6.5%7%5.5"));
    EXPECT_EQ(ProteggiVirgolette(QStringLiteral("a\"b\"")), QStringLiteral("a\\\"b\\\""));

    struct CasoTesto
    {
        QString testo;
        const char *atteso;
    };
    // Each case adds the outer quotes. HTML characters become entities, while backslashes and line
    // breaks get script escapes, so a text goes through both without ending the string. A
    // character outside Windows-1252 becomes a decimal reference, U+0141 being 321, and one made
    // of two UTF-16 units, like the last, gives a single reference, 128512.
    const CasoTesto testi[] = {
        {QString(), "\"\""},
        {QStringLiteral("Real <b>&\"Amici'"), "\"Real &lt;b&gt;&amp;&quot;Amici&#39;\""},
        {QStringLiteral("C:\\siti\\lega"), "\"C:\\\\siti\\\\lega\""},
        {QStringLiteral("riga1\r\nriga2\rriga3\nriga4"), "\"riga1\\r\\nriga2\\rriga3\\nriga4\""},
        {QStringLiteral("Citt\u00e0 \u20ac"), "\"Citt\u00e0 \u20ac\""},       // in Windows-1252
        {QStringLiteral("\u0141\u00f3d\u017a \U0001F600"), "\"&#321;\u00f3d&#378; &#128512;\""},
        // Lists and numbers, and printable ASCII that neither escape touches, come as they are.
        {QStringLiteral("12%-5%sv/ng%6.5"), "\"12%-5%sv/ng%6.5\""},
        {QStringLiteral("a\tb/c ~"), "\"a\tb/c ~\""},
    };
    for (const CasoTesto &c : testi)
        EXPECT_EQ(TestoJs(c.testo), QString::fromUtf8(c.atteso)) << c.testo.toStdString();
    // Text that is already HTML (a writer's own <br>) can never close the script.
    EXPECT_EQ(StringaJs(QStringLiteral("a<br></script>")), QStringLiteral("\"a<br><\\/script>\""));

    // Windows-1252 bytes; a raw character outside it as a reference, never "?".
    EXPECT_EQ(CodificaFileDati(QStringLiteral("\u00e0\u20ac?\u0141")), QByteArray("\xe0\x80?&#321;"));
    // Quotes and line ends pass untouched: the encoder takes finished script text, and escaping
    // has to be done before it.
    EXPECT_EQ(CodificaFileDati(QStringLiteral("var a=\"x\"\r\n")), QByteArray("var a=\"x\"\r\n"));
    // The expected literal is split after the byte because a hexadecimal escape would take the
    // following "c" as one more digit.
    EXPECT_EQ(CodificaFileDati(QStringLiteral("ab\u00e0c\u0141d")), QByteArray("ab\xe0""c&#321;d"));
    EXPECT_EQ(CodificaFileDati(QString()), QByteArray());
}

// Midnight stands for a date without a time, so only the date is written; otherwise hours, minutes
// and seconds follow, each with two digits.
TEST(SitoValori, DateWithTimeAndAtMidnight)
{
    EXPECT_EQ(DataOraJs(QDateTime(QDate(2006, 9, 1), QTime(0, 0))), QStringLiteral("01/09/2006"));
    EXPECT_EQ(DataOraJs(QDateTime(QDate(2006, 9, 1), QTime(18, 5, 9))), QStringLiteral("01/09/2006 18:05:09"));
}

// By default an array gets the short alias "a", which its entries then use; with false they use
// the array's own name. The index starts again from 1 at each array, and an entry without values
// still gets its brackets.
TEST(SitoValori, ArrayBlocksInBothForms)
{
    TestoDati t;
    t.apriArray(QStringLiteral("arrA"));
    t.voce(QStringLiteral("X"), {QStringLiteral("1"), QStringLiteral("\"a\"")});
    t.voce(QStringLiteral("X"), {QStringLiteral("2")});
    t.vuota();
    t.apriArray(QStringLiteral("arrB"), false);
    t.voce(QStringLiteral("Y"), {});
    EXPECT_EQ(t.testo(), QStringLiteral("var arrA=new Array()\r\na=arrA\r\na[1]=new X(1,\"a\")\r\na[2]=new X(2)\r\n"
                                        "\r\nvar arrB=new Array()\r\narrB[1]=new Y()\r\n"));
}

TEST(SitoValori, AFileThatCannotBeWrittenEndsTheRun)
{
    TempDir cartella;
    const QString dentroFile = cartella.path() + QStringLiteral("/nonCartella");
    // A plain file stands where the path needs a folder, so the write fails whatever the user's
    // permissions. The temporary QFile closes at the end of the statement.
    QFile(dentroFile).open(QIODevice::WriteOnly);
    try {
        ScriviFileDati(dentroFile + QStringLiteral("/qvrLegaDati.js"), QStringLiteral("x"));
        FAIL() << "no error";
    } catch (const ErroreSito &e) {
        // The error must carry the number of a site file error and name the file, not only be
        // thrown.
        EXPECT_EQ(e.numero(), kErroreFileSito);
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("qvrLegaDati.js")));
    }
}

class SitoStagione : public ::testing::Test
{
protected:
    // Every side of every match of the matchday, in the order the site writes them: `lato` is
    // given the match, the team and its league.
    template <class Lato>
    void ogniLato(int giornata, Lato lato)
    {
        QList<cIncontro> incontri;
        ListaIncontriGiornata(stagione.db(), qint16(giornata), incontri);
        for (const cIncontro &inc : incontri) {
            lato(inc, inc.IDCasa, inc.IDLegaCasa);
            // A match of type 3 has only its home side, so the away fields are not passed on.
            if (inc.IDTipo != 3)
                lato(inc, inc.IDFuori, inc.IDLegaFuori);
        }
    }

    Season stagione;
    TempDir js;
    // Built from the season and the folder, so it must stay declared after both: members are
    // initialised in the order of their declaration. The reference below needs it in turn.
    ContestoProva prova{stagione.db(), stagione.f.ui, js.path()};
    sito::ContestoSito &c = prova.contesto;
};

TEST_F(SitoStagione, LeagueHeaderHasItsFourLines)
{
    // Midnight is given on purpose, so that the last line shows the date alone. The year line
    // joins the archive's year and the next, as "2006/2007" for 2006.
    ScriviDatiLega(c, QDateTime(QDate(2010, 5, 2), QTime(0, 0)));
    const QStringList righe = RigheDati(js.file(QStringLiteral("qvrLegaDati.js")));
    ASSERT_EQ(righe.size(), 4);
    EXPECT_EQ(righe[0], QStringLiteral("var nomelega=") + TestoJs(stagione.db().NomeLegaCorrente()));
    EXPECT_EQ(righe[1], QStringLiteral("var stagione=%1").arg(stagione.db().StagioneLegaCorrente()));
    EXPECT_EQ(righe[2], QStringLiteral("var anno=\"%1/%2\"").arg(Season::lega().annoArchivio).arg(Season::lega().annoArchivio + 1));
    EXPECT_EQ(righe[3], QStringLiteral("var aggiornamento=\"02/05/2010\""));
}

TEST_F(SitoStagione, SkinVariablesOfTheSkinOnlyEscapedAndBadNamesWarnedOnce)
{
    const QString percorso = js.file(QStringLiteral("qvrVariabili.js"));
    ScriviVariabiliSkin(c, QStringLiteral("Semplice"));
    // A skin without variables still gets its file, with nothing in it.
    EXPECT_TRUE(QFile::exists(percorso));
    EXPECT_EQ(QFileInfo(percorso).size(), 0);

    // The part before the colon is the skin, matched without regard to case, so the second entry
    // belongs to it and the third does not. "1rotto" starts with a digit and "var" is a reserved
    // word, so neither can name a script variable. The last value has spaces that are trimmed.
    const std::pair<const char *, const char *> variabili[] = {
        {"semplice:titolo", "La \"nostra\" lega"}, {"SEMPLICE:percorso", "C:\\foto"},
        {"Altro:titolo", "non mia"},               {"semplice:1rotto", "x"},
        {"semplice:var", "y"},                     {"semplice:colore", "  #ff0000 "}};
    for (const auto &[nome, valore] : variabili)
        ASSERT_TRUE(AggiungiSitoVariabili(stagione.db(), {QString::fromUtf8(nome), QString::fromUtf8(valore)}));
    // Empties the boxes, so that the count below is of this run's warnings alone: one box for both
    // bad names.
    stagione.f.ui.clear();
    ScriviVariabiliSkin(c, QStringLiteral("Semplice"));
    EXPECT_EQ(RigheDati(percorso),
              QStringList({QStringLiteral("var titolo = \"La &quot;nostra&quot; lega\""),
                           QStringLiteral("var percorso = \"C:\\\\foto\""),
                           QStringLiteral("var colore = \"#ff0000\"")}));
    ASSERT_EQ(stagione.f.ui.boxes().size(), 1);
    EXPECT_TRUE(stagione.f.ui.boxes().first().text.contains(QStringLiteral("1rotto, var")));
}

// The standings published for a season whose opponents' means end in a decimal half that the
// binary sums hold a hair below: the site shows them rounded up, as the standings window does.
TEST_F(SitoStagione, StandingsDataHoldMeansEndingInAHalfRoundedUp)
{
    const MedieAMeta medie = ConMedieAMeta(stagione);
    // These two checks keep the test meaningful: the means must lie just under the half, where
    // plain rounding to three decimals would give 67.977 and 66.442.
    ASSERT_LT(medie.mediaParziali, 67.9775);
    ASSERT_LT(medie.mediaTotali, 66.4425);
    ScriviDatiClassifiche(c);
    // The row is found by its team and group, whatever its index in the array.
    const QString inizio = QStringLiteral("]=new C(%1,%2,").arg(medie.squadra).arg(stagione.competizioni.gironeCampionato);
    const QStringList righe = RigheDati(js.file(QStringLiteral("qvrClassificaDati.js")));
    const auto riga = std::find_if(righe.cbegin(), righe.cend(), [&](const QString &r) { return r.contains(inizio); });
    ASSERT_NE(riga, righe.cend()) << inizio.toStdString();
    // The figures after the quoted name and president, from the points on.
    const QStringList figure = riga->mid(riga->lastIndexOf(QLatin1Char('"')) + 2).chopped(1).split(QLatin1Char(','));
    ASSERT_EQ(figure.size(), 25) << riga->toStdString();
    EXPECT_EQ(figure[16], QStringLiteral("67.978")) << riga->toStdString(); // PAvv
    EXPECT_EQ(figure[22], QStringLiteral("66.443")) << riga->toStdString(); // TAvv
}

TEST_F(SitoStagione, LineupsAndSheetsPerMatchday)
{
    // A file left by an earlier run, for a matchday the season does not have; the writer must
    // remove it, or the count of 38 below would be 39.
    QFile vecchio(js.file(QStringLiteral("qvrFormazioniDati99.js")));
    vecchio.open(QIODevice::WriteOnly);
    vecchio.close();
    ScriviDatiFormazioni(c);
    ScriviDatiTabellini(c);
    EXPECT_FALSE(QFile::exists(vecchio.fileName()));
    const QStringList formazioni = QDir(js.path()).entryList({QStringLiteral("qvrFormazioniDati*.js")});
    EXPECT_EQ(formazioni.size(), 38);

    // Matchday 1 of the championship: 10 matches, both sides' line-ups of 25 rows.
    const QStringList righe = RigheDati(js.file(QStringLiteral("qvrFormazioniDati1.js")));
    ASSERT_GE(righe.size(), 3);
    EXPECT_EQ(righe[0], QStringLiteral("var arrFormazioni=new Array()"));
    EXPECT_EQ(righe[1], QStringLiteral("a=arrFormazioni"));
    EXPECT_TRUE(righe.last().isEmpty());
    EXPECT_TRUE(righe[2].startsWith(QStringLiteral("a[1]=new Z(")));
    EXPECT_TRUE(righe[2].contains(QStringLiteral(",xg"))) << righe[2].toStdString();
    // Takes what lies between the brackets: match, team, league, player, the player's Serie A
    // team, role, position and penalty order, hence eight values.
    const QStringList valori = righe[2].mid(righe[2].indexOf('(') + 1).chopped(1).split(',');
    EXPECT_EQ(valori.size(), 8);
    EXPECT_TRUE(valori[4].startsWith(QStringLiteral("xa")));
    EXPECT_EQ(valori[7], QStringLiteral("0")); // no penalty order outside knock-out returns

    const QStringList tab = RigheDati(js.file(QStringLiteral("qvrRisultatiDati1.js")));
    ASSERT_GE(tab.size(), 4);
    EXPECT_EQ(tab[0], QStringLiteral("var arrTabellini=new Array()"));
    const QString primo = tab[2];
    EXPECT_TRUE(primo.startsWith(QStringLiteral("a[1]=new T(")));
    // A match without goals would end its entry with a quoted x.
    EXPECT_FALSE(primo.contains(QStringLiteral(",\"x\")"))) << "a played match has its goals";
    // Grades with a decimal point, never a comma, inside the quoted lists.
    const QString voti = primo.section(QLatin1Char('"'), 7, 7);
    // Cutting at the quotes puts the quoted texts at odd positions, so 7 is the fourth of them.
    EXPECT_FALSE(voti.contains(QLatin1Char(','))) << voti.toStdString();
}

// Every matchday's file lists every side of every match as the plain one-side loader reads
// it, row for row, a player whose grade record of the matchday is missing (a damaged archive)
// included.
TEST_F(SitoStagione, LineupFilesHoldEverySideAsTheOneSideLoaderReadsIt)
{
    LeagueDb &db = stagione.db();
    const auto [partita, casa, fuori] = stagione.incontriGiornata(7).first();
    QList<RigaFormazione> schierati;
    CaricaFormazione(db, partita, casa, 0, schierati);
    // Entry 0 is no player, as the loop below starts from 1, so entry 2 is the second player and
    // there must be at least three entries.
    ASSERT_GT(schierati.size(), 2);
    // Done before the files are written, so that the writer meets the gap. The player must still
    // get a row in the file.
    TogliPunteggioDiGiornata(stagione.f.dataFile(Season::lega().fileArchivio()), schierati[2].IDGiocatore, 7);
    ScriviDatiFormazioni(c);
    for (int giornata = 1; giornata <= 38; ++giornata) {
        QStringList attese;
        ogniLato(giornata, [&](const cIncontro &inc, qint32 squadra, qint32 lega) {
            QList<RigaFormazione> righe;
            CaricaFormazione(db, inc.ID, squadra, lega, righe);
            // Only matches of types 6, 7 and 8 carry a penalty order; for the others 0 is
            // expected, whatever the line-up holds.
            const bool rigori = inc.IDTipo == 6 || inc.IDTipo == 7 || inc.IDTipo == 8;
            for (qsizetype i = 1; i < righe.size(); ++i)
                attese << QStringLiteral("new Z(%1,%2,%3,xg%4,xa%5,%6,%7,%8)")
                              .arg(inc.ID)
                              .arg(squadra)
                              .arg(lega)
                              .arg(righe[i].IDGiocatore)
                              .arg(righe[i].IDSquadraDiA)
                              .arg(RuoloJs(righe[i].Ruolo))
                              .arg(righe[i].Pos)
                              .arg(rigori ? righe[i].Rig : 0);
        });
        QStringList scritte;
        // Cuts off the array index, which the one-side loader does not know. Order still counts,
        // since the two lists are compared whole.
        for (const QString &riga : RigheDati(js.file(QStringLiteral("qvrFormazioniDati%1.js").arg(giornata))))
            if (riga.contains(QLatin1String("=new Z(")))
                scritte << riga.mid(riga.indexOf(QLatin1String("new Z(")));
        // Keeps two empty lists from passing as equal. Ten matches of two sides with 25 rows make
        // 500, so more than the championship's rows are asked for.
        ASSERT_GT(attese.size(), 500) << giornata;
        ASSERT_EQ(scritte, attese) << giornata;
    }
    // The player without a grade record is one the line-up with grades leaves out.
    QList<RigaFormazioneConPunteggio> conVoti;
    CaricaFormazioneConPunteggio(db, partita, casa, 0, conVoti);
    // One fewer: this loader needs the grade record, so the player whose record was removed drops
    // out, while the published file keeps him.
    EXPECT_EQ(conVoti.size(), schierati.size() - 1);
}

// Every matchday's sheets file holds every side of every match with the sheet the one-sheet
// reader reads for it; a sheet that cannot be read is reported and written with its keys
// alone, as a side without one.
TEST_F(SitoStagione, SheetFilesHoldEverySideAsTheOneSheetReaderReadsIt)
{
    LeagueDb &db = stagione.db();
    const auto [danneggiata, casa, fuori] = stagione.incontriGiornata(7).first();
    // A total set to null makes this one sheet unreadable, and the single box expected below is
    // the report of it.
    db.leagueHandle().Execute(QStringLiteral("UPDATE Tabellino SET TotaleSquadra=Null WHERE IDIncontro=%1 AND IDSquadra=%2;")
                                  .arg(danneggiata)
                                  .arg(fuori));
    stagione.f.ui.clear();
    ScriviDatiTabellini(c);
    ASSERT_EQ(stagione.f.ui.boxes().size(), 1);
    int conTabellino = 0;
    for (int giornata = 1; giornata <= 38; ++giornata) {
        // Of each side: its keys, its players, their roles and the team's total (the values
        // before the Serie A teams of the players, the one after, and the last but the goals).
        QStringList attese;
        // The two names come from a structured binding, which a C++17 lambda cannot capture
        // directly, so each is given again as a capture of its own.
        ogniLato(giornata, [&, danneggiata = danneggiata, fuori = fuori](const cIncontro &inc, qint32 squadra,
                                                                         qint32 lega) {
            // Starts from a sheet with its keys alone. Reading fills it where there is one; the
            // damaged side is not read at all and so keeps the form the writer must give it.
            cTabellino t = TabellinoSegnaposto(inc.ID, squadra, lega);
            if (inc.ID != danneggiata || squadra != fuori)
                conTabellino += LeggiTabellino(db, t);
            attese << QStringList{QStringLiteral("new T(%1").arg(inc.ID), QString::number(squadra),
                                  QString::number(lega), TestoJs(t.Lista), TestoJs(t.Ruolo),
                                  t.TotaleSquadraEsiste ? NumeroJs(t.TotaleSquadra) : QStringLiteral("\"x\"")}
                          .join(u',');
        });
        QStringList scritte;
        for (const QString &riga : RigheDati(js.file(QStringLiteral("qvrRisultatiDati%1.js").arg(giornata)))) {
            if (!riga.contains(QLatin1String("=new T(")))
                continue;
            // Splitting at commas works because the quoted lists separate their values with
            // percent signs. Position 4, the Serie A teams, is left out; the total is counted from
            // the end, just before the goals.
            const QStringList valori = riga.mid(riga.indexOf(QLatin1String("new T("))).split(u',');
            scritte << (valori.mid(0, 4) + QStringList{valori[5], valori[valori.size() - 2]}).join(u',');
        }
        ASSERT_EQ(scritte, attese) << giornata;
    }
    // Sides without a sheet would match with their keys alone, so a good number of sheets must
    // really have been read.
    EXPECT_GT(conTabellino, 1000);
}

TEST_F(SitoStagione, EscStopsTheLineupsAfterTheMatchdayBeingWritten)
{
    // Stands in for the user's Esc: the writer reports each matchday as its progress value, and at
    // 12 the shared flag goes up.
    struct FermaAlla12 : AvanzamentoSito
    {
        bool *interrotta = nullptr;
        void valore(int v) override
        {
            if (v == 12)
                *interrotta = true;
        }
    } ferma;
    ferma.interrotta = &prova.interrotta;
    // A context of its own, since the fixture's has another progress object. It takes the same
    // flag that the progress object sets, or the stop would never reach the writer.
    ContestoSito conEsc{stagione.db(), stagione.f.ui, js.path(), ferma, prova.interrotta};
    ScriviDatiFormazioni(conEsc);
    // The flag rises while matchday 12 is in hand, and that file is still finished; the stop comes
    // before 13 is begun.
    EXPECT_TRUE(QFile::exists(js.file(QStringLiteral("qvrFormazioniDati12.js"))));
    EXPECT_FALSE(QFile::exists(js.file(QStringLiteral("qvrFormazioniDati13.js"))));
}
