/*
 * Runs the printable reports of the active view window. ReportDelleViste hands out a table of
 * routines by kind code; a routine looks up its controls by name, wraps the building of the report
 * in a deferred function and gives it to EseguiReport with the services for options, preview,
 * export and sending. The lookups come first, so a missing control stops the report before that
 * call. DialoghiReport supplies the options window and the preview, created on first use and kept;
 * both answer through a text field that is cleared before showing and read right after.
 */
#include "output/gui/ReportFinestre.h"

#include "common/gui/ImageCombo.h"
#include "db/settings/LeagueOptions.h"
#include "db/settings/LeagueSettingByIndex.h"
#include "output/gui/frmPreview.h"
#include "output/gui/frmStampa.h"
#include "output/reports/ReportViste.h"
#include "platform/grid/gui/GridPicture.h"
#include "platform/grid/gui/GridView.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>
#include <map>

namespace qvr::output {

DialoghiReport::DialoghiReport(grid::PrinterSetup &stampante, SmartDialogs &posizioni, ui::Ui &ui, QWidget *genitore)
    : QObject(genitore)
    , m_stampante(stampante)
    , m_posizioni(posizioni)
    , m_ui(ui)
    , m_genitore(genitore)
{
    // `di` finds the object by this name among the direct children of the window, so the name here
    // and there must stay equal.
    setObjectName(QStringLiteral("DialoghiReport"));
}

DialoghiReport::~DialoghiReport()
{
    // Deleting a null pointer does nothing, so a window never created, or already destroyed with
    // its parent, needs no test.
    delete m_stampa.data();
    delete m_anteprima.data();
}

DialoghiReport *DialoghiReport::di(QObject &finestra)
{
    // The class has no Q_OBJECT macro, so Qt cannot search for its type: the search goes by
    // QObject and name, and the dynamic_cast checks the real type.
    return dynamic_cast<DialoghiReport *>(
        finestra.findChild<QObject *>(QStringLiteral("DialoghiReport"), Qt::FindDirectChildrenOnly));
}

frmStampa &DialoghiReport::stampa()
{
    // The program folder is handed over only when the window is created, so `cartellaProgramma`
    // must be set before the first call. A later change does not reach an existing window.
    if (!m_stampa) {
        m_stampa = new frmStampa(m_stampante, m_posizioni, m_ui, m_genitore.data());
        m_stampa->OffriOttimizzazioneHtml(cartellaProgramma);
    }
    return *m_stampa;
}

frmPreview &DialoghiReport::anteprima()
{
    if (!m_anteprima)
        m_anteprima = new frmPreview(m_posizioni, m_ui, m_genitore.data());
    return *m_anteprima;
}

namespace {
namespace THIS_FILE {

// The callers read the window's answer as soon as this returns, so a custom `mostra` must have the
// answer in place before it comes back, as exec() does by blocking.
void mostraModale(const std::function<void(QDialog &)> &mostra, QDialog &finestra)
{
    if (mostra)
        mostra(finestra);
    else
        finestra.exec();
}

} // namespace THIS_FILE
} // namespace

ScelteReport ScelteDaFinestra(const frmStampa &f)
{
    ScelteReport s;
    s.destinazione = f.cmbSel->currentIndex();
    s.colore = f.chkColore->isChecked();
    s.soloPrimePagine = f.chkPag->isChecked();
    s.numeroPagine = f.txtNumPag->text();
    s.anteprima = f.chkAnte->isChecked();
    // Text that is no number converts to 0 and so gives 1 copy; "150" gives 99 and " 3 " gives 3.
    s.copie = std::clamp(f.txtCopie->text().trimmed().toInt(), 1, 99);
    s.ottimizzaHtml = f.chkOptimizeHTML->isChecked();
    // The boxes are stored under their object names with Qt's state number, 0 for unchecked and 2
    // for checked, so renaming a box changes the key.
    for (const QCheckBox *casella : {f.chkGrigliaCal, f.chkGrigliaReg, f.chkGrigliaTop, f.chkSerieAGriglia})
        s.caselle.insert(casella->objectName(), int(casella->checkState()));
    return s;
}

std::optional<ScelteReport> DialoghiReport::opzioni(int pagina, int destinazione)
{
    frmStampa &f = stampa();
    f.txtTipo->setText(QString::number(pagina));
    if (destinazione >= 0)
        f.cmbSel->setCurrentIndex(destinazione);
    // An answer left from an earlier report must not count for this one.
    f.txtRetval->clear();
    THIS_FILE::mostraModale(mostra, f);
    if (f.txtRetval->text() != QLatin1String("True"))
        return std::nullopt;
    return ScelteDaFinestra(f);
}

bool DialoghiReport::mostraAnteprima(grid::Grid &griglia)
{
    frmPreview &f = anteprima();
    f.collega(griglia);
    // The preview is kept between reports, so an old "True" would otherwise still be there if the
    // window were closed without an answer.
    f.txtRetval()->clear();
    THIS_FILE::mostraModale(mostra, f);
    return f.txtRetval()->text() == QLatin1String("True");
}

namespace {
namespace THIS_FILE {

// The controls of the active view that a report reads, found by their names. The first one
// missing is named to the user, once.
class ControlliVista
{
public:
    ControlliVista(QWidget &vista, ui::Ui &ui)
        : m_vista(vista)
        , m_ui(ui)
    {
    }

