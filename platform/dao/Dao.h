#pragma once
// The database engine stand-in over SQLite: include this one header.
#include "platform/dao/Constants.h"
#include "platform/dao/DaoError.h"
#include "platform/dao/Database.h"
#include "platform/dao/FirstStoredRow.h"
#include "platform/dao/QueryDef.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/RowReader.h"
#include "platform/dao/Schema.h"
#include "platform/dao/Variant.h"
