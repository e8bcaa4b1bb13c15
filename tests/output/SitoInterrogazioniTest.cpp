#include "output/site/DatiInterrogazioni.h"
#include "tests/output/SitoTestSupport.h"
#include "tests/support/LeagueFactory.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::sito;
using namespace qvr::test;

namespace {

ColonneStatistiche Colonne(std::initializer_list<int> numeri)
{
    ColonneStatistiche c{};
    for (int n : numeri)
        c[size_t(n)] = true;
    return c;
}

cStatistiche Giocatore(const char *nome, quint8 ruolo)
{
    cStatistiche s;
    s.Nome = QString::fromUtf8(nome);
    s.Squadra = QStringLiteral("Inter");
    s.Ruolo = ruolo;
    return s;
}

// Records what the run asked of the source.
struct FonteFinta
{
    QList<cSitoQuery> pubblicate;
    QStringList parametriDiversi; // queries whose parameters differ from the statistics
    QStringList rigenerate;
    QStringList eseguite;
    QMap<QString, RisultatoInterrogazione> risultati;

    FonteInterrogazioni fonte()
    {
        return {[this] { return pubblicate; }, [this](const QString &n) { return parametriDiversi.contains(n); },
                [this](const QString &n) { rigenerate << n; },
                [this](const QString &n) {
                    eseguite << n;
                    return risultati.value(n, RisultatoInterrogazione{QStringLiteral("file mancanti"), {}, {}});
                }};
    }
};

// Keeps the label texts the run shows.
struct Etichette : AvanzamentoSito
{
    QStringList testi;
    void etichetta(const QString &t) override { testi << t; }
};

} // namespace

TEST(SitoInterrogazioni, HeaderAndRowValuesInTheirOutputOrder)
{
    cStatistiche s = Giocatore(" Mario  Rossi", 2);
    s.FMT = 6.25;
    s.MVT = 6;
    s.DeltaFM = -0.5;
    s.CostoDudud = 12;
    s.CodiceDudud = 1234;
    s.MarkTesserato = true;
    s.Fantasquadre = QStringLiteral("+Aquile++Real <b>&\"Amici'+");

    struct Caso
    {
        std::initializer_list<int> colonne;
        const char *intestazione;
        const char *riga;
    };
    const Caso casi[] = {
        {{26}, "Giocatore", "&nbsp;Mario&nbsp;&nbsp;Rossi"},
        {{30, 26}, "Giocatore%Ruolo", "&nbsp;Mario&nbsp;&nbsp;Rossi%D"},
        // Output order differs from the numbering: cost before rostered mark, decimals with a comma.
        {{9, 21, 11, 32, 14, 5}, "Cod%FMld%Ts%MVT%FMT%FMDlt", "1234%12%SI%6%6,25%-0,5"},
        {{31, 33}, "Squadra%Tesserato In", "Inter%Aquile, Real &lt;b&gt;&amp;&quot;Amici&#39;"},
        {{}, "", ""},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(CreaIntestazioneRisultati(Colonne(c.colonne)), QString::fromUtf8(c.intestazione));
        EXPECT_EQ(TestoRigaRisultati(s, Colonne(c.colonne)), QString::fromUtf8(c.riga)) << c.intestazione;
    }

    // An empty owners list as the last column keeps its place; one owner loses its "+".
    cStatistiche libero = Giocatore("Neri", 4);
    EXPECT_EQ(TestoRigaRisultati(libero, Colonne({26, 30, 33})), QStringLiteral("Neri%A%"));
    libero.Fantasquadre = QStringLiteral("+Aquile+");
    libero.Nome = QStringLiteral("50%");
    EXPECT_EQ(TestoRigaRisultati(libero, Colonne({26, 33})), QStringLiteral("50&#37;%Aquile"));

    // Every one of the 33 columns has its own short name.
    QStringList sigle;
    for (int n = 1; n <= 33; ++n)
        sigle << SiglaColonna(n);
    sigle.removeDuplicates();
    EXPECT_EQ(sigle.size(), 33);
    EXPECT_FALSE(sigle.contains(QString()));
    EXPECT_EQ(SiglaColonna(14), QStringLiteral("FMld"));
}