    // Returns null when the control is missing, after the user was told. Callers may look up
    // several controls in a row and test them together, since later misses stay silent.
    template <class T> T *trova(const char *nome)
    {
        T *c = m_vista.findChild<T *>(QLatin1String(nome));
        if (!c)
            manca(QLatin1String(nome));
        return c;
    }

    // Tries a visible GridView first and then a bare Grid of the same name; the name is reported
    // only when both searches fail.
    grid::Grid *griglia(const char *nome)
    {
        if (auto *v = m_vista.findChild<grid::GridView *>(QLatin1String(nome)))
            return &v->grid();
        // A print grid the view keeps without showing it.
        if (auto *g = m_vista.findChild<grid::Grid *>(QLatin1String(nome)))
            return g;
        manca(QLatin1String(nome));
        return nullptr;
    }

    // The pictures "imgT1", "imgT2", ... (or "imgT_1", ...), in the order of their numbers;
    // the pictures are optional.
    QList<QByteArray> immagini(const QString &nome) const
    {
        // For "imgT" this accepts "imgT3" and "imgT_3" but not "imgTot3"; the anchors keep out
        // labels that merely contain the name.
        const QRegularExpression modello(QStringLiteral("^%1_?(\\d+)$").arg(QRegularExpression::escape(nome)));
        std::map<int, QByteArray> perNumero;
        for (QLabel *l : m_vista.findChildren<QLabel *>()) {
            const QRegularExpressionMatch m = modello.match(l->objectName());
            if (!m.hasMatch())
                continue;
            const QPixmap p = l->pixmap();
            // A label without a picture still takes its number, with an empty entry.
            perNumero[m.captured(1).toInt()] = p.isNull() ? QByteArray() : grid::encodePicture(p.toImage());
        }
        QList<QByteArray> elenco;
        if (perNumero.empty())
            return elenco;
        // Gaps are filled so that position keeps its meaning: labels 1, 2 and 4 give four entries
        // with the third empty, and number n is at index n - 1.
        for (int n = 1; n <= perNumero.rbegin()->first; ++n)
            elenco.append(perNumero.count(n) ? perNumero[n] : QByteArray());
        return elenco;
    }

    // False from the first failed lookup on, which lets `esegui` stop even when the code that
    // asked for the control did not test the pointer.
    bool completi() const { return !m_mancante; }

private:
    void manca(const QString &nome)
    {
        if (m_mancante)
            return;
        m_mancante = true;
        m_ui.exclamation(QStringLiteral("Impossibile completare l'operazione: nella finestra attiva manca il controllo ")
                         + nome + QStringLiteral("."));
    }

