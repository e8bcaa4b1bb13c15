// The loadable extension qvrjet: the functions and the text collation a league file's schema
// uses (its columns' collation and CHECK constraints, the functions of its translated stored
// queries), registered by the same code as the program's own connections, and the table of a
// file's pages the shell's recovery reads, where the shell's SQLite lacks it. Loaded by the
// stock shell, which then checks, queries, writes and recovers a league file as the program
// would:
//
//     sqlite3 Lega.qvr
//     sqlite> .load <program folder>/qvrjet
//     sqlite> PRAGMA integrity_check;
#include "platform/dao/JetFunctions.h"
#include "platform/dao/extension/PageTable.h"

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

// SQLite finds the entry point by the file's name: sqlite3_<name>_init.
extern "C" __attribute__((visibility("default"))) int sqlite3_qvrjet_init(sqlite3 *db, char **errorMessage,
                                                                          const sqlite3_api_routines *api)
{
    SQLITE_EXTENSION_INIT2(api);
    if (!qvr::dao::registerJetFunctions(db) || qvr::dao::extension::registerPageTable(db) != SQLITE_OK) {
        *errorMessage = sqlite3_mprintf("qvrjet: the functions of the league files could not be registered");
        return SQLITE_ERROR;
    }
    // The shell's recovery makes the recovered schema on a connection of its own, which needs
    // the collation as well: every connection opened after the first loading gets all of it,
    // and the extension stays loaded for them when that connection closes.
    static bool onEveryConnection = false;
    if (onEveryConnection)
        return SQLITE_OK;
    onEveryConnection = true;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&sqlite3_qvrjet_init));
    return SQLITE_OK_LOAD_PERMANENTLY;
}
