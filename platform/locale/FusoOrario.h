#pragma once
// How the process reads the system's time zone.

namespace qvr {

// Has the C library read the system's time zone once, instead of at every date it turns into
// local time. With TZ unset the library looks at /etc/localtime again (a file status call) at
// every such conversion, and every date of the league and the archive is a local-time date: a
// grade import spent a tenth of its time there, one look per player row. TZ naming that same
// file gives the same zone, read at the first conversion and kept; a TZ the user set stays as
// it is. Called first thing in main, by the program and by the benchmarks that stand in for it.
void LeggiFusoOrarioUnaVolta();

} // namespace qvr
