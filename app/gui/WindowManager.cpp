/*
 * Creates, numbers, lists, refreshes and closes the views, and builds the menus that reach them.
 * The openers that show a view go through one common step, which registers it under its kind and
 * number, frames it in the work area and adds it to the list; a view opened with a given number is
 * left unstarted. Views are started and refreshed by writing a new text into one of their fields,
 * not by calling a method. Closing comes back through a callback that takes the view out of the
 * registry and the list, finding it by its kind field and tag.
 */
#include "app/gui/WindowManager.h"

#include "common/RuntimeError.h"
#include "common/WindowPlacement.h"
#include "common/gui/ImageCombo.h"
#include "common/gui/MuoviBarra.h"
#include "common/gui/PosizioneSulloSchermo.h"
#include "common/gui/WidgetPlacement.h"
#include "common/settings/Opzioni.h"
#include "platform/grid/gui/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTabWidget>

namespace qvr {

namespace {
namespace THIS_FILE {

const QString kGiaPresente = QStringLiteral("Questa chiave è già associata ad un elemento della raccolta");
// The frame's property that keeps the size it opened with, for the cascade.
constexpr const char *kDimensioneIniziale = "dimensioneIniziale";

// Null when the view has no such control; the callers test for it.
QComboBox *cmbI(VistaFinestra &v) { return v.findChild<QComboBox *>(QStringLiteral("cmbI")); }
QRadioButton *opzione(VistaFinestra &v, const char *nome)
{
    return v.findChild<QRadioButton *>(QString::fromLatin1(nome));
}

// An ordinary combo box has no indents: 0 makes the search for a player pass over its entries.
int rientroVoce(QComboBox *combo, int i)
{
    const auto *immagini = qobject_cast<ImageCombo *>(combo);
    return immagini ? immagini->rientro(i) : 0;
}

QString chiaveVoce(QComboBox *combo, int i)
{
    const auto *immagini = qobject_cast<ImageCombo *>(combo);
    return immagini ? immagini->chiave(i) : QString();
}

// The index of the selected tab of SSActiveTabs1, counting from 1; 0 without the control.
int schedaSelezionata(const VistaFinestra &v)
{
    // A tab control without tabs has current index -1, so it also gives 0.
    const auto *schede = v.findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1"));
    return schede ? schede->currentIndex() + 1 : 0;
}

// A view without the grid counts as having no rows, which the menu captions show as undefined.
int righeGriglia(const VistaFinestra &v)
{
    const auto *griglia = v.findChild<grid::GridView *>(QStringLiteral("grdDati"));
    return griglia ? griglia->grid().MaxRows() : 0;
}

QString testoCombo(const VistaFinestra &v, const char *nome)
{
    const auto *combo = v.findChild<QComboBox *>(QString::fromLatin1(nome));
    return combo ? combo->currentText() : QString();
}

} // namespace THIS_FILE
} // namespace

// The result always differs from the present text, so writing it to a field is a real change; a
// line edit does not signal a text equal to the one it holds. The number is written with six
// significant digits, so a repeat is possible, and the loop draws again.
QString NuovoNumeroCasuale(const QString &attuale)
{
    QString nuovo;
    do {
        nuovo = QString::number(QRandomGenerator::global()->generateDouble());
    } while (nuovo == attuale);
    return nuovo;
}

WindowManager::WindowManager(const Opzioni &opzioni, SuperficieFinestre superficie)
    : m_opzioni(opzioni)
    , m_superficie(std::move(superficie))
{
}

WindowManager::~WindowManager()
{
    // Views that outlive the manager must not call back into it.
    for (const Registro &registro : std::as_const(m_registri))
        for (const auto &voce : registro)
            if (voce.second)
                voce.second->impostaAllaChiusura({});
}

// Registering a code again replaces its earlier function; a kind never registered cannot be
// opened.
void WindowManager::registraTipo(const QString &codice, CreaVista crea)
{
    m_crea.insert(codice, std::move(crea));
}

// ---------------------------------------------------------------- openers

VistaFinestra *WindowManager::apri(const DescrizioneTipoVista &tipo, std::optional<qint32> numero)
{
    // The openers hand this null on to their caller, so a kind without a function opens nothing
    // and raises no error.
    const CreaVista crea = m_crea.value(tipo.codice);
    if (!crea)
        return nullptr;
    // A given number is taken as it is, while a free one is worked out from the list. The check
    // for duplicates looks only at the registry of this kind, and it throws before the view is
    // created, so a refused number leaves no window behind.
    const qint32 n = numero ? *numero : TrovaNumeroFinestraLibero();
    const QString chiave = QString::number(n);
    Registro &registro = m_registri[tipo.codice];
    for (const auto &voce : std::as_const(registro))
        if (voce.first == chiave)
            throw RuntimeError(457, THIS_FILE::kGiaPresente);

    VistaFinestra *vista = crea(*this);
    registro.append({chiave, vista});
    vista->impostaAllaChiusura([this](VistaFinestra &v) { allaChiusura(v); });
    vista->setAttribute(Qt::WA_DeleteOnClose);
    if (m_superficie.area) {
        QMdiSubWindow *cornice = m_superficie.area->addSubWindow(vista);
        cornice->setAttribute(Qt::WA_DeleteOnClose);
        cornice->show();
        // The view takes its kind's size as it shows, after the work area has placed its
        // frame: the frame is brought back inside the work area, smaller if need be.
        TieniNellArea(cornice, m_superficie.area->viewport()->rect());
        // Kept after the frame has been fitted to the work area, so it is the fitted size that
        // dimensioneIniziale returns, even if the user resizes the frame later.
        cornice->setProperty(THIS_FILE::kDimensioneIniziale, cornice->size());
    } else {
        vista->show();
    }
    // A view opened under a given number gets no start text, so the kinds that have this field
    // receive their change here.
    if (numero && tipo.haLoadMagliette)
        vista->txtLoadMagliette()->setText(NuovoNumeroCasuale(vista->txtLoadMagliette()->text()));
    // The closing callback looks the view up by this tag and by the kind written next, so they
    // must match the key and the code it was registered under.
    vista->setTag(chiave);
    vista->txtTipoFinestra()->setText(tipo.codice);
    // The number travels as the item's data: the search for a free number, the removal and the
    // renaming of an entry all rely on it, not on the text.
    if (m_superficie.elenco)
        m_superficie.elenco->addItem(tipo.testoElenco, n);
    return vista;
}

void WindowManager::inizia(const DescrizioneTipoVista &tipo, VistaFinestra &vista)
{
    // A kind with a fixed start text gets that one; the others get a number different from what
    // the field holds.
    vista.txtStart()->setText(tipo.testoAvvio.isEmpty() ? NuovoNumeroCasuale(vista.txtStart()->text())
                                                        : tipo.testoAvvio);
    annotaCalcolo(vista);
}

void WindowManager::annotaCalcolo(VistaFinestra &vista) const
{
    // Without a function that gives the files' state, the view is marked with an empty one.
    vista.setStatoFileMostrato(m_statoFile ? m_statoFile() : QByteArray());
}

// An unknown code gives null. Three kinds need their controls prepared before the start and have
// their own openers; the rest are started here, but only when no number was given.
VistaFinestra *WindowManager::ApriFinestra(const QString &codice, std::optional<qint32> numero)
{
    const DescrizioneTipoVista *tipo = TipoVistaDaCodice(codice);
    if (!tipo)
        return nullptr;
    // The player number 0 passed along with a window number has no effect, because that opener
    // returns before reading it.
    if (tipo->codice == tipo_vista::Giocatore)
        return ApriFinestraGiocatore(std::nullopt, numero ? std::optional<qint32>(0) : std::nullopt, numero);
    if (tipo->codice == tipo_vista::RegVoti)
        return ApriFinestraRegVoti(numero);
    if (tipo->codice == tipo_vista::Squadra)
        return ApriFinestraSquadra(numero);
    VistaFinestra *vista = apri(*tipo, numero);
    if (vista && !numero)
        inizia(*tipo, *vista);
    return vista;
}

VistaFinestra *WindowManager::ApriFinestraCalendario(std::optional<qint32> numero)
{
    return ApriFinestra(tipo_vista::Calendario, numero);
}
VistaFinestra *WindowManager::ApriFinestraTop(std::optional<qint32> numero)
{
    return ApriFinestra(tipo_vista::Top, numero);
}
VistaFinestra *WindowManager::ApriFinestraClassifica(std::optional<qint32> numero)
{
    return ApriFinestra(tipo_vista::Classifica, numero);
}
VistaFinestra *WindowManager::ApriFinestraSerieA(std::optional<qint32> numero)
{
    return ApriFinestra(tipo_vista::SerieA, numero);
}
VistaFinestra *WindowManager::ApriFinestraTopFlop(std::optional<qint32> numero)
{
    return ApriFinestra(tipo_vista::TopFlop, numero);
}

VistaFinestra *WindowManager::ApriFinestraRegVoti(std::optional<qint32> numero)
{
    const DescrizioneTipoVista &tipo = *TipoVistaDaCodice(tipo_vista::RegVoti);
    VistaFinestra *vista = apri(tipo, numero);
    // With a number given, neither the option nor the selection is touched, so whoever asked for
    // that number sets the contents.
    if (!vista || numero)
        return vista;
    QComboBox *squadre = THIS_FILE::cmbI(*vista);
    // Only an empty list is prepared: a setting of 0 checks optA and any other value optL. The
    // list is then counted again, since checking the option may have filled it, and the first
    // entry is selected before the start.
    if (squadre && squadre->count() == 0) {
        QRadioButton *scelta = THIS_FILE::opzione(*vista, m_opzioni.RegistroVotiInziaCon != 0 ? "optL" : "optA");
        if (scelta)
            scelta->setChecked(true);
        if (squadre->count() > 0)
            squadre->setCurrentIndex(0);
    }
    inizia(tipo, *vista);
    return vista;
}

VistaFinestra *WindowManager::ApriFinestraSquadra(std::optional<qint32> numero)
{
    const DescrizioneTipoVista &tipo = *TipoVistaDaCodice(tipo_vista::Squadra);
    VistaFinestra *vista = apri(tipo, numero);
    if (!vista || numero)
        return vista;
    // The first team is chosen before the start text is written, so the view starts with a
    // selection; an empty list is left alone.
    if (QComboBox *squadre = THIS_FILE::cmbI(*vista); squadre && squadre->count() >= 1)
        squadre->setCurrentIndex(0);
    inizia(tipo, *vista);
    return vista;
}

VistaFinestra *WindowManager::ApriFinestraGiocatore(const std::optional<QString> &testo,
                                                    std::optional<qint32> idGiocatore,
                                                    std::optional<qint32> numeroFinestra)
{
    const DescrizioneTipoVista &tipo = *TipoVistaDaCodice(tipo_vista::Giocatore);
    VistaFinestra *vista = apri(tipo, numeroFinestra);
    if (!vista || numeroFinestra)
        return vista;

    QComboBox *giocatori = THIS_FILE::cmbI(*vista);
    QRadioButton *optA = THIS_FILE::opzione(*vista, "optA");
    bool selezionato = false;
    // Only the presence of the text matters here, not its words; the player is found by number,
    // and a missing number counts as 0.
    if (testo) {
        vista->txtSingolo()->setText(QString::number(idGiocatore.value_or(0)));
        if (optA)
            optA->setChecked(true);
        for (int i = 0; giocatori && i < giocatori->count(); ++i) {
            // Entries without an indent are passed over and cannot match a player.
            if (THIS_FILE::rientroVoce(giocatori, i) <= 0)
                continue;
            bool ok = false;
            // The key is one leading character followed by the player's number: dropping the first
            // character of a key ending in 27 leaves 27. A key whose rest is not a number is
            // skipped through ok, otherwise it would read as 0 and match a missing number.
            const qint32 id = THIS_FILE::chiaveVoce(giocatori, i).mid(1).toInt(&ok);
            if (ok && id == idGiocatore.value_or(0)) {
                giocatori->setCurrentIndex(i);
                selezionato = true;
                break;
            }
        }
    }
    // Reached when no player was selected, no single player is set and the list holds at most one
    // entry. The list is counted again at the end, and entry 1 is selected only if it exists.
    if (!selezionato && vista->txtSingolo()->text().isEmpty() && giocatori && giocatori->count() <= 1) {
        vista->repaint();
        if (optA) {
            optA->setChecked(false);
            optA->setChecked(true);
        }
        if (giocatori->count() > 1)
            giocatori->setCurrentIndex(1);
    }
    // When the option is on, the lock is set first. With a player given it is lifted before the
    // start text is written; without one, the text is written while the lock is on and it is
    // lifted afterwards. With the option off the box is not touched.
    const bool auto_ = m_opzioni.AutoSempreAttivo;
    if (auto_)
        vista->chkLockEvents()->setChecked(true);
    if (idGiocatore && auto_)
        vista->chkLockEvents()->setChecked(false);
    vista->txtStart()->setText(tipo.testoAvvio);
    if (auto_)
        vista->chkLockEvents()->setChecked(false);
    // Opening for a given player shows the second tab, if the view has one.
    if (idGiocatore) {
        if (auto *schede = vista->findChild<QTabWidget *>(QStringLiteral("SSActiveTabs1")); schede && schede->count() >= 2)
            schede->setCurrentIndex(1);
    }
    return vista;
}

// Opens the register without a frame, without showing it and without a list entry; it is only
// registered, so that closing can find it. Table mode is set before the start text, so the view is
// already in that mode when it starts.
VistaFinestra *WindowManager::ApriFinestraRegVotiTabella()
{
    const CreaVista crea = m_crea.value(tipo_vista::RegVoti);
    if (!crea)
        return nullptr;
    const qint32 n = TrovaNumeroFinestraLibero();
    VistaFinestra *vista = crea(*this);
    m_registri[tipo_vista::RegVoti].append({QString::number(n), vista});
    vista->impostaAllaChiusura([this](VistaFinestra &v) { allaChiusura(v); });
    vista->txtLoadMagliette()->setText(NuovoNumeroCasuale(vista->txtLoadMagliette()->text()));
    vista->setUsaTabella(true);
    vista->txtTipoFinestra()->setText(tipo_vista::RegVoti);
    vista->setTag(QString::number(n));
    vista->txtStart()->setText(QStringLiteral("**** VIRUV ****"));
    return vista;
}

// ---------------------------------------------------------------- registry and list

qint32 WindowManager::TrovaNumeroFinestraLibero() const
{
    // The numbers in use are read from the list, not from the registries, so a register in table
    // mode does not hold its number: a window opened later may receive the same one.
    QList<qint32> numeri;
    if (m_superficie.elenco) {
        for (int i = 0; i < m_superficie.elenco->count(); ++i)
            numeri.append(m_superficie.elenco->itemData(i).toInt());
    }
    return qvr::TrovaNumeroFinestraLibero(numeri);
}

QList<VistaFinestra *> WindowManager::finestre(const QString &codice) const
{
    QList<VistaFinestra *> elenco;
    // Registry entries whose view is null are skipped, so callers can use the result without
    // testing it.
    for (const auto &voce : m_registri.value(codice))
        if (voce.second)
            elenco.append(voce.second);
    return elenco;
}

QList<VistaFinestra *> WindowManager::figlie() const
{
    QList<VistaFinestra *> elenco;
    if (!m_superficie.area)
        return elenco;
    // Frames holding some other widget are left out, and so is the table-mode register, which has
    // no frame.
    for (QMdiSubWindow *cornice : m_superficie.area->subWindowList())
        if (auto *vista = qobject_cast<VistaFinestra *>(cornice->widget()))
            elenco.append(vista);
    return elenco;
}

// Removes at most one entry, which is enough because a number is accepted once per kind; an
// unknown kind or key changes nothing.
void WindowManager::rimuovi(const QString &codice, const QString &chiave)
{
    auto it = m_registri.find(codice);
    if (it == m_registri.end())
        return;
    for (int i = 0; i < it->size(); ++i) {
        if (it->at(i).first == chiave) {
            it->removeAt(i);
            return;
        }
    }
}

void WindowManager::RimuoviFinestraDaLista(const QString &tag)
{
    QComboBox *elenco = m_superficie.elenco;
    if (!elenco)
        return;
    bool ok = false;
    const qint32 numero = tag.trimmed().toInt(&ok);
    // A tag that is not a number reads as 0; without this test it could remove the entry of a
    // window numbered 0.
    if (!ok)
        return;
    for (int i = 0; i < elenco->count(); ++i) {
        if (elenco->itemData(i).toInt() == numero) {
            elenco->removeItem(i);
            return;
        }
    }
}

void WindowManager::AggiornaVoceElenco(const VistaFinestra &vista, const QString &testo)
{
    QComboBox *elenco = m_superficie.elenco;
    if (!elenco)
        return;
    // A view that is not in the list gives -1 and changes nothing. Otherwise its entry is renamed
    // and also becomes the selected one.
    const int i = elenco->findData(vista.numero());
    if (i < 0)
        return;
    elenco->setItemText(i, testo);
    elenco->setCurrentIndex(i);
}

void WindowManager::allaChiusura(VistaFinestra &vista)
{
    // The field's text is trimmed and put in capitals to match the code used as registry key.
    const QString codice = vista.txtTipoFinestra()->text().trimmed().toUpper();
    rimuovi(codice, vista.Tag());
    // The table-mode register has no entry; its number may belong to a listed window now.
    if (!vista.UsaTabella())
        RimuoviFinestraDaLista(vista.Tag());
    // A view already being destroyed must only leave the registry and the list: what follows reads
    // its grids and closes its frame, which needs a view still whole.
    if (vista.inDistruzione())
        return;
    if (m_posizioni) {
        WidgetPlacement posizione(&vista);
        m_posizioni->SalvaGriglieForm(posizione);
    }
    // The frame goes with its view, otherwise an empty one would stay in the work area. A view
    // without a frame skips this.
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(vista.parentWidget()))
        cornice->close();
}

