#pragma once
// The topics of the help: one per context number a window or command opens, with the
// window's title, what it is for and what its controls and commands do. The help pages are
// written from them; every context number the program opens has its topic here.
#include <QList>
#include <QString>

namespace qvr::programma {

struct VoceGuida
{
    const char *controllo; // the control or command as the window shows it
    const char *azione;
};

struct ArgomentoGuida
{
    int contesto;
    const char *sezione;   // the heading of the index it stands under
    const char *finestra;  // the window's title
    const char *descrizione;
    QList<VoceGuida> voci;
};

const QList<ArgomentoGuida> &ArgomentiGuida();

} // namespace qvr::programma
