// The reports of the view kinds on the season's grids: what each adds to its grid for the
// output (titles, captions, the names column), what its files and printouts hold, what it
// leaves on the grid afterwards.
#include "common/settings/Opzioni.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "league/CalendarData.h"
#include "league/CalendarGrid.h"
#include "matchday/register/DestinazioneRegistro.h"
#include "matchday/register/Registro.h"
#include "output/reports/ReportViste.h"
#include "platform/grid/HeaderFooter.h"
#include "platform/grid/gui/QtPrintEngine.h"
#include "platform/shell/Shell.h"
#include "tests/views/reports/BancoReport.h"
#include "tests/support/CartellaXlsx.h"
#include "tests/support/Season.h"
#include "views/standings/SerieA.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qvr;
using namespace qvr::output;

namespace {

// The text of a printed PDF, or nothing without poppler's tools.
QString testoPdf(const QString &pdf)
{
    // The text file is written beside the PDF. A failed run and an unreadable file both give an
    // empty string, so callers first make sure that the tool is installed.
    const auto r = shell::runAndWait(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, pdf + QStringLiteral(".txt")});
    QFile f(pdf + QStringLiteral(".txt"));
    return r.exitCode == 0 && f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Pixels of the first page that are not white (the grid lines are light grey).
int pixelScuri(const QString &pdf)
{
    // With -singlefile the tool adds just ".png" to this base, no page number, so the name read
    // below is known in advance.
    const QString base = pdf + QStringLiteral("-pag");
    shell::runAndWait(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
    // If no image was made, the QImage is null with a height of 0, the loops do not run and the
    // count is 0.
    const QImage pagina(base + QStringLiteral(".png"));
    int n = 0;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            n += qGray(pagina.pixel(x, y)) < 250;
    return n;
}

// Joins the runs of the left, centre and right parts with nothing between them, so a text can be
// compared whole however it was split.
QString letta(const grid::HeaderLine &linea)
{
    QString t;
    for (const auto *parte : {&linea.left, &linea.center, &linea.right})
        for (const grid::HeaderRun &r : *parte)
            t += r.text;
    return t;
}

// Fixture for the view kinds. Each test builds its own grid and passes a ready report; the run,
// the bench and the optional PDF printer are shared.
class ReportVisteTest : public ::testing::Test
{
protected:
    void esegui(qint16 operazione, int pagina, const std::function<std::optional<TipoReport>()> &tipo)
    {
        ServiziReport s = banco.servizi();
        // Without a PDF engine the bench's own printer records the jobs; with one, the pages are
        // really drawn.
        if (pdf)
            s.stampante = pdf;
        EseguiReport(operazione, pagina, tipo, s);
    }
    static std::function<std::optional<TipoReport>()> sempre(const TipoReport &t)
    {
        // Holds the report by value: the argument is usually a temporary, and a reference would be
        // left pointing at nothing if the function were kept.
        return [t] { return std::optional<TipoReport>(t); };
    }
    QString uscita(const QString &nome) const { return banco.uscita() + u'/' + nome; }
    void esporta(int destinazione)
    {
        // Sets the choice and queues one folder, enough for a single run; call it again before the
        // next export.
        banco.scegli(destinazione);
        banco.ui.queueFolder(banco.uscita());
    }

    // The season's fixtures as the calendar view lays them out, with its buttons.
    void calendario(grid::Grid &g)
    {
        g.setDisplayRowHeaders(false);
        g.setDisplayColHeaders(false);
        g.setGridShowVert(false);
        TabellaIncontri voci;
        LeggiVociCalendario(stagione.db(), FiltroCalendario{}, voci);
        NomiCalendario nomi;
        LeggiNomiCalendario(stagione.db(), nomi);
        OpzioniCalendario opzioni;
        // Puts the buttons on the grid, which the printout then has to leave out.
        opzioni.pulsantiMod = true;
        CaricaCalendario(g, std::move(voci), nomi, opzioni);
    }

    test::Season stagione;
    test::BancoReport banco;
    // Not owned. It points at an engine local to a test, which has to live until the last run that
    // uses it.
    grid::PrintEngine *pdf = nullptr;
};

} // namespace

TEST_F(ReportVisteTest, CalendarTitleInHtmlButtonsAndGridLinesOutOfThePrintout)
{
    grid::Grid g;
    calendario(g);
    // Cut before the snapshot is taken, so the shorter grid is the state to come back to.
    g.setMaxRows(std::min(g.MaxRows(), 40)); // one printed page
    const test::IstantaneaGriglia prima = test::IstantaneaGriglia::di(g);
    // Looks for a button caption in the view first. Without this the later check that "Tabe" is
    // missing from the PDF would pass on a grid that had no buttons at all.
    bool conPulsanti = false;
    for (int r = 1; r <= g.MaxRows() && !conPulsanti; ++r)
        for (int c = 1; c <= g.MaxCols(); ++c)
            conPulsanti = conPulsanti || g.shownText(c, r) == QStringLiteral("Tabe");
    ASSERT_TRUE(conPulsanti) << "the view shows its buttons";

    banco.opzioni = [](frmStampa &f) {
        f.cmbSel->setCurrentIndex(1);
        f.chkGrigliaCal->setChecked(true);
    };
    banco.ui.queueFolder(banco.uscita());
    esegui(ReportEsporta, PaginaCalendario, sempre(ReportCalendario(g, banco.lega)));
    const QString html = QString::fromLatin1(banco.leggi(uscita(QStringLiteral("Calendario Lega Amici.htm"))));
    EXPECT_TRUE(html.contains(QStringLiteral("COLSPAN=2><FONT SIZE=6><B><I>Calendario"))) << html.left(800).toStdString();
    EXPECT_TRUE(test::IstantaneaGriglia::di(g) == prima);
    // The vertical lines were off before the run, so this is an end state the report sets and not
    // a restored one. The snapshot just compared equal, so it does not cover the line flags, and
    // they need their own check.
    EXPECT_TRUE(g.GridShowHoriz() && g.GridShowVert()) << "both lines on after a file";
    EXPECT_EQ(g.ButtonDrawMode(), 0);
    EXPECT_TRUE(g.Visible());
    // The view shows no column letters, and none come after its output.
    EXPECT_FALSE(g.DisplayColHeaders());

    // The workbook's cells: the calendar's entries, and empty cells where the grid shows
    // nothing (its cells of a blank, which the print needs).
    banco.opzioni = [](frmStampa &f) { f.cmbSel->setCurrentIndex(2); };
    banco.ui.queueFolder(banco.uscita());
    esegui(ReportEsporta, PaginaCalendario, sempre(ReportCalendario(g, banco.lega)));
    const QHash<QString, test::CellaXlsx> celle = test::CelleXlsx(uscita(QStringLiteral("Calendario Lega Amici.xlsx")));
    // The loop below would pass on an empty table, hence the ASSERT.
    ASSERT_FALSE(celle.isEmpty());
    EXPECT_EQ(celle.value(QStringLiteral("B1")).testo, QStringLiteral("Calendario"));
    int voci = 0;
    for (auto c = celle.cbegin(); c != celle.cend(); ++c) {
        // A cell may be empty or hold visible text; a lone blank, as the grid has it, fails.
        EXPECT_TRUE(c->testo.isEmpty() || !c->testo.trimmed().isEmpty()) << c.key().toStdString() << " holds blanks";
        // Counts real entries, so that the check for blanks is known to have run over a filled
        // calendar.
        voci += c->testo.startsWith(QStringLiteral("Fantasquadra")) ? 1 : 0;
    }
    EXPECT_GT(voci, 10);

    // Comes after the file checks, so those still run on a machine without the PDF tools.
    if (!shell::programExists(QStringLiteral("pdftotext")) || !shell::programExists(QStringLiteral("pdftoppm")))
        GTEST_SKIP() << "poppler-utils missing (scripts/deps.sh)";
    grid::QtPrintEngine motore;
    // From here on esegui() prints through this engine and no longer through the bench's printer.
    pdf = &motore;
    // Index 0 holds the count with grid lines, index 1 the count without.
    int scuri[2] = {};
    for (bool griglia : {true, false}) {
        const QString file = banco.dir.file(griglia ? QStringLiteral("con.pdf") : QStringLiteral("senza.pdf"));
        motore.setPdfOutput(file);
        banco.opzioni = [griglia](frmStampa &f) {
            f.cmbSel->setCurrentIndex(0);
            f.chkAnte->setChecked(false);
            f.chkGrigliaCal->setChecked(griglia);
        };
        // The view's own lines are on in both passes, so the difference between the two pages can
        // come only from the box in the options window.
        g.setGridShowHoriz(true);
        g.setGridShowVert(true);
        esegui(ReportStampa, PaginaCalendario, sempre(ReportCalendario(g, banco.lega)));
        const QString testo = testoPdf(file);
        EXPECT_TRUE(testo.contains(QStringLiteral("Calendario"))) << testo.left(300).toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("Pagina 1 di")));
        EXPECT_FALSE(testo.contains(QStringLiteral("Tabe")));
        EXPECT_FALSE(testo.contains(QStringLiteral("Mod")));
        // The print setting keeps the user's choice, while the view's lines are left as they were.
        EXPECT_EQ(g.PrintGrid(), griglia);
        EXPECT_TRUE(g.GridShowHoriz() && g.GridShowVert()) << "printing leaves the view's lines alone";
        scuri[griglia ? 0 : 1] = pixelScuri(file);
    }
    EXPECT_LT(scuri[1], scuri[0]) << "fewer drawn pixels without the grid lines";
    EXPECT_EQ(g.ButtonDrawMode(), 0);
}

