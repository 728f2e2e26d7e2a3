/*
 * Adjusts how glibc's allocator gives memory back to the system.
 */
#include "engine/core/memory.h"

#include <malloc.h>

void Memory::keepLargeBlocksApart() {
#ifdef __GLIBC__
    // Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
}

void Memory::returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