// ---------------------------------------------------------------- refresh, close, count

void WindowManager::AggiornaTutteLeFinestre()
{
    QList<VistaFinestra *> tutte;
    for (const QString &codice : OrdineAggiornamento())
        tutte << finestre(codice);
    AggiornaFinestre(tutte);
}

void WindowManager::AggiornaFinestre(const QList<VistaFinestra *> &viste)
{
    const QStringList ordine = OrdineAggiornamento();
    // The views are read from the registry again for each kind, so one closed in the meantime
    // drops out. The views asked for are only compared by pointer, never used directly.
    const auto daAggiornare = [&](const QString &codice) {
        QList<VistaFinestra *> elenco = finestre(codice);
        elenco.removeIf([&](VistaFinestra *v) { return !viste.contains(v); });
        return elenco;
    };
    int totale = 0;
    for (const QString &codice : ordine)
        totale += int(daAggiornare(codice).size());

    QProgressBar *barra = m_superficie.prcLoad;
    if (m_superficie.statusBar)
        m_superficie.statusBar->hide();
    if (barra) {
        barra->setValue(0);
        barra->setFormat(QStringLiteral("Aggiornamento finestre"));
        // With nothing to refresh the maximum stays as it was, because a range from 0 to 0 makes
        // Qt show a busy indicator.
        if (totale > 0)
            barra->setMaximum(totale);
        barra->show();
        barra->repaint();
    }
    int aggiornate = 0;
    for (const QString &codice : ordine) {
        const DescrizioneTipoVista &tipo = *TipoVistaDaCodice(codice);
        for (VistaFinestra *vista : daAggiornare(codice)) {
            switch (tipo.aggiornamento) {
            case CampoAggiornamento::txtStart:
                vista->txtStart()->setText(NuovoNumeroCasuale(vista->txtStart()->text()));
                break;
            case CampoAggiornamento::txtReStart:
                vista->txtReStart()->setText(NuovoNumeroCasuale(vista->txtReStart()->text()));
                break;
            case CampoAggiornamento::txtID: {
                // The number is read before the field is overwritten. Passing through -1 makes the
                // final text a change even when it is the same: 27 becomes -1 and then 27 again.
                // An empty or non-numeric field ends as 0.
                const qint32 id = vista->txtID()->text().trimmed().toInt();
                vista->txtID()->setText(QStringLiteral("-1"));
                vista->txtID()->setText(QString::number(id));
                break;
            }
            case CampoAggiornamento::Nessuno:
                break;
            }
            // A view the refresh leaves as it is (no refresh field, or its events locked)
            // still shows what it was computed from before.
            if (tipo.aggiornamento != CampoAggiornamento::Nessuno && !vista->eventiBloccati())
                annotaCalcolo(*vista);
            // Views without a refresh field count as well, since the total included them; with
            // three views the bar goes through 1, 2 and 3.
            MuoviBarra(barra, ++aggiornate);
        }
    }
    if (barra)
        barra->hide();
    if (m_superficie.statusBar)
        m_superficie.statusBar->show();
}

