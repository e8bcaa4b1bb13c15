#pragma once
// A field's DefaultValue: the engine expression kept as text, its SQL form for the table's
// DEFAULT clause, and its value for a record that AddNew begins.
#include "platform/dao/Variant.h"

#include <QString>

namespace qvr::dao::internal {

struct DefaultValue
{
    bool none = true;        // empty text: no default
    bool dynamic = false;    // Now(), Date(), Time(): taken when the row is made
    QString function;        // the dynamic function, upper-cased
    Variant value;           // the constant, converted to the field's type
    QString sql;             // SQL expression for the DEFAULT clause
};

// Parses `expression` for a field of `fieldType`. Numbers, quoted texts, True/False/Yes/No/On/
// Off, Null and Now()/Date()/Time() are understood, with or without a leading "=". Anything else
// is refused with 3388, naming `fieldDescription` ("Table.Field").
DefaultValue parseDefaultValue(const QString &expression, int fieldType, const QString &fieldDescription);

// `v` as a value of `fieldType` (0: unchanged), converted the lenient way: text that is no
// number gives 0. For defaults and parameters; stored values go through RowWriter::coerce.
Variant convertLeniently(const Variant &v, int fieldType);

// The value a new record takes for the field.
Variant defaultFor(const DefaultValue &d);

} // namespace qvr::dao::internal
