#include "app/yigin_ayari.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace dengemat {
namespace {

constexpr std::uintptr_t kBuyukSayfa = 2u << 20;
// How far the heap grows at a time: more than one workbook read needs, so
// it grows once; the address space costs nothing until it is touched.
constexpr int kYiginAdimi = 256 << 20;
// glibc's ceiling for the mmap threshold on 64-bit systems.
constexpr int kEnBuyukYiginBlogu = 32 << 20;

} // namespace

void tekSeferlikYiginKur() {
    mallopt(M_MMAP_THRESHOLD, kEnBuyukYiginBlogu);
    mallopt(M_TRIM_THRESHOLD, kYiginAdimi * 4);
    mallopt(M_TOP_PAD, kYiginAdimi);
    const auto once = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // A block larger than what is left on top makes malloc grow the heap by
    // it plus the pad now; freed, it goes back to the (never trimmed) top.
    // Held in a volatile so the compiler cannot drop the pair.
    void* volatile tetik = std::malloc(1u << 20);
    std::free(tetik);
    const auto sonra = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t bas = (once + kBuyukSayfa - 1) & ~(kBuyukSayfa - 1);
    const std::uintptr_t son = sonra & ~(kBuyukSayfa - 1);
    // Only advice: without huge pages the heap works as before.
    if (son > bas) madvise(reinterpret_cast<void*>(bas), son - bas, MADV_HUGEPAGE);
}

} // namespace dengemat
