// The main window driven offscreen: its commands built from the catalogue, the dispatcher's
// stages, the command states with no league, a league and a competition, and the league
// combo opening a league (with the forced conversion under Shift+Ctrl+Alt).
#include "app/CatalogoComandi.h"
#include "app/ContestoApplicazione.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/StatoComandi.h"
#include "app/gui/frmQVR2000.h"
#include "common/gui/IconaProgramma.h"
#include "db/schema/LeagueSchema.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/app/FinestraPrincipaleDiProva.h"
#include "tests/support/LeagueFileTestSupport.h"
#include "tests/support/OlderLeagueFiles.h"
#include "tests/support/PaginaDanneggiata.h"
#include "tests/support/TestiDisegnati.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

using namespace qvr;

namespace {

class frmQVR2000Test : public test::FinestraPrincipaleDiProva
{
protected:
    QAction *azione(const QString &id) { return finestra->findChild<QAction *>(id); }
    QComboBox *combo(const char *id) { return finestra->findChild<QComboBox *>(QString::fromLatin1(id)); }
    bool richiesto(const QString &id) { return finestra->barraComandi().abilitatoRichiesto(id); }
};

} // namespace

namespace {

// The counts of the built-in layout. A tool added on purpose changes several at once (the
// tools, its kind, every menu or toolbar it is placed in, the league commands when it needs
// the open league): the test's failure lists the rows to write anew.
const struct
{
    const char *cosa;
    int conteggio;
} kConteggiLayout[] = {
    {"tools", 105},
    {"buttons", 63},
    {"drop-down buttons", 14},
    {"combo boxes", 4},
    {"text boxes", 1},
    {"menus", 23},
    {"menus with entries", 12},
    {"toolbars", 8},
    {"entries of the menu id_File", 30},
    {"entries of the menu id_Statistiche", 9},
    {"entries of the menu ID_AccessoRapido", 12},
    {"entries of the menu id_?", 10},
    {"entries of the toolbar Standard", 27},
    {"entries of the toolbar Finestra", 15},
    {"entries of the toolbar Accesso Rapido", 13},
    {"entries of the toolbar Online", 4},
    {"commands of an open league only (ComandiSoloLega)", 41},
    {"commands of a competition (ComandiCompetizione)", 16},
};

// The same counts as the catalogue holds them now, by the names of the table above.
QHash<QString, int> conteggiDelCatalogo()
{
    QHash<QString, int> conteggi;
    conteggi.insert(QStringLiteral("tools"), CatalogoStrumenti().size());
    const std::pair<TipoStrumento, const char *> tipi[] = {{TipoStrumento::Pulsante, "buttons"},
                                                           {TipoStrumento::PulsanteATendina, "drop-down buttons"},
                                                           {TipoStrumento::Combo, "combo boxes"},
                                                           {TipoStrumento::Testo, "text boxes"},
                                                           {TipoStrumento::Menu, "menus"}};
    for (const auto &[tipo, cosa] : tipi)
        conteggi.insert(QString::fromLatin1(cosa), int(std::count_if(CatalogoStrumenti().begin(), CatalogoStrumenti().end(),
                                                                     [tipo = tipo](const Strumento &s) { return s.tipo == tipo; })));
    conteggi.insert(QStringLiteral("menus with entries"), MenuCatalogo().size());
    conteggi.insert(QStringLiteral("toolbars"), BarreCatalogo().size());
    for (const ContenitoreCatalogo &m : MenuCatalogo())
        conteggi.insert(QStringLiteral("entries of the menu ") + m.nome, m.voci.size());
    for (const ContenitoreCatalogo &b : BarreCatalogo())
        conteggi.insert(QStringLiteral("entries of the toolbar ") + b.nome, b.voci.size());
    conteggi.insert(QStringLiteral("commands of an open league only (ComandiSoloLega)"), ComandiSoloLega().size());
    conteggi.insert(QStringLiteral("commands of a competition (ComandiCompetizione)"), ComandiCompetizione().size());
    return conteggi;
}

} // namespace

