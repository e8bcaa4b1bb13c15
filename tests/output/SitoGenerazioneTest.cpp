/*
 * Checks the site generator at two levels. The writers' text functions are called directly and
 * compared with the exact script text they should give, including when a shortening is worth
 * making. Whole runs then go through GeneratoreSito on the season fixture into a temporary folder,
 * and the written files are read back. Two recording progress objects receive the phases and the
 * steps within them, and a hook on their labels lets a test act in the middle of a run.
 */
#include "common/Compression.h"
#include "db/records/cFantasquadra.h"
#include "db/teams/FantasyTeams.h"
#include "db/teams/TeamLists.h"
#include "engine/standings/ColonneClassifica.h"
#include "output/site/DatiCalendario.h"
#include "output/site/DatiClassifiche.h"
#include "output/site/DatiDocumenti.h"
#include "output/site/DatiFantasquadre.h"
#include "output/site/DatiSerieA.h"
#include "output/site/FileDatiSito.h"
#include "output/site/GeneraSito.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/Season.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::sito;
using namespace qvr::test;

TEST(SitoScrittori, LedgerDescriptionsAsExpressions)
{
    // Stands in for the player lookup: 0 means that the name is not a known player, and the text
    // then stays a quoted string in the result.
    const auto idGiocatore = [](const QString &nome) { return nome == QLatin1String("Mario Rossi") ? 512 : 0; };
    struct Caso
    {
        const char *descrizione, *atteso;
    };
    // The first row splits into three parts: "Acquisto di P:" becomes xbA1, the known player
    // becomes xg512 and "al Calciomercato" becomes xbC. The role sets the digit, 1 for P and 2 for
    // D, and without a role there is none. The line-break marker turns into a space, and text that
    // stays quoted is escaped for HTML.
    const Caso casi[] = {
        {"Acquisto di P: Mario Rossi al Calciomercato", "xbA1+xg512+xbC"},
        {"Conferma di D: Name al Mercato Libero", "xbN2+\"Name\"+xbM"},
        {"Acquisto di Mario Rossi", "xbA+xg512"},
        {"Acquisto di D'Amico", "xbA+\"D&#39;Amico\""},
        {"Premio//**CRLF**//di fine anno", "\"Premio di fine anno\""},
        {"Bonus <b>", "\"Bonus &lt;b&gt;\""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(EspressioneDescrizione(QString::fromUtf8(c.descrizione), idGiocatore), QString::fromUtf8(c.atteso))
            << c.descrizione;
    // A CR LF pair counts as one break, while a CR or an LF alone counts as one too, so "\r\n"
    // must be matched before its halves.
    EXPECT_EQ(TestoHtmlSuUnaRiga(QStringLiteral("Mario Rossi\r\nD\rE\nF")),
              QStringLiteral("Mario Rossi<br>D<br>E<br>F"));
}

TEST(SitoScrittori, LedgerDatesFactoredOnlyWhenShorter)
{
    const auto riga = [](int n, const char *data) {
        return QStringLiteral("a[%1]=new B(1,\"x\",-5,\"%2\")\r\n").arg(n).arg(QString::fromLatin1(data));
    };
    QString dich;
    const QString tre = riga(1, "01/09/2006") + riga(2, "01/09/2006") + riga(3, "01/09/2006");
    // Each quoted date takes 12 characters and xf1 takes 3, so three uses save 27. The declaration
    // costs 22 with its line end, which leaves a gain of 5. Two uses would save 18, less than the
    // 22, and the text must come back unchanged.
    const QString fatto = OttimizzaDate(tre, dich);
    EXPECT_EQ(dich, QStringLiteral("var xf1=\"01/09/2006\"\r\n"));
    EXPECT_EQ(fatto.count(QStringLiteral("xf1)")), 3);
    EXPECT_EQ(tre.size() - fatto.size(), 27);

    const QString due = riga(1, "01/09/2006") + riga(2, "01/09/2006");
    EXPECT_EQ(OttimizzaDate(due, dich), due);
    // The previous call left a declaration in this string, so the function has to empty it even
    // when it factors nothing.
    EXPECT_TRUE(dich.isEmpty());
    // A date with its time of day is never factored.
    const QString conOra = riga(1, "01/09/2006 10:00:00") + riga(2, "01/09/2006 10:00:00") + riga(3, "01/09/2006 10:00:00");
    // Length is not what stops this one: three uses would save 54 characters against a declaration
    // of 31.
    EXPECT_EQ(OttimizzaDate(conOra, dich), conOra);
}

TEST(SitoScrittori, CalendarLiteralsFactoredOnlyWhenShorter)
{
    QString dich;
    // 200 records naming the same competition and group: one declaration per distinct text.
    QString blocco;
    // arg() replaces both %1 marks with the same number, so the records differ in their index and
    // first field while the names repeat.
    for (int i = 1; i <= 200; ++i)
        blocco += QStringLiteral("a[%1]=new I(%1,\"Campionato\",\"Girone A\",\"Aquile\",\"\")\r\n").arg(i);
    const QString fatto = OttimizzaLetterali(blocco, dich);
    // The variables are numbered in the order their texts first appear. The empty text stays as it
    // is: its two quotes are already shorter than a name.
    EXPECT_EQ(dich, QStringLiteral("var xc1=\"Campionato\"\r\nvar xc2=\"Girone A\"\r\nvar xc3=\"Aquile\"\r\n"));
    EXPECT_TRUE(fatto.startsWith(QStringLiteral("a[1]=new I(1,xc1,xc2,xc3,\"\")")));

    // Never factored: the empty text, a comma, a colon, a backslash escape, a capital accent;
    // a text holding the same words stays whole.
    QString altri;
    for (int i = 1; i <= 20; ++i)
        altri += QStringLiteral("a[%1]=new I(\"a,b\",\"1:0\",\"C:\\\\x\",\"\u00c8 qui\",\"A\",\"A B\")\r\n").arg(i);
    const QString altriFatti = OttimizzaLetterali(altri, dich);
    // "A" gains nothing by itself, 3 characters either way, and is declared all the same, so the
    // gain is judged on the whole block. "A B" saves 2 characters in 20 records, 40 in all,
    // against 13 and 15 for the two declarations.
    EXPECT_EQ(dich, QStringLiteral("var xc1=\"A\"\r\nvar xc2=\"A B\"\r\n"));
    EXPECT_TRUE(altriFatti.contains(QStringLiteral("\"a,b\",\"1:0\",\"C:\\\\x\",\"\u00c8 qui\",xc1,xc2)")));

    // A single short literal: the factored form is not shorter.
    const QString corto = QStringLiteral("a[1]=new I(\"Ab\")\r\n");
    EXPECT_EQ(OttimizzaLetterali(corto, dich), corto);
    EXPECT_TRUE(dich.isEmpty());
}

TEST(SitoScrittori, GradeSourcesStandingsColumnsAndDocumentNames)
{
    const auto fonti = [](bool a, bool b, bool c) {
        QStringList t;
        for (const FonteVoto &f : FontiVoto(a, b, c, QStringLiteral("G"), QStringLiteral("C"), QStringLiteral("T")))
            t << QStringLiteral("%1 %2").arg(f.numero).arg(f.nome);
        return t;
    };
    // An average is numbered with the digits of the sources it joins: 1 and 3 give 13, all three
    // give 123. With no source switched on, the first one is used, so the list is not empty.
    EXPECT_EQ(fonti(true, false, true), QStringList({"1 G", "3 T", "13 Media dei due"}));
    EXPECT_EQ(fonti(true, true, true), QStringList({"1 G", "2 C", "3 T", "123 Media dei tre"}));
    EXPECT_EQ(fonti(false, false, false), QStringList({"1 G"}));

    EXPECT_EQ(TestoColonneClassifica(FlagColonneClassifica()), QStringLiteral("1110") + QString(28, QLatin1Char('1')));

    EXPECT_EQ(NomeDocumentoPubblicato(12, QStringLiteral("regolamento.pdf")), QStringLiteral("12_regolamento.pdf"));
    // Folder parts are dropped even when written with backslashes, which are ordinary characters
    // in a file name on some systems. The number in front is the document's own. A name with
    // nothing usable left, such as "..", gives an empty result.
    EXPECT_EQ(NomeDocumentoPubblicato(12, QStringLiteral("..\\..\\evil.pdf")), QStringLiteral("12_evil.pdf"));
    EXPECT_EQ(NomeDocumentoPubblicato(12, QStringLiteral("..")), QString());
    // A name the upload could never carry is not published.
    EXPECT_EQ(NomeDocumentoPubblicato(12, QStringLiteral("regole\r\nDELE index.htm")), QString());
}

namespace {

// The progress shown during a run: the phase labels in order and the last values.
struct AvanzamentoRegistrato : AvanzamentoSito
{
    QStringList etichette;
    int ultimoValore = -1;
    // Called from inside the generation, right after the label is recorded, so what it does takes
    // effect in the middle of the run. Left empty, it is skipped.
    std::function<void(const QString &)> suEtichetta;
    void etichetta(const QString &t) override
    {
        etichette << t;
        if (suEtichetta)
            suEtichetta(t);
    }
    void valore(int v) override { ultimoValore = v; }
};

} // namespace

// Prepares a minimal skin, one page and one picture in a subfolder, and the parameters of a run
// from it into an empty site folder. The members are declared so that compressione finds its
// folders ready and generatore finds compressione.
class SitoGenerazione : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir programma(cartellaProgramma.path());
        programma.mkpath(QStringLiteral("skin/Semplice/img"));
        QFile pagina(cartellaProgramma.file(QStringLiteral("skin/Semplice/index.htm")));
        pagina.open(QIODevice::WriteOnly);
        pagina.write("<html>skin</html>");
        pagina.close();
        QFile img(cartellaProgramma.file(QStringLiteral("skin/Semplice/img/logo.gif")));
        img.open(QIODevice::WriteOnly);
        img.write("GIF89a");
        img.close();
        p.skin = QStringLiteral("Semplice");
        p.cartellaSito = sito.path();
        p.cartellaProgramma = cartellaProgramma.path();
        p.cartellaDati = stagione.f.cartellaDati.percorso();
    }

    QString js(const QString &nome) const { return sito.file(QStringLiteral("js/") + nome); }

    Season stagione;
    TempDir cartellaProgramma;
    TempDir sito;
    Compressione compressione{stagione.f.cartellaDati.percorso(), cartellaProgramma.path(), stagione.f.opzioni};
    GeneratoreSito generatore{stagione.db(), stagione.f.ui, &compressione};
    ParametriGenerazione p;
    AvanzamentoRegistrato fase;
    AvanzamentoRegistrato avanzamento;
};

