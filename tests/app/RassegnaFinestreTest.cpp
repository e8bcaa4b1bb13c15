// The window audit: every command of the main window's catalogue is clicked on the season
// league, as the program ties its windows, and every window and dialog it opens is looked at
// as a person sees it: its frame on the screen (a view inside the main window's work area),
// every text whole and legible in its control, no figure of a grid drawn shortened with "…"
// (the audit sizes no column by hand), nothing in English, and a dialog opened a
// second time where the user left it the first. Every tool of the main window's toolbars is
// within reach, on the screen or behind its toolbar's "»". Each window is kept as a picture in
// build/test-output/finestre/<screen>/, and the audit lists what it opened. A question is
// answered no, unless the command's row says that its windows come after a Sì. A command the
// audit does not know fails it at once, before the first window, with the row to add to
// kComandi, so a command added later is audited too.
//
// The audit runs in a copy of this program on each of the two screens the program is used on
// most, 1280x800 and 1024x768, with window frames.
#include "app/CatalogoComandi.h"
#include "app/TipiVista.h"
#include "app/gui/BarraComandi.h"
#include "app/gui/CollegaProgramma.h"
#include "app/gui/frmQVR2000.h"
#include "common/WindowPlacement.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "platform/ui/gui/QtTranslation.h"
#include "platform/ui/gui/QtUi.h"
#include "tests/app/ContestoStagione.h"
#include "tests/app/CopiaSulloSchermo.h"
#include "tests/app/ControlliLeggibili.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <functional>

using namespace qvr;
using namespace qvr::test;

