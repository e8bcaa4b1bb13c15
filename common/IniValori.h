#pragma once
// Two general ini-file helpers: one value written or read by file, section and key. The saved
// views of a league use them, and so do the statistics query files and the site generation.
// They know nothing of windows.
//
// A file name without a folder part is taken in the current folder. Values are written as
// text: Booleans as the system's words for true and false ("Vero", "Falso"), fractional
// numbers with the decimal comma, keys and values trimmed. Reading gives the text back,
// "Vero" and "Falso" turned into "True" and "False"; a missing file, section or key gives
// the default's text. At most 4095 characters are read.
#include "common/settings/ValoreOpzione.h"

#include <QString>

namespace qvr {

namespace ini {
class IniFile;
}

// The path a file name stands for: unchanged with a folder part, else in the current folder.
QString PercorsoFileIni(const QString &file);

void ScriviValoreIni(const QString &file, const QString &sezione, const QString &chiave, const ValoreOpzione &valore);
inline void ScriviValoreIni(const QString &file, const QString &sezione, const QString &chiave, const QString &valore)
{
    ScriviValoreIni(file, sezione, chiave, ValoreOpzione::testo(valore));
}

QString LeggiValoreIni(const QString &file, const QString &sezione, const QString &chiave,
                       const ValoreOpzione &predefinito);
inline QString LeggiValoreIni(const QString &file, const QString &sezione, const QString &chiave,
                              const QString &predefinito)
{
    return LeggiValoreIni(file, sezione, chiave, ValoreOpzione::testo(predefinito));
}

// The same on a file at hand, for a job that writes or reads many keys of it while it holds
// it (ini::IniFile::hold): the file is then read and written once.
void ScriviValoreIni(ini::IniFile &file, const QString &sezione, const QString &chiave, const ValoreOpzione &valore);
QString LeggiValoreIni(const ini::IniFile &file, const QString &sezione, const QString &chiave,
                       const ValoreOpzione &predefinito);
inline void ScriviValoreIni(ini::IniFile &file, const QString &sezione, const QString &chiave, const QString &valore)
{
    ScriviValoreIni(file, sezione, chiave, ValoreOpzione::testo(valore));
}
inline QString LeggiValoreIni(const ini::IniFile &file, const QString &sezione, const QString &chiave,
                              const QString &predefinito)
{
    return LeggiValoreIni(file, sezione, chiave, ValoreOpzione::testo(predefinito));
}

} // namespace qvr
