#pragma once
// The entries of a list that a refresh names anew: a source, a competition renamed since the
// list was filled keeps its place, and the selection stays.
#include <QHash>
#include <QString>

class QComboBox;

namespace qvr {

// Gives each entry whose item data (a whole number) `testi` holds the text it holds there.
void RinominaVociPerDato(QComboBox &lista, const QHash<int, QString> &testi);

} // namespace qvr
