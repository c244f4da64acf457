/*
 * Tunes glibc's allocator for large blocks that come and go, and returns free memory on request.
 */
#include "platform/Heap.h"

#include <malloc.h>

namespace tw {

void Heap::KeepFreedMemory()
{
#ifdef __GLIBC__
    constexpr int MEBIBYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 32 * MEBIBYTE);
    // Setting a threshold also stops glibc from raising it by itself as mapped blocks are freed.
    mallopt(M_MMAP_THRESHOLD, MEBIBYTE / 4);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void Heap::Trim()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace tw