TEST(CatalogoComandi, EveryToolMenuAndToolbarOfTheBuiltInLayout)
{
    // Ids are unique, letter case ignored, and every entry names a tool of the catalogue.
    QSet<QString> ids;
    for (const Strumento &s : CatalogoStrumenti()) {
        EXPECT_FALSE(ids.contains(s.id.toLower())) << s.id.toStdString();
        ids.insert(s.id.toLower());
    }
    QList<ContenitoreCatalogo> tutti = MenuCatalogo();
    tutti += BarreCatalogo();
    for (const ContenitoreCatalogo &c : tutti)
        for (const VoceCatalogo &v : c.voci)
            EXPECT_TRUE(v.separatore() || TrovaStrumento(v.id))
                << c.nome.toStdString() << " holds " << v.id.toStdString() << ", which is no tool of the catalogue: "
                << "give it its row in its category of app/CatalogoComandi.cpp, or remove the entry";
    for (const QString &id : ComandiSoloLega() + ComandiCompetizione())
        EXPECT_TRUE(TrovaStrumento(id)) << id.toStdString()
                                        << ", listed in ComandiSoloLega() or ComandiCompetizione(), "
                                        << "is no tool of the catalogue: give it its row in its category of "
                                        << "app/CatalogoComandi.cpp, or remove it from the list";

    // The counts, all compared before one failure names every row that changed.
    const QHash<QString, int> trovati = conteggiDelCatalogo();
    QStringList cambiati;
    for (const auto &atteso : kConteggiLayout) {
        const int trovato = trovati.value(QString::fromLatin1(atteso.cosa), -1);
        if (trovato != atteso.conteggio)
            cambiati << QStringLiteral("    {\"%1\", %2}, // was %3").arg(QLatin1String(atteso.cosa)).arg(trovato).arg(atteso.conteggio);
    }
    EXPECT_TRUE(cambiati.isEmpty())
        << "the built-in layout's counts changed. For a tool added or removed on purpose, write these rows in "
           "kConteggiLayout (tests/app/frmQVR2000Test.cpp); a count that changed without it means a tool or an "
           "entry was lost or doubled:\n"
        << qPrintable(cambiati.join(u'\n'));

    // Lookups ignore letter case; the quick-view description is built from the window name.
    ASSERT_NE(TrovaStrumento(QStringLiteral("ID_Competizione1")), nullptr);
    EXPECT_EQ(TrovaStrumento(QStringLiteral("id_wizard"))->id, QStringLiteral("ID_Wizard"));
    EXPECT_TRUE(TrovaStrumento(QStringLiteral("ID_TopFast"))->descrizione.startsWith(QStringLiteral("Apre una finestra di Top oppure")));

    EXPECT_EQ(TestiToolbar().size(), 62);
    EXPECT_EQ(TestiToolbar().at(0), QStringLiteral("&Annulla"));
    EXPECT_TRUE(TestiToolbar().at(59).isEmpty());
    EXPECT_EQ(TestiToolbar().at(61), QStringLiteral("Fade in"));
}

// A tool the user cannot reach from the menu bar or a toolbar is a command nobody can give.
// The menus are followed from the menu bar, from the toolbars and from the popup that the
// arrow of a drop-down button opens on the window.
TEST_F(frmQVR2000Test, EveryToolOfTheCatalogueIsReachableFromTheMenuBarOrAToolbar)
{
    apri();
    QHash<QString, QString> menuDellaTendina;
    for (const QToolButton *pulsante : finestra->findChildren<QToolButton *>())
        if (pulsante->menu() && !pulsante->objectName().isEmpty())
            menuDellaTendina.insert(pulsante->objectName().toLower(), pulsante->menu()->objectName().toLower());
    QHash<QString, const ContenitoreCatalogo *> menuPerNome;
    for (const ContenitoreCatalogo &m : MenuCatalogo())
        menuPerNome.insert(m.nome.toLower(), &m);

    QSet<QString> raggiunti;
    QStringList daSeguire;
    const auto raggiungi = [&](const QString &id) {
        if (!raggiunti.contains(id)) {
            raggiunti.insert(id);
            daSeguire << id;
        }
    };
    for (const VoceCatalogo &v : BarraDeiMenu())
        raggiungi(v.id.toLower());
    for (const ContenitoreCatalogo &b : BarreCatalogo())
        for (const VoceCatalogo &v : b.voci)
            if (!v.separatore())
                raggiungi(v.id.toLower());
    while (!daSeguire.isEmpty()) {
        const QString id = daSeguire.takeFirst();
        if (menuDellaTendina.contains(id))
            raggiungi(menuDellaTendina.value(id));
        if (const ContenitoreCatalogo *menu = menuPerNome.value(id))
            for (const VoceCatalogo &v : menu->voci)
                if (!v.separatore())
                    raggiungi(v.id.toLower());
    }

    for (const Strumento &s : CatalogoStrumenti())
        EXPECT_TRUE(raggiunti.contains(s.id.toLower()))
            << s.id.toStdString() << " (" << s.categoria.toStdString()
            << ") is in no menu and on no toolbar: give it an entry in its menu of MenuCatalogo() or in a toolbar of "
               "BarreCatalogo() (app/CatalogoComandi.cpp)";
}