    QWidget &m_vista;
    ui::Ui &m_ui;
    bool m_mancante = false;
};

QString testoCombo(const QComboBox *c)
{
    // An ImageCombo is asked for the text of the entry through its own `testo`; a plain combo, or
    // one with nothing chosen, gives its current text.
    if (const auto *immagini = qobject_cast<const ImageCombo *>(c); immagini && c->currentIndex() >= 0)
        return immagini->testo(c->currentIndex());
    return c->currentText();
}

// Accepts null, so the result of `trova` can be passed straight in. A missing combo and one
// without a choice both give 0; `completi` tells them apart.
int datoCombo(const QComboBox *c)
{
    return c && c->currentIndex() >= 0 ? c->itemData(c->currentIndex()).toInt() : 0;
}

// The tab in front, counted from 1 as the views count them; 0 when there is none.
int schedaScelta(const QTabWidget *t)
{
    return t->currentIndex() + 1;
}

TestiLega testiLega(LeagueDb &db)
{
    return TestiLega{GetParametroLega(db, ParametroLega::Nome).toString(),
                     GetParametroLega(db, ParametroLega::Stagione).toString(),
                     GetParametroLega(db, ParametroLega::AnnoArchivio).toString()};
}

class Reports
{
public:
    // Keeps a copy of the environment: fields the caller changes in its own struct afterwards are
    // not seen here, while the std::function members are called anew at each report.
    explicit Reports(const AmbienteReport &a) : m_a(a) {}

    // One report: the active view's controls, the services, the frame.
    void esegui(qint16 &operazione, int pagina,
                const std::function<std::optional<std::function<std::optional<TipoReport>()>>(ControlliVista &)> &prepara)
    {
        // Without a view, a user interface or a league nothing happens and no message is shown.
        QWidget *vista = m_a.vistaAttiva ? m_a.vistaAttiva() : nullptr;
        if (!vista || !m_a.ui || !m_a.lega)
            return;
        ControlliVista controlli(*vista, *m_a.ui);
        // Two levels of optional: an empty result here means the controls were not all there,
        // while an empty result from the inner function, called later, means there is no report to
        // make.
        const auto tipo = prepara(controlli);
        if (!tipo || !controlli.completi())
            return;
        ServiziReport s(*m_a.ui);
        s.cartellaDati = m_a.cartellaDati;
        s.cartellaProgramma = m_a.cartellaProgramma;
        // Callbacks that were not supplied fall back to the data folder for the exports and to
        // format 0.
        s.esportazioniCartella = m_a.esportazioniCartella ? m_a.esportazioniCartella() : m_a.cartellaDati;
        s.esportazioniFormato = m_a.esportazioniFormato ? m_a.esportazioniFormato() : 0;
        s.inviiFormato = m_a.inviiFormato ? m_a.inviiFormato() : 0;
        s.cartellaDestinazione = m_a.cartellaDestinazione;
        s.lega = testiLega(*m_a.lega);
        // With no `dialoghi` the two window services are not set here. The lambdas hold the bare
        // pointer, so the object must live as long as the report runs.
        if (m_a.dialoghi) {
            DialoghiReport *d = m_a.dialoghi;
            s.opzioni = [d](int p, int dest) { return d->opzioni(p, dest); };
            s.anteprima = [d](grid::Grid &g) { return d->mostraAnteprima(g); };
        }
        s.invia = m_a.invia;
        s.scegliCartella = m_a.scegliCartella;
        s.stampante = m_a.stampante;
        EseguiReport(operazione, pagina, *tipo, s);
    }

    using Tipo = std::function<std::optional<TipoReport>()>;
    using Preparato = std::optional<Tipo>;

    // A kind on one grid, whose values are read when the options were confirmed.
    template <class F> static Preparato suGriglia(grid::Grid *g, F costruisci)
    {
        // A null grid was already reported by `griglia`, so this only passes the failure on.
        if (!g)
            return std::nullopt;
        // The grid is captured by pointer and read when the function is called, so it must outlive
        // the wait in between.
        return Tipo([g, costruisci]() -> std::optional<TipoReport> { return costruisci(*g); });
    }

    // Does not test the league pointer: it may be called only from code run through `esegui`,
    // which has checked it.
    TestiLega lega() const { return testiLega(*m_a.lega); }

