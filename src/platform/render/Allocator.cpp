#include "platform/render/Allocator.h"

#include <malloc.h>

namespace engine
{

void TuneAllocator()
{
    // glibc caps the mmap threshold at 32 MiB on 64-bit systems; a larger value is refused.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
}

} // namespace engine
