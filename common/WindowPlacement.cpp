#include "common/WindowPlacement.h"

#include "platform/fs/FileNames.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qvr {

namespace {
namespace THIS_FILE {

// To the nearest whole number, halves to the even one, as the stored values are written.
double roundEven(double value)
{
    return std::nearbyint(value);
}

// Placements are 16-bit in the file; a window far onto a second screen is clamped to the range
// instead of failing its unload.
qint16 toInt16(double value)
{
    const double r = roundEven(value);
    return qint16(std::clamp(r, double(std::numeric_limits<qint16>::min()),
                             double(std::numeric_limits<qint16>::max())));
}

qint32 toInt32(double value)
{
    const double r = roundEven(value);
    return qint32(std::clamp(r, double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

// Column widths are written with the decimal comma the program runs with ("8,43").
QString widthText(double width)
{
    return QString::number(width, 'g', 15).replace(u'.', u',');
}

bool parseWidth(const QString &text, double &width)
{
    bool ok = false;
    const double value = QLocale(QLocale::Italian, QLocale::Italy).toDouble(text.trimmed(), &ok);
    if (ok)
        width = value;
    return ok;
}

QString key(const QString &windowKey, const char *suffix)
{
    return windowKey + QLatin1String(suffix);
}

// Centre of the screen minus half the window, each step rounded as the stored values are.
double centred(double screen, double window)
{
    return roundEven(roundEven(screen / 2) - window / 2);
}

// Pulls a coordinate back onto the screen: never left of (above) it, and not past its right
// (bottom) edge when the window fits.
double clampToScreen(double position, double size, double screen)
{
    if (position < 0)
        return 0;
    if (position + size > screen)
        return roundEven(screen - size);
    return position;
}

} // namespace THIS_FILE
} // namespace

SmartDialogs::SmartDialogs(const QString &cartellaDati, std::function<QString()> fileLegaCorrente)
    : m_ini(fs::resolvePath(cartellaDati, QLatin1String(kFileName)))
    , m_fileLegaCorrente(std::move(fileLegaCorrente))
{
}

QString SmartDialogs::currentSection() const
{
    const QString league = m_fileLegaCorrente ? m_fileLegaCorrente().trimmed() : QString();
    return league.isEmpty() ? QLatin1String(kGeneralSection) : league;
}

QString SmartDialogs::ChiaveFinestra(const QString &caption)
{
    // Each run of n blanks becomes n / 2 blanks (rounded down): one blank disappears.
    QString result;
    result.reserve(caption.size());
    qsizetype i = 0;
    while (i < caption.size()) {
        if (caption[i] != u' ') {
            result += caption[i++];
            continue;
        }
        qsizetype run = 0;
        while (i < caption.size() && caption[i] == u' ') {
            ++run;
            ++i;
        }
        result += QString(run / 2, u' ');
    }
    return result;
}

qint16 SmartDialogs::LeggiInteroPosizione(const QString &key, qint16 defaultValue) const
{
    return THIS_FILE::toInt16(m_ini.readInt(currentSection(), key, defaultValue));
}

QString SmartDialogs::LeggiTestoPosizione(const QString &key, const QString &defaultValue) const
{
    return m_ini.readString(currentSection(), key, defaultValue).trimmed();
}

void SmartDialogs::ScriviTestoPosizione(const QString &key, const QString &value)
{
    m_ini.writeString(currentSection(), key, value);
}

void SmartDialogs::writeInt(const QString &section, const QString &key, double value)
{
    m_ini.writeString(section, key, QString::number(THIS_FILE::toInt16(value)));
}

void SmartDialogs::ApplicaStilePulsanti(PlacementWindow &w)
{
    for (int i = 0; i < w.pushButtonCount(); ++i) {
        if (w.pushButtonName(i).left(3).toUpper() != QLatin1String("GRP"))
            w.setPushButtonFlat(i, m_pulsantiPiatti);
    }
}

QString SmartDialogs::userColumnsKey(const QString &gridKey)
{
    return gridKey + QStringLiteral(".Utente");
}

QStringList SmartDialogs::restoreGrids(PlacementWindow &w)
{
    const QString windowKey = ChiaveFinestra(w.caption());
    QStringList restored;
    for (int g = 0; g < w.gridCount(); ++g) {
        const QString name = w.gridName(g);
        const QString saved = LeggiTestoPosizione(windowKey + u'.' + name, {});
        if (saved.isEmpty())
            continue;
        QList<int> byUser;
        for (const QString &part : LeggiTestoPosizione(userColumnsKey(windowKey + u'.' + name), {}).split(u'|')) {
            bool ok = false;
            const int column = part.trimmed().toInt(&ok);
            if (ok && column >= 1 && column <= w.gridColumnCount(g))
                byUser << column;
        }
        w.setGridColumnsSizedByUser(g, byUser);
        const QStringList parts = saved.split(u'|');
        const int columns = w.gridColumnCount(g);
        for (int i = 0; i < parts.size() && i + 1 <= columns; ++i) {
            double width = 0;
            if (THIS_FILE::parseWidth(parts[i], width))
                w.setGridColumnWidth(g, i + 1, width);
        }
        restored << name.trimmed();
    }
    return restored;
}

void SmartDialogs::saveGrids(PlacementWindow &w)
{
    const QString windowKey = ChiaveFinestra(w.caption());
    // Every grid's keys, read and written once.
    m_ini.hold();
    for (int g = 0; g < w.gridCount(); ++g) {
        const int columns = w.gridColumnCount(g);
        QStringList widths;
        if (columns == 0)
            widths << THIS_FILE::widthText(w.gridColumnWidth(g, 0));
        for (int c = 1; c <= columns; ++c)
            widths << THIS_FILE::widthText(w.gridColumnWidth(g, c));
        const QString gridKey = windowKey + u'.' + w.gridName(g);
        ScriviTestoPosizione(gridKey, widths.join(u'|'));
        QStringList byUser;
        for (int column : w.gridColumnsSizedByUser(g))
            byUser << QString::number(column);
        if (!byUser.isEmpty())
            ScriviTestoPosizione(userColumnsKey(gridKey), byUser.join(u'|'));
        else if (!LeggiTestoPosizione(userColumnsKey(gridKey), {}).isEmpty())
            m_ini.deleteKey(currentSection(), userColumnsKey(gridKey));
    }
    m_ini.release();
}

void SmartDialogs::RipristinaPosizioneForm(PlacementWindow &w)
{
    const QString windowKey = ChiaveFinestra(w.caption());
    double left = 0, top = 0, width = 0, height = 0;
    int state = 0;
    if (m_memorizza) {
        left = LeggiInteroPosizione(THIS_FILE::key(windowKey, ".Left"), 0);
        top = LeggiInteroPosizione(THIS_FILE::key(windowKey, ".Top"), 0);
        width = LeggiInteroPosizione(THIS_FILE::key(windowKey, ".Width"), 0);
        height = LeggiInteroPosizione(THIS_FILE::key(windowKey, ".Height"), 0);
        state = LeggiInteroPosizione(THIS_FILE::key(windowKey, ".WindowState"), 0);
    }
    const double screenW = w.screenWidth();
    const double screenH = w.screenHeight();
    // A window saved at 0,0 is centred, as if nothing had been saved.
    if (!m_memorizza || (left == 0 && top == 0)) {
        left = THIS_FILE::centred(screenW, w.width());
        top = THIS_FILE::centred(screenH, w.height());
    }
    // The design size decides the clamp, even when a larger saved size follows.
    left = THIS_FILE::clampToScreen(left, w.width(), screenW);
    top = THIS_FILE::clampToScreen(top, w.height(), screenH);
    w.move(left, top);
    if (m_memorizza) {
        if (w.isSizeable()) {
            if (width != 0)
                w.setWidth(width);
            if (height != 0)
                w.setHeight(height);
        }
        w.setWindowState(state);
    }
    ApplicaStilePulsanti(w);
    restoreGrids(w);
}

void SmartDialogs::savePlacement(const QString &section, const PlacementWindow &w)
{
    const QString windowKey = ChiaveFinestra(w.caption());
    const int state = w.windowState();
    writeInt(section, THIS_FILE::key(windowKey, ".Left"), w.left());
    writeInt(section, THIS_FILE::key(windowKey, ".Top"), w.top());
    writeInt(section, THIS_FILE::key(windowKey, ".WindowState"), state);
    // A maximised or minimised window keeps the normal size saved at an earlier close.
    if (state == 0) {
        writeInt(section, THIS_FILE::key(windowKey, ".Width"), w.width());
        writeInt(section, THIS_FILE::key(windowKey, ".Height"), w.height());
    }
}

void SmartDialogs::SalvaPosizioneForm(PlacementWindow &w)
{
    if (m_memorizza)
        savePlacement(currentSection(), w);
    saveGrids(w);
}

void SmartDialogs::RipristinaGriglieForm(PlacementWindow &w, QStringList &restored)
{
    ApplicaStilePulsanti(w);
    restored = QStringList{QString()};
    restored << restoreGrids(w);
}

void SmartDialogs::SalvaGriglieForm(PlacementWindow &w)
{
    saveGrids(w);
}

bool SmartDialogs::RipristinaPosizioneMDI(const PlacementWindow &w, PosizioneMDI &pos)
{
    if (!m_memorizza)
        return false;
    // The main window lives in the general section whatever league file is current, the same
    // section SalvaPosizioneMDI writes (a league named on the command line does not hide it).
    const QString section = QLatin1String(kGeneralSection);
    const QString windowKey = ChiaveFinestra(w.caption());
    auto read = [&](const char *suffix) {
        return double(THIS_FILE::toInt16(m_ini.readInt(section, THIS_FILE::key(windowKey, suffix), 0)));
    };
    double left = read(".Left");
    double top = read(".Top");
    const double width = read(".Width");
    const double height = read(".Height");
    const int state = int(read(".WindowState"));
    const double screenW = w.screenWidth();
    const double screenH = w.screenHeight();
    if (left == 0 && top == 0) {
        left = THIS_FILE::centred(screenW, w.width());
        top = THIS_FILE::centred(screenH, w.height());
    }
    // Unlike the dialogs, the saved size decides the clamp (0 when none was saved).
    left = THIS_FILE::clampToScreen(left, width, screenW);
    top = THIS_FILE::clampToScreen(top, height, screenH);
    if (state == 2) {
        pos.state = 2;
        return true;
    }
    pos.left = THIS_FILE::toInt32(left);
    pos.top = THIS_FILE::toInt32(top);
    if (width > 0)
        pos.width = THIS_FILE::toInt32(width);
    if (height > 0)
        pos.height = THIS_FILE::toInt32(height);
    return true;
}

void SmartDialogs::SalvaPosizioneMDI(const PlacementWindow &w)
{
    if (m_memorizza)
        savePlacement(QLatin1String(kGeneralSection), w);
}

SmartDialogs::Size &SmartDialogs::slotOf(const QString &formName)
{
    static const char *const kinds[] = {"frmRegvoti", "frmClassifica", "frmCalendario", "frmGiocatore",
                                        "frmTop", "frmTopFlop", "frmSerieA", "frmSquadra"};
    for (int i = 0; i < 8; ++i) {
        if (formName == QLatin1String(kinds[i]))
            return m_slots[i];
    }
    return m_slots[8];
}

void SmartDialogs::MemorizzaDimensioniVista(const PlacementWindow &w)
{
    if (m_bloccoDimensioni || w.windowState() == 2)
        return;
    Size &slot = slotOf(w.formName());
    slot.width = THIS_FILE::toInt32(w.width());
    slot.height = THIS_FILE::toInt32(w.height());
}

void SmartDialogs::RipristinaDimensioniVista(PlacementWindow &w)
{
    if (m_bloccoDimensioni)
        return;
    const Size slot = slotOf(w.formName());
    if (slot.width > 0) {
        // The resize the width causes must not store the pair before the height is set.
        m_bloccoDimensioni = true;
        w.setWidth(slot.width);
        m_bloccoDimensioni = false;
    }
    if (slot.height > 0)
        w.setHeight(slot.height);
}

} // namespace qvr
