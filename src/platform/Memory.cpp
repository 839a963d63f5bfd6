#include "platform/Memory.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void keepFreedMemory() {
#if defined(__GLIBC__)
    constexpr int kKept = 256 << 20;
    mallopt(M_TOP_PAD, kKept);
#endif
}

}  // namespace platform
