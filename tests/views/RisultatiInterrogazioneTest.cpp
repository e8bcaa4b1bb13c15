// The results grid, the comparison with an earlier result, the result and comparison files
// and the pack of the saved queries.
#include "db/records/StatisticsRecords.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridFile.h"
#include "tests/support/TempDir.h"
#include "tests/views/EditorInterrogazioneSupport.h"
#include "views/queries/FileInterrogazione.h"
#include "views/queries/PaccoInterrogazioni.h"
#include "views/queries/RisultatiInterrogazione.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace qvr::test {

using namespace interrogazioni;

namespace {

// The plus signs in Fantasquadre enclose the team names, and the second name also has one inside
// it, which ARowShowsItsFieldsInTheirFormats relies on.
cStatistiche giocatore(qint32 id, const QString &nome, int ruolo = 2)
{
    cStatistiche s;
    s.ID = id;
    s.Nome = nome;
    s.Squadra = QStringLiteral("Inter");
    s.Ruolo = quint8(ruolo);
    s.MVT = 6.25;
    s.Presenze = 12;
    s.MarkTesserato = true;
    s.Fantasquadre = QStringLiteral("+Alfa++Be+ta+");
    return s;
}

// A result of players in the order of their ids.
void risultato(grid::Grid &g, const QList<qint32> &ids)
{
    PreparaGrigliaRisultati(g);
    QList<cStatistiche> righe;
    for (qint32 id : ids)
        righe << giocatore(id, QStringLiteral("G%1").arg(id));
    MostraRisultati(g, righe, ColonneStatistiche{});
}

} // namespace

TEST(RisultatiInterrogazione, ARowShowsItsFieldsInTheirFormats)
{
    GriglieInterrogazione q;
    // The ticks have to be set before ColonneVisibili reads them from grdVis.
    q.visibile(21, true);
    q.visibile(kDatoFantasquadre, true);
    grid::Grid g;
    PreparaGrigliaRisultati(g);
    const ColonneStatistiche colonne = ColonneVisibili(q.grdVis);
    MostraRisultati(g, {giocatore(7, QStringLiteral("Rossi")), giocatore(8, QStringLiteral("Neri"), 0)}, colonne);
    ASSERT_EQ(g.MaxRows(), 2);
    // Cells are addressed as column, then row; row 0 holds the headings and the players start at
    // row 1.
    EXPECT_EQ(g.GetText(1, 1), QStringLiteral("Rossi"));
    EXPECT_EQ(g.cell(1, 1).fmt().fore, grid::rgb(0, 0, 128));
    EXPECT_EQ(g.GetText(3, 1), QStringLiteral("D"));
    EXPECT_EQ(g.cell(3, 1).fmt().fore, grid::rgb(0, 128, 0));
    EXPECT_EQ(g.GetText(3, 2), QString()) << "role 0: no letter";
    EXPECT_EQ(g.GetText(6, 1), QStringLiteral("SI"));
    EXPECT_EQ(g.GetText(11, 1), QStringLiteral("6,250"));
    EXPECT_EQ(g.GetText(7, 1), QString()) << "Presenze not ticked: not written";
    EXPECT_EQ(g.GetText(33, 1), QStringLiteral("Alfa, Beta")) << "a + inside a name is lost";
    EXPECT_EQ(g.GetNumber(kColonnaID, 2), 8.0);
    EXPECT_FALSE(g.isColHidden(1));
    EXPECT_FALSE(g.isColHidden(11));
    EXPECT_TRUE(g.isColHidden(2)) << "Squadra is read but shown only when ticked";
    EXPECT_TRUE(g.isColHidden(7));
    EXPECT_EQ(g.GetText(11, 0), QStringLiteral("MVT"));
    MostraRisultati(g, {}, colonne);
    EXPECT_EQ(g.MaxRows(), 0);
}