TEST_F(frmQVR2000Test, TheMenusAndToolbarsCarryEveryToolAndACommandWithoutWindowStaysDisabled)
{
    apri();
    QStringList menuBar;
    for (QAction *a : finestra->menuBar()->actions())
        menuBar << a->text();
    EXPECT_EQ(menuBar, (QStringList{"&File", "&Squadre", "&Competizioni", "&Incontri", "C&lassifiche", "&Statistiche",
                                    "Si&to", "Fi&nestra", "&?"}));
    for (const Strumento &s : CatalogoStrumenti())
        EXPECT_NE(azione(s.id), nullptr) << s.id.toStdString();
    for (const char *barra : {"Standard", "Squadre", "Competizioni", "Finestra", "Calcolo", "Accesso Rapido", "Sito", "Online"})
        EXPECT_NE(finestra->findChild<QToolBar *>(QString::fromLatin1(barra)), nullptr) << barra;

    // The File menu shows its entries' captions in the catalogue's order, separators included,
    // and the player archive's entry opens its submenu.
    QMenu *file = finestra->findChild<QMenu *>(QStringLiteral("id_File"));
    ASSERT_NE(file, nullptr);
    const auto voci = std::find_if(MenuCatalogo().begin(), MenuCatalogo().end(),
                                   [](const ContenitoreCatalogo &m) { return m.nome == u"id_File"; });
    ASSERT_NE(voci, MenuCatalogo().end());
    ASSERT_EQ(file->actions().size(), voci->voci.size());
    EXPECT_EQ(file->actions().at(0)->text(), QStringLiteral("&Nuova Lega..."));
    for (qsizetype i = 0; i < voci->voci.size(); ++i) {
        const VoceCatalogo &voce = voci->voci.at(i);
        QAction *mostrata = file->actions().at(i);
        if (voce.separatore())
            EXPECT_TRUE(mostrata->isSeparator()) << i;
        else
            EXPECT_EQ(mostrata->text(), voce.didascalia) << voce.id.toStdString();
        if (voce.id == u"id_FileArchivioGiocatori") {
            EXPECT_EQ(mostrata->menu(), finestra->findChild<QMenu *>(voce.id));
        }
    }

    // Options and exit work with no league; a command whose window is not there yet is disabled
    // even when the league state would allow it.
    EXPECT_TRUE(azione(QStringLiteral("ID_OpzioniQVR..."))->isEnabled());
    EXPECT_TRUE(azione(QStringLiteral("id_FileEsci"))->isEnabled());
    EXPECT_FALSE(azione(QStringLiteral("id_FileNuovaLega"))->isEnabled());
    EXPECT_TRUE(richiesto(QStringLiteral("id_FileNuovaLega")));
    EXPECT_EQ(azione(QStringLiteral("id_FileNuovaLega"))->toolTip(), QStringLiteral("Crea una nuova Lega"));

    // The Standard toolbar's entry has its own caption and follows the tool's state.
    QToolBar *standard = finestra->findChild<QToolBar *>(QStringLiteral("Standard"));
    QAction *eliminaSullaBarra = standard->actions().at(1);
    EXPECT_EQ(eliminaSullaBarra->text(), QStringLiteral("Elimina Lega"));
    EXPECT_FALSE(eliminaSullaBarra->isEnabled());
}

TEST_F(frmQVR2000Test, TheDispatcherRunsExactThenViewThenMatchdayBranchesAndAlwaysTheSharedEnd)
{
    apri();
    Dispatcher &d = finestra->dispatcher();
    QStringList traccia;
    d.registra(QStringLiteral("ID_Prova"), [&] { traccia << QStringLiteral("esatto"); });
    d.registraVista(QStringLiteral("CALENDARIO"), [&](const ClicStrumento &c) {
        traccia << QStringLiteral("vista ") + c.tag.toString();
        return EsitoRamo::Continua;
    });
    // Prefixes of their own: the program's per-matchday prefixes have their branches already.
    d.registraGiornata(QStringLiteral("PROVAGIORNATA"), [&](const ClicStrumento &c) {
        traccia << QStringLiteral("giornata ") + c.tag.toString();
        return EsitoRamo::Continua;
    });
    d.registraGiornata(QStringLiteral("ERRATAGIORNATA"), [&](const ClicStrumento &) -> EsitoRamo {
        throw std::runtime_error("Giornata non valida");
    });
    d.registra(QStringLiteral("ID_Termina"), Dispatcher::Ramo([&](const ClicStrumento &) {
                   traccia << QStringLiteral("termina");
                   return EsitoRamo::Termina;
               }));
    d.registra(QStringLiteral("ID_Esterno"), [&] {
        traccia << QStringLiteral("esterno");
        finestra->dispatcher().Esegui({QStringLiteral("ID_Prova"), {}});
        traccia << QStringLiteral("dopo");
    });
    int fini = 0;
    d.impostaFineComune([&] { ++fini; });

    const struct
    {
        QString id;
        QVariant tag;
        QStringList attesa;
        int fini;
    } casi[] = {
        {QStringLiteral("ID_Prova"), {}, {QStringLiteral("esatto")}, 1},
        // exact comparison: another letter case runs no branch, but the end still runs
        {QStringLiteral("id_prova"), {}, {}, 1},
        {QStringLiteral("  calendario 3"), 3, {QStringLiteral("vista 3")}, 1},
        {QStringLiteral("ProvaGiornata 12"), 12, {QStringLiteral("giornata 12")}, 1},
        {QStringLiteral("id_File"), {}, {}, 1},
        {QStringLiteral("ID_Termina"), {}, {QStringLiteral("termina")}, 0},
        // the inner click runs to its end before the outer branch goes on
        {QStringLiteral("ID_Esterno"), {}, {QStringLiteral("esterno"), QStringLiteral("esatto"), QStringLiteral("dopo")}, 2},
    };
    for (const auto &caso : casi) {
        traccia.clear();
        fini = 0;
        d.Esegui({caso.id, caso.tag});
        EXPECT_EQ(traccia, caso.attesa) << caso.id.toStdString();
        EXPECT_EQ(fini, caso.fini) << caso.id.toStdString();
    }

    // A branch's error is reported and the click still reaches its end.
    fini = 0;
    d.Esegui({QStringLiteral("ErrataGiornata 4"), 4});
    EXPECT_EQ(fini, 1);
    EXPECT_TRUE(ui.texts().join(QLatin1Char('\n')).contains(QStringLiteral("Giornata non valida")));
}