TEST(SitoInterrogazioni, ListAndResultFilesRegenerationAndAQueryLeftOut)
{
    TempDir js;
    LeagueFactory f; // the writer reads nothing of the league
    Etichette av;
    bool interrotta = false;
    ContestoSito c{f.db, f.ui, js.path(), av, interrotta};

    // Nothing published: the list's two lines, nothing run, no regeneration even when asked.
    FonteFinta finta;
    ScriviDatiInterrogazioni(c, finta.fonte(), true);
    EXPECT_EQ(RigheDati(js.file(QStringLiteral("qvrQueryDati.js"))),
              (QStringList{"var arrQuery=new Array()", "a=arrQuery"}));
    EXPECT_TRUE(finta.rigenerate.isEmpty());
    EXPECT_TRUE(finta.eseguite.isEmpty());

    // "Liberi" twice (IDs 1 and 4), "Rotta" with its files gone, "Top" needing other statistics.
    finta.pubblicate = {{1, "Liberi"}, {2, "Rotta"}, {4, "Liberi"}, {5, "Top \"10\""}};
    finta.parametriDiversi = {"Top \"10\""};
    RisultatoInterrogazione liberi{{}, Colonne({26, 30}), {Giocatore("Mario Rossi", 2), Giocatore("Neri", 1)}};
    finta.risultati["Liberi"] = liberi;
    finta.risultati["Top \"10\""] = RisultatoInterrogazione{{}, Colonne({26}), {}};
    QFile vecchio(js.file(QStringLiteral("qvrQueryQ2.js")));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.close();

    // chkRigeneraStats: the first query regenerates, the others only when they differ.
    ScriviDatiInterrogazioni(c, finta.fonte(), true);
    EXPECT_EQ(RigheDati(js.file(QStringLiteral("qvrQueryDati.js"))),
              (QStringList{"var arrQuery=new Array()", "a=arrQuery", "a[1]=new Query(1,\"Liberi\")",
                           "a[2]=new Query(2,\"Rotta\")", "a[3]=new Query(4,\"Liberi\")",
                           "a[4]=new Query(5,\"Top &quot;10&quot;\")"}));
    EXPECT_EQ(finta.rigenerate, (QStringList{"Liberi", "Top \"10\""}));
    EXPECT_EQ(finta.eseguite, (QStringList{"Liberi", "Rotta", "Liberi", "Top \"10\""}));
    const QStringList attese{"var arrRisQuery=new Array()", "a=arrRisQuery", "a[1]=new RisQuery(\"Giocatore%Ruolo\")",
                             "a[2]=new RisQuery(\"Mario&nbsp;Rossi%D\")", "a[3]=new RisQuery(\"Neri%P\")"};
    EXPECT_EQ(RigheDati(js.file(QStringLiteral("qvrQueryQ1.js"))), attese);
    EXPECT_EQ(RigheDati(js.file(QStringLiteral("qvrQueryQ4.js"))), attese);
    EXPECT_EQ(RigheDati(js.file(QStringLiteral("qvrQueryQ5.js"))),
              (QStringList{"var arrRisQuery=new Array()", "a=arrRisQuery", "a[1]=new RisQuery(\"Giocatore\")"}));
    // The query that could not run: its old result gone, one warning naming it.
    EXPECT_FALSE(QFile::exists(vecchio.fileName()));
    ASSERT_EQ(f.ui.boxes().size(), 1);
    EXPECT_TRUE(f.ui.boxes()[0].text.contains(QStringLiteral("Rotta: file mancanti")));
    EXPECT_FALSE(f.ui.boxes()[0].text.contains(QStringLiteral("Liberi")));
    // The label names the queries; the regeneration shows on the ones that regenerate.
    EXPECT_TRUE(av.testi.contains(QStringLiteral("[1/4]: Liberi (Generazione dati statistici)")));
    EXPECT_TRUE(av.testi.contains(QStringLiteral("[3/4]: Liberi")));
    EXPECT_FALSE(av.testi.contains(QStringLiteral("[3/4]: Liberi (Generazione dati statistici)")));
    EXPECT_TRUE(av.testi.contains(QStringLiteral("[4/4]: Top \"10\" (Generazione dati statistici)")));
}
