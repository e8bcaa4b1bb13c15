#pragma once
// What a click on a quick view tool, or on an entry of a window menu, does. Both work only
// from the open windows and the window menus as last built: an entry of a window closed
// since then names no window any more, and the click then brings nothing forward.
#include <QString>
#include <QStringList>

namespace qvr {

struct PassoFinestre
{
    enum class Azione {
        Nessuna,     // nothing but the background repainted
        ApriNuova,   // a new window of the kind
        PortaAvanti, // the window numbered `numero` gets the focus
    };
    Azione azione = Azione::Nessuna;
    qint32 numero = 0;
};

// The quick view tool of the kind `codice`. `finestreAperte` counts the open view windows;
// `tipoAttivo` and `tagAttivo` are the hidden type field and the tag of the active one;
// `tagVoci` are the tags of the entries of the kind's window menu in order: the windows of
// the kind, then (when there is any) a separator and "Nuova finestra".
// No window open, or none of the kind listed while another kind is active: a new window.
// Another kind active: the first window of the kind. The kind active: the window after it in
// the menu, the first after the last; nothing while the menu lists none.
PassoFinestre PassoAccessoRapido(int finestreAperte, const QString &tipoAttivo, const QString &tagAttivo,
                                 const QString &codice, const QStringList &tagVoci);

// An entry of a window menu: tag -1 opens a new window, any other tag names the window to
// bring forward.
PassoFinestre PassoVoceFinestra(const QString &tag);

} // namespace qvr
