#pragma once
// SQLite's functions as the Jet functions (JetFunctions.cpp) call them. In the program they are
// SQLite's own; in the loadable extension qvrjet (extension/) each call goes through the table
// of functions the SQLite that loads the extension hands over, so the extension works in any
// program that loads it (the stock sqlite3 shell, a statically linked one included).
#ifdef QVR_SQLITE_EXTENSION
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif
