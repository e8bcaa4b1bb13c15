/*
 * Builds the main window's tools, menus and toolbars from the command catalogue and keeps their
 * enabled state and tips in step. Each catalogue tool has one central action; menus and toolbars
 * show entries that forward their trigger to it and copy its state back, so a click from either
 * place ends in the same `clic` signal. Tools are created first, then menus, then toolbars, since
 * each stage looks up what the earlier one made. A tool is enabled only when it has been requested
 * and is available, and the two conditions are kept apart so that either can change alone.
 */
#include "app/gui/BarraComandi.h"

#include "app/CatalogoComandi.h"
#include "common/gui/ComboAccorciata.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace qvr {

namespace {
namespace THIS_FILE {

// Names the property that records what `impostaAbilitato` asked for. The action's own enabled flag
// cannot serve, because it also reflects availability.
const char *const kRichiesto = "qvrAbilitatoRichiesto";

// The popup menu that the arrow of each drop-down button opens.
QString menuDellaTendina(const QString &id)
{
    // The keys are matched with their exact case, while the menu found is then looked up without
    // regard to case, so mixed spellings such as id_ and ID_ in the values do no harm.
    // ID_VotiFast, for example, opens id_IncontroInseriscivoti. A button not listed gives an empty
    // id.
    static const QHash<QString, QString> tendine = {
        {QStringLiteral("ID_InserisciProssimaFormazione"), QStringLiteral("id_IncontroInserisciformazioni")},
        {QStringLiteral("ID_FormazioniFast"), QStringLiteral("id_IncontroInserisciformazioni")},
        {QStringLiteral("ID_InserisciProssimiVoti"), QStringLiteral("id_IncontroInseriscivoti")},
        {QStringLiteral("ID_VotiFast"), QStringLiteral("id_IncontroInseriscivoti")},
        {QStringLiteral("ID_CalcolaProssimiRisultati"), QStringLiteral("ID_IncontroCalcolaRisultati")},
        {QStringLiteral("ID_RisultatiFast"), QStringLiteral("ID_IncontroCalcolaRisultati")},
        {QStringLiteral("ID_CalendarioFast"), QStringLiteral("ID_ARCalendari")},
        {QStringLiteral("ID_ClassificaFast"), QStringLiteral("ID_ARClassifiche")},
        {QStringLiteral("ID_SchedaFast"), QStringLiteral("ID_ARSchede")},
        {QStringLiteral("ID_RegvotiFast"), QStringLiteral("ID_ARRegvoti")},
        {QStringLiteral("ID_TopFast"), QStringLiteral("ID_ARTop")},
        {QStringLiteral("ID_TopFlopFast"), QStringLiteral("ID_ARTopflops")},
        {QStringLiteral("ID_SquadraFast"), QStringLiteral("ID_ARSquadre")},
        {QStringLiteral("ID_SerieaFast"), QStringLiteral("ID_ARSeriea")},
    };
    return tendine.value(id);
}

// Menus, combos and the search box work without any window of their own.
bool sempreDisponibile(const Strumento &s)
{
    return s.tipo == TipoStrumento::Menu || s.tipo == TipoStrumento::Combo || s.tipo == TipoStrumento::Testo;
}

void impostaSuggerimenti(QAction *azione, const Strumento &s)
{
    // Without a tip of its own a tool shows its caption, stripped of the mnemonic mark: "&Apri"
    // becomes "Apri". The removal works on a copy, so the caption keeps its mark.
    azione->setToolTip(s.suggerimento.isEmpty() ? QString(s.didascalia).remove(QLatin1Char('&')) : s.suggerimento);
    azione->setStatusTip(s.descrizione);
}

} // namespace THIS_FILE
} // namespace

BarraComandi::BarraComandi(QMainWindow &finestra)
    : QObject(&finestra)
    , m_finestra(finestra)
{
    setObjectName(QStringLiteral("Toolbar"));
    // The order matters: menus and toolbars are filled by looking up actions, menus and combos
    // that `creaStrumenti` registers.
    creaStrumenti();
    riempiMenu();
    creaBarre();
}