TEST_F(ReportVisteTest, QueryResultsAndComparisonNamesCaptionRowAndTabs)
{
    grid::Grid g;
    g.setMaxCols(3);
    g.setMaxRows(4);
    const QStringList titoli{QStringLiteral("Nome"), QStringLiteral("Squadra"), QStringLiteral("Gol")};
    for (int c = 1; c <= 3; ++c)
        g.SetText(c, 0, titoli[c - 1]);
    // Makes the heading of column 3 the active cell and aligns it right, so the header row carries
    // a format of its own into the snapshot.
    g.setCol(3);
    g.setRow(0);
    g.setTypeHAlign(grid::AlignRight);
    for (int r = 1; r <= 4; ++r) {
        g.SetText(1, r, QStringLiteral("Giocatore %1").arg(r));
        g.SetText(2, r, QStringLiteral("Squadra %1").arg(r));
        g.SetText(3, r, 10 - r);
    }
    g.setGridShowVert(false);
    const test::IstantaneaGriglia prima = test::IstantaneaGriglia::di(g);
    banco.lega.nome = QStringLiteral("Serie Amici");

    // One export of the query page. The sheet name has a default because only the case with a
    // slash expects another.
    struct Caso
    {
        int destinazione;
        bool comparazione;
        const char *query;
        const char *file;
        const char *foglio = "Top attaccanti";
    };
    // A workbook refuses "/" in a sheet name: the writer leaves it out.
    const Caso casi[] = {
        {2, false, " Top attaccanti ", "Serie Amici_Risultati Top attaccanti.xlsx"},
        {3, false, "Top attaccanti", "Serie Amici_Risultati Top attaccanti.tab"},
        {1, false, "Top attaccanti", "Serie Amici_Risultati Top attaccanti.htm"},
        {3, false, "", "Serie Amici_Risultati.tab"},
        {3, true, "Top attaccanti", "Comparazione Top attaccanti.tab"},
        {2, true, "Top/attaccanti", "Comparazione Top_attaccanti.xlsx", "Topattaccanti"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.file);
        banco.opzioni = [&c](frmStampa &f) {
            f.cmbSel->setCurrentIndex(c.destinazione);
            f.chkGrigliaTop->setChecked(false);
        };
        banco.ui.queueFolder(banco.uscita());
        const QString query = QString::fromUtf8(c.query);
        esegui(ReportEsporta, PaginaInterrogazione, sempre(ReportInterrogazione(g, c.comparazione, query, banco.lega)));
        const QString file = uscita(QString::fromUtf8(c.file));
        ASSERT_TRUE(QFileInfo(file).isFile());
        if (c.destinazione == 2) {
            EXPECT_EQ(test::NomeFoglioXlsx(file), QString::fromUtf8(c.foglio));
            const auto celle = test::CelleXlsx(file);
            // The grid's headers arrive as a bold first row, and the first data row follows in row
            // 2 in normal weight.
            EXPECT_EQ(celle.value(QStringLiteral("A1")).testo, QStringLiteral("Nome"));
            EXPECT_TRUE(celle.value(QStringLiteral("A1")).grassetto);
            EXPECT_EQ(celle.value(QStringLiteral("A2")).testo, QStringLiteral("Giocatore 1"));
            EXPECT_FALSE(celle.value(QStringLiteral("A2")).grassetto);
        } else if (c.destinazione == 3) {
            // Accepts both line endings, so the check does not depend on which one the writer
            // uses.
            const QStringList righe = QString::fromLatin1(banco.leggi(file)).split(QRegularExpression(QStringLiteral("\r?\n")));
            EXPECT_EQ(righe.value(0), titoli.join(u'\t'));
            EXPECT_TRUE(righe.value(1).startsWith(QStringLiteral("Giocatore 1")));
        } else {
            // The HTML page carries the grid's own headers, and no copy of them.
            const QString html = QString::fromLatin1(banco.leggi(file));
            // The heading counts once, followed by a tag, and "Squadra 1" to "Squadra 4" count
            // four times, 5 in all. A copied caption row would make it 6.
            EXPECT_EQ(html.count(QStringLiteral("Squadra<")) + html.count(QStringLiteral("Squadra ")), 1 + 4);
        }
        EXPECT_TRUE(test::IstantaneaGriglia::di(g) == prima);
        // The vertical lines were off when the case began and are on afterwards, also for tab
        // text: this kind of report sets both whatever the format.
        EXPECT_TRUE(g.Visible() && g.DisplayColHeaders() && g.GridShowHoriz() && g.GridShowVert());
        EXPECT_FALSE(g.PrintGrid());
        // Back to the state the snapshot was taken in, so each case starts from the same grid.
        g.setGridShowVert(false);
        QFile::remove(file);
    }
    // What the last case left on the grid: the footer keeps the slash that the file and sheet
    // names could not.
    const grid::HeaderLine piede = grid::parseHeaderFooter(g.PrintFooter(), 1, 2, QStringLiteral("Arial"), 10);
    EXPECT_EQ(letta(piede), QStringLiteral("Top/attaccanti: Pagina 1 di 2"));
    // Built but not run: header and footer are already complete in the report, before any grid is
    // touched.
    const TipoReport risultati = ReportInterrogazione(g, false, QStringLiteral("Top attaccanti"), banco.lega);
    EXPECT_EQ(letta(grid::parseHeaderFooter(risultati.intestazione, 1, 1, QStringLiteral("Arial"), 10)),
              QStringLiteral(" Quorvane 2006 - Vantor Edition - Risultati Top attaccanti - Lega Serie Amici anno 2006, "
                             "Stagione 2006"));
    EXPECT_EQ(letta(grid::parseHeaderFooter(risultati.piePagina, 3, 4, QStringLiteral("Arial"), 10)),
              QStringLiteral("Top attaccanti: Pagina 3 di 4"));

    // The tab in front: the comparison on 7, the results on the others, nothing past 7.
    EXPECT_EQ(ComparazioneDaScheda(7), std::optional<bool>(true));
    for (int scheda : {0, 1, 6})
        EXPECT_EQ(ComparazioneDaScheda(scheda), std::optional<bool>(false));
    EXPECT_EQ(ComparazioneDaScheda(8), std::nullopt);
    banco.ui.testiCartella.clear();
    banco.scegli(1);
    // Clears the header left by the runs above; otherwise the check below could not tell an
    // untouched grid from a dressed one.
    g.setPrintHeader(QString());
    // No report from the function means that there is nothing to output. The chosen entry is an
    // export, so a run that went on would have asked for a folder.
    esegui(ReportEsporta, PaginaInterrogazione, [] { return std::optional<TipoReport>(); });
    EXPECT_TRUE(banco.ui.testiCartella.isEmpty());
    EXPECT_TRUE(g.PrintHeader().isEmpty()) << "no grid touched";
}

