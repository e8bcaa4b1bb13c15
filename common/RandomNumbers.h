#pragma once
// Random whole numbers and league identifiers. Both draw from one generator seeded once per
// run, so calls in quick succession never repeat each other through a common seed.
#include <QtGlobal>

namespace qvr {

// A whole number from 1 to n (1 when n is 0). Names temporary archives and list files.
qint32 NumeroCasuale(qint32 n);

// A random non-zero league identifier (IDLega), from -2147483640 to 2147483400. It identifies
// a league across league files, so no value is given twice in one run.
qint32 GeneraIDCasuale();

} // namespace qvr