    QHash<QString, RoutineReport> tutti()
    {
        QHash<QString, RoutineReport> r;
        // The routines share one heap copy of this object, because the Reports they are made from
        // is a temporary that is gone once the table is returned.
        auto self = std::make_shared<Reports>(*this);
        r.insert(QStringLiteral("CALENDARIO"), [self](qint16 &op) { self->calendario(op); });
        r.insert(QStringLiteral("TOP"), [self](qint16 &op) { self->interrogazione(op); });
        r.insert(QStringLiteral("CLASSIFICA"), [self](qint16 &op) { self->classifica(op); });
        r.insert(QStringLiteral("REGVOTI"), [self](qint16 &op) { self->registro(op); });
        r.insert(QStringLiteral("SERIEA"), [self](qint16 &op) { self->serieA(op); });
        r.insert(QStringLiteral("TFLOP"), [self](qint16 &op) { self->topFlop(op); });
        return r;
    }

private:
    void calendario(qint16 &op)
    {
        esegui(op, PaginaCalendario, [this](ControlliVista &c) {
            return suGriglia(c.griglia("grdCal"), [this](grid::Grid &g) { return ReportCalendario(g, lega()); });
        });
    }

    void interrogazione(qint16 &op)
    {
        esegui(op, PaginaInterrogazione, [this](ControlliVista &c) -> Preparato {
            auto *schede = c.trova<QTabWidget>("tabctrl");
            auto *query = c.trova<QComboBox>("cmbQuery");
            grid::Grid *dati = c.griglia("grdDati");
            grid::Grid *confronto = c.griglia("grdComp");
            // Both grids are required although one is printed, because the tab that chooses
            // between them is read only when the inner function runs.
            if (!schede || !query || !dati || !confronto)
                return std::nullopt;
            return Tipo([this, schede, query, dati, confronto]() -> std::optional<TipoReport> {
                // The tab number decides between data and comparison; a number that stands for
                // neither gives no report.
                const std::optional<bool> comparazione = ComparazioneDaScheda(schedaScelta(schede));
                if (!comparazione)
                    return std::nullopt;
                return ReportInterrogazione(*comparazione ? *confronto : *dati, *comparazione, query->currentText(),
                                            lega());
            });
        });
    }

    void classifica(qint16 &op)
    {
        esegui(op, PaginaClassifica, [this](ControlliVista &c) -> Preparato {
            auto *comp = c.trova<QComboBox>("cmbComp");
            auto *gir = c.trova<QComboBox>("cmbGir");
            if (!comp || !gir)
                return std::nullopt;
            return suGriglia(c.griglia("grdCal"), [this, comp, gir](grid::Grid &g) {
                // isHidden looks at the combo's own hidden flag, whereas isVisible would also be
                // false when a parent is not on screen.
                return ReportClassifica(g, SottotitoloClassifica(!comp->isHidden(), comp->currentText(), gir->currentText()),
                                        lega());
            });
        });
    }

    void registro(qint16 &op)
    {
        esegui(op, PaginaRegistro, [this](ControlliVista &c) -> Preparato {
            auto *squadre = c.trova<QComboBox>("cmbI");
            if (!squadre)
                return std::nullopt;
            return suGriglia(c.griglia("grdDati"), [this, squadre](grid::Grid &g) {
                // Goes through `testoCombo` because the team combo may be an ImageCombo.
                return ReportRegistro(g, testoCombo(squadre), lega());
            });
        });
    }

