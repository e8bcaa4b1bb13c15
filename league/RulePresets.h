#pragma once
// The ready-made rule sets of the two settings windows: the official rules of each year and the
// Grand Prix game. A preset is a list of control values set in order (the order matters: a
// control's handler may reset what an earlier step set), by the controls' names.
#include <QList>
#include <QString>
#include <QVariant>

namespace qvr {

// One value: a check box or an option button takes a bool (an option is selected by true), a
// combo an int (the entry's position), a counter label or text box a QString, a slider an int.
struct PassoPreset
{
    QString controllo;
    QVariant valore;
};

// The competition window. `anno` is the year index 0 to 5 of the official rules (the chooser's
// options 0 to 4, else 5). The steps of the general rules, bench, modifiers and special goal
// rules, then the factors and office grades; the points, special events and formations come
// apart, then the late changes.
QList<PassoPreset> PresetCompetizioneUfficiale(int anno);
QList<PassoPreset> PresetCompetizioneGranPremio();
// Column 2 of the points grid, rows 1 to 19.
QList<double> PuntiAzionePreset(bool granPremio, int anno);
// The formation rows (from 1) ticked, in order.
QList<int> ModuliPreset(bool granPremio);
// What the official preset changes after the goal bands are written.
QList<PassoPreset> PresetCompetizioneUfficialeFinale(int anno);

// The league window. `anno` is 0 to 3 (the chooser's options 0 to 2, else 3); the Grand Prix
// set skips the rows it leaves alone.
QList<PassoPreset> PresetLegaUfficiale(int anno);
QList<PassoPreset> PresetLegaGranPremio();

} // namespace qvr
