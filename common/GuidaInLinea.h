#pragma once
// The program's help. Its topics are HTML pages in the "help" folder of the program folder,
// opened in the desktop's browser, and every help entry of the program reaches them the same
// way: "index.htm" holds the contents and the index (and searches its index for a keyword
// given after "?cerca="), "guida.htm" explains how to use the help, and the topic of a
// window or command is "<context number>.htm", the number being the window's help context.
// A page that is not there, or that no browser opens, is said so in a message, never passed
// over in silence.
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
inline constexpr int DuplicaArchivio = 11330;
inline constexpr int ControlloFormazioni = 13410;
inline constexpr int SelezioneSostituzioni = 13420;
inline constexpr int SelezioneColonne = 13500;
inline constexpr int ComposizionePosta = 17100;
inline constexpr int MessaggioVocale = 17110;
inline constexpr int CreaCollegamento = 17120;
inline constexpr int UploadSito = 15500;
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
// false. `apri` answers whether the desktop took the page; when it did not, the user is told
// which page could not be opened (TestoNonAperto).
bool ApriPaginaGuida(const QString &pagina, ui::Ui &ui, const std::function<bool(const QString &)> &apri);
// What the user reads when the desktop has no program (no browser, for a page) that opens
// `percorso`: the file's path, so it can be opened by hand.
QString TestoNonAperto(const QString &percorso);
// The topic of `contesto` in the help beside the running program, in the desktop's browser.
bool ApriGuidaContesto(int contesto, ui::Ui &ui);
// The same for a window that has no ui of its own at hand: the message goes through the ui
// the program gave `ImpostaServizioGuida` at start (to the log when none was given).
bool ApriGuidaContesto(int contesto);

// The program's ui for the help's messages, the opener of its pages (the desktop's browser
// when empty) and the program folder whose help is read (the running program's when empty);
// set once at start, and by tests that read the messages and the pages.
void ImpostaServizioGuida(ui::Ui *ui, std::function<bool(const QString &)> apri = {},
                          const QString &cartellaProgramma = {});

} // namespace qvr
