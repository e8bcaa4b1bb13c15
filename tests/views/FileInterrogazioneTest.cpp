// Saved queries on disk: names, the settings file's keys, the grid files, the list, the
// deletion and the conversion of older versions.
#include "common/IniValori.h"
#include "platform/grid/GridFile.h"
#include "tests/support/TempDir.h"
#include "tests/views/EditorInterrogazioneSupport.h"
#include "views/queries/ConversioneInterrogazione.h"
#include "views/queries/FileInterrogazione.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace qvr::test {

using namespace interrogazioni;

namespace {

// The default "<assente>" lets a test tell a missing key from one that is present but empty.
QString leggi(const QString &file, const char *sezione, const char *chiave)
{
    return LeggiValoreIni(file, QString::fromLatin1(sezione), QString::fromLatin1(chiave), QStringLiteral("<assente>"));
}

void scrivi(const QString &file, const char *sezione, const char *chiave, const QString &valore)
{
    ScriviValoreIni(file, QString::fromLatin1(sezione), QString::fromLatin1(chiave), valore);
}

// A temporary folder with the queries folder inside it. dir must stay declared before query, whose
// initialiser uses its path. The tests also reach the same files through dir as "Query/name.ext".
struct CartellaQuery
{
    TempDir dir;
    QString query = CartellaInterrogazioni(dir.path());
    QString file(const QString &nome, const char *estensione) const
    {
        return FileInterrogazione(query, nome, QString::fromLatin1(estensione));
    }
};

// A grid file as another user may craft it: a file of the editor whose header declares
// another shape (a few bytes can ask for hundreds of thousands of rows).
QByteArray conForma(const grid::Grid &g, int righe, int colonne)
{
    // Takes the real saved grid, which parses as JSON, and replaces just the two declared sizes.
    // The cells stay as they were, so a header claiming 300,000 rows still belongs to a small
    // file.
    QJsonObject o = QJsonDocument::fromJson(grid::GridFile::save(g, false)).object();
    o[QStringLiteral("maxRows")] = righe;
    o[QStringLiteral("maxCols")] = colonne;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(FileInterrogazione, AGridFileOfAnotherShapeThanTheEditorsIsRefused)
{
    CartellaQuery c;
    GriglieInterrogazione q;
    // Each crafted header gets one size wrong and keeps the other at the editor's value, so a
    // refusal can be traced to one limit. The last case has the right shape: the added spaces are
    // valid JSON whitespace, so its size is the sole reason to refuse it.
    const struct
    {
        const char *caso;
        const char *estensione;
        QByteArray contenuto;
    } casi[] = {
        {"conditions declaring 300,000 rows", ".int", conForma(q.grdInt, 300000, cChiusa)},
        {"conditions of 33 columns", ".int", conForma(q.grdInt, kRigheCondizioni, 33)},
        {"sort keys of 21 rows", ".ord", conForma(q.grdOrd, 21, oOrdine)},
        {"visible columns of 100 rows", ".vis", conForma(q.grdVis, 100, vCampo)},
        {"a file of 2 MB", ".int", grid::GridFile::save(q.grdInt, false) + QByteArray(2 * 1024 * 1024, ' ')},
    };
    for (const auto &cc : casi) {
        const QString file = c.file(QStringLiteral("Creata"), cc.estensione);
        QFile f(file);
        // Written as raw bytes and closed before the load, so that the reader finds the complete
        // content on disk.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cc.contenuto);
        f.close();
        grid::Grid g;
        // Gives the target grid a shape of its own before the load. Its saved bytes are kept and
        // compared afterwards, which shows that a refused file leaves the caller's grid as it was
        // instead of half replaced.
        g.setMaxRows(2);
        const QByteArray prima = grid::GridFile::save(g, false);
        QString errore;
        EXPECT_FALSE(CaricaGrigliaInterrogazione(g, file, &errore)) << cc.caso;
        // The message must name the file with its extension, for example "il file Creata.int",
        // since one query has several grid files and the user needs to know which was refused.
        EXPECT_TRUE(errore.startsWith(QStringLiteral("il file Creata") + QString::fromLatin1(cc.estensione)))
            << cc.caso << ": " << errore.toStdString();
        EXPECT_EQ(grid::GridFile::save(g, false), prima) << cc.caso;
    }
    // The editor's own grids load.
    for (const auto &[estensione, griglia] : {std::pair{".int", &q.grdInt}, std::pair{".ord", &q.grdOrd},
                                              std::pair{".vis", &q.grdVis}}) {
        // The counterpart of the refusals: the same three grids, saved without touching their
        // header, must pass. Without this a loader that refused everything would pass the loop
        // above.
        const QString file = c.file(QStringLiteral("Buona"), estensione);
        QString errore;
        ASSERT_TRUE(grid::GridFile::writeAtomically(file, grid::GridFile::save(*griglia, false), &errore));
        grid::Grid g;
        EXPECT_TRUE(CaricaGrigliaInterrogazione(g, file, &errore)) << estensione << ": " << errore.toStdString();
    }
}

TEST(FileInterrogazione, NamesAreBareFileNames)
{
    // Spaces, brackets and a dot inside the name are allowed.
    for (const char *buono : {"Migliori difensori", "a.b", "Top 10 (2006)"})
        EXPECT_FALSE(NomeNonValido(QString::fromUtf8(buono))) << buono;
    // Refused are the empty name, a leading dot and either kind of slash anywhere, so a name can
    // neither leave the queries folder nor make a hidden file.
    for (const char *cattivo : {"", "../x", "a/b", "a\\b", ".nascosto", "..", "x/../y"})
        EXPECT_TRUE(NomeNonValido(QString::fromUtf8(cattivo))) << cattivo;

    CartellaQuery c;
    GriglieInterrogazione q;
    DatiInterrogazione d;
    QString errore;
    for (const char *cattivo : {"", "../x", "a/b"}) {
        d.Nome = QString::fromUtf8(cattivo);
        // Saving and deleting must both check the name themselves, before touching the disk; the
        // empty-folder checks below show that nothing was written on the way to the refusal.
        EXPECT_FALSE(SalvaFileInterrogazione(c.query, d, q.grdOrd, q.grdVis, q.grdInt, &errore)) << cattivo;
        EXPECT_FALSE(EliminaFileInterrogazione(c.query, d.Nome, &errore)) << cattivo;
    }
    // The parent folder is checked too, because "../x" taken from the queries folder would land
    // there.
    EXPECT_EQ(QDir(c.dir.path()).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(QDir(c.query).entryList(QDir::Files).size(), 0);
}

TEST(FileInterrogazione, SavedListedReadAndDeleted)
{
    CartellaQuery c;
    GriglieInterrogazione q;
    // Each of the three grids gets something of its own, so that the comparison after reloading is
    // not merely between default grids. The value uses the decimal comma.
    q.condizione(1, 21, QStringLiteral(">="), QStringLiteral("6,5"));
    q.ordina(1, 21, true);
    q.visibile(21, true);
    DatiInterrogazione d;
    d.Nome = QStringLiteral("Migliori");
    // The fields below are chosen to be changed on saving: the outer spaces are cut, "abc" becomes
    // 0, and the range 3 to 9 is written as -1 because FiltraGiornate is 0. The divisions keep
    // their closing percent sign.
    d.Descrizione = QStringLiteral("  I migliori  ");
    d.CreataDa = QStringLiteral("Io");
    d.Limita = 1;
    d.NumeroRisultati = QStringLiteral("abc");
    d.FiltraGiornate = 0;
    d.GiornataDa = 3;
    d.GiornataA = 9;
    d.Divisioni = QStringLiteral("4%7%");
    d.SQL = QStringLiteral("SELECT ID FROM Statistiche;");
    QString errore;
    ASSERT_TRUE(SalvaFileInterrogazione(c.query, d, q.grdOrd, q.grdVis, q.grdInt, &errore)) << errore.toStdString();

    const QString qry = c.file(d.Nome, ".qry");
    EXPECT_EQ(leggi(qry, "QueryDef", "Versione"), QStringLiteral("5"));
    EXPECT_EQ(leggi(qry, "QueryDef", "Descrizione"), QStringLiteral("I migliori"));
    EXPECT_EQ(leggi(qry, "QueryDef", "NumeroRisultati"), QStringLiteral("0")) << "not a number";
    EXPECT_EQ(leggi(qry, "Generazione", "GiornataDa"), QStringLiteral("-1")) << "no matchday filter";
    EXPECT_EQ(leggi(qry, "Generazione", "Divisioni"), QStringLiteral("4%7%"));
    // Beyond the largest 16-bit signed number, so the stored value is held at 32767 rather than
    // wrapped or reset to 0. This also saves over files that already exist.
    d.NumeroRisultati = QStringLiteral("40000");
    ASSERT_TRUE(SalvaFileInterrogazione(c.query, d, q.grdOrd, q.grdVis, q.grdInt, &errore));
    EXPECT_EQ(leggi(qry, "QueryDef", "NumeroRisultati"), QStringLiteral("32767"));

    // Another name inside the file: the list goes by file names.
    QFile::copy(qry, c.file(QStringLiteral("Altro"), ".qry"));
    EXPECT_EQ(ElencoInterrogazioni(c.query), (QStringList{QStringLiteral("Altro"), QStringLiteral("Migliori")}));

    grid::Grid ord, vis, cond;
    ASSERT_TRUE(CaricaGrigliaInterrogazione(ord, c.file(d.Nome, ".ord"), &errore));
    ASSERT_TRUE(CaricaGrigliaInterrogazione(vis, c.file(d.Nome, ".vis"), &errore));
    ASSERT_TRUE(CaricaGrigliaInterrogazione(cond, c.file(d.Nome, ".int"), &errore));
    // Comparing the saved bytes covers whatever a grid file stores, not just the texts of a few
    // cells.
    EXPECT_EQ(grid::GridFile::save(ord, false), grid::GridFile::save(q.grdOrd, false));
    EXPECT_EQ(grid::GridFile::save(vis, false), grid::GridFile::save(q.grdVis, false));
    EXPECT_EQ(grid::GridFile::save(cond, false), grid::GridFile::save(q.grdInt, false));

    ASSERT_TRUE(EliminaFileInterrogazione(c.query, d.Nome, &errore));
    // Altro survives although its settings name Migliori inside: deletion, like the list, goes by
    // file name. The loop below checks that the four files of the deleted query are gone.
    EXPECT_EQ(ElencoInterrogazioni(c.query), QStringList{QStringLiteral("Altro")});
    for (const char *e : {".qry", ".ord", ".vis", ".int"})
        EXPECT_FALSE(QFile::exists(c.file(d.Nome, e))) << e;
}

TEST(FileInterrogazione, ReadingTakesDefaultsAndRefusesWrongValues)
{
    CartellaQuery c;
    const QString qry = c.file(QStringLiteral("q"), ".qry");
    struct Caso
    {
        const char *nome;
        // The keys written before the reading, as section, key and value; those not listed are
        // absent from the file, which is how the defaults are tested.
        QList<std::tuple<const char *, const char *, QString>> chiavi;
        bool ok;
        // Called only when the reading is expected to succeed; the refused cases leave it empty.
        std::function<void(const DatiInterrogazione &)> verifica;
    };
    const Caso casi[] = {
        {"defaults", {{"QueryDef", "Descrizione", QStringLiteral("x")}}, true,
         [](const DatiInterrogazione &d) {
             // An absent key gives 10, but a key present with an empty value is refused in the
             // next case: the default replaces a missing key, not a wrong value.
             EXPECT_EQ(d.NumeroRisultati, QStringLiteral("10"));
             // With no Nome in the file the name handed to the call is used. The "another Nome"
             // case shows that a name inside the file wins over it.
             EXPECT_EQ(d.Nome, QStringLiteral("scelto"));
             EXPECT_EQ(d.CreataDa, QStringLiteral(" "));
             // A file without a Versione key counts as version 3, which is what sends it to the
             // conversion.
             EXPECT_EQ(NumeroVersione(d.Versione), 3);
         }},
        {"empty number", {{"QueryDef", "NumeroRisultati", QString()}}, false, {}},
        {"check value 3", {{"QueryDef", "Limita", QStringLiteral("3")}}, false, {}},
        {"version 5", {{"QueryDef", "Versione", QStringLiteral("5")}, {"QueryDef", "NumeroRisultati", QStringLiteral("0")}},
         true,
         [](const DatiInterrogazione &d) {
             EXPECT_EQ(d.Versione, QStringLiteral("5"));
             // A written 0 is a valid number and is kept; it must not be mistaken for a missing
             // key and turned into 10.
             EXPECT_EQ(d.NumeroRisultati, QStringLiteral("0"));
         }},
        {"version not a number", {{"QueryDef", "Versione", QStringLiteral("cinque")}}, false, {}},
        {"another Nome", {{"QueryDef", "Nome", QStringLiteral("Interno")}}, true,
         [](const DatiInterrogazione &d) { EXPECT_EQ(d.Nome, QStringLiteral("Interno")); }},
        {"no generation data: the keys are not read",
         {{"Generazione", "DatiGenerazione", QStringLiteral("0")}, {"Generazione", "GiornataDa", QStringLiteral("x")}},
         true, [](const DatiInterrogazione &d) { EXPECT_EQ(d.GiornataDa, 0); }},
        {"generation data",
         {{"Generazione", "DatiGenerazione", QStringLiteral("1")},
          {"Generazione", "GiornataDa", QStringLiteral("-1")},
          {"Generazione", "GiornataA", QStringLiteral("30")},
          {"Generazione", "Divisioni", QStringLiteral(" 3%5% ")}},
         true,
         [](const DatiInterrogazione &d) {
             // -1 is accepted as a value, since saving writes it when there is no matchday filter.
             // The check on Divisioni shows that outer spaces are cut and the closing percent sign
             // stays.
             EXPECT_EQ(d.GiornataDa, -1);
             EXPECT_EQ(d.GiornataA, 30);
             EXPECT_EQ(d.Divisioni, QStringLiteral("3%5%"));
         }},
    };
    for (const Caso &caso : casi) {
        // Starts each case from an empty file, otherwise keys of earlier cases would hide the
        // defaults or cause refusals that belong to another case.
        QFile::remove(qry);
        for (const auto &[sezione, chiave, valore] : caso.chiavi)
            scrivi(qry, sezione, chiave, valore);
        DatiInterrogazione d;
        // A recognisable value, so that a refused reading can be checked for leaving the caller's
        // data alone, even when some keys of the file were good.
        d.Nome = QStringLiteral("prima");
        QString errore;
        EXPECT_EQ(LeggiDatiInterrogazione(qry, QStringLiteral("scelto"), d, &errore), caso.ok) << caso.nome;
        if (caso.ok && caso.verifica)
            caso.verifica(d);
        if (!caso.ok) {
            EXPECT_EQ(d.Nome, QStringLiteral("prima")) << caso.nome << ": nothing read";
        }
    }
}

namespace {

// An ordering or conditions grid of an older release: its title lists name the statistics
// with their old titles.
void titoloVecchio(grid::Grid &g, int col, int riga, const QString &titolo)
{
    // Turns one cell into a list with two entries and chooses the second, the choice counting from
    // 0. The list is set before the choice, which needs an entry to point at. "Altro" comes first
    // so that the old title is not simply the first entry.
    g.setBlockMode(false);
    g.setCol(col);
    g.setRow(riga);
    g.setCellType(grid::CellType::ComboBox);
    g.setTypeComboBoxList({QStringLiteral("Altro"), titolo});
    g.setTypeComboBoxCurSel(1);
}

} // namespace

TEST(ConversioneInterrogazione, OldTitlesAreMatchedAgain)
{
    struct Caso
    {
        const char *vecchio;
        bool rinomina;
        const char *atteso; // empty: nothing selected
    };
    // Titles match without regard to case or outer spaces, as " presenze " shows. With renaming
    // on, GENERALE becomes Totale and a final GAZZETTA is dropped, except that CODICE GAZZETTA
    // becomes Codice Giocatore. With renaming off, MEDIAVOTO GENERALE matches no current title and
    // the cell ends with no choice.
    const Caso casi[] = {
        {"MEDIAVOTO GENERALE", true, "Mediavoto Totale"},
        {"fantamedia generale", true, "Fantamedia Totale"},
        {"CODICE GAZZETTA", true, "Codice Giocatore"},
        {"Fantamiliardi Gazzetta", true, "Fantamiliardi"},
        {"MEDIAVOTO RENDIMENTO GAZZETTA", true, "Mediavoto Rendimento"},
        {" presenze ", false, "Presenze"},
        {"MEDIAVOTO GENERALE", false, ""},
    };
    for (const Caso &c : casi) {
        grid::Grid g;
        g.setMaxCols(4);
        g.setMaxRows(20);
        titoloVecchio(g, cDato, 1, QString::fromUtf8(c.vecchio));
        g.SetText(cDato, 2, QStringLiteral("fisso"));
        ConvertiTitoli(g, cDato, c.rinomina);
        EXPECT_EQ(g.GetText(cDato, 1), QString::fromUtf8(c.atteso)) << c.vecchio;
        // The list is replaced by the current one even when no entry matches, so the user can pick
        // a title that exists.
        EXPECT_EQ(g.cell(cDato, 1).fmt().list, ElencoDati());
        EXPECT_EQ(g.GetText(cDato, 2), QStringLiteral("fisso")) << "not a list: left alone";
    }
}

TEST(ConversioneInterrogazione, AVersion3QueryIsRewrittenOnceAsVersion5)
{
    CartellaQuery c;
    const QString nome = QStringLiteral("Vecchia");
    // The old 30-row visible-columns grid, with old rows 1, 12, 22, 23, 25 and 30 ticked.
    grid::Grid vecchieVisibili;
    vecchieVisibili.setMaxCols(4);
    vecchieVisibili.setMaxRows(30);
    for (int r = 1; r <= 30; ++r) {
        vecchieVisibili.setCol(vVisibile);
        vecchieVisibili.setRow(r);
        vecchieVisibili.setCellType(grid::CellType::CheckBox);
        vecchieVisibili.setValue(QList<int>{1, 12, 22, 23, 25, 30}.contains(r) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    GriglieInterrogazione vecchia;
    // The row is first made by the editor's own call and then its title cell is overwritten with
    // an old list, so the rest of the row looks like a real one. The condition below is built the
    // same way and keeps its operator and value.
    vecchia.clicOrdinamento(1);
    titoloVecchio(vecchia.grdOrd, oDato, 1, QStringLiteral("Mediavoto Generale"));
    vecchia.condizione(1, 27, QStringLiteral(">"), QStringLiteral("3"));
    titoloVecchio(vecchia.grdInt, cDato, 1, QStringLiteral("CODICE GAZZETTA"));
    QString errore;
    ASSERT_TRUE(grid::GridFile::writeAtomically(c.file(nome, ".ord"), grid::GridFile::save(vecchia.grdOrd, false), &errore));
    ASSERT_TRUE(grid::GridFile::writeAtomically(c.file(nome, ".int"), grid::GridFile::save(vecchia.grdInt, false), &errore));
    ASSERT_TRUE(grid::GridFile::writeAtomically(c.file(nome, ".vis"), grid::GridFile::save(vecchieVisibili, false), &errore));
    // The settings file gets no Versione key, so the one found after the conversion must have been
    // written by it.
    scrivi(c.file(nome, ".qry"), "QueryDef", "Nome", nome);

    GriglieInterrogazione finestra;
    finestra.visibile(kDatoFantasquadre, true); // what the window shows before the load
    // Rewrites the files in place. The window's own visible-columns grid is passed as well,
    // because the old file has fewer rows than today's and something must fill the new ones.
    ASSERT_TRUE(ConvertiInterrogazione(c.query, nome, 3, finestra.grdVis, &errore)) << errore.toStdString();
    EXPECT_EQ(leggi(c.file(nome, ".qry"), "QueryDef", "Versione"), QStringLiteral("5"));

    grid::Grid ord, vis, cond;
    ASSERT_TRUE(CaricaGrigliaInterrogazione(ord, c.file(nome, ".ord"), &errore));
    ASSERT_TRUE(CaricaGrigliaInterrogazione(vis, c.file(nome, ".vis"), &errore));
    ASSERT_TRUE(CaricaGrigliaInterrogazione(cond, c.file(nome, ".int"), &errore));
    EXPECT_EQ(ord.GetText(oDato, 1), QStringLiteral("Mediavoto Totale"));
    EXPECT_EQ(cond.GetText(cDato, 1), QStringLiteral("Codice Giocatore"));
    EXPECT_EQ(cond.GetText(cValore1, 1), QStringLiteral("3")) << "values untouched";
    QList<int> spuntate;
    for (int r = 1; r <= kNumeroDati; ++r)
        if (vis.GetText(vVisibile, r) == QStringLiteral("1"))
            spuntate << r;
    // Old 1 stays, 12 and 22 move one row down, 23, 25 and 30 two; Nome ticked; row 33 kept.
    EXPECT_EQ(spuntate, (QList<int>{1, 13, 23, 25, 26, 27, 32, 33}));

    // A second load finds version 5; converting the rewritten files again changes nothing.
    const QByteArray primaVis = c.dir.read(QStringLiteral("Query/Vecchia.vis"));
    const QByteArray primaOrd = c.dir.read(QStringLiteral("Query/Vecchia.ord"));
    // Called directly with 4, an older version number, on files already in the new shape. If the
    // row table were applied again the tick on 13 would move to 14; the titles are current
    // already, so the ordering file keeps its bytes too.
    ASSERT_TRUE(ConvertiInterrogazione(c.query, nome, 4, finestra.grdVis, &errore));
    EXPECT_EQ(c.dir.read(QStringLiteral("Query/Vecchia.vis")), primaVis) << "the table is for 30-row files only";
    EXPECT_EQ(c.dir.read(QStringLiteral("Query/Vecchia.ord")), primaOrd);
}

TEST(ConversioneInterrogazione, AMissingGridFileStopsBeforeAnythingIsWritten)
{
    CartellaQuery c;
    const QString nome = QStringLiteral("Rotta");
    GriglieInterrogazione q;
    QString errore;
    // Only the ordering grid is written; the visible columns and the conditions are missing. The
    // conversion must notice this before it rewrites the one file it could have converted.
    ASSERT_TRUE(grid::GridFile::writeAtomically(c.file(nome, ".ord"), grid::GridFile::save(q.grdOrd, false), &errore));
    scrivi(c.file(nome, ".qry"), "QueryDef", "Nome", nome);
    const QByteArray ord = c.dir.read(QStringLiteral("Query/Rotta.ord"));
    EXPECT_FALSE(ConvertiInterrogazione(c.query, nome, 3, q.grdVis, &errore));
    EXPECT_EQ(c.dir.read(QStringLiteral("Query/Rotta.ord")), ord);
    // With no version written, the query still counts as an old one, so a later load can try the
    // conversion again.
    EXPECT_EQ(leggi(c.file(nome, ".qry"), "QueryDef", "Versione"), QStringLiteral("<assente>"));
}

} // namespace qvr::test