void WindowManager::ChiudiTutteLeFinestre()
{
    if (!m_superficie.area)
        return;
    // Each view writes its grids' widths as it closes: one write of the file for them all.
    const PosizioniTrattenute tenute(m_posizioni);
    // The list is a copy, so the frames that leave the work area while closing do not disturb the
    // loop.
    for (QMdiSubWindow *cornice : m_superficie.area->subWindowList())
        cornice->close();
}

qint16 WindowManager::ContaFinestre() const
{
    // Counts every frame, whatever it holds; the table-mode register is not among them.
    return m_superficie.area ? qint16(m_superficie.area->subWindowList().size()) : 0;
}

QSize WindowManager::dimensioneIniziale(const QMdiSubWindow &cornice)
{
    const QVariant iniziale = cornice.property(THIS_FILE::kDimensioneIniziale);
    // A frame that was never given the property answers with its present size.
    return iniziale.isValid() ? iniziale.toSize() : cornice.size();
}

// ---------------------------------------------------------------- window menus

QString WindowManager::didascaliaVoce(const DescrizioneTipoVista &tipo, const VistaFinestra &vista) const
{
    const QString &c = tipo.codice;
    // Any tab other than the first, or no tab control at all, gives the second caption; the same
    // holds for Classifica below.
    if (c == tipo_vista::SerieA)
        return THIS_FILE::schedaSelezionata(vista) == 1 ? QStringLiteral("Classifica A") : QStringLiteral("Calendario A");
    if (c == tipo_vista::Calendario)
        return QStringLiteral("Calendario");
    if (c == tipo_vista::Classifica)
        return THIS_FILE::schedaSelezionata(vista) == 1 ? QStringLiteral("Testuale") : QStringLiteral("Grafica");
    if (c == tipo_vista::RegVoti) {
        if (THIS_FILE::righeGriglia(vista) <= 0)
            return QStringLiteral("Indefinito");
        const auto *optA = vista.findChild<QRadioButton *>(QStringLiteral("optA"));
        return (optA && optA->isChecked() ? QStringLiteral("A: ") : QStringLiteral("Lega: "))
               + THIS_FILE::testoCombo(vista, "cmbI").trimmed();
    }
    if (c == tipo_vista::Giocatore)
        return THIS_FILE::righeGriglia(vista) > 0 ? THIS_FILE::testoCombo(vista, "cmbI").trimmed() : QStringLiteral("Indefinito");
    // In a menu a single ampersand marks the shortcut letter, so it is doubled to show one.
    if (c == tipo_vista::TopFlop)
        return QStringLiteral("Top && Flop");
    if (c == tipo_vista::Top) {
        const QString query = THIS_FILE::testoCombo(vista, "cmbQuery");
        return query.isEmpty() ? QStringLiteral("Indefinita") : query;
    }
    // Reached by every kind not handled above, so a new kind needs its own case before this line.
    return QStringLiteral("Squadra: ") + THIS_FILE::testoCombo(vista, "cmbI").trimmed();
}