void BarraComandi::creaStrumenti()
{
    for (const Strumento &s : CatalogoStrumenti()) {
        auto *azione = new QAction(s.didascalia, &m_finestra);
        azione->setObjectName(s.id);
        THIS_FILE::impostaSuggerimenti(azione, s);
        // Tools start as requested; with no availability test set yet, they are all enabled.
        azione->setProperty(THIS_FILE::kRichiesto, true);
        connect(azione, &QAction::triggered, this, [this, azione] { emit clic(azione); });
        // Keys are stored in lower case and lowered again at each lookup, so ids and toolbar names
        // match whatever their case.
        m_strumenti.insert(s.id.toLower(), azione);

        // Menus, combos and the text box get a widget besides their action. Menus and combos are
        // stored under the same key as the action, which lets `applica` find them from it. There
        // is a single field for the text box, so the catalogue is expected to hold one.
        switch (s.tipo) {
        case TipoStrumento::Menu: {
            auto *menu = new QMenu(s.didascalia, &m_finestra);
            menu->setObjectName(s.id);
            menu->setToolTipsVisible(true);
            m_menu.insert(s.id.toLower(), menu);
            break;
        }
        case TipoStrumento::Combo: {
            // A name longer than the tool's width ends in "…", whole in the tip.
            auto *combo = new ComboAccorciata(&m_finestra);
            combo->setObjectName(s.id);
            combo->setMinimumWidth(s.larghezza);
            combo->setToolTip(s.suggerimento);
            combo->setStatusTip(s.descrizione);
            m_combo.insert(s.id.toLower(), combo);
            break;
        }
        case TipoStrumento::Testo:
            m_testo = new QLineEdit(s.testoIniziale, &m_finestra);
            m_testo->setObjectName(s.id);
            m_testo->setMinimumWidth(s.larghezza);
            break;
        default:
            break;
        }
    }
}

// Makes an entry that stands for a tool in one menu or toolbar, with its own caption. Triggering
// it triggers the tool, so receivers of `clic` get the central action and not the entry. Returns
// null when the id is unknown; otherwise `genitore` owns the entry.
QAction *BarraComandi::voce(const QString &id, const QString &didascalia, QObject *genitore)
{
    QAction *strumento = this->strumento(id);
    if (!strumento)
        return nullptr;
    auto *voce = new QAction(didascalia, genitore);
    voce->setToolTip(strumento->toolTip());
    voce->setStatusTip(strumento->statusTip());
    voce->setEnabled(strumento->isEnabled());
    connect(voce, &QAction::triggered, strumento, &QAction::trigger);
    // Every change of the tool is passed on to the entry, which is why other methods only touch
    // the central action. The caption is left out, since the catalogue may give each place its own
    // wording. With `voce` as context the connection ends when the entry is destroyed.
    connect(strumento, &QAction::changed, voce, [voce, strumento] {
        voce->setEnabled(strumento->isEnabled());
        voce->setIcon(strumento->icon());
        voce->setToolTip(strumento->toolTip());
        voce->setStatusTip(strumento->statusTip());
    });
    return voce;
}

void BarraComandi::riempiMenu()
{
    for (const ContenitoreCatalogo &contenitore : MenuCatalogo()) {
        // Each container of the menu catalogue must be named after a tool of type Menu, as the
        // pointer is used without a test.
        QMenu *destinazione = menu(contenitore.nome);
        for (const VoceCatalogo &v : contenitore.voci) {
            if (v.separatore()) {
                // A menu has an action under the same id too, so the submenu test must come before
                // `voce`; otherwise a submenu would appear as an ordinary entry that opens
                // nothing.
                destinazione->addSeparator();
            } else if (QMenu *sottomenu = menu(v.id)) {
                destinazione->addMenu(sottomenu);
            } else {
                destinazione->addAction(voce(v.id, v.didascalia, destinazione));
            }
        }
    }
    for (const VoceCatalogo &v : BarraDeiMenu())
        m_finestra.menuBar()->addMenu(menu(v.id));
}

