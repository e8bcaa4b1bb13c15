// Every help page explains its window in the words the window shows: each page is read as the
// browser shows it, each window is opened on the season's league, and every button, tick box,
// choice, frame and tab the window shows must be named on its page. The same texts must read
// Italian ("Help" on a button is a fault).
#include "app/ContestoApplicazione.h"
#include "app/gui/frmOpzioni.h"
#include "common/Compression.h"
#include "common/GuidaInLinea.h"
#include "common/WindowPlacement.h"
#include "db/archive/gui/frmDuplicaArchivio.h"
#include "db/core/LeagueDb.h"
#include "db/records/SerieARecords.h"
#include "docs/CartellaTemporanea.h"
#include "docs/gui/frmDocCategorie.h"
#include "docs/gui/frmDocProperties.h"
#include "docs/gui/frmDocumenti.h"
#include "engine/grades/GradeContextFromLeague.h"
#include "engine/match/gui/frmCheckFormazioni.h"
#include "engine/match/gui/frmSelSost.h"
#include "league/gui/FinestreSchema.h"
#include "league/gui/frmAcqGiocatore.h"
#include "league/gui/frmAddClassifica.h"
#include "league/gui/frmAutoIncontri.h"
#include "league/gui/frmCalciomercato.h"
#include "league/gui/frmConfBarra.h"
#include "league/gui/frmCreazioneCompetizione.h"
#include "league/gui/frmDivComp.h"
#include "league/gui/frmDivisioni.h"
#include "league/gui/frmEntryInBilancio.h"
#include "league/gui/frmGiornata.h"
#include "league/gui/frmGirone.h"
#include "league/gui/frmGruppo.h"
#include "league/gui/frmImpRosa.h"
#include "league/gui/frmIncontro.h"
#include "league/gui/frmIscriviSquadra.h"
#include "league/gui/frmPassaggio.h"
#include "league/gui/frmRecInfortunato.h"
#include "league/gui/frmRiordMenu.h"
#include "league/gui/frmSetupCompetizione.h"
#include "league/gui/frmSetupLega.h"
#include "matchday/gui/frmAddGioc.h"
#include "matchday/gui/frmBest11.h"
#include "matchday/gui/frmEdSqA.h"
#include "matchday/gui/frmFormazioni.h"
#include "matchday/gui/frmImportazione.h"
#include "matchday/gui/frmImpostazioniBest11.h"
#include "matchday/gui/frmListaNonTrovati.h"
#include "matchday/gui/frmModGioc.h"
#include "matchday/gui/frmModGiornataDiA.h"
#include "matchday/gui/frmRisultati.h"
#include "matchday/gui/frmSelFoto.h"
#include "matchday/gui/frmSelezioneImp.h"
#include "matchday/gui/frmSetupSqA.h"
#include "matchday/gui/frmTrasferisci.h"
#include "matchday/gui/frmVoti.h"
#include "messaging/gui/frmAddCollegamento.h"
#include "messaging/gui/frmAudioMsg.h"
#include "messaging/gui/frmSelIndirizzi.h"
#include "output/gui/frmStampa.h"
#include "output/gui/frmUploadDifferenziale.h"
#include "platform/grid/gui/PrinterSetup.h"
#include "platform/secret/UserSecret.h"
#include "platform/shell/ShellLink.h"
#include "views/gui/DialoghiAlbo.h"
#include "views/gui/frmAlbodoro.h"
#include "views/gui/frmCalendarioA.h"
#include "views/gui/frmCampo.h"
#include "views/gui/frmCampoMemo.h"
#include "views/gui/frmDatiSquadra.h"
#include "views/gui/frmSelezioneColonne.h"
#include "views/gui/frmSerieA.h"
#include "tests/support/Season.h"
#include "tests/support/RegistratoreMuto.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qvr;

