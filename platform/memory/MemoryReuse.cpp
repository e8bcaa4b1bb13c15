#include "platform/memory/MemoryReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qvr {

void TrattieniMemoriaLiberata()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MB come from the heap, and up to 64 MB of freed heap stays for reuse.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace qvr