void BarraComandi::creaBarre()
{
    // Eight toolbars in one row leave each its first tool and a "»". In four rows, at the
    // window's design width, the league files with the league combo come first, then the
    // views and the quick tools (both begin with the calendar), then the matchday work with
    // the competitions, then the teams, the site and the forum. Within a row the first
    // toolbars get the room there is, so the most used lead: the three steps of a matchday's
    // work all show; the others keep their first tool, which for the competitions is their
    // list. A toolbar left out of the rows ends the last.
    static const QList<QStringList> righe = {
        {QStringLiteral("Standard")},
        {QStringLiteral("Finestra"), QStringLiteral("Accesso Rapido")},
        {QStringLiteral("Calcolo"), QStringLiteral("Competizioni")},
        {QStringLiteral("Squadre"), QStringLiteral("Sito"), QStringLiteral("Online")},
    };
    for (qsizetype r = 0; r < righe.size(); ++r) {
        // The break goes before every row but the first: four rows take three breaks.
        if (r > 0)
            m_finestra.addToolBarBreak();
        for (const QString &nome : righe[r])
            for (const ContenitoreCatalogo &contenitore : BarreCatalogo())
                if (contenitore.nome == nome)
                    creaBarra(contenitore);
    }
    // Picks up any catalogue toolbar the rows do not name. `barra` finds those already made, so
    // none is created twice.
    for (const ContenitoreCatalogo &contenitore : BarreCatalogo())
        if (!barra(contenitore.nome))
            creaBarra(contenitore);
}

void BarraComandi::creaBarra(const ContenitoreCatalogo &contenitore)
{
    QToolBar *barra = m_finestra.addToolBar(contenitore.nome);
    // Qt's saving and restoring of a window's toolbar layout recognises a toolbar by its object
    // name, so changing the name loses its saved place.
    barra->setObjectName(contenitore.nome);
    m_barre.insert(contenitore.nome.toLower(), barra);
    for (const VoceCatalogo &v : contenitore.voci) {
        if (v.separatore()) {
            barra->addSeparator();
            continue;
        }
        // Combos and the text box are placed as the widgets themselves, not as entries. Each
        // exists once and can sit on only one toolbar.
        if (QComboBox *c = combo(v.id)) {
            barra->addWidget(c);
            continue;
        }
        if (m_testo && v.id == m_testo->objectName()) {
            barra->addWidget(m_testo);
            continue;
        }
        // What remains must be a catalogue tool: both `s` and the entry are used without a null
        // test.
        const Strumento *s = TrovaStrumento(v.id);
        QAction *entrata = voce(v.id, v.didascalia, barra);
        if (s->tipo == TipoStrumento::Menu) {
            // A menu placed on a toolbar opens as a button.
            auto *pulsante = new QToolButton(barra);
            // As default action, the entry gives the button its text, icon, tips and enabled
            // state, and later changes of the tool reach the button through it.
            pulsante->setDefaultAction(entrata);
            pulsante->setMenu(menu(v.id));
            pulsante->setPopupMode(QToolButton::InstantPopup);
            barra->addWidget(pulsante);
        } else if (s->tipo == TipoStrumento::PulsanteATendina) {
            auto *pulsante = new QToolButton(barra);
            pulsante->setObjectName(s->id);
            pulsante->setDefaultAction(entrata);
            pulsante->setMenu(menu(THIS_FILE::menuDellaTendina(s->id)));
            // The button has two parts: its face runs the tool and its arrow opens the menu from
            // `menuDellaTendina`.
            pulsante->setPopupMode(QToolButton::MenuButtonPopup);
            pulsante->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            barra->addWidget(pulsante);
        } else {
            barra->addAction(entrata);
        }
    }
}

QAction *BarraComandi::strumento(const QString &id) const
{
    return m_strumenti.value(id.toLower());
}

QMenu *BarraComandi::menu(const QString &id) const
{
    return m_menu.value(id.toLower());
}

