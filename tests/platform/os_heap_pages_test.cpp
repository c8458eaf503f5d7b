#include "platform/os/heap_pages.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace os_heap_pages_test_cases {

// The mappings /proc/self/smaps lists over [from, to): each one's name ("[heap]" for the heap)
// and flags ("hg" where large pages were asked for).
struct Mapping {
  std::string name;
  std::string flags;
};

std::vector<Mapping> MappingsOver(uintptr_t from, uintptr_t to) {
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

// What the heap holds a block of [begin, end) on: 0 when all of it is the heap's and some of it
// lies where large pages were asked for (the part before the first whole large page keeps small
// ones), 1 when some of it is not the heap's, 2 when none of it lies on the large pages.
int WhereTheHeapHolds(uintptr_t begin, uintptr_t end) {
  const std::vector<Mapping> over = MappingsOver(begin, end);
  bool large = false;
  for (const Mapping& m : over) {
    if (m.name != "[heap]") return 1;
    large = large || HasFlag(m.flags, "hg");
  }
  return over.empty() ? 1 : large ? 0 : 2;
}

constexpr int kNoLargePages = 77;

// Run in a process of its own, whose heap is as a program's start leaves it (a test program's
// earlier cases leave freed blocks in the heap, and a block may be cut from one of them): its exit
// code tells what was found, 10 + the finding while the store is in use, 20 + after it is freed.
[[noreturn]] void StoreOnTheLargePages() {
  if (!os::GiveHeapLargePages(12u << 20)) std::_Exit(kNoLargePages);
  constexpr size_t kStore = 1024 * 768 * 4;
  char* store = static_cast<char*>(std::malloc(kStore));
  if (store == nullptr) std::_Exit(3);
  std::memset(store, 1, kStore);
  const uintptr_t begin = reinterpret_cast<uintptr_t>(store), end = begin + kStore;
  if (int found = WhereTheHeapHolds(begin, end)) std::_Exit(10 + found);
  std::free(store);
  if (int found = WhereTheHeapHolds(begin, end)) std::_Exit(20 + found);
  std::_Exit(0);
}

// A window's pixel store (3 MB at 1024 x 768) comes from the heap where the large pages were
// asked for, not from a mapping of its own, and the pages stay there when it is freed: the next
// store is cut from them, and they are not made anew.
TEST(HeapLargePages, LargeBlocksComeFromTheLargePagesAndStayWhenFreed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh program, not a copy of this one's heap
  int code = -1;
  EXPECT_EXIT(
      StoreOnTheLargePages(),
      [&](int status) {
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return true;
      },
      "");
  if (code == kNoLargePages) GTEST_SKIP() << "this system gives no large pages on request";
  EXPECT_NE(code, 11) << "a block of 3 MB was given a mapping of its own";
  EXPECT_NE(code, 12) << "no part of the block lies where large pages were asked for";
  EXPECT_NE(code, 21) << "the freed block's pages were given back";
  EXPECT_NE(code, 22) << "the freed block's pages no longer lie where large pages were asked for";
  EXPECT_EQ(code, 0);
}

TEST(HeapLargePages, RefusesWhatTheHeapCannotServe) {
  EXPECT_FALSE(os::GiveHeapLargePages(0));
  EXPECT_FALSE(os::GiveHeapLargePages(32u << 20));
}

}  // namespace os_heap_pages_test_cases