void WindowManager::CostruisciMenuFinestre()
{
    for (QMenu *menu : std::as_const(m_superficie.menu))
        menu->setUpdatesEnabled(false);
    // All the menus are emptied before any is filled; clearing inside the filling loop would wipe
    // the entries of an earlier kind that uses the same menu.
    for (const QString &codice : OrdineSvuotamentoMenu())
        if (QMenu *menu = m_superficie.menu.value(TipoVistaDaCodice(codice)->menu))
            menu->clear();

    for (const QString &codice : OrdineRiempimentoMenu()) {
        const DescrizioneTipoVista &tipo = *TipoVistaDaCodice(codice);
        QMenu *menu = m_superficie.menu.value(tipo.menu);
        if (!menu)
            continue;
        // The id tells the kind and the tag the window, and both are copied into the handler, so a
        // click needs nothing else from the entry. A click handler set from outside takes the
        // place of EseguiVoceFinestra.
        auto voce = [&](const QString &id, const QString &didascalia, const QString &tag) {
            auto *azione = menu->addAction(didascalia);
            azione->setObjectName(id);
            azione->setData(tag);
            // Queued: the rebuild that follows a click deletes the clicked entry.
            QObject::connect(
                azione, &QAction::triggered, menu,
                [this, id, tag] {
                    if (m_clicVoce)
                        m_clicVoce(id, tag);
                    else
                        EseguiVoceFinestra(id, tag);
                },
                Qt::QueuedConnection);
            return azione;
        };
        int voci = 0;
        for (VistaFinestra *vista : finestre(codice)) {
            if (vista->UsaTabella())
                continue;
            voce(tipo.prefissoVoce + vista->Tag(), didascaliaVoce(tipo, *vista), vista->Tag());
            ++voci;
        }
        // The tag -1 stands for a new window, as EseguiVoceFinestra reads it.
        QAction *nuova = voce(tipo.idNuovaFinestra, QStringLiteral("Nuova finestra"), QStringLiteral("-1"));
        // The separator goes in front of the new-window entry, so it appears only when open
        // windows are listed above it.
        if (voci > 0) {
            auto *separatore = new QAction(menu);
            separatore->setSeparator(true);
            separatore->setObjectName(QStringLiteral("separator"));
            menu->insertAction(nuova, separatore);
        }
    }
    for (QMenu *menu : std::as_const(m_superficie.menu))
        menu->setUpdatesEnabled(true);
}