TEST_F(ReportVisteTest, RegisterNamesColumnTitleRowsAndItsEndState)
{
    grid::Grid g;
    // Writes straight into the grid: the register is built through this object and the report then
    // works on the result.
    DestinazioneGriglia d(g);
    Registro registro(stagione.db(), stagione.db().opzioni());
    const ContestoVoti contesto = ContestoDaLega(stagione.db(), stagione.f.competizioni, false);
    ASSERT_TRUE(registro.Costruisci(d, {false, stagione.squadre.squadre.first(), 1}, contesto));
    ASSERT_GT(g.MaxRows(), 5);
    g.setGridShowHoriz(false);
    test::IstantaneaGriglia prima = test::IstantaneaGriglia::di(g);
    // Without this change the comparisons below would fail, as the report leaves a blank in the
    // corner cell, the first text of the snapshot.
    prima.testi[0] = QStringLiteral(" "); // the corner keeps the blank the report writes

    esporta(2);
    esegui(ReportEsporta, PaginaRegistro, sempre(ReportRegistro(g, QStringLiteral("Real Amici"), banco.lega)));
    EXPECT_EQ(banco.ui.testiCartella.value(0),
              QStringLiteral("Seleziona la cartella di destinazione del file Lega Amici_Registro voti Real Amici.xlsx"));
    const QString file = uscita(QStringLiteral("Lega Amici_Registro voti Real Amici.xlsx"));
    ASSERT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(test::NomeFoglioXlsx(file), QStringLiteral("Registro voti"));
    const auto celle = test::CelleXlsx(file);
    EXPECT_EQ(celle.value(QStringLiteral("C1")).testo, QStringLiteral("Real Amici"));
    EXPECT_TRUE(celle.value(QStringLiteral("C1")).grassetto);
    // The first column's heading, a blank on the grid, is an empty cell.
    EXPECT_EQ(celle.value(QStringLiteral("B2")).testo, g.GetText(1, 0).trimmed());
    EXPECT_TRUE(celle.value(QStringLiteral("B2")).grassetto);
    int grassetti = 0, normali = 0;
    for (int r = 1; r <= g.MaxRows(); ++r) {
        // The sheet has the title in row 1 and the headings in row 2, so grid row 1 is found at
        // A3.
        const QString a = QStringLiteral("A%1").arg(r + 2);
        const QString nome = g.GetText(0, r);
        // Rows without a name have nothing to compare in column A.
        if (nome.trimmed().isEmpty())
            continue;
        EXPECT_EQ(celle.value(a).testo, nome) << a.toStdString();
        // The weight is compared with the grid's own, row by row, so a bold name has to stay bold
        // and a normal one normal.
        EXPECT_EQ(celle.value(a).grassetto, g.cell(0, r).fmt().bold) << a.toStdString();
        (g.cell(0, r).fmt().bold ? grassetti : normali)++;
    }
    // If each name were bold on the grid, a writer that made everything bold would pass the loop
    // above.
    EXPECT_GT(normali, 0);
    EXPECT_TRUE(test::IstantaneaGriglia::di(g) == prima);
    // The horizontal lines were switched off before the run; the export leaves both on, and the
    // protection is on again.
    EXPECT_TRUE(g.Visible() && g.GridShowHoriz() && g.GridShowVert() && g.Protect());
    EXPECT_FALSE(g.AllowCellOverflow());

    // Sent as HTML: its subject; the header row is the view's again afterwards; printed
    // without the box: no grid lines, and the header row not hidden.
    banco.scegli(4);
    // The slash becomes an underscore in the file name but stays in the page itself. The subject
    // names the league, not the team.
    esegui(ReportInvia, PaginaRegistro, sempre(ReportRegistro(g, QStringLiteral("A/B"), banco.lega)));
    ASSERT_EQ(banco.posta.size(), 1);
    EXPECT_EQ(banco.posta[0].nomi, QStringList{QStringLiteral("Lega Amici_Registro voti A_B.htm")});
    EXPECT_EQ(banco.posta[0].oggetto, QStringLiteral("Registro voti [Lega Amici]"));
    EXPECT_TRUE(QString::fromLatin1(banco.posta[0].contenuti.value(0)).contains(QStringLiteral("A/B")));
    EXPECT_TRUE(g.DisplayColHeaders());
    banco.opzioni = [](frmStampa &f) {
        f.cmbSel->setCurrentIndex(0);
        f.chkGrigliaReg->setChecked(false);
    };
    banco.stampante.stampe.clear();
    bool intestazioni = false;
    banco.stampante.riesce = true;
    esegui(ReportStampa, PaginaRegistro, sempre(ReportRegistro(g, QStringLiteral("Real Amici"), banco.lega)));
    ASSERT_EQ(banco.stampante.stampe.size(), 1);
    // The first text recorded by the printer is the corner's blank, so the header row went to the
    // printer in its place.
    intestazioni = banco.stampante.stampe[0].testi.value(0) == QStringLiteral(" ");
    EXPECT_TRUE(intestazioni);
    // Unticking the box reaches the print settings alone; the view's lines, on since the export,
    // stay on.
    EXPECT_FALSE(banco.stampante.impostazioni[0].grid);
    EXPECT_TRUE(g.GridShowHoriz() && g.GridShowVert());
    EXPECT_TRUE(test::IstantaneaGriglia::di(g) == prima);
}

