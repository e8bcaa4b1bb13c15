/*
 * Carries out one report from the confirmed options to the restored grid. EseguiReport asks for
 * the options first and for the kind second, then hands both to a Report, which dresses the grid,
 * prints it or has it written and sent, and undoes the dressing. The grid itself is the shared
 * state: each step changes its settings in place, so preparation, output and restore must run in
 * that order. The free functions work out the values these steps use, such as formats, page texts
 * and the starting folder.
 */
#include "output/reports/CorniceReport.h"

#include "common/OutsidePrograms.h"
#include "output/PrintSequence.h"
#include "output/reports/ScritturaReport.h"
#include "platform/grid/Grid.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace qvr::output {

// The destinations after printing run in groups of three in the order of FormatoReport, so the
// remainder gives the format: 8 becomes (8 - 1) % 3 = 1, Excel.
int FormatoDiDestinazione(int destinazione)
{
    if (destinazione < 1 || destinazione >= kDestinazioni)
        return -1;
    return (destinazione - 1) % 3;
}

QString EstensioneFormato(int formato)
{
    switch (formato) {
    case FormatoHtm:
        return QStringLiteral(".htm");
    case FormatoXls:
        // The grid writes today's Excel workbook, which is named as one.
        return QStringLiteral(".xlsx");
    default:
        return QStringLiteral(".tab");
    }
}

// Doubles each slash, so "A/B" becomes "A//B". Apply it once only: a second pass would double the
// slashes again.
QString TestoLetterale(const QString &testo)
{
    QString t = testo;
    return t.replace(u'/', QStringLiteral("//"));
}

// Only the league's values are escaped here. The piece goes in raw because it carries codes of its
// own, such as the "/fb1" that makes the league name bold, so a caller that puts user text into it
// must escape that text first.
QString IntestazioneReport(const QString &pezzo, const TestiLega &lega)
{
    return QStringLiteral("/fz\"7\"/fn\"Verdana\" /fi1") + ui::appTitle().trimmed() + pezzo
        + TestoLetterale(lega.nome.trimmed()) + QStringLiteral("/fb0 anno /fb1") + TestoLetterale(lega.anno.trimmed())
        + QStringLiteral("/fb0, Stagione /fb1") + TestoLetterale(lega.stagione.trimmed()) + QStringLiteral("/fb0");
}

QString PiePaginaReport()
{
    return QStringLiteral("/fz\"7\"/fn\"Verdana\"/cPagina /p di /pc");
}

// Takes the raw name and escapes it itself.
QString PiePaginaReport(const QString &davanti)
{
    return QStringLiteral("/fz\"7\"/fn\"Verdana\"/c") + TestoLetterale(davanti) + QStringLiteral(": Pagina /p di /pc");
}

// Keeps the grid's address, so the grid must outlive the result. Fields not set here keep the
// defaults of TipoReport, the footer among them.
TipoReport TipoConTesti(grid::Grid &griglia, const TestiTipo &testi, const TestiLega &lega)
{
    TipoReport t;
    t.griglia = &griglia;
    t.nomeBase = testi.nomeBase;
    t.intestazione = IntestazioneReport(testi.pezzoIntestazione, lega);
    t.suffissoLavoro = testi.suffissoLavoro;
    t.foglioExcel = testi.foglioExcel;
    t.parolaOggetto = testi.parolaOggetto;
    t.testoPosta = testi.testoPosta;
    return t;
}

// Destinations 7 to 9, export and send together, are never preselected; the user has to pick them
// in the window.
int DestinazioneIniziale(qint16 operazione, int esportazioniFormato, int inviiFormato)
{
    switch (operazione) {
    case ReportStampa:
        return 0;
    case ReportEsporta:
        return esportazioniFormato == 0 ? 1 : esportazioniFormato == 1 ? 2 : 3;
    case ReportInvia:
        return inviiFormato == 0 ? 4 : inviiFormato == 1 ? 5 : 6;
    default:
        return -1;
    }
}

QString CartellaIniziale(const ServiziReport &s)
{
    QString cartella = s.cartellaDestinazione ? s.cartellaDestinazione->trimmed() : QString();
    if (cartella.isEmpty()) {
        cartella = s.esportazioniCartella.trimmed();
        // Fills the caller's shared folder even though the services are const, and before the
        // folder is known to exist.
        if (s.cartellaDestinazione)
            *s.cartellaDestinazione = cartella;
    }
    for (const QString &candidata : {cartella, s.esportazioniCartella.trimmed(), s.cartellaDati.trimmed()})
        if (!candidata.isEmpty() && QFileInfo(candidata).isDir())
            return candidata;
    // Reached when no candidate exists on disk, so the result may be a missing folder or empty.
    return s.cartellaDati.trimmed();
}

namespace {
namespace THIS_FILE {

// The grid's state for the destination's work, then back: print, or write and send.
class Report
{
public:
    Report(const TipoReport &tipo, const ScelteReport &scelte, ServiziReport &servizi)
        : m_tipo(tipo)
        , m_scelte(scelte)
        , m_s(servizi)
        , m_g(*tipo.griglia)
    {
    }