void WindowManager::EseguiVoceFinestra(const QString &id, const QString &tag)
{
    // An id that belongs to no kind does nothing and leaves the menus as they are; in every other
    // case they are rebuilt, so captions follow what the views now show.
    const DescrizioneTipoVista *tipo = TipoVistaDaIdVoce(id);
    if (!tipo)
        return;
    if (tag.trimmed() == QLatin1String("-1"))
        ApriFinestra(tipo->codice);
    else
        PortaInPrimoPiano(tag.trimmed().toInt());
    CostruisciMenuFinestre();
}

void WindowManager::PortaInPrimoPiano(qint32 numero)
{
    if ((m_aperturaInCorso && m_aperturaInCorso()) || !m_superficie.area)
        return;
    // Frames are searched from the newest to the oldest and the first with this number wins, so if
    // two kinds share a number the one opened last comes forward.
    const QList<QMdiSubWindow *> cornici = m_superficie.area->subWindowList(QMdiArea::CreationOrder);
    for (auto it = cornici.crbegin(); it != cornici.crend(); ++it) {
        auto *vista = qobject_cast<VistaFinestra *>((*it)->widget());
        // A view whose tag is still blank is skipped, so it is not taken for a numbered one.
        if (!vista || vista->Tag().trimmed().isEmpty() || vista->numero() != numero)
            continue;
        // A minimised frame is restored before it is activated, so that its contents are visible
        // when the view takes the focus.
        if ((*it)->isMinimized())
            (*it)->showNormal();
        m_superficie.area->setActiveSubWindow(*it);
        vista->setFocus();
        return;
    }
}

} // namespace qvr
