#pragma once
// The program's icon, drawn: a green disc with a white "Q", the picture of "qvr.svg". Windows'
// title bars, the views' frames and the quick loader's notification icon show it.
#include <QIcon>

namespace qvr {

QIcon IconaProgramma();

} // namespace qvr
