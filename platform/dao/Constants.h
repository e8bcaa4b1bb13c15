#pragma once
// The engine's codes, under the names code transcribed from the database object interface uses.

namespace qvr::dao {

// Field types (Field::Type, CreateField).
inline constexpr int dbBoolean = 1;
inline constexpr int dbByte = 2;
inline constexpr int dbInteger = 3;
inline constexpr int dbLong = 4;
inline constexpr int dbCurrency = 5;
inline constexpr int dbSingle = 6;
inline constexpr int dbDouble = 7;
inline constexpr int dbDate = 8;
inline constexpr int dbText = 10;
inline constexpr int dbLongBinary = 11;
inline constexpr int dbMemo = 12;

// Field attributes.
inline constexpr int dbFixedField = 1;
inline constexpr int dbVariableField = 2;
inline constexpr int dbAutoIncrField = 16;

// Index field attributes.
inline constexpr int dbDescending = 1;

// Table definition attributes.
inline constexpr int dbAttachedTable = 0x40000000;
inline constexpr int dbSystemObject = int(0x80000002u);

// Relation attributes (summed).
inline constexpr int dbRelationUnique = 1;
inline constexpr int dbRelationDontEnforce = 2;
inline constexpr int dbRelationUpdateCascade = 256;
inline constexpr int dbRelationDeleteCascade = 4096;

// Recordset types.
inline constexpr int dbOpenTable = 1;
inline constexpr int dbOpenDynaset = 2;
inline constexpr int dbOpenSnapshot = 4;
inline constexpr int dbOpenForwardOnly = 8;

// Execute options. A failing statement always changes nothing, with or without dbFailOnError.
inline constexpr int dbFailOnError = 128;

// Recordset::EditMode.
inline constexpr int dbEditNone = 0;
inline constexpr int dbEditInProgress = 1;
inline constexpr int dbEditAdd = 2;

// CreateDatabase options. The program's own, beside the engine's: a file made only to be read
// while it is made and then thrown away (the tables a schema's builders make). Its writes are
// never flushed to the disk and its journal stays in memory, so it costs no wait on the disk;
// a power cut can leave it in any state, and its close leaves no record of a clean close.
inline constexpr int dbThrowAwayFile = 0x10000;

// The locale string new files are created with; kept for callers that pass it, not needed.
inline constexpr const char *dbLangGeneral = ";LANGID=0x0409;CP=1252;COUNTRY=0";

} // namespace qvr::dao
