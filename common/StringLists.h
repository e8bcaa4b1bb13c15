#pragma once
// String lists as the program builds them: element 0 exists and stays empty, the items run
// from index 1 (lists made by splitting a text start at 0).
#include <QString>
#include <QStringList>

namespace qvr {

// Appends the text as the new last element. The list must already hold element 0: an empty
// list throws SubscriptOutOfRange.
void AccodaStringa(const QString &text, QStringList &list);
// True when an element, trimmed, equals the trimmed text (exact comparison, case counts).
// Element 0 takes part, so an empty text is found in every list the program builds.
bool ContieneStringa(const QString &text, const QStringList &list);
// Removes every element whose trimmed text is empty (element 0 included), keeping the order
// of the others; a list of empty elements only becomes an empty list.
void CompattaArrayStringhe(QStringList &list);

} // namespace qvr
