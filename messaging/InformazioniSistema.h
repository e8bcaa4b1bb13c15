#pragma once
// The about box's link settings and the system-information launcher.
#include "platform/registry/Registry.h"

#include <QString>

#include <functional>

namespace qvr {

class ImpostazioniInternet;

// The about box's three addresses: keys "Contatto", "PaginaProdotto" and "Supporto" of section
// "Supporto" of the connection settings, with these defaults.
struct IndirizziInformazioni
{
    QString contatto = QStringLiteral("info@quorvane.example");
    QString paginaProdotto = QStringLiteral("http://www.quorvane.example");
    QString supporto = QStringLiteral("supporto@quorvane.example");
};
IndirizziInformazioni CaricaIndirizziInformazioni(const ImpostazioniInternet &internet);

// Root keys as the registry numbers them.
inline constexpr qint32 HKEY_LOCAL_MACHINE = qint32(0x80000002);
inline constexpr qint32 HKEY_CURRENT_USER = qint32(0x80000001);

// One value: a text as it is, a 32-bit number in decimal digits; another type leaves `valore`
// as it was. False (and `valore` emptied) when the key or the value is missing.
bool GetKeyValue(const registry::Registry &registro, qint32 radice, const QString &chiave, const QString &nome,
                 QString &valore);

inline const QString kMessaggioInfoSistema = QStringLiteral("Impossibile recuperare le informazioni di sistema.");

// The system-information program the registry names: the command line of "PATH" under
// "SOFTWARE\Microsoft\Shared Tools\MSINFO", else "MSINFO32.EXE" of the folder of "MSINFO"
// under "SOFTWARE\Microsoft\Shared Tools Location" when that file exists. Empty when there is
// none: the registry stand-in of a Linux desktop names no such program.
QString ProgrammaInfoSistema(const registry::Registry &registro);

// Starts ProgrammaInfoSistema. `avvia` starts a command line without waiting (false when it
// could not). False when nothing was started.
bool AvviaInfoSistema(const registry::Registry &registro, const std::function<bool(const QString &)> &avvia);

} // namespace qvr
