#pragma once
// The engine keeps, in each folder of database files, a small hidden record of their clean
// closes (internal/CleanClose.h). It is written beside itself and renamed over the old one: a
// program killed between the two leaves the half-made copy (".qvr-chiusure-XXXXXX") behind.
#include <QString>

namespace qvr::dao {

// Removes such copies from `folder`. For the start of the program, before any file of the
// folder is opened; the record itself stays.
void RemoveCleanCloseLeftovers(const QString &folder);

} // namespace qvr::dao