TEST_F(frmQVR2000Test, CommandStatesFollowNoLeagueALeagueAndACompetition)
{
    test::TestLeague senza;
    senza.nome = QStringLiteral("Senza Coppe");
    aggiungiLega(senza);
    test::TestLeague con;
    con.nome = QStringLiteral("Con Coppe");
    con.competizioni = {QStringLiteral(" Campionato "), QStringLiteral("Coppa")};
    aggiungiLega(con);
    apri();
    StatoComandi &stato = finestra->statoComandi();
    BarraComandi &barra = finestra->barraComandi();

    // No league: every league, shared, competition and next-matchday command is off.
    for (const QString &id : ComandiSoloLega() + ComandiCompetizione() + ComandiProssimaGiornata())
        EXPECT_FALSE(richiesto(id)) << id.toStdString();
    EXPECT_TRUE(richiesto(QStringLiteral("ID_OpzioniQVR...")));
    QComboBox *leghe = combo("id_Leghe");
    ASSERT_EQ(leghe->count(), 2);
    EXPECT_EQ(leghe->currentIndex(), -1);
    EXPECT_TRUE(leghe->itemText(0).startsWith(QStringLiteral("Con Coppe [")));
    EXPECT_TRUE(combo("id_Competizione1")->isEnabled() == false);

    // A league without competitions: league commands on, the competition ones off, the
    // competition combo empty but enabled.
    finestra->selezionaLega(leghe->findText(QStringLiteral("Senza Coppe"), Qt::MatchStartsWith));
    ASSERT_TRUE(contesto->lega.legaAperta());
    for (const QString &id : ComandiSoloLega())
        EXPECT_TRUE(richiesto(id)) << id.toStdString();
    for (const QString &id : ComandiCompetizione())
        EXPECT_FALSE(richiesto(id)) << id.toStdString();
    EXPECT_EQ(combo("id_Competizione1")->count(), 0);
    EXPECT_TRUE(richiesto(QStringLiteral("id_Competizione1")));
    EXPECT_EQ(finestra->findChild<QLabel *>(QStringLiteral("Panel1"))->text(), QStringLiteral("Senza Coppe"));
    EXPECT_TRUE(finestra->findChild<QLabel *>(QStringLiteral("Panel3"))->text().startsWith(QStringLiteral("Archivio ")));
    // An available league command shows its state: deletion has its branch.
    EXPECT_TRUE(azione(QStringLiteral("id_FileEliminaLega"))->isEnabled());

    // A league with competitions: everything on, the first competition selected by name.
    finestra->selezionaLega(leghe->findText(QStringLiteral("Con Coppe"), Qt::MatchStartsWith));
    for (const QString &id : ComandiSoloLega() + ComandiCompetizione())
        EXPECT_TRUE(richiesto(id)) << id.toStdString();
    QComboBox *competizioni = combo("id_Competizione1");
    ASSERT_EQ(competizioni->count(), 2);
    EXPECT_EQ(competizioni->currentIndex(), 0);
    EXPECT_EQ(competizioni->itemText(0), QStringLiteral("Campionato"));

    // Closing the league empties the competition combo and keeps the league entries.
    contesto->lega.ChiudiLegaCorrente();
    for (const QString &id : ComandiSoloLega() + ComandiCompetizione())
        EXPECT_FALSE(richiesto(id)) << id.toStdString();
    EXPECT_EQ(competizioni->count(), 0);
    EXPECT_EQ(leghe->count(), 2);

    // The opening built the per-matchday tools of the archive's 34 matchdays; the closing
    // swept them all, and a second sweep finds nothing.
    EXPECT_EQ(azione(QStringLiteral("FormGiornata 1")), nullptr);
    EXPECT_EQ(azione(QStringLiteral("VotiGiornata 34")), nullptr);
    stato.DisabilitaComandiLega();
    EXPECT_EQ(azione(QStringLiteral("RisultatiGiornata 34")), nullptr);
    finestra->selezionaLega(leghe->findText(QStringLiteral("Con Coppe"), Qt::MatchStartsWith));
    EXPECT_NE(azione(QStringLiteral("VotiGiornata 34")), nullptr);
    EXPECT_EQ(barra.menu(QStringLiteral("id_IncontroInseriscivoti"))->actions().size(), 34 + 1);
}