TEST_F(SitoGenerazione, AWholeRunWritesEveryFileAndResetsTheBars)
{
    // A team whose name would break the page if it reached the file as it is.
    QList<cFantasquadra> squadre;
    ListaFantasquadre(stagione.db(), squadre);
    // Works on a copy of the second team in the list, which is then written back before the run
    // reads the teams.
    cFantasquadra prima = squadre.at(1);
    prima.Nome = QStringLiteral("Real <b>&\"Amici'");
    ASSERT_TRUE(AggiornaFantasquadra(stagione.db(), prima));

    const EsitoGenerazione esito = generatore.GeneraSito(p, fase, avanzamento);
    ASSERT_TRUE(esito.ok) << esito.numeroErrore << " " << esito.descrizioneErrore.toStdString();
    EXPECT_FALSE(esito.interrotta);
    // The labels must match as a whole list: the 15 phases in order, then the idle text. A phase
    // added to the generator or moved in it changes this expectation.
    QStringList attese;
    for (int n = 1; n <= 15; ++n)
        attese << TestoFase(n);
    attese << QStringLiteral("Fase...");
    EXPECT_EQ(fase.etichette, attese);
    EXPECT_EQ(fase.ultimoValore, 0);
    EXPECT_EQ(avanzamento.etichette.last(), QStringLiteral("Avanzamento Fase..."));

    EXPECT_TRUE(QFile::exists(sito.file(QStringLiteral("index.htm"))));
    EXPECT_TRUE(QFile::exists(sito.file(QStringLiteral("img/logo.gif"))));
    EXPECT_TRUE(QDir(sito.file(QStringLiteral("img/sq"))).exists());
    EXPECT_TRUE(QDir(sito.file(QStringLiteral("doc"))).exists());
    for (const char *nome : {"qvrLegaDati.js", "qvrSerieADati.js", "qvrSerieADatiDettaglio.js", "qvrFantasquadreDati.js",
                             "qvrCompetizioniDati.js", "qvrCalendarioDati.js", "qvrClassificaDati.js",
                             "qvrFormazioniDati38.js", "qvrRisultatiDati38.js", "qvrAlboDOroDati.js", "qvrVariabili.js",
                             "qvrDocumentiDati.js"})
        EXPECT_TRUE(QFile::exists(js(QString::fromLatin1(nome)))) << nome;

    const QString squadreJs = QString::fromLatin1(LeggiByte(js(QStringLiteral("qvrFantasquadreDati.js"))));
    EXPECT_TRUE(squadreJs.contains(QStringLiteral("\"Real &lt;b&gt;&amp;&quot;Amici&#39;\"")));
    EXPECT_FALSE(squadreJs.contains(QStringLiteral("<b>")));
    // Every player and Serie A team the other files name has its variable.
    const QString serieA = QString::fromLatin1(LeggiByte(js(QStringLiteral("qvrSerieADati.js"))));
    EXPECT_TRUE(serieA.contains(QRegularExpression(QStringLiteral("\r\nMaxA=38\r\n"))));
    // Matches names such as xg512 or xa7. Each must begin a line of qvrSerieADati.js followed by
    // "=", or open the file; a plain search for the name would also accept a place where it is
    // merely used.
    const QRegularExpression riferimento(QStringLiteral("\\b(xg|xa)(\\d+)\\b"));
    for (const QString &file : {QStringLiteral("qvrFantasquadreDati.js"), QStringLiteral("qvrFormazioniDati5.js")}) {
        auto it = riferimento.globalMatch(QString::fromLatin1(LeggiByte(js(file))));
        int visti = 0;
        // Each reference costs a search through the whole Serie A file, so 200 per file are
        // enough. The count is checked afterwards, because a file with no references would
        // otherwise pass without testing anything.
        while (it.hasNext() && visti < 200) {
            const auto m = it.next();
            ASSERT_TRUE(serieA.contains(QStringLiteral("\r\n") + m.captured(0) + QLatin1Char('=')) ||
                        serieA.startsWith(m.captured(0) + QLatin1Char('=')))
                << file.toStdString() << " " << m.captured(0).toStdString();
            ++visti;
        }
        EXPECT_GT(visti, 0) << file.toStdString();
    }

    // The standings: one record per team of every group, numbered on; a group's columns.
    const QStringList classifica = RigheDati(js(QStringLiteral("qvrClassificaDati.js")));
    EXPECT_EQ(classifica[0], QStringLiteral("var arrClassifica=new Array()"));
    // The first argument is the championship group's id, and the text is the 32-character default
    // set of columns: "1110" and 28 ones.
    EXPECT_TRUE(classifica.contains(QStringLiteral("a[1]=new CC(%1,\"1110%2\")").arg(stagione.competizioni.gironeCampionato)
                                        .arg(QString(28, QLatin1Char('1')))));
    // The cup's later groups, still without their teams, name where they come from.
    const QString calendario = QString::fromLatin1(LeggiByte(js(QStringLiteral("qvrCalendarioDati.js"))));
    EXPECT_TRUE(calendario.contains(QStringLiteral("\"1a Girone Girone A\""))) << calendario.left(400).toStdString();
}