namespace {

// What a command of the catalogue does, as the audit expects it with the season league open.
enum class Atteso {
    Finestre,     // opens one window or more
    DopoDomanda,  // asks a question first: answered Sì, the windows that follow are audited
    Vista,        // opens a view of its kind, or brings the open one to the front
    DellaVista,   // works on the active view: clicked once the views are open
    Indirizzo,    // opens an address in the browser: no window of the program
    Disposizione, // arranges the open views: no window
    Salta,        // not clicked (the reason is given)
};

struct ComandoNoto
{
    const char *id;
    Atteso atteso;
    const char *nota = "";
};

// Every button of the catalogue. Menus, combos and the search box are parts of the main window
// and audited with it; the per-matchday menus are audited through their first entry.
const ComandoNoto kComandi[] = {
    {"id_FileNuovaLega", Atteso::Finestre},
    {"id_FileEliminaLega", Atteso::Finestre},
    {"id_FileImpostazioniLega", Atteso::Finestre},
    {"id_FileBackupLega", Atteso::Finestre},
    {"id_FileRestoreLega", Atteso::DopoDomanda},
    {"id_FileImporta", Atteso::Finestre},
    {"id_FileEsporta", Atteso::Finestre},
    {"id_FileStampa", Atteso::DellaVista},
    {"id_FileImpostastampa", Atteso::Finestre},
    {"id_FileArchivioGiocatoriImpostazioni", Atteso::Finestre},
    {"id_FileArchivioGiocatoriModifica", Atteso::Finestre},
    {"id_FileArchivioGiocatoriDuplica", Atteso::Finestre},
    {"id_FileEsci", Atteso::Salta, "chiude il programma"},
    {"id_FileArchivioGiocatoriCalendario", Atteso::Finestre},
    {"ID_OpzioniQVR...", Atteso::Finestre},
    {"ID_FileInviaLega", Atteso::Finestre},
    {"ID_FileInvia", Atteso::DellaVista},
    {"ID_FileEsportaDati", Atteso::DellaVista},
    {"ID_CreaCollegamento", Atteso::Finestre},
    {"ID_Inviamessaggio", Atteso::Finestre},
    {"ID_Aggiorna", Atteso::Finestre},
    {"ID_FileArchivioGiocatoriImportaStorico", Atteso::Finestre},
    {"ID_Documenti", Atteso::Finestre},
    {"ID_EsportaLegasenzaDocumenti", Atteso::Finestre},
    {"ID_InviaLegasenzaDocumenti", Atteso::Finestre},
    {"id_SquadreCalciomercato", Atteso::DopoDomanda},
    {"id_SquadreMercatolibero", Atteso::Finestre},
    {"ID_GestioneDivisioni", Atteso::Finestre},
    {"id_CompetizioneCreanuova", Atteso::Finestre},
    {"id_CompetizioneElimina", Atteso::Finestre},
    {"id_CompetizioneImpostazioni", Atteso::Finestre},
    {"id_CompetizioneSchemacompetizione", Atteso::Finestre},
    {"ID_Wizard", Atteso::Finestre},
    {"id_IncontroCalendario", Atteso::Finestre},
    {"ID_InserisciProssimaFormazione", Atteso::Finestre},
    {"ID_InserisciProssimiVoti", Atteso::Finestre},
    {"ID_CalcolaProssimiRisultati", Atteso::Finestre},
    {"ID_Ricalcolaincontri", Atteso::Finestre},
    {"id_ClassificaTestuale", Atteso::Finestre},
    {"id_ClassificaGrafica", Atteso::Finestre},
    {"id_StatisticheRegistrovoti", Atteso::Finestre},
    {"id_StatisticheTop", Atteso::Finestre},
    {"id_StatisticheGraficogiocatore", Atteso::Finestre},
    {"ID_SerieA", Atteso::Finestre},
    {"ID_Albod'Oro", Atteso::Finestre},
    {"ID_StatisticheTopflop", Atteso::Finestre},
    {"ID_Squadra", Atteso::Finestre},
    {"id_Sovrapponi", Atteso::Disposizione},
    {"id_Affiancainorizzontale", Atteso::Disposizione},
    {"id_Affiancainverticale", Atteso::Disposizione},
    {"id_GuidainlineadiQVR", Atteso::Indirizzo},
    {"id_Usodellaguida", Atteso::Indirizzo},
    {"id_HomePage", Atteso::Indirizzo},
    {"id_ScaricamentoVoti", Atteso::Indirizzo},
    {"id_ScaricamentoAggiornamenti", Atteso::Indirizzo},
    {"id_FederazioneZembolaOnline", Atteso::Indirizzo},
    {"id_Informazionisu...", Atteso::Finestre},
    {"id_Knowledgebase", Atteso::Indirizzo},
    {"id_Segnalazioneerrori", Atteso::Indirizzo},
    {"ID_Forum", Atteso::Indirizzo},
    {"ID_Regolamento", Atteso::Indirizzo},
    {"ID_Aiuto", Atteso::Finestre},
    {"ID_CercaForum", Atteso::Indirizzo},
    {"ID_CalendarioFast", Atteso::Vista},
    {"ID_ClassificaFast", Atteso::Vista},
    {"ID_SchedaFast", Atteso::Vista},
    {"ID_RegvotiFast", Atteso::Vista},
    {"ID_TopFast", Atteso::Vista},
    {"ID_SerieaFast", Atteso::Vista},
    {"ID_FormazioniFast", Atteso::Finestre},
    {"ID_VotiFast", Atteso::Finestre},
    {"ID_RisultatiFast", Atteso::Finestre},
    {"ID_DownloadFast", Atteso::Finestre},
    {"ID_TopFlopFast", Atteso::Vista},
    {"ID_SquadraFast", Atteso::Vista},
    {"ID_GeneraSito", Atteso::Finestre},
    {"ID_CaricaSito", Atteso::Finestre},
};

const ComandoNoto *comandoNoto(const QString &id)
{
    for (const ComandoNoto &c : kComandi)
        if (id == QLatin1String(c.id))
            return &c;
    return nullptr;
}

// The buttons the audit clicks: menus, combos and the search box are audited with the main window.
bool daCliccare(const Strumento &s)
{
    return s.tipo == TipoStrumento::Pulsante || s.tipo == TipoStrumento::PulsanteATendina;
}

// What kComandi lacks or holds in excess against the catalogue, with the rows to add or remove;
// empty when the two agree. Checked before the audit's minutes of windows.
QString differenzeDalCatalogo()
{
    QStringList mancanti, superflue;
    QSet<QString> bottoni;
    for (const Strumento &s : CatalogoStrumenti()) {
        if (!daCliccare(s))
            continue;
        bottoni.insert(s.id);
        if (!comandoNoto(s.id))
            mancanti << QStringLiteral("    {\"%1\", Atteso::Finestre},").arg(s.id);
    }
    for (const ComandoNoto &c : kComandi)
        if (!bottoni.contains(QLatin1String(c.id)))
            superflue << QStringLiteral("    {\"%1\", ...},").arg(QLatin1String(c.id));
    QString testo;
    if (!mancanti.isEmpty())
        testo += QStringLiteral("commands of the catalogue the window audit does not know. Add a row for each to kComandi in "
                                "tests/app/RassegnaFinestreTest.cpp, saying what its click does on the season league "
                                "(Atteso::Finestre when it opens a window; the other kinds are listed at Atteso):\n")
                 + mancanti.join(u'\n') + u'\n';
    if (!superflue.isEmpty())
        testo +=
            QStringLiteral("rows of kComandi that name no button of the catalogue: give each command its tool's row "
                           "in its category of app/CatalogoComandi.cpp, or remove the row of a command gone:\n")
            + superflue.join(u'\n') + u'\n';
    return testo;
}

// Windows reached from inside another: once the outer window is audited, the control is
// clicked and what it shows is audited too (`stessa`: a new page of the same window). A
// control named "a|b" is the one of the two the window shows.
struct Passo
{
    const char *finestra;
    const char *controllo;
    bool stessa = false;
};

const Passo kPassi[] = {
    {"frmEdSqA", "btnFoto"},
    {"frmSelFoto", "optIma", true},
    {"frmSelFoto", "optRis", true},
    {"frmEdSqA", "btnStampa"},
    {"frmEdSqA", "btnEsporta"},
    {"frmCalendarioA", "btnAgg"},
    {"frmRisultati", "btnSostSx|btnSostDx"},
    {"frmSquadra", "btnDati"},
    // The site wizard's pages after the first, to the last.
    {"frmSito", "btnAvanti", true},
    {"frmSito", "btnAvanti", true},
    {"frmSito", "btnAvanti", true},
    {"frmSito", "btnAvanti", true},
    {"frmRegvoti", "btnPassa", true},
};

// Controls whose text is cut on purpose.
struct Eccezione
{
    const char *finestra;
    const char *controllo;
    const char *perche;
};

const Eccezione kEccezioni[] = {
    {"frmCalciomercato", "pnlBarra", "la barra delle squadre fa scorrere il suo testo"},
};

bool tra(const Eccezione *elenco, std::size_t n, const QString &finestra, const QString &difetto)
{
    for (std::size_t i = 0; i < n; ++i)
        if (finestra == QLatin1String(elenco[i].finestra)
            && (difetto.startsWith(QString::fromLatin1(elenco[i].controllo) + QStringLiteral(" ("))
                || difetto.startsWith(QStringLiteral("in inglese ") + QString::fromLatin1(elenco[i].controllo) + QStringLiteral(" ("))))
            return true;
    return false;
}

// Grids whose every column a window shows at its first size, the screen permitting.
const char *const kGriglieIntere[][2] = {
    {"frmDocumenti", "grdDoc"},
};

// Qt's own boxes and choosers: placed by Qt beside their parent, not remembered.
bool dialogoDiQt(const QWidget *w)
{
    return qobject_cast<const QMessageBox *>(w) || qobject_cast<const QFileDialog *>(w)
           || qobject_cast<const QInputDialog *>(w) || qobject_cast<const QProgressDialog *>(w)
           || qobject_cast<const QColorDialog *>(w) || qobject_cast<const QFontDialog *>(w)
           || QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1String("QPrint"))
           || QString::fromLatin1(w->metaObject()->className()).startsWith(QLatin1String("QPageSetup"));
}