TEST_F(ReportVisteTest, SerieAReportsByTabNamesAndGridLineEndStates)
{
    grid::Grid cal;
    PreparaGrigliaCalendarioSerieA(cal);
    RiempiCalendario(stagione.db(), cal);
    // Horizontal on and vertical off is the exact reverse of what the HTML export leaves, so the
    // checks below cannot pass by mere restoring.
    cal.setGridShowHoriz(true);
    cal.setGridShowVert(false);
    const test::IstantaneaGriglia primaCal = test::IstantaneaGriglia::di(cal);

    esporta(1);
    esegui(ReportEsporta, PaginaCalendarioSerieA, sempre(ReportCalendarioSerieA(cal, banco.lega)));
    const QString html = QString::fromLatin1(banco.leggi(uscita(QStringLiteral("Calendario Serie A 2006.htm"))));
    EXPECT_TRUE(html.contains(QStringLiteral("COLSPAN=2><FONT SIZE=6><B><I>Calendario Serie A")));
    EXPECT_TRUE(test::IstantaneaGriglia::di(cal) == primaCal);
    EXPECT_FALSE(cal.GridShowHoriz());
    EXPECT_TRUE(cal.GridShowVert());
    EXPECT_EQ(cal.ButtonDrawMode(), 0);
    // Tab text leaves the lines alone.
    cal.setGridShowHoriz(true);
    esporta(3);
    esegui(ReportEsporta, PaginaCalendarioSerieA, sempre(ReportCalendarioSerieA(cal, banco.lega)));
    EXPECT_TRUE(QFileInfo(uscita(QStringLiteral("Calendario Serie A 2006.tab"))).isFile());
    EXPECT_TRUE(cal.GridShowHoriz());

    grid::Grid cla;
    PreparaGrigliaClassificaSerieA(cla);
    RiempiClassifica(stagione.db(), cla);
    // A header cell that is no button: its column gets no title.
    cla.setCol(3);
    cla.setRow(1);
    // Reads the caption of the button in column 2 of row 1, to be looked for later among the
    // titles. It moves the active column, which is why column 3 is set again below.
    const QString titoloPrima = [&] {
        cla.setCol(2);
        return cla.TypeButtonText();
    }();
    cla.setCol(3);
    // Turns this header cell from a button into a plain one, before the snapshot, so the change
    // belongs to the state to restore.
    cla.setCellType(grid::CellType::Edit);
    const test::IstantaneaGriglia primaCla = test::IstantaneaGriglia::di(cla);
    QStringList titoli;
    banco.opzioni = [](frmStampa &f) {
        f.cmbSel->setCurrentIndex(0);
        f.chkAnte->setChecked(true);
    };
    banco.stampaDaAnteprima = false;
    banco.duranteAnteprima = [&] {
        // The report inserts a column in front, so view column 2 is read at 3 and view column 3,
        // the one without a button, at 4. The titles stand in row 3, below the report's title and
        // the hidden row 2.
        for (int c = 1; c <= 4; ++c)
            titoli << cla.GetText(c, 3);
        titoli << cla.GetText(3, 1) << (cla.isRowHidden(2) ? QStringLiteral("nascosta") : QString());
    };
    esegui(ReportStampa, PaginaClassificaSerieA, sempre(ReportClassificaSerieA(cla, banco.lega)));
    // Four titles, the heading and the hidden mark: exactly 6 also shows that the preview opened
    // once.
    ASSERT_EQ(titoli.size(), 6);
    EXPECT_EQ(titoli[0], QString()) << "the inserted column";
    EXPECT_EQ(titoli[2], titoloPrima);
    EXPECT_EQ(titoli[3], QString()) << "no button, no title";
    EXPECT_EQ(titoli[4], QStringLiteral("Classifica Serie A"));
    EXPECT_EQ(titoli[5], QStringLiteral("nascosta"));
    // Closing the preview without printing sends nothing to the printer.
    EXPECT_TRUE(banco.stampante.stampe.isEmpty());

    banco.opzioni = [](frmStampa &f) { f.cmbSel->setCurrentIndex(2); };
    banco.ui.queueFolder(banco.uscita());
    esegui(ReportEsporta, PaginaClassificaSerieA, sempre(ReportClassificaSerieA(cla, banco.lega)));
    const QString xls = uscita(QStringLiteral("Classifica Serie A 2006.xlsx"));
    ASSERT_TRUE(QFileInfo(xls).isFile());
    EXPECT_EQ(test::NomeFoglioXlsx(xls), QStringLiteral("Classifica Serie A"));
    // The same place as in the preview: column 3, row 1.
    EXPECT_EQ(test::CelleXlsx(xls).value(QStringLiteral("C1")).testo, QStringLiteral("Classifica Serie A"));
    EXPECT_TRUE(test::IstantaneaGriglia::di(cla) == primaCla);
    EXPECT_TRUE(cla.GridShowVert() && cla.Protect() && cla.Visible());

    banco.scegli(5);
    esegui(ReportInvia, PaginaClassificaSerieA, sempre(ReportClassificaSerieA(cla, banco.lega)));
    ASSERT_EQ(banco.posta.size(), 1);
    EXPECT_EQ(banco.posta[0].oggetto, QStringLiteral("Classifica di Serie A [Lega Amici]"));
    EXPECT_EQ(banco.posta[0].testo, QStringLiteral("Classifica generata con Quorvane in allegato"));
}