TEST_F(frmQVR2000Test, TheLeagueComboOpensALeagueAndShiftCtrlAltAsksForTheForcedConversion)
{
    aggiungiLega({});
    apri();
    QComboBox *leghe = combo("id_Leghe");
    ASSERT_EQ(leghe->count(), 1);

    // The keys held: the question comes; No leaves everything as it was.
    finestra->registraModificatori(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    ui.queueAnswer(ui::Answer::No);
    finestra->selezionaLega(0);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Confermi la conversione forzata?")));
    EXPECT_FALSE(contesto->lega.legaAperta());
    EXPECT_TRUE(contesto->lega.ConversioneForzata);

    // Yes opens the league and clears the flag.
    ui.queueAnswer(ui::Answer::Yes);
    finestra->selezionaLega(0);
    EXPECT_TRUE(contesto->lega.legaAperta());
    EXPECT_FALSE(contesto->lega.ConversioneForzata);

    // Two of the three keys force nothing; a click on the combo tool itself opens the next
    // league, here the same one again.
    finestra->registraModificatori(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(contesto->lega.ConversioneForzata);
    azione(QStringLiteral("id_Leghe"))->trigger();
    EXPECT_TRUE(contesto->lega.legaAperta());
    EXPECT_EQ(leghe->currentIndex(), 0);
}

// A league whose own opening refuses it (a page of its file damaged) leaves the combo, the
// commands and the status bar as they were before the choice: with no league open, nothing
// chosen and every league command off; with another league open, that league open again and
// shown, its commands on. Twice in a row.
TEST_F(frmQVR2000Test, ARefusedOpeningLeavesTheComboAndTheCommandsAsTheyWere)
{
    test::TestLeague prima;
    prima.nome = QStringLiteral("Prima");
    test::TestLeague rifiutata;
    rifiutata.nome = QStringLiteral("Rifiutata");
    aggiungiLega(prima);
    const QString file = fileDati(aggiungiLega(rifiutata));
    test::SovrascriviPagina(file, test::RadiceTabella(file, "Fantasquadra"));
    apri();
    QComboBox *leghe = combo("id_Leghe");
    const int voce = leghe->findText(rifiutata.nome, Qt::MatchStartsWith);
    const auto pannello = [this] { return finestra->findChild<QLabel *>(QStringLiteral("Panel1"))->text(); };
    const QString rifiuto =
        QStringLiteral("Il file %1 di questa Lega è danneggiato. La Lega non è stata aperta e il file "
                       "è stato lasciato com'era. Si puo' provare a recuperare un backup.")
            .arg(rifiutata.fileLega());

    for (const bool apertaPrima : {false, true}) {
        SCOPED_TRACE(apertaPrima ? "another league open" : "no league open");
        if (apertaPrima) {
            finestra->selezionaLega(leghe->findText(prima.nome, Qt::MatchStartsWith));
            ASSERT_TRUE(contesto->lega.legaAperta());
        }
        for (int volta = 1; volta <= 2; ++volta) {
            SCOPED_TRACE(volta);
            ui.clear();
            finestra->selezionaLega(voce);
            EXPECT_EQ(ui.texts(), QStringList{rifiuto});
            EXPECT_EQ(contesto->lega.legaAperta(), apertaPrima);
            EXPECT_EQ(contesto->lega.NomeLegaCorrente(), apertaPrima ? prima.nome : QString());
            EXPECT_EQ(leghe->currentText().section(QStringLiteral(" ["), 0, 0), apertaPrima ? prima.nome : QString());
            EXPECT_EQ(pannello(), apertaPrima ? prima.nome : QString());
            for (const QString &id : ComandiSoloLega())
                EXPECT_EQ(richiesto(id), apertaPrima) << id.toStdString();
        }
    }
}

// The data folder's league folder is "data" as the first run makes it, not "DATA" as the
// league list writes its paths: the file is found in either spelling.
TEST_F(frmQVR2000Test, DeletingTheOpenLeagueRemovesItsFileButKeepsTheArchive)
{
    const test::TestLeague lega;
    test::TestLeague altra;
    altra.nome = QStringLiteral("Zeta");
    const QString file = aggiungiLega(lega);
    aggiungiLega(altra);
    ASSERT_TRUE(QDir(dati()).rename(QStringLiteral("DATA"), QStringLiteral("data")));
    const QString cartella = dati() + QStringLiteral("/data/");
    apri();
    ASSERT_EQ(combo("id_Leghe")->count(), 2);
    finestra->selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());
    ASSERT_EQ(contesto->lega.NomeLegaCorrente(), lega.nome);

    ui.queueAnswer(ui::Answer::No);
    finestra->EseguiComando(QStringLiteral("id_FileEliminaLega"));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Sei sicuro di voler eliminare la lega selezionata?")));
    EXPECT_TRUE(contesto->lega.legaAperta());
    EXPECT_TRUE(QFile::exists(cartella + file));

    ui.queueAnswer(ui::Answer::Yes);
    finestra->EseguiComando(QStringLiteral("id_FileEliminaLega"));
    EXPECT_FALSE(contesto->lega.legaAperta());
    EXPECT_FALSE(QFile::exists(cartella + file));
    EXPECT_TRUE(QFile::exists(cartella + lega.fileArchivio()));
    ASSERT_EQ(combo("id_Leghe")->count(), 1);
    EXPECT_TRUE(combo("id_Leghe")->itemText(0).startsWith(altra.nome));
    EXPECT_EQ(ui.boxes().size(), 2);
}

TEST_F(frmQVR2000Test, ALeagueFileThatCannotBeDeletedIsReported)
{
    const QString file = aggiungiLega();
    apri();
    finestra->selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());
    // Something that no deletion of a file removes now stands under the league's name.
    ASSERT_TRUE(QFile::remove(fileDati(file)));
    ASSERT_TRUE(QDir().mkpath(fileDati(file)));
    QFile dentro(fileDati(file) + QStringLiteral("/dentro.txt"));
    ASSERT_TRUE(dentro.open(QIODevice::WriteOnly));
    dentro.close();

    ui.queueAnswer(ui::Answer::Yes);
    finestra->EseguiComando(QStringLiteral("id_FileEliminaLega"));
    EXPECT_FALSE(contesto->lega.legaAperta());
    EXPECT_TRUE(QFileInfo::exists(fileDati(file)));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Non è stato possibile eliminare il file della lega ") + file
                                    + QStringLiteral(": il file è rimasto nella cartella dei dati.")))
        << ui.texts().join(u'\n').toStdString();
}

