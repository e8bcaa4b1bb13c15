#pragma once
// The window manager: opens the view windows, gives each a window number, keeps one
// registry of open windows per kind, lists each window in the main window's window list,
// refreshes, counts and closes them, and rebuilds the main toolbar's window menus.
//
// The views belong to other subsystems: the application context registers one maker per
// kind (`registraTipo`), and the window manager reaches a view only through the view
// contract (common/gui/VistaFinestra.h). A kind without a maker opens nothing.
//
// Everything runs on the program's one thread; every write into a view's hidden field runs
// the view's reaction before the next step.
#include "app/TipiVista.h"
#include "common/gui/VistaFinestra.h"
#include "common/gui/WidgetsFwd.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QMdiArea;
class QMdiSubWindow;

namespace qvr {

class SmartDialogs;
struct Opzioni;

// What the window manager uses of the main window.
struct SuperficieFinestre
{
    QMdiArea *area = nullptr;          // the MDI client area
    QComboBox *elenco = nullptr;       // the window list "id_1": text and window number per entry
    QProgressBar *prcLoad = nullptr;   // the main window's progress bar
    QStatusBar *statusBar = nullptr;
    QHash<QString, QMenu *> menu;      // the eight window menus by their tool id ("ID_ARCalendari")
};

class WindowManager : public ServiziViste
{
public:
    using CreaVista = std::function<VistaFinestra *(ServiziViste &)>;

    WindowManager(const Opzioni &opzioni, SuperficieFinestre superficie);
    ~WindowManager() override;

    // The maker of the views of one kind code.
    void registraTipo(const QString &codice, CreaVista crea);
    // True when views of the kind can be opened.
    bool haTipo(const QString &codice) const { return m_crea.contains(codice); }
    // Where a click on a window menu's entry goes (the main window's dispatcher); unset, the
    // entry runs EseguiVoceFinestra itself.
    void impostaClicVoce(std::function<void(const QString &id, const QString &tag)> clic) { m_clicVoce = std::move(clic); }
    // Grid widths of a view are saved when it unloads.
    void impostaPosizioni(SmartDialogs *posizioni) { m_posizioni = posizioni; }
    // True while a league is being opened: windows are then not brought to the front.
    void impostaAperturaInCorso(std::function<bool()> inCorso) { m_aperturaInCorso = std::move(inCorso); }
    void impostaImmagini(frmTemp *immagini) { m_immagini = immagini; }
    // The state of the open league's files a view computes from now (empty when it cannot be
    // vouched for): noted on a view each time the window manager makes it compute, so that
    // the saved views know what each view shows. Unset, nothing is noted.
    void impostaStatoFile(std::function<QByteArray()> stato) { m_statoFile = std::move(stato); }
    frmTemp *ImmaginiCondivise() override { return m_immagini; }

    const SuperficieFinestre &superficie() const { return m_superficie; }

    // ------------------------------------------------------------ the openers
    // Without a number: a new window under the lowest free number, started at once. With a
    // number (a saved view being reopened): nothing is started, the caller restores it.
    // nullptr when the kind has no maker. A number already used by a window of the same
    // kind fails with a RuntimeError, before anything is shown or listed.
    VistaFinestra *ApriFinestraCalendario(std::optional<qint32> numero = std::nullopt);
    VistaFinestra *ApriFinestraTop(std::optional<qint32> numero = std::nullopt);
    VistaFinestra *ApriFinestraClassifica(std::optional<qint32> numero = std::nullopt);
    VistaFinestra *ApriFinestraRegVoti(std::optional<qint32> numero = std::nullopt);
    VistaFinestra *ApriFinestraSerieA(std::optional<qint32> numero = std::nullopt);
    VistaFinestra *ApriFinestraTopFlop(std::optional<qint32> numero = std::nullopt);
    VistaFinestra *ApriFinestraSquadra(std::optional<qint32> numero = std::nullopt);
    VistaFinestra *ApriFinestraGiocatore(const std::optional<QString> &testo = std::nullopt,
                                         std::optional<qint32> idGiocatore = std::nullopt,
                                         std::optional<qint32> numeroFinestra = std::nullopt) override;
    // A grades register in table mode for the site generator: loaded, not shown, not
    // listed; the caller drives it and deletes it.
    VistaFinestra *ApriFinestraRegVotiTabella();
    // The opener of a kind by its code, with no arguments but the number.
    VistaFinestra *ApriFinestra(const QString &codice, std::optional<qint32> numero = std::nullopt);

    qint32 TrovaNumeroFinestraLibero() const;
    void AggiornaTutteLeFinestre() override;
    // The refresh of AggiornaTutteLeFinestre for the views listed only, in the same order.
    void AggiornaFinestre(const QList<VistaFinestra *> &viste);
    void ChiudiTutteLeFinestre();
    qint16 ContaFinestre() const;
    // The size a view's frame had once it opened and the work area had placed it (its kind's
    // size, or the one the user last gave a view of its kind); its size now for a frame not
    // opened here.
    static QSize dimensioneIniziale(const QMdiSubWindow &cornice);

    // The main window's removal of a closing view's entry from the window list.
    void RimuoviFinestraDaLista(const QString &tag);
    void AggiornaVoceElenco(const VistaFinestra &vista, const QString &testo) override;

    // The windows of a kind's registry, in the order they were opened.
    QList<VistaFinestra *> finestre(const QString &codice) const;
    // Every view window of the MDI area, in the area's order.
    QList<VistaFinestra *> figlie() const;

    // ------------------------------------------------------------ window menus
    void CostruisciMenuFinestre();
    // A click on a menu entry: tag -1 opens a new window of the entry's kind, any other tag
    // brings the window with that number to the front. Ids of no kind do nothing.
    void EseguiVoceFinestra(const QString &id, const QString &tag);
    // Gives the window with that number the focus, restoring it when minimised.
    void PortaInPrimoPiano(qint32 numero);

private:
    using Registro = QList<QPair<QString, QPointer<VistaFinestra>>>;

    VistaFinestra *apri(const DescrizioneTipoVista &tipo, std::optional<qint32> numero);
    void inizia(const DescrizioneTipoVista &tipo, VistaFinestra &vista);
    void annotaCalcolo(VistaFinestra &vista) const;
    void rimuovi(const QString &codice, const QString &chiave);
    void allaChiusura(VistaFinestra &vista);
    QString didascaliaVoce(const DescrizioneTipoVista &tipo, const VistaFinestra &vista) const;

    const Opzioni &m_opzioni;
    SuperficieFinestre m_superficie;
    SmartDialogs *m_posizioni = nullptr;
    std::function<bool()> m_aperturaInCorso;
    std::function<void(const QString &, const QString &)> m_clicVoce;
    frmTemp *m_immagini = nullptr;
    std::function<QByteArray()> m_statoFile;
    QHash<QString, CreaVista> m_crea;
    QHash<QString, Registro> m_registri;
};

// A new random number as text, different from `attuale`: the value a refresh writes.
QString NuovoNumeroCasuale(const QString &attuale = {});

} // namespace qvr