TEST_F(ReportVisteTest, TopFlopFillsThePrintGridAndEmptiesItAgain)
{
    // Builds one side of the sheet: the first rows go to the starters, the rest to the bench.
    // Names sit in the second cell with a colour that changes from row to row, and the player's id
    // in the last.
    auto undici = [&](int primo, int titolari, int riserve, TabellaSorgente &tit, TabellaSorgente &ris) {
        const grid::Colour colori[] = {grid::colour::Olive, grid::colour::Green, grid::colour::DarkRed, grid::colour::Navy};
        for (int i = 0; i < titolari + riserve; ++i) {
            const qint32 id = stagione.archivio.giocatori.value(primo + i);
            QList<CellaSorgente> riga{{QString()},
                                      {QStringLiteral("Giocatore %1 (Squadra)").arg(primo + i), colori[i % 4]},
                                      {QStringLiteral("6,5")},
                                      {QString()},
                                      {QString()},
                                      {QString::number(id)}};
            (i < titolari ? tit : ris).aggiungiRiga(riga);
        }
    };
    DatiTopFlop dati;
    dati.tipo = 0;
    dati.giornata = 12;
    // The two calls take players 0 to 17 and 40 to 54, so no name can turn up on both sides.
    undici(0, 11, 7, dati.topTitolari, dati.topRiserve);
    undici(40, 11, 4, dati.flopTitolari, dati.flopRiserve);
    dati.totaleTop = QStringLiteral("71,5");
    dati.totaleFlop = QStringLiteral("40");
    // Does not convert to a number, so the default of 1 has to appear in the heading, as "Aff.
    // minima: 1%".
    dati.minAff = QStringLiteral("non un numero");

    grid::Grid foglio;
    foglio.setMaxCols(11);
    foglio.setGridShowHoriz(false);
    QList<QStringList> viste;
    banco.opzioni = [](frmStampa &f) {
        f.cmbSel->setCurrentIndex(0);
        f.chkAnte->setChecked(true);
    };
    // The sheet is filled only for the length of the output, so its text is gathered while the
    // preview is open: the heading column, the top names and the flop names, parted by a bar.
    banco.duranteAnteprima = [&] {
        QStringList t;
        for (int r = 1; r <= foglio.MaxRows(); ++r)
            t << foglio.GetText(3, r) + u'|' + foglio.GetText(5, r) + u'|' + foglio.GetText(10, r);
        viste << t;
    };
    esegui(ReportStampa, PaginaTopFlop, sempre(ReportTopFlop(stagione.db(), foglio, dati, banco.lega)));
    ASSERT_EQ(viste.size(), 1);
    const QStringList &v = viste[0];
    ASSERT_GE(v.size(), 25);
    EXPECT_EQ(v[0].section(u'|', 0, 0), QStringLiteral("Top & Flop"));
    EXPECT_EQ(v[1].section(u'|', 0, 0), QStringLiteral("Relativo alla giornata: 12a di Serie A"));
    EXPECT_EQ(v[2].section(u'|', 0, 0), QStringLiteral("Calcolata in base alle Fantamedie, Aff. minima: 1%"));
    // Eleven starters on each side fill rows 6 to 16; the list counts from 0, hence r - 1. The
    // totals follow in row 17 and an empty row 18.
    for (int r = 6; r <= 16; ++r) {
        EXPECT_FALSE(v[r - 1].section(u'|', 1, 1).isEmpty()) << r;
        EXPECT_FALSE(v[r - 1].section(u'|', 2, 2).isEmpty()) << r;
    }
    EXPECT_EQ(v[16].section(u'|', 1, 1), QStringLiteral("Totale: "));
    EXPECT_EQ(v[16].section(u'|', 2, 2), QStringLiteral("Totale: "));
    EXPECT_TRUE(v[17].section(u'|', 1).remove(u'|').isEmpty());
    // Seven reserves on the top side reach row 25, four on the flop side row 22; below that the
    // flop column has to be empty.
    for (int r = 19; r <= 25; ++r)
        EXPECT_FALSE(v[r - 1].section(u'|', 1, 1).isEmpty()) << r;
    for (int r = 19; r <= 22; ++r)
        EXPECT_FALSE(v[r - 1].section(u'|', 2, 2).isEmpty()) << r;
    for (int r = 23; r <= v.size(); ++r)
        EXPECT_TRUE(v[r - 1].section(u'|', 2, 2).isEmpty()) << r;
    EXPECT_EQ(foglio.MaxRows(), 0) << "emptied after the report";
    EXPECT_FALSE(foglio.GridShowHoriz()) << "printing leaves the lines alone";

    // A second run with shorter benches starts from an empty sheet.
    dati.topRiserve = {};
    // Type 2 reads the range from da and a, where type 0 read the single round; the second heading
    // line shows which was used.
    dati.tipo = 2;
    dati.da = 3;
    dati.a = 10;
    viste.clear();
    esegui(ReportStampa, PaginaTopFlop, sempre(ReportTopFlop(stagione.db(), foglio, dati, banco.lega)));
    ASSERT_EQ(viste.size(), 1);
    EXPECT_EQ(viste[0].value(1).section(u'|', 0, 0), QStringLiteral("Relativo alla serie di giornate: da 3 a 10"));
    for (int r = 19; r <= viste[0].size(); ++r)
        EXPECT_TRUE(viste[0][r - 1].section(u'|', 1, 1).isEmpty()) << r;

    // Written with the lines off, then both on; the names and texts of the mail.
    banco.scegli(5);
    esegui(ReportInvia, PaginaTopFlop, sempre(ReportTopFlop(stagione.db(), foglio, dati, banco.lega)));
    ASSERT_EQ(banco.posta.size(), 1);
    // The file name drops the ampersand, the subject and the text of the mail keep it.
    EXPECT_EQ(banco.posta[0].nomi, QStringList{QStringLiteral("Top Flop Lega Amici.xlsx")});
    EXPECT_EQ(banco.posta[0].oggetto, QStringLiteral("Top & Flop [Lega Amici]"));
    EXPECT_EQ(banco.posta[0].testo, QStringLiteral("Top & Flop generata con Quorvane in allegato"));
    // The horizontal lines were off before this run: writing a workbook turns both on, printing
    // did not.
    EXPECT_TRUE(foglio.GridShowHoriz() && foglio.GridShowVert());
    EXPECT_EQ(foglio.MaxRows(), 0);
    // Off again, so that the tab text run can show that it does not touch them.
    foglio.setGridShowHoriz(false);
    banco.scegli(6);
    esegui(ReportInvia, PaginaTopFlop, sempre(ReportTopFlop(stagione.db(), foglio, dati, banco.lega)));
    EXPECT_FALSE(foglio.GridShowHoriz()) << "tab text leaves the lines alone";
}

