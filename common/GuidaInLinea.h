#pragma once
// The program's help. Its topics are HTML pages in the "help" folder of the program folder,
// opened in the desktop's browser, and every help entry of the program reaches them the same
// way: "index.htm" holds the contents and the index (and searches its index for a keyword
// given after "?cerca="), "guida.htm" explains how to use the help, and the topic of a
// window or command is "<context number>.htm", the number being the window's help context.
// A page that is not there is said so in a message, never passed over in silence.
#include <QString>

#include <functional>

namespace qvr {

namespace ui {
class Ui;
}

enum class ComandoGuida {
    Indice,         // the contents and index
    UsoDellaGuida,  // how to use the help
};

// The help contexts of the windows that have a help button.
namespace contesto_guida {
inline constexpr int DomandeFrequenti = 1040;
inline constexpr int StampaEsporta = 10010;
inline constexpr int Opzioni = 12600;
inline constexpr int DuplicaArchivio = 11310;
inline constexpr int ControlloFormazioni = 13410;
inline constexpr int SelezioneSostituzioni = 13420;
} // namespace contesto_guida

// The help folder of a program folder.
QString CartellaGuida(const QString &cartellaProgramma);
QString PaginaGuida(const QString &cartellaProgramma, ComandoGuida comando);
// The topic of a context number.
QString PaginaGuidaContesto(const QString &cartellaProgramma, int contesto);
// The index searched for the keyword as typed (an address with its query).
QString PaginaGuidaRicerca(const QString &cartellaProgramma, const QString &parola);

// Opens a page of the help (a path, or an address of a page of the help folder) with `apri`;
// when the page's file is missing, tells the user which page is missing instead and gives
// false. `apri` answers whether the desktop took the page.
bool ApriPaginaGuida(const QString &pagina, ui::Ui &ui, const std::function<bool(const QString &)> &apri);
// The topic of `contesto` in the help beside the running program, in the desktop's browser.
bool ApriGuidaContesto(int contesto, ui::Ui &ui);

} // namespace qvr