QComboBox *BarraComandi::combo(const QString &id) const
{
    return m_combo.value(id.toLower());
}

QToolBar *BarraComandi::barra(const QString &nome) const
{
    return m_barre.value(nome.toLower());
}

void BarraComandi::impostaDisponibile(std::function<bool(const QString &)> disponibile)
{
    // The test is applied to all tools straight away. When its answers change later,
    // `aggiornaDisponibilita` has to be called; an empty function makes every tool available.
    m_disponibile = std::move(disponibile);
    aggiornaDisponibilita();
}

void BarraComandi::aggiornaDisponibilita()
{
    for (QAction *strumento : std::as_const(m_strumenti))
        applica(strumento);
}

void BarraComandi::applica(QAction *strumento)
{
    // A tool made at run time is not in the catalogue, so `s` is null and only the request counts;
    // the availability test is not asked about it.
    const Strumento *s = TrovaStrumento(strumento->objectName());
    const bool disponibile = !s || THIS_FILE::sempreDisponibile(*s) || !m_disponibile || m_disponibile(strumento->objectName());
    // A tool requested while unavailable stays disabled, and comes back by itself at the next
    // update once available, with no new request.
    const bool abilitato = strumento->property(THIS_FILE::kRichiesto).toBool() && disponibile;
    strumento->setEnabled(abilitato);
    const QString chiave = strumento->objectName().toLower();
    // The menu or combo is a separate widget that does not follow the action, so it is set here as
    // well.
    if (QMenu *m = m_menu.value(chiave))
        m->setEnabled(abilitato);
    if (QComboBox *c = m_combo.value(chiave))
        c->setEnabled(abilitato);
}

void BarraComandi::impostaAbilitato(const QString &id, bool abilitato)
{
    QAction *s = strumento(id);
    if (!s)
        return;
    s->setProperty(THIS_FILE::kRichiesto, abilitato);
    applica(s);
}

void BarraComandi::impostaMotivo(const QString &id, const QString &motivo)
{
    QAction *azione = strumento(id);
    const Strumento *s = TrovaStrumento(id);
    if (!azione || !s)
        return;
    // An empty reason brings back the catalogue's tips. The reason replaces both the tip and the
    // status text, and the entries receive it through the action's change signal. Tools made at
    // run time have no catalogue tips to return to and are left alone.
    if (motivo.isEmpty()) {
        THIS_FILE::impostaSuggerimenti(azione, *s);
    } else {
        azione->setToolTip(motivo);
        azione->setStatusTip(motivo);
    }
}

bool BarraComandi::abilitatoRichiesto(const QString &id) const
{
    QAction *s = strumento(id);
    // Answers with the request alone, so it may be true while the tool is disabled for lack of
    // availability; an unknown id gives false.
    return s && s->property(THIS_FILE::kRichiesto).toBool();
}

QAction *BarraComandi::creaStrumento(const QString &id, const QString &didascalia, const QVariant &tag)
{
    // A run-time tool already under this id is deleted first, so pointers to it must not be kept.
    // The new action belongs to the window, and `tag` travels in its data for whoever receives
    // `clic`.
    rimuoviStrumento(id);
    auto *azione = new QAction(didascalia, &m_finestra);
    azione->setObjectName(id);
    azione->setData(tag);
    azione->setProperty(THIS_FILE::kRichiesto, true);
    connect(azione, &QAction::triggered, this, [this, azione] { emit clic(azione); });
    m_strumenti.insert(id.toLower(), azione);
    return azione;
}

bool BarraComandi::rimuoviStrumento(const QString &id)
{
    // Built-in tools stay: only the ones made at run time go.
    if (TrovaStrumento(id))
        return false;
    // Taking the action out of the table before deleting it leaves no dangling pointer for the
    // next `aggiornaDisponibilita`.
    QAction *azione = m_strumenti.take(id.toLower());
    if (!azione)
        return false;
    delete azione; // its menu entries go with it
    return true;
}

} // namespace qvr