// Needs no fixture, as the options are read from the texts alone.
TEST(ReportTopFlopOpzioni, StoredTextsThatDoNotConvertReadAsTheirDefaults)
{
    struct Caso
    {
        const char *ordine, *minAff, *giocT, *giocL, *maglia;
        int attesoOrdine, attesoMinAff;
        bool tesserati, liberi, nomi;
    };
    // "5%" is no number and gives 1, not 5, while "0" is one and stays 0. "vero?" falls back to
    // true for giocT, but "False" converts and switches giocL off. For maglia "2" counts as true,
    // and "no" falls back to false.
    const Caso casi[] = {
        {"", "", "", "", "", 0, 1, true, true, false},
        {"1", "5", "1", "0", "2", 1, 5, true, false, true},
        {"x", "5%", "vero?", "False", "no", 0, 1, true, false, false},
        {"0", "0", "0", "1", "0", 0, 0, false, true, false},
    };
    for (const Caso &c : casi) {
        DatiTopFlop d;
        d.ordine = QString::fromUtf8(c.ordine);
        d.minAff = QString::fromUtf8(c.minAff);
        d.giocT = QString::fromUtf8(c.giocT);
        d.giocL = QString::fromUtf8(c.giocL);
        d.maglia = QString::fromUtf8(c.maglia);
        const OpzioniTopFlop o = LeggiOpzioniTopFlop(d);
        EXPECT_EQ(o.ordine, c.attesoOrdine) << c.ordine;
        EXPECT_EQ(o.minAff, c.attesoMinAff) << c.minAff;
        EXPECT_EQ(o.tesserati, c.tesserati) << c.giocT;
        EXPECT_EQ(o.liberi, c.liberi) << c.giocL;
        EXPECT_EQ(o.nomiFantasquadre, c.nomi) << c.maglia;
    }
}
