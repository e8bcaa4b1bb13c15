#pragma once
// The main window's view commands: the quick view tools, the entries of the window menus,
// the commands that open a new view of a kind, the roll of honour and the two site
// commands. A command whose window is not part of the program yet (a view kind with no
// maker in the window manager, the roll of honour, the site windows) stays disabled until
// its window is given here or to the window manager.
#include "app/ComandiSito.h"

#include <QObject>

#include <functional>

namespace qvr {

class ContestoApplicazione;
class Dispatcher;
class frmQVR2000;
struct ClicStrumento;
struct DescrizioneTipoVista;

class ComandiViste : public QObject
{
    Q_OBJECT
public:
    explicit ComandiViste(frmQVR2000 &finestra);

    // The roll-of-honour window, shown modally and freshly loaded at every click.
    std::function<void()> MostraAlbodoro;
    ComandiSito &sito() { return m_sito; }

    // The view commands of a main window, or nullptr before they were registered.
    static ComandiViste *di(frmQVR2000 &finestra);

    void registra(Dispatcher &dispatcher);

private:
    void accessoRapido(const DescrizioneTipoVista &tipo);
    void voceFinestra(const DescrizioneTipoVista &tipo, const ClicStrumento &clic);
    // A new window of the kind; `scheda` (from 1) selects the standings' tab, 0 none.
    void apriNuova(const QString &codice, int scheda);
    void portaAvanti(qint32 numero);

    frmQVR2000 &m_finestra;
    ContestoApplicazione &m_contesto;
    ComandiSito m_sito;
};

void registraComandiViste(Dispatcher &dispatcher, frmQVR2000 &finestra);

} // namespace qvr