// A league whose upgrade to version 7 fails (a trigger of the file refuses its categories)
// opens at its older version: the commands whose tables it lacks are not offered and say why;
// once a later opening completes the upgrade they are offered again.
TEST_F(frmQVR2000Test, CommandsWhoseTablesAFailedUpgradeLeftOutAreNotOfferedAndSayWhy)
{
    test::TestLeague conCampionato;
    conCampionato.competizioni = {QStringLiteral("Campionato")};
    const QString file = aggiungiLega(conCampionato);
    {
        test::FileForEdits lega(fileDati(file));
        test::soloSchemaVersione6(lega.db);
        QString errore;
        ASSERT_TRUE(CreaTabellaDocCategoria(lega.db, errore));
    }
    const auto sql = [&](const char *testo) {
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(fileDati(file)).constData(), &h), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(h, testo, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
        sqlite3_close(h);
    };
    sql("CREATE TRIGGER rifiuta BEFORE INSERT ON DocCategoria BEGIN SELECT RAISE(ABORT, 'rifiutata'); END;");
    apri();
    finestra->selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());
    ASSERT_EQ(ui.boxes().size(), 1) << ui.texts().join(u'\n').toStdString();

    for (const char *id : {"ID_Documenti", "id_FileEsporta", "ID_GeneraSito", "ID_Albod'Oro", "ID_Squadra", "ID_Wizard"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(richiesto(QString::fromLatin1(id)));
        EXPECT_TRUE(azione(QString::fromLatin1(id))->toolTip().startsWith(
            QStringLiteral("Non disponibile: l'aggiornamento di questa lega non è stato completato (manca la tabella ")))
            << azione(QString::fromLatin1(id))->toolTip().toStdString();
    }
    EXPECT_EQ(azione(QStringLiteral("ID_Documenti"))->statusTip(),
              QStringLiteral("Non disponibile: l'aggiornamento di questa lega non è stato completato (manca la tabella "
                             "Documento). Sarà ritentato alla prossima apertura della lega."));
    EXPECT_TRUE(richiesto(QStringLiteral("id_FileImpostazioniLega")));
    EXPECT_TRUE(richiesto(QStringLiteral("id_FileBackupLega")));

    // With the league closed the tools say what they do again.
    contesto->lega.ChiudiLegaCorrente();
    EXPECT_EQ(azione(QStringLiteral("ID_Documenti"))->toolTip(), QStringLiteral("Gestione documenti di Lega"));
    // The next opening completes the upgrade: everything is offered.
    sql("DROP TRIGGER rifiuta;");
    ui.clear();
    finestra->selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());
    EXPECT_TRUE(ui.boxes().isEmpty()) << ui.texts().join(u'\n').toStdString();
    for (const char *id : {"ID_Documenti", "id_FileEsporta", "ID_GeneraSito", "ID_Albod'Oro", "ID_Squadra", "ID_Wizard"})
        EXPECT_TRUE(richiesto(QString::fromLatin1(id))) << id;
    EXPECT_EQ(azione(QStringLiteral("ID_Documenti"))->statusTip(), QStringLiteral("Permette di allegare documenti alla Lega."));
}

