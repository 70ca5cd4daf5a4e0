#include "protocol/large_text.h"

#include <memory>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace qx {

void reserveLarge(std::string& text, std::size_t room) {
    text.reserve(room);
#ifdef MADV_HUGEPAGE
    // Faulting fresh memory in 4 KB at a time takes twice as long as writing a document into it. This is only a hint.
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    void* start = text.data();
    if (std::align(kHugePage, kHugePage, start, room)) ::madvise(start, room - room % kHugePage, MADV_HUGEPAGE);
#endif
}

}  // namespace qx
