#include "platform/os/heap_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace os_heap_pages_test_cases {

// The mappings /proc/self/smaps lists over [begin, end): each one's name ("[heap]" for the heap)
// and flags ("hg" where large pages were asked for).
struct Mapping {
  std::string name;
  std::string flags;
};

std::vector<Mapping> MappingsOver(const void* begin, const void* end) {
  const uintptr_t from = reinterpret_cast<uintptr_t>(begin), to = reinterpret_cast<uintptr_t>(end);
  std::ifstream smaps("/proc/self/smaps");
  std::vector<Mapping> found;
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    unsigned long first = 0, last = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> first >> dash >> last && dash == '-') {
      inside = first < to && last > from;
      if (inside) {
        std::string perms, offset, device, inode;
        head >> perms >> offset >> device >> inode;
        found.emplace_back();
        std::getline(head >> std::ws, found.back().name);
      }
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      found.back().flags = line.substr(8);
    }
  }
  return found;
}

bool HasFlag(const std::string& flags, const char* flag) {
  std::istringstream words(flags);
  for (std::string word; words >> word;)
    if (word == flag) return true;
  return false;
}

// What the heap holds a block of [begin, end) on: whether all of it is the heap's, and whether
// some of it lies where large pages were asked for (the part before the first whole large page
// keeps small ones).
void ExpectOnTheHeapsLargePages(const void* begin, const void* end, const char* when) {
  const std::vector<Mapping> over = MappingsOver(begin, end);
  ASSERT_FALSE(over.empty()) << when << ": nothing is mapped there";
  bool large = false;
  for (const Mapping& m : over) {
    EXPECT_EQ(m.name, "[heap]") << when;
    large = large || HasFlag(m.flags, "hg");
  }
  EXPECT_TRUE(large) << when << ": no part of the block lies where large pages were asked for";
}

// A window's pixel store (3 MB at 1024 x 768) comes from the heap where the large pages were
// asked for, not from a mapping of its own, and the pages stay there when it is freed: the next
// store is cut from them, and they are not made anew.
TEST(HeapLargePages, LargeBlocksComeFromTheLargePagesAndStayWhenFreed) {
  if (!os::GiveHeapLargePages(12u << 20)) GTEST_SKIP() << "this system gives no large pages on request";
  constexpr size_t kStore = 1024 * 768 * 4;
  char* store = static_cast<char*>(std::malloc(kStore));
  ASSERT_NE(store, nullptr);
  std::memset(store, 1, kStore);
  ExpectOnTheHeapsLargePages(store, store + kStore, "in use");
  std::free(store);
  ExpectOnTheHeapsLargePages(store, store + kStore, "freed");
}

TEST(HeapLargePages, RefusesWhatTheHeapCannotServe) {
  EXPECT_FALSE(os::GiveHeapLargePages(0));
  EXPECT_FALSE(os::GiveHeapLargePages(32u << 20));
}

}  // namespace os_heap_pages_test_cases
