#pragma once
// The web site of a league file: its settings (table Sito, one row), the values of a skin's
// variables (SitoVariabili) and the published statistics queries (SitoQuery). A new record
// holds empty texts, 0 and False.
#include <QString>

namespace qvr {

struct cSito
{
    QString Skin;          // key, never empty
    QString Cartella;      // local folder the site is generated into; empty: no site
    QString FTPServer;
    QString FTPFolder;
    QString FTPUsername;
    // In memory the usable password; in the file only its sealed form. Empty: none stored,
    // the upload asks for it.
    QString FTPPassword;
    bool PASV = false;
};

struct cSitoVariabili
{
    QString Nome;     // "skin:variable" (in ListaVariabiliSito the variable's name alone)
    QString Valore;
};

struct cSitoQuery
{
    qint16 ID = 0;
    QString Nome;     // the saved statistics query the site publishes
};

} // namespace qvr