QString nomeFinestra(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1)
                                     : w->objectName();
}

QString perFile(QString testo)
{
    static const QRegularExpression vietati(QStringLiteral("[^A-Za-z0-9_-]+"));
    return testo.replace(vietati, QStringLiteral("_"));
}

void attendi(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

class Rassegna : public QObject
{
public:
    Rassegna(frmQVR2000 &principale, const QString &cartella)
        : m_principale(principale)
        , m_cartella(cartella)
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~Rassegna() override { QApplication::instance()->removeEventFilter(this); }

    // A new command: its windows are audited even if another command opened them before.
    void nuovoComando() { m_esaminate.clear(); }

    // One click as the user clicks: the windows it opens are audited as they come, and
    // closed as a person who does not go on closes them. `siAllaDomanda`: the first question
    // is answered Sì, and what it leads to is audited too.
    void clic(const QString &comando, const std::function<void()> &azione, bool siAllaDomanda = false)
    {
        m_comando = comando;
        m_siAllaDomanda = siAllaDomanda;
        m_risposto = false;
        m_aperte.clear();
        m_apparse.clear();
        m_trattate.clear();
        m_visteDa.clear();
        m_chiusaDa.clear();
        m_tentativi.clear();
        const QList<QWidget *> prima = finestreVisibili();
        const QList<QMdiSubWindow *> vistePrima = m_principale.areaMdi()->subWindowList();
        sorvegliando(azione);
        attendi(100);
        // Windows the command left open, not modal.
        for (QWidget *w : finestreVisibili())
            if (!prima.contains(w) && !trattata(w))
                tratta(w);
        for (QMdiSubWindow *cornice : m_principale.areaMdi()->subWindowList()) {
            if (vistePrima.contains(cornice) || !cornice->isVisible() || !cornice->widget())
                continue;
            m_aperte << nomeFinestra(cornice->widget());
            QStringList noti = esamina(cornice->widget());
            sorvegliando([&] {
                schede(cornice->widget(), noti);
                passi(cornice->widget());
            });
        }
        // Windows that closed themselves before they could be looked at (a job's window).
        for (const Apparsa &apparsa : std::as_const(m_apparse))
            if (!apparsa.trattata) {
                m_aperte << apparsa.nome;
                elenco << QStringLiteral("%1: %2 (si chiude da sé)").arg(m_comando, apparsa.nome);
            }
    }

    // The main window as the user meets it with the league open.
    void esaminaPrincipale()
    {
        m_comando = QStringLiteral("avvio");
        esamina(&m_principale);
        const QRect area = AreaSchermo(&m_principale);
        const QRect cornice = m_principale.frameGeometry();
        if (cornice != area)
            difetti << QStringLiteral("frmQVR2000: la prima volta occupa %1,%2 %3x%4, lo schermo offre %5x%6")
                           .arg(cornice.x())
                           .arg(cornice.y())
                           .arg(cornice.width())
                           .arg(cornice.height())
                           .arg(area.width())
                           .arg(area.height());
        // A tool that does not fit its toolbar goes behind the toolbar's "»": the league and
        // competition lists, which the commands act on, and the three steps of a matchday's
        // work stay on view.
        QStringList nascosti;
        for (const char *id : {"id_Leghe", "id_Competizione1"})
            if (!m_principale.barraComandi().combo(QString::fromLatin1(id))->isVisible())
                nascosti << QString::fromLatin1(id);
        for (const char *id : {"ID_InserisciProssimaFormazione", "ID_InserisciProssimiVoti", "ID_CalcolaProssimiRisultati"})
            if (auto *b = m_principale.findChild<QToolButton *>(QString::fromLatin1(id)); !b || !b->isVisible())
                nascosti << QString::fromLatin1(id);
        for (const QString &id : std::as_const(nascosti))
            difetti << QStringLiteral("frmQVR2000: %1 è nascosto dietro \"»\"").arg(id);
        // Every other tool is within reach: on the screen, or there once its toolbar's "»",
        // itself on the screen, is clicked.
        const QRect schermo = m_principale.screen()->geometry();
        for (QToolBar *barra : m_principale.findChildren<QToolBar *>()) {
            if (!barra->isVisible() || barra->parentWidget() != &m_principale || fuoriPortata(barra, schermo).isEmpty())
                continue;
            auto *altri = barra->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            if (!altri || !altri->isVisible() || !schermo.contains(QRect(altri->mapToGlobal(QPoint(0, 0)), altri->size()))) {
                difetti << QStringLiteral("frmQVR2000: %1 fuori portata, senza \"»\" sullo schermo")
                               .arg(fuoriPortata(barra, schermo).join(QStringLiteral(", ")));
                continue;
            }
            QTest::mouseClick(altri, Qt::LeftButton);
            // The toolbar unfolds over the rows below it.
            for (int i = 0; i < 40 && !fuoriPortata(barra, schermo).isEmpty(); ++i)
                attendi(50);
            if (const QStringList fuori = fuoriPortata(barra, schermo); !fuori.isEmpty())
                difetti << QStringLiteral("frmQVR2000: %1 fuori portata anche dal \"»\" di %2")
                               .arg(fuori.join(QStringLiteral(", ")), barra->objectName());
            QTest::mouseClick(altri, Qt::LeftButton);
            attendi(300);
        }
    }

    // The tools of `barra` not wholly on `schermo`, by their text.
    static QStringList fuoriPortata(QToolBar *barra, const QRect &schermo)
    {
        QStringList fuori;
        for (QAction *azione : barra->actions()) {
            if (azione->isSeparator() || !azione->isVisible())
                continue;
            QWidget *w = barra->widgetForAction(azione);
            if (!w || !w->isVisible() || !schermo.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
                fuori << (azione->text().isEmpty() ? azione->objectName() : azione->text());
        }
        return fuori;
    }

    // The windows the last click opened, by name.
    const QStringList &aperte() const { return m_aperte; }
    // Whether the last click's first question was answered Sì.
    bool risposto() const { return m_risposto; }
    // Whether the last click moved a dialog: its second opening is then checked.
    bool haSpostato() const { return m_spostateOra; }
    void secondaApertura(bool seconda)
    {
        m_seconda = seconda;
        m_spostateOra = false;
    }

    QStringList elenco;  // every window audited: command, name and title
    QStringList difetti; // every fault: window, control, what is wrong
    // The boxes that showed an error of the database engine, as a command stopped by one shows it.
    const QStringList &errori() const { return m_errori; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (m_attivo && evento->type() == QEvent::Show && oggetto->isWidgetType()) {
            auto *w = static_cast<QWidget *>(oggetto);
            if (w->isWindow() && finestraDaEsaminare(w) && w != &m_principale) {
                // A dialog kept for the next time (the print window) is a new opening each time.
                dimentica(w);
                bool nota = false;
                for (Apparsa &apparsa : m_apparse)
                    if (apparsa.finestra == w) {
                        apparsa.trattata = false;
                        nota = true;
                    }
                if (!nota)
                    m_apparse.append({w, nomeFinestra(w)});
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    static constexpr int kPasso = 40;

    // Runs `azione` while the modal windows it opens are audited and closed as they come.
    void sorvegliando(const std::function<void()> &azione)
    {
        const bool giaAttivo = m_attivo;
        m_attivo = true;
        if (!giaAttivo)
            QTimer::singleShot(kPasso, this, [this] { sorveglia(); });
        azione();
        m_attivo = giaAttivo;
    }

    static bool finestraDaEsaminare(const QWidget *w)
    {
        return !qobject_cast<const QMenu *>(w) && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup
               && w->windowType() != Qt::Desktop && !w->testAttribute(Qt::WA_DontShowOnScreen);
    }

    QList<QWidget *> finestreVisibili() const
    {
        QList<QWidget *> finestre;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &m_principale && finestraDaEsaminare(w))
                finestre << w;
        return finestre;
    }

    // Runs every few milliseconds while a command runs, also inside the event loops of the
    // modal windows it opens: the topmost one not seen yet is audited and closed.
    void sorveglia()
    {
        if (!m_attivo)
            return;
        QTimer::singleShot(kPasso, this, [this] { sorveglia(); });
        QWidget *modale = QApplication::activeModalWidget();
        if (!modale) {
            // Offscreen no window takes the focus: the modal one is the newest shown modal.
            for (QWidget *w : finestreVisibili())
                if (w->isModal() || w->windowModality() != Qt::NonModal)
                    modale = w;
        }
        if (!modale)
            return;
        if (trattata(modale)) {
            // Closed but still there: a window busy with its job, or one that refuses its
            // close button.
            if (m_chiusaDa.contains(modale) && m_chiusaDa[modale].elapsed() > 1500) {
                m_chiusaDa[modale].restart();
                chiudi(modale, ++m_tentativi[modale]);
            }
            return;
        }
        if (!m_visteDa.contains(modale)) {
            m_visteDa[modale].start();
            return;
        }
        // Its own timers (a job started 10 ms after it shows) and its layout settle first.
        if (m_visteDa[modale].elapsed() < 250)
            return;
        tratta(modale);
    }

    void dimentica(QWidget *w)
    {
        m_trattate.removeIf([w](const QPointer<QWidget> &t) { return t == w; });
        m_visteDa.remove(w);
        m_chiusaDa.remove(w);
        m_tentativi.remove(w);
    }

    bool trattata(const QWidget *w) const
    {
        for (const QPointer<QWidget> &t : m_trattate)
            if (t == w)
                return true;
        return false;
    }

    void tratta(QWidget *w)
    {
        m_trattate << w;
        for (Apparsa &apparsa : m_apparse)
            if (apparsa.finestra == w)
                apparsa.trattata = true;
        QPointer<QWidget> finestra = w;
        m_aperte << nomeFinestra(w);
        // The same dialog opened by two buttons of a window (print, export) is audited twice.
        const QString chiave = nomeFinestra(w) + u'|' + w->windowTitle() + u'|' + m_daControllo;
        if (m_seconda && m_spostate.contains(chiave)) {
            const QPoint dove = w->frameGeometry().topLeft();
            const QPoint lasciata = m_spostate.take(chiave);
            if ((dove - lasciata).manhattanLength() > 2)
                difetti << QStringLiteral("%1 (%2): riaperta in %3,%4, lasciata in %5,%6")
                               .arg(nomeFinestra(w), m_comando)
                               .arg(dove.x())
                               .arg(dove.y())
                               .arg(lasciata.x())
                               .arg(lasciata.y());
        } else if (!m_esaminate.contains(chiave)) {
            m_esaminate << chiave;
            QStringList noti = esamina(w);
            if (!m_seconda && finestra)
                schede(finestra, noti);
            if (!m_seconda)
                passi(finestra);
            // Only the command's own dialogs are opened a second time, so only they are moved.
            if (finestra && !dialogoDiQt(finestra) && !m_seconda && m_daControllo.isEmpty())
                sposta(finestra, chiave);
        }
        if (finestra) {
            m_chiusaDa[finestra].start();
            chiudi(finestra);
        }
    }

    // The windows reached from inside `finestra` (kPassi), each audited in its turn.
    void passi(QPointer<QWidget> finestra)
    {
        QHash<QString, int> volte;
        for (const Passo &passo : kPassi) {
            if (!finestra || nomeFinestra(finestra) != QLatin1String(passo.finestra))
                continue;
            QAbstractButton *controllo = nullptr;
            for (const QString &nome : QString::fromLatin1(passo.controllo).split(u'|'))
                if (auto *b = finestra->findChild<QAbstractButton *>(nome); b && b->isVisible() && !controllo)
                    controllo = b;
            if (!controllo || !controllo->isEnabled()) {
                difetti << QStringLiteral("%1: %2 non si può premere").arg(passo.finestra, passo.controllo);
                continue;
            }
            // A page reached by the same button again is named by how many times it was pressed.
            const int n = ++volte[controllo->objectName()];
            const QString premuto = n == 1 ? controllo->objectName() : QStringLiteral("%1 %2").arg(controllo->objectName()).arg(n);
            const QString daPrima = m_daControllo;
            m_daControllo = premuto;
            controllo->click();
            attendi(300);
            m_daControllo = daPrima;
            if (passo.stessa && finestra) {
                elenco << QStringLiteral("%1: %2 dopo %3").arg(m_comando, nomeFinestra(finestra), premuto);
                esamina(finestra, premuto);
            }
        }
    }

    // Moves the dialog where a user might leave it: a quarter of the free room from the
    // screen's top left corner, wholly on the screen. A window that fills the screen one way
    // moves only the other; one that fills it both ways stays.
    void sposta(QWidget *w, const QString &chiave)
    {
        const QRect area = AreaSchermo(w);
        const QRect cornice = w->frameGeometry();
        const auto asse = [](int inizio, int spazio, int attuale) {
            if (spazio < 24)
                return attuale;
            const int quarto = inizio + spazio / 4;
            return qAbs(quarto - attuale) >= 8 ? quarto : inizio + spazio * 3 / 4;
        };
        const QPoint dove(asse(area.left(), area.width() - cornice.width(), cornice.x()),
                          asse(area.top(), area.height() - cornice.height(), cornice.y()));
        if (dove == cornice.topLeft())
            return;
        w->move(dove);
        QApplication::processEvents();
        m_spostate.insert(chiave, w->frameGeometry().topLeft());
        m_spostateOra = true;
    }

    // Closes a window as a person does who does not go on: a question answered no, a box
    // with its only button, any other window with its close button or, when that is refused,
    // its button that cancels.
    void chiudi(QWidget *w, int tentativo = 0)
    {
        if (tentativo > 0 && !qobject_cast<QMessageBox *>(w)) {
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
                const QString testo = b->text().remove(u'&');
                if (b->isVisible() && b->isEnabled()
                    && (b->objectName() == QLatin1String("btnAnnulla") || testo == QLatin1String("Annulla")
                        || testo == QLatin1String("Chiudi") || testo == QLatin1String("Esci"))) {
                    b->click();
                    return;
                }
            }
            if (tentativo > 1) {
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->done(QDialog::Rejected);
                w->hide();
                difetti << nomeFinestra(w) + QStringLiteral(": non si chiude (") + m_comando + u')';
                return;
            }
        }
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            static const QRegularExpression erroreDelDatabase(QStringLiteral("^(\\d+: |Errore numero \\d+ )"));
            const QString errore = m_comando + QStringLiteral(": ") + box->text();
            if (box->text().contains(erroreDelDatabase) && !m_errori.contains(errore))
                m_errori << errore;
            QAbstractButton *scelto = nullptr;
            if (m_siAllaDomanda) {
                for (QAbstractButton *b : box->buttons())
                    if (!scelto && box->buttonRole(b) == QMessageBox::YesRole)
                        scelto = b;
                m_siAllaDomanda = !scelto;
                m_risposto = scelto != nullptr;
            }
            for (QMessageBox::ButtonRole ruolo : {QMessageBox::NoRole, QMessageBox::RejectRole, QMessageBox::AcceptRole})
                for (QAbstractButton *b : box->buttons())
                    if (!scelto && box->buttonRole(b) == ruolo)
                        scelto = b;
            if (!scelto && !box->buttons().isEmpty())
                scelto = box->buttons().constFirst();
            if (scelto)
                scelto->click();
            return;
        }
        if (dialogoDiQt(w)) {
            static_cast<QDialog *>(w)->reject();
            return;
        }
        w->close();
    }

    // Audits `w` as it shows now, and returns the faults of its controls. `noti`: the faults
    // already found on another page of the same window, left out and added to; its frame was
    // looked at with that page.
    QStringList esamina(QWidget *w, const QString &passo = {}, QStringList *noti = nullptr)
    {
        QApplication::processEvents();
        const QString nome = nomeFinestra(w);
        if (passo.isEmpty()) {
            QString voce = QStringLiteral("%1: %2 \"%3\"").arg(m_comando, nome, w->windowTitle());
            if (!m_daControllo.isEmpty())
                voce += QStringLiteral(" da ") + m_daControllo;
            if (auto *box = qobject_cast<QMessageBox *>(w))
                voce += QStringLiteral(": ") + QString(box->text()).replace(u'\n', u' ').left(160);
            elenco << voce;
        }
        const QString dove = QStringLiteral("%1 \"%2\" (%3%4)")
                                 .arg(nome, w->windowTitle(), m_comando,
                                      passo.isEmpty() ? QString() : QStringLiteral(", dopo ") + passo);
        auto *cornice = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        const QRect area = cornice ? m_principale.areaMdi()->viewport()->rect() : AreaSchermo(w);
        const QRect occupa = cornice ? cornice->geometry() : w->frameGeometry();
        if (!noti && !area.contains(occupa))
            difetti << QStringLiteral("%1: la cornice %2,%3 %4x%5 esce %6 %7x%8")
                           .arg(dove)
                           .arg(occupa.x())
                           .arg(occupa.y())
                           .arg(occupa.width())
                           .arg(occupa.height())
                           .arg(cornice ? QStringLiteral("dall'area di lavoro") : QStringLiteral("dallo schermo"))
                           .arg(area.width())
                           .arg(area.height());
        QStringList trovati = TestiNonLeggibili(w);
        for (const QString &d : TestiInInglese(w))
            trovati << QStringLiteral("in inglese ") + d;
        trovati << NumeriAccorciati(w);
        for (const auto &griglia : kGriglieIntere) {
            auto *vista = w->findChild<QTableView *>(QString::fromLatin1(griglia[1]));
            if (nome != QLatin1String(griglia[0]) || !vista)
                continue;
            int ultima = -1;
            for (int c = 0; c < vista->model()->columnCount(); ++c)
                if (!vista->isColumnHidden(c))
                    ultima = c;
            const bool tutte = ultima < 0
                               || vista->columnViewportPosition(ultima) + vista->columnWidth(ultima) <= vista->viewport()->width();
            if (!tutte && w->frameGeometry().width() < area.width() - 2)
                trovati << QStringLiteral("%1: le ultime colonne oltre il bordo della griglia").arg(griglia[1]);
        }
        for (const QString &d : std::as_const(trovati)) {
            if (tra(kEccezioni, std::size(kEccezioni), nome, d) || (noti && noti->contains(d)))
                continue;
            difetti << dove + QStringLiteral(": ") + d;
            if (noti)
                *noti << d;
        }
        fotografa(w, cornice != nullptr, passo);
        return trovati;
    }

    // The tab widget whose page holds `w`, inside `finestra`; none for a tab widget of its own.
    static QTabWidget *schedaCheContiene(QWidget *w, QWidget *finestra)
    {
        for (QWidget *p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
            if (auto *t = qobject_cast<QTabWidget *>(p))
                return t;
        return nullptr;
    }

    // Every page a person can bring up by a tab of `finestra`, nested tabs included, audited in
    // its turn; the pages shown at first come back at the end. `noti`: the faults of the pages
    // already audited, reported once.
    void schede(QWidget *finestra, QStringList &noti, QTabWidget *dentro = nullptr, const QString &prefisso = {})
    {
        for (QTabWidget *t : finestra->findChildren<QTabWidget *>()) {
            if (schedaCheContiene(t, finestra) != dentro || !t->isVisible() || !t->tabBar()->isVisible()
                || !t->tabBar()->isEnabled())
                continue;
            const int prima = t->currentIndex();
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabEnabled(i) || !t->isTabVisible(i))
                    continue;
                const QString pagina = prefisso + QStringLiteral("scheda ") + TestoMostrato(t->tabText(i));
                if (i != prima) {
                    t->setCurrentIndex(i);
                    attendi(150);
                    elenco << QStringLiteral("%1: %2 %3").arg(m_comando, nomeFinestra(finestra), pagina);
                    esamina(finestra, pagina, &noti);
                }
                schede(finestra, noti, t, pagina + u' ');
            }
            t->setCurrentIndex(prima);
            attendi(50);
        }
    }

    // The screen as it shows the window: the main window and, over it, the window with a
    // line where its frame is.
    void fotografa(QWidget *w, bool vista, const QString &passo)
    {
        const QRect schermo = AreaSchermo(&m_principale);
        QPixmap immagine(schermo.size());
        immagine.fill(Qt::darkGray);
        {
            QPainter p(&immagine);
            p.translate(-schermo.topLeft());
            p.drawPixmap(m_principale.geometry().topLeft(), m_principale.grab());
            if (!vista && w != &m_principale) {
                const QRect f = w->frameGeometry();
                p.fillRect(f, QColor(60, 60, 90));
                p.drawPixmap(w->geometry().topLeft(), w->grab());
                p.setPen(QPen(Qt::red, 1));
                p.drawRect(f.adjusted(0, 0, -1, -1));
            }
        }
        ++m_numero;
        const QString file = QStringLiteral("%1/%2-%3-%4%5.png")
                                 .arg(m_cartella)
                                 .arg(m_numero, 3, 10, QChar(u'0'))
                                 .arg(perFile(m_comando), perFile(nomeFinestra(w)),
                                      !passo.isEmpty()          ? u'-' + perFile(passo)
                                      : !m_daControllo.isEmpty() ? QStringLiteral("-da-") + perFile(m_daControllo)
                                                                 : QString());
        immagine.save(file);
    }

    frmQVR2000 &m_principale;
    QString m_cartella;
    QString m_comando;
    bool m_attivo = false;
    QString m_daControllo; // the button of another window that opened the windows being shown
    bool m_siAllaDomanda = false; // the click's first question is still to be answered Sì
    bool m_risposto = false;
    bool m_seconda = false;
    bool m_spostateOra = false;
    int m_numero = 0;
    QStringList m_aperte;
    QStringList m_errori;
    // Every window shown during the click, whether the audit got to it or not.
    struct Apparsa
    {
        QPointer<QWidget> finestra;
        QString nome;
        bool trattata = false;
    };
    QList<Apparsa> m_apparse;
    QList<QPointer<QWidget>> m_trattate;
    QHash<QWidget *, QElapsedTimer> m_visteDa;
    QHash<QWidget *, QElapsedTimer> m_chiusaDa;
    QHash<QWidget *, int> m_tentativi;
    QSet<QString> m_esaminate;
    QHash<QString, QPoint> m_spostate;
};

QString cartellaImmagini(const QSize &schermo)
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../test-output/finestre/%1x%2").arg(schermo.width()).arg(schermo.height()));
}

} // namespace