TEST_F(frmQVR2000Test, TheSqlConsoleRunsOneStatementAndReportsRowsOrTheEnginesError)
{
    aggiungiLega({});
    apri();
    QWidget *sfondo = finestra->areaMdi()->viewport();
    const Qt::KeyboardModifiers tutti = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

    // Two of the three keys do nothing.
    QTest::mousePress(sfondo, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(ui.boxes().isEmpty());

    // Cancel in the first box, or a blank statement, runs nothing.
    ui.queueAnswer(ui::Answer::Cancel);
    QTest::mousePress(sfondo, Qt::RightButton, tutti);
    EXPECT_TRUE(ui.inputPrompts().isEmpty());
    ui.queueAnswer(ui::Answer::No);
    ui.queueInput(QStringLiteral("   "));
    QTest::mousePress(sfondo, Qt::LeftButton, tutti);
    EXPECT_EQ(ui.boxes().size(), 2);

    // No league open: a message, and nothing else.
    ui.queueAnswer(ui::Answer::No);
    ui.queueInput(QStringLiteral("DELETE FROM Fantasquadre"));
    QTest::mousePress(sfondo, Qt::LeftButton, tutti);
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Nessuna lega aperta."));

    finestra->selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());
    ui.clear();
    // No acts on the league file, with the statement as typed.
    ui.queueAnswer(ui::Answer::No);
    ui.queueInput(QStringLiteral(" UPDATE Fantasquadra SET Presidente = 'Nuovo' "));
    QTest::mousePress(sfondo, Qt::LeftButton, tutti);
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Righe modificate: 4"));

    // A refused statement is reported, undone, and the league stays open with its handles.
    ui.queueAnswer(ui::Answer::Yes);
    ui.queueInput(QStringLiteral("UPDATE TabellaCheNonEsiste SET x = 1"));
    QTest::mousePress(sfondo, Qt::LeftButton, tutti);
    EXPECT_EQ(ui.boxes().last().icon, ui::Icon::Critical);
    // In the engine's number and Italian words.
    EXPECT_EQ(ui.texts().last(), QStringLiteral("3078: Il motore di database non trova la tabella o la query di input "
                                                "'TabellaCheNonEsiste'. Verificare che esista e che il nome sia stato "
                                                "digitato correttamente."));
    EXPECT_TRUE(contesto->lega.legaAperta());
    EXPECT_EQ(contesto->lega.ProfonditaTransazioni(), 0);
    EXPECT_FALSE(contesto->lega.leagueHandle().isNothing());
}

// The window Qt gives every view reads as the toolbar's own texts set it: its window menu
// from the moment the view is there, and the tips of its title bar's buttons.
TEST_F(frmQVR2000Test, AViewsWindowMenuAndTitleBarReadItalian)
{
    apri();
    QMdiSubWindow *cornice = finestra->areaMdi()->addSubWindow(new QWidget);
    cornice->resize(400, 300);
    cornice->show();
    QStringList voci;
    for (QAction *a : cornice->systemMenu()->actions())
        if (!a->isSeparator())
            voci << a->text();
    ASSERT_EQ(voci.size(), 7);
    voci.removeAt(5); // "stay on top" has no text of the toolbar's own
    EXPECT_EQ(voci, (QStringList{QStringLiteral("Ripristina"), QStringLiteral("Sposta"), QStringLiteral("Ridimensiona"),
                                 QStringLiteral("Riduci a icona"), QStringLiteral("Ingrandisci"), QStringLiteral("Chiudi")}));

    // The tips of the title bar's buttons are the texts Qt asks for under these names.
    QStringList suggerimenti;
    for (const char *pulsante : {"Restore Down", "Minimize", "Maximize", "Close"})
        suggerimenti << QCoreApplication::translate("QMdiSubWindow", pulsante);
    EXPECT_EQ(suggerimenti, (QStringList{QStringLiteral("Ripristina"), QStringLiteral("Riduci a icona"),
                                         QStringLiteral("Ingrandisci"), QStringLiteral("Chiudi")}));
}

// The views' title bars and the dialogs opened over the main window show the program's icon,
// not Qt's own logo, which a window without an icon of its own gets.
TEST_F(frmQVR2000Test, ViewsAndDialogsShowTheProgramsIcon)
{
    apri();
    QMdiSubWindow *cornice = finestra->areaMdi()->addSubWindow(new QWidget);
    cornice->show();
    QDialog dialogo(finestra.get());
    const QImage attesa = IconaProgramma().pixmap(16, 16).toImage();
    for (const QWidget *w : {static_cast<const QWidget *>(cornice), static_cast<const QWidget *>(&dialogo)}) {
        SCOPED_TRACE(w->metaObject()->className());
        ASSERT_FALSE(w->windowIcon().isNull());
        EXPECT_EQ(w->windowIcon().pixmap(16, 16).toImage(), attesa);
    }
}

// At the window's design size the toolbars, laid out in rows, leave the league combo and the
// two calendar tools (the view's and the quick one) on view, not behind a "»"; and they ask
// for no more width than the design's.
TEST_F(frmQVR2000Test, AtItsDesignSizeTheLeagueComboAndTheCalendarToolsAreOnView)
{
    apri(true);
    const QSize progetto(1024, 720);
    EXPECT_LE(finestra->minimumSizeHint().width(), progetto.width());
    finestra->resize(progetto);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    QApplication::processEvents();

    EXPECT_TRUE(finestra->barraComandi().combo(QStringLiteral("id_Leghe"))->isVisible());
    // And the competition combo: the competition commands act on the competition it shows.
    EXPECT_TRUE(finestra->barraComandi().combo(QStringLiteral("id_Competizione1"))->isVisible());
    QToolBar *viste = finestra->findChild<QToolBar *>(QStringLiteral("Finestra"));
    QAction *calendario = nullptr;
    for (QAction *a : viste->actions())
        if (a->text() == QStringLiteral("Calendario"))
            calendario = a;
    ASSERT_NE(calendario, nullptr);
    ASSERT_NE(viste->widgetForAction(calendario), nullptr);
    EXPECT_TRUE(viste->widgetForAction(calendario)->isVisible());
    QToolButton *rapido = finestra->findChild<QToolButton *>(QStringLiteral("ID_CalendarioFast"));
    ASSERT_NE(rapido, nullptr);
    EXPECT_TRUE(rapido->isVisible());
}

