#pragma once
// The program update started at exit. The download window fetches an update program while
// the program runs; the program starts it only as the very last step of a normal exit, and
// only once the downloaded file has been checked against the digest that the download list
// published for it. Whatever fails the check is never started.
#include "platform/fs/Md5File.h"

#include <QString>

#include <functional>
#include <optional>

namespace qvr {

// What the download window leaves behind when it fetched a program update during this run.
struct AggiornamentoScaricato
{
    QString programma; // full path of the downloaded program
    QString md5Atteso; // the digest the download list gives for it (32 hexadecimal digits)
};

// True when the program lies inside the "DL" folder of the data folder, exists, and its MD5
// digest equals the published one (letter case ignored). A missing digest never passes.
bool AggiornamentoVerificato(const AggiornamentoScaricato &aggiornamento, const QString &cartellaDati);

// Starts a waiting update through `avvia` (not waited for) when it passes the check; true
// when it was started. With nothing waiting, or a check that fails, nothing is started.
bool AvviaAggiornamentoAllUscita(const std::optional<AggiornamentoScaricato> &aggiornamento,
                                 const QString &cartellaDati,
                                 const std::function<bool(const QString &programma)> &avvia);

using fs::Md5File;

} // namespace qvr
