#pragma once
// The view contract: the base of the eight kinds of view window (calendar, statistics query,
// standings, player card, grades register, Serie A, Top & Flop, team), the MDI children in
// which the user looks at a league's data.
//
// The window manager (app/) opens, numbers, lists, refreshes, saves and closes views through
// the members below and nothing else, so the views (which live in the layers below app/)
// plug in without knowing it. The hidden fields are real, hidden controls with the names
// the contract gives them: a view reacts to a change of their text by connecting to
// textChanged(); the saved views store and restore them like any other control.
//
// Members the window manager reads of some kinds only are found by name among the view's
// controls: `cmbI` (an ImageCombo or a QComboBox), `optA`, `optL` (QRadioButton),
// `SSActiveTabs1` (QTabWidget; tab indexes count from 1 as the views name them),
// `grdDati` (GridView), `cmbQuery` (QComboBox).
#include "common/gui/WidgetsFwd.h"

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <optional>

namespace qvr {

class VistaFinestra;
class frmTemp;

// The kind codes, written into every view's `txtTipoFinestra`.
namespace tipo_vista {
inline const QString Calendario = QStringLiteral("CALENDARIO");
inline const QString Top = QStringLiteral("TOP");
inline const QString Classifica = QStringLiteral("CLASSIFICA");
inline const QString Giocatore = QStringLiteral("GIOCATORE");
inline const QString RegVoti = QStringLiteral("REGVOTI");
inline const QString SerieA = QStringLiteral("SERIEA");
inline const QString TopFlop = QStringLiteral("TFLOP");
inline const QString Squadra = QStringLiteral("SQUADRA");
} // namespace tipo_vista

// What a view may ask of the window manager: a player card for a player of one of its
// grids, and the refresh of every open view after it changed the league's data. The window
// manager implements it and hands it to every view it creates.
class ServiziViste
{
public:
    virtual ~ServiziViste() = default;
    // `testo` present names a player (its value is not looked at); no window number: a new
    // card that starts at once.
    virtual VistaFinestra *ApriFinestraGiocatore(const std::optional<QString> &testo,
                                                 std::optional<qint32> idGiocatore,
                                                 std::optional<qint32> numeroFinestra = std::nullopt) = 0;
    virtual void AggiornaTutteLeFinestre() = 0;
    // Rewrites the text of the view's entry in the main window's window list and makes it
    // the current entry (the texts are the view's own, e.g. "Giocatore: " and a name).
    virtual void AggiornaVoceElenco(const VistaFinestra &vista, const QString &testo) = 0;
    // The hidden window of the shared pictures and the shirt drawing (null while the main
    // window has not made it).
    virtual frmTemp *ImmaginiCondivise() = 0;
};

// A view's side bar as it shows: its caption and its gradient's colours (Windows colour
// values), kept with the saved view.
struct StatoBarraLaterale
{
    QString didascalia;
    qint32 coloreIniziale = 0;
    qint32 coloreFinale = 0;
};

class VistaFinestra : public QWidget
{
    Q_OBJECT
public:
    // `tipo`: the kind code; `formName`: the window's name ("frmCalendario"), which is also
    // its objectName and names its size slot in the placement memory.
    VistaFinestra(const QString &tipo, const QString &formName, QWidget *parent = nullptr);
    ~VistaFinestra() override;

    // The window number as decimal text; empty until the window manager writes it.
    QString Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    // The number, or -1 while the tag is empty or not a number.
    qint32 numero() const;

    // The hidden fields of the contract. Writing a text equal to the current one is no
    // change and starts nothing.
    QLineEdit *txtTipoFinestra() const { return m_txtTipoFinestra; }
    QLineEdit *txtStart() const { return m_txtStart; }
    QLineEdit *txtReStart() const { return m_txtReStart; }
    QLineEdit *txtID() const { return m_txtID; }
    QLineEdit *txtLoadMagliette() const { return m_txtLoadMagliette; }
    QLineEdit *txtSingolo() const { return m_txtSingolo; }
    QCheckBox *chkLockEvents() const { return m_chkLockEvents; }
    // Shorthand for a checked chkLockEvents: the view ignores its own control events.
    bool eventiBloccati() const;

    // The grades register in table mode builds an in-memory table instead of its grid.
    virtual void setUsaTabella(bool usa) { m_usaTabella = usa; }
    bool UsaTabella() const { return m_usaTabella; }

    // The state of the league's files the window last computed what it shows from, as the
    // window manager notes it when it makes the window compute; empty while that is not
    // known (the saved views then compute the window again at the next opening).
    const QByteArray &statoFileMostrato() const { return m_statoFileMostrato; }
    void setStatoFileMostrato(const QByteArray &stato) { m_statoFileMostrato = stato; }

    // The side bar the window shows, for the saved views; none for a window without one.
    // A restored window takes back the one it was saved with before its events are unlocked,
    // and its unlock paints that one.
    virtual std::optional<StatoBarraLaterale> statoBarra() const { return std::nullopt; }
    virtual void ripristinaBarra(const StatoBarraLaterale &) {}

    // Called after the saved state of the window is restored: the Top & Flop window
    // recomputes its lists, the team window reloads its team. Others do nothing.
    virtual void AggiornaDati() {}
    virtual void ReloadDati() {}

    // Run once when the window unloads (set by the window manager): it takes the window out
    // of its kind's registry and of the window list, then saves its grid widths.
    void impostaAllaChiusura(std::function<void(VistaFinestra &)> allaChiusura)
    {
        m_allaChiusura = std::move(allaChiusura);
    }

    // True while the window is being deleted (its frame or the main window going away):
    // the unload then only takes it out of the lists.
    bool inDistruzione() const { return m_inDistruzione; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void scarica();

    QString m_tag;
    QByteArray m_statoFileMostrato;
    bool m_usaTabella = false;
    bool m_scaricata = false;
    bool m_inDistruzione = false;
    QLineEdit *m_txtTipoFinestra;
    QLineEdit *m_txtStart;
    QLineEdit *m_txtReStart;
    QLineEdit *m_txtID;
    QLineEdit *m_txtLoadMagliette;
    QLineEdit *m_txtSingolo;
    QCheckBox *m_chkLockEvents;
    std::function<void(VistaFinestra &)> m_allaChiusura;
};

} // namespace qvr
