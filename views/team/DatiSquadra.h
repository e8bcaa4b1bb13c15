#pragma once
// The texts of the team data dialog and its custom fields that need checking or shaping:
// the bonus credits typed, the value of a custom field as the grid shows it, and the
// renumbering of the fields' display order.
#include <QList>
#include <QString>

#include <optional>

namespace qvr {

// The bonus/malus credits typed: an empty text is 0; otherwise an optional minus sign and
// digits within the 32-bit range. Anything else ("-", "1-2", 99999999999) gives nullopt.
std::optional<qint32> LeggiCreditiBonus(const QString &testo);
// The message shown when the credits are refused.
QString MessaggioCreditiNonValidi();

// A text field's stored value as the grids show it: line-break markers turned back into
// breaks, each CR LF pair shown as one space, the first 250 characters.
QString TestoValoreCampo(const QString &valoreMemorizzato);

// The display orders to write back, for fields listed by their stored `Ordine`: element i is
// the order of row i + 1, i.e. 1..n; only the rows whose stored order differs need a write.
QList<qsizetype> RigheDaRinumerare(const QList<qint16> &ordiniMemorizzati);

} // namespace qvr
