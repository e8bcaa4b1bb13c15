#pragma once
// The program's help file. Its topics are HTML pages shipped in the "help" folder of the
// program folder, opened in the desktop's browser: "index.htm" holds the contents and the
// index (and searches its index for a keyword given after "?cerca="), "guida.htm" explains
// how to use the help, and every topic with a context number is "<number>.htm".
#include <QString>

namespace qvr {

enum class ComandoGuida {
    Indice,         // the contents and index
    UsoDellaGuida,  // how to use the help
};

QString PaginaGuida(const QString &cartellaProgramma, ComandoGuida comando);
// The topic of a context number (1040: the frequent questions).
QString PaginaGuidaContesto(const QString &cartellaProgramma, int contesto);
// The index searched for the keyword as typed.
QString PaginaGuidaRicerca(const QString &cartellaProgramma, const QString &parola);

} // namespace qvr