// The audit on the screen this program has; its copies run it on the screens below.
TEST(RassegnaFinestre, DISABLED_SulloSchermo)
{
    const QString differenze = differenzeDalCatalogo();
    ASSERT_TRUE(differenze.isEmpty()) << qPrintable(differenze);
    DichiaraSchermo();
    // Qt's texts, numbers and dates in Italian, as the program sets them at start.
    ui::installQtTranslation(*QCoreApplication::instance());
    ui::useItalianNumbersAndDates();
    const QString cartella = cartellaImmagini(QGuiApplication::primaryScreen()->geometry().size());
    QDir(cartella).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(cartella));

    TempDir dir;
    ui::QtUi ui;
    std::unique_ptr<ContestoApplicazione> contesto = ContestoStagione(dir, ui);
    CopiaCartellaProgramma(*contesto);
    contesto->posizioni->ImpostaMemorizzaPosizioni(true);
    frmQVR2000 principale(*contesto);
    principale.ApriIndirizzo = [](const QString &) { return true; };
    CollegaProgramma(principale, *contesto);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));

    // With no league open, every command still enabled is clicked: none may fail as one that
    // needs the league fails, which ComandiSoloLega() keeps disabled until a league opens.
    ASSERT_FALSE(contesto->lega.legaAperta());
    {
        Rassegna senzaLega(principale, cartella);
        for (const Strumento &s : CatalogoStrumenti()) {
            QAction *strumento = principale.barraComandi().strumento(s.id);
            if (!daCliccare(s) || comandoNoto(s.id)->atteso == Atteso::Salta || !strumento->isEnabled())
                continue;
            senzaLega.nuovoComando();
            senzaLega.clic(s.id + QStringLiteral(" senza lega"), [strumento] { strumento->trigger(); });
        }
        principale.areaMdi()->closeAllSubWindows();
        attendi(100);
        EXPECT_TRUE(senzaLega.errori().isEmpty())
            << "comandi abilitati senza una lega aperta che finiscono in un errore del database (un comando che ha "
            << "bisogno della lega aperta va in ComandiSoloLega(), app/CatalogoComandi.cpp):\n  "
            << qPrintable(senzaLega.errori().join(QStringLiteral("\n  ")));
    }

    principale.selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());
    // Names as a user may type them: every window shows "<i>" as it stands, none reads it as
    // markup. The marker takes the place of the names' first three letters, so each name keeps
    // its length and no control is measured for a longer one.
    for (const auto &[tabella, suLega] : {std::pair{"Lega", true}, std::pair{"Fantasquadra", true},
                                          std::pair{"Competizione", true}, std::pair{"GiocatoreA", false}})
        contesto->lega.EseguiSQL(QStringLiteral("UPDATE %1 SET Nome = '<i>' & Mid(Nome, 4);").arg(QLatin1String(tabella)),
                                 suLega);
    contesto->lega.ChiudiLegaCorrente();
    contesto->lega.CaricaElencoLeghe();
    principale.CaricaComboLeghe();
    principale.selezionaLega(0);
    ASSERT_TRUE(contesto->lega.legaAperta());
    attendi(200);

    Rassegna rassegna(principale, cartella);
    rassegna.esaminaPrincipale();

    QStringList senzaFinestre, disabilitati;
    QList<const Strumento *> dellaVista;
    // `vista`: the view the command works on, when it works on the active one.
    const auto clic = [&](const Strumento &s, const ComandoNoto &noto, const QString &vista = {}) {
        QAction *strumento = principale.barraComandi().strumento(s.id);
        const QString nome = vista.isEmpty() ? s.id : s.id + QStringLiteral(" su ") + vista;
        if (!strumento->isEnabled()) {
            disabilitati << nome;
            return;
        }
        const bool siAllaDomanda = noto.atteso == Atteso::DopoDomanda;
        const auto clicca = [strumento] { strumento->trigger(); };
        rassegna.nuovoComando();
        rassegna.clic(nome, clicca, siAllaDomanda);
        const QStringList aperte = rassegna.aperte();
        if ((noto.atteso == Atteso::Finestre || noto.atteso == Atteso::DellaVista) && aperte.isEmpty())
            senzaFinestre << nome;
        // The question and, behind it, a window at least.
        if (siAllaDomanda && (!rassegna.risposto() || aperte.size() < 2))
            senzaFinestre << nome + QStringLiteral(" (dopo la domanda)");
        if (noto.atteso == Atteso::Vista) {
            // Its kind's view, new or brought to the front.
            QMdiSubWindow *attiva = principale.areaMdi()->activeSubWindow();
            QString attesa;
            for (const DescrizioneTipoVista &tipo : TipiVista())
                if (tipo.accessoRapido == s.id)
                    attesa = tipo.form;
            if (!attiva || !attiva->widget() || attiva->widget()->objectName() != attesa)
                rassegna.difetti << s.id + QStringLiteral(": non porta davanti una finestra ") + attesa;
        }
        if ((noto.atteso == Atteso::Indirizzo || noto.atteso == Atteso::Disposizione) && !aperte.isEmpty())
            rassegna.difetti << s.id + QStringLiteral(": apre ") + aperte.join(QStringLiteral(", "));
        // A dialog opened a second time opens where the user left it the first.
        if (rassegna.haSpostato()) {
            rassegna.secondaApertura(true);
            rassegna.clic(nome + QStringLiteral(" (di nuovo)"), clicca, siAllaDomanda);
            rassegna.secondaApertura(false);
        }
    };
    for (const Strumento &s : CatalogoStrumenti()) {
        if (s.tipo == TipoStrumento::Combo || s.tipo == TipoStrumento::Testo)
            continue;
        if (s.tipo == TipoStrumento::Menu) {
            if (!MenuGiornate().contains(s.id))
                continue;
            // The matchdays of a per-matchday menu open the windows of the same matchday command.
            QAction *prima = nullptr;
            for (QAction *voce : principale.barraComandi().menu(s.id)->actions())
                if (!voce->isSeparator() && !prima)
                    prima = voce;
            if (!prima) {
                disabilitati << s.id + QStringLiteral(" (nessuna giornata)");
                continue;
            }
            rassegna.nuovoComando();
            rassegna.clic(s.id + u'/' + prima->text(), [prima] { prima->trigger(); });
            continue;
        }
        const ComandoNoto *noto = comandoNoto(s.id);
        if (noto->atteso == Atteso::DellaVista)
            dellaVista << &s;
        else if (noto->atteso != Atteso::Salta)
            clic(s, *noto);
    }
    // The active view's output, once the views are open: on each view in turn, those that
    // refuse it (the team window, the player card) as those that print, export and mail.
    for (QMdiSubWindow *cornice : principale.areaMdi()->subWindowList()) {
        principale.areaMdi()->setActiveSubWindow(cornice);
        attendi(50);
        for (const Strumento *s : std::as_const(dellaVista))
            clic(*s, *comandoNoto(s->id), nomeFinestra(cornice->widget()));
    }

    std::printf("RASSEGNA|%lld finestre\n", static_cast<long long>(rassegna.elenco.size()));
    for (const QString &voce : std::as_const(rassegna.elenco))
        std::printf("  %s\n", qPrintable(voce));
    std::fflush(stdout);
    EXPECT_TRUE(disabilitati.isEmpty()) << "comandi disabilitati sulla lega della stagione: "
                                        << qPrintable(disabilitati.join(QStringLiteral(", ")));
    EXPECT_TRUE(senzaFinestre.isEmpty()) << "comandi che non aprono nulla: "
                                         << qPrintable(senzaFinestre.join(QStringLiteral(", ")));
    EXPECT_TRUE(rassegna.errori().isEmpty())
        << "comandi che finiscono in un errore del database sulla lega della "
        << "stagione:\n  " << qPrintable(rassegna.errori().join(QStringLiteral("\n  ")));
    EXPECT_TRUE(rassegna.difetti.isEmpty()) << rassegna.difetti.size() << " difetti:\n  "
                                            << qPrintable(rassegna.difetti.join(QStringLiteral("\n  ")));
}

namespace {

// Runs the audit in a copy of this program given a screen of `schermo`; its list is printed.
void rassegnaSu(const QSize &schermo)
{
    const QString differenze = differenzeDalCatalogo();
    ASSERT_TRUE(differenze.isEmpty()) << qPrintable(differenze);
    const EsitoCopia esito = EseguiInUnaCopia(QStringLiteral("RassegnaFinestre.DISABLED_SulloSchermo"), schermo, 540000);
    std::printf("%s\n", qPrintable(esito.uscita));
    EXPECT_TRUE(PassataSulloSchermo(esito, schermo));
}

} // namespace

// At once, without a window: the audit's table and the catalogue name the same commands.
TEST(RassegnaFinestre, KnowsEveryCommandOfTheCatalogue)
{
    const QString differenze = differenzeDalCatalogo();
    EXPECT_TRUE(differenze.isEmpty()) << qPrintable(differenze);
}

TEST(RassegnaFinestre, A1280x800)
{
    rassegnaSu(QSize(1280, 800));
}

TEST(RassegnaFinestre, A1024x768)
{
    rassegnaSu(QSize(1024, 768));
}
