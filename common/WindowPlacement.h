#pragma once
// Window placement memory: every window remembers where the user left it, in
// "SmartWindows.ini" of the data folder, one section per league file ("**GENERALE**" while no
// league file is current, and always for the main window). Dialogs keep position, size, state
// and grid column widths; the eight view windows keep grid widths on disk and, for the run
// only, the size last given to a window of their kind. Beside a grid's widths (K.grid) the
// columns the user sized by hand, when there are, are listed under K.grid.Utente ("1|5"), so
// that a window fitting a column to its texts knows which widths are the user's choice: it keeps
// those, and fits the others again to the texts it shows (grid::GridView::setRememberedColumnWidth).
//
// The routines see a window through PlacementWindow, so the rules run and are tested without
// widgets; common/gui/WidgetPlacement adapts a QWidget. Positions and sizes are in twips, the
// unit of the file.
#include "platform/ini/IniFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace qvr {

// A window as the placement routines see it. Grid columns are numbered from 1; column 0 is
// the header column. Widths are the grid's own column-width numbers.
class PlacementWindow
{
public:
    virtual ~PlacementWindow() = default;

    virtual QString caption() const = 0;
    // The window's form name ("frmClassifica"); it picks the size slot of a view kind.
    virtual QString formName() const = 0;

    virtual double left() const = 0;
    virtual double top() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    // 0 normal, 1 minimised, 2 maximised.
    virtual int windowState() const = 0;
    // True for a window the user can resize.
    virtual bool isSizeable() const = 0;
    virtual double screenWidth() const = 0;
    virtual double screenHeight() const = 0;

    virtual void move(double left, double top) = 0;
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;
    virtual void setWindowState(int state) = 0;

    virtual int pushButtonCount() const = 0;
    virtual QString pushButtonName(int index) const = 0;
    virtual void setPushButtonFlat(int index, bool flat) = 0;

    virtual int gridCount() const = 0;
    virtual QString gridName(int grid) const = 0;
    virtual int gridColumnCount(int grid) const = 0;
    virtual double gridColumnWidth(int grid, int column) const = 0;
    virtual void setGridColumnWidth(int grid, int column, double width) = 0;
    // The columns (from 1) whose width the user set by hand; a grid that cannot tell has none.
    virtual QList<int> gridColumnsSizedByUser(int) const { return {}; }
    virtual void setGridColumnsSizedByUser(int, const QList<int> &) {}
};

// The main window's remembered placement; only the members that were produced are set.
struct PosizioneMDI
{
    int state = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The module's state lives for the program run in one object of the application context.
class SmartDialogs
{
public:
    static constexpr const char *kFileName = "SmartWindows.ini";
    static constexpr const char *kGeneralSection = "**GENERALE**";

    // `cartellaDati`: the data folder. `fileLegaCorrente`: gives the current league file text
    // ("data\" and the league file's name), empty while no league has been opened.
    SmartDialogs(const QString &cartellaDati, std::function<QString()> fileLegaCorrente);

    QString percorsoFile() const { return m_ini.path(); }

    // Many windows put away at once (a league's views, the program's end): while held, the
    // file is read and written once (see ini::IniFile::hold). Holds nest.
    void trattieni() { m_ini.hold(); }
    void rilascia() { m_ini.release(); }

    // The remember flag: placements are read and written only while it is set.
    void ImpostaMemorizzaPosizioni(bool memorizza) { m_memorizza = memorizza; }
    bool memorizzaPosizioni() const { return m_memorizza; }
    // The options store's flat-button look.
    void impostaPulsantiPiatti(bool piatti) { m_pulsantiPiatti = piatti; }

    // Dialogs and editing windows: load and unload handlers.
    void RipristinaPosizioneForm(PlacementWindow &w);
    void SalvaPosizioneForm(PlacementWindow &w);

    // View windows: grid widths only. `restored` becomes one empty entry followed by the names
    // of the grids whose widths were found.
    void RipristinaGriglieForm(PlacementWindow &w, QStringList &restored);
    void SalvaGriglieForm(PlacementWindow &w);
    void ApplicaStilePulsanti(PlacementWindow &w);

    // The main window. False (and `pos` untouched) while placements are not remembered.
    bool RipristinaPosizioneMDI(const PlacementWindow &w, PosizioneMDI &pos);
    void SalvaPosizioneMDI(const PlacementWindow &w);

    // The size of view windows of one kind, for this run only.
    void MemorizzaDimensioniVista(const PlacementWindow &w);
    void RipristinaDimensioniVista(PlacementWindow &w);
    // Set while a view gives itself its initial size, so that size is not remembered.
    void impostaBloccoDimensioni(bool blocco) { m_bloccoDimensioni = blocco; }

    static QString ChiaveFinestra(const QString &caption);

    // Key access in the current section.
    qint16 LeggiInteroPosizione(const QString &key, qint16 defaultValue) const;
    QString LeggiTestoPosizione(const QString &key, const QString &defaultValue) const;
    void ScriviTestoPosizione(const QString &key, const QString &value);

private:
    struct Size
    {
        qint32 width = 0;
        qint32 height = 0;
    };

    QString currentSection() const;
    void writeInt(const QString &section, const QString &key, double value);
    void savePlacement(const QString &section, const PlacementWindow &w);
    // Restores the grid widths; returns the names of the grids that had a saved text.
    QStringList restoreGrids(PlacementWindow &w);
    void saveGrids(PlacementWindow &w);
    static QString userColumnsKey(const QString &gridKey);
    Size &slotOf(const QString &formName);

    ini::IniFile m_ini;
    std::function<QString()> m_fileLegaCorrente;
    bool m_memorizza = false;
    bool m_pulsantiPiatti = false;
    bool m_bloccoDimensioni = false;
    std::array<Size, 9> m_slots{};
};

// Holds the placements (when there are) for a scope.
class PosizioniTrattenute
{
public:
    explicit PosizioniTrattenute(SmartDialogs *posizioni)
        : m_posizioni(posizioni)
    {
        if (m_posizioni)
            m_posizioni->trattieni();
    }
    ~PosizioniTrattenute()
    {
        if (m_posizioni)
            m_posizioni->rilascia();
    }
    PosizioniTrattenute(const PosizioniTrattenute &) = delete;
    PosizioniTrattenute &operator=(const PosizioniTrattenute &) = delete;

private:
    SmartDialogs *m_posizioni;
};

} // namespace qvr
