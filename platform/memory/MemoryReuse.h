#pragma once
// How the process hands freed memory back to the system.

namespace qvr {

// Keeps freed memory in the process for the next allocations instead of handing it back to
// the system at once. A league's views read the same few megabytes of rows again and again (a
// team's season of line-ups at every statistics window): with the C library's defaults, which
// give back a freed block above 128 KB at once and map large blocks afresh each time, every
// reading faults its pages in again, and on a virtual machine the faults cost more than the
// reading itself. The thresholds are those the library settles on by itself once it has seen a
// large block freed; set from the start, every run behaves alike whatever it did first.
// Called first thing in main, by the program and by the benchmarks that stand in for it.
void TrattieniMemoriaLiberata();

} // namespace qvr
