#pragma once
// The commands that need tables an upgrade step adds. A league whose upgrade failed opens at
// its older version (the step is tried again at its next opening); until then the commands
// whose tables it lacks are not offered, and their tips say why, instead of windows that
// fail at every step.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvr {

struct ComandoNonDisponibile
{
    QString id;
    QString motivo; // the tip the command shows while it is not offered
};

// Every command that needs a table an upgrade adds.
QStringList ComandiConTabelleAggiunte();

// The commands that the tables given (TabelleMancanti of the open league) leave without a
// table they need, each with the reason, naming the first table missing.
QList<ComandoNonDisponibile> ComandiNonDisponibili(const QStringList &tabelleMancanti);

} // namespace qvr
