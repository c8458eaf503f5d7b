#include "platform/os/heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace os {
namespace {

constexpr size_t kMostBytes = 32u << 20;  // the largest block the heap serves, see below

// The sanitizer's allocator serves malloc in its build, and mallopt does not reach it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLibraryHeap = false;
#else
constexpr bool kLibraryHeap = true;
#endif

// True when the system makes large pages for memory that asks for them: the setting reads
// "always [madvise] never" with the chosen one in brackets.
bool LargePagesOnRequest(size_t* page) {
  char line[128] = {};
  if (FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r")) {
    if (!std::fgets(line, sizeof line, f)) line[0] = '\0';
    std::fclose(f);
  }
  if (std::strstr(line, "[always]") == nullptr && std::strstr(line, "[madvise]") == nullptr)
    return false;
  *page = 2u << 20;
  if (FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", "r")) {
    unsigned long size = 0;
    if (std::fscanf(f, "%lu", &size) == 1 && size >= 4096 && (size & (size - 1)) == 0) *page = size;
    std::fclose(f);
  }
  return true;
}

}  // namespace

bool GiveHeapLargePages(size_t bytes) {
  size_t page = 0;
  if (!kLibraryHeap || bytes == 0 || bytes >= kMostBytes - 4096 || !LargePagesOnRequest(&page))
    return false;
  // Blocks up to the largest from the heap, not from mappings of their own that a free gives
  // back and the next block makes anew, page by page.
  if (mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMostBytes)) != 1) return false;
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  // One block of that size grows the heap by as much; the whole large pages inside it are asked
  // for, and the block goes back to the heap's top, where the next blocks are cut from.
  void* block = std::malloc(bytes);
  if (block == nullptr) return false;
  const uintptr_t start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t first = (start + page - 1) & ~(page - 1);
  const uintptr_t last = (start + bytes) & ~(page - 1);
  const bool taken =
      last > first && madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) == 0;
  std::free(block);
  return taken;
}

}  // namespace os