TEST(RisultatiInterrogazione, ComparisonMarksEachPlayersMove)
{
    grid::Grid dati, altri, comp;
    // Now: 1, 2, 3, 4, 5. Before: 1 absent, 2 second, 3 fifth, 4 first and fourth, 5 third.
    risultato(dati, {1, 2, 3, 4, 5});
    risultato(altri, {4, 2, 5, 4, 3});
    ComparaRisultati(dati, altri, comp);
    struct Atteso
    {
        const char *prec;
        const char *segno;
        grid::Colour sfondo;
        grid::Colour testo;
    };
    const grid::Colour bianco = grid::rgb(255, 255, 255);
    // The move is the earlier position minus the present one: player 3 goes from 5 to 3 and gets
    // +2 on green, player 4 from 1 to 4 and gets -3 on red. A player absent before has no position
    // to subtract and gets N.E.
    const Atteso attesi[] = {
        {"-", "N.E.", bianco, grid::rgb(128, 128, 0)},
        {"2", "=", grid::rgb(192, 192, 192), grid::rgb(0, 0, 0)},
        {"5", "+2", grid::rgb(0, 128, 0), bianco},
        {"1", "-3", grid::rgb(128, 0, 0), bianco}, // the upper of his two rows counts
        {"3", "-2", grid::rgb(128, 0, 0), bianco},
    };
    ASSERT_EQ(comp.MaxRows(), 5);
    for (int i = 1; i <= 5; ++i) {
        const Atteso &a = attesi[i - 1];
        EXPECT_EQ(comp.GetText(1, i), QStringLiteral("G%1").arg(i));
        EXPECT_EQ(comp.GetText(2, i), QString::fromLatin1(a.prec)) << i;
        EXPECT_EQ(comp.GetText(3, i), QString::fromLatin1(a.segno)) << i;
        EXPECT_EQ(comp.cell(3, i).fmt().back, a.sfondo) << i;
        EXPECT_EQ(comp.cell(3, i).fmt().fore, a.testo) << i;
        EXPECT_EQ(comp.GetText(4, i), QString::number(i));
    }
    // The comparison empties the grid of the earlier result, so altri has to be filled again
    // before each further call.
    EXPECT_EQ(altri.MaxRows(), 0);

    risultato(altri, {1, 2, 3, 4, 5});
    ComparaRisultati(dati, altri, comp);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(comp.GetText(3, i), QStringLiteral("="));
        EXPECT_EQ(comp.cell(3, i).fmt().back, grid::rgb(192, 192, 192));
    }
    // With no present players there is nothing to compare: comp loses the five rows of the call
    // before, and altri is emptied all the same.
    grid::Grid vuota;
    PreparaGrigliaRisultati(vuota);
    risultato(altri, {1});
    ComparaRisultati(vuota, altri, comp);
    EXPECT_EQ(comp.MaxRows(), 0);
    EXPECT_EQ(altri.MaxRows(), 0);
}

TEST(RisultatiInterrogazione, AResultFileLoadsBackCellByCell)
{
    TempDir dir;
    grid::Grid dati;
    GriglieInterrogazione q;
    q.editor.Tutte();
    PreparaGrigliaRisultati(dati);
    MostraRisultati(dati, {giocatore(1, QStringLiteral("Rossi")), giocatore(2, QStringLiteral("Bianchi"), 4)},
                    ColonneVisibili(q.grdVis));
    QString errore;
    const QString top = dir.file(QStringLiteral("r.top"));
    ASSERT_TRUE(SalvaGrigliaCompressa(dati, top, &errore)) << errore.toStdString();
    grid::Grid letta;
    ASSERT_TRUE(CaricaGrigliaCompressa(letta, top, kColonneRisultati, &errore)) << errore.toStdString();
    // Comparing the saved forms checks everything GridFile writes at once, without walking the
    // cells.
    EXPECT_EQ(grid::GridFile::save(letta, false), grid::GridFile::save(dati, false));
    // Row 2 is the player with role 4, whose colour differs from the green of role 2, so this
    // shows that the format went through the file.
    EXPECT_EQ(letta.cell(3, 2).fmt().fore, grid::rgb(0, 0, 128));

    // A damaged file, or one that is no result, leaves the grid as it was.
    for (const QByteArray &rotto : {QByteArray("non compresso"), QByteArray()}) {
        // The grid still holds the result loaded above, so equality with dati after the refusal
        // shows that nothing was overwritten.
        dir.write(QStringLiteral("rotto.top"), rotto);
        EXPECT_FALSE(CaricaGrigliaCompressa(letta, dir.file(QStringLiteral("rotto.top")), kColonneRisultati, &errore));
        EXPECT_EQ(grid::GridFile::save(letta, false), grid::GridFile::save(dati, false));
    }
    QByteArray tagliato = dir.read(QStringLiteral("r.top"));
    // Without its last ten bytes the stream begins well but does not reach its end; it must be
    // refused, not loaded in part.
    tagliato.chop(10);
    dir.write(QStringLiteral("tagliato.top"), tagliato);
    EXPECT_FALSE(CaricaGrigliaCompressa(letta, dir.file(QStringLiteral("tagliato.top")), kColonneRisultati, &errore));
}

