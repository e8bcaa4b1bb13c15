#pragma once
// The writes the preloaded write log (RegistroScritture.c) makes fail on demand, as a disk
// with no room left (ENOSPC) or a failing one (EIO) fails them: every process of a job maps
// the same small file, named by QVR_GUASTO_FILE, so the programs a job starts (7za) count and
// fail their writes with it. A write is one call of write, pwrite, writev, sendfile or
// copy_file_range on a regular file below the folder QVR_REGISTRO_RADICE names; a failed one
// writes nothing and answers -1 with the errno given. The test (tests/support/ScrittureGuaste.h)
// sets the fields between the job's steps; the processes only add to the counts.
#include <stdint.h>

typedef struct
{
    int64_t attivo;  // writes are counted, and may fail, while not 0
    int64_t contate; // writes counted since the count began, failed ones too
    int64_t primo;   // the count of the first write that fails; 0: none fails
    int64_t ultimo;  // the count of the last one that fails
    int64_t errore;  // the errno of a failed write
    int64_t fallite; // writes failed since the count began
} QvrGuastoScritture;
