#pragma once
// "DL\Executed.INI" of the data folder: the downloaded files the update window has already
// run or imported, one key per file name in section "Executed".
#include <QString>

namespace qvr {

class CartellaDati;

// Records the name with "1"; a folder "DL" that is missing makes it fail without a word.
void SegnaEseguito(const CartellaDati &cartella, const QString &nome);

// 0 for missing or empty, -1 for "TRUE", 0 for "FALSE" (any case), otherwise the value's
// leading integer ("1" gives 1; a text that starts with no number gives 0).
int LeggiEseguito(const CartellaDati &cartella, const QString &nome);

} // namespace qvr
