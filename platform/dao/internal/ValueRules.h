#pragma once
// How a value becomes the value a field of a given type stores: the one rule of both write
// paths, AddNew/Edit (RowWriter) and SQL (the JETSTORE function that the translation wraps
// around each value an INSERT or UPDATE writes), so both store and refuse the same values.
#include "platform/dao/Variant.h"

#include <optional>

namespace qvr::dao::internal {

// Jet's range of dates: 1 January 100 to 31 December 9999, as OLE day numbers.
inline constexpr double kFirstOleDate = -657434.0;
inline constexpr double kEndOleDate = 2958466.0; // the first day after the range

// The value as a field of `fieldType` (dbBoolean, dbLong, ...) stores it; nullopt when it cannot
// be one (Jet's 3421): text that is no number, a number out of the type's range, a date out of
// Jet's range. A Boolean is True (-1) or False (0) whatever number it is given; whole-number
// types round half to even. Text, Memo and binary fields take the value as it is (the text
// size is the caller's check). Null stays Null.
std::optional<Variant> storedValue(const Variant &v, int fieldType);

} // namespace qvr::dao::internal