TEST_F(SitoGenerazione, EscInTheLineupPhaseStopsAfterTheMatchdayBeingWritten)
{
    // The request is made while matchday 3 is announced. It does not cut the file short: number 3
    // is finished, and the run stops before number 4.
    avanzamento.suEtichetta = [this](const QString &t) {
        if (t == QLatin1String("Giornata 3..."))
            generatore.InterrompiGenerazione();
    };
    const EsitoGenerazione esito = generatore.GeneraSito(p, fase, avanzamento);
    EXPECT_FALSE(esito.ok);
    EXPECT_TRUE(esito.interrotta);
    // An interruption is told from a failure by this: ok is false in both, but here interrotta is
    // set and the error number stays 0.
    EXPECT_EQ(esito.numeroErrore, 0);
    EXPECT_TRUE(QFile::exists(js(QStringLiteral("qvrFormazioniDati3.js"))));
    EXPECT_FALSE(QFile::exists(js(QStringLiteral("qvrFormazioniDati4.js"))));
    EXPECT_FALSE(QFile::exists(js(QStringLiteral("qvrRisultatiDati1.js"))));
    EXPECT_FALSE(QFile::exists(js(QStringLiteral("qvrDocumentiDati.js"))));
    EXPECT_EQ(fase.etichette.last(), QStringLiteral("Fase..."));
    EXPECT_EQ(fase.ultimoValore, 0);
    EXPECT_EQ(avanzamento.ultimoValore, 0);
}