// A competition's name longer than the toolbar's list ends in "…" where the list ends, never
// cut inside a letter, and shows whole as the list's tip; a short one shows whole, under the
// tool's own tip.
TEST_F(frmQVR2000Test, TheCompetitionListEndsALongNameInAnEllipsisAndShowsItWholeAsItsTip)
{
    const QString lungo = QStringLiteral("Campionato Rinomir della Valle del Serchio");
    test::TestLeague lega;
    lega.nome = QStringLiteral("Nomi Lunghi");
    lega.competizioni = {lungo, QStringLiteral("Coppa")};
    aggiungiLega(lega);
    apri(true);
    finestra->selezionaLega(0);
    QComboBox *competizioni = combo("id_Competizione1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    ASSERT_EQ(competizioni->count(), 2);
    const struct
    {
        int voce;
        QString mostrato, suggerimento;
    } casi[] = {
        {0, {}, lungo},
        {1, QStringLiteral("Coppa"), QStringLiteral("Lista Competizioni")},
    };
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.voce);
        competizioni->setCurrentIndex(caso.voce);
        QApplication::processEvents();
        const QList<test::TestoDisegnato> disegnati = test::TestiDisegnati(competizioni);
        ASSERT_EQ(disegnati.size(), 1);
        const QString testo = disegnati.first().testo;
        if (caso.mostrato.isEmpty()) {
            EXPECT_TRUE(testo.endsWith(u'…') && lungo.startsWith(testo.chopped(1))) << qPrintable(testo);
            EXPECT_LE(disegnati.first().punto.x() + competizioni->fontMetrics().horizontalAdvance(testo),
                      competizioni->width());
        } else {
            EXPECT_EQ(testo, caso.mostrato);
        }
        const QPoint dove(4, competizioni->height() / 2);
        QHelpEvent richiesta(QEvent::ToolTip, dove, competizioni->mapToGlobal(dove));
        QApplication::sendEvent(competizioni, &richiesta);
        EXPECT_EQ(QToolTip::text(), caso.suggerimento);
        QToolTip::hideText();
    }
}

TEST_F(frmQVR2000Test, TheToolbarLayoutIsSavedAtCloseAndADamagedOneIsDeleted)
{
    const QString layout = dati() + QStringLiteral("/qvr.lay");
    dir.write(QStringLiteral("doc/Quorvane/qvr.lay"), "questo non è un layout");
    apri();
    EXPECT_FALSE(QFile::exists(layout));

    // The close saves the layout in use; the next start loads it and keeps it.
    finestra->findChild<QToolBar *>(QStringLiteral("Sito"))->hide();
    finestra->close();
    ASSERT_TRUE(QFile::exists(layout));
    finestra.reset();
    apri();
    EXPECT_TRUE(QFile::exists(layout));
    EXPECT_TRUE(finestra->findChild<QToolBar *>(QStringLiteral("Sito"))->isHidden());
}

TEST_F(frmQVR2000Test, TheForumSearchEncodesTheTypedWordsIntoTheAddress)
{
    contesto->forum.Address = QStringLiteral("forum.example.org");
    contesto->forum.SearchString = QStringLiteral("/search?fid=<FID>&q=<keywords>");
    contesto->forum.BrowseString = QStringLiteral("/list?fid=<fid>");
    apri();
    QStringList aperti;
    finestra->ApriIndirizzo = [&](const QString &indirizzo) {
        aperti << indirizzo;
        return true;
    };
    QComboBox *forum = combo("ID_ListaForum");
    ASSERT_EQ(forum->itemText(0), QStringLiteral("- Tutti i Forum -"));
    forum->addItem(QStringLiteral("Generale"), 2);

    finestra->barraComandi().testoRicerca()->setText(QStringLiteral("  rigore & \"fuorigioco\"; rm -rf  "));
    finestra->EseguiComando(QStringLiteral("ID_CercaForum"));
    forum->setCurrentIndex(1);
    finestra->EseguiComando(QStringLiteral("ID_Forum"));
    forum->setCurrentIndex(0);
    finestra->EseguiComando(QStringLiteral("ID_Forum"));
    EXPECT_EQ(aperti, (QStringList{
                          QStringLiteral("http://forum.example.org/search?fid=-1&q=rigore%20%26%20%22fuorigioco%22%3B%20rm%20-rf"),
                          QStringLiteral("http://forum.example.org/list?fid=2"),
                          QStringLiteral("http://forum.example.org"),
                      }));
}