// Result files come from other users. A few kilobytes can inflate to hundreds of megabytes, or
// declare hundreds of thousands of rows: such a file is refused before it takes the memory.
TEST(RisultatiInterrogazione, AResultFileThatAsksForTooMuchIsRefused)
{
    TempDir dir;
    grid::Grid dati;
    PreparaGrigliaRisultati(dati);
    MostraRisultati(dati, {giocatore(1, QStringLiteral("Rossi"))}, ColonneStatistiche{});
    const QByteArray griglia = grid::GridFile::save(dati, false);
    // qCompress puts the plain length in four bytes before the zlib stream, and mid(4) removes
    // them.
    const auto compresso = [](const QByteArray &b) { return qCompress(b, 9).mid(4); };   // a bare zlib stream
    // Only the declared dimensions change; the cells stay those of one row, so declaring 300,000
    // rows costs the file a few bytes.
    const auto forma = [&griglia](int righe, int colonne) {
        QJsonObject o = QJsonDocument::fromJson(griglia).object();
        o[QStringLiteral("maxRows")] = righe;
        o[QStringLiteral("maxCols")] = colonne;
        return QJsonDocument(o).toJson(QJsonDocument::Compact);
    };
    // The refusals have three grounds: size after inflation, number of rows, number of columns.
    // The last file is a good result, refused only because the caller asks for the columns of a
    // comparison.
    const struct
    {
        const char *caso;
        QByteArray contenuto;
        int colonne;
        const char *perche;
    } casi[] = {
        {"a grid followed by 40 MB of blanks", compresso(griglia + QByteArray(40 * 1024 * 1024, ' ')), kColonneRisultati,
         "Il file si espande oltre la misura di un risultato."},
        {"300,000 rows declared", compresso(forma(300000, kColonneRisultati)), kColonneRisultati,
         "File di griglia non valido: 300000 righe e 34 colonne, dimensioni non ammesse"},
        {"a result loaded as a comparison", compresso(griglia), kColonneComparazione,
         "File di griglia non valido: 1 righe e 34 colonne, dimensioni non ammesse"},
    };
    for (const auto &c : casi) {
        // Even 40 MB of blanks shrink below 200 KB, so the size on disk gives no warning of what a
        // file asks for.
        EXPECT_LT(c.contenuto.size(), 200 * 1024) << c.caso;
        dir.write(QStringLiteral("creato.top"), c.contenuto);
        grid::Grid letta;
        // Three rows give the grid a state of its own, so a refusal that cleared or resized it
        // would show below.
        letta.setMaxRows(3);
        const QByteArray prima = grid::GridFile::save(letta, false);
        QString errore;
        EXPECT_FALSE(CaricaGrigliaCompressa(letta, dir.file(QStringLiteral("creato.top")), c.colonne, &errore)) << c.caso;
        EXPECT_EQ(errore, QString::fromUtf8(c.perche)) << c.caso;
        EXPECT_EQ(grid::GridFile::save(letta, false), prima) << c.caso;
    }
    // The grid itself loads.
    dir.write(QStringLiteral("buono.top"), compresso(griglia));
    // The same grid and compression without the changes must load, so the refusals above come from
    // what each case alters.
    grid::Grid letta;
    QString errore;
    EXPECT_TRUE(CaricaGrigliaCompressa(letta, dir.file(QStringLiteral("buono.top")), kColonneRisultati, &errore))
        << errore.toStdString();
}

TEST(PaccoInterrogazioni, PacksEveryQueryFileUnderItsBareName)
{
    TempDir dir;
    // File names are appended straight to this path, so it must end with a separator; it is the
    // Query folder the files below are written to.
    const QString query = CartellaInterrogazioni(dir.path());
    EsitoPacco esito = CreaPaccoInterrogazioni(query);
    EXPECT_FALSE(esito.ok);
    EXPECT_EQ(esito.messaggio, QStringLiteral("Nessuna interrogazione da archiviare in QueryPack.cab."));
    EXPECT_FALSE(QFile::exists(query + kNomePacco));

    // The file altro.txt has none of the four query extensions and stays out of the pack. The
    // leading dash of -strano.qry could pass for an option on a command line, yet the file must be
    // packed under that name.
    for (const char *f : {"A.qry", "A.ord", "A.vis", "A.int", "-strano.qry", "altro.txt"})
        dir.write(QStringLiteral("Query/") + QString::fromLatin1(f), QByteArray("x"));
    // An older pack lies in the folder: it must be replaced and must not go into the new one,
    // hence 5 files and not 6.
    dir.write(QStringLiteral("Query/QueryPack.cab"), QByteArray("vecchio"));
    esito = CreaPaccoInterrogazioni(query);
    ASSERT_TRUE(esito.ok) << esito.messaggio.toStdString();
    EXPECT_EQ(esito.file, 5);
    QProcess elenco;
    // This test needs gcab installed; -t lists the stored names, so a folder path kept in the
    // archive would show.
    elenco.start(QStringLiteral("gcab"), {QStringLiteral("-t"), query + kNomePacco});
    ASSERT_TRUE(elenco.waitForFinished());
    QStringList nomi = QString::fromUtf8(elenco.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    nomi.sort();
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("-strano.qry"), QStringLiteral("A.int"), QStringLiteral("A.ord"),
                                 QStringLiteral("A.qry"), QStringLiteral("A.vis")}));
    // No working copy may stay beside the finished pack.
    EXPECT_FALSE(QFile::exists(query + QStringLiteral("QueryPack.cab.new")));

    // The second argument gives the program to run; a path that does not exist gets a message of
    // its own, not a general failure.
    esito = CreaPaccoInterrogazioni(query, QStringLiteral("/nessuna/parte/gcab"));
    EXPECT_FALSE(esito.ok);
    EXPECT_EQ(esito.messaggio, QStringLiteral("Impossibile creare QueryPack.cab: programma gcab non trovato."));
}

} // namespace qvr::test