    void prepara()
    {
        // Left on: the command that asked for the report puts the normal pointer back.
        MouseAttesa(m_s.ui);
        // The window goes on showing the grid as it was while it is dressed and hidden.
        if (m_tipo.nascondeGriglia) {
            m_g.setFrozenView(true);
            m_g.setVisible(false);
        }
        m_g.setPrintColor(m_scelte.colore);
        if (m_scelte.soloPrimePagine) {
            m_g.setPrintType(grid::PrintPages);
            m_g.setPrintPageEnd(ultimaPaginaDaStampare(m_scelte.numeroPagine));
        } else {
            m_g.setPrintType(grid::PrintAll);
        }
        if (!m_tipo.casellaGriglia.isEmpty())
            m_g.setPrintGrid(m_scelte.casella(m_tipo.casellaGriglia));
        // Set before the hook runs, so an exception inside the dressing still makes ripristina
        // undo it.
        m_vestita = true;
        if (m_tipo.veste)
            m_tipo.veste(m_g);
        m_g.setPrintHeader(m_tipo.intestazione);
        m_g.setPrintFooter(m_tipo.piePagina);
        m_g.setPrintJobName(ui::appTitle().trimmed() + m_tipo.suffissoLavoro);
        m_g.setPrintSmartPrint(true);
        if (m_tipo.nascondeIntestazioni)
            m_g.setDisplayColHeaders(false);
        if (m_tipo.dopoPagine)
            m_tipo.dopoPagine(m_g);
        // PerFile kinds wait for scriviEInvia, so a printout leaves their lines as they were.
        if (m_tipo.linee == LineeReport::Sempre)
            applicaLinee();
    }

    void esegui()
    {
        // With -1, nothing selected, neither branch runs; the grid is still dressed and restored.
        const int d = m_scelte.destinazione;
        if (d == 0)
            stampa();
        else if (d > 0 && d < kDestinazioni)
            scriviEInvia(d);
    }

    // Runs on every path once the grid was touched, whatever happened on the way.
    void ripristina()
    {
        if (!m_vestita)
            return;
        m_vestita = false;
        if (m_tipo.intestazioniAlRipristino)
            m_g.setDisplayColHeaders(true);
        if (m_tipo.svesti)
            m_tipo.svesti(m_g);
        if (m_tipo.linee == LineeReport::Sempre) {
            m_g.setGridShowHoriz(true);
            m_g.setGridShowVert(true);
        }
        if (m_tipo.nascondeGriglia) {
            m_g.setVisible(true);
            m_g.setFrozenView(false);
        }
    }

    // The lines of a file destination, left as the kind wants them whatever the outcome.
    void chiudiLinee()
    {
        // Reached after a normal write and again from the exception path; the flag makes it act
        // once, and only if the lines were changed.
        if (!m_lineePerFile)
            return;
        m_lineePerFile = false;
        m_g.setGridShowHoriz(m_tipo.lineeFinaliOrizz);
        m_g.setGridShowVert(m_tipo.lineeFinaliVert);
    }

private:
    bool statoLinee() const
    {
        // A named box wins over statoLinee, and without either the lines are on. A greyed box
        // counts as on, one missing from the choices as off.
        if (!m_tipo.casellaGriglia.isEmpty())
            return m_scelte.casella(m_tipo.casellaGriglia);
        return m_tipo.statoLinee.value_or(true);
    }
    void applicaLinee()
    {
        const bool on = statoLinee();
        m_g.setGridShowHoriz(on);
        m_g.setGridShowVert(on);
    }

    void stampa()
    {
        // A count of 0 prints one copy, 250 prints 99.
        const int copie = std::clamp(m_scelte.copie, 1, 99);
        // A preview that was asked for but has no service counts as refused, so nothing is
        // printed.
        if (m_scelte.anteprima && !(m_s.anteprima && m_s.anteprima(m_g)))
            return;
        // Checked after the preview, which can therefore be shown without a printer.
        if (!m_s.stampante) {
            m_s.ui.critical(QStringLiteral("Nessuna stampante disponibile: la stampa non è stata eseguita."));
            return;
        }
        StampaControllata motore(*m_s.stampante);
        grid::PrintEngine *prima = m_g.printEngine();
        m_g.setPrintEngine(&motore);
        // Each copy is a separate print action, and the first failure stops the rest.
        for (int i = 0; i < copie && !motore.fallita; ++i)
            m_g.setAction(grid::ActionPrint);
        m_g.setPrintEngine(prima);
        motore.diciEsito(m_s.ui);
    }

    void scriviEInvia(int d)
    {
        const int formato = FormatoDiDestinazione(d);
        // Destination 9 also writes tab text, yet it takes the lines, unlike 3 and 6.
        if (m_tipo.linee == LineeReport::PerFile && d != 3 && d != 6) {
            m_lineePerFile = true;
            applicaLinee();
        }
        ScritturaReport scrittura{m_s, m_tipo, m_g};
        scrittura.esegui(d, formato, m_scelte.ottimizzaHtml);
        chiudiLinee();
    }

    const TipoReport &m_tipo;
    const ScelteReport &m_scelte;
    ServiziReport &m_s;
    grid::Grid &m_g;
    bool m_vestita = false;
    bool m_lineePerFile = false;
};

} // namespace THIS_FILE
} // namespace

void EseguiReport(qint16 operazione, int pagina, const std::function<std::optional<TipoReport>()> &tipo,
                  ServiziReport &s)
{
    if (!s.opzioni)
        return;
    const std::optional<ScelteReport> scelte =
        s.opzioni(pagina, DestinazioneIniziale(operazione, s.esportazioniFormato, s.inviiFormato));
    // Cancelling ends here, before the kind is requested or the grid touched.
    if (!scelte)
        return;
    const std::optional<TipoReport> scelto = tipo ? tipo() : std::nullopt;
    if (!scelto || !scelto->griglia) {
        // As a report's own end: the command that asked for it puts the normal pointer back.
        MouseAttesa(s.ui);
        return;
    }
    THIS_FILE::Report report(*scelto, *scelte, s);
    try {
        report.prepara();
        report.esegui();
    } catch (...) {
        // Lines first, then the undressing, the same order as on the normal path.
        report.chiudiLinee();
        report.ripristina();
        RimuoviLavoro(s);
        throw;
    }
    report.ripristina();
}

} // namespace qvr::output
