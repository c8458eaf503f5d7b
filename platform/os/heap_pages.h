// The program's heap on large pages.
#pragma once

#include <cstddef>

namespace os {

// Readies the heap for a start that allocates many large blocks at once (the windows' pixel
// stores, 3 MB each at 1024 x 768, the pictures, the files read whole): its next `bytes` (less than
// 32 MB) are made of large pages (2 MB on x86) where the system gives them on request
// (transparent huge pages set to "madvise" or "always"). Each page a program touches for the
// first time costs the system a fault of its own, some 12 µs on a virtual machine, where a large
// page costs one fault for 512 of them. So that the blocks land on those pages, blocks of up to
// 32 MB come from the heap rather than from mappings of their own, and the heap's top is not
// given back when freed (a trim would cut the large pages off, and the heap grown again in their
// place has small ones): what is freed stays for the next block, and the memory held is the
// peak's. Call once, first thing in main, before other threads start. Answers false, and changes
// nothing, where the system gives no large pages on request or the heap is not the C library's
// own (the sanitizer build).
bool GiveHeapLargePages(size_t bytes);

// What the game's start asks for: its windows' stores, the start's pictures and files, with room.
inline constexpr size_t kStartLargeHeapBytes = 30u << 20;

}  // namespace os