TEST_F(SitoGenerazione, ClearingAskedAnsweredAndRefusedForAFolderThatHoldsTheData)
{
    // An empty file that no run writes: whether it is still there tells if the folder was emptied.
    QFile vecchio(sito.file(QStringLiteral("vecchio.htm")));
    vecchio.open(QIODevice::WriteOnly);
    vecchio.close();
    p.elimina = true;
    // No: nothing goes, the run goes on.
    stagione.f.ui.queueAnswer(ui::Answer::No);
    stagione.f.ui.clear();
    stagione.f.ui.queueAnswer(ui::Answer::No);
    ASSERT_TRUE(generatore.GeneraSito(p, fase, avanzamento).ok);
    EXPECT_TRUE(QFile::exists(vecchio.fileName()));
    EXPECT_TRUE(stagione.f.ui.texts().first().startsWith(
        QStringLiteral("Attenzione: stai per cancellare l'intero contenuto della cartella \"")));
    // Yes: the content goes, the folder stays and is filled again.
    stagione.f.ui.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(generatore.GeneraSito(p, fase, avanzamento).ok);
    EXPECT_FALSE(QFile::exists(vecchio.fileName()));
    EXPECT_TRUE(QFile::exists(js(QStringLiteral("qvrLegaDati.js"))));

    // A folder that holds the data folder is never emptied.
    const QString dati = stagione.f.cartellaDati.percorso();
    // cleanPath removes a closing slash first; with one, path() would give the data folder itself
    // and not its parent.
    EXPECT_TRUE(CartellaDaNonSvuotare(QFileInfo(QDir::cleanPath(dati)).path(), {dati}));
    EXPECT_TRUE(CartellaDaNonSvuotare(dati, {dati}));
    // The home folder and the root are refused even when the list of folders to protect is empty.
    EXPECT_TRUE(CartellaDaNonSvuotare(QDir::homePath(), {}));
    EXPECT_TRUE(CartellaDaNonSvuotare(QStringLiteral("/"), {}));
    EXPECT_FALSE(CartellaDaNonSvuotare(sito.path(), {dati, cartellaProgramma.path()}));
}