    // The tab in front chooses the report, and its options page, before anything else.
    void serieA(qint16 &op)
    {
        // The view is tested here as well, since the tab must be read before `esegui` can be given
        // its page number.
        QWidget *vista = m_a.vistaAttiva ? m_a.vistaAttiva() : nullptr;
        if (!vista || !m_a.ui)
            return;
        const auto *schede = vista->findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"));
        if (!schede) {
            // This second search is bound to fail too; it is made only for the message that names
            // the missing control.
            ControlliVista(*vista, *m_a.ui).trova<QTabWidget>("SSActiveTabs1");
            return;
        }
        // Tab 1 prints the table from "grdClass". Any other value, including 0 for no tab, prints
        // the calendar from "grdCal".
        if (schedaScelta(schede) == 1)
            esegui(op, PaginaClassificaSerieA, [this](ControlliVista &c) {
                return suGriglia(c.griglia("grdClass"),
                                 [this](grid::Grid &g) { return ReportClassificaSerieA(g, lega()); });
            });
        else
            esegui(op, PaginaCalendarioSerieA, [this](ControlliVista &c) {
                return suGriglia(c.griglia("grdCal"),
                                 [this](grid::Grid &g) { return ReportCalendarioSerieA(g, lega()); });
            });
    }

    void topFlop(qint16 &op)
    {
        esegui(op, PaginaTopFlop, [this](ControlliVista &c) -> Preparato {
            grid::Grid *foglio = c.griglia("grdPrint");
            auto *tipo = c.trova<QLineEdit>("txtTipo");
            grid::Grid *tTit = c.griglia("grdTTit");
            grid::Grid *tRis = c.griglia("grdTRis");
            grid::Grid *fTit = c.griglia("grdFTit");
            grid::Grid *fRis = c.griglia("grdFRis");
            auto *tTot = c.trova<QLabel>("lblTTot");
            auto *fTot = c.trova<QLabel>("lblFTot");
            if (!foglio || !tipo || !tTit || !tRis || !fTit || !fRis || !tTot || !fTot)
                return std::nullopt;
            DatiTopFlop d;
            // Text that is no number counts as type 0. Type 0 reads one matchday combo, type 1
            // reads none, and the other types read the two ends of a range, so a view needs only
            // the combos of its own type.
            d.tipo = tipo->text().trimmed().toInt();
            if (d.tipo == 0) {
                d.giornata = datoCombo(c.trova<QComboBox>("cmbGiornata"));
            } else if (d.tipo != 1) {
                d.da = datoCombo(c.trova<QComboBox>("cmbDa"));
                d.a = datoCombo(c.trova<QComboBox>("cmbA"));
            }
            // `datoCombo` has turned a missing combo into 0, which looks like an empty choice, so
            // the lookups are checked once more before the data is gathered.
            if (!c.completi())
                return std::nullopt;
            LeagueDb &db = *m_a.lega;
            d.ordine = GetOpzione(db, QStringLiteral("Top11Ordine"), QString());
            d.minAff = GetOpzione(db, QStringLiteral("Top11MinAff"), QString());
            d.giocT = GetOpzione(db, QStringLiteral("Top11GiocT"), QString());
            d.giocL = GetOpzione(db, QStringLiteral("Top11GiocL"), QString());
            d.maglia = GetOpzione(db, QStringLiteral("Top11Maglia"), QString());
            d.topTitolari = TabellaSorgente::daGriglia(*tTit);
            d.topRiserve = TabellaSorgente::daGriglia(*tRis);
            d.flopTitolari = TabellaSorgente::daGriglia(*fTit);
            d.flopRiserve = TabellaSorgente::daGriglia(*fRis);
            // Pictures are optional: with no matching label the list is empty and the report goes
            // on.
            d.maglieTop = c.immagini(QStringLiteral("imgT"));
            d.maglieFlop = c.immagini(QStringLiteral("imgF"));
            d.totaleTop = tTot->text();
            d.totaleFlop = fTot->text();
            // `d` is captured by value, so tables, pictures and totals are those gathered during
            // preparation; unlike the other reports, only the sheet and the league's texts are
            // reached when the function runs.
            return suGriglia(foglio, [this, d](grid::Grid &g) { return ReportTopFlop(*m_a.lega, g, d, lega()); });
        });
    }

    AmbienteReport m_a;
};

} // namespace THIS_FILE
} // namespace

// The routines own their copy of `ambiente`, so the caller may drop the struct, but the objects
// behind its pointers must outlive the returned table.
QHash<QString, RoutineReport> ReportDelleViste(const AmbienteReport &ambiente)
{
    return THIS_FILE::Reports(ambiente).tutti();
}

} // namespace qvr::output