namespace {

// A page as the browser shows it: its words, without tags, entities read, blanks folded.
QString testoPagina(int contesto)
{
    // The pages are looked for beside the running test program, not in the temporary folders of
    // the fixture. A page that cannot be opened gives an empty text, which the test reports as a
    // missing page.
    QFile f(PaginaGuidaContesto(QCoreApplication::applicationDirPath(), contesto));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString html = QString::fromUtf8(f.readAll());
    // Scripts and styles go first, with their content, so that a word inside them cannot count as
    // page text. The \1 asks for the closing tag of the same name, the lazy .*? stops at the
    // nearest one instead of swallowing the page between two blocks, and the dot has to match line
    // ends because such blocks span lines.
    html.remove(QRegularExpression(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    // Folding the blanks matters for the search later: a caption broken over two lines in the HTML
    // is found as one phrase.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// A control's text as the user reads it: the access letter's "&" gone, blanks folded, a
// field caption's ":" dropped.
QString comeLetto(QString testo)
{
    // A doubled "&" is a real one and must survive the removal of the access marks, so it is
    // parked as a control character first and put back afterwards. "Top && &Flop:" goes through
    // "Top & Flop:" to "Top & Flop". Removing the marks first would lose both signs.
    testo.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    testo.remove(u'&');
    testo.replace(u'\x01', u'&');
    // Folded before the colon is looked for, because a blank after the colon would hide it.
    testo = testo.simplified();
    if (testo.endsWith(u':'))
        testo.chop(1);
    // Dropping the colon can bare a blank, as in "Voto :", so the ends are trimmed once more.
    return testo.trimmed();
}

// Shown to the user when the window is: a page of a tab counts, whichever tab is in front.
bool mostrato(const QWidget *w, const QWidget *finestra)
{
    // Climbs from the control to the window and stops at the first hidden ancestor. isHidden()
    // asks whether a widget was itself hidden, so a control on a tab in the background is not
    // hidden, but its page is. Such a page sits in the QStackedWidget inside the QTabWidget and is
    // let through for that reason. A control hidden on purpose still fails, since its parent is no
    // stack. The window itself is not tested.
    for (const QWidget *p = w; p && p != finestra; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget *>(p->parentWidget()))
            return false;
    return true;
}

// The texts of the window's controls: buttons, tick boxes, choices, frames and tabs. Controls
// whose text is the league's own data (a newspaper's name) are named by `dati` (object names'
// beginnings) and left to the page's general words.
QStringList testiControlli(QWidget &finestra, const QStringList &dati)
{
    QStringList testi;
    // The text is cleaned before it is compared, so "&Chiudi" on one button and "Chiudi" on
    // another become one entry. Buttons with a picture and no text give an empty string and are
    // left out, as there is nothing to look for on the page.
    const auto aggiungi = [&testi](const QString &t) {
        const QString letto = comeLetto(t);
        if (!letto.isEmpty() && !testi.contains(letto))
            testi << letto;
    };
    // Compares the beginnings of object names, so one entry such as "chkUsaQuot_" covers a whole
    // row of controls made from the data. An empty list excludes nothing. It is applied to
    // buttons, not to frames or tabs.
    const auto diDati = [&dati](const QObject *o) {
        for (const QString &prefisso : dati)
            if (o->objectName().startsWith(prefisso))
                return true;
        return false;
    };
    // findChildren goes through all levels, and QAbstractButton is the base of push buttons, tick
    // boxes, radio buttons and tool buttons, so one pass finds them together.
    for (QAbstractButton *b : finestra.findChildren<QAbstractButton *>())
        if (mostrato(b, &finestra) && !diDati(b))
            aggiungi(b->text());
    for (QGroupBox *g : finestra.findChildren<QGroupBox *>())
        if (mostrato(g, &finestra))
            aggiungi(g->title());
    // Tab titles are not widgets of their own and have to be asked of the tab widget. A tab that
    // has been made invisible is skipped, while one in the background counts.
    for (QTabWidget *t : finestra.findChildren<QTabWidget *>())
        if (mostrato(t, &finestra))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    aggiungi(t->tabText(i));
    return testi;
}

// Words of English a window of the program never shows.
bool inglese(const QString &testo)
{
    // Compiled once and kept for the later calls. The word must stand alone and in this letter
    // case: "Help" and "Apply now" match, "Helper" and "help" do not. A new English word to be
    // caught is added to this list.
    static const QRegularExpression parole(QStringLiteral(
        "\\b(Help|Cancel|Close|Error|Failed|Warning|Browse|Apply|Save|Delete|Remove|Settings|Minimize|Maximize)\\b"));
    return testo.contains(parole);
}

// A computer without a printer, whose setup dialog is refused at once. The print window can then
// open on any machine, and no system dialog can stop the test to wait for a user.
class StampanteFinta : public grid::PrinterSetup
{
public:
    std::optional<grid::PrinterIdentity> currentPrinter() const override { return std::nullopt; }
    bool runSetupDialog(QWidget *) override { return false; }
};

// The views window needs services from the program around it. These open nothing, refresh nothing
// and have no shared pictures, so the window can be shown alone.
class ServiziVisteFinti : public ServiziViste
{
public:
    VistaFinestra *ApriFinestraGiocatore(const std::optional<QString> &, std::optional<qint32>,
                                         std::optional<qint32>) override
    {
        return nullptr;
    }
    void AggiornaTutteLeFinestre() override {}
    void AggiornaVoceElenco(const VistaFinestra &, const QString &) override {}
    frmTemp *ImmaginiCondivise() override { return nullptr; }
};

// A window to examine: made, shown, handed to `esamina`, closed.
using Esame = std::function<void(QWidget &)>;
// The window is shown without a loop of its own, so nothing waits for a user to close it. Showing
// it and letting the pending events run comes before the examination, because a window may still
// arrange its controls at that moment and would otherwise be read half prepared. The caller keeps
// ownership; here it is only hidden again.
void esamina(QWidget &finestra, const Esame &esame)
{
    finestra.show();
    QCoreApplication::processEvents();
    esame(finestra);
    finestra.hide();
}

class GuidaPagine : public ::testing::Test
{
protected:
    // The initialisers use other members: the season's folders and options serve posizioni and
    // compressione, and cartella gives temporanea and segreto their paths. They run in the order
    // of declaration below, not in the order written here.
    GuidaPagine()
        : posizioni(stagione.f.folder.path(), [] { return QString(); })
        , temporanea(cartella.file(QStringLiteral("temp")))
        , compressione(stagione.f.cartellaDati.percorso(), QCoreApplication::applicationDirPath(), stagione.f.opzioni)
        , segreto(cartella.file(QStringLiteral("chiave")))
    {
        // The application context gets a program folder, a document folder and a key file of its
        // own under the temporary folder, and a data folder just after. The options window
        // therefore works apart from the season's data and from the real settings of whoever runs
        // the test.
        ContestoApplicazione::Impostazioni imp;
        imp.cartellaProgramma = cartella.file(QStringLiteral("prog"));
        imp.cartellaDocumenti = cartella.file(QStringLiteral("doc"));
        imp.fileChiaveUtente = cartella.file(QStringLiteral("chiave/user.key"));
        applicazione = std::make_unique<ContestoApplicazione>(ui(), imp);
        applicazione->fissaCartellaDati(CartellaDati(cartella.file(QStringLiteral("dati"))));
    }

    // The league and the scripted user interface both belong to the season, so the windows and the
    // context share one of each.
    LeagueDb &db() { return stagione.db(); }
    ui::ScriptedUi &ui() { return stagione.f.ui; }
    // A team of the season and its name.
    qint32 squadra() { return stagione.squadre.squadre.first(); }

    // The dialogs of the team-data window are shown through its environment's hook.
    AmbienteDatiSquadra ambienteSquadra(const Esame &esame)
    {
        // The hook receives a dialog that is already built and passes it to esamina instead of
        // running it modally, which would block. It holds esame by reference, so the environment
        // may be used only while that examination is alive; the callers below use it within the
        // same call.
        return {db(), posizioni, QString(), [&esame](QDialog &d) { esamina(d, esame); }};
    }

    // Has to stay first, and cartella second: the members after them take paths and options from
    // both when they are built, and are destroyed before them.
    test::Season stagione;
    test::TempDir cartella;
    SmartDialogs posizioni;
    documenti::CartellaTemporanea temporanea;
    Compressione compressione;
    secret::UserSecret segreto;
    // A pointer because the context needs its settings filled in first, which happens in the body
    // of the constructor, after the other members exist.
    std::unique_ptr<ContestoApplicazione> applicazione;
    StampanteFinta stampante;
    ServiziVisteFinti viste;
    test::RegistratoreMuto registratore;
};

// Builds the window on the stack from the arguments that follow the examination, shows it through
// esamina and destroys it on return, so the next entry starts with a fresh one. It fits windows
// that are ready once constructed. One that needs a further call before being shown is written out
// in its entry.
template <class Finestra, class... Argomenti>
void apri(const Esame &esame, Argomenti &&...argomenti)
{
    Finestra finestra(std::forward<Argomenti>(argomenti)...);
    esamina(finestra, esame);
}

} // namespace

TEST_F(GuidaPagine, EveryPageNamesEveryControlOfItsWindowInItsWords)
{
    // The grade context is made once and handed to both windows that need it. Like the empty team
    // box below, it is captured by reference in the table's functions, so both must be declared
    // before the table and outlive it.
    const ContestoVoti voti = ContestoDaLega(db(), stagione.f.competizioni, false);
    QComboBox squadreA;
    struct Pagina
    {
        // One row ties a page number to a window. The name serves the failure messages, and apri
        // must call the examination it is given at least once. It may call it several times if the
        // window has several faces.
        int contesto;
        const char *finestra;
        std::function<void(const Esame &)> apri;
        // The default lets a row leave this out when none of the window's buttons carries league
        // data as its text.
        QStringList dati{};
    };
    // A page number can appear in more than one row: 11100 serves the team data, the field and its
    // memo, and 11320 two transfer windows. That one page must then name the controls of each of
    // them. To cover a new window, add a row here with its page number.
    const QList<Pagina> pagine{
        // The program.
        {12600, "frmOpzioni", [&](const Esame &e) { apri<frmOpzioni>(e, *applicazione); }},
        // Leagues and competitions.
        {13910, "frmSetupLega", [&](const Esame &e) { apri<frmSetupLega>(e, db(), posizioni); }},
        {13800, "frmSetupCompetizione", [&](const Esame &e) { apri<frmSetupCompetizione>(e, db(), posizioni); },
         {QStringLiteral("chkUsaQuot_")}},
        {11700, "frmCreazioneCompetizione",
         [&](const Esame &e) { apri<frmCreazioneCompetizione>(e, db(), posizioni, FinestreSchema{}); }},
        {11800, "frmGirone", [&](const Esame &e) { apri<frmGirone>(e, db(), posizioni, FinestreSchema{}); }},
        {11810, "frmIscriviSquadra", [&](const Esame &e) { apri<frmIscriviSquadra>(e, db(), posizioni); }},
        {11820, "frmIncontro", [&](const Esame &e) { apri<frmIncontro>(e, db(), posizioni); }},
        {11830, "frmGiornata", [&](const Esame &e) { apri<frmGiornata>(e, posizioni, ui()); }},
        {11850, "frmPassaGirone", [&](const Esame &e) { apri<frmPassaGirone>(e, db(), posizioni); }},
        {11860, "frmPassaGruppo", [&](const Esame &e) { apri<frmPassaGruppo>(e, db(), posizioni); }},
        {11900, "frmGruppo", [&](const Esame &e) { apri<frmGruppo>(e, db(), posizioni); }},
        {10100, "frmAutoIncontri",
         [&](const Esame &e) { apri<frmAutoIncontri>(e, db(), posizioni, QCoreApplication::applicationDirPath()); }},
        {10030, "frmAddClassifica", [&](const Esame &e) { apri<frmAddClassifica>(e, posizioni, ui()); }},
        {12500, "frmDivisioni", [&](const Esame &e) { apri<frmDivisioni>(e, db(), posizioni); }},
        {12510, "frmDivComp", [&](const Esame &e) { apri<frmDivComp>(e, db(), posizioni); }},
        // The market.
        {10300, "frmCalciomercato",
         [&](const Esame &e) {
             // Avvia() has to come between building and showing, so apri cannot be used.
             frmCalciomercato f(db(), posizioni, stagione.f.opzioni, ServiziCalciomercato{});
             f.Avvia();
             esamina(f, e);
         }},
        {10020, "frmAcqGiocatore",
         [&](const Esame &e) { apri<frmAcqGiocatore>(e, ui(), [](int, bool) { return qint32(1); }, false); }},
        {10900, "frmConfBarra", [&](const Esame &e) { apri<frmConfBarra>(e, stagione.f.opzioni, nullptr, posizioni); }},
        {13200, "frmRiordMenu", [&](const Esame &e) { apri<frmRiordMenu>(e, posizioni, ui()); }},
        {11400, "frmEntryInBilancio",
         [&](const Esame &e) {
             // The window is about one team, so it is loaded with the season's first one before
             // being shown.
             frmEntryInBilancio f(db());
             f.carica(squadra(), QStringLiteral("Squadra"), 0, 1);
             esamina(f, e);
         }},
        {12900, "frmRecInfortunato",
         [&](const Esame &e) {
             apri<frmRecInfortunato>(e, QList<RigaRosa>{}, [](qint32) { return QString(); }, false);
         }},
        {12100, "frmImpRosa",
         [&](const Esame &e) { apri<frmImpRosa>(e, ui(), RegoleMercato{}, RosaImportata{}, QList<GiocatoreRuolo>{}); }},
        {11100, "frmDatiSquadra",
         [&](const Esame &e) { ApriDatiSquadra(ambienteSquadra(e), squadra()); }},
        {11100, "frmCampo", [&](const Esame &e) { apri<frmCampo>(e, ambienteSquadra(e)); }},
        {11100, "frmCampoMemo", [&](const Esame &e) { apri<frmCampoMemo>(e, ambienteSquadra(e)); }},
        // Line-ups, grades and results.
        {11500, "frmFormazioni",
         [&](const Esame &e) { apri<frmFormazioni>(e, db(), stagione.f.competizioni, posizioni, ui(), ServiziFormazioni{}); }},
        {11510, "frmSelezioneImp", [&](const Esame &e) { apri<frmSelezioneImp>(e, posizioni, ui()); }},
        {11520, "frmImpostazioniBest11", [&](const Esame &e) { apri<frmImpostazioniBest11>(e, db(), posizioni, ui()); }},
        {11530, "frmBest11", [&](const Esame &e) { apri<frmBest11>(e, db(), voti, posizioni, ui(), ParametriBest11{}); }},
        {11000, "frmVoti",
         [&](const Esame &e) {
             apri<frmVoti>(e, db(), stagione.f.competizioni, posizioni, ui(), ChiaviFileKrv::predefinite());
         }},
        {13400, "frmRisultati", [&](const Esame &e) { apri<frmRisultati>(e, db(), voti, posizioni, ui()); }},
        {13410, "frmCheckFormazioni", [&](const Esame &e) { apri<frmCheckFormazioni>(e, posizioni, ui()); }},
        {13420, "frmSelSost",
         [&](const Esame &e) { apri<frmSelSost>(e, posizioni, ui(), [](const QString &) { return 3; }); }},
        // The player archive.
        {11300, "frmEdSqA", [&](const Esame &e) { apri<frmEdSqA>(e, db(), posizioni, ui(), ServiziEdSqA{}); }},
        {11310, "frmAddGioc", [&](const Esame &e) { apri<frmAddGioc>(e, db(), posizioni, ui(), 1); }},
        {11320, "frmTrasferisci", [&](const Esame &e) { apri<frmTrasferisci>(e, db(), posizioni, ui(), squadreA, 1); }},
        {11320, "frmScegliTrasferimento", [&](const Esame &e) { apri<frmScegliTrasferimento>(e, posizioni, ui()); }},
        {11330, "frmDuplicaArchivio", [&](const Esame &e) { apri<frmDuplicaArchivio>(e, posizioni, ui()); }},
        {11110, "frmModGioc", [&](const Esame &e) { apri<frmModGioc>(e, db(), posizioni, ui()); }},
        {11200, "frmModGiornataDiA", [&](const Esame &e) { apri<frmModGiornataDiA>(e, db(), posizioni, ui()); }},
        {10500, "frmCalendarioA",
         [&](const Esame &e) { apri<frmCalendarioA>(e, db(), posizioni, QCoreApplication::applicationDirPath()); }},
        {14000, "frmSetupSqA", [&](const Esame &e) { apri<frmSetupSqA>(e, db(), posizioni, ui()); }},
        {13600, "frmSelFoto",
         [&](const Esame &e) { apri<frmSelFoto>(e, stagione.f.cartellaDati.percorso(), 101, posizioni, ui()); }},
        {15510, "frmImportazione", [&](const Esame &e) { apri<frmImportazione>(e, posizioni, ui()); }},
        {15600, "frmListaNonTrovati", [&](const Esame &e) { apri<frmListaNonTrovati>(e, posizioni, ui()); }},
        {15610, "frmListaNonTrovati (ruoli)",
         [&](const Esame &e) {
             // The same window as in the row before, turned to its roles form. That form has a
             // page of its own, 15610, so it is examined separately and against other words.
             frmListaNonTrovati f(posizioni, ui());
             f.impostaRuoli();
             esamina(f, e);
         }},
        // Views.
        {13500, "frmSelezioneColonne", [&](const Esame &e) { apri<frmSelezioneColonne>(e, db(), posizioni, ui()); }},
        {15000, "frmAlbodoro",
         [&](const Esame &e) { apri<frmAlbodoro>(e, AmbienteAlbo{db(), posizioni, [](QDialog &) {}}); }},
        {15070, "frmAlboPia", [&](const Esame &e) { apri<frmAlboPia>(e, posizioni, ui()); }},
        {10800, "frmSerieA", [&](const Esame &e) { apri<frmSerieA>(e, viste, AmbienteViste{db(), &posizioni}); }},
        // Printing, mail, the site and documents.
        {10010, "frmStampa",
         [&](const Esame &e) {
             // Each kind of window printed shows its own options.
             for (int tipo = 0; tipo < frmStampa::kTipi; ++tipo) {
                 // A new window for each type, with the type set before it is shown, so no option
                 // of the previous type can remain. The examination runs kTipi times for this one
                 // row, and page 10010 must name the options of all the types together.
                 frmStampa f(stampante, posizioni, ui());
                 f.txtTipo->setText(QString::number(tipo));
                 esamina(f, e);
             }
         }},
        {15500, "frmUploadDifferenziale",
         [&](const Esame &e) { apri<frmUploadDifferenziale>(e, db(), segreto, ui(), stagione.f.opzioni, &posizioni); }},
        {17100, "frmSelIndirizzi",
         [&](const Esame &e) {
             // The last services are left empty. The test shows the window and reads its texts but
             // presses nothing, so they are not needed for that.
             apri<frmSelIndirizzi>(e, ServiziComposizione{db(), stagione.f.opzioni, ui(), compressione,
                                                          stagione.f.cartellaDati.percorso(), QString(), &posizioni,
                                                          {}, {}, {}, {}});
         }},
        {17110, "frmAudioMsg", [&](const Esame &e) { apri<frmAudioMsg>(e, registratore, ui(), &posizioni); }},
        {17120, "frmAddCollegamento",
         [&](const Esame &e) {
             apri<frmAddCollegamento>(e, cShellLink(),
                                      DatiCollegamento{QStringLiteral("Lega"), QStringLiteral("Lega.qvr"),
                                                       stagione.f.cartellaDati.percorso(), cartella.path()},
                                      ui(), &posizioni);
         }},
        {14900, "frmDocumenti",
         [&](const Esame &e) {
             apri<frmDocumenti>(e, frmDocumenti::Ambiente{db(), stagione.f.opzioni, posizioni,
                                                          QCoreApplication::applicationDirPath(), temporanea,
                                                          documenti::ServiziDocumenti{}, {}, {}});
         }},
        {14940, "frmDocCategorie", [&](const Esame &e) { apri<frmDocCategorie>(e, db(), posizioni); }},
        {14950, "frmDocProperties",
         [&](const Esame &e) { apri<frmDocProperties>(e, posizioni, ui(), 0, temporanea.percorso()); }},
    };

    for (const Pagina &pagina : pagine) {
        // The number and the window name are added to whatever fails in this turn. Without them a
        // failure in the loop would not tell which of the many windows it concerns.
        SCOPED_TRACE(testing::Message() << pagina.contesto << " " << pagina.finestra);
        const QString testo = testoPagina(pagina.contesto);
        // A missing page ends the whole test here, since there is no text to search and every
        // control would be reported. The checks further down let the loop go on, so one run lists
        // the faults of all the windows that have a page.
        ASSERT_FALSE(testo.isEmpty()) << "no page";
        // Stands outside the examination because that may run several times for one row, as with
        // the print window. The texts add up and repeated ones are dropped. They are copies, so
        // they remain valid after the window is destroyed.
        QStringList controlli;
        pagina.apri([&](QWidget &finestra) {
            for (const QString &c : testiControlli(finestra, pagina.dati))
                if (!controlli.contains(c))
                    controlli << c;
        });
        // An entry that never called its examination would leave nothing to compare, and the two
        // checks below would pass on empty lists. This makes such an entry fail.
        EXPECT_FALSE(controlli.isEmpty()) << "the window was not examined";
        QStringList mancanti, inInglese;
        for (const QString &c : std::as_const(controlli)) {
            // The caption must stand on the page as one unbroken phrase in the same letter case:
            // for a button "Salva con nome", a page that says "salva con nome" does not count.
            // When a caption changes in a window, its page has to change with it.
            if (!testo.contains(c))
                mancanti << c;
            // Asked separately from the page: an English caption is a fault even when the page
            // repeats it faithfully, and it can land in both lists.
            if (inglese(c))
                inInglese << c;
        }
        // The texts are gathered first and reported together, each in quotation marks, so one
        // failure shows everything the page lacks and blanks inside a caption stay readable.
        EXPECT_TRUE(mancanti.isEmpty()) << "not on the page: \"" << qPrintable(mancanti.join(QStringLiteral("\", \"")))
                                        << "\"";
        EXPECT_TRUE(inInglese.isEmpty()) << "English: " << qPrintable(inInglese.join(QStringLiteral(", ")));
    }
}
